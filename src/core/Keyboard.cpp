/*
 * Turns SDL input into actions by two routes: queued events for F1, Alt+F4 and Escape, then the
 * state of held keys, read once per call. gererClavier runs both in that order and returns -1 when
 * the program must end, 0 otherwise. The current mode decides who gets the held keys: pollKeysJeu
 * during play, or the action of the screen that ecranDe finds. The remaining methods give access
 * to the menu state kept here.
 */
#include "Keyboard.h"

#include "Audio.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Plateforme.h"

// jeu must already have its Audio, which is used before the constructor ends. The volumes are
// passed on after both loads, so Audio gets the values as they stand then, not necessarily the
// initial 32.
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
    // Events left in the queue after the end stay there: the program is over.
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return -1;
        if (event.type == SDL_KEYDOWN && pollKey(event) == -1) return -1;
    }
    keys = plateforme::etatTouches();
    pollKeys(keys);
    return 0;
}

int Keyboard::pollKey(SDL_Event ev) {
    switch (ev.key.keysym.sym) {
        case SDLK_F1:
            if (mode == modeJeu) {
                mode = modeAide1;
                jeu->getGenerique()->initAide1();
                son(sonMenu1);
            }
            return 0;
        case SDLK_F4:
            // F4 alone is ignored; either Alt key makes it quit.
            return (ev.key.keysym.mod & (KMOD_LALT | KMOD_RALT)) ? -1 : 0;
        case SDLK_ESCAPE:
            switch (mode) {
                case modeJeu: {
                    Joueur* j = jeu->getJoueur();
                    // In play, Escape does not quit directly: it opens text 215, and only while
                    // the game is running and the hero is alive and free to move.
                    if (!jeu->getStop() && !j->getImmo() && j->getVie() > 0) jeu->ecrit(215, true, true, 8, 152, 304, 80);
                    return 0;
                }
                // The story screens, the screens opened from play and the
                // results: Escape does nothing there.
                case modeIntro: case modeDebut: case modeFin: case modeCarte: case modeEncyclopedie:
                case modeScore: case modeAide1: case modeAide2: case modeTelep:
                    return 0;
                default:
                    return -1;
            }
        default:
            return 0;
    }
}

void Keyboard::pollKeys(Uint8* k) {
    if (mode == modeJeu) {
        pollKeysJeu(k);
        return;
    }
    const Ecran* e = ecranDe(mode);
    if (!e) return;
    // appui makes one press count once: after an action returns true, nothing more fires until the
    // screen's keys are all released. An action that returns false leaves it at 0 and is tried
    // again on the next call.
    if (!tient(k, e->touches)) {
        appui = 0;
        return;
    }
    if (!appui && (this->*(e->action))(k)) appui = 1;
}

void Keyboard::son(int id) { jeu->getAudio()->playSound(id); }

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
// One way only: a rank can be marked here but not cleared.
void Keyboard::setRang(int i) { rang[i] = 1; }
int Keyboard::getLigneVal() { return ligneVal; }
int Keyboard::getIntro() { return intro; }
int Keyboard::getMode() { return mode; }
void Keyboard::setMode(int m) { mode = m; }
Carte* Keyboard::getCarte() { return carte; }
int Keyboard::getTelep() { return telep; }
void Keyboard::setTelep(int t) { telep = t; }
