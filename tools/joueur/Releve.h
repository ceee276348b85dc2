// What of the world the player has reached: every chest of the shipped maps
// he saw open, and the heart containers and pieces of heart he holds. The
// list written at the end names each one not reached, with why.
#ifndef JOUEUR_RELEVE_H
#define JOUEUR_RELEVE_H

#include <map>
#include <set>
#include <string>
#include <vector>

#include "level/Population.h"

class Jeu;

namespace joueur {

struct CoffreCarte {
    int zone, c, r, contenu;
};

// The pieces of heart lying in the world (the rows that place them).
std::vector<population::Ligne> quartsDeCoeur();

class Releve {
  public:
    // The closed chests of the maps in data/map/ (of the working directory).
    Releve();
    // Looks at the zone in play: its chests standing open are reached.
    void regarde(Jeu* j);
    // One line per chest, container and piece of heart: reached, or why not.
    std::string liste(Jeu* j, int etapes, int total) const;
    const std::vector<CoffreCarte>& coffres() const { return tous; }

  private:
    std::vector<CoffreCarte> tous;
    std::set<int> ouverts;        // indexes into tous
    std::set<int> zonesVues;
};

}  // namespace joueur

#endif
