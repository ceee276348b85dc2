// Pushable crates. Until their slide is built a crate only stands.
#ifndef CAISSE_H
#define CAISSE_H

#include "Personnage.h"

class Jeu;

class Caisse : public Personnage {
  public:
    Caisse(Jeu* jeu, int type, int x, int y);
    ~Caisse() override;

    void draw(SDL_Surface* gpScreen);
    void revie();
    Caisse* getSuivant();
    int pousse(Direction d);
    int getType();

  private:
    Jeu* gpJeu;
    int type;
};

#endif
