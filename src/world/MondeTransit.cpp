// Scrolls and iris transitions between rooms and zones.
#include "Monde.h"

#include "Jeu.h"

void Monde::transitFull(int, int, int) {}
void Monde::transitSalle(Direction) {}
void Monde::transitZone(int, int, int, Direction) {}
void Monde::defilTransit() {}
void Monde::sortieVillage() {}
