// The road of the whole game as the player plays it: one step after another,
// each a deed done with the keys (walk there, talk, open, fight), and what the
// hero must hold once it is done.
#ifndef JOUEUR_PARTIE_H
#define JOUEUR_PARTIE_H

#include <functional>
#include <string>
#include <vector>

#include "Manette.h"

namespace joueur {

struct Pas {
    std::string nom;
    std::function<bool(Manette&)> fait;
    // What holds once it is done (checked after the step), or null.
    std::function<bool(Pilote&)> tenu;
};

const std::vector<Pas>& road();

// Walks from zone to zone, by the ways out the rules know, until he stands in `zone`.
bool rejoins(Manette& m, int zone);
// Opens the chest of cell (c, r) in `zone`, the way there opened first; with
// `stations`, the zone's own deeds done first when the way needs them (the
// hole puzzle before a big key's room).
bool ouvreCoffre(Manette& m, int zone, int c, int r, bool stations = false);
// Takes the item of kind `type` lying nearest (x, y) in `zone`.
bool prends(Manette& m, int zone, int type, int x, int y);
// Buys the big vials at the nearest shop, as far as the purse pays, until
// the magic gauge holds `besoin`.
bool acheteMagie(Manette& m, int besoin);

}  // namespace joueur

#endif
