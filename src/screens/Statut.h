// The head-up display over play: hearts, magic and anger gauges, the selected
// item, the counters, and the boss gauges that slide in at the bottom.
#ifndef STATUT_H
#define STATUT_H

#include <SDL.h>

class Jeu;

class Statut {
  public:
    explicit Statut(Jeu* jeu);
    ~Statut();

    void draw(SDL_Surface* gpScreen);
    void setJauge(bool b);
    bool getJauge();
    void setValJauge(int i);
    void setMaxJauge(int i);
    void setValJauge2(int i);
    void setMaxJauge2(int i);

    // A number of 1 to 3 digits, in the second colour when it is full.
    void drawNombre(SDL_Surface* gpScreen, int val, int max, int x, int y, int nb);

    // What the tests look at: the gauges' values and slides.
    int getValJauge();
    int getValJauge2();
    int getPosJauge();
    int getPosJauge2();
    int getEcart();

  private:
    void drawBoss(SDL_Surface* gpScreen);
    void drawItems(SDL_Surface* gpScreen);
    void drawVie(SDL_Surface* gpScreen);
    void drawMagie(SDL_Surface* gpScreen);
    void avanceJauges();
    void drawJauge(SDL_Surface* gpScreen, int& val, int& max, int x, int y);

    SDL_Surface* imageStatut;
    SDL_Surface* imageChiffres;
    SDL_Surface* imageInventaire;
    Jeu* jeu;
    bool jauge;
    int valJauge;
    int maxJauge;
    int posJauge;
    int valJauge2;
    int maxJauge2;
    int posJauge2;
    int ecart;
};

#endif
