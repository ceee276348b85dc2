// Every row of the exit tables walked over the generated maps: the hero is put
// where the row fires, the rules and the transition run as in play, and the
// test checks where he ends up. It lists every row that fails.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "Audio.h"
#include "Dehors.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Plateforme.h"
#include "Sorties.h"
#include "TestSupport.h"
#include "level/Corrections.h"
#include "level/Fissures.h"
#include "level/Lieux.h"

namespace {

using sorties::Genre;
using sorties::Sortie;

std::string nomLigne(const Sortie& s) {
    const char* genres[] = {"edge", "entrance", "gate", "bottom exit", "top exit", "stairs up", "stairs down"};
    std::ostringstream o;
    o << "zone " << s.zone << " " << genres[(int)s.genre];
    if (s.genre == Genre::entree) o << " (" << s.cx << (s.cx2 >= 0 ? "|" + std::to_string(s.cx2) : "") << ", " << s.cy << ")";
    if (s.genre == Genre::monte || s.genre == Genre::descend) o << " tile " << s.cx;
    if (s.genre == Genre::bord) o << " dir " << s.dir << " test " << s.t1.n << "/" << s.t2.n;
    if (s.cible) o << " -> " << s.cible;
    return o.str();
}

// A game on the generated data with every story gate open.
class Banc {
  public:
    Banc() : audio(), jeu(&audio) {
        test::ecran();
        nouvellePartie();
    }

    void nouvellePartie() {
        jeu.init(1);
        Joueur* j = jeu.getJoueur();
        j->setAvancement(10);
        j->setTutoriel(1);
        j->setEpee(5);
        j->trouveObjet(invMasque, 1);
        j->setMelodie(2, 1);
        // Every rock before a cave blown and the fixture before one broken: the maps
        // load with their doorways open.
        for (const niveau::Ouvrage& o : niveau::rochers()) j->setCoffre(niveau::ligneDehors, o.drapeau, 1);
        j->setCoffre(niveau::ligneDehors, niveau::scelle.drapeau, 1);
        // The rare ghosts in the bestiary: house 45's top doorway loads open.
        for (int id : {19, 24, 35}) j->setEnnemi(id);
        sale = true;
    }

    // The hero at (x, y) in `zone`, its map loaded and the region set around him.
    void va(int zone, int x, int y) {
        Joueur* j = jeu.getJoueur();
        j->setX(x);
        j->setY(y);
        if (sale || jeu.getZone() != zone) {
            jeu.videListes();
            jeu.setZone(zone);
            jeu.getMonde()->changeZone(zone);
            sale = false;
        } else {
            jeu.getMonde()->detRegion(zone);
        }
        jeu.setText(false);
        jeu.setTransition(false);
        jeu.scrolling();
    }

    // Free floor for the hero's box: no wall, hole or deep water, inside the region.
    bool libre(int x, int y) {
        for (int i = 0; i < 16; i++)
            for (int k = 0; k < 16; k++)
                if (!jeu.isMarchable(x + i, y + 8 + k, false, false, false)) return false;
        return true;
    }

    // The per-step rules at the hero's place start nothing.
    bool calme() {
        jeu.setText(false);
        jeu.testFin();
        if (!jeu.getTransition()) return true;
        nouvellePartie();
        return false;
    }

    struct Resultat {
        bool part;          // a transition started
        bool fini;          // it ended and the rules at the arrival started nothing more
        int zone, x, y;
    };

    // What a step at (x, y) in `zone` leads to, run as in play.
    Resultat marche(int zone, int x, int y) {
        va(zone, x, y);
        jeu.testFin();
        Joueur* j = jeu.getJoueur();
        if (!jeu.getTransition()) return {false, true, zone, j->getX(), j->getY()};
        for (int n = 0; n < 64 && jeu.getTransition(); n++) jeu.getMonde()->defilTransit();
        Resultat r{true, false, jeu.getZone(), j->getX(), j->getY()};
        // A zone scroll ends without the rules; the next step would run them.
        r.fini = !jeu.getTransition() && calme();
        if (!r.fini) nouvellePartie();
        return r;
    }

    Audio audio;
    Jeu jeu;
    bool sale = true;
};

class SortieCartes : public ::testing::Test {
  protected:
    void SetUp() override {
        dossier = test::dossierDonnees();
        struct stat st;
        if (stat((dossier + "/data/map/carte1.map").c_str(), &st) != 0)
            GTEST_SKIP() << "no generated maps in " << dossier;
        ici = new test::DansDossier(dossier);
        banc = new Banc();
    }
    void TearDown() override {
        delete banc;
        delete ici;
    }

    void faute(const Sortie& s, const std::string& quoi) { fautes.push_back(nomLigne(s) + ": " + quoi); }

    static std::string pos(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

    // The walk from (x, y) must take the row's way out and end calm on free floor.
    void verifieMarche(const Sortie& s, int x, int y, int cible, int ax, int ay) {
        Banc::Resultat r = banc->marche(s.zone, x, y);
        if (!r.part) return faute(s, "nothing happens at " + pos(x, y));
        if (r.zone != cible || r.x != ax || r.y != ay)
            return faute(s, "from " + pos(x, y) + " the hero ends in zone " + std::to_string(r.zone) + " at " +
                                pos(r.x, r.y) + ", not " + std::to_string(cible) + " " + pos(ax, ay));
        if (!r.fini) return faute(s, "the arrival " + pos(ax, ay) + " sets off another way out");
        if (!banc->libre(ax, ay)) faute(s, "the arrival " + pos(ax, ay) + " is not free floor");
    }

    // Where the zone scroll puts a hero crossing the edge of row s at (x, y).
    static std::pair<int, int> arriveeDeBord(const Sortie& s, int x, int y) {
        int ax = x - 320 * s.a, ay = y - 240 * s.b;
        if (s.dir == sorties::cNord) ay -= 36;
        if (s.dir == sorties::cSud) ay += 32;
        if (s.dir == sorties::cOuest) ax -= 28;
        if (s.dir == sorties::cEst) ax += 28;
        return std::make_pair(ax, ay);
    }

    // The way back from an arrival (x, y) in the neighbour (th high) of row s is
    // shut as it should be: the neighbour's place on its opposite edge there
    // leads outside its own neighbour or sets off another way out. Shutting it
    // fills the spot the arrival needs, so the place of row s is shut too.
    bool retourFerme(const Sortie& s, int x, int y, int th) {
        static const int oppose[4] = {sorties::cSud, sorties::cNord, sorties::cEst, sorties::cOuest};
        sorties::Plage p = sorties::plage(s.cible);
        for (int i = p.debut; i < p.fin; i++) {
            const Sortie& r = sorties::table()[i];
            if (r.genre != Genre::bord || r.dir != oppose[s.dir]) continue;
            bool vertical = r.dir == sorties::cNord || r.dir == sorties::cSud;
            int rx = vertical ? x : (r.dir == sorties::cOuest ? 4 : r.t1.n + 2);
            int ry = vertical ? (r.dir == sorties::cNord ? 4 : r.t1.n + 2) : y;
            if (!sorties::vaut(r.t1, rx, ry, 0, 0, th) || !sorties::vaut(r.t2, rx, ry, 0, 0, th)) continue;
            auto a = arriveeDeBord(r, rx, ry);
            banc->va(r.cible, 0, 0);
            Monde* m = banc->jeu.getMonde();
            if (!sorties::dansZone(a.first, a.second, m->getLargeur(), m->getHauteur())) return true;
            banc->va(r.cible, a.first, a.second);
            return !banc->calme();
        }
        return false;
    }

    void verifieBord(const Sortie& s) {
        banc->va(s.zone, 0, 0);
        int w = banc->jeu.getMonde()->getLargeur(), h = banc->jeu.getMonde()->getHauteur();
        std::vector<std::pair<int, int>> points;
        bool vertical = s.dir == sorties::cNord || s.dir == sorties::cSud;
        for (int k = 16; k <= (vertical ? w - 32 : h - 40); k += 16) {
            int x = vertical ? k : (s.dir == sorties::cOuest ? 4 : s.t1.n + 2);
            int y = vertical ? (s.dir == sorties::cNord ? 4 : s.t1.n + 2) : k;
            if (sorties::vaut(s.t2, x, y, 0, 0, h)) points.push_back({x, y});
        }
        auto arrivee = [&](int x, int y) { return arriveeDeBord(s, x, y); };
        std::vector<bool> ouvert;
        for (auto& p : points) {
            banc->va(s.zone, p.first, p.second);
            ouvert.push_back(banc->libre(p.first, p.second));
        }
        banc->va(s.cible, 0, 0);
        int tw = banc->jeu.getMonde()->getLargeur(), th = banc->jeu.getMonde()->getHauteur();
        // Per kind of fault: how many points, and the first of them.
        int nb[4] = {0, 0, 0, 0};
        std::string premier[4];
        auto note = [&](int k, const std::string& ou) {
            if (nb[k]++ == 0) premier[k] = ou;
        };
        int milieu = -1;
        size_t murees = 0;
        for (size_t i = 0; i < points.size(); i++) {
            auto a = arrivee(points[i].first, points[i].second);
            bool dedans = sorties::dansZone(a.first, a.second, tw, th);
            std::string ou = pos(points[i].first, points[i].second);
            // Where the story walls the land, on this side or the other, the edge is shut.
            if (dehors::murDuRecit(s.zone, points[i].first, points[i].second) ||
                dehors::murDuRecit(s.cible, a.first, a.second)) {
                murees++;
                if (ouvert[i]) faute(s, "the edge is open at " + ou + " though the story walls it");
                continue;
            }
            if (!dedans) {
                if (ouvert[i]) note(1, ou);
                continue;
            }
            banc->va(s.cible, a.first, a.second);
            bool libre = banc->libre(a.first, a.second);
            // An arrival on the neighbour's own edge or cell leads nowhere: that place is shut.
            if (!banc->calme()) {
                if (ouvert[i]) note(3, ou + " to " + pos(a.first, a.second));
                continue;
            }
            if (!ouvert[i]) {
                // Shut where the hero would land on no free floor, or where the way back is shut.
                if (libre && !retourFerme(s, a.first, a.second, th)) note(0, ou);
                continue;
            }
            if (!libre) {
                note(2, ou + " to " + pos(a.first, a.second));
                continue;
            }
            if (milieu < 0 || i <= points.size() / 2) milieu = (int)i;
        }
        const char* quoi[4] = {" edge points blocked though they lead on (first ",
                               " edge points open though they lead outside the neighbour (first ",
                               " arrivals not free (first from ",
                               " edge points open though the arrival sets off another way out (first from "};
        for (int k = 0; k < 4; k++)
            if (nb[k]) faute(s, std::to_string(nb[k]) + quoi[k] + premier[k] + ")");
        if (milieu < 0 && murees == points.size()) return;
        if (milieu < 0) return faute(s, "no point of the edge leads on");
        auto a = arrivee(points[milieu].first, points[milieu].second);
        verifieMarche(s, points[milieu].first, points[milieu].second, s.cible, a.first, a.second);
    }

    // The rock whose blast opens the doorway of the cell (x, y), if any: the
    // hero then steps in through the gap, half a cell to the right and lower.
    static const niveau::Ouvrage* rocherDe(int zone, int x, int y) {
        for (const niveau::Ouvrage& o : niveau::rochers())
            if (o.zone == zone && 16 * o.passage.c == x && 16 * o.passage.r - 8 == y) return &o;
        return nullptr;
    }

    void verifieEntree(const Sortie& s) {
        for (int x : {s.cx, s.cx2}) {
            if (x < 0) continue;
            if (rocherDe(s.zone, x, s.cy)) {
                banc->va(s.zone, x + 8, s.cy + 8);
                if (!banc->libre(x + 8, s.cy + 8) || !banc->libre(x + 8, s.cy + 24))
                    faute(s, "the rock's doorway at " + pos(x + 8, s.cy + 8) + " is not open once blown");
                else verifieMarche(s, x + 8, s.cy + 8, s.cible, s.a, s.b);
                continue;
            }
            banc->va(s.zone, x, s.cy);
            if (!banc->libre(x, s.cy)) {
                faute(s, "the cell " + pos(x, s.cy) + " is not free floor");
                continue;
            }
            bool dehors = banc->libre(x, s.cy + 16) || banc->libre(x, s.cy - 16) || banc->libre(x - 16, s.cy) ||
                          banc->libre(x + 16, s.cy);
            if (!dehors) faute(s, "the cell " + pos(x, s.cy) + " cannot be reached from outside");
            if (s.cible == 0) {
                Banc::Resultat r = banc->marche(s.zone, x, s.cy);
                if (r.part) faute(s, "the gate cell starts a transition");
                continue;
            }
            verifieMarche(s, x, s.cy, s.cible, s.a, s.b);
        }
    }

    // The room a bottom or top exit names, by its tests.
    void verifieBasHaut(const Sortie& s) {
        int g = 0, t = 0;
        for (const sorties::Test& k : {s.t1, s.t2}) {
            if (k.v == sorties::Val::gauche) g = k.n;
            // A door told apart by px lies in the room where px holds.
            if (k.v == sorties::Val::px && (k.c == sorties::Cmp::supEg || k.c == sorties::Cmp::sup))
                g = 320 * ((k.n + (k.c == sorties::Cmp::sup)) / 320);
            if (k.v == sorties::Val::haut) t = k.n;
            if (k.v == sorties::Val::bas) t = k.n - 240;
        }
        // A top exit whose doorway a reload opens (house 45's) lies in that doorway's room.
        if (s.genre == Genre::haut)
            for (const corrections::Reouverture& r : corrections::reouvertures(s.zone))
                if (r.drapeau < 0 && r.ancre.type == niveau::passagePorteH && r.ancre.r < 15) g = 320 * (r.ancre.c / 20);
        banc->va(s.zone, g + 152, t + 100);
        Monde* m = banc->jeu.getMonde();
        int rg = m->regionValue(0), rh = m->regionValue(1), rd = m->regionValue(2), rb = m->regionValue(3);
        for (const sorties::Test& k : {s.t1, s.t2})
            if (k.v != sorties::Val::px && !sorties::vaut(k, 0, 0, rg, rh, rb))
                return faute(s, "the room " + pos(g, t) + " is not the region the row names");
        int y = s.genre == Genre::bas ? rb - 27 : 4;
        for (int x = rg + 8; x <= rd - 24; x += 8) {
            if (!sorties::vaut(s.t1, x, y, rg, rh, rb) || !sorties::vaut(s.t2, x, y, rg, rh, rb)) continue;
            banc->va(s.zone, x, y);
            if (!banc->libre(x, y)) continue;
            return verifieMarche(s, x, y, s.cible, s.a, s.b);
        }
        faute(s, std::string("no opening in the ") + (s.genre == Genre::bas ? "bottom" : "top") + " wall of room " +
                     pos(g, t));
    }

    // Every stairs tile of the zone, walked from three places on it.
    void verifieEscaliers(int zone, const std::vector<int>& lignes) {
        const std::vector<Sortie>& table = sorties::table();
        std::vector<bool> vue(lignes.size(), false);
        banc->va(zone, 0, 0);
        Monde* m = banc->jeu.getMonde();
        int w = m->getLargeur(), h = m->getHauteur();
        std::vector<std::pair<int, int>> tuiles;   // cell, index in lignes of a row it is read by
        for (int c = 0; c < w / 16; c++)
            for (int r = 0; r < h / 16; r++) {
                int v = m->motifValue(16 * c, 16 * r);
                for (int i : lignes)
                    if (v == table[i].cx || (table[i].cx2 >= 0 && v == table[i].cx2)) {
                        tuiles.push_back({c, r});
                        break;
                    }
            }
        for (auto& cr : tuiles) {
            int x = 16 * cr.first, r = cr.second;
            for (int y : {16 * r - 8, 16 * r - 16, 16 * r}) {
                banc->va(zone, x, y);
                if (!banc->libre(x, y)) continue;
                Banc::Resultat is = banc->marche(zone, x, y);
                if (!is.part) continue;   // this place reads another tile
                // Which row it took: the first whose way out it is.
                int prise = -1;
                for (size_t k = 0; k < lignes.size() && prise < 0; k++) {
                    const Sortie& s = table[lignes[k]];
                    int ax = s.a + (s.options & sorties::relatif ? x : 0);
                    int ay = s.b + (s.options & sorties::relatif ? y : 0);
                    if (is.zone == s.cible && is.x == ax && is.y == ay) prise = (int)k;
                }
                if (prise < 0) {
                    fautes.push_back("zone " + std::to_string(zone) + " stairs at cell " + pos(cr.first, r) +
                                     " lead to zone " + std::to_string(is.zone) + " " + pos(is.x, is.y) +
                                     ", no stairs row of the zone");
                    continue;
                }
                vue[prise] = true;
                const Sortie& s = table[lignes[prise]];
                if (!is.fini) faute(s, "from " + pos(x, y) + " the arrival sets off another way out");
                else if (!banc->libre(is.x, is.y)) faute(s, "from " + pos(x, y) + " the arrival is not free floor");
            }
        }
        for (size_t k = 0; k < lignes.size(); k++)
            if (!vue[k]) faute(table[lignes[k]], "no stairs tile of the zone takes this row");
    }

    std::string dossier;
    test::DansDossier* ici = nullptr;
    Banc* banc = nullptr;
    std::vector<std::string> fautes;
};

TEST_F(SortieCartes, ChaqueLigneMeneOuElleDit) {
    const std::vector<Sortie>& table = sorties::table();
    for (int zone = 1; zone <= 71; zone++) {
        sorties::Plage p = sorties::plage(zone);
        std::vector<int> escaliers;
        for (int i = p.debut; i < p.fin; i++) {
            const Sortie& s = table[i];
            switch (s.genre) {
                case Genre::bord: verifieBord(s); break;
                case Genre::entree: verifieEntree(s); break;
                case Genre::bas:
                case Genre::haut: verifieBasHaut(s); break;
                case Genre::monte:
                case Genre::descend: escaliers.push_back(i); break;
                case Genre::garde: break;
            }
        }
        if (!escaliers.empty()) verifieEscaliers(zone, escaliers);
    }
    std::ostringstream o;
    for (const std::string& f : fautes) o << "  " << f << "\n";
    EXPECT_TRUE(fautes.empty()) << fautes.size() << " rows fail:\n" << o.str();
}

// The teleport destinations and the village exits are arrivals too.
TEST_F(SortieCartes, LesArriveesFixesSontLibresEtCalmes) {
    std::vector<sorties::Arrivee> arrivees(std::begin(sorties::destinations()), std::end(sorties::destinations()));
    for (int z : {3, 7, 13, 11, 61}) arrivees.push_back(sorties::sortieVillage(z));
    for (const sorties::Arrivee& a : arrivees) {
        banc->va(a.zone, a.x, a.y);
        std::string ou = "zone " + std::to_string(a.zone) + " " + pos(a.x, a.y);
        if (!banc->libre(a.x, a.y)) fautes.push_back(ou + " is not free floor");
        else if (!banc->calme()) fautes.push_back(ou + " sets off a way out");
    }
    std::ostringstream o;
    for (const std::string& f : fautes) o << "  " << f << "\n";
    EXPECT_TRUE(fautes.empty()) << o.str();
}

}  // namespace
