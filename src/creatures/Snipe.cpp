#include "Snipe.h"

Snipe::Snipe(Jeu* jeu, int type, double i, double j, double dx, double dy)
    : gpJeu(jeu), id(type), x(i), y(j), dirx(dx), diry(dy) {}

Snipe::~Snipe() {}

// Until shots fly, one ends as soon as it is walked.
void Snipe::draw(SDL_Surface*) {
    while (getSuivant()) enleve(getSuivant());
}

Snipe* Snipe::getSuivant() { return (Snipe*)suivant; }
int Snipe::getX() { return (int)x; }
int Snipe::getY() { return (int)y; }
int Snipe::getW() { return 0; }
int Snipe::getH() { return 0; }
int Snipe::renvoit(Direction) { return 0; }
int Snipe::getType() { return id; }
