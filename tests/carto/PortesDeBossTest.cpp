// The boss doors of the shipped temples, held to their maps: with every
// door, switch doorway and crack a hero can open before the boss door standing
// open (their flags set, as a saved game reopens them), what lies behind the
// boss door is out of his reach, and within it once the boss door is open.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "Joueur.h"
#include "Marche.h"
#include "TestSupport.h"

namespace {

using namespace carto;

bool existe(const std::string& chemin) {
    struct stat st;
    return stat(chemin.c_str(), &st) == 0;
}

struct Salle {
    int g, h;
};

struct Cas {
    int zone;
    Point arrivee;               // where the hall's entrance sets the hero down
    std::vector<int> drapeaux;   // the dungeon's flags opened before the boss door
    std::vector<Salle> derriere; // rooms only the boss door leads to
    std::vector<int> ensuite;    // flags of what he opens behind it to reach them all
    Salle devant;                // a room on his side of it
    std::vector<int> objets = {};  // items he holds besides the bombs
};

// Explores zone c.zone from its entrance with the flags set, and the boss door's too when asked.
bool atteint(Session& s, const Cas& c, bool porteOuverte, Salle salle) {
    Joueur* j = s.joueur();
    const int d = c.zone - 15;
    for (int n = 0; n < 35; n++) j->setCoffre(d, n, 0);
    for (int n : c.drapeaux) j->setCoffre(d, n, 1);
    if (porteOuverte) {
        j->setCoffre(d, 0, 1);
        for (int n : c.ensuite) j->setCoffre(d, n, 1);
    }
    j->trouveObjet(invBombes, 1);
    for (int o : c.objets) j->trouveObjet(o, 1);
    Atlas a(s);
    Marche m(a, Etat::de(j));
    m.depuis(c.arrivee);
    Point ou{};
    return m.cherche(c.zone, [&](int x, int y) { return x >= salle.g && x < salle.g + 320 && y >= salle.h && y < salle.h + 240; },
                     ou);
}

TEST(PortesDeBoss, WhatLiesBehindTheBossDoorIsReachedThroughItOnly) {
    const std::string donnees = test::dossierDonnees();
    if (!existe(donnees + "/data/map/carte27.map")) GTEST_SKIP() << "no generated maps";
    Session s(donnees, test::ecran());
    // Heskel Temple: every flag but the boss door's and the gloves for the
    // stones before the master; from the lands in front of its doors (the
    // upper one, onto the master's floor, among them) and from its lower door.
    // Behind the boss door: the landing, the master's antechamber, his room.
    const std::vector<int> heskel = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const std::vector<Salle> maitre = {{960, 720}, {960, 960}, {0, 720}, {0, 480}};
    const Cas cas[] = {
        {17, {4, 568, 472}, heskel, maitre, {}, {0, 1200}, {invGants}},
        {17, {17, 1112, 1880}, heskel, maitre, {}, {0, 1200}, {invGants}},
        // Secret Temple: the small-key doors, the cracks and the switches of
        // (1, 6) and (2, 7); the switches of (2, 4), which opens the way to the
        // boss room, and of (1, 4) lie behind the boss door.
        {27, {27, 472, 2120}, {1, 2, 3, 4, 5, 6, 7, 9, 11}, {{640, 960}, {320, 960}, {320, 720}}, {10}, {640, 1200}},
        // Destiny Tower: every flag but the boss door's, the guardian beaten;
        // the boss door leads to the teleporter and the storm room.
        {28, {28, 792, 2360}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {{0, 1920}, {2240, 1680}}, {}, {2880, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("zone " + std::to_string(c.zone));
        EXPECT_TRUE(atteint(s, c, false, c.devant));
        for (const Salle& r : c.derriere) {
            EXPECT_FALSE(atteint(s, c, false, r)) << "room (" << r.g << ", " << r.h << ") without the boss door";
            EXPECT_TRUE(atteint(s, c, true, r)) << "room (" << r.g << ", " << r.h << ") through the boss door";
        }
    }
}

}  // namespace
