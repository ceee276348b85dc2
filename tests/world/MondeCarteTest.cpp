/*
 * Feeds map texts to the world's map loader and checks the four grids it fills: ground tile, upper
 * tile, content and walls. A table drives the text cases: a row's text is written as zone 61,
 * loaded after a larger zone 60, then compared by size, sampled cells and the notice on stderr.
 * Separate tests cover a directory in the file's place, leftovers after a refused file, the
 * setters with their limits, and walking in a zone that has no map. Zone 60 or its folder has to
 * exist before some of these steps, so the order of calls matters.
 */
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "MondeFixture.h"

namespace {

// What one point of the grids must hold after the load. The point may lie outside the map's stated
// size: a 16 x 16 map whose content triple is 3 4 77 is read back at pixel (48, 64), since triples
// address the whole grid.
struct Lu {
    int x, y;           // zone pixel
    int motif, air, contenu;
    std::vector<int> murs;   // wall codes of the tile's quarters TL, TR, BL, BR
};

struct CasCarte {
    const char* nom;
    // Width and height in pixels, then a ground tile and four wall codes per cell, then two
    // counted lists of column, row, value: upper tiles, then contents. "8 16 1 2 3 4 0" has 8 / 16
    // = 0 columns, so the 1 is already the upper count and puts 4 at cell (2, 3), pixel (32, 48).
    const char* texte;   // nullptr: no file
    // Size expected after the load: the file's own when it is accepted, even if its records break
    // off, otherwise 320 x 240. A width of 40 stays 40 although it gives two columns of cells.
    int largeur, hauteur;
    std::vector<Lu> lus;
    bool avise;          // one line on stderr
};

// Zone 61, whose own size is 320 x 240, read after a 640 x 480 zone: a map
// that cannot be used gives an empty room of the zone's own size.
const CasCarte casCartes[] = {
    {"two records: column order and wall quarters", "32 16  5 1 2 3 4  6 7 8 9 10  0 0", 32, 16,
     {{0, 0, 5, 0, 0, {1, 2, 3, 4}}, {16, 0, 6, 0, 0, {7, 8, 9, 10}}, {0, 16, 0, 0, 0, {0, 0, 0, 0}}}, false},
    {"empty upper list goes on to the contents", "16 16 1 0 0 0 0  0  1 3 4 77", 16, 16,
     {{48, 64, 0, 0, 77, {0, 0, 0, 0}}, {0, 0, 1, 0, 0, {0, 0, 0, 0}}}, false},
    {"a later triple overwrites an earlier one", "16 16 1 0 0 0 0  2 5 5 100 5 5 200  0", 16, 16,
     {{80, 80, 0, 200, 0, {0, 0, 0, 0}}}, false},
    {"truncated file keeps what was read", "32 16 5 1 2", 32, 16,
     {{0, 0, 5, 0, 0, {1, 2, 0, 0}}, {16, 0, 0, 0, 0, {0, 0, 0, 0}}}, true},
    {"a word stops the reading", "16 16 7 1 x 1 1 1", 16, 16, {{0, 0, 7, 0, 0, {1, 0, 0, 0}}}, true},
    {"digits run into a word", "16 16 7 1 2 3 4 0 1 5 5 5x 0", 16, 16, {{80, 80, 0, 0, 0, {0, 0, 0, 0}}}, true},
    {"a number too large for an int", "16 16 7 2147483648 1 1 1 0 0", 16, 16, {{0, 0, 7, 0, 0, {0, 0, 0, 0}}},
     true},
    {"the extreme ints are values", "16 16 -2147483648 2147483647 +3 0 0 0 0", 16, 16,
     {{0, 0, INT_MIN, 0, 0, {INT_MAX, 3, 0, 0}}}, false},
    {"a negative count reads no entries", "16 16 1 0 0 0 0  -2 1 3 3 8", 16, 16,
     {{0, 0, 1, 0, 0, {0, 0, 0, 0}}, {48, 48, 0, 0, 8, {0, 0, 0, 0}}}, true},
    {"a count larger than its entries", "16 16 1 0 0 0 0  3 1 1 5  0", 16, 16, {{16, 16, 0, 5, 0, {0, 0, 0, 0}}},
     true},
    {"more after the last entry", "16 16 1 0 0 0 0 0 0 7", 16, 16, {{0, 0, 1, 0, 0, {0, 0, 0, 0}}}, true},
    {"the largest size is taken", "6400 0 0 0", 6400, 0, {}, false},
    {"width not a multiple of 16 truncates", "40 16 1 0 0 0 0 2 0 0 0 0 1 0 0 9 0", 40, 16,
     {{16, 0, 2, 0, 0, {0, 0, 0, 0}}, {32, 0, 0, 0, 0, {0, 0, 0, 0}}, {0, 0, 1, 9, 0, {0, 0, 0, 0}}}, false},
    {"a size below 16 reads no tile records", "8 16 1 2 3 4 0", 8, 16, {{32, 48, 0, 4, 0, {0, 0, 0, 0}}}, false},
    {"missing file", nullptr, 320, 240, {{0, 0, 0, 0, 0, {0, 0, 0, 0}}}, true},
    {"empty file", "", 320, 240, {{0, 0, 0, 0, 0, {0, 0, 0, 0}}}, true},
    {"white space only", " \n\t ", 320, 240, {{0, 0, 0, 0, 0, {0, 0, 0, 0}}}, true},
    {"a width alone", "16", 320, 240, {{0, 0, 0, 0, 0, {0, 0, 0, 0}}}, true},
    {"garbled", "\x7f" "ELF\x01\x02", 320, 240, {{0, 0, 0, 0, 0, {0, 0, 0, 0}}}, true},
    {"width one past the largest", "6401 16 5 1 1 1 1 0 0", 320, 240, {{0, 0, 0, 0, 0, {0, 0, 0, 0}}}, true},
    {"oversize width is refused", "6416 16 5 1 1 1 1 0 0", 320, 240, {{0, 0, 0, 0, 0, {0, 0, 0, 0}}}, true},
    {"negative height is refused", "16 -16 5 1 1 1 1 0 0", 320, 240, {{0, 0, 0, 0, 0, {0, 0, 0, 0}}}, true},
    {"triples outside the grid are dropped", "16 16 1 0 0 0 0  2 -1 0 9 0 400 9  1 3 3 8", 16, 16,
     {{0, 0, 1, 0, 0, {0, 0, 0, 0}}, {48, 48, 0, 0, 8, {0, 0, 0, 0}}}, false},
};

}  // namespace

TEST_F(MondeTest, MapReaderTable) {
    for (const CasCarte& k : casCartes) {
        SCOPED_TRACE(k.nom);
        // The 640 x 480 size makes a stale one show: a refused zone 61 must come out as 320 x 240,
        // not keep these numbers.
        carte(60, "640 480");
        monde->chargeMap(60);
        ASSERT_EQ(monde->getLargeur(), 640);
        // The rows share one folder, so the text of the row before is still there and has to be
        // deleted for the missing-file case.
        if (k.texte) carte(61, k.texte);
        else std::remove((dossier + "/data/map/carte61.map").c_str());
        // Capture starts after zone 60 is loaded, because that text has no records and its own
        // notice would spoil the line count.
        testing::internal::CaptureStderr();
        monde->chargeMap(61);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(monde->getLargeur(), k.largeur);
        EXPECT_EQ(monde->getHauteur(), k.hauteur);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), k.avise ? 1 : 0) << err;
        if (k.avise) {
            EXPECT_NE(err.find("carte61.map"), std::string::npos) << err;
        }
        for (const Lu& l : k.lus) {
            EXPECT_EQ(monde->motifValue(l.x, l.y), l.motif) << l.x << "," << l.y;
            EXPECT_EQ(monde->motifAirValue(l.x, l.y), l.air) << l.x << "," << l.y;
            EXPECT_EQ(monde->contenuValue(l.x, l.y), l.contenu) << l.x << "," << l.y;
            // Pixel offsets of the quarters, in the same order as the expected wall codes: for {1,
            // 2, 3, 4} at (0, 0), the point (8, 0) reads 2 and (0, 8) reads 3.
            const int quarts[4][2] = {{0, 0}, {8, 0}, {0, 8}, {8, 8}};
            for (int q = 0; q < 4; q++)
                EXPECT_EQ(monde->murValue(l.x + quarts[q][0], l.y + quarts[q][1]), l.murs[q]) << l.x << "," << l.y;
        }
        EXPECT_EQ(monde->regionValue(2), 0) << "a map read clears the region";
    }
}

TEST_F(MondeTest, ADirectoryInPlaceOfAMapIsAnEmptyRoom) {
    carte(60, "16 16 0 0 0 0 0 0 0");   // makes the map folder
    // mkdir needs the parent folder to exist and fails if the name is already taken, hence the
    // load of nothing but a written zone 60 first.
    ASSERT_EQ(mkdir((dossier + "/data/map/carte61.map").c_str(), 0755), 0);
    testing::internal::CaptureStderr();
    monde->chargeMap(61);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("data/map/carte61.map ignored: is a directory"), std::string::npos) << err;
    EXPECT_EQ(monde->getLargeur(), 320);
    EXPECT_EQ(monde->getHauteur(), 240);
}

TEST_F(MondeTest, ARefusedFileLeavesNoHalfWrittenGrid) {
    carte(60, "32 16 5 1 1 1 1 6 1 1 1 1 1 0 0 3 1 0 0 4");
    monde->chargeMap(60);
    // Proves the grids were filled; without it the zeros expected below could pass on a world that
    // was empty all along.
    ASSERT_EQ(monde->motifValue(16, 0), 6);
    // A 5, 6, 3 or 4 found afterwards would be left from zone 60, and a 9 would come from this
    // refused text.
    carte(61, "6401 16 9 9 9 9 9 9 9 9 9 9");
    testing::internal::CaptureStderr();
    monde->chargeMap(61);
    // The text is dropped, but the call is needed: GoogleTest allows one stderr capture at a time.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(monde->getLargeur(), 320) << "the zone's own size";
    for (int x : {0, 16}) {
        EXPECT_EQ(monde->motifValue(x, 0), 0);
        EXPECT_EQ(monde->murValue(x, 0), 0);
    }
    EXPECT_EQ(monde->motifAirValue(0, 0), 0);
    EXPECT_EQ(monde->contenuValue(0, 0), 0);
}

TEST_F(MondeTest, AccessorsAndSetters) {
    // Pixel (20, 40) falls in cell (1, 2), whose corner is (16, 32); the wall code 1 goes to its
    // four quarters.
    monde->setValeur(20, 40, 5, 1);
    EXPECT_EQ(monde->motifValue(16, 32), 5);
    for (int x : {16, 24})
        for (int y : {32, 40}) EXPECT_EQ(monde->murValue(x, y), 1);
    EXPECT_EQ(monde->murValue(15, 7), 0);
    // Counts in quarters of 8 pixels, so (1, 0) covers x 8 to 15 and y 0 to 7.
    monde->setMurs(1, 0, 3);
    EXPECT_EQ(monde->murValue(15, 7), 3);

    // The longer form takes ground, upper tile, wall and content, in that order.
    monde->setValeur(0, 0, 7, 12, 0, 4);
    monde->setValeur(0, 0, 8, -1, 2, 0);
    EXPECT_EQ(monde->motifAirValue(0, 0), 12) << "a negative upper tile keeps the old one";
    EXPECT_EQ(monde->contenuValue(0, 0), 0) << "the content is written, also when 0";
    EXPECT_EQ(monde->motifValue(0, 0), 8);
}

// Reads outside the grids give 0; writes outside them are dropped.
TEST_F(MondeTest, OutsideTheGridsReadsZeroAndWritesNothing) {
    // The last valid pixel: 6399 / 16 is cell 399 and 6399 / 8 is quarter 799.
    monde->setValeur(6399, 6399, 9, 9);
    monde->setValeur(6400, 0, 9, 9);
    monde->setValeur(0, 6400, 9, 7, 9, 9);
    // -16 rather than -1, as C++ division truncates toward zero and -1 / 16 would be cell 0.
    monde->setValeur(-16, 0, 9, 9);
    // These setters take indices, not pixels: the first one out of range is 400 for cells and 800
    // for wall quarters.
    monde->setMap(400, 0, 9);
    monde->setMap(-1, 0, 9);
    monde->setMurs(800, 0, 9);
    monde->setMurs(0, -1, 9);
    monde->setContenu(0, 400, 9);
    EXPECT_EQ(monde->motifValue(6399, 6399), 9);
    EXPECT_EQ(monde->murValue(6399, 6399), 9);
    for (auto p : {std::pair<int, int>{6400, 0}, {0, 6400}, {-16, 0}, {0, -16}, {100000, 5}}) {
        EXPECT_EQ(monde->motifValue(p.first, p.second), 0);
        EXPECT_EQ(monde->murValue(p.first, p.second), 0);
        EXPECT_EQ(monde->motifAirValue(p.first, p.second), 0);
        EXPECT_EQ(monde->contenuValue(p.first, p.second), 0);
    }
    EXPECT_EQ(monde->motifValue(6384, 0), 0) << "a write past the last column must not wrap into the next";
    EXPECT_EQ(monde->regionValue(4), 0);
    EXPECT_EQ(monde->regionValue(-1), 0);
}

// A zone whose map is missing is floor from edge to edge, in a land, a
// dungeon and a house: no water, no hole, no wall where the hero stands.
TEST_F(MondeTest, AZoneWithoutItsMapHasNeitherWaterNorHoles) {
    struct Cas {
        // The last point puts the 16 x 16 box tested below, 8 pixels under y, exactly in the
        // room's corner: 304 + 16 = 320 and 216 + 8 + 16 = 240.
        int zone, x, y;
    } cas[] = {{1, 600, 400}, {15, 40, 40}, {15, 3000, 900}, {61, 152, 72}, {61, 0, 0}, {61, 304, 216}};
    for (const Cas& c : cas) {
        SCOPED_TRACE("zone " + std::to_string(c.zone) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        std::remove((dossier + "/data/map/carte" + std::to_string(c.zone) + ".map").c_str());
        testing::internal::CaptureStderr();
        entre(c.zone, c.x, c.y);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(jeu->isWater(c.x, c.y + 8, 16, 16));
        EXPECT_FALSE(jeu->isVide(c.x, c.y + 8, 16, 16));
        // The point is the centre of that box: from (152, 72) the box starts at (152, 80) and its
        // centre is (160, 88).
        for (bool vide : {false, true}) EXPECT_TRUE(jeu->isMarchable(c.x + 8, c.y + 16, vide, false, false));
    }
}
