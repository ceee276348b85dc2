#include "Plans.h"

namespace plans {

// Wenmar Temple. Floor 0 (bottom left) holds the entrance; a cleared room
// opens the way to the first key and the stairs up. Floor 1 (top middle):
// the first key opens the way to the shield, the bombs the cracks to two
// keys and the stairs to floor 2, whose key door leads to the stairs back.
// Switches of floor 1 open floor -1's doors; floor 1's stairs down bring the
// hero to the switch rooms east of the entrance, and from there down to
// floor -1 (bottom middle), whose key door leads down to floor -2 (bottom
// right): the torches, the key of its last door and the hole puzzle's door
// to the boss key. The rooms top right are floor 0's arena, reached by the
// teleporter of the room above the entrance; their stairs lead out.
std::vector<std::string> dessin25() {
    return {
        "o-o=o-o o-d-o-o o-o-oko",
        "k   |   |   k   | | |  ",
        "d-o o-o o=o o-d u-o-o-o",
        "= | f s = = |   | | | |",
        "o o o o o=o o-o o-o-o-o",
        "|   | | |   f   | | | |",
        "o-o o=o o-o ofu o-o-o-o",
        "                       ",
        "o-u o o u-o osu oso-o u",
        "  s s | = f s | = |   =",
        "o o o o o o=o o o o=o-o",
        "= | | s s = = =   = = |",
        "o o=oso o o=o o o o=o o",
        "B = = s k     | | |   k",
        "o-o=o d d o-o-o o-oso o"
    };
}

}  // namespace plans
