#include <gtest/gtest.h>

#include "Attaques.h"
#include "Caisse.h"
#include "Plateau.h"

using test::Plateau;

namespace {
// A 640x480 zone with one crate at (320, 240) and the camera at (160, 120),
// well clear of the view's edges.
struct Terrain : Plateau {
    Caisse* c;
    Terrain() : Plateau(640, 480) {
        jeu.ajouteCaisse(1, 320, 240);
        c = jeu.getListeCaisses()->getSuivant();
        jeu.setPhg(160, 120);
    }
    void glisse(int frames = 8) {
        for (int i = 0; i < frames; i++) jeu.getListeCaisses()->draw(test::ecran());
    }
};

const int pas[4][2] = {{0, -16}, {0, 16}, {-16, 0}, {16, 0}};
const char* noms[4] = {"nord", "sud", "ouest", "est"};
}  // namespace

// Each direction with each corner of the target cell walled in turn, and
// with none: only a free target cell moves the crate, 16 pixels in 8 frames.
TEST(Caisse, PushNeedsTheFourCornersOfTheTargetCell) {
    const int coins[4][4][2] = {{{0, -16}, {15, -16}, {0, -1}, {15, -1}},
                                {{0, 16}, {15, 16}, {0, 31}, {15, 31}},
                                {{-16, 0}, {-1, 0}, {-16, 15}, {-1, 15}},
                                {{16, 0}, {31, 0}, {16, 15}, {31, 15}}};
    for (int d = 0; d < 4; d++)
        for (int k = -1; k < 4; k++) {
            SCOPED_TRACE(std::string(noms[d]) + " corner " + std::to_string(k));
            Terrain t;
            if (k >= 0) t.murs(320 + coins[d][k][0], 240 + coins[d][k][1], 1, 1, 1);
            EXPECT_EQ(t.c->pousse((Direction)d), 1);
            t.glisse();
            int m = k < 0 ? 1 : 0;
            EXPECT_EQ(t.c->getX(), 320 + m * pas[d][0]);
            EXPECT_EQ(t.c->getY(), 240 + m * pas[d][1]);
            EXPECT_EQ(t.sons("pousse.ogg"), m);
            EXPECT_FALSE(t.c->enMouvement());
        }
}

// Pushed outward, a crate must keep clear of the view's edges.
TEST(Caisse, ViewLimits) {
    struct Cas {
        Direction d;
        int cx, cy;
        bool bouge;
    } cas[] = {
        {nord, 160, 207, true}, {nord, 160, 208, false}, {sud, 160, 33, true},   {sud, 160, 32, false},
        {ouest, 287, 120, true}, {ouest, 288, 120, false}, {est, 33, 120, true}, {est, 32, 120, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(noms[c.d]) + " camera " + std::to_string(c.cx) + "," + std::to_string(c.cy));
        Terrain t;
        t.jeu.setPhg(c.cx, c.cy);
        EXPECT_EQ(t.c->pousse(c.d), 1);
        EXPECT_EQ(t.c->enMouvement(), c.bouge);
    }
}

TEST(Caisse, RefusesAnotherCrateAndTheRegionsEdge) {
    Terrain t;
    t.jeu.ajouteCaisse(2, 336, 240);
    EXPECT_EQ(t.c->pousse(est), 1);
    EXPECT_FALSE(t.c->enMouvement()) << "a living crate holds the cell";
    Caisse* autre = t.c->getSuivant();
    t.jeu.setPhg(320, 240);
    autre->setX(624);
    autre->setY(464);
    EXPECT_EQ(autre->pousse(est), 1);
    EXPECT_FALSE(autre->enMouvement()) << "out of the region";
}

// A crate still sliding answers 0 and keeps its course; each frame of the
// slide hands the crushing blow over its cell.
TEST(Caisse, SlideCrushesOnEachFrameAndRefusesPushesMeanwhile) {
    Terrain t;
    ASSERT_EQ(t.c->pousse(ouest), 1);
    t.glisse(3);
    EXPECT_EQ(t.c->pousse(nord), 0);
    t.glisse(5);
    EXPECT_EQ(t.c->getX(), 304);
    EXPECT_EQ(t.c->getY(), 240);
    ASSERT_EQ(t.coups.epee.size(), 8u);
    for (int i = 0; i < 8; i++) {
        const test::Coup& k = t.coups.epee[i];
        EXPECT_EQ(k.x, 318 - 2 * i);
        EXPECT_EQ(k.y, 240);
        EXPECT_EQ(k.w, 16);
        EXPECT_EQ(k.h, 16);
        EXPECT_EQ(k.type, attaqueEcrase);
        EXPECT_EQ(k.force, 999);
        EXPECT_EQ(k.d, ouest);
    }
    EXPECT_EQ(t.c->pousse(nord), 1) << "at rest again";
}

// The slide ends over a hole: whole cell, it falls with its sound and stops
// blocking; part of it, it stays. Deep water holds it too.
TEST(Caisse, FallsOnlyWhenTheWholeCellIsOverAHole) {
    struct Cas {
        const char* nom;
        int largeur, code;
        bool tombe;
    } cas[] = {{"whole cell", 16, -1, true}, {"half the cell", 8, -1, false}, {"deep water", 16, 12, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Terrain t;
        t.murs(320, 256, c.largeur, 16, c.code);
        ASSERT_EQ(t.c->pousse(sud), 1);
        t.glisse();
        EXPECT_EQ(t.c->getVie(), c.tombe ? 0 : 1);
        EXPECT_EQ(t.sons("tombe.ogg"), c.tombe ? 1 : 0);
        EXPECT_EQ(t.coups.epee.size(), c.tombe ? 7u : 8u) << "no crush once fallen";
        EXPECT_EQ(t.jeu.isMarchable(328, 264, true, true, false), c.tombe) << "a fallen crate no longer blocks";
        // Fallen, it is back at its start cell after a reset, and blocks again.
        t.jeu.getListeCaisses()->revie();
        EXPECT_EQ(t.c->getVie(), 1);
        EXPECT_EQ(t.c->getY(), 240);
        EXPECT_FALSE(t.jeu.isMarchable(328, 248, true, true, false));
    }
}

// Reset halfway through a slide, the crate stands on its start cell and no
// longer slides on toward a cell nobody tested.
TEST(Caisse, ResetMidSlideStopsTheSlide) {
    Terrain t;
    t.murs(320, 272, 16, 16, 1);  // two cells below: the old slide would end in it
    ASSERT_EQ(t.c->pousse(sud), 1);
    t.glisse(3);
    t.c->setYDep(256);  // as if its start were the cell it slides to
    t.jeu.getListeCaisses()->revie();
    EXPECT_FALSE(t.c->enMouvement());
    t.glisse(8);
    EXPECT_EQ(t.c->getY(), 256);
    EXPECT_EQ(t.c->pousse(sud), 1);
    EXPECT_FALSE(t.c->enMouvement()) << "the wall refuses the next push";
}

// Out of view a crate waits; the stop flag does not hold it.
TEST(Caisse, SlidesOnlyInViewButAlsoWhilePlayIsStopped) {
    Terrain t;
    ASSERT_EQ(t.c->pousse(est), 1);
    t.jeu.setStop(true);
    t.glisse(2);
    EXPECT_EQ(t.c->getX(), 324);
    t.jeu.setPhg(0, 0);  // the crate's left edge is now past the view
    t.glisse(4);
    EXPECT_EQ(t.c->getX(), 324);
    EXPECT_TRUE(t.c->enMouvement());
}
