// The way to a place, as the player reckons it from what he sees: the zone's
// walls, water, holes and harmful ground, the people and crates standing in
// the way, the rooms and their edges, and the exits the rules open. A path is
// the hero's positions, one 2-pixel step (or one room scroll) apart.
#ifndef JOUEUR_CHEMIN_H
#define JOUEUR_CHEMIN_H

#include <functional>
#include <string>
#include <vector>

#include "Sorties.h"

class Joueur;

namespace joueur {

class Pilote;

struct Pos {
    int x, y;
    bool operator==(const Pos& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Pos& o) const { return !(*this == o); }
};

struct Rect {
    int x, y, w, h;
    bool touche(int ax, int ay, int aw, int ah) const { return ax < x + w && x < ax + aw && ay < y + h && y < ay + ah; }
};

// Where to go: a place of the zone (but), or a way out to another zone.
struct But {
    std::function<bool(int, int)> ici;   // a position of this zone that will do
    int versZone = 0;                    // or: any way out to this zone
    Pos vise{-1, -1};                    // near here, to search toward it first
    bool eau = false;                    // deep water may be swum
    std::vector<Rect> evite;             // boxes the hero's body keeps out of (a cost, not a wall)
    bool sansCoup = false;               // walk on without striking what comes near
    bool esquive = true;                 // step out of the line of a shot about to strike (not while taking a stand)
    bool salle = false;                  // keep to the room he stands in (no scroll, no way out)
    std::vector<Rect> murs;              // more that the hero's body may not touch (a blade that stands still)
    std::vector<Rect> portes;            // closed doors walked through as if open, at a great cost
    Pos arrivee{-1, -1};                 // with versZone: only a way out that sets him down near here
    std::vector<Pos> pochesEvitees;      // ways out to versZone setting him down at one of these are not taken
    std::string nom;
};

class Chemin {
  public:
    // From the hero's place; false when no way is found.
    bool planifie(Pilote& p, const But& b);
    std::vector<Pos> pas;       // pas[0] is where the hero stood
    // The arrow (a Direction) that reaches pas[i] by a corner slide, or -1
    // for a plain step toward it.
    std::vector<int> tenir;
    int sortie = 0;             // the zone the last step leads into, 0 for none
    int explores = 0;           // positions looked at
};

// The blade traps of the region: they sweep up and down their column.
struct Lame {
    int x, y, w, h;
    int sens;   // -1 going up, 1 going down
    const void* qui;
};
std::vector<Lame> lames(Pilote& p);
// Whether a hero stepping to (x, y) from where he stands would meet a blade
// before he is across its column.
// Blades that have not moved lately (`fixes`) are left out.
bool lameMenace(Pilote& p, int x, int y, const std::vector<Rect>& fixes = {});

// Well inside the room of zone `zone` that holds (px, py): his 16 x 24 body
// kept `marge` pixels off its walls (the room reached, not its doorway).
But dansLaSalle(int zone, int px, int py, int marge, std::string nom);

// Beside the cell (c, r) of a wall he acts on (a torch, a teleporter, what
// he lifts): his feet one cell off it, a step of one side.
But aCoteDe(int c, int r, std::string nom);

// The records the story gates read, as the hero holds them now.
sorties::Fiche ficheDe(Joueur* h);

// The zone a position of the live zone leads out to (and where), by the rules
// of the ways out; 0 when none.
int issue(Pilote& p, int x, int y, int& ax, int& ay);

}  // namespace joueur

#endif
