// The head-up display. (Stand-in: draws nothing.)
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

  private:
    Jeu* gpJeu;
    bool jauge;
};

#endif
