#include "Objet.h"

Objet::Objet(Jeu* jeu, int i, int j, int t, int n, int p)
    : gpJeu(jeu), x(i), y(j), type(t), num(n), persistent(p), w(16), h(17), vie(1) {}

Objet::~Objet() {}

void Objet::draw(SDL_Surface*) {}

// Drops made during play go; items placed with the zone stay.
void Objet::revie() {
    Objet* p = getSuivant();
    while (p) {
        Objet* n = p->getSuivant();
        if (p->persistent == 0) enleve(p);
        p = n;
    }
}

void Objet::ramasse() { vie = 0; }
Objet* Objet::getSuivant() { return (Objet*)suivant; }
int Objet::getX() { return x; }
int Objet::getY() { return y; }
int Objet::getW() { return w; }
int Objet::getH() { return h; }
int Objet::getVie() { return vie; }
int Objet::getType() { return type; }
