// The corrections a map load draws from the saved game: chests show open once
// their prize is owned, and the small keys not yet taken lie where they fell.
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Objet.h"
#include "level/Coffres.h"
#include "level/Corrections.h"

namespace {

const int coffreFerme = 303;
const int coffreOuvert = 304;
const int murPlein = 1;
const int tuniqueDeDepart = 1;

}  // namespace

void Monde::corrigeMap(int zone) {
    Joueur* j = jeu->getJoueur();
    if (!j || zone < 0 || zone > 53) return;

    for (const coffres::Coffre& k : coffres::coffres(zone)) {
        const int air = k.airNul ? 0 : -1;
        if (gardes::tient(k.ouvert, j)) {
            if (!k.fermeSeul) setValeur(16 * k.c, 16 * k.r, coffreOuvert, air, murPlein, 0);
        } else {
            const int texte = k.texteTunique1 && j->getTunique() == tuniqueDeDepart ? k.texteTunique1 : k.texte;
            setValeur(16 * k.c, 16 * k.r, coffreFerme, air, murPlein, texte);
        }
    }

    // The lists were emptied by whoever loads the zone: the keys go in first.
    for (const corrections::CleAuSol& c : corrections::cles(zone))
        if (j->getCoffre(zone - 15, c.flag) == 0) jeu->ajouteObjet(objCle, c.x, c.y, 0, 1);
}
