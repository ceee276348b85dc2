// Where a leg of the road starts when it is played from a save slot rather
// than from a new game: the hero of a new game given what the road's rows
// before the leg give, full life and full quivers, standing where the road
// brings him for the leg's first step (its zone's way in).
#ifndef JOUEUR_DEPART_H
#define JOUEUR_DEPART_H

#include <vector>

#include "Etat.h"
#include "Personnage.h"

class Jeu;
class Joueur;

namespace joueur {

struct Depart {
    int etape;   // the leg's first step, 1-based as the player prints it
    int zone;
    int x, y;
    Direction d;
    // Before a master's door: the dungeon's big key, map and compass held,
    // as its chests would have given them.
    bool cles = false;
    // What a later row gives that the step waits for.
    std::vector<carto::Borne> aussi = {};
    // In the cursed form, its gauge full (the blows taken on the way filled it).
    bool maudit = false;
    // Life and gauge as the whole game brings him here (full and empty when 0).
    int vie = 0, jauge = 0;
    // Magic as the whole game brings him here (full when below 0).
    int magie = -1;
};

const std::vector<Depart>& departs();
// The start of the leg that opens on step `etape` (its n-th when several do); nullptr when none.
const Depart* departDe(int etape, int n = 0);
// Full life, arrows, bombs and magic, with nothing pending that would heal him later.
void remplit(Joueur* j);
// Gives the hero of a new game what the rows before that step give, and
// stands him at the start, full.
void prepare(Jeu* jeu, Joueur* j, const Depart& d);

}  // namespace joueur

#endif
