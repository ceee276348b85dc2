// What a bomb or a sword opens: the cracked walls and floors of the dungeons,
// the bombable rocks before the caves and the magic barrier outdoors. The
// blast rules read the tiles; the saved-progress corrections reopen each row's
// anchor from its flag.
#ifndef NIVEAU_FISSURES_H
#define NIVEAU_FISSURES_H

#include <vector>

#include "Lieux.h"

namespace niveau {

// ---- tiles ----------------------------------------------------------------

struct TuilesFissures {
    std::vector<int> sols;                            // 2 x 2 patches of one number
    std::vector<int> hautesDoubles, bassesDoubles;    // left half; the right half is the next tile
    std::vector<int> hautesSimples, bassesSimples;    // both halves one number
    std::vector<int> gauches, droites;                // same order in both
};
const TuilesFissures& tuilesFissures();

// Outdoor rocks: left halves (the right half is the next tile) opening a cave
// with a passage of kind 0 (rocherH) or 1 (rocherV).
constexpr int rocherH = 532;
constexpr int rocherV = 790;
// The middle of a magic barrier (upper tiles): the left post lies 2 or 3 cells left.
constexpr int barriereGauche = 2002;
constexpr int barriereDroite = 2003;

// ---- the cracks of the dungeons -----------------------------------------

// Which wall of the hero's room the crack lies in; sol is a cracked floor.
enum class Fissure : signed char { sol, haut, bas, gauche, droite };

struct FissureNiveau {
    int zone;
    Fissure genre;
    Case ancre;    // where Monde::passage opens it; a floor's top-left cell
    int drapeau;   // flag (zone - 15, drapeau)
};
const std::vector<FissureNiveau>& fissures();

// Which flag a blast sets, by the kind of crack (a side wall is gauche), the
// region the hero is in and the blast point's y (the value of the tests).
// Every row of the zone and kind that holds sets its flag.
struct DrapeauDeFissure {
    int zone;
    Fissure genre;    // sol, haut (top or bottom wall) or gauche (left or right wall)
    int drapeau;
    Condition tests[2];
};
const std::vector<DrapeauDeFissure>& drapeauxDeFissures();

// The first tile a zone's maps use for a kind of crack (0: none there).
int tuileFissure(int zone, Fissure f);
// Whether the zone's cracks in top and bottom walls are two tiles of one number.
bool fissureSimple(int zone);

struct FissureEnPlace {
    Case ou;
    int tuile;
};
// The cells the crack's tiles lie in, on the hero's side of the wall.
std::vector<FissureEnPlace> fissuresEnPlace(const FissureNiveau& f);

// ---- outdoors -------------------------------------------------------------

// A rock blown open, or the barrier broken, and the flag (14, drapeau) it sets.
struct Ouvrage {
    int zone;
    Passage passage;
    int drapeau;
};
const std::vector<Ouvrage>& rochers();
constexpr Ouvrage barriere = {2, {87, 35, passageFissureV}, 1};
// The one wall fixture of the lands, which the first melody breaks.
constexpr Ouvrage scelle = {14, {94, 36, passageFissureH}, 10};
constexpr int scelleGauche = 160;
constexpr int scelleDroite = 161;

}  // namespace niveau

#endif
