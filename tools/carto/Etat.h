// What the hero holds, as the road and the walk read it: a copy of the
// records of a Joueur, and the tests and gifts of the road's rows on them.
#ifndef CARTO_ETAT_H
#define CARTO_ETAT_H

#include <string>

#include "Sorties.h"

class Joueur;

namespace carto {

// A record of the hero that a row reads or writes.
enum class Champ : signed char {
    avancement, epee, bouclier, tunique, magieMax,
    objet,      // level of objetId i
    cle,        // dungeon key (numDonjon i, cleCarte .. clePetite j)
    coffre,     // chest and event flag (row i, number j)
    coeur,      // heart flag i
    cristal,    // graal i
    melodie,    // melody i known
    bouteille,  // content of bottle i
    cristaux,   // how many graals
    revenants,  // 1 once the three rare ghosts are all in the bestiary
};

// Holds when min <= the record <= max.
struct Borne {
    Champ champ;
    int i, j;
    int min, max;
};

constexpr int sansFin = 1 << 30;
constexpr Borne auMoins(Champ c, int v) { return {c, 0, 0, v, sansFin}; }
constexpr Borne avancement(int v) { return {Champ::avancement, 0, 0, v, v}; }
constexpr Borne avancementAuMoins(int v) { return auMoins(Champ::avancement, v); }
constexpr Borne objet(int i, int niveau = 1) { return {Champ::objet, i, 0, niveau, sansFin}; }
constexpr Borne sansObjet(int i) { return {Champ::objet, i, 0, 0, 0}; }
constexpr Borne coffre(int r, int n) { return {Champ::coffre, r, n, 1, sansFin}; }
constexpr Borne coeur(int i) { return {Champ::coeur, i, 0, 1, 1}; }
constexpr Borne cristal(int i) { return {Champ::cristal, i, 0, 1, 1}; }
constexpr Borne melodie(int i) { return {Champ::melodie, i, 0, 1, 1}; }
constexpr Borne cle(int d, int j) { return {Champ::cle, d, j, 1, sansFin}; }
constexpr Borne revenants() { return {Champ::revenants, 0, 0, 1, 1}; }
// The rare ghosts, by enemy id.
constexpr int idsRevenants[3] = {19, 24, 35};

struct Etat {
    int objets[15] = {};
    int epee = 0, bouclier = 0, tunique = 0, avancement = 0, magieMax = 0;
    bool cristaux[5] = {};
    bool coeurs[29] = {};
    int cles[14][4] = {};
    int coffres[15][35] = {};
    bool melodies[3] = {};
    int bouteilles[3] = {};
    bool malediction = true;   // the curse still carried
    bool revenants = false;    // the three rare ghosts in the bestiary

    static Etat de(Joueur* j);
    int lit(Champ c, int i = 0, int k = 0) const;
    bool tient(const Borne& b) const { return lit(b.champ, b.i, b.j) >= b.min && lit(b.champ, b.i, b.j) <= b.max; }
    // The record as it reads when the bound fails: one short of its least value.
    Etat sans(const Borne& b) const;
    sorties::Fiche fiche() const;
    bool operator==(const Etat& o) const;
    bool operator!=(const Etat& o) const { return !(*this == o); }
};

// Writes a bound's least value into the hero, as the rule that gives it would.
void donne(Joueur* j, const Borne& b);

// "progress 3", "item 8 level 1", "flag (1, 25)": for the reports.
std::string decrit(const Borne& b);

}  // namespace carto

#endif
