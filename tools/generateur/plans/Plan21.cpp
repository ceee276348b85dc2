#include "Plans.h"

namespace plans {

// Quillmere Temple. Upper floor: the entrance rooms and the stairs down,
// open onto the middle area; from it a door north into the area above, with
// the boss key and the floor's key, and one south into the south-west rooms,
// which hold the map. Middle floor: the
// area by the stairs holds three keys; a side door leads to the west rooms
// and their key, two doors in a row to the stairs down. Lower floor: the
// stairs' area, the flippers' room below the boss door, and behind the graal
// room's door the west areas with the last key and the last door.
std::vector<std::string> dessin21() {
    return {
        "ososo o-o oso-o-o o o=oko o-o",
        "| s     | |     s s = = s =  ",
        "o-o=o=o-o oko=o=o o o=o o oso",
        "    k   s | = = = |   s | |  ",
        "o-o=o=o d o o=o=o-m o=o o o=o",
        "  k |   s |   |   s k s B = =",
        "o-oso-o-o oso okokd o=o o-o=m",
    };
}

}  // namespace plans
