// The bosses the sword beats: the hero strikes when the boss is in reach and
// keeps out of its attack boxes otherwise; what else lives in the room is
// struck on the way.
#include "Boss.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"

namespace joueur {

namespace boss {

bool vaincEpee(Manette& m, int ennId) {
    Ennemi* e = affronte(m, ennId);
    return e && lutte(m, plan(m, e, "boss " + std::to_string(ennId))) && prendRecompense(m);
}

}  // namespace boss

}  // namespace joueur
