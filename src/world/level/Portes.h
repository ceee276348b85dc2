// Dungeon doors: the locked doors and their tiles, and the doors the room
// events open (a room cleared of its enemies, lit torches, an event flag, the
// torch switch of zone 24). Jeu::ouvrePorteDonjon and the room events read
// these rows; the saved-progress corrections reopen the locked doors at the
// same anchors from the same flags.
#ifndef NIVEAU_PORTES_H
#define NIVEAU_PORTES_H

#include <vector>

#include "Lieux.h"

namespace niveau {

// ---- locked doors ---------------------------------------------------------

// Which wall of the hero's room holds the door: a boss door always lies in a
// top wall; the small-key doors in any wall.
enum class Verrou : signed char { boss, haut, bas, gauche, droite };

// Door tiles, one group per dungeon tile style. Boss and small-key doors in a
// top or bottom wall are two tiles, this one and the next; a door in a left
// wall shows `gauches[i]`, the same style's door in a right wall `droites[i]`.
struct TuilesPortes {
    std::vector<int> boss, hautes, basses, gauches, droites;
};
const TuilesPortes& tuilesPortes();

// The first tile each dungeon's maps use for a kind of door (0: none there).
int tuilePorte(int zone, Verrou v);

struct PorteVerrouillee {
    int zone;
    Verrou genre;
    Case ancre;    // where Monde::passage opens it (kind 0, or 1 in a side wall)
    int drapeau;   // flag (zone - 15, drapeau); 0 for the boss door
};
// The 14 boss doors and 79 small-key doors, zone by zone.
const std::vector<PorteVerrouillee>& portesVerrouillees();

// Which flag a small-key door sets, by the region the hero opens it from and
// his x (the value of the tests). Every row of the zone and wall kind that
// holds sets its flag; a zone without rows sets none.
struct DrapeauDePorte {
    int zone;
    bool cote;        // a door in a left or right wall
    int drapeau;
    Condition tests[3];
};
const std::vector<DrapeauDePorte>& drapeauxDePortes();

// The cells a door's tiles lie in, on the hero's side of the wall: where the
// middle of his box reads them as he walks into it. One cell for a side door.
struct TuileEnPlace {
    Case ou;
    int tuile;
};
std::vector<TuileEnPlace> tuilesEnPlace(const PorteVerrouillee& p);

// ---- doors of the room events ---------------------------------------------

enum class Ouverture : signed char {
    nettoyee,   // the room holds exactly `n` living enemies
    torches,    // every torch of set `n` is lit, seen from any room
    drapeau,    // an event flag is set, in the room
    bascule,    // a half of the torch switch of zone 24
};

struct RegleDePorte {
    int zone;
    Ouverture genre;
    int gauche, haut;   // the room (nettoyee, drapeau)
    int n;              // enemies left, the torch set (Torches.h), or 1 for the switch's lit half
    int drapeau;        // flag (zone - 15, drapeau) must be above `auDela`; -1: none
    int auDela;
    Point sonde;        // the probe that shows the closed door
    int fermee;
    Passage passage;    // aucunPassage for the switch halves (their code lays both doors)
};
// In the order the room events try them.
const std::vector<RegleDePorte>& reglesDePortes();

// The torch switch of zone 24: lighting both torches opens the door between
// rooms (3840, 240) and (3840, 480) and shuts the side door of the lower room;
// putting both out does the reverse. The side door is open at first.
constexpr int zoneBascule = 24;
constexpr Point torcheOuest = {3952, 512};
constexpr Point torcheEst = {4032, 512};
constexpr Passage porteNordBascule = {249, 30, passagePorteH};
constexpr Passage porteCoteBascule = {240, 36, passagePorteV};

}  // namespace niveau

#endif
