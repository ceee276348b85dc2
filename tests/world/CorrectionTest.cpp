// What a map load replays from the saved game: the chests open or closed with
// their prize, and the small keys of zone 20 still lying on the ground.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Cellules.h"
#include "Ennemi.h"
#include "MondeFixture.h"
#include "Objet.h"
#include "Statut.h"
#include "level/Coffres.h"

namespace {

// A map whose every cell holds tile 99, so an untouched cell shows.
std::string carteDe(int zone) {
    const cellules::Taille t = cellules::tailleZone(zone);
    std::string s = std::to_string(t.largeur) + " " + std::to_string(t.hauteur) + "\n";
    for (int i = 0; i < t.largeur / 16 * (t.hauteur / 16); i++) s += "99 0 0 0 0\n";
    return s + "0\n0\n";
}

class Correction : public MondeTest {
  protected:
    void nouvellePartie() {
        jeu->init(1);
        monde = jeu->getMonde();
        joueur = jeu->getJoueur();
    }
    void charge(int zone) {
        if (!ecrites.count(zone)) {
            carte(zone, carteDe(zone));
            ecrites.insert(zone);
        }
        jeu->videListes();
        jeu->setZone(zone);
        monde->changeZone(zone);
    }
    struct Vu {
        int motif, mur, contenu;
    };
    Vu cellule(int c, int r) {
        return {monde->motifValue(16 * c, 16 * r), monde->murValue(16 * c, 16 * r), monde->contenuValue(16 * c, 16 * r)};
    }
    std::vector<std::string> cles() {
        std::vector<std::string> v;
        for (Objet* o = jeu->getListeObjets()->getSuivant(); o; o = o->getSuivant())
            if (o->getType() == 13) v.push_back(std::to_string(o->getX()) + "," + std::to_string(o->getY()));
        return v;
    }
    std::set<int> ecrites;
};

}  // namespace

// A hero with nothing at all finds every chest closed with its prize.
TEST_F(Correction, EveryChestClosedWithNothingOwned) {
    joueur->setTunique(0);
    int vus = 0;
    for (int z = 1; z <= 71; z++) {
        if (coffres::coffres(z).empty()) continue;
        charge(z);
        for (const coffres::Coffre& k : coffres::coffres(z)) {
            SCOPED_TRACE("zone " + std::to_string(z) + " chest (" + std::to_string(k.c) + ", " + std::to_string(k.r) + ")");
            const Vu v = cellule(k.c, k.r);
            EXPECT_EQ(v.motif, 303);
            EXPECT_EQ(v.mur, 1);
            EXPECT_EQ(v.contenu, k.texte);
            vus++;
        }
    }
    EXPECT_EQ(vus, 121) << "101 dungeon key chests, 12 item chests and 8 in caves, houses and the first land";
    charge(1);
    EXPECT_EQ(monde->contenuValue(16 * 65, 16 * 19), 7);
    EXPECT_EQ(monde->motifAirValue(16 * 65, 16 * 19), 0);
    charge(26);
    EXPECT_EQ(cellule(304, 49).contenu, 7) << "the boots chest is written";
    EXPECT_EQ(cellule(69, 64).contenu, 167) << "the tunic chest";
    charge(20);
    EXPECT_EQ(cles(), (std::vector<std::string>{"256,864", "368,48", "2112,624", "2192,1392"}));
}

// Each chest's test, at the levels either side of it.
TEST_F(Correction, ChestTests) {
    struct Cas {
        const char* nom;
        int zone, c, r;
        void (*prepare)(Joueur*);
        int motif, contenu;
    };
    const Cas cas[] = {
        {"zone 1, boots owned", 1, 65, 19, [](Joueur* j) { j->trouveObjet(invBottes, 1); }, 304, 0},
        {"zone 29, no shield", 29, 9, 37, [](Joueur*) {}, 303, 225},
        {"zone 29, a shield", 29, 9, 37, [](Joueur* j) { j->setBouclier(1); }, 304, 0},
        {"zone 25, shield 2", 25, 129, 21, [](Joueur* j) { j->setBouclier(2); }, 303, 180},
        {"zone 25, shield 3", 25, 129, 21, [](Joueur* j) { j->setBouclier(3); }, 304, 0},
        {"zone 27, bow 2", 27, 29, 36, [](Joueur* j) { j->trouveObjet(invArc, 2); }, 303, 194},
        {"zone 27, bow 5", 27, 29, 36, [](Joueur* j) { j->trouveObjet(invArc, 5); }, 304, 0},
        {"zone 42, gloves 1", 42, 9, 5, [](Joueur* j) { j->trouveObjet(invGants, 1); }, 303, 240},
        {"zone 42, gloves 2", 42, 9, 5, [](Joueur* j) { j->trouveObjet(invGants, 2); }, 304, 0},
        {"zone 41, two bottles", 41, 9, 19, [](Joueur* j) { j->setBouteille(1, 1); }, 303, 46},
        {"zone 41, the third bottle", 41, 9, 19, [](Joueur* j) { j->setBouteille(2, 1); }, 304, 0},
        {"zone 22, tunic 1", 22, 110, 7, [](Joueur* j) { j->setTunique(1); }, 303, 166},
        {"zone 22, tunic 2", 22, 110, 7, [](Joueur* j) { j->setTunique(2); }, 303, 167},
        {"zone 22, flag (7, 21)", 22, 110, 7, [](Joueur* j) { j->setCoffre(7, 21, 1); }, 304, 0},
        {"zone 26, tunic 3", 26, 69, 64, [](Joueur* j) { j->setTunique(3); }, 303, 167},
        {"zone 15, no sword", 15, 130, 7, [](Joueur* j) { j->setEpee(0); }, 303, 131},
        {"zone 15, a sword", 15, 130, 7, [](Joueur* j) { j->setEpee(1); }, 304, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        nouvellePartie();
        k.prepare(joueur);
        charge(k.zone);
        const Vu v = cellule(k.c, k.r);
        EXPECT_EQ(v.motif, k.motif);
        EXPECT_EQ(v.mur, 1);
        EXPECT_EQ(v.contenu, k.contenu);
    }
}

// The dungeon chests follow the keys and flags of their own dungeon row.
TEST_F(Correction, DungeonChestsFollowTheirRecords) {
    for (int z = 15; z <= 28; z++) {
        SCOPED_TRACE("zone " + std::to_string(z));
        nouvellePartie();
        const int d = z - 15;
        joueur->setCle(d, cleCarte, 1);
        joueur->setCle(d, cleBoss, 1);
        for (int n = 0; n < 35; n++) joueur->setCoffre(d, n, 1);
        charge(z);
        for (const coffres::Coffre& k : coffres::coffres(z)) {
            const Vu v = cellule(k.c, k.r);
            if (k.texte == coffres::texteBoussole) {
                EXPECT_EQ(v.motif, 303) << "the compass is still to find";
            } else if (k.texte == coffres::texteCarte || k.texte == coffres::texteCleBoss ||
                       k.texte == coffres::textePetiteCle) {
                EXPECT_EQ(v.motif, 304) << k.c << "," << k.r;
            }
        }
    }
}

// With the boots owned the boots chest of zone 26 keeps what the map put
// there; loading the same zone twice gives the same cells.
TEST_F(Correction, BootsChestAndReload) {
    joueur->trouveObjet(invBottes, 1);
    charge(26);
    EXPECT_EQ(cellule(304, 49).motif, 99);
    EXPECT_EQ(cellule(304, 49).contenu, 0);
    for (int z : {20, 54, 46, 52}) {
        SCOPED_TRACE("zone " + std::to_string(z));
        charge(z);
        std::vector<int> avant;
        for (int x = 0; x < monde->getLargeur(); x += 16)
            for (int y = 0; y < monde->getHauteur(); y += 16) avant.push_back(monde->motifValue(x, y) * 1000 + monde->contenuValue(x, y));
        charge(z);
        std::vector<int> apres;
        for (int x = 0; x < monde->getLargeur(); x += 16)
            for (int y = 0; y < monde->getHauteur(); y += 16) apres.push_back(monde->motifValue(x, y) * 1000 + monde->contenuValue(x, y));
        EXPECT_EQ(avant, apres);
        if (z != 20) {
            EXPECT_EQ(std::count(avant.begin(), avant.end(), 99000), (long)avant.size()) << "nothing changes";
        }
    }
}

// A key picked up is not laid out again; every way into the zone empties
// the lists first, so the keys are never doubled.
TEST_F(Correction, ZoneTwentyKeys) {
    joueur->setCoffre(5, 1, 1);
    joueur->setCoffre(5, 9, 1);
    charge(20);
    EXPECT_EQ(cles(), (std::vector<std::string>{"368,48", "2192,1392"}));

    // Arriving from another zone through the zone change.
    carte(19, carteDe(19));
    jeu->setZone(19);
    jeu->setNewZone(20);
    jeu->setNewX(160);
    jeu->setNewY(120);
    jeu->finZone();
    EXPECT_EQ(jeu->getZone(), 20);
    EXPECT_EQ(cles(), (std::vector<std::string>{"368,48", "2192,1392"}));

    // Sent back to the entry point: the zone is loaded again.
    joueur->restoreEmpl();
    EXPECT_EQ(cles(), (std::vector<std::string>{"368,48", "2192,1392"}));
    std::vector<int> types;
    for (Objet* o = jeu->getListeObjets()->getSuivant(); o; o = o->getSuivant()) types.push_back(o->getType());
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types[0], 13) << "the keys come before the refills";
    EXPECT_EQ(types[1], 13);
}

// A game saved during the siege of the plain loads with its gauge and its
// twenty attackers, though the world is built before the HUD.
TEST_F(Correction, SiegeLoadedFromASlot) {
    carte(9, carteDe(9));
    jeu->setZone(9);
    joueur->setAvancement(67);
    joueur->setX(640);
    joueur->setY(480);
    joueur->saveEmpl();
    test::ecritFichier(dossier + "/data/save/vide", "");
    ASSERT_TRUE(joueur->save());
    jeu->init(1);
    ASSERT_EQ(jeu->getZone(), 9);
    ASSERT_NE(jeu->getStatut(), nullptr);
    EXPECT_TRUE(jeu->getStatut()->getJauge());
    int attaquants = 0;
    for (Ennemi* e = jeu->getListeEnnemis()->getSuivant(); e; e = e->getSuivant())
        attaquants += e->getEnnId() >= 46 && e->getEnnId() <= 48;
    EXPECT_EQ(attaquants, 20);
}

// A map read ahead of a scroll is not the current zone's: its passages take
// the tiles of the zone read.
TEST_F(Correction, PassagesTakeTheTilesOfTheZoneRead) {
    carte(2, carteDe(2));
    joueur->setCoffre(14, 0, 1);
    jeu->setZone(15);
    monde->chargeMap(2);
    EXPECT_EQ(cellule(14, 29).motif, 534) << "a cave opening, not a dungeon door";
    EXPECT_EQ(cellule(15, 29).motif, 535);
}
