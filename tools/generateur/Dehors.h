// The lands and caves as the story needs them: cliffs that leave one way to
// a door, the rocks a bomb opens before the caves, the passes the guards
// stand in, the walls along edges that lead nowhere, and the walls inside
// the caves that part their ways in. Laid over the base layout as fixed
// cells, which nothing carved later opens.
#ifndef GENERATEUR_DEHORS_H
#define GENERATEUR_DEHORS_H

#include <vector>

namespace dehors {

// One 16 x 16 cell: its ground tile, the wall code of its four quarters and
// its content code; its upper tile is cleared.
struct Trait {
    int c, r, sol, mur;
    int contenu = 0;
};

// Laid before the entrances, chests and people: the lands' cliffs, rocks and
// walls, and the signs of every zone with floor in front of each.
std::vector<Trait> ouvrages(int zone, int colonnes, int lignes);
// Laid once the stairs stand: the walls inside the caves.
std::vector<Trait> cloisons(int zone);
// Whether the hero's base box at (x, y) touches a wall the story puts in the
// land (the passes and the edges it shuts), as opposed to the edges that
// lead nowhere.
bool murDuRecit(int zone, int x, int y);

}  // namespace dehors

#endif
