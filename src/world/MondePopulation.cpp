// The zone's population and the corrections drawn from the saved game.
// (Stand-ins for now: a zone loads with its map alone.)
#include "Monde.h"

void Monde::initMatrice(int) {}
void Monde::corrigeMap(int) {}
