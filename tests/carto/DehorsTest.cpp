// The gates the lands keep, walked over the shipped maps: each place is out
// of reach while its gate holds and in reach once it opens.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "Joueur.h"
#include "Marche.h"
#include "TestSupport.h"
#include "level/Fissures.h"
#include "level/Lieux.h"

namespace {

using namespace carto;

struct Cas {
    const char* nom;
    int avancement;
    bool bombes;                // with the bomb bag, every rock blown, and the mask at its last level
    Marche::Ecartes ecartes;    // people spoken to, out of the way
    Point depart;
    int zone, x, y;             // the place looked for: the 16 x 16 cell around (x, y)
    bool atteint;
};

TEST(Dehors, TheLandsKeepTheStorysGates) {
    const std::string donnees = test::dossierDonnees();
    struct stat st;
    if (stat((donnees + "/data/map/carte14.map").c_str(), &st) != 0) GTEST_SKIP() << "no generated maps";
    carto::Session s(donnees, test::ecran());
    const Point foret{1, 472, 208}, pellim{7, 624, 672}, gavo{3, 624, 880}, montagne{14, 216, 512};
    const Cas cas[] = {
        {"the forest before the world map", 2, false, {}, foret, 2, 0, 0, false},
        {"the forest with the world map", 3, false, {}, foret, 3, 960, 200, true},
        {"the mine behind its guard", 5, false, {}, gavo, 16, 0, 0, false},
        {"the mine once its guard steps aside", 9, false, {}, gavo, 16, 0, 0, true},
        {"the mansion's land behind the road's guard", 13, true, {}, pellim, 8, 0, 0, false},
        {"the plain behind the road's guard", 13, true, {}, pellim, 9, 0, 0, false},
        {"the road once its guard steps aside", 14, true, {}, pellim, 8, 0, 0, true},
        {"the mountain with both gatekeepers in place", 65, true, {}, montagne, 14, 216, 816, false},
        {"the mountain past the monsters' gatekeeper only", 65, true, {{43, 49}}, montagne, 14, 216, 816, false},
        {"the mountain past the humans' gatekeeper only", 65, true, {{43, 50}}, montagne, 14, 216, 816, false},
        {"the tower's door from the teleport's arrival", 65, true, {}, montagne, 14, 2176, 48, false},
        {"Ossith Temple on this side of the last cave", 65, true, {}, montagne, 24, 0, 0, true},
        {"the cave of the mask on this side of the last cave", 65, true, {}, montagne, 36, 0, 0, true},
        {"the way to Yorrun Temple's gate on this side of the last cave", 65, true, {}, montagne, 12, 632, 240, true},
        {"the mountain past both gatekeepers", 65, true, {{43, 49}, {43, 50}}, montagne, 14, 216, 816, true},
        {"the tower's door past both gatekeepers", 65, true, {{43, 49}, {43, 50}}, montagne, 28, 0, 0, true},
        {"the fourth cave before its rock is blown", 65, false, {}, montagne, 42, 0, 0, false},
        {"the fourth cave once its rock is blown", 65, true, {}, montagne, 42, 0, 0, true},
    };
    for (const Cas& c : cas) {
        Joueur* j = s.joueur();
        j->setAvancement(c.avancement);
        j->setEpee(1);
        j->trouveObjet(invBombes, c.bombes ? 1 : 0);
        for (const niveau::Ouvrage& o : niveau::rochers()) j->setCoffre(niveau::ligneDehors, o.drapeau, c.bombes);
        j->trouveObjet(invMasque, c.bombes ? 2 : 0);
        s.entre(c.depart.zone, c.depart.x, c.depart.y);
        Atlas a(s);
        Marche m(a, Etat::de(j), c.ecartes);
        auto lieu = [&](int x, int y) {
            return c.x == 0 || (x + 8 >= c.x - 8 && x + 8 < c.x + 8 && y + 16 >= c.y - 8 && y + 16 < c.y + 8);
        };
        EXPECT_EQ(m.jusqua(c.depart, c.zone, lieu), c.atteint) << c.nom;
    }
}

}  // namespace
