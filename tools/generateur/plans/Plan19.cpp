#include "Plans.h"

namespace plans {

// Korvash Temple. Upper floor (west half): the first key in the south-west
// area opens the way north to the stairs; the entrance's east area holds the
// boss door. Lower floor (east half): one section per key, in order: the two
// switch rooms and their key, the hammer's room, the east area and the room
// by the stairs' north-east with the next key, the boss key's room with the
// last key, whose door leads back round to the west.
std::vector<std::string> dessin19() {
    return {
        "d=o ofo o m-o o-o=o",
        "|   s   s = = s   |",
        "o=o o o=o o o o-oko",
        "= = | = =   s   k =",
        "o=o o o=o o=o-o=oso",
        "s k |   | = = = = k",
        "o=osososo o=o o=oso",
        "|   |   B   s     |",
        "o=o-o-o=o o=oso-oko",
    };
}

}  // namespace plans
