// Floor and star switches on the generated maps, with switches laid where a
// case needs them.
#include "Plateforme.h"
#include "RegleFixture.h"
#include "level/Interrupteurs.h"

namespace {

class Interrupteur : public RegleTest {
  protected:
    // A raised switch under the probe of a box at (x, y), pressed by a step there.
    void presse(int x, int y) {
        monde->setValeur(x + 8, y + 4, niveau::interrupteurLeve, 0);
        jeu->verifZoneJoueur(x, y, 16, 16, 1);
    }
};

// The two switches of one room are told apart by the probe's x or the hero's
// x; at the limit itself the switch goes down and opens nothing.
TEST_F(Interrupteur, APairSplitsAtItsLimitAndTheLimitOpensNothing) {
    struct Cas {
        int zone, heroX, sondeX, y;
        std::vector<int> drapeaux;
    };
    const Cas cas[] = {
        {16, 3000, 3039, 860, {21}}, {16, 3000, 3040, 860, {}},  {16, 3000, 3041, 860, {24}},
        {18, 4799, 4700, 820, {21}}, {18, 4800, 4700, 820, {}},  {18, 4801, 4700, 820, {22}},
        {23, 3359, 3300, 100, {10}}, {23, 3360, 3300, 100, {}},  {23, 3361, 3300, 100, {9}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("zone " + std::to_string(c.zone) + " hero x " + std::to_string(c.heroX) + " probe x " +
                     std::to_string(c.sondeX));
        oublie();
        va(c.zone, c.heroX, c.y - 8);
        joueur->setX(c.heroX);
        presse(c.sondeX - 8, c.y);
        EXPECT_EQ(tuile(c.sondeX, c.y + 4), niveau::interrupteurBaisse);
        EXPECT_EQ(drapeaux(c.zone - 15), c.drapeaux);
    }
    // Zone 16's pair: the first opens a doorway, the second puts a tile down.
    oublie();
    va(16, 3000, 852);
    presse(3031, 860);
    EXPECT_TRUE(ouvert({180, 66, niveau::passagePorteV}));
    presse(3033, 860);
    EXPECT_EQ(tuile(3104, 1056), 1362);
    EXPECT_EQ(monde->murValue(3104, 1056), 0);
}

TEST_F(Interrupteur, InZone20AndOutsideTheDungeonsASwitchOnlyGoesDown) {
    for (int z : {20, 1, 29}) {
        oublie();
        va(z, 100, 100);
        presse(100, 108);
        EXPECT_EQ(tuile(108, 112), niveau::interrupteurBaisse) << z;
        for (int r = 0; r < 15; r++) EXPECT_TRUE(drapeaux(r).empty()) << z;
    }
}

// The step test fires its triggers before it judges the step.
TEST_F(Interrupteur, ABlockedStepStillPressesTheSwitch) {
    va(15, 80, 290);
    // The first floor row under room (0, 240)'s top wall; the box reaches into the wall.
    monde->setValeur(88, 272, niveau::interrupteurLeve, 0);
    EXPECT_EQ(jeu->verifZoneJoueur(80, 268, 16, 16, 2), 0);
    EXPECT_EQ(tuile(88, 272), niveau::interrupteurBaisse);
    EXPECT_EQ(drapeaux(0), std::vector<int>{5});
    EXPECT_TRUE(ouvert({9, 45, niveau::passagePorteH}));
    // Pressed: the cell's content is cleared.
    EXPECT_EQ(monde->contenuValue(88, 272), 0);
}

// The pot room of zone 15 puts a pot back on one of three spots per press,
// with no flag; every lift there raises the switch again.
TEST_F(Interrupteur, TheZone15PotRoomDrawsOneOfItsThreeSpots) {
    EXPECT_EQ(plateforme::tirageDe(0, 3), 0);
    EXPECT_EQ(plateforme::tirageDe(1 << 30, 3), 1);
    EXPECT_EQ(plateforme::tirageDe(2147483000, 3), 2);
    // The largest draws round up to 3 in single precision: still the last spot.
    EXPECT_EQ(plateforme::tirageDe(2147483647, 3), 2);
    EXPECT_EQ(plateforme::tirageDe(2147483647, 1), 0);

    const niveau::Point s = niveau::interrupteurPots;
    std::vector<bool> vus(3, false);
    plateforme::graine(7);
    for (int n = 0; n < 30; n++) {
        va(15, s.x, s.y - 12);
        jeu->verifZoneJoueur(s.x, s.y - 4, 16, 16, 1);
        for (int k = 0; k < 3; k++)
            if (tuile(niveau::spotsPots[k].x, niveau::spotsPots[k].y) == 31) vus[k] = true;
    }
    EXPECT_EQ(vus, std::vector<bool>(3, true));
    EXPECT_TRUE(drapeaux(0).empty());

    // A lift anywhere in the room raises the switch.
    const niveau::Point pot = niveau::spotsPots[0];
    va(15, pot.x, pot.y + 8, false, nord);
    monde->setValeur(pot.x, pot.y, 31, 1);
    monde->setValeur(s.x, s.y, niveau::interrupteurBaisse, 0);
    EXPECT_EQ(jeu->enleve(), 2);
    EXPECT_EQ(tuile(s.x, s.y), niveau::interrupteurLeve);
}

TEST_F(Interrupteur, AStarSwitchUnderAPotTurnsItsMark) {
    va(25, 400, 1560);
    monde->setValeur(400, 1600, niveau::etoilePrete, 0);
    monde->setContenu(25, 100, niveau::contenuEtoile);
    jeu->verifZoneJoueur(400, 1592, 16, 16, 1);
    EXPECT_EQ(monde->contenuValue(400, 1600), niveau::contenuEtoileTournee);
    // Only zone 25's own switch changes the floor; it turned with this press.
    EXPECT_EQ(tuile(niveau::etoileTrous.x, niveau::etoileTrous.y), niveau::etoileTournee);
    // Without the mark the content stays as it is.
    monde->setContenu(25, 100, 0);
    jeu->verifZoneJoueur(400, 1592, 16, 16, 1);
    EXPECT_EQ(monde->contenuValue(400, 1600), 0);
}

}  // namespace
