/*
 * Paints shapes into a grid kept as two row-by-row arrays, one of colours and one of set flags,
 * then copies the set pixels onto a Toile. The shapes all draw through point(), which drops
 * whatever falls outside, so they may overlap the edges. A colour means something only while its
 * flag is set, which is why reading goes through plein(). Placing the layer does not change it, so
 * it can be placed again.
 */
#include "Calque.h"

#include <algorithm>
#include <cstdlib>

#include "Toile.h"

// Negative sizes become 0. The arrays are sized from l_ and h_, which must therefore stay declared
// before them.
Calque::Calque(int largeur, int hauteur)
    : l_(largeur > 0 ? largeur : 0), h_(hauteur > 0 ? hauteur : 0), px_((size_t)l_ * h_), plein_((size_t)l_ * h_) {}

void Calque::point(int x, int y, Couleur c) {
    if (x < 0 || y < 0 || x >= l_ || y >= h_) return;
    px_[(size_t)y * l_ + x] = c;
    plein_[(size_t)y * l_ + x] = true;
}

void Calque::effacer(int x, int y) {
    if (x < 0 || y < 0 || x >= l_ || y >= h_) return;
    plein_[(size_t)y * l_ + x] = false;
}

bool Calque::plein(int x, int y) const {
    return x >= 0 && y >= 0 && x < l_ && y < h_ && plein_[(size_t)y * l_ + x];
}

// Black also stands for unset or outside; ask plein() to tell them apart.
Couleur Calque::lire(int x, int y) const { return plein(x, y) ? px_[(size_t)y * l_ + x] : Couleur{0, 0, 0}; }

void Calque::rectangle(int x, int y, int w, int h, Couleur c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) point(i, j, c);
}

void Calque::ligne(int x0, int y0, int x1, int y1, Couleur c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int e = dx + dy;
    for (;;) {
        point(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Both tests must use the error from before either step, hence the copy. From (0, 0) to
        // (3, 1) this sets (0, 0), (1, 0), (2, 1) and (3, 1).
        const int e2 = 2 * e;
        if (e2 >= dy) e += dy, x0 += sx;
        if (e2 <= dx) e += dx, y0 += sy;
    }
}

void Calque::ellipse(int x, int y, int w, int h, Couleur c) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Tests pixel centres scaled to -1..1: a 4 by 4 ellipse loses just its corners, where
            // 0.75² + 0.75² = 1.125.
            const double u = (i + 0.5) / w * 2 - 1, v = (j + 0.5) / h * 2 - 1;
            if (u * u + v * v <= 1.0) point(x + i, y + j, c);
        }
}

void Calque::polygone(const std::vector<int>& xy, Couleur c) {
    const size_t n = xy.size() / 2;
    if (n < 3) return;
    int ymin = xy[1], ymax = xy[1];
    for (size_t k = 0; k < n; ++k) ymin = std::min(ymin, xy[2 * k + 1]), ymax = std::max(ymax, xy[2 * k + 1]);
    for (int y = ymin; y <= ymax; ++y) {
        // Corners are whole numbers, so a line through pixel centres never meets one: crossings
        // come in pairs, and level edges are skipped before the division by yb - ya.
        const double yc = y + 0.5;
        std::vector<double> xs;
        for (size_t k = 0; k < n; ++k) {
            const double xa = xy[2 * k], ya = xy[2 * k + 1];
            const double xb = xy[2 * ((k + 1) % n)], yb = xy[2 * ((k + 1) % n) + 1];
            if ((ya <= yc) != (yb <= yc)) xs.push_back(xa + (yc - ya) * (xb - xa) / (yb - ya));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int x = (int)(xs[k] + 0.5); x < (int)(xs[k + 1] + 0.5); ++x) point(x, y, c);
    }
}

void Calque::ombrer(int x, int y, int w, int h, int d) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (plein(i, j)) point(i, j, couleur::eclaircir(lire(i, j), d));
}

// Swaps colour and flag together; an odd width leaves the middle column in place. The flags go
// through a temporary because vector<bool> yields proxies, not references.
void Calque::miroir() {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < l_ / 2; ++x) {
            const size_t a = (size_t)y * l_ + x, b = (size_t)y * l_ + (l_ - 1 - x);
            std::swap(px_[a], px_[b]);
            const bool t = plein_[a];
            plein_[a] = plein_[b];
            plein_[b] = t;
        }
}

// Only the four direct neighbours count. A shape touching the layer's edge gets no outline on that
// side, so leave a pixel of margin.
void Calque::poser(Toile& t, int x, int y, Couleur contour) const {
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < l_; ++i)
            if (!plein(i, j) && (plein(i - 1, j) || plein(i + 1, j) || plein(i, j - 1) || plein(i, j + 1)))
                t.point(x + i, y + j, contour);
    poserSansContour(t, x, y);
}

void Calque::poserSansContour(Toile& t, int x, int y) const {
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < l_; ++i)
            if (plein(i, j)) t.point(x + i, y + j, px_[(size_t)j * l_ + i]);
}
