// Tile patches: doorways, cracks, holes and switch blocks opened or flipped
// by the game's rules.
#include "Cellules.h"
#include "Jeu.h"
#include "Monde.h"

namespace {

// Doorway through a top or bottom room wall; two tiles per row, columns c and c + 1.
struct PorteH {
    // An initializer_list does not own its numbers. They last because the tables are
    // brace-initialised at namespace scope; an entry assembled from temporary lists would be left
    // pointing at nothing.
    std::initializer_list<int> zones, genres;
    int sol[4][2];   // ground rows r-2, r-1, r, r+1
    int air[2][2];   // upper rows r-1, r
};

const PorteH portesH[] = {
    {{15}, {0}, {{1198, 1199}, {1200, 1201}, {1193, 1194}, {1195, 1196}}, {{1226, 1227}, {1220, 1221}}},
    {{16, 20}, {0, 4}, {{1408, 1409}, {1410, 1411}, {1402, 1403}, {1404, 1405}}, {{1400, 1401}, {1406, 1407}}},
    {{17}, {0}, {{1571, 1572}, {1573, 1574}, {1565, 1566}, {1567, 1568}}, {{1575, 1576}, {1569, 1570}}},
    {{17}, {4}, {{1617, 1618}, {1619, 1620}, {1611, 1612}, {1613, 1614}}, {{1621, 1622}, {1615, 1616}}},
    {{18}, {0}, {{1780, 1781}, {1782, 1783}, {1774, 1775}, {1776, 1777}}, {{1784, 1785}, {1778, 1779}}},
    {{18}, {4}, {{1858, 1859}, {1860, 1861}, {1852, 1853}, {1854, 1855}}, {{1862, 1863}, {1856, 1857}}},
    {{19}, {0}, {{1955, 1956}, {1957, 1958}, {1949, 1950}, {1951, 1952}}, {{1959, 1960}, {1953, 1954}}},
    {{21}, {0}, {{2369, 2370}, {2412, 2413}, {2408, 2409}, {2366, 2367}}, {{2414, 2415}, {2410, 2411}}},
    {{22}, {0}, {{2560, 2561}, {2562, 2563}, {2554, 2555}, {2556, 2557}}, {{2564, 2565}, {2558, 2559}}},
    {{22}, {4}, {{2648, 2649}, {2650, 2651}, {2642, 2643}, {2644, 2645}}, {{2652, 2653}, {2646, 2647}}},
    {{23}, {0}, {{2838, 2839}, {2840, 2841}, {2832, 2833}, {2834, 2835}}, {{2842, 2843}, {2836, 2837}}},
    {{24}, {0}, {{3031, 3032}, {3033, 3034}, {3025, 3026}, {3027, 3028}}, {{3023, 3024}, {3029, 3030}}},
    {{24}, {4}, {{3132, 3133}, {3134, 3135}, {3126, 3127}, {3128, 3129}}, {{3136, 3137}, {3130, 3131}}},
    {{25}, {0}, {{3209, 3210}, {3211, 3212}, {3203, 3204}, {3205, 3206}}, {{3213, 3214}, {3207, 3208}}},
    {{25}, {4}, {{3283, 3284}, {3285, 3286}, {3277, 3278}, {3279, 3280}}, {{3287, 3288}, {3281, 3282}}},
    {{26}, {0}, {{3506, 3507}, {3508, 3509}, {3500, 3501}, {3502, 3503}}, {{3510, 3511}, {3504, 3505}}},
    {{27}, {0}, {{3774, 3775}, {3776, 3777}, {3768, 3769}, {3770, 3771}}, {{3778, 3779}, {3772, 3773}}},
    {{27}, {4}, {{3846, 3847}, {3848, 3849}, {3840, 3841}, {3842, 3843}}, {{3850, 3851}, {3844, 3845}}},
    {{28}, {0}, {{3905, 3906}, {3907, 3908}, {3899, 3900}, {3901, 3902}}, {{3909, 3910}, {3903, 3904}}},
};

// Doorway through a left or right room wall; four tiles per row, columns c-2 .. c+1.
struct PorteV {
    // The zones and genres of a row are tested separately, so a row serves every pairing of the
    // two: {16, 20} with {1, 3} covers four cases.
    std::initializer_list<int> zones, genres;
    int sol[3][4];   // ground rows r, r+1, r+2
    int air[2];      // upper (c-1, r+1), (c, r+1)
};

const PorteV portesV[] = {
    {{15}, {1}, {{1209, 1244, 1242, 1203}, {1211, 1212, 1204, 1205}, {1213, 1245, 1243, 1207}}, {1241, 1234}},
    {{16, 20}, {1, 3}, {{1419, 1420, 1412, 1413}, {1421, 1422, 1414, 1415}, {1423, 1424, 1416, 1417}}, {1425, 1418}},
    {{17}, {1}, {{1584, 1585, 1577, 1578}, {1586, 1587, 1579, 1580}, {1588, 1589, 1581, 1582}}, {1590, 1583}},
    {{17}, {3}, {{1630, 1631, 1623, 1624}, {1632, 1633, 1625, 1626}, {1634, 1635, 1627, 1628}}, {1636, 1629}},
    {{18}, {1}, {{1793, 1794, 1786, 1787}, {1795, 1796, 1788, 1789}, {1797, 1798, 1790, 1791}}, {1799, 1792}},
    {{19}, {1}, {{1968, 1969, 1961, 1962}, {1970, 1971, 1963, 1964}, {1972, 1973, 1965, 1966}}, {1974, 1967}},
    {{19}, {3}, {{2222, 2223, 1995, 1996}, {2224, 2225, 1997, 1998}, {2226, 2227, 1999, 2220}}, {2228, 2221}},
    {{21}, {1}, {{2381, 2421, 2416, 2375}, {2383, 2422, 2417, 2377}, {2385, 2423, 2418, 2379}}, {2424, 2419}},
    {{22}, {1}, {{2573, 2574, 2566, 2567}, {2575, 2576, 2568, 2569}, {2577, 2578, 2570, 2571}}, {2579, 2572}},
    {{22}, {3}, {{2781, 2782, 2774, 2775}, {2783, 2784, 2776, 2777}, {2785, 2786, 2778, 2779}}, {2787, 2780}},
    {{23}, {1}, {{2851, 2852, 2844, 2845}, {2853, 2854, 2846, 2847}, {2855, 2856, 2848, 2849}}, {2857, 2850}},
    {{23}, {3}, {{2942, 2943, 2935, 2936}, {2944, 2945, 2937, 2938}, {2946, 2947, 2939, 2940}}, {2948, 2941}},
    {{24}, {1}, {{3042, 3043, 3035, 3036}, {3044, 3045, 3037, 3038}, {3046, 3047, 3039, 3040}}, {3048, 3041}},
    {{24}, {3}, {{3145, 3146, 3138, 3139}, {3147, 3148, 3140, 3141}, {3149, 3150, 3142, 3143}}, {3151, 3144}},
    {{25}, {1}, {{3222, 3223, 3215, 3216}, {3224, 3225, 3217, 3218}, {3226, 3227, 3219, 3220}}, {3228, 3221}},
    {{25}, {3}, {{3296, 3297, 3289, 3290}, {3298, 3299, 3291, 3292}, {3300, 3301, 3293, 3294}}, {3302, 3295}},
    {{26}, {1}, {{3519, 3520, 3512, 3513}, {3521, 3522, 3514, 3515}, {3523, 3524, 3516, 3517}}, {3525, 3518}},
    {{26}, {3}, {{3593, 3594, 3586, 3587}, {3595, 3596, 3588, 3589}, {3597, 3598, 3590, 3591}}, {3599, 3592}},
    {{27}, {1}, {{3787, 3788, 3780, 3781}, {3789, 3790, 3782, 3783}, {3791, 3792, 3784, 3785}}, {3793, 3786}},
    {{28}, {1}, {{3918, 3919, 3911, 3912}, {3920, 3921, 3913, 3914}, {3922, 3923, 3915, 3916}}, {3924, 3917}},
};

// Base tile of the 2 x 2 floor hole.
const struct {
    // A zone absent from this table gets no hole from passage type 8.
    int zone, base;
} trous[] = {{17, 1650}, {18, 1872}, {23, 2910}, {24, 3089}};

bool contient(std::initializer_list<int> l, int v) {
    for (int x : l)
        if (x == v) return true;
    return false;
}

// Returns the first row listing both the zone and the genre, or nullptr. Callers must test for
// that, since some pairs have no row: zone 19 has one for type 0 but none for type 4.
template <class T, int N>
const T* cherche(const T (&t)[N], int zone, int genre) {
    for (const T& e : t)
        if (contient(e.zones, zone) && contient(e.genres, genre)) return &e;
    return nullptr;
}

// Rim tile of a hole from its holed neighbours; 0 when none fits.
int bord(bool n, bool s, bool e, bool w, bool ne, bool se, bool sw, bool nw) {
    // Packs the four side neighbours into one number, north 8, east 4, south 2, west 1. A cell
    // with holes to the east and south gives 6, the top left corner of a hole, tile 2910.
    const int cote = (n ? 8 : 0) | (e ? 4 : 0) | (s ? 2 : 0) | (w ? 1 : 0);
    switch (cote) {
    case 4 | 2: return 2910;
    case 4 | 2 | 1: return 2911;
    case 2 | 1: return 2912;
    case 8 | 4 | 2: return 2913;
    // With holes on all four sides only the diagonals matter. The first one missing, in the order
    // south-east, south-west, north-east, north-west, decides the tile, and 2914 is the plain
    // middle.
    case 8 | 4 | 2 | 1: return !se ? 2919 : !sw ? 2920 : !ne ? 2921 : !nw ? 2922 : 2914;
    case 8 | 2 | 1: return 2915;
    case 8 | 4: return 2916;
    case 8 | 4 | 1: return 2917;
    case 8 | 1: return 2918;
    // A cell with no holed side, just one, or only two opposite ones has no rim tile; the caller
    // then leaves its tile alone.
    default: return 0;
    }
}

// Zone 25 shows its rims and covers 438 tiles further on.
const int decalageZone25 = 438;
// True for 3348 to 3360 and for 3387, the tiles already moved on by 438, so that the shift is not
// applied twice.
bool dejaZone25(int t) { return (t >= 2910 + decalageZone25 && t <= 2922 + decalageZone25) || t == 2949 + decalageZone25; }

}  // namespace

// Cells off the grid are skipped, as in setMap, so a patch reaching past the edge is just cut.
void Monde::setAir(int c, int r, int t) {
    if (c >= 0 && c < cotes && r >= 0 && r < cotes) motifAir[c][r] = t;
}

// A hole is known by wall code -1, not by its tile. Only the cell's top left wall quarter is read,
// which is enough because setValeur writes all four alike; off the grid the answer is false.
bool Monde::estTrou(int c, int r) { return murValue(16 * c, 16 * r) == -1; }

// For changes to the zone being played; corrigeMap names its zone instead.
void Monde::passage(int c, int r, int type) { passage(c, r, type, jeu->getZone()); }

// The tiles follow the zone given: a map read ahead of a scroll is not yet the current zone's.
void Monde::passage(int c, int r, int type, int zone) {
    // Takes tile cells and sets the ground tile with all four wall quarters, unlike setMap, which
    // leaves the walls as they are.
    auto sol = [&](int cc, int rr, int t, int w) { setValeur(16 * cc, 16 * rr, t, w); };
    if (zone < 15) {
        switch (type) {
        case 0:
        case 1:
            setMap(c, r, 534);
            setMap(c + 1, r, 535);
            setMap(c, r + 1, type == 0 ? 536 : 792);
            setMap(c + 1, r + 1, type == 0 ? 537 : 793);
            // Clears only the middle 16 pixels of the 32-pixel doorway and leaves its top 8 pixels
            // alone, so the jambs keep their walls. With c = 10, wall columns 21 and 22 open,
            // pixels 168 to 183.
            for (int i = 2 * c + 1; i <= 2 * c + 2; i++)
                for (int j = 2 * r + 1; j <= 2 * r + 3; j++) setMurs(i, j, 0);
            break;
        case 3: {
            // The end posts stay in the upper layer while the four tiles between them are removed.
            const int poteaux[6] = {2018, 0, 0, 0, 0, 2019};
            for (int i = 0; i < 6; i++) setAir(c + i, r, poteaux[i]);
            setAir(c + 2, r + 1, 0);
            setAir(c + 3, r + 1, 0);
            // Wall cells are half a tile: these eight span tile columns c + 1 to c + 4, and only
            // the upper half of row r.
            for (int i = 2 * c + 2; i <= 2 * c + 9; i++) setMurs(i, 2 * r, 0);
            break;
        }
        case 4:
            setAir(c, r - 1, 0);
            setAir(c + 1, r - 1, 0);
            sol(c, r, 158, 0);
            sol(c + 1, r, 159, 0);
            // setValeur with four arguments does not touch the contents, so whatever code these
            // two cells carried has to be cleared here.
            setContenu(c, r, 0);
            setContenu(c + 1, r, 0);
            break;
        default: break;
        }
        return;
    }

    // This zone has a single doorway shape, whatever the type: the lower half of the one zones 16
    // and 20 use, with the tiles of rows r and r + 1 only.
    if (zone == 45) {
        setMap(c, r, 1402);
        setMap(c + 1, r, 1403);
        setMap(c, r + 1, 1404);
        setMap(c + 1, r + 1, 1405);
        setAir(c, r, 1406);
        setAir(c + 1, r, 1407);
        for (int i = 2 * c + 1; i <= 2 * c + 2; i++)
            for (int j = 2 * r; j <= 2 * r + 3; j++) setMurs(i, j, 0);
        return;
    }
    if (zone < 15 || zone > 28) return;
    // Zones 15 to 21 keep the outermost wall row (column) of the doorway.
    const int bordMur = zone <= 21 ? 3 : 4;
    // For these doorways (c, r) is the left cell of the third of the four rows, so the patch
    // reaches two rows up and one down.
    if (type == 0 || type == 4) {
        const PorteH* p = cherche(portesH, zone, type);
        if (!p) return;
        for (int k = 0; k < 2; k++) {
            for (int j = 0; j < 4; j++) setMap(c + k, r - 2 + j, p->sol[j][k]);
            for (int j = 0; j < 2; j++) setAir(c + k, r - 1 + j, p->air[j][k]);
        }
        // Opens the middle 16 pixels of the two columns. With r = 10 and bordMur 3 that is wall
        // rows 17 to 23; with 4 it starts at 16, the full height of the patch.
        for (int i = 2 * c + 1; i <= 2 * c + 2; i++)
            for (int j = 2 * r - bordMur; j <= 2 * r + 3; j++) setMurs(i, j, 0);
    } else if (type == 1 || type == 3) {
        const PorteV* p = cherche(portesV, zone, type);
        if (!p) return;
        // Here (c, r) is the top cell of the third of the four columns, so the patch starts two
        // columns to the left.
        for (int j = 0; j < 3; j++)
            for (int k = 0; k < 4; k++) setMap(c - 2 + k, r + j, p->sol[j][k]);
        setAir(c - 1, r + 1, p->air[0]);
        setAir(c, r + 1, p->air[1]);
        // Only the middle row of tiles, r + 1, opens; rows r and r + 2 get new tiles but keep
        // their wall codes.
        for (int j = 2 * r + 2; j <= 2 * r + 3; j++)
            for (int i = 2 * c - bordMur; i <= 2 * c + 3; i++) setMurs(i, j, 0);
    } else if (type == 8) {
        for (const auto& t : trous) {
            if (t.zone != zone) continue;
            // The four corners lie at base, + 2, + 6 and + 8, the same spacing as the corner rims
            // in bord: from 2910 they are 2910, 2912, 2916 and 2918. Wall code -1 makes estTrou
            // see them as holes.
            sol(c, r, t.base, -1);
            sol(c + 1, r, t.base + 2, -1);
            sol(c, r + 1, t.base + 6, -1);
            sol(c + 1, r + 1, t.base + 8, -1);
        }
    }
}

// Picks the rim of one holed cell from its eight neighbours. The neighbours must already have
// their final wall codes, since these are all it looks at.
void Monde::arrondiTrou(int c, int r, int zone) {
    const int t = bord(estTrou(c, r - 1), estTrou(c, r + 1), estTrou(c + 1, r), estTrou(c - 1, r),
                       estTrou(c + 1, r - 1), estTrou(c + 1, r + 1), estTrou(c - 1, r + 1), estTrou(c - 1, r - 1));
    if (t) setValeur(16 * c, 16 * r, t, -1);
    // A block emptied a second time keeps its zone-25 tiles as they are.
    if (zone == 25 && !dejaZone25(motifValue(16 * c, 16 * r)))
        setValeur(16 * c, 16 * r, motifValue(16 * c, 16 * r) + decalageZone25, -1);
}

// Turns the covered cells (tile 2949) of the rectangle into holes, then draws their rims. Other
// ground in the rectangle is left as it is.
void Monde::vide(int c, int r, int w, int h) {
    for (int j = r; j < r + h; j++)
        for (int i = c; i < c + w; i++)
            if (motifValue(16 * i, 16 * j) == 2949) setValeur(16 * i, 16 * j, 2949, -1);
    const int zone = jeu->getZone();
    // A second pass, because a rim depends on neighbours further right and down: in a single pass
    // they would still count as solid. Holes just outside the rectangle are taken into account but
    // not redrawn.
    for (int j = r; j < r + h; j++)
        for (int i = c; i < c + w; i++)
            if (estTrou(i, j)) arrondiTrou(i, j, zone);
}

// Covers every hole in the rectangle, whatever rim it shows. It writes 2949 in zone 25 too, which
// is the tile vide looks for, so the same block can be emptied again.
void Monde::rempli(int c, int r, int w, int h) {
    for (int j = r; j < r + h; j++)
        for (int i = c; i < c + w; i++)
            if (estTrou(i, j)) setValeur(16 * i, 16 * j, 2949, 0);
}

// Swaps the two sets so that one is raised and the other lowered. Nothing is remembered between
// calls: the state is read from the map itself.
void Monde::permuteBlocs() {
    int etat = 0;
    if (const cellules::Blocs* b = cellules::blocs(jeu->getZone())) {
        // Read before the loops, since the reference cell belongs to set B and is about to be
        // overwritten.
        const bool bLeve = motifValue(16 * b->reference.c, 16 * b->reference.r) == 1348;
        etat = bLeve ? 1 : 0;
        // The wall code goes with the tile, 2 for a raised block and 0 for a lowered one. If B
        // stood at 1348 / 2 it becomes 1346 / 0, and A goes to 1347 / 2.
        for (const cellules::Cellule& k : b->b) setValeur(16 * k.c, 16 * k.r, bLeve ? 1346 : 1348, bLeve ? 0 : 2);
        for (const cellules::Cellule& k : b->a) setValeur(16 * k.c, 16 * k.r, bLeve ? 1347 : 1345, bLeve ? 2 : 0);
    }
    // Passes on the state found on entry, 1 if set B was raised. It is called with 0 even in a
    // zone without blocks.
    jeu->permuteBloc(etat);
}
