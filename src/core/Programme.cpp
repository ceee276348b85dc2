/*
 * Starts SDL, builds the game's objects, runs single frames and tears the objects down. The
 * surface from init goes to demarre, which fills the Programme that uneImage and arrete then work
 * on. Each frame handles input first, and the mode in force after it selects the drawing, followed
 * by the flip and a wait that fills the frame up to 20 ticks.
 */
#include "Programme.h"

#include <cstdio>
#include <cstdlib>

#include "Audio.h"
#include "Carte.h"
#include "Encyclopedie.h"
#include "Generique.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "Plateforme.h"

SDL_Surface* init() {
    if (SDL_Init(SDL_INIT_VIDEO) == -1) {
        std::printf("Could not load SDL : %s\n", SDL_GetError());
        return nullptr;
    }
    // Registered only once SDL has started; it also covers the exit after a failed video mode.
    std::atexit(SDL_Quit);
    SDL_ShowCursor(0);
    SDL_Surface* ecran = SDL_SetVideoMode(320, 240, 16, 0);
    if (!ecran) std::printf("Could not set video mode : %s\n", SDL_GetError());
    return ecran;
}

void demarre(Programme& p, SDL_Surface* ecran) {
    p.ecran = ecran;
    p.audio = new Audio();
    p.jeu = new Jeu(p.audio);
    p.carte = new Carte(p.jeu);
    p.encyclopedie = new Encyclopedie(p.jeu);
    p.keyboard = new Keyboard(p.jeu, p.carte, p.encyclopedie, ecran, modeLogo);
    // Jeu is needed to build Keyboard and Generique, so it receives both through setters
    // afterwards.
    p.jeu->setKeyboard(p.keyboard);
    p.generique = new Generique(p.jeu);
    p.jeu->setGenerique(p.generique);
    p.generique->initLogo();
    p.horloge = plateforme::ticks();
}

void dessineMode(Programme& p) {
    Keyboard* k = p.keyboard;
    Generique* g = p.generique;
    SDL_Surface* s = p.ecran;
    switch (k->getMode()) {
        case modeJeu: p.jeu->draw(s); break;
        case modeLogo: case modeTitre: case modeScore: case modeAide1: case modeAide2: g->draw(s); break;
        case modeSelection: g->drawSelection(s, k->getLigne(), k->getColonne()); break;
        case modeOption: g->drawOption(s, k->getLigneOption(), k->getVolume() / 8, k->getVolson() / 8); break;
        case modeCharger: g->drawCharger(s, k->getLigne(), k->getLigneVal()); break;
        case modeIntro: g->drawIntro(s, k->getIntro()); break;
        case modeEffacerSave: g->drawEffacerSave(s, k->getLigne(), k->getLigneVal()); break;
        case modeDebut: g->drawDebut(s); break;
        case modeFin: g->drawFin(s); break;
        case modeCarte: case modeTelep: p.carte->draw(s); break;
        case modeEncyclopedie: p.encyclopedie->draw(s); break;
        case modeRecord: case 19: case 20: case 21:
            g->drawRecord(s, k->getLigneRecord(), k->getColonneRecord());
            break;
        case modeEffacer: g->drawEffacer(s, k->getLigneVal()); break;
        default: break;  // modes 1 and 5 are never entered: the display keeps its picture
    }
}

Uint32 attente(Uint32 horloge, Uint32 maintenant) {
    // Unsigned subtraction survives the counter's wrap: from 0xFFFFFFF6 to 5 gives 15, so the wait
    // is 5.
    Uint32 ecoule = maintenant - horloge;
    return ecoule < 20 ? 20 - ecoule : 0;
}

int uneImage(Programme& p) {
    int resultat = p.keyboard->gererClavier();
    dessineMode(p);
    SDL_Flip(p.ecran);
    Uint32 d = attente(p.horloge, plateforme::ticks());
    if (d) plateforme::delai(d);
    // Read again after the wait, so a late frame is not made up for by shorter ones.
    p.horloge = plateforme::ticks();
    return resultat;
}

void arrete(Programme& p) {
    delete p.encyclopedie;
    delete p.generique;
    delete p.keyboard;
    delete p.carte;
    delete p.jeu;
    delete p.audio;
    // Nulls the pointers, so a second call would delete nothing; ecran is dropped unfreed because
    // SDL owns the display surface.
    p = Programme();
    SDL_ShowCursor(1);
}
