// Enemy shots: they fly in a straight line along a velocity kept in reals,
// their position being their centre; some can be sent back by the sword.
#ifndef SNIPE_H
#define SNIPE_H

#include <SDL.h>
#include "Listable.h"
#include "Personnage.h"

class Jeu;

// typeSnipe: 1 to 12.
enum TypeSnipe {
    snipeFeu = 1, snipeFlamme, snipeEnergie, snipeFleche, snipeBoule, snipeColonne, snipeLapin, snipeMoitie,
    snipeVrak, snipeBouleFeu, snipeBouleGlace, snipeMortel, nbTypesSnipe
};

class Snipe : public Listable {
  public:
    Snipe(Jeu* jeu, int type, double x, double y, double dx, double dy);
    ~Snipe() override;

    // One frame of every shot from this one on; ended ones are taken out.
    void draw(SDL_Surface* gpScreen);
    Snipe* getSuivant();
    // The centre, truncated toward zero.
    int getX();
    int getY();
    int getW();
    int getH();
    int getType();
    int getVie();
    int getHauteur();
    double getDx();
    double getDy();
    bool getRenvoye();
    // Sends the shot back along the sword's facing; 1 when it did.
    int renvoit(Direction dir);

  private:
    void dessine(SDL_Surface* gpScreen);
    void depl();
    void fin();
    void rebondit();
    void dessin(SDL_Surface* gpScreen);
    void attaque();
    void forme();
    bool dansRegion(double px, double py);

    Jeu* gpJeu;
    int type;
    double x;
    double y;
    double dx;
    double dy;
    int anim;
    int animMax;
    int vanim;
    int vie;
    int hauteur;
    SDL_Surface* image;
    int w;
    int h;
    bool renvoye;
    int force;
    bool renvoyable;
    int typeAttaque;
    double trainee[8][2];
    Uint32 lastTime;
};

#endif
