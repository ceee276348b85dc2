// Floor switches and star switches: where they lie and what pressing them
// opens. The floor-switch rows are tried in this order by Jeu::testInterrupteur;
// the saved-progress corrections replay the same passages from the same flags
// and show the same cells pressed.
#ifndef NIVEAU_INTERRUPTEURS_H
#define NIVEAU_INTERRUPTEURS_H

#include <vector>

#include "Lieux.h"

namespace niveau {

// Tiles of the switches.
constexpr int interrupteurLeve = 1004;
constexpr int interrupteurBaisse = 1005;
constexpr int etoilePrete = 2951;
constexpr int etoileTournee = 2950;
// Content codes under a liftable: a switch (raised, pressed), a star switch (ready, turned).
constexpr int contenuLeve = 50;
constexpr int contenuBaisse = 51;
constexpr int contenuEtoile = 70;
constexpr int contenuEtoileTournee = 71;

// A pair of switches in one room is told apart by the side the hero stands on:
// the probe's x or the hero's x, strictly below or above the limit.
enum class Cote : signed char { aucun, sondeAvant, sondeApres, heroAvant, heroApres };

struct Interrupteur {
    int zone = 0;
    int gauche = tous, haut = tous;        // the room: the region's top-left
    Cote cote = Cote::aucun;
    int limite = 0;
    Passage passages[2] = {aucunPassage, aucunPassage};
    int drapeau = 0;                       // flag (zone - 15, drapeau)
    Case contenu = aucuneCase;             // gets content 51 once pressed
    int tuile = 0;                         // ground tile put at `ou`, wall code 0
    Point ou = {0, 0};
    Case cellule = {0, 0};                 // where the switch lies
    bool cache = false;                    // under a liftable with content 50
};

// Every floor switch of the dungeons, zone by zone in the order they are tried.
const std::vector<Interrupteur>& interrupteurs();

// Zone 15, the room whose left is 1280: each switch press puts a pot back at
// one of three spots, and every lift there raises the switch again.
constexpr int zonePots = 15;
constexpr int sallePots = 1280;
constexpr Point spotsPots[3] = {{1312, 272}, {1552, 272}, {1312, 432}};
constexpr Point interrupteurPots = {1552, 432};

// Star switches. Zone 23 flips its floor between two layouts: the switch of
// the room at left 3840 opens the holes of `trousNord` and covers those of
// `trousSud`; the two switches elsewhere do the reverse.
struct Bloc {
    int c, r, w, h;   // tile cells
};
constexpr int zoneEtoiles = 23;
constexpr int salleEtoileNord = 3840;
constexpr Point etoileNord = {4000, 48};
constexpr Point etoilesSud[2] = {{1424, 432}, {1440, 432}};
constexpr Bloc trousNord[6] = {{245, 4, 10, 4}, {102, 66, 2, 3}, {109, 51, 2, 2},
                               {169, 66, 2, 2}, {186, 69, 8, 4}, {249, 66, 2, 2}};
constexpr Bloc trousSud[3] = {{126, 3, 8, 8}, {148, 20, 4, 5}, {186, 62, 8, 4}};
// Zone 25 has one, which opens one block of holes.
constexpr int zoneEtoileTrous = 25;
constexpr Point etoileTrous = {496, 1584};
constexpr Bloc trouEtoile = {31, 108, 3, 3};

// Star switches that lie under the zone's pot or stone: the cell holds
// content 70 until the switch is turned, 71 after, so lifting the object
// again after a room reset shows the switch as it was left.
struct EtoileCachee {
    int zone;
    Point ou;
};
constexpr EtoileCachee etoilesCachees[1] = {{zoneEtoileTrous, etoileTrous}};
constexpr bool etoileCachee(int zone, Point q) {
    for (const EtoileCachee& e : etoilesCachees)
        if (e.zone == zone && e.ou.x / 16 == q.x / 16 && e.ou.y / 16 == q.y / 16) return true;
    return false;
}

}  // namespace niveau

#endif
