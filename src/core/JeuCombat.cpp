// Combat and loot: until built, blows strike nothing.
#include "Jeu.h"

int Jeu::testEpee(int, int, int, int, int, int, Direction) { return 0; }
int Jeu::tueEnnemi(int, int, int, int, Direction) { return 0; }
int Jeu::testDegat(int, int, int, int, int, int, Direction, int) { return 0; }
int Jeu::renvoieProj(int, int, Direction) { return 0; }
int Jeu::coupeBuisson(int, int, int) { return 0; }
int Jeu::applatitBloc(int, int) { return 0; }
void Jeu::donneObjet(Ennemi*) {}
void Jeu::poule() {}
