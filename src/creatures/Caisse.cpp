#include "Caisse.h"

Caisse::Caisse(Jeu* jeu, int t, int i, int j) : gpJeu(jeu), type(t) {
    x = i;
    y = j;
    w = 16;
    h = 16;
    saveEmpl();
}

Caisse::~Caisse() {}

void Caisse::draw(SDL_Surface*) {}
void Caisse::revie() {}
Caisse* Caisse::getSuivant() { return (Caisse*)suivant; }
int Caisse::pousse(Direction) { return 0; }
int Caisse::getType() { return type; }
