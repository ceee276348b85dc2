// Knocking the hole puzzle's enemy into a pit: where the hero stands for it
// on hand-made rooms, and each of the five blows on the shipped maps of
// Wenmar Temple, which carry the enemy on to its next room.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Ennemi.h"
#include "Fosse.h"
#include "Jeu.h"
#include "Joueur.h"
#include "TestSupport.h"

namespace {

using namespace carto;
using test::champ;
using test::existe;

// One 320 x 240 room of zone 12 (no row fires there), all floor.
Terrain salle() {
    Terrain t;
    t.zone = 12;
    t.largeur = 320;
    t.hauteur = 240;
    t.colonnes = 20;
    t.lignes = 15;
    t.murs.assign(4 * t.colonnes * t.lignes, murLibre);
    t.sol.assign(t.colonnes * t.lignes, 0);
    t.contenu.assign(t.sol.size(), 0);
    t.gants.assign(t.sol.size(), -1);
    t.salles = {{0, 0, 320, 240}};
    t.salleLignes = 1;
    return t;
}

void pose(Terrain& t, int x, int y, int w, int h, int m) {
    for (int qx = x / 8; qx < (x + w) / 8; qx++)
        for (int qy = y / 8; qy < (y + h) / 8; qy++) t.murs[qx * 2 * t.lignes + qy] = m;
}

int mur(const Terrain& t, int x, int y) { return t.mur(x / 8, y / 8); }

TEST(Fosse, TheHeroStandsWhereOneBlowSendsTheEnemyIntoThePit) {
    struct Cas {
        const char* nom;
        int trouX, trouY, trouW, trouH;   // the pit, pixels
        bool muree;                       // a wall rings the pit
        bool trouve;
    };
    const Cas cas[] = {
        {"a pit of two by two cells", 160, 112, 32, 32, false, true},
        {"a pit narrower than the enemy", 160, 112, 8, 32, false, false},
        {"a pit walled in", 160, 112, 32, 32, true, false},
    };
    for (const Cas& c : cas) {
        Terrain t = salle();
        if (c.muree) pose(t, c.trouX - 24, c.trouY - 24, c.trouW + 48, c.trouH + 48, murPlein);
        pose(t, c.trouX, c.trouY, c.trouW, c.trouH, murVide);
        Atlas a(std::map<int, Terrain>{{12, t}});
        Marche m(a, Etat{});
        m.depuis({12, 16, 16});
        Coup k{};
        ASSERT_EQ(bordDeFosse(t, m, t.salles[0], k), c.trouve) << c.nom;
        if (!c.trouve) continue;
        EXPECT_TRUE(m.vu(12, k.x, k.y)) << c.nom;
        for (int dx : {0, 15})
            for (int dy : {0, 15}) {
                EXPECT_EQ(mur(t, k.fx + dx, k.fy + dy), murVide) << c.nom;
                // The enemy's box between the hero's and the pit is floor.
                EXPECT_EQ(mur(t, (k.x + k.fx) / 2 + dx, (k.y + 8 + k.fy) / 2 + dy), murLibre) << c.nom;
            }
    }
}

// The living puzzle enemy, or nullptr.
Ennemi* ennemi(Jeu* j) {
    for (Ennemi* e = j->getListeEnnemis()->getSuivant(); e; e = e->getSuivant())
        if (e->getVie() > 0 && e->getEnnId() == ennemiDesTrous) return e;
    return nullptr;
}

TEST(Fosse, EachOfWenmarTemplesPitsTakesThePuzzleOnAStep) {
    const std::string donnees = test::dossierDonnees();
    if (!existe(donnees + "/data/map/carte25.map")) GTEST_SKIP() << "no generated maps";
    Session s(donnees, test::ecran());
    struct Etape {
        int depart[2];   // where the hero stands in the room: the landing of the pit above, or its way in
        int suite[2];    // where the enemy stands next; {0, 0}: it is gone
    };
    const Etape etapes[] = {
        {{800, 624}, {2176, 576}},     // floor 2
        {{2144, 568}, {624, 1664}},    // floor 1, where floor 2's pit lands
        {{672, 1608}, {1648, 1840}},   // the pocket, where floor 1's pit lands
        {{1760, 1760}, {3104, 1776}},  // floor -1, room (5, 7)
        {{2944, 1832}, {0, 0}},        // floor -2, where room (5, 7)'s pit lands
    };
    for (int n = 0; n < 5; n++) {
        const Etape& e = etapes[n];
        s.joueur()->setCoffre(10, 20, n);
        s.entre(25, e.depart[0], e.depart[1]);
        const Terrain t = s.releve();
        Atlas a(std::map<int, Terrain>{{25, t}});
        Marche m(a, Etat::de(s.joueur()));
        m.depuis({25, e.depart[0], e.depart[1]});
        ASSERT_NE(ennemi(s.jeu()), nullptr) << n;
        const Salle r = t.salle(ennemi(s.jeu())->getX(), ennemi(s.jeu())->getY());
        Coup k{};
        ASSERT_TRUE(bordDeFosse(t, m, r, k)) << "no pit edge the hero reaches at step " << n;
        ASSERT_TRUE(frappeVersFosse(s.jeu(), ennemiDesTrous, r, k, attaqueEpee)) << n;
        EXPECT_EQ(s.joueur()->getCoffre(10, 20), n + 1) << n;
        Ennemi* suivant = ennemi(s.jeu());
        if (e.suite[0] == 0) {
            EXPECT_EQ(suivant, nullptr) << n;
        } else {
            ASSERT_NE(suivant, nullptr) << n;
            EXPECT_EQ(suivant->getX(), e.suite[0]) << n;
            EXPECT_EQ(suivant->getY(), e.suite[1]) << n;
        }
    }
}

// In play: the hero walks into floor 1's pit, lands in the pocket of the
// entrance area's upper half, and its walls hold him north and east, away
// from the boss room's doorway.
TEST(Fosse, TheFallFromFloorOneLandsInAPocketOffTheBossRoom) {
    const std::string replay = test::dossierBinaires() + "/tools/replay/replay";
    const std::string donnees = test::dossierDonnees() + "/data/";
    if (!existe(replay)) GTEST_SKIP() << "no replay program";
    if (!existe(donnees + "map/carte25.map")) GTEST_SKIP() << "no generated maps";

    const std::string tmp = test::dossierDeJeu();
    ASSERT_NE(tmp, "");
    // Above the pit of room (6, 2), the puzzle done: its enemy stands nowhere.
    ASSERT_TRUE(test::sauvePartie(tmp, 25, 1952, 600, sud, [](Joueur* j) { j->setCoffre(10, 20, 5); }));
    // The temple's name closes, he walks down into the pit, then up and east against the walls.
    test::ecritFichier(tmp + "/script.txt", "32 RETURN\n33\n36 RETURN\n37\n60 DOWN\n160 UP\n260 RIGHT\n360\n");
    ASSERT_EQ(test::lance(replay + " --dir " + tmp + " --start-game 1 --frames 380 --script " + tmp +
                          "/script.txt --dump " + tmp + "/etat.json > /dev/null 2>&1"),
              0);
    const std::string etat = test::litFichier(tmp + "/etat.json");
    EXPECT_EQ(champ(etat, "zone"), 25) << etat;
    const int x = champ(etat, "x"), y = champ(etat, "y");
    EXPECT_TRUE(x >= 608 && x <= 704 && y >= 1592 && y <= 1696) << x << ", " << y;
    std::filesystem::remove_all(tmp);
}

}  // namespace
