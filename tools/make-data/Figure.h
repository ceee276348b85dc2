// Standing figures (the hero, people, armed enemies): a large head over a small body, so the
// facing reads at 16 x 24. Every measure follows the cell's size, so the same figure works
// for a child and for a giant.
#pragma once

#include "Couleur.h"
#include "Formes.h"

class Calque;

namespace figure {

enum class Coiffe {
    Cheveux,   // short hair
    Longs,     // long hair down the back
    Capuche,   // hood in the clothes' colour
    Chapeau,   // wide-brimmed hat
    Pointu,    // tall pointed hat
    Casque,    // metal helmet with a visor slit
    Chauve,    // no hair
    Cornes,    // two horns
    Couronne,  // crown over the hair
    Crane,     // bare skull: dark eye holes, no hair
    Oreilles,  // long pointed ears (rabbit-like creatures use Lapin)
};

struct Allure {
    Couleur peau, cheveux, habit, bas, bottes, yeux, accessoire;
    Couleur ruban = {236, 220, 120};  // the headband
    Coiffe coiffe = Coiffe::Cheveux;
    bool barbe = false;
    bool robe = false;      // a long skirt or robe over the legs
    bool ceinture = true;   // belt in the accessory colour
    bool bandeau = false;   // headband in the accessory colour
    bool monstre = false;   // glowing eyes, claws, no white in the eye
    bool epaules = false;   // shoulder pads (armour)
    int carrure = 0;        // 0 normal, 1 broad, -1 thin
};

enum class Bras { Bas, Avant, Haut, UnHaut, Pousse, Ecartes, Effort, Porte, Lance };

struct Pose {
    forme::Face face = forme::sud;
    int pas = 0;          // -1, 0, 1: which leg is forward
    Bras bras = Bras::Bas;
    int penche = 0;       // lean toward the facing, pixels
    int hausse = 0;       // whole figure raised (hops), pixels
};

// Paints the figure into the layer's rectangle (x, y, w, h); the feet touch its bottom.
void dessiner(Calque& c, int x, int y, int w, int h, const Allure& a, const Pose& p);

// A figure lying on its back, seen from above, across the rectangle.
void couche(Calque& c, int x, int y, int w, int h, const Allure& a);

// Only head and shoulders above water, with a ring of ripples; nage: stretched out swimming.
void dansLEau(Calque& c, int x, int y, int w, int h, const Allure& a, forme::Face f, int phase, bool nage);

Couleur sombre(Couleur c, int d = 40);

}  // namespace figure
