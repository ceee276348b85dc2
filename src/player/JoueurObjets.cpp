// Item use and melodies: the bow, the grappling line, bombs, the rods, the
// lantern, the bottles and the instrument's three melodies.
#include "Attaques.h"
#include "Audio.h"
#include "Carte.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Plateforme.h"
#include "Projectile.h"
#include "Texte.h"

namespace {
const int coutFleche = 1, coutMagie = 4, coutFlamme = 2;
const int vitesseTir = 8;

// Bottle contents.
const int bouteilleVide = 1, potionRouge = 2, potionVerte = 3, potionBleue = 4;

// Where a shot leaves from, by facing (nord, sud, ouest, est).
const int departFleche[4][2] = {{0, 18}, {2, 7}, {-4, 7}, {4, 7}};
const int departFlamme[4][2] = {{0, -11}, {0, 21}, {-16, 5}, {16, 5}};

// Each melody: its sound and how long the frame loop waits after it.
struct Melodie {
    int son;
    Uint32 duree;
    int attaque;  // its blow over the screen, or -1
};
const Melodie melodies[3] = {
    {sonEnvol, 3500, -1},
    {sonVide, 6500, attaqueMelodie1},
    {sonMasque, 12000, attaqueMelodie2},
};
const int choisie = 2, jouee = 3, connue = 1;

// The song menu's texts.
bool menuMelodies(int id) { return id >= 16 && id <= 35; }

bool vivant(Jeu* jeu, int type1, int type2) {
    Projectile* tete = jeu->getListeProjectiles();
    for (Projectile* p = tete ? tete->getSuivant() : nullptr; p; p = p->getSuivant())
        if (p->getVie() && (p->getType() == type1 || p->getType() == type2)) return true;
    return false;
}
}  // namespace

void Joueur::debout() {
    typeAnim = animImmo;
    animMin = 0;
    animMax = 0;
    anim = 0;
    pousse = 0;
}

void Joueur::tireFleche() {
    if (fleche <= 0) return;
    son(sonShoot);
    int type = objet[invArc] == 2 ? projFleche : projFlecheArg;
    jeu->ajouteProjectile(type, direction, x + departFleche[direction][0], y + departFleche[direction][1],
                          vitesseTir);
    setFleche(fleche - coutFleche);
}

void Joueur::tireMagie() {
    if (magie < coutMagie) return;
    son(sonMagic);
    int type = typeAnim == animBaguetteFeu ? projMagieFeu : projMagieGlace;
    jeu->ajouteProjectile(type, direction, x, y + 8, vitesseTir);
    setMagie(magie - coutMagie);
}

void Joueur::tireGrappin() {
    son(sonTetherline);
    jeu->ajouteProjectile(projGrappin, direction, x + 2, y + (direction == nord ? 14 : 10), vitesseTir);
}

void Joueur::poseBombe() {
    son(sonStamp);
    jeu->ajouteProjectile(projBombe, direction, x, y + 8, 0);
    setBombe(bombe - 1);
    debout();
}

// Without the magic for a flame nothing would ever end the state.
void Joueur::tireLanterne() {
    if (magie < coutFlamme) {
        debout();
        return;
    }
    son(sonBurn);
    jeu->ajouteProjectile(projFeu, direction, x + departFlamme[direction][0], y + departFlamme[direction][1], 0);
    setMagie(magie - coutFlamme);
}

// The refills are set, not added: a potion replaces what was pending.
void Joueur::boit() {
    int b = objetCourant - 9;
    if (b < 0 || b > 2 || bouteille[b] <= bouteilleVide) return;
    int c = bouteille[b];
    if (c == potionRouge || c == potionBleue) boostVie = vieMax - vie;
    if (c == potionVerte || c == potionBleue) {
        boostMagie = magieMax - magie;
        if (boostMagie > 0) son(sonCharge);
    }
    bouteille[b] = bouteilleVide;
}

// What keeps an item state or a melody going may be gone: a room reset
// deletes the hook and the flame, a hit cuts the song short. A melody chosen
// in the song menu left the menu's text state up for the song to take over;
// cut short, nothing else would ever close it.
void Joueur::verifObjets() {
    if ((typeAnim == animGrappin && !vivant(jeu, projGrappin, projGrappin)) ||
        (typeAnim == animLanterne && !vivant(jeu, projFeu, projMagieFeu)))
        setTypeAnim(animImmo);
    if (typeAnim == animMelodie) return;
    for (int& m : melodie) {
        if (m != choisie && m != jouee) continue;
        if (m == choisie && jeu->getText() && menuMelodies(jeu->getTexte()->getId())) jeu->setText(false);
        if (m == jouee && !jeu->getText() && !jeu->getMenu() && !jeu->getTransition()) jeu->setStop(false);
        m = connue;
    }
}

void Joueur::joueMelodie(int i) {
    const Melodie& m = melodies[i];
    int cx = jeu->getPhg(0), cy = jeu->getPhg(1);
    Audio* audio = jeu->getAudio();
    audio->stopMusic();
    plateforme::delai(500);
    son(m.son);
    plateforme::delai(m.duree);
    if (m.attaque >= 0) {
        jeu->testEpee(cx, cy, 320, 240, m.attaque, 999, nord);
    } else if (jeu->isDehors()) {
        son(sonMenu1);
        Keyboard* k = jeu->getKeyboard();
        if (k) {
            k->setMode(modeTelep);
            if (k->getCarte()) k->getCarte()->init();
        }
    }
    audio->replayMusic();
    melodie[i] = connue;
    setTypeAnim(animImmo);
    if (!jeu->getText()) jeu->setStop(false);
}

void Joueur::drawBoire(SDL_Surface* ecran) {
    int px = ecranX(), py = ecranY();
    colle(image, 256, 0, 16, 24, ecran, px, py);
    int f = anim / 3, dy = f == 0 ? 13 : 12;
    if (typeAnim == animBoire) {
        int b = objetCourant - 9;
        int c = b >= 0 && b < 3 ? bouteille[b] : bouteilleVide;
        bool vide = c <= bouteilleVide || f == 2;
        colle(imageObjets, vide ? 96 : 96 + 8 * f, vide ? 0 : 8 * (c - 1), 8, 7, ecran, px + 4, py + dy);
        return;
    }
    colle(imageObjets, 104, 1, 8, 4, ecran, px + 4, py + dy);
    for (int i = 0; i < 3; i++)
        if (melodie[i] == jouee) {
            joueMelodie(i);
            break;
        }
    for (int i = 0; i < 3; i++)
        if (melodie[i] == choisie) {
            melodie[i] = jouee;
            jeu->setText(false);
            jeu->setStop(true);
            break;
        }
}
