#include "Carte.h"

Carte::Carte(Jeu* jeu) : gpJeu(jeu) {}
Carte::~Carte() {}
void Carte::init() {}
void Carte::draw(SDL_Surface* gpScreen) { SDL_FillRect(gpScreen, nullptr, 0); }
void Carte::moveLevel(Direction) {}
