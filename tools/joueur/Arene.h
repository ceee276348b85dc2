// Where each boss is met, and the hero as the road leaves him there: every
// gift of the road's rows before the boss's own, his full life and full
// quivers, standing before the boss's room. What a save slot holds, so that
// a fight can be played, and played again, from the same start.
#ifndef JOUEUR_ARENE_H
#define JOUEUR_ARENE_H

#include <vector>

#include "Personnage.h"

class Jeu;
class Joueur;

namespace joueur {

struct Arene {
    int ennId;     // the boss, as its row of the road names it
    int zone;
    int x, y;      // where the hero stands, before the boss's room
    Direction d;
    const char* nom;
};

const std::vector<Arene>& arenes();
// The arena of boss `ennId`; nullptr when no row names it.
const Arene* areneDe(int ennId);
// The index in the road of the row that beats boss `ennId`; -1 when none.
int etapeDe(int ennId);
// Gives the hero of a new game what the road gives him before that row,
// and puts him at the arena.
void equipe(Jeu* jeu, Joueur* j, const Arene& a);

}  // namespace joueur

#endif
