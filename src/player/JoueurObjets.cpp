// Item use and melodies. Stand-ins until the items are built: the states
// start and end, nothing is shot, laid, lit or drunk yet.
#include "Joueur.h"

void Joueur::tireFleche() {}
void Joueur::tireMagie() {}
void Joueur::tireGrappin() {}
void Joueur::tireLanterne() {}
void Joueur::boit() {}

// The bomb is laid at once and the hero stands again.
void Joueur::poseBombe() {
    typeAnim = animImmo;
    animMin = 0;
    animMax = 0;
    anim = 0;
    pousse = 0;
}

void Joueur::drawBoire(SDL_Surface* ecran) { colle(image, 256, 0, 16, 24, ecran, ecranX(), ecranY()); }
