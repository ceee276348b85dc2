// Effects and small sprites: smoke puffs, the ice block, splashes, fire, the rods' shots, cut
// leaves, crates, the enemies' larger shots and the menu cursors.
#include <cmath>

#include "Calque.h"
#include "Dessins.h"
#include "Figure.h"
#include "Toile.h"

namespace {

using couleur::eclaircir;
using couleur::rgb;

// Handed to every poser call below, and also used as the outer frame of the crates, which are
// drawn straight on the sheet.
const Couleur trait = {24, 18, 22};

// A puff of smoke growing then thinning over the frames: round blobs round the middle.
void fumee(Calque& c, int image, int images, Couleur col) {
    const int w = c.largeur(), h = c.hauteur();
    // Runs from 1/images up to 1 and is never 0, so the first frame already shows a small ring.
    const double t = (image + 1.0) / images;
    // The radius is 0.18 of the width at t = 1 and peaks at 0.30 for t = 0.5. In a 28-pixel cell
    // the last frame has r = 5 and d = 7.84, so the blobs stay within the 14 pixels around the
    // centre.
    const int n = 6, r = std::max(2, (int)std::lround(w * (0.18 + 0.12 * (1 - std::fabs(t - 0.5) * 2))));
    const double d = w * 0.28 * t;
    for (int k = 0; k < n; ++k) {
        const double a = k * 2 * M_PI / n + image * 0.4;
        const int x = w / 2 + (int)std::lround(std::cos(a) * d) - r, y = h / 2 + (int)std::lround(std::sin(a) * d) - r;
        // Dropping the odd blobs leaves the three lighter ones. With 7 frames this affects the
        // last two (t = 0.86 and 1), with 4 frames only the last.
        if (t > 0.8 && k % 2) continue;  // the last frames break up
        c.ellipse(x, y, 2 * r, 2 * r, k % 2 ? col : eclaircir(col, 30));
    }
    if (t < 0.6) c.ellipse(w / 2 - r, h / 2 - r, 2 * r, 2 * r, eclaircir(col, 50));
}

// Decides pixel by pixel: v runs down from 0 at the tip, u runs across between -1 and 1, and a
// pixel is painted when its distance from the swaying axis is within the half-width l.
void flamme(Calque& c, int image) {
    const int w = c.largeur(), h = c.hauteur();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double v = (double)y / h, u = (x + 0.5 - w / 2.0) / (w / 2.0);
            // Grows in a straight line to 0.75 at mid-height, then follows an arc that peaks at 1
            // for v = 0.75. Both branches give 0.75 at v = 0.5, so the edge has no step there.
            const double l = v < 0.5 ? v * 1.5 : 0.75 + 0.25 * std::sqrt(std::max(0.0, 1 - (v - 0.75) * (v - 0.75) / 0.0625));
            // The sway weakens toward the base. A phase step of 2.1 is about a third of a turn, so
            // three frames loop smoothly.
            const double vague = std::sin(v * 8 + image * 2.1) * 0.15 * (1 - v);
            if (std::fabs(u - vague) > l || v > 0.96) continue;
            const double coeur = std::fabs(u - vague) / l;
            c.point(x, y, coeur < 0.4 && v > 0.4 ? rgb(255, 240, 150) : coeur < 0.75 ? rgb(255, 160, 40) : rgb(220, 70, 30));
        }
}

void gouttes(Calque& c, int image, int images, Couleur col) {
    const int w = c.largeur(), h = c.hauteur();
    const double t = (image + 1.0) / (images + 1);
    for (int k = 0; k < 7; ++k) {
        const double a = M_PI * (0.15 + 0.7 * k / 6.0);
        const double r = t * w * 0.45;
        // The height follows t * (1.2 - t), so drops climb until t = 0.6, then sink while still
        // spreading. With w = 32 and t = 0.5, r is 7.2 and the middle drop sits 5 pixels up.
        const int x = w / 2 + (int)std::lround(-std::cos(a) * r), y = h - 3 - (int)std::lround(std::sin(a) * r * (1.2 - t));
        c.ellipse(x - 1, y - 1, 3, 3 + (k % 2), col);
    }
    c.ellipse(w / 2 - (int)(w * t * 0.4), h - 4, (int)(w * t * 0.8) + 2, 4, eclaircir(col, -30));
}

void tirMagique(Calque& c, Couleur a, Couleur b) {
    const int w = c.largeur(), h = c.hauteur();
    c.ellipse(1, 1, w - 2, h - 2, a);
    c.ellipse(w / 4, h / 4, w / 2, h / 2, b);
    c.point(w / 3, h / 3, couleur::blanc);
}

void feuilles(Calque& c, int image, int sorte) {
    static const Couleur teintes[4] = {{70, 160, 60}, {50, 120, 50}, {150, 170, 60}, {150, 110, 60}};
    const Couleur f = teintes[sorte % 4];
    const int w = c.largeur(), h = c.hauteur();
    for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3 + 0.5;
        const double r = 3 + image * 1.6;
        // The flattened ring opens by 1.6 pixels a frame while image * image / 4 adds the fall: 0,
        // 0, 1, 2, 4, 6, 9 pixels over seven frames.
        const int x = w / 2 + (int)std::lround(std::cos(a) * r), y = h / 2 + 6 + (int)std::lround(std::sin(a) * r * 0.7) + image * image / 4;
        c.rectangle(x - 1, y, 3, 2, k % 2 ? f : eclaircir(f, -30));
        c.point(x + (image % 2 ? 1 : -1), y - 1, eclaircir(f, 30));
    }
}

void glacon(Calque& c, int image) {
    const int w = c.largeur(), h = c.hauteur();
    const Couleur glace = rgb(170, 224, 250), clair = rgb(230, 248, 255);
    // Frame 1 fills the cell, frame 0 is inset by 2 pixels and frame 2 by 4, so the block swells,
    // then shrinks as it cracks.
    const int marge = image == 0 ? 2 : image == 1 ? 0 : 4;
    c.polygone({marge + 4, marge, w - marge - 4, marge, w - marge, h / 2, w - marge - 6, h - marge, marge + 6, h - marge, marge, h / 2}, glace);
    c.ligne(marge + 6, marge + 3, marge + 14, marge + 3, clair);
    c.ligne(marge + 4, h / 2, w / 2, marge + 4, clair);
    if (image == 2) c.ligne(w / 3, marge, w / 2, h - marge, rgb(90, 150, 200));  // cracking
}

// decalage lowers only the wings; the body stays where it is.
void fee(Calque& c, int decalage) {
    const int w = c.largeur();
    const Couleur aile = rgb(200, 244, 252), corps = rgb(255, 240, 180);
    c.ellipse(0, 2 + decalage, w / 2, 8, aile);
    c.ellipse(w / 2, 2 + decalage, w / 2, 8, aile);
    c.ellipse(w / 2 - 3, 4, 6, 9, corps);
    c.ellipse(w / 2 - 2, 5, 4, 4, rgb(255, 255, 240));
}

}  // namespace

void dessinerEffet(Toile& t, int effet) {
    const int W = t.largeur(), H = t.hauteur();
    // Lays n cells left to right, wrapping to a new row at the sheet's edge. The division must
    // come before * ch, as it gives the row number: with W = 84 and cw = 28, cell 3 lands at (0,
    // ch). Cells line up only if W is a multiple of cw or the strip fits in one row.
    auto bande = [&](int cw, int ch, int n, auto peindre) {
        for (int k = 0; k < n; ++k) {
            Calque c(cw, ch);
            peindre(c, k);
            c.poser(t, (k * cw) % W, (k * cw) / W * ch, trait);
        }
    };
    switch (effet) {
    case inventaire::effet::fumee: bande(28, 28, 7, [](Calque& c, int k) { fumee(c, k, 7, rgb(220, 220, 226)); }); break;
    case inventaire::effet::fumeeLapin: bande(28, 28, 4, [](Calque& c, int k) { fumee(c, k, 4, rgb(250, 190, 214)); }); break;
    case inventaire::effet::fumeeVrak: bande(28, 28, 4, [](Calque& c, int k) { fumee(c, k, 4, rgb(150, 80, 180)); }); break;
    case inventaire::effet::gel: bande(42, 36, 3, glacon); break;
    case inventaire::effet::eclaboussure: bande(32, 32, 5, [](Calque& c, int k) { gouttes(c, k, 5, rgb(150, 210, 240)); }); break;
    case inventaire::effet::feu: bande(16, 16, 3, flamme); break;
    case inventaire::effet::plouf: {
        Calque c(32, 16);
        // Frame 2 of 4 gives t = 0.6, the top of the drops' arc.
        gouttes(c, 2, 4, rgb(150, 210, 240));
        c.poser(t, 0, 0, trait);
        break;
    }
    case inventaire::effet::magie: {
        // Ice trail pieces, the ice shot, then the fire shot for each facing.
        bande(17, 17, 7, [](Calque& c, int k) {
            // Discs of 9 and then 13 pixels, both centred in the 17-pixel cell.
            if (k < 2) c.ellipse(4 - 2 * k, 4 - 2 * k, 9 + 4 * k, 9 + 4 * k, rgb(180, 230, 255));
            else if (k == 2) tirMagique(c, rgb(120, 200, 250), rgb(230, 250, 255));
            else tirMagique(c, rgb(240, 90, 30), rgb(255, 220, 90));
        });
        break;
    }
    case inventaire::effet::feuilles:
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 7; ++k) {
                Calque c(27, 43);
                feuilles(c, k, r);
                c.poser(t, 27 * k, 43 * r, trait);
            }
        break;
    case inventaire::effet::caisses:
        for (int k = 0; k < 6; ++k) {
            const int x = 16 * (k % 3), y = 16 * (k / 3);
            const Couleur bois = k < 3 ? rgb(170, 116, 60) : rgb(130, 130, 140);
            t.rectangle(x, y, 16, 16, bois);
            t.contour(x, y, 16, 16, trait);
            t.contour(x + 1, y + 1, 14, 14, eclaircir(bois, 30));
            t.ligne(x + 2, y + 2, x + 13, y + 13, eclaircir(bois, -40));
            t.ligne(x + 13, y + 2, x + 2, y + 13, eclaircir(bois, -40));
        }
        break;
    case inventaire::effet::curseur: {
        Calque c(16, 21);
        fee(c, 0);
        c.rectangle(7, 14, 2, 5, rgb(255, 230, 120));  // a trail of light
        c.poser(t, 0, 0, trait);
        break;
    }
    case inventaire::effet::fee: {
        // The ground has to be filled first, or it would cover the figure.
        t.rectangle(0, 0, W, H, rgb(60, 64, 90));
        Calque c(16, 16);
        fee(c, 1);
        c.poser(t, 0, 0, trait);
        break;
    }
    case inventaire::effet::niveau: {
        Calque c(8, 16);
        c.polygone({0, 4, 4, 0, 8, 4, 8, 12, 4, 16, 0, 12}, rgb(240, 200, 70));
        c.rectangle(2, 5, 4, 6, rgb(255, 240, 160));
        c.poser(t, 0, 0, trait);
        break;
    }
    default: {
        // The enemies' larger shots: glowing orbs the size of their cells.
        const int cw = effet == inventaire::effet::tir5 ? 8 : effet == inventaire::effet::tir7 ? 22 : effet == inventaire::effet::tir8 ? 83 : 16;
        const int ch = effet == inventaire::effet::tir5 ? 13 : effet == inventaire::effet::tir7 ? 22 : effet == inventaire::effet::tir8 ? 148 : 16;
        const Couleur a = effet == inventaire::effet::tir8 ? rgb(170, 90, 230) : rgb(240, 110, 50);
        // Only whole cells are painted: with H = 40 and ch = 16, rows start at 0 and 16, and the
        // last 8 pixels stay untouched.
        for (int y = 0; y + ch <= H; y += ch)
            for (int x = 0; x + cw <= W; x += cw) {
                Calque c(cw, ch);
                tirMagique(c, a, rgb(255, 230, 150));
                c.poser(t, x, y, trait);
            }
        break;
    }
    }
}
