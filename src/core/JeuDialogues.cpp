// What each closed text does: until built, nothing.
#include "Jeu.h"

int Jeu::finTexte(int) { return 0; }
