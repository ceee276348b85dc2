// Vrak-Taven, the hero's own cursed self: the sword knocks him down once his
// life runs out, and while he lies there the Wraithcall played with the mask
// in hand locks him in it.
#include "Boss.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"

namespace joueur {

namespace boss {

bool vaincVrak(Manette& m) { return vaincEpee(m, 75); }

}  // namespace boss

}  // namespace joueur
