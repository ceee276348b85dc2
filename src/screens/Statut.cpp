/*
 * Draws the display over play: the boss gauges first, then counters, hearts and magic. Other code
 * sets the gauge values and switches them on or off; drawBoss corrects those values, lets
 * avanceJauges move the slides one pixel, then paints them. State advances inside draw, so the
 * speed of the slides follows the number of calls. The selected item's icon comes from
 * Menu::iconeSlot, which keeps it the same as in the menu.
 */
#include "Statut.h"

#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Menu.h"
#include "Plateforme.h"

namespace {
// Where a gauge stands when it is fully out of sight below the screen.
const int horsJauge1 = 50;
// Ten more than the first gauge, so when both rise together the second arrives ten frames later.
const int horsJauge2 = 60;
// At full spread the gauges start at x 50 and 170. Each is 100 wide, which leaves 20 pixels
// between them.
const int ecartMax = 60;
// The zone of the two-part boss, and the siege zone whose gauge counts enemies.
const int zoneDeuxJauges = 25;
const int zoneSiege = 9;
const int ennemisSiege = 20;
}  // namespace

// Both gauges start hidden below the screen, with maximums that are already valid divisors.
Statut::Statut(Jeu* j)
    : imageStatut(plateforme::chargeImage("data/images/statut/statut.png", true)),
      imageChiffres(plateforme::chargeImage("data/images/statut/chiffres.png", true)),
      imageInventaire(plateforme::chargeImage("data/images/statut/inventaire.png", false)),
      jeu(j), jauge(false), valJauge(0), maxJauge(10), posJauge(horsJauge1), valJauge2(0), maxJauge2(10),
      posJauge2(horsJauge2), ecart(0) {}

Statut::~Statut() {
    SDL_FreeSurface(imageStatut);
    SDL_FreeSurface(imageChiffres);
    SDL_FreeSurface(imageInventaire);
}

void Statut::setJauge(bool b) { jauge = b; }
bool Statut::getJauge() { return jauge; }
// The setters store values unchecked; drawBoss and drawJauge bring them into range at the next
// draw.
void Statut::setValJauge(int i) { valJauge = i; }
void Statut::setMaxJauge(int i) { maxJauge = i; }
void Statut::setValJauge2(int i) { valJauge2 = i; }
void Statut::setMaxJauge2(int i) { maxJauge2 = i; }
int Statut::getValJauge() { return valJauge; }
int Statut::getValJauge2() { return valJauge2; }
int Statut::getPosJauge() { return posJauge; }
int Statut::getPosJauge2() { return posJauge2; }
int Statut::getEcart() { return ecart; }

void Statut::draw(SDL_Surface* gpScreen) {
    drawBoss(gpScreen);
    drawItems(gpScreen);
    drawVie(gpScreen);
    drawMagie(gpScreen);
}

void Statut::drawNombre(SDL_Surface* gpScreen, int val, int max, int x, int y, int nb) {
    // A value at its maximum uses a second set of digits, 16 pixels lower in the sheet.
    int plein = val == max ? 16 : 0;
    int chiffres[3] = {val / 100, (val % 100) / 10, val % 10};
    // Takes the last nb digits, keeping leading zeros: 7 on two digits reads 07. Higher digits are
    // dropped, so nb must suit the largest value.
    for (int i = 3 - nb; i < 3; i++) {
        int d = chiffres[i];
        // Five digits to a row in the sheet, so 7 is at column 2 of the second row.
        Generique::colle(imageChiffres, 8 * (d % 5), 8 * (d / 5) + plein, 8, 8, gpScreen, x, y);
        x += 8;
    }
}

void Statut::drawItems(SDL_Surface* gpScreen) {
    Joueur* j = jeu->getJoueur();
    Generique::colle(imageStatut, 52, 0, 8, 8, gpScreen, 129, 10);
    drawNombre(gpScreen, j->getRubis(), j->getRubisMax(), 121, 20, j->getRubisMax() >= 100 ? 3 : 2);
    if (j->hasObjet(invBombes)) {
        Generique::colle(imageStatut, 80, 0, 8, 8, gpScreen, 157, 10);
        drawNombre(gpScreen, j->getBombe(), j->getBombeMax(), 153, 20, 2);
    }
    if (j->hasObjet(invArc)) {
        Generique::colle(imageStatut, 101, j->hasObjet(invArc) == 5 ? 21 : 0, 14, 8, gpScreen, 178, 10);
        drawNombre(gpScreen, j->getFleche(), j->getFlecheMax(), 177, 20, 2);
    }
    if (jeu->isDonjon()) {
        Generique::colle(imageStatut, 50, 28, 8, 8, gpScreen, 89, 10);
        int cles = j->getCle();
        // The units digit stays at x 89 either way, with the tens added on its left.
        if (cles > 9) drawNombre(gpScreen, cles, 99, 81, 20, 2);
        else drawNombre(gpScreen, cles, 99, 89, 20, 1);
    }
}

void Statut::drawVie(SDL_Surface* gpScreen) {
    Joueur* j = jeu->getJoueur();
    Generique::colle(imageStatut, 158, 0, 44, 8, gpScreen, 250, 10);
    for (int i = 0; i < j->getVieMax() / 2; i++) {
        int reste = j->getVie() - 2 * i;
        int cx = reste > 1 ? 141 : (reste == 1 ? 149 : 157);
        Generique::colle(imageStatut, cx, 9, 7, 7, gpScreen, 233 + 8 * (i % 10), 19 + 8 * (i / 10));
    }
}

void Statut::drawMagie(SDL_Surface* gpScreen) {
    Joueur* j = jeu->getJoueur();
    bool vrak = j->getVraktaven();
    // The curse gauge takes the left edge, so the magic gauge and item box move 10 pixels right to
    // make room.
    int s = vrak ? 10 : 0;
    if (vrak) {
        Generique::colle(imageStatut, 212, 0, 10, 45, gpScreen, 10, 10);
        // Scaled to 32 pixels and drawn up from y 50: half full gives 16 pixels starting at 34.
        // The maximum must not be 0 here.
        int h = 32 * j->getVrakjauge() / j->getVrakmax();
        Generique::colle(imageStatut, 202, 8, 8, h, gpScreen, 10, 50 - h);
    }
    if (j->hasObjet(invLanterne)) {
        Generique::colle(imageStatut, 0, 0, 16, 45, gpScreen, 10 + s, 10);
        if (j->getMagieMax() > 32) Generique::colle(imageStatut, 186, 37, 16, 8, gpScreen, 10 + s, 10);
        // One pixel per point at a maximum of 32, one per two points at 64. The maximum must be at
        // least 32, or the inner division gives 0.
        int h = j->getMagie() / (j->getMagieMax() / 32);
        Generique::colle(imageStatut, 124, 8, 8, h, gpScreen, 14 + s, 50 - h);
    }
    if (j->hasObjet(invBombes) || j->hasBouteille(0)) Generique::colle(imageStatut, 17, 5, 22, 22, gpScreen, 27 + s, 15);
    int cx = 0, cy = 0;
    if (Menu::iconeSlot(j, j->getObjet(), cx, cy)) Generique::colle(imageInventaire, cx, cy, 16, 17, gpScreen, 30 + s, 18);
}

// The gauges' values and slides for this frame; they freeze while play is stopped.
void Statut::avanceJauges() {
    bool libre = !jeu->getStop();
    int zone = jeu->getZone();
    if (zone == zoneSiege) {
        // In the siege zone the count of enemies replaces whatever the setters stored, and the bar
        // empties as they fall.
        valJauge = jeu->nbEnnemis();
        maxJauge = ennemisSiege;
    }
    if (jauge) {
        // The first gauge rises while it has a value. Once at 0 it stays in place until jauge is
        // switched off, except in the two-part zone, where it leaves if the second part still
        // lives.
        if (valJauge > 0 && posJauge > 0) {
            if (libre) posJauge--;
        } else if (zone == zoneDeuxJauges && valJauge == 0 && valJauge2 > 0) {
            if (libre && posJauge < horsJauge1) posJauge++;
        }
    } else if (libre && posJauge < horsJauge1) {
        posJauge++;
    }
    // This slide doesn't look at jauge itself; drawBoss sets the value to 0 when jauge is off, and
    // that sends it down.
    if (valJauge2 > 0 && posJauge2 > 0) {
        if (libre) posJauge2--;
    } else if (valJauge2 == 0 && posJauge2 < horsJauge2) {
        if (libre) posJauge2++;
    }
    if (zone == zoneDeuxJauges && libre) {
        // The gauges part while both halves live. When one reaches 0 they close again, bringing
        // the survivor back to the centre.
        if (valJauge > 0 && valJauge2 > 0) {
            if (ecart < ecartMax) ecart++;
        } else if (ecart > 0) {
            ecart--;
        }
    }
}

// A gauge's frame and bar; the value is held within its maximum.
void Statut::drawJauge(SDL_Surface* gpScreen, int& val, int& max, int x, int y) {
    Generique::colle(imageStatut, 100, 45, 100, 10, gpScreen, x, y);
    // val and max are references, so both corrections stay in the fields. The 1 avoids a division
    // by zero.
    if (max == 0) max = 1;
    if (val > max) val = max;
    int b = val * 90 / max;
    // The piece is cut so that its right end is kept: 5 of 20 gives b = 22, taken from x 73 to 95,
    // and the bar's tip looks the same at any length.
    Generique::colle(imageStatut, 95 - b, 45, b, 10, gpScreen, x + 5, y);
}

void Statut::drawBoss(SDL_Surface* gpScreen) {
    // Negative values are raised to 0 first, because the slides test for exactly 0 and would
    // otherwise stand still.
    if (valJauge < 0) valJauge = 0;
    if (valJauge2 < 0) valJauge2 = 0;
    if (!jauge) {
        valJauge = 0;
        valJauge2 = 0;
        // When switched off, the gauges go on being moved and drawn until both are out of sight.
        if (posJauge >= horsJauge1 && posJauge2 >= horsJauge2) return;
    }
    avanceJauges();
    drawJauge(gpScreen, valJauge, maxJauge, 110 - ecart, 220 + posJauge);
    if (jeu->getZone() == zoneDeuxJauges && posJauge2 < horsJauge1)
        drawJauge(gpScreen, valJauge2, maxJauge2, 110 + ecart, 220 + posJauge2);
}
