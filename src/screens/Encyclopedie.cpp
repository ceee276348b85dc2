#include "Encyclopedie.h"

Encyclopedie::Encyclopedie(Jeu* jeu) : gpJeu(jeu), page(0) {}
Encyclopedie::~Encyclopedie() {}
void Encyclopedie::init() {}
void Encyclopedie::draw(SDL_Surface* gpScreen) { SDL_FillRect(gpScreen, nullptr, 0); }
void Encyclopedie::setPage(int p) { page = p; }
void Encyclopedie::moveL() {}
void Encyclopedie::moveR() {}
