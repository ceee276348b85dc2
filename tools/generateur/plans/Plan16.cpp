#include "Plans.h"

namespace plans {

// Gavo Mine. The stairs lead from the entrance down to the captives' floor:
// the first captive is freed without a key, and his key opens the way to the
// other two and the stairs on down; a keyed door off the western hall holds
// the compass. Below, the stairs land before a keyed door, past which a
// switch opens the hall of the boss key; the way on to the boss door is
// another keyed door. The boss door leads past the miners' chief round to the
// master's room; the chief's bombs then open the cracks to a fight room below,
// whose key opens the room behind the ground floor's crack.

std::vector<std::string> dessin16() {
    return {
        "o-o-o=o-o # # # # # o-oso-oso",
        "s | | | s           s   |   |",
        "o-o-o-o-o o o oso o o o=o=o-o",
        "| | | | s k | |   s | = = = s",
        "o-o-o-o-o o-o=o=oko o-o=o=oso",
        "| | | | | = = = = | = s   s k",
        "o-ofoso=o o o=o=o d o oso-o m",
        "| | | | f |   |   = |        ",
        "o-o-o-o o o o-o oso o o-o-o o",
        "| | | | k | | s   | | = s | |",
        "o-o-d-o o o o m-o o o o o ofo",
        "| | | |   | | | | | k B | | |",
        "o-o-o-o-o o-o o-o o o-oso-o o",
    };
}

}  // namespace plans
