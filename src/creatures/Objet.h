// Items lying on the ground: money, hearts, arrows, bombs, magic jars, pieces
// of heart, keys and the treasures the hero picks up by walking over them.
#ifndef OBJET_H
#define OBJET_H

#include <SDL.h>
#include "Listable.h"

class Jeu;

// typeObjet
enum TypeObjet {
    objRubis1 = 1, objRubis5, objRubis20, objCoeur, objFleches, objBombe, objPetiteMagie, objGrandeMagie,
    objQuartCoeur, objEpee, objGraal, objDawnbrand, objCle, objUlmarch, objArc, objReceptacle, nbTypesObjet
};

class Objet : public Listable {
  public:
    Objet(Jeu* jeu, int x, int y, int type, int num, int persistent);
    ~Objet() override;

    // Animates and draws the items from this one on, taking out the taken ones.
    void draw(SDL_Surface* gpScreen);
    void revie();
    // Gives the item to the hero; it is taken in every case.
    void ramasse();
    Objet* getSuivant();
    int getX();
    int getY();
    int getW();
    int getH();
    int getVie();
    int getType();
    int getNum();

  private:
    void dessine(SDL_Surface* gpScreen);

    Jeu* gpJeu;
    int vie;
    int x;
    int y;
    int type;
    int num;
    int vanim;
    int anim;
    int w;
    int h;
    int animMax;
    int persistent;
    Uint32 lastTime;
    SDL_Surface* image;
};

#endif
