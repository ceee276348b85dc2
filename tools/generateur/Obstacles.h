// What a dungeon lays inside its finished rooms, each a block of cells:
// what stands across its road so that its later sections need the item
// found before them (heavy stones the gloves lift, deep water the flippers
// swim, pegs the hammer drives in, a pit with a post beyond it that the
// Tetherline catches), and the pits and walls of its puzzles.
#ifndef GENERATEUR_OBSTACLES_H
#define GENERATEUR_OBSTACLES_H

#include <vector>

namespace obstacles {

enum class Genre { pierre, eau, piquet, trou, poteau, mur };

struct Obstacle {
    int zone;
    Genre genre;
    int c0, r0, c1, r1;   // the cells, both corners included
};

const std::vector<Obstacle>& table();

}  // namespace obstacles

#endif
