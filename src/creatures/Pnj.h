// People: they stand or wander, turn toward the hero when he comes close,
// and a few walk a scripted path at a given moment of the story.
#ifndef PNJ_H
#define PNJ_H

#include "Personnage.h"

class Jeu;

class Pnj : public Personnage {
  public:
    Pnj(Jeu* jeu, int type, int x, int y, int message);
    ~Pnj() override;

    // Moves, animates and draws every person from this one on.
    void draw(SDL_Surface* gpScreen);
    // Every person back at the start (not in zone 20, where they stay put).
    void revie();
    Pnj* getSuivant();
    int getId();
    int getMessage();
    void setMessage(int m);
    void setImmo(bool b);
    bool getImmo();

  private:
    void init();
    void dessine(SDL_Surface* gpScreen);
    void IA();
    bool parle();
    void bouge();
    void moveX(int n);
    void moveY(int n);
    bool libre(int dx, int dy);

    Jeu* gpJeu;
    int id;
    int message;
    int modeDessin;
    bool immo;
    int typeIA;
};

#endif
