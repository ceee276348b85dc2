// What a map load replays from the saved game besides the chests (Coffres.h):
// the passages opened for good and the switches that opened them, and the
// small keys still lying on the ground. A passage row names its flag; the
// rule of play that sets the flag (a switch, a locked door, a crack, a rock)
// holds the anchor, so play and the reload open the same cells.
// Plain C++ on purpose: make-data and the tests read the rows too.
#ifndef CORRECTIONS_H
#define CORRECTIONS_H

#include <vector>

#include "Garde.h"
#include "Lieux.h"

namespace niveau {
struct Interrupteur;
struct PorteVerrouillee;
struct FissureNiveau;
struct Ouvrage;
}

namespace corrections {

// What the reload writes besides the passage: a pressed switch in the
// switch's cell (S), or content 51 under the liftable that hides it (L).
enum class Marque : signed char { aucune, S, L };

struct Reouverture {
    int zone;
    int drapeau;     // flag (the zone's row, drapeau); -1: the gates decide
    int type;        // the passage kind replayed; -1: the rule lays a ground tile instead
    Marque marque;
    niveau::Passage ancre = niveau::aucunPassage;   // only where no rule of play opens it
    gardes::Garde conditions[3] = {};
};

// The zone's rows in the order they are replayed.
const std::vector<Reouverture>& reouvertures(int zone);

// The flag row of a zone: its dungeon's, or the outdoor world's.
int ligneDe(int zone);

// The rule of play that sets a zone's flag, with what it opens.
struct Ouvreur {
    bool trouve = false;
    niveau::Passage passages[2] = {niveau::aucunPassage, niveau::aucunPassage};
    // The row of the rule, by its family; one of them is set when found.
    const niveau::Interrupteur* interrupteur = nullptr;
    const niveau::PorteVerrouillee* porte = nullptr;
    const niveau::FissureNiveau* fissure = nullptr;
    const niveau::Ouvrage* ouvrage = nullptr;   // a rock or the barrier outdoors
};
Ouvreur ouvreur(int zone, int drapeau);

// A small key laid out while its flag of the zone's dungeon row is 0.
struct CleAuSol {
    int zone;
    int x, y;   // zone pixels
    int flag;
};

// The zone's keys in the order they go into the item list.
const std::vector<CleAuSol>& cles(int zone);

}  // namespace corrections

#endif
