// The map screen and the teleport map. (Stand-in: paints black.)
#ifndef CARTE_H
#define CARTE_H

#include <SDL.h>
#include "Personnage.h"

class Jeu;

class Carte {
  public:
    explicit Carte(Jeu* jeu);
    ~Carte();

    void init();
    void draw(SDL_Surface* gpScreen);
    void moveLevel(Direction dir);

  private:
    Jeu* gpJeu;
};

#endif
