// One hit box: offsets from its owner's position and a size.
#ifndef ZONERECT_H
#define ZONERECT_H

#include <SDL.h>
#include "Listable.h"

class ZoneRect : public Listable {
  public:
    explicit ZoneRect(SDL_Rect* r);
    ZoneRect(int x, int y, int w, int h);
    ~ZoneRect() override;

    SDL_Rect* getZone();
    void setZone(SDL_Rect* r);
    ZoneRect* getSuivant();

  private:
    SDL_Rect* rect;
};

#endif
