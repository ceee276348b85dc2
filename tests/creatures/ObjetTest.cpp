/*
 * Exercises items lying on the ground: what taking them gives, which of them a room reset keeps,
 * and when and at what size they are drawn. Tests add items with ajouteObjet() and reach them
 * through the game's linked list. ramasse() applies the effect and sets the item's life to 0 but
 * leaves it linked; a later draw() of the list removes it. The effect can depend on the current
 * zone and region, so these are set before the item is taken.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Objet.h"
#include "Plateau.h"
#include "Texte.h"

using test::Plateau;

namespace {
// The list begins with a head that is not an item, so the first item is its successor. Callers add
// one before using the result.
Objet* premier(Jeu& jeu) { return jeu.getListeObjets()->getSuivant(); }
}  // namespace

// Each kind taken from the ground: what it gives, the sound it plays itself
// and the found text it opens (whose own sound is happy.ogg).
TEST(Objet, PickUpTable) {
    // avant prepares the hero before the pick-up. effet has to run last because it may change the
    // game itself: the relic's closes text 195 and opens 223, which would spoil the check on the
    // text id.
    struct Cas {
        const char* nom;
        int type, num, zone;
        std::function<void(Joueur*)> avant;
        std::function<bool(Plateau&)> effet;   // read after the text checks
        const char* son;  // "" for none
        int texte;        // 0 for none
    };
    auto rien = [](Joueur*) {};
    // Arrows come in fives: 2 + 5 = 7, while 28 + 5 = 33 is held at 30. Hearts and jars fill a
    // boost rather than the gauge at once, so a hero with 3 life still has 3 right after taking a
    // heart. For hearts and big jars the sound also depends on whether the gauge was full.
    const Cas cas[] = {
        {"one dreel", objRubis1, 0, 2, rien, [](Plateau& p) { return p.j()->getRubis() == 1; }, "dreel.ogg", 0},
        {"five dreels", objRubis5, 0, 2, rien, [](Plateau& p) { return p.j()->getRubis() == 5; }, "dreel.ogg", 0},
        {"twenty dreels", objRubis20, 0, 2, rien, [](Plateau& p) { return p.j()->getRubis() == 20; }, "dreel.ogg",
         0},
        {"heart at full life", objCoeur, 0, 2, rien, [](Plateau& p) { return p.j()->getBoostVie() == 2; },
         "heart.ogg", 0},
        {"heart below full life", objCoeur, 0, 2, [](Joueur* j) { j->setVie(3); },
         [](Plateau& p) { return p.j()->getBoostVie() == 2 && p.j()->getVie() == 3; }, "", 0},
        {"arrows", objFleches, 0, 2, [](Joueur* j) { j->setFleche(2); },
         [](Plateau& p) { return p.j()->getFleche() == 7; }, "item.ogg", 0},
        {"arrows clamped", objFleches, 0, 2, [](Joueur* j) { j->setFleche(28); },
         [](Plateau& p) { return p.j()->getFleche() == 30; }, "item.ogg", 0},
        {"bomb", objBombe, 0, 2, rien, [](Plateau& p) { return p.j()->getBombe() == 1; }, "item.ogg", 0},
        {"small jar", objPetiteMagie, 0, 2, [](Joueur* j) { j->setMagie(0); },
         [](Plateau& p) { return p.j()->getBoostMagie() == 4; }, "item.ogg", 0},
        {"big jar at full magic", objGrandeMagie, 0, 2, rien,
         [](Plateau& p) { return p.j()->getBoostMagie() == 8; }, "item.ogg", 0},
        {"big jar below full", objGrandeMagie, 0, 2, [](Joueur* j) { j->setMagie(10); },
         [](Plateau& p) { return p.j()->getBoostMagie() == 8; }, "charge.ogg", 0},
        {"piece of heart sets its own flag", objQuartCoeur, 20, 2, rien,
         [](Plateau& p) { return p.j()->getCoeur(20) == 1 && p.j()->getCoeur(19) == 0 && p.j()->nbQuarts() == 1; },
         "", 3},
        {"sword", objEpee, 0, 2, rien, [](Plateau& p) { return p.j()->getEpee() == 0; }, "", 131},
        {"graal in zone 17", objGraal, 0, 17, rien,
         [](Plateau& p) { return p.j()->hasCristal(1) && p.j()->nbCristaux() == 1; }, "", 137},
        {"graal elsewhere", objGraal, 0, 16, rien, [](Plateau& p) { return p.j()->nbCristaux() == 0; }, "", 0},
        {"Dawnbrand", objDawnbrand, 0, 2, rien, [](Plateau& p) { return p.j()->getCoeur(7) == 1; }, "", 260},
        {"key in zone 23", objCle, 0, 23, rien, [](Plateau& p) { return p.j()->getCoffre(8, 16) == 1; }, "", 135},
        {"key in zone 28", objCle, 0, 28, rien, [](Plateau& p) { return p.j()->getCoffre(13, 8) == 1; }, "", 135},
        {"key in an unlisted room of zone 20", objCle, 0, 20, rien,
         [](Plateau& p) {
             // Row 5 holds zone 20's key flags. In a room the zone does not list, the key is taken
             // and its text opens, yet none of the 35 may be set.
             for (int n = 0; n < 35; n++)
                 if (p.j()->getCoffre(5, n)) return false;
             return true;
         },
         "", 135},
        {"relic", objUlmarch, 0, 2, rien,
         [](Plateau& p) {
             // Nothing is given at once: the ending starts when its text closes.
             if (p.audio.getSpecial() == specialFin) return false;
             p.jeu.finTexte(195);
             return p.audio.getSpecial() == specialFin && p.jeu.getText() && p.jeu.getTexte()->getId() == 223;
         },
         "", 195},
        {"bow", objArc, 0, 2, rien, [](Plateau& p) { return p.j()->hasObjet(invArc) == 0; }, "", 151},
        {"heart container of dungeon 3", objReceptacle, 0, 17, rien,
         [](Plateau& p) { return p.j()->getCoeur(2) == 1 && p.j()->getVieMax() == 8; }, "", 136},
    };
    // Each row is checked against all four sounds, so a wrong extra one fails as well as a lacking
    // one. happy.ogg is counted apart because it comes with the text.
    const char* sons[] = {"dreel.ogg", "heart.ogg", "item.ogg", "charge.ogg"};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Plateau p;
        c.avant(p.j());
        p.jeu.setZone(c.zone);
        // Forgets whatever the preparation played, so that the counts cover the pick-up alone.
        p.oublieSons();
        p.jeu.ajouteObjet(c.type, 40, 40, c.num, 1);
        premier(p.jeu)->ramasse();
        EXPECT_EQ(premier(p.jeu)->getVie(), 0) << "taken in every case";
        for (const char* s : sons) EXPECT_EQ(p.sons(s), std::string(c.son) == s ? 1 : 0) << s;
        EXPECT_EQ(p.jeu.getText(), c.texte != 0);
        if (c.texte) {
            EXPECT_EQ(p.jeu.getTexte()->getId(), c.texte);
            EXPECT_EQ(p.sons("happy.ogg"), 1);
        }
        EXPECT_TRUE(c.effet(p));
    }
}

// Zone 20 names its rooms by the region's corner.
TEST(Objet, KeyInAListedRoomOfZone20SetsThatRoomsFlag) {
    Plateau p;
    p.jeu.setZone(20);
    p.place(1000, 800);
    // The region is worked out from the hero's position, so he must be placed first: with rooms of
    // 320 x 240, (1000, 800) falls in the one whose corner is (960, 720).
    p.monde()->detRegion(20);
    ASSERT_EQ(p.monde()->regionValue(0), 960);
    ASSERT_EQ(p.monde()->regionValue(1), 720);
    p.jeu.ajouteObjet(objCle, 1000, 800, 0, 1);
    premier(p.jeu)->ramasse();
    EXPECT_EQ(p.j()->getCoffre(5, 4), 1);
    EXPECT_EQ(p.j()->getCoffre(5, 5), 0);
}

// The room reset keeps what the zone placed and deletes every drop, also
// drops next to each other and a drop right behind a persistent item.
TEST(Objet, RoomResetDeletesEveryDrop) {
    Plateau p;
    // The index doubles as the item's number, so the survivors name themselves. The pattern puts
    // two drops together at the head, one between persistent items and one at the tail; a walk
    // that skipped the neighbour of a deleted item would leave number 1 behind.
    const int persistants[] = {0, 0, 1, 0, 1, 1, 0};
    for (int i = 0; i < 7; i++) p.jeu.ajouteObjet(objRubis1, 16 * i, 40, i, persistants[i]);
    p.jeu.getListeObjets()->revie();
    std::vector<int> restent;
    for (Objet* o = premier(p.jeu); o; o = o->getSuivant()) restent.push_back(o->getNum());
    EXPECT_EQ(restent, (std::vector<int>{2, 4, 5}));
}

// [taken, taken, on the ground]: one taken item leaves the list per frame,
// neither is drawn, the last one is.
TEST(Objet, WalkRemovesOneTakenItemPerFrameAndDrawsNone) {
    Plateau p;
    for (int i = 0; i < 3; i++) p.jeu.ajouteObjet(objBombe, 40 + 40 * i, 40, i, 1);
    // A taken item stays linked until the list is drawn, so the second can still be reached
    // through the first. In frame 1 one of the two is therefore still in the list and must not be
    // painted.
    premier(p.jeu)->ramasse();
    premier(p.jeu)->getSuivant()->ramasse();
    p.jeu.setPhg(0, 0);
    SDL_Surface* e = test::ecran();
    for (int frame = 1; frame <= 2; frame++) {
        SCOPED_TRACE(frame);
        test::efface(e);
        p.jeu.getListeObjets()->draw(e);
        EXPECT_EQ(p.jeu.getListeObjets()->size(), 3 - frame);
        EXPECT_FALSE(test::dessine(e, 40, 40, 16, 17));
        EXPECT_FALSE(test::dessine(e, 80, 40, 16, 17));
        EXPECT_TRUE(test::dessine(e, 120, 40, 16, 17));
    }
}

// Under a liftable tile an item is neither drawn nor animated.
TEST(Objet, HiddenUnderAStoneUntilItIsLifted) {
    Plateau p;
    p.jeu.setPhg(0, 0);
    p.monde()->setMap(2, 2, 30);  // the cell holding the item's centre
    p.jeu.ajouteObjet(objRubis1, 32, 32, 0, 1);
    SDL_Surface* e = test::ecran();
    Objet* o = premier(p.jeu);
    // The ten draws span 600 ms of game time, so an item that showed up only at a later animation
    // step would be caught too.
    for (int i = 0; i < 10; i++) {
        plateforme::avance(60);
        test::efface(e);
        o->draw(e);
    }
    EXPECT_FALSE(test::dessine(e, 32, 32, 16, 17));
    // Only the map cell changes: the item is not told, and its next draw must find the tile gone.
    p.monde()->setMap(2, 2, 0);
    test::efface(e);
    o->draw(e);
    EXPECT_TRUE(test::dessine(e, 32, 32, 16, 17));
}

// Sizes taken from the drawn cell.
TEST(Objet, DrawnCellSizes) {
    Plateau p;
    p.jeu.setPhg(0, 0);
    p.jeu.ajouteObjet(objDawnbrand, 0, 0, 0, 1);
    p.jeu.ajouteObjet(objUlmarch, 40, 0, 0, 1);
    // The draw has to come before the sizes are read, since it is what settles them.
    p.jeu.getListeObjets()->draw(test::ecran());
    Objet* a = premier(p.jeu);
    EXPECT_EQ(a->getW(), 16);
    EXPECT_EQ(a->getH(), 22);
    EXPECT_EQ(a->getSuivant()->getW(), 26);
    EXPECT_EQ(a->getSuivant()->getH(), 25);
}
