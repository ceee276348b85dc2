// The player select with its slot previews, the slot menu, the erase
// question and the options screen.
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Plateforme.h"

void Generique::initSelection() {
    fondMenu(128);
    for (int r = 0; r < 3; r++) cadre(16, 48 + 48 * r, 288, 32);
    cadre(16, 192, 136, 32);
    cadre(168, 192, 136, 32);
    ecrit({{"PLAYER SELECT", 40, 16},
           {"1.", 44, 56},
           {"2.", 44, 104},
           {"3.", 44, 152},
           {"OPTIONS", 63, 200},
           {"RECORDS", 215, 200}});

    SDL_Surface* statut = plateforme::chargeImage("data/images/statut/statut.png", true);
    SDL_Surface* inventaire = plateforme::chargeImage("data/images/statut/inventaire.png", false);
    SDL_Surface* objets = plateforme::chargeImage("data/images/statut/objets.png", false);
    Keyboard* k = jeu->getKeyboard();
    for (int r = 0; r < 3; r++) {
        // A temporary hero is built for each slot, numbered from 1, just to read its save. It must
        // be deleted on each turn of the loop, after the preview has used it.
        Joueur* j = new Joueur(jeu, r + 1);
        bool plein = j->getLoader();
        if (plein) apercu(r, j, statut, inventaire, objets);
        // The keyboard is told which slots hold a save, counting them from 0.
        if (k) k->setSave(r, plein ? 1 : 0);
        delete j;
    }
    // The three sheets are loaded once for all the rows and belong to this method, so apercu must
    // not free them.
    SDL_FreeSurface(statut);
    SDL_FreeSurface(inventaire);
    SDL_FreeSurface(objets);
}

// One saved slot's row: hearts, graals, sword, mask and the final boss's mark.
void Generique::apercu(int r, Joueur* j, SDL_Surface* statut, SDL_Surface* inventaire, SDL_Surface* objets) {
    int y = 56 + 48 * r;
    // Life is capped at its maximum, then read two points to a heart. With 5 of 8, reste runs 5,
    // 3, 1, -1: two full hearts, a half and an empty one.
    int vie = j->getVie() < j->getVieMax() ? j->getVie() : j->getVieMax();
    for (int k = 0; k < j->getVieMax() / 2; k++) {
        int reste = vie - 2 * k;
        int cx = reste >= 2 ? 141 : (reste == 1 ? 149 : 157);
        // Ten hearts to a row, the eleventh starting a second row 8 pixels lower.
        colle(statut, cx, 9, 7, 7, image, 64 + 8 * (k % 10), 57 + 48 * r + 8 * (k / 10));
    }
    for (int c = 0; c < 5; c++) colle(inventaire, j->hasCristal(c) ? 16 : 32, 68, 16, 17, image, 148 + 18 * c, y);
    int epee = j->getEpee();
    if (epee > 0) colle(objets, 16 * (epee - 1), 0, 16, 16, image, 240, y);
    int masque = j->hasObjet(invMasque);
    // Mask 1 gives cell (0, 102) and mask 2 gives (16, 85), the same cells as slot 8 of
    // Menu::iconeSlot.
    if (masque > 0) colle(inventaire, 16 * (masque - 1), 119 - 17 * masque, 16, 16, image, 260, y);
    if (j->getEnnemi(50)) colle(objets, 128, 0, 17, 16, image, 280, y);
}

void Generique::initCharger() {
    cadre(104, 84, 112, 72);
    ecrit({{"LOAD", 139, 93}, {"ERASE", 139, 113}, {"CANCEL", 139, 133}});
}

void Generique::initEffacer() {
    cadre(104, 84, 112, 72);
    ecrit({{"ERASE ?", 133, 93}, {"YES", 151, 113}, {"NO", 151, 133}});
}

void Generique::initOption() {
    fondMenu(96);
    cadre(16, 64, 288, 32);
    cadre(16, 128, 288, 32);
    cadre(16, 192, 136, 32);
    ecrit({{"OPTIONS", 40, 16}, {"MUSIC", 60, 72}, {"SOUNDS", 60, 136}, {"RETURN", 63, 200}});
    for (int y : {72, 136}) {
        pieceCadre(0, 96, 128, y);
        for (int x = 144; x <= 256; x += 16) pieceCadre(16, 96, x, y);
        // The right end starts just 8 pixels after the last middle piece at 256, so it is pasted
        // last to lie on top.
        pieceCadre(32, 96, 264, y);
    }
}
