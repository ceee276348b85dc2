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
        // Ilvara Temple: a pit in the upper floor's area by its stairs down
        // drops the hero into the middle of the entrance hall below.
        {22, Genre::trou, 48, 80, 49, 81},
        // Teyl Temple: the room below its star holes, whose torches open the
        // way to the boss door, is reached by this pit a floor above (and left
        // by its stairs up).
        {23, Genre::trou, 87, 66, 88, 67},
        // Ossith Temple: ice over the entrance room's floor, and the room past
        // the boss door, beside the ice rod's chest, cut by a channel of
        // freezing water between that door and the master's.
        {24, Genre::glace, 147, 64, 156, 68},
        {24, Genre::eauGlacee, 42, 39, 57, 40},
        // Wenmar Temple's hole puzzle: a pit in each of the five rooms its
        // enemy is knocked through in turn, each beside where the enemy
        // stands or can be led. The fall from floor 1's pit lands in the
        // upper half of the entrance area, which leads to the boss room:
        // walls close the landing and the enemy's spot off from the rest of
        // that half, so the only way on is the pit beside them, down to
        // floor -1.
        {25, Genre::trou, 54, 36, 55, 37},      // floor 2, room (2, 2)
        {25, Genre::trou, 122, 41, 123, 42},    // floor 1, room (6, 2): lands at the pocket below
        {25, Genre::mur, 37, 99, 37, 106},      // the pocket in the entrance area's upper half
        {25, Genre::mur, 45, 99, 45, 106},
        {25, Genre::mur, 38, 99, 44, 99},
        {25, Genre::trou, 38, 100, 39, 101},    // its pit, over floor -1's free middle
        {25, Genre::trou, 104, 115, 105, 116},  // floor -1, room (5, 7)
        {25, Genre::trou, 192, 111, 193, 112},  // floor -2, room (9, 7): no floor below
        // Wenmar Temple's conveyors, the only ones that run: a loop in the
        // entrance area's lower half, east of the way in.
        {25, Genre::tapisDroite, 44, 110, 49, 110},
        {25, Genre::tapisBas, 50, 110, 50, 113},
        {25, Genre::tapisGauche, 45, 114, 50, 114},
        {25, Genre::tapisHaut, 44, 111, 44, 114},
        // Yorrun Temple: a pit off the maze's way south from its north-west
        // rooms, whose fall lands in the Dead World below.
        {26, Genre::trou, 183, 35, 184, 36},
        // The Destiny Tower: a pit in the top floor's stairs room drops the
        // hero into the middle floor's stairs room, beside its stairs.
        {28, Genre::trou, 12, 9, 13, 10},
    };
    return lignes;
}

}  // namespace obstacles
