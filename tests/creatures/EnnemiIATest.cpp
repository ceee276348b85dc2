// Enemy behaviour: steps and their collisions, the modes, knock-back with
// falls and drowning, conveyors and contact damage.
#include "EnnemiBanc.h"
#include "Objet.h"

using banc::boite;
using S = SondeEnnemi;

namespace {
const int murVide = -1, murPlein = 1, murEau = 12;

// The base box is relative to the enemy's position, so both are shifted to map pixels first. The
// comparisons are strict: boxes 16 wide at x 100 and 116 touch without overlapping, since 116 <
// 100 + 16 is false.
bool chevauche(Ennemi* a, Ennemi* b) {
    SDL_Rect* za = a->getZoneBase()->getZone();
    SDL_Rect* zb = b->getZoneBase()->getZone();
    int ax = a->getX() + za->x, ay = a->getY() + za->y, bx = b->getX() + zb->x, by = b->getY() + zb->y;
    return ax < bx + zb->w && bx < ax + za->w && ay < by + zb->h && by < ay + za->h;
}
}  // namespace

TEST(EnnemiIA, AWalkerChasingAcrossAHoleStopsAtItsEdge) {
    banc::Partie p;
    // The hole spans columns 128 to 159 over the full height, so there is no way round. At x 127
    // the walker's leftmost column still has floor; one pixel further and none would.
    p.murs(128, 0, 32, 480, murVide);
    Ennemi* e = p.ennemi(1, 100, 100);
    p.place(200, 102);   // its bottom already level with the hero's feet
    for (int i = 0; i < 60; i++) p.image();
    EXPECT_EQ(e->getX(), 127) << "may stand partly over the hole, never all over it";
    EXPECT_EQ(e->getY(), 100);
    EXPECT_EQ(e->getDirection(), est);
}

TEST(EnnemiIA, KnockBack) {
    struct Cas {
        const char* cas;
        int type, code;
        bool mort;
        int fumees, plouf, xApres;
    };
    // The push starts at x 100: the walker goes 16 pixels, the boss 4 and type 71 none. A fall
    // leaves one projExplo and a drowning one projPlouf, never both.
    const Cas cas[] = {
        {"walker pushed onto a hole falls", 1, murVide, true, 1, 0, 116},
        {"walker pushed into water drowns", 1, murEau, true, 0, 1, 116},
        {"flyer over a hole", 71, murVide, false, 0, 0, 100},
        {"flying wall-passer over water", 13, murEau, false, 0, 0, 116},
        {"boss that cannot fly falls, with no reward", 28, murVide, true, 1, 0, 104},
        {"walker on dry ground", 1, 0, false, 0, 0, 116},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        banc::Partie p;
        p.place(400, 300);
        // murs() widens its box to whole 8-pixel cells, so 110 starts at column 104. With water,
        // the walker at 100 is still partly on floor, and the 16-pixel push takes it wholly off.
        p.murs(110, 0, 200, 480, c.code);
        if (c.code == murVide) p.murs(0, 0, 110, 480, murVide);   // a flyer already over the hole
        Ennemi* e = p.ennemi(c.type, 100, 100);
        e->pousse(est);
        EXPECT_EQ(e->getX(), c.xApres);
        EXPECT_EQ(e->getVie() == 0, c.mort);
        EXPECT_EQ(p.projectiles(projExplo), c.fumees);
        EXPECT_EQ(p.projectiles(projPlouf), c.plouf);
        EXPECT_EQ(p.jeu.getListeObjets()->size(), 0) << "no drop from a fall";
        EXPECT_EQ(p.j()->getEnnemi(c.type), 0) << "no bestiary entry";
        if (p.sons("tombe") >= 0) {
            EXPECT_EQ(p.sons("tombe"), c.fumees) << "a fall plays its sound";
        }
        p.jeu.getListeEnnemis()->revie();
        if (c.type == 28) {
            EXPECT_EQ(e->getVie(), 0) << "a fallen boss stays dead";
        }
    }
}

TEST(EnnemiIA, ASwimmerNeverLeavesTheWater) {
    banc::Partie p;
    // The water ends at column 127. The push is cut short at 112, after 12 pixels, rather than
    // refused outright.
    p.murs(0, 0, 128, 480, murEau);
    Ennemi* e = p.ennemi(21, 100, 100);
    e->pousse(est);
    EXPECT_EQ(e->getX(), 112);
    EXPECT_GT(e->getVie(), 0);
}

// The hole puzzle enemy goes on to the next stage by the room it fell in.
TEST(EnnemiIA, Type72InEachRegion) {
    struct Cas {
        int gauche, n;
        bool vivant;
        int x, y, fumees;
    };
    // The first four rooms store stages 1 to 4 and move the enemy, start position included. The
    // fifth kills it at 2880 + 100 + 16 = 2996, with smoke and a bestiary entry. In the room at 0
    // it dies with no flag, smoke or entry.
    const Cas cas[] = {{640, 1, true, 2176, 576, 0},   {1920, 2, true, 624, 1664, 0},
                       {320, 3, true, 1648, 1840, 0},  {1600, 4, true, 3104, 1776, 0},
                       {2880, 5, false, 2996, 100, 1}, {0, 0, false, 116, 100, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.gauche);
        banc::Partie p(2);
        // The hero's position picks the current region, so he is placed in the room under test,
        // and its left edge is asserted before the floor is taken away.
        p.entre(30, 3520, 1920, c.gauche + 200, 150);
        ASSERT_EQ(p.m()->regionValue(0), c.gauche);
        p.murs(c.gauche, 0, 320, 240, murVide);
        Ennemi* e = p.ennemi(72, c.gauche + 100, 100);
        e->pousse(est);
        EXPECT_EQ(e->getVie(), c.vivant ? 1 : 0);
        EXPECT_EQ(e->getX(), c.x);
        EXPECT_EQ(e->getY(), c.y);
        if (c.vivant) {
            EXPECT_EQ(e->getXDep(), c.x);
            EXPECT_EQ(e->getYDep(), c.y);
        }
        EXPECT_EQ(p.j()->getCoffre(10, 20), c.n);
        EXPECT_EQ(p.j()->getEnnemi(72), c.n == 5 ? 1 : 0);
        EXPECT_EQ(p.projectiles(projExplo), c.fumees);
    }
}

TEST(EnnemiIA, AWaitingEnemyWakesWhenTheHeroComesInRange) {
    // Each pair lies one pixel either side of a limit. The hero counts as a 16 x 16 box starting 8
    // below his y. Widened by 30, the enemy's box ends at 116 + 30 = 146, so x 145 is in and 146
    // out; it starts at 70, which 55 + 16 = 71 passes and 54 + 16 = 70 does not. Vertically it
    // runs from 91 to 167 and the same strict test applies.
    struct Cas {
        int hx, hy;
        bool reveille;
    };
    // Type 6 at (100, 100): base box (100, 121, 16, 16), range 30.
    const Cas cas[] = {{145, 100, true}, {146, 100, false}, {55, 100, true}, {54, 100, false},
                       {100, 68, true},  {100, 67, false},  {100, 158, true}, {100, 159, false}};
    for (const Cas& c : cas) {
        banc::Partie p;
        p.place(c.hx, c.hy);
        Ennemi* e = p.ennemi(6, 100, 100);
        e->IA();
        EXPECT_EQ(S::modeIA(e), c.reveille ? 1 : 3) << c.hx << "," << c.hy;
        EXPECT_EQ(S::portee(e), c.reveille ? 160 : 30);
        EXPECT_EQ(S::anim(e), c.reveille ? 0 : 10) << "the waiting pose is the cell after the last";
        EXPECT_EQ(e->getEffet(attaqueEpee), c.reveille ? reactionBlesse : reactionRecul);
    }
    // Types 13 and 18 keep their range and wait again once the hero leaves it.
    banc::Partie p;
    p.place(100, 100);
    Ennemi* e = p.ennemi(18, 100, 100);
    e->IA();
    EXPECT_EQ(S::modeIA(e), 1);
    EXPECT_EQ(S::portee(e), 70);
    p.place(400, 400);
    e->IA();
    EXPECT_EQ(S::modeIA(e), 3);
}

TEST(EnnemiIA, FacingAndTheChaseDeadZone) {
    // The chase compares centres in x and bottoms in y, the hero's being x + 8 and y + 24. At (80,
    // 82) he is 88 - 108 = -20 and 106 - 126 = -20 away, and such a tie faces vertically; at (60,
    // 95) it is -40 against -7, so the enemy faces west. The flyer's bottom, 115, is on target
    // when the hero's is 98 + 24 = 122.
    struct Cas {
        const char* cas;
        int type, hx, hy;
        int dx, dy;   // the step taken
        Direction dir;
    };
    // Type 1 at (100, 100): base-box centre x 108, bottom 126.
    const Cas cas[] = {
        {"centre and bottom on target: no step", 1, 100, 102, 0, 0, sud},
        {"diagonal above-left faces vertically", 1, 80, 82, -1, -1, nord},
        {"diagonal below-right faces vertically", 1, 120, 122, 1, 1, sud},
        {"mostly to the left", 1, 60, 95, -1, -1, ouest},
        {"a two-column layout always faces sideways", 12, 96, 40, -1, -1, ouest},
        {"a flyer aims seven pixels higher", 13, 108, 98, 0, 0, sud},   // 32 x 15, base (7, 0, 18, 15)
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        banc::Partie p;
        p.place(c.hx, c.hy);
        Ennemi* e = p.ennemi(c.type, 100, 100);
        const int x0 = e->getX(), y0 = e->getY();
        e->bouge();
        EXPECT_EQ(e->getX() - x0, c.dx);
        EXPECT_EQ(e->getY() - y0, c.dy);
        EXPECT_EQ(e->getDirection(), c.dir);
    }
}

TEST(EnnemiIA, ASpikeTrapInAOneTileGapTurnsEveryStep) {
    banc::Partie p;
    p.place(100, 100);
    // The walls leave a gap of exactly 16 pixels, y 96 to 111, so the trap cannot move and each
    // blocked step turns it; two turns bring back the starting direction.
    p.murs(200, 80, 16, 16, murPlein);
    p.murs(200, 112, 16, 16, murPlein);
    Ennemi* e = p.ennemi(17, 200, 96);
    const int avant = p.sons("pics");
    p.image();
    EXPECT_EQ(e->getY(), 96);
    EXPECT_EQ(e->getDirection(), sud) << "two steps a frame, two turns";
    if (avant >= 0) {
        EXPECT_EQ(p.sons("pics") - avant, 2);
    }
    // Out of view it turns without a sound.
    p.murs(600, 380, 16, 16, murPlein);
    p.murs(600, 412, 16, 16, murPlein);
    Ennemi* loin = p.ennemi(17, 600, 396);
    // The near trap is killed so that its turns cannot add to the sounds counted next.
    p.jeu.getListeEnnemis()->getSuivant()->mort();
    const int ensuite = p.sons("pics");
    p.image();
    EXPECT_EQ(loin->getDirection(), sud);
    if (ensuite >= 0) {
        EXPECT_EQ(p.sons("pics"), ensuite);
    }
}

TEST(EnnemiIA, ChasersNeverOverlapEachOtherButOverlapTheHero) {
    banc::Partie p;
    p.place(200, 200);
    Ennemi* a = p.ennemi(1, 150, 190);
    Ennemi* b = p.ennemi(1, 250, 190);
    Ennemi* c = p.ennemi(1, 200, 120);
    for (int i = 0; i < 120; i++) {
        p.image();
        ASSERT_FALSE(chevauche(a, b));
        ASSERT_FALSE(chevauche(a, c));
        ASSERT_FALSE(chevauche(b, c));
    }
    EXPECT_TRUE(p.jeu.isEnnemi(200, 208, 16, 16, 0)) << "one stands on the hero";
}

TEST(EnnemiIA, NotEvenAWallPasserLeavesTheRegion) {
    struct Cas {
        int x;
        Direction d;
        int xApres;
    } cas[] = {{615, est, 623}, {325, ouest, 320}};
    // The region runs from column 320 to 639. The push goes as far as the edge allows: 8 pixels
    // east from 615, 5 west from 325.
    for (const Cas& c : cas) {
        banc::Partie p(2);
        p.entre(30, 960, 240, 400, 100);
        ASSERT_EQ(p.m()->regionValue(0), 320);
        Ennemi* e = p.ennemi(12, c.x, 100);
        e->pousse(c.d);
        EXPECT_EQ(e->getX(), c.xApres) << "its base box stays inside the region";
    }
}

TEST(EnnemiIA, ConveyorsPushEveryWalkerOfTheList) {
    banc::Partie p;
    p.place(500, 400);
    for (int c = 0; c < 20; c++)
        for (int r = 0; r < 15; r++) p.m()->setMap(c, r, 3412);
    Ennemi* marcheurs[] = {p.ennemi(1, 20, 20), p.ennemi(3, 80, 20), p.ennemi(1, 140, 20)};
    Ennemi* volant = p.ennemi(13, 20, 100);
    // Types 13 and 17 are put in mode 1 so that waiting cannot be what spares them from the belt;
    // type 6 is left waiting to cover that case.
    S::modeIA(volant) = 1;
    Ennemi* attente = p.ennemi(6, 80, 100);
    Ennemi* pics = p.ennemi(17, 140, 100);
    S::modeIA(pics) = 1;
    Ennemi* mortE = p.ennemi(1, 200, 100);
    mortE->mort();
    p.jeu.testTapis();
    EXPECT_EQ(marcheurs[0]->getX(), 22);
    EXPECT_EQ(marcheurs[1]->getX(), 82);
    EXPECT_EQ(marcheurs[2]->getX(), 142);
    EXPECT_EQ(volant->getX(), 20);
    EXPECT_EQ(attente->getX(), 80);
    EXPECT_EQ(pics->getX(), 140);
    EXPECT_EQ(mortE->getX(), 200);
}

TEST(EnnemiIA, ContactHurtsTheHeroAndAVampireHeals) {
    banc::Partie p;
    p.place(200, 200);
    // The heal is worked out for a defence of 0, hence the assertion. Life goes from 10 to 10 + 12
    // = 22, below the maximum of 30, so the cap cannot hide part of it.
    p.j()->setBouclier(0);
    p.j()->setTunique(1);
    ASSERT_EQ(p.j()->getDefense(), 0);
    Ennemi* e = p.ennemi(63, 180, 170);
    S::vie(e) = 10;   // room to heal below its maximum of 30
    const int vie = p.j()->getVie();
    e->IA();
    EXPECT_LT(p.j()->getVie(), vie);
    EXPECT_EQ(e->getVie(), 22) << "force 6 against defence 0 heals 12";
}
