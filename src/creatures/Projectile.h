// The hero's and the world's projectiles and effects: arrows, the grappling
// hook, bombs, the rods' shots, the lantern's flame, thrown objects, and the
// smokes, splashes, plant pieces and ice block other parts leave behind.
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

    // One frame of every projectile from this one on; ended ones are taken out.
    void draw(SDL_Surface* gpScreen);
    Projectile* getSuivant();
    int getType();
    int getX();
    int getY();
    int getVie();
    int getAnim();
    int getVitesse();
    int getHauteur();
    int getDist();
    int getSens();
    Direction getDirection();

  private:
    void changeType(int t);
    void dessine(SDL_Surface* gpScreen);
    void move(int dx, int dy);
    int attaque();
    void fin();
    void testAgrippe();
    void accroche();
    void casse();
    void anime();
    void blit(SDL_Surface* gpScreen);
    void dessinChaine(SDL_Surface* gpScreen);
    void dessinTrainee(SDL_Surface* gpScreen);
    bool estFleche();
    bool estLance();
    void pointe(int& px, int& py);
    void grappinFini();

    Jeu* gpJeu;
    int type;
    Direction direction;
    int x;
    int y;
    int anim;
    int animMax;
    int vanim;
    int vie;
    int hauteur;
    int vitesse;
    SDL_Surface* image;
    int sens;
    int dist;
    int portee;
    int w;
    int h;
    int boiteX;
    int boiteY;
    int boiteW;
    int boiteH;
    Uint32 lastTime;
};

#endif
