/*
 * Decides whether a gate holds by reading one of the hero's records and comparing it with the
 * gate's range.
 */
#include "Garde.h"

#include "Joueur.h"

namespace gardes {

namespace {

int valeur(const Garde& g, Joueur* j) {
    switch (g.lu) {
        case Lu::rien: return 0;
        case Lu::coeur: return j->getCoeur(g.i);
        case Lu::cristal: return j->hasCristal(g.i) ? 1 : 0;
        case Lu::avancement: return j->getAvancement();
        case Lu::abri: return !j->getVraktaven() && j->getAvancement() == 64 ? 1 : 0;
        case Lu::objet: return j->hasObjet(g.i);
        case Lu::bouteille: return j->hasBouteille(g.i);
        case Lu::melodie: return j->hasMelodie(g.i) ? 1 : 0;
        case Lu::magieMax: return j->getMagieMax();
        case Lu::coffre: return j->getCoffre(g.i, g.j);
        case Lu::cle: return j->getCle(g.i, g.j);
        case Lu::epee: return j->getEpee();
        case Lu::bouclier: return j->getBouclier();
        case Lu::ennemiVu: return j->getEnnemi(g.i);
    }
    return 0;
}

}  // namespace

bool tient(const Garde& g, Joueur* j) {
    // Returns before j is used, so a default gate holds whatever the hero's state.
    if (g.lu == Lu::rien) return true;
    const int v = valeur(g, j);
    // Comparing with hors flips the answer: coffreFait has range 0..0 and hors set, so a flag of 1
    // holds and 0 fails.
    return (v >= g.min && v <= g.max) != g.hors;
}

}  // namespace gardes
