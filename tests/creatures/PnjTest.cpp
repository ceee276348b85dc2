/*
 * Runs the people of a village frame by frame and checks their scripted walks, their turning
 * toward the hero, their wandering and their return at a room reset. Each test builds its own
 * board, adds people through the game and advances only their list, so the hero moves only when a
 * test places him. The zone and the story progress decide whether a scripted walk starts, and must
 * therefore be set before the frames are run.
 */
#include <gtest/gtest.h>

#include "Pnj.h"
#include "Plateau.h"

using test::Plateau;

namespace {
// The hero is parked at (20, 400), far from the people the tests add, so that he neither draws
// their attention nor blocks their way by accident.
struct Village : Plateau {
    Village() : Plateau(1280, 480) { place(20, 400); }
    // A new person goes to the end of the list, so the last one is the one just added. The list
    // owns it; the pointer is only for looking.
    Pnj* ajoute(int id, int x, int y) {
        jeu.ajoutePnj(id, x, y, 0);
        return dernier(jeu.getListePnjs());
    }
    void marche(int frames) {
        for (int i = 0; i < frames; i++) tour(&Jeu::getListePnjs);
    }
};
}  // namespace

// The scripted walks, each at its moment of the story: where each ends,
// facing which way, and what it changes.
TEST(Pnj, ScriptedWalks) {
    // libere marks the people who wait until their still flag is cleared. A vie of 0 at the end
    // means that the person has left the scene.
    struct Cas {
        const char* nom;
        int id, zone, avancement, x, y;
        bool libere;
        int xFin, yFin, vie, avancementFin;
        Direction vue;
    } cas[] = {
        {"47 leaves eastward through the wall", 47, 1, 1, 600, 100, false, 648, 100, 0, 1, est},
        {"33 goes round to the door", 33, 2, 9, 1120, 300, false, 1112, 248, 1, 10, sud},
        {"46 walks down then left", 46, 2, 14, 300, 150, false, 216, 200, 1, 15, sud},
        {"49 once freed goes right then up", 49, 2, 0, 150, 120, true, 208, 64, 1, 0, sud},
        {"50 once freed goes left then up", 50, 2, 0, 150, 120, true, 96, 64, 1, 0, sud},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Village v;
        v.jeu.setZone(c.zone);
        v.j()->setAvancement(c.avancement);
        // The hero is held still in each case, so that the check at the end can tell which walk
        // sets him free.
        v.j()->setImmo(true);
        // This wall stands between 600 and 648, right across the path of 47, who must pass through
        // it.
        v.murs(620, 100, 8, 32, 1);
        Pnj* p = v.ajoute(c.id, c.x, c.y);
        v.marche(10);
        if (c.libere) {
            EXPECT_EQ(p->getX(), c.x) << "still until freed";
            EXPECT_EQ(p->getY(), c.y);
            p->setImmo(false);
        }
        // 200 frames are far more than the walks need, so this also shows that each one stops at
        // its end and does not start again.
        v.marche(200);
        EXPECT_EQ(p->getX(), c.xFin);
        EXPECT_EQ(p->getY(), c.yFin);
        EXPECT_EQ(p->getVie(), c.vie);
        EXPECT_EQ(v.j()->getAvancement(), c.avancementFin);
        if (c.vie) {
            EXPECT_EQ(p->getDirection(), c.vue);
        }
        EXPECT_EQ(v.j()->getImmo(), c.id != 47) << "only 47 frees the hero";
        EXPECT_TRUE(p->getImmo()) << "stands for good";
    }
}

// A guarded walker waits at an obstacle and goes on once the way is free.
TEST(Pnj, GuardedWalkWaitsForTheWay) {
    Village v;
    Pnj* p = v.ajoute(49, 150, 120);
    p->setImmo(false);
    v.murs(176, 120, 8, 16, 1);
    v.marche(40);
    // The wall begins at 176 and the person waits at 160. Once it is gone, the walk ends at 208,
    // the same x as in the table of scripted walks: the wait delays the walk without changing it.
    EXPECT_EQ(p->getX(), 160);
    v.murs(176, 120, 8, 16, 0);
    v.marche(60);
    EXPECT_EQ(p->getX(), 208);
}

// A person that is not still turns toward a hero whose centre comes within
// 23 pixels in both axes, and then does not wander; a still one never turns.
TEST(Pnj, TurnsTowardANearHero) {
    struct Cas {
        int hx, hy;
        bool proche;
        Direction vue;
    } cas[] = {
        {100, 110, true, sud}, {100, 80, true, nord}, {120, 100, true, est},
        {80, 100, true, ouest}, {123, 100, true, est}, {124, 100, false, sud},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.hx) + "," + std::to_string(c.hy));
        Village v;
        Pnj* errant = v.ajoute(1, 100, 100);
        Pnj* fixe = v.ajoute(2, 300, 300);
        v.place(c.hx, c.hy);
        v.marche(30);
        // With the hero too far away, nothing is asked of the first person, who is then free to
        // wander.
        if (c.proche) {
            EXPECT_EQ(errant->getDirection(), c.vue);
            EXPECT_EQ(errant->getX(), 100);
            EXPECT_EQ(errant->getY(), 100);
        }
        // The shift of 200 brings the hero as close to the still person at (300, 300) as he was to
        // the other one: (100, 110) becomes (300, 310).
        v.place(c.hx + 200, c.hy + 200);
        v.marche(30);
        EXPECT_EQ(fixe->getDirection(), sud);
        EXPECT_EQ(fixe->getX(), 300);
    }
}

// Wandering in a walled pocket, a person never steps onto the walls, the
// hero, a crate or another person.
TEST(Pnj, WandersOnlyOverFreeGround) {
    Village v;
    // A fixed seed makes the random walk the same at each run.
    plateforme::graine(7);
    // The whole map is walled first and the pocket cut out after it; in the other order the pocket
    // would be filled again. It spans 64 to 128 on both axes.
    v.murs(0, 0, 1280, 480, 1);
    v.murs(64, 64, 64, 64, 0);
    v.place(64, 88);  // his base box: (64, 96) 16x16
    v.jeu.ajouteCaisse(1, 112, 112);
    Pnj* a = v.ajoute(5, 90, 70);
    Pnj* b = v.ajoute(5, 90, 90);
    // True when the person's 13x16 box shares at least one pixel with the rectangle; boxes that
    // only touch at an edge do not overlap.
    auto chevauche = [](Pnj* p, int x, int y, int w, int h) {
        return p->getX() < x + w && x < p->getX() + 13 && p->getY() < y + h && y < p->getY() + 16;
    };
    int xs = 0;
    for (int i = 0; i < 1500; i++) {
        v.marche(1);
        for (Pnj* p : {a, b}) {
            EXPECT_TRUE(p->getX() >= 64 && p->getX() + 13 <= 128 && p->getY() >= 64 && p->getY() + 16 <= 128);
            EXPECT_FALSE(chevauche(p, 64, 96, 16, 16)) << "on the hero";
            EXPECT_FALSE(chevauche(p, 112, 112, 16, 16)) << "on the crate";
        }
        // The test is symmetric, so one check for each frame covers both people.
        EXPECT_FALSE(chevauche(a, b->getX(), b->getY(), 13, 16));
        xs |= 1 << (a->getX() - 64);
    }
    EXPECT_GT(__builtin_popcount(xs), 10) << "it does wander";
}

TEST(Pnj, RoomResetBringsPeopleBackExceptInZone20) {
    for (int zone : {2, 20}) {
        SCOPED_TRACE(zone);
        Village v;
        v.jeu.setZone(zone);
        Pnj* p = v.ajoute(47, 600, 100);
        // The walk of 47 needs zone 1 and progress 1, so the zone is switched just long enough to
        // send him away. It is set back before the reset, which reads the current zone to decide
        // whether people return.
        v.jeu.setZone(1);
        v.j()->setAvancement(1);
        v.marche(60);
        ASSERT_EQ(p->getVie(), 0);
        v.jeu.setZone(zone);
        v.jeu.getListePnjs()->revie();
        // In zone 20 he stays gone, at the end of his walk (648); elsewhere both his place and his
        // life come back.
        EXPECT_EQ(p->getX(), zone == 20 ? 648 : 600);
        EXPECT_EQ(p->getVie(), zone == 20 ? 0 : 1);
    }
}
