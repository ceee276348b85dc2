// Who and what each zone holds when it is loaded in full: enemies, traps,
// items, people and crates, and the few grid cells that go with them, as
// ordered rows. Monde::initMatrice walks the zone's rows in order and places
// every row whose gates hold; make-data lays the maps out so that each row
// stands on ground it can stand on.
//
// Plain C++ on purpose (no SDL): make-data and the tests read it too.
//
// Rows are split over three files by kind of zone: PopulationDehors.cpp (the
// lands, 1 to 14), PopulationDonjons.cpp (15 to 28) and
// PopulationInterieurs.cpp (caves and houses, 29 to 71).
#ifndef POPULATION_H
#define POPULATION_H

#include <vector>

#include "Garde.h"

namespace population {

using namespace gardes;

// The typeObjet of a piece of heart (Objet.h names every kind).
constexpr int typeQuartDeCoeur = 9;

// What a row puts into the game.
enum class Genre : signed char {
    ennemi,    // Jeu::ajouteEnnemi(id, x, y); a turret or orb writes `tuile` under itself
    piege,     // Jeu::ajoutePiege(id, x, y)
    objet,     // Jeu::ajouteObjet(id, x, y, arg, persistant): id is a typeObjet
    pnj,       // Jeu::ajoutePnj(id, x, y, arg): arg is what the person says
    caisse,    // Jeu::ajouteCaisse(id, x, y)
    sol,       // Monde::setValeur(x, y, id, arg): ground tile id, wall code arg
    mur,       // wall code id into the 8 x 8 wall cell holding (x, y)
    contenu,   // content code id into the 16 x 16 cell holding (x, y)
    errant,    // the spot where a rare wanderer drawn for this zone stands
};

struct Ligne {
    int zone;
    Garde g1, g2;   // both must hold
    Genre genre;
    int id;         // ennId, typeObjet, pnjId, crate kind, tile, wall code or content code
    int x, y;       // zone pixels: the element's top-left, or a pixel of the cell written
    int arg;        // objet: its number; pnj: its text; sol: the wall code
    int persistant; // objet: 1 kept by the room reset, 0 not
    int tuile;      // ennemi: ground tile written with wall code 2 at its place, -1 none
};

// ---- rows -------------------------------------------------------------------
constexpr Ligne ennemi(int z, int id, int x, int y, Garde g = {}, Garde g2 = {}) {
    return Ligne{z, g, g2, Genre::ennemi, id, x, y, 0, 0, -1};
}
// A turret or switch orb with the low wall written under it.
constexpr Ligne tireur(int z, int id, int x, int y, int tuile) {
    return Ligne{z, {}, {}, Genre::ennemi, id, x, y, 0, 0, tuile};
}
constexpr Ligne piege(int z, int x, int y) { return Ligne{z, {}, {}, Genre::piege, 51, x, y, 0, 0, -1}; }
constexpr Ligne objet(int z, int type, int x, int y, Garde g = {}, Garde g2 = {}) {
    return Ligne{z, g, g2, Genre::objet, type, x, y, 0, 1, -1};
}
// A piece of heart numbered n, lying there while it has not been taken.
constexpr Ligne quartDeCoeur(int z, int n, int x, int y, int persistant) {
    return Ligne{z, coeurAbsent(n), {}, Genre::objet, typeQuartDeCoeur, x, y, n, persistant, -1};
}
constexpr Ligne pnj(int z, int id, int x, int y, int texte, Garde g = {}, Garde g2 = {}) {
    return Ligne{z, g, g2, Genre::pnj, id, x, y, texte, 0, -1};
}
constexpr Ligne caisse(int z, int type, int x, int y) { return Ligne{z, {}, {}, Genre::caisse, type, x, y, 0, 0, -1}; }
constexpr Ligne sol(int z, int x, int y, int tuile, int murs, Garde g = {}) {
    return Ligne{z, g, {}, Genre::sol, tuile, x, y, murs, 0, -1};
}
constexpr Ligne mur(int z, int x, int y, int code, Garde g = {}) {
    return Ligne{z, g, {}, Genre::mur, code, x, y, 0, 0, -1};
}
constexpr Ligne contenu(int z, int x, int y, int code, Garde g = {}) {
    return Ligne{z, g, {}, Genre::contenu, code, x, y, 0, 0, -1};
}
constexpr Ligne errant(int z, int x, int y, Garde g = {}) { return Ligne{z, g, {}, Genre::errant, 0, x, y, 0, 0, -1}; }

// Rows of each kind of zone, in zone order.
const std::vector<Ligne>& lignesDehors();
const std::vector<Ligne>& lignesDonjons();
const std::vector<Ligne>& lignesInterieurs();

// The rows of a zone in the order they are placed; empty for a zone without
// any. Houses 56 and 70 share the rows of house 52.
struct Plage {
    const Ligne* debut;
    const Ligne* fin;
    const Ligne* begin() const { return debut; }
    const Ligne* end() const { return fin; }
};
Plage lignes(int zone);

// Deep water the maps hold for the swimmers among the rows: w x h tile cells
// from (c, r).
struct Bassin {
    int zone, c, r, w, h;
};
const std::vector<Bassin>& bassins();

// The zones where the rare wanderers may stand.
bool aErrants(int zone);

}  // namespace population

#endif
