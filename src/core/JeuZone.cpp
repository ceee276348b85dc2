// Zone change and teleport.
#include "Jeu.h"

void Jeu::finZone() {}
void Jeu::teleporte(int) {}
