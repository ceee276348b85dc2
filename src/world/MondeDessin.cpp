// Drawing of the ground and upper layers, the skies, the rain and the floor banner.
#include <iterator>

#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Plateforme.h"

namespace {

// Cells and offsets of the view counted from the zone's origin, also for a
// camera left of or above it.
int divBas(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// Unlike C++'s own %, the remainder stays in 0..b-1 for a negative a. A camera at -5 gives
// divBas(-5, 16) = -1 and modBas = -5 + 16 = 11, so the view starts 11 pixels into cell -1.
int modBas(int a, int b) { return a - b * divBas(a, b); }

// Frames of the last ground family, on the fifth sheet, in the order of its tiles.
const int familleCinq[][2] = {{885, 4116}, {888, 4118}, {890, 4120}, {892, 4122}, {893, 4124}, {895, 4126},
                              {896, 4128}, {898, 4130}, {899, 4132}, {908, 4134}, {909, 4136}};

// A null surface draws nothing, so callers pass images without testing them. SDL reads only the
// position of dst and clips what falls off the screen.
void blit(SDL_Surface* source, int x, int y, int w, int h, SDL_Surface* ecran, int dx, int dy) {
    if (!source || !ecran) return;
    SDL_Rect src = {(Sint16)x, (Sint16)y, (Uint16)w, (Uint16)h};
    SDL_Rect dst = {(Sint16)dx, (Sint16)dy, 0, 0};
    SDL_BlitSurface(source, &src, ecran, &dst);
}

}  // namespace

// Maps the stored tile to the frame shown at step a. The map keeps the base tile, so the families
// are recognised by that number alone.
int Monde::animeSol(int t, int a) {
    if (t == 1) {
        const int f[4] = {128, 1, 129, 1};
        return f[a % 4];
    }
    if ((t >= 425 && t <= 452) || (t >= 457 && t <= 466) || t == 540 || t == 543) {
        const int d[3] = {1, 2, 0};
        return t + d[a % 3];
    }
    if (t == 1001 || t == 2311) {
        const int d[4] = {0, 1, 2, 1};
        return t + d[a % 4];
    }
    // A family has 13 tiles and its frames lie 13 apart: 2260 shows 2260, 2273, 2286, 2273.
    if ((t >= 2257 && t <= 2269) || (t >= 3361 && t <= 3373)) {
        const int d[4] = {0, 13, 26, 13};
        return t + d[a % 4];
    }
    // Each offset is held for two steps, so this family moves at half pace.
    if (t >= 2450 && t <= 2462) {
        const int d[8] = {13, 13, 26, 26, 13, 13, 0, 0};
        return t + d[a % 8];
    }
    if ((t >= 3400 && t <= 3415) || t == 3417) return t + a % 3;
    // The test reads only the first and last rows of familleCinq, so a new row must keep the table
    // in increasing order or its tile may be turned away here.
    if (t < familleCinq[0][0] || t > familleCinq[std::size(familleCinq) - 1][0]) return t;   // in order
    for (const auto& f : familleCinq) {
        if (f[0] == t) {
            const int p = a % 3;
            // The second and third frames are neighbours on the other sheet: 885 shows 885, 4116,
            // 4117.
            return p == 0 ? t : f[1] + p - 1;
        }
    }
    return t;
}

int Monde::animeAir(int t, int a) {
    if (t == 760) {
        const int f[3] = {763, 765, 760};
        return f[a % 3];
    }
    if (t == 762) {
        const int f[3] = {764, 766, 762};
        return f[a % 3];
    }
    if (t >= 2000 && t <= 2005) return a % 2 ? t + 10 : t;
    if (t == 2007 || t == 2008) return a % 2 ? t + 9 : t;
    return t;
}

// Blits the part (dx, dy, w, h) of tile t; tiles outside the five sheets draw nothing.
void Monde::afficheTuile(SDL_Surface* ecran, int t, int sx, int sy, int dx, int dy, int w, int h) {
    if (t < 0 || t >= 5000) return;
    const Tuile& u = tuiles[t / 1000][t % 1000];
    blit(u.planche, u.x + dx, u.y + dy, w, h, ecran, sx, sy);
}

// Fills listeAir while it draws the ground, and drawAir reads that list. It must therefore run
// first, with the same phg.
void Monde::drawSol(SDL_Surface* ecran, int* phg) {
    nbAir = 0;
    const int zone = jeu->getZone();
    Joueur* joueur = jeu->getJoueur();
    const bool ciel = zone == 14 || (zone == 25 && region[0] >= 2560);
    const bool orage = zone == 28 && region[0] == 2240 && region[1] == 1680;
    if (ciel || orage) {
        const int fond = orage ? 2 : (joueur && joueur->hasObjet(14) >= 2 ? 0 : 1);
        blit(imageFond[fond], 0, 0, 320, 240, ecran, 0, 0);
        const bool s = jeu->getStop();
        if (orage) {
            // One draw serves both slots: 3 starts the first and 7 the second, so at most one bolt
            // starts per call. It is refused if it would come within 32 pixels, a bolt's width, of
            // the other.
            if (eclair[0] == 0 || eclair[1] == 0) {
                const int r = plateforme::aleatoire() % 50;
                for (int k = 0; k < 2; k++) {
                    const int autre = 1 - k;
                    if (r != (k == 0 ? 3 : 7) || eclair[k] != 0) continue;
                    eclairX[k] = plateforme::aleatoire() % 288;
                    if (eclair[autre] == 0 || eclairX[k] + 32 < eclairX[autre] || eclairX[autre] + 32 < eclairX[k])
                        eclair[k] = 1;
                }
            }
            for (int k = 0; k < 2; k++) {
                if (eclair[k] <= 0) continue;
                // The counter runs 1..12, four calls per image: 1-4, 5-8, 9-12. At 13 it falls
                // back to 0, which means idle.
                blit(imageEclair, 32 * ((eclair[k] - 1) / 4), 64 * k, 32, 64, ecran, eclairX[k], 0);
                if (!s && ++eclair[k] >= 13) eclair[k] = 0;
            }
        }
        if (volant[0] == 0 && volant[1] == 0) {
            const int r = plateforme::aleatoire() % 30000;
            if (r >= 8 && r <= 11) {
                if (plateforme::aleatoire() % 3 == 1) volant[0] = 1;
            } else if (r == 7) {
                if (plateforme::aleatoire() % 5 == 1) volant[1] = 1;
            }
        }
        // 0 means absent. From 1 to 384 the sprite goes from x = -31 to x = 352, so it enters and
        // leaves out of sight.
        if (volant[0] > 0) {
            blit(imageCiel, 31 * ((anim % 4) / 2), 11, 31, 13, ecran, volant[0] - 32, 32);
            if (!s && ++volant[0] > 384) volant[0] = 0;
        }
        if (volant[1] > 0) {
            blit(imageCiel, 19 * ((anim % 8) / 2), 0, 19, 11, ecran, volant[1] - 32, 32);
            if (!s && ++volant[1] > 384) volant[1] = 0;
        }
    }

    // Ground, column by column; the first column and row are the parts of the
    // cells cut by the view's left and top edges.
    const int ox = modBas(phg[0], 16), oy = modBas(phg[1], 16);
    // With phg[0] = 37, ox is 5: the first column is 11 wide at sx 0, and the next starts at sx
    // 11, on cell 3.
    for (int sx = 0, w = 16 - ox; sx <= 320; sx += w, w = 16) {
        const int c = divBas(phg[0] + sx, 16);
        for (int sy = 0, h = 16 - oy; sy <= 240; sy += h, h = 16) {
            const int r = divBas(phg[1] + sy, 16);
            if (c < 0 || c >= cotes || r < 0 || r >= cotes) continue;
            if (motifAir[c][r] > 0 && nbAir < maxAir) listeAir[nbAir++] = {sx, sy};
            afficheTuile(ecran, animeSol(motif[c][r], anim), sx, sy, sx ? 0 : ox, sy ? 0 : oy, w, h);
        }
    }

    const Uint32 maintenant = plateforme::ticks();
    // At most one step per call, however late. A stopped game freezes the step, except during a
    // transition.
    if (maintenant > tempsAnim + 120 && (!jeu->getStop() || jeu->getTransition())) {
        tempsAnim = maintenant;
        // 60 divides by 2, 3 and 4, so cycles of those lengths wrap without a jump.
        if (++anim >= 60) anim = 0;
        if (zone == 25) jeu->testTapis();
    }
}

void Monde::drawAir(SDL_Surface* ecran, int* phg) {
    const int ox = modBas(phg[0], 16), oy = modBas(phg[1], 16);
    for (int i = 0; i < nbAir; i++) {
        const int sx = listeAir[i].x, sy = listeAir[i].y;
        // The list holds only screen positions, so the cell is found again from phg.
        const int c = divBas(phg[0] + sx, 16), r = divBas(phg[1] + sy, 16);
        if (c < 0 || c >= cotes || r < 0 || r >= cotes || motifAir[c][r] <= 0) continue;
        const int dx = sx ? 0 : ox, dy = sy ? 0 : oy;
        afficheTuile(ecran, animeAir(motifAir[c][r], anim), sx, sy, dx, dy, 16 - dx, 16 - dy);
    }

    const int zone = jeu->getZone();
    Joueur* joueur = jeu->getJoueur();
    if ((zone == 7 || zone == 8) && joueur && !joueur->getVraktaven() && joueur->getAvancement() == 64)
        blit(imagePluie[anim % 3], 0, 0, 320, 240, ecran, 0, 0);

    if (tempsNiveau > 0) {
        if (jeu->isDehors()) tempsNiveau = 0;
        else {
            if (!jeu->getTransition() && !jeu->getStop()) tempsNiveau--;
            // The banner rows run downwards from floor 2: floor 2 is at y 0, floor 0 at y 32.
            blit(imageNiveau, 0, 16 * (2 - etage()), 32, 16, ecran, 288, 0);
        }
    }

    if (jeu->getTransition() && iris > 10) blit(imageTransit, 0, 0, 320, 240, ecran, 0, 0);
}
