// Room events on the generated maps: the boss room of the first dungeon, the
// doors of cleared rooms and lit torches, and the scripted rooms.
#include "Attaques.h"
#include "RegleFixture.h"
#include "Texte.h"
#include "level/Portes.h"
#include "level/Torches.h"

namespace {

class RegleSalle : public RegleTest {};

// The rooms with their own population, struck by the hero's blows.
class RegleSalleArc : public RegleTest {
  protected:
    void SetUp() override {
        peuple = true;
        RegleTest::SetUp();
    }
    // Every living enemy of the room, hit again and again with each kind, then the room events.
    template <class Salle>
    void frappe(const Salle& s, std::initializer_list<int> coups) {
        for (int tour = 0; tour < 20; tour++)
            for (int k : coups)
                for (Ennemi* e = jeu->getListeEnnemis()->getSuivant(); e; e = e->getSuivant()) {
                    if (e->getVie() <= 0 || e->getX() < s.gauche || e->getX() >= s.gauche + 320 || e->getY() < s.haut ||
                        e->getY() >= s.haut + 240)
                        continue;
                    e->setInvincible(0);
                    jeu->tueEnnemi(e->getX() + e->getW() / 2, e->getY() + e->getH() / 2, k, 999, nord);
                }
        jeu->testAnim();
    }
    template <class Salle, int N>
    void frappe(const Salle& s, const int (&coups)[N]) {
        for (int k : coups) frappe(s, {k});
    }
};

const niveau::Passage entree15 = {89, 30, niveau::passagePorteH};
const niveau::Passage sortie15 = {89, 15, niveau::passagePorteH};

TEST_F(RegleSalle, TheFirstBossRoomShutsOnceAndOpensOnTheNextCallAfterTheGraal) {
    va(15, 40, 40);
    // An enemy keeps the room's exit shut while the entrance is watched.
    ennemis(1, 1300, 300);
    EXPECT_EQ(tuile(1424, 448), 1198);
    EXPECT_TRUE(ouvert(entree15));
    va(15, 1432, 424, false);

    EXPECT_EQ(joueur->getY(), 408) << "moved 16 pixels up, clear of the door";
    EXPECT_TRUE(jeu->getStatut()->getJauge());
    const int tuiles[4][3] = {{1424, 448, 1254}, {1440, 448, 1255}, {1424, 464, 1256}, {1440, 464, 1257}};
    for (const auto& t : tuiles) EXPECT_EQ(tuile(t[0], t[1]), t[2]);
    EXPECT_EQ(monde->motifAirValue(1424, 464), 0);
    EXPECT_EQ(monde->motifAirValue(1440, 464), 0);
    const int murs[4] = {0, 1, 4, 2};   // wall rows 56 to 59
    for (int c = 178; c <= 181; c++)
        for (int r = 56; r <= 59; r++) EXPECT_EQ(monde->murValue(8 * c, 8 * r), murs[r - 56]) << c << "," << r;
    EXPECT_FALSE(ouvert(entree15));
    EXPECT_FALSE(ouvert(sortie15));

    // Again without the graal: nothing more happens.
    joueur->setY(420);
    jeu->testAnim();
    EXPECT_EQ(joueur->getY(), 420);
    EXPECT_EQ(tuile(1424, 448), 1254);

    // The boss beaten and the graal won: the entrance opens and ends the call,
    // so the cleared exit waits for the next one.
    jeu->getListeEnnemis()->getSuivant()->setVie(0);
    joueur->setCristal(0);
    jeu->testAnim();
    EXPECT_TRUE(ouvert(entree15));
    EXPECT_FALSE(ouvert(sortie15));
    jeu->testAnim();
    EXPECT_TRUE(ouvert(sortie15));
}

TEST_F(RegleSalle, ABossRoomEnteredAfterItsHeartShutsWithoutTheGauge) {
    joueur->setCoeur(2);
    va(17, 40, 40);
    va(17, 152, 664, false);
    EXPECT_EQ(tuile(144, 688), 1607);
    EXPECT_FALSE(jeu->getStatut()->getJauge());
    // The heart taken opens the exit in the same call.
    EXPECT_TRUE(ouvert({9, 30, niveau::passagePorteH}));
}

TEST_F(RegleSalle, Zone21ShutsOnlyWithExactlyOneEnemyInTheRoom) {
    for (int n : {0, 1, 2}) {
        va(21, 40, 40);
        ennemis(n, 3900, 300);
        va(21, 3992, 424, false);
        EXPECT_EQ(tuile(3984, 448) == 2434, n == 1) << n << " enemies";
    }
}

TEST_F(RegleSalle, Zone18AboveProgress65NeitherShutsNorPlays) {
    joueur->setAvancement(66);
    va(18, 40, 40);
    va(18, 4312, 424, false);
    EXPECT_EQ(tuile(4304, 448), 1780);
    joueur->setAvancement(64);
    jeu->testAnim();
    EXPECT_EQ(tuile(4304, 448), 1828);
}

// Enemies left in the room against the door's count. An orb counts though it
// cannot die; a sprite that ends on the region's left edge is outside it.
TEST_F(RegleSalle, AClearedRoomOpensAtExactlyItsCount) {
    struct Cas {
        int gauche, haut, compte;
        niveau::Passage porte;
        int dedans, orbes, auBord, enDeca;   // enemies inside, orbs inside, ending on the edge, one pixel in
        bool ouvre;
    };
    const niveau::Passage p0 = {9, 15, 0}, p2 = {40, 6, 1}, p8 = {129, 30, 0};
    const Cas cas[] = {
        {0, 240, 0, p0, 0, 0, 0, 0, true},   {0, 240, 0, p0, 0, 0, 1, 0, true},  {0, 240, 0, p0, 0, 0, 0, 1, false},
        {0, 240, 0, p0, 0, 1, 0, 0, false},  {640, 0, 2, p2, 1, 1, 0, 0, true},  {640, 0, 2, p2, 3, 0, 0, 0, false},
        {640, 0, 2, p2, 1, 0, 0, 0, false},  {640, 0, 2, p2, 1, 0, 0, 1, true},  {1920, 480, 8, p8, 7, 1, 0, 0, true},
        {1920, 480, 8, p8, 9, 0, 0, 0, false}, {1920, 480, 8, p8, 7, 0, 1, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("room " + std::to_string(c.gauche) + "," + std::to_string(c.haut) + " with " +
                     std::to_string(c.dedans) + " + " + std::to_string(c.orbes) + " orbs, " + std::to_string(c.auBord) +
                     " on the edge, " + std::to_string(c.enDeca) + " one pixel in");
        va(15, 2900, 40);
        ennemis(c.dedans, c.gauche + 60, c.haut + 60);
        ennemis(c.orbes, c.gauche + 60, c.haut + 160, 20);
        for (int k = 0; k < c.auBord + c.enDeca; k++) {
            jeu->ajouteEnnemi(1, 0, c.haut + 100);
            Ennemi* e = jeu->getListeEnnemis();
            while (e->getSuivant()) e = e->getSuivant();
            e->setX(c.gauche - e->getW() + (k < c.auBord ? 0 : 1));
            e->saveEmpl();
        }
        va(15, c.gauche + 152, c.haut + 100, false);
        EXPECT_EQ(ouvert(c.porte), c.ouvre);
    }
}

TEST_F(RegleSalle, ATorchDoorOpensFromAnotherRoomAndTheSetsStayApart) {
    va(19, 40, 40);
    const niveau::Passage porte = {40, 51, niveau::passagePorteV};
    EXPECT_EQ(jeu->allumeTorche(688, 784), 1);
    EXPECT_FALSE(ouvert(porte));
    EXPECT_EQ(jeu->allumeTorche(688, 880), 1);
    EXPECT_TRUE(ouvert(porte));
    EXPECT_EQ(monde->regionValue(0), 0);
    // Put out again, the door stays open.
    jeu->etteintTorche(688, 784);
    EXPECT_TRUE(ouvert(porte));

    va(18, 40, 40);
    for (const niveau::Point& t : niveau::jeuxDeTorches()[0].points) jeu->allumeTorche(t.x, t.y);
    EXPECT_TRUE(ouvert({189, 30, niveau::passagePorteH}));
    EXPECT_FALSE(ouvert({229, 30, niveau::passagePorteH}));
}

TEST_F(RegleSalle, Zone25HoleDoorWaitsForTheFourthStep) {
    const niveau::Passage porte = {200, 111, niveau::passagePorteV};
    for (int pas : {3, 4}) {
        joueur->setCoffre(10, 20, pas);
        va(25, 3032, 1780);
        jeu->testAnim();   // the room left empty
        EXPECT_EQ(ouvert(porte), pas > 3) << pas;
    }
}

TEST_F(RegleSalle, TheSiegeOfZone9EndsWithTheLastAttacker) {
    joueur->setAvancement(67);
    va(9, 600, 600);
    ennemis(1, 300, 300);
    jeu->testAnim();
    EXPECT_FALSE(jeu->getText());
    jeu->getListeEnnemis()->getSuivant()->setVie(0);
    jeu->getStatut()->setJauge(true);
    jeu->testAnim();
    ASSERT_TRUE(jeu->getText());
    EXPECT_EQ(jeu->getTexte()->getId(), 392);
    EXPECT_FALSE(jeu->getStatut()->getJauge());
}

TEST_F(RegleSalle, Zone26GreetsAtEveryCallUntilItsFlag) {
    va(26, 4952, 340);
    jeu->testAnim();
    ASSERT_TRUE(jeu->getText());
    // Text 190 runs on through the chained texts 184 to 189.
    EXPECT_GE(jeu->getTexte()->getId(), 184);
    EXPECT_LE(jeu->getTexte()->getId(), 190);
    jeu->setText(false);
    jeu->testAnim();
    EXPECT_TRUE(jeu->getText());
    jeu->setText(false);
    joueur->setCoffre(11, 24, 1);
    jeu->testAnim();
    EXPECT_FALSE(jeu->getText());
}

TEST_F(RegleSalle, OutsideTheDungeonsAndZone9NothingHappens) {
    for (int z : {1, 8, 10, 29, 45, 71}) {
        va(z, 40, 40);
        jeu->getStatut()->setJauge(false);
        jeu->testAnim();
        EXPECT_FALSE(jeu->getText()) << z;
        EXPECT_FALSE(jeu->getStatut()->getJauge()) << z;
    }
}

}  // namespace

// Wenmar Temple's two cleared-room doors open only once every enemy of the
// room is beaten, and one of those enemies is hurt by arrows alone: every
// other blow of a full inventory leaves the door shut, arrows open it.
TEST_F(RegleSalleArc, WenmarsClearedRoomsOpenOnlyToArrows) {
    struct Cas {
        int gauche, haut;
        niveau::Passage porte;
    };
    const Cas cas[] = {{320, 1200, {29, 75, niveau::passagePorteH}}, {2240, 960, {140, 66, niveau::passagePorteV}}};
    // The sword also sends shots back at their shooters, with the shots' kinds.
    const int sansArc[] = {attaqueEpee, attaqueSpin, attaqueGrappin, attaqueFeu, attaqueGlace, attaqueExplosion,
                           attaqueMarteau, attaqueLance, attaqueEnnemi, attaqueMortelle};
    for (const Cas& c : cas) {
        SCOPED_TRACE("room " + std::to_string(c.gauche) + "," + std::to_string(c.haut));
        joueur->setEpee(5);
        va(25, c.gauche + 152, c.haut + 100);
        ASSERT_FALSE(ouvert(c.porte));
        frappe(c, sansArc);
        EXPECT_FALSE(ouvert(c.porte)) << "opened without the bow";
        frappe(c, {attaqueFleche});
        EXPECT_TRUE(ouvert(c.porte)) << "arrows leave it shut";
    }
}
