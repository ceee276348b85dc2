// The hero's shield. The drawers ask for it in terms of the smallest shield
// (a column and an 8x10 or 4x10 rectangle); each larger shield grows both.
#ifndef BOUCLIER_H
#define BOUCLIER_H

#include <SDL.h>

class ZoneRect;

class Bouclier {
  public:
    // Takes ownership of the picture (which may be missing: nothing is drawn).
    Bouclier(SDL_Surface* image, int type);
    ~Bouclier();

    void setZone(ZoneRect* z);
    // Takes ownership of the rectangle, grows it for this shield and blits.
    void draw(SDL_Surface* ecran, int colonne, int ligne, ZoneRect* z, int vue);

    // Grows a rectangle and a column for a shield type and a view.
    static void agrandit(int type, int vue, SDL_Rect* r, int* colonne);

  private:
    ZoneRect* zoneRect;
    SDL_Surface* image;
    int type;
};

#endif
