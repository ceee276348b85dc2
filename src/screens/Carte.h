// The map screen and the teleport screen. Outdoors (and in the two dungeon
// rooms that show the world instead of their floor) it shows the world
// picture with the hero's head; inside a dungeon it shows the dungeon page: name, dungeon items,
// floors, the plan with the rooms not yet entered covered, and the compass
// marks. The page is painted once into a canvas that draw copies each frame.
// The dungeon page lives in CarteDonjon.cpp.
#ifndef CARTE_H
#define CARTE_H

#include <SDL.h>
#include <string>

#include "Personnage.h"

class Jeu;
namespace donjons {
struct Marque;
}

class Carte {
  public:
    explicit Carte(Jeu* jeu);
    ~Carte();

    void init();
    void draw(SDL_Surface* gpScreen);
    void moveLevel(Direction dir);

    void initDonjon();
    void initName();
    void initItems();
    void initEtage();
    void initCarte();
    void initBoussole();

    int getNiveau();

  private:
    void initMonde();
    // Loads a picture, copies its (sx, sy, w, h) cell to (x, y) of the canvas
    // and frees it; w = 0 copies the whole picture.
    void colleImage(const std::string& chemin, bool cle, int sx, int sy, int w, int h, int x, int y);
    void colleTete(int x, int y);
    bool marqueVisible(const donjons::Marque& m);

    Jeu* jeu;
    int niveau;
    SDL_Surface* imageCarte;
};

#endif
