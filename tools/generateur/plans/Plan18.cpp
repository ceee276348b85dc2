#include "Plans.h"

namespace plans {

// Haunted Mansion. On a first visit the entrance hall's switch opens the way
// to the captive's rooms, and a room to clear to a key and the stairs down.
// Below, a keyed door, then a crack or a switch, lead to the boss key's room,
// whose boss door is the only way to the master; the room past his is
// reached only through his. Each later keyed door leads on to a key of its
// own: the western rooms below, the stairs up to the western wing, the hall
// the floor hole drops into, the stairs to the upper floors.

std::vector<std::string> dessin18() {
    return {
        "# # # # # # o=o-o o=o o=o o o=o",
        "            = = s = = = = s = =",
        "o=o=o d oko o=mso o=o o=o o o=o",
        "= = = |   s k     s   s | | s s",
        "o=o=o o-o-o oko-o osd oso o o=m",
        "= = =     | =     | = k s = k  ",
        "o=o=o o=oko o o-o-o o oso o o=o",
        "| k | | |   | s s s | | f B f s",
        "d o o m o-o d o=o=oso m=oko-o=o",
    };
}

}  // namespace plans
