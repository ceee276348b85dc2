// The world of the current zone: its four grids and map file, its region and
// floors, the scrolls and iris between rooms and zones, the tile patches and
// the drawing of the ground and upper layers.
// Methods are spread over MondeCarte.cpp (grids, map file), MondeRegion.cpp,
// MondeDessin.cpp, MondePatch.cpp, MondeReset.cpp, MondeTransit.cpp and
// MondePopulation.cpp and MondeCorrections.cpp.
#ifndef MONDE_H
#define MONDE_H

#include <SDL.h>
#include "Personnage.h"

class Jeu;

class Monde {
  public:
    // The fixed grids hold the largest zone: 400x400 tiles of 16 pixels.
    static constexpr int cotes = 400;
    static constexpr int cotesMur = 800;
    static constexpr int maxAir = 336;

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
    void passage(int c, int r, int type, int zone);
    void vide(int c, int r, int w, int h);
    void rempli(int c, int r, int w, int h);
    void permuteBlocs();
    void replace();

    // The tile shown for a grid value at animation step a (0..59).
    static int animeSol(int t, int a);
    static int animeAir(int t, int a);

  private:
    void initMatrice(int zone);
    void corrigeMap(int zone);
    void afficheTuile(SDL_Surface* ecran, int t, int sx, int sy, int dx, int dy, int w, int h);
    void marqueExplore(int zone);
    void arrondiTrou(int c, int r, int zone);
    void setAir(int c, int r, int t);
    void preparePlanche(int k);
    bool estTrou(int c, int r);

    int largeur;
    int hauteur;
    int nbAir;
    int anim;
    int utile;
    Jeu* jeu;

    // Transitions (scrolls and iris).
    int defilX;
    int defilY;
    int iris;
    int tempsNiveau;
    int construction;

    // Sky effects.
    int volant[2];
    int eclair[2];
    int eclairX[2];

    int region[4];

    // Grids, indexed [column][row].
    int motif[cotes][cotes];
    int mur[cotesMur][cotesMur];
    int motifAir[cotes][cotes];
    int contenu[cotes][cotes];

    struct Case {
        int x, y;
    };
    Case listeAir[maxAir];
    int defilMotif[42][32];
    int defilAir[42][32];

    SDL_Surface* image[5];
    // Where each tile is drawn from, all the same on screen. An opaque tile
    // comes from its sheet again without the colour key (no key test per
    // pixel); a tile with a see-through pixel from a keyed picture of its own,
    // coded in runs, whose blit skips the see-through pixels a run at a time
    // (a run-coded blit of a piece of a whole sheet would walk the sheet's
    // rows from its top). A tile cut by its sheet's edge keeps the keyed sheet.
    struct Tuile {
        SDL_Surface* planche;
        int x, y;   // the tile's top-left corner on it
    };
    SDL_Surface* imageOpaque[5];
    Tuile tuiles[5][1000];
    SDL_Surface* imageTransit;
    SDL_Surface* imageNiveau;
    SDL_Surface* imageFond[3];
    SDL_Surface* imageEclair;
    SDL_Surface* imagePluie[3];
    SDL_Surface* imageCiel;
    Uint32 tempsAnim;
};

#endif
