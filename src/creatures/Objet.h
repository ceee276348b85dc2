// Items lying on the ground. Until pick-ups are built an item only lies there.
#ifndef OBJET_H
#define OBJET_H

#include <SDL.h>
#include "Listable.h"

class Jeu;

class Objet : public Listable {
  public:
    Objet(Jeu* jeu, int x, int y, int type, int num, int persistent);
    ~Objet() override;

    void draw(SDL_Surface* gpScreen);
    void revie();
    void ramasse();
    Objet* getSuivant();
    int getX();
    int getY();
    int getW();
    int getH();
    int getVie();
    int getType();

  private:
    Jeu* gpJeu;
    int x;
    int y;
    int type;
    int num;
    int persistent;
    int w;
    int h;
    int vie;
};

#endif
