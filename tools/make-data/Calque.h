// A sprite being painted before it goes onto a picture: pixels are either set or left
// see-through, and poser() gives every set shape a one-pixel dark outline, so small figures
// read over any ground.
#pragma once

#include <vector>

#include "Couleur.h"

class Toile;

class Calque {
public:
    Calque(int largeur, int hauteur);

    int largeur() const { return l_; }
    int hauteur() const { return h_; }

    void point(int x, int y, Couleur c);
    void effacer(int x, int y);
    bool plein(int x, int y) const;
    Couleur lire(int x, int y) const;

    void rectangle(int x, int y, int w, int h, Couleur c);
    void ligne(int x0, int y0, int x1, int y1, Couleur c);
    // Filled ellipse inside the rectangle.
    void ellipse(int x, int y, int w, int h, Couleur c);
    // Filled polygon (even-odd rule) through the points (x0, y0, x1, y1, ...).
    void polygone(const std::vector<int>& xy, Couleur c);
    // Shades the set pixels inside the rectangle by d (negative darkens).
    void ombrer(int x, int y, int w, int h, int d);

    // Mirrors left and right.
    void miroir();

    // Draws the layer at (x, y): first the outline (unset pixels next to a set one, within
    // the layer), then the pixels; see-through pixels leave the picture as it was.
    void poser(Toile& t, int x, int y, Couleur contour) const;
    // The same without an outline.
    void poserSansContour(Toile& t, int x, int y) const;

private:
    int l_, h_;
    std::vector<Couleur> px_;
    std::vector<bool> plein_;
};
