// Tile numbers of the placeholder sheets motifs/image1.png .. image5.png and what each shows.
//
// Tile n lies on sheet n / 1000; m = n % 1000 is its cell, 40 to a row. Unless n is one of the
// named tiles below, its kind follows its row on the sheet, the same on all five sheets:
//
//   rows  0-4   m   0..199   floor
//   rows  5-9   m 200..399   wall (darker than any floor)
//   rows 10-14  m 400..599   water (blue-green)
//   rows 15-19  m 600..799   tree
//   rows 20-23  m 800..959   hole (black)
//   row  24     m 960..999   sky (see-through blue)
//
// Inside a row kind, the tile number picks the look (aspectSol, aspectMur, aspectEau, aspectArbre below):
//
//   floor  row 0 grass (1, 128, 129 in flower), row 1 indoor floors by m % 4 (flagstones,
//          cave earth, planks, carpet; 43 to 47 grass), row 2 sand, row 3 earth path, row 4 paving
//   wall   by (m - 200) % 3: stone blocks, bare rock, house wall; 210 is a ledge
//   water  rows 10-11 deep water, rows 12-14 shallow water
//   tree   rows 15-16 round trees, 17-18 pines, 19 palms; an even tile is the foot of the
//          tree, the odd tile after it its crown, drawn above the hero
//
// The named tiles are the ones the game's rules recognise by number; they are drawn as what
// they are (a chest, a switch, stairs ...) whatever row they fall in.
//
// Each dungeon has its own look (Styles.h): its floor and wall tiles, and the doors, cracks,
// doorways and stairs only that dungeon lays, are painted in its colours.
//
// Header only: make-data draws from it and map builders place tiles with it.
#pragma once

#include <set>
#include <vector>

#include "../../src/core/Sorties.h"
#include "../../src/world/level/Portes.h"
#include "../../src/world/level/SallesBoss.h"
#include "Styles.h"

namespace tuile {

enum class Genre {
    Sol,          // floor
    Mur,          // wall
    Eau,          // water
    Arbre,        // tree
    Trou,         // hole
    Ciel,         // sky, see-through
    Glace,        // ice
    Buisson,      // bush that the sword cuts
    Soulevable,   // pot, stone or sign that can be lifted
    Piquet,       // hammer peg, raised or flattened
    Coffre,       // chest, closed or open
    Torche,       // torch, unlit or lit
    Interrupteur, // floor switch, raised or pressed
    Etoile,       // star switch, ready or turned
    Escalier,     // stairs up or down
    Couverture,   // floor laid over a hole
    Bord,         // rim of a rectangular hole
    Bloc,         // switch block, lowered or raised
    Tapis,        // conveyor
    Teleporteur,  // teleporter plate
    Porte,        // dungeon door
    Fissure,      // cracked wall or floor
    Passage,      // the floor of an opened doorway
    Linteau,      // upper tile over an opened doorway: a lintel, see-through below it
    Ouverture,    // a cave mouth opened in a cliff
    PorteMaison,  // a house door, shut or open
    Piege,        // a floor that hurts: thorns, spikes
    Scelle,       // the outdoor wall fixture the first melody breaks, whole or broken
    Pancarte,     // a sign that stays put: in water, on a counter, a stone tablet
    Decor,        // the lands' scenery that blocks the way: roofs, house fronts, dunes, graves, fences
};

// Looks inside the floor, wall, water and tree rows.
enum class Sol { Herbe, Fleurs, Dalles, Terre, Planches, Tapis, Sable, Chemin, Pavage, Fane, Boue, Rocaille };
enum class Mur { Pierre, Roche, Maison, Corniche, Porche, Toit, Facade, Dune, Tombe, Cloture, Souche, Roseaux };
enum class Eau { Profonde, Basse };
enum class Arbre { Rond, Pin, Palmier, Mort };

// One plain tile of each row kind, for placing by hand.
constexpr int sol = 0;
constexpr int mur = 200;
constexpr int eau = 400;
constexpr int arbre = 600;
constexpr int trou = 800;
constexpr int ciel = 960;

// Named tiles.
constexpr int trouBuisson = 25;       // hole left by a cut bush
constexpr int buisson = 26;
constexpr int glace = 27;
constexpr int eauGelable = 28;
constexpr int solBuissonCoupe = 29;
constexpr int pot = 30;
constexpr int pierre = 31;
constexpr int solSouleve = 40;        // floor left where a liftable stood
constexpr int coffreFerme = 303;
constexpr int coffreOuvert = 304;
constexpr int torcheEteinte = 1000;
constexpr int torcheAllumee = 1001;   // animated through 1002, 1003
constexpr int interrupteurLeve = 1004;
constexpr int interrupteurBaisse = 1005;
constexpr int blocABas = 1345;        // set A lowered
constexpr int blocBBas = 1346;        // set B lowered
constexpr int blocAHaut = 1347;       // set A raised
constexpr int blocBHaut = 1348;       // set B raised
constexpr int escalierMonte = sorties::escalierMonte;
constexpr int escalierDescend = sorties::escalierDescend;
constexpr int pancarteGravee = 2324;  // an engraved stone sign, lifted like the wooden ones
constexpr int corniche = 210;
constexpr int bordTrou = 2910;        // 2910..2918: 3x3 rim read row by row; 2919..2922 inside corners
constexpr int couvertureTrou = 2949;
constexpr int etoileTournee = 2950;
constexpr int etoilePrete = 2951;
constexpr int bordTrouZone25 = 3348;  // the rims and cover of zone 25: 2910.. + 438
constexpr int couvertureTrouZone25 = 3387;
constexpr int tapisHaut = 3400;       // each conveyor animates through its next two tiles
constexpr int tapisBas = 3404;
constexpr int tapisGauche = 3408;
constexpr int tapisDroite = 3412;
constexpr int socleTeleporteur = 3416;
constexpr int teleporteur = 3417;

// ---- the lands' looks ---------------------------------------------------------------------
// Floors of sheet 0 row 0: 2..9 grass, 10..14 withered grass, 15..19 mud, 20..24 stony ground.
constexpr int herbe = 2;
constexpr int herbeFanee = 10;
constexpr int boue = 15;
constexpr int rocaille = 20;
constexpr int sable = 80;
constexpr int chemin = 120;
constexpr int pavage = 162;
constexpr int planches = 50;          // a bridge's boards
constexpr int eauProfonde = 430;      // deep water no rule freezes, animated through 432
constexpr int eauBasse = 500;         // shallow water, 500..539
// Trees: the foot, its crown the tile after; 640..679 dead trees.
constexpr int arbreRond = 620;
constexpr int arbreMort = 640;
constexpr int pin = 690;
constexpr int palmier = 770;
constexpr int roche = 204;            // a rock face
constexpr int pierreTaillee = 203;    // dressed stone: city walls, temple fronts
constexpr int rondins = 202;          // a log wall
constexpr int porche = 306;           // 306, 307: a temple's doorway in its front
constexpr int seuil = 41;             // the dark floor of an entrance
// Roofs, left, middle and right: red, slate, dark.
constexpr int toitRouge = 310;
constexpr int toitArdoise = 313;
constexpr int toitSombre = 316;
constexpr int facade = 319;           // a house's front wall with its window
constexpr int dune = 321;             // 321, 322
constexpr int tombe = 323;
constexpr int cloture = 324;
constexpr int souche = 325;
constexpr int roseaux = 326;
// The three kinds of house door, shut then open; the rules open both halves.
constexpr int portesMaison[3][2] = {{610, 611}, {705, 706}, {1054, 1055}};
constexpr int portesOuvertes[3][2] = {{602, 603}, {711, 712}, {1066, 1066}};
constexpr int ronces = 830;           // floor hazards
constexpr int pointes = 1009;
constexpr int scelle = 160;           // 160, 161 the fixture; 158, 159 once broken
constexpr int scelleBrise = 158;
constexpr int panneauEau = 560;       // 560, 561 signs standing in water
constexpr int comptoir = 4093;        // a counter's board, read like a sign
constexpr int stele = 4095;           // 4095, 4097 stone tablets

inline bool estPorteMaison(int n, bool ouverte) {
    for (const auto& p : ouverte ? portesOuvertes : portesMaison)
        if (n == p[0] || n == p[1]) return true;
    return false;
}

// Door tiles: the left half (or the left-wall door); the right half is the next tile.
constexpr int portesBoss[] = {1248, 1468, 1601, 1822, 1985, 2428, 2622, 2880, 3079, 3251, 3548, 3836, 3967};
constexpr int portesHaut[] = {1218, 1428, 1593, 1802, 1977, 2390, 2582, 2860, 3231, 3528, 3703, 3796, 3927};
constexpr int portesBas[] = {1222, 1430, 1595, 1804, 1979, 2392, 2584, 2862, 3233, 3530, 3705, 3798, 3929};
constexpr int portesGauche[] = {1231, 1437, 1811, 2299, 2399, 2591, 2869, 3105, 3240, 3537, 3805, 3936};
constexpr int portesDroite[] = {1237, 1442, 1816, 2304, 2404, 2596, 2874, 3110, 3245, 3542, 3810, 3941};

// The 2 x 2 hole a bomb opens in a cracked floor: the corners of a hole rim, O, O + 2, O + 6 and
// O + 8 from each zone's base O.
constexpr int trousSol[] = {1650, 1872, 2910, 3089};

inline int baseTrouSol(int n) {
    for (int b : trousSol)
        if (n == b || n == b + 2 || n == b + 6 || n == b + 8) return b;
    return -1;
}

// The shut doors the room events open, the boss rooms shut behind the hero and the maps show
// where a switch opens the way: the tiles the rules and the layouts put in a doorway.
inline bool estPorteFermee(int n) {
    static const std::set<int> t = [] {
        std::set<int> f;
        for (const niveau::RegleDePorte& r : niveau::reglesDePortes()) f.insert(r.fermee);
        for (const niveau::SalleBoss& b : niveau::sallesBoss()) {
            for (int k = 0; k < 4; ++k) f.insert(b.fermee + k);
            if (b.sortie != niveau::Sortie::aucune) f.insert(b.sortieFermee);
        }
        f.insert(niveau::fermeeAntichambre);
        f.insert(niveau::fermeeGardien);
        for (const styles::Style& s : styles::styles()) f.insert(s.fermeeHaut), f.insert(s.fermeeCote);
        return f;
    }();
    return t.count(n) > 0;
}

// Cracks a bomb opens.
constexpr int fissures[] = {532,  533,  790,  791,  1006, 1711, 2934, 3161, 1488, 1489, 1846, 1847,
                            1490, 1491, 1848, 1849, 1699, 2640, 3122, 3273, 3838, 1700, 2641, 3123,
                            3274, 3839, 1495, 1701, 2308, 2320, 2772, 2932, 3124, 3275, 3572, 1496,
                            1702, 2309, 2321, 2773, 2933, 3125, 3276, 3573};

// The floor of each opened doorway (kinds 0 and 4: eight tiles, two columns by four rows;
// kinds 1 and 3: twelve tiles, four columns by three rows) and the upper tiles above it.
struct Baie {
    bool horizontale;  // through a top or bottom wall
    int sol[12];
    int dessus[4];
    int zones[2];      // the zones whose doorways these are (0: none)
};

inline const std::vector<Baie>& baies() {
    static const std::vector<Baie> t = {
        {true, {1198, 1199, 1200, 1201, 1193, 1194, 1195, 1196}, {1226, 1227, 1220, 1221}, {15, 0}},
        {true, {1408, 1409, 1410, 1411, 1402, 1403, 1404, 1405}, {1400, 1401, 1406, 1407}, {16, 20}},
        {true, {1571, 1572, 1573, 1574, 1565, 1566, 1567, 1568}, {1575, 1576, 1569, 1570}, {17, 0}},
        {true, {1617, 1618, 1619, 1620, 1611, 1612, 1613, 1614}, {1621, 1622, 1615, 1616}, {17, 0}},
        {true, {1780, 1781, 1782, 1783, 1774, 1775, 1776, 1777}, {1784, 1785, 1778, 1779}, {18, 0}},
        {true, {1858, 1859, 1860, 1861, 1852, 1853, 1854, 1855}, {1862, 1863, 1856, 1857}, {18, 0}},
        {true, {1955, 1956, 1957, 1958, 1949, 1950, 1951, 1952}, {1959, 1960, 1953, 1954}, {19, 0}},
        {true, {2369, 2370, 2412, 2413, 2408, 2409, 2366, 2367}, {2414, 2415, 2410, 2411}, {21, 0}},
        {true, {2560, 2561, 2562, 2563, 2554, 2555, 2556, 2557}, {2564, 2565, 2558, 2559}, {22, 0}},
        {true, {2648, 2649, 2650, 2651, 2642, 2643, 2644, 2645}, {2652, 2653, 2646, 2647}, {22, 0}},
        {true, {2838, 2839, 2840, 2841, 2832, 2833, 2834, 2835}, {2842, 2843, 2836, 2837}, {23, 0}},
        {true, {3031, 3032, 3033, 3034, 3025, 3026, 3027, 3028}, {3023, 3024, 3029, 3030}, {24, 0}},
        {true, {3132, 3133, 3134, 3135, 3126, 3127, 3128, 3129}, {3136, 3137, 3130, 3131}, {24, 0}},
        {true, {3209, 3210, 3211, 3212, 3203, 3204, 3205, 3206}, {3213, 3214, 3207, 3208}, {25, 0}},
        {true, {3283, 3284, 3285, 3286, 3277, 3278, 3279, 3280}, {3287, 3288, 3281, 3282}, {25, 0}},
        {true, {3506, 3507, 3508, 3509, 3500, 3501, 3502, 3503}, {3510, 3511, 3504, 3505}, {26, 0}},
        {true, {3774, 3775, 3776, 3777, 3768, 3769, 3770, 3771}, {3778, 3779, 3772, 3773}, {27, 0}},
        {true, {3846, 3847, 3848, 3849, 3840, 3841, 3842, 3843}, {3850, 3851, 3844, 3845}, {27, 0}},
        {true, {3905, 3906, 3907, 3908, 3899, 3900, 3901, 3902}, {3909, 3910, 3903, 3904}, {28, 0}},
        {false, {1209, 1244, 1242, 1203, 1211, 1212, 1204, 1205, 1213, 1245, 1243, 1207}, {1241, 1234}, {15, 0}},
        {false, {1419, 1420, 1412, 1413, 1421, 1422, 1414, 1415, 1423, 1424, 1416, 1417}, {1425, 1418}, {16, 20}},
        {false, {1584, 1585, 1577, 1578, 1586, 1587, 1579, 1580, 1588, 1589, 1581, 1582}, {1590, 1583}, {17, 0}},
        {false, {1630, 1631, 1623, 1624, 1632, 1633, 1625, 1626, 1634, 1635, 1627, 1628}, {1636, 1629}, {17, 0}},
        {false, {1793, 1794, 1786, 1787, 1795, 1796, 1788, 1789, 1797, 1798, 1790, 1791}, {1799, 1792}, {18, 0}},
        {false, {1968, 1969, 1961, 1962, 1970, 1971, 1963, 1964, 1972, 1973, 1965, 1966}, {1974, 1967}, {19, 0}},
        {false, {2222, 2223, 1995, 1996, 2224, 2225, 1997, 1998, 2226, 2227, 1999, 2220}, {2228, 2221}, {19, 0}},
        {false, {2381, 2421, 2416, 2375, 2383, 2422, 2417, 2377, 2385, 2423, 2418, 2379}, {2424, 2419}, {21, 0}},
        {false, {2573, 2574, 2566, 2567, 2575, 2576, 2568, 2569, 2577, 2578, 2570, 2571}, {2579, 2572}, {22, 0}},
        {false, {2781, 2782, 2774, 2775, 2783, 2784, 2776, 2777, 2785, 2786, 2778, 2779}, {2787, 2780}, {22, 0}},
        {false, {2851, 2852, 2844, 2845, 2853, 2854, 2846, 2847, 2855, 2856, 2848, 2849}, {2857, 2850}, {23, 0}},
        {false, {2942, 2943, 2935, 2936, 2944, 2945, 2937, 2938, 2946, 2947, 2939, 2940}, {2948, 2941}, {23, 0}},
        {false, {3042, 3043, 3035, 3036, 3044, 3045, 3037, 3038, 3046, 3047, 3039, 3040}, {3048, 3041}, {24, 0}},
        {false, {3145, 3146, 3138, 3139, 3147, 3148, 3140, 3141, 3149, 3150, 3142, 3143}, {3151, 3144}, {24, 0}},
        {false, {3222, 3223, 3215, 3216, 3224, 3225, 3217, 3218, 3226, 3227, 3219, 3220}, {3228, 3221}, {25, 0}},
        {false, {3296, 3297, 3289, 3290, 3298, 3299, 3291, 3292, 3300, 3301, 3293, 3294}, {3302, 3295}, {25, 0}},
        {false, {3519, 3520, 3512, 3513, 3521, 3522, 3514, 3515, 3523, 3524, 3516, 3517}, {3525, 3518}, {26, 0}},
        {false, {3593, 3594, 3586, 3587, 3595, 3596, 3588, 3589, 3597, 3598, 3590, 3591}, {3599, 3592}, {26, 0}},
        {false, {3787, 3788, 3780, 3781, 3789, 3790, 3782, 3783, 3791, 3792, 3784, 3785}, {3793, 3786}, {27, 0}},
        {false, {3918, 3919, 3911, 3912, 3920, 3921, 3913, 3914, 3922, 3923, 3915, 3916}, {3924, 3917}, {28, 0}},
        // The half doorway of zone 45, on its map's top edge.
        {true, {0, 0, 0, 0, 1402, 1403, 1404, 1405}, {0, 0, 1406, 1407}, {45, 0}},
    };
    return t;
}

// Where tile n lies in a doorway: its doorway, column and row (of the ground part), or null.
struct PlaceBaie {
    const Baie* baie = nullptr;
    int colonne = 0, ligne = 0;
    bool dessus = false;
};

inline PlaceBaie placeBaie(int n) {
    PlaceBaie p;
    if (n <= 0) return p;
    for (const Baie& b : baies()) {
        const int colonnes = b.horizontale ? 2 : 4, cases = b.horizontale ? 8 : 12;
        for (int k = 0; k < cases; ++k)
            if (b.sol[k] == n) return {&b, k % colonnes, k / colonnes, false};
        for (int k = 0; k < (b.horizontale ? 4 : 2); ++k)
            if (b.dessus[k] == n) return {&b, b.horizontale ? k % 2 : 1 + k, b.horizontale ? 1 + k / 2 : 1, true};
    }
    return p;
}

// Stairs are the tiles the exit rows name, plus the ones of every cave and interior.
inline bool estEscalier(int n, bool monte) {
    static const std::set<int> t[2] = {
        [] {
            std::set<int> d = {sorties::escalierDescend};
            for (const sorties::Sortie& s : sorties::table())
                if (s.genre == sorties::Genre::descend) d.insert(s.cx);
            return d;
        }(),
        [] {
            std::set<int> m = {sorties::escalierMonte};
            for (const sorties::Sortie& s : sorties::table())
                if (s.genre == sorties::Genre::monte) {
                    m.insert(s.cx);
                    if (s.cx2 >= 0) m.insert(s.cx2);
                }
            return m;
        }()};
    return t[monte].count(n) > 0;
}

namespace detail {
template <int N>
constexpr bool dans(const int (&t)[N], int n, int pas) {
    for (int v : t)
        if (n >= v && n < v + pas) return true;
    return false;
}
}  // namespace detail

inline Genre genre(int n) {
    if (estPorteMaison(n, false) || estPorteMaison(n, true)) return Genre::PorteMaison;
    switch (n) {
    case ronces: case pointes: return Genre::Piege;
    case scelle: case scelle + 1: case scelleBrise: case scelleBrise + 1: return Genre::Scelle;
    case panneauEau: case panneauEau + 1: case comptoir: case stele: case stele + 2: return Genre::Pancarte;
    case porche: case porche + 1: case facade: case dune: case dune + 1: case tombe: case cloture: case souche:
    case roseaux: return Genre::Decor;
    case trouBuisson: case 194: return Genre::Trou;
    case buisson: case 48: case 385: return Genre::Buisson;
    case glace: case 980: case 981: return Genre::Glace;
    case eauGelable: return Genre::Eau;
    case coffreFerme: case coffreOuvert: return Genre::Coffre;
    case interrupteurLeve: case interrupteurBaisse: return Genre::Interrupteur;
    case etoileTournee: case etoilePrete: return Genre::Etoile;
    case couvertureTrou: case couvertureTrouZone25: return Genre::Couverture;
    case 191: case 192: case 193: case pancarteGravee: return Genre::Soulevable;
    case 126: case 127: case 393: case 394: case 987: case 988: return Genre::Piquet;
    case 534: case 535: case 536: case 537: case 792: case 793: return Genre::Ouverture;
    default: break;
    }
    if (n >= toitRouge && n < facade) return Genre::Decor;
    if (estEscalier(n, true) || estEscalier(n, false)) return Genre::Escalier;
    if (n >= pot && n <= 39) return Genre::Soulevable;
    if (n >= 2310 && n <= 2313) return Genre::Piquet;
    if (n >= torcheEteinte && n <= 1003) return Genre::Torche;
    if (n >= blocABas && n <= blocBHaut) return Genre::Bloc;
    if ((n >= bordTrou && n <= 2922) || (n >= bordTrouZone25 && n <= 3360) || baseTrouSol(n) >= 0) return Genre::Bord;
    if (n >= tapisHaut && n <= 3415) return Genre::Tapis;
    if (n >= socleTeleporteur && n <= 3419) return Genre::Teleporteur;
    if (detail::dans(portesBoss, n, 2) || detail::dans(portesHaut, n, 2) || detail::dans(portesBas, n, 2) ||
        detail::dans(portesGauche, n, 1) || detail::dans(portesDroite, n, 1) || estPorteFermee(n))
        return Genre::Porte;
    if (detail::dans(fissures, n, 1)) return Genre::Fissure;
    const PlaceBaie b = placeBaie(n);
    if (b.baie) return b.dessus ? Genre::Linteau : Genre::Passage;
    const int m = n % 1000;
    if (m < 200) return Genre::Sol;
    if (m < 400) return Genre::Mur;
    if (m < 600) return Genre::Eau;
    if (m < 800) return Genre::Arbre;
    if (m < 960) return Genre::Trou;
    return Genre::Ciel;
}

// The look of a floor, wall, water or tree tile, by its number (see the top of this file).
inline Sol aspectSol(int n) {
    const int m = n % 1000;
    if (m == 1 || m == 128 || m == 129) return Sol::Fleurs;
    if (n >= herbeFanee && n < boue) return Sol::Fane;
    if (n >= boue && n < rocaille) return Sol::Boue;
    if (n >= rocaille && n < rocaille + 5) return Sol::Rocaille;
    if (m < 40) return Sol::Herbe;
    if (m < 80) {
        // 40 to 47 are also the ground a lifted pot, stone or sign leaves: 40 to 42 the
        // dungeon, cave and house floors, 43 to 47 grass.
        if (m >= 43 && m <= 47) return Sol::Herbe;
        static const Sol interieurs[4] = {Sol::Dalles, Sol::Terre, Sol::Planches, Sol::Tapis};
        return interieurs[m % 4];
    }
    if (m < 120) return Sol::Sable;
    if (m < 160) return Sol::Chemin;
    return Sol::Pavage;
}

inline Mur aspectMur(int n) {
    if (n % 1000 == corniche) return Mur::Corniche;
    if (n >= toitRouge && n < facade) return Mur::Toit;
    switch (n) {
    case porche: case porche + 1: return Mur::Porche;
    case facade: return Mur::Facade;
    case dune: case dune + 1: return Mur::Dune;
    case tombe: return Mur::Tombe;
    case cloture: return Mur::Cloture;
    case souche: return Mur::Souche;
    case roseaux: return Mur::Roseaux;
    default: break;
    }
    static const Mur styles[3] = {Mur::Pierre, Mur::Roche, Mur::Maison};
    return styles[(n % 1000 - 200) % 3];
}

inline Eau aspectEau(int n) { return n % 1000 < 480 ? Eau::Profonde : Eau::Basse; }

inline Arbre aspectArbre(int n) {
    const int m = n % 1000;
    if (m >= arbreMort && m < 680) return Arbre::Mort;
    return m < 680 ? Arbre::Rond : m < 760 ? Arbre::Pin : Arbre::Palmier;
}

// The ground a liftable tile leaves when it is lifted, which is also what it stands on.
inline int solSous(int n) {
    switch (n) {
    case 30: case 31: return 40;
    case 32: case 38: return 41;
    case 33: return 42;
    case 34: return 43;
    case 35: case 37: case 39: return 44;
    case 36: return 45;
    case 191: case 192: return 46;
    case 193: return 47;
    case pancarteGravee: return 2325;
    default: return -1;
    }
}

// The crown of a tree: the odd tile after its foot.
inline bool cime(int n) { return n % 2 == 1; }

}  // namespace tuile
