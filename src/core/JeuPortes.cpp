// Locked dungeon doors: until built, they stay shut.
#include "Jeu.h"

void Jeu::ouvrePorteDonjon(int, int) {}
