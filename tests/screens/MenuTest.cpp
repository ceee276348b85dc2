#include <gtest/gtest.h>

#include "GeneriqueImages.h"
#include "Menu.h"
#include "Plateforme.h"

using namespace ecrans;

namespace {
// The box pieces red, the cursor green, the locked cursor yellow; every
// item icon cyan, every equipment icon magenta; heart cells k = 0..4 in
// five colours.
struct MenuPret : Partie {
    std::unique_ptr<Menu> menu;
    MenuPret() {
        ecritImage("data/images/menu/bord.png", 112, 48, {{0, 0, 48, 48, rouge}, {48, 0, 32, 32, vert}, {80, 0, 32, 32, jaune}});
        ecritImage("data/images/menu/coeur.png", 80, 16,
                   {{0, 0, 16, 16, blanc}, {16, 0, 16, 16, jaune}, {32, 0, 16, 16, vert}, {48, 0, 16, 16, cyan}, {64, 0, 16, 16, magenta}});
        ecritImage("data/images/statut/inventaire.png", 48, 119, {{0, 0, 48, 119, cyan}});
        ecritImage("data/images/statut/objets.png", 178, 32, {{0, 0, 178, 32, magenta}});
        demarre();
        menu.reset(new Menu(&jeu));
    }
    void images(int n) {
        for (int i = 0; i < n; i++) menu->draw(ecran);
    }
};

struct HorlogeFixe {
    HorlogeFixe() { plateforme::horlogeFixe(1000); }
    ~HorlogeFixe() { plateforme::horlogeReelle(); }
};
}  // namespace

TEST(Menu, SlidesInOverNineFramesShowingNothingOnTheFirst) {
    MenuPret m;
    m.menu->menuIn();
    m.menu->draw(m.ecran);
    EXPECT_TRUE(toutNoir(m.ecran));
    EXPECT_EQ(m.menu->getVal(), 25);
    EXPECT_TRUE(m.jeu.getStop());
    m.images(6);
    EXPECT_EQ(m.menu->getVal(), 175);
    efface(m.ecran);
    m.images(1);  // the eighth frame draws 175: the item box's right edge is not in place yet
    EXPECT_FALSE(montre(m.ecran, 127, 16, rouge));
    EXPECT_EQ(m.menu->getVal(), 200);
    efface(m.ecran);
    m.images(1);  // the ninth frame draws the menu fully in
    EXPECT_TRUE(montre(m.ecran, 127, 16, rouge));    // items box, right edge
    EXPECT_TRUE(montre(m.ecran, 303, 159, rouge));   // status box, bottom-right corner
    EXPECT_TRUE(montre(m.ecran, 256, 176, rouge));   // heart-piece box
    EXPECT_TRUE(montre(m.ecran, 80, 223, rouge));    // graal box
    EXPECT_EQ(m.menu->getVal(), 200);
}

// Play stays stopped until the offset is back at 0, from wherever the
// slide stood when the menu was closed.
TEST(Menu, ClosingSlidesBackFromWhereItStoodAndFreesPlayAtZero) {
    struct Cas {
        int imagesOuvertes;
        int imagesFermeture;
    };
    for (Cas c : {Cas{4, 4}, Cas{9, 8}, Cas{12, 8}, Cas{1, 1}}) {
        SCOPED_TRACE(c.imagesOuvertes);
        MenuPret m;
        m.menu->menuIn();
        m.images(c.imagesOuvertes);
        m.menu->menuOut();
        EXPECT_EQ(m.menu->getVal(), std::min(200, 25 * c.imagesOuvertes));
        for (int i = 1; i < c.imagesFermeture; i++) {
            m.images(1);
            EXPECT_TRUE(m.jeu.getStop());
        }
        m.images(1);
        EXPECT_EQ(m.menu->getVal(), 0);
        EXPECT_FALSE(m.jeu.getStop());
    }
}

TEST(Menu, ClosingKeepsTheSelectedSlot) {
    MenuPret m;
    m.heros()->setObjet(7);
    m.menu->menuIn();
    m.images(9);
    m.menu->menuOut();
    m.images(8);
    EXPECT_EQ(m.heros()->getObjet(), 7);
}

// The cursor shows every other 240 ms and changes picture while its moves
// are refused (an item in use).
TEST(Menu, CursorFlashesAndLocksWhileAnItemIsInUse) {
    struct Cas {
        int typeAnim;
        Couleur curseur;
    };
    for (Cas c : {Cas{3, vert}, Cas{4, jaune}, Cas{20, jaune}, Cas{21, vert}}) {
        SCOPED_TRACE(c.typeAnim);
        HorlogeFixe h;
        MenuPret m;
        m.heros()->setTypeAnim(c.typeAnim);
        m.heros()->setObjet(4);  // row 1, column 1: the cursor at (56, 56)
        m.menu->menuIn();
        m.images(9);
        EXPECT_TRUE(montre(m.ecran, 60, 60, rouge));  // hidden phase: the box shows
        plateforme::avance(240);
        m.images(1);
        m.images(1);
        EXPECT_TRUE(montre(m.ecran, 60, 60, rouge));  // 240 ms is not more than 240
        plateforme::avance(1);
        m.images(1);  // the phase steps after this frame's drawing
        m.images(1);
        EXPECT_TRUE(montre(m.ecran, 60, 60, c.curseur));
    }
}

// While sliding, a piece 15 pixels or more past the left edge is left out
// instead of being cut: the cursor at x -26 shows none of its columns.
TEST(Menu, PiecesFarPastTheLeftEdgeAreLeftOut) {
    HorlogeFixe h;
    MenuPret m;
    m.menu->menuIn();
    plateforme::avance(241);
    m.images(7);  // the seventh frame draws offset 150: the cursor at x -26, the box's pieces at -34, -18, -2
    EXPECT_TRUE(montre(m.ecran, 2, 24, rouge));
    EXPECT_TRUE(montre(m.ecran, 5, 30, rouge));
}

TEST(Menu, BombSlotNeedsBombsButTheBagIconDoesNot) {
    for (int bombes : {0, 5}) {
        SCOPED_TRACE(bombes);
        MenuPret m;
        m.heros()->trouveObjet(invBombes);
        m.heros()->setBombe(bombes);
        m.menu->menuIn();
        m.images(9);
        EXPECT_EQ(montre(m.ecran, 100, 36, cyan), bombes > 0);  // slot 2 at (96, 32)
        EXPECT_TRUE(montre(m.ecran, 280, 140, magenta));        // equipment row, x 276
    }
}

TEST(Menu, HeartPieceBoxShowsTheQuartersOfTheHeartBeingCompleted) {
    struct Cas {
        int pieces;
        Couleur cellule;
    };
    for (Cas c : {Cas{0, blanc}, Cas{1, jaune}, Cas{8, blanc}, Cas{9, jaune}, Cas{11, cyan}}) {
        SCOPED_TRACE(c.pieces);
        MenuPret m;
        for (int i = 0; i < c.pieces; i++) m.heros()->setCoeur(13 + i);
        m.menu->menuIn();
        m.images(9);
        EXPECT_TRUE(montre(m.ecran, 280, 200, c.cellule));
    }
}
