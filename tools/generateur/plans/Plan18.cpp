#include "Plans.h"

namespace plans {

// Haunted Mansion. On a first visit the entrance hall's switch opens the way
// to the captive's rooms, and a room to clear to a key and the stairs down.
// Below, a keyed door leads to a key and two switches: one opens the hall
// before the master's room, whose entrance is the boss door itself, the other
// the way to the keyed door of the boss key's room; the room past the
// master's is reached only through his. From the hall a crack leads round to
// the western rooms below, the stairs up to the western wing and the hall the
// floor hole drops into; each keyed door there leads on to a key of its own,
// as does the one by the stairs' landing.

std::vector<std::string> dessin18() {
    return {
        "# # # # # # o=o-o o=o o=o o o=o",
        "            = = s = = = = s = =",
        "o=o=o d oko o=mso o=o o=o o o=o",
        "= = = |   s k     s   s | B s k",
        "o=o=o o-o-o oko-o osd oso-o o=m",
        "= = =     | =     | = | | = k  ",
        "o=o=o o=oko o o-o-o o osososo=o",
        "| | | | |   | s s s | | f   f s",
        "d o o m o-o d o=o=oso m=okoko=o",
    };
}

}  // namespace plans
