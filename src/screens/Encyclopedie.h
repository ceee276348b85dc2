// The monster book. (Stand-in: paints black.)
#ifndef ENCYCLOPEDIE_H
#define ENCYCLOPEDIE_H

#include <SDL.h>

class Jeu;

class Encyclopedie {
  public:
    explicit Encyclopedie(Jeu* jeu);
    ~Encyclopedie();

    void init();
    void draw(SDL_Surface* gpScreen);
    void setPage(int p);
    void moveL();
    void moveR();

  private:
    Jeu* gpJeu;
    int page;
};

#endif
