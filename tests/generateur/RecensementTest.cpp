// The census of the tiles the game's rules test, against the generated maps:
// a rule whose tiles stand in none of the maps it works in is a rule no player
// meets. Each row names the rule, the layer it reads, the tiles it tests (each
// one asked for where the rule gives it its own outcome) and the zones it
// works in. The tiles no map holds yet are listed below, each with who places
// it; the test fails both for a missing tile not on that list and for a listed
// tile that now stands, so the list only shrinks.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CarteFichier.h"
#include "CartesGenerees.h"
#include "Sorties.h"
#include "level/Fissures.h"
#include "level/Interrupteurs.h"
#include "level/Pierres.h"
#include "level/Portes.h"
#include "level/SallesBoss.h"
#include "level/Torches.h"
#include "Cellules.h"

namespace {

enum class Couche { sol, air, mur, contenu };

// What each zone's map holds: its ground and upper tiles, its wall codes and
// its cells' content codes. In a dungeon the tile that lifting uncovers under
// a liftable, by the cell's content code (Jeu::enleve), counts as ground: the
// player meets it once he lifts the object.
struct Contenu {
    std::set<int> sol, air, mur, codes;
    const std::set<int>& de(Couche c) const {
        return c == Couche::sol ? sol : c == Couche::air ? air : c == Couche::mur ? mur : codes;
    }
};

bool soulevable(int t) { return (t >= 30 && t <= 39) || (t >= 191 && t <= 193) || t == 2324; }

int sousLeSoulevable(int code) {
    switch (code) {
        case niveau::contenuLeve: return niveau::interrupteurLeve;
        case niveau::contenuBaisse: return niveau::interrupteurBaisse;
        case niveau::contenuEtoile: return niveau::etoilePrete;
        case niveau::contenuEtoileTournee: return niveau::etoileTournee;
        default: return 0;
    }
}

const Contenu& contenu(int zone) {
    static std::map<int, Contenu> vus;
    auto i = vus.find(zone);
    if (i != vus.end()) return i->second;
    Contenu& k = vus[zone];
    carte::Lecture l;
    if (!carte::lit(carteGeneree(zone), l)) return k;
    for (size_t n = 0; n + 4 < l.tuiles.size(); n += 5) {
        k.sol.insert(l.tuiles[n]);
        for (int q = 1; q <= 4; q++) k.mur.insert(l.tuiles[n + q]);
    }
    for (const carte::Triple& t : l.air) k.air.insert(t.v);
    for (const carte::Triple& t : l.contenu) {
        k.codes.insert(t.v);
        const size_t n = 5 * ((size_t)t.c * (l.hauteur / 16) + t.r);
        const int dessous = sousLeSoulevable(t.v);
        if (zone >= 15 && zone <= 28 && dessous && n < l.tuiles.size() && soulevable(l.tuiles[n])) k.sol.insert(dessous);
    }
    return k;
}

std::vector<int> plage(int de, int a) {
    std::vector<int> v;
    for (int n = de; n <= a; n++) v.push_back(n);
    return v;
}

const std::vector<int> lesTerres = plage(1, 14);
const std::vector<int> lesDonjons = plage(15, 28);
const std::vector<int> partout = plage(1, 71);

struct Regle {
    std::string nom;
    Couche couche;
    std::vector<int> tuiles;   // each one must stand somewhere
    std::vector<int> zones;    // where the rule works
    bool chacune;              // every zone must hold every tile; else one of the zones will do
};

// The rules whose tiles are numbers in the game's code, then those that come
// with level rows, read from the rows.
std::vector<Regle> regles() {
    std::vector<Regle> v = {
        // Jeu::ouvrePorteMaison: three kinds of house door, each half opening both.
        {"house door (602/603)", Couche::sol, {610, 611}, lesTerres, false},
        {"house door (711/712)", Couche::sol, {705, 706}, lesTerres, false},
        {"house door (1066)", Couche::sol, {1054, 1055}, lesTerres, false},
        // Jeu::isDangereux.
        {"floor hazard", Couche::sol, {830}, partout, false},
        {"second floor hazard", Couche::sol, {1009}, partout, false},
        {"overhead hazard", Couche::air, {2001}, partout, false},
        // Jeu::testTeleporteur: a jump of its own in each of these zones.
        {"teleporter", Couche::sol, {niveau::teleporteur}, {25, 26, 28}, true},
        // Jeu::testInterrupteurEtoile: the two layouts of zones 23 and 25.
        {"star switch", Couche::sol, {niveau::etoilePrete}, {niveau::zoneEtoiles, niveau::zoneEtoileTrous}, true},
        // Jeu::enleve: a floor switch and a star switch under a liftable. No
        // fresh map holds 51 or 71: play writes them, as a switch goes down
        // or a star turns.
        {"switch under a liftable", Couche::contenu, {niveau::contenuLeve, niveau::contenuEtoile}, lesDonjons, false},
        // Jeu::coupeBuisson: three plants, each with its own loot draw.
        {"bush", Couche::sol, {26}, partout, false},
        {"second plant", Couche::sol, {385}, partout, false},
        {"third plant", Couche::sol, {48}, partout, false},
        // Jeu::applatitBloc: four pegs the hammer drives in.
        {"peg (127)", Couche::sol, {126}, partout, false},
        {"peg (394)", Couche::sol, {393}, partout, false},
        {"peg (988)", Couche::sol, {987}, partout, false},
        {"peg (2310)", Couche::sol, {2311}, partout, false},
        // Jeu::isRamassable and Jeu::enleve: each liftable by the gloves it needs,
        // what the hero carries and what it leaves.
        {"liftable, no gloves", Couche::sol, {30, 31, 33, 34, 36, 37, 193, 2324}, partout, false},
        {"liftable, gloves", Couche::sol, {32, 35, 191}, partout, false},
        {"liftable, golden gloves", Couche::sol, {38, 39, 192}, partout, false},
        // Jeu::lire: the sign tiles (read from below).
        {"sign", Couche::sol, {33, 34, 36, 160, 161, 193, 560, 561, 2324, 4093, 4095, 4097}, partout, false},
        // Jeu::lire: chests.
        {"closed chest", Couche::sol, {303}, partout, false},
        // Jeu::testEpee, the first melody: the one fixture, in zone 14.
        {"wall fixture", Couche::sol, {160, 161}, {14}, true},
        // Jeu::etteintTorche: water that freezes into ice, and the two pieces of low wall that do.
        {"freezing water", Couche::sol, {463}, partout, false},
        {"freezing low wall (980)", Couche::sol, {540}, partout, false},
        {"freezing low wall (981)", Couche::sol, {543}, partout, false},
        // Joueur::testTapis and Ennemi::testTapis.
        {"conveyors", Couche::sol, {3400, 3404, 3408, 3412}, partout, false},
        // Jeu::casseBarriere: the magic barrier, outdoors.
        {"magic barrier", Couche::air, {niveau::barriereGauche, niveau::barriereDroite}, {niveau::barriere.zone}, true},
        // Monde::vide and Monde::rempli work on the floor laid over holes.
        {"hole cover", Couche::sol, {2949}, partout, false},
        // Jeu::isGlace: ice slides the hero.
        {"ice", Couche::mur, {13}, partout, false},
        // Joueur::bigPlouf: deep water.
        {"deep water", Couche::mur, {12}, partout, false},
    };
    // Monde::permuteBlocs: the zones with block sets (zone 7's has no set A).
    for (int z = 1; z <= 71; z++)
        if (const cellules::Blocs* b = cellules::blocs(z)) {
            if (!b->a.empty()) v.push_back({"switch blocks, set A", Couche::sol, {1345}, {z}, true});
            v.push_back({"switch blocks, set B", Couche::sol, {1348}, {z}, true});
        }
    // Jeu::testInterrupteur, Jeu::allumeTorche, Jeu::exploseMur, the stairs: the zones of their rows.
    for (const niveau::Interrupteur& i : niveau::interrupteurs())
        v.push_back({"floor switch", Couche::sol, {niveau::interrupteurLeve}, {i.zone}, true});
    for (const niveau::JeuDeTorches& j : niveau::jeuxDeTorches())
        v.push_back({"torch", Couche::sol, {niveau::torcheEteinte}, {j.zone}, true});
    for (const niveau::Ouvrage& o : niveau::rochers())
        v.push_back({"bomb rock", Couche::sol,
                     {o.passage.type == niveau::passagePorteH ? niveau::rocherH : niveau::rocherV}, {o.zone}, true});
    for (const niveau::FissureNiveau& f : niveau::fissures()) {
        const int t = niveau::tuileFissure(f.zone, f.genre);
        if (t) v.push_back({"crack", Couche::sol, {t}, {f.zone}, true});
    }
    for (const sorties::Sortie& s : sorties::table())
        if (s.genre == sorties::Genre::monte || s.genre == sorties::Genre::descend)
            v.push_back({"stairs", Couche::sol, {s.cx}, {s.zone}, true});
    return v;
}

// Joueur's fall: the zones whose holes lead to a floor below. A cracked floor
// the bombs open into a hole counts.
const int zonesDeChute[] = {1, 5, 17, 18, 22, 23, 24, 25, 26, 28};
const int trou = -1;

// A tile a rule tests that no map it works in holds yet; zone 0 stands for
// "any of the rule's zones".
struct Absent {
    int tuile, zone;
    Couche couche = Couche::sol;
    bool operator<(const Absent& o) const {
        if (couche != o.couche) return couche < o.couche;
        return tuile != o.tuile ? tuile < o.tuile : zone < o.zone;
    }
};
const char* nomDe(const Absent& a) { return a.couche == Couche::contenu ? "content " : "tile "; }

// Still to be placed, and by whom.
const std::set<Absent> enAttente = {
};

bool chuteVue(int z) {
    const int fissure = niveau::tuileFissure(z, niveau::Fissure::sol);
    return contenu(z).mur.count(trou) || (fissure && contenu(z).sol.count(fissure));
}

std::vector<Absent> absents(const Regle& r) {
    std::vector<Absent> v;
    for (int t : r.tuiles) {
        if (r.chacune) {
            for (int z : r.zones)
                if (!contenu(z).de(r.couche).count(t)) v.push_back({t, z, r.couche});
            continue;
        }
        bool vu = false;
        for (int z : r.zones) vu = vu || contenu(z).de(r.couche).count(t);
        if (!vu) v.push_back({t, 0, r.couche});
    }
    return v;
}

TEST(Recensement, EveryTileARuleTestsStandsWhereTheRuleWorks) {
    std::set<Absent> manquent;
    std::map<Absent, std::string> pourQui;
    for (const Regle& r : regles())
        for (const Absent& a : absents(r)) {
            manquent.insert(a);
            pourQui[a] = r.nom;
        }
    for (int z : zonesDeChute)
        if (!chuteVue(z)) {
            manquent.insert({trou, z});
            pourQui[{trou, z}] = "hole with a floor below";
        }
    std::ostringstream nouveaux, places;
    for (const Absent& a : manquent)
        if (!enAttente.count(a))
            nouveaux << "  " << pourQui[a] << ": " << nomDe(a) << a.tuile << " in "
                     << (a.zone ? "zone " + std::to_string(a.zone) : std::string("no zone it works in")) << "\n";
    for (const Absent& a : enAttente)
        if (!manquent.count(a)) places << "  " << nomDe(a) << a.tuile << " in zone " << a.zone << "\n";
    EXPECT_TRUE(nouveaux.str().empty()) << "rules that meet none of their tiles:\n" << nouveaux.str();
    EXPECT_TRUE(places.str().empty()) << "placed now, to be struck off the waiting list:\n" << places.str();
}

}  // namespace
