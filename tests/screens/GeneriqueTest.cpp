#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "Generique.h"
#include "GeneriqueImages.h"
#include "Texte.h"

using namespace ecrans;

namespace {
struct Point {
    int x, y;
    Couleur c;
};
}  // namespace

// Without a single picture every screen paints and draws nothing, and the
// intro's page counter running past its pictures reads none.
TEST(Generique, EveryScreenCopesWithMissingPictures) {
    Partie p;
    p.demarre();
    Generique g(&p.jeu);
    std::vector<std::function<void()>> etapes = {
        [&] { g.initLogo(); g.draw(p.ecran); },
        [&] { g.initTitre(); g.draw(p.ecran); },
        [&] { g.initSelection(); g.drawSelection(p.ecran, 3, 1); },
        [&] { g.initCharger(); g.drawCharger(p.ecran, 1, 2); },
        [&] { g.initEffacer(); g.drawEffacerSave(p.ecran, 1, 1); },
        [&] { g.initOption(); g.drawOption(p.ecran, 2, 8, 0); },
        [&] { g.initRecord(); g.drawRecord(p.ecran, 0, 0); },
        [&] { for (int i = -1; i <= 3; i++) g.initRang(i); g.drawEffacer(p.ecran, 1); },
        [&] { g.initIntro(); for (int page = -1; page <= 6; page++) g.drawIntro(p.ecran, page); },
        [&] { g.initNuit(); g.drawDebut(p.ecran); },
        [&] { g.drawFin(p.ecran); g.drawFin(p.ecran); },
        [&] { g.initScore(); g.draw(p.ecran); },
        [&] { g.initAide1(); g.initAide2(); g.draw(p.ecran); },
    };
    for (size_t i = 0; i < etapes.size(); i++) {
        SCOPED_TRACE(i);
        efface(p.ecran);
        etapes[i]();
        EXPECT_TRUE(toutNoir(p.ecran));
    }
}

// A saved slot shows its hearts, graals and sword; an empty one shows its
// number only, and the keyboard learns which slots hold a game.
TEST(Generique, PlayerSelectPreviewsTheSavedSlots) {
    Partie p;
    ecritImage("data/images/statut/statut.png", 222, 55, {{141, 9, 7, 7, rouge}, {149, 9, 7, 7, jaune}, {157, 9, 7, 7, vert}});
    ecritImage("data/images/statut/inventaire.png", 48, 119, {{16, 68, 16, 17, blanc}, {32, 68, 16, 17, cyan}});
    ecritImage("data/images/statut/objets.png", 178, 32, {{16, 0, 16, 16, magenta}});
    p.demarre();
    {
        Joueur sauve(&p.jeu, 2);
        for (int c = 0; c < 3; c++) sauve.setCoeur(c);  // 12 points
        sauve.setVie(5);
        sauve.setEpee(2);
        sauve.setCristal(1);
        ASSERT_TRUE(sauve.save());
    }
    Generique g(&p.jeu);
    g.initSelection();
    EXPECT_EQ(p.clavier->getSave(0), 0);
    EXPECT_EQ(p.clavier->getSave(1), 1);
    EXPECT_EQ(p.clavier->getSave(2), 0);
    g.draw(p.ecran);
    Couleur coeurs[7] = {rouge, rouge, jaune, vert, vert, vert, noir};
    for (int k = 0; k < 7; k++) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(montre(p.ecran, 64 + 8 * k + 3, 108, coeurs[k]));
    }
    EXPECT_TRUE(montre(p.ecran, 150, 106, cyan));    // graal 0 missing
    EXPECT_TRUE(montre(p.ecran, 168, 106, blanc));   // graal 1 owned
    EXPECT_TRUE(montre(p.ecran, 244, 108, magenta));  // sword level 2
    EXPECT_TRUE(montre(p.ecran, 67, 60, noir));       // slot 1 is empty
    EXPECT_TRUE(montre(p.ecran, 150, 58, noir));
}

// The cursor (green), the popup pointer (magenta) and the volume markers
// (yellow) stand where the keyboard's values put them.
TEST(Generique, CursorsStandWhereTheKeysPutThem) {
    Partie p;
    ecritImage("data/images/logos/curseur.png", 16, 21, {{0, 0, 16, 21, vert}});
    ecritImage("data/images/logos/fee.png", 16, 16, {{0, 0, 16, 16, magenta}});
    ecritImage("data/images/logos/niveau.png", 8, 16, {{0, 0, 8, 16, jaune}});
    p.demarre();
    Generique g(&p.jeu);
    struct Cas {
        const char* nom;
        std::function<void()> dessine;
        std::vector<Point> points;
    };
    const std::vector<Cas> cas = {
        {"slot 1", [&] { g.drawSelection(p.ecran, 0, 0); }, {{26, 53, vert}, {41, 73, vert}, {42, 53, noir}, {26, 74, noir}}},
        {"records button", [&] { g.drawSelection(p.ecran, 3, 1); }, {{178, 197, vert}, {26, 53, noir}}},
        {"options return", [&] { g.drawOption(p.ecran, 2, 0, 8); },
         {{26, 197, vert}, {136, 72, jaune}, {143, 87, jaune}, {264, 136, jaune}, {271, 151, jaune}, {135, 72, noir}}},
        {"slot menu cancel", [&] { g.drawCharger(p.ecran, 2, 2); }, {{26, 149, vert}, {112, 133, magenta}, {127, 148, magenta}}},
        {"slot erase no", [&] { g.drawEffacerSave(p.ecran, 1, 1); }, {{26, 101, vert}, {112, 133, magenta}, {112, 113, noir}}},
        {"records erase yes", [&] { g.drawEffacer(p.ecran, 0); }, {{178, 197, vert}, {112, 113, magenta}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        efface(p.ecran);
        c.dessine();
        for (const Point& pt : c.points) EXPECT_TRUE(montre(p.ecran, pt.x, pt.y, pt.c)) << pt.x << "," << pt.y;
    }
}

// A volume from an edited options file puts its marker where its level says
// when that lies on the screen, and nowhere else: a far level is not folded
// back onto the bar by the 16-bit position.
TEST(Generique, AVolumeMarkerOffTheScreenIsNotDrawn) {
    Partie p;
    ecritImage("data/images/logos/niveau.png", 8, 16, {{0, 0, 8, 16, jaune}});
    p.demarre();
    Generique g(&p.jeu);
    const struct {
        int niveau;
        int x;   // the marker's left edge, -1 for none
    } cas[] = {{-1, 120}, {8, 264}, {11, 312}, {12, -1}, {4096, -1}, {-4096, -1}, {INT_MAX / 8, -1}, {INT_MIN / 8, -1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.niveau);
        efface(p.ecran);
        g.drawOption(p.ecran, 2, c.niveau, c.niveau);
        for (int y : {72, 136}) {
            std::vector<int> jaunes;
            for (int x = 0; x < p.ecran->w; x++)
                if (montre(p.ecran, x, y, jaune)) jaunes.push_back(x);
            if (c.x < 0) {
                EXPECT_TRUE(jaunes.empty()) << "y " << y << ": lit from x " << jaunes[0];
            } else {
                ASSERT_FALSE(jaunes.empty()) << "y " << y;
                EXPECT_EQ(jaunes.front(), c.x) << "y " << y;
                EXPECT_EQ(jaunes.back(), c.x + 7) << "y " << y;
            }
        }
    }
}

// Edges and corners are painted after the inside, so a frame whose size is
// not a multiple of 16 covers the overhanging fill with its bottom edge.
TEST(Generique, FrameEdgesCoverTheOverhangingFill) {
    Partie p;
    ecritImage("data/images/logos/cadres.png", 48, 112,
               {{0, 48, 16, 16, rouge}, {16, 48, 16, 16, jaune}, {32, 48, 16, 16, rouge}, {0, 64, 16, 16, cyan},
                {16, 64, 16, 16, vert}, {32, 64, 16, 16, cyan}, {0, 80, 16, 16, rouge}, {16, 80, 16, 16, blanc},
                {32, 80, 16, 16, rouge}});
    p.demarre();
    Generique g(&p.jeu);
    g.initNuit();  // a black canvas
    p.jeu.setText(false);
    g.initCharger();  // frame (104, 84) of 112 x 72
    g.draw(p.ecran);
    std::vector<Point> points = {{104, 84, rouge},  {120, 84, jaune}, {120, 100, vert}, {120, 139, vert},
                                 {120, 140, blanc}, {120, 155, blanc}, {104, 139, cyan}, {215, 155, rouge},
                                 {199, 100, vert},  {200, 100, cyan},  {216, 100, noir}, {120, 156, noir}};
    for (const Point& pt : points) EXPECT_TRUE(montre(p.ecran, pt.x, pt.y, pt.c)) << pt.x << "," << pt.y;
}
