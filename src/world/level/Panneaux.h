// The signs and signposts of the lands, caves and houses, and the engraved
// stones of the Colosseum: where each stands and the text it shows. A sign is read from below; its cell holds the text
// as its content, and the map leaves floor in front of it.
#ifndef NIVEAU_PANNEAUX_H
#define NIVEAU_PANNEAUX_H

#include <vector>

#include "Lieux.h"

namespace niveau {

// The wooden sign the maps lay, unless a row picks another sign tile.
constexpr int tuilePanneau = 33;

struct Panneau {
    int zone;
    Case ou;
    int texte;
    int tuile = tuilePanneau;   // the sign's look: any sign tile of the reading rule
};

// Every sign of a zone; all of them for zone -1.
const std::vector<Panneau>& panneaux(int zone = -1);

}  // namespace niveau

#endif
