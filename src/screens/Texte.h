// The dialogue box and its text catalogue. (Stand-in: no text is shown.)
#ifndef TEXTE_H
#define TEXTE_H

#include <SDL.h>
#include <string>

class Jeu;

class Texte {
  public:
    explicit Texte(Jeu* jeu);
    ~Texte();

    void setTexte(int id, int x, int y, int w, int h, bool cadre, bool defil, int vit);
    void draw(SDL_Surface* gpScreen);
    int suite();
    bool isFinished();
    int getId();
    void changeId(int i);
    void affiche(SDL_Surface* gpScreen, std::string s, int x, int y);

  private:
    Jeu* gpJeu;
    int id;
};

#endif
