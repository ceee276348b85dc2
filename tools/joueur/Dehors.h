// The ways of the lands that the hero opens himself: a rock before a cave's
// mouth blown open with a bomb, the wall fixture broken by the Voidlament.
// The walk takes them as shut until then.
#ifndef JOUEUR_DEHORS_H
#define JOUEUR_DEHORS_H

#include "Manette.h"

namespace joueur {

// Opens the rocks (and the fixture) of the zone that stand on the way to
// `cible`, nearest on the way first, until a path there is seen. False, with
// m.pourquoi set, when none stands on the way or it cannot be opened.
bool ouvreDehors(Manette& m, const But& cible);

}  // namespace joueur

#endif
