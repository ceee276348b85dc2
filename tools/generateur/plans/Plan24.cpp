#include "Plans.h"

namespace plans {

// The way in is at the foot of the middle floor. Its first rooms give three
// keys and the boss key; one locked door leads west to the stairs down, one
// from the east column to the stairs up. Upstairs a key lies by the
// stairs; the door beyond it opens the ice rod's room and the boss door, and
// the rooms past it give the last key. Every key lies outside the doors it
// is needed for, so no order of opening them runs short.
std::vector<std::string> dessin24() {
    return {
        "o=o o o=o o-o o-o-o o=oso # o",
        "= = s = = = = s   | = = |   =",
        "o=o o o=o o d o # o o=m o-o-o",
        "  s | |     | |   | |   s s  ",
        "oko osd=o # oko mko o=o-o o #",
        "s | B |     s |   |   f s |  ",
        "o=okoko=o oso o-o-o o=ofo-o=m",
        "= = | | s s s | | | = =   = =",
        "o=o-o o-o o o-ososo o=o # o=o",
    };
}

}  // namespace plans
