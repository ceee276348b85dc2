// The zone's population: the rows of level/Population, placed in order
// through the game's factories, after the draw of the rare wanderers.
#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Plateforme.h"
#include "Statut.h"
#include "level/Population.h"

namespace {

using population::Ligne;

// The three large ghosts, in this order.
const int errants[3] = {19, 24, 35};
constexpr int zonesTirees = 14;

}  // namespace

void Monde::initMatrice(int zone) {
    Joueur* j = jeu->getJoueur();
    if (!j) return;

    // Each ghost not yet in the bestiary draws a land 1..14; a ghost that
    // draws the land of an earlier one stays away, so a spot holds one ghost.
    // While the curse is carried nothing is drawn.
    int tirage[3] = {0, 0, 0};
    if (population::aErrants(zone) && !j->getVraktaven()) {
        for (int k = 0; k < 3; k++) {
            if (j->getEnnemi(errants[k])) continue;
            tirage[k] = plateforme::aleatoire() % zonesTirees + 1;
            for (int a = 0; a < k; a++)
                if (tirage[k] == tirage[a]) tirage[k] = 0;
        }
    }

    // The siege of the plain: its music and the gauge of attackers. While
    // the game is being set up the HUD does not exist yet; Jeu::init switches
    // the gauge on once it does.
    if (zone == 9 && j->getAvancement() == 67) {
        jeu->getAudio()->playSpecial(1);
        if (Statut* s = jeu->getStatut()) s->setJauge(true);
    }

    for (const Ligne& l : population::lignes(zone)) {
        if (!gardes::tient(l.g1, j) || !gardes::tient(l.g2, j)) continue;
        switch (l.genre) {
            case population::Genre::ennemi:
                jeu->ajouteEnnemi(l.id, l.x, l.y, true);
                if (l.tuile >= 0) setValeur(l.x, l.y, l.tuile, 2);
                break;
            case population::Genre::piege: jeu->ajoutePiege(l.id, l.x, l.y, true); break;
            case population::Genre::objet: jeu->ajouteObjet(l.id, l.x, l.y, l.arg, l.persistant); break;
            case population::Genre::pnj: jeu->ajoutePnj(l.id, l.x, l.y, l.arg); break;
            case population::Genre::caisse: jeu->ajouteCaisse(l.id, l.x, l.y); break;
            case population::Genre::sol: setValeur(l.x, l.y, l.id, l.arg); break;
            case population::Genre::mur: setMurs(l.x / 8, l.y / 8, l.id); break;
            case population::Genre::contenu: setContenu(l.x / 16, l.y / 16, l.id); break;
            case population::Genre::errant:
                for (int k = 0; k < 3; k++)
                    if (tirage[k] == zone) jeu->ajouteEnnemi(errants[k], l.x, l.y, true);
                break;
        }
    }
}
