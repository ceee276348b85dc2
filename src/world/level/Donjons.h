// The dungeons as the map screen shows them: their names and floors, where
// each floor's plan lies on the dungeon page and which rooms it shows, and
// the compass marks. The game paints the page from these rows and make-data
// draws each plan and cover from the same rows, over the rooms of the zone
// maps, so a plan always matches the rooms the hero walks.
#ifndef DONJONS_H
#define DONJONS_H

#include <string>
#include <vector>

namespace donjons {

constexpr int premierDonjon = 15;
constexpr int dernierDonjon = 28;
// Each room of a dungeon is one 16 x 16 cell of its plan.
constexpr int cellule = 16;
constexpr int largeurSalle = 320;
constexpr int hauteurSalle = 240;

struct Donjon {
    int zone;
    const char* nom;
    int numero;      // the number in the plan's file name
    int bas, haut;   // lowest and highest floor
    int etageBoss;   // where the floor column's boss mark goes
};
// nullptr outside zones 15..28.
const Donjon* donjon(int zone);

// One floor's plan: its point on the page, the room its top-left cell shows,
// and its size in rooms; without a cover the page shows the plan alone, and
// then reads nothing of its first room: the drawing may show other rooms.
struct Plan {
    int zone, etage;
    int x, y;
    int c0, r0;
    int colonnes, lignes;
    bool couverture;
    int cDessin = -1, rDessin = -1;   // the rooms drawn, when not from (c0, r0)

    int largeur() const { return cellule * colonnes; }
    int hauteur() const { return cellule * lignes; }
    // The room the drawing's top-left cell shows.
    int c0Dessin() const { return cDessin >= 0 ? cDessin : c0; }
    int r0Dessin() const { return rDessin >= 0 ? rDessin : r0; }
};
const std::vector<Plan>& plans();
// nullptr for a floor the dungeon does not have.
const Plan* plan(int zone, int etage);
// "data/images/carte/d10e-1.png", or nd... for the cover; "" without a dungeon.
std::string fichierPlan(int zone, int etage, bool couverture);

// What must still be true for a mark to show (the hero's records).
enum class Condition {
    coeur,             // the dungeon's heart container not taken
    coffre,            // chest flag (a, b) still 0
    cristal,           // graal a not owned
    cleBoss,           // the dungeon's boss key not held
    sansEpee,          // no sword yet
    objet,             // item a not owned
    arcSous5,          // bow below level 5
    bouclierSous3,     // shield below level 3
    avancementSous65,  // progress below 65
    toujours,
};

struct Marque {
    int zone, etage;
    bool boss;   // the 8 x 8 boss mark, else the 2 x 2 chest dot
    int x, y;
    Condition condition;
    int a, b;
};
// In drawing order.
const std::vector<Marque>& marques();

constexpr int tailleBoss = 8;
constexpr int tailleCoffre = 2;

}  // namespace donjons

#endif
