// Every doorway of a dungeon zone that a rule opens or shuts, gathered from
// the rows of the other families: the maps show the first shut and the
// second open at the start.
#ifndef NIVEAU_PASSAGES_H
#define NIVEAU_PASSAGES_H

#include <vector>

#include "Lieux.h"

namespace niveau {

// Doorways and cracks some rule opens: switches, room events, locked doors,
// blasts, boss-room exits.
std::vector<Passage> passagesFermes(int zone);
// Doorways the room events shut: the boss rooms' entrances (but one the
// boss door stands on), zone 23's guardian room, zone 24's side door.
std::vector<Passage> passagesOuverts(int zone);

}  // namespace niveau

#endif
