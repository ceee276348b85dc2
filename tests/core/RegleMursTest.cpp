// Bomb blasts, barriers, fire and ice on small fixture rooms.
#include "Attaques.h"
#include "ZonePartie.h"

namespace {

// A bare zone of w x h pixels, the hero in its first room.
struct Salle : test::Partie {
    explicit Salle(int zone, int w = 320, int h = 240) {
        carte(zone, w, h);
        entre(zone, 100, 100);
    }
    void place(int x, int y, Direction d = sud) {
        j()->setX(x);
        j()->setY(y);
        j()->setDirection(d);
    }
    void pose(int c, int r, int t) { m()->setValeur(16 * c, 16 * r, t, 1); }
    int tuile(int c, int r) { return m()->motifValue(16 * c, 16 * r); }
    int drapeaux(int ligne) {
        int n = 0;
        for (int k = 0; k < 35; k++) n += j()->getCoffre(ligne, k) ? 1 << k : 0;
        return n;
    }
};

// Whichever half of a crack the blast meets, the same passage opens; the
// first tile it writes shows where.
TEST(Murs, ACrackOpensTheSamePassageFromEitherHalf) {
    struct Cas {
        const char* nom;
        int zone, gauche, droite;   // tiles of the two cells (5, 5) and (6, 5); 0: none
        int touche;                 // the column hit
        int c, r, tuile;            // the cell and tile that show the passage
    };
    const Cas cas[] = {
        {"top, two tiles, left half", 16, 1488, 1489, 5, 5, 2, 1408},
        {"top, two tiles, right half", 16, 1488, 1489, 6, 5, 2, 1408},
        {"bottom, two tiles, right half", 16, 1490, 1491, 6, 5, 5, 1408},
        {"top, one number, left half", 17, 1699, 1699, 5, 5, 2, 1617},
        {"top, one number, right half", 17, 1699, 1699, 6, 5, 2, 1617},
        {"bottom, one number, right half", 17, 1700, 1700, 6, 5, 5, 1617},
        {"left wall", 16, 1495, 0, 5, 2, 4, 1419},
        {"right wall", 16, 1496, 0, 5, 5, 4, 1419},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Salle s(k.zone);
        s.pose(5, 5, k.gauche);
        if (k.droite) s.pose(6, 5, k.droite);
        EXPECT_EQ(s.jeu.exploseMur(16 * k.touche + 9, 16 * 5 + 3), 1);
        EXPECT_EQ(s.tuile(k.c, k.r), k.tuile);
    }
}

TEST(Murs, AFloorCrackOpensOneHoleAtItsTopLeftFromAnyOfItsCells) {
    for (int k = 0; k < 4; k++) {
        Salle s(17);
        for (int c : {4, 5})
            for (int r : {4, 5}) s.pose(c, r, 1006);
        EXPECT_EQ(s.jeu.exploseMur(16 * (4 + k % 2) + 15, 16 * (4 + k / 2) + 15), 1);
        EXPECT_EQ(s.tuile(4, 4), 1650) << k;
        EXPECT_EQ(s.tuile(5, 5), 1658) << k;
        EXPECT_EQ(s.m()->murValue(16 * 5, 16 * 5), -1) << k;
        EXPECT_EQ(s.j()->getCoffre(2, 4), 1);
    }
}

// The walk to the patch's top-left stays in the room: a crack of the same
// number in the next room is no part of it.
TEST(Murs, TheFloorWalkStopsAtTheRoomsEdge) {
    Salle s(17, 640, 480);
    s.place(400, 300);
    s.m()->detRegion(17);
    ASSERT_EQ(s.m()->regionValue(0), 320);
    ASSERT_EQ(s.m()->regionValue(1), 240);
    for (int c = 19; c <= 21; c++)
        for (int r = 14; r <= 16; r++) s.pose(c, r, 1006);
    EXPECT_EQ(s.jeu.exploseMur(16 * 21 + 4, 16 * 16 + 4), 1);
    EXPECT_EQ(s.tuile(20, 15), 1650);
    EXPECT_EQ(s.tuile(19, 14), 1006);
}

TEST(Murs, OutdoorRocksOpenACaveAndSetTheZonesFlag) {
    struct Cas {
        int zone, x, gauche;   // the rock's left cell (column x / 16, row 5) and tile
        int ouverture, drapeau;
    };
    const Cas cas[] = {{3, 80, 532, 536, 2}, {3, 80, 790, 792, 2}, {14, 600, 532, 536, 8},
                       {14, 640, 532, 536, 9}, {1, 80, 532, 536, -1}};
    for (const Cas& k : cas) {
        SCOPED_TRACE("zone " + std::to_string(k.zone) + " x " + std::to_string(k.x));
        Salle s(k.zone, 1280, 240);
        const int c = k.x / 16;
        s.pose(c, 5, k.gauche);
        s.pose(c + 1, 5, k.gauche + 1);
        EXPECT_EQ(s.jeu.exploseMur(16 * (c + 1) + 2, 84), 1);
        EXPECT_EQ(s.tuile(c, 4), 534);
        EXPECT_EQ(s.tuile(c, 5), k.ouverture);
        EXPECT_EQ(s.drapeaux(14), k.drapeau < 0 ? 0 : 1 << k.drapeau);
    }
}

TEST(Murs, AnyOtherTileIsNoCrack) {
    Salle s(16);
    s.pose(5, 5, 200);
    EXPECT_EQ(s.jeu.exploseMur(85, 85), 0);
    EXPECT_EQ(s.tuile(5, 5), 200);
}

// The barrier breaks under a sword of level 2 or more, out of Vrak form, and
// only outdoors, where its upper tiles are a barrier.
TEST(Murs, TheBarrierNeedsAStrongSwordAndTheOpenAir) {
    struct Cas {
        int zone, epee;
        bool vrak;
        int attaque, air;   // the upper tile hit at (6, 5)
        int casse;
    };
    const Cas cas[] = {
        {2, 2, false, attaqueEpee, 2003, 1}, {2, 5, false, attaqueSpin, 2003, 1}, {2, 1, false, attaqueEpee, 2003, 0},
        {2, 2, true, attaqueEpee, 2003, 0},  {2, 2, false, attaqueFleche, 2003, 0}, {2, 2, false, attaqueEpee, 2001, 0},
        {3, 2, false, attaqueEpee, 2003, 1}, {16, 2, false, attaqueEpee, 2003, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE("zone " + std::to_string(k.zone) + " sword " + std::to_string(k.epee) + " attack " +
                     std::to_string(k.attaque));
        Salle s(k.zone);
        s.j()->setEpee(k.epee);
        s.j()->setVrak(k.vrak);
        for (int c = 3; c <= 8; c++) s.m()->setValeur(16 * c, 80, 0, 2001, 0, 0);
        s.m()->setValeur(96, 80, 0, k.air, 0, 0);
        s.m()->setValeur(80, 80, 0, k.air - 1, 0, 0);
        EXPECT_EQ(s.jeu.casseBarriere(100, 84, k.attaque), k.casse);
        EXPECT_EQ(s.m()->motifAirValue(16 * 3, 80), k.casse ? 2018 : 2001);
        EXPECT_EQ(s.m()->motifAirValue(96, 80), k.casse ? 0 : k.air);
        EXPECT_EQ(s.j()->getCoffre(14, 1), k.casse && k.zone == 2 ? 1 : 0);
    }
}

TEST(Murs, FireLightsAndIcePutsOutOnlyTheirTorch) {
    Salle s(19);
    s.pose(5, 5, 1000);
    EXPECT_EQ(s.jeu.etteintTorche(84, 84), 0);
    EXPECT_EQ(s.jeu.allumeTorche(84, 84), 1);
    EXPECT_EQ(s.tuile(5, 5), 1001);
    EXPECT_EQ(s.m()->murValue(80, 80), 1);
    EXPECT_EQ(s.jeu.allumeTorche(84, 84), 0);
    EXPECT_EQ(s.jeu.etteintTorche(84, 84), 1);
    EXPECT_EQ(s.tuile(5, 5), 1000);
    EXPECT_EQ(s.m()->murValue(80, 80), 1);
}

// Water freezes only well inside the region; the edge tiles 540 and 543 keep
// a low wall in one corner. Freezing answers 0, so the ice goes on.
TEST(Murs, IceFreezesWaterWellInsideTheRegion) {
    struct Cas {
        int x, y, eau, glace, coin;   // coin: the wall cell that becomes murBas, -1 none
    };
    const Cas cas[] = {
        {40, 40, 463, 27, -1},   {31, 40, 463, 463, -1},  {32, 40, 28, 27, -1},  {40, 31, 466, 466, -1},
        {299, 40, 2450, 27, -1}, {300, 40, 2462, 2462, -1}, {40, 219, 463, 27, -1}, {40, 220, 463, 463, -1},
        {80, 80, 540, 980, 0},   {80, 80, 543, 981, 1},   {8, 8, 540, 980, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE("tile " + std::to_string(k.eau) + " at " + std::to_string(k.x) + "," + std::to_string(k.y));
        Salle s(2);
        s.m()->setValeur(k.x, k.y, k.eau, 7, 12, 9);
        EXPECT_EQ(s.jeu.etteintTorche(k.x, k.y), 0);
        EXPECT_EQ(s.m()->motifValue(k.x, k.y), k.glace);
        EXPECT_EQ(s.m()->motifAirValue(k.x, k.y), 7);
        const int c = k.x / 16, r = k.y / 16;
        if (k.glace == k.eau) {
            EXPECT_EQ(s.m()->murValue(k.x, k.y), 12);
            continue;
        }
        EXPECT_EQ(s.m()->contenuValue(k.x, k.y), 0);
        for (int q = 0; q < 4; q++)
            EXPECT_EQ(s.m()->murValue(16 * c + 8 * (q % 2), 16 * r + 8 * (q / 2)), q == k.coin ? 2 : 13) << q;
    }
}

}  // namespace

namespace {

// An overhead hazard leaves the hero vulnerable while it pushes him down: each
// 2-pixel push step still under the hazard hurts and pushes again, so several
// blows land in one step test.
TEST(Murs, AnOverheadHazardPushChainsItsBlowsInOneStep) {
    Salle s(2);
    for (int c = 5; c <= 6; c++)
        for (int r = 3; r <= 6; r++) s.m()->setValeur(16 * c, 16 * r, 0, 2001, 0, 0);
    s.j()->setBouclier(2);
    s.j()->setTunique(3);
    ASSERT_EQ(s.j()->getDefense(), 4);
    s.place(80, 48, nord);
    const int avant = s.j()->getVie();
    EXPECT_EQ(s.jeu.isDangereux(80, 56), 1);
    EXPECT_LE(s.j()->getVie(), avant - 2) << "one blow of 1 for each push step still under the hazard";
}

}  // namespace
