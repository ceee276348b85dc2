// The road's last legs played from save slots: each slot holds the hero of a
// new game given what the road's rows before the leg give, standing where the
// road leaves him for the leg's first step. Played through the player's own
// step code, a leg shows that the player can do those steps once the whole
// game reaches them.
#ifndef JOUEUR_JAMBES_H
#define JOUEUR_JAMBES_H

#include <functional>
#include <string>
#include <vector>

#include "Personnage.h"

class Jeu;
class Joueur;

namespace joueur {

class Manette;

struct Jambe {
    int debut, fin;   // its steps, 1-based as the player prints them
    int zone;
    int x, y;         // where the hero stands in the slot
    Direction d;
    const char* nom;
};

const std::vector<Jambe>& jambes();
// The leg that opens on step `debut`; nullptr when none.
const Jambe* jambeDe(int debut);
// Gives the hero of a new game what the rows before the leg give (full life,
// quivers and magic, no refill pending) and stands him at its start.
void prepareJambe(Jeu* jeu, Joueur* j, const Jambe& l);
// Plays the leg's steps in order; `ligne` is told each step done (step,
// frames, why not). The steps done; it stops at the first that fails.
int joueJambe(Manette& m, const Jambe& l, const std::function<void(int, bool, const std::string&)>& ligne = nullptr);

}  // namespace joueur

#endif
