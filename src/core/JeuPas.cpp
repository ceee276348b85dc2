// The step test: what one step of the hero sets off and whether he may take it.
#include "Jeu.h"

int Jeu::verifZoneJoueur(int x, int y, int w, int h, int) { return isNotFull(x, y, w, h) ? 1 : 0; }
int Jeu::isDangereux(int, int) { return 0; }
void Jeu::ouvrePorteMaison(int, int) {}
void Jeu::ouvrePorteDonjon(int, int) {}
void Jeu::testInterrupteur(int, int) {}
void Jeu::testInterrupteurEtoile(int, int) {}
void Jeu::testTeleporteur(int, int) {}
int Jeu::testVillage(int, int) { return 0; }
