// The monster book: six pages of framed portraits of the enemy kinds the
// hero has beaten. Each portrait is a real enemy of that kind, drawn by the
// enemies' own drawing while play is stopped; a kind not yet beaten keeps an
// empty frame. A page is painted once into a canvas that draw copies each frame.
#ifndef ENCYCLOPEDIE_H
#define ENCYCLOPEDIE_H

#include <SDL.h>

class Jeu;
class Ennemi;

class Encyclopedie {
  public:
    static constexpr int nbPages = 6;

    explicit Encyclopedie(Jeu* jeu);
    ~Encyclopedie();

    void init();
    void draw(SDL_Surface* gpScreen);
    void setPage(int p);
    void moveL();
    void moveR();
    bool isVide();
    int getPage();

  private:
    void verif(bool avant);
    void fond();
    void placeCadres();
    void cadre(int x, int y, int w, int h, int type);

    Jeu* jeu;
    int page;
    Ennemi* liste;
    SDL_Surface* image;
    SDL_Surface* imageCadres;
};

#endif
