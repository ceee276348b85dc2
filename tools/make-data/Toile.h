// An RGB picture being painted, written out as PNG.
#pragma once

#include <string>
#include <vector>

#include "Couleur.h"

class Toile {
public:
    // A keyed picture starts all see-through blue; an unkeyed one starts dark grey.
    Toile(int largeur, int hauteur, bool cle);

    int largeur() const { return l_; }
    int hauteur() const { return h_; }
    bool cle() const { return cle_; }

    // Opaque pixel; off-canvas writes are dropped. A colour that would read as the key
    // (here or once the game converts the picture to 16 bits) is nudged off it.
    void point(int x, int y, Couleur c);
    // See-through pixel: the key on a keyed picture, the background colour otherwise.
    void transparent(int x, int y);

    void rectangle(int x, int y, int w, int h, Couleur c);
    void contour(int x, int y, int w, int h, Couleur c);
    void effacer(int x, int y, int w, int h);
    void ligne(int x0, int y0, int x1, int y1, Couleur c);

    Couleur lire(int x, int y) const;

    // Writes an 8-bit RGB PNG through libpng; false when the file cannot be written.
    bool ecrirePng(const std::string& chemin) const;

    static constexpr Couleur fondOpaque = {28, 30, 38};

private:
    int l_, h_;
    bool cle_;
    std::vector<Couleur> px_;
};
