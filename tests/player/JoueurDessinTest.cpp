/*
 * Pins down the geometry the hero's sword, spin attack, shield and found-object icons are drawn
 * with. Most tests call static functions of Joueur and Bouclier with fixed inputs and compare the
 * returned boxes, squares or sheet cells with literal tables, so they need no running game. One
 * test plays the spin through a whole game, and the two shield drawing tests paint the shared test
 * screen a plain colour first, then read its 16-bit pixels back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Bouclier.h"
#include "PartieJoueur.h"
#include "ZoneRect.h"

using test::PartieJoueur;

// A slash box depends on the facing, the frame and whether the blade is long. Frames 0 to 4 give a
// box in these cases; -1 and 5 fall outside the swing and must give an empty one, all four numbers
// zero, whatever the blade.
TEST(Epee, SlashBoxes) {
    struct Cas {
        Direction d;
        int f;
        bool longue;
        Joueur::Boite b;
    };
    const Cas cas[] = {
        {nord, 1, true, {3, -13, 22, 24}}, {nord, 1, false, {9, -6, 14, 18}}, {sud, 4, false, {16, 15, 12, 14}},
        {ouest, 2, true, {-20, 0, 24, 20}}, {est, 0, false, {12, 1, 6, 12}},  {est, 4, true, {7, 16, 14, 19}},
        {nord, 5, true, {0, 0, 0, 0}},      {sud, -1, false, {0, 0, 0, 0}},
    };
    for (const Cas& c : cas) {
        Joueur::Boite b = Joueur::boiteEpee(c.d, c.f, c.longue);
        EXPECT_EQ(b.x, c.b.x) << c.d << " " << c.f;
        EXPECT_EQ(b.y, c.b.y) << c.d << " " << c.f;
        EXPECT_EQ(b.w, c.b.w) << c.d << " " << c.f;
        EXPECT_EQ(b.h, c.b.h) << c.d << " " << c.f;
    }
}

// Walking can shift the held blade: facing south with the short one, the box starts at y 19
// standing and y 20 moving, its size unchanged.
TEST(Epee, HeldBladeIsItsBox) {
    struct Cas {
        Direction d;
        bool longue, bouge;
        Joueur::Boite b;
    };
    const Cas cas[] = {{sud, false, false, {8, 19, 8, 12}}, {sud, false, true, {8, 20, 8, 12}},
                       {nord, true, false, {2, -4, 8, 15}},  {ouest, true, true, {-11, 15, 15, 8}},
                       {est, false, false, {12, 14, 12, 8}}};
    for (const Cas& c : cas) {
        Joueur::Boite b = Joueur::lameTenue(c.d, c.longue, c.bouge);
        EXPECT_EQ(std::vector<int>({b.x, b.y, b.w, b.h}), std::vector<int>({c.b.x, c.b.y, c.b.w, c.b.h})) << c.d;
    }
}

TEST(Epee, SpinRows) {
    Joueur::Carre c[4];
    ASSERT_EQ(Joueur::carresSpin(12, est, c), 4);
    // Frame 12 facing east is a full trail: the leading square comes first at 8x8, and those
    // behind it shrink to 7, 5 and 1.
    const int attendu[4][4] = {{19, -4, 8, 8}, {12, 0, 7, 7}, {3, -1, 5, 5}, {-4, 3, 1, 1}};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(std::vector<int>({c[k].dx, c[k].dy, c[k].w, c[k].h}),
                  std::vector<int>(attendu[k], attendu[k] + 4))
            << k;
        // The view stored in a square follows the spin, not the facing passed in: north here for a
        // hero facing east, east below for frame 27 facing south.
        EXPECT_EQ(c[k].vue, nord);
    }
    ASSERT_EQ(Joueur::carresSpin(27, sud, c), 4);
    EXPECT_EQ(c[0].w, 8) << "the leading square of frame 27 is 8x8 like the others";
    EXPECT_EQ(c[0].dx, 19);
    EXPECT_EQ(c[0].dy, 22);
    EXPECT_EQ(c[0].vue, est);
    ASSERT_EQ(Joueur::carresSpin(28, nord, c), 1);
    EXPECT_EQ(std::vector<int>({c[0].sx, c[0].sy, c[0].w, c[0].dx, c[0].dy}), std::vector<int>({52, 0, 14, -10, 22}));
    ASSERT_EQ(Joueur::carresSpin(30, ouest, c), 1);
    EXPECT_EQ(std::vector<int>({c[0].sx, c[0].sy, c[0].w}), std::vector<int>({0, 16, 5}));
    ASSERT_EQ(Joueur::carresSpin(1, nord, c), 2);
    EXPECT_EQ(std::vector<int>({c[1].sx, c[1].sy, c[1].w}), std::vector<int>({0, 0, 8}));
    // Frames run from 0 to 30; one step beyond either end gives no square.
    EXPECT_EQ(Joueur::carresSpin(31, nord, c), 0);
    EXPECT_EQ(Joueur::carresSpin(-1, nord, c), 0);
    Joueur::Carre d;
    // The scenery square comes from a separate call, which returns false when the frame has none:
    // facing west, frame 19 has one and frame 18 does not.
    ASSERT_TRUE(Joueur::carreDecor(19, ouest, d));
    EXPECT_EQ(std::vector<int>({d.sx, d.sy, d.w, d.dx, d.dy}), std::vector<int>({18, 14, 7, 18, 24}));
    EXPECT_FALSE(Joueur::carreDecor(18, ouest, d));
}

// Each square is drawn from a cell of its own size, so what strikes is what shows.
TEST(Epee, EverySquareIsDrawnFromACellOfItsSize) {
    struct Cellule {
        int sx, sy, t;
    };
    const Cellule cellules[] = {{0, 0, 8},   {8, 0, 14},  {22, 0, 14}, {36, 0, 16}, {52, 0, 14}, {0, 8, 8},
                                {10, 14, 8}, {25, 14, 7}, {18, 14, 7}, {0, 16, 5},  {5, 16, 5},  {33, 15, 1}};
    for (int f = 0; f <= 30; f++)
        for (int d = 0; d < 4; d++) {
            // carresSpin fills up to four squares and carreDecor writes into the place after them,
            // so a full trail needs a fifth element.
            Joueur::Carre c[5];
            int n = Joueur::carresSpin(f, (Direction)d, c);
            if (Joueur::carreDecor(f, (Direction)d, c[n])) n++;
            for (int k = 0; k < n; k++) {
                bool connue = false;
                // Cells are matched on corner and width only; the check that width equals height
                // covers the other side.
                for (const Cellule& e : cellules) connue |= e.sx == c[k].sx && e.sy == c[k].sy && e.t == c[k].w;
                EXPECT_TRUE(connue) << "frame " << f << " facing " << d << " square " << k;
                EXPECT_EQ(c[k].w, c[k].h);
            }
        }
}

// The leading 8x8 square goes clockwise round the hero from frame 7 to 27.
TEST(Epee, SpinSweepsClockwiseInEveryFacing) {
    for (int d = 0; d < 4; d++) {
        double avant = 0;
        for (int f = 7; f <= 27; f++) {
            Joueur::Carre c[4];
            ASSERT_GE(Joueur::carresSpin(f, (Direction)d, c), 1);
            ASSERT_EQ(c[0].w, 8);
            // Angle of the square's centre, 4 pixels in from its corner, around the point (8, 13).
            // Screen y grows downwards, so a growing angle turns clockwise. Frame 12 facing east
            // has its corner at (19, -4), its centre at (23, 0), and so an angle of about -41
            // degrees.
            double a = std::atan2(c[0].dy + 4 - 13.0, c[0].dx + 4 - 8.0) * 180 / M_PI;
            if (f > 7) {
                // Adding 720 keeps the step positive across the jump from 180 to -180: from 170 to
                // -170 it gives 380, so 20. A step back of 10 degrees becomes 350 and fails the
                // limit of 60.
                double pas = std::fmod(a - avant + 720, 360);
                EXPECT_GT(pas, 0) << "facing " << d << " frame " << f;
                EXPECT_LT(pas, 60) << "facing " << d << " frame " << f;
            }
            avant = a;
        }
    }
}

TEST(Epee, SwordDrawersRunInEveryFrameWithoutPictures) {
    PartieJoueur p;
    Joueur* j = p.j();
    j->setEpee(2);
    j->setBouclier(1);
    for (int d = 0; d < 4; d++) {
        j->setDirection((Direction)d);
        j->setTypeAnim(animSpin);
        // 31 images are enough to carry the spin through its frames, after which the hero must be
        // standing still again.
        for (int f = 0; f < 31; f++) p.image();
        EXPECT_EQ(j->getTypeAnim(), animImmo);
        j->chargeSpin();
        j->setTypeAnim(animMarche);
        p.tique(25);
        j->dechargeSpin();
    }
}

TEST(Bouclier, GrowthTable) {
    struct Cas {
        int type, vue;
        int x, y, w, h, colonne;
    };
    // Type 3 seen from the south grows from 8x10 at (0, 14), column 8, to 13x15 at (-3, 10),
    // column 13. Type 1, the unknown type 4 and the unknown view 4 must leave the rectangle and
    // column as they came in.
    const Cas cas[] = {
        {1, sud, 0, 14, 8, 10, 8},   {2, nord, -1, 12, 11, 12, 0}, {2, sud, -2, 12, 11, 12, 11},
        {2, est, 0, 13, 4, 12, 26},  {3, sud, -3, 10, 13, 15, 13}, {3, ouest, 0, 13, 4, 14, 26},
        {10, nord, -1, 14, 10, 11, 0}, {10, sud, -1, 13, 10, 11, 10}, {10, est, 0, 14, 4, 11, 24},
        {4, sud, 0, 14, 8, 10, 8},   {2, 4, 0, 14, 8, 10, 8},
    };
    for (const Cas& c : cas) {
        SDL_Rect r = {0, 14, (Uint16)(c.vue == ouest || c.vue == est ? 4 : 8), 10};
        // The drawers' columns for the smallest shield.
        int colonne = c.vue == nord ? 0 : (c.vue == ouest ? 16 : (c.vue == est ? 20 : 8));
        Bouclier::agrandit(c.type, c.vue, &r, &colonne);
        EXPECT_EQ(std::vector<int>({r.x, r.y, r.w, r.h, colonne}), std::vector<int>({c.x, c.y, c.w, c.h, c.colonne}))
            << "type " << c.type << " view " << c.vue;
    }
}

// A level-3 shield seen from the south is drawn from column 13, 13x15, at
// the drawer's rectangle moved by (-3, -4).
TEST(Bouclier, DrawsTheGrownCell) {
    SDL_Surface* ecran = test::ecran();
    ASSERT_NE(ecran, nullptr);
    SDL_Surface* img = SDL_CreateRGBSurface(SDL_SWSURFACE, 34, 15, 16, 0xf800, 0x07e0, 0x001f, 0);
    SDL_FillRect(img, nullptr, SDL_MapRGB(img->format, 0, 0, 0));
    // Only the expected cell is white on a black sheet, so a wrong column or size would put black
    // on the screen or leave its blue showing.
    SDL_Rect cellule = {13, 0, 13, 15};
    SDL_FillRect(img, &cellule, SDL_MapRGB(img->format, 255, 255, 255));
    SDL_FillRect(ecran, nullptr, SDL_MapRGB(ecran->format, 0, 0, 255));
    Bouclier b(img, 3);
    b.draw(ecran, 8, 0, new ZoneRect(100, 114, 8, 10), sud);
    b.draw(ecran, 8, 0, new ZoneRect(100, 114, 8, 10), sud);   // the first rectangle is freed
    auto pixel = [&](int x, int y) {
        Uint8 r, g, bl;
        // The pitch is in bytes and a pixel takes two, hence the half.
        SDL_GetRGB(((Uint16*)ecran->pixels)[y * ecran->pitch / 2 + x], ecran->format, &r, &g, &bl);
        return r == 255 && g == 255;
    };
    // The cell must cover x 97 to 109 and y 110 to 124: two opposite corners are white, and the
    // pixels just outside them are not.
    EXPECT_TRUE(pixel(97, 110));
    EXPECT_TRUE(pixel(109, 124));
    EXPECT_FALSE(pixel(96, 110));
    EXPECT_FALSE(pixel(110, 124));
    EXPECT_FALSE(pixel(97, 109));
    EXPECT_FALSE(pixel(97, 125));
}

TEST(Bouclier, AMissingPictureDrawsNothing) {
    SDL_Surface* ecran = test::ecran();
    ASSERT_NE(ecran, nullptr);
    const Uint32 fond = SDL_MapRGB(ecran->format, 0, 0, 255);
    SDL_FillRect(ecran, nullptr, fond);
    Bouclier b(nullptr, 2);
    b.draw(ecran, 0, 0, new ZoneRect(100, 114, 8, 10), nord);
    b.draw(nullptr, 0, 0, new ZoneRect(100, 114, 8, 10), nord);   // nor without a screen
    int changes = 0;
    for (int y = 0; y < ecran->h; y++)
        for (int x = 0; x < ecran->w; x++) changes += ((Uint16*)ecran->pixels)[y * ecran->pitch / 2 + x] != fond;
    EXPECT_EQ(changes, 0);
}

TEST(Trouve, IconTable) {
    struct Cas {
        int id, zone, epee;
        Joueur::Icone i;
    };
    const Cas cas[] = {
        {3, 29, 0, {48, true, 80, 0, 16, 16, 6}},
        {195, 29, 0, {24, true, 166, 26, 26, 25, -5}},
        {228, 29, 0, {24, false, 0, 0, 0, 0, 0}},
        {357, 29, 0, {24, false, 0, 0, 0, 0, 0}},
        {378, 29, 0, {24, false, 0, 0, 0, 0, 0}},
        {390, 29, 0, {24, false, 0, 0, 0, 0, 0}},
        {177, 29, 2, {48, true, 113, 69, 8, 16, 9}},
        {102, 25, 0, {48, true, 192, 17, 16, 16, 6}},
        {400, 29, 0, {48, false, 0, 0, 0, 0, 0}},
        {137, 29, 0, {24, true, 0, 51, 16, 16, 0}},
    };
    for (const Cas& c : cas) {
        Joueur::Icone i = Joueur::iconeTrouve(c.id, c.zone, c.epee);
        EXPECT_EQ(i.ligne, c.i.ligne) << c.id;
        EXPECT_EQ(i.montre, c.i.montre) << c.id;
        // When no icon is shown, the cell and offset have no meaning and are not compared; only
        // the line and the flag count.
        if (!c.i.montre) continue;
        EXPECT_EQ(std::vector<int>({i.sx, i.sy, i.w, i.h, i.dx}),
                  std::vector<int>({c.i.sx, c.i.sy, c.i.w, c.i.h, c.i.dx}))
            << c.id;
    }
}
