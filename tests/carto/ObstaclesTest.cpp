// Each dungeon obstacle that stands across the road after an item's chest,
// walked over the shipped maps: from just before it, just past it is out of
// reach without the item and reached with it. (Korvash Temple's pegs and
// Ossith Temple's freezing channel need a blow, not a step: the solver's road
// shows the hammer gates Korvash's graal and the ice rod Ossith's master.)
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "Marche.h"
#include "Joueur.h"
#include "TestSupport.h"

namespace {

TEST(Obstacles, EachDungeonItemIsNeededToCrossItsObstacle) {
    const std::string donnees = test::dossierDonnees();
    struct stat st;
    if (stat((donnees + "/data/map/carte20.map").c_str(), &st) != 0) GTEST_SKIP() << "no generated maps";
    struct Cas {
        const char* nom;
        int objet, zone;
        carto::Point avant, apres;
    };
    const std::vector<Cas> cas = {
        {"Heskel Temple's stones, the gloves", invGants, 17, {17, 144, 800}, {17, 144, 728}},
        {"the Colosseum's pit, the Tetherline", invGrappin, 20, {20, 200, 1120}, {20, 144, 1000}},
        {"Quillmere Temple's channel, the flippers", invPalmes, 21, {21, 3984, 640}, {21, 3984, 520}},
    };
    carto::Session s(donnees, test::ecran());
    for (const Cas& c : cas) {
        carto::Etat sans, avec;
        avec.objets[c.objet] = 1;
        carto::Atlas a(s);
        carto::Marche m1(a, sans);
        m1.depuis(c.avant);
        EXPECT_TRUE(m1.vu(c.zone, c.avant.x, c.avant.y)) << c.nom << ": the place before it";
        EXPECT_FALSE(m1.vu(c.zone, c.apres.x, c.apres.y)) << c.nom << ": crossed without the item";
        carto::Marche m2(a, avec);
        m2.depuis(c.avant);
        EXPECT_TRUE(m2.vu(c.zone, c.apres.x, c.apres.y)) << c.nom << ": not crossed with it";
    }
}

}  // namespace
