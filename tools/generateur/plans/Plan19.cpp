#include "Plans.h"

namespace plans {

// Korvash Temple. Upper floor (west half): the first key in the south-west
// area opens the way north to the stairs; the entrance's east area holds the
// boss door. Lower floor (east half): the switch rooms and the room south of
// their east area each hold a key. From there one door leads north to the
// hammer's room; another, in the south, east to the last key, whose room's top
// door opens onto the boss key's. Past the boss key the east area leads round
// to a door in the north-east rooms, a second way to the hammer's room, so
// the keys open the doors in any order.
std::vector<std::string> dessin19() {
    return {
        "d=o ofo o m-o oko=o",
        "|   s   s = = s   |",
        "o=o o o=o o o o-o o",
        "= = | = =   s   k =",
        "o=o o o=o o=o-o=oso",
        "s k |   | = = = = |",
        "o=osososo o=o o=oso",
        "|   |   B   s   | k",
        "o=o-o-o=o o=oso-oko",
    };
}

}  // namespace plans
