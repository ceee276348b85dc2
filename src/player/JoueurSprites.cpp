// The hero's drawers, one per group of animation states, with the shield and
// the held items; the hammer's blow; the pause menu's portrait.
#include "Bouclier.h"
#include "Attaques.h"
#include "Jeu.h"
#include "Joueur.h"

namespace {

// A shield placement: dx and dy are counted from the hero's top left corner on screen, w and h
// size the cell, colonne is its x in the shield sheet, and vue is the facing handed to the
// shield's own drawer.
struct Pose {
    int dx, dy, w, h, colonne;
    Direction vue;
};
// The shield of the stand and walk drawer, per facing, and how much it is
// raised at each of the nine steps.
const Pose bouclierMarche[4] = {
    {9, 9, 8, 10, 0, nord}, {0, 14, 8, 10, 8, sud}, {-3, 8, 4, 10, 16, ouest}, {15, 8, 4, 10, 20, est}};
// Read as leve[direction][step] and subtracted from the shield's y. Facing sud at step 3 the raise
// is 3, so the shield sits at 14 - 3 = 11 pixels below the hero's top.
const int leve[4][9] = {
    {0, 1, 2, 0, 0, 1, 0, 2, 0}, {0, 0, 1, 3, 2, 0, 1, 3, 2}, {0, 1, 2, 1, 0, 1, 2, 1, 0}, {0, 1, 2, 1, 0, 1, 2, 1, 0}};
// The side view held beside the body by the items' poses (facing nord, sud).
const Pose bouclierCote[2] = {{16, 9, 4, 10, 20, est}, {-4, 10, 4, 10, 16, ouest}};
}  // namespace

// The cell keeps its size, since SDL_BlitSurface ignores the width and height of the target
// rectangle; hence the two zeros. A null picture or target draws nothing, so the drawers below
// call this without testing their sheets.
void Joueur::colle(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int x, int y) {
    if (!src || !dst) return;
    SDL_Rect s = {(Sint16)sx, (Sint16)sy, (Uint16)w, (Uint16)h};
    SDL_Rect d = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(src, &s, dst, &d);
}

// World position minus the view's corner. The drawers work in these screen coordinates, while the
// hammer's blow in drawBaguette keeps the world ones.
int Joueur::ecranX() { return x - jeu->getPhg(0); }
int Joueur::ecranY() { return y - jeu->getPhg(1); }

// Level 0 means no shield, so the poses can call this whatever the hero owns.
void Joueur::dessineBouclier(SDL_Surface* ecran, int sx, int sy, int w, int h, int colonne, Direction vue) {
    if (bouclier <= 0 || !sprBouclier) return;
    sprBouclier->draw(ecran, colonne, 0, new ZoneRect(sx, sy, w, h), vue);
}

// The step k advances every two ticks of anim: 0 gives 0, 1 and 2 give 1, and 15 and 16 give 8,
// the last column of leve.
void Joueur::drawImmoMarche(SDL_Surface* ecran) {
    int d = direction, k = (anim + 1) / 2, px = ecranX(), py = ecranY();
    if (lapin) {
        // Step 0 is the standing row; after it, two walking rows alternate every two steps. With
        // anim 5, k is 3 and r is 1 + 1 = 2, so the row starts at 120 + 48 = 168.
        int r = k == 0 ? 0 : 1 + ((k - 1) / 2) % 2;
        colle(image, 352 + 16 * d, 120 + 24 * r, 16, 24, ecran, px, py);
        return;
    }
    const Pose& b = bouclierMarche[d];
    // A step past the nine of the table leaves the shield unraised instead of reading outside it.
    int raise = k >= 0 && k <= 8 ? leve[d][k] : 0;
    // The shield goes under the body except when facing sud, where it is painted after it.
    // Swapping the order would put it on the wrong side of the hero.
    if (direction != sud) dessineBouclier(ecran, px + b.dx, py + b.dy - raise, b.w, b.h, b.colonne, b.vue);
    colle(image, 16 * d, 24 * k, 16, 24, ecran, px, py);
    if (direction == sud) dessineBouclier(ecran, px + b.dx, py + b.dy - raise, b.w, b.h, b.colonne, b.vue);
}

// The body leans one pixel towards its facing. The table relies on the facings counting nord, sud,
// ouest, est from 0, as do the other tables indexed by direction here.
void Joueur::drawPousse(SDL_Surface* ecran) {
    static const int vers[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    int d = direction;
    colle(image, 352 + 16 * d, 24 * (anim / 3), 16, 24, ecran, ecranX() + vers[d][0], ecranY() + vers[d][1]);
}

void Joueur::drawTouche(SDL_Surface* ecran) {
    colle(image, 64 + 16 * direction, 192, 16, 24, ecran, ecranX(), ecranY());
}

// The side views use cells 24 wide instead of 16, so the last two columns are 24 apart and the
// width depends on the facing.
void Joueur::drawSouleve(SDL_Surface* ecran) {
    static const int colonnes[4] = {272, 288, 304, 328};
    int d = direction, c = anim / 3;
    // The carrying walk starts one step ahead: anim 0, 3, 6 and 9 give c = 1, 2, 3 and 0. It
    // therefore opens on a moving row, and c = 0 falls on row 48, the one of the still carrying
    // pose.
    if (typeAnim == animPorteMarche) c = (anim / 3 + 1) % 4;
    bool cote = direction == ouest || direction == est;
    int larg = cote ? 24 : 16, px = ecranX(), py = ecranY();
    int ligne = 0;
    switch (typeAnim) {
        // The third step of the effort goes back to the first row, giving rows 0, 24, 0.
        case animEffort: ligne = c == 2 ? 0 : 24 * c; break;
        case animSouleve: ligne = 24 * c; break;
        case animPorte: ligne = 48; break;
        case animPorteMarche: ligne = 48 + 24 * c; break;
        case animLance: ligne = 144; break;
        default: break;
    }
    // Facing est the extra 8 pixels of the wide cell stick out on the left, so the cell is moved
    // back to keep the body in place.
    int bx = px + (direction == est ? -8 : 0);
    if (typeAnim == animPorteMarche && c == 2) bx += direction == ouest ? -1 : (direction == est ? 1 : 0);
    colle(image, colonnes[d], ligne, larg, 24, ecran, bx, py);
    // objetPorte counts from 1, and 0 means empty hands. The object follows the body's step:
    // walking est with anim 3, c is 2, so it is drawn 2 pixels right and 6 up.
    if (objetPorte > 0) {
        int dx = direction == ouest ? -2 : (direction == est ? 2 : 0);
        int dy = c % 2 == 1 ? -7 : (c == 2 && cote ? -6 : -8);
        colle(imageObjets, 112, 16 * (objetPorte - 1), 16, 16, ecran, px + dx, py + dy);
    }
}

void Joueur::drawFlotte(SDL_Surface* ecran) {
    static const int colonnes[4] = {192, 208, 224, 248};
    static const int decale[4] = {0, 0, -1, -7};
    int d = direction, c = anim / 3;
    int ligne = typeAnim == animFlotte ? 72 + 24 * c : 120 + 24 * c;
    // Row 192 belongs to other poses, so the fourth step reuses the second row: 120, 144, 168,
    // 144.
    if (ligne == 192) ligne = 144;
    colle(image, colonnes[d], ligne, d >= 2 ? 24 : 16, 24, ecran, ecranX() + decale[d], ecranY());
}

// The lying picture is 24 x 16: 4 pixels left centres it on the 16 wide body, and 8 down keeps its
// bottom at the standing feet.
void Joueur::drawMort(SDL_Surface* ecran) { colle(image, 192, 200, 24, 16, ecran, ecranX() - 4, ecranY() + 8); }

void Joueur::drawChute(SDL_Surface* ecran) {
    colle(image, 216 + 22 * (anim / 3), 194, 22, 22, ecran, ecranX() - 3, ecranY() + 5);
}

// The body changes every two ticks and the bow at half that pace: anim 1 to 4 give b = 1 while k
// goes from 1 to 2. Facing nord the bow is painted first, so that the body covers it.
void Joueur::drawArc(SDL_Surface* ecran) {
    int d = direction, k = (anim + 1) / 2, b = (k + 1) / 2, px = ecranX(), py = ecranY();
    if (direction == nord) colle(imageObjets, 0, 16 * b, 16, 16, ecran, px - 2 - 3 * b, py + 7 + 3 * b);
    colle(image, 128 + 16 * d, 120 + 24 * k, 16, 24, ecran, px, py);
    switch (direction) {
        case sud: colle(imageObjets, 16, 16 * b, 16, 16, ecran, px + 10 - 8 * b, py + 10 + 5 * b); break;
        case ouest: colle(imageObjets, 32, 16 * b, 16, 16, ecran, px - 1 - 2 * b, py + 11 - 4 * b); break;
        case est: colle(imageObjets, 48, 16 * b, 16, 16, ecran, px + 4 + 8 * b, py + 11 - 4 * b); break;
        default: break;
    }
}

void Joueur::drawGrappin(SDL_Surface* ecran) {
    int px = ecranX(), py = ecranY();
    colle(image, 128 + 16 * direction, 192, 16, 24, ecran, px, py);
    // bouclierCote has entries for nord and sud alone; the side facings must not index it.
    if (direction == nord || direction == sud) {
        const Pose& b = bouclierCote[direction];
        dessineBouclier(ecran, px + b.dx, py + b.dy, b.w, b.h, b.colonne, b.vue);
    }
    // Other states may share the body and shield, but the hook's head is for animGrappin. Facing
    // nord it is not drawn at all.
    if (typeAnim != animGrappin) return;
    switch (direction) {
        case sud: colle(imageObjets, 56, 74, 4, 8, ecran, px + 6, py + 17); break;
        case ouest: colle(imageObjets, 56, 82, 8, 4, ecran, px - 7, py + 14); break;
        case est: colle(imageObjets, 56, 86, 8, 4, ecran, px + 15, py + 14); break;
        default: break;
    }
}

void Joueur::drawBaguette(SDL_Surface* ecran) {
    static const int place[4][3][2] = {{{-2, -5}, {-2, -2}, {-2, 2}},
                                       {{10, -3}, {10, 10}, {9, 20}},
                                       {{0, -1}, {-8, 4}, {-10, 14}},
                                       {{8, -1}, {13, 4}, {12, 14}}};
    static const int coup[4][2] = {{0, -8}, {0, 24}, {-16, 8}, {16, 8}};
    int d = direction, k = (anim + 1) / 2, px = ecranX(), py = ecranY();
    // The place table has three steps, so another value falls back on the first.
    if (k < 0 || k > 2) k = 0;
    colle(image, 192 + 16 * d, 24 * k, 16, 24, ecran, px, py);
    if (direction == nord || direction == sud) {
        const Pose& b = bouclierCote[direction];
        // The rods hold the shield one pixel closer when facing nord.
        dessineBouclier(ecran, px + b.dx - (direction == nord ? 1 : 0), py + b.dy, b.w, b.h, b.colonne, b.vue);
    }
    // Three sets of 14 x 14 cells share one layout, a column per facing and a row per step. The
    // ice rod facing est at step 1 reads from x = 56 + 42 = 98, y = 32 + 14 = 46.
    int sx = 14 * d, sy = 74 + 14 * k;
    if (typeAnim == animBaguetteFeu) sy = 32 + 14 * k;
    if (typeAnim == animBaguetteGlace) sx = 56 + 14 * d, sy = 32 + 14 * k;
    colle(imageObjets, sx, sy, 14, 14, ecran, px + place[d][k][0], py + place[d][k][1]);
    // The blow is struck from the drawer, on each draw while k is 2 (anim 3 or 4), so a frame that
    // is not drawn does not strike. The tested square is 16 x 16 on the side he faces.
    if (typeAnim == animMarteau && k == 2)
        jeu->testEpee(x + coup[d][0], y + coup[d][1], 16, 16, attaqueMarteau, 3, direction);
}

// The position is given by the caller and the pose is fixed: the first standing cell facing sud,
// with the shield where bouclierMarche puts it for that facing.
void Joueur::draw2(int px, int py, SDL_Surface* ecran) {
    if (lapin) {
        colle(image, 368, 120, 16, 24, ecran, px, py);
        return;
    }
    colle(image, 16, 0, 16, 24, ecran, px, py);
    dessineBouclier(ecran, px, py + 14, 8, 10, 8, sud);
}
