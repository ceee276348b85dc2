#include <gtest/gtest.h>

#include <vector>

#include "CarteImages.h"
#include "Ennemi.h"
#include "Statut.h"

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

namespace {

const Couleur rose{248, 0, 128}, olive{128, 128, 0};

// A sheet for an enemy kind, every cell of it one colour.
void feuille(int type, Couleur c) {
    ecritImage("data/images/ennemi/ennemi" + std::to_string(type) + ".png", 320, 256, {{0, 0, 320, 256, c}});
}

// True when exactly the w x h rectangle at (x, y) shows the colour: its
// corners do, the pixels just outside its four sides do not.
bool seulDans(SDL_Surface* e, int x, int y, int w, int h, Couleur c) {
    return montre(e, x, y, c) && montre(e, x + w - 1, y, c) && montre(e, x, y + h - 1, c) &&
           montre(e, x + w - 1, y + h - 1, c) && !montre(e, x - 1, y, c) && !montre(e, x + w, y + h - 1, c) &&
           !montre(e, x, y - 1, c) && !montre(e, x + w - 1, y + h, c);
}

}  // namespace

TEST(Encyclopedie, SpecimenIsCentredInItsFrameWhereverTheCameraStands) {
    struct Cas {
        int type, x, y, w, h;
    } cas[] = {
        {26, 217, 16, 14, 16},    // 14 x 16 in a 32 x 32 frame
        {75, 190, 188, 19, 24},   // odd width: the half is rounded down
        {19, 208, 40, 64, 32},    // a wide frame of page 4
        {73, 32, 59, 104, 153},   // page 5's tall frame
        {66, 104, 90, 96, 124},   // cut to 124 pixels high
    };
    for (const Cas& c : cas) {
        Banc b;
        b.entre(1, 600, 500);
        b.jeu.draw(b.ecran);   // one frame of play moves the camera onto the hero
        ASSERT_NE(b.jeu.getPhg(0), 0);
        ASSERT_NE(b.jeu.getPhg(1), 0);
        feuille(c.type, rose);
        b.heros()->setEnnemi(c.type);
        ouvre(b);
        EXPECT_TRUE(seulDans(b.ecran, c.x, c.y, c.w, c.h, rose)) << "kind " << c.type;
    }
}

TEST(Encyclopedie, BossSpecimensFeedTheGaugeTheLastOneWinning) {
    const int rien = 7;
    struct Cas {
        std::vector<int> types;
        int zone;
        bool drapeau;   // the hero's flag (13, 10)
        int val, val2;
    } cas[] = {
        {{4, 26}, 1, false, rien, rien},   // no boss
        {{73, 74}, 1, false, 60, 90},      // the twins: one gauge each
        {{76, 31}, 1, false, 60, rien},    // 31 comes after 76 on the page
        {{76, 31}, 1, true, 50, rien},     // ... and feeds nothing once the flag is set
        {{31, 50}, 1, false, 60, rien},    // 50 feeds only in zone 28
        {{31, 50}, 28, false, 200, rien},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.entre(c.zone, 600, 500);
        if (c.drapeau) b.heros()->setCoffre(13, 10);
        for (int t : c.types) b.heros()->setEnnemi(t);
        Statut* s = b.jeu.getStatut();
        s->setValJauge(rien);
        s->setValJauge2(rien);
        ouvre(b);
        EXPECT_EQ(s->getValJauge(), c.val) << "kinds " << c.types[0] << ", " << c.types[1] << " zone " << c.zone;
        EXPECT_EQ(s->getValJauge2(), c.val2) << "kinds " << c.types[0] << ", " << c.types[1];
        EXPECT_FALSE(s->getJauge());   // fed, not switched on
    }
}

TEST(Encyclopedie, KindFiftyDiesInZoneTwentySixOnceItsFlagIsSet) {
    for (bool drapeau : {false, true}) {
        Banc b;
        b.entre(26, 152, 112);
        if (drapeau) b.heros()->setCoffre(11, 24);
        feuille(50, rose);
        b.heros()->setEnnemi(50);
        ouvre(b);
        ASSERT_EQ(b.livre.getPage(), 4);
        // Its 64 x 48 frame at (232, 160): the specimen, or the empty inside.
        EXPECT_EQ(seulDans(b.ecran, 238, 166, 52, 36, rose), !drapeau) << "flag " << drapeau;
        EXPECT_EQ(montre(b.ecran, 248, 176, brun), drapeau) << "flag " << drapeau;
    }
}

TEST(Encyclopedie, SpecimenBorrowsTheSheetOfTheKindInPlayAndLeavesItThere) {
    for (bool enJeu : {false, true}) {
        Banc b;
        b.entre(1, 600, 500);
        feuille(26, olive);
        const int cx = b.jeu.getPhg(0), cy = b.jeu.getPhg(1);
        if (enJeu) b.jeu.ajouteEnnemi(26, cx + 100, cy + 150);
        feuille(26, rose);   // what a specimen loading its own sheet would show
        b.heros()->setEnnemi(26);
        ouvre(b);
        ouvre(b);   // a second painting borrows again
        const Couleur vu = enJeu ? olive : rose;
        EXPECT_TRUE(seulDans(b.ecran, 217, 16, 14, 16, vu)) << "in play: " << enJeu;
        if (!enJeu) continue;
        // The lender still draws with its sheet after the specimens are gone.
        efface(b.ecran);
        b.jeu.existEnnemi(26)->draw(b.ecran);
        EXPECT_TRUE(seulDans(b.ecran, 100, 150, 14, 16, olive));
    }
}

TEST(Encyclopedie, EveryKindRecordedPaintsEachPageInTurn) {
    Banc b;
    for (int t = 1; t <= 76; t++) b.heros()->setEnnemi(t);
    ouvre(b);
    for (int p = 1; p <= 6; p++) {
        b.livre.moveR();
        EXPECT_EQ(b.livre.getPage(), p % 6);
    }
    for (int p = 5; p >= 0; p--) {
        b.livre.moveL();
        EXPECT_EQ(b.livre.getPage(), p);
    }
    EXPECT_FALSE(b.jeu.getStop());
}
