#include "Plans.h"

namespace plans {

// The way in is at the foot of the middle floor. Its first rooms hold three
// keys, the map, the coat of mail and the boss door; the one locked door by
// the entrance leads to a hall with the stairs both ways, and the door over
// the hall to the east rooms, a key and the compass. The lower floor gives
// a key; the upper floor's three doors lead to the boss key, a fourth to its
// last key. Every key lies outside the doors it is needed for, so no order
// of opening them runs short.
std::vector<std::string> dessin22() {
    return {
        "# # # # o o-o # o=o o=o",
        "        s |     = = |  ",
        "o-osoko o o o=o o=o-o=o",
        "  k   | | |   | s     s",
        "o o=oko o o=o o o-o=o o",
        "= = =   B = = |     s |",
        "ofo=oso o-o=o o o-o=o o",
        "f = = =   = = | = = = =",
        "oso=o o # o=o o o o=o o",
        "s     f   |   k   s   |",
        "oko=o-d # o=oke o-o-o-m",
    };
}

}  // namespace plans
