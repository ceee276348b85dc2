// The pause and inventory menu that slides in over play: the item grid and
// its cursor, the status page, the graals, the portrait and the heart pieces.
#ifndef MENU_H
#define MENU_H

#include <SDL.h>

class Jeu;
class Joueur;

class Menu {
  public:
    explicit Menu(Jeu* jeu);
    ~Menu();

    void draw(SDL_Surface* gpScreen);
    void menuIn();
    void menuOut();
    int getVal();

    // The 16x17 inventory cell of the item in menu slot `slot` (row x 3 +
    // column), or false when the slot shows nothing. The head-up display
    // shows the selected slot with the same cells.
    static bool iconeSlot(Joueur* j, int slot, int& cx, int& cy);

  private:
    void drawCadres(SDL_Surface* gpScreen);
    void drawCoeur(SDL_Surface* gpScreen);
    void drawCristaux(SDL_Surface* gpScreen);
    void drawStatut(SDL_Surface* gpScreen);
    void drawInventaire(SDL_Surface* gpScreen);
    void drawCurseur(SDL_Surface* gpScreen);
    void cadre(SDL_Surface* gpScreen, int x, int y, int w, int h, bool axeX);
    void colleCoupe(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* gpScreen, int x, int y, bool axeX);

    SDL_Surface* imageBord;
    SDL_Surface* imageCoeur;
    SDL_Surface* imageObjets;
    SDL_Surface* imageInventaire;
    Jeu* jeu;
    int ouverture;
    int val;
    int anim;
    Uint32 lastAnimTime;
};

#endif
