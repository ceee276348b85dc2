/*
 * Follows the hero through his changes of form: cursed, rabbit and frozen. Damage feeds the curse
 * gauge, a full gauge turns him, and kills in that form drain it until he turns back; graals raise
 * its maximum until the fifth ends the curse. The tests also watch the side effects, which are
 * texts, projectiles used as visual effects, defence and invincibility. Effects are counted
 * against a size taken beforehand, as the list may already hold others.
 */
#include <gtest/gtest.h>

#include "PartieJoueur.h"
#include "Projectile.h"
#include "Texte.h"

using test::PartieJoueur;

// Damage fills the anger gauge; a full gauge turns him, even by a fatal blow.
TEST(Formes, CurseTable) {
    struct Cas {
        const char* nom;
        int vie, jauge, coup;       // before: life of 6, gauge of 5
        bool vrak;
        int jaugeApres, vieApres;
    };
    const Cas cas[] = {
        {"fatal blow of 6", 6, 0, 6, true, 5, 0},
        {"blow of 2", 6, 0, 2, false, 2, 4},
        {"blow that fills it", 6, 3, 2, true, 5, 4},
        {"healing", 4, 3, -2, false, 3, 6},
    };
    for (const Cas& c : cas) {
        PartieJoueur p;
        Joueur* j = p.j();
        // Life must be set before the gauge: going from 6 to 4 in the healing row is itself damage
        // and would add 2 to the gauge, which the next line then overwrites with the row's value.
        j->setVie(c.vie);
        j->setVrakjauge(c.jauge);
        // The gauge grows by the life lost and stops at its maximum: a blow of 6 gives 5, while 3
        // + 2 fills it exactly. Healing leaves it alone.
        j->setVie(c.vie - c.coup);
        EXPECT_EQ(j->getVrak(), c.vrak) << c.nom;
        EXPECT_EQ(j->getVrakjauge(), c.jaugeApres) << c.nom;
        EXPECT_EQ(j->getVie(), c.vieApres) << c.nom;
        EXPECT_EQ(j->getTypeAnim() == animMort, c.vieApres == 0) << c.nom;
    }
}

TEST(Formes, EachKillInTheCursedFormEmptiesTheGaugeByOne) {
    PartieJoueur p;
    Joueur* j = p.j();
    j->setVrakjauge(5);
    ASSERT_TRUE(j->getVrak());
    for (int i = 0; i < 4; i++) j->setEnnemi(7);   // the same kind counts every time
    EXPECT_EQ(j->getVrakjauge(), 1);
    EXPECT_TRUE(j->getVrak());
    // Counted just before the last kill, so that only the effect of leaving the form is measured.
    int fumees = p.jeu.getListeProjectiles()->size();
    j->setEnnemi(8);
    EXPECT_EQ(j->getVrakjauge(), 0);
    EXPECT_FALSE(j->getVrak());
    EXPECT_EQ(p.jeu.getListeProjectiles()->size(), fumees + 1) << "one puff of smoke";
}

TEST(Formes, TheFifthGraalLiftsTheCurse) {
    PartieJoueur p;
    Joueur* j = p.j();
    // Each graal adds 5 to the gauge's maximum: 5 + 4 * 5 = 25, so it takes 25 to turn him below.
    for (int i = 0; i < 4; i++) j->setCristal(i);
    EXPECT_EQ(j->getVrakmax(), 25);
    EXPECT_TRUE(j->getVraktaven());
    j->setVrakjauge(25);
    ASSERT_TRUE(j->getVrak());
    j->setCristal(4);
    EXPECT_EQ(j->getVrakmax(), 30);
    EXPECT_FALSE(j->getVraktaven());
    EXPECT_FALSE(j->getVrak());
    EXPECT_EQ(j->getVrakjauge(), 0);
    j->setVie(1);
    EXPECT_EQ(j->getVrakjauge(), 0) << "damage no longer fills the gauge";
    EXPECT_EQ(j->nbCristaux(), 5);
}

TEST(Formes, TakingTheFormInAVillageWarns) {
    PartieJoueur p;
    p.jeu.setZone(50);
    p.j()->setVrak(true);
    ASSERT_TRUE(p.jeu.getText());
    EXPECT_EQ(p.jeu.getTexte()->getId(), 130);
}

TEST(Formes, TutorialTextOnlyWhileTheTutorialIsYoung) {
    for (int t = 0; t < 4; t++) {
        PartieJoueur p;
        p.jeu.setZone(2);
        p.j()->setTutoriel(t);
        p.j()->setVrak(true);
        EXPECT_EQ(p.jeu.getText(), t <= 1) << t;
        // A text opened by taking the form would still be up and would spoil the check on leaving
        // it.
        p.jeu.setText(false);
        p.j()->setVrak(false);
        EXPECT_FALSE(p.jeu.getText()) << "leaving the form says nothing";
    }
}

TEST(Formes, ACoatOfMailRaisesTheDefenceAtOnce) {
    PartieJoueur p;
    p.j()->setBouclier(1);
    EXPECT_EQ(p.j()->getDefense(), 1);
    p.j()->setTunique(2);
    EXPECT_EQ(p.j()->getDefense(), 2);
    p.j()->setBouclier(0);
    EXPECT_EQ(p.j()->getDefense(), 1);
}

TEST(Formes, RabbitAndFreezeMakeOneEffectEach) {
    PartieJoueur p;
    Joueur* j = p.j();
    int n = p.jeu.getListeProjectiles()->size();
    j->setInvincible(5);
    j->setLapin();
    j->setLapin();
    EXPECT_TRUE(j->isLapin());
    EXPECT_EQ(j->getInvincible(), 0);
    EXPECT_EQ(p.jeu.getListeProjectiles()->size(), n + 1);
    j->geler();
    // Freezing an already frozen hero clears his invincibility again but adds no second effect,
    // hence n + 2 in total: one for the rabbit, one for the ice.
    j->setInvincible(3);
    j->geler();
    EXPECT_EQ(p.jeu.getListeProjectiles()->size(), n + 2);
    EXPECT_EQ(j->getGel(), 30);
    EXPECT_TRUE(j->getImmo());
    EXPECT_EQ(j->getInvincible(), 0);
    j->degeler();
    EXPECT_EQ(j->getGel(), 0);
    EXPECT_FALSE(j->getImmo());
}

TEST(Formes, HurtEndsTheRabbit) {
    PartieJoueur p;
    p.j()->setLapin();
    p.j()->setTypeAnim(animTouche);
    EXPECT_FALSE(p.j()->isLapin());
    EXPECT_EQ(p.j()->getInvincible(), 1);
}

// Every picture is missing here: changing equipment and form must cope.
TEST(Formes, MissingPicturesDoNotCrash) {
    PartieJoueur p;
    Joueur* j = p.j();
    j->setEpee(3);
    j->setBouclier(3);
    j->setTunique(2);
    j->trouveObjet(invMasque, 2);
    // Shield and sword change both before and after this call, so each form goes through a change
    // of equipment before the loop enters every animation.
    j->setVrak(true);
    j->setBouclier(0);
    j->setEpee(0);
    j->setBouclier(2);
    for (int a = 0; a < NB_ANIMS; a++) {
        j->setTypeAnim(a);
        p.image();
    }
    j->draw2(10, 10, test::ecran());
}
