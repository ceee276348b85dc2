// The hero over the terrain: tested steps, the start of a push, conveyors,
// ice, deep water, and being put back at the zone's entry point.
#include <cstdlib>

#include "Attaques.h"
#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Statut.h"

namespace {
// Conveyor tiles: up, down, left, right.
const int tapisHaut = 3400, tapisBas = 3404, tapisGauche = 3408, tapisDroite = 3412;

// Keypad layout: 1 2 3 / 4 0 5 / 6 7 8.
int codeGlisse(int dx, int dy) {
    static const int codes[3][3] = {{1, 2, 3}, {4, 0, 5}, {6, 7, 8}};
    return codes[(dy > 0) - (dy < 0) + 1][(dx > 0) - (dx < 0) + 1];
}
}  // namespace

// A blocked input step on dry ground starts the push counter.
bool Joueur::peutPousser(int mode) {
    return mode == 1 && pousse == 0 && charge == 0 && objetPorte == 0 && !lapin && typeAnim != animTouche &&
           !jeu->isGlace(x, y + 8, 16, 16) && !jeu->isWater(x, y + 8, 16, 16);
}

int Joueur::moveX(int dx, int mode) { return pasTeste(dx, 0, mode); }
int Joueur::moveY(int dy, int mode) { return pasTeste(0, dy, mode); }

// One step along one axis: inside the region, clear of people, allowed by
// the rules; a refused input step may start a push.
int Joueur::pasTeste(int dx, int dy, int mode) {
    Monde* monde = jeu->getMonde();
    bool dedans = dx ? x + dx > monde->regionValue(0) && x + dx + 16 < monde->regionValue(2)
                     : y + dy > monde->regionValue(1) && y + dy + 16 < monde->regionValue(3);
    if (!dedans || jeu->isPnj(x + dx, y + 8 + dy, 16, 16, 0)) return 0;
    if (jeu->verifZoneJoueur(x + dx, y + 8 + dy, 16, 16, mode)) {
        x += dx;
        y += dy;
        pas = std::abs(dx + dy);
        pousse = 0;
        return 1;
    }
    if (peutPousser(mode)) pousse = 1;
    return 0;
}

// Whether any of the six points of his body lies on that conveyor tile.
int Joueur::surTapis(int code) {
    static const int points[6][2] = {{0, 8}, {8, 8}, {15, 8}, {0, 22}, {8, 22}, {15, 22}};
    Monde* monde = jeu->getMonde();
    for (const auto& p : points)
        if (monde->motifValue(x + p[0], y + p[1]) == code) return 1;
    return 0;
}

void Joueur::testTapis() {
    if (typeAnim == animChute || typeAnim == animSouleve) return;
    int ax = x, ay = y;
    int centre = jeu->getMonde()->motifValue(x + 8, y + 20);
    if (centre >= 3400 && centre <= 3415) {
        switch (centre) {
            case tapisHaut: moveY(-2, 2); break;
            case tapisBas: moveY(2, 2); break;
            case tapisGauche: moveX(-2, 2); break;
            case tapisDroite: moveX(2, 2); break;
            default: break;
        }
    } else {
        if (surTapis(tapisHaut)) moveY(-2, 2);
        if (surTapis(tapisBas)) moveY(2, 2);
        if (surTapis(tapisGauche)) moveX(-2, 2);
        if (surTapis(tapisDroite)) moveX(2, 2);
    }
    if (x != ax || y != ay) jeu->testFin();
}

// Every change of direction on ice carries him on the old way for elan / 4
// frames at his last step size.
void Joueur::glisser() {
    if (jeu->getStop()) return;
    if ((typeAnim != animImmo && typeAnim != animMarche) || !jeu->isGlace(x, y, 16, 16)) {
        elan = 0;
        elanReste = 0;
        return;
    }
    int avant = dirGlisse;
    dirGlisse = codeGlisse(x - xAvant, y - yAvant);
    if (elanReste == 0) {
        if (dirGlisse == avant) {
            elan = elan + 4 > 64 ? 64 : elan + 4;
            return;
        }
        dirElan = avant;
        elanReste = elan;
    }
    if (elanReste < 4) return;
    elanReste -= 4;
    if (dirElan == 1 || dirElan == 4 || dirElan == 6) moveX(-pas, 2);
    if (dirElan == 3 || dirElan == 5 || dirElan == 8) moveX(pas, 2);
    if (dirElan >= 1 && dirElan <= 3) moveY(-pas, 2);
    if (dirElan >= 6 && dirElan <= 8) moveY(pas, 2);
    jeu->testFin();
}

void Joueur::bigPlouf() {
    if (typeAnim == animFlotte || typeAnim == animNage || typeAnim == animNoyade || typeAnim == animTouche) return;
    if (plouf == 0) jeu->ajouteProjectile(projPlouf, direction, x, y, 0);
    plouf = 1;
    if (vie <= 0) return;
    setTypeAnim(objet[invPalmes] && !lapin ? animFlotte : animNoyade);
}

bool Joueur::verifZone() { return jeu->isNotFull(x, y + 8, 16, 16); }

void Joueur::restoreEmpl() {
    if (jeu->getZone() == 26 && coffre[11][24]) {
        xDep = 1112;
        yDep = 1640;
        dirDep = nord;
    }
    x = xDep;
    y = yDep;
    direction = dirDep;
    invincible = 1;
    plouf = 0;
    reprend();
}

void Joueur::revie() {
    Audio* audio = jeu->getAudio();
    audio->stopSpecial();
    invisible = false;
    if (avancement == 67 && jeu->getZone() == 9) audio->playSpecial(specialBoss);
    mort++;
    x = xDep;
    y = yDep;
    direction = dirDep;
    vie = vieMax;
    invincible = 1;
    plouf = 0;
    boostVie = 0;
    boostMagie = 0;
    lapin = false;
    reprend();
}

// Standing at the entry point again: the boss gauge hidden, the zone reloaded
// whole and the per-step rules run.
void Joueur::reprend() {
    if (jeu->getStatut()) jeu->getStatut()->setJauge(false);
    setTypeAnim(animImmo);
    resetHistorique();
    jeu->videListes();
    jeu->getMonde()->changeZone(jeu->getZone());
    jeu->testFin();
}
