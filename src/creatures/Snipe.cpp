/*
 * Moves and draws enemy shots and applies their hits. draw walks the list from one shot on, and a
 * live shot's frame runs depl, dessin and attaque in that order, so it is shown and hits at its
 * new position. The steps share vie: whichever sets it to 0 ends the shot, and draw tests it for
 * removal. Differences between kinds come from the genres table, copied at construction, and from
 * cases on type. renvoit rewrites the velocity that the next depl uses.
 */
#include "Snipe.h"

#include <cmath>

#include "Attaques.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Parcours.h"
#include "Plateforme.h"
#include "Vol.h"

namespace {
// Everything a kind is made with. Kinds 2 and 3 take this size flying up or
// down and the swapped one flying sideways.
struct Genre {
    const char* image;
    int w, h, force, attaque, animMax;
    bool renvoyable;
};
// A row's position is its type number, so the order must follow TypeSnipe; connu keeps row 0 from
// being used. animMax is the last frame's index, so 1 means two frames.
const Genre genres[nbTypesSnipe] = {
    {nullptr, 0, 0, 0, attaqueFeu, 0, false},
    {"data/images/objet/projectiles2.png", 7, 7, 2, attaqueFeu, 0, true},
    {"data/images/objet/projectiles3.png", 7, 16, 4, attaqueFeu, 1, false},
    {"data/images/objet/projectiles4.png", 16, 8, 4, attaqueEnnemi, 1, true},
    {"data/images/objet/projectiles5.png", 8, 13, 2, attaqueTir, 0, false},
    {"data/images/objet/projectiles6.png", 16, 16, 7, attaqueEnnemi, 1, true},
    {"data/images/objet/projectiles8.png", 83, 148, 9, attaqueEnnemi, 4, false},
    {"data/images/objet/projectiles7.png", 22, 22, 0, attaqueLapin, 1, false},
    {"data/images/objet/projectiles9.png", 7, 7, 0, attaqueMoitie, 0, true},
    {"data/images/objet/projectiles10.png", 7, 7, 0, attaqueVrak, 0, true},
    {"data/images/objet/projectiles11.png", 16, 16, 8, attaqueFeu, 1, true},
    {"data/images/objet/projectiles11.png", 16, 16, 6, attaqueGlace, 1, true},
    {"data/images/objet/projectiles12.png", 7, 7, 0, attaqueMortelle, 0, true},
};

bool connu(int t) { return t >= 1 && t < nbTypesSnipe; }
int signe(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
// Single precision, as the shot's speed always was when sent back.
double absolu(double v) { return std::fabs((float)v); }
}  // namespace

Snipe::Snipe(Jeu* jeu, int t, double i, double j, double vx, double vy)
    : gpJeu(jeu), type(t), x(i), y(j), dx(vx), dy(vy), anim(0), animMax(0), vanim(120), vie(1), hauteur(0),
      image(nullptr), w(0), h(0), renvoye(false), force(0), renvoyable(false), typeAttaque(attaqueFeu),
      lastTime(0) {
    // The whole trail starts at the birth point, so the trailing pieces have a position before
    // enough moves have filled it.
    for (auto& t8 : trainee) t8[0] = x, t8[1] = y;
    if (connu(type)) {
        const Genre& g = genres[type];
        w = g.w;
        h = g.h;
        force = g.force;
        typeAttaque = g.attaque;
        animMax = g.animMax;
        renvoyable = g.renvoyable;
        forme();
        if (type == snipeColonne) dx = dy = 0;
        image = plateforme::chargeImage(g.image, true);
    }
    lastTime = plateforme::ticks();
}

Snipe::~Snipe() {
    if (image) SDL_FreeSurface(image);
}

// Fits the two elongated kinds to their heading: the flame is 7x16 flying up or down and 16x7
// sideways. The dx test comes last, so a diagonal shot takes the sideways size, matching the
// picture dessin picks.
void Snipe::forme() {
    if (type != snipeFlamme && type != snipeEnergie) return;
    const Genre& g = genres[type];
    if (dy != 0) w = g.w, h = g.h;
    if (dx != 0) w = g.h, h = g.w;
}

bool Snipe::dansRegion(double px, double py) {
    Monde* m = gpJeu->getMonde();
    return m->regionValue(0) < px && px < m->regionValue(2) && m->regionValue(1) < py && py < m->regionValue(3);
}

// The step is worked out first and kept only if the region and the wall allow it; a refused step
// leaves position and trail alone.
void Snipe::depl() {
    double nx = x + dx, ny = y + dy;
    if (!dansRegion(nx, ny)) {
        fin();
        return;
    }
    int code = gpJeu->getMonde()->murValue((int)nx, (int)ny);
    int avant = hauteur;
    hauteur += vol::variation(code, signe(dx), signe(dy));
    // Above level 0 a shot passes over walls. A ledge that would take it below 0 stops it: flying
    // up at level 0 onto code 3 gives -1.
    if (hauteur < 0 || (hauteur == 0 && vol::mur(code))) {
        // The bouncing spell would sink a level on every refused frame.
        if (type == snipeLapin) hauteur = avant;
        fin();
        return;
    }
    // Shifted from the oldest end so that no entry is overwritten before it is copied; entry 0
    // then takes the position being left.
    for (int i = 7; i > 0; i--) trainee[i][0] = trainee[i - 1][0], trainee[i][1] = trainee[i - 1][1];
    trainee[0][0] = x;
    trainee[0][1] = y;
    x = nx;
    y = ny;
}

void Snipe::fin() {
    if (type == snipeLapin) rebondit();
    else vie = 0;
}

// A component is walled by a wall or post on its own axis, or by leaving the
// region along it. When neither is (only the diagonal cell or a ledge
// refused the move) both turn back, so that the spell never waits for good.
void Snipe::rebondit() {
    Monde* m = gpJeu->getMonde();
    double nx = x + dx, ny = y + dy;
    bool murX = vol::mur(m->murValue((int)nx, (int)y)) || !(m->regionValue(0) < nx && nx < m->regionValue(2));
    bool murY = vol::mur(m->murValue((int)x, (int)ny)) || !(m->regionValue(1) < ny && ny < m->regionValue(3));
    if (murX == murY) {
        dx = -dx;
        dy = -dy;
    } else if (murX) {
        dx = -dx;
    } else {
        dy = -dy;
    }
}

void Snipe::dessin(SDL_Surface* gpScreen) {
    int cx = gpJeu->getPhg(0), cy = gpJeu->getPhg(1);
    int ex = (int)(x - w / 2) - cx, ey = (int)(y - h / 2) - cy;
    // Centres a trail piece on an earlier position: entry 4 is five moves back. Pieces are drawn
    // before the body, which covers them where they overlap.
    auto piece = [&](int sx, int sy, int taille, int t, double moitie) {
        Generique::colle(image, sx, sy, taille, taille, gpScreen, (int)(trainee[t][0] - moitie) - cx,
                         (int)(trainee[t][1] - moitie) - cy);
    };
    int sx = 0, sy = 0;
    switch (type) {
        case snipeFeu:
        case snipeMoitie:
        case snipeVrak:
        case snipeMortel:
            piece(11, 0, 3, 4, 1.5);
            piece(7, 0, 4, 2, 2.0);
            break;
        case snipeFlamme:
            if (dy < 0) sx = w * anim, sy = 0;
            if (dy > 0) sx = w * (anim + 2), sy = 0;
            if (dx < 0) sx = 28, sy = h * anim;
            if (dx > 0) sx = 44, sy = h * anim;
            break;
        case snipeEnergie:
            if (dy < 0) sx = 0, sy = h * anim;
            if (dy > 0) sx = w, sy = h * anim;
            if (dx < 0) sx = 32 + w * anim, sy = 0;
            if (dx > 0) sx = 48 + w * anim, sy = 0;
            break;
        case snipeBoule:
            piece(28, 16 * anim, 8, 6, 4.0);
            piece(16, 16 * anim, 12, 3, 6.0);
            sy = 16 * anim;
            break;
        case snipeColonne:
            sx = w * anim;
            // The column's y is its top edge, not its centre, here and in attaque.
            ey = (int)y - cy;
            break;
        case snipeLapin: sy = h * anim; break;
        case snipeBouleFeu:
        case snipeBouleGlace: sx = w * anim, sy = 16 * (type - snipeBouleFeu); break;
        default: break;
    }
    Generique::colle(image, sx, sy, w, h, gpScreen, ex, ey);
}

void Snipe::attaque() {
    if (hauteur != 0) return;
    // The larger velocity component gives the direction and a tie counts as vertical: dx 2, dy -2
    // gives nord.
    Direction d = std::fabs(dx) - std::fabs(dy) > 0 ? (dx >= 0 ? est : ouest) : (dy >= 0 ? sud : nord);
    int bx = (int)x - w / 2, by = type == snipeColonne ? (int)y : (int)y - h / 2;
    if (type == snipeColonne) {
        gpJeu->testDegat(bx, by, w, h, typeAttaque, force, d, 16);
        return;
    }
    if (gpJeu->testDegat(bx, by, w, h, typeAttaque, force, d, 16)) vie = 0;
    if (renvoye && gpJeu->testEpee(bx, by, w, h, typeAttaque, force, d)) vie = 0;
}

// Works once per shot, and only with getEpee at 2 or more. The component along the facing is
// turned that way; if it is zero it takes over the other's speed, so dx 3, dy 0 sent nord becomes
// dx 0, dy -3.
int Snipe::renvoit(Direction d) {
    if (renvoye || !renvoyable || gpJeu->getJoueur()->getEpee() < 2) return 0;
    if (d == nord || d == sud) {
        dy = absolu(dy);
        if (dy == 0) dy = absolu(dx), dx = 0;
        if (d == nord) dy = -dy;
    } else {
        dx = absolu(dx);
        if (dx == 0) dx = absolu(dy), dy = 0;
        if (d == ouest) dx = -dx;
    }
    if (type == snipeEnergie) forme();
    renvoye = true;
    return 1;
}

void Snipe::dessine(SDL_Surface* gpScreen) {
    if (type < 1 || vie == 0) return;
    // During a stop the shot neither moves nor animates, but it is still drawn and attaque still
    // runs.
    bool stop = gpJeu->getStop();
    if (!stop) depl();
    if (vie == 0) return;
    dessin(gpScreen);
    attaque();
    Uint32 maintenant = plateforme::ticks();
    if (maintenant > lastTime + vanim && !stop) {
        lastTime = maintenant;
        // Past the last frame the animation loops, except for the column, which ends after showing
        // frames 0 to 4 once, whatever it has hit.
        if (++anim > animMax) {
            anim = 0;
            if (type == snipeColonne) vie = 0;
        }
    }
}

void Snipe::draw(SDL_Surface* gpScreen) {
    parcourt(gpJeu, this, [gpScreen](Snipe* s) { s->dessine(gpScreen); }, [](Snipe* s) { return s->vie == 0; });
}

Snipe* Snipe::getSuivant() { return (Snipe*)suivant; }
int Snipe::getX() { return (int)x; }
int Snipe::getY() { return (int)y; }
int Snipe::getW() { return w; }
int Snipe::getH() { return h; }
int Snipe::getType() { return type; }
int Snipe::getVie() { return vie; }
int Snipe::getHauteur() { return hauteur; }
double Snipe::getDx() { return dx; }
double Snipe::getDy() { return dy; }
bool Snipe::getRenvoye() { return renvoye; }
