// What a dungeon asks of the player on the way to its master beyond keys,
// doors and rooms to clear (which the explorer finds for himself): the
// places where an item is used, in the order the way meets them.
#ifndef JOUEUR_PARCOURS_H
#define JOUEUR_PARCOURS_H

#include <functional>
#include <vector>

#include "Manette.h"

namespace joueur {

class Gestes;

struct Station {
    int zone;
    int x, y;   // where the hero stands to do it
    const char* nom;
    std::function<bool(Gestes&)> geste;
};

const std::vector<Station>& stations();
// Goes to each station of the zone in turn (the doors on the way opened) and
// does its deed, until a way to `b` is seen; whether one is.
bool parcourt(Manette& m, const But& b);

}  // namespace joueur

#endif
