// Rules of play whose bodies come with the subsystems that give them meaning.
// Until then each one answers as if nothing were there.
#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Objet.h"

void Jeu::ramasse() {}
int Jeu::enleve() { return 0; }
int Jeu::pousse(int, int, Direction) { return 0; }
void Jeu::poule() {}


void Jeu::testAnim() {}
int Jeu::exploseMur(int, int) { return 0; }
int Jeu::casseBarriere(int, int, int) { return 0; }
int Jeu::allumeTorche(int, int) { return 0; }
int Jeu::etteintTorche(int, int) { return 0; }

int Jeu::testEpee(int, int, int, int, int, int, Direction) { return 0; }
int Jeu::tueEnnemi(int, int, int, int, Direction) { return 0; }
int Jeu::testDegat(int, int, int, int, int, int, Direction, int) { return 0; }
int Jeu::renvoieProj(int, int, Direction) { return 0; }
int Jeu::coupeBuisson(int, int, int) { return 0; }
int Jeu::applatitBloc(int, int) { return 0; }
void Jeu::donneObjet(Ennemi*) {}

void Jeu::lire() {}

void Jeu::trouve(int id) {
    ecrit(id);
    joueur->setTrouve(id);
    audio->playSound(sonHappy, 2);
}

int Jeu::finTexte(int) { return 0; }
