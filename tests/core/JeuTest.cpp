#include <gtest/gtest.h>

#include "Audio.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Objet.h"
#include "Pnj.h"
#include "TestSupport.h"

namespace {
// A game in an empty working folder: every picture and map is missing.
struct Partie {
    std::string dir = test::dossierTemporaire();
    test::DansDossier ici{dir};
    Audio audio;
    Jeu jeu{&audio};
    Partie() { jeu.init(1); }
};
}  // namespace

// A zone change started from inside a list walk empties the lists while a
// node of the old chain is still running: the old chain must outlive the
// frame, and the walk must be able to see that its chain was replaced.
TEST(Jeu, ListsEmptiedDuringAFrameLiveUntilTheFrameEnds) {
    Partie p;
    p.jeu.ajouteEnnemi(3, 10, 10);
    p.jeu.ajouteEnnemi(3, 40, 10);
    Ennemi* premier = p.jeu.getListeEnnemis()->getSuivant();
    int avant = p.jeu.getVidages();
    {
        Jeu::ImageEnCours image(&p.jeu);
        p.jeu.videListes();
        EXPECT_NE(p.jeu.getVidages(), avant);
        EXPECT_EQ(p.jeu.getListeEnnemis()->getSuivant(), nullptr);
        // Still readable: the sanitizer build catches a read of freed memory.
        EXPECT_EQ(premier->getEnnId(), 3);
        EXPECT_EQ(premier->getSuivant()->getX(), 40);
    }
    EXPECT_EQ(p.jeu.getListeEnnemis()->size(), 0);
}

TEST(Jeu, FactoriesNumberFromOneAfterTheListsAreEmptied) {
    Partie p;
    for (int i = 0; i < 3; i++) p.jeu.ajoutePnj(1, 0, 0, 0);
    p.jeu.videListes();
    for (int i = 0; i < 10; i++) p.jeu.ajoutePnj(1, 16 * i, 0, 0);
    Pnj* n = p.jeu.getListePnjs()->getSuivant();
    EXPECT_EQ(n->getListId(), 1);
    while (n->getSuivant()) n = n->getSuivant();
    EXPECT_EQ(n->getListId(), 10);
}

TEST(Jeu, RoomResetDropsOnlyTheItemsMadeDuringPlay) {
    Partie p;
    p.jeu.ajouteObjet(1, 10, 10, 0, 1);
    p.jeu.ajouteObjet(1, 30, 10, 0, 0);
    p.jeu.ajouteObjet(2, 50, 10, 0, 1);
    p.jeu.ajouteObjet(2, 70, 10, 0, 0);
    p.jeu.replace();
    Objet* o = p.jeu.getListeObjets()->getSuivant();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->getX(), 10);
    ASSERT_NE(o->getSuivant(), nullptr);
    EXPECT_EQ(o->getSuivant()->getX(), 50);
    EXPECT_EQ(o->getSuivant()->getSuivant(), nullptr);
}

TEST(Jeu, FlagsCoupleAsTheTextAndMenuRulesSay) {
    Partie p;
    p.jeu.ecrit(0);  // the flags are set even for id 0
    EXPECT_TRUE(p.jeu.getText());
    EXPECT_TRUE(p.jeu.getStop());
    p.jeu.setText(false);
    EXPECT_FALSE(p.jeu.getStop());
    p.jeu.setMenu(true);
    EXPECT_TRUE(p.jeu.getMenu());
    EXPECT_TRUE(p.jeu.getStop());
    p.jeu.setMenu(false);
    EXPECT_FALSE(p.jeu.getMenu());
    EXPECT_TRUE(p.jeu.getStop()) << "play stays paused until the menu has slid out";
}

TEST(Jeu, SecondInitReplacesTheWholeGame) {
    Partie p;
    p.jeu.ajouteEnnemi(3, 0, 0);
    p.jeu.setZone(12);
    p.jeu.init(2);
    EXPECT_EQ(p.jeu.getZone(), 29);
    EXPECT_EQ(p.jeu.getListeEnnemis()->size(), 0);
    EXPECT_EQ(p.jeu.getJoueur()->getX(), 152);
    EXPECT_EQ(p.jeu.getJoueur()->getY(), 72);
}
