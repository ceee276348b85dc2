/*
 * Drives the calls that rewrite cells of a loaded map (holes and their covers, two sets of
 * switching blocks, the room reset, passages) and reads the grids back. A test sets the game's
 * zone, loads a map, often paints cells of its own, makes the edit and compares tiles and wall
 * codes. Zone and map are separate inputs: some cases load map 0 under another zone number, and
 * the zone then decides which tiles the edit writes. Tiles lie on a 16 pixel grid and wall codes
 * on an 8 pixel one, so one tile covers four wall codes.
 */
#include <algorithm>
#include <vector>

#include "Cellules.h"
#include "MondeFixture.h"

namespace {

class MondePatchTest : public MondeTest {
  protected:
    void prepare() override {
        // Only zones whose own map a test loads are listed; the cases that load map 0 paint the
        // cells they need.
        for (int z : {7, 19, 21, 25, 27, 29}) carteGeneree(z);
    }
    // A plain floor of 2949 covers (3 x 3) at (5..7, 5..7), floor elsewhere.
    void couvertures(int zone, int c, int r, int w, int h) {
        jeu->setZone(zone);
        monde->chargeMap(0);
        // The painted floor spans cells 0 to 19 both ways, which leaves plain floor around each
        // cover rectangle used below.
        for (int i = 0; i < 20; i++)
            for (int j = 0; j < 20; j++) monde->setValeur(16 * i, 16 * j, 40, 0);
        for (int i = c; i < c + w; i++)
            for (int j = r; j < r + h; j++) monde->setValeur(16 * i, 16 * j, 2949, 0);
    }
    int sol(int c, int r) { return monde->motifValue(16 * c, 16 * r); }
    // Reads only the top left of the tile's four wall codes; a test that cares about the other
    // three asks murValue with an 8 pixel offset.
    int mur(int c, int r) { return monde->murValue(16 * c, 16 * r); }
};

}  // namespace

TEST_F(MondePatchTest, VideOnAThreeByThreeHole) {
    struct Cas {
        int zone, premier;
    };
    for (Cas k : {Cas{17, 2910}, Cas{25, 3348}}) {
        SCOPED_TRACE(k.zone);
        couvertures(k.zone, 5, 5, 3, 3);
        for (int passe = 0; passe < 2; passe++) {   // a second vide adds nothing
            monde->vide(5, 5, 3, 3);
            for (int j = 0; j < 3; j++)
                for (int i = 0; i < 3; i++) {
                    // Tiles run row by row through the block: in zone 17 the cell at i = 1, j = 2
                    // must show 2910 + 6 + 1 = 2917.
                    EXPECT_EQ(sol(5 + i, 5 + j), k.premier + 3 * j + i) << "pass " << passe;
                    // q walks the four wall codes of the tile, with offsets (0, 0), (8, 0), (0, 8)
                    // and (8, 8); 80 is the pixel of cell 5.
                    for (int q = 0; q < 4; q++) EXPECT_EQ(monde->murValue(80 + 16 * i + 8 * (q % 2), 80 + 16 * j + 8 * (q / 2)), -1);
                }
            EXPECT_EQ(sol(4, 5), 40);
        }
        monde->rempli(5, 5, 3, 3);
        for (int j = 0; j < 3; j++)
            for (int i = 0; i < 3; i++) {
                EXPECT_EQ(sol(5 + i, 5 + j), 2949) << "the cover is 2949 in every zone";
                EXPECT_EQ(mur(5 + i, 5 + j), 0);
            }
    }
}

TEST_F(MondePatchTest, VideOnLoneHolesAndInsideCorners) {
    couvertures(17, 2, 2, 1, 1);
    monde->vide(2, 2, 1, 1);
    // A lone hole shows the block's first tile plus 39. In zone 17 that is 2910 + 39 = 2949, the
    // same number as the cover, so only the wall code -1 proves that the hole was made; in zone 25
    // it is 3348 + 39 = 3387.
    EXPECT_EQ(sol(2, 2), 2949);
    EXPECT_EQ(mur(2, 2), -1);

    couvertures(25, 2, 2, 1, 1);
    monde->vide(2, 2, 1, 1);
    EXPECT_EQ(sol(2, 2), 3387);
    monde->vide(2, 2, 1, 1);
    EXPECT_EQ(sol(2, 2), 3387) << "a repeated vide keeps the tile inside the sheets";

    // A plus of holes: the middle has all four sides and no diagonal.
    couvertures(17, 5, 4, 1, 3);
    // The column of three comes from couvertures; pixels (64, 80) and (96, 80) are cells (4, 5)
    // and (6, 5), the two arms. The corners of the 3 x 3 area stay floor.
    monde->setValeur(64, 80, 2949, 0);
    monde->setValeur(96, 80, 2949, 0);
    monde->vide(4, 4, 3, 3);
    EXPECT_EQ(sol(5, 5), 2919);
    EXPECT_EQ(sol(4, 4), 40) << "floor is not made a hole";

    // Holes at the grid's edge look at cells outside it as floor.
    couvertures(17, 0, 0, 2, 2);
    // The area covers cells -1 to 1, so only the four cells from (0, 0) to (1, 1) exist. They get
    // the same corner tiles as a larger block: 2910 at the top left and 2910 + 8 = 2918 at the
    // bottom right.
    monde->vide(-1, -1, 3, 3);
    EXPECT_EQ(sol(0, 0), 2910);
    EXPECT_EQ(sol(1, 1), 2918);
}

TEST_F(MondePatchTest, PermuteBlocsToggles) {
    struct Cas {
        int zone;
        size_t a, b;
    };
    for (Cas k : {Cas{7, 0, 4}, Cas{19, 83, 97}, Cas{21, 100, 78}, Cas{25, 56, 32}}) {
        SCOPED_TRACE(k.zone);
        const cellules::Blocs* b = cellules::blocs(k.zone);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->a.size(), k.a);
        EXPECT_EQ(b->b.size(), k.b);
        jeu->setZone(k.zone);
        monde->chargeMap(k.zone);
        // Set B is passed first, then set A. Wall codes 2 and 0 swap between the sets at each
        // call, and two calls bring back the first state. Zone 7 has no cell in set A, so its
        // second loop checks nothing.
        auto verifie = [&](int tuileB, int murB, int tuileA, int murA) {
            for (auto c : b->b) {
                EXPECT_EQ(sol(c.c, c.r), tuileB);
                EXPECT_EQ(mur(c.c, c.r), murB);
            }
            for (auto c : b->a) {
                EXPECT_EQ(sol(c.c, c.r), tuileA);
                EXPECT_EQ(mur(c.c, c.r), murA);
            }
        };
        verifie(1348, 2, 1345, 0);   // as the map lays them out
        monde->permuteBlocs();
        verifie(1346, 0, 1347, 2);
        monde->permuteBlocs();
        verifie(1348, 2, 1345, 0);
    }
    for (int z : {7, 19, 21, 25}) {
        // No null check is needed here: the assertion in the loop above, over the same four zones,
        // would already have ended the test.
        const cellules::Blocs* b = cellules::blocs(z);
        std::vector<std::pair<int, int>> toutes;
        for (auto c : b->a) toutes.push_back({c.c, c.r});
        for (auto c : b->b) toutes.push_back({c.c, c.r});
        // std::unique only finds equal neighbours, so the cells are sorted first; a cell listed
        // twice, in one set or across both, then shortens the range.
        std::sort(toutes.begin(), toutes.end());
        EXPECT_EQ(std::unique(toutes.begin(), toutes.end()), toutes.end()) << "zone " << z << ": a cell in two places";
    }
}

TEST_F(MondePatchTest, PermuteBlocsRaisesSetBFromAnyOtherTile) {
    jeu->setZone(19);
    monde->chargeMap(19);
    // One cell moved off 1348 is enough to change the outcome: the call writes 1348 to it and set
    // A ends at 1345, where the untouched map would have given 1346 and 1347.
    monde->setValeur(16 * 42, 16 * 65, 1346, 0);
    monde->permuteBlocs();
    EXPECT_EQ(sol(42, 65), 1348);
    const cellules::Cellule a = cellules::blocs(19)->a.front();
    EXPECT_EQ(sol(a.c, a.r), 1345);
}

TEST_F(MondePatchTest, RoomResetOfTheFirstCave) {
    jeu->setZone(29);
    monde->chargeMap(29);
    // Lift every pot and the heavy stone, flatten nothing else.
    const int places[][3] = {{128, 432, 30}, {176, 432, 30}, {128, 416, 30}, {144, 416, 30},
                             {160, 416, 30}, {176, 416, 30}, {144, 336, 2324}};
    for (auto& p : places) {
        ASSERT_EQ(monde->motifValue(p[0], p[1]), p[2]) << "the map holds it";
        monde->setValeur(p[0], p[1], 40, 0);
    }
    // The first pot's cell is written again with content 50, so the reset can be seen to restore
    // tile and wall without clearing what lies there.
    monde->setValeur(128, 432, 40, 0, 0, 50);
    monde->replace();
    for (auto& p : places) {
        EXPECT_EQ(monde->motifValue(p[0], p[1]), p[2]);
        // The 8 pixel offset reads the bottom right wall code, which shows that the reset reaches
        // past the first quarter of the tile.
        EXPECT_EQ(monde->murValue(p[0] + 8, p[1] + 8), p[2] == 2324 ? 11 : 1);
    }
    EXPECT_EQ(monde->contenuValue(128, 432), 50) << "the content under a pot stays";
}

TEST_F(MondePatchTest, RoomResetListsAndZonesWithout) {
    const int tailles[][2] = {{15, 52}, {16, 86}, {17, 32}, {18, 28}, {19, 51}, {20, 57}, {21, 23},
                              {22, 37}, {23, 30}, {24, 39}, {25, 39}, {26, 10}, {29, 7}};
    for (auto& t : tailles) EXPECT_EQ((int)cellules::remises(t[0]).size(), t[1]) << "zone " << t[0];
    for (int z : {1, 14, 27, 28, 30, 71}) EXPECT_TRUE(cellules::remises(z).empty()) << z;

    jeu->setZone(27);
    monde->chargeMap(27);
    // Zone 27 has no reset list, so a tile placed by hand must survive the call.
    monde->setValeur(100, 100, 31, 1);
    monde->replace();
    EXPECT_EQ(monde->motifValue(100, 100), 31);
}

namespace {

// What one cell holds after a passage: ground or upper tile of a tile cell,
// or wall code of a wall cell.
enum Grille { Sol, Air, Mur };
// c and r count 16 pixel cells for Sol and Air but 8 pixel cells for Mur: wall cell (59, 57) is
// the bottom right quarter of tile cell (29, 28).
struct Attendu {
    Grille grille;
    int c, r, valeur;
};
// c, r and genre go straight to passage, with c and r in tile cells; attendus samples the result,
// both inside the footprint and just beyond it.
struct CasPassage {
    const char* nom;
    int zone, c, r, genre;
    std::vector<Attendu> attendus;
};

// Every cell starts as tile 200, upper tile 7, wall code 1.
const CasPassage casPassages[] = {
    {"top doorway, zones 15-21 keep the outermost wall row", 15, 29, 30, 0,
     {{Mur, 59, 57, 0}, {Mur, 59, 56, 1}, {Mur, 60, 63, 0}, {Mur, 58, 60, 1}, {Sol, 29, 28, 1198}, {Sol, 30, 31, 1196},
      {Air, 30, 30, 1221}, {Air, 30, 28, 7}}},
    {"top doorway, zones 22-28 clear it", 22, 29, 30, 0, {{Mur, 59, 56, 0}, {Mur, 59, 55, 1}}},
    {"side doorway", 15, 40, 6, 1,
     {{Mur, 77, 14, 0}, {Mur, 76, 14, 1}, {Mur, 83, 15, 0}, {Mur, 80, 16, 1}, {Sol, 38, 6, 1209}, {Air, 40, 7, 1234}}},
    {"zones 16 and 20 share kind 3 with kind 1", 20, 40, 6, 3, {{Sol, 40, 6, 1412}, {Air, 39, 7, 1425}}},
    {"floor hole", 23, 10, 10, 8, {{Sol, 10, 10, 2910}, {Sol, 11, 11, 2918}, {Mur, 21, 21, -1}, {Air, 10, 10, 7}}},
    {"no kind 3 in zone 15", 15, 29, 30, 3, {{Sol, 29, 30, 200}, {Mur, 59, 60, 1}}},
    {"no kind 8 in zone 16", 16, 29, 30, 8, {{Sol, 29, 30, 200}, {Mur, 59, 60, 1}}},
    {"no passage in a cave", 30, 29, 30, 0, {{Sol, 29, 30, 200}, {Mur, 59, 60, 1}}},
    {"zone 45: half doorway whatever the kind", 45, 29, 0, 8,
     {{Sol, 29, 0, 1402}, {Sol, 30, 1, 1405}, {Air, 30, 0, 1407}, {Mur, 59, 0, 0}, {Mur, 58, 0, 1}}},
    {"outdoor cave opening", 3, 4, 4, 1, {{Sol, 4, 5, 792}, {Mur, 9, 9, 0}, {Mur, 9, 8, 1}, {Mur, 11, 9, 1}}},
    {"outdoor barrier keeps wall row 2r+1", 3, 4, 4, 3,
     {{Air, 4, 4, 2018}, {Air, 6, 4, 0}, {Air, 9, 4, 2019}, {Air, 6, 5, 0}, {Mur, 10, 8, 0}, {Mur, 10, 9, 1}}},
    {"outdoor wall fixture", 3, 4, 4, 4, {{Sol, 5, 4, 159}, {Air, 4, 3, 0}, {Mur, 9, 9, 0}}},
    {"nothing outdoors for kind 8", 3, 4, 4, 8, {{Sol, 4, 4, 200}}},
    {"footprint at the grid's corner", 15, 0, 0, 1, {{Sol, 0, 0, 1242}, {Sol, 1, 2, 1207}}},
    {"footprint past the last cell", 15, 399, 399, 1, {{Sol, 397, 399, 1209}}},
};

}  // namespace

TEST_F(MondePatchTest, PassageFootprints) {
    for (const CasPassage& k : casPassages) {
        SCOPED_TRACE(k.nom);
        jeu->setZone(k.zone);
        monde->chargeMap(0);
        // All 400 x 400 cells are repainted for each case, so nothing written by an earlier
        // passage can satisfy or spoil a later one.
        for (int x = 0; x < 6400; x += 16)
            for (int y = 0; y < 6400; y += 16) monde->setValeur(x, y, 200, 7, 1, 0);
        monde->passage(k.c, k.r, k.genre);
        for (const Attendu& a : k.attendus) {
            const int v = a.grille == Sol   ? monde->motifValue(16 * a.c, 16 * a.r)
                          : a.grille == Air ? monde->motifAirValue(16 * a.c, 16 * a.r)
                                            : monde->murValue(8 * a.c, 8 * a.r);
            EXPECT_EQ(v, a.valeur) << "cell " << a.c << "," << a.r;
        }
    }
}
