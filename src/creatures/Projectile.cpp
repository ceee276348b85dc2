/*
 * Flies, animates, draws and strikes with what is shot, thrown or set down, and plays short
 * effects such as splashes and blasts. A type number picks a row of `genres`, which changeType()
 * copies into the object, at creation and again when fire magic becomes a standing fire. Each
 * frame dessine() makes up to `vitesse` one-pixel calls to move(), each followed by attaque()
 * where the height allows, then draws and lets anime() advance the clock. fin() decides what a
 * blocked or spent flight turns into. Setting `vie` to 0 ends an element, and the walk in draw()
 * takes it out.
 */
#include "Projectile.h"

#include <algorithm>

#include "Attaques.h"
#include "Audio.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Parcours.h"
#include "Plateforme.h"
#include "Vol.h"

namespace {
const int aucun = -1;

// The position is an offset from the sprite's top left corner.
struct Boite {
    int x, y, w, h;
};

// Everything a kind is made with: its picture and cell size, its hit box
// (flying up or down, then sideways), its last animation step and step
// length, its range (launched up, then otherwise), its creation sound and
// what it strikes with.
struct Genre {
    const char* image;
    int w, h;
    Boite vertical, horizontal;
    int animMax, vanim;
    // 0 means no limit. The first value serves the directions other than nord: a thrown object
    // gets 64 pixels, but 56 when launched upward.
    int portee, porteeNord;
    int son;
    int attaque, force;
};

// The box is the whole cell whichever way it flies, and the zero range lets it go on until
// something stops it.
Genre plein(const char* image, int w, int h, int animMax = 0, int vanim = 120, int son = aucun, int attaque = aucun,
            int force = 0) {
    return {image, w, h, {0, 0, w, h}, {0, 0, w, h}, animMax, vanim, 0, 0, son, attaque, force};
}
// The box is narrow across the flight: 7 pixels wide going up or down, 7 high going sideways.
Genre fleche(const char* image, int force) {
    return {image, 16, 16, {4, 0, 7, 16}, {0, 4, 16, 7}, 0, 120, 0, 0, aucun, attaqueFleche, force};
}
Genre lance(int force) {
    return {"data/images/taven/objets.png", 16, 16, {0, 0, 16, 16}, {0, 0, 16, 16}, 0, 120, 64, 56, aucun,
            attaqueLance, force};
}
const Genre rien = {nullptr, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 120, 0, 0, aucun, aucun, 0};

// The row number is the type itself, so rows must keep the order of the projectile constants; the
// `rien` rows hold the place of numbers without a picture.
const Genre genres[27] = {
    rien,
    fleche("data/images/objet/projectiles.png", 2),
    fleche("data/images/objet/projectilesarg.png", 5),
    {"data/images/objet/grappin.png", 12, 12, {0, 0, 12, 8}, {0, 0, 8, 12}, 0, 120, 208, 208, aucun,
     attaqueGrappin, 1},
    plein("data/images/objet/bombe.png", 16, 16, 30, 120, aucun, attaqueExplosion, 5),
    plein("data/images/objet/magie.png", 17, 17, 0, 120, aucun, attaqueFeu, 3),
    plein("data/images/objet/magie.png", 17, 17, 0, 120, aucun, attaqueGlace, 3),
    plein("data/images/objet/feu.png", 16, 16, 5, 120, aucun, attaqueFeu, 1),
    plein("data/images/objet/plouf.png", 16, 16, 3, 40, sonPlouf),
    plein("data/images/objet/buisson.png", 27, 43, 6, 120, sonBuisson),
    plein("data/images/objet/buisson.png", 27, 43, 6, 120, sonBuisson),
    plein("data/images/objet/buisson.png", 27, 43, 6, 120, sonBuisson),
    plein("data/images/objet/buisson.png", 27, 43, 6, 120, sonBuisson),
    rien,
    rien,
    plein("data/images/ennemi/explo.png", 28, 28, 6, 60),
    plein("data/images/taven/exploLapin.png", 28, 28, 3, 60),
    plein("data/images/taven/exploVrak.png", 28, 28, 3, 60),
    rien,
    plein("data/images/taven/gel.png", 42, 36),
    plein("data/images/taven/splash.png", 32, 32, 4),
    lance(1),
    lance(1),
    lance(2),
    lance(1),
    lance(2),
    lance(4),
};

// The blast of a bomb, and the last frames of a breaking object.
const int pasExplosion = 30, tailleExplosion = 32;
const int finCasse = 4;

// Kinds outside the table are made with nothing.
const Genre& genre(int t) { return genres[t >= 0 && t < 27 ? t : 0]; }

int pasX(Direction d) { return d == ouest ? -1 : d == est ? 1 : 0; }
int pasY(Direction d) { return d == nord ? -1 : d == sud ? 1 : 0; }
}  // namespace

Projectile::Projectile(Jeu* jeu, int t, Direction dir, int i, int j, int v)
    : gpJeu(jeu), type(0), direction(dir), x(i), y(j), anim(0), animMax(0), vanim(120), vie(1), hauteur(0),
      vitesse(v), image(nullptr), sens(1), dist(0), portee(0), w(0), h(0), boiteX(0), boiteY(0), boiteW(0),
      boiteH(0), lastTime(0) {
    // `direction` and a null `image` must be set before this call: it picks box and range by the
    // direction and frees the image it finds.
    changeType(t);
    lastTime = plateforme::ticks();
    // Put down rather than thrown: it breaks where it lies.
    if (estLance() && vitesse == 0) casse();
}

Projectile::~Projectile() {
    if (image) SDL_FreeSurface(image);
}

// Position, `anim`, `dist` and `vitesse` are left alone, so a caller that wants the new kind to
// stand still must zero `vitesse` itself. The object owns its image, which is freed here or in the
// destructor.
void Projectile::changeType(int t) {
    type = t;
    if (image) SDL_FreeSurface(image);
    image = nullptr;
    const Genre& g = genre(t);
    if (t > 0 && g.image) image = plateforme::chargeImage(g.image, true);
    w = g.w;
    h = g.h;
    const Boite& b = direction == nord || direction == sud ? g.vertical : g.horizontal;
    boiteX = b.x;
    boiteY = b.y;
    boiteW = b.w;
    boiteH = b.h;
    animMax = g.animMax;
    vanim = g.vanim;
    portee = direction == nord ? g.porteeNord : g.portee;
    if (g.son != aucun) gpJeu->getAudio()->playSound(g.son);
}

bool Projectile::estFleche() { return type == projFleche || type == projFlecheArg; }
bool Projectile::estLance() { return type >= projObjet && type < projObjet + 6; }

// The point 4 pixels inside the leading side of the box.
void Projectile::pointe(int& px, int& py) {
    // The far sides subtract 5 because the last pixel of the box is at its size minus 1. An arrow
    // flying est has the box {0, 4, 16, 7}, so its point is (x + 11, y + 7).
    int gx = x + boiteX, gy = y + boiteY;
    switch (direction) {
        case nord: px = gx + boiteW / 2, py = gy + 4; break;
        case sud: px = gx + boiteW / 2, py = gy + boiteH - 5; break;
        case ouest: px = gx + 4, py = gy + boiteH / 2; break;
        case est: px = gx + boiteW - 5, py = gy + boiteH / 2; break;
    }
}

void Projectile::casse() {
    // Step 0 is the whole object, so breaking starts at 1. The nonzero animMax tells blit() to
    // show the pieces and lets anime() end the object after step 4.
    anim = 1;
    animMax = finCasse;
    vitesse = 0;
    gpJeu->getAudio()->playSound(sonCasse);
    lastTime = plateforme::ticks();
}

int Projectile::attaque() {
    const Genre& g = genre(type);
    if (g.attaque == aucun) return 0;
    int bx = x + boiteX, by = y + boiteY;
    switch (type) {
        case projFleche:
        case projFlecheArg:
        case projGrappin: {
            // The hook strikes only on its way out; a hit sends it home instead of ending it.
            if (type == projGrappin && sens != 1) return 0;
            int px, py;
            pointe(px, py);
            int r = gpJeu->testEpee(px, py, 1, 1, g.attaque, g.force, direction);
            if (r && type == projGrappin) sens = 2;
            else if (r) vie = 0;
            return r;
        }
        case projBombe: {
            // Before the blast step the bomb strikes nothing; during it, the call made on each
            // frame tests the box that anime() has enlarged.
            if (anim != pasExplosion) return 0;
            int r = gpJeu->testEpee(bx, by, boiteW, boiteH, g.attaque, g.force, direction);
            gpJeu->testDegat(bx, by, boiteW, boiteH, g.attaque, g.force, direction, 16);
            return r;
        }
        default: {
            int r = gpJeu->testEpee(bx, by, boiteW, boiteH, g.attaque, g.force, direction);
            if (!r) return 0;
            if (type == projMagieFeu) {
                changeType(projFeu);
                // A zero speed also ends the step loop in dessine(), which then calls attaque()
                // again in the same frame, now as a fire of force 1 instead of 3.
                vitesse = 0;
                gpJeu->getAudio()->playSound(sonBurn);
            } else if (type == projMagieGlace) {
                vie = 0;
            } else if (estLance() && vitesse != 0) {
                // Pieces keep striking while they fly apart; the speed test above stops such a hit
                // from starting the breaking over.
                casse();
            }
            return r;
        }
    }
}

void Projectile::grappinFini() {
    vie = 0;
    Joueur* j = gpJeu->getJoueur();
    // The hero is let go only if he is still in the hook pose; another animation that has taken
    // over is left to run.
    if (j->getTypeAnim() == animGrappin) j->setTypeAnim(animImmo);
}

void Projectile::fin() {
    if (estFleche()) {
        // A nonzero animMax marks the arrow as stuck: move() no longer shifts it, and anime()
        // plays steps 1 to 5 before ending it.
        anim = 1;
        animMax = 5;
    } else if (type == projGrappin) {
        sens = 2;
    } else if (type == projMagieFeu) {
        changeType(projFeu);
        vitesse = 0;
        gpJeu->getAudio()->playSound(sonBurn);
    } else if (estLance()) {
        // Water and void matter only to an object that has spent its whole range; one stopped
        // short by a wall or the region's edge breaks there.
        bool auBout = dist >= portee;
        if (auBout && gpJeu->isWater(x, y, w, h)) {
            vie = 0;
            gpJeu->ajouteProjectile(projPlouf, direction, x, y, 0);
        } else if (auBout && gpJeu->isVide(x, y, w, h)) {
            vie = 0;
            gpJeu->getAudio()->playSound(sonTombe);
        } else {
            casse();
        }
    } else {
        vie = 0;
    }
}

void Projectile::move(int dx, int dy) {
    if (estFleche() && animMax > 0) return;  // stuck
    Monde* m = gpJeu->getMonde();
    int gx = x + boiteX + dx, gy = y + boiteY + dy;
    // The whole box, taken after the step, must lie strictly inside the region.
    if (!(m->regionValue(0) < gx && gx + boiteW < m->regionValue(2) && m->regionValue(1) < gy &&
          gy + boiteH < m->regionValue(3))) {
        fin();
        return;
    }
    if (type == projGrappin) {
        // This comes before the wall test, which could turn the hook back before it had a chance
        // to grip.
        testAgrippe();
        if (vie == 0) return;
    }
    int px, py;
    pointe(px, py);
    int code = m->murValue(px + dx, py + dy);
    // Ledges count by the launch direction, not by the step: a hook coming
    // back over a ledge changes level the same way as going out.
    hauteur += vol::variation(code, pasX(direction), pasY(direction));
    // Above level 0 it flies over walls, and below 0 it is blocked whatever the tile. The level
    // has already changed even when the step is then refused.
    bool bloque = hauteur < 0 || (hauteur == 0 && vol::mur(code));
    if (!bloque && (portee == 0 || dist < portee)) {
        x += dx;
        y += dy;
        dist += sens == 1 ? 1 : -1;
    } else if (type == projGrappin && sens == 2) {
        // At dist = 208 the range test above fails, so a hook sent out to its full length starts
        // its return here. This branch also draws it back through walls.
        x += dx;
        y += dy;
        dist--;
    } else {
        fin();
    }
    // This also ends a hook blocked on its very first step, whose `dist` is still 0.
    if (type == projGrappin && dist < 1) grappinFini();
}

void Projectile::testAgrippe() {
    if (hauteur > 0) return;
    // Unlike pointe(), this reads the outermost row or column of the box, where the hook is before
    // its step.
    int gx = x + boiteX, gy = y + boiteY, px = 0, py = 0;
    switch (direction) {
        case nord: px = gx + boiteW / 2, py = gy; break;
        case sud: px = gx + boiteW / 2, py = gy + boiteH - 1; break;
        case ouest: px = gx, py = gy + boiteH / 2; break;
        case est: px = gx + boiteW - 1, py = gy + boiteH / 2; break;
    }
    if (gpJeu->getMonde()->murValue(px, py) != vol::murAgrippe) return;
    vie = 0;
    accroche();
}

// The hero is put next to the post, then, while that place is not free for
// him, stepped back toward where he stood, 2 pixels at a time but never past
// it: behind him there may be a wall too.
void Projectile::accroche() {
    Joueur* j = gpJeu->getJoueur();
    const int ancienX = j->getX(), ancienY = j->getY();
    const bool vertical = direction == nord || direction == sud;
    switch (direction) {
        case nord: j->setY(y + boiteY - 11); break;
        case sud: j->setY(y + boiteY - 17); break;
        case ouest: j->setX(x + boiteX + 1); break;
        case est: j->setX(x + boiteX - 9); break;
    }
    while (!j->verifZone()) {
        int ecart = vertical ? ancienY - j->getY() : ancienX - j->getX();
        if (ecart == 0) break;
        // The step is cut to the gap that is left: a gap of 5 asks for 2, 2, then 1. At 0 the loop
        // stops even if verifZone() still refuses the place.
        int pas = std::max(-2, std::min(2, ecart));
        if (vertical) j->moveY(pas);
        else j->moveX(pas);
    }
    if (j->getTypeAnim() == animGrappin) j->setTypeAnim(animImmo);
    gpJeu->testFin();
}

void Projectile::anime() {
    Uint32 maintenant = plateforme::ticks();
    // `lastTime` stands still during a stop, so the next step may come on the first frame after
    // it.
    if (maintenant <= lastTime + vanim || gpJeu->getStop()) return;
    lastTime = maintenant;
    if (++anim > animMax) {
        anim = 0;
        // Kinds with an animMax of 0 simply stay on step 0. The comparison relies on the order of
        // the constants: from projFeu on, a kind with several steps plays them once and ends.
        if ((estFleche() || type == projBombe || type >= projFeu) && animMax > 0) {
            vie = 0;
            Joueur* j = gpJeu->getJoueur();
            if (type == projFeu && j->getTypeAnim() == animLanterne) j->setTypeAnim(animImmo);
        }
    }
    if (type == projBombe && anim == pasExplosion) {
        // The cell doubles from 16 to 32 while the corner moves back 8, so the blast keeps the
        // bomb's centre.
        w = h = boiteW = boiteH = tailleExplosion;
        boiteX = boiteY = 0;
        x -= 8;
        y -= 8;
        gpJeu->getAudio()->playSound(sonBomb);
    }
    if (estLance() && animMax == finCasse && (anim == 2 || anim == 3)) {
        // The size goes from 16 to 24, then to 32, and 4 pixels back each time keep the centre.
        // The early return above makes this run once per step; run on every frame, it would make
        // the pieces drift.
        w = h = boiteW = boiteH = anim == 2 ? 24 : 32;
        boiteX = boiteY = 0;
        x -= 4;
        y -= 4;
    }
}

void Projectile::blit(SDL_Surface* gpScreen) {
    int ex = x - gpJeu->getPhg(0), ey = y - gpJeu->getPhg(1);
    int sx = 0, sy = 0, cw = w, ch = h;
    switch (type) {
        case projFleche:
        // Steps 4 and 5 reuse rows 2 and 3, so a stuck arrow shows rows 1, 2, 3, 2, 3.
        case projFlecheArg: sx = 16 * direction, sy = 16 * (anim >= 4 ? anim - 2 : anim); break;
        case projGrappin: sx = 12 * direction; break;
        case projBombe:
            if (anim == pasExplosion) sx = 144;
            else sx = anim >= 22 ? 16 * (anim - 21) : 0, sy = 8;
            break;
        // The ice shot and its trail use the first three 17-pixel cells, so the four directions of
        // the fire shot start at 51.
        case projMagieFeu: sx = 51 + 17 * direction; break;
        case projMagieGlace: sx = 34; break;
        case projFeu: sx = anim <= 3 ? 16 * (anim % 2) : 32; break;
        case projPlouf: {
            // The two halves drift apart, from 8 pixels on each side at step 0 to 20 at step 3.
            int ecart = 8 + 4 * anim;
            Generique::colle(image, 0, 0, 16, 16, gpScreen, ex - ecart, ey);
            Generique::colle(image, 16, 0, 16, 16, gpScreen, ex + ecart, ey);
            return;
        }
        case projBuisson:
        case projBuisson + 1:
        case projBuisson + 2:
        case projBuisson + 3: sx = 27 * anim, sy = 43 * (type - projBuisson); break;
        case projExplo:
        case projExploLapin:
        case projExploVrak:
        case projGel:
        case projSplash: sx = w * anim; break;
        default:
            if (!estLance()) return;
            // Still whole while animMax is 0; the cells after that grow in step with the sizes set
            // in anime().
            if (animMax == 0) sx = 112, sy = 16 * (type - projObjet), cw = ch = 16;
            else if (anim <= 1) sx = 64, sy = 74, cw = ch = 16;
            else if (anim == 2) sx = 56, sy = 90, cw = ch = 24;
            else sx = 80, sy = 74, cw = ch = 32;
    }
    Generique::colle(image, sx, sy, cw, ch, gpScreen, ex, ey);
}

void Projectile::dessinChaine(SDL_Surface* gpScreen) {
    int ex = x - gpJeu->getPhg(0), ey = y - gpJeu->getPhg(1);
    int recul = 8;
    // One link for each 8 pixels travelled, except the last 16: dist = 40 puts links 8, 16 and 24
    // pixels behind the hook.
    for (int reste = dist, i = 0; reste > 16; reste -= 8, i++, recul += 8) {
        int rx = ex + 2, ry = ey + 2;
        switch (direction) {
            case nord: ry = ey + recul; break;
            case sud: ry = ey - recul; break;
            case ouest: rx = ex + recul; break;
            case est: rx = ex - recul; break;
        }
        Generique::colle(image, 48, 8 * (i % 2), 8, 8, gpScreen, rx, ry);
    }
}

void Projectile::dessinTrainee(SDL_Surface* gpScreen) {
    int ex = x - gpJeu->getPhg(0), ey = y - gpJeu->getPhg(1);
    int bx = -pasX(direction), by = -pasY(direction);
    // Each piece waits until the shot has flown far enough, so the trail does not reach back past
    // the launch point.
    if (dist > 16) Generique::colle(image, 17, 0, 17, 17, gpScreen, ex + 17 * bx, ey + 17 * by);
    if (dist >= 34) Generique::colle(image, 0, 0, 17, 17, gpScreen, ex + 34 * bx, ey + 34 * by);
}

void Projectile::dessine(SDL_Surface* gpScreen) {
    Joueur* j = gpJeu->getJoueur();
    // No call to grappinFini() is needed, as the hero has already left the hook pose.
    if (type == projGrappin && (j->getTypeAnim() == animTouche || j->getTypeAnim() == animChute)) vie = 0;
    if (type == 0 || vie == 0) return;
    if (!gpJeu->getStop()) {
        // `vitesse` and `sens` are read anew at each pixel, so a hit or a wall stops or reverses
        // the flight at once. Striking at each pixel keeps a fast shot from leaping over a thin
        // target.
        for (int i = 0; i < vitesse && vie; i++) {
            int s = sens == 1 ? 1 : -1;
            move(s * pasX(direction), s * pasY(direction));
            if (vie == 0) break;
            if (hauteur == 0 || estLance()) attaque();
        }
    }
    if (vie == 0) return;
    // Standing kinds do not enter the loop above, so bombs, fires and breaking objects strike
    // here.
    if ((hauteur == 0 || estLance()) && vitesse == 0) attaque();
    // Once the hero's getGel() is back to 0 the ice plays steps 1 and 2, and anime() then ends it.
    // The animMax test makes this start only once.
    if (type == projGel && j->getGel() == 0 && animMax < 2) {
        anim = 1;
        animMax = 2;
    }
    blit(gpScreen);
    if (type == projGrappin) dessinChaine(gpScreen);
    if (type == projMagieGlace) dessinTrainee(gpScreen);
    anime();
}

void Projectile::draw(SDL_Surface* gpScreen) {
    // Each element is taken out by the one before it, so the element draw() is called on is not
    // removed by this walk.
    parcourt(gpJeu, this, [gpScreen](Projectile* p) { p->dessine(gpScreen); },
             [](Projectile* p) { return p->vie == 0; });
}

Projectile* Projectile::getSuivant() { return (Projectile*)suivant; }
int Projectile::getType() { return type; }
int Projectile::getX() { return x; }
int Projectile::getY() { return y; }
int Projectile::getVie() { return vie; }
int Projectile::getAnim() { return anim; }
int Projectile::getVitesse() { return vitesse; }
int Projectile::getHauteur() { return hauteur; }
int Projectile::getDist() { return dist; }
// 1 on the way out, 2 once a hook is coming back.
int Projectile::getSens() { return sens; }
Direction Projectile::getDirection() { return direction; }
