// Zone 5's stones: lifted in this order, the last one opens a hole.
#ifndef NIVEAU_PIERRES_H
#define NIVEAU_PIERRES_H

#include "Lieux.h"

namespace niveau {

constexpr int zonePierres = 5;
// The stone tile the map lays at each cell (a stone the gloves lift).
constexpr int tuilePierre = 32;
// By tile cell of the lift's probe, in the order they must be lifted.
constexpr Case pierres[9] = {{128, 20}, {127, 25}, {126, 30}, {129, 40}, {125, 44},
                             {115, 41}, {110, 42}, {105, 43}, {109, 22}};

}  // namespace niveau

#endif
