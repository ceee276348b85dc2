// Equipment pictures and the hero's looks: the normal form, the rabbit and
// the cursed form Vrak-Taven with its anger gauge; the life setter and the
// freeze.
#include "Attaques.h"
#include "Audio.h"
#include "Bouclier.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Plateforme.h"

namespace {
// Keeps the hero's pictures in step with his equipment and form, and drives the change of form
// from his life and anger. The equipment setters store the number, release the old picture and
// load the one that suits vrak, so setVrak changes the flag first and then runs them again. The
// gauge, crystal, enemy and life setters all go through setVrak to start or end the form.
const std::string dossier = "data/images/taven/";
// Smoke and ice effects (projectile kinds).
}  // namespace

// In the cursed form the picture depends on the mask, not on n, but n is still stored, so the
// right sword returns when the form ends. With 0 the picture stays null.
void Joueur::setEpee(int n) {
    epee = n;
    if (imageEpee) SDL_FreeSurface(imageEpee);
    imageEpee = nullptr;
    if (n == 0) return;
    std::string nom = vrak ? (objet[invMasque] == 2 ? "epeeVrak2" : "epeeVrak") : "epee" + std::to_string(n);
    imageEpee = plateforme::chargeImage(dossier + nom + ".png", true);
}

void Joueur::setBouclier(int n) {
    bouclier = n;
    delete sprBouclier;
    sprBouclier = nullptr;
    calculDef();
    if (n == 0) return;
    std::string nom = vrak ? (objet[invMasque] == 2 ? "bouclierVrak2" : "bouclierVrak") : "bouclier" + std::to_string(n);
    sprBouclier = new Bouclier(plateforme::chargeImage(dossier + nom + ".png", true), vrak ? 10 : n);
}

void Joueur::setTunique(int n) {
    tunique = n;
    if (image) SDL_FreeSurface(image);
    image = plateforme::chargeImage(dossier + (vrak ? std::string("vraktaven") : "taven" + std::to_string(n)) + ".png",
                                    true);
    calculDef();
}

void Joueur::setVrak(bool b) {
    // Setting the same form again must not reload pictures or repeat the smoke and text.
    if (vrak == b) return;
    vrak = b;
    setTunique(tunique);
    if (epee) setEpee(epee);
    if (bouclier) setBouclier(bouclier);
    jeu->ajouteProjectile(projExploVrak, direction, x - 6, y - 1, 0);
    if (!b) return;
    if (jeu->isVillage(x, y)) jeu->ecrit(130, true, true, 8, 152, 304, 80);
    else if (tutoriel == 0 || tutoriel == 1) jeu->ecrit(393, true, true, 8, 152, 304, 80);
}

void Joueur::setVrakjauge(int n) {
    vrakjauge = n;
    if (n <= 0) {
        vrakjauge = 0;
        if (vrak) setVrak(false);
    }
    if (vrakjauge >= vrakmax) {
        vrakjauge = vrakmax;
        if (!vrak) setVrak(true);
    }
}

// Reaching 26 ends the form and clears vraktaven, after which setVie no longer builds anger.
void Joueur::setVrakmax(int n) {
    vrakmax = n;
    if (n < 26) return;
    if (vrak) setVrak(false);
    vraktaven = false;
}

void Joueur::setEnnemi(int i) {
    if (i < 0 || i >= 77) return;
    if (vrak && vraktaven) {
        vrakjauge--;
        if (vrakjauge <= 0) {
            vrakjauge = 0;
            setVrak(false);
        }
    }
    ennemi[i] = 1;
}

// Call it once per crystal: each call adds 5 to the maximum, even for one already held.
void Joueur::setCristal(int i) {
    if (i < 0 || i >= 5) return;
    cristal[i] = 1;
    setVrakmax(vrakmax + 5);
    vrakjauge = 0;
    setVrak(false);
}

void Joueur::setVie(int n) {
    // Anger comes first, so a fatal blow still turns him.
    if (vraktaven && !vrak && n < vie) {
        // The blow counts in full, even past zero: with 3 life left, setVie(-2) adds 5 anger.
        vrakjauge += vie - n;
        if (vrakjauge >= vrakmax) {
            vrakjauge = vrakmax;
            setVrak(true);
        }
    }
    vie = n < 0 ? 0 : (n > vieMax ? vieMax : n);
    if (vie > 0 && vie < vieMax / 3) son(sonDanger);
    if (vie == 0) {
        charge = 0;
        setTypeAnim(animMort);
        jeu->getAudio()->playSpecial(specialMort);
    }
}

void Joueur::mortel() { setVie(0); }

void Joueur::setLapin() {
    if (!lapin) {
        setTypeAnim(animImmo);
        jeu->ajouteProjectile(projExploLapin, direction, x - 6, y - 1, 0);
        invincible = 0;
    }
    lapin = true;
}

// A second call while frozen restarts the count at 30 without adding another ice effect.
void Joueur::geler() {
    if (gel == 0) jeu->ajouteProjectile(projGel, nord, x - 13, y - 6, 0);
    gel = 30;
    immo = true;
    invincible = 0;
}
