/*
 * Checks the on-screen status display by drawing it frame by frame and reading back its offsets
 * and pixels. Each test builds a fresh HudPret, sets gauge or hero values, then calls images(),
 * because the slides advance by one pixel per draw while play is running. Plain colour patches
 * replace the artwork, so a single pixel tells which picture was drawn there.
 */
#include <gtest/gtest.h>

#include "GeneriqueImages.h"
#include "Statut.h"

using namespace ecrans;

namespace {
// Hearts red (full), yellow (half), green (empty); the gauge frame white
// and its bar cyan; digits white in their first colour, magenta in the second.
struct HudPret : Partie {
    Statut* hud = nullptr;
    explicit HudPret(int zone = 1) {
        // The pictures are written before demarre() starts the game, and hud is taken only once
        // the zone is set.
        ecritImage("data/images/statut/statut.png", 222, 55,
                   {{141, 9, 7, 7, rouge}, {149, 9, 7, 7, jaune}, {157, 9, 7, 7, vert}, {100, 45, 100, 10, blanc},
                    {5, 45, 90, 10, cyan}});
        ecritImage("data/images/statut/chiffres.png", 40, 32, {{0, 0, 40, 16, blanc}, {0, 16, 40, 16, magenta}});
        demarre();
        jeu.setZone(zone);
        hud = jeu.getStatut();
    }
    // Both parts of a boss alive, the gauge switched on.
    void deuxParties() {
        hud->setJauge(true);
        hud->setValJauge(5);
        hud->setValJauge2(5);
    }
    void images(int n, bool stop = false) {
        // The flag is set on every call, so a plain images(n) also resumes play after a stopped
        // run.
        jeu.setStop(stop);
        for (int i = 0; i < n; i++) hud->draw(ecran);
    }
};
}  // namespace

TEST(Statut, BossGaugeSlidesInOnePixelAFrameAndFreezesWhilePlayIsStopped) {
    HudPret h;
    h.hud->setJauge(true);
    h.hud->setMaxJauge(10);
    h.hud->setValJauge(5);
    // A hidden gauge 1 rests at offset 50, so ten frames leave 40.
    h.images(10);
    EXPECT_EQ(h.hud->getPosJauge(), 40);
    h.images(5, true);
    EXPECT_EQ(h.hud->getPosJauge(), 40);
    // Forty frames use up the remaining 40; the three after them check that the offset stops at 0.
    h.images(40);
    EXPECT_EQ(h.hud->getPosJauge(), 0);
    h.images(3);
    EXPECT_EQ(h.hud->getPosJauge(), 0);
    // Wiping the screen ensures the pixels below come from the next draw alone.
    efface(h.ecran);
    h.images(1);
    EXPECT_TRUE(montre(h.ecran, 112, 225, blanc));  // frame at (110, 220)
    EXPECT_TRUE(montre(h.ecran, 160, 225, blanc));  // bar of 45: x 115 to 159
    EXPECT_TRUE(montre(h.ecran, 159, 225, cyan));
}

TEST(Statut, SwitchedOffGaugesReadEmptyAtOnceAndSlideOut) {
    HudPret h(25);
    h.deuxParties();
    // Gauge 2 has the longer way in, 60 pixels, so 70 frames bring both to rest.
    h.images(70);
    ASSERT_EQ(h.hud->getPosJauge(), 0);
    ASSERT_EQ(h.hud->getPosJauge2(), 0);
    h.hud->setJauge(false);
    h.images(1);
    EXPECT_EQ(h.hud->getValJauge(), 0);
    EXPECT_EQ(h.hud->getValJauge2(), 0);
    EXPECT_EQ(h.hud->getPosJauge(), 1);
    EXPECT_EQ(h.hud->getPosJauge2(), 1);
    h.images(5, true);
    EXPECT_EQ(h.hud->getPosJauge(), 1);
    // From 1, a hundred frames would overshoot, so this checks that each gauge stops at its own
    // hidden offset.
    h.images(100);
    EXPECT_EQ(h.hud->getPosJauge(), 50);
    EXPECT_EQ(h.hud->getPosJauge2(), 60);
}

// Zone 25's two-part boss: the gauges part while both parts live and close
// up again, gauge 1 sliding out, once the first part is beaten.
TEST(Statut, TwoGaugesPartAndCloseUpInTheTwoPartBossZone) {
    HudPret h(25);
    h.deuxParties();
    h.images(30);
    EXPECT_EQ(h.hud->getEcart(), 30);
    h.images(5, true);
    EXPECT_EQ(h.hud->getEcart(), 30);
    // 30 + 40 would make 70; the gap is capped at 60.
    h.images(40);
    EXPECT_EQ(h.hud->getEcart(), 60);
    h.hud->setValJauge(0);
    h.images(10);
    EXPECT_EQ(h.hud->getEcart(), 50);
    EXPECT_EQ(h.hud->getPosJauge(), 10);
    EXPECT_EQ(h.hud->getPosJauge2(), 0);
}

TEST(Statut, OutsideTheTwoPartZoneTheGaugesNeverPart) {
    HudPret h(20);
    h.deuxParties();
    h.images(20);
    EXPECT_EQ(h.hud->getEcart(), 0);
}

TEST(Statut, FullCounterIsDrawnInTheSecondColour) {
    for (int rubis : {999, 998}) {
        SCOPED_TRACE(rubis);
        HudPret h;
        h.heros()->setRubis(rubis);
        h.images(1);
        EXPECT_TRUE(montre(h.ecran, 121, 20, rubis == 999 ? magenta : blanc));
    }
}

TEST(Statut, HeartsShowFullHalfAndEmptyByLifeLeft) {
    HudPret h;
    for (int c = 0; c < 3; c++) h.heros()->setCoeur(c);  // three containers: 12 points
    // A heart is worth two points: 7 gives three full and one half, 12 gives six hearts, so the
    // seventh place stays black.
    h.heros()->setVie(7);
    h.images(1);
    Couleur attendu[7] = {rouge, rouge, rouge, jaune, vert, vert, noir};
    for (int i = 0; i < 7; i++) {
        SCOPED_TRACE(i);
        // Hearts are 7 wide and 8 apart; adding 3 samples the middle column, for example x 260 for
        // i = 3.
        EXPECT_TRUE(montre(h.ecran, 233 + 8 * i + 3, 22, attendu[i]));
    }
}

TEST(Statut, SmallKeysTakeTwoDigitsFromTen) {
    for (int cles : {9, 10}) {
        SCOPED_TRACE(cles);
        HudPret h(20);
        h.heros()->setCle(5, clePetite, cles);
        h.images(1);
        EXPECT_TRUE(montre(h.ecran, 89, 20, blanc));
        // The units digit stays at x 89 and the tens digit goes to its left, so 9 must leave x 81
        // without white.
        EXPECT_EQ(montre(h.ecran, 81, 20, blanc), cles == 10);
    }
}
