// The ways of the lands that the hero opens himself: a rock before a cave's
// mouth blown open with a bomb. The walk takes them as shut until then.
#ifndef JOUEUR_DEHORS_H
#define JOUEUR_DEHORS_H

#include "Manette.h"

namespace joueur {

// Opens the rocks of the zone that stand on the way to `cible`, nearest on
// the way first, until a path there is seen. False, with m.pourquoi set, when
// no rock stands on the way or it cannot be blown.
bool ouvreDehors(Manette& m, const But& cible);

}  // namespace joueur

#endif
