#include "Plans.h"

namespace plans {

// Heskel Temple. The key of the entrance wing opens the way down to the
// lower floor, where switches, a room to clear and a crack lead to two keys;
// one opens the way to the stairs up into the hall under the gloves' crack,
// the other the door from that hall to the key of the boss key's room. The
// boss door leads to a landing whose stairs go down and up again to the
// master's floor, and back the same way: the master is met only past it.
// The upper door out to the lands opens onto a walled terrace.

std::vector<std::string> dessin17() {
    return {
        "# o-o-o-o-o # # # # # # #",
        "      f                  ",
        "o o o=o=o o o o=oso o=o o",
        "s | = = = | | = = f = = |",
        "o o d=o=o o o o=m o o=o-o",
        "| |     k | =   |   |   =",
        "d o-o m ofo o-o-o o-o o-o",
        "  | | | k | = | | k | | =",
        "d o o m o o o o-o-o o o o",
        "B |           s     s   |",
        "o o-o=o=o-o o-o-o oso-o-o",
        "|   = = =   | |   |   f  ",
        "o o o=o=o o o o-ofo o-o o",
        "| | f | k | | s       | |",
        "d o-o m o-d o o-o-oso-m-o",
    };
}

}  // namespace plans
