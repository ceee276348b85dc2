// Scrolls and iris transitions between rooms and zones.
#include "Monde.h"

#include <SDL_gfxPrimitives.h>
#include <cstring>

#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Plateforme.h"
#include "Sorties.h"

namespace {

// The maze of zone 26: the sides each room may be left by (N, S, O, E), rows
// by top 0 to 1440, columns by left 2240 to 4160. Any other side sends the
// hero back to where he entered the zone.
const char* const labyrinthe[7][7] = {
    {"S", "SE", "SOE", "SO", "SE", "SOE", "O"},
    {"NSE", "NSO", "NS", "NS", "N", "NE", "SO"},
    {"N", "NE", "NO", "NS", "SE", "SO", "NS"},
    {"SE", "SO", "SE", "NSOE", "NO", "NE", "NO"},
    {"NS", "NE", "NO", "NS", "SE", "OE", "SO"},
    {"NE", "OE", "SO", "NS", "NE", "SO", "NS"},
    {"E", "OE", "NO", "NE", "OE", "NO", "N"},
};

// The room's corner picks the table cell: left 2880 and top 240 give column 2, row 1, "NS", so
// west and east are shut. The left edge must lie from 2240 to 4479 or the column falls outside the
// table; transitSalle checks this first.
bool labyrintheOuvert(int gauche, int haut, Direction d) {
    int col = (gauche - 2240) / 320;
    if (haut >= 1680) {
        // Below the table: north and south stay open, some columns shut a side.
        if (d == ouest) return !(gauche == 2240 || gauche == 3200 || gauche == 3520 || gauche == 4160);
        if (d == est) return !(gauche == 2880 || gauche == 3200 || gauche == 3840 || gauche == 4160);
        return true;
    }
    const char lettre[] = {'N', 'S', 'O', 'E'};
    // Direction is used as an index into the letters, so their order must follow the values of
    // nord, sud, ouest and est.
    return std::strchr(labyrinthe[haut / 240][col], lettre[d]) != nullptr;
}

// A grid read that stays inside the fixed grid, whatever the camera.
int lit(const int (&grille)[Monde::cotes][Monde::cotes], int c, int r) {
    // The whole chain of tests is the condition of the ?:, so a cell outside the grid reads as 0.
    return c >= 0 && c < Monde::cotes && r >= 0 && r < Monde::cotes ? grille[c][r] : 0;
}

// Swaps only the walking-while-carrying animation for plain walking; another animation is left as
// it is.
void lacheCharge(Joueur* j) {
    if (j->getTypeAnim() == animPorteMarche) j->setTypeAnim(animMarche);
}

// One frame of a scroll along one axis: 8 pixels less to run; the hero moves
// while the scroll still lies beyond its threshold, the camera on every frame
// but the last.
void avance(int& defil, int seuilPlus, int seuilMoins, int& heros, int& camera, bool& fin) {
    // A start of 328 takes 41 frames. The camera moves on 40 of them, exactly 320 pixels, and the
    // hero only on the first, since 320 is already below the threshold 324. The extra 8 in the
    // starting values pays for the last frame, when the camera stands still.
    if (defil > 0) {
        if (defil >= seuilPlus) heros += 8;
        defil -= 8;
        if (defil <= 0) fin = true;
        else camera += 8;
    } else if (defil < 0) {
        if (defil < seuilMoins) heros -= 8;
        defil += 8;
        if (defil >= 0) fin = true;
        else camera -= 8;
    }
}

}  // namespace

// Only prepares the change: the target is stored and the iris started. defilTransit calls finZone
// once the screen is black. The lists are emptied at once only when the zone really changes.
void Monde::transitFull(int zone, int x, int y) {
    jeu->setStop(true);
    jeu->setTransition(true);
    if (zone == jeu->getZone()) tempsNiveau = 100;
    else jeu->videListes();
    jeu->setNewZone(zone);
    jeu->setNewX(x);
    jeu->setNewY(y);
    iris = 10;
}

// Works out the next 320 x 240 screen before touching any state, so a refused move leaves the hero
// as he was. Along the move it starts from the region's edge; across it, from the hero's position
// rounded down to the screen grid, because a region may span several screens.
void Monde::transitSalle(Direction d) {
    Joueur* j = jeu->getJoueur();
    int x = j->getX(), y = j->getY();

    bool labyrinthe = jeu->getZone() == 26 && region[0] >= 2240 && region[0] <= 4479;
    // The && keeps labyrintheOuvert from being called with a left edge outside its table.
    bool ferme = labyrinthe && !labyrintheOuvert(region[0], region[1], d);

    int g = 0, h = 0;
    switch (d) {
        case nord: g = (x / 320) * 320, h = region[1] - 240; break;
        case sud: g = (x / 320) * 320, h = region[3]; break;
        case ouest: g = region[0] - 320, h = (y / 240) * 240; break;
        case est: g = region[2], h = (y / 240) * 240; break;
    }
    // No room beyond the zone's edge: the hero stays, as at a wall.
    if (!ferme && (g < 0 || h < 0 || g + 320 > largeur || h + 240 > hauteur)) return;

    // Comes after the refusal above, so a hero stopped at the zone's edge keeps his carrying
    // animation.
    lacheCharge(j);
    if (ferme) {
        jeu->getAudio()->playSound(sonTimewarp);
        transitFull(26, j->getXDep(), j->getYDep());
        return;
    }

    jeu->setStop(true);
    jeu->setTransition(true);
    switch (d) {
        case nord: defilY = -248; j->setY(y - 4); break;
        case sud: defilY = 248; j->setY(y + 20); break;
        case ouest: defilX = -328; j->setX(x - 4); break;
        case est: defilX = 328; j->setX(x + 20); break;
    }
    // A provisional region of one screen; detRegion replaces it with the real room when the scroll
    // ends.
    region[0] = g;
    region[1] = h;
    region[2] = g + 320;
    region[3] = h + 240;
}

// Lays the old and the new view side by side in the map grids and scrolls across them. Until the
// scroll ends, the camera and the hero use coordinates of this temporary strip; the real arrival
// point waits in setNewX and setNewY.
void Monde::transitZone(int zone, int dx, int dy, Direction d) {
    Joueur* j = jeu->getJoueur();
    lacheCharge(j);
    int camX = jeu->getPhg(0), camY = jeu->getPhg(1);
    int hx = j->getX(), hy = j->getY();

    jeu->setStop(true);
    jeu->setTransition(true);
    jeu->videListes();
    jeu->setNewZone(zone);
    defilX = defilY = 0;
    std::memset(defilMotif, 0, sizeof defilMotif);
    std::memset(defilAir, 0, sizeof defilAir);

    // A camera off the 16-pixel grid shows part of one more cell: at 1288 it needs 21 columns, at
    // 1280 only 20.
    int n = camX % 16 != 0 ? 21 : 20;
    int m = camY % 16 != 0 ? 16 : 15;

    // The old view, then the new one beside it in the direction of travel.
    // The n x m cells of the grids from (c0, r0) into the strips at (u, t).
    auto copie = [&](int u, int t, int c0, int r0) {
        for (int c = 0; c < n; c++)
            for (int r = 0; r < m; r++) {
                defilMotif[u + c][t + r] = lit(motif, c0 + c, r0 + r);
                defilAir[u + c][t + r] = lit(motifAir, c0 + c, r0 + r);
            }
    };
    // Must run before chargeMap, since both copies read the same grids. Going west or north the
    // old view takes the far half, leaving the near half for the new one.
    copie(d == ouest ? n : 0, d == nord ? m : 0, camX / 16, camY / 16);

    chargeMap(zone);

    // dx and dy count screens between the two zones' origins. Going east from camera 1280 with dx
    // 5, A is 1280 - 1600 + 320 = 0, the new zone's left edge.
    int A = camX - 320 * dx, B = camY - 240 * dy;
    switch (d) {
        case nord: B -= 240; break;
        case sud: B += 240; break;
        case ouest: A -= 320; break;
        case est: A += 320; break;
    }
    copie(d == est ? n : 0, d == sud ? m : 0, A / 16, B / 16);

    // 42 x 32 holds two views of the largest size, 21 x 16 cells.
    for (int c = 0; c < 42; c++)
        for (int r = 0; r < 32; r++) {
            motif[c][r] = defilMotif[c][r];
            motifAir[c][r] = defilAir[c][r];
        }

    // The strips begin on whole cells, so the part of a cell the camera was off by is added back
    // to the camera and the hero.
    int E = A % 16, F = B % 16;
    int xs = hx - camX + E, ys = hy - camY + F;
    int cx = E, cy = F;
    switch (d) {
        case nord:
            j->setX(xs % 320), j->setY(ys % 240 + 240);
            defilY = -248, cy = F + 16 * m;
            // The old view is the lower one here, so the camera starts below the new view: with 15
            // rows and no offset it runs from 240 up to 0.
            break;
        case sud:
            j->setX(xs % 320), j->setY(ys % 240 + 16);
            defilY = 248;
            break;
        case ouest:
            j->setX(xs % 320 + 316), j->setY(ys % 240);
            defilX = -328, cx = E + 16 * n;
            break;
        case est:
            j->setX(xs % 320 + 20), j->setY(ys % 240);
            defilX = 328;
            break;
    }

    // The arrival point in the new zone's own coordinates. Going east, its 28 equals the 20 added
    // above plus the 8 the scroll adds.
    int ax = hx - 320 * dx, ay = hy - 240 * dy;
    switch (d) {
        case nord: ay -= 36; break;
        case sud: ay += 32; break;
        case ouest: ax -= 28; break;
        case est: ax += 28; break;
    }
    jeu->setNewX(ax);
    jeu->setNewY(ay);
    jeu->setPhg(cx, cy);
}

// Runs one frame of whichever transition is under way. A scroll ends through fin and an iris
// through its counter; both endings return before the camera is stored.
void Monde::defilTransit() {
    Joueur* j = jeu->getJoueur();
    int camX = jeu->getPhg(0), camY = jeu->getPhg(1);
    bool fin = false;

    int hx = j->getX(), hy = j->getY();
    avance(defilX, 324, -307, hx, camX, fin);
    avance(defilY, 240, -215, hy, camY, fin);
    j->setX(hx);
    j->setY(hy);

    if (iris > 0) {
        iris += 10;
        if (imageTransit) {
            SDL_FillRect(imageTransit, nullptr, SDL_MapRGB(imageTransit->format, 0, 0, 0));
            // The radius shrinks from 300 to 20 while the screen closes, nothing is drawn from 310
            // to 349, then it grows from 20 to 320.
            int r = iris <= 320 ? 320 - iris : iris - 330;
            if (iris < 310 || iris > 349)
                filledEllipseRGBA(imageTransit, (Sint16)(j->getX() - camX + 8), (Sint16)(j->getY() - camY + 16),
                                  (Sint16)r, (Sint16)(2 * r / 3), 0, 0, 255, 255);
            // Blue is the transparent colour, so the ellipse becomes the hole through which the
            // scene shows.
            SDL_SetColorKey(imageTransit, SDL_SRCCOLORKEY, SDL_MapRGB(imageTransit->format, 0, 0, 255));
        }
        // An exact test, which holds because the counter starts at 10 and grows by 10; another
        // start or step could miss it and finZone would not be called.
        if (iris == 330) {
            jeu->finZone();
            if (j->getTypeAnim() != animTouche && j->getTypeAnim() != animMort) j->setTypeAnim(animImmo);
            return;
        }
        if (iris >= 650) {
            jeu->testAnim();
            // An open text keeps the game stopped after the transition is over.
            if (!jeu->getText()) jeu->setStop(false);
            jeu->setTransition(false);
            iris = 0;
            jeu->testFin();
            return;
        }
    }

    if (fin) {
        int zone = jeu->getZone();
        if (jeu->isDonjon() || jeu->isGrotte()) {
            // The hero stands in the new room only now, so its exact bounds are found before his
            // position is saved.
            detRegion(zone);
            j->saveSemiEmpl();
        } else if (jeu->isDehors()) {
            jeu->finZone();
        }
        if (!jeu->getText()) jeu->setStop(false);
        jeu->setTransition(false);
        return;
    }
    jeu->setPhg(camX, camY);
}

// Zone 0 means there is no way out, and nothing happens. Otherwise the arrival point also becomes
// the stored departure point, the one transitSalle sends the hero back to from a shut side of the
// maze.
void Monde::sortieVillage() {
    sorties::Arrivee a = sorties::sortieVillage(jeu->getZone());
    if (a.zone == 0) return;
    Joueur* j = jeu->getJoueur();
    j->setXDep(a.x);
    j->setYDep(a.y);
    j->setDirDep(j->getDirection());
    jeu->getAudio()->playSound(sonTimewarp);
    plateforme::delai(1500);
    transitFull(a.zone, a.x, a.y);
}
