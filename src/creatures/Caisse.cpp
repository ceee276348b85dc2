/*
 * Moves a crate in two stages: a push tests the target cell and records 16 pixels still to travel,
 * then each drawn frame takes 2 of them off. Sliding is part of drawing, so a crate outside the
 * view stays where it is, halfway if need be, until the view reaches it again.
 */
#include "Caisse.h"

#include "Attaques.h"
#include "Audio.h"
#include "Generique.h"
#include "Jeu.h"
#include "Parcours.h"
#include "Plateforme.h"

namespace {
// How far from the view's edges a crate may still be pushed outward.
const int margeHaut = 32, margeBas = 207, margeGauche = 32, margeDroite = 287;

// The four corners of the cell a push aims at, from the crate's corner.
const int coins[4][4][2] = {
    {{0, -16}, {15, -16}, {0, -1}, {15, -1}},     // nord
    {{0, 16}, {15, 16}, {0, 31}, {15, 31}},       // sud
    {{-16, 0}, {-1, 0}, {-16, 15}, {-1, 15}},     // ouest
    {{16, 0}, {31, 0}, {16, 15}, {31, 15}},       // est
};
}  // namespace

Caisse::Caisse(Jeu* jeu, int t, int i, int j)
    : gpJeu(jeu), type(t), glisseX(0), glisseY(0), sensPousse(nord), celluleX(0), celluleY(0) {
    x = i;
    y = j;
    w = 16;
    h = 16;
    saveEmpl();
    getZoneBase()->getZone()->w = 16;
    getZoneBase()->getZone()->h = 16;
    if (type > 0) {
        image = plateforme::chargeImage("data/images/objet/caisse.png", false);
        // The sheet holds three crates per row: type 5 gives column 1 and row 1, the cell at 16,
        // 16.
        celluleX = 16 * ((type - 1) % 3);
        celluleY = 16 * ((type - 1) / 3);
    }
}

Caisse::~Caisse() {}

int Caisse::pousse(Direction d) {
    if (enMouvement()) return 0;
    int cx = gpJeu->getPhg(0), cy = gpJeu->getPhg(1);
    // The margins move with the view. With the view at 0, a crate at y 32 no longer goes north but
    // one at 33 does.
    bool loinDuBord = (d == nord && y > cy + margeHaut) || (d == sud && y <= cy + margeBas) ||
                      (d == ouest && x > cx + margeGauche) || (d == est && x <= cx + margeDroite);
    if (!loinDuBord) return 1;
    for (const auto& c : coins[d])
        if (!gpJeu->isMarchable(x + c[0], y + c[1], true, true, false)) return 1;
    if (d == nord) glisseY = -16;
    if (d == sud) glisseY = 16;
    if (d == ouest) glisseX = -16;
    if (d == est) glisseX = 16;
    sensPousse = d;
    gpJeu->getAudio()->playSound(sonPousse);
    return 1;
}

bool Caisse::enMouvement() { return glisseX != 0 || glisseY != 0; }

void Caisse::bouge() {
    if (!enMouvement()) return;
    // Position and remaining distance change together, so their sum stays the target. Steps of 2
    // bring 16 to exactly 0 in eight frames; an odd distance would swing around 0 and never end.
    if (glisseX < 0) x -= 2, glisseX += 2;
    else if (glisseX > 0) x += 2, glisseX -= 2;
    if (glisseY < 0) y -= 2, glisseY += 2;
    else if (glisseY > 0) y += 2, glisseY -= 2;
    // Tested only once at rest, so a crate can slide across a gap without falling.
    if (!enMouvement() && gpJeu->isVide(x, y, 16, 16)) {
        vie = 0;
        gpJeu->getAudio()->playSound(sonTombe);
    }
    if (vie > 0) gpJeu->testEpee(x, y, 16, 16, attaqueEcrase, 999, sensPousse);
}

bool Caisse::visible() {
    int cx = gpJeu->getPhg(0), cy = gpJeu->getPhg(1);
    return cx < x + 16 && x <= cx + 320 && cy < y + 16 && y <= cy + 240;
}

void Caisse::dessine(SDL_Surface* gpScreen) {
    if (vie != 1 || type == 0 || !visible()) return;
    bouge();
    Generique::colle(image, celluleX, celluleY, 16, 16, gpScreen, x - gpJeu->getPhg(0), y - gpJeu->getPhg(1));
}

void Caisse::draw(SDL_Surface* gpScreen) {
    parcourt(gpJeu, this, [gpScreen](Caisse* c) { c->dessine(gpScreen); }, [](Caisse*) { return false; });
}

// A crate reset halfway through a slide would otherwise slide on from its
// start cell without the corner test.
void Caisse::revie() {
    for (Caisse* c = this; c; c = c->getSuivant()) {
        c->x = c->xDep;
        c->y = c->yDep;
        c->vie = 1;
        c->glisseX = 0;
        c->glisseY = 0;
    }
}

Caisse* Caisse::getSuivant() { return (Caisse*)suivant; }
int Caisse::getType() { return type; }
