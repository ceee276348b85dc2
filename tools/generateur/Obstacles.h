// What a dungeon lays inside its finished rooms, each a block of cells:
// what stands across its road so that its later sections need the item
// found before them (heavy stones the gloves lift, deep water the flippers
// swim, pegs the hammer drives in, a pit with a post beyond it that the
// Tetherline catches, freezing water sunk below the floor that only the ice
// rod bridges), the pits and walls of its puzzles, its ice floors and its
// conveyors.
#ifndef GENERATEUR_OBSTACLES_H
#define GENERATEUR_OBSTACLES_H

#include <vector>

namespace obstacles {

// eauGlacee: a channel of freezing water no one wades or swims, with its
// two ends' edge tiles; shots fly over it. The conveyors carry up, down,
// left or right.
enum class Genre {
    pierre, eau, piquet, trou, poteau, mur, eauGlacee, glace,
    tapisHaut, tapisBas, tapisGauche, tapisDroite,
};

struct Obstacle {
    int zone;
    Genre genre;
    int c0, r0, c1, r1;   // the cells, both corners included
};

const std::vector<Obstacle>& table();

}  // namespace obstacles

#endif
