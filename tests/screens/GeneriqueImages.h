// Small picture fixtures for the screen tests: pictures made of coloured
// rectangles over black, written where the game looks for them, and a game
// in a scratch folder that holds only those pictures.
#ifndef GENERIQUEIMAGES_H
#define GENERIQUEIMAGES_H

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "Audio.h"
#include "Carte.h"
#include "Encyclopedie.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "TestSupport.h"

namespace ecrans {

struct Couleur {
    Uint8 r, g, b;
};
const Couleur rouge{255, 0, 0}, vert{0, 255, 0}, jaune{255, 255, 0}, magenta{255, 0, 255}, cyan{0, 255, 255},
    blanc{255, 255, 255}, noir{0, 0, 0};

struct Pave {
    int x, y, w, h;
    Couleur c;
};

// A w x h picture, black but for the given rectangles, saved as BMP under
// the name the game loads (the loader reads the format from the content).
inline void ecritImage(const std::string& chemin, int w, int h, const std::vector<Pave>& paves) {
    test::ecritFichier(chemin, "");
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xff0000, 0xff00, 0xff, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    for (const Pave& p : paves) {
        SDL_Rect r = {(Sint16)p.x, (Sint16)p.y, (Uint16)p.w, (Uint16)p.h};
        SDL_FillRect(s, &r, SDL_MapRGB(s->format, p.c.r, p.c.g, p.c.b));
    }
    SDL_SaveBMP(s, chemin.c_str());
    SDL_FreeSurface(s);
}

inline Uint32 pixel(SDL_Surface* s, int x, int y) {
    SDL_LockSurface(s);
    Uint32 v = ((Uint16*)s->pixels)[y * s->pitch / 2 + x];
    SDL_UnlockSurface(s);
    return v;
}

inline bool montre(SDL_Surface* s, int x, int y, Couleur c) { return pixel(s, x, y) == SDL_MapRGB(s->format, c.r, c.g, c.b); }

inline void efface(SDL_Surface* s) { SDL_FillRect(s, nullptr, 0); }

// True when no pixel of the screen is lit.
inline bool toutNoir(SDL_Surface* s) {
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++)
            if (pixel(s, x, y)) return false;
    return true;
}

// A game in a scratch folder (write the pictures first, then call demarre):
// the display, the game object, the screens' keyboard and a started game.
struct Partie {
    std::string dir = test::dossierTemporaire();
    test::DansDossier ici{dir};
    SDL_Surface* ecran = test::ecran();
    Audio audio;
    Jeu jeu{&audio};
    std::unique_ptr<Carte> carte;
    std::unique_ptr<Encyclopedie> encyclopedie;
    std::unique_ptr<Keyboard> clavier;

    void demarre(int slot = 1) {
        test::ecritFichier("data/save/.garde", "");
        carte.reset(new Carte(&jeu));
        encyclopedie.reset(new Encyclopedie(&jeu));
        clavier.reset(new Keyboard(&jeu, carte.get(), encyclopedie.get(), ecran, modeLogo));
        jeu.setKeyboard(clavier.get());
        jeu.init(slot);
        jeu.setStop(false);
        efface(ecran);
    }
    Joueur* heros() { return jeu.getJoueur(); }
};

}  // namespace ecrans

#endif
