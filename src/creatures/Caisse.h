// Pushable crates: pushed one 16-pixel cell at a time, they slide 2 pixels a
// frame, crush the enemies they slide over and drop into a hole they come
// to rest over.
#ifndef CAISSE_H
#define CAISSE_H

#include "Personnage.h"

class Jeu;

class Caisse : public Personnage {
  public:
    Caisse(Jeu* jeu, int type, int x, int y);
    ~Caisse() override;

    // Slides and draws every crate of the list from this one on.
    void draw(SDL_Surface* gpScreen);
    // Every crate from this one on back at its start cell, present, at rest.
    void revie();
    Caisse* getSuivant();
    // 0 while still sliding; otherwise 1, whether it moved or not.
    int pousse(Direction d);
    int getType();
    bool enMouvement();

  private:
    void dessine(SDL_Surface* gpScreen);
    void bouge();
    bool visible();

    Jeu* gpJeu;
    int type;
    int glisseX;
    int glisseY;
    Direction sensPousse;
    int celluleX;
    int celluleY;
};

#endif
