// Plays the road over the shipped maps: from a new game, each row's place is
// looked for with the walk, its deed is done in a real game, and what the
// game gave is compared with the row. Every step that cannot be made is
// reported, with the gates that turned the hero back.
#ifndef CARTO_SOLVEUR_H
#define CARTO_SOLVEUR_H

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Marche.h"
#include "Route.h"

namespace carto {

enum class Constat : signed char {
    besoin,         // the story does not stand where the row needs it
    horsDePortee,   // the place cannot be reached
    absent,         // the person, chest, item or enemy is not there
    rienDonne,      // the deed was done, the hero did not get what the row says (given by hand)
    texte,          // the row's text did not close
    sansVerrou,     // the place can be reached without one of the row's gates
};

struct Rapport {
    int etape;        // index in route()
    Constat genre;
    std::string texte;
};

const char* nomConstat(Constat c);

// Where the action key reads for a hero at (x, y) facing d.
void sonde(int x, int y, Direction d, int& px, int& py);

class Solveur {
  public:
    explicit Solveur(Session& s);

    // The whole road, in order.
    std::vector<Rapport> parcourt();
    // Arrivals met on the way that set the hero down on no free ground.
    const std::vector<Coince>& coinces() const { return lesCoinces; }
    // Holes met on the way whose landing leads nowhere back out of its zone.
    const std::vector<std::string>& chutesSansIssue() const { return lesChutes; }
    const Point& position() const { return ici; }

  private:
    bool present(const Etape& e);
    // Where the row's deed can be done from: a place of its zone the hero may stand on.
    std::function<bool(int, int)> critere(const Etape& e);
    bool lieu(const Etape& e, const Marche& m, Point& ou, Direction& d);
    std::vector<int> agit(const Etape& e, const Point& ou, Direction d);
    struct Geste;
    std::vector<Geste> gestes(const Terrain& t, const Marche& m, const Etat& e);
    // Opens what the hero can open in the zones he reaches, each through the
    // game's own rule in the live game: locked doors with his keys, floor
    // switches, cracks and rocks with bombs, torches with fire, water he cannot
    // swim with ice, key chests and keys, the doors of rooms whose enemies he
    // beats. True when anything changed.
    bool ouvre(Marche& m);
    // Beats every enemy of the region with the hero's attacks, through the
    // combat rules; the texts that closed.
    std::vector<int> combat(int g, int h, int d, int b);
    std::string pourquoi(const Etape& e, const Marche& m) const;
    // Whether the row's place can be reached by a hero without b, in the
    // world as he would find it.
    bool atteintSans(const Etape& e, const Borne& b, const Etat& avant);
    Etat etat();

    Session& session;
    Atlas atlas;
    Point ici;
    int vif = -1;                           // the session's load count when its zone was last copied
    std::set<std::array<int, 3>> futiles;   // zone and cell of deeds that opened nothing
    Marche::Ecartes ecartes;
    std::vector<Coince> lesCoinces;
    std::vector<std::string> lesChutes;
    std::vector<std::array<int, 3>> chutesVues;   // rooms landed in, already looked at
};

}  // namespace carto

#endif
