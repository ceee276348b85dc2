// Reading signs, talking to people and opening chests; the chest game of
// house 47 is settled here when its first chest is opened.
#include "Audio.h"
#include "Coffres.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Pnj.h"

namespace {

// Tile numbers that lire accepts as signs. A tile not listed here shows no text as a sign, even if
// its cell has content.
const int panneaux[] = {33, 34, 36, 160, 161, 193, 560, 561, 2324, 4093, 4095, 4097};

bool estPanneau(int t) {
    for (int p : panneaux)
        if (p == t) return true;
    return false;
}

}  // namespace

// Probes a single point just outside the hero on the side he faces, then tries a sign, a chest and
// finally the people. The first one that matches ends the call.
void Jeu::lire() {
    if (!joueur || !monde) return;
    const int x = joueur->getX(), y = joueur->getY();
    const Direction d = joueur->getDirection();
    int px = 0, py = 0;
    switch (d) {
        case nord: px = x + 8, py = y + 3; break;
        case sud: px = x + 8, py = y + 26; break;
        case ouest: px = x - 3, py = y + 16; break;
        // For a hero at (100, 50) facing east, the probe is (118, 66).
        case est: px = x + 18, py = y + 16; break;
    }
    const int k = monde->contenuValue(px, py);
    const int t = monde->motifValue(px, py);
    const int m = monde->murValue(px, py);

    // Signs and chests answer only from below.
    if (m != 0 && k != 0 && d == nord && estPanneau(t)) {
        ecrit(k);
        return;
    }
    if (m != 0 && t == coffreFerme && d == nord) {
        // Content equal to the closed chest's own number only shows that text, and the chest stays
        // shut.
        if (k == coffreFerme) {
            ecrit(coffreFerme);
        } else if (k != 0 && k != gainCoffres) {
            // The open tile is written before the find is announced, so the next reading no longer
            // sees coffreFerme and cannot give the content twice.
            monde->setValeur(px, py, coffreOuvert, -1, 1, 0);
            trouve(k);
        } else if (zone == zoneJeuCoffres && listePnjs && listePnjs->getSuivant()) {
            Pnj* gardien = listePnjs->getSuivant();
            // All nine chests open at once, which leaves one pick per game. k was read before
            // these writes, so they cannot change the result.
            for (int c = 0; c < 9; c++) monde->setValeur(coffreJeuX(c), coffreJeuY(c), coffreOuvert, -1, 1, 0);
            if (k == gainCoffres) {
                gardien->setMessage(299);
                joueur->setCoeur(28);
                trouve(gainCoffres);
            } else {
                gardien->setMessage(300);
                ecrit(304);
            }
        }
        return;
    }

    if (!listePnjs) return;
    // The walk starts after the list head, so the first node ajoutePnj stores is never spoken to.
    for (Pnj* p = listePnjs->getSuivant(); p; p = p->getSuivant()) {
        if (p->getVie() <= 0) continue;
        SDL_Rect* b = p->getZoneBase()->getZone();
        // The box starts at the person's own position and adds the base zone's offset to its far
        // edge. At x = 100 with b->x = 2 and b->w = 12, it covers 100 to 113.
        if (p->getX() <= px && px < p->getX() + b->x + b->w && p->getY() <= py && py < p->getY() + b->y + b->h) {
            // A person with no text says nothing: no empty box stops play.
            if (p->getMessage() != 0) ecrit(p->getMessage());
            return;
        }
    }
}

// One number serves both as the text to show and as the find passed to the hero, so the two
// numberings must agree.
void Jeu::trouve(int id) {
    ecrit(id);
    joueur->setTrouve(id);
    audio->playSound(sonHappy, 2);
}
