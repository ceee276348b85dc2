#include "Formes.h"

#include <cmath>
#include <cstdlib>

#include "Toile.h"

namespace forme {

Couleur sombre(Couleur c) { return couleur::rgb(c.r * 3 / 10, c.g * 3 / 10, c.b * 3 / 10); }

namespace {

// Is pixel (i, j) of a w x h cell inside the shape?
bool dansForme(int i, int j, int w, int h, int type) {
    const double u = (i + 0.5) / w * 2 - 1, v = (j + 0.5) / h * 2 - 1;
    switch (type) {
    case 0: return u * u + v * v <= 1.0;
    case 1: return std::fabs(u) + std::fabs(v) <= 1.0;
    case 3: return v >= -1 && std::fabs(u) <= (v + 1) / 2;
    default: {
        const int r = (w >= 8 && h >= 8) ? 2 : (w >= 4 && h >= 4 ? 1 : 0);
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

void silhouette(Toile& t, int x, int y, int w, int h, Couleur c, Face face, int image) {
    if (w < 8 || h < 8) {
        remplir(t, x, y, w, h, c, 2);
        return;
    }
    // Tall cells are people: a head over a body. Others are creatures: one rounded body.
    const bool personne = h * 4 >= w * 5;
    const int hTete = personne ? h * 9 / 20 : 0, hautCorps = personne ? h * 7 / 20 : 0;
    auto dedans = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= w || j >= h) return false;
        if (!personne) return dansForme(i, j, w, h, 0) || (dansForme(i, j, w, h, 2) && j > 1 && j < h - 2);
        const int mx = w / 8;
        if (j < hTete && dansForme(i - mx, j, w - 2 * mx, hTete, 0)) return true;
        return j >= hautCorps && dansForme(i, j - hautCorps, w, h - hautCorps, 2);
    };
    const Couleur bord = sombre(c), bande = couleur::eclaircir(c, -50);
    const int yBande = hautCorps + (h - hautCorps) / 2 + (image % 3) - 1;  // moves with the frame
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            if (!dedans(i, j)) continue;
            const bool arete = !dedans(i - 1, j) || !dedans(i + 1, j) || !dedans(i, j - 1) || !dedans(i, j + 1);
            t.point(x + i, y + j, arete ? bord : (j == yBande && i > 1 && i < w - 2 ? bande : c));
        }
    // The mark on the side it faces, on the head for people.
    const Couleur marque = couleur::rgb(250, 244, 200);
    const int zh = personne ? hTete : h;
    const int lx = w / 2, ly = zh / 2 > 2 ? zh / 2 : 2;
    switch (face) {
    case nord: t.rectangle(x + (w - lx) / 2, y + 2, lx, 2, marque); break;
    case sud: t.rectangle(x + (w - lx) / 2, y + zh - 4, lx, 2, marque); break;
    case ouest: t.rectangle(x + 2, y + (zh - ly) / 2, 2, ly, marque); break;
    case est: t.rectangle(x + w - 4, y + (zh - ly) / 2, 2, ly, marque); break;
    case coinNO:
        t.rectangle(x + 3, y + 2, lx / 2, 2, marque);
        t.rectangle(x + 2, y + 3, 2, ly / 2, marque);
        break;
    case coinSE:
        t.rectangle(x + w - 3 - lx / 2, y + zh - 4, lx / 2, 2, marque);
        t.rectangle(x + w - 4, y + zh - 3 - ly / 2, 2, ly / 2, marque);
        break;
    default: break;
    }
}

void ellipse(Toile& t, int x, int y, int w, int h, Couleur c) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (dansForme(i, j, w, h, 0)) t.point(x + i, y + j, c);
}

void coeur(Toile& t, int x, int y, int w, int h, int pleins) {
    auto dedans = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= w || j >= h) return false;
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
            t.point(x + i, y + j, arete ? bord : (quart < pleins ? rouge : vide));
        }
}

}  // namespace forme
