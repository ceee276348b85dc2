// Each land's own ground and landmarks: the forest's trees, the desert's sand
// and dunes, the lake's water round its temple, Pellim's paving and houses,
// the haunted land's dead ground, the swamp's pools, the mountain's rock; the
// houses round their doors, the temples' and caves' fronts; and, once the
// rules' cells stand, the roads and paths that join every place of a land and
// meet the neighbouring land's roads at its edges.
#ifndef GENERATEUR_PAYSAGES_H
#define GENERATEUR_PAYSAGES_H

#include <vector>

#include "Chantier.h"
#include "Sorties.h"

namespace paysages {

struct Point {
    int x, y;
};

// Where a land's top-left corner lies in the world, in pixels, from the edge
// rows that join the lands; the world's northwest corner is (0, 0).
Point origine(int zone);

// Laid first, under every cell of the rules: ground, landmarks, houses.
void fond(chantier::Carte& p);
// Once every cell of the rules stands: the roads and paths.
void relie(chantier::Carte& p);

// A land's plain ground, its roads' ground, and the look of the walls the
// story puts in it.
int solDe(int zone);
int routeDe(int zone);
int falaiseDe(int zone);

// An entrance the landscape lays itself, a house door: the plain doorway
// leaves it alone.
bool porteDeMaison(const sorties::Sortie& s);

// Where a fall through a land's hole lands (zone, x, y), for the lands that
// have one.
std::vector<sorties::Arrivee> arriveesDeChute();

}  // namespace paysages

#endif
