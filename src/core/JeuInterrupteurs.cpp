// Floor and star switches: until built, stepping on one does nothing.
#include "Jeu.h"

void Jeu::testInterrupteur(int, int) {}
void Jeu::testInterrupteurEtoile(int, int) {}
