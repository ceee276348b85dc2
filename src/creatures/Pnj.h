// People. Until they walk and talk a person only stands.
#ifndef PNJ_H
#define PNJ_H

#include "Personnage.h"

class Jeu;

class Pnj : public Personnage {
  public:
    Pnj(Jeu* jeu, int type, int x, int y, int message);
    ~Pnj() override;

    void draw(SDL_Surface* gpScreen);
    void revie();
    Pnj* getSuivant();
    int getId();
    int getMessage();
    void setMessage(int m);
    void setImmo(bool b);

  private:
    Jeu* gpJeu;
    int id;
    int message;
    bool immo;
};

#endif
