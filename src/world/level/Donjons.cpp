/*
 * Holds three constant tables that place the dungeon plans and their marks on the map page, with
 * small lookups over them. A zone leads to its Donjon row, which gives the number used in file
 * names; a zone and a floor lead to a Plan; the marks carry the same zone and floor beside page
 * coordinates already worked out. Because those coordinates are absolute, moving a plan on the
 * page means moving its marks as well. The tables are constant once built, so the pointers and
 * references handed out stay valid while the program runs.
 */
#include "Donjons.h"

#include "Joueur.h"

namespace donjons {

namespace {

// One row for each zone from premierDonjon to dernierDonjon. The file number is not the zone minus
// 14 throughout: zone 22 has 8 but zone 23 has 10, so it must be read from the row. Each floor
// from bas to haut has a row in plans(); a floor added here needs one there too, or plan() returns
// nullptr for it.
const Donjon table[] = {
    {15, "Bessan Temple", 1, -1, 0, 0},        {16, "Gavo Mine", 2, -2, 0, -2},
    {17, "Heskel Temple", 3, -1, 1, 1},        {18, "Haunted Mansion", 4, -1, 2, -1},
    {19, "Korvash Temple", 5, -1, 0, 0},       {20, "Monsters' Colosseum", 6, -1, 1, 1},
    {21, "Quillmere Temple", 7, -2, 0, -2},    {22, "Ilvara Temple", 8, -1, 1, 0},
    {23, "Teyl Temple", 10, -2, 2, -1},        {24, "Ossith Temple", 11, -1, 1, 1},
    {25, "Wenmar Temple", 12, -2, 2, 0},       {26, "Yorrun Temple", 13, -2, 0, -2},
    {27, "Secret Temple", 14, 0, 0, 0},        {28, "Destiny Tower", 15, 0, 2, 0},
};

}  // namespace

// The result points into the table above, so the caller neither frees it nor changes it. Outdoor
// zones have no row, so test the pointer before use.
const Donjon* donjon(int zone) {
    for (const Donjon& d : table)
        if (d.zone == zone) return &d;
    return nullptr;
}

// A floor shows the block of rooms that starts at (c0, r0) in the zone's map. In zone 25, floor 1
// takes columns 4 to 7 of rows 0 to 3, and floor -1 the same columns of rows 4 to 7. Zone 26
// repeats (0, 0), and its last two values move the drawing instead: floor -1 draws columns 7 to 13
// and floor -2 columns 14 to 16.
const std::vector<Plan>& plans() {
    // Zone 26's lower floors show their plan alone (no cover, no head), from
    // the first room (0, 0) of the page's rows; make-data draws their own rooms.
    static const std::vector<Plan> t = {
        {15, 0, 160, 96, 0, 0, 5, 4, true},    {15, -1, 160, 96, 5, 0, 5, 4, true},
        {16, 0, 160, 80, 0, 0, 5, 7, true},    {16, -1, 160, 96, 5, 1, 5, 6, true},
        {16, -2, 160, 80, 10, 0, 5, 7, true},
        {17, 1, 192, 80, 0, 1, 1, 7, true},    {17, 0, 160, 64, 1, 0, 5, 8, true},
        {17, -1, 144, 80, 6, 1, 7, 7, true},
        {18, 2, 176, 112, 0, 1, 3, 4, true},   {18, 1, 176, 112, 3, 1, 3, 4, true},
        {18, 0, 160, 96, 6, 0, 5, 5, true},    {18, -1, 160, 96, 11, 0, 5, 5, true},
        {19, 0, 160, 96, 0, 0, 5, 5, true},    {19, -1, 160, 96, 5, 0, 5, 5, true},
        {20, 1, 192, 96, 0, 1, 1, 5, true},    {20, 0, 144, 80, 1, 0, 7, 6, true},
        {20, -1, 160, 80, 8, 0, 5, 6, true},
        {21, 0, 160, 96, 0, 0, 5, 4, true},    {21, -1, 160, 96, 5, 0, 5, 4, true},
        {21, -2, 160, 96, 10, 0, 5, 4, true},
        {22, 1, 176, 96, 0, 1, 4, 5, true},    {22, 0, 176, 80, 4, 0, 4, 6, true},
        {22, -1, 176, 80, 8, 0, 4, 6, true},
        {23, 2, 192, 128, 0, 4, 1, 1, true},   {23, 1, 176, 112, 0, 0, 3, 4, true},
        {23, 0, 160, 96, 3, 0, 5, 6, true},    {23, -1, 160, 96, 8, 0, 5, 6, true},
        {23, -2, 160, 96, 13, 0, 5, 6, true},
        {24, 1, 160, 96, 0, 0, 5, 5, true},    {24, 0, 160, 96, 5, 0, 5, 5, true},
        {24, -1, 160, 96, 10, 0, 5, 5, true},
        {25, 2, 176, 96, 0, 0, 4, 4, true},    {25, 1, 176, 96, 4, 0, 4, 4, true},
        {25, 0, 176, 96, 0, 4, 4, 4, true},    {25, -1, 176, 96, 4, 4, 4, 4, true},
        {25, -2, 176, 96, 8, 4, 4, 4, true},
        {26, 0, 144, 80, 0, 0, 7, 7, true},    {26, -1, 192, 112, 0, 0, 7, 7, false, 7, 0},
        {26, -2, 192, 112, 0, 0, 3, 7, false, 14, 0},
        {27, 0, 128, 64, 0, 0, 8, 9, true},
        {28, 2, 160, 96, 0, 0, 5, 5, true},    {28, 1, 160, 96, 5, 0, 5, 5, true},
        {28, 0, 160, 96, 0, 5, 5, 5, true},
    };
    return t;
}

// Floors can be negative and 0 is an ordinary floor, so a missing floor shows only as nullptr. The
// pointer stays good because the vector behind it is static and const and so does not reallocate.
const Plan* plan(int zone, int etage) {
    for (const Plan& p : plans())
        if (p.zone == zone && p.etage == etage) return &p;
    return nullptr;
}

// Zone 23, floor -2, with the cover gives data/images/carte/nd10e-2.png. The floor is not checked:
// one the dungeon lacks still gets a name, so ask plan() first.
std::string fichierPlan(int zone, int etage, bool couverture) {
    const Donjon* d = donjon(zone);
    // Without this test an outdoor zone would read numero through a null pointer.
    if (!d) return "";
    // The first literal is made a std::string because two plain character pointers cannot be
    // added.
    return std::string("data/images/carte/") + (couverture ? "nd" : "d") + std::to_string(d->numero) + "e" +
           std::to_string(etage) + ".png";
}

// x and y are the mark's top-left point: the plan's point, plus 16 for each room past (c0, r0),
// plus the margin that centres it in the cell, 4 for a boss mark or 7 for a dot. Zone 15's dot at
// (183, 103) is 160 + 16 + 7 and 96 + 7, room (1, 0). Not all marks are centred: the two chests of
// one room in zone 25 stand at 212 and 218, and zone 19's boss mark lies where four cells meet.
const std::vector<Marque>& marques() {
    using C = Condition;
    const bool B = true, o = false;   // boss mark, chest dot
    // In coeur and coffre rows, a is the zone minus 15 and not the file number: zone 23 uses 8
    // here while its files say 10. The cleBoss rows hold 0, 0 in each dungeon, so the key has to
    // be found from the zone. Where two marks overlap, the later row is painted on top.
    static const std::vector<Marque> t = {
        {15, 0, B, 228, 116, C::coeur, 0, 0},      {15, 0, o, 183, 103, C::coffre, 0, 10},
        {15, 0, o, 231, 103, C::cristal, 0, 0},
        {15, -1, o, 215, 119, C::cleBoss, 0, 0},   {15, -1, o, 231, 103, C::coffre, 0, 11},
        {15, -1, o, 183, 103, C::sansEpee, 0, 0},
        {16, -1, o, 215, 103, C::coffre, 1, 25},   {16, -1, o, 231, 103, C::coffre, 1, 26},
        {16, -1, o, 231, 151, C::coffre, 1, 27},   {16, -1, o, 183, 103, C::coffre, 1, 28},
        {16, -2, B, 196, 164, C::coeur, 1, 0},     {16, -2, o, 199, 112, C::cleBoss, 0, 0},
        {16, -2, o, 199, 151, C::objet, invBombes, 0}, {16, -2, o, 231, 151, C::coffre, 1, 29},
        {17, 1, B, 196, 100, C::coeur, 2, 0},      {17, 1, o, 199, 87, C::cristal, 1, 0},
        {17, 0, o, 199, 71, C::objet, invGants, 0}, {17, 0, o, 183, 119, C::coffre, 2, 17},
        {17, 0, o, 215, 119, C::coffre, 2, 18},    {17, 0, o, 183, 135, C::cleBoss, 0, 0},
        {17, -1, o, 167, 167, C::coffre, 2, 19},   {17, -1, o, 199, 119, C::coffre, 2, 20},
        {18, 0, o, 231, 167, C::coffre, 3, 27},
        {18, -1, B, 196, 116, C::coeur, 3, 0},     {18, -1, o, 199, 103, C::avancementSous65, 0, 0},
        {18, -1, o, 167, 135, C::coffre, 3, 19},   {18, -1, o, 167, 151, C::coffre, 3, 28},
        {18, -1, o, 215, 123, C::coffre, 3, 29},   {18, -1, o, 215, 155, C::coffre, 3, 30},
        {18, -1, o, 199, 167, C::cleBoss, 0, 0},
        {19, 0, B, 220, 124, C::coeur, 4, 0},      {19, 0, o, 231, 103, C::cristal, 2, 0},
        {19, -1, o, 215, 114, C::objet, invMarteau, 0}, {19, -1, o, 167, 167, C::coffre, 4, 18},
        {19, -1, o, 215, 124, C::coffre, 4, 16},   {19, -1, o, 231, 167, C::coffre, 4, 17},
        {19, -1, o, 236, 151, C::cleBoss, 0, 0},
        {20, 1, B, 196, 116, C::coeur, 5, 0},      {20, 1, o, 199, 103, C::objet, invGrappin, 0},
        {20, 1, o, 199, 135, C::coffre, 5, 1},     {20, 1, o, 199, 167, C::coffre, 5, 2},
        {20, 0, o, 204, 131, C::cleBoss, 0, 0},    {20, 0, o, 151, 87, C::coffre, 5, 3},
        {20, 0, o, 183, 135, C::coffre, 5, 4},     {20, 0, o, 183, 151, C::coffre, 5, 5},
        {20, 0, o, 199, 151, C::coffre, 5, 6},     {20, 0, o, 215, 135, C::coffre, 5, 7},
        {20, 0, o, 215, 151, C::coffre, 5, 8},     {20, 0, o, 231, 119, C::coffre, 5, 9},
        {20, 0, o, 231, 167, C::coffre, 5, 10},
        {20, -1, o, 175, 95, C::coffre, 5, 11},    {20, -1, o, 175, 159, C::coffre, 5, 12},
        {20, -1, o, 223, 95, C::coffre, 5, 13},    {20, -1, o, 223, 159, C::coffre, 5, 14},
        {21, 0, o, 199, 103, C::cleBoss, 0, 0},    {21, 0, o, 231, 99, C::coffre, 6, 18},
        {21, -1, o, 163, 99, C::coffre, 6, 19},    {21, -1, o, 207, 119, C::coffre, 6, 21},
        {21, -1, o, 207, 135, C::coffre, 6, 22},
        {21, -2, B, 196, 116, C::coeur, 6, 0},     {21, -2, o, 199, 103, C::cristal, 3, 0},
        {21, -2, o, 203, 151, C::objet, invPalmes, 0}, {21, -2, o, 183, 119, C::coffre, 6, 23},
        {21, -2, o, 199, 147, C::coffre, 6, 24},
        {22, 1, o, 215, 103, C::cleBoss, 0, 0},    {22, 1, o, 183, 103, C::coffre, 7, 15},
        {22, 0, B, 180, 100, C::coeur, 7, 0},      {22, 0, o, 183, 87, C::cristal, 4, 0},
        {22, 0, o, 199, 87, C::coffre, 7, 21},     {22, 0, o, 179, 131, C::coffre, 7, 16},
        {22, 0, o, 207, 115, C::coffre, 7, 17},
        {22, -1, o, 183, 167, C::coffre, 7, 19},
        {23, 0, o, 199, 119, C::coffre, 8, 15},    {23, 0, o, 231, 103, C::coffre, 8, 16},
        {23, -1, B, 196, 132, C::coeur, 8, 0},     {23, -1, o, 167, 151, C::objet, invBaguetteFeu, 0},
        {23, -1, o, 199, 119, C::coffre, 8, 19},
        {23, -2, o, 167, 167, C::cleBoss, 0, 0},   {23, -2, o, 231, 167, C::coffre, 8, 18},
        {24, 1, B, 196, 116, C::coeur, 9, 0},      {24, 1, o, 199, 151, C::objet, invBaguetteGlace, 0},
        {24, 1, o, 231, 167, C::coffre, 9, 20},    {24, 1, o, 199, 103, C::coffre, 9, 24},
        {24, 0, o, 199, 103, C::cleBoss, 0, 0},    {24, 0, o, 215, 99, C::coffre, 9, 22},
        {24, 0, o, 167, 167, C::coffre, 9, 23},
        {25, 1, o, 215, 119, C::bouclierSous3, 0, 0}, {25, 1, o, 212, 151, C::coffre, 10, 15},
        {25, 1, o, 218, 151, C::coffre, 10, 16},
        {25, 0, B, 212, 116, C::coeur, 10, 0},
        {25, -2, o, 215, 151, C::cleBoss, 0, 0},   {25, -2, o, 199, 135, C::coffre, 10, 18},
        {26, 0, o, 199, 151, C::coffre, 11, 25},
        {27, 0, B, 148, 116, C::coeur, 12, 0},     {27, 0, o, 151, 103, C::arcSous5, 0, 0},
        {27, 0, o, 135, 71, C::cleBoss, 0, 0},     {27, 0, o, 247, 151, C::coffre, 12, 15},
        {28, 1, o, 199, 135, C::cleBoss, 0, 0},    {28, 1, o, 231, 135, C::coffre, 13, 9},
        // The tower's boss waits at (784, 1952), in room (2, 8): the mark
        // stands in that room's cell, like every other dungeon's.
        {28, 0, B, 196, 148, C::toujours, 0, 0},
    };
    return t;
}

}  // namespace donjons
