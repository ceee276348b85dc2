// Loot: the small keys won by a room's fight, and the chickens' revenge.
#include <gtest/gtest.h>

#include "Attaques.h"
#include "Ennemi.h"
#include "Audio.h"
#include "Objet.h"
#include "Plateforme.h"
#include "Statut.h"
#include "ZonePartie.h"

namespace {

const int objetCle = 13;

// Opens the zone's map and sets the hero down inside the room whose top-left corner is (gauche,
// haut), so that this room becomes the current region. Each case builds its own, so loot, flags
// and enemies never carry over to the next.
struct Salle : test::Partie {
    Salle(int zone, int gauche, int haut) {
        carte(zone, 2880, 1440);
        entre(zone, gauche + 152, haut + 112);
    }
    // Takes the last node of the list as the enemy just added, which holds only while ajouteEnnemi
    // appends at the tail.
    Ennemi* ennemi(int type, int x, int y) {
        jeu.ajouteEnnemi(type, x, y);
        Ennemi* e = jeu.getListeEnnemis();
        while (e->getSuivant()) e = e->getSuivant();
        return e;
    }
    // Strikes until no life is left, giving up after 50 blows. A failed ASSERT_EQ leaves this
    // helper only: the calling test goes on to its own checks.
    void tue(Ennemi* e) {
        for (int i = 0; i < 50 && e->getVie() > 0; i++) {
            // No time passes between two blows here, so any invincibility left by the last one has
            // to be cleared by hand.
            e->setInvincible(0);
            jeu.tueEnnemi(e->getX() + 4, e->getY() + 4, attaqueEpee, 99, sud);
        }
        ASSERT_EQ(e->getVie(), 0);
    }
    // Counting starts after the list's first node, which these tests never take for loot.
    int cles() {
        int n = 0;
        for (Objet* o = jeu.getListeObjets()->getSuivant(); o; o = o->getSuivant()) n += o->getType() == objetCle;
        return n;
    }
};

TEST(Butin, AKeyRoomGivesItsKeyFromTheKillThatLeavesTheCountItWants) {
    struct Cas {
        int zone, gauche, haut;
        int ennemis;   // placed in the room, all of type 1
        int cleAuCoup; // the kill (1, 2, ...) that drops the key; 0: none
        // In this table ligne is the zone less 15: zone 20 gives 5, zone 23 gives 8.
        int ligne, n;  // the room's flag
        bool prise;    // the key was picked up before
    };
    const Cas cas[] = {
        {20, 960, 720, 2, 2, 5, 4, false},    // the kill that empties the room
        {20, 1600, 960, 3, 3, 5, 8, false},
        {20, 960, 720, 2, 0, 5, 4, true},     // once taken, never again
        {20, 2560, 0, 5, 1, 5, 11, false},    // four left
        {20, 2560, 0, 6, 2, 5, 11, false},
        {23, 2240, 0, 1, 1, 8, 16, false},
        {20, 320, 0, 1, 0, 5, 3, false},      // not a key room
    };
    for (const Cas& c : cas) {
        Salle s(c.zone, c.gauche, c.haut);
        ASSERT_EQ(s.m()->regionValue(0), c.gauche);
        ASSERT_EQ(s.m()->regionValue(1), c.haut);
        if (c.prise) s.j()->setCoffre(c.ligne, c.n, 1);
        std::vector<Ennemi*> v;
        // The whole group stands before the first blow, so kill i + 1 leaves ennemis - i - 1
        // alive.
        for (int i = 0; i < c.ennemis; i++) v.push_back(s.ennemi(1, c.gauche + 32 + 40 * i, c.haut + 48));
        for (int i = 0; i < c.ennemis; i++) {
            s.tue(v[i]);
            // The count must also stay at 1 after the drop. With five enemies in room (2560, 0)
            // the first kill leaves four and drops the key, and kills 2 to 5 must add no other.
            EXPECT_EQ(s.cles(), c.cleAuCoup && i + 1 >= c.cleAuCoup ? 1 : 0)
                << "zone " << c.zone << " room " << c.gauche << "," << c.haut << " kill " << i + 1;
        }
    }
}

TEST(Butin, TheKeyFallsAtTheCentreOfTheLastEnemy) {
    Salle s(20, 960, 720);
    Ennemi* e = s.ennemi(1, 1000, 800);
    s.tue(e);
    Objet* o = s.jeu.getListeObjets()->getSuivant();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->getType(), objetCle);
    // Half the enemy's size less 8 centres a 16 pixel square on it: an enemy 24 wide would put the
    // key at 1000 + 12 - 8 = 1004.
    EXPECT_EQ(o->getX(), 1000 + e->getW() / 2 - 8);
    EXPECT_EQ(o->getY(), 800 + e->getH() / 2 - 8);
}

TEST(Butin, InZone16OnlyTheGuardsKindWinsTheKey) {
    for (int type : {8, 1}) {
        Salle s(16, 1920, 240);
        s.ennemi(1, 2000, 300);   // another still alive: the count plays no part here
        s.tue(s.ennemi(type, 2100, 300));
        EXPECT_EQ(s.cles(), type == 8 ? 1 : 0) << type;
    }
}

// Seeds whose first draw of one in 12 falls on `voulu`.
unsigned graine(int voulu) {
    // Tries seeds 1 to 99999 in turn; 0 means none gave the wanted draw. The search itself uses up
    // draws, so the caller must seed again with the result.
    for (unsigned s = 1; s < 100000; s++) {
        plateforme::graine(s);
        if (plateforme::tirage(12) == voulu) return s;
    }
    return 0;
}

TEST(Butin, AnEnemyDropsFromItsSlotsOnlyWhatTheHeroCanUse) {
    struct Cas {
        int tirage;
        // Runs before the enemy is created, so purse and bag are settled when the loot is drawn.
        void (*prepare)(Joueur*);
        int objet;
    };
    // Enemy 1 holds a dreel, a bomb and five dreels in its three slots.
    const Cas cas[] = {
        {0, [](Joueur*) {}, objRubis1},
        {3, [](Joueur* j) { j->setRubis(j->getRubisMax()); }, 0},
        {5, [](Joueur*) {}, 0},   // a bomb, but no bag
        {5, [](Joueur* j) { j->trouveObjet(invBombes, 1); }, objBombe},
        {8, [](Joueur*) {}, objRubis5},
        {10, [](Joueur*) {}, 0},
    };
    for (const Cas& c : cas) {
        Salle s(2, 0, 0);
        c.prepare(s.j());
        Ennemi* e = s.ennemi(1, 100, 100);
        e->mort();
        // The search runs first, then its result reseeds the generator. This has to stay right
        // before donneObjet, whose first draw is then c.tirage; any draw in between would shift
        // it.
        plateforme::graine(graine(c.tirage));
        s.jeu.donneObjet(e);
        Objet* o = s.jeu.getListeObjets()->getSuivant();
        EXPECT_EQ(o ? o->getType() : 0, c.objet) << "draw " << c.tirage;
        if (o) {
            EXPECT_EQ(o->getX(), 100 + e->getW() / 2 - 8);
        }
    }
}

TEST(Butin, ABossPaysByItsZone) {
    struct Cas {
        int zone, type;
        bool autre;   // another enemy still alive in the room
        int objet, special;
        bool drapeau;
    };
    const Cas cas[] = {
        {15, 28, false, objReceptacle, specialEpee, false},
        {5, 28, false, objReceptacle, specialEpee, false},   // outdoors too
        {25, 28, true, 0, specialBoss, false},               // the last boss of the room pays
        {25, 28, false, objReceptacle, specialEpee, false},
        {28, 50, false, objUlmarch, specialEpee, false},
        {28, 28, false, 0, 0, true},
        {30, 28, false, 0, specialEpee, false},
    };
    for (const Cas& c : cas) {
        Salle s(c.zone, 0, 0);
        // Boss music and gauge are both switched on beforehand, so that their ending, or their
        // staying on while another enemy lives, can be seen.
        s.audio.playSpecial(specialBoss);
        s.jeu.getStatut()->setJauge(true);
        if (c.autre) s.ennemi(1, 200, 100);
        Ennemi* boss = s.ennemi(c.type, 100, 100);
        boss->mort();
        s.jeu.donneObjet(boss);
        Objet* o = s.jeu.getListeObjets()->getSuivant();
        EXPECT_EQ(o ? o->getType() : 0, c.objet) << "zone " << c.zone;
        // Without a mixer playSpecial has no effect and getSpecial stays 0, so the music is
        // compared only when audio is active.
        if (s.audio.isActif()) {
            EXPECT_EQ(s.audio.getSpecial(), c.special) << "zone " << c.zone;
        }
        EXPECT_EQ(s.jeu.getStatut()->getJauge(), c.autre) << "zone " << c.zone;
        // Row 13 is zone 28 less 15. Only the type 28 boss sets this flag there; type 50 in the
        // same zone leaves an object instead.
        EXPECT_EQ(s.j()->getCoffre(13, 10), c.drapeau ? 1 : 0);
    }
}

TEST(Butin, AChickenTooManyTimesHitStartsTheHenQuestOnce) {
    Salle s(7, 0, 0);
    s.jeu.poule();
    EXPECT_EQ(s.j()->getAsile(), 1);
    s.j()->setAsile(2);
    s.jeu.poule();
    EXPECT_EQ(s.j()->getAsile(), 2) << "a later hit does not restart it";
}

}  // namespace
