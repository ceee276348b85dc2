// The boss room of each dungeon and the cells of the scripted room events:
// the door that shuts behind the hero (open in the maps but where the boss
// door stands on it), the exit that opens after the reward, the room above
// zone 16's boss room, zone 23's guardian room and zone 25's hidden teleporter;
// the other teleporters.
#ifndef NIVEAU_SALLESBOSS_H
#define NIVEAU_SALLESBOSS_H

#include <vector>

#include "Lieux.h"

namespace niveau {

// What says the boss of the room is beaten.
enum class Fait : signed char {
    cristal,      // graal n won
    bombes,       // the bomb bag owned
    grappin,      // the grappling line owned
    arcDore,      // the bow at level 5
    avancement,   // the story's progress equal to n (the room shuts only below n)
    drapeau,      // flag (zone - 15, n) set
};

enum class MusiqueBoss : signed char { boss, bossM, aucune };

// When the exit in the room's top wall opens.
enum class Sortie : signed char {
    aucune,   // the room's exit is a cleared-room door (Portes.h)
    coeur,    // the dungeon's heart container taken
    fait,     // the boss beaten
};

struct SalleBoss {
    int zone;
    int gauche, haut;      // the room
    Fait fait;
    int n;
    Point porte;           // P: the bottom-wall door, open tile while open
    int ouverte;           // the open tile at P
    int fermee;            // T: the shut door is T..T+3
    MusiqueBoss musique;
    Passage rouvre;        // opened again once the boss is beaten
    Sortie sortie;
    Point sondeSortie;
    int sortieFermee;      // the closed tile at the exit's probe
    Passage sorties[2];
};
const std::vector<SalleBoss>& sallesBoss();
// The row of a zone; nullptr outside the dungeons.
const SalleBoss* salleBoss(int zone);

// Zone 16: the room above the boss room opens its bottom door once the bomb bag is owned.
constexpr int zoneAntichambre = 16;
constexpr Point salleAntichambre = {3840, 960};
constexpr Point sondeAntichambre = {3984, 1168};
constexpr int fermeeAntichambre = 1450;
constexpr Passage porteAntichambre = {249, 75, passagePorteH};

// Zone 23: the guardian's room shuts behind the hero and stays shut.
constexpr int zoneGardien = 23;
constexpr Point salleGardien = {2560, 0};
constexpr Point porteGardien = {2704, 208};
constexpr int ouverteGardien = 2838;
constexpr int fermeeGardien = 2886;

// Zone 25: the arena's music, and the teleporter that appears after the boss.
constexpr int zoneArene = 25;
constexpr Point salleArene = {2880, 0};
constexpr Point teleporteurArene = {3056, 112};
// The teleporter of the room above the entrance, which leads into the arena.
constexpr Point teleporteurVersArene = {720, 1296};
constexpr int couvreTeleporteur = 3416;
constexpr int teleporteur = 3417;

// Zone 26: the boss greets the hero in the room before his.
constexpr int zoneAccueil = 26;
constexpr Point salleAccueil = {4800, 240};
constexpr int drapeauAccueil = 24;   // set once the greeting's texts end

// Zone 26: the maze's teleporters, in the one room of its floor from which
// every jump they draw stays on that floor and inside the zone.
constexpr int zoneDedale = 26;
constexpr Point teleporteursDedale[] = {{3280, 1248}, {3424, 1248}};

// Zone 28: the teleporter behind the boss door, to the storm room.
constexpr int zoneTour = 28;
constexpr Point teleporteurTour = {160, 2032};

}  // namespace niveau

#endif
