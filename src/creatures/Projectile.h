// The hero's and the world's projectiles and effects.
#ifndef PROJECTILE_H
#define PROJECTILE_H

#include <SDL.h>
#include "Listable.h"
#include "Personnage.h"

class Jeu;

class Projectile : public Listable {
  public:
    Projectile(Jeu* jeu, int type, Direction dir, int x, int y, int vitesse);
    ~Projectile() override;

    void draw(SDL_Surface* gpScreen);
    Projectile* getSuivant();
    int getType();
    int getX();
    int getY();

  private:
    Jeu* gpJeu;
    int id;
    Direction direction;
    int x;
    int y;
    int vitesse;
};

#endif
