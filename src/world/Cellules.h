// The cells the game's rules and the generated zone maps must agree on: zone
// sizes, the room layout and its openings, the switch-block sets and the
// cells the room reset restores. The game reads these tables, and make-data
// builds the maps from them, so the two cannot drift apart.
#ifndef CELLULES_H
#define CELLULES_H

#include <vector>

namespace cellules {

struct Cellule {
    int c, r;   // tile column, row
};

// Size in pixels of zone 1..71; {0, 0} for any other number.
struct Taille {
    int largeur, hauteur;
};
Taille tailleZone(int zone);

// Indoor rooms are 20 x 15 tiles with walls two tiles thick on each side.
// Neighbouring rooms meet through an opening: two tiles wide in a top or
// bottom wall (room columns porteColonne and porteColonne + 1) and three
// tiles high in a left or right wall (room rows porteLigne .. porteLigne + 2).
constexpr int colonnesSalle = 20;
constexpr int lignesSalle = 15;
constexpr int epaisseurMur = 2;
constexpr int porteColonne = 9;
constexpr int porteLigne = 6;

// Switch blocks: set A shows 1345 lowered / 1347 raised, set B 1346 / 1348.
// The maps lay them out raised for set B and lowered for set A.
struct Blocs {
    std::vector<Cellule> a, b;
    Cellule reference;   // a member of set B
};
// nullptr for a zone without block sets.
const Blocs* blocs(int zone);

// One cell put back by the room reset: ground tile and wall code at the
// 16 x 16 cell holding (x, y), zone pixels.
struct Remise {
    int x, y, tuile, mur;
};
// The zone's list in the order it is written; empty for zones without one.
const std::vector<Remise>& remises(int zone);

}  // namespace cellules

#endif
