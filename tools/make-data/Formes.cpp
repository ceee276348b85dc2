/*
 * Paints small shapes into a Toile by testing pixels against a formula. Outlines come from the
 * same test: an inside pixel with an outside neighbour gets the dark shade. Icons and ellipses
 * share dansForme, while coeur carries its own test.
 */
#include "Formes.h"

#include <cmath>
#include <cstdlib>

#include "Toile.h"

namespace forme {

// Multiply first: 3 / 10 alone is 0 in integers. A channel of 220 gives 66.
Couleur sombre(Couleur c) { return couleur::rgb(c.r * 3 / 10, c.g * 3 / 10, c.b * 3 / 10); }

namespace {

// Is pixel (i, j) of a w x h cell inside the shape?
bool dansForme(int i, int j, int w, int h, int type) {
    // Sampling pixel centres keeps shapes symmetric: with w = 8, columns 0 and 7 give u = -0.875
    // and 0.875.
    const double u = (i + 0.5) / w * 2 - 1, v = (j + 0.5) / h * 2 - 1;
    switch (type) {
    case 0: return u * u + v * v <= 1.0;
    case 1: return std::fabs(u) + std::fabs(v) <= 1.0;
    case 3: return v >= -1 && std::fabs(u) <= (v + 1) / 2;
    default: {
        const int r = (w >= 8 && h >= 8) ? 2 : (w >= 4 && h >= 4 ? 1 : 0);
        // Depth into a corner, 0 elsewhere. With r = 2, (1, 1) stays while (1, 2), (2, 1) and (2,
        // 2) are cut.
        const int di = i < r ? r - i : (i >= w - r ? i - (w - r - 1) : 0);
        const int dj = j < r ? r - j : (j >= h - r ? j - (h - r - 1) : 0);
        return di == 0 || dj == 0 || di * di + dj * dj <= r * r / 2;
    }
    }
}

// Draws the shape filled with c and outlined with the darker shade.
void remplir(Toile& t, int x, int y, int w, int h, Couleur c, int type) {
    if (w <= 0 || h <= 0) return;
    if (w < 5 || h < 5) {
        t.rectangle(x, y, w, h, c);
        return;
    }
    const Couleur bord = sombre(c);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            if (!dansForme(i, j, w, h, type)) continue;
            // The edge tests are needed because dansForme accepts some pixels beyond the
            // rectangle, such as the row under the triangle.
            const bool arete = !dansForme(i - 1, j, w, h, type) || !dansForme(i + 1, j, w, h, type) ||
                               !dansForme(i, j - 1, w, h, type) || !dansForme(i, j + 1, w, h, type) ||
                               i == 0 || j == 0 || i == w - 1 || j == h - 1;
            t.point(x + i, y + j, arete ? bord : c);
        }
}

}  // namespace

void icone(Toile& t, int x, int y, int w, int h, Couleur c, int type) {
    remplir(t, x, y, w, h, c, type);
    // A highlight so the icon reads as an object, not a hole.
    if (w >= 8 && h >= 8) t.rectangle(x + w / 3, y + h / 4, 2, 2, couleur::eclaircir(c, 70));
}

void ellipse(Toile& t, int x, int y, int w, int h, Couleur c) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (dansForme(i, j, w, h, 0)) t.point(x + i, y + j, c);
}

void coeur(Toile& t, int x, int y, int w, int h, int pleins) {
    auto dedans = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= w || j >= h) return false;
        // v points up here; scaling and shift fit the heart curve into the rectangle.
        const double u = ((i + 0.5) / w * 2 - 1) * 1.25, v = (1 - (j + 0.5) / h * 2) * 1.25 + 0.2;
        const double a = u * u + v * v - 1;
        return a * a * a - u * u * v * v * v <= 0;
    };
    const Couleur rouge = couleur::rgb(220, 30, 40), vide = couleur::rgb(70, 40, 44), bord = couleur::rgb(40, 8, 10);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            if (!dedans(i, j)) continue;
            // Quarters in reading order: top-left, top-right, bottom-left, bottom-right.
            const int quart = (j >= h / 2) * 2 + (i >= w / 2);
            const bool arete = !dedans(i - 1, j) || !dedans(i + 1, j) || !dedans(i, j - 1) || !dedans(i, j + 1);
            // The outline ignores pleins; pleins = 3 leaves the bottom-right quarter dark.
            t.point(x + i, y + j, arete ? bord : (quart < pleins ? rouge : vide));
        }
}

}  // namespace forme
