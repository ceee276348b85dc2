// Room scrolls, zone scrolls and the iris, frame by frame.
#include "../core/ZonePartie.h"

#include "Sorties.h"

namespace {

struct Defil {
    Direction d;
    int x, y;           // the hero at the room's edge
    int frames;
    int camX, camY;     // camera move over the whole scroll
    int heroX, heroY;   // hero move over the whole scroll
    int gauche, haut;   // new region
};

// A cave of 3 x 3 rooms, the hero at an edge of the middle room (320, 240).
TEST(TransitSalle, TableDesDefilements) {
    const Defil cas[] = {
        {nord, 472, 244, 31, 0, -240, 0, -44, 320, 0},
        {sud, 472, 453, 31, 0, 240, 0, 36, 320, 480},
        {ouest, 324, 352, 41, -320, 0, -28, 0, 0, 240},
        {est, 617, 352, 41, 320, 0, 28, 0, 640, 240},
    };
    for (const Defil& c : cas) {
        SCOPED_TRACE(c.d);
        test::Partie p;
        p.carte(30, 960, 720);
        p.entre(30, c.x, c.y);
        int camX = p.jeu.getPhg(0), camY = p.jeu.getPhg(1);
        ASSERT_EQ(camX, 320);
        ASSERT_EQ(camY, 240);
        p.m()->transitSalle(c.d);
        EXPECT_TRUE(p.jeu.getStop());
        EXPECT_EQ(p.deroule(), c.frames);
        EXPECT_EQ(p.jeu.getPhg(0) - camX, c.camX);
        EXPECT_EQ(p.jeu.getPhg(1) - camY, c.camY);
        EXPECT_EQ(p.j()->getX() - c.x, c.heroX);
        EXPECT_EQ(p.j()->getY() - c.y, c.heroY);
        EXPECT_EQ(p.m()->regionValue(0), c.gauche);
        EXPECT_EQ(p.m()->regionValue(1), c.haut);
        EXPECT_EQ(p.m()->regionValue(2), c.gauche + 320);
        EXPECT_EQ(p.m()->regionValue(3), c.haut + 240);
        EXPECT_FALSE(p.jeu.getStop());
        EXPECT_FALSE(p.jeu.getTransition());
    }
}

// A scroll towards a room beyond the zone's edge is refused, as a wall would.
TEST(TransitSalle, HorsDeLaZoneRefuse) {
    for (Direction d : {nord, ouest}) {
        test::Partie p;
        p.carte(30, 640, 480);
        p.entre(30, 100, 100);
        p.m()->transitSalle(d);
        EXPECT_FALSE(p.jeu.getTransition());
        EXPECT_EQ(p.m()->regionValue(0), 0);
        EXPECT_EQ(p.m()->regionValue(1), 0);
        EXPECT_EQ(p.j()->getX(), 100);
        EXPECT_EQ(p.j()->getY(), 100);
    }
}

// Room (2240, 0) of the maze lets the hero out by the south only.
TEST(TransitSalle, LeLabyrinthe) {
    struct {
        Direction d;
        bool ferme;
    } cas[] = {{ouest, true}, {nord, true}, {est, true}, {sud, false}};
    for (auto& c : cas) {
        SCOPED_TRACE(c.d);
        test::Partie p;
        p.carte(26, 5120, 1680);
        p.entre(26, 2400, 100);
        p.j()->setXDep(1112);
        p.j()->setYDep(1640);
        p.m()->transitSalle(c.d);
        EXPECT_TRUE(p.jeu.getTransition());
        EXPECT_EQ(p.m()->regionValue(0), 2240);
        EXPECT_EQ(p.m()->regionValue(1), c.ferme ? 0 : 240);
        int frames = p.deroule();
        if (c.ferme) {
            EXPECT_EQ(frames, 64);
            EXPECT_EQ(p.j()->getX(), 1112);
            EXPECT_EQ(p.j()->getY(), 1640);
        } else {
            EXPECT_EQ(frames, 31);
        }
    }
}

TEST(TransitFull, IrisDansLaZone) {
    test::Partie p;
    p.carte(30, 960, 480);
    p.entre(30, 100, 100);
    int vidages = p.jeu.getVidages();
    p.m()->transitFull(30, 700, 300);
    EXPECT_EQ(p.jeu.getVidages(), vidages) << "an iris within the zone keeps the lists";
    for (int f = 1; f <= 64; f++) {
        SCOPED_TRACE(f);
        p.m()->defilTransit();
        bool apres = f >= 32;
        EXPECT_EQ(p.j()->getX(), apres ? 700 : 100);
        EXPECT_EQ(p.jeu.getTransition(), f < 64);
    }
    EXPECT_EQ(p.m()->regionValue(0), 640);
    EXPECT_EQ(p.m()->regionValue(1), 240);
}

TEST(TransitFull, IrisVersUneAutreZone) {
    test::Partie p;
    p.carte(30, 320, 240);
    p.carte(31, 320, 240);
    p.entre(30, 100, 100);
    int vidages = p.jeu.getVidages();
    p.m()->transitFull(31, 120, 130);
    EXPECT_EQ(p.jeu.getVidages(), vidages + 1) << "the lists are emptied at the start";
    EXPECT_EQ(p.deroule(), 64);
    EXPECT_EQ(p.jeu.getZone(), 31);
    EXPECT_EQ(p.j()->getX(), 120);
    EXPECT_EQ(p.j()->getY(), 130);
    EXPECT_EQ(p.j()->getXDep(), 120) << "the arrival is the zone's entry point";
    EXPECT_EQ(p.audio.getMusique(), 31);
    EXPECT_FALSE(p.jeu.getStop());
}

// Zone 1's west edge scrolls into zone 6; the scroll runs as a room scroll west.
TEST(TransitZone, DefilementVersLOuest) {
    test::Partie p;
    p.carte(1, 1280, 960);
    p.carte(6, 1920, 960, 7);
    p.entre(1, 4, 400);
    p.j()->setAvancement(5);
    int camX = p.jeu.getPhg(0), camY = p.jeu.getPhg(1);
    p.m()->transitZone(6, -6, 0, ouest);
    EXPECT_EQ(p.m()->motifValue(0, 0), 7) << "the new land's view lies on the left";
    EXPECT_EQ(p.m()->motifValue(20 * 16, 0), 0) << "the old one on the right";
    EXPECT_EQ(p.deroule(), 41);
    EXPECT_EQ(p.jeu.getZone(), 6);
    EXPECT_EQ(p.j()->getX(), 4 + 1920 - 28);
    EXPECT_EQ(p.j()->getY(), 400);
    EXPECT_EQ(camX, 0);
    EXPECT_EQ(camY, 400 - 104);
    EXPECT_FALSE(p.jeu.getTransition());
}

// Zone 6 to zone 2 north near px 1300: part of the new view lies west of zone 2.
// The copy reads those columns as empty floor instead of outside the grid.
TEST(TransitZone, LaCopieResteDansLaGrille) {
    test::Partie p;
    p.carte(6, 1920, 960);
    p.carte(2, 1920, 960, 7);
    p.entre(6, 1300, 4);
    int camX = p.jeu.getPhg(0);
    ASSERT_EQ(camX, 1148);
    p.m()->transitZone(2, 4, -4, nord);
    int A = camX - 1280;   // -132: columns -8 .. -1 lie outside
    for (int c = 0; c < 21; c++) {
        SCOPED_TRACE(c);
        EXPECT_EQ(p.m()->motifValue(16 * c, 0), A / 16 + c < 0 ? 0 : 7);
    }
    EXPECT_EQ(p.deroule(), 31);
    EXPECT_EQ(p.jeu.getZone(), 2);
    EXPECT_EQ(p.j()->getX(), 1300 - 1280);
    EXPECT_EQ(p.j()->getY(), 4 + 960 - 36);
}

TEST(SortieVillage, DestinationsParZone) {
    struct {
        int zone, cible, x, y;
    } cas[] = {{3, 3, 624, 880}, {50, 3, 624, 880}, {55, 7, 624, 672}, {68, 13, 1248, 352},
               {61, 10, 728, 840}, {11, 11, 128, 800}, {64, 11, 128, 800}};
    for (auto& c : cas) {
        SCOPED_TRACE(c.zone);
        test::Partie p;
        p.carte(c.zone, 640, 480);
        p.carte(c.cible, 1280, 960);
        p.entre(c.zone, 200, 200);
        Uint32 avant = plateforme::ticks();
        p.m()->sortieVillage();
        EXPECT_EQ(plateforme::ticks() - avant, 1500u);
        EXPECT_EQ(p.j()->getXDep(), c.x);
        EXPECT_EQ(p.j()->getYDep(), c.y);
        p.deroule();
        EXPECT_EQ(p.jeu.getZone(), c.cible);
        EXPECT_EQ(p.j()->getX(), c.x);
        EXPECT_EQ(p.j()->getY(), c.y);
    }
}

}  // namespace
