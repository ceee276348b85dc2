/*
 * Owns one heap-allocated rectangle: the destructor and setZone delete it, so a rectangle handed
 * in must come from new and belong to nobody else.
 */
#include "ZoneRect.h"

ZoneRect::ZoneRect(SDL_Rect* r) : rect(r) {}

ZoneRect::ZoneRect(int x, int y, int w, int h) : rect(new SDL_Rect) {
    rect->x = (Sint16)x;
    rect->y = (Sint16)y;
    rect->w = (Uint16)w;
    rect->h = (Uint16)h;
}

ZoneRect::~ZoneRect() { delete rect; }

SDL_Rect* ZoneRect::getZone() { return rect; }

void ZoneRect::setZone(SDL_Rect* r) {
    delete rect;
    rect = r;
}

ZoneRect* ZoneRect::getSuivant() { return (ZoneRect*)suivant; }
