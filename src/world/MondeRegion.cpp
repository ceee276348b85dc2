// Regions (the room or area play keeps to) and dungeon floors.
#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "level/Regions.h"

namespace {

// Two rooms count as the same only when all four edges agree, and detRegion copies a regions::Rect
// into this type to compare them.
struct Rect {
    int g, h, d, b;   // left, top, right, bottom (exclusive)
};

// The list does not own its rectangles. Their storage lasts only as long as the entry
// brace-initialised with them, so keep entries in a constant table and pass pointers to them, as
// cherche does.
struct Aires {
    int zone;
    std::initializer_list<Rect> aires;
};

// Entering these regions ends a special music that still plays.
const Aires finSpeciale[] = {
    {15, {{1280, 480, 1600, 720}}},
    {16, {{3840, 1440, 4160, 1680}, {4160, 960, 4480, 1200}}},
    {17, {{0, 720, 320, 960}}},
    {18, {{4160, 480, 4480, 960}}},
    {19, {{1280, 720, 1600, 960}}},
    {20, {{0, 720, 320, 960}}},
    {21, {{3840, 480, 4160, 720}}},
    {22, {{1280, 480, 1600, 720}}},
    {23, {{3200, 720, 3520, 1200}}},
    {24, {{640, 480, 960, 720}}},
    {25, {{320, 1440, 960, 1920}}},
    {26, {{4800, 720, 5120, 960}}},
    {27, {{320, 960, 640, 1200}}},
};

// The array length is deduced, so a longer table needs no change here. The first row for the zone
// wins; a zone without one gives nullptr, which the caller must test.
template <int N>
const Aires* cherche(const Aires (&t)[N], int zone) {
    for (const Aires& a : t)
        if (a.zone == zone) return &a;
    return nullptr;
}

// The explored-room record holds 20 columns and 10 rows per dungeon.
const int colonnesExplore = 20;
const int lignesExplore = 10;

}  // namespace

// Starts from the whole map, which is what stays outdoors, and indoors narrows it to the room
// salleDe finds at the hero's position, or at 0, 0 when there is no hero yet. The region must be
// set before marqueExplore and the text tests below, which read it.
void Monde::detRegion(int zone) {
    region[0] = 0;
    region[1] = 0;
    region[2] = largeur;
    region[3] = hauteur;
    if (!jeu->isDehors()) {
        Joueur* j = jeu->getJoueur();
        int x = j ? j->getX() : 0, y = j ? j->getY() : 0;
        const regions::Rect r = regions::salleDe(zone, x, y);
        const Rect salle = {r.g, r.h, r.d, r.b};
        region[0] = salle.g;
        region[1] = salle.h;
        region[2] = salle.d;
        region[3] = salle.b;

        if (const Aires* s = cherche(finSpeciale, zone)) {
            // The room must match a listed rectangle on all four edges; one that merely overlaps
            // it leaves the music playing.
            for (const Rect& r : s->aires)
                if (r.g == salle.g && r.h == salle.h && r.d == salle.d && r.b == salle.b) jeu->getAudio()->stopSpecial();
        }
        if (zone >= 15 && zone <= 28) marqueExplore(zone);
        // While the map is being built the room is still recorded as explored, but the tile reset,
        // the animation test and the opening texts are skipped.
        if (construction) return;
        jeu->replace();
        jeu->testAnim();
    }
    Joueur* j = jeu->getJoueur();
    if (!j) return;
    if (zone == 1 && j->getAvancement() == 0) jeu->ecrit(172, true, true, 8, 152, 304, 80);
    if (zone == 29 && j->getTutoriel() == 0 && region[1] == 240) jeu->ecrit(197, true, true, 8, 152, 304, 80);
}

// Marks each 320 x 240 screen the region covers. The right and bottom edges are exclusive, hence
// the - 1: a region 320, 1440, 960, 1920 marks columns 1 to 2 and rows 6 to 7, not column 3 or row
// 8.
void Monde::marqueExplore(int zone) {
    Joueur* j = jeu->getJoueur();
    if (!j) return;
    for (int c = region[0] / 320; c <= (region[2] - 1) / 320; c++)
        for (int r = region[1] / 240; r <= (region[3] - 1) / 240; r++)
            if (c >= 0 && c < colonnesExplore && r >= 0 && r < lignesExplore) j->setExplore(zone - 15, c, r);
}

// The floor follows from the current region's top left corner, not from the hero, so detRegion
// must have run for the zone.
int Monde::etage() {
    const int L = region[0], T = region[1];
    switch (jeu->getZone()) {
    case 15: case 19: return L < 1600 ? 0 : -1;
    case 16: case 21: return L < 1600 ? 0 : L < 3200 ? -1 : -2;
    case 17: return L < 320 ? 1 : L < 1920 ? 0 : -1;
    case 18: return L < 960 ? 2 : L < 1920 ? 1 : L < 3520 ? 0 : -1;
    case 20: return L == 0 ? 1 : L < 2560 ? 0 : -1;
    case 22: return L < 1280 ? 1 : L < 2560 ? 0 : -1;
    case 23:
        if (L == 0) return T < 960 ? 1 : T == 960 ? 2 : 0;
        if (L < 960) return T < 960 ? 1 : 0;
        if (L < 2560) return 0;
        return L < 4160 ? -1 : -2;
    case 24: return L < 1600 ? 1 : L < 3200 ? 0 : -1;
    // Both divisions drop the remainder: left 1280 and top 960 give 2 - 1 - 2 = -1.
    case 25: return 2 - L / 1280 - 2 * (T / 960);
    case 26: return L < 2240 ? 0 : L < 4480 ? -1 : -2;
    case 28: return 2 - L / 1600 - 2 * (T / 1200);
    default: return 0;
    }
}
