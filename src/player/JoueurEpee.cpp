// The sword: the slash, the blade held out while the spin charges, and the
// spin attack, each drawing its frame and handing its boxes to the attack
// test.
#include "Attaques.h"
#include "Jeu.h"
#include "Joueur.h"

namespace {

// Draws the hero's sword moves and tests their blows in the same calls, so drawing a frame is also
// what makes it strike. The tables are indexed by facing in the order nord, sud, ouest, est (0 to
// 3), many of them also by blade length or frame. Small lookups turn a frame and a facing into
// boxes or squares, which the draw methods use twice: from ecranX() and ecranY() for the picture,
// from x and y for the attack test. The long blade counts from epee 2 up, or whenever vrak is set.
// The frame comes from anim, and a held blade that strikes something clears charge.
typedef Joueur::Boite Boite;

// Slash, per blade (short, long), facing and frame: the blade's place and the
// attack box.
const int placeLame[2][4][5][2] = {
    {{{11, 7}, {8, -6}, {0, -8}, {-4, -6}, {-12, 1}},
     {{-5, 12}, {-6, 12}, {9, 21}, {10, 17}, {16, 15}},
     {{-4, 1}, {-14, 0}, {-18, 13}, {-16, 16}, {-10, 21}},
     {{17, 1}, {19, 0}, {21, 13}, {20, 16}, {12, 21}}},
    {{{13, 6}, {3, -13}, {0, -15}, {-14, -6}, {-14, 2}},
     {{-7, 14}, {-5, 19}, {9, 20}, {14, 17}, {16, 15}},
     {{-5, -1}, {-18, 1}, {-25, 12}, {-18, 16}, {-10, 21}},
     {{17, -1}, {19, 1}, {21, 12}, {20, 16}, {12, 21}}}};
// Offset from the hero's position, then width and height, set apart from the size of the picture.
// With the short blade facing north, frame 1 is {9, -6, 14, 18}: it covers x + 9 to x + 22 and y -
// 6 to y + 11.
const Boite boitesEpee[2][4][5] = {
    {{{9, 7, 14, 6}, {9, -6, 14, 18}, {0, -8, 16, 16}, {-4, -6, 14, 14}, {-12, -6, 14, 22}},
     {{-5, 12, 12, 6}, {-6, 12, 14, 14}, {0, 21, 16, 12}, {9, 17, 15, 14}, {16, 15, 12, 14}},
     {{-2, 1, 6, 12}, {-10, 0, 12, 14}, {-13, 0, 16, 16}, {-12, 13, 14, 10}, {-7, 16, 14, 18}},
     {{12, 1, 6, 12}, {14, 0, 12, 14}, {13, 0, 16, 16}, {14, 13, 14, 10}, {9, 16, 14, 18}}},
    {{{9, 6, 16, 7}, {3, -13, 22, 24}, {0, -14, 16, 24}, {-14, -6, 24, 16}, {-14, -6, 16, 22}},
     {{-7, 14, 14, 8}, {-5, 14, 14, 21}, {0, 20, 16, 19}, {9, 17, 15, 16}, {16, 15, 14, 13}},
     {{-3, -1, 8, 14}, {-14, 0, 18, 14}, {-20, 0, 24, 20}, {-14, 12, 16, 18}, {-7, 16, 14, 19}},
     {{11, -1, 8, 14}, {12, 0, 18, 14}, {12, 0, 24, 20}, {14, 12, 16, 18}, {7, 16, 14, 19}}}};
// How far the body leans sideways during the slash.
const int penche[5] = {2, 4, 5, 4, 3};
// Height of the shield in each slash frame when he faces north; drawEpee works out the southern
// heights itself.
const int bouclierNordY[5] = {12, 10, 8, 9, 10};

// The held blade: its cell in the sword sheet and its place, per blade and facing.
const Boite celluleTenue[2][4] = {{{0, 70, 8, 12}, {14, 70, 8, 12}, {28, 70, 12, 8}, {42, 70, 12, 8}},
                                  {{0, 100, 8, 15}, {20, 100, 8, 14}, {40, 100, 15, 8}, {60, 100, 15, 8}}};
// Offsets from the hero. The box that strikes takes its width and height from celluleTenue, so
// changing a cell there changes the reach as well as the picture.
const int placeTenue[2][4][2] = {{{4, -2}, {8, 19}, {-8, 14}, {12, 14}}, {{2, -4}, {7, 19}, {-11, 14}, {12, 14}}};

// Spin body: each facing's start and wind-up cells, and the four turn cells.
const int corpsDepart[4][2] = {{64, 120}, {96, 120}, {96, 168}, {112, 144}};
const int corpsElan[4][2] = {{64, 144}, {96, 144}, {112, 120}, {112, 168}};
// The order is a clockwise turn: north, east, south, west. It differs from the facing order, so
// debutTour gives each facing its entry point.
const int tour[4][2] = {{64, 168}, {80, 120}, {80, 144}, {80, 168}};
// A hero facing south starts at cell 2 and goes on through 3, 0 and 1, the sum being taken modulo
// 4.
const int debutTour[4] = {0, 2, 3, 1};    // nord, sud, ouest, est
const int debutAnneau[4] = {0, 4, 6, 2};

// One blade pose: i and j are the column and row of its cell in the sheet, followed by its offset
// from the hero for the short and for the long blade. Row 0 has a second meaning: drawSpin draws
// those poses before the body.
struct Lame {
    int i, j, court[2], long_[2];
};
// Eight poses clockwise around the body, from his left over his head, down his right side and
// under his feet. Two poses go with each quarter turn of the body, which is why debutAnneau is
// twice the matching debutTour. Reordering the entries would break the sweep.
const Lame anneau[8] = {{0, 2, {-12, 15}, {-14, 15}}, {0, 3, {-12, 8}, {-14, 7}}, {1, 0, {1, -4}, {0, -6}},
                        {0, 0, {10, -4}, {10, -6}},   {1, 3, {16, 8}, {16, 7}},   {1, 2, {16, 16}, {16, 16}},
                        {0, 1, {7, 21}, {7, 21}},     {1, 1, {-1, 21}, {-2, 21}}};
// Blade poses that go with corpsDepart, one per facing; lameElan does the same for corpsElan.
const Lame lameDepart[4] = {
    {1, 1, {-4, 17}, {-5, 17}}, {0, 0, {13, -2}, {13, -4}}, {1, 2, {11, 16}, {11, 16}}, {0, 3, {-8, 6}, {-10, 5}}};
const Lame lameElan[4] = {
    {0, 1, {3, 20}, {3, 20}}, {1, 0, {7, -6}, {6, -8}}, {1, 3, {13, 9}, {13, 9}}, {0, 2, {-8, 12}, {-10, 12}}};

// The spin's squares, per frame: their sizes, then per facing their offset
// and the direction they strike with.
struct Entree {
    int dx, dy;
    // The blow's own direction, handed to the attack test in place of the hero's facing, since the
    // squares travel around him.
    Direction vue;
};
// n squares are in use, at most four. The sizes are shared by the four facings, and e is read as
// e[facing][square]. Entries past n are zero and must not be read.
struct LigneSpin {
    int n;
    int taille[4];
    Entree e[4][4];
};
// An extra square that is drawn but never strikes: its frame, its size (7, 5 or 1) and its offset
// per facing.
struct Decor {
    int f, taille;
    int p[4][2];
};
// Indexed directly by frame, so the order and the count of 31 must match the bounds in carresSpin.
// On frame 9 facing north, three squares of 8, 7 and 5 pixels lie at (-14, 15), (-9, 24) and (0,
// 30), the first striking west and the others south.
const LigneSpin lignesSpin[31] = {
    // 0
    {1, {5},
     {{{7, -8, nord}},
      {{6, 30, sud}},
      {{-12, 17, ouest}},
      {{23, 15, est}}}},
    // 1
    {2, {1, 8},
     {{{9, -6, nord}, {6, 29, sud}},
      {{8, 32, sud}, {3, -12, nord}},
      {{-10, 19, ouest}, {22, 6, est}},
      {{25, 17, est}, {-13, 16, ouest}}}},
    // 2
    {2, {1, 14},
     {{{9, -6, nord}, {3, 26, sud}},
      {{8, 32, sud}, {0, -15, nord}},
      {{-10, 19, ouest}, {19, 3, est}},
      {{25, 17, est}, {-16, 13, ouest}}}},
    // 3
    {1, {14},
     {{{3, 26, sud}},
      {{0, -15, nord}},
      {{19, 3, est}},
      {{-15, 13, ouest}}}},
    // 4
    {1, {14},
     {{{3, 26, sud}},
      {{0, -15, nord}},
      {{19, 3, est}},
      {{-15, 13, ouest}}}},
    // 5
    {1, {14},
     {{{3, 26, sud}},
      {{0, -15, nord}},
      {{19, 3, est}},
      {{-15, 13, ouest}}}},
    // 6
    {1, {16},
     {{{2, 25, sud}},
      {{-1, -15, nord}},
      {{19, 2, est}},
      {{-17, 12, ouest}}}},
    // 7
    {1, {8},
     {{{-5, 27, sud}},
      {{17, -6, nord}},
      {{20, 19, est}},
      {{-13, -1, ouest}}}},
    // 8
    {2, {8, 7},
     {{{-11, 22, sud}, {-4, 28, sud}},
      {{22, 0, nord}, {15, -7, nord}},
      {{14, 25, est}, {21, 18, est}},
      {{-8, -7, ouest}, {-13, 1, ouest}}}},
    // 9
    {3, {8, 7, 5},
     {{{-14, 15, ouest}, {-9, 24, sud}, {0, 30, sud}},
      {{23, 7, est}, {20, -1, nord}, {13, -7, nord}},
      {{8, 28, sud}, {17, 24, est}, {23, 18, est}},
      {{-2, -10, nord}, {-10, -4, ouest}, {-14, 5, ouest}}}},
    // 10
    {4, {8, 7, 5, 1},
     {{{-15, 7, ouest}, {-4, 18, ouest}, {2, 26, sud}, {13, 32, sud}},
      {{22, 15, est}, {23, 6, est}, {19, -1, nord}, {14, -5, nord}},
      {{0, 28, sud}, {10, 28, sud}, {19, 24, est}, {26, 17, est}},
      {{6, -11, nord}, {-4, -8, nord}, {-10, -2, ouest}, {-13, 8, ouest}}}},
    // 11
    {4, {8, 7, 5, 1},
     {{{-13, 0, ouest}, {-15, 10, ouest}, {-12, 20, ouest}, {-3, 29, sud}},
      {{18, 22, est}, {23, 14, est}, {23, 5, est}, {20, -2, nord}},
      {{-7, 25, sud}, {2, 29, sud}, {13, 28, sud}, {22, 24, est}},
      {{13, -9, nord}, {4, -10, nord}, {-4, -7, nord}, {-10, 1, ouest}}}},
    // 12
    {4, {8, 7, 5, 1},
     {{{-8, -6, ouest}, {-13, 2, ouest}, {-14, 13, ouest}, {-9, 23, ouest}},
      {{12, 27, est}, {20, 21, est}, {24, 13, est}, {24, 4, est}},
      {{-13, 19, sud}, {-5, 27, sud}, {5, 30, sud}, {16, 29, sud}},
      {{19, -4, nord}, {12, 0, nord}, {3, -1, nord}, {-4, 3, nord}}}},
    // 13
    {4, {8, 7, 5, 1},
     {{{-2, -10, nord}, {-10, -4, ouest}, {-14, 5, ouest}, {-13, 16, ouest}},
      {{6, 29, sud}, {15, 27, est}, {23, 20, est}, {27, 12, est}},
      {{-15, 12, ouest}, {-10, 22, sud}, {-2, 28, sud}, {10, 31, sud}},
      {{22, 3, est}, {17, -4, nord}, {10, -8, nord}, {2, -8, nord}}}},
    // 14
    {4, {8, 7, 5, 1},
     {{{6, -11, nord}, {-4, -8, nord}, {-10, -2, ouest}, {-13, 8, ouest}},
      {{-2, 28, sud}, {8, 30, sud}, {18, 26, est}, {25, 20, est}},
      {{-15, 4, ouest}, {-14, 15, ouest}, {-8, 24, sud}, {2, 30, sud}},
      {{23, 11, est}, {21, 2, est}, {17, 8, nord}, {10, 5, nord}}}},
    // 15
    {4, {8, 7, 5, 1},
     {{{13, -9, nord}, {4, -10, nord}, {-4, -7, nord}, {-10, 1, ouest}},
      {{-9, 24, sud}, {0, 30, sud}, {11, 30, sud}, {21, 26, est}},
      {{-12, -3, ouest}, {-15, 7, ouest}, {-12, 18, ouest}, {-5, 26, sud}},
      {{21, 18, est}, {23, 10, est}, {22, 2, est}, {17, -4, nord}}}},
    // 16
    {4, {8, 7, 5, 1},
     {{{19, -4, nord}, {12, -8, nord}, {3, -9, nord}, {-4, -5, nord}},
      {{-14, 18, sud}, {-7, 27, sud}, {3, 31, sud}, {15, 30, sud}},
      {{-6, -9, ouest}, {-13, 0, ouest}, {-14, 10, ouest}, {-10, 20, ouest}},
      {{16, 24, est}, {21, 18, est}, {24, 9, est}, {23, 1, est}}}},
    // 17
    {4, {8, 7, 5, 1},
     {{{22, 3, nord}, {17, -4, nord}, {10, -8, nord}, {2, -8, est}},
      {{-15, 11, sud}, {-12, 21, sud}, {-3, 29, sud}, {8, 32, ouest}},
      {{0, -11, ouest}, {-9, -5, ouest}, {-13, 3, ouest}, {-13, 14, nord}},
      {{10, 28, est}, {18, 24, est}, {24, 17, est}, {27, 8, sud}}}},
    // 18
    {4, {8, 7, 5, 1},
     {{{23, 11, nord}, {21, 2, nord}, {17, -4, est}, {10, -8, est}},
      {{-14, 3, sud}, {-15, 14, sud}, {-9, 24, ouest}, {0, 30, ouest}},
      {{8, -11, ouest}, {-2, -9, ouest}, {-9, -3, nord}, {-12, 6, nord}},
      {{2, 29, est}, {12, 28, est}, {20, 24, sud}, {27, 16, sud}}}},
    // 19
    {4, {8, 7, 5, 1},
     {{{21, 18, nord}, {23, 10, est}, {22, 2, est}, {17, -5, est}},
      {{-10, -4, sud}, {-15, 6, ouest}, {-13, 17, ouest}, {-6, 26, ouest}},
      {{15, -8, ouest}, {6, -10, nord}, {-3, -7, nord}, {-8, -1, nord}},
      {{-5, 27, est}, {4, 30, sud}, {14, 29, sud}, {24, 23, sud}}}},
    // 20
    {4, {8, 7, 5, 1},
     {{{16, 24, est}, {21, 18, est}, {24, 9, est}, {23, 1, est}},
      {{-4, -9, ouest}, {-12, -1, ouest}, {-14, 9, ouest}, {-10, 20, ouest}},
      {{21, -2, nord}, {13, -8, nord}, {5, -9, nord}, {-2, -6, nord}},
      {{-11, 22, sud}, {-4, 28, sud}, {7, 31, sud}, {18, 29, sud}}}},
    // 21
    {4, {8, 7, 5, 1},
     {{{10, 28, sud}, {18, 24, est}, {24, 17, est}, {27, 8, est}},
      {{2, -12, nord}, {-7, -8, ouest}, {-13, 1, ouest}, {-13, 11, ouest}},
      {{23, 4, est}, {18, -4, nord}, {12, -8, nord}, {4, -9, nord}},
      {{-14, 14, ouest}, {-9, 23, sud}, {0, 29, sud}, {12, 31, sud}}}},
    // 22
    {4, {8, 7, 5, 1},
     {{{2, 29, sud}, {12, 28, sud}, {20, 24, est}, {27, 16, est}},
      {{10, -11, nord}, {0, -11, nord}, {-8, -5, ouest}, {-11, 3, ouest}},
      {{23, 12, est}, {22, 3, est}, {18, -4, nord}, {12, -8, nord}},
      {{-15, 6, ouest}, {-13, 17, ouest}, {-7, 25, sud}, {4, 31, sud}}}},
    // 23
    {4, {8, 7, 5, 1},
     {{{-5, 27, sud}, {4, 30, sud}, {14, 29, sud}, {24, 23, est}},
      {{17, -7, nord}, {8, -11, nord}, {-1, -9, nord}, {-7, -3, ouest}},
      {{20, 19, est}, {23, 11, est}, {22, 2, est}, {19, -4, nord}},
      {{-13, -1, ouest}, {-15, 9, ouest}, {-12, 19, ouest}, {-3, 28, sud}}}},
    // 24
    {4, {8, 7, 5, 1},
     {{{-11, 22, sud}, {-4, 28, sud}, {7, 31, sud}, {18, 29, sud}},
      {{22, -1, nord}, {15, -8, nord}, {7, -10, nord}, {-1, -7, nord}},
      {{14, 25, est}, {21, 18, est}, {24, 10, est}, {24, 2, est}},
      {{-8, -7, ouest}, {-13, 1, ouest}, {-14, 12, ouest}, {-9, 22, ouest}}}},
    // 25
    {4, {8, 7, 5, 1},
     {{{-15, 15, ouest}, {-10, 24, sud}, {-1, 30, sud}, {11, 32, sud}},
      {{24, 6, est}, {21, -2, nord}, {14, -8, nord}, {7, -9, nord}},
      {{7, 28, sud}, {16, 24, est}, {22, 18, est}, {26, 9, est}},
      {{-6, -9, nord}, {-13, 0, ouest}, {-14, 10, ouest}, {-10, 20, ouest}}}},
    // 26
    {4, {8, 7, 5, 1},
     {{{-16, 7, ouest}, {-14, 18, ouest}, {-8, 26, sud}, {3, 32, sud}},
      {{23, 14, est}, {24, 5, est}, {20, -3, nord}, {15, -7, nord}},
      {{-1, 28, sud}, {9, 28, sud}, {18, 24, est}, {25, 17, est}},
      {{7, -12, nord}, {-3, -9, nord}, {-9, -3, ouest}, {-12, 7, ouest}}}},
    // 27
    {4, {8, 7, 5, 1},
     {{{-14, 0, ouest}, {-16, 10, ouest}, {-13, 20, ouest}, {-4, 29, sud}},
      {{19, 22, est}, {24, 14, est}, {24, 5, est}, {21, -2, nord}},
      {{-8, 25, sud}, {1, 29, sud}, {12, 28, sud}, {21, 24, est}},
      {{14, -10, nord}, {5, -11, nord}, {-3, -8, nord}, {-9, 0, ouest}}}},
    // 28
    {1, {14},
     {{{-10, 22, sud}},
      {{14, -8, nord}},
      {{17, 17, est}},
      {{-14, -1, ouest}}}},
    // 29
    {1, {8},
     {{{-7, 25, sud}},
      {{17, -5, nord}},
      {{20, 20, est}},
      {{-11, 2, ouest}}}},
    // 30
    {1, {5},
     {{{-6, 27, sud}},
      {{18, -3, nord}},
      {{21, 22, est}},
      {{-10, 4, ouest}}}},
};
// At most one entry per frame, as carreDecor stops at the first match. Frames not listed have no
// extra square.
const Decor decors[] = {
    {15, 7, {{8, 30}, {4, -10}, {25, 7}, {-17, 15}}},
    {16, 5, {{9, 31}, {5, -9}, {26, 8}, {-16, 15}}},
    {17, 1, {{10, 32}, {8, -8}, {27, 10}, {-13, 16}}},
    {19, 7, {{-10, 25}, {20, -3}, {18, 24}, {-11, -3}}},
    {20, 5, {{-9, 26}, {21, -2}, {19, 25}, {-10, -2}}},
    {21, 1, {{-6, 27}, {22, -2}, {20, 25}, {-7, -2}}},
    {23, 7, {{-16, 10}, {24, 13}, {1, 29}, {5, -11}}},
    {24, 5, {{-15, 11}, {25, 14}, {2, 30}, {6, -10}}},
    {25, 1, {{-13, 12}, {27, 15}, {4, 31}, {8, -8}}},
    {27, 7, {{-9, -5}, {13, 28}, {-14, 20}, {20, 4}}},
};

// The spin sheet's cell for a square of that size in frame f.
void cellule(int f, int taille, int& sx, int& sy) {
    // One frame in three, from 9 to 27, shows the other picture of the 8, 7 and 5 pixel squares,
    // which makes the trail twinkle. Frames 0 and 6 also divide by three but are kept out by the
    // lower bound.
    bool tiers = f >= 7 && f <= 27 && f % 3 == 0;
    switch (taille) {
        case 1: sx = 33, sy = 15; return;
        case 5: (tiers || f == 0) ? (sx = 5, sy = 16) : (sx = 0, sy = 16); return;
        case 7: tiers ? (sx = 18, sy = 14) : (sx = 25, sy = 14); return;
        case 8:
            if (f == 1) sx = 0, sy = 0;
            else if (tiers) sx = 10, sy = 14;
            else sx = 0, sy = 8;
            return;
        case 14:
            // The 14 pixel square changes its picture as the spin goes on: one cell for frames 2
            // and 3, another for 4 and 5, and a third for frame 28.
            if (f <= 3) sx = 8, sy = 0;
            else if (f <= 5) sx = 22, sy = 0;
            else sx = 52, sy = 0;
            return;
        default: sx = 36, sy = 0; return;   // 16x16
    }
}
}  // namespace

// A frame or facing outside the table gives an empty box at the hero's position instead of a read
// past the array.
Joueur::Boite Joueur::boiteEpee(Direction d, int f, bool longue) {
    if (f < 0 || f > 4 || d < 0 || d > 3) return {0, 0, 0, 0};
    return boitesEpee[longue][d][f];
}

// Place and size of the held blade relative to the hero, for both the picture and the blow. A
// moving hero's blade sits one pixel lower: the short one facing north goes from {4, -2, 8, 12} to
// {4, -1, 8, 12}. The facing is not checked, so it must be 0 to 3.
Joueur::Boite Joueur::lameTenue(Direction d, bool longue, bool bouge) {
    const Boite& c = celluleTenue[longue][d];
    return {placeTenue[longue][d][0], placeTenue[longue][d][1] + (bouge ? 1 : 0), c.w, c.h};
}

// Fills carres with the frame's squares and returns how many. The caller must provide room for
// four. Outside frames 0 to 30 or the four facings it returns 0 and writes nothing.
int Joueur::carresSpin(int f, Direction d, Carre* carres) {
    if (f < 0 || f > 30 || d < 0 || d > 3) return 0;
    const LigneSpin& l = lignesSpin[f];
    for (int k = 0; k < l.n; k++) {
        const Entree& e = l.e[d][k];
        Carre& c = carres[k];
        cellule(f, l.taille[k], c.sx, c.sy);
        c.w = c.h = l.taille[k];
        c.dx = e.dx;
        c.dy = e.dy;
        c.vue = e.vue;
    }
    return l.n;
}

// Finds the extra square of a frame. When it returns false, c is left as it was and must not be
// used. The facing must be 0 to 3, as it indexes the offsets unchecked.
bool Joueur::carreDecor(int f, Direction d, Carre& c) {
    for (const Decor& e : decors) {
        if (e.f != f) continue;
        // The cell depends on the size alone, unlike in cellule, where the frame counts too.
        if (e.taille == 7) c.sx = 18, c.sy = 14;
        else if (e.taille == 5) c.sx = 5, c.sy = 16;
        else c.sx = 33, c.sy = 15;
        c.w = c.h = e.taille;
        c.dx = e.p[d][0];
        c.dy = e.p[d][1];
        c.vue = d;
        return true;
    }
    return false;
}

void Joueur::lame(SDL_Surface* ecran, int i, int j, int dx, int dy) {
    bool longue = epee >= 2 || vrak;
    int t = longue ? 14 : 12;
    // The spin's blade cells start right after the four slash columns of the same sheet: 4 x 20 =
    // 80 for the long blade, 4 x 14 = 56 for the short one. Resizing the slash cells means moving
    // these starts.
    colle(imageEpee, (longue ? 80 : 56) + t * i, t * j, t, t, ecran, ecranX() + dx, ecranY() + dy);
}

void Joueur::drawEpee(SDL_Surface* ecran) {
    int d = direction, f = anim, px = ecranX(), py = ecranY();
    bool longue = epee >= 2 || vrak;
    if (f >= 0 && f <= 4) {
        // Only the body leans, and only sideways: on frame 2 it shifts five pixels towards the
        // facing. The blade below is placed from px, so its table offsets do not include the lean.
        int bx = px + (direction == ouest ? -penche[f] : (direction == est ? penche[f] : 0));
        colle(image, 64 + 16 * d, 24 * f, 16, 24, ecran, bx, py);
        if (direction == nord) dessineBouclier(ecran, px + 16, py + bouclierNordY[f], 4, 10, 20, est);
        if (direction == sud) {
            int by = f == 0 ? 4 : (f == 1 ? 7 : 9);
            dessineBouclier(ecran, px + (f <= 1 ? -3 : -4), py + by, 4, 10, 16, ouest);
        }
        int t = longue ? 20 : 14;
        colle(imageEpee, t * d, t * f, t, t, ecran, px + placeLame[longue][d][f][0], py + placeLame[longue][d][f][1]);
    }
    // Runs whatever the frame; outside 0 to 4 nothing is drawn and the box tested is empty.
    collisionEpee();
}

void Joueur::collisionEpee() {
    Boite b = boiteEpee(direction, anim, epee >= 2 || vrak);
    jeu->testEpee(x + b.x, y + b.y, b.w, b.h, attaqueEpee, getForce(), direction);
}

void Joueur::drawCharge(SDL_Surface* ecran) {
    // Rounds up so that two frames share a body row: anim 0 gives row 0, 1 and 2 give row 1, 3 and
    // 4 give row 2.
    int d = direction, k = (anim + 1) / 2, px = ecranX(), py = ecranY();
    bool longue = epee >= 2 || vrak, marche = typeAnim == animMarche;
    colle(image, 128 + 16 * d, 24 * k, 16, 24, ecran, px, py);
    if (direction == nord) dessineBouclier(ecran, px + 15, py + (marche ? 10 : 9), 4, 10, 20, est);
    if (direction == sud) dessineBouclier(ecran, px - 3, py + (marche ? 11 : 10), 4, 10, 16, ouest);

    Boite b = lameTenue(direction, longue, anim != 0);
    const Boite& c = celluleTenue[longue][d];
    colle(imageEpee, c.x, c.y, c.w, c.h, ecran, px + b.x, py + b.y);
    // Must come before charge is copied into q: a blade that strikes loses its charge, and the
    // sparks start over in this same frame.
    if (jeu->testEpee(x + b.x, y + b.y, b.w, b.h, attaqueEpee, getForce(), direction)) charge = 0;

    int X = b.x, Y = b.y, q = charge;
    // Until 20, two sparks run along the blade towards its tip, one pixel every two steps, while
    // the modulo 3 terms make them tremble. Facing north, the larger one climbs from Y + 5 at
    // charge 0 to Y - 4 at charge 19.
    if (q < 20) {
        int x1, y1, x2, y2;
        switch (direction) {
            case nord:
                x1 = X - 6 + q / 3 + (q + 2) % 3, y1 = Y + 5 - q / 2;
                x2 = x1 + 1 - q % 3, y2 = y1 + 4;
                break;
            case sud:
                x1 = X + 2 - q / 3 - (q + 2) % 3, y1 = Y + q / 2;
                x2 = x1 - 1 + q % 3, y2 = y1 - 2;
                break;
            case ouest:
                x1 = X + 5 - q / 2, y1 = Y - 2 + (q + 2) % 3;
                x2 = x1 + 4, y2 = y1 - 1 + q % 3;
                break;
            default:
                x1 = X + q / 2, y1 = Y - 2 + (q + 2) % 3;
                x2 = x1 - 2, y2 = y1 - 1 + q % 3;
                break;
        }
        colle(imageSpin, 18, 14, 7, 7, ecran, px + x1, py + y1);
        colle(imageSpin, 5, 16, 5, 5, ecran, px + x2, py + y2);
    } else if (q == 20) {
        // At exactly 20 a single 8 pixel spark sits at the tip, with one offset per facing. Above
        // 20 no spark is drawn.
        static const int plein[4][2] = {{-2, -5}, {-4, 9}, {-7, -2}, {12, -2}};
        // From epee 4 up, the northern spark moves from -2 to 2. This looks at epee itself, not at
        // the blade length, so vrak does not change it.
        int ox = direction == nord && epee > 3 ? 2 : plein[d][0];
        colle(imageSpin, 0, 8, 8, 8, ecran, px + X + ox, py + Y + plein[d][1]);
    }
}

// Frames 0 to 26 draw a spinning body with its blade, 27 to 30 a standing hero while the last
// squares fade. Any other frame draws the standing hero alone and strikes nothing.
void Joueur::drawSpin(SDL_Surface* ecran) {
    int d = direction, f = anim, px = ecranX(), py = ecranY();
    bool hors = f < 0 || f > 30;
    if (hors || f >= 27) {
        // The standing hero with his shield and no blade.
        anim = 0;
        drawImmoMarche(ecran);
        // Puts the spin's frame back; otherwise the squares below would be looked up for frame 0
        // and the spin would lose its place.
        anim = f;
        if (hors) return;
    } else {
        const int* corps;
        const Lame* l;
        // The start pose serves frames 0 and 5 and returns from 21 to 26; frames 1 to 4 hold the
        // wind-up. That leaves 6 to 20 for the turn.
        if (f == 0 || f == 5 || f >= 21) corps = corpsDepart[d], l = &lameDepart[d];
        else if (f <= 4) corps = corpsElan[d], l = &lameElan[d];
        else {
            // A quarter turn per step: frames 6 to 8 give 0, 9 to 12 give 1, 13 to 16 give 2 and
            // 17 to 20 give 3.
            int etape = f <= 8 ? 0 : (f - 9) / 4 + 1;
            corps = tour[(debutTour[d] + etape) % 4];
            // The blade moves on every two frames, so frame 6 gives 0, frames 7 and 8 give 1, and
            // so on to 7 at frames 19 and 20: one full ring, with two poses for each body cell.
            // Modulo 8 wraps the facings that start further along.
            l = &anneau[(debutAnneau[d] + (f - 5) / 2) % 8];
        }
        bool longue = epee >= 2 || vrak;
        int lx = longue ? l->long_[0] : l->court[0], ly = longue ? l->long_[1] : l->court[1];
        // For a spin begun facing west, these two frames land on ring pose 2, above the head; the
        // long blade is raised there from -6 to -10.
        if (longue && direction == ouest && (f == 13 || f == 14)) lx = 0, ly = -10;
        bool derriere = l->j == 0;   // the blade above his head passes behind him
        if (derriere) lame(ecran, l->i, l->j, lx, ly);
        colle(image, corps[0], corps[1], 16, 24, ecran, px, py);
        if (!derriere) lame(ecran, l->i, l->j, lx, ly);
    }
    Carre carres[4];
    int n = carresSpin(f, direction, carres);
    for (int k = 0; k < n; k++) {
        const Carre& c = carres[k];
        colle(imageSpin, c.sx, c.sy, c.w, c.h, ecran, px + c.dx, py + c.dy);
        // Each square is tested on its own, with double force and its own direction.
        jeu->testEpee(x + c.dx, y + c.dy, c.w, c.h, attaqueSpin, 2 * getForce(), c.vue);
    }
    Carre decor;
    // Drawn only: this square never reaches the attack test.
    if (carreDecor(f, direction, decor))
        colle(imageSpin, decor.sx, decor.sy, decor.w, decor.h, ecran, px + decor.dx, py + decor.dy);
}
