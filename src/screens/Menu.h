// The sliding pause menu. (Stand-in: slides at once, draws nothing.)
#ifndef MENU_H
#define MENU_H

#include <SDL.h>

class Jeu;

class Menu {
  public:
    explicit Menu(Jeu* jeu);
    ~Menu();

    void draw(SDL_Surface* gpScreen);
    void menuIn();
    void menuOut();
    int getVal();

  private:
    Jeu* gpJeu;
    int val;
    int sens;
};

#endif
