// The chests the saved game corrects at every map load: each shows open once
// its prize is owned and closed with its prize otherwise. Monde::corrigeMap
// writes them in this order; make-data lays a chest at every cell.
// Plain C++ on purpose: make-data and the tests read the rows too.
#ifndef NIVEAU_COFFRES_H
#define NIVEAU_COFFRES_H

#include <vector>

#include "Garde.h"

namespace coffres {

struct Coffre {
    int zone;
    int c, r;              // tile cell
    gardes::Garde ouvert;  // the prize is owned: the chest shows open
    int texte;             // the find text a closed chest holds
    int texteTunique1;     // when not 0: the text instead while the tunic level is 1
    bool airNul;           // the upper tile is cleared in both states
    bool fermeSeul;        // an open chest leaves the map's own cell
};

// The zone's chests in the order they are written; empty for most zones.
const std::vector<Coffre>& coffres(int zone);

// The content of a closed chest.
constexpr int texteCarte = 132;
constexpr int texteBoussole = 133;
constexpr int texteCleBoss = 134;
constexpr int textePetiteCle = 135;

}  // namespace coffres

#endif
