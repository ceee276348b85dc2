// The corrections a map load draws from the saved game: chests show open once
// their prize is owned, the passages opened for good open again with the
// switches that opened them, and the small keys not yet taken lie where they
// fell.
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Objet.h"
#include "level/Coffres.h"
#include "level/Corrections.h"
#include "level/Interrupteurs.h"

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

    const int ligne = corrections::ligneDe(zone);
    for (const corrections::Reouverture& o : corrections::reouvertures(zone)) {
        bool fait = o.drapeau < 0 || j->getCoffre(ligne, o.drapeau) != 0;
        for (const gardes::Garde& g : o.conditions) fait = fait && gardes::tient(g, j);
        if (!fait) continue;
        if (o.ancre.type >= 0) {
            passage(o.ancre.c, o.ancre.r, o.ancre.type, zone);
            continue;
        }
        // What the rule that set the flag opened in play.
        const corrections::Ouvreur w = corrections::ouvreur(zone, o.drapeau);
        for (const niveau::Passage& p : w.passages)
            if (p.type >= 0) passage(p.c, p.r, p.type, zone);
        if (const niveau::Interrupteur* i = w.interrupteur) {
            if (i->tuile) setValeur(i->ou.x, i->ou.y, i->tuile, 0);
            if (o.marque == corrections::Marque::S) setMap(i->cellule.c, i->cellule.r, niveau::interrupteurBaisse);
            if (o.marque == corrections::Marque::L) setContenu(i->contenu.c, i->contenu.r, niveau::contenuBaisse);
        }
    }

    // The lists were emptied by whoever loads the zone: the keys go in first.
    for (const corrections::CleAuSol& c : corrections::cles(zone))
        if (j->getCoffre(zone - 15, c.flag) == 0) jeu->ajouteObjet(objCle, c.x, c.y, 0, 1);
}
