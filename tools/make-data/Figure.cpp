/*
 * Paints small human-like figures on a Calque from an Allure (looks) and a Pose (facing, step,
 * arms, lean). For a standing figure, dessiner turns the box into one Mesures, then hands it to
 * the painters of legs, body, arms and head, which share no other state. Depth comes from paint
 * order alone, since later parts cover earlier ones. A lying figure and a side-on swimmer have
 * their own simpler drawing, while other figures in water reuse dessiner on a scratch canvas and
 * keep the upper rows.
 */
#include "Figure.h"

#include <algorithm>
#include <cmath>

#include "Calque.h"

namespace figure {

using forme::Face;

Couleur sombre(Couleur c, int d) { return couleur::eclaircir(c, -d); }

namespace {

// Rounds halves upward, so 10.5 gives 11. The floor keeps the rule the same below zero, where a
// bare cast would round toward zero.
int arrondi(double v) { return (int)std::floor(v + 0.5); }

const Couleur blancOeil = {250, 250, 244};

// Positions are in canvas pixels with the box origin already added, so the painters need no x or y
// of their own. Sizes have lower limits set in mesurer, which keep tiny boxes from giving empty
// parts.
struct Mesures {
    int hx, hy, hw, hh;  // head
    int bx, by, bw, bh;  // body
    int jy, jh;          // legs: top and height
    int ep;              // limb thickness
    int cx;              // middle column
};

// Sizes follow from the head: body width from head width, body height from what is left between
// head and legs. For a 16 by 24 box with a neutral front pose and no carrure, the head is 10 by 10
// at x+3, y+1, the body 8 by 10 at x+4, y+10, and the legs take 5 rows from y+19.
Mesures mesurer(int x, int y, int w, int h, const Allure& a, const Pose& p) {
    Mesures m;
    const int mx = std::max(1, w / 8);
    const int fw = w - 2 * mx;
    m.ep = std::max(2, arrondi(w / 7.0));
    // Small figures get a big head so the face reads; large ones are drawn less stubby.
    const double part = 0.42 - 0.12 * std::min(1.0, std::max(0.0, (h - 30) / 60.0));
    // The share slides from 0.42 of the height at 30 pixels or less to 0.30 at 90 or more.
    m.hh = std::max(5, arrondi(h * part));
    m.hw = std::max(5, std::min(fw - 2, arrondi(m.hh * 1.05)));
    if (a.coiffe == Coiffe::Crane) m.hw = std::max(5, m.hw - 2);
    m.cx = x + w / 2;
    m.hx = x + (w - m.hw) / 2;
    m.hy = y + 1 - p.hausse;
    const int lh = std::max(3, arrondi(h * 0.21));
    // The body starts on the head's last row and, through the +1 in bh, ends on the first leg row.
    // These shared rows leave no gap at the neck or hips. hausse is taken off both hy and jy, so
    // it lifts the whole figure without stretching it.
    m.by = m.hy + m.hh - 1;
    m.jy = y + h - lh - p.hausse;
    m.jh = lh;
    m.bh = std::max(3, m.jy - m.by + 1);
    m.bw = std::max(4, m.hw - 2 + 2 * a.carrure);
    // A body in profile is three quarters as wide, 8 becoming 6. This must come before bx, which
    // centres the final width.
    if (p.face == forme::ouest || p.face == forme::est) m.bw = std::max(4, m.bw * 3 / 4);
    m.bx = x + (w - m.bw) / 2;
    // Leaning moves head and body toward the facing.
    const int dx = p.face == forme::ouest ? -p.penche : p.face == forme::est ? p.penche : 0;
    const int dy = p.face == forme::nord ? -p.penche : p.face == forme::sud ? p.penche / 2 : 0;
    // The legs stay planted, because jy is left alone and bh was worked out before the shift.
    m.hx += dx, m.bx += dx, m.hy += dy, m.by += dy;
    return m;
}

// Repeats the line for each cell of an ep by ep square, so the end points are the top left corner
// of a square brush. The limb therefore reaches ep - 1 pixels further right and down than the
// points given, which callers subtract when they need an exact end.
void membre(Calque& c, int x0, int y0, int x1, int y1, int ep, Couleur col) {
    for (int i = 0; i < ep; ++i)
        for (int j = 0; j < ep; ++j) c.ligne(x0 + i, y0 + j, x1 + i, y1 + j, col);
}

void jambes(Calque& c, const Mesures& m, const Allure& a, const Pose& p) {
    const int lw = std::max(2, m.bw / 2 - 1);
    const int pied = std::max(1, m.jh / 3);
    auto jambe = [&](int x, int y0, int longueur) {
        c.rectangle(x, y0, lw, longueur - pied, a.bas);
        c.rectangle(x, y0 + longueur - pied, lw, pied, a.bottes);
    };
    if (a.robe) {
        // A skirt that widens to the ground; the feet peek out when walking.
        const int haut = m.jy - 2, bas = m.jy + m.jh - 1;
        for (int y = haut; y <= bas; ++y) {
            // The skirt gains one pixel on each side every two rows. It starts two rows above the
            // legs, where the body painted later covers its top.
            const int e = (y - haut) / 2;
            c.rectangle(m.bx - e, y, m.bw + 2 * e, 1, y == bas ? sombre(a.habit, 30) : a.habit);
        }
        if (p.pas != 0) c.rectangle(p.pas < 0 ? m.bx : m.bx + m.bw - lw, bas, lw, 1, a.bottes);
        return;
    }
    if (p.face == forme::sud || p.face == forme::nord) {
        // Legs are set either side of the middle column, with a two-pixel gap once the body is
        // wider than 6. With bw 8 and lw 3, they cover columns cx-4 to cx-2 and cx+1 to cx+3,
        // flush with the body's edges.
        const int g = m.cx - lw - (m.bw > 6 ? 1 : 0) + (m.bw % 2 == 0 ? 0 : 0), d = m.cx + (m.bw > 6 ? 1 : 0);
        // From the front, a step shows as one leg a pixel shorter; the sign of pas picks which
        // one.
        jambe(g, m.jy, m.jh - (p.pas > 0 ? 1 : 0));
        jambe(d, m.jy, m.jh - (p.pas < 0 ? 1 : 0));
        return;
    }
    // Side view: legs together, or one forward and one back.
    const int sens = p.face == forme::ouest ? -1 : 1;
    const int x = m.cx - lw / 2 - (lw % 2);
    if (p.pas == 0) {
        jambe(x, m.jy, m.jh);
        c.rectangle(x + (sens > 0 ? lw : -1), m.jy + m.jh - 1, 1, 1, a.bottes);  // toes
        return;
    }
    const int e = std::max(1, m.jh / 2);
    // Both legs leave the hip column and spread by e in opposite directions. A pas of the other
    // sign swaps the plain leg with the darker one, which makes the walk alternate. The lw - 1
    // taken off the end row allows for membre's brush, so the feet land on the last leg row.
    membre(c, x, m.jy, x + sens * e * p.pas, m.jy + m.jh - 1 - (lw - 1), lw, a.bas);
    membre(c, x, m.jy, x - sens * e * p.pas, m.jy + m.jh - 1 - (lw - 1), lw, sombre(a.bas, 25));
    c.rectangle(x + sens * e * p.pas, m.jy + m.jh - pied, lw, pied, a.bottes);
    c.rectangle(x - sens * e * p.pas, m.jy + m.jh - pied, lw, pied, sombre(a.bottes, 20));
}

void corps(Calque& c, const Mesures& m, const Allure& a, const Pose& p) {
    c.rectangle(m.bx, m.by, m.bw, m.bh, a.habit);
    c.rectangle(m.bx, m.by + m.bh - 1, m.bw, 1, sombre(a.habit, 30));
    if (p.face == forme::est) c.rectangle(m.bx, m.by, 1, m.bh, sombre(a.habit, 30));
    if (p.face == forme::ouest) c.rectangle(m.bx + m.bw - 1, m.by, 1, m.bh, sombre(a.habit, 30));
    if (p.face == forme::sud) {
        // A collar and a fold down the front.
        c.rectangle(m.cx - 1, m.by + 1, 2, std::max(1, m.bh / 3), couleur::eclaircir(a.habit, 35));
    }
    if (p.face == forme::nord) c.rectangle(m.cx - 1, m.by + 1, 1, m.bh - 2, sombre(a.habit, 20));
    if (a.ceinture) {
        const int yc = m.by + m.bh * 3 / 5;
        c.rectangle(m.bx, yc, m.bw, std::max(1, m.bh / 6), a.accessoire);
        if (p.face == forme::sud) c.rectangle(m.cx - 1, yc, 2, std::max(1, m.bh / 6), couleur::rgb(236, 200, 80));
    }
    if (a.epaules) {
        const int s = std::max(2, m.ep);
        c.rectangle(m.bx - 1, m.by, s + 1, s, a.accessoire);
        c.rectangle(m.bx + m.bw - s, m.by, s + 1, s, a.accessoire);
    }
}

void bras(Calque& c, const Mesures& m, const Allure& a, const Pose& p) {
    const int ep = m.ep;
    const Couleur manche = sombre(a.habit, 18), main = a.monstre ? sombre(a.peau, 20) : a.peau;
    const int epaule = m.by + 1, longueur = std::max(3, m.bh - 1);
    // Each arm shares one column with the body, so no gap opens at the shoulder. With bx 4, bw 8
    // and ep 2, the arms cover columns 3 to 4 and 11 to 12.
    const int g = m.bx - ep + 1, d = m.bx + m.bw - 1;  // left and right arm columns
    auto bras = [&](int x0, int y0, int x1, int y1) {
        membre(c, x0, y0, x1, y1, ep, manche);
        // The hand is a square the size of membre's brush, laid on the sleeve's end, so x1, y1
        // place the hand's top left corner.
        c.rectangle(x1, y1, ep, ep, main);
        if (a.monstre) c.point(x1 + ep / 2, y1 + ep, couleur::rgb(240, 236, 220));  // claw
    };
    const bool cote = p.face == forme::ouest || p.face == forme::est;
    const int sens = p.face == forme::ouest ? -1 : 1;
    switch (p.bras) {
    case Bras::Bas:
        if (cote) {
            const int x = m.cx - ep / 2;
            bras(x, epaule, x + sens * p.pas * 2, epaule + longueur - ep);
        } else {
            bras(g, epaule, g - (p.pas > 0 ? 0 : 0), epaule + longueur - ep - (p.pas > 0 ? 1 : 0));
            bras(d, epaule, d, epaule + longueur - ep - (p.pas < 0 ? 1 : 0));
        }
        break;
    case Bras::Avant:
    case Bras::Lance:
        if (cote) {
            const int x = m.cx - ep / 2, lx = x + sens * (m.bw / 2 + ep + 1);
            bras(x, epaule, lx, epaule + 1);
        } else if (p.face == forme::sud) {
            bras(g, epaule, g, epaule + longueur - ep);
            bras(d, epaule, d + 1, epaule + longueur);
        } else {
            bras(g, epaule, g, epaule + longueur - ep);
            // Seen from behind, reaching forward means reaching up the picture. The limit keeps
            // the hand from rising above the row below the head's top.
            bras(d, epaule, d + 1, std::max(m.hy + 1, epaule - longueur));
        }
        break;
    case Bras::Haut:
    case Bras::Porte:
        bras(g, epaule, g, m.hy + (p.bras == Bras::Porte ? 1 : -1));
        bras(d, epaule, d, m.hy + (p.bras == Bras::Porte ? 1 : -1));
        break;
    case Bras::UnHaut:
        bras(g, epaule, g, epaule + longueur - ep);
        bras(d, epaule, d + 1, m.hy - 1);
        break;
    case Bras::Pousse:
        if (cote) {
            const int x = m.cx - ep / 2, lx = x + sens * (m.bw / 2 + ep);
            bras(x, epaule, lx, epaule);
            bras(x, epaule + ep, lx, epaule + ep);
        } else {
            // Both hands meet at the middle, one ending at cx - 1 and the other starting at cx.
            // They go below the shoulders when facing the viewer and just above them when facing
            // away.
            const int y = p.face == forme::sud ? epaule + longueur : epaule - 1;
            bras(g, epaule, m.cx - ep, y);
            bras(d, epaule, m.cx, y);
        }
        break;
    case Bras::Ecartes:
        bras(g, epaule, g - ep, epaule - ep);
        bras(d, epaule, d + ep, epaule - ep);
        break;
    case Bras::Effort:
        if (cote) {
            const int x = m.cx - ep / 2;
            bras(x, epaule, x + sens * (ep + 1), epaule + longueur);
        } else {
            bras(g, epaule, g + 1, epaule + longueur);
            bras(d, epaule, d - 1, epaule + longueur);
        }
        break;
    }
}

// Is (i, j) of the head ellipse (hw x hh) inside it?
bool dansTete(int i, int j, int hw, int hh) {
    // Measures from pixel centres, scaled to -1..1. The 0.85 widens the ellipse and the inner
    // square fills out its corners, giving a blocky round head. At 10 by 10, pixel (1, 1) is
    // inside through the square, (3, 0) through the ellipse, and (2, 0) falls just outside at
    // about 1.02.
    const double u = (i + 0.5) / hw * 2 - 1, v = (j + 0.5) / hh * 2 - 1;
    return u * u * 0.85 + v * v <= 1.0 || (std::fabs(u) < 0.8 && std::fabs(v) < 0.8);
}

// Goes from the skull outward: hair and skin in one pass, then eyes, beard, headband and headwear,
// each painted over the last. The colour called cheveux may be cloth or metal, since a hood takes
// the habit colour and a helmet the accessory colour.
void tete(Calque& c, const Mesures& m, const Allure& a, const Pose& p) {
    const Face f = p.face;
    const bool cote = f == forme::ouest || f == forme::est;
    const int hw = m.hw, hh = m.hh;
    const Couleur cheveux = a.coiffe == Coiffe::Capuche ? a.habit
                            : a.coiffe == Coiffe::Casque ? a.accessoire
                                                          : a.cheveux;
    const bool sansCheveux = a.coiffe == Coiffe::Chauve || a.coiffe == Coiffe::Crane || a.coiffe == Coiffe::Cornes;
    // Share of the head's height that hair covers on the face side.
    const double frange = sansCheveux ? 0.0 : a.coiffe == Coiffe::Casque ? 0.5 : a.coiffe == Coiffe::Capuche ? 0.38 : 0.33;
    for (int j = 0; j < hh; ++j)
        for (int i = 0; i < hw; ++i) {
            if (!dansTete(i, j, hw, hh)) continue;
            const double u = (i + 0.5) / hw, v = (j + 0.5) / hh;
            bool poil;
            if (sansCheveux) poil = false;
            else if (f == forme::nord) poil = true;
            else if (f == forme::sud) poil = v < frange || ((u < 0.14 || u > 0.86) && v < 0.75);
            else {
                const double arriere = f == forme::ouest ? u : 1 - u;  // 1 at the back of the head
                // Hair in profile is a fringe, the back of the head, and a step forward in the
                // upper half that leaves room for the ear. On a head 10 wide facing west, columns
                // 6 to 9 are hair at full height and column 5 only down to about the middle.
                poil = v < frange || arriere > 0.58 || (arriere > 0.45 && v < 0.55);
            }
            if (a.coiffe == Coiffe::Longs && !poil && f != forme::sud) poil = v > 0.3;
            Couleur col = poil ? cheveux : a.peau;
            if (!poil && v > 0.85) col = sombre(a.peau, 22);  // chin shadow
            if (poil && v < 0.2 && u > 0.3 && u < 0.5) col = couleur::eclaircir(cheveux, 35);  // shine
            c.point(m.hx + i, m.hy + j, col);
        }
    if (a.coiffe == Coiffe::Longs && f != forme::nord) {
        // Hair falling over the shoulders.
        const int l = std::max(2, hh / 3);
        if (f != forme::est) c.rectangle(m.hx, m.hy + hh / 2, 2, l + hh / 3, cheveux);
        if (f != forme::ouest) c.rectangle(m.hx + hw - 2, m.hy + hh / 2, 2, l + hh / 3, cheveux);
    }
    if (a.coiffe == Coiffe::Longs && f == forme::nord)
        c.rectangle(m.hx + 1, m.hy + hh - 1, hw - 2, std::max(2, hh / 3), cheveux);

    // Eyes: two from the front, one in profile, none from behind.
    const int eh = std::max(1, hh / 5), ew = std::max(1, hw / 7);
    const int ey = m.hy + arrondi(hh * (a.coiffe == Coiffe::Casque ? 0.55 : 0.5));
    const Couleur pupille = a.yeux;
    // Eyes one pixel wide show just the pupil; the white needs at least two, and monsters have
    // none. A skull gets a dark socket with a single point of the eye colour in it.
    auto oeil = [&](int ex) {
        if (a.coiffe == Coiffe::Crane) {
            c.rectangle(ex - (ew > 1 ? 0 : 0), ey - 1, ew + 1, eh + 1, couleur::rgb(24, 18, 24));
            c.point(ex, ey, pupille);
            return;
        }
        if (!a.monstre && ew >= 2) c.rectangle(ex, ey, ew, eh, blancOeil);
        c.rectangle(ex + (ew >= 2 ? ew / 2 : 0), ey, std::max(1, ew / 2 + (a.monstre ? ew / 2 : 0)), eh, pupille);
    };
    if (f == forme::sud) {
        oeil(m.hx + arrondi(hw * 0.27));
        // Taking ew off mirrors the left eye exactly: on a head 10 wide, one-pixel eyes fall on
        // columns 3 and 6.
        oeil(m.hx + hw - arrondi(hw * 0.27) - ew);
        if (a.coiffe == Coiffe::Casque) c.rectangle(m.hx + 1, ey - 1, hw - 2, 1, sombre(cheveux, 50));
    } else if (cote) {
        const int ex = f == forme::ouest ? m.hx + arrondi(hw * 0.15) : m.hx + hw - arrondi(hw * 0.15) - ew;
        oeil(ex);
        // Nose sticking out of the profile.
        const int nx = f == forme::ouest ? m.hx - 1 : m.hx + hw;
        if (a.coiffe != Coiffe::Crane) c.point(nx, ey + eh, a.peau);
    }
    if (a.barbe && f != forme::nord) {
        const int by = m.hy + hh * 2 / 3;
        const int bx = cote ? (f == forme::ouest ? m.hx : m.hx + hw / 3) : m.hx + 1;
        const int bw = cote ? hw * 2 / 3 : hw - 2;
        // Reads a.cheveux rather than the local colour, so a beard under a hood or helmet stays
        // hair-coloured. It hangs a quarter of the head's height below the chin: for hh 10 it
        // covers rows 6 to 11.
        c.rectangle(bx, by, bw, hh - hh * 2 / 3 + std::max(1, hh / 4), a.cheveux);
    }
    // The band sits on the fringe's lower edge. Without hair the fringe is 0 and the band would
    // land a row above the head, hence the test.
    if (a.bandeau && !sansCheveux) {
        c.rectangle(m.hx, m.hy + arrondi(hh * frange) - 1, hw, 1, a.ruban);
        if (f == forme::nord) c.rectangle(m.cx - 1, m.hy + arrondi(hh * frange), 2, 2, a.ruban);
    }

    // Headwear above the head.
    switch (a.coiffe) {
    case Coiffe::Chapeau: {
        const int y = m.hy + hh / 4;
        c.rectangle(m.hx - 1, y, hw + 2, 1, sombre(a.accessoire, 25));
        c.rectangle(m.hx + 1, m.hy - 1, hw - 2, y - m.hy + 1, a.accessoire);
        break;
    }
    case Coiffe::Pointu: {
        // The tip stops at the canvas's top row, not at the top of the figure's box. In profile it
        // leans two pixels toward the back of the head.
        const int base = m.hy + hh / 4, haut = std::max(0, m.hy - hh / 2);
        c.polygone({m.hx - 1, base + 1, m.hx + hw + 1, base + 1, m.cx + (cote ? (f == forme::ouest ? 2 : -2) : 0), haut}, a.accessoire);
        c.rectangle(m.hx - 1, base, hw + 2, 1, sombre(a.accessoire, 30));
        break;
    }
    case Coiffe::Cornes: {
        const Couleur corne = couleur::rgb(236, 224, 196);
        const int l = std::max(2, hh / 3);
        membre(c, m.hx + 1, m.hy + 1, m.hx - 1, m.hy - l + 1, 1 + hw / 10, corne);
        membre(c, m.hx + hw - 2, m.hy + 1, m.hx + hw, m.hy - l + 1, 1 + hw / 10, corne);
        break;
    }
    case Coiffe::Couronne: {
        const Couleur or_ = couleur::rgb(244, 204, 60);
        const int y = m.hy - 1;
        c.rectangle(m.hx + 1, y, hw - 2, 2, or_);
        for (int i = m.hx + 1; i < m.hx + hw - 1; i += 2) c.point(i, y - 1, or_);
        c.point(m.cx, y, couleur::rgb(220, 40, 60));
        break;
    }
    case Coiffe::Casque:
        c.rectangle(m.cx - 1, m.hy - 1, 2, 2, couleur::eclaircir(a.accessoire, 40));
        break;
    case Coiffe::Oreilles: {
        // The ears run two rows into the head, so they stay joined to its rounded top.
        const int l = std::max(2, hh / 2);
        c.rectangle(m.hx, m.hy - l + 2, 2, l, a.peau);
        c.rectangle(m.hx + hw - 2, m.hy - l + 2, 2, l, a.peau);
        break;
    }
    default: break;
    }
}

}  // namespace

// Legs come first so that the body hides their top row. The head must follow the arms when they
// are raised or the figure faces away, so that it covers them; in the other poses the arms come
// last and pass in front of the body and face.
void dessiner(Calque& c, int x, int y, int w, int h, const Allure& a, const Pose& p) {
    const Mesures m = mesurer(x, y, w, h, a, p);
    const bool bras_derriere = p.face == forme::nord && (p.bras == Bras::Bas || p.bras == Bras::Effort);
    jambes(c, m, a, p);
    if (!bras_derriere && p.face != forme::nord) corps(c, m, a, p);
    if (p.face == forme::nord) {
        corps(c, m, a, p);
        bras(c, m, a, p);
    } else if (p.bras == Bras::Haut || p.bras == Bras::Porte || p.bras == Bras::UnHaut) {
        bras(c, m, a, p);
    }
    tete(c, m, a, p);
    if (p.face != forme::nord && !(p.bras == Bras::Haut || p.bras == Bras::Porte || p.bras == Bras::UnHaut)) bras(c, m, a, p);
    (void)bras_derriere;
}

void couche(Calque& c, int x, int y, int w, int h, const Allure& a) {
    // Head on the left, feet to the right, eyes shut.
    const int hh = std::max(5, h * 2 / 3), hw = hh;
    const int hy = y + (h - hh) / 2;
    // For a 24 by 16 box, the head is 10 across from x+1 and the body 10 by 7 from x+9, y+4. The
    // four columns kept back in bw leave room for the legs and boots.
    const int bx = x + hw - 1, bw = std::max(4, w - hw - 4), by = y + (h - hh * 3 / 4) / 2, bh = hh * 3 / 4;
    c.rectangle(bx + bw - 1, by + 1, 4, bh / 2 - 1, a.bas);
    c.rectangle(bx + bw - 1, by + bh / 2 + 1, 4, bh / 2 - 1, a.bas);
    c.rectangle(bx + bw + 2, by + 1, 1, bh - 2, a.bottes);
    c.rectangle(bx, by, bw, bh, a.habit);
    if (a.ceinture) c.rectangle(bx + bw * 2 / 3, by, std::max(1, bw / 6), bh, a.accessoire);
    // Two strips along the long edges stand for the arms, in the shade bras uses for sleeves.
    c.rectangle(bx + 1, by - 1, bw - 2, 2, sombre(a.habit, 18));
    c.rectangle(bx + 1, by + bh - 1, bw - 2, 2, sombre(a.habit, 18));
    // Painted after the body, whose first columns the head overlaps. The left third is hair
    // because the crown points left.
    for (int j = 0; j < hh; ++j)
        for (int i = 0; i < hw; ++i)
            if (dansTete(i, j, hw, hh)) c.point(x + 1 + i, hy + j, i < hw / 3 ? a.cheveux : a.peau);
    const Couleur ferme = sombre(a.peau, 90);
    // The face is turned on its side, so the shut eyes share one column, one above the other.
    c.rectangle(x + 1 + hw / 2, hy + hh / 4, 1, 2, ferme);
    c.rectangle(x + 1 + hw / 2, hy + hh - hh / 4 - 2, 1, 2, ferme);
}

// The phase drives everything that moves: some parts change with phase % 2 and others with phase %
// 3, so the animation repeats every six phases.
void dansLEau(Calque& c, int x, int y, int w, int h, const Allure& a, Face f, int phase, bool nage) {
    const Couleur eau = couleur::rgb(120, 200, 230), ecume = couleur::rgb(230, 246, 250);
    const bool cote = f == forme::ouest || f == forme::est;
    if (nage && cote) {
        // Stretched out: head in front, body and kicking feet behind.
        const int sens = f == forme::ouest ? 1 : -1;  // toward the back
        const int hh = std::min(h * 2 / 3, 10), hw = hh;
        const int hx = f == forme::ouest ? x + 1 : x + w - 1 - hw, hy = y + h / 2 - hh / 2;
        const int bx0 = f == forme::ouest ? hx + hw - 2 : x + 4, bw = w - hw - 4;
        c.ellipse(bx0 - (sens < 0 ? 0 : 0), hy + 2, bw, hh - 3, sombre(a.habit, 10));
        const int pied = f == forme::ouest ? bx0 + bw - 2 : bx0 - 1;
        c.rectangle(pied, hy + 2 + (phase % 2) * 2, 3, 2, a.peau);
        for (int j = 0; j < hh; ++j)
            for (int i = 0; i < hw; ++i)
                if (dansTete(i, j, hw, hh)) {
                    const double arriere = f == forme::ouest ? (i + 0.5) / hw : 1 - (i + 0.5) / hw;
                    c.point(hx + i, hy + j, arriere > 0.5 || j < hh / 3 ? a.cheveux : a.peau);
                }
        c.point(f == forme::ouest ? hx + 2 : hx + hw - 3, hy + hh / 2, a.yeux);
        const int bras = f == forme::ouest ? hx - 1 + (phase % 2) : hx + hw - 2 - (phase % 2);
        c.rectangle(bras, hy + (phase % 3 == 1 ? -1 : hh - 1), 3, 2, a.peau);
        // Foam dots are three pixels apart and shift by phase % 3, so the pattern closes on itself
        // after three phases without a jump.
        for (int i = 0; i < w; i += 3) c.point(x + i + phase % 3, hy + hh + 1, ecume);
        (void)sens;
        return;
    }
    // Head and shoulders over a ring of water.
    Allure haut = a;
    Pose p;
    p.face = f;
    p.bras = nage ? Bras::Pousse : Bras::Bas;
    // The figure is drawn a third taller than the box on its own canvas, then cut at the
    // waterline. For h 24 it is 32 tall and 14 or 15 rows are kept, so it bobs by one pixel.
    const int hFig = h + h / 3;
    Calque fig(w, hFig);
    dessiner(fig, 0, 0, w, hFig, haut, p);
    const int niveau = h * 3 / 5 + (phase % 2);
    for (int j = 0; j < niveau && j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (fig.plein(i, j)) c.point(x + i, y + j, fig.lire(i, j));
    // Painted after the copy, so the water lies over the cut edge of the body.
    c.ellipse(x, y + niveau - 2, w, 5, eau);
    for (int i = 1 + phase % 3; i < w - 1; i += 3) c.point(x + i, y + niveau - 1, ecume);
}

}  // namespace figure
