// The story's road from a new game to the ending, one row per deed: where it
// is done, what the story needs first, what the hero holds after it, and what
// the maps must make the way there need (the gates the layouts keep real).
// The solver walks the rows in order over the shipped maps.
#ifndef CARTO_ROUTE_H
#define CARTO_ROUTE_H

#include <vector>

#include "Etat.h"

namespace carto {

enum class Action : signed char {
    arriver,    // reach (x, y) of the zone; the arrival's texts close
    parler,     // talk to person `id` placed at (x, y)
    coffre,     // open the chest of cell (x, y)
    lire,       // read the sign of cell (x, y)
    ramasser,   // pick up the item of kind `id` lying at (x, y)
    vaincre,    // beat the enemies of the region of enemy `id` placed at (x, y), pick up what falls
    nettoyer,   // beat every enemy of the zone
    scene,      // stand in the zone while the scene plays (a scripted walk, the cut-scene)
    revenants,  // beat the three rare ghosts where each arrival in the lands they roam draws them
};

struct Etape {
    const char* nom;
    int zone;
    Action action;
    int id;
    int x, y;
    int texte;                   // a text the deed closes; 0 for none
    std::vector<Borne> besoins;  // what the story needs before the deed
    std::vector<Borne> gains;    // what the hero holds after it
    std::vector<Borne> verrous;  // without any of these the place must be out of reach
    bool maudit = false;         // the deed is done in the cursed form
    bool ecarte = false;         // once spoken to, the person steps out of the way
};

const std::vector<Etape>& route();

}  // namespace carto

#endif
