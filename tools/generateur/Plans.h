// The dungeons' plans: which rooms exist and how each wall between two
// neighbouring rooms is crossed. make-data lays the dungeon maps out from
// them; the doors, cracks and switches themselves come from the level-data
// rows, and a plan only says where they stand, so a test can hold the two
// together.
//
// A plan is drawn as text, one line per row of rooms and one between two:
//   line 2j, column 2i      room (i, j): '#' no room, any other letter a room;
//                           'm' takes the stairs up, 'd' the stairs down, 'e' both
//                           (a plan without them lays each stairs row's tile in
//                           the first room that takes it)
//   line 2j, column 2i + 1  the wall between rooms (i, j) and (i + 1, j)
//   line 2j + 1, column 2i  the wall between rooms (i, j) and (i, j + 1)
// A wall reads:
//   ' '  shut               '-' or '|'  an opening (side wall or top/bottom wall)
//   '='  no wall: both rooms belong to one area
//   'w'  (top/bottom only) both rooms belong to one area, and a wall runs
//        across its floor a tile below their line, dividing its two halves
//   'k'  a door a small key opens        'B'  the boss door
//   'f'  a crack bombs open              's'  a doorway a switch, a torch set or a room event opens
// Line 2j + 1 puts a ' ' or a '+' between two walls (column 2i + 1); it means nothing.
#ifndef GENERATEUR_PLANS_H
#define GENERATEUR_PLANS_H

#include <map>
#include <string>
#include <vector>

#include "level/Donjons.h"
#include "level/Lieux.h"

namespace plans {

struct Plan {
    int zone = 0;
    int nx = 0, ny = 0;   // rooms across and down: the zone's size in rooms
    std::vector<std::string> lignes;

    bool salle(int i, int j) const;
    // Room (i, j) takes a stairs tile up (monte) or down.
    bool escalier(int i, int j, bool monte) const;
    bool marqueEscaliers() const;
    // The wall between room (i, j) and its neighbour to the east (est) or to the south; ' ' outside the plan.
    char murEst(int i, int j) const;
    char murSud(int i, int j) const;
};

// The zone's plan, or nullptr while none is drawn: then every room exists
// and every neighbour opens.
const Plan* plan(int zone);

// A text that says what is wrong with the drawing (its size, a letter that
// means nothing); "" when it reads.
std::string verifieDessin(const Plan& p);

// The room boundary a doorway goes through: 'H' between rooms (i, j - 1) and
// (i, j), 'V' between (i - 1, j) and (i, j).
struct Frontiere {
    char sens;
    int i, j;
    bool operator==(const Frontiere& f) const { return sens == f.sens && i == f.i && j == f.j; }
};
Frontiere frontiere(const niveau::Passage& p);
// The plan's letter on that boundary.
char marque(const Plan& p, const Frontiere& f);

// The letter each gated wall of the zone's rows needs, by {sens, i, j}: the
// boss door over a small-key door over a crack over a doorway some other rule opens.
std::map<std::vector<int>, char> portesDesLignes(int zone);

// The floor room (i, j) stands on: the floor whose plan on the dungeon page
// shows it, or for a room the page leaves out, its block's floor; nullptr for none.
const donjons::Plan* etage(int zone, int i, int j);

// A first drawing for the zone: the rooms the dungeon page shows, the areas
// whole, each row's door on its wall and every other wall open.
std::vector<std::string> esquisse(int zone);

// Each zone's drawing, one file per dungeon; an empty drawing is no plan.
std::vector<std::string> dessin15();
std::vector<std::string> dessin16();
std::vector<std::string> dessin17();
std::vector<std::string> dessin18();
std::vector<std::string> dessin19();
std::vector<std::string> dessin20();
std::vector<std::string> dessin21();
std::vector<std::string> dessin22();
std::vector<std::string> dessin23();
std::vector<std::string> dessin24();
std::vector<std::string> dessin25();
std::vector<std::string> dessin26();
std::vector<std::string> dessin27();
std::vector<std::string> dessin28();

}  // namespace plans

#endif
