// Torch sets: the torches that must all be lit to open a torch door.
#ifndef NIVEAU_TORCHES_H
#define NIVEAU_TORCHES_H

#include <vector>

#include "Lieux.h"

namespace niveau {

constexpr int torcheEteinte = 1000;
constexpr int torcheAllumee = 1001;

struct JeuDeTorches {
    int zone;
    std::vector<Point> points;   // tested in this order
};
// Indexed by RegleDePorte::n.
const std::vector<JeuDeTorches>& jeuxDeTorches();

}  // namespace niveau

#endif
