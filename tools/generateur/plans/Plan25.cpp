#include "Plans.h"

namespace plans {

// Wenmar Temple. Floor 0 (bottom left): a wall divides the entrance area;
// its lower half leads to the stairs up and to the boss door, behind which
// the upper half opens on the room whose teleporter leads to the arena (the
// rooms top right, floor 0 too though the page leaves them out). Floor 1
// (top middle): stairs down to the first key; the shield, the stairs down to
// floor -1 and, past two cracks, two keys and the stairs to floor 2, where a
// crack and two key doors in a row lead to the stairs back. Floor -1 (bottom
// middle): from its stairs the south rooms lead to a key door and the stairs
// down to floor -2 (bottom right): the torches, a key, its key door and the
// hole puzzle's door to the boss key. The arena's rooms lead out by stairs.
std::vector<std::string> dessin25() {
    return {
        "o-o=o-o o-d-o d o-o-oko",
        "k   |   |   | | | | |  ",
        "o o o-o o=o o-o m-o-o-o",
        "= | f s = = |   | | | |",
        "o d o o o=o o-o o-o-o-o",
        "| k | | |   f   | | | |",
        "o-o o=o d-o ofm o-o-o-o",
        "                       ",
        "o-m o e o o-osm oso-o m",
        "  s s   = f s | = |   =",
        "o o o o o o=o o o o=o-o",
        "= | | s s = = =   = = |",
        "o-o=oso d o=o o o o=o o",
        "B w w s k |   | | |   k",
        "m-o=o o o-o-o-o o-oso o"
    };
}

}  // namespace plans
