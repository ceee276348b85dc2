// What a map load replays from the saved game besides the chests (Coffres.h):
// the small keys still lying on the ground.
// Plain C++ on purpose: make-data and the tests read the rows too.
#ifndef CORRECTIONS_H
#define CORRECTIONS_H

#include <vector>

namespace corrections {

// A small key laid out while its flag of the zone's dungeon row is 0.
struct CleAuSol {
    int zone;
    int x, y;   // zone pixels
    int flag;
};

// The zone's keys in the order they go into the item list.
const std::vector<CleAuSol>& cles(int zone);

}  // namespace corrections

#endif
