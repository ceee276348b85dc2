// texte/font.png: each glyph in the 8x16 cell the text box reads it from, light with a dark
// outline so it reads over any ground, and the box frame pieces; the rest is see-through.
#include <algorithm>

#include "Dessins.h"
#include "Police.h"
#include "Toile.h"

namespace {

// One frame piece: the frame runs along the outer sides the piece has; by the distance d to
// them a pixel is dark (0 and 3), light (1 and 2) or see-through (4 and more).
void pieceCadre(Toile& t, const inventaire::Rect& r, bool haut, bool bas, bool gauche, bool droite) {
    const Couleur sombre = couleur::rgb(30, 24, 20), clair = couleur::rgb(236, 214, 150);
    for (int j = 0; j < r.h; ++j)
        for (int i = 0; i < r.w; ++i) {
            int d = 99;
            if (haut) d = std::min(d, j);
            if (bas) d = std::min(d, r.h - 1 - j);
            if (gauche) d = std::min(d, i);
            if (droite) d = std::min(d, r.w - 1 - i);
            const bool coin = (haut || bas) && (gauche || droite) && d == 0 &&
                              (haut ? j : r.h - 1 - j) == 0 && (gauche ? i : r.w - 1 - i) == 0;
            if (d >= 4 || coin) t.transparent(r.x + i, r.y + j);
            else t.point(r.x + i, r.y + j, (d == 0 || d == 3) ? sombre : clair);
        }
}

}  // namespace

bool dessinerPolice(Toile& t) {
    Police police(10);
    if (!police.ouverte()) return false;
    const int base = police.ascent();
    for (const inventaire::Glyphe& g : inventaire::glyphes())
        police.ecrire(t, std::string(1, (char)g.c), g.x + 1, g.y + base, couleur::blanc, couleur::noir, g.x, g.y, 8, 16);
    const std::vector<inventaire::Rect>& p = inventaire::piecesCadreTexte();
    // Order: top-left, top, top-right, left, right, bottom-left, bottom, bottom-right.
    pieceCadre(t, p[0], true, false, true, false);
    pieceCadre(t, p[1], true, false, false, false);
    pieceCadre(t, p[2], true, false, false, true);
    pieceCadre(t, p[3], false, false, true, false);
    pieceCadre(t, p[4], false, false, false, true);
    pieceCadre(t, p[5], false, true, true, false);
    pieceCadre(t, p[6], false, true, false, false);
    pieceCadre(t, p[7], false, true, false, true);
    return true;
}
