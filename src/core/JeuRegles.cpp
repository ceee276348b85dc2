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

void Jeu::finZone() {}
void Jeu::teleporte(int) {}

int Jeu::verifZoneJoueur(int x, int y, int w, int h, int) { return isNotFull(x, y, w, h) ? 1 : 0; }
int Jeu::isDangereux(int, int) { return 0; }
void Jeu::ouvrePorteMaison(int, int) {}
void Jeu::ouvrePorteDonjon(int, int) {}
void Jeu::testInterrupteur(int, int) {}
void Jeu::testInterrupteurEtoile(int, int) {}
void Jeu::testTeleporteur(int, int) {}
int Jeu::testVillage(int, int) { return 0; }
int Jeu::testFin() { return 0; }

void Jeu::testRamasse(int x, int y, int w, int h) {
    for (Objet* o = listeObjets->getSuivant(); o; o = o->getSuivant())
        if (o->getVie() != 0 && x < o->getX() + o->getW() - 2 && o->getX() + 2 < x + w &&
            y < o->getY() + o->getH() - 2 && o->getY() + 2 < y + h - 4)
            o->ramasse();
}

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
