/*
 * Holds a picture in memory as one row-major array of colours and saves it as a PNG. Rectangles,
 * outlines and lines all end in point, which clips and keeps opaque colours off the key, while
 * effacer goes through transparent, which writes the key or background itself. Shapes may
 * therefore run past the edges.
 */
#include "Toile.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>

Toile::Toile(int largeur, int hauteur, bool cle)
    : l_(largeur), h_(hauteur), cle_(cle), px_((size_t)largeur * hauteur, cle ? couleur::bleu : fondOpaque) {}

void Toile::point(int x, int y, Couleur c) {
    if (x < 0 || y < 0 || x >= l_ || y >= h_) return;
    // Green 8 still counts after a cut to five bits, since 8 >> 3 is 1.
    if (couleur::estBleuEcran(c)) c.g = 8;
    px_[(size_t)y * l_ + x] = c;
}

void Toile::transparent(int x, int y) {
    if (x < 0 || y < 0 || x >= l_ || y >= h_) return;
    px_[(size_t)y * l_ + x] = cle_ ? couleur::bleu : fondOpaque;
}

void Toile::rectangle(int x, int y, int w, int h, Couleur c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) point(i, j, c);
}

void Toile::contour(int x, int y, int w, int h, Couleur c) {
    // With w at 0 the second loop would still draw columns at x and x - 1.
    if (w <= 0 || h <= 0) return;
    for (int i = x; i < x + w; ++i) point(i, y, c), point(i, y + h - 1, c);
    for (int j = y; j < y + h; ++j) point(x, j, c), point(x + w - 1, j, c);
}

void Toile::effacer(int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) transparent(i, j);
}

void Toile::ligne(int x0, int y0, int x1, int y1, Couleur c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // Bresenham's error term, which decides after each pixel whether to step in x, in y or in
    // both. From (0,0) to (3,1) it starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
    int e = dx + dy;
    for (;;) {
        point(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * e;
        if (e2 >= dy) e += dy, x0 += sx;
        if (e2 <= dx) e += dx, y0 += sy;
    }
}

Couleur Toile::lire(int x, int y) const {
    if (x < 0 || y < 0 || x >= l_ || y >= h_) return cle_ ? couleur::bleu : fondOpaque;
    return px_[(size_t)y * l_ + x];
}

bool Toile::ecrirePng(const std::string& chemin) const {
    FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(f);
        return false;
    }
    // libpng reports an error in any later call by jumping back here, so this branch does the
    // cleaning up.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, l_, h_, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows go to libpng straight from memory, which needs Couleur to be exactly three bytes in
    // red, green, blue order.
    for (int y = 0; y < h_; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&px_[(size_t)y * l_]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered data, so a full disk may only show here.
    return std::fclose(f) == 0;
}
