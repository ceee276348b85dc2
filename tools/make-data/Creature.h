// The enemies' bodies: one plan per kind of creature (a beast on four legs, a bat, a ghost,
// a plant ...), painted at any cell size, so each kind gets its own silhouette and the bosses
// are simply drawn large.
#pragma once

#include "Couleur.h"
#include "Figure.h"
#include "Formes.h"

class Calque;

namespace creature {

enum class Plan {
    Figure,     // an armed or monstrous figure (figure::Allure)
    Bete,       // four legs, seen from above
    Gelee,      // a blob that squashes as it moves
    Ailes,      // a bat: a small body between two flapping wings
    Spectre,    // a ghost with a ragged hem
    Plante,     // a biting flower on a stem
    Tourelle,   // a stone statue head that shoots
    Orbe,       // a crystal orb on a stand
    Pics,       // a spiked block
    Rocher,     // a falling boulder
    Barre,      // a long spiked bar
    Ver,        // a worm rising out of the ground
    Insecte,    // a round body on many legs, with pincers
    Serpent,    // a long wavy body
    Poule,      // a chicken
    Dragon,     // a winged beast with horns
    Golem,      // a heavy block of stone on legs
    Oeil,       // a great eye
    Visage,     // a huge face
    Tentacule,  // a tentacle of segments
    Griffe,     // a clawed hand
    Flamme,     // a living flame
};

struct Modele {
    Plan plan;
    Couleur corps, second, yeux;
    figure::Allure allure;  // for Plan::Figure
};

// Paints one frame of the creature into the whole layer.
void dessiner(Calque& c, const Modele& m, forme::Face f, int image);

}  // namespace creature
