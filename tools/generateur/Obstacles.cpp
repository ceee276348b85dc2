#include "Obstacles.h"

namespace obstacles {

const std::vector<Obstacle>& table() {
    static const std::vector<Obstacle> lignes = {
        // Heskel Temple: the master's door, at the top of the room the stairs
        // up and the outer door both lead into, has stones before it.
        {17, Genre::pierre, 9, 47, 10, 47},
        // Korvash Temple: the landing past the boss door, which a switch
        // doorway also opens on, has pegs before the master's door.
        {19, Genre::piquet, 89, 47, 90, 47},
        // The Colosseum: the room the arena's stairs lead up to is cut by a
        // pit between the stairs and the boss door, with a post beyond it.
        {20, Genre::poteau, 13, 62, 13, 62},
        {20, Genre::trou, 2, 64, 17, 65},
        // Quillmere Temple: the landing past the boss door is cut by a
        // channel between that door and the master's.
        {21, Genre::eau, 242, 36, 257, 38},
    };
    return lignes;
}

}  // namespace obstacles
