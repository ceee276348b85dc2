#include "Statut.h"

Statut::Statut(Jeu* jeu) : gpJeu(jeu), jauge(false) {}
Statut::~Statut() {}
void Statut::draw(SDL_Surface*) {}
void Statut::setJauge(bool b) { jauge = b; }
bool Statut::getJauge() { return jauge; }
