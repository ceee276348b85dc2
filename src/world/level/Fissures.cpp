/*
 * Ties each cracked wall or floor to the tiles that draw it, the cell where it opens and the flag
 * that remembers it. Two tables meet on zone and flag number: fissures() tells where a crack lies,
 * and drapeauxDeFissures() tells which flag a blast sets, from the kind of crack and the hero's
 * region. fissuresEnPlace() turns an anchor into the cells of the crack, with tile numbers from
 * the zone's style. A crack added to one table needs its partner in the other, or play and reload
 * no longer agree.
 */
#include "Fissures.h"

namespace niveau {

// The lists repeat the tile numbers of the styles below, sorted by shape, so a tile changed in one
// place must change in the other. Doubles and simples must stay apart: 1488 is followed by its own
// right half, but the simple 1699 is followed by 1700, the bottom-wall crack.
const TuilesFissures& tuilesFissures() {
    static const TuilesFissures t = {
        {1006, 1711, 2934, 3161},
        {1488, 1846},
        {1490, 1848},
        {1699, 2640, 3122, 3273, 3838},
        {1700, 2641, 3123, 3274, 3839},
        {1495, 1701, 2308, 2320, 2772, 2932, 3124, 3275, 3572},
        {1496, 1702, 2309, 2321, 2773, 2933, 3125, 3276, 3573},
    };
    return t;
}

namespace {

// A 0 means the zone has no tile for that kind. The simple field matters for haute and basse
// alone, and zones with neither leave it false.
struct Style {
    int zone, sol, haute, basse, gauche, droite;
    bool simple;
};
const Style styles[] = {
    {16, 0, 1488, 1490, 1495, 1496, false}, {17, 1006, 1699, 1700, 1701, 1702, true},
    {18, 1711, 1846, 1848, 0, 0, false},    {19, 0, 0, 0, 2308, 2309, false},
    {20, 0, 1488, 1490, 1495, 1496, false}, {22, 0, 2640, 2641, 2772, 2773, true},
    {23, 2934, 0, 0, 2932, 2933, false},    {24, 3161, 3122, 3123, 3124, 3125, true},
    {25, 0, 3273, 3274, 3275, 3276, true},  {26, 0, 0, 0, 3572, 3573, false},
    {27, 0, 3838, 3839, 0, 0, true},
};

const Style* style(int zone) {
    for (const Style& s : styles)
        if (s.zone == zone) return &s;
    return nullptr;
}

}  // namespace

// A zone without a style and a kind the style lacks both give 0, so one test covers both cases.
int tuileFissure(int zone, Fissure f) {
    const Style* s = style(zone);
    if (!s) return 0;
    switch (f) {
        case Fissure::sol: return s->sol;
        case Fissure::haut: return s->haute;
        case Fissure::bas: return s->basse;
        case Fissure::gauche: return s->gauche;
        case Fissure::droite: return s->droite;
    }
    return 0;
}

// Also false for a zone without a style, so it does not tell whether a zone has cracks.
bool fissureSimple(int zone) {
    const Style* s = style(zone);
    return s && s->simple;
}

// Wall anchors lie on the border between rooms of 20 by 15 cells, and the crack is in the second
// row or column inside the hero's room. The tile is not tested for 0 here, so the row's kind must
// have one in its style, as each row of fissures() does.
std::vector<FissureEnPlace> fissuresEnPlace(const FissureNiveau& f) {
    const int t = tuileFissure(f.zone, f.genre), c = f.ancre.c, r = f.ancre.r;
    // Zone 17's top crack is 1699 twice, while zone 16's bottom crack is 1490 then 1491.
    const int droite = fissureSimple(f.zone) ? t : t + 1;
    switch (f.genre) {
        case Fissure::sol: return {{{c, r}, t}, {{c + 1, r}, t}, {{c, r + 1}, t}, {{c + 1, r + 1}, t}};
        case Fissure::haut: return {{{c, r + 1}, t}, {{c + 1, r + 1}, droite}};
        // Anchor (89, 60) is the first row below the hero's room, whose last row is 59, so the
        // crack lies in row 58, columns 89 and 90.
        case Fissure::bas: return {{{c, r - 2}, t}, {{c + 1, r - 2}, droite}};
        case Fissure::gauche: return {{{c + 1, r + 1}, t}};
        case Fissure::droite: return {{{c - 2, r + 1}, t}};
    }
    return {};
}

// Flag numbers share the zone's row with its switches. Keep them distinct across both tables,
// since corrections::ouvreur looks a rule up by zone and number alone.
const std::vector<FissureNiveau>& fissures() {
    static const std::vector<FissureNiveau> lignes = {
        // Zone 18's cracked floor is the hole the saved-progress corrections lay at (69, 21).
        {18, Fissure::sol, {69, 21}, 9},
        {16, Fissure::bas, {89, 60}, 2},
        {16, Fissure::gauche, {40, 51}, 3},
        {16, Fissure::droite, {280, 81}, 1},
        {17, Fissure::sol, {12, 68}, 4},
        {17, Fissure::haut, {69, 15}, 1},
        {17, Fissure::bas, {49, 105}, 3},
        {17, Fissure::bas, {189, 30}, 6},
        {17, Fissure::haut, {229, 90}, 7},
        {17, Fissure::droite, {80, 6}, 2},
        {17, Fissure::droite, {180, 96}, 5},
        {18, Fissure::bas, {249, 60}, 10},
        {18, Fissure::bas, {289, 60}, 11},
        {19, Fissure::droite, {60, 6}, 1},
        {20, Fissure::gauche, {60, 51}, 29},
        {20, Fissure::gauche, {60, 66}, 30},
        {20, Fissure::droite, {120, 51}, 31},
        {20, Fissure::droite, {120, 66}, 32},
        {22, Fissure::haut, {9, 60}, 1},
        {22, Fissure::haut, {69, 75}, 2},
        {22, Fissure::droite, {20, 51}, 3},
        {23, Fissure::sol, {212, 83}, 3},
        {23, Fissure::droite, {100, 36}, 1},
        {23, Fissure::droite, {140, 36}, 2},
        {23, Fissure::droite, {180, 51}, 4},
        {23, Fissure::droite, {240, 66}, 5},
        {24, Fissure::sol, {172, 68}, 1},
        {24, Fissure::sol, {232, 23}, 2},
        {24, Fissure::haut, {229, 45}, 4},
        {24, Fissure::droite, {240, 51}, 3},
        {25, Fissure::haut, {49, 30}, 2},
        {25, Fissure::bas, {109, 75}, 3},
        {25, Fissure::bas, {129, 45}, 4},
        {25, Fissure::droite, {140, 51}, 1},
        {26, Fissure::droite, {180, 36}, 1},
        {27, Fissure::haut, {109, 15}, 1},
        {27, Fissure::haut, {129, 60}, 2},
        {27, Fissure::haut, {129, 75}, 3},
    };
    return lignes;
}

namespace {

constexpr Condition G(int n) { return quand(Borne::gauche, Compare::egal, n); }
constexpr Condition Gi(int n) { return quand(Borne::gauche, Compare::inf, n); }
constexpr Condition Gs(int n) { return quand(Borne::gauche, Compare::sup, n); }
constexpr Condition T(int n) { return quand(Borne::haut, Compare::egal, n); }
constexpr Condition Yi(int n) { return quand(Borne::valeur, Compare::inf, n); }
constexpr Condition Ys(int n) { return quand(Borne::valeur, Compare::sup, n); }

DrapeauDeFissure sol(int zone, int n, Condition a = {}) { return {zone, Fissure::sol, n, {a, {}}}; }
// Bottom walls are stored as haut too, and cote() stores right walls as gauche, so a blast's kind
// must be reduced the same way before it is compared.
DrapeauDeFissure hb(int zone, int n, Condition a = {}, Condition b = {}) { return {zone, Fissure::haut, n, {a, b}}; }
DrapeauDeFissure cote(int zone, int n, Condition a = {}, Condition b = {}) {
    return {zone, Fissure::gauche, n, {a, b}};
}

}  // namespace

// Rows without tests serve zones with a single crack of that kind. Zone 27's flags 2 and 3 share a
// region, so the blast's y decides: their cracks start at y 976 and 1216, on either side of 1072.
// The tests are strict, so a blast at exactly 1072 sets neither.
const std::vector<DrapeauDeFissure>& drapeauxDeFissures() {
    static const std::vector<DrapeauDeFissure> lignes = {
        hb(16, 2), cote(16, 3, Gi(3200)), cote(16, 1, Gs(3200)),
        sol(17, 4), hb(17, 1, G(640), T(240)), hb(17, 3, G(640), T(1200)), hb(17, 6, G(2880)), hb(17, 7, G(3520)),
        cote(17, 2, G(960)), cote(17, 5, G(2560)),
        sol(18, 9), hb(18, 10, G(3840)), hb(18, 11, G(4480)),
        cote(19, 1),
        cote(20, 29, G(960), T(720)), cote(20, 30, G(960), T(960)), cote(20, 31, G(1600), T(720)),
        cote(20, 32, G(1600), T(960)),
        hb(22, 1, G(0)), hb(22, 2, G(960)), cote(22, 3),
        sol(23, 3), cote(23, 1, G(1280)), cote(23, 2, G(1920)), cote(23, 4, T(720)), cote(23, 5, T(960)),
        sol(24, 1, T(960)), sol(24, 2, T(0)), hb(24, 4), cote(24, 3),
        hb(25, 2, G(640)), hb(25, 3, G(1600)), hb(25, 4, G(1920)), cote(25, 1),
        cote(26, 1),
        hb(27, 1, G(1600)), hb(27, 2, G(1920), Yi(1072)), hb(27, 3, G(1920), Ys(1072)),
    };
    return lignes;
}

// All outdoor zones share flag row 14, so numbers must differ between zones as well; 1 and 10 are
// taken by barriere and scelle.
const std::vector<Ouvrage>& rochers() {
    static const std::vector<Ouvrage> lignes = {
        {2, {14, 29, passagePorteV}, 0},  {3, {10, 12, passagePorteH}, 2},  {5, {23, 70, passagePorteH}, 3},
        {6, {93, 31, passagePorteV}, 4},  {8, {21, 20, passagePorteV}, 5},  {9, {39, 86, passagePorteH}, 6},
        {10, {24, 38, passagePorteV}, 7}, {14, {16, 55, passagePorteV}, 8}, {14, {94, 34, passagePorteV}, 9},
    };
    return lignes;
}

}  // namespace niveau
