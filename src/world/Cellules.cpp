/*
 * Answers three questions about a zone number: its size, its switch-block sets and the cells a
 * room reset puts back. Sizes sit in a plain array; the other two come from maps built on first
 * request inside function-local statics and not changed afterwards, so the pointers and references
 * handed out stay valid. Small generators lay blocks and pots in a pattern repeated from room to
 * room, and irregular cells are listed by hand. The pot generator also reads the level code's
 * switch and star tables and the zone widths held here.
 */
#include "Cellules.h"

#include <map>

#include "level/Interrupteurs.h"

namespace cellules {

namespace {

// Zone z is entry z - 1, so the order matters: the fifth row opens with index 28, which is zone
// 29, 320x720.
const Taille tailles[71] = {
    {1280, 960},  {1920, 960},  {1280, 960},  {1280, 960},  {3200, 1440}, {1920, 960},  {1280, 960},
    {640, 960},   {1280, 1920}, {1280, 960},  {1280, 960},  {1280, 960},  {1280, 960},  {2560, 1440},
    {3200, 960},  {4800, 1680}, {4160, 1920}, {5120, 1200}, {3200, 1200}, {4160, 1440}, {4800, 960},
    {3840, 1440}, {5760, 1440}, {4800, 1200}, {3840, 1920}, {5440, 1680}, {2560, 2160}, {3200, 2400},
    {320, 720},   {320, 240},   {320, 240},   {320, 240},   {320, 240},   {960, 240},   {320, 240},
    {320, 240},   {320, 240},   {320, 240},   {320, 240},   {960, 240},   {1600, 480},  {320, 240},
    {320, 240},   {320, 240},   {640, 240},   {320, 240},   {320, 240},   {640, 240},   {640, 240},
    {320, 240},   {320, 240},   {320, 240},   {320, 480},   {320, 240},   {640, 240},   {320, 240},
    {320, 240},   {320, 240},   {320, 240},   {320, 240},   {320, 240},   {320, 240},   {320, 240},
    {320, 240},   {320, 240},   {320, 240},   {320, 240},   {320, 240},   {320, 240},   {320, 240},
    {320, 240},
};

// Switch-block places inside a room, clear of the openings and the pots:
// two short runs near the top wall and two near the bottom wall.
std::vector<Cellule> placesBlocs(int colonneSalle, int ligneSalle) {
    std::vector<Cellule> v;
    // Rows 3 and 11 with columns 3 to 8 and 11 to 16 give 24 cells a room, leaving door columns 9
    // and 10 and door rows 6 to 8 free. Room (6, 4) starts at tile (120, 60), so its first cell is
    // (123, 63).
    for (int r : {3, 11})
        for (int c0 : {3, 11})
            for (int c = c0; c < c0 + 6; c++)
                v.push_back({colonneSalle * colonnesSalle + c, ligneSalle * lignesSalle + r});
    return v;
}

// The reference cell first, then the places of the rooms in order, up to n cells.
std::vector<Cellule> ensemble(int n, std::vector<Cellule> debut, std::initializer_list<Cellule> salles) {
    // Cells past n are dropped, and too few rooms give a shorter set without any sign. A reference
    // cell passed in debut counts towards n: 97 cells from four rooms is 1 + 4 x 24, exactly full.
    for (Cellule s : salles)
        for (Cellule p : placesBlocs(s.c, s.r))
            if ((int)debut.size() < n) debut.push_back(p);
    return debut;
}

const std::map<int, Blocs>& tableBlocs() {
    // Each entry is set A, set B, then the reference, which is also the first cell of B. In the
    // generated sets the reference lies off the regular places, as (42, 65) is column 2, row 5 of
    // room (2, 4), so it is not added twice. A and B take different rooms and cannot overlap.
    static const std::map<int, Blocs> t = {
        {7, {{}, {{7, 42}, {7, 43}, {7, 44}, {7, 45}}, {7, 42}}},
        {19, {ensemble(83, {}, {{6, 4}, {7, 4}, {8, 4}, {9, 4}}),
              ensemble(97, {{42, 65}}, {{2, 4}, {3, 4}, {4, 4}, {5, 4}}), {42, 65}}},
        {21, {ensemble(100, {}, {{6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}}),
              ensemble(78, {{47, 49}}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}), {47, 49}}},
        {25, {ensemble(56, {}, {{3, 2}, {4, 2}, {5, 2}}), ensemble(32, {{35, 34}}, {{1, 2}, {2, 2}}), {35, 34}}},
    };
    return t;
}

// A run of n cells from (x, y) in steps of (dx, dy) pixels.
struct Serie {
    int x, y, dx, dy, n, tuile, mur;
};

// Plain pots or stones: first over each switch hidden under one, then four
// to a room, along the lower part of the room, filling the rooms of the top
// row of the zone from the left (then the next row).
std::vector<Remise> pots(int zone, int n, int tuile) {
    std::vector<Remise> v;
    for (const niveau::Interrupteur& i : niveau::interrupteurs())
        if (i.zone == zone && i.cache && (int)v.size() < n) v.push_back({16 * i.cellule.c, 16 * i.cellule.r, tuile, 1});
    // Star positions are pixels that may fall inside a cell; the integer division brings them to
    // its corner, 100 becoming 96.
    for (const niveau::EtoileCachee& e : niveau::etoilesCachees)
        if (e.zone == zone && (int)v.size() < n) v.push_back({16 * (e.ou.x / 16), 16 * (e.ou.y / 16), tuile, 1});
    // The zone needs a width of at least 320 in the size table, since this count is a divisor
    // below.
    const int salles = tailleZone(zone).largeur / 320;
    // Rooms are filled until n is reached, with no test of the zone's height, so n must fit. Zone
    // 15 has 10 rooms across: k = 10 wraps to (0, 240) and its first pot stands at (64, 400).
    for (int k = 0; (int)v.size() < n; k++) {
        const int x0 = 320 * (k % salles), y0 = 240 * (k / salles);
        for (int c : {4, 5, 14, 15})
            if ((int)v.size() < n) v.push_back({x0 + 16 * c, y0 + 16 * 10, tuile, 1});
    }
    return v;
}

// Hand-placed cells go after those already in v. The run {352, 544, 48, 0, 2, 31, 1} becomes (352,
// 544) and (400, 544).
std::vector<Remise> liste(std::vector<Remise> v, std::initializer_list<Serie> series) {
    for (const Serie& s : series)
        for (int i = 0; i < s.n; i++) v.push_back({s.x + i * s.dx, s.y + i * s.dy, s.tuile, s.mur});
    return v;
}

const std::map<int, std::vector<Remise>>& tableRemises() {
    static const std::map<int, std::vector<Remise>> t = [] {
        std::map<int, std::vector<Remise>> m;
        // Zone 15 writes its first two stones a second time.
        std::vector<Remise> z15 = pots(15, 46, 31);
        z15.push_back(z15[0]);
        z15.push_back(z15[1]);
        // The whole list is 46 + 2 + 4 = 52 entries; these four have wall code 0 where the stones
        // have 1.
        m[15] = liste(z15, {{1312, 272, 0, 0, 1, 40, 0},
                            {1312, 432, 0, 0, 1, 40, 0},
                            {1552, 272, 0, 0, 1, 40, 0},
                            {1552, 432, 0, 0, 1, 1004, 0}});
        m[16] = pots(16, 86, 30);
        m[17] = pots(17, 32, 31);
        m[18] = pots(18, 28, 30);
        m[19] = liste(pots(19, 39, 31), {{2336, 608, 0, 16, 2, 2311, 1},
                                         {2432, 784, 0, 16, 2, 2311, 1},
                                         {2704, 672, 16, 0, 2, 2311, 1},
                                         {2768, 272, 0, 16, 3, 2311, 1},
                                         {2960, 816, 0, 16, 3, 2311, 1}});
        m[20] = liste(pots(20, 50, 30), {{1456, 1232, 0, 0, 1, 2324, 11},
                                         {1312, 1104, 0, 0, 1, 2324, 11},
                                         {1552, 1104, 0, 0, 1, 2324, 11},
                                         {1312, 864, 0, 0, 1, 2324, 11},
                                         {1552, 864, 0, 0, 1, 2324, 11},
                                         {1376, 768, 0, 0, 1, 2324, 11},
                                         {1456, 848, 0, 0, 1, 2324, 11}});
        m[21] = pots(21, 23, 31);
        m[22] = liste(pots(22, 33, 30), {{3296, 336, 0, 16, 2, 2311, 1}, {3664, 880, 16, 0, 2, 2311, 1}});
        m[23] = liste(pots(23, 24, 31), {{3312, 944, 16, 0, 6, 2311, 1}});
        m[24] = liste(pots(24, 31, 31), {{1744, 544, 16, 0, 2, 2311, 1},
                                         {3024, 544, 16, 0, 2, 2311, 1},
                                         {2368, 784, 16, 0, 4, 2311, 1}});
        m[25] = liste(pots(25, 33, 31), {{2320, 1344, 0, 16, 2, 2311, 1},
                                         {2464, 1424, 0, 16, 2, 2311, 1},
                                         {2320, 1504, 0, 16, 2, 2311, 1}});
        // This zone and zone 29 start from an empty list, so a hidden switch there gets no pot
        // unless a run covers it.
        m[26] = liste({}, {{352, 544, 48, 0, 2, 31, 1},
                           {544, 544, 48, 0, 2, 31, 1},
                           {896, 1136, 16, 0, 2, 31, 1},
                           {2144, 1280, 16, 0, 4, 31, 1}});
        m[29] = liste({}, {{128, 432, 48, 0, 2, 30, 1}, {128, 416, 16, 0, 4, 30, 1}, {144, 336, 0, 0, 1, 2324, 11}});
        return m;
    }();
    return t;
}

}  // namespace

Taille tailleZone(int zone) { return zone >= 1 && zone <= 71 ? tailles[zone - 1] : Taille{0, 0}; }

const Blocs* blocs(int zone) {
    auto i = tableBlocs().find(zone);
    return i == tableBlocs().end() ? nullptr : &i->second;
}

const std::vector<Remise>& remises(int zone) {
    // Static because a reference to it is returned; a local list would be gone when the caller
    // reads it.
    static const std::vector<Remise> aucune;
    auto i = tableRemises().find(zone);
    return i == tableRemises().end() ? aucune : i->second;
}

}  // namespace cellules
