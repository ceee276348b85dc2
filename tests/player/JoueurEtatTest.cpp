/*
 * Checks the hero's counters and equipment through their setters and getters, with no frame drawn:
 * life, magic, stocks, bounty, melodies, strength, defence, keys and spin charge. Each test builds
 * its own PartieJoueur, a new game in zone 29 with a maximum life of 6, and the expected numbers
 * start from those values. The setters are trusted with nothing: values past a bound are clamped,
 * while an index outside a record is dropped.
 */
#include <gtest/gtest.h>

#include "PartieJoueur.h"

using test::PartieJoueur;

TEST(Etat, HeartPiecesAddAHeartPerFourAndContainersAlways) {
    PartieJoueur p;
    Joueur* j = p.j();
    // Indices 13 to 28 are pieces and 0 to 12 containers. A heart is worth 2 points of maximum
    // life, so 6 becomes 8 at the fourth piece and 10 at the eighth.
    const int attendu[] = {6, 6, 6, 8, 8, 8, 8, 10};   // after pieces 13..20
    for (int i = 0; i < 8; i++) {
        j->setCoeur(13 + i);
        EXPECT_EQ(j->getVieMax(), attendu[i]) << "piece " << i + 1;
    }
    j->setCoeur(0);
    EXPECT_EQ(j->getVieMax(), 12);
    // Twelve more containers add 24 and the last eight pieces add 4: 12 + 24 + 4 lands exactly on
    // the cap of 40.
    for (int i = 1; i < 13; i++) j->setCoeur(i);
    for (int i = 21; i < 29; i++) j->setCoeur(i);
    EXPECT_EQ(j->nbQuarts(), 16);
    EXPECT_EQ(j->getVieMax(), 40);
    j->setCoeur(0);   // raises again whenever it is called, up to 40
    EXPECT_EQ(j->getVieMax(), 40);
}

TEST(Etat, AHeartRefillsLifeToTheNewMaximum) {
    PartieJoueur p;
    p.j()->setVie(3);
    p.j()->setCoeur(5);
    EXPECT_EQ(p.j()->getVieMax(), 8);
    // The refill is queued, not written into life at once: new maximum 8 less life 3 leaves 5
    // pending.
    EXPECT_EQ(p.j()->getBoostVie(), 5);
}

TEST(Etat, ClampsBringValuesToTheirBounds) {
    struct Cas {
        const char* nom;
        void (Joueur::*ecrit)(int);
        int (Joueur::*lit)();
        int valeur, attendu;
    };
    const Cas cas[] = {
        {"magic capacity 100", &Joueur::setMagieMax, &Joueur::getMagieMax, 100, 64},
        {"and magic filled", &Joueur::setMagieMax, &Joueur::getMagie, 100, 64},
        {"magic capacity 0", &Joueur::setMagieMax, &Joueur::getMagieMax, 0, 32},
        {"and magic filled", &Joueur::setMagieMax, &Joueur::getMagie, 0, 32},
        {"magic over the capacity", &Joueur::setMagie, &Joueur::getMagie, 40, 32},
        {"dreels over the purse", &Joueur::setRubis, &Joueur::getRubis, 1200, 999},
        {"negative arrows", &Joueur::setFleche, &Joueur::getFleche, -3, 0},
        {"arrows over the quiver", &Joueur::setFleche, &Joueur::getFleche, 31, 30},
        {"bombs over the bag", &Joueur::setBombe, &Joueur::getBombe, 11, 10},
        {"bomb capacity 1500", &Joueur::setBombeMax, &Joueur::getBombeMax, 1500, 999},
        {"arrow capacity -1", &Joueur::setFlecheMax, &Joueur::getFlecheMax, -1, 0},
    };
    for (const Cas& c : cas) {
        // A new game per row keeps the default capacities the rows are clamped to: 32 magic, 30
        // arrows, 10 bombs.
        PartieJoueur p;
        (p.j()->*c.ecrit)(c.valeur);
        EXPECT_EQ((p.j()->*c.lit)(), c.attendu) << c.nom;
    }
}

TEST(Etat, BountyIsPaidAsFarAsThePurseAllows) {
    PartieJoueur p;
    Joueur* j = p.j();
    for (int e : {0, 58, 1, 2, 3}) j->setEnnemi(e);
    EXPECT_EQ(j->nbEnnemis(), 3) << "kinds 0 and 58 do not count";
    EXPECT_EQ(j->getSolde(), 90);
    // Each kind earns 30, hence 90. With 980 in the purse and 10 pending, only 9 more fit under
    // 999, so the pending sum becomes 19 and 81 stays owed.
    j->setRubis(980);
    j->setBoostRubis(10);
    j->paye();
    EXPECT_EQ(j->getBoostRubis(), 19);
    EXPECT_EQ(j->getSolde(), 81);
}

TEST(Etat, MelodyIsUsableOnlyWhenKnownAndIdle) {
    PartieJoueur p;
    const bool attendu[] = {false, true, false, false};
    for (int e = 0; e < 4; e++) {
        p.j()->setMelodie(1, e);
        EXPECT_EQ(p.j()->hasMelodie(1), attendu[e]) << e;
    }
}

TEST(Etat, StrengthAndDefenceFollowTheForm) {
    PartieJoueur p;
    Joueur* j = p.j();
    EXPECT_EQ(j->getDefense(), 0);
    j->setVrak(true);
    EXPECT_EQ(j->getForce(), 0) << "no sword, no strength";
    EXPECT_EQ(j->getDefense(), 0);
    // Strength is the sword level, plus one when cursed. Defence is shield + tunic - 1, less one
    // when cursed, and stops at 0: 2 + 3 - 1 - 1 = 3 here.
    j->setEpee(2);
    EXPECT_EQ(j->getForce(), 3);
    j->setBouclier(2);
    j->setTunique(3);
    EXPECT_EQ(j->getDefense(), 3);
    j->setVrak(false);
    EXPECT_EQ(j->getDefense(), 4);
    EXPECT_EQ(j->getForce(), 2);
}

// Indices outside the records read 0 and write nothing, not even next door.
TEST(Etat, IndicesOutsideTheRecordsAreIgnored) {
    PartieJoueur p;
    Joueur* j = p.j();
    // Chests form a 15 by 35 table, where [0][35] would be the same cell as [1][0]; reading that
    // neighbour reveals an unchecked write.
    j->setCoffre(0, 35, 1);
    j->setCoffre(15, 0, 1);
    j->setCoffre(-1, 3, 1);
    EXPECT_EQ(j->getCoffre(1, 0), 0);
    EXPECT_EQ(j->getCoffre(14, 34), 0);
    EXPECT_EQ(j->getCoffre(0, 35), 0);
    j->setExplore(0, 20, 0);
    j->setExplore(0, 0, 10);
    j->setExplore(14, 0, 0);
    j->setExplore(-1, 0, 0);
    EXPECT_EQ(j->getExplore(0, 1, 0), 0);
    EXPECT_EQ(j->getExplore(0, 0, 10), 0);
    EXPECT_EQ(j->getExplore(13, 19, 9), 0);
    j->setCle(14, 0, 3);
    j->setCle(0, 4, 3);
    EXPECT_EQ(j->getCle(1, 0), 0);
    EXPECT_EQ(j->getCle(14, 0), 0);
    EXPECT_EQ(j->getCle(), 0) << "zone 29 is no dungeon";
    j->setCoeur(29);
    j->setCoeur(-1);
    EXPECT_EQ(j->getVieMax(), 6);
    j->setEnnemi(77);
    EXPECT_EQ(j->getEnnemi(77), 0);
    EXPECT_EQ(j->nbEnnemis(), 0);
    j->setCristal(5);
    EXPECT_EQ(j->nbCristaux(), 0);
    EXPECT_EQ(j->getVrakmax(), 5);
    j->trouveObjet(15, 1);
    j->setBouteille(3, 2);
    j->setMelodie(3, 1);
    EXPECT_EQ(j->hasObjet(15), 0);
    EXPECT_EQ(j->hasBouteille(3), 0);
    EXPECT_FALSE(j->hasMelodie(3));
    // The last valid room is still written, so the bounds are not one too tight.
    j->setExplore(13, 19, 9);
    EXPECT_EQ(j->getExplore(13, 19, 9), 1);
}

TEST(Etat, SmallKeysOfTheCurrentDungeon) {
    PartieJoueur p;
    p.j()->setCle(3, clePetite, 2);
    // Without arguments getCle follows the current zone; zone 18 belongs to dungeon index 3.
    p.jeu.setZone(18);
    EXPECT_EQ(p.j()->getCle(), 2);
}

TEST(Etat, SpinChargeNeedsASword) {
    PartieJoueur p;
    p.j()->chargeSpin();
    EXPECT_EQ(p.j()->getCharge(), 0);
    p.j()->setEpee(1);
    p.j()->chargeSpin();
    EXPECT_EQ(p.j()->getCharge(), 1);
    p.j()->dechargeSpin();
    EXPECT_EQ(p.j()->getCharge(), 0);
}
