// Enemy shots flying along a vector.
#ifndef SNIPE_H
#define SNIPE_H

#include <SDL.h>
#include "Listable.h"
#include "Personnage.h"

class Jeu;

class Snipe : public Listable {
  public:
    Snipe(Jeu* jeu, int type, double x, double y, double dx, double dy);
    ~Snipe() override;

    void draw(SDL_Surface* gpScreen);
    Snipe* getSuivant();
    int getX();
    int getY();
    int getW();
    int getH();
    int getType();
    int renvoit(Direction dir);

  private:
    Jeu* gpJeu;
    int id;
    double x;
    double y;
    double dirx;
    double diry;
};

#endif
