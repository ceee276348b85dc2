// What movers ask before they move: walls, region, crates and bodies.
#include "Caisse.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Pnj.h"

namespace {
const int murVide = -1, murLibre = 0, murEau = 12, murGlace = 13;

// Touching edges do not count.
bool touche(int x, int y, int w, int h, Personnage* p) {
    SDL_Rect* z = p->getZoneBase()->getZone();
    int bx = p->getX() + z->x, by = p->getY() + z->y;
    return x < bx + z->w && bx < x + w && y < by + z->h && by < y + h;
}
}  // namespace

// Tests one pixel. The region includes its left and top edges but not its right and bottom ones,
// and passe does not lift that limit: it only skips crates and walls. A wall value without a case
// below blocks.
bool Jeu::isMarchable(int x, int y, bool vide, bool eau, bool passe) {
    if (x < monde->regionValue(0) || x >= monde->regionValue(2) || y < monde->regionValue(1) ||
        y >= monde->regionValue(3))
        return false;
    if (passe) return true;
    // The list's head is skipped, here as in the other loops. A crate covers 16 x 16 pixels, both
    // ends included, and stops blocking once its life is 0.
    for (Caisse* c = listeCaisses->getSuivant(); c; c = c->getSuivant())
        if (c->getVie() != 0 && c->getX() <= x && x <= c->getX() + 15 && c->getY() <= y && y <= c->getY() + 15)
            return false;
    switch (monde->murValue(x, y)) {
        case murLibre:
        case murGlace:
            return true;
        case murEau:
            return vide || eau;
        case murVide:
            return vide;
        default:
            return false;
    }
}

// Holes and water count as free here, so only solid walls, crates and the region's edge refuse the
// box.
bool Jeu::isNotFull(int x, int y, int w, int h) {
    for (int i = x; i < x + w; i++)
        for (int j = y; j < y + h; j++)
            if (!isMarchable(i, j, true, true, false)) return false;
    return true;
}

bool Jeu::isNotFull(int x, int y, int w, int h, bool vide, bool eau, bool passe) {
    // The pixels are tested with holes and water allowed, because those are judged on the whole
    // box afterwards. A box with a single pixel on firm ground is accepted even when vide and eau
    // are false.
    for (int i = x; i < x + w; i++)
        for (int j = y; j < y + h; j++)
            if (!isMarchable(i, j, true, true, passe)) return false;
    if (isVide(x, y, w, h) && !vide && !passe) return false;
    if (isWater(x, y, w, h)) return vide || eau || passe;
    return true;
}

// One pixel of ice is enough, whereas isVide and isWater need the whole box.
bool Jeu::isGlace(int x, int y, int w, int h) {
    for (int i = x; i < x + w; i++)
        for (int j = y; j < y + h; j++)
            if (i > 0 && j > 0 && i < monde->regionValue(2) && j < monde->regionValue(3) &&
                monde->murValue(i, j) == murGlace)
                return true;
    return false;
}

// Points outside the bounds are skipped, not counted as ground, so a box lying wholly outside them
// answers true.
bool Jeu::isVide(int x, int y, int w, int h) {
    for (int i = x; i < x + w; i++)
        for (int j = y; j < y + h; j++)
            if (i > 0 && j > 0 && i < monde->regionValue(2) && j < monde->regionValue(3) &&
                monde->murValue(i, j) != murVide)
                return false;
    return true;
}

// Bounded by the whole map rather than the current region, so pixels beyond the room's edge still
// count.
bool Jeu::isWater(int x, int y, int w, int h) {
    for (int i = x; i < x + w; i++)
        for (int j = y; j < y + h; j++)
            if (i > 0 && j > 0 && i < monde->getLargeur() && j < monde->getHauteur() &&
                monde->murValue(i, j) != murEau)
                return false;
    return true;
}

bool Jeu::isTaven(int x, int y, int w, int h) {
    if (!joueur || joueur->getVie() <= 0) return false;
    return touche(x, y, w, h, joueur);
}

// id is the caller's own list number, left out so that a mover does not collide with itself.
bool Jeu::isPnj(int x, int y, int w, int h, int id) {
    for (Pnj* p = listePnjs->getSuivant(); p; p = p->getSuivant())
        if (p->getListId() != id && p->getVie() >= 1 && touche(x, y, w, h, p)) return true;
    return false;
}

// Type 0 accepts any kind of enemy; id excludes the asker, as in isPnj.
bool Jeu::isEnnemi(int x, int y, int w, int h, int id, int type) {
    for (Ennemi* e = listeEnnemis->getSuivant(); e; e = e->getSuivant())
        if (e->getListId() != id && e->getVie() >= 1 && (type == 0 || e->getEnnId() == type) &&
            touche(x, y, w, h, e))
            return true;
    return false;
}

// Counts living enemies whose box overlaps the current region, even partly; one that merely
// touches its edge is left out.
int Jeu::nbEnnemis() {
    int n = 0;
    for (Ennemi* e = listeEnnemis->getSuivant(); e; e = e->getSuivant())
        if (e->getVie() >= 1 && monde->regionValue(0) < e->getX() + e->getW() && e->getX() < monde->regionValue(2) &&
            monde->regionValue(1) < e->getY() + e->getH() && e->getY() < monde->regionValue(3))
            n++;
    return n;
}

// Life is not checked, so a dead enemy still in the list is found too.
Ennemi* Jeu::existEnnemi(int type) {
    if (!listeEnnemis) return nullptr;
    for (Ennemi* e = listeEnnemis->getSuivant(); e; e = e->getSuivant())
        if (e->getEnnId() == type) return e;
    return nullptr;
}

// Every enemy of the list rides the conveyors, not only the first.
void Jeu::testTapis() {
    joueur->testTapis();
    const int v = vidages;
    for (Ennemi* e = listeEnnemis->getSuivant(); e && vidages == v; e = e->getSuivant()) e->testTapis();
}

void Jeu::permuteBloc(int val) { listeEnnemis->permute(val); }

// Keep these tiles in step with the soulevables table: enleve returns 0 for a tile accepted here
// but absent there. ramasse also calls this with gants = 2 to learn whether better gloves would
// do, and then shows the effort.
bool Jeu::isRamassable(int x, int y, int gants) {
    switch (monde->motifValue(x, y)) {
        case 30: case 31: case 33: case 34: case 36: case 37: case 193: case 2324:
            return true;
        case 32: case 35: case 191:
            return gants >= 1;
        case 38: case 39: case 192:
            return gants == 2;
        default:
            return false;
    }
}

namespace {
struct AireVillage {
    int zone;
    bool large;  // the first kind tests the position; the second, the hero's body
    int l, t, r, b;
};
const AireVillage airesVillage[] = {
    {3, true, 95, 202, 1246, 856},  {3, false, 256, 160, 1248, 480}, {7, true, 159, 186, 1182, 648},
    {7, false, 512, 32, 1024, 224}, {11, false, 128, 144, 1152, 688}, {13, false, 384, 336, 1024, 672},
};
}  // namespace

bool Jeu::isVillage(int x, int y) {
    if (zone >= 46 && zone <= 70) return true;
    for (const AireVillage& a : airesVillage) {
        if (a.zone != zone) continue;
        // The body spans x + 2 to x + 17 and y + 8 to y + 22. In zone 11, whose left limit is 128,
        // x = 111 reaches it (111 + 17 = 128) and x = 110 does not.
        if (a.large ? (a.l <= x && x < a.r && a.t <= y && y < a.b)
                    : (x + 17 >= a.l && y + 22 >= a.t && x + 2 < a.r && y + 8 < a.b))
            return true;
    }
    return false;
}
