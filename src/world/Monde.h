// The world of the current zone: its grids, region, transitions and drawing.
// (Stand-in: one empty 320x240 room.)
#ifndef MONDE_H
#define MONDE_H

#include <SDL.h>
#include "Personnage.h"

class Jeu;

class Monde {
  public:
    explicit Monde(Jeu* jeu);
    ~Monde();

    void changeZone(int zone);
    void chargeMap(int zone);
    void detRegion(int zone);
    int etage();

    int getLargeur();
    int getHauteur();
    int motifValue(int x, int y);
    int motifAirValue(int x, int y);
    int murValue(int x, int y);
    int contenuValue(int x, int y);
    int regionValue(int i);
    int getUtile();
    void setUtile(int u);
    void setValeur(int x, int y, int motif, int mur);
    void setValeur(int x, int y, int motif, int motifAir, int mur, int contenu);
    void setMap(int c, int r, int motif);
    void setMurs(int c, int r, int mur);
    void setContenu(int c, int r, int contenu);

    void drawSol(SDL_Surface* ecran, int* phg);
    void drawAir(SDL_Surface* ecran, int* phg);

    void transitFull(int zone, int x, int y);
    void transitSalle(Direction d);
    void transitZone(int zone, int dx, int dy, Direction d);
    void defilTransit();
    void sortieVillage();

    void passage(int c, int r, int type);
    void vide(int c, int r, int w, int h);
    void rempli(int c, int r, int w, int h);
    void permuteBlocs();
    void replace();

  private:
    Jeu* jeu;
    int largeur;
    int hauteur;
    int utile;
    int region[4];

    // Transitions (scrolls and iris).
    int defilX;
    int defilY;
    int iris;
    int defilMotif[42][32];
    int defilAir[42][32];
    SDL_Surface* imageTransit;
};

#endif
