#include "Generique.h"

Generique::Generique(Jeu* jeu) : gpJeu(jeu), image(nullptr) {
    image = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0, 0, 0, 0);
}

Generique::~Generique() {
    if (image) SDL_FreeSurface(image);
}

void Generique::draw(SDL_Surface* gpScreen) {
    if (image) SDL_BlitSurface(image, nullptr, gpScreen, nullptr);
}

void Generique::initLogo() {}
void Generique::initTitre() {}
void Generique::initSelection() {}
void Generique::initOption() {}
void Generique::initCharger() {}
void Generique::initEffacer() {}
void Generique::initRecord() {}
void Generique::initRang(int) {}
void Generique::initIntro() {}
void Generique::initNuit() {}
void Generique::initScore() {}
void Generique::initAide1() {}
void Generique::initAide2() {}
void Generique::drawSelection(SDL_Surface* s, int, int) { draw(s); }
void Generique::drawOption(SDL_Surface* s, int, int, int) { draw(s); }
void Generique::drawCharger(SDL_Surface* s, int, int) { draw(s); }
void Generique::drawEffacerSave(SDL_Surface* s, int, int) { draw(s); }
void Generique::drawRecord(SDL_Surface* s, int, int) { draw(s); }
void Generique::drawEffacer(SDL_Surface* s, int) { draw(s); }
void Generique::drawIntro(SDL_Surface* s, int) { draw(s); }
void Generique::drawDebut(SDL_Surface* s) { draw(s); }
void Generique::drawFin(SDL_Surface* s) { draw(s); }
