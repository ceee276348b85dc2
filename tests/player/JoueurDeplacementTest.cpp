/*
 * Moves the hero over small hand-made grounds and checks which steps are taken and what a refused
 * or special step sets off. terrain() prepares the ground, murs() paints rectangles of wall codes,
 * place() sets him down, and moveX or moveY then returns 1 for a step taken and 0 for one refused.
 * A refused step also starts a push that ripens on later ticks, so those tests mix moves with
 * tique(). The rest covers ice, conveyor tiles, deep water, and the return to the point where he
 * entered the zone.
 */
#include <gtest/gtest.h>

#include "PartieJoueur.h"
#include "Projectile.h"

using test::PartieJoueur;

namespace {
const int murPlein = 1, murVide = -1, murEau = 12, murGlace = 13;
}

// The region bounds a step on each side; the base box's lower half may pass
// the bottom edge.
TEST(Deplacement, RegionEdges) {
    struct Cas {
        const char* nom;
        int x, y, dx, dy;
        bool pris;
    };
    // The region is 320 by 240 and its limits are strict: from 301 the right side lands on 301 + 2
    // + 16 = 319 and passes, from 302 on 320 and is refused. Downwards 16 is added too, so 222 + 2
    // + 16 = 240 is refused.
    const Cas cas[] = {
        {"right edge reached", 302, 100, 2, 0, false},  // x + 2 + 16 = 320
        {"one pixel short of the right edge", 301, 100, 2, 0, true},
        {"left edge reached", 2, 100, -2, 0, false},     // x - 2 = 0, not above it
        {"one pixel inside the left edge", 3, 100, -2, 0, true},
        {"top edge reached", 100, 2, 0, -2, false},
        {"one pixel inside the top edge", 100, 3, 0, -2, true},
        {"bottom: y + 16 on the edge", 100, 222, 0, 2, false},
        {"bottom: y + 16 below it", 100, 214, 0, 2, true},
    };
    for (const Cas& c : cas) {
        PartieJoueur p;
        p.terrain();
        p.place(c.x, c.y);
        // A row moves along one axis, so a dx of 0 means the step is vertical.
        int r = c.dx ? p.j()->moveX(c.dx, 2) : p.j()->moveY(c.dy, 2);
        EXPECT_EQ(r == 1, c.pris) << c.nom;
        EXPECT_EQ(p.j()->getX(), c.pris ? c.x + c.dx : c.x) << c.nom;
        EXPECT_EQ(p.j()->getY(), c.pris ? c.y + c.dy : c.y) << c.nom;
    }
}

TEST(Deplacement, WallsStopAndAHalfHoleIsWalkable) {
    PartieJoueur p;
    p.terrain();
    // The wall begins at x 120. The first step ends at 104, where his 16-pixel box just touches it
    // (104 + 16 = 120); the second would overlap it.
    p.murs(120, 0, 16, 240, murPlein);
    p.place(102, 100, nord);
    EXPECT_EQ(p.j()->moveX(2, 2), 1);
    EXPECT_EQ(p.j()->moveX(2, 2), 0);
    EXPECT_EQ(p.j()->getX(), 104);

    p.murs(40, 0, 8, 240, murVide);   // a hole under half of the next box
    p.place(48, 100, nord);
    EXPECT_EQ(p.j()->moveX(-2, 2), 1);
    EXPECT_EQ(p.j()->getX(), 46);
}

// A blocked input step starts the push only on dry ground without ice, not
// charging, not a rabbit, not hurt; held for 9 more ticks it pushes.
TEST(Deplacement, PushConditions) {
    struct Cas {
        const char* nom;
        int mode;
        int sol;          // wall code under the hero
        bool charge, lapin, touche;
        bool pousse;
    };
    // The first row is the one that pushes. Each later row changes a single condition of it, so a
    // failure names the condition that is not respected.
    const Cas cas[] = {
        {"input step on dry ground", 1, 0, false, false, false, true},
        {"forced step", 2, 0, false, false, false, false},
        {"on ice", 1, murGlace, false, false, false, false},
        {"in deep water", 1, murEau, false, false, false, false},
        {"charging", 1, 0, true, false, false, false},
        {"rabbit", 1, 0, false, true, false, false},
        {"hurt", 1, 0, false, false, true, false},
    };
    for (const Cas& c : cas) {
        PartieJoueur p;
        p.terrain();
        Joueur* j = p.j();
        p.murs(120, 0, 16, 240, murPlein);
        // The strip from x 96 to 119 lies under him and stops at the wall, so the ground code
        // changes without opening the way east.
        p.murs(96, 0, 24, 240, c.sol);
        p.place(104, 100, est);
        if (c.charge) {
            j->setEpee(1);
            j->chargeSpin();
        }
        if (c.lapin) j->setLapin();
        j->setTypeAnim(c.touche ? animTouche : animMarche);
        EXPECT_EQ(j->moveX(2, c.mode), 0) << c.nom;
        for (int t = 0; t < 9; t++) {
            // A pose that ends by itself, such as the hurt one, leaves him standing. Walking is
            // set again as a held key would do, so he does not miss the push merely for having
            // stopped.
            if (j->getTypeAnim() == animImmo) j->setTypeAnim(animMarche);
            p.tique();
            j->moveX(2, c.mode);
        }
        EXPECT_EQ(j->getTypeAnim() == animPousse, c.pousse) << c.nom;
    }
}

namespace {
// A hero walking east against a wall: his step is refused.
void contreLeMur(PartieJoueur& p) {
    // At x 104 his right side is flush with the wall at 120, so the single step of 2 below is
    // refused. Its mode 1 marks an input step, the kind that may start a push.
    p.terrain();
    p.murs(120, 0, 16, 240, murPlein);
    p.place(104, 100, est);
    p.j()->setTypeAnim(animMarche);
    p.j()->moveX(2, 1);
}
}  // namespace

TEST(Deplacement, APushEndsWithTheCrateShoveAndStanding) {
    PartieJoueur p;
    contreLeMur(p);
    // After the refused step the count runs on ticks alone: the push pose shows at the 9th, lasts
    // through 13 more and ends on the 14th.
    p.tique(9);
    ASSERT_EQ(p.j()->getTypeAnim(), animPousse);
    p.tique(13);
    EXPECT_EQ(p.j()->getTypeAnim(), animPousse);
    p.tique();
    EXPECT_EQ(p.j()->getTypeAnim(), animImmo);
}

TEST(Deplacement, AnAllowedStepClearsThePush) {
    PartieJoueur p;
    contreLeMur(p);
    p.tique(5);
    // The way south along the wall is free, so this step is taken and drops the five ticks already
    // counted. Ten more ticks would otherwise pass the nine needed to push.
    p.j()->moveY(2, 1);
    p.tique(10);
    EXPECT_EQ(p.j()->getTypeAnim(), animMarche);
}

// Walking right on ice then stopping carries him on for elan / 4 frames.
TEST(Deplacement, IceSlide) {
    PartieJoueur p;
    p.terrain();
    Joueur* j = p.j();
    p.murs(0, 0, 320, 240, murGlace);
    p.place(40, 100, est);
    // He stands on the ice first, so the walk begins with no momentum. The 40 steps then account
    // for the whole distance: 40 + 40 x 2 = 120.
    for (int f = 0; f < 20; f++) p.image();   // standing on ice
    j->setTypeAnim(animMarche);
    for (int f = 0; f < 40; f++) {
        j->moveX(2, 1);
        p.image();
    }
    int x = j->getX();
    EXPECT_EQ(x, 120) << "a slide from a standstill moves nothing";
    j->setTypeAnim(animImmo);
    // The slide covers 16 x 2 = 32 pixels, from 120 to 152. The loop runs well beyond 16 frames so
    // that a slide that does not stop would show.
    for (int f = 0; f < 40; f++) p.image();
    EXPECT_EQ(j->getX(), x + 32) << "16 frames at his last step of 2 pixels";

    p.murs(0, 0, 320, 240, 0);   // off the ice every momentum is lost
    j->setTypeAnim(animMarche);
    for (int f = 0; f < 20; f++) {
        j->moveX(-2, 1);
        p.image();
    }
    j->setTypeAnim(animImmo);
    x = j->getX();
    for (int f = 0; f < 10; f++) p.image();
    EXPECT_EQ(j->getX(), x);
}

// The hero stands at (90, 96): the middle of his feet is on tile (6, 7), the
// left points of his body on tiles (5, 6) and (5, 7).
TEST(Deplacement, Conveyors) {
    struct Cas {
        const char* nom;
        int c, r, tuile;
        int dx, dy;
    };
    // His centre point is (98, 112), and 98 / 16 = 6 and 112 / 16 = 7 give tile (6, 7). The belts
    // up, down, left and right are four tile numbers apart from 3400; 3401 lies between two of
    // them and must not move him. A belt under the edge of his body carries him as well.
    const Cas cas[] = {
        {"centre up", 6, 7, 3400, 0, -2},
        {"centre down", 6, 7, 3404, 0, 2},
        {"centre left", 6, 7, 3408, -2, 0},
        {"centre right", 6, 7, 3412, 2, 0},
        {"centre in the span but no conveyor", 6, 7, 3401, 0, 0},
        {"edge touches a downward belt", 5, 7, 3404, 0, 2},
        {"edge touches a belt to the left", 5, 6, 3408, -2, 0},
        {"no belt", 6, 7, 12, 0, 0},
    };
    for (const Cas& c : cas) {
        PartieJoueur p;
        p.terrain();
        p.place(90, 96);
        p.jeu.getMonde()->setMap(c.c, c.r, c.tuile);
        p.j()->testTapis();
        EXPECT_EQ(p.j()->getX(), 90 + c.dx) << c.nom;
        EXPECT_EQ(p.j()->getY(), 96 + c.dy) << c.nom;
    }
}

TEST(Deplacement, NoConveyorWhileFallingOrLifting) {
    for (int a : {animChute, animSouleve}) {
        PartieJoueur p;
        p.terrain();
        p.place(96, 96);
        // His centre (104, 112) is on tile (6, 7), so the belt to the right would take him to x 98
        // in any state that allows it.
        p.jeu.getMonde()->setMap(6, 7, 3412);
        p.j()->setTypeAnim(a);
        p.j()->testTapis();
        EXPECT_EQ(p.j()->getX(), 96) << a;
    }
}

TEST(Deplacement, DeepWater) {
    struct Cas {
        const char* nom;
        bool palmes, lapin;
        int vie;
        int etat;
    };
    const Cas cas[] = {{"flippers", true, false, 6, animFlotte},
                       {"no flippers", false, false, 6, animNoyade},
                       {"rabbit with flippers", true, true, 6, animNoyade},
                       {"dead", true, false, 0, animMort}};
    for (const Cas& c : cas) {
        PartieJoueur p;
        Joueur* j = p.j();
        if (c.palmes) j->trouveObjet(invPalmes, 1);
        if (c.lapin) j->setLapin();
        // A dead hero must keep the death pose in deep water, though his splash still appears.
        if (c.vie == 0) j->mortel();
        int n = p.jeu.getListeProjectiles()->size();
        j->bigPlouf();
        EXPECT_EQ(j->getTypeAnim(), c.etat) << c.nom;
        EXPECT_EQ(p.jeu.getListeProjectiles()->size(), n + 1) << c.nom;
        j->setTypeAnim(animImmo);
        // A second call without antiPlouf() must add no splash; antiPlouf() below makes the next
        // one possible. The dead row skips this call.
        if (c.vie) j->bigPlouf();
        EXPECT_EQ(p.jeu.getListeProjectiles()->size(), n + 1) << c.nom << ": no second splash";
        j->antiPlouf();
        j->setTypeAnim(animImmo);
        j->bigPlouf();
        EXPECT_EQ(p.jeu.getListeProjectiles()->size(), n + 2) << c.nom;
    }
}

namespace {
// A hero who entered the zone at (60, 64) facing west and walked on.
Joueur* loinDeLEntree(PartieJoueur& p) {
    // The entry is recorded before he walks on to (200, 150), so position and facing must both
    // come back from the record.
    p.terrain();
    p.place(60, 64, ouest);
    p.j()->saveEmpl();
    p.place(200, 150);
    return p.j();
}
}  // namespace

TEST(Deplacement, RevivalAtTheEntryPoint) {
    PartieJoueur p;
    Joueur* j = loinDeLEntree(p);
    // Pending refills and the rabbit shape are set before he dies, to show that none of them
    // survives the revival.
    j->setBoostVie(4);
    j->setBoostMagie(4);
    j->setLapin();
    j->mortel();
    ASSERT_EQ(j->getTypeAnim(), animMort);
    j->revie();
    // Revival raises this count to 1, whereas a plain return to the entry point, tested below,
    // leaves it at 0.
    EXPECT_EQ(j->getMort(), 1);
    EXPECT_EQ(std::vector<int>({j->getX(), j->getY(), (int)j->getDirection()}), std::vector<int>({60, 64, ouest}));
    EXPECT_EQ(j->getVie(), j->getVieMax());
    EXPECT_EQ(j->getBoostVie(), 0);
    EXPECT_EQ(j->getBoostMagie(), 0);
    EXPECT_FALSE(j->isLapin());
    EXPECT_EQ(j->getInvincible(), 1);
    EXPECT_EQ(j->getTypeAnim(), animImmo);
}

TEST(Deplacement, ReturnToTheEntryPoint) {
    PartieJoueur p;
    Joueur* j = loinDeLEntree(p);
    j->restoreEmpl();
    EXPECT_EQ(std::vector<int>({j->getX(), j->getY(), (int)j->getDirection()}), std::vector<int>({60, 64, ouest}));
    EXPECT_EQ(j->getInvincible(), 1);
    EXPECT_EQ(j->getMort(), 0);
}
