// Shots, reinforcements, the falling trap's grab, boxes fitted to the pose,
// and the capture of the sword boss.
#include <cmath>

#include "Audio.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"

namespace {

// Coordinates are relative to the enemy's x and y, so a box follows the sprite without being
// updated at each step.
void place(ZoneRect* z, int x, int y, int w, int h) {
    SDL_Rect* r = z->getZone();
    r->x = (Sint16)x;
    r->y = (Sint16)y;
    r->w = (Uint16)w;
    r->h = (Uint16)h;
}

// Leaves y and h as they were, for poses that change only in width.
void placeX(ZoneRect* z, int x, int w) {
    z->getZone()->x = (Sint16)x;
    z->getZone()->w = (Uint16)w;
}

// Zero counts as positive, so visee gives a downward shot even when the target is exactly at the
// origin.
double signe(double v) { return v < 0 ? -1.0 : 1.0; }
double borne(double v) { return v < -4 ? -4 : (v > 4 ? 4 : v); }

}  // namespace

// Fires straight ahead at 4 pixels on one axis, whatever the hero's exact position; he only has to
// be within range. A type without a case fires kind 2 in silence.
void Ennemi::tire() {
    if (!distance()) return;
    int sx = x + w / 2, sy = y + h / 2;
    int type = 2, son = -1;
    switch (ennId) {
        case 15: son = sonBurn; break;
        case 16: case 30:
            type = 3;
            sy += 4;
            son = sonMagic;
            break;
        case 27:
            type = 4;
            son = sonLance;
            break;
        default: break;
    }
    double dx = 0, dy = 0;
    switch (direction) {
        case nord: dy = -4; break;
        case sud: dy = 4; break;
        case ouest: dx = -4; break;
        case est: dx = 4; break;
    }
    if (son >= 0) jeu->getAudio()->playSound(son);
    jeu->ajouteSnipe(type, sx, sy, dx, dy);
}

void Ennemi::snipe() {
    if (!distance()) return;
    Joueur* j = jeu->getJoueur();
    // Aims at a point 8 pixels right of and 16 below the hero's corner. The origin is settled
    // first because the aim is the difference between the two.
    const double tx = j->getX() + 8, ty = j->getY() + 16;
    int sx = x + w / 2, sy = y + h / 2;
    switch (ennId) {
        case 45: sy = y + 69; break;
        case 50: sy = y + h / 2 - 5; break;
        case 73: sx = x + 75; sy = y + 75; break;
        case 74: sx = x + 25; sy = y + 75; break;
        case 76:
            sx = x + (direction == nord || direction == ouest ? 36 : 23);
            sy = y + 42;
            break;
        default: break;
    }
    double vx, vy;
    visee(tx - sx, ty - sy, vx, vy);
    int type = 1, son = sonLance;
    switch (ennId) {
        case 49: type = 8; break;
        case 50: type = 12; break;
        case 65: type = 9; break;
        case 73: type = 10; break;
        case 74: case 76: type = 11; break;
        case 31:
            // One rabbit spell after each hit, then as many kind-6 shots as hits.
            sy += 16;
            // With etat 3 and etat2 2, the first call fires kind 7 and sets etat to 2, the next
            // two fire kind 6 and bring it to 0, and from then on kind 5 is fired.
            if (etat == 0) {
                type = 5;
            } else if (etat == etat2 + 1) {
                etat = etat2;
                type = 7;
                son = sonMagic;
            } else {
                etat--;
                type = 6;
                son = sonMagic;
            }
            break;
        default: break;
    }
    jeu->getAudio()->playSound(son);
    jeu->ajouteSnipe(type, sx, sy, vx, vy);
}

// Off the axes the two squares add up to 12, so the speed is about 3.46 in any direction. A gap of
// 30, 40 gives about 2.08 and 2.77, the same 3 to 4 ratio. The zero cases are handled apart
// because each slope divides by the other gap.
void Ennemi::visee(double dX, double dY, double& vx, double& vy) {
    if (dX == 0) {
        vx = 0;
        vy = 12 * signe(dY);
    } else if (dY == 0) {
        vx = 12 * signe(dX);
        vy = 0;
    } else {
        vx = std::sqrt(12 / (1 + (dY / dX) * (dY / dX))) * signe(dX);
        vy = std::sqrt(12 / (1 + (dX / dY) * (dX / dY))) * signe(dY);
    }
    // The limit matters only on the axes, where 12 becomes 4; slanted components are already below
    // 3.5.
    vx = borne(vx);
    vy = borne(vy);
}

// A follower missing from the list counts as alive: nothing to call back.
void Ennemi::renfort() {
    // Looks only at the three enemies that directly follow this one in the chain, so their order
    // in the list matters. One call brings back one at most.
    Ennemi* mort = nullptr;
    for (int i = 1; i <= 3 && !mort; i++) {
        Ennemi* m = suivantNo(i);
        if (m && m->vie <= 0) mort = m;
    }
    if (!mort) return;
    Joueur* j = jeu->getJoueur();
    // init must come first: it restores the start position, the table's life and etat 0, which the
    // lines below then replace.
    mort->init();
    mort->x = j->getX() + 2;
    mort->y = j->getY() + 9;
    mort->vie = mort->vieMax = 1;
    mort->etat = 240;   // it falls from 240 pixels up
    jeu->getAudio()->playSound(sonTombe);
}

void Ennemi::special() {
    if (ennId != 51) return;
    // A fall from 240 takes 60 calls at 4 pixels each.
    if (etat > 0) etat -= 4;
    if (anim >= 32 && anim <= 35) {
        // Sends the hero caught back to the start of the zone, unhurt.
        SDL_Rect* b = zonesAttaque->getZone();
        jeu->testDegat(x + b->x, y + b->y, b->w, b->h, attaqueRetour, force, direction, 16);
    }
    // The 4 taken off above still applies while etat is positive, so after the first call it
    // climbs by 4 a call: 8, 12, 16.
    if (anim >= 36) etat += 8;
}

void Ennemi::ajuste() {
    if (!zonesAttaque) return;
    ZoneRect* b1 = zonesAttaque;
    // b2 is null for a type with a single attack box. The cases below use it without a test, so
    // each type they name needs at least two boxes in the boites table.
    ZoneRect* b2 = b1->getSuivant();
    const int f = anim;
    const bool vertical = direction == nord || direction == sud;
    switch (ennId) {
        case 2: placeX(b1, vertical ? 0 : 3, vertical ? 21 : 16); break;
        case 5:
            // The second box is the weapon and slides outward with the frame: facing east its x is
            // 7 at frame 0 and 12 at frame 1.
            switch (direction) {
                case nord: place(b2, 12, 4 - 3 * f, 5, 13); break;
                case sud: place(b2, 0, 15 + 4 * f, 5, 13); break;
                case ouest: place(b2, -4 - 5 * f, 19, 13, 5); break;
                case est: place(b2, 7 + 5 * f, 19, 13, 5); break;
            }
            break;
        case 15:
            b1->getZone()->y = direction == nord ? 0 : 5;
            b1->getZone()->h = direction == nord ? 31 : 26;
            break;
        case 25: placeX(b1, vertical ? 0 : 6, vertical ? 28 : 16); break;
        case 33: case 38: placeX(b1, vertical ? 0 : 2, vertical ? 22 : 18); break;
        case 34: case 39: placeX(b1, vertical ? 0 : 4, vertical ? 24 : 16); break;
        case 44: case 55:
            placeX(b1, vertical ? 0 : 3, vertical ? 22 : 16);
            switch (direction) {
                case nord: place(b2, 15, 7 * f - 6, 7, 15); break;
                case sud: place(b2, 0, 17 + 3 * f, 7, 15); break;
                case ouest: place(b2, 5 * f - 12, 2 * (f + 7), 15, 7); break;
                case est: place(b2, 19 - 5 * f, 2 * (f + 7), 15, 7); break;
            }
            break;
        case 46: case 47: case 48: {
            // The weapon of 48 is one pixel longer. Facing south or west the start moves back by
            // that pixel, so the far end stays where the other two have it.
            const int l = ennId == 48 ? 1 : 0;
            placeX(b1, vertical ? 0 : 2, vertical ? 22 : 18);
            switch (direction) {
                case nord: place(b2, 16, 7 * f - 6, 5, 16 + l); break;
                case sud: place(b2, 0, 21 + f - l, 5, 16 + l); break;
                case ouest: place(b2, 3 * f - 12 - l, 2 * (f + 8), 16 + l, 5); break;
                case est: place(b2, 18 - 3 * f, 2 * (f + 8), 16 + l, 5); break;
            }
            break;
        }
        // regard only ever turns 50 north or south, so two cases are enough. At frame 1 facing
        // south the box runs from 4 to 52, the right edge of the sprite.
        case 50:
            if (direction == nord) placeX(b1, 7, 38);
            else if (direction == sud) placeX(b1, 4 * f, 48);
            break;
        // The second attack box and the vulnerable box are kept identical, so the part covered by
        // b1 alone harms the hero but cannot be hit.
        case 60: {
            ZoneRect* v = zonesVulnerables;
            switch (direction) {
                case nord: place(b1, 0, 11, 36, 28); place(b2, 9, 39, 32, 24); place(v, 9, 39, 32, 24); break;
                case sud: place(b1, 0, 0, 50, 36); place(b2, 9, 36, 32, 26); place(v, 9, 36, 32, 26); break;
                case ouest: place(b1, 4, 0, 26, 30); place(b2, 6, 30, 39, 32); place(v, 6, 30, 39, 32); break;
                case est: place(b1, 20, 0, 26, 30); place(b2, 5, 30, 39, 32); place(v, 5, 30, 39, 32); break;
            }
            break;
        }
        case 13:
            if (f == 0) placeX(b1, 4, 24);
            else if (f == 1) placeX(b1, 0, 32);
            else if (f == 2) placeX(b1, 7, 18);
            break;
        case 19:   // its collisions follow the frame
            // The three widths share the centre 32, so the point bouge steers by does not jump
            // when the frame changes.
            if (f == 0) placeX(zoneBase, 0, 64);
            else if (f == 1) placeX(zoneBase, 10, 44);
            else if (f == 2) placeX(zoneBase, 21, 22);
            break;
        case 45: {
            // Its feet step in turn; a frame of -1 counts as odd.
            const bool pair = f % 2 == 0;
            // The even pose matches the heights given in the boites table; the odd one swaps them.
            b2->getZone()->y = pair ? 67 : 59;
            b2->getSuivant()->getZone()->y = pair ? 59 : 67;
            break;
        }
        default: break;
    }
}

// Needs both a nonzero etat2, which init clears, and a mask count of exactly 1. vie drops to 0
// before donneObjet receives this enemy.
void Ennemi::capture() {
    if (ennId != 75 || etat2 == 0 || jeu->getJoueur()->hasObjet(invMasque) != 1) return;
    jeu->trouve(183);
    vie = 0;
    jeu->getAudio()->playSound(sonKillenemy);
    fumee(direction);
    jeu->donneObjet(this);
}
