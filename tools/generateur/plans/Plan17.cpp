#include "Plans.h"

namespace plans {

// Heskel Temple. The entrance wing leads down to the lower floor, where
// switches, a room to clear and a crack lead to two keys; one opens the way
// to the stairs up into the hall under the gloves' crack, whose keyed door
// holds another key, the other the door from the entrance wing to the boss
// key's room. The boss door leads to a landing whose stairs go down to a round
// of three rooms, one with a key, and up again to the master's floor, and
// back the same way: the master is met only past it; a keyed door cuts the
// round short. The gloves' room has a crack of its own to the map and the
// compass. The upper door out to the lands opens onto a walled terrace.

std::vector<std::string> dessin17() {
    return {
        "# o-o-ofo-o # # # # # # #",
        "      f   |              ",
        "o o o=o=o o o o=oso o=o o",
        "s | = = = | | = = f = = |",
        "o o d=o=o o o o=m o o=o-o",
        "| | k     | =   |   |   =",
        "d o o m-o o o-o-o o-o o-o",
        "  |   k | | = | | k | | =",
        "d o o m-o o o o-o-o o o o",
        "B | k         s     s   |",
        "o o-o=o=o-o o-o-o oso-o-o",
        "|   = = =   | |   |   f  ",
        "o o o=o=o o o o-ofo o-o o",
        "| | f | | | | s       | |",
        "d o-o m o-d o o-o-oso-m-o",
    };
}

}  // namespace plans
