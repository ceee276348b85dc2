#include "Plans.h"

namespace plans {

// Destiny Tower. The guardian (2, 8) waits right above the hall (2, 9); once
// he falls, his top door leads on to the stairwell (0, 5), which joins the
// three floors (floor 1 at (5, 0), floor 2 at (0, 0)). No small key lies
// behind a door: floor 2's chest, the cleared room (7, 1) and the chest of
// (9, 2). The door under the floor-1 stairwell and the one of (6, 4) lead to
// the switch of (9, 3), whose doorway opens the way to the boss key. Back in
// the hall, a door and the boss door lead to the teleporter to the storm
// room (7, 7), which no floor shows. The east rooms of floor 0 loop back to
// the hall by the switch of (3, 9).
std::vector<std::string> dessin28() {
    return {
        "o-o-o o-o o-o-o-o-o",
        "    |   | k   s | |",
        "o-o=o=o o o o o o o",
        "| = = = | | =   = |",
        "o o=o=o-o oso o oso",
        "| = = = | | | |    ",
        "o o=o=o o o o oso-o",
        "|   |   | | |   | |",
        "o-o-oso-o o-oko-o-o",
        "                   ",
        "o-o=o-o-o # # # # #",
        "| = = = |          ",
        "o o=o o o # # # # #",
        "=   |   =          ",
        "o # o # o # # o # #",
        "    s   |          ",
        "o=o o o=o # # # # #",
        "  B | |            ",
        "# okoso # # # # # #",
    };
}

}  // namespace plans
