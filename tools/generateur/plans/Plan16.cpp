#include "Plans.h"

namespace plans {

// Gavo Mine. The stairs lead from the entrance down to the captives' floor:
// the first captive is freed without a key, and the key each captive hands
// opens the way to the next; the third's floor leads on down to the boss key,
// behind a keyed door. The boss door leads past the miners' chief round to
// the master's room; the chief's bombs then open the cracks to the two rooms
// whose doors the keys of the fights in the key rooms open.

std::vector<std::string> dessin16() {
    return {
        "o-o-o=o-o # # # # # o-oso-o-o",
        "s | | | s           s   k   s",
        "o-o-o-o-o o-o oso o o o=o=o o",
        "| | | | s   | |   s | = = = s",
        "o-o-o-o-o o-o=o=oko o o=o=o o",
        "| | | | | = = = = k =     s s",
        "o-ofoso=o o o=o=o d ososo-o-m",
        "| | | | f |   |   = |        ",
        "o-o-o-o o o o-o oso o o-o-o o",
        "| | | | k | | s   | | = s | |",
        "o-o-d-o o o o m-o o o o o ofo",
        "| | | |   | | | | | | B | | k",
        "o-o-o-o-o o-o o-o o o-oso-o o",
    };
}

}  // namespace plans
