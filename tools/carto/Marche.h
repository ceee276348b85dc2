// Where the hero can walk from a place, for what he holds: the walls, water
// and holes of the zones as the game loads them, the people and crates in the
// way, the rooms and their edges, and every exit, entrance, staircase and
// story gate of the exit rows, followed from zone to zone.
#ifndef CARTO_MARCHE_H
#define CARTO_MARCHE_H

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Etat.h"
#include "Terrain.h"

namespace carto {

// The zones as the game loads them for the hero's present records.
class Atlas {
  public:
    explicit Atlas(Session& s) : session(&s) {}
    // Zones made by hand, for the tests of the walk: nothing is loaded.
    explicit Atlas(std::map<int, Terrain> t) : session(nullptr), terrains(std::move(t)) {}
    const Terrain& terrain(int zone);
    // The records changed: the zones are loaded again when next asked for.
    void oublie() {
        if (session) terrains.clear();
    }
    // The zone as it stands in the live game, once the hero has opened things
    // in it. What changed is laid again over every later load of the zone:
    // what the hero opened he can open again.
    void installe(Terrain t);
    // The same, only when the records differ from those the zones were loaded for.
    void suit(const Etat& e) {
        if (e != courant) oublie();
        courant = e;
    }
  private:
    Session* session;
    std::map<int, Terrain> terrains;
    Etat courant;
    struct Rustine {
        std::map<int, int> murs, sol;
    };
    std::map<int, Rustine> rustines;
};

struct Point {
    int zone, x, y;
};

// A gate or a place that turned the hero back.
struct Refus {
    int zone;
    int ligne;          // the exit row, -1 for none
    sorties::Porte porte;
    int x, y;           // where
};

// An arrival that sets the hero down on no free ground.
struct Coince {
    int zone, x, y;
    int depuis;         // the zone he came from
};

class Marche {
  public:
    // People the hero has talked out of the way, by zone and pnjId.
    using Ecartes = std::vector<std::pair<int, int>>;

    Marche(Atlas& atlas, const Etat& etat, Ecartes ecartes = {});

    // Explores everything reachable from an arrival at p (its triggers fire first).
    void part(const Point& p);
    // Explores from a place the hero already stands on (no trigger fires).
    void depuis(const Point& p);

    // Explores from p only until the hero gets out of p's zone; true when he does.
    bool sort(const Point& p);
    // Explores from p only until he stands somewhere in `zone` where f holds; true then.
    bool jusqua(const Point& p, int zone, std::function<bool(int, int)> f);

    bool vu(int zone, int x, int y) const;
    bool zoneVue(int zone) const;
    // The first reached place of the zone where f(x, y) holds.
    bool cherche(int zone, const std::function<bool(int, int)>& f, Point& ou) const;

    const std::vector<Refus>& refus() const { return lesRefus; }
    const std::vector<Coince>& coinces() const { return lesCoinces; }
    // The holes fallen through: where from, where to.
    const std::vector<std::pair<Point, Point>>& chutes() const { return lesChutes; }
    std::vector<int> zonesVues() const;

    // The free box of a hero at (x, y): walls he cannot pass, people, crates.
    static bool libre(const Terrain& t, const Etat& e, int x, int y, const Ecartes& ecartes = {});

  private:
    struct Grille {
        int nx = 0, ny = 0;
        std::vector<unsigned char> vu;
    };
    enum class Genre { rien, bloque, vers };
    struct Suite {
        Genre genre = Genre::rien;
        Point cible{};
        bool iris = false;
    };

    Suite evalue(const Terrain& t, int x, int y);
    // Where the Tetherline fired from (x, y) toward d pulls the hero, when it
    // catches a post.
    static bool crochet(const Terrain& t, const Etat& e, const Ecartes& ecartes, int x, int y, Direction d, Point& q);
    void arrive(const Point& p, bool iris, int depuis, int profondeur);
    void entre(const Terrain& t, int x, int y);
    void explore();
    Grille& grille(int zone);

    Atlas* atlas;
    Etat etat;
    sorties::Fiche fiche;
    Ecartes ecartes;
    std::map<int, Grille> grilles;
    std::map<int, bool> poteaux;   // zones holding a post the Tetherline catches
    std::vector<Point> file;
    std::vector<Refus> lesRefus;
    std::set<std::pair<int, int>> refusVus;
    std::vector<Coince> lesCoinces;
    std::vector<std::pair<Point, Point>> lesChutes;
    bool teleporte = false;
    int zoneArret = 0;   // sort(): the zone to get out of
    bool sorti = false;
    int zoneBut = 0;     // jusqua(): where to stop
    std::function<bool(int, int)> but;
};

}  // namespace carto

#endif
