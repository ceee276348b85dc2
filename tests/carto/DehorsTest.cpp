// The gates the lands keep, walked over the shipped maps: each place is out
// of reach while its gate holds and in reach once it opens.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "Jeu.h"
#include "Joueur.h"
#include "Pnj.h"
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
    bool scelle = false;        // zone 14's fixture broken by the first melody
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
        {"the desert's temple with no gloves: its stones lie off the way", 10, false, {}, gavo, 23, 0, 0, true},
        {"the old adventurer's house with no gloves", 10, false, {}, gavo, 71, 0, 0, true},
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
        {"the fourth cave once its rock is blown, its fixture whole", 65, true, {}, montagne, 42, 0, 0, false},
        {"the fourth cave once its rock is blown and its fixture broken", 65, true, {}, montagne, 42, 0, 0, true, true},
    };
    for (const Cas& c : cas) {
        Joueur* j = s.joueur();
        j->setAvancement(c.avancement);
        j->setEpee(1);
        j->trouveObjet(invBombes, c.bombes ? 1 : 0);
        for (const niveau::Ouvrage& o : niveau::rochers()) j->setCoffre(niveau::ligneDehors, o.drapeau, c.bombes);
        j->trouveObjet(invMasque, c.bombes ? 2 : 0);
        j->setCoffre(niveau::ligneDehors, niveau::scelle.drapeau, c.scelle);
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

namespace {

carto::Point ou(Jeu* jeu, int id) {
    for (Pnj* p = jeu->getListePnjs()->getSuivant(); p; p = p->getSuivant())
        if (p->getId() == id) return {jeu->getZone(), p->getX(), p->getY()};
    return {0, -1, -1};
}

// The people who step out of the way walk there in play: nothing the lands
// lay stands across their walk.
TEST(Dehors, TheGuardsWalkOutOfTheWay) {
    const std::string donnees = test::dossierDonnees();
    struct stat st;
    if (stat((donnees + "/data/map/carte43.map").c_str(), &st) != 0) GTEST_SKIP() << "no generated maps";
    carto::Session s(donnees, test::ecran());
    struct Cas {
        const char* nom;
        int avant, apres;   // progress when the zone is entered, then when he sets off
        int zone, hx, hy;   // the hero, where the road's rows have him watch
        int id, x, y;       // the person and where his walk ends
        int fin;            // progress once he is there
    };
    const Cas cas[] = {
        {"the mine's guard", 8, 9, 3, 1152, 296, 33, 1112, 248, 10},
        {"the road's guard", 13, 14, 7, 253, 227, 46, 216, 200, 15},
        {"the monsters' gatekeeper", 65, 65, 43, 152, 200, 49, 208, 64, 65},
        {"the humans' gatekeeper", 65, 65, 43, 152, 200, 50, 96, 64, 65},
    };
    for (const Cas& c : cas) {
        Joueur* j = s.joueur();
        j->setAvancement(c.avant);
        s.entre(c.zone, c.hx, c.hy);
        j->setAvancement(c.apres);
        for (Pnj* p = s.jeu()->getListePnjs()->getSuivant(); p; p = p->getSuivant())
            if (p->getId() == c.id && c.zone == 43) p->setImmo(false);
        s.joue(300);
        const carto::Point p = ou(s.jeu(), c.id);
        EXPECT_EQ(p.x, c.x) << c.nom;
        EXPECT_EQ(p.y, c.y) << c.nom;
        EXPECT_EQ(j->getAvancement(), c.fin) << c.nom;
    }
}

}  // namespace
