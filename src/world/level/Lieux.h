// Small types shared by the level-data rows: points in zone pixels, tile
// cells, and the passages Monde::passage opens. Plain C++ (no SDL), so the map
// generator reads the same rows as the game's rules.
#ifndef NIVEAU_LIEUX_H
#define NIVEAU_LIEUX_H

namespace niveau {

struct Point {
    int x, y;   // zone pixels
};

struct Case {
    int c, r;   // tile column, row
};
constexpr Case aucuneCase = {-1, -1};

// The kinds of Monde::passage.
enum TypePassage { passagePorteH = 0, passagePorteV = 1, passageFissureV = 3, passageFissureH = 4, passageTrou = 8 };

// A passage opened at tile cell (c, r); type < 0 opens nothing.
struct Passage {
    int c, r, type;
};
constexpr Passage aucunPassage = {0, 0, -1};

// A bound of the region that any value matches.
constexpr int tous = -1;

// One test on the current region's bounds, or on a value the rule names (the
// hero's x at a door, the blast's y at a crack). A row holds when all its
// tests hold; an unused test always holds.
enum class Borne : signed char { rien, gauche, haut, bas, valeur };
enum class Compare : signed char { egal, inf, sup };
struct Condition {
    Borne borne = Borne::rien;
    Compare compare = Compare::egal;
    int n = 0;
};
constexpr Condition quand(Borne b, Compare c, int n) { return {b, c, n}; }
constexpr bool vaut(const Condition& t, int gauche, int haut, int bas, int valeur) {
    const int v = t.borne == Borne::gauche ? gauche
                : t.borne == Borne::haut   ? haut
                : t.borne == Borne::bas    ? bas
                                           : valeur;
    if (t.borne == Borne::rien) return true;
    return t.compare == Compare::egal ? v == t.n : t.compare == Compare::inf ? v < t.n : v > t.n;
}

// The row of the chest-and-event flags that belongs to a dungeon zone.
constexpr int ligneDonjon(int zone) { return zone - 15; }
// The flag row of the outdoor world.
constexpr int ligneDehors = 14;

}  // namespace niveau

#endif
