#include "Plans.h"

namespace plans {

// Secret Temple, one floor. From the hall (1, 8) the first small key lies
// east (3, 8); it opens either the door up from (4, 6) or the one east of
// (6, 8), and both ways lead, with bombs, round to the cracks of (5, 0) and
// (6, 3)/(6, 4) and so to the temple's north-west: its key chest, and its
// fight, which opens the boss key's room (0, 0). The boss door stands over
// the compass room (2, 5); behind it the switch of (2, 4) opens the way to
// the boss room's entrance (1, 4), and past the boss lies the golden bow
// (1, 2); the switch of (1, 4) opens a side pocket, no way round the boss
// door. The switches of (2, 7) and (1, 6) open a way back to the hall.
std::vector<std::string> dessin27() {
    return {
        "oso=o-o-o-o-o-o",
        "| = =     f | |",
        "o o=oko=o o o-o",
        "|       | | | |",
        "o o o-o o=o o-o",
        "| s | | |   | |",
        "o o o-o-o-o o-o",
        "  |   |   k f  ",
        "o-oso o=o o-o=o",
        "  s B | | = f  ",
        "o-o o-o-o o o-o",
        "        k     |",
        "# o # # o=o # o",
        "  =     |     |",
        "# oso # o # # o",
        "  s |   |     |",
        "# o-o-o-o-o-oko",
    };
}

}  // namespace plans
