/*
 * Plays the hero through short scripted games and checks his counters and animation states after a
 * known number of frames or ticks. Each test builds its own PartieJoueur, sets the hero up through
 * his setters, then advances with image() for one drawn frame or tique() for animation ticks.
 * Refills, charge, invincibility and poses all move on the same tick, so the tests count ticks
 * exactly and often stop one short of a change. The fall table is a static function and is tested
 * directly, without a game.
 */
#include <gtest/gtest.h>

#include "PartieJoueur.h"

using test::PartieJoueur;

// At 20 ms a frame the 40 ms tick comes every third frame (more than 40 ms,
// not 40 or more); the spin steps every frame.
TEST(Animation, TickEveryThirdFrameAndEveryFrameInTheSpin) {
    PartieJoueur p;
    Joueur* j = p.j();
    j->setTypeAnim(animMarche);
    std::vector<int> ticks;
    for (int f = 1; f <= 9; f++) {
        int avant = j->getInvincible();
        // Put back to 1 before every frame, so reading 2 afterwards means that this very frame
        // carried a tick.
        j->setInvincible(1);
        p.image();
        if (j->getInvincible() == 2) ticks.push_back(f);
        (void)avant;
    }
    EXPECT_EQ(ticks, (std::vector<int>{3, 6, 9}));

    j->setInvincible(0);
    j->setEpee(1);
    j->setTypeAnim(animSpin);
    int frames = 0;
    // The limit of 100 turns a spin that never ends into a failed count instead of an endless
    // loop.
    while (j->getTypeAnim() == animSpin && frames < 100) {
        p.image();
        frames++;
    }
    EXPECT_EQ(frames, 31) << "31 frames of spin in 31 drawn frames";
}

TEST(Animation, StopFlagHoldsAnimationRefillsInvincibilityAndCharge) {
    PartieJoueur p;
    Joueur* j = p.j();
    j->setEpee(1);
    j->chargeSpin();
    j->setTypeAnim(animMarche);
    j->setInvincible(1);
    j->setVie(3);
    j->setBoostVie(2);
    j->setBoostRubis(5);
    // While the flag is set ten ticks change nothing, yet the refills stay pending. The first tick
    // after it is cleared moves each counter by one: charge 1 to 2, life 3 to 4, rubies 0 to 1.
    p.jeu.setStop(true);
    p.tique(10);
    EXPECT_EQ(j->getCharge(), 1);
    EXPECT_EQ(j->getInvincible(), 1);
    EXPECT_EQ(j->getVie(), 3);
    EXPECT_EQ(j->getRubis(), 0);
    p.jeu.setStop(false);
    p.tique();
    EXPECT_EQ(j->getCharge(), 2);
    EXPECT_EQ(j->getInvincible(), 2);
    EXPECT_EQ(j->getVie(), 4);
    EXPECT_EQ(j->getRubis(), 1);
}

TEST(Animation, FrozenHeroThawsOnThe29thTick) {
    PartieJoueur p;
    Joueur* j = p.j();
    j->setVie(3);
    j->setBoostVie(3);
    j->geler();
    // The counter still reads 2 after 28 ticks and goes straight to 0 on the next. That same tick
    // already pays the first unit of the waiting life refill, 3 to 4.
    p.tique(28);
    EXPECT_EQ(j->getGel(), 2);
    EXPECT_TRUE(j->getImmo());
    EXPECT_EQ(j->getVie(), 3) << "nothing of the tick runs, refills included";
    p.tique();
    EXPECT_EQ(j->getGel(), 0);
    EXPECT_FALSE(j->getImmo());
    EXPECT_EQ(j->getVie(), 4);
}

TEST(Animation, InvincibilityLasts40Ticks) {
    PartieJoueur p;
    Joueur* j = p.j();
    j->setTypeAnim(animTouche);
    EXPECT_EQ(j->getInvincible(), 1);
    // The hurt pose sets the counter to 1, so 38 ticks bring it to 39. The tick that would make it
    // 40 clears it to 0 instead.
    p.tique(38);
    EXPECT_EQ(j->getInvincible(), 39);
    EXPECT_EQ(j->getTypeAnim(), animImmo) << "the hurt pose ended by itself";
    p.tique();
    EXPECT_EQ(j->getInvincible(), 0);
}

TEST(Animation, SwordStatesNeedASword) {
    PartieJoueur p;
    Joueur* j = p.j();
    j->setTypeAnim(animMarche);
    p.tique(2);
    // A refused state must leave the current animation running, not drop him to standing.
    j->setTypeAnim(animEpee);
    EXPECT_EQ(j->getTypeAnim(), animMarche);
    j->setTypeAnim(animSpin);
    EXPECT_EQ(j->getTypeAnim(), animMarche);
    j->setEpee(1);
    j->setTypeAnim(animEpee);
    EXPECT_EQ(j->getTypeAnim(), animEpee);
    p.tique(5);
    EXPECT_EQ(j->getTypeAnim(), animImmo) << "the slash's five frames end by themselves";
}

TEST(Animation, ChargeRisesToTwentyOneButNotDuringTheSlash) {
    PartieJoueur p;
    Joueur* j = p.j();
    j->setEpee(1);
    j->setTypeAnim(animEpee);
    j->chargeSpin();
    // Four ticks inside the slash leave the charge at its starting 1.
    p.tique(4);
    EXPECT_EQ(j->getCharge(), 1);
    p.tique();   // the slash ends on this tick; the charge rises from now on
    EXPECT_EQ(j->getTypeAnim(), animImmo);
    // From 1 it takes 20 ticks to reach 21; the ten further ticks show that it stays there.
    p.tique(30);
    EXPECT_EQ(j->getCharge(), 21);
}

TEST(Animation, MoneyRefillRunsBothWaysWithinThePurse) {
    PartieJoueur p;
    Joueur* j = p.j();
    j->setRubis(30);
    // A negative refill drains the purse. 30 rubies cannot pay 50, so the purse stops at 0 and the
    // unpaid 20 are dropped rather than kept as a debt.
    j->setBoostRubis(-50);
    p.tique(50);
    EXPECT_EQ(j->getRubis(), 0);
    EXPECT_EQ(j->getBoostRubis(), 0);
    j->setRubis(995);
    // 995 + 10 would be 1005; the purse holds at 999.
    j->setBoostRubis(10);
    p.tique(10);
    EXPECT_EQ(j->getRubis(), 999);
}

TEST(Animation, MagicRefillStopsAtTheCapacity) {
    PartieJoueur p;
    Joueur* j = p.j();
    j->setMagie(28);
    // Four units fill 28 to the capacity of 32, and the remaining six are thrown away, so they
    // cannot pour in after magic is spent later.
    j->setBoostMagie(10);
    p.tique(10);
    EXPECT_EQ(j->getMagie(), 32);
    EXPECT_EQ(j->getBoostMagie(), 0);
}

TEST(Animation, FullBottleOfWhatIsFullIsRefused) {
    PartieJoueur p;
    Joueur* j = p.j();
    j->setObjet(9);
    j->setBouteille(0, 2);   // red potion with full life
    j->setTypeAnim(animBoire);
    EXPECT_EQ(j->getTypeAnim(), animImmo);
    EXPECT_TRUE(p.jeu.getText());
    // The refusal opened a text. It is closed so that the second attempt differs from the first by
    // the missing life and not by an open text.
    p.jeu.setText(false);
    j->setVie(4);
    j->setTypeAnim(animBoire);
    EXPECT_EQ(j->getTypeAnim(), animBoire);
}

TEST(Animation, HiddenHeroIsNeitherUpdatedNorDrawn) {
    PartieJoueur p;
    Joueur* j = p.j();
    j->setInvincible(1);
    j->nonvisible();
    // Ticks that pass while he is hidden are not made up: the counter holds at 1 and the first
    // visible tick makes it 2.
    p.tique(3);
    EXPECT_EQ(j->getInvincible(), 1);
    j->visible();
    p.tique();
    EXPECT_EQ(j->getInvincible(), 2);
}

// The fall table: where a hole leads, and where it only hurts.
TEST(Animation, FallTableBoundaries) {
    struct Cas {
        int zone, x, y, gauche, haut;
        bool trou;
        int zoneCible, cx, cy;
    };
    // Zones 1 and 5 lead to a fixed spot in another zone. The other holes that lead somewhere stay
    // in their zone and shift the position: zone 17 adds 1920 to x, so 1500 becomes 3420, while
    // zone 18 adds 960 at x 959 (1919) but 1280 at x 960 (2240). Several rows come in pairs on
    // either side of a limit, such as 1599 and 1600.
    const Cas cas[] = {
        {1, 500, 300, 0, 0, true, 31, 152, 40},
        {5, 500, 300, 0, 0, true, 41, 1464, 360},
        {17, 1500, 100, 1280, 0, true, 17, 3420, 100},
        {17, 1599, 100, 1280, 0, true, 17, 3519, 100},
        {17, 1600, 100, 1600, 0, false, 0, 0, 0},
        {17, 1700, 100, 1600, 0, false, 0, 0, 0},
        {18, 959, 50, 640, 0, true, 18, 1919, 50},
        {18, 960, 50, 960, 0, true, 18, 2240, 50},
        {18, 1599, 50, 1280, 0, true, 18, 2879, 50},
        {18, 1600, 50, 1600, 0, false, 0, 0, 0},
        {22, 1599, 50, 1280, 0, true, 22, 2879, 50},
        {22, 1600, 50, 1600, 0, false, 0, 0, 0},
        {23, 1000, 50, 960, 0, true, 23, 2600, 50},
        {23, 3000, 50, 2880, 0, false, 0, 0, 0},
        {23, 100, 500, 0, 480, true, 23, 1380, 740},
        {23, 100, 800, 0, 720, false, 0, 0, 0},   // no floor below: it hurts
        {23, 100, 1000, 0, 960, true, 23, 420, 280},
        {24, 3100, 50, 3199, 0, true, 24, 4700, 50},
        {24, 3300, 50, 3200, 0, false, 0, 0, 0},
        {25, 1300, 900, 1280, 720, true, 25, 20, 1860},
        {25, 1300, 960, 1280, 960, true, 25, 2580, 960},
        {25, 1280, 900, 1280, 720, true, 25, 2560, 900},
        {25, 2600, 100, 2560, 0, false, 0, 0, 0},
        {26, 10, 20, 0, 0, true, 26, 1610, 20},
        {28, 10, 20, 0, 0, true, 28, 1610, 20},
        {2, 10, 20, 0, 0, false, 0, 0, 0},
        {15, 10, 20, 0, 0, false, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        int z, cx, cy;
        bool trou = Joueur::chuteVers(c.zone, c.x, c.y, c.gauche, c.haut, z, cx, cy);
        EXPECT_EQ(trou, c.trou) << "zone " << c.zone << " x " << c.x;
        // The target is compared only when a fall leads somewhere; for a hole that hurts, the
        // three outputs are not read.
        if (!trou || !c.trou) continue;
        EXPECT_EQ(z, c.zoneCible) << "zone " << c.zone << " x " << c.x;
        EXPECT_EQ(cx, c.cx) << "zone " << c.zone << " x " << c.x;
        EXPECT_EQ(cy, c.cy) << "zone " << c.zone << " x " << c.x;
    }
}

// A hole with no floor below hurts by the defence and puts him back at the
// fallback spot.
TEST(Animation, AFallThatHurtsReturnsToTheFallbackSpot) {
    struct Cas {
        int bouclier, tunique, vie, vieApres;
    };
    // Better defence shrinks the loss: 4 with no shield and tunic 1, 2 with shield 1, then 1 with
    // tunic 2, and still 1 with shield 2 and tunic 3. The last row loses exactly the 4 he has and
    // dies.
    const Cas cas[] = {{0, 1, 6, 2}, {1, 1, 6, 4}, {1, 2, 6, 5}, {2, 3, 6, 5}, {0, 1, 4, 0}};
    for (const Cas& c : cas) {
        PartieJoueur p;
        p.terrain();
        Joueur* j = p.j();
        j->setBouclier(c.bouclier);
        j->setTunique(c.tunique);
        j->setVie(c.vie);
        p.place(100, 100, ouest);
        // The spot and facing are recorded before he is moved to (150, 150), so a return to (100,
        // 100) facing west can only come from this record.
        j->saveSemiEmpl();
        p.place(150, 150);
        j->setTypeAnim(animChute);
        p.tique(18);
        EXPECT_EQ(j->getVie(), c.vieApres) << c.bouclier << c.tunique;
        if (c.vieApres > 0) {
            EXPECT_EQ(j->getX(), 100);
            EXPECT_EQ(j->getY(), 100);
            EXPECT_EQ(j->getDirection(), ouest);
            EXPECT_EQ(j->getTypeAnim(), animImmo);
        } else {
            EXPECT_EQ(j->getTypeAnim(), animMort);
        }
    }
}

TEST(Animation, AFallToTheFloorBelowHidesTheHeroAndStartsAnIris) {
    PartieJoueur p;
    // By the fall table zone 1 leads to zone 31, so this fall must cost no life.
    p.jeu.setZone(1);
    p.j()->setTypeAnim(animChute);
    p.tique(18);
    EXPECT_TRUE(p.jeu.getTransition() || p.jeu.getStop());
    EXPECT_EQ(p.j()->getVie(), 6) << "no harm";
    int inv = p.j()->getInvincible();
    p.tique(3);
    EXPECT_EQ(p.j()->getInvincible(), inv) << "hidden: no tick";
}

// Drowning: with one half-heart left he dies; otherwise he comes back at the
// oldest recorded place, or at the fallback spot when that place is water.
TEST(Animation, DrowningReturn) {
    struct Cas {
        const char* nom;
        int vie;
        bool ancienDansLEau;
        int x, y;
    };
    const Cas cas[] = {{"last half-heart", 1, false, 0, 0},
                       {"oldest place", 6, false, 40, 40},
                       {"oldest place in water", 6, true, 200, 60}};
    for (const Cas& c : cas) {
        PartieJoueur p;
        p.terrain();
        Joueur* j = p.j();
        j->setVie(c.vie);
        p.place(200, 60);
        // This fallback spot, (200, 60), is the place expected when the oldest recorded one is
        // under water.
        j->saveSemiEmpl();
        p.place(40, 40);
        j->savePrec();
        // With (40, 40) this makes eight distinct places, x 40 to 110. If repeats were stored
        // there would be 15 entries, and the first place could be pushed out of the record.
        for (int i = 1; i <= 7; i++) {
            p.place(40 + 10 * i, 40);
            j->savePrec();
            j->savePrec();   // the same place twice is one entry
        }
        // Water code 12 fills 16x16 pixels from (40, 48), which is where his feet are when he
        // stands at (40, 40).
        if (c.ancienDansLEau) p.murs(40, 48, 16, 16, 12);
        p.place(120, 120);
        p.jeu.setText(false);   // the curse's tutorial text may have opened
        j->setTypeAnim(animNoyade);
        p.tique(17);
        if (c.vie == 1) {
            EXPECT_EQ(j->getTypeAnim(), animMort) << c.nom;
            continue;
        }
        EXPECT_EQ(j->getVie(), c.vie - 1) << c.nom;
        EXPECT_EQ(j->getX(), c.x) << c.nom;
        EXPECT_EQ(j->getY(), c.y) << c.nom;
    }
}

TEST(Animation, LiftThenCarry) {
    PartieJoueur p;
    p.j()->setTypeAnim(animSouleve);
    // Nine ticks finish the lift, which must pass to carrying without any further call.
    p.tique(9);
    EXPECT_EQ(p.j()->getTypeAnim(), animPorte);
}
