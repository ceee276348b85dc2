#include "Projectile.h"

Projectile::Projectile(Jeu* jeu, int type, Direction dir, int i, int j, int v)
    : gpJeu(jeu), id(type), direction(dir), x(i), y(j), vitesse(v) {}

Projectile::~Projectile() {}

// Until projectiles fly, one ends as soon as it is walked.
void Projectile::draw(SDL_Surface*) {
    while (getSuivant()) enleve(getSuivant());
}

Projectile* Projectile::getSuivant() { return (Projectile*)suivant; }
int Projectile::getType() { return id; }
int Projectile::getX() { return x; }
int Projectile::getY() { return y; }
