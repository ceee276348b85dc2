// Enemy shots, reinforcements, the falling trap and boxes fitted to the pose.
#include <cmath>

#include "EnnemiBanc.h"

using banc::boite;
using S = SondeEnnemi;

namespace {
// A flat copy of what a shot shows from outside, so a case can compare its kind and position
// without holding on to the list's own objects.
struct Tir {
    int type, x, y;
};
// The list's first node is only a head, so the walk starts at the one after it. Shots come out in
// list order, which the tests below read as firing order.
std::vector<Tir> tirs(banc::Partie& p) {
    std::vector<Tir> v;
    for (Snipe* s = p.jeu.getListeSnipes()->getSuivant(); s; s = s->getSuivant())
        v.push_back({s->getType(), s->getX(), s->getY()});
    return v;
}
}  // namespace

TEST(EnnemiTirs, AimedShotVelocity) {
    // Each case gives the offset from the shooter to its target and the velocity that offset must
    // produce.
    struct Cas {
        const char* cas;
        double dX, dY;
        double vx, vy;   // expected; NAN: check the speed along the line instead
    };
    // A shot along an axis moves 4 pixels a frame, and one off the axes has speed sqrt(12), about
    // 3.46. The diagonal splits that evenly: sqrt(6) on each axis, since 6 + 6 = 12. A target at
    // the same point has no direction at all, and the expected result is a shot straight down.
    const Cas cas[] = {
        {"straight below", 0, 50, 0, 4},
        {"straight above", 0, -50, 0, -4},
        {"beside, to the left", -80, 0, -4, 0},
        {"the same point", 0, 0, 0, 4},
        {"diagonal", 30, 30, std::sqrt(6.0), std::sqrt(6.0)},
        {"steep, up and left", -10, -200, NAN, NAN},
    };
    for (const Cas& c : cas) {
        double vx, vy;
        Ennemi::visee(c.dX, c.dY, vx, vy);
        // NAN never compares equal, even to itself, so isnan is what picks this branch. The slope
        // alone is not enough: -200 / -10 and 200 / 10 are both 20, so the two sign checks are
        // what tell up-left from down-right.
        if (std::isnan(c.vx)) {
            EXPECT_NEAR(std::hypot(vx, vy), std::sqrt(12.0), 1e-9) << c.cas;
            EXPECT_NEAR(vy / vx, c.dY / c.dX, 1e-9) << c.cas;
            EXPECT_LT(vx, 0) << c.cas;
            EXPECT_LT(vy, 0) << c.cas;
        } else {
            EXPECT_NEAR(vx, c.vx, 1e-9) << c.cas;
            EXPECT_NEAR(vy, c.vy, 1e-9) << c.cas;
        }
    }
}

TEST(EnnemiTirs, ShotsStartFromTheirPointOnlyWithTheHeroInRange) {
    struct Cas {
        const char* cas;
        int type;
        bool vise;
        Direction dir;
        int hx, hy;
        int typeTir, x, y;   // typeTir 0: no shot
    };
    // The shooter stands at (100, 100) in each row. Most shots leave from near its middle, such as
    // (108, 108) for the turret, while the bosses use points of their own. For the eye boss that
    // point depends on the facing: x is 136 to the west and 123 to the east. The two turret rows
    // differ only in the hero's y, 300 against 500, and the farther one must produce nothing.
    const Cas cas[] = {
        {"turret aims from its centre", 36, true, nord, 100, 300, 1, 108, 108},
        {"turret with the hero out of range", 36, true, nord, 100, 500, 0, 0, 0},
        {"fire-breather", 15, false, est, 200, 100, 2, 112, 115},
        {"spell caster, four pixels lower", 16, false, sud, 100, 200, 3, 108, 116},
        {"spear thrower", 27, false, ouest, 10, 100, 4, 108, 108},
        {"any other straight shot", 1, false, nord, 100, 40, 2, 108, 113},
        {"the shell boss from its mouth", 45, true, sud, 120, 300, 1, 133, 169},
        {"the eye boss, facing west", 76, true, ouest, 120, 300, 11, 136, 142},
        {"the eye boss, facing east", 76, true, est, 120, 300, 11, 123, 142},
        {"first twin", 73, true, est, 120, 300, 10, 175, 175},
        {"second twin", 74, true, ouest, 120, 300, 11, 125, 175},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        banc::Partie p(2, 640, 640);
        p.place(c.hx, c.hy);
        Ennemi* e = p.ennemi(c.type, 100, 100);
        // The facing is set before firing because the straight shots and the eye boss take their
        // starting point from it.
        e->setDirection(c.dir);
        if (c.vise) e->snipe();
        else e->tire();
        std::vector<Tir> v = tirs(p);
        // This has to be an ASSERT: v[0] is read below and does not exist when the list is empty.
        // A row with typeTir 0 ends here, with nothing more to compare.
        ASSERT_EQ(v.size(), c.typeTir ? 1u : 0u);
        if (!c.typeTir) continue;
        EXPECT_EQ(v[0].type, c.typeTir);
        EXPECT_EQ(v[0].x, c.x);
        EXPECT_EQ(v[0].y, c.y);
    }
}

// After the k-th hit: one rabbit spell, k shots of kind 6, then kind 5 again;
// each from 16 pixels below the centre.
TEST(EnnemiTirs, Type31ShotsAfterTwoHits) {
    banc::Partie p;
    p.place(100, 250);
    Ennemi* e = p.ennemi(31, 100, 100);
    // Both calls count as hits, so k is 2 and the five shots must be one of kind 7, two of kind 6,
    // then kind 5 for the rest.
    e->setVie(50);
    e->setVie(45);
    for (int i = 0; i < 5; i++) e->snipe();
    std::vector<Tir> v = tirs(p);
    ASSERT_EQ(v.size(), 5u);
    const int attendus[] = {7, 6, 6, 5, 5};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(v[i].type, attendus[i]) << i;
        EXPECT_EQ(v[i].y, 116 + 16) << i;
    }
}

TEST(EnnemiTirs, ReinforcementsWithFullAndShortMinionLists) {
    struct Cas {
        const char* cas;
        // The lives are listed in the order the minions follow the boss; rappele is an index into
        // the same order.
        std::vector<int> vies;   // the minions behind the boss
        int rappele;             // index brought back; -1 none
    };
    const Cas cas[] = {
        {"all three alive", {1, 1, 1}, -1},
        {"the first dead", {0, 1, 1}, 0},
        {"the last dead", {1, 1, 0}, 2},
        {"two dead: the first of them", {1, 0, 0}, 1},
        {"one minion, alive: the missing count as alive", {1}, -1},
        {"one minion, dead", {0}, 0},
        {"none behind it", {}, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        banc::Partie p;
        p.place(200, 150);
        // The boss is created first because its reinforcements are looked up among the enemies
        // that come after it in the list.
        Ennemi* boss = p.ennemi(57, 20, 20);
        std::vector<Ennemi*> m;
        for (size_t i = 0; i < c.vies.size(); i++) {
            m.push_back(p.ennemi(58, 100 + 20 * (int)i, 20));
            // The life is written straight into the field, so a minion is dead or alive as the
            // case wants without the side effects of setVie or mort.
            S::vie(m.back()) = c.vies[i];
        }
        boss->renfort();
        for (size_t i = 0; i < m.size(); i++) {
            // The minion brought back gets a single life point as both life and maximum, and
            // appears beside the hero at (200, 150) rather than where it died. The others must
            // keep their life and state, so a call that revived two of them would fail here.
            if ((int)i == c.rappele) {
                EXPECT_EQ(m[i]->getVie(), 1);
                EXPECT_EQ(m[i]->getVieMax(), 1);
                EXPECT_EQ(m[i]->getX(), 202);
                EXPECT_EQ(m[i]->getY(), 159);
                EXPECT_EQ(S::etat(m[i]), 240);
            } else {
                EXPECT_EQ(m[i]->getVie(), c.vies[i]);
                EXPECT_EQ(S::etat(m[i]), 0);
            }
        }
        // The sound is compared only when sons gives a count that is not negative.
        if (p.sons("tombe") >= 0) {
            EXPECT_EQ(p.sons("tombe"), c.rappele >= 0 ? 1 : 0);
        }
    }
}

TEST(EnnemiTirs, FittedBoxes) {
    struct Cas {
        const char* cas;
        int type;
        Direction dir;
        int anim;
        int chaine;   // 0 base box, 1 attack chain, 2 vulnerable chain
        int rang;
        std::vector<int> attendu;
    };
    // Boxes are x, y, width, height relative to the enemy's position, so a weapon held out to the
    // left has a negative x. The -1 row matters because -1 % 2 is -1 in C++, not 1: a test for odd
    // frames written as == 1 would miss it.
    const Cas cas[] = {
        {"soldier's weapon facing east at frame 1", 5, est, 1, 1, 1, {12, 19, 13, 5}},
        {"soldier's weapon facing north at frame 1", 5, nord, 1, 1, 1, {12, 1, 5, 13}},
        {"spearman's weapon facing west at frame 0", 44, ouest, 0, 1, 1, {-12, 14, 15, 7}},
        {"spearman's body facing west", 44, ouest, 0, 1, 0, {3, 0, 16, 26}},
        {"knight's weapon facing south at frame 1", 48, sud, 1, 1, 1, {0, 21, 5, 17}},
        {"knight's weapon facing west at frame 1", 48, ouest, 1, 1, 1, {-10, 18, 17, 5}},
        {"boss 60 facing north: second box", 60, nord, 0, 1, 1, {9, 39, 32, 24}},
        {"boss 60 facing north: vulnerable box", 60, nord, 0, 2, 0, {9, 39, 32, 24}},
        {"boss 50 facing south at frame 1", 50, sud, 1, 1, 0, {4, 0, 48, 36}},
        {"type 13 at frame 1", 13, sud, 1, 1, 0, {0, 0, 32, 15}},
        {"type 19's base box at frame 2", 19, sud, 2, 0, 0, {21, 0, 22, 32}},
        {"type 45's feet at frame -1 count as odd", 45, sud, -1, 1, 1, {0, 59, 16, 9}},
        {"type 45's feet at frame 2", 45, sud, 2, 1, 2, {50, 59, 16, 9}},
    };
    for (const Cas& c : cas) {
        banc::Partie p;
        Ennemi* e = p.ennemi(c.type, 100, 100);
        e->setDirection(c.dir);
        // The facing and the frame must both be in place before ajuste, which works out the boxes
        // from them.
        S::anim(e) = c.anim;
        e->ajuste();
        ZoneRect* z = c.chaine == 0 ? e->getZoneBase() : c.chaine == 1 ? e->getZonesAttaque() : e->getZonesVulnerables();
        EXPECT_EQ(boite(z, c.rang), c.attendu) << c.cas;
    }
}

// Invisible for frames 0 to 19, it jumps onto the hero at 20, comes down 4
// pixels a frame holding frame 29 until it lands, and rises again from 36,
// holding 39 until it is back up.
TEST(EnnemiTirs, TheFallingTrap) {
    banc::Partie p;
    p.place(200, 150);
    Ennemi* t = p.piege(51, 20, 20);
    // Counting starts at frame 0, so 19 steps stop on the last invisible frame, with the trap
    // still at its starting place.
    p.pas(t, 19);
    EXPECT_EQ(S::anim(t), 19);
    EXPECT_EQ(t->getX(), 20);
    p.pas(t);
    EXPECT_EQ(S::anim(t), 20);
    EXPECT_EQ(t->getX(), 196);
    EXPECT_EQ(t->getY(), 150);
    EXPECT_EQ(S::etat(t), 240);
    // Ten steps from frame 20 would reach 30, but the animation is held at 29. The height goes on
    // falling meanwhile: 240 - 10 * 4 = 200.
    p.pas(t, 10);
    EXPECT_EQ(S::anim(t), 29) << "waits at 29 until it has landed";
    EXPECT_EQ(S::etat(t), 200);
    int n = 0;
    // From 200 at 4 a frame the landing takes 50 frames. The limit of 100 keeps the test from
    // running for ever if the trap never lands.
    while (S::etat(t) > 0 && n < 100) {
        p.image();
        n++;
    }
    EXPECT_EQ(n, 50) << "4 pixels a frame";
    p.place(400, 300);   // out of its reach: a hero caught is sent back, and play stops for the iris
    for (int k = 0; k < 10 && S::anim(t) != 31; k++) p.pas(t);
    EXPECT_EQ(S::anim(t), 31);
    EXPECT_EQ(S::etat(t), 0);
    // Nine steps from 31 would reach 40, so the last one is spent waiting at 39. Steps 36, 37, 38,
    // 39 and the held one each raise it by 4, which gives 20.
    p.pas(t, 9);
    EXPECT_EQ(S::anim(t), 39) << "waits at 39 until it is back up";
    EXPECT_EQ(S::etat(t), 20);
}
