// The action key in front of a sign, a chest or a person, and the chest game.
#include <gtest/gtest.h>

#include "Coffres.h"
#include "Pnj.h"
#include "ZonePartie.h"

namespace {

// The hero at (152, 112) in a 320 x 240 zone; where he probes by facing.
struct Piece : test::Partie {
    // The map has to be laid before the hero enters the zone. The probe points below hold only for
    // this place, (152, 112).
    explicit Piece(int zone = 2) {
        carte(zone, 320, 240);
        entre(zone, 152, 112);
    }
    // The table is indexed by Direction, in the order nord, sud, ouest, est. Seen from the hero's
    // position the offsets are (8, 3), (8, 26), (-3, 16) and (18, 16).
    static void sonde(Direction d, int& x, int& y) {
        const int p[4][2] = {{160, 115}, {160, 138}, {149, 128}, {170, 128}};
        x = p[d][0], y = p[d][1];
    }
    // Closes any open text first, so that the returned id comes from this reading alone; 0 means
    // that nothing was opened.
    int lit(Direction d) {
        jeu.setText(false);
        j()->setDirection(d);
        jeu.lire();
        return texte();
    }
    // Index 0 is the head of the list, so the first person added is pnj(1). Returns null when the
    // list is shorter than n.
    Pnj* pnj(int n) {
        Pnj* p = jeu.getListePnjs();
        for (int i = 0; i < n && p; i++) p = p->getSuivant();
        return p;
    }
};

TEST(Lecture, SignsAndChestsAnswerOnlyFromBelow) {
    struct Cas {
        int tuile, mur, contenu;
        Direction d;
        int texte;
    };
    // A text needs a sign or closed chest, a wall, some content and a hero facing nord; the
    // failing rows each take away one of these.
    const Cas cas[] = {
        {33, 1, 40, nord, 40}, {161, 1, 41, nord, 41}, {4097, 1, 42, nord, 42},
        {33, 1, 40, sud, 0},   {33, 1, 40, ouest, 0},  {33, 1, 40, est, 0},
        {33, 0, 40, nord, 0},  // on free floor
        {33, 1, 0, nord, 0},   // nothing written on it
        {44, 1, 40, nord, 0},  // not a sign
        {coffreFerme, 1, 7, nord, 7}, {coffreFerme, 1, 7, sud, 0},
        {coffreFerme, 1, coffreFerme, nord, coffreFerme},   // the chest game's refusal
    };
    for (const Cas& c : cas) {
        Piece p;
        int x, y;
        Piece::sonde(c.d, x, y);
        p.m()->setValeur(x, y, c.tuile, -1, c.mur, c.contenu);
        EXPECT_EQ(p.lit(c.d), c.texte) << "tile " << c.tuile << " facing " << c.d;
    }
}

TEST(Lecture, AChestOpensOnceAndHandsItsTextToTheFind) {
    Piece p;
    // Opening changes the tile and clears the content, so the find cannot be taken twice. The
    // upper tile 55 and the wall must survive the change.
    p.m()->setValeur(160, 115, coffreFerme, 55, 1, 7);
    EXPECT_EQ(p.lit(nord), 7);
    EXPECT_EQ(p.m()->motifValue(160, 115), coffreOuvert);
    EXPECT_EQ(p.m()->motifAirValue(160, 115), 55);
    EXPECT_EQ(p.m()->murValue(160, 115), 1);
    EXPECT_EQ(p.m()->contenuValue(160, 115), 0);
    EXPECT_EQ(p.lit(nord), 0) << "an open chest gives nothing more";
}

TEST(Lecture, TheFirstPersonWhoseAreaHoldsTheProbeSpeaks) {
    for (Direction d : {nord, sud, ouest, est}) {
        Piece p;
        int x, y;
        Piece::sonde(d, x, y);
        // Puts the probe at offset (15, 23), the last point inside the area. The second person's
        // area holds the probe too, so 81 also proves that list order decides.
        p.jeu.ajoutePnj(1, x - 15, y - 23, 81);   // the probe on the far corner of his area
        p.jeu.ajoutePnj(2, x - 4, y - 8, 82);
        EXPECT_EQ(p.lit(d), 81) << d;
    }
    Piece p;
    // The offset is now 16 across, one pixel too far, while 8 down is well inside.
    p.jeu.ajoutePnj(1, 160 - 16, 138 - 8, 81);   // just beyond his area
    EXPECT_EQ(p.lit(sud), 0);
}

TEST(Lecture, APersonWithNothingToSayOpensNoBox) {
    Piece p;
    // The probe (160, 138) falls at offset (4, 8), so he is within reach and only his message 0
    // keeps the box shut.
    p.jeu.ajoutePnj(18, 156, 130, 0);
    p.j()->setDirection(sud);
    p.jeu.lire();
    EXPECT_FALSE(p.jeu.getText());
    EXPECT_FALSE(p.jeu.getStop()) << "play goes on";
}

// ---- the chest game -----------------------------------------------------------

struct JeuCoffres : Piece {
    // Before payment each chest holds coffreFerme as its content, which is read out as the refusal
    // text. The keeper with message 300 must be present, or finTexte(300) starts no game.
    JeuCoffres() : Piece(zoneJeuCoffres) {
        for (int c = 0; c < 9; c++) m()->setValeur(coffreJeuX(c), coffreJeuY(c), coffreFerme, -1, 1, coffreFerme);
        jeu.ajoutePnj(20, 224, 176, 300);
    }
    // Faces chest c from below and opens it.
    int ouvre(int c) {
        // With the nord offset (8, 3), the probe lands 4 right of and 7 below the chest's point.
        j()->setX(coffreJeuX(c) - 4);
        j()->setY(coffreJeuY(c) + 4);
        return lit(nord);
    }
    // Returns the index of the winning chest, or -1 if there is none, and checks on the way that
    // all nine are closed and the losers hold 0.
    int gagnant() {
        int g = -1;
        for (int c = 0; c < 9; c++) {
            EXPECT_EQ(m()->motifValue(coffreJeuX(c), coffreJeuY(c)), coffreFerme);
            const int k = m()->contenuValue(coffreJeuX(c), coffreJeuY(c));
            EXPECT_TRUE(k == 0 || k == gainCoffres) << k;
            if (k == gainCoffres) {
                EXPECT_EQ(g, -1) << "one winner only";
                g = c;
            }
        }
        return g;
    }
    int ouverts() {
        int n = 0;
        for (int c = 0; c < 9; c++) n += m()->motifValue(coffreJeuX(c), coffreJeuY(c)) == coffreOuvert;
        return n;
    }
};

TEST(Lecture, TheChestGameLostThenPaidAgainThenWon) {
    JeuCoffres p;
    EXPECT_EQ(p.ouvre(4), coffreFerme) << "not paid yet";
    EXPECT_EQ(p.ouverts(), 0);

    p.jeu.setText(false);
    // The end of text 300 starts a round: it charges 10, shows text 45, gives the keeper message
    // 302 and deals the contents.
    EXPECT_EQ(p.jeu.finTexte(300), 1);
    EXPECT_EQ(p.texte(), 45);
    EXPECT_EQ(p.j()->getBoostRubis(), -10);
    EXPECT_EQ(p.pnj(1)->getMessage(), 302);
    int g = p.gagnant();
    ASSERT_GE(g, 0);

    // The next index modulo 9 is sure to lose, even when g is 8 and it wraps to 0.
    EXPECT_EQ(p.ouvre((g + 1) % 9), 304);
    EXPECT_EQ(p.ouverts(), 9) << "the first chest opens them all";
    EXPECT_EQ(p.pnj(1)->getMessage(), 300) << "another try is offered";
    EXPECT_EQ(p.j()->getCoeur(28), 0);

    p.jeu.setText(false);
    // A second payment closes and deals the chests again. The charge adds up to -20, since nothing
    // settles the first 10 in between.
    EXPECT_EQ(p.jeu.finTexte(300), 1);
    EXPECT_EQ(p.j()->getBoostRubis(), -20);
    g = p.gagnant();
    ASSERT_GE(g, 0);
    EXPECT_EQ(p.ouvre(g), gainCoffres) << "the heart-piece text";
    EXPECT_EQ(p.ouverts(), 9);
    EXPECT_EQ(p.pnj(1)->getMessage(), 299);
    EXPECT_EQ(p.j()->getCoeur(28), 1);
}

TEST(Lecture, TheChestGameBelongsToHouse47AndItsKeeper) {
    Piece ailleurs(46);
    ailleurs.jeu.ajoutePnj(20, 224, 176, 300);
    EXPECT_EQ(ailleurs.jeu.finTexte(300), 0);
    EXPECT_EQ(ailleurs.j()->getBoostRubis(), 0) << "nothing is charged";
    EXPECT_EQ(ailleurs.pnj(1)->getMessage(), 300);
    ailleurs.m()->setValeur(160, 115, coffreFerme, -1, 1, 0);
    EXPECT_EQ(ailleurs.lit(nord), 0);
    EXPECT_EQ(ailleurs.m()->motifValue(160, 115), coffreFerme);

    Piece seul(zoneJeuCoffres);   // the keeper is not there
    EXPECT_EQ(seul.jeu.finTexte(300), 0);
    EXPECT_EQ(seul.j()->getBoostRubis(), 0);
    // Even a chest that holds the prize must give neither text nor heart piece without the keeper.
    seul.m()->setValeur(160, 115, coffreFerme, -1, 1, gainCoffres);
    EXPECT_EQ(seul.lit(nord), 0);
    EXPECT_EQ(seul.j()->getCoeur(28), 0);
}

}  // namespace
