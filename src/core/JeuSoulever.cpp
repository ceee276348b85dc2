// Lifting, carrying and pushing: until built, nothing can be lifted or pushed.
#include "Jeu.h"

void Jeu::ramasse() {}
int Jeu::enleve() { return 0; }
int Jeu::pousse(int, int, Direction) { return 0; }
