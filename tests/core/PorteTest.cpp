// Locked dungeon doors on the generated maps, with door tiles laid where a
// case needs them.
#include "RegleFixture.h"
#include "level/Portes.h"

namespace {

class Porte : public RegleTest {
  protected:
    // A top-wall door at columns (c, c + 1) of wall row r + 1; the hero's box
    // steps into it from (x, 16 r + 24).
    void poseHaute(int c, int r, int tuile) {
        monde->setValeur(16 * c, 16 * (r + 1), tuile, 1);
        monde->setValeur(16 * (c + 1), 16 * (r + 1), tuile + 1, 1);
    }
    void avance(int x, int r) {
        joueur->setX(x);
        joueur->setY(16 * r + 16);
        jeu->verifZoneJoueur(x, 16 * r + 23, 16, 16, 1);
    }
};

// Zone 20's doors in the top wall of a region whose top is 480 give flag 18
// left of x 1440 and 28 right of it; at 1440 itself the key opens the door
// and sets no flag.
TEST_F(Porte, ASmallKeyDoorTakesItsFlagFromTheSideOfTheThreshold) {
    struct Cas {
        int x;
        std::vector<int> drapeaux;
    };
    const Cas cas[] = {{1424, {18}}, {1439, {18}}, {1440, {}}, {1441, {28}}, {1448, {28}}};
    const niveau::Passage porte = {89, 30, niveau::passagePorteH};
    for (const Cas& k : cas) {
        SCOPED_TRACE("hero x " + std::to_string(k.x));
        oublie();
        va(20, 1432, 600);
        ASSERT_EQ(monde->regionValue(1), 480);
        poseHaute(89, 30, 1428);
        joueur->setCle(5, clePetite, 1);
        avance(k.x, 30);
        EXPECT_TRUE(ouvert(porte));
        EXPECT_EQ(drapeaux(5), k.drapeaux);
        EXPECT_EQ(joueur->getCle(5, clePetite), 0);
        // The next step finds the open doorway: the key count stays.
        joueur->setCle(5, clePetite, 1);
        avance(k.x, 30);
        EXPECT_EQ(joueur->getCle(5, clePetite), 1);
    }
}

TEST_F(Porte, WithoutAKeyTheDoorStaysAWall) {
    va(20, 1432, 600);
    poseHaute(89, 30, 1428);
    avance(1432, 30);
    EXPECT_FALSE(ouvert({89, 30, niveau::passagePorteH}));
    EXPECT_EQ(joueur->getCle(5, clePetite), 0);
    EXPECT_TRUE(drapeaux(5).empty());
    EXPECT_EQ(tuile(16 * 89, 16 * 31), 1428);
}

TEST_F(Porte, TheBossKeyOpensItsDoorAndIsKept) {
    va(20, 1432, 600);
    poseHaute(89, 30, 1468);
    joueur->setCle(5, cleBoss, 1);
    avance(1440, 30);
    EXPECT_TRUE(ouvert({89, 30, niveau::passagePorteH}));
    EXPECT_EQ(joueur->getCle(5, cleBoss), 1);
    EXPECT_EQ(drapeaux(5), std::vector<int>{0});
}

// Bottom and side doors: each opens its own doorway, whichever half is touched.
TEST_F(Porte, EachWallOpensTheDoorwayBehindIt) {
    struct Cas {
        const char* nom;
        int tuile, tx, ty;       // the door tile's cell
        int bx, by;              // the proposed box
        niveau::Passage porte;
        int drapeau;
    };
    // Zone 15: any top or bottom door gives flag 2; a side door in region (320, 240) flag 3.
    const Cas cas[] = {
        {"bottom, left half", 1222, 9, 43, 144, 680, {9, 45, 0}, 2},
        {"bottom, right half", 1223, 10, 43, 156, 680, {9, 45, 0}, 2},
        {"left wall", 1231, 21, 22, 343, 352, {20, 21, 1}, 3},
        {"right wall", 1237, 38, 22, 601, 352, {40, 21, 1}, 3},
        {"another style's door", 2582, 29, 16, 464, 263, {29, 15, 0}, 2},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        oublie();
        va(15, k.bx, k.by - 8);
        monde->setValeur(16 * k.tx, 16 * k.ty, k.tuile, 1);
        if (k.tuile == 2582) monde->setValeur(16 * (k.tx + 1), 16 * k.ty, 2583, 1);
        joueur->setCle(0, clePetite, 2);
        jeu->verifZoneJoueur(k.bx, k.by, 16, 16, 1);
        // The doorway's first tiles show where it opened.
        if (k.porte.type == niveau::passagePorteH) EXPECT_EQ(tuile(16 * k.porte.c, 16 * (k.porte.r - 2)), 1198);
        else EXPECT_EQ(tuile(16 * (k.porte.c - 2), 16 * k.porte.r), 1209);
        EXPECT_EQ(drapeaux(0), std::vector<int>{k.drapeau});
        EXPECT_EQ(joueur->getCle(0, clePetite), 1);
    }
}

// Outside the dungeons there are no keys or flags to spend: nothing opens.
TEST_F(Porte, OutsideTheDungeonsADoorTileIsAWall) {
    for (int z : {1, 29, 45}) {
        va(z, 100, 100);
        monde->setValeur(96, 112, 1218, 1);
        for (int d = 0; d < 14; d++) joueur->setCle(d, clePetite, 1);
        jeu->verifZoneJoueur(89, 104, 16, 16, 1);
        EXPECT_EQ(tuile(96, 112), 1218) << z;
        for (int r = 0; r < 15; r++) EXPECT_TRUE(drapeaux(r).empty()) << z;
        for (int d = 0; d < 14; d++) EXPECT_EQ(joueur->getCle(d, clePetite), 1) << z;
    }
}

}  // namespace
