// The painters of the placeholder pictures, one per kind of picture (see inventaire::Dessin).
#pragma once

#include <string>

#include "Inventaire.h"

class Toile;

void dessinerTuiles(Toile& t, int feuille);
void dessinerHeros(Toile& t, int tunique);
void dessinerEnnemi(Toile& t, int id);
void dessinerPersonnage(Toile& t, int id);
void dessinerMurMobile(Toile& t);
// Returns false when the font cannot be opened.
bool dessinerPolice(Toile& t);

// The world picture, the dungeon plans and their covers, from the zone maps.
bool dessinerCarte(Toile& t, const inventaire::Image& image);

// Everything else; rang is the picture's place in the inventory (it picks the hue).
bool dessinerDivers(Toile& t, const inventaire::Image& image, int rang);
