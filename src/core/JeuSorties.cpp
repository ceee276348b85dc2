// The per-step rules: pick-ups, water, holes, exits, entrances and stairs.
#include "Jeu.h"
#include "Objet.h"

int Jeu::testFin() { return 0; }

void Jeu::testRamasse(int x, int y, int w, int h) {
    for (Objet* o = listeObjets->getSuivant(); o; o = o->getSuivant())
        if (o->getVie() != 0 && x < o->getX() + o->getW() - 2 && o->getX() + 2 < x + w &&
            y < o->getY() + o->getH() - 2 && o->getY() + 2 < y + h - 4)
            o->ramasse();
}

