// The hero's sword sheets (epee1..5, epeeVrak, epeeVrak2) and shields. Each slash and spin
// cell holds the blade pointing away from the hero's hand, as the game places that cell.
#include <cmath>

#include "Calque.h"
#include "Dessins.h"
#include "Objets.h"
#include "Toile.h"

namespace {

using couleur::eclaircir;
using couleur::rgb;

const Couleur contour = {24, 18, 22};

struct Lame {
    Couleur fer, garde;
};

Lame lameDe(int niveau) {
    switch (niveau) {
    case 1: return {rgb(200, 204, 214), rgb(140, 96, 50)};
    case 2: return {rgb(184, 212, 250), rgb(200, 170, 70)};
    case 3: return {rgb(250, 222, 120), rgb(200, 60, 60)};
    case 4: return {rgb(250, 160, 150), rgb(240, 200, 70)};
    case 5: return {rgb(255, 252, 228), rgb(90, 170, 255)};
    case 6: return {rgb(180, 96, 226), rgb(80, 30, 90)};
    default: return {rgb(236, 76, 96), rgb(60, 20, 30)};
    }
}

// A blade across the w x h layer, its tip toward (dx, dy).
void lame(Calque& c, double dx, double dy, const Lame& l, bool longue) {
    const int w = c.largeur(), h = c.hauteur();
    const double n = std::sqrt(dx * dx + dy * dy);
    dx /= n, dy /= n;
    const double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    const double rx = std::fabs(dx) > 0.01 ? (w / 2.0 - 1) / std::fabs(dx) : 1e9;
    const double ry = std::fabs(dy) > 0.01 ? (h / 2.0 - 1) / std::fabs(dy) : 1e9;
    const double r = std::min(rx, ry);
    auto p = [&](double t, int& x, int& y) {
        x = (int)std::lround(cx + dx * t), y = (int)std::lround(cy + dy * t);
    };
    int x0, y0, x1, y1, xg, yg;
    p(-r, x0, y0), p(r, x1, y1), p(-r + 3, xg, yg);
    const int e = longue ? 2 : 1;
    for (int k = 0; k < e; ++k) c.ligne(xg + (dy != 0 ? k : 0), yg + (dy == 0 ? k : 0), x1 + (dy != 0 ? k : 0), y1 + (dy == 0 ? k : 0), l.fer);
    c.ligne(xg, yg, x1, y1, eclaircir(l.fer, 40));
    c.ligne(x0, y0, xg, yg, rgb(120, 76, 40));  // grip
    const int gx = (int)std::lround(-dy * 2.5), gy = (int)std::lround(dx * 2.5);
    c.ligne(xg - gx, yg - gy, xg + gx, yg + gy, l.garde);
}

// Where the hero's hand is in his 16 x 24 cell.
constexpr double mainX = 8, mainY = 13;

struct Decalage {
    int x, y;
};

// Slash cells: offsets from the hero for facing N S W E and frames 0..4, short and long blade.
const Decalage coupsCourts[4][5] = {{{11, 7}, {8, -6}, {0, -8}, {-4, -6}, {-12, 1}},
                                    {{-5, 12}, {-6, 12}, {9, 21}, {10, 17}, {16, 15}},
                                    {{-4, 1}, {-14, 0}, {-18, 13}, {-16, 16}, {-10, 21}},
                                    {{17, 1}, {19, 0}, {21, 13}, {20, 16}, {12, 21}}};
const Decalage coupsLongs[4][5] = {{{13, 6}, {3, -13}, {0, -15}, {-14, -6}, {-14, 2}},
                                   {{-7, 14}, {-5, 19}, {9, 20}, {14, 17}, {16, 15}},
                                   {{-5, -1}, {-18, 1}, {-25, 12}, {-18, 16}, {-10, 21}},
                                   {{17, -1}, {19, 1}, {21, 12}, {20, 16}, {12, 21}}};

// The spin ring: cell (column, row) and its place for the short and the long blade.
const struct {
    int i, j;
    Decalage court, long_;
} anneau[8] = {{0, 2, {-12, 15}, {-14, 15}}, {0, 3, {-12, 8}, {-14, 7}}, {1, 0, {1, -4}, {0, -6}},
               {0, 0, {10, -4}, {10, -6}},   {1, 3, {16, 8}, {16, 7}},   {1, 2, {16, 16}, {16, 16}},
               {0, 1, {7, 21}, {7, 21}},     {1, 1, {-1, 21}, {-2, 21}}};

}  // namespace

void dessinerEpee(Toile& t, int niveau) {
    const bool longue = niveau != 1;
    const Lame l = lameDe(niveau);
    const int s = longue ? 20 : 14, r = longue ? 14 : 12, ox = longue ? 80 : 56;
    auto cellule = [&](int x, int y, int w, int h, double dx, double dy) {
        Calque c(w, h);
        lame(c, dx, dy, l, longue);
        c.poser(t, x, y, contour);
    };
    for (int d = 0; d < 4; ++d)
        for (int f = 0; f < 5; ++f) {
            const Decalage o = longue ? coupsLongs[d][f] : coupsCourts[d][f];
            cellule(s * d, s * f, s, s, o.x + s / 2.0 - mainX, o.y + s / 2.0 - mainY);
        }
    // Held blades: north, south, west, east.
    const int yt = longue ? 100 : 70, lg = longue ? 15 : 12;
    cellule(0, yt, 8, lg, 0, -1);
    cellule(s, yt, 8, longue ? 14 : 12, 0, 1);
    cellule(2 * s, yt, lg, 8, -1, 0);
    cellule(3 * s, yt, lg, 8, 1, 0);
    for (const auto& a : anneau) {
        const Decalage o = longue ? a.long_ : a.court;
        cellule(ox + r * a.i, r * a.j, r, r, o.x + r / 2.0 - mainX, o.y + r / 2.0 - mainY);
    }
}

// Shields: the back (seen when facing north), the front, and the two edges.
void dessinerBouclier(Toile& t, int niveau) {
    struct Vue {
        int x, w;
    };
    const int h = t.hauteur();
    const int l = niveau == 1 ? 8 : niveau == 2 ? 11 : niveau == 3 ? 13 : 10;
    const Couleur dos = niveau == 9 ? rgb(50, 24, 60) : rgb(120, 80, 44), bord = niveau == 9 ? rgb(200, 60, 60) : rgb(150, 150, 160);
    // Back: wood with the strap.
    Calque arriere(l, h);
    arriere.ellipse(0, 0, l, h, bord);
    arriere.ellipse(1, 1, l - 2, h - 2, dos);
    arriere.rectangle(1, h / 2 - 1, l - 2, 2, rgb(70, 44, 24));
    arriere.poser(t, 0, 0, contour);
    Calque face(l, h);
    objet::dessiner(face, objet::Sorte::Bouclier, niveau);
    face.poser(t, l, 0, contour);
    for (int k = 0; k < 2; ++k) {
        Calque tranche(4, h - (niveau == 3 ? 1 : 0));
        tranche.rectangle(1, 0, 2, tranche.hauteur(), bord);
        tranche.rectangle(k ? 1 : 2, 1, 1, tranche.hauteur() - 2, eclaircir(dos, 30));
        tranche.poser(t, 2 * l + 4 * k, 0, contour);
    }
}
