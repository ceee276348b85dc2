// Small shapes shared by the placeholder pictures.
#pragma once

#include "Couleur.h"

class Toile;

namespace forme {

enum Face { nord = 0, sud = 1, ouest = 2, est = 3, coinNO = 4, coinSE = 5, aucune = 6 };

Couleur sombre(Couleur c);

// A small icon filling the rectangle: 0 disc, 1 diamond, 2 rounded square, 3 triangle;
// outlined in a darker shade.
void icone(Toile& t, int x, int y, int w, int h, Couleur c, int type);

// Filled ellipse inside the rectangle.
void ellipse(Toile& t, int x, int y, int w, int h, Couleur c);

// Heart shape in the rectangle; the quarters [0, pleins) are filled red, the rest dark.
void coeur(Toile& t, int x, int y, int w, int h, int pleins);

}  // namespace forme
