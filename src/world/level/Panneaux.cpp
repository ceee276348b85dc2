#include "Panneaux.h"

#include "ParZone.h"

namespace niveau {

namespace {

// Temple and house signs stand beside their doors; a signpost stands on the
// way between the places it names. A sign on a cell the room reset puts back
// keeps the reset's tile.
const std::vector<Panneau> table = {
    // The forest
    {1, {71, 35}, 6},     // Bessan Temple, at its door
    {1, {68, 45}, 8},
    {1, {41, 20}, 10},    // below Tibbo's house
    {1, {12, 7}, 63},     // the fairy's cave
    {1, {74, 38}, 125},
    // Between the forest, Pellim, Gavo and Heskel
    {2, {20, 10}, 12},
    {2, {6, 40}, 13},
    {2, {8, 20}, 68},
    {2, {12, 50}, 111},
    {2, {50, 40}, 65},
    {2, {17, 30}, 94},    // beside the rock before the cave
    // Gavo village and its mine
    {3, {72, 30}, 11},
    {3, {74, 21}, 36},
    {3, {70, 19}, 38},    // the mine, at the foot of its lane
    {3, {75, 8}, 58},
    {3, {67, 42}, 105, 193},   // the potion hut's door
    // Heskel's land
    {4, {37, 28}, 59},    // Heskel Temple, at its lower door
    {4, {37, 34}, 88},    // on the way down from the temple
    {4, {50, 34}, 72},
    {4, {74, 35}, 37},    // by the way east to Gavo village
    {4, {63, 48}, 57},    // by the way south
    // The desert
    {5, {24, 11}, 64, 4095},    // Teyl Temple, at its door
    {5, {67, 11}, 62, 4097},    // by a pool
    {5, {157, 82}, 61},   // by the way south to Gavo village
    {5, {122, 18}, 103, 4095},  // by the heavy stones
    // The lake
    {6, {48, 28}, 66},    // Quillmere Temple, at its door
    {6, {46, 40}, 67, 560},
    {6, {38, 5}, 60},     // by the way north to Pellim
    {6, {42, 12}, 73},    // where the way to the temple leaves the shore road
    {6, {98, 5}, 86},     // by the way north to the plain
    {6, {43, 28}, 119, 561},
    // Pellim city
    {7, {30, 14}, 96},
    // The Haunted Mansion's land
    {8, {31, 39}, 87},    // the mansion, at its door
    {8, {23, 6}, 102},    // Wenmar Temple, at its door
    {8, {30, 6}, 97},
    {8, {20, 20}, 70},
    // The plain
    {9, {41, 25}, 92},    // Ilvara Temple, at its door
    {9, {39, 40}, 71},
    {9, {40, 90}, 93},
    {9, {42, 87}, 123},   // beside the dark cave's rock
    {9, {60, 30}, 95},
    {9, {43, 6}, 104},    // by the way north to the mountain
    {9, {74, 64}, 9},     // by the way east to Pellim
    {9, {43, 27}, 113},
    // The lands west of the lake
    {10, {10, 10}, 39},
    // Thessik village
    {11, {10, 49}, 115},  // the Colosseum, at its door
    {11, {73, 22}, 112, 34},  // at the edge of the village
    {11, {44, 17}, 14},   // beside the monster haters' house
    // Yorrun's land
    {12, {41, 13}, 121},  // Yorrun Temple, at its door
    {12, {20, 30}, 15},
    {12, {70, 10}, 69},
    {12, {39, 30}, 98},
    {12, {20, 6}, 114},
    {12, {8, 10}, 122},
    {12, {30, 20}, 124},
    // Tolk village
    {13, {66, 22}, 120, 36},  // at the edge of the village
    {13, {73, 26}, 74},   // by the ways east to the plain
    {13, {40, 6}, 90},
    {13, {6, 30}, 91},
    {13, {60, 6}, 100},
    {13, {75, 6}, 101},
    // The mountain
    {14, {62, 32}, 89, 2324},   // Korvash Temple, at its door
    {14, {22, 17}, 99, 2324},   // Ossith Temple, at its door
    {14, {138, 3}, 126, 2324},  // the Destiny Tower, at its door
    {14, {57, 34}, 110},
    // The Monsters' Colosseum: the engraved stones of the round rooms. The
    // entrance room is the first round; in the arena, one in its middle, one
    // by each door to the next round's room, in the order they open, and one
    // by the way up.
    {20, {91, 77}, 158},
    {20, {91, 53}, 159},
    {20, {82, 69}, 160},  // the lower west door
    {20, {97, 69}, 161},  // the lower east door
    {20, {82, 54}, 162},  // the upper west door
    {20, {97, 54}, 163},  // the upper east door, to the last round
    {20, {86, 48}, 164},
    // Caves
    {31, {14, 4}, 5},
};

}  // namespace

const std::vector<Panneau>& panneaux(int zone) {
    if (zone < 0) return table;
    static const std::vector<std::vector<Panneau>> v = parZone(table);
    return deLaZone(v, zone);
}

}  // namespace niveau
