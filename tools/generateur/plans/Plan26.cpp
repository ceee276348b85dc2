#include "Plans.h"

namespace plans {

// Yorrun Temple. Floor 0 (left): the entrance's key opens the west rooms,
// whose two keys open, from the north-west area, the middle rooms (switch
// shortcuts back) and, past the map's room, the north east rooms with a key
// and the stairs down. Floor -1 (middle): the maze its room edges allow (any
// other edge sends the hero back to where he came in), a long way round to the
// stairs down; by the stairs' arrival a key door closes the boss key's rooms,
// a crack opens a shortcut by the compass, the teleporters of a south room
// jump within the maze and a hole in the north-west drops into the Dead World.
// Floor -2 (right): the greeting room, with a key in the room beyond it, a key
// door and the boss door before the boss's room.
std::vector<std::string> dessin26() {
    return {
        "o-o-o o-o-o-o d o-o-o oko-o m-o #",
        "| |   s   k   | | | | | |   |    ",
        "o o=ososo=osd o-o o o o o-m o-o-o",
        "s | k s |   = | | | |     | | s  ",
        "o o o o o=o o o ofo o o-o o o o #",
        "| | |       |       | | | | | |  ",
        "o-oso-o-o-o o o-o o-o-o o-o o o #",
        "s s     s s   | | | |       | B  ",
        "oko=oso o-o=o o o-o o o-o-o o o #",
        "| = = | | = = |     | |   | k |  ",
        "o o=o o o o=o o-o-o o o-o o o-o #",
        "    s | s         | |   | | |    ",
        "o-o=o o-o=o-o o-o-o o-o-o o o-o #"
    };
}

}  // namespace plans
