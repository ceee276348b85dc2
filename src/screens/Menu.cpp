/*
 * Draws the menu in pieces that slide in from the four sides, and moves the slide on by one step
 * per draw. menuIn and menuOut just choose the direction; draw does the rest, holding play stopped
 * until the closing slide reaches 0. The drawing methods share val, from which each takes its
 * distance s = 200 - val still to travel. Draw must therefore go on being called after menuOut
 * until getVal returns 0, and not after that, or play would be stopped again with nothing to
 * restart it.
 */
#include "Menu.h"

#include <string>

#include "Audio.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Plateforme.h"

namespace {
// Far enough to hide every piece at val 0: the left box then starts at -184 and is 112 wide.
const int ouvert = 200;     // slide offset of the fully open menu
// Must divide ouvert exactly, so that val stops on 200 and on 0. A full slide takes 8 draws.
const int pas = 25;         // slide per frame
const Uint32 clignote = 240;  // ms between two flashes of the cursor

// A piece this far off the left or top edge is left out rather than cut.
bool horsBord(int pos) { return pos <= -15; }

// The cursor locks (and changes picture) while an item is in use or in the cursed form.
bool curseurBloque(Joueur* j) { return j->getVrak() || (j->getTypeAnim() >= 4 && j->getTypeAnim() <= 20); }
}  // namespace

// The four sheets are loaded once and owned by the menu until its destructor. It starts closed,
// with val at 0.
Menu::Menu(Jeu* j)
    : imageBord(plateforme::chargeImage("data/images/menu/bord.png", true)),
      imageCoeur(plateforme::chargeImage("data/images/menu/coeur.png", true)),
      imageObjets(plateforme::chargeImage("data/images/statut/objets.png", false)),
      imageInventaire(plateforme::chargeImage("data/images/statut/inventaire.png", false)),
      jeu(j), ouverture(0), val(0), anim(0), lastAnimTime(plateforme::ticks()) {}

Menu::~Menu() {
    SDL_FreeSurface(imageBord);
    SDL_FreeSurface(imageCoeur);
    SDL_FreeSurface(imageObjets);
    SDL_FreeSurface(imageInventaire);
}

// Restarts the slide from 0, even if the menu was still closing.
void Menu::menuIn() {
    ouverture = 1;
    val = 0;
    jeu->getAudio()->playSound(sonMenu1);
}

// Leaves val alone, so closing starts from wherever the slide stands. Play resumes in draw, not
// here.
void Menu::menuOut() {
    ouverture = 0;
    jeu->getAudio()->playSound(sonMenu2);
}

int Menu::getVal() { return val; }

void Menu::draw(SDL_Surface* gpScreen) {
    // Set again on each draw, so play stays stopped through the whole slide even if something else
    // released it.
    if (!jeu->getStop()) jeu->setStop(true);

    drawCadres(gpScreen);
    drawCoeur(gpScreen);
    drawCristaux(gpScreen);
    drawStatut(gpScreen);
    drawInventaire(gpScreen);
    drawCurseur(gpScreen);

    Uint32 maintenant = plateforme::ticks();
    if (maintenant > lastAnimTime + clignote) {
        lastAnimTime = maintenant;
        // Switches between 0 and 1, and the cursor shows on 1, so it is lit for about 240 ms and
        // then dark for as long.
        anim = anim + 1 > 1 ? 0 : anim + 1;
    }

    // The slide moves after drawing, so the first frame is drawn fully hidden. On closing, the
    // draw that brings val from 25 to 0 also lets play go on.
    if (ouverture == 1 && val < ouvert) val += pas;
    if (ouverture == 0 && val > 0) {
        val -= pas;
        if (val <= 0) jeu->setStop(false);
    }
}

// Static and free of any menu state, so Statut can call it for the selected item. When it returns
// false, cx and cy may or may not have been written, so callers must not use them.
bool Menu::iconeSlot(Joueur* j, int slot, int& cx, int& cy) {
    switch (slot) {
        case 0:
            // A bow of value 5 has its own picture; any other non-zero value shows the plain one.
            cx = j->hasObjet(invArc) == 5 ? 0 : 16;
            cy = j->hasObjet(invArc) == 5 ? 0 : 102;
            return j->hasObjet(invArc) != 0;
        case 1: cx = 16; cy = 0; return j->hasObjet(invGrappin) != 0;
        // Owning the bombs is not enough: the icon goes away when the count falls to 0.
        case 2: cx = 32; cy = 0; return j->hasObjet(invBombes) != 0 && j->getBombe() > 0;
        case 3: cx = 0; cy = 17; return j->hasObjet(invBaguetteFeu) != 0;
        case 4: cx = 16; cy = 17; return j->hasObjet(invBaguetteGlace) != 0;
        case 5: cx = 32; cy = 17; return j->hasObjet(invLanterne) != 0;
        case 6: cx = 0; cy = 34; return j->hasObjet(invMarteau) != 0;
        case 7: cx = 0; cy = 85; return j->hasObjet(invTidewhistle) != 0;
        case 8:
            cx = j->hasObjet(invMasque) == 1 ? 0 : 16;
            cy = j->hasObjet(invMasque) == 1 ? 102 : 85;
            return j->hasObjet(invMasque) != 0;
        case 9: case 10: case 11: {
            // By the bottle's content: empty, red, green, blue potion.
            static const int cellules[5][2] = {{0, 0}, {0, 68}, {0, 51}, {16, 51}, {32, 51}};
            // Slots 9 to 11 are bottles 0 to 2. Content 0 means no bottle, and the first row of
            // the table just keeps the content usable as an index.
            int c = j->hasBouteille(slot - 9);
            if (c < 1 || c > 4) return false;
            cx = cellules[c][0];
            cy = cellules[c][1];
            return true;
        }
        default: return false;
    }
}

// Pastes a piece of a box that slides along one axis: left out once it is
// 15 pixels or more past the left (or top) edge, else cut by the screen.
void Menu::colleCoupe(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* gpScreen, int x, int y,
                      bool axeX) {
    if (horsBord(axeX ? x : y)) return;
    Generique::colle(src, sx, sy, w, h, gpScreen, x, y);
}

// A box of 16x16 pieces: corners at the corners, edges along the sides.
void Menu::cadre(SDL_Surface* gpScreen, int x, int y, int w, int h, bool axeX) {
    // Sizes should be multiples of 16, as a remainder is dropped. A box of 112 by 144 takes 7 by 9
    // pieces, with the sheet's middle row and column repeated between the corners.
    int nx = w / 16, ny = h / 16;
    for (int i = 0; i < nx; i++) {
        for (int j = 0; j < ny; j++) {
            int cx = i == 0 ? 0 : (i == nx - 1 ? 32 : 16);
            int cy = j == 0 ? 0 : (j == ny - 1 ? 32 : 16);
            colleCoupe(imageBord, cx, cy, 16, 16, gpScreen, x + 16 * i, y + 16 * j, axeX);
        }
    }
}

void Menu::drawCadres(SDL_Surface* gpScreen) {
    // The left box comes from the left and the status box from the top, so s is subtracted. The
    // others come from the bottom or right, where it is added. Contents must use the same sign as
    // their box to travel with it.
    int s = ouvert - val;
    cadre(gpScreen, 16 - s, 16, 112, 144, true);
    cadre(gpScreen, 144, 16 - s, 160, 144, false);
    cadre(gpScreen, 80, 176 + s, 160, 48, false);
    // The border sheet is itself a complete 48x48 box, so this size needs no assembling.
    Generique::colle(imageBord, 0, 0, 48, 48, gpScreen, 16, 176 + s);
    jeu->getJoueur()->draw2(32, 186 + s, gpScreen);
    Generique::colle(imageBord, 0, 0, 48, 48, gpScreen, 256 + s, 176);
}

void Menu::drawCoeur(SDL_Surface* gpScreen) {
    int s = ouvert - val;
    // Pieces gathered towards the next heart: 7 pieces leave 3, the cell at x 48. Four complete a
    // heart and return to the first cell.
    Generique::colle(imageCoeur, 16 * (jeu->getJoueur()->nbQuarts() % 4), 0, 16, 16, gpScreen, 272 + s, 192);
}

void Menu::drawCristaux(SDL_Surface* gpScreen) {
    int s = ouvert - val;
    Joueur* j = jeu->getJoueur();
    jeu->affiche(gpScreen, "GRAAL :", 84, 180 + s);
    for (int i = 0; i < 5; i++)
        Generique::colle(imageInventaire, j->hasCristal(i) ? 16 : 32, 68, 16, 16, gpScreen, 94 + 29 * i, 198 + s);
}

void Menu::drawInventaire(SDL_Surface* gpScreen) {
    int s = ouvert - val;
    Joueur* j = jeu->getJoueur();
    jeu->affiche(gpScreen, "Y", 20 - s, 20);
    for (int slot = 0; slot < 12; slot++) {
        int cx = 0, cy = 0;
        if (!iconeSlot(j, slot, cx, cy)) continue;
        // Three columns and four rows, 32 apart. Slot 7 stands at column 1, row 2, so at (64, 96)
        // once the menu is open.
        colleCoupe(imageInventaire, cx, cy, 16, 17, gpScreen, 32 + 32 * (slot % 3) - s, 32 + 32 * (slot / 3), true);
    }
}

void Menu::drawCurseur(SDL_Surface* gpScreen) {
    if (anim != 1) return;
    int s = ouvert - val;
    Joueur* j = jeu->getJoueur();
    int slot = j->getObjet();
    // The cursor is 32 wide and starts 8 pixels up and left of the 16-wide icon, which centres the
    // icon across it.
    colleCoupe(imageBord, curseurBloque(j) ? 80 : 48, 0, 32, 32, gpScreen, 24 + 32 * (slot % 3) - s,
               24 + 32 * (slot / 3), true);
}

void Menu::drawStatut(SDL_Surface* gpScreen) {
    int s = ouvert - val;
    Joueur* j = jeu->getJoueur();
    auto sur = [](int a, int b) { return Generique::deuxChiffres(a) + "/" + Generique::deuxChiffres(b); };
    bool lanterne = j->hasObjet(invLanterne) != 0;
    bool maudit = j->getVraktaven();

    jeu->affiche(gpScreen, "STATUS :", 148, 20 - s);
    // With both extra lines the text starts 8 pixels higher, so that its last line stands at 116,
    // clear of the equipment row at 136.
    int y = (lanterne && maudit ? 36 : 44) - s;
    jeu->affiche(gpScreen, "LIFE      : " + sur(j->getVie(), j->getVieMax()), 148, y);
    if (lanterne) {
        y += 16;
        jeu->affiche(gpScreen, "MAGIC     : " + sur(j->getMagie(), j->getMagieMax()), 148, y);
    }
    if (maudit) {
        y += 16;
        jeu->affiche(gpScreen, "VRAK TAVEN  : " + sur(j->getVrakjauge(), j->getVrakmax()), 148, y);
    }
    // Here y is the last line written, so the three fixed lines follow at 16-pixel steps whichever
    // optional ones were shown.
    jeu->affiche(gpScreen, "STRENGHT  : " + std::to_string(j->getForce()), 148, y + 16);
    jeu->affiche(gpScreen, "DEFENSE   : " + std::to_string(j->getDefense()), 148, y + 32);
    jeu->affiche(gpScreen,
                 "TIME      : " + Generique::deuxChiffres(j->getTemps(2)) + ":" + Generique::deuxChiffres(j->getTemps(1)) +
                     ":" + Generique::deuxChiffres(j->getTemps(0)),
                 148, y + 48);

    // The equipment row: each icon keeps its column whether or not the others show.
    int ye = 136 - s;
    // Separate from maudit: this flag swaps the equipment pictures, while maudit adds the gauge
    // line.
    bool vrak = j->getVrak();
    bool masque2 = j->hasObjet(invMasque) == 2;
    if (j->getEpee() > 0) {
        // In normal form the level picks the cell, sword 1 being at x 0. In the changed form the
        // level no longer matters, and mask 2 chooses between two fixed cells.
        int cx = vrak ? (masque2 ? 162 : 112) : 16 * (j->getEpee() - 1);
        colleCoupe(imageObjets, cx, 0, 16, 16, gpScreen, 156, ye, false);
    }
    if (j->getBouclier() > 0) {
        int cx = vrak ? (masque2 ? 162 : 96) : 16 * (j->getBouclier() - 1);
        int cy = vrak && !masque2 ? 0 : 16;
        colleCoupe(imageObjets, cx, cy, 16, 16, gpScreen, 176, ye, false);
    }
    if (j->getTunique() > 0)
        colleCoupe(imageObjets, vrak ? 96 : 16 * (j->getTunique() + 2), 16, 16, 16, gpScreen, 196, ye, false);
    if (j->hasObjet(invBottes)) colleCoupe(imageObjets, 80, 0, 16, 16, gpScreen, 216, ye, false);
    if (j->hasObjet(invGants))
        colleCoupe(imageInventaire, 32, j->hasObjet(invGants) == 2 ? 34 : 85, 16, 16, gpScreen, 236, ye, false);
    if (j->hasObjet(invPalmes)) colleCoupe(imageInventaire, 16, 34, 16, 16, gpScreen, 256, ye, false);
    if (j->hasObjet(invBombes)) colleCoupe(imageObjets, 112, 16, 16, 16, gpScreen, 276, ye, false);
}
