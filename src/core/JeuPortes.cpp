// Locked dungeon doors: the boss door opens with the dungeon's boss key, which
// is kept; a small-key door spends one key and records a flag so that the
// door opens again at every load of the zone.
#include <vector>

#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "level/Portes.h"

namespace {

// Whether v is a door tile of the group: its first tile, or the one after it
// (the right half, which moves the door one column left).
bool deuxTuiles(const std::vector<int>& groupe, int v, int& droite) {
    for (int t : groupe) {
        if (v == t || v == t + 1) {
            droite = v - t;
            return true;
        }
    }
    return false;
}

bool parmi(const std::vector<int>& groupe, int v) {
    for (int t : groupe)
        if (v == t) return true;
    return false;
}

}  // namespace

void Jeu::ouvrePorteDonjon(int x, int y) {
    // Keys and flags exist for the dungeons only; a door tile elsewhere stays shut.
    if (!isDonjon()) return;
    const int px = x + 7, py = y + 8;
    const int v = monde->motifValue(px, py);
    const int donjon = zone - 15;
    const niveau::TuilesPortes& tuiles = niveau::tuilesPortes();

    int droite = 0;
    if (deuxTuiles(tuiles.boss, v, droite)) {
        if (joueur->getCle(donjon, cleBoss) < 1) return;
        joueur->setCoffre(donjon, 0, 1);
        audio->playSound(sonDoor);
        monde->passage(px / 16 - droite, py / 16 - 1, niveau::passagePorteH);
        return;
    }

    const bool haute = deuxTuiles(tuiles.hautes, v, droite);
    const bool basse = !haute && deuxTuiles(tuiles.basses, v, droite);
    const bool gauche = !haute && !basse && parmi(tuiles.gauches, v);
    const bool aDroite = !haute && !basse && !gauche && parmi(tuiles.droites, v);
    if (!haute && !basse && !gauche && !aDroite) return;

    const int cles = joueur->getCle(donjon, clePetite);
    if (cles < 1) return;
    const bool cote = gauche || aDroite;
    const int g = monde->regionValue(0), h = monde->regionValue(1), b = monde->regionValue(3);
    for (const niveau::DrapeauDePorte& d : niveau::drapeauxDePortes()) {
        if (d.zone != zone || d.cote != cote) continue;
        bool tout = true;
        for (const niveau::Condition& t : d.tests) tout = tout && niveau::vaut(t, g, h, b, joueur->getX());
        if (tout) joueur->setCoffre(donjon, d.drapeau, 1);
    }
    audio->playSound(sonDoor);
    if (cote) {
        const int colonne = gauche ? px / 16 - 1 : (x + 17) / 16 + 2;
        monde->passage(colonne, py / 16 - 1, niveau::passagePorteV);
    } else {
        const int ligne = haute ? py / 16 - 1 : (y + 18) / 16 + 2;
        monde->passage(px / 16 - droite, ligne, niveau::passagePorteH);
    }
    joueur->setCle(donjon, clePetite, cles - 1);
}
