#include "Plans.h"

namespace plans {

// Two ways in: the middle floor's hall, and the top room whose stairs lead
// down beside it. The hall leads to the stairs down to the fire rod; only
// fire beats the guards of the rooms that shut, and lights the lower floor's
// way to the boss door: a pit in the upper floor drops the hero into the room
// of the torches (its stairs lead back up), whose door opens the only way to
// the boss door, so neither the crack nor the stairs lead round the torches.
// The stairs by the fire rod lead on down to the boss key. The four keys lie
// outside every locked door; the doors guard the compass, the upper floor
// and its map, and the way on past the torches.
std::vector<std::string> dessin23() {
    return {
        "o-o-o o-o o o o o ososo o o-o-o-o-o",
        "s | k s | | | | | | | | | | | | | |",
        "o o d o o-o-o-o oso o o=m o-o-o-o-o",
        "|   s | s     =   = s = = | | | | |",
        "ososo o-ofokmfo o-o o o=o o-o-o-o-o",
        "  |   |   s   |   | |     |        ",
        "o-o-o d-o-o-oso efo o # # m # # # #",
        "      =   |   =     =     |        ",
        "d # # oso-oko o osm o-ofo o # # # o",
        "        |       k   B     |       |",
        "# # # # m # # # o-o-o # # o-o-o-o-o",
    };
}

}  // namespace plans
