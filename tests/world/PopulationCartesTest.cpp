// Every population row, chest and counter walked over the generated maps: each
// body stands inside its zone on ground its kind can stand on, clear of the
// ways out and of the places where the hero arrives. It lists every row that
// fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "Audio.h"
#include "Caisse.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Objet.h"
#include "Pnj.h"
#include "Sorties.h"
#include "TestSupport.h"
#include "level/Coffres.h"
#include "level/Donjons.h"
#include "level/Population.h"
#include "level/Regions.h"

// The enemy's abilities, which its type table sets.
struct SondeEnnemi {
    static int vol(Ennemi* e) { return e->vol; }
    static int nage(Ennemi* e) { return e->nage; }
    static int passeMuraille(Ennemi* e) { return e->passeMuraille; }
};

namespace {

using population::Genre;
using population::Ligne;

// Edges are half open, so boxes that merely meet do not touch: with x = 0, w = 16 against x = 16,
// the test 16 < 16 fails.
struct Boite {
    int x, y, w, h;
    bool touche(const Boite& b) const { return x < b.x + b.w && b.x < x + w && y < b.y + b.h && b.y < y + h; }
};

// What the wall codes under a body must be: marche asks for 0 everywhere, nage for 12 everywhere,
// and partout skips the check.
enum class Sol { marche, nage, partout };

// The rows that stand as the story has them, outside the rules of the maps.
bool telQuel(const Ligne& l) {
    // The twins come down from above the zone's top edge.
    if (l.zone == 25 && (l.id == 73 || l.id == 74)) return l.y == -152;
    // The closing walls stand in the doorway they shut.
    if (l.zone == 23 && l.id == 70) return true;
    // The guard at the mines' door bars it until the story lets him step aside.
    if (l.zone == 3 && l.genre == Genre::pnj && l.id == 33 && l.x == 1152) return true;
    // A twin at any height other than -152 has already returned false above, so it is held to the
    // usual rules like the rows that end here.
    return false;
}

class PopulationCartes : public ::testing::Test {
  protected:
    void SetUp() override {
        dossier = test::dossierDonnees();
        struct stat st;
        // Skipping returns from SetUp with the pointers still null. TearDown runs all the same,
        // and deleting null does nothing.
        if (stat((dossier + "/data/map/carte1.map").c_str(), &st) != 0)
            GTEST_SKIP() << "no generated maps in " << dossier;
        // The data folder is entered before the game is built and left only after the game and
        // then its audio are gone.
        ici = new test::DansDossier(dossier);
        test::ecran();
        audio = new Audio();
        jeu = new Jeu(audio);
        jeu->init(1);
        jeu->getJoueur()->setTunique(0);
    }
    void TearDown() override {
        delete jeu;
        delete audio;
        delete ici;
    }

    Monde* m() { return jeu->getMonde(); }

    // The zone's map as a fresh game reads it, without its population.
    void charge(int zone) {
        // Must run before any row of the zone is checked: the checks read both the loaded map and
        // the two box lists rebuilt here.
        jeu->videListes();
        jeu->setZone(zone);
        m()->chargeMap(zone);
        arrivees.clear();
        // Edge exits and relative ones are left out, so a and b are used only as a fixed arrival
        // point. The box starts 8 pixels below the hero's y: a hero at (152, 72) fills the box at
        // (152, 80).
        for (const sorties::Sortie& s : sorties::table())
            if (s.cible == zone && s.genre != sorties::Genre::bord && !(s.options & sorties::relatif))
                arrivees.push_back({s.a, s.b + 8, 16, 16});
        for (const sorties::Arrivee& a : sorties::destinations())
            if (a.zone == zone) arrivees.push_back({a.x, a.y + 8, 16, 16});
        // The same arrival can be added several times; this is harmless, as the boxes are only
        // tested for overlap.
        for (int z = 1; z <= 71; z++) {
            const sorties::Arrivee a = sorties::sortieVillage(z);
            if (a.zone == zone) arrivees.push_back({a.x, a.y + 8, 16, 16});
        }
        if (zone == 29) arrivees.push_back({152, 80, 16, 16});   // a new game starts there
        sorties_.clear();
        std::vector<int> escaliers;
        const sorties::Plage p = sorties::plage(zone);
        // debut and fin bound a half-open run of indices in the exit table.
        for (int i = p.debut; i < p.fin; i++) {
            const sorties::Sortie& s = sorties::table()[i];
            // An entrance gives up to two pixel columns that share the row cy; a negative column
            // is an unused slot.
            if (s.genre == sorties::Genre::entree)
                for (int x : {s.cx, s.cx2})
                    if (x >= 0) sorties_.push_back({x, s.cy, 16, 16});
            // For stairs the same two fields hold tile numbers, not positions, so the map has to
            // be searched for those tiles afterwards.
            if (s.genre == sorties::Genre::monte || s.genre == sorties::Genre::descend)
                for (int t : {s.cx, s.cx2})
                    if (t >= 0) escaliers.push_back(t);
        }
        for (int x = 0; x < m()->getLargeur(); x += 16)
            for (int y = 0; y < m()->getHauteur(); y += 16)
                for (int t : escaliers)
                    if (m()->motifValue(x, y) == t) sorties_.push_back({x, y, 16, 16});
        // Outdoor zones stop here; verifie keeps their bodies off the border with a fixed margin
        // instead.
        if (zone < 15) return;
        // Indoors a floor cell on the outer edge of a region is a doorway.
        for (int x = 0; x < m()->getLargeur(); x += 16)
            for (int y = 0; y < m()->getHauteur(); y += 16) {
                const regions::Rect r = regions::salleDe(zone, x, y);
                // Cells in the outer 16 pixels count as border: in a region from x = 0 to 320,
                // those with x below 16 or from 304 on.
                const bool bord = x < r.g + 16 || y < r.h + 16 || x >= r.d - 16 || y >= r.b - 16;
                if (bord && m()->murValue(x, y) == 0) sorties_.push_back({x, y, 16, 16});
            }
    }

    static std::string boite(const SDL_Rect* b) {
        return " (body " + std::to_string(b->x) + ", " + std::to_string(b->y) + ", " + std::to_string(b->w) + "x" +
               std::to_string(b->h) + ")";
    }

    // Swimmers keep to deep water, fliers and wall-passers go anywhere,
    // walkers need free floor.
    static Sol solDe(Ennemi* e) {
        // Swimming is tested first, so an enemy that also flies or passes walls is still held to
        // deep water.
        if (SondeEnnemi::nage(e)) return Sol::nage;
        if (SondeEnnemi::vol(e) || SondeEnnemi::passeMuraille(e)) return Sol::partout;
        return Sol::marche;
    }

    // Samples the corners of each 8 pixel block of the body. Both ends are needed because a body
    // may start off the 8 pixel wall grid: with x = 4 and w = 16 the columns read are 4, 11, 12
    // and 19, which reach wall columns 0, 1 and 2. The last block is cut to the body, so nothing
    // beside it is read.
    bool libre(const Boite& b, Sol s) {
        for (int x = b.x; x < b.x + b.w; x += 8)
            for (int y = b.y; y < b.y + b.h; y += 8)
                for (int px : {x, std::min(x + 7, b.x + b.w - 1)})
                    for (int py : {y, std::min(y + 7, b.y + b.h - 1)}) {
                        const int w = m()->murValue(px, py);
                        if (s == Sol::marche && w != 0) return false;
                        if (s == Sol::nage && w != 12) return false;
                    }
        return true;
    }

    void verifie(const Ligne& l, const Boite& corps, Sol s, const std::string& nom) {
        // The lambda returns nothing, which lets each check below record its fault and leave in
        // one statement. A body therefore gets at most one fault, the first in this order.
        auto faute = [&](const std::string& quoi) {
            fautes.push_back("zone " + std::to_string(l.zone) + " " + nom + " at (" + std::to_string(l.x) + ", " +
                             std::to_string(l.y) + "): " + quoi);
        };
        if (telQuel(l)) return;
        // Comes before the ground check so that wall codes are read only at positions inside the
        // zone.
        if (corps.x < 0 || corps.y < 0 || corps.x + corps.w > m()->getLargeur() || corps.y + corps.h > m()->getHauteur())
            return faute("outside the zone");
        if (s != Sol::partout && !libre(corps, s)) return faute(s == Sol::nage ? "not in deep water" : "not on free floor");
        const bool dehors = l.zone <= 14;
        // A body may touch the 32 pixel margin but not enter it: in a zone 1280 wide, a body 16
        // wide can stand no further right than x = 1232.
        if (dehors && (corps.x < 32 || corps.y < 32 || corps.x + corps.w > m()->getLargeur() - 32 ||
                       corps.y + corps.h > m()->getHauteur() - 32))
            return faute("on the zone's edge");
        for (const Boite& a : arrivees)
            if (corps.touche(a)) return faute("where the hero arrives");
        for (const Boite& e : sorties_)
            if (corps.touche(e)) return faute("on a way out");
    }

    // Each row's body, built by the game's own factories.
    void verifieLigne(const Ligne& l) {
        jeu->videListes();
        switch (l.genre) {
            case Genre::ennemi:
            case Genre::piege: {
                if (l.genre == Genre::ennemi) jeu->ajouteEnnemi(l.id, l.x, l.y);
                else jeu->ajoutePiege(l.id, l.x, l.y);
                Ennemi* e = (l.genre == Genre::ennemi ? jeu->getListeEnnemis() : jeu->getListePieges())->getSuivant();
                SDL_Rect* b = e->getZoneBase()->getZone();
                verifie(l, {l.x + b->x, l.y + b->y, b->w, b->h}, solDe(e), "enemy " + std::to_string(l.id) + boite(b));
                break;
            }
            case Genre::errant:
                for (int id : {19, 24, 35}) {
                    Ligne g = l;
                    g.genre = Genre::ennemi;
                    g.id = id;
                    verifieLigne(g);
                }
                break;
            case Genre::pnj: {
                jeu->ajoutePnj(l.id, l.x, l.y, l.arg);
                Pnj* p = jeu->getListePnjs()->getSuivant();
                SDL_Rect* b = p->getZoneBase()->getZone();
                verifie(l, {l.x + b->x, l.y + b->y, b->w, b->h}, Sol::marche, "person " + std::to_string(l.id) + boite(b));
                break;
            }
            case Genre::caisse:
                verifie(l, {l.x, l.y, 16, 16}, Sol::marche, "crate");
                break;
            case Genre::objet: {
                // An item may lie hidden under a pot or a stone, until it is lifted.
                const int dessous = m()->motifValue(l.x + 8, l.y + 8);
                if (cache(l, dessous)) break;
                verifie(l, {l.x, l.y, 16, 16}, Sol::marche, "item " + std::to_string(l.id));
                break;
            }
            case Genre::contenu:
                // A price question or a counter's sign, read from the floor below.
                if (l.zone != 47) {
                    if (m()->murValue(l.x, l.y) == 0 || m()->contenuValue(l.x, l.y) != l.id)
                        fautes.push_back("zone " + std::to_string(l.zone) + " counter (" + std::to_string(l.x) + ", " +
                                         std::to_string(l.y) + ") is not a wall holding " + std::to_string(l.id));
                    if (!libre({l.x / 16 * 16, l.y / 16 * 16 + 16, 16, 16}, Sol::marche))
                        fautes.push_back("zone " + std::to_string(l.zone) + " counter (" + std::to_string(l.x) + ", " +
                                         std::to_string(l.y) + ") cannot be read from below");
                }
                break;
            case Genre::sol:
            case Genre::mur:
                break;
        }
    }

    std::string dossier;
    test::DansDossier* ici = nullptr;
    Audio* audio = nullptr;
    Jeu* jeu = nullptr;
    // Replaced for each zone by charge, while fautes keeps growing across zones until the test
    // reports it.
    std::vector<Boite> arrivees, sorties_;
    std::vector<std::string> fautes;

    // A dungeon's item laid on the cell of a pot or a stone.
    static bool cache(const Ligne& l, int dessous) {
        return l.zone >= 15 && l.zone <= 28 && dessous >= 30 && dessous <= 39 && l.x % 16 == 0 && l.y % 16 == 0;
    }
};

std::string liste(const std::vector<std::string>& fautes) {
    std::ostringstream o;
    for (const std::string& f : fautes) o << "  " << f << "\n";
    return o.str();
}

}  // namespace

TEST_F(PopulationCartes, EveryRowStandsWhereTheMapsMakeRoom) {
    for (int zone = 1; zone <= 71; zone++) {
        population::Plage p = population::lignes(zone);
        // Zones without rows are passed over before their map is loaded.
        if (p.begin() == p.end()) continue;
        charge(zone);
        for (const Ligne& l : p) verifieLigne(l);
    }
    EXPECT_TRUE(fautes.empty()) << fautes.size() << " rows fail:\n" << liste(fautes);
}

// The rule that hides an item under a pot or a stone meets one in the dungeons.
TEST_F(PopulationCartes, AnItemOfTheDungeonsLiesHiddenUnderAPot) {
    int n = 0;
    for (int zone = 15; zone <= 28; zone++) {
        population::Plage p = population::lignes(zone);
        if (p.begin() == p.end()) continue;
        charge(zone);
        for (const Ligne& l : p)
            if (l.genre == Genre::objet && cache(l, m()->motifValue(l.x + 8, l.y + 8))) n++;
    }
    EXPECT_GT(n, 0);
}

// Each chest cell holds a closed chest to be opened from the floor below;
// zone 26's boots cell holds the map's open chest.
TEST_F(PopulationCartes, EveryChestStandsInTheMaps) {
    for (int zone = 1; zone <= 71; zone++) {
        if (coffres::coffres(zone).empty()) continue;
        charge(zone);
        for (const coffres::Coffre& k : coffres::coffres(zone)) {
            const int x = 16 * k.c, y = 16 * k.r;
            const std::string ou = "zone " + std::to_string(zone) + " chest (" + std::to_string(k.c) + ", " +
                                   std::to_string(k.r) + ")";
            // A closed chest is tile 303 on wall code 1. Each check here adds its own fault, so
            // one chest may be listed more than once.
            if (m()->murValue(x, y) != 1 || m()->motifValue(x, y) != 303) fautes.push_back(ou + " is not a closed chest");
            if (!libre({x, y + 16, 16, 16}, Sol::marche)) fautes.push_back(ou + " cannot be opened from below");
            for (const Boite& a : arrivees)
                if (Boite{x, y, 16, 16}.touche(a)) fautes.push_back(ou + " stands where the hero arrives");
            if (k.fermeSeul) {
                // What the map itself holds there shows once the boots are owned.
                jeu->getJoueur()->trouveObjet(invBottes, 1);
                charge(zone);
                if (m()->motifValue(x, y) != 304 || m()->murValue(x, y) != 1 || m()->contenuValue(x, y) != 0)
                    fautes.push_back(ou + " is not the map's open chest");
                // Starting a new game takes the boots away again, and the reload gives the
                // remaining chests of this zone the same conditions as the earlier ones. The
                // reload also rebuilds arrivees, so it has to stay outside the loop that walks it.
                jeu->init(1);
                jeu->getJoueur()->setTunique(0);
                charge(zone);
            }
        }
    }
    EXPECT_TRUE(fautes.empty()) << fautes.size() << " chests fail:\n" << liste(fautes);
}

// The dungeon page's compass dots name the rooms of the chests: each dot of a
// chest's prize lies in the room of that chest.
TEST(CoffresBoussole, EachDotLiesInItsChestsRoom) {
    std::vector<std::string> fautes;
    int vus = 0;
    for (const donjons::Marque& k : donjons::marques()) {
        if (k.boss) continue;
        const donjons::Plan* p = donjons::plan(k.zone, k.etage);
        // A mark on a floor that has no plan ends the test, because the plan is read on the next
        // line.
        ASSERT_NE(p, nullptr);
        // Turns the dot's place on the page into a room: whole cells from the plan's corner, added
        // to the plan's first column and row. The division drops the remainder, so the dot may sit
        // anywhere in its cell.
        const int c = p->c0 + (k.x - p->x) / donjons::cellule, r = p->r0 + (k.y - p->y) / donjons::cellule;
        // The chest whose opening test reads what the dot waits for.
        auto tient = [&](const coffres::Coffre& f) {
            using gardes::Lu;
            const gardes::Garde& g = f.ouvert;
            switch (k.condition) {
                case donjons::Condition::coffre: return g.lu == Lu::coffre && g.i == k.a && g.j == k.b;
                // The boss key is recognised by the text its chest shows, while the other
                // conditions compare what the chest's test reads.
                case donjons::Condition::cleBoss: return f.texte == coffres::texteCleBoss;
                case donjons::Condition::sansEpee: return g.lu == Lu::epee;
                case donjons::Condition::objet: return g.lu == Lu::objet && g.i == k.a;
                // Only the item read is compared, not the limit named by the condition; the shield
                // case below works the same way.
                case donjons::Condition::arcSous5: return g.lu == Lu::objet && g.i == invArc;
                case donjons::Condition::bouclierSous3: return g.lu == Lu::bouclier;
                // Any other condition matches no chest, so such a dot is left unchecked.
                default: return false;
            }
        };
        for (const coffres::Coffre& f : coffres::coffres(k.zone)) {
            if (!tient(f)) continue;
            // Counts pairs of dot and chest: a dot that fits two chests counts twice, and both
            // must lie in its room.
            vus++;
            // A room is 20 x 15 cells, so a chest at cell (45, 20) lies in room (2, 1).
            if (f.c / 20 != c || f.r / 15 != r)
                fautes.push_back("zone " + std::to_string(k.zone) + " chest (" + std::to_string(f.c) + ", " +
                                 std::to_string(f.r) + ") lies in room (" + std::to_string(f.c / 20) + ", " +
                                 std::to_string(f.r / 15) + "), its dot in (" + std::to_string(c) + ", " +
                                 std::to_string(r) + ")");
        }
    }
    // Without this floor on the count, the test would also pass if no dot matched a chest.
    EXPECT_GT(vus, 50) << "most dots are chests";
    EXPECT_TRUE(fautes.empty()) << liste(fautes);
}
