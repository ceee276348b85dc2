// The painters of the placeholder pictures, one per kind of picture (see inventaire::Dessin).
#pragma once

#include <string>

#include "Figure.h"
#include "Inventaire.h"

class Toile;

void dessinerTuiles(Toile& t, int feuille);
void dessinerHeros(Toile& t, int tunique);
// The hero's looks by tunic 1..3, 4 the cursed form; the screens outside play draw him too.
figure::Allure allureHeros(int tunique);
void dessinerEnnemi(Toile& t, int id);
void dessinerPersonnage(Toile& t, int id);
void dessinerMurMobile(Toile& t);
// Item sheets: 0 on the ground, 1 item icons, 2 equipment icons, 3 what the hero holds.
void dessinerObjets(Toile& t, int feuille);
// Sword sheets: level 1..5, 6 and 7 the cursed form's two; shields: level 1..3, 9 cursed.
void dessinerEpee(Toile& t, int niveau);
// A picture outside play (inventaire::ecran); false when it cannot be drawn.
bool dessinerEcran(Toile& t, int ecran);
// An effect or small sprite (inventaire::effet).
void dessinerEffet(Toile& t, int effet);
void dessinerBouclier(Toile& t, int niveau);
// Returns false when the font cannot be opened.
bool dessinerPolice(Toile& t);

// The world picture, the dungeon plans and their covers, from the zone maps.
bool dessinerCarte(Toile& t, const inventaire::Image& image);

// Everything else; rang is the picture's place in the inventory (it picks the hue).
bool dessinerDivers(Toile& t, const inventaire::Image& image, int rang);

// Paints one picture of the inventory by its kind; false when it cannot be drawn.
bool peindreImage(Toile& t, const inventaire::Image& image, int rang);
