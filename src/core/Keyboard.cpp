#include "Keyboard.h"

#include "Audio.h"
#include "Jeu.h"
#include "Plateforme.h"

Keyboard::Keyboard(Jeu* j, Carte* c, Encyclopedie* e, SDL_Surface* s, int m)
    : jeu(j), carte(c), encyclopedie(e), mode(m), ecran(s), appui(0), appuiObjet(0), appuiPorte(0),
      appuiEpee(0), appuiChoix(0), appuiCarte(0), appuiEncyclo(0), appuiMasque(0), appuiRetour(0), ligne(0),
      colonne(0), save{0, 0, 0}, ligneOption(2), volume(32), volson(32), ligneRecord(3), colonneRecord(0),
      temps(0), rang{0, 0, 0, 0, 0, 0}, ligneVal(0), intro(0), telep(0), event(), keys(nullptr) {
    loadP();
    loadOldP();
    jeu->getAudio()->setVolume(volume);
    jeu->getAudio()->setVolson(volson);
}

int Keyboard::gererClavier() {
    int fin = 0;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) fin = -1;
        else if (event.type == SDL_KEYDOWN && pollKey(event) == -1) fin = -1;
    }
    keys = plateforme::etatTouches();
    pollKeys(keys);
    return fin;
}

// The least of the key-down handling: Escape on the logo ends the program.
int Keyboard::pollKey(SDL_Event ev) {
    if (ev.key.keysym.sym == SDLK_ESCAPE && mode == modeLogo) return -1;
    if (ev.key.keysym.sym == SDLK_F4 && (ev.key.keysym.mod & 0x300)) return -1;
    return 0;
}

void Keyboard::pollKeys(Uint8*) {}

int Keyboard::getLigne() { return ligne; }
int Keyboard::getColonne() { return colonne; }
int Keyboard::getSave(int i) { return save[i]; }
void Keyboard::setSave(int i, int v) { save[i] = v; }
int Keyboard::getLigneOption() { return ligneOption; }
int Keyboard::getVolume() { return volume; }
int Keyboard::getVolson() { return volson; }
int Keyboard::getLigneRecord() { return ligneRecord; }
int Keyboard::getColonneRecord() { return colonneRecord; }
int Keyboard::getTemps() { return temps; }
void Keyboard::setTemps(int t) { temps = t; }
int Keyboard::getRang(int i) { return rang[i]; }
void Keyboard::setRang(int i) { rang[i] = 1; }
int Keyboard::getLigneVal() { return ligneVal; }
int Keyboard::getIntro() { return intro; }
int Keyboard::getMode() { return mode; }
void Keyboard::setMode(int m) { mode = m; }
Carte* Keyboard::getCarte() { return carte; }
int Keyboard::getTelep() { return telep; }
void Keyboard::setTelep(int t) { telep = t; }
