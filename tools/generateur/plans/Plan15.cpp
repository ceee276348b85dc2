#include "Plans.h"

namespace plans {

// Bessan Temple. Floor 0 (left half): the switch of the entrance's west hall
// opens the way north into the great hall; a key from the rooms above it
// opens the door west to the stairs room, so the road to the sword below
// needs no sword, only pots to throw. Floor -1 (right half): the sword room by
// the stairs, then a chain of locked doors, each after the key before it, to
// the boss key. Back up, the compass room east of the entrance leads to the
// boss door; the graal room lies beyond the boss.
std::vector<std::string> dessin15() {
    return {
        "o oso-o o o-o-oso-o",
        "s s   | s | | =    ",
        "oko=o=o o o o o oko",
        "  = = = | s s     =",
        "o-o=o=o o o-o=o o-o",
        "s   s   B   |   k  ",
        "o=o-o-oso # o=oko #",
    };
}

}  // namespace plans
