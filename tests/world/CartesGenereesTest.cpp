#include "Cellules.h"
#include "MondeFixture.h"
#include "Plans.h"
#include "Sorties.h"
#include "level/Passages.h"

namespace {

class CartesGenereesTest : public MondeTest {
  protected:
    void prepare() override {
        for (int z = 1; z <= 71; z++) carteGeneree(z);
    }
    bool libre(int c, int r) {
        for (int q = 0; q < 4; q++)
            if (monde->murValue(16 * c + 8 * (q % 2), 16 * r + 8 * (q / 2)) != 0) return false;
        return true;
    }
    // A doorway of the rules stands in the first room's right wall (or bottom wall).
    static bool porteDeRegle(int zone, bool aDroite) {
        for (const niveau::Passage& p : niveau::passagesFermes(zone)) {
            const bool cote = p.type == niveau::passagePorteV || p.type == niveau::passageFissureV;
            if (cote == aDroite && p.c / 20 == (aDroite ? 1 : 0) && p.r / 15 == (aDroite ? 0 : 1)) return true;
        }
        return false;
    }
    // Room (i, j) of the loaded zone holds a tile of one of its stairs rows of that way.
    bool escalierDans(int zone, int i, int j, bool monte) {
        const sorties::Plage pl = sorties::plage(zone);
        for (int c = 20 * i; c < 20 * (i + 1); c++)
            for (int r = 15 * j; r < 15 * (j + 1); r++)
                for (int n = pl.debut; n < pl.fin; n++) {
                    const sorties::Sortie& s = sorties::table()[n];
                    const int t = monde->motifValue(16 * c, 16 * r);
                    if (s.genre == (monte ? sorties::Genre::monte : sorties::Genre::descend) &&
                        (t == s.cx || (s.cx2 > 0 && t == s.cx2)))
                        return true;
                }
        return false;
    }
};

}  // namespace

// Every map reads back at its zone's size and already holds what the room
// reset and the switch blocks write.
TEST_F(CartesGenereesTest, EveryZoneAgreesWithTheCellTables) {
    for (int z = 1; z <= 71; z++) {
        SCOPED_TRACE("zone " + std::to_string(z));
        jeu->setZone(z);
        monde->chargeMap(z);
        EXPECT_EQ(monde->getLargeur(), cellules::tailleZone(z).largeur);
        EXPECT_EQ(monde->getHauteur(), cellules::tailleZone(z).hauteur);
        for (const cellules::Remise& e : cellules::remises(z)) {
            EXPECT_EQ(monde->motifValue(e.x, e.y), e.tuile) << e.x << "," << e.y;
            EXPECT_EQ(monde->murValue(e.x, e.y), e.mur) << e.x << "," << e.y;
        }
        if (const cellules::Blocs* b = cellules::blocs(z)) {
            EXPECT_EQ(monde->motifValue(16 * b->reference.c, 16 * b->reference.r), 1348);
        }
        if (z >= 15) {
            // Indoors: walled rooms that open onto each neighbour, but where a
            // rule's door or crack stands shut in that wall; a drawn plan says
            // which rooms exist and which walls open.
            const plans::Plan* plan = plans::plan(z);
            auto ouvert = [](char c) { return c == '-' || c == '|' || c == '='; };
            EXPECT_FALSE(libre(0, 0));
            EXPECT_EQ(libre(5, 5), !plan || plan->salle(0, 0));
            if (monde->getLargeur() > 320) {
                EXPECT_EQ(libre(19, 7) && libre(20, 7), plan ? ouvert(plan->murEst(0, 0)) : !porteDeRegle(z, true));
            }
            if (monde->getHauteur() > 240) {
                EXPECT_EQ(libre(9, 14) && libre(10, 15), plan ? ouvert(plan->murSud(0, 0)) : !porteDeRegle(z, false));
            }
            // A plan may join the first room to the one below into one area.
            if (!plan || plan->murSud(0, 0) != '=') {
                EXPECT_FALSE(libre(5, 14));
            }
            const int bas = monde->getHauteur() / 16 - 1;
            EXPECT_EQ(libre(9, bas) && libre(10, bas), z >= 29) << "caves and houses open at the bottom";
        }
        // Each room a plan marks for stairs has them.
        if (const plans::Plan* p = z >= 15 ? plans::plan(z) : nullptr) {
            for (int i = 0; i < p->nx; i++)
                for (int j = 0; j < p->ny; j++)
                    for (bool monte : {true, false}) {
                        if (!p->escalier(i, j, monte)) continue;
                        EXPECT_TRUE(escalierDans(z, i, j, monte))
                            << "room (" << i << ", " << j << ") marked for stairs " << (monte ? "up" : "down");
                    }
        }
    }
}

TEST_F(CartesGenereesTest, TheFirstCave) {
    jeu->setZone(29);
    monde->chargeMap(29);
    EXPECT_EQ(monde->getLargeur(), 320);
    EXPECT_EQ(monde->getHauteur(), 720);
    for (int c = 7; c <= 12; c++)
        for (int r = 3; r <= 8; r++) EXPECT_TRUE(libre(c, r)) << c << "," << r;
    EXPECT_EQ(monde->motifValue(16 * 9, 16 * 37), 303);
    EXPECT_EQ(monde->murValue(16 * 9, 16 * 37), 1);
    EXPECT_EQ(monde->contenuValue(16 * 9, 16 * 37), 225);
    // Start room to tutorial room to exit room, and out through the bottom.
    for (int r : {14, 15, 29, 30, 44}) EXPECT_TRUE(libre(9, r) && libre(10, r)) << r;
    for (int r : {14, 29, 44}) EXPECT_FALSE(libre(5, r)) << r;

    entre(29, 152, 72);
    EXPECT_EQ(monde->regionValue(0), 0);
    EXPECT_EQ(monde->regionValue(1), 0);
    EXPECT_EQ(monde->regionValue(2), 320);
    EXPECT_EQ(monde->regionValue(3), 240);
}

TEST(CartesGenerees, SameTextEveryTimeAndNothingOutsideTheZones) {
    EXPECT_EQ(carteGeneree(29), carteGeneree(29));
    EXPECT_EQ(carteGeneree(0), "");
    EXPECT_EQ(carteGeneree(72), "");
}

// Where four rooms of one area meet no corner of wall stands: the hole
// puzzle's enemy starts at one such corner in zone 25 and must be free to move.
TEST_F(CartesGenereesTest, TheRoomsOfAnAreaMeetWithNoCornerBetweenThem) {
    jeu->setZone(25);
    monde->chargeMap(25);
    for (int c = 38; c <= 41; c++)
        for (int r = 103; r <= 106; r++) EXPECT_TRUE(libre(c, r)) << c << "," << r;   // (624, 1664)
}
