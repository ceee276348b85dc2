#include "Texte.h"

Texte::Texte(Jeu* jeu) : gpJeu(jeu), id(0) {}
Texte::~Texte() {}

void Texte::setTexte(int i, int, int, int, int, bool, bool, int) {
    if (i != 0) id = i;
}
void Texte::draw(SDL_Surface*) {}
int Texte::suite() { return 0; }
bool Texte::isFinished() { return true; }
int Texte::getId() { return id; }
void Texte::changeId(int i) { id = i; }
void Texte::affiche(SDL_Surface*, std::string, int, int) {}
