#include <gtest/gtest.h>

#include "Attaques.h"
#include "Plateau.h"
#include "Snipe.h"

using test::Coup;
using test::Plateau;

namespace {
struct Ciel : Plateau {
    Ciel() : Plateau(640, 480) {
        place(300, 400);
        jeu.setPhg(0, 0);
        j()->setEpee(2);
    }
    Snipe* tire(int type, double x, double y, double dx, double dy) {
        jeu.ajouteSnipe(type, x, y, dx, dy);
        return dernier(jeu.getListeSnipes());
    }
    void frame(int ms = 20) { tour(&Jeu::getListeSnipes, ms); }
    void frames(int n, int ms = 20) {
        for (int i = 0; i < n; i++) frame(ms);
    }
};
}  // namespace

// Sent back, a shot takes the sword's axis at its own speed; the other
// component stays.
TEST(Snipe, SentBackAlongTheSword) {
    struct Cas {
        double dx, dy;
        Direction epee;
        double ndx, ndy;
    } cas[] = {
        {3, 0, nord, 0, -3},   {-3, 0, sud, 0, 3},   {2, 1, est, 2, 1},    {2, 1, ouest, -2, 1},
        {2, -1, sud, 2, 1},    {0, 2, ouest, -2, 0}, {0.1, 0, nord, 0, -0.1f},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy) + " sword " + std::to_string(c.epee));
        Ciel k;
        Snipe* s = k.tire(1, 100, 100, c.dx, c.dy);
        EXPECT_EQ(s->renvoit(c.epee), 1);
        EXPECT_DOUBLE_EQ(s->getDx(), c.ndx);
        EXPECT_DOUBLE_EQ(s->getDy(), c.ndy);
        EXPECT_TRUE(s->getRenvoye());
        EXPECT_EQ(s->renvoit(c.epee), 0) << "only once";
    }
}

TEST(Snipe, WhichKindsTheSwordSendsBack) {
    for (int epee : {1, 2}) {
        Ciel k;
        k.j()->setEpee(epee);
        for (int type = 1; type <= 12; type++) {
            SCOPED_TRACE("sword " + std::to_string(epee) + " kind " + std::to_string(type));
            Snipe* s = k.tire(type, 100, 100, 2, 0);
            bool renvoyable = type == 1 || type == 3 || type == 5 || type >= 8;
            EXPECT_EQ(s->renvoit(nord), epee >= 2 && renvoyable ? 1 : 0);
        }
    }
}

// Kind 3 changes shape when it turns.
TEST(Snipe, SentBackBeamTurnsItsBox) {
    Ciel k;
    Snipe* s = k.tire(3, 100, 100, 3, 0);
    EXPECT_EQ(s->getW(), 8);
    EXPECT_EQ(s->getH(), 16);
    s->renvoit(sud);
    EXPECT_EQ(s->getW(), 16);
    EXPECT_EQ(s->getH(), 8);
}

// A shot hurts the hero with its box, centred on it, and then ends; sent
// back, it also strikes enemies and still hurts the hero.
TEST(Snipe, StrikesTheHeroAndOnceSentBackTheEnemies) {
    Ciel k;
    Snipe* s = k.tire(5, 100, 100, 2, 1);
    k.frame();
    ASSERT_EQ(k.coups.degat.size(), 1u);
    const Coup& d = k.coups.degat[0];
    EXPECT_EQ((std::vector<int>{d.x, d.y, d.w, d.h, d.type, d.force, d.d, d.recul}),
              (std::vector<int>{94, 93, 16, 16, attaqueEnnemi, 7, est, 16}));
    EXPECT_TRUE(k.coups.epee.empty()) << "not sent back: enemies are safe";
    s->renvoit(ouest);
    k.frame();
    ASSERT_EQ(k.coups.epee.size(), 1u);
    EXPECT_EQ(k.coups.epee[0].d, ouest);
    EXPECT_EQ(s->getVie(), 1);
    k.coups.reponseDegat = [](const Coup&) { return 1; };
    k.frame();
    EXPECT_EQ(s->getVie(), 0);
}

TEST(Snipe, SentBackShotEndsOnAStrike) {
    Ciel k;
    Snipe* s = k.tire(1, 100, 100, 2, 0);
    s->renvoit(est);
    k.coups.reponseEpee = [](const Coup&) { return 1; };
    k.frame();
    EXPECT_EQ(s->getVie(), 0);
}

// Raised by a ledge, a shot passes over walls and strikes nothing.
TEST(Snipe, RaisedShotPassesOverWallsHarmlessly) {
    Ciel k;
    k.murs(104, 96, 8, 8, 5);  // going east: up
    k.murs(120, 96, 8, 8, 1);
    Snipe* s = k.tire(1, 100, 100, 2, 0);
    k.frames(2);
    EXPECT_EQ(s->getHauteur(), 1);
    int hero = (int)k.coups.degat.size();
    k.frames(15);
    EXPECT_EQ(s->getVie(), 1);
    EXPECT_GT(s->getX(), 128);
    EXPECT_EQ((int)k.coups.degat.size(), hero) << "no harm above ground";
}

// While play is stopped a shot neither moves nor animates, but it is drawn
// and it still hurts.
TEST(Snipe, StoppedShotsStillHurt) {
    Ciel k;
    Snipe* s = k.tire(1, 100, 100, 2, 0);
    k.jeu.setStop(true);
    test::efface(test::ecran());
    k.frames(5);
    EXPECT_EQ(s->getX(), 100);
    EXPECT_EQ(k.coups.degat.size(), 5u);
    EXPECT_TRUE(test::dessine(test::ecran(), 96, 96, 8, 8));
}

// A shot ends on the frame its next centre would reach the region's bound.
TEST(Snipe, EndsAtTheRegionsEdge) {
    Ciel k;
    Snipe* s = k.tire(4, 4.5, 100, -1.5, 0);
    k.frames(2);
    EXPECT_EQ(s->getVie(), 1);
    EXPECT_EQ(s->getX(), 1);
    k.frame();
    EXPECT_EQ(s->getVie(), 0);
}

// The column stays where it is made, hurts each frame it overlaps the hero
// and ends after its five steps; made on a wall it ends at once.
TEST(Snipe, ColumnStaysHurtsAndEnds) {
    Ciel k;
    Snipe* s = k.tire(6, 200, 100, 3, 3);
    int pas = 0;
    while (s->getVie() && pas < 10) {
        k.frame(121);
        pas++;
    }
    EXPECT_EQ(pas, 5);
    EXPECT_EQ(s->getX(), 200);
    ASSERT_EQ(k.coups.degat.size(), 5u);
    EXPECT_EQ((std::vector<int>{k.coups.degat[0].x, k.coups.degat[0].y, k.coups.degat[0].w, k.coups.degat[0].h}),
              (std::vector<int>{159, 100, 83, 148}));

    Ciel m;
    m.murs(200, 100, 8, 8, 1);
    Snipe* t = m.tire(6, 200, 100, 0, 0);
    m.frame();
    EXPECT_EQ(t->getVie(), 0);
}

// The bouncing spell never ends on a refused move: it turns back along
// the walled component (leaving the region counts as a wall), or along
// both; it never sinks below the ground nor waits for good.
TEST(Snipe, BouncingSpell) {
    struct Mur {
        int x, y, w, h, code;
    };
    const Mur droite = {104, 96, 8, 16, 1}, dessous = {96, 104, 16, 8, 11}, rien = {0, 0, 0, 0, 0};
    struct Cas {
        const char* nom;
        double x, y, dx, dy;
        Mur a, b;
        double ndx, ndy;
    } cas[] = {
        {"wall on the right", 102, 102, 3, 2, droite, rien, -3, 2},
        {"post below", 102, 102, 3, 2, dessous, rien, 3, -2},
        {"corner", 102, 102, 3, 3, droite, dessous, -3, -3},
        {"diagonal cell only", 102, 102, 3, 3, {104, 104, 8, 8, 1}, rien, -3, -3},
        {"exactly on the bound", 3, 100, -3, 2, rien, rien, 3, 2},
        {"lowering ledge", 102, 100, 3, 0, {104, 96, 8, 8, 6}, rien, -3, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Ciel k;
        for (const Mur& m : {c.a, c.b})
            if (m.w) k.murs(m.x, m.y, m.w, m.h, m.code);
        Snipe* s = k.tire(7, c.x, c.y, c.dx, c.dy);
        k.frame();
        EXPECT_EQ(s->getVie(), 1);
        EXPECT_DOUBLE_EQ(s->getDx(), c.ndx);
        EXPECT_DOUBLE_EQ(s->getDy(), c.ndy);
        EXPECT_EQ(s->getHauteur(), 0);
        EXPECT_EQ(s->getX(), (int)c.x) << "refused: it stays this frame";
        k.frame();
        EXPECT_NE(s->getX() * 1000 + s->getY(), (int)c.x * 1000 + (int)c.y) << "and leaves on the next";
    }
}
