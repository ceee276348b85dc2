/*
 * Builds the world, moves it to another zone and releases its pictures. The constructor loads the
 * sheets, works out where each tile is drawn from, then enters the current zone through
 * changeZone, which leaves those pictures alone. A tile ends up on the keyed sheet, on the sheet's
 * copy without the key, or on a picture of its own, and the destructor tells these apart to free
 * each surface once.
 */
#include "Monde.h"

#include <string>

#include "Jeu.h"
#include "Plateforme.h"

Monde::Monde(Jeu* j)
    : largeur(0), hauteur(0), nbAir(0), anim(0), utile(0), jeu(j), defilX(0), defilY(0), iris(0), tempsNiveau(0),
      construction(1), volant{0, 0}, eclair{0, 0}, eclairX{0, 0}, region{0, 0, 0, 0}, tempsAnim(0) {
    for (int k = 0; k < 5; k++) {
        image[k] = plateforme::chargeImage("data/images/motifs/image" + std::to_string(k + 1) + ".png", true);
        preparePlanche(k);
    }
    imageTransit = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0, 0, 0, 0);
    imageNiveau = plateforme::chargeImage("data/images/menu/level.png", true);
    imageFond[0] = plateforme::chargeImage("data/images/motifs/fond.png", false);
    imageFond[1] = plateforme::chargeImage("data/images/motifs/fond2.png", false);
    imageFond[2] = plateforme::chargeImage("data/images/motifs/fond3.png", false);
    imageEclair = plateforme::chargeImage("data/images/motifs/eclair.png", true);
    for (int k = 0; k < 3; k++)
        imagePluie[k] = plateforme::chargeImage("data/images/motifs/pluie" + std::to_string(k + 1) + ".png", true);
    imageCiel = plateforme::chargeImage("data/images/motifs/ciel.png", true);

    // construction is still 1 during this first load. The grids get their first values here, as
    // chargeMap zeroes them before laying the map.
    changeZone(jeu->getZone());
    construction = 0;
}

Monde::~Monde() {
    // Frees only the pictures belonging to a single tile; the sheets are shared by many tiles and
    // are freed once, below.
    for (int k = 0; k < 5; k++)
        for (const Tuile& u : tuiles[k])
            if (u.planche && u.planche != image[k] && u.planche != imageOpaque[k]) SDL_FreeSurface(u.planche);
    for (SDL_Surface* s : imageOpaque)
        if (s) SDL_FreeSurface(s);
    SDL_Surface* toutes[] = {image[0],     image[1],     image[2],     image[3],      image[4],
                             imageTransit, imageNiveau,  imageFond[0], imageFond[1],  imageFond[2],
                             imageEclair,  imagePluie[0], imagePluie[1], imagePluie[2], imageCiel};
    for (SDL_Surface* s : toutes)
        if (s) SDL_FreeSurface(s);
}

void Monde::changeZone(int zone) {
    // Must come before detRegion: it resets region to 0 and would wipe the result.
    chargeMap(zone);
    initMatrice(zone);
    detRegion(zone);
    tempsAnim = plateforme::ticks();
}

void Monde::preparePlanche(int k) {
    SDL_Surface* s = image[k];
    imageOpaque[k] = nullptr;
    // Sheets hold 40 tiles a row, so tile 87 starts at (112, 32). This default stands wherever a
    // later step gives up.
    for (int t = 0; t < 1000; t++) tuiles[k][t] = {s, 16 * (t % 40), 16 * (t / 40)};
    if (!s || !(s->flags & SDL_SRCCOLORKEY)) return;
    imageOpaque[k] = SDL_ConvertSurface(s, s->format, SDL_SWSURFACE);
    if (!imageOpaque[k]) return;
    SDL_SetColorKey(imageOpaque[k], 0, 0);
    const Uint32 cle = s->format->colorkey;
    const int octets = s->format->BytesPerPixel;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int t = 0; t < 1000; t++) {
        Tuile& u = tuiles[k][t];
        if (u.x + 16 > s->w || u.y + 16 > s->h) continue;   // cut by the sheet's edge: keep the key
        bool trouve = false;
        for (int y = u.y; y < u.y + 16 && !trouve; y++) {
            const Uint8* p = (const Uint8*)s->pixels + y * s->pitch + u.x * octets;
            for (int x = 0; x < 16 && !trouve; x++, p += octets) {
                Uint32 v = 0;
                // Builds the pixel from its lowest byte up: 0x1F then 0xF8 gives 0xF81F,
                // comparable with the key.
                for (int o = 0; o < octets; o++) v |= (Uint32)p[o] << (8 * o);
                trouve = v == cle;
            }
        }
        // The copy has the sheet's layout, so x and y stay valid. Otherwise the tile gets its own
        // picture, or keeps the keyed sheet if none could be made.
        if (!trouve) {
            u.planche = imageOpaque[k];
        } else if (SDL_Surface* seule = plateforme::morceauCode(imageOpaque[k], u.x, u.y, 16, 16, cle)) {
            u = {seule, 0, 0};
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}
