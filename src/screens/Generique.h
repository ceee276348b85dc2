// The painter of every screen outside play. Each init paints a 320x240
// canvas once; the draw calls copy it every frame with the cursors.
// (Stand-in: the canvas is black.)
#ifndef GENERIQUE_H
#define GENERIQUE_H

#include <SDL.h>

class Jeu;

class Generique {
  public:
    explicit Generique(Jeu* jeu);
    ~Generique();

    void draw(SDL_Surface* gpScreen);
    void initLogo();
    void initTitre();
    void initSelection();
    void initOption();
    void initCharger();
    void initEffacer();
    void initRecord();
    void initRang(int i);
    void initIntro();
    void initNuit();
    void initScore();
    void initAide1();
    void initAide2();
    void drawSelection(SDL_Surface* gpScreen, int ligne, int colonne);
    void drawOption(SDL_Surface* gpScreen, int ligne, int opt1, int opt2);
    void drawCharger(SDL_Surface* gpScreen, int ligne, int ligne2);
    void drawEffacerSave(SDL_Surface* gpScreen, int ligne, int ligne2);
    void drawRecord(SDL_Surface* gpScreen, int ligne, int colonne);
    void drawEffacer(SDL_Surface* gpScreen, int ligne);
    void drawIntro(SDL_Surface* gpScreen, int etape);
    void drawDebut(SDL_Surface* gpScreen);
    void drawFin(SDL_Surface* gpScreen);

  private:
    Jeu* gpJeu;
    SDL_Surface* image;
};

#endif
