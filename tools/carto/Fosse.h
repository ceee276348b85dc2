// The hole puzzle's enemy, knocked into a pit as the hero would do it: led
// in front of him at a pit's edge, then struck toward the pit through the
// combat rules, which carry it on to its next room.
#ifndef CARTO_FOSSE_H
#define CARTO_FOSSE_H

#include "Marche.h"

class Jeu;

namespace carto {

const int ennemiDesTrous = 72;

struct Coup {
    int x, y;      // the hero
    Direction d;   // facing the enemy, and the pit one knock-back beyond it
    int fx, fy;    // the top-left of the knocked enemy's base box, over the pit
};

// A spot of room r the walk reached with floor in front of it for the
// enemy's base box and, one knock-back further on, a pit under the whole box.
bool bordDeFosse(const Terrain& t, const Marche& m, const Salle& r, Coup& c);

// In the live game: the hero placed as c says, the living enemy of type id
// standing in room r led in front of him and struck. False when there is none.
bool frappeVersFosse(Jeu* j, int id, const Salle& r, const Coup& c, int attaque);

}  // namespace carto

#endif
