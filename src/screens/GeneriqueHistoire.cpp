// The story screens: the intro's drifting backgrounds under its pictures,
// the night scene and the ending, each under the text box.
#include <string>

#include "Generique.h"
#include "Jeu.h"
#include "Plateforme.h"
#include "Texte.h"

namespace {
const int nbIntro = 5;
const Uint32 pasPhase = 40;  // ms between two steps of the scroll
const int phases = 32;

// The band under the intro's text box uses other pieces of the layers.
bool dansBande(int x, int y) { return x > 16 && x < 288 && y > 144 && y < 224; }

void noirSiAbsente(SDL_Surface* picture, SDL_Surface* ecran) {
    if (!picture && ecran) SDL_FillRect(ecran, nullptr, 0);
}
}  // namespace

void Generique::initIntro() {
    if (!imageFond1) imageFond1 = plateforme::chargeImage("data/images/logos/fond1.png", true);
    if (!imageFond2) imageFond2 = plateforme::chargeImage("data/images/logos/fond2.png", false);
    for (int i = 0; i < nbIntro; i++)
        if (!imageIntro[i])
            imageIntro[i] = plateforme::chargeImage("data/images/logos/intro" + std::to_string(i + 1) + ".png", false);
    lastAnimTime = plateforme::ticks();
    anim = 0;
    jeu->ecrit(218, false, true, 32, 158, 256, 64);
}

void Generique::drawIntro(SDL_Surface* gpScreen, int etape) {
    Uint32 maintenant = plateforme::ticks();
    if (maintenant > lastAnimTime + pasPhase) {
        lastAnimTime = maintenant;
        anim = (anim + 1) % phases;
    }
    noirSiAbsente(imageFond2, gpScreen);
    int p = anim % 16;
    for (int x = 0; x <= 304; x += 16)
        for (int y = 0; y <= 224; y += 16) colle(imageFond2, (dansBande(x, y) ? 48 : 16) - p, p, 16, 16, gpScreen, x, y);
    for (int x = 0; x <= 288; x += 32)
        for (int y = 0; y <= 224; y += 32)
            colle(imageFond1, anim + (dansBande(x, y) ? 64 : 0), anim, 32, 32, gpScreen, x, y);
    // The page comes from the input's counter: one past the last picture shows none.
    if (etape >= 0 && etape < nbIntro) colle(imageIntro[etape], 0, 0, 320, 111, gpScreen, 0, 17);
    jeu->getTexte()->draw(gpScreen);
}

void Generique::initNuit() {
    SDL_FillRect(image, nullptr, 0);
    jeu->ecrit(220);
}

void Generique::drawDebut(SDL_Surface* gpScreen) {
    draw(gpScreen);
    jeu->getTexte()->draw(gpScreen);
}

void Generique::drawFin(SDL_Surface* gpScreen) {
    if (!imageFin && !finEssayee) {
        imageFin = plateforme::chargeImage("data/images/logos/fin.png", false);
        finEssayee = true;  // a missing picture is reported once, not every frame
    }
    noirSiAbsente(imageFin, gpScreen);
    if (imageFin) colle(imageFin, 0, 0, imageFin->w, imageFin->h, gpScreen, 0, 0);
    jeu->getTexte()->draw(gpScreen);
}
