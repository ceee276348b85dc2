/*
 * Holds the dungeon door data as constant tables and turns it into tiles and cells. A zone and a
 * wall kind select a tile through the style rows, and a locked door's anchor then gives the cells
 * where that tile lies. A second table maps the hero's region and x to the flag a small-key door
 * sets, and its flag numbers must agree with those of the locked doors. A third lists the doors
 * opened by room events, built by small helpers that fill in the fields a given kind of rule
 * leaves aside. Each table is a function-local static, built on the first call and then shared by
 * reference.
 */
#include "Portes.h"

namespace niveau {

const TuilesPortes& tuilesPortes() {
    // The lists line up by index in pairs: top with bottom, left with right. They do not line up
    // across pairs, since some styles lack a kind of door. At index 8 the boss list has 3079,
    // which is zone 24's, while the top list has 3231, which is zone 25's. An index found in one
    // pair must not be used in the other or in the boss list.
    static const TuilesPortes t = {
        {1248, 1468, 1601, 1822, 1985, 2428, 2622, 2880, 3079, 3251, 3548, 3836, 3967},
        {1218, 1428, 1593, 1802, 1977, 2390, 2582, 2860, 3231, 3528, 3703, 3796, 3927},
        {1222, 1430, 1595, 1804, 1979, 2392, 2584, 2862, 3233, 3530, 3705, 3798, 3929},
        {1231, 1437, 1811, 2299, 2399, 2591, 2869, 3105, 3240, 3537, 3805, 3936},
        {1237, 1442, 1816, 2304, 2404, 2596, 2874, 3110, 3245, 3542, 3810, 3941},
    };
    return t;
}

namespace {

// One row per dungeon, holding the first tile for each kind of door, with 0 where the zone has
// none. The numbers also stand in the lists of tuilesPortes, so a tile changed here has to change
// there too.
struct Style {
    int zone, boss, haute, basse, gauche, droite;
};
// Zones 16 and 20 share a style; zone 17 has no side doors, zone 24 no door
// in a top or bottom wall but its boss door.
const Style styles[] = {
    {15, 1248, 1218, 1222, 1231, 1237}, {16, 1468, 1428, 1430, 1437, 1442}, {17, 1601, 1593, 1595, 0, 0},
    {18, 1822, 1802, 1804, 1811, 1816}, {19, 1985, 1977, 1979, 2299, 2304}, {20, 1468, 1428, 1430, 1437, 1442},
    {21, 2428, 2390, 2392, 2399, 2404}, {22, 2622, 2582, 2584, 2591, 2596}, {23, 2880, 2860, 2862, 2869, 2874},
    {24, 3079, 0, 0, 3105, 3110},       {25, 3251, 3231, 3233, 3240, 3245}, {26, 3548, 3528, 3530, 3537, 3542},
    {27, 3836, 3796, 3798, 3805, 3810}, {28, 3967, 3927, 3929, 3936, 3941},
};

}  // namespace

// Takes the first row whose zone matches. For example, zone 20 with a left wall gives 1437, the
// same tile as zone 16, while zone 17 with a left wall gives the 0 stored in its row.
int tuilePorte(int zone, Verrou v) {
    for (const Style& s : styles) {
        if (s.zone != zone) continue;
        switch (v) {
            case Verrou::boss: return s.boss;
            case Verrou::haut: return s.haute;
            case Verrou::bas: return s.basse;
            case Verrou::gauche: return s.gauche;
            case Verrou::droite: return s.droite;
        }
    }
    // Reached for a zone with no row, since each kind of door returns from inside the switch. The
    // caller cannot tell this 0 from one stored in a row.
    return 0;
}

// The anchor lies on the boundary between two rooms, and the offsets move from there to the second
// row or column inside the hero's room. The tile is not tested for 0, so a door of a kind its zone
// lacks would still yield cells; the rows of portesVerrouillees name no such door.
std::vector<TuileEnPlace> tuilesEnPlace(const PorteVerrouillee& p) {
    const int t = tuilePorte(p.zone, p.genre), c = p.ancre.c, r = p.ancre.r;
    switch (p.genre) {
        case Verrou::boss:
        // The room starts at row r, so r + 1 is its second row. Zone 15's top door at {169, 45}
        // gives tile 1218 at (169, 46) and 1219 at (170, 46).
        case Verrou::haut: return {{{c, r + 1}, t}, {{c + 1, r + 1}, t + 1}};
        // Here r is the first row below the room, so its second row from the bottom is r - 2. Zone
        // 16's door at {209, 90} gives 1430 at (209, 88) and 1431 at (210, 88).
        case Verrou::bas: return {{{c, r - 2}, t}, {{c + 1, r - 2}, t + 1}};
        // The row is r + 1 for both side walls. Zone 15's left door at {20, 21} gives 1231 at (21,
        // 22).
        case Verrou::gauche: return {{{c + 1, r + 1}, t}};
        // The column c already belongs to the next room, hence c - 2: zone 15's right door at
        // {160, 51} gives 1237 at (158, 52).
        case Verrou::droite: return {{{c - 2, r + 1}, t}};
    }
    return {};
}

// Anchors are in tiles and follow the grid of 20 x 15 tile rooms. A door in a top or bottom wall
// has a row that is a multiple of 15 and a column 9 past a multiple of 20; a side door has a
// column that is a multiple of 20 and a row 6 past a multiple of 15. A new row must fit this
// pattern, or tuilesEnPlace points at the wrong cells.
const std::vector<PorteVerrouillee>& portesVerrouillees() {
    static const std::vector<PorteVerrouillee> portes = {
        {15, Verrou::boss, {89, 45}, 0},
        {16, Verrou::boss, {229, 90}, 0},
        {17, Verrou::boss, {9, 75}, 0},
        {18, Verrou::boss, {269, 30}, 0},
        {19, Verrou::boss, {89, 60}, 0},
        {20, Verrou::boss, {9, 60}, 0},
        {21, Verrou::boss, {249, 45}, 0},
        {22, Verrou::boss, {89, 45}, 0},
        {23, Verrou::boss, {209, 75}, 0},
        {24, Verrou::boss, {49, 45}, 0},
        {25, Verrou::boss, {9, 105}, 0},
        {26, Verrou::boss, {309, 60}, 0},
        {27, Verrou::boss, {49, 75}, 0},
        {28, Verrou::boss, {29, 135}, 0},
        {15, Verrou::haut, {169, 45}, 2},
        {15, Verrou::droite, {160, 51}, 1},
        {15, Verrou::gauche, {20, 21}, 3},
        {15, Verrou::gauche, {180, 21}, 4},
        {16, Verrou::haut, {109, 30}, 4},
        {16, Verrou::bas, {209, 90}, 6},
        {16, Verrou::bas, {89, 75}, 7},
        {16, Verrou::haut, {289, 45}, 8},
        {16, Verrou::droite, {180, 36}, 5},
        {17, Verrou::bas, {49, 45}, 8},
        {17, Verrou::bas, {69, 60}, 9},
        {17, Verrou::haut, {49, 75}, 10},
        {17, Verrou::bas, {189, 60}, 11},
        {18, Verrou::haut, {129, 30}, 3},
        {18, Verrou::bas, {289, 45}, 6},
        {18, Verrou::haut, {309, 30}, 7},
        {18, Verrou::gauche, {100, 21}, 1},
        {18, Verrou::gauche, {100, 51}, 2},
        {18, Verrou::droite, {140, 36}, 4},
        {18, Verrou::gauche, {260, 66}, 5},
        {18, Verrou::gauche, {280, 66}, 8},
        {19, Verrou::haut, {29, 45}, 2},
        {19, Verrou::haut, {189, 60}, 3},
        {19, Verrou::haut, {169, 30}, 4},
        {19, Verrou::gauche, {160, 6}, 5},
        {19, Verrou::droite, {180, 66}, 6},
        {20, Verrou::bas, {149, 60}, 15},
        {20, Verrou::bas, {69, 45}, 18},
        {20, Verrou::haut, {209, 30}, 28},
        {20, Verrou::haut, {69, 15}, 21},
        {20, Verrou::bas, {129, 45}, 25},
        {20, Verrou::bas, {49, 15}, 22},
        {20, Verrou::gauche, {60, 21}, 20},
        {20, Verrou::gauche, {60, 36}, 17},
        {20, Verrou::droite, {120, 21}, 24},
        {20, Verrou::droite, {120, 36}, 27},
        {20, Verrou::gauche, {80, 21}, 19},
        {20, Verrou::droite, {100, 21}, 23},
        {20, Verrou::gauche, {80, 36}, 16},
        {20, Verrou::droite, {100, 36}, 26},
        {21, Verrou::bas, {29, 45}, 11},
        {21, Verrou::haut, {49, 30}, 12},
        {21, Verrou::bas, {209, 45}, 16},
        {21, Verrou::gauche, {120, 21}, 13},
        {21, Verrou::droite, {160, 51}, 14},
        {21, Verrou::droite, {180, 51}, 15},
        {21, Verrou::gauche, {240, 6}, 17},
        {22, Verrou::haut, {29, 30}, 4},
        {22, Verrou::haut, {149, 75}, 9},
        {22, Verrou::droite, {60, 36}, 5},
        {22, Verrou::gauche, {20, 81}, 6},
        {22, Verrou::gauche, {60, 21}, 7},
        {22, Verrou::droite, {140, 81}, 8},
        {23, Verrou::haut, {49, 15}, 11},
        {23, Verrou::bas, {169, 75}, 14},
        {23, Verrou::droite, {120, 66}, 12},
        {23, Verrou::droite, {120, 36}, 13},
        {24, Verrou::gauche, {20, 36}, 5},
        {24, Verrou::droite, {40, 51}, 6},
        {24, Verrou::gauche, {60, 51}, 7},
        {24, Verrou::gauche, {140, 36}, 8},
        {24, Verrou::gauche, {180, 36}, 9},
        {25, Verrou::bas, {9, 15}, 5},
        {25, Verrou::bas, {229, 105}, 7},
        {25, Verrou::haut, {29, 45}, 8},
        {25, Verrou::haut, {89, 105}, 9},
        {25, Verrou::droite, {220, 6}, 6},
        {26, Verrou::bas, {49, 30}, 14},
        {26, Verrou::bas, {109, 15}, 17},
        {26, Verrou::bas, {289, 75}, 18},
        {26, Verrou::gauche, {20, 66}, 15},
        {26, Verrou::gauche, {240, 6}, 16},
        {27, Verrou::haut, {89, 90}, 5},
        {27, Verrou::bas, {109, 60}, 6},
        {27, Verrou::droite, {60, 21}, 4},
        {27, Verrou::droite, {140, 126}, 7},
        {28, Verrou::bas, {109, 15}, 4},
        {28, Verrou::gauche, {40, 141}, 5},
        {28, Verrou::droite, {140, 66}, 6},
    };
    return portes;
}

namespace {

// Shorthands for the tests in the flag table. G, T and B look at the left, top and bottom of the
// hero's region and X at his own x, all in zone pixels; a trailing i asks for less than n, s for
// more than n, and no suffix for equality.
constexpr Condition G(int n) { return quand(Borne::gauche, Compare::egal, n); }
constexpr Condition Gi(int n) { return quand(Borne::gauche, Compare::inf, n); }
constexpr Condition Gs(int n) { return quand(Borne::gauche, Compare::sup, n); }
constexpr Condition T(int n) { return quand(Borne::haut, Compare::egal, n); }
constexpr Condition Ts(int n) { return quand(Borne::haut, Compare::sup, n); }
constexpr Condition B(int n) { return quand(Borne::bas, Compare::egal, n); }
constexpr Condition Xi(int n) { return quand(Borne::valeur, Compare::inf, n); }
constexpr Condition Xs(int n) { return quand(Borne::valeur, Compare::sup, n); }

// For doors in a top or bottom wall. The row does not record which of the two, so its tests alone
// must tell such doors of a zone apart.
DrapeauDePorte hb(int zone, int n, Condition a = {}, Condition b = {}, Condition c = {}) {
    return {zone, false, n, {a, b, c}};
}
// For doors in a left or right wall, which are likewise not distinguished from each other except
// by the tests.
DrapeauDePorte cote(int zone, int n, Condition a = {}, Condition b = {}, Condition c = {}) {
    return {zone, true, n, {a, b, c}};
}

}  // namespace

// Rows of one zone and wall kind must not hold together for the same door, or one opening would
// set several flags. Where two doors share a region, the hero's x separates them: in zone 18 both
// flags 6 and 7 need a region starting at 4480, and 4800 splits the doors at columns 289 (x 4624)
// and 309 (x 4944). Each flag number must match the `drapeau` of its door in portesVerrouillees,
// because the door is reopened from that flag.
const std::vector<DrapeauDePorte>& drapeauxDePortes() {
    static const std::vector<DrapeauDePorte> lignes = {
        hb(15, 2),
        cote(15, 1, B(960)), cote(15, 3, T(240), Gi(1600)), cote(15, 4, T(240), Gs(1600)),
        hb(16, 4, G(1600)), hb(16, 6, T(1200)), hb(16, 7, T(960)), hb(16, 8, Gs(3200)),
        cote(16, 5),
        hb(17, 8, G(640), T(240)), hb(17, 9, G(960), T(720)), hb(17, 10, G(640), T(1200)), hb(17, 11, G(2880)),
        hb(18, 3, G(1920)), hb(18, 6, G(4480), Xi(4800)), hb(18, 7, G(4480), Xs(4800)),
        cote(18, 1, G(1600), T(240)), cote(18, 2, G(1600), T(720)), cote(18, 4, G(1920)), cote(18, 5, G(4160)),
        cote(18, 8, G(4480)),
        hb(19, 2, T(720)), hb(19, 3, T(960)), hb(19, 4, T(480)),
        cote(19, 5, T(0)), cote(19, 6, T(960)),
        hb(20, 15, T(720)), hb(20, 18, T(480), Xi(1440)), hb(20, 28, T(480), Xs(1440)),
        hb(20, 21, T(240), Xi(1440)), hb(20, 25, T(240), Xs(1440)), hb(20, 22, T(0)),
        cote(20, 20, G(960), T(240)), cote(20, 17, G(960), T(480)), cote(20, 24, G(1600), T(240)),
        cote(20, 27, G(1600), T(480)), cote(20, 19, G(1280), T(240), Xi(1440)),
        cote(20, 23, G(1280), T(240), Xs(1440)), cote(20, 16, G(1280), T(480), Xi(1440)),
        cote(20, 26, G(1280), T(480), Xs(1440)),
        hb(21, 11, G(320), Xi(640)), hb(21, 12, G(320), Xs(640)), hb(21, 16, G(3200)),
        cote(21, 13, G(1920)), cote(21, 14, G(2240)), cote(21, 15, G(2560)), cote(21, 17, G(3840)),
        hb(22, 4, G(320)), hb(22, 9, G(2240)),
        cote(22, 5, T(480)), cote(22, 6, T(1200), Xi(1920)), cote(22, 7, T(240)), cote(22, 8, T(1200), Xs(1920)),
        hb(23, 11, G(640)), hb(23, 14, G(2560)),
        cote(23, 12, T(960)), cote(23, 13, T(480)),
        cote(24, 5, G(320)), cote(24, 6, G(0)), cote(24, 7, G(960)), cote(24, 8, G(2240)), cote(24, 9, G(2880)),
        hb(25, 5, G(0)), hb(25, 7, T(1440)), hb(25, 8, G(320), T(720)), hb(25, 9, G(1280)),
        cote(25, 6),
        hb(26, 14, G(320)), hb(26, 17, G(1600)), hb(26, 18, G(4480)),
        cote(26, 15, Xi(1120)), cote(26, 16, Xs(1120)),
        hb(27, 5, G(1280)), hb(27, 6, G(1600)),
        cote(27, 4, G(320)), cote(27, 7, G(1920)),
        hb(28, 4),
        cote(28, 5, Ts(960)), cote(28, 6, T(960)),
    };
    return lignes;
}

namespace {

// Openings given by tile column and row: H for a door in a top or bottom wall, V for one in a side
// wall.
constexpr Passage H(int c, int r) { return {c, r, passagePorteH}; }
constexpr Passage V(int c, int r) { return {c, r, passagePorteV}; }

// g and h are the left and top of the room in pixels. The count n is matched exactly, so a row
// with 8 opens its door when eight enemies are left, not when the room is empty. The -1 leaves the
// rule without a flag condition.
RegleDePorte nettoyee(int zone, int g, int h, int n, Point sonde, int fermee, Passage p) {
    return {zone, Ouverture::nettoyee, g, h, n, -1, 0, sonde, fermee, p};
}
// The set's index travels in the `n` field, and `tous` in both room fields frees the rule from any
// one room.
RegleDePorte torches(int zone, int jeu, Point sonde, int fermee, Passage p) {
    return {zone, Ouverture::torches, tous, tous, jeu, -1, 0, sonde, fermee, p};
}
// The argument n is the flag and goes into `drapeau`, not into the field `n`, which stays 0. With
// `auDela` at 0, any flag value of 1 or more opens the door.
RegleDePorte drapeau(int zone, int g, int h, int n, Point sonde, int fermee, Passage p) {
    return {zone, Ouverture::drapeau, g, h, 0, n, 0, sonde, fermee, p};
}
// The probe is on the door this half opens: {3984, 480} is the cell of porteNordBascule (249 x 16,
// 30 x 16), and {3840, 576} that of porteCoteBascule.
RegleDePorte bascule(int zone, bool allumee, Point sonde, int fermee) {
    return {zone, Ouverture::bascule, tous, tous, allumee ? 1 : 0, -1, 0, sonde, fermee, aucunPassage};
}
// Adds a flag condition to a rule of another kind and keeps the rest, working on its own copy. The
// comparison is strict, so a bound of 3 asks for a value of at least 4.
RegleDePorte siDrapeau(RegleDePorte r, int n, int auDela) {
    r.drapeau = n;
    r.auDela = auDela;
    return r;
}

}  // namespace

// In each row with a passage the probe is that passage's cell times 16: H(9, 15) goes with {144,
// 240}. Move both together, or the probe looks for the closed tile away from the door. The closed
// tile also depends on the wall: zone 15 uses 1250 for H and 1258 for V.
const std::vector<RegleDePorte>& reglesDePortes() {
    static const std::vector<RegleDePorte> regles = {
        nettoyee(15, 0, 240, 0, {144, 240}, 1250, H(9, 15)),
        nettoyee(15, 640, 0, 2, {640, 96}, 1258, V(40, 6)),
        nettoyee(15, 960, 720, 0, {1280, 816}, 1258, V(80, 51)),
        // The boss room's exit.
        nettoyee(15, 1280, 240, 0, {1424, 240}, 1250, H(89, 15)),
        nettoyee(15, 1600, 240, 0, {1744, 480}, 1250, H(109, 30)),
        nettoyee(15, 1920, 480, 8, {2064, 480}, 1250, H(129, 30)),
        nettoyee(15, 2240, 0, 0, {2560, 96}, 1258, V(160, 6)),

        nettoyee(16, 1280, 480, 0, {1424, 480}, 1446, H(89, 30)),
        nettoyee(16, 2240, 240, 0, {2560, 336}, 1454, V(160, 21)),
        nettoyee(16, 2240, 1200, 0, {2384, 1200}, 1446, H(149, 75)),
        nettoyee(16, 2880, 480, 0, {3024, 480}, 1446, H(189, 30)),
        nettoyee(16, 3840, 720, 0, {3840, 816}, 1454, V(240, 51)),
        // The boss room's exit.
        nettoyee(16, 3840, 1200, 0, {3984, 1200}, 1446, H(249, 75)),

        nettoyee(17, 2240, 1680, 0, {2384, 1680}, 1603, H(149, 105)),

        nettoyee(18, 1600, 480, 0, {1744, 480}, 1824, H(109, 30)),
        nettoyee(18, 2560, 240, 0, {2704, 240}, 1824, H(169, 15)),
        nettoyee(18, 2880, 480, 0, {3200, 576}, 1832, V(200, 36)),
        torches(18, 0, {3024, 480}, 1824, H(189, 30)),
        torches(18, 1, {3664, 480}, 1824, H(229, 30)),

        nettoyee(19, 640, 240, 2, {784, 240}, 1987, H(49, 15)),
        torches(19, 2, {640, 816}, 2237, V(40, 51)),
        torches(19, 3, {960, 816}, 2237, V(60, 51)),
        torches(19, 4, {2880, 816}, 2237, V(180, 51)),

        nettoyee(20, 1280, 1200, 0, {1424, 1200}, 1446, H(89, 75)),
        drapeau(20, 1280, 720, 6, {1280, 1056}, 1454, V(80, 66)),
        drapeau(20, 1280, 720, 5, {1600, 1056}, 1454, V(100, 66)),
        drapeau(20, 1280, 720, 8, {1280, 816}, 1454, V(80, 51)),
        drapeau(20, 1280, 720, 4, {1600, 816}, 1454, V(100, 51)),

        nettoyee(21, 0, 0, 0, {320, 96}, 2438, V(20, 6)),
        nettoyee(21, 1280, 720, 0, {1424, 720}, 2430, H(89, 45)),
        nettoyee(21, 1920, 0, 0, {1920, 96}, 2438, V(120, 6)),
        nettoyee(21, 2880, 720, 0, {3024, 720}, 2430, H(189, 45)),

        nettoyee(22, 0, 960, 0, {320, 1056}, 2608, V(20, 66)),
        torches(22, 5, {960, 816}, 2608, V(60, 51)),
        nettoyee(22, 3520, 480, 0, {3664, 480}, 2712, H(229, 30)),

        nettoyee(23, 0, 240, 0, {144, 240}, 2882, H(9, 15)),
        torches(23, 6, {320, 576}, 2890, V(20, 36)),
        torches(23, 7, {640, 576}, 2890, V(40, 36)),
        torches(23, 8, {784, 480}, 2882, H(49, 30)),
        nettoyee(23, 960, 0, 0, {1104, 240}, 2882, H(69, 15)),
        nettoyee(23, 1280, 960, 0, {1280, 1056}, 2890, V(80, 66)),
        torches(23, 9, {1744, 720}, 2882, H(109, 45)),
        torches(23, 10, {2880, 1056}, 2890, V(180, 66)),

        nettoyee(24, 0, 480, 0, {144, 720}, 3057, H(9, 45)),
        torches(24, 11, {464, 480}, 3057, H(29, 30)),
        nettoyee(24, 1920, 960, 0, {2064, 960}, 3057, H(129, 60)),
        nettoyee(24, 3840, 720, 0, {3984, 720}, 3057, H(249, 45)),
        nettoyee(24, 4160, 240, 0, {4304, 480}, 3057, H(269, 30)),
        bascule(24, true, {3984, 480}, 3057),
        bascule(24, false, {3840, 576}, 3065),

        nettoyee(25, 320, 1200, 0, {464, 1200}, 3253, H(29, 75)),
        nettoyee(25, 2240, 960, 0, {2240, 1056}, 3261, V(140, 66)),
        // The hole puzzle must be four steps on.
        siDrapeau(nettoyee(25, 2880, 1680, 0, {3200, 1776}, 3261, V(200, 111)), 20, 3),
        torches(25, 12, {2880, 1056}, 3261, V(180, 66)),

        nettoyee(26, 640, 720, 0, {640, 816}, 3558, V(40, 51)),
        nettoyee(26, 0, 480, 2, {144, 480}, 3550, H(9, 30)),

        nettoyee(27, 320, 0, 0, {320, 96}, 3822, V(20, 6)),

        nettoyee(28, 1600, 480, 0, {1920, 576}, 3953, V(120, 36)),
        nettoyee(28, 2240, 0, 0, {2384, 240}, 3945, H(149, 15)),
        nettoyee(28, 2880, 480, 0, {2880, 576}, 3953, V(180, 36)),
    };
    return regles;
}

}  // namespace niveau
