/*
 * Draws the shield by taking the smallest shield's rectangle and picture column, enlarging both
 * from a table chosen by view and type, and blitting the result.
 */
#include "Bouclier.h"

#include "Personnage.h"
#include "Plateforme.h"
#include "ZoneRect.h"

namespace {
struct Croissance {
    int type, x, y, w, h, colonne;
};
// Per type, the growth of the front views (nord, sud) and of the side views.
const Croissance nordes[] = {{2, -1, -2, 3, 2, 0}, {3, -2, -4, 5, 5, 0}, {10, -1, 0, 2, 1, 0}};
const Croissance suds[] = {{2, -2, -2, 3, 2, 3}, {3, -3, -4, 5, 5, 5}, {10, -1, -1, 2, 1, 2}};
const Croissance cotes[] = {{2, 0, -1, 0, 2, 6}, {3, 0, -1, 0, 4, 10}, {10, 0, 0, 0, 1, 4}};
}  // namespace

Bouclier::Bouclier(SDL_Surface* i, int t) : zoneRect(nullptr), image(i), type(t) { plateforme::cleBleue(image); }

Bouclier::~Bouclier() {
    if (image) SDL_FreeSurface(image);
    delete zoneRect;
}

void Bouclier::setZone(ZoneRect* z) {
    delete zoneRect;
    zoneRect = z;
}

// A type without a row keeps the smallest shield's values, and an unknown view changes nothing.
// For type 3 seen from sud, an 8x10 rectangle at (20, 30) becomes 13x15 at (17, 26), and the
// column moves 5 to the right.
void Bouclier::agrandit(int type, int vue, SDL_Rect* r, int* colonne) {
    const Croissance* table;
    switch (vue) {
        case nord: table = nordes; break;
        case sud: table = suds; break;
        case ouest:
        case est: table = cotes; break;
        default: return;
    }
    for (int i = 0; i < 3; i++) {
        const Croissance& c = table[i];
        if (c.type != type) continue;
        r->x = (Sint16)(r->x + c.x);
        r->y = (Sint16)(r->y + c.y);
        r->w = (Uint16)(r->w + c.w);
        r->h = (Uint16)(r->h + c.h);
        *colonne += c.colonne;
        return;
    }
}

void Bouclier::draw(SDL_Surface* ecran, int colonne, int ligne, ZoneRect* z, int vue) {
    setZone(z);
    if (!zoneRect) return;
    SDL_Rect* r = zoneRect->getZone();
    agrandit(type, vue, r, &colonne);
    if (!image || !ecran) return;
    SDL_Rect src = {(Sint16)colonne, (Sint16)ligne, r->w, r->h};
    // The blit ignores this width and height and writes the clipped area back into dst, so a
    // separate rectangle keeps r unchanged.
    SDL_Rect dst = {r->x, r->y, 0, 0};
    SDL_BlitSurface(image, &src, ecran, &dst);
}
