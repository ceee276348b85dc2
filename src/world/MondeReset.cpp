// Room tile reset: what was lifted, thrown or flattened comes back when the
// hero moves to another room.
#include "Cellules.h"
#include "Jeu.h"
#include "Monde.h"

void Monde::replace() {
    const int zone = jeu->getZone();
    if (zone < 15 || zone > 29 || zone == 27 || zone == 28) return;
    for (const cellules::Remise& e : cellules::remises(zone)) setValeur(e.x, e.y, e.tuile, e.mur);
}
