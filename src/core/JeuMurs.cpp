// Cracked walls, barriers and torches: until built, they do not react.
#include "Jeu.h"

int Jeu::exploseMur(int, int) { return 0; }
int Jeu::casseBarriere(int, int, int) { return 0; }
int Jeu::allumeTorche(int, int) { return 0; }
int Jeu::etteintTorche(int, int) { return 0; }
