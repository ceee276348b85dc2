// The camera, the world queries and the draw order, over small hand-made maps.
#include <gtest/gtest.h>

#include "Caisse.h"
#include "Ennemi.h"
#include "ZonePartie.h"

// Checks Jeu against small maps whose size and cells the tests choose, so that the expected
// numbers can be worked out by hand. The camera cases and Terrain first lay a map with carte and
// then place the hero with entre; the query tests go on to paint wall cells or add crates and
// enemies, and ask Jeu about points and boxes. The villages need no map, just a zone number. The
// last test moves the platform clock by hand between frames to see what draw lets the text box do.
TEST(Camera, FollowsTheHeroInsideTheRegion) {
    // The camera is the hero's position plus the look-around offset, less 152 across and 104 down,
    // held inside the region. At (600, 400) that gives 448 and 296. In the far corner 1270 + 64 -
    // 152 = 1182 is cut to 1280 - 320 = 960, and 950 + 64 - 104 = 910 to 960 - 240 = 720.
    struct Cas {
        const char* nom;
        int zone, w, h;      // the zone's map
        int x, y;            // the hero
        int vh, vv;          // look-around offsets
        int cx, cy;          // expected camera
    } cas[] = {
        {"room exactly the view", 29, 320, 720, 152, 72, 0, 0, 0, 0},
        {"room, looking away", 29, 320, 720, 152, 72, 64, 64, 0, 0},
        {"room, looking back", 29, 320, 720, 152, 72, -64, -64, 0, 0},
        {"room, hero in a corner", 29, 320, 720, 300, 200, 64, 64, 0, 0},
        {"land, hero at the corner", 1, 1280, 960, 0, 0, 0, 0, 0, 0},
        {"land, corner looking back", 1, 1280, 960, 0, 0, -64, -64, 0, 0},
        {"land, centred", 1, 1280, 960, 600, 400, 0, 0, 448, 296},
        {"land, looking right and down", 1, 1280, 960, 600, 400, 64, 64, 512, 360},
        {"land, looking left and up", 1, 1280, 960, 600, 400, -64, -64, 384, 232},
        {"land, far corner", 1, 1280, 960, 1270, 950, 64, 64, 960, 720},
        // A region smaller than the view puts the camera at its far edge minus the view.
        {"land smaller than the view", 1, 160, 112, 20, 20, 0, 0, -160, -128},
    };
    for (const Cas& c : cas) {
        test::Partie p;
        p.carte(c.zone, c.w, c.h);
        p.entre(c.zone, c.x, c.y);
        // Both offsets go in before scrolling, which works out the position that getPhg returns, 0
        // for x and 1 for y.
        p.jeu.setVueHorz(c.vh);
        p.jeu.setVueVert(c.vv);
        p.jeu.scrolling();
        EXPECT_EQ(p.jeu.getPhg(0), c.cx) << c.nom;
        EXPECT_EQ(p.jeu.getPhg(1), c.cy) << c.nom;
        p.jeu.draw(test::ecran());  // drawing with that camera reads nothing outside the grids
    }
}

namespace {
// Zone 1, 320 x 240, all floor but for the cells the tests paint (8 x 8 wall cells).
struct Terrain : test::Partie {
    Terrain() {
        carte(1, 320, 240);
        entre(1, 152, 72);
    }
    void peint(int x, int y, int w, int h, int code) {
        // Pixels become cells by whole division, so the box should lie on multiples of 8: (64, 64,
        // 16, 16) paints columns 8 and 9 in rows 8 and 9.
        for (int c = x / 8; c < (x + w) / 8; c++)
            for (int r = y / 8; r < (y + h) / 8; r++) m()->setMurs(c, r, code);
    }
};
}  // namespace

TEST(Requetes, WalkabilityAtTheRegionsEdgeAndOverWalls) {
    Terrain t;
    t.peint(64, 64, 16, 16, 1);  // a wall
    Jeu& j = t.jeu;
    // The map is 320 wide, so 319 is its last column and 320 is already outside, as 240 is for y.
    // Outside, the answer is no even with all three flags set.
    EXPECT_TRUE(j.isMarchable(319, 10, false, false, false));
    EXPECT_FALSE(j.isMarchable(320, 10, true, true, true));
    EXPECT_FALSE(j.isMarchable(10, 240, true, true, true));
    EXPECT_FALSE(j.isMarchable(-1, 10, true, true, true));
    // The wall covers 64 to 79 on both axes. The first two flags do not open it, the third does.
    EXPECT_FALSE(j.isMarchable(70, 70, true, true, false));
    EXPECT_TRUE(j.isMarchable(70, 70, false, false, true)) << "passe goes through walls inside the region";
}

TEST(Requetes, ALivingCrateBlocksItsWholeSquare) {
    Terrain t;
    t.jeu.ajouteCaisse(1, 96, 96);
    Jeu& j = t.jeu;
    // A crate at 96 holds the pixels 96 to 111, so both opposite corners block and 112 is free
    // again. The third flag goes through it as through a wall.
    EXPECT_FALSE(j.isMarchable(96, 96, true, true, false));
    EXPECT_FALSE(j.isMarchable(111, 111, true, true, false));
    EXPECT_TRUE(j.isMarchable(112, 96, true, true, false));
    EXPECT_TRUE(j.isMarchable(96, 112, true, true, false));
    EXPECT_TRUE(j.isMarchable(100, 100, false, false, true));
}

TEST(Requetes, HolesAndDeepWaterByTheMoversAbilities) {
    Terrain t;
    t.peint(32, 32, 32, 16, -1);  // a hole two tiles wide
    t.peint(128, 32, 16, 16, 12); // deep water
    // A box is refused when hole or water fills it. The first box runs from 48 to 80 and the hole
    // ends at 64, so its right half stands on floor and it passes. Note that vide opens water as
    // well as holes.
    struct Cas {
        const char* nom;
        int x, y, w, h;
        bool vide, eau, passe, libre;
    } cas[] = {
        {"half hole, half floor", 48, 32, 32, 16, false, false, false, true},
        {"all hole", 32, 32, 16, 16, false, false, false, false},
        {"all hole, may fall", 32, 32, 16, 16, true, false, false, true},
        {"all hole, passes", 32, 32, 16, 16, false, false, true, true},
        {"all water", 128, 32, 16, 16, false, false, false, false},
        {"all water, swims", 128, 32, 16, 16, false, true, false, true},
        {"all water, may fall", 128, 32, 16, 16, true, false, false, true},
        {"all water, passes", 128, 32, 16, 16, false, false, true, true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(t.jeu.isNotFull(c.x, c.y, c.w, c.h, c.vide, c.eau, c.passe), c.libre) << c.nom;
    EXPECT_TRUE(t.jeu.isNotFull(32, 32, 16, 16)) << "the hero's test lets him onto holes";
    EXPECT_TRUE(t.jeu.isVide(-20, 10, 16, 16)) << "a box wholly at x <= 0 counts as hole";
    EXPECT_TRUE(t.jeu.isWater(400, 10, 16, 16)) << "a box beyond the zone counts as water";
    // The water starts at 128, so the box from 120 to 136 is half on floor and does not count as
    // water.
    EXPECT_FALSE(t.jeu.isWater(120, 32, 16, 16));
}

TEST(Requetes, EnemiesMetByBodyTypeAndLife) {
    Terrain t;
    Jeu& j = t.jeu;
    j.ajouteEnnemi(3, 100, 100);
    j.ajouteEnnemi(4, 200, 100);
    j.ajouteEnnemi(4, -15, 50);   // sticks 1 pixel into the region
    j.ajouteEnnemi(4, -16, 150);  // ends exactly at its left edge
    // The list's head carries no enemy, so the first one added is the node after it.
    Ennemi* a = j.getListeEnnemis()->getSuivant();
    // The fifth argument is the list id of the enemy to leave out, 0 for none; a sixth limits the
    // search to one type.
    EXPECT_TRUE(j.isEnnemi(100, 100, 4, 4, 0));
    EXPECT_FALSE(j.isEnnemi(100, 100, 4, 4, a->getListId())) << "never meets itself";
    EXPECT_FALSE(j.isEnnemi(100, 100, 4, 4, 0, 4));
    EXPECT_TRUE(j.isEnnemi(100, 100, 4, 4, 0, 3));
    EXPECT_FALSE(j.isEnnemi(128, 100, 4, 4, 0)) << "touching edges do not count (type 3 is 28 wide)";
    // Four were added, but the one ending at x 0 is outside the region and is not counted.
    EXPECT_EQ(j.nbEnnemis(), 3);
    // A dead enemy no longer collides or counts, yet its node stays in the list, so the pointer
    // can still be compared below.
    a->mort();
    EXPECT_FALSE(j.isEnnemi(100, 100, 4, 4, 0));
    EXPECT_EQ(j.nbEnnemis(), 2);
    EXPECT_EQ(j.existEnnemi(3), a) << "found alive or dead";
    EXPECT_EQ(j.existEnnemi(9), nullptr);
}

TEST(Requetes, LiftableTilesByGloveLevel) {
    Terrain t;
    // Tile 32 needs glove level 1 and tile 38 level 2, while 40 stays put even at level 2.
    struct Cas {
        int tuile, gants;
        bool oui;
    } cas[] = {{30, 0, true}, {2324, 0, true}, {32, 0, false}, {32, 1, true}, {191, 2, true},
               {38, 1, false}, {38, 2, true}, {192, 2, true}, {40, 2, false}};
    for (const Cas& c : cas) {
        t.m()->setMap(5, 5, c.tuile);
        // 85 / 16 = 5, so the point lies in the tile just set.
        EXPECT_EQ(t.jeu.isRamassable(85, 85, c.gants), c.oui) << c.tuile << " gloves " << c.gants;
    }
}

TEST(Requetes, VillagesByZoneAndArea) {
    test::Partie p;
    // Where a limit splits a zone, the limit itself is village: x 95 counts in zone 3 and 94 does
    // not. Zone 70 says yes even at (5000, 5000).
    struct Cas {
        int zone, x, y;
        bool village;
    } cas[] = {{3, 95, 202, true},   {3, 94, 202, false},  {11, 111, 122, true}, {11, 110, 122, false},
               {46, 0, 0, true},     {70, 5000, 5000, true}, {45, 300, 100, false}, {1, 600, 400, false},
               {7, 158, 400, false}, {7, 159, 400, true},  {13, 367, 314, true}};
    for (const Cas& c : cas) {
        p.jeu.setZone(c.zone);
        EXPECT_EQ(p.jeu.isVillage(c.x, c.y), c.village) << c.zone << " (" << c.x << ", " << c.y << ")";
    }
}

// During a transition the text box is not drawn, so it does not type either;
// once the transition ends it shows again.
TEST(Dessin, TextBoxWaitsForTheTransitionToEnd) {
    test::Partie p;
    p.entre(29, 152, 72);
    p.jeu.ecrit(197);
    p.jeu.setTransition(true);
    // Ten frames of 20 ms each. The second loop is just as long and does show letters, so the zero
    // below is not for want of time.
    for (int i = 0; i < 10; i++) {
        plateforme::avance(20);
        p.jeu.draw(test::ecran());
    }
    EXPECT_EQ(p.jeu.getTexte()->getNbAffiche(), 0);
    // The same text goes on from here, with no second call to ecrit.
    p.jeu.setTransition(false);
    for (int i = 0; i < 10; i++) {
        plateforme::avance(20);
        p.jeu.draw(test::ecran());
    }
    EXPECT_GT(p.jeu.getTexte()->getNbAffiche(), 0);
}
