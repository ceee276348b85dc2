#include "Plans.h"

namespace plans {

// The Monsters' Colosseum. The entrance room opens on the arena once cleared;
// each key the arena and its four side rooms give opens the next side room,
// and the side rooms' cracks lead out to the wings. North of the arena the
// stairs go up to the Tetherline's room; the arena's own stairs go up to the
// boss door, with a key beside it and one behind it. The rooms north of the
// arena open west and east on doors to the wings and the top corridor; the
// lower floor's key rooms lie by the stairs of the south-east. No key lies
// behind a small-key door, so no order of opening them leaves one shut for
// want of a key.
std::vector<std::string> dessin20() {
    return {
        "# o-o-o-o-o-o-o o=o-o-o=o",
        "  | k k | |   | = =   = =",
        "d o=okokmkoko=o o=o o o=o",
        "s = = | | | = = |   k    ",
        "o o=okokokoko=o o-o-o o-o",
        "| |   k |   k   |   | | |",
        "o o-ofososofo-o o-o o-o o",
        "B | |   =   | k |   |    ",
        "d o-ofosmsofo o o=o-o-o=o",
        "| |     s   |   = = | = =",
        "o o-o-o o o-d-o o=o o o=m",
    };
}

}  // namespace plans
