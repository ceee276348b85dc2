// The tests that rows of level data make on the hero's records: a gate reads
// one record and holds when the value lies in a range (or outside it).
// Plain C++ on purpose: make-data and the tests read the rows too.
#ifndef GARDE_H
#define GARDE_H

#include <climits>

class Joueur;

namespace gardes {

// The record of the hero a gate reads.
enum class Lu : signed char {
    rien,        // always holds
    coeur,       // Joueur::getCoeur(i)
    cristal,     // Joueur::hasCristal(i): 1 owned, 0 not
    avancement,  // Joueur::getAvancement()
    abri,        // 1 when the curse is lifted and the progress is exactly 64, else 0
    objet,       // Joueur::hasObjet(i)
    bouteille,   // Joueur::hasBouteille(i)
    melodie,     // Joueur::hasMelodie(i): 1 known, 0 not
    magieMax,    // Joueur::getMagieMax()
    coffre,      // Joueur::getCoffre(i, j)
    cle,         // Joueur::getCle(i, j)
    epee,        // Joueur::getEpee()
    bouclier,    // Joueur::getBouclier()
    ennemiVu,    // Joueur::getEnnemi(i)
};

// Holds when min <= value <= max; with `hors`, when the value lies outside.
struct Garde {
    Lu lu = Lu::rien;
    int i = 0, j = 0;
    int min = 0, max = 0;
    bool hors = false;
};

bool tient(const Garde& g, Joueur* j);

// ---- builders -----------------------------------------------------------------
constexpr int moins = INT_MIN, plus = INT_MAX;
constexpr Garde toujours() { return Garde{}; }
constexpr Garde entre(Lu lu, int i, int min, int max) { return Garde{lu, i, 0, min, max, false}; }
constexpr Garde vaut(Lu lu, int i, int v) { return entre(lu, i, v, v); }
constexpr Garde nonNul(Lu lu, int i) { return Garde{lu, i, 0, 0, 0, true}; }
constexpr Garde coeurAbsent(int n) { return vaut(Lu::coeur, n, 0); }
constexpr Garde coeurPris(int n) { return nonNul(Lu::coeur, n); }
constexpr Garde sansCristal(int i) { return vaut(Lu::cristal, i, 0); }
constexpr Garde avecCristal(int i) { return vaut(Lu::cristal, i, 1); }
constexpr Garde avancement(int min, int max) { return entre(Lu::avancement, 0, min, max); }
constexpr Garde avancementAutreQue(int v) { return Garde{Lu::avancement, 0, 0, v, v, true}; }
constexpr Garde sansObjet(int i) { return vaut(Lu::objet, i, 0); }
constexpr Garde avecObjet(int i) { return nonNul(Lu::objet, i); }
constexpr Garde coffreNul(int r, int n) { return Garde{Lu::coffre, r, n, 0, 0, false}; }
constexpr Garde coffreVaut(int r, int n, int v) { return Garde{Lu::coffre, r, n, v, v, false}; }
constexpr Garde coffreFait(int r, int n) { return Garde{Lu::coffre, r, n, 0, 0, true}; }
constexpr Garde cleEue(int d, int j) { return Garde{Lu::cle, d, j, 0, 0, true}; }
constexpr Garde coffreAutreQue(int r, int n, int v) { return Garde{Lu::coffre, r, n, v, v, true}; }

}  // namespace gardes

#endif
