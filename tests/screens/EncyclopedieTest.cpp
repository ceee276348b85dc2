#include <gtest/gtest.h>

#include <vector>

#include "CarteImages.h"

using namespace cartes;

namespace {

// Opens the book the way Tab does.
void ouvre(Banc& b) {
    b.clavier.setMode(modeEncyclopedie);
    b.livre.setPage(0);
    b.livre.init();
    b.image();
}

}  // namespace

TEST(Encyclopedie, PageSearchWrapsAndEndsWhateverIsRecorded) {
    enum Geste { ouverture, droite, gauche };
    struct Cas {
        std::vector<int> types;
        Geste geste;
        int page;
    } cas[] = {
        {{}, ouverture, 0},       {{}, droite, 0},       {{}, gauche, 0},
        {{26}, ouverture, 1},     {{26}, droite, 1},     {{26}, gauche, 1},
        {{1, 19}, ouverture, 0},  {{1, 19}, droite, 4},  {{1, 19}, gauche, 4},
        {{74}, ouverture, 5},     {{74}, droite, 5},     {{74}, gauche, 5},
    };
    for (const Cas& c : cas) {
        Banc b;
        for (int t : c.types) b.heros()->setEnnemi(t);
        ouvre(b);
        if (c.geste == droite) b.livre.moveR();
        if (c.geste == gauche) b.livre.moveL();
        EXPECT_EQ(b.livre.getPage(), c.page) << c.types.size() << " kinds, move " << c.geste;
    }
}

TEST(Encyclopedie, RightTwiceFromTheFirstOfTwoPagesComesBack) {
    Banc b;
    b.heros()->setEnnemi(1);    // page 0
    b.heros()->setEnnemi(19);   // page 4
    ouvre(b);
    b.livre.moveR();
    b.livre.moveR();
    EXPECT_EQ(b.livre.getPage(), 0);
}

TEST(Encyclopedie, SetPageKeepsToTheFirstFourPages) {
    Banc b;
    for (int t : {4, 18, 11, 57, 63, 73}) b.heros()->setEnnemi(t);   // one kind on each page
    for (int p : {-3, 0, 2, 3, 4, 5, 9}) {
        b.livre.setPage(p);
        EXPECT_EQ(b.livre.getPage(), p < 0 ? 0 : p > 3 ? 3 : p) << "page " << p;
    }
}

TEST(Encyclopedie, FramesAreBuiltPieceByPieceOverTheBackground) {
    Banc b;
    b.heros()->setEnnemi(26);
    ouvre(b);
    ASSERT_EQ(b.livre.getPage(), 1);
    SDL_Surface* e = b.ecran;
    EXPECT_TRUE(montre(e, 150, 100, gris));   // background between the frames
    EXPECT_TRUE(montre(e, 16, 0, clair));     // the title banner
    // The 32 x 32 frame of kind 26 at (208, 8): four corners, nothing between them.
    EXPECT_TRUE(montre(e, 208, 8, rouge));
    EXPECT_TRUE(montre(e, 224, 8, vert));
    EXPECT_TRUE(montre(e, 208, 24, jaune));
    EXPECT_TRUE(montre(e, 239, 39, magenta));
    // A 48 x 48 frame at (16, 48) of a kind not recorded: edges and an inside piece.
    EXPECT_TRUE(montre(e, 32, 48, cyan));
    EXPECT_TRUE(montre(e, 32, 80, blanc));
    EXPECT_TRUE(montre(e, 16, 64, orange));
    EXPECT_TRUE(montre(e, 48, 64, violet));
    EXPECT_TRUE(montre(e, 32, 64, brun));
    // The 56-pixel frame at (252, 176): the second top piece runs under the right corner.
    EXPECT_TRUE(montre(e, 291, 176, cyan));
    EXPECT_TRUE(montre(e, 292, 176, vert));
    EXPECT_TRUE(montre(e, 307, 223, magenta));
}

TEST(Encyclopedie, KindSeventyFiveShowsInTheLastFrameOfPageTwo) {
    Banc b;
    b.heros()->setEnnemi(75);
    ouvre(b);
    EXPECT_EQ(b.livre.getPage(), 2);
    EXPECT_TRUE(montre(b.ecran, 176, 176, rouge));
    EXPECT_TRUE(montre(b.ecran, 223, 223, magenta));
    EXPECT_TRUE(montre(b.ecran, 240, 200, gris));   // no frame after it
}

TEST(Encyclopedie, PaintingLeavesPlayUnstopped) {
    for (bool avant : {false, true}) {
        Banc b;
        b.heros()->setEnnemi(26);
        b.jeu.setStop(avant);
        ouvre(b);
        EXPECT_FALSE(b.jeu.getStop()) << "stopped before: " << avant;
        b.livre.moveR();
        EXPECT_FALSE(b.jeu.getStop());
    }
}

TEST(Encyclopedie, MissingFrameSheetDrawsNothing) {
    Banc b(false);
    b.heros()->setEnnemi(26);
    ouvre(b);
    b.livre.moveL();
    b.image();
    EXPECT_TRUE(toutNoir(b.ecran));
}
