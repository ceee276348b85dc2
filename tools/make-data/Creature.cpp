/*
 * Paints one animation frame of an enemy into a layer, out of ellipses, polygons, lines and single
 * points placed mostly as fractions of the layer's width and height. The entry point at the bottom
 * picks a painter from the model's plan; the painter combines the model's colours with the facing
 * and the frame number. Nothing is remembered between calls, so frames can be drawn in any order.
 * Within a painter the order of statements is the depth order: far parts come first and nearer
 * shapes cover them. Frame numbers index small tables in places, so they must not be negative.
 */
#include "Creature.h"

#include <algorithm>
#include <cmath>

#include "Calque.h"

namespace creature {

namespace {

using couleur::eclaircir;
using couleur::rgb;
using forme::Face;

const Couleur noirOeil = {20, 14, 20}, blanc = {248, 246, 236}, dent = {244, 240, 220};

// Rounds halves upward, for negative values too: 2.5 gives 3 and -2.5 gives -2. A bare cast would
// cut toward zero and make sways around zero uneven.
int ar(double v) { return (int)std::floor(v + 0.5); }

// True for the two plain profiles only. A corner facing fails the test, so callers have to pass it
// through simple() first.
bool cote(Face f) { return f == forme::ouest || f == forme::est; }

// The two-column sheets face left or right; a sheet without facing faces the viewer.
Face simple(Face f) {
    if (f == forme::coinNO) return forme::ouest;
    if (f == forme::coinSE) return forme::est;
    if (f == forme::aucune) return forme::sud;
    return f;
}

// Eyes in the rectangle: two from the front, one on the facing side in profile, none from behind.
void yeux(Calque& c, int x, int y, int w, int h, Face f, Couleur col, bool pupilleBlanche = false) {
    // The eye grows with the smaller side of the rectangle and never vanishes: a 10 x 7 head gives
    // 1, a 15 x 15 one gives 3.
    const int e = std::max(1, std::min(w, h) / 5);
    auto oeil = [&](int ex, int ey) {
        // The eye is 1 x 1 for e = 1, 3 x 2 for e = 2 and 4 x 4 for e = 3, so small eyes stay wide
        // rather than tall.
        c.rectangle(ex, ey, e + (e > 1), e + (e > 2), pupilleBlanche ? blanc : col);
        // For e = 1 this pupil covers the single white pixel, leaving just the colour. Without
        // white eyes, a glint is added from e = 3 up.
        if (pupilleBlanche) c.rectangle(ex + e / 2, ey + e / 2, std::max(1, e / 2 + 1), std::max(1, e / 2 + 1), col);
        else if (e >= 3) c.point(ex, ey, blanc);
    };
    const int ey = y + h / 2 - e / 2;
    switch (f) {
    case forme::nord: break;
    case forme::ouest: oeil(x + w / 5, ey); break;
    // Mirror of the west case: the extra -1 makes room for the column added when e > 1, so the
    // right margin is w / 5 as well.
    case forme::est: oeil(x + w - w / 5 - e - 1, ey); break;
    default:
        oeil(x + w / 4 - e / 2, ey);
        oeil(x + w - w / 4 - e / 2 - 1, ey);
        break;
    }
}

// A thick line made of e x e shifted copies of a thin one, as if drawn with a square brush. The
// shifts run from -e / 2 to e - 1 - e / 2: -1..1 for e = 3, but -1..0 for e = 2, which leans up
// and left. With e = 0 nothing is drawn.
void epais(Calque& c, int x0, int y0, int x1, int y1, int e, Couleur col) {
    for (int i = 0; i < e; ++i)
        for (int j = 0; j < e; ++j) c.ligne(x0 + i - e / 2, y0 + j - e / 2, x1 + i - e / 2, y1 + j - e / 2, col);
}

// Two different drawings: a profile for west and east, which returns early, and a view from above
// for the rest. The facing must already be reduced by simple(), since corners are not handled
// here.
void bete(Calque& c, const Modele& m, Face f, int im) {
    const int w = c.largeur(), h = c.hauteur();
    const Couleur dos = eclaircir(m.corps, -30), ventre = m.second;
    // The step flips between -1 and 1 with the parity of the frame, giving a two-frame walk that
    // the legs and, from above, the tail share.
    const int jambe = std::max(2, std::min(w, h) / 7), pas = (im % 2) ? 1 : -1;
    if (cote(f)) {
        const bool gauche = f == forme::ouest;
        const int bx = ar(w * 0.22), bw = ar(w * 0.62), by = ar(h * 0.3), bh = ar(h * 0.45);
        // Legs, the far pair darker.
        for (int k = 0; k < 2; ++k) {
            // The leg pairs stand at 15% and 75% of the body length and get opposite steps. With w
            // = 24, bx is 5 and bw is 15, so they start at 7 and 16.
            const int lx = bx + ar(bw * (0.15 + 0.6 * k)), d = (k ? pas : -pas);
            // Legs begin two rows inside the body and run to the bottom edge. The body, painted
            // next, hides their tops, so no gap shows while they move.
            c.rectangle(lx + d, by + bh - 2, jambe, h - (by + bh - 2), eclaircir(m.corps, -45));
            c.rectangle(lx - d + jambe / 2, by + bh - 2, jambe, h - (by + bh - 2), eclaircir(m.corps, -10));
        }
        c.ellipse(bx, by, bw, bh, m.corps);
        c.ellipse(bx + bw / 6, by + bh / 2, bw * 2 / 3, bh / 2, ventre);
        c.rectangle(bx + bw / 6, by, bw * 2 / 3, std::max(1, bh / 5), dos);
        // Tail behind, head in front.
        const int qx = gauche ? bx + bw - 1 : bx;
        // The tail rises from the end away from the head. Its tip is clamped to column 1 or w - 2
        // to keep it inside a narrow cell.
        epais(c, qx, by + bh / 3, gauche ? std::min(w - 2, qx + w / 6) : std::max(1, qx - w / 6), by - h / 8, std::max(1, jambe / 2), dos);
        // The head is limited by both dimensions, so it neither fills a flat cell nor overhangs a
        // narrow one. In a 24 x 16 cell it is 9 wide and starts at column 1 facing left or 14
        // facing right.
        const int hs = ar(std::min(w * 0.42, h * 0.55)), hx = gauche ? 1 : w - 1 - hs, hy = std::max(1, by - hs / 3);
        c.ellipse(hx, hy, hs, hs, m.corps);
        const int mx = gauche ? hx - 1 : hx + hs / 2, museau = std::max(2, hs / 2);
        c.ellipse(mx, hy + hs / 2, museau + 1, museau, eclaircir(m.corps, 20));
        c.point(gauche ? mx : mx + museau, hy + hs / 2 + 1, noirOeil);
        c.polygone({hx + hs / 4, hy + 2, hx + hs / 2, hy - hs / 3, hx + hs * 3 / 4, hy + 2}, dos);  // ear
        // Only the upper three quarters of the head are offered to the eye, which keeps it above
        // the muzzle.
        yeux(c, hx, hy, hs, hs * 3 / 4, f, m.yeux);
        return;
    }
    const bool versBas = f != forme::nord;
    // The body shifts to leave room for the head at the leading end. In a 16 x 16 cell it begins
    // at row 2 heading down, with the head at rows 8 to 14, and at row 5 heading up, with the head
    // at rows 1 to 7. The two overlap in both cases, so no neck is needed.
    const int bx = ar(w * 0.2), bw = w - 2 * bx, by = ar(h * (versBas ? 0.12 : 0.32)), bh = ar(h * 0.58);
    for (int k = 0; k < 2; ++k) {
        const int ly = by + ar(bh * (0.2 + 0.55 * k)) + (k ? pas : -pas);
        c.rectangle(bx - jambe + 1, ly, jambe, jambe + 1, eclaircir(m.corps, -30));
        c.rectangle(bx + bw - 1, ly, jambe, jambe + 1, eclaircir(m.corps, -30));
    }
    c.ellipse(bx, by, bw, bh, m.corps);
    c.rectangle(w / 2 - std::max(1, bw / 8), by + 1, std::max(2, bw / 4), bh - 2, dos);
    const int hs = ar(std::min(w * 0.55, h * 0.42)), hx = (w - hs) / 2, hy = versBas ? h - hs - 1 : 1;
    // The tail goes at the end opposite the head, so its start and its clamp swap with the
    // direction.
    if (versBas) epais(c, w / 2, by + 1, w / 2 + pas, std::max(1, by - h / 10), std::max(1, jambe / 2), dos);
    else epais(c, w / 2, by + bh - 1, w / 2 + pas, std::min(h - 1, by + bh + h / 10), std::max(1, jambe / 2), dos);
    c.ellipse(hx, hy, hs, hs, m.corps);
    c.polygone({hx, hy + hs / 3, hx + hs / 5, hy - hs / 5, hx + hs / 3, hy + hs / 5}, dos);
    c.polygone({hx + hs, hy + hs / 3, hx + hs * 4 / 5, hy - hs / 5, hx + hs * 2 / 3, hy + hs / 5}, dos);
    // Heading north shows the back of the head: no muzzle, nose or eyes.
    if (versBas) {
        c.ellipse(hx + hs / 4, hy + hs / 2, hs / 2, hs / 2, eclaircir(m.corps, 22));
        c.point(w / 2, hy + hs * 3 / 4, noirOeil);
        yeux(c, hx, hy, hs, hs * 2 / 3, f, m.yeux);
    }
}

void gelee(Calque& c, const Modele& m, Face f, int im) {
    const int w = c.largeur(), h = c.hauteur();
    // Height of the blob as a share of the cell, over a cycle of four frames.
    static const double tasse[4] = {0.78, 0.9, 0.72, 0.84};
    // The width moves against the height, so the blob seems to keep its volume. In a 32 x 32 cell,
    // 0.9 gives 28 high by 28 wide and 0.72 gives 22 high by 29 wide. The cap at w - 2 leaves a
    // free column on each side.
    const int gh = std::max(4, ar((h - 1) * tasse[im % 4])), gw = std::min(w - 2, ar(w * (1.05 - tasse[im % 4] * 0.2)));
    const int x = (w - gw) / 2, y = h - gh;
    // The ellipse is twice as tall as the blob, so its lower half falls below the layer and a dome
    // with a flat base remains.
    c.ellipse(x, y, gw, gh * 2, m.corps);
    c.rectangle(x, h - 1, gw, 1, eclaircir(m.corps, -40));
    c.ellipse(x + gw / 5, y + gh / 5, std::max(2, gw / 4), std::max(2, gh / 4), eclaircir(m.corps, 60));
    yeux(c, x + gw / 6, y + gh / 4, gw * 2 / 3, gh / 2, f, m.yeux, true);
}

void ailes(Calque& c, const Modele& m, Face f, int im) {
    const int w = c.largeur(), h = c.hauteur();
    const bool haut = im % 2 == 0;
    const int cx = w / 2, bw = std::max(4, ar(w * 0.32)), bh = std::max(4, ar(h * 0.55)), by = (h - bh) / 2;
    const Couleur aile = m.second, nervure = eclaircir(m.second, -40);
    // The wing tips jump between the top and bottom rows on alternate frames, while the wing roots
    // stay fixed on the body.
    const int tipY = haut ? 1 : h - 2, milieu = by + bh / 2;
    // Points are x, y pairs running from the root to the tip and back along the lower edge. The
    // second wing repeats them with each x mirrored as w - 1 - x, so both lists must change
    // together.
    c.polygone({cx, by + 1, 0, tipY, w / 5, milieu + (haut ? 1 : -1), w / 3, h * 2 / 3, cx, by + bh - 2}, aile);
    c.polygone({cx, by + 1, w - 1, tipY, w - 1 - w / 5, milieu + (haut ? 1 : -1), w - 1 - w / 3, h * 2 / 3, cx, by + bh - 2}, aile);
    c.ligne(cx, by + 2, 1, tipY, nervure), c.ligne(cx, by + 2, w - 2, tipY, nervure);
    c.ellipse(cx - bw / 2, by, bw, bh, m.corps);
    c.polygone({cx - bw / 2, by + 2, cx - bw / 2 + 1, by - bh / 4, cx - 1, by + 1}, m.corps);
    c.polygone({cx + bw / 2, by + 2, cx + bw / 2 - 1, by - bh / 4, cx + 1, by + 1}, m.corps);
    // There is no profile: west and east use the front face, and only north hides the eyes.
    yeux(c, cx - bw / 2, by, bw, bh * 2 / 3, f == forme::nord ? forme::nord : forme::sud, m.yeux);
    // The fangs need a body at least 6 wide. A cell 16 wide gives 5 and no fangs; one 18 wide
    // gives 6.
    if (f != forme::nord && bw >= 6) c.point(cx - 1, by + bh * 2 / 3, dent), c.point(cx + 1, by + bh * 2 / 3, dent);
}

void spectre(Calque& c, const Modele& m, Face f, int im) {
    const int w = c.largeur(), h = c.hauteur();
    const int x = std::max(1, w / 10), gw = w - 2 * x, tete = std::min(gw, h * 3 / 5);
    c.ellipse(x, 1, gw, tete, m.corps);
    const int bas = h - 1;
    // Filling starts at the middle of the head, where the ellipse is widest, so the straight sides
    // continue from it without a notch.
    for (int y = 1 + tete / 2; y <= bas; ++y)
        for (int i = 0; i < gw; ++i) {
            // One wave spans half the body, so about two fit across it, and each frame slides them
            // by two pixels. The floor of 4 keeps the wave length usable on tiny cells.
            const double onde = std::sin((i + 2 * im) * 6.2832 / std::max(4, gw / 2));
            // The cut lies between 3.6 and 0.4 rows above the last row, so each column ends
            // somewhere from bas - 4 to bas - 1.
            if (y > bas - 2 + onde * 1.6) continue;
            c.point(x + i, y, y > bas - h / 6 ? eclaircir(m.corps, -25) : m.corps);
        }
    const Face g = simple(f);
    // Leaves before the arms as well as the face, since the body would hide both from behind.
    if (g == forme::nord) return;
    const int ey = 1 + tete / 3, ew = std::max(2, gw / 5), eh = std::max(2, tete / 4);
    auto trou = [&](int ex) { c.ellipse(ex, ey, ew, eh + 1, noirOeil), c.point(ex + ew / 2, ey + eh / 2, m.yeux); };
    if (g == forme::sud) trou(x + gw / 4 - ew / 2), trou(x + gw - gw / 4 - ew / 2);
    else trou(g == forme::ouest ? x + gw / 6 : x + gw - gw / 6 - ew);
    // The mouth slides by a sixth of the body toward the facing, in line with the single eye of a
    // profile.
    c.ellipse(x + gw / 2 - ew / 2 + (g == forme::ouest ? -gw / 6 : g == forme::est ? gw / 6 : 0), ey + eh + 2, ew, eh, noirOeil);
    // Arms reaching forward.
    c.rectangle(x - 1 + (im % 2), 1 + tete * 3 / 4, std::max(2, gw / 6), std::max(2, h / 8), m.corps);
    // Mirrors the left arm, with the frame shift negated, so both hands close in together on odd
    // frames.
    c.rectangle(x + gw - std::max(2, gw / 6) + 1 - (im % 2), 1 + tete * 3 / 4, std::max(2, gw / 6), std::max(2, h / 8), m.corps);
}

void plante(Calque& c, const Modele& m, Face f, int im) {
    const int w = c.largeur(), h = c.hauteur();
    const Couleur tige = rgb(60, 140, 50), feuille = rgb(80, 170, 60);
    const int cx = w / 2, tete = std::max(6, std::min(w - 2, h * 11 / 20));
    // The foot stays put and the top sways by one pixel. The stem ends at row tete - 1, inside the
    // flower head, which is painted later and hides the joint.
    epais(c, cx, h - 1, cx + (im % 2 ? 1 : -1), tete - 1, std::max(2, w / 8), tige);
    c.ellipse(1, h - h / 4, w / 2, h / 5, feuille);
    c.ellipse(w / 2 - 1, h - h / 4, w / 2, h / 5, feuille);
    const int hx = (w - tete) / 2;
    c.ellipse(hx, 1, tete, tete, m.corps);
    // Three spots at one, two and three fifths of the head, the middle one lower so that they form
    // a triangle.
    for (int k = 0; k < 3; ++k) c.ellipse(hx + tete * (k + 1) / 5, 1 + tete / 6 + (k % 2) * tete / 5, std::max(1, tete / 7), std::max(1, tete / 7), m.second);
    if (simple(f) == forme::nord) return;
    // The mouth: open on even frames, with teeth.
    const bool ouverte = im % 2 == 0;
    // A closed mouth is one row high, so the upper and lower teeth below land in that same row on
    // alternating columns and read as clenched. An open one keeps them in separate rows.
    const int my = 1 + tete / 2, mw = tete * 3 / 4, mh = ouverte ? std::max(2, tete / 3) : 1;
    c.rectangle(cx - mw / 2, my, mw, mh, noirOeil);
    for (int i = cx - mw / 2; i < cx + mw / 2; i += 2) c.point(i, my, dent), c.point(i + 1, my + mh - 1, dent);
    yeux(c, hx + tete / 6, 1, tete * 2 / 3, tete / 2, forme::sud, m.yeux);
}

// A still image: the frame number is ignored, and only the eyes and the muzzle depend on the
// facing.
void tourelle(Calque& c, const Modele& m, Face f, int) {
    const int w = c.largeur(), h = c.hauteur();
    c.rectangle(1, 2, w - 2, h - 3, m.corps);
    c.rectangle(1, 2, w - 2, 2, eclaircir(m.corps, 40));
    c.rectangle(1, h - 3, w - 2, 2, eclaircir(m.corps, -40));
    c.rectangle(2, h / 3, w - 4, 1, eclaircir(m.corps, -50));  // brow
    const Face g = simple(f);
    yeux(c, 2, h / 3 + 1, w - 4, h / 4, g, m.yeux);
    const int r = std::max(2, w / 5);
    // The muzzle starts low in the centre for the front view. The tests below move it to the top
    // for north, or to the side at mid height for a profile.
    int mx = w / 2 - r / 2, my = h - h / 3;
    if (g == forme::nord) my = 3;
    if (g == forme::ouest) mx = 2, my = h / 2;
    if (g == forme::est) mx = w - 2 - r, my = h / 2;
    c.ellipse(mx, my, r + 1, r + 1, noirOeil);
}

void orbe(Calque& c, const Modele& m, Face, int im) {
    const int w = c.largeur(), h = c.hauteur();
    // The whole crystal swaps between its two colours on alternate frames, which makes it pulse.
    const Couleur cristal = im % 2 ? m.second : m.corps;
    c.rectangle(w / 4, h - h / 4, w / 2, h / 4, rgb(120, 116, 126));
    c.rectangle(w / 4, h - h / 4, w / 2, 1, rgb(170, 166, 176));
    // The crystal reaches one row into the stand and is painted after it, so the orb rests in its
    // base. With h = 16 it fills rows 1 to 12 and the stand begins at row 12.
    c.ellipse(2, 1, w - 4, h - h / 4, cristal);
    c.ellipse(4, 3, std::max(2, w / 4), std::max(2, h / 5), eclaircir(cristal, 80));
}

void pics(Calque& c, const Modele& m, Face, int) {
    const int w = c.largeur(), h = c.hauteur(), p = std::max(2, w / 6);
    const Couleur pointe = rgb(220, 220, 230);
    for (int k = 0; k < 4; ++k) {
        // Multiplying before dividing puts the last spike exactly at w - p. With w = 24, p is 4
        // and the spikes stand at 4, 9, 14 and 20.
        const int x = p + k * (w - 2 * p) / 3;
        c.polygone({x - p / 2, p, x, 0, x + p / 2, p}, pointe);
        c.polygone({x - p / 2, h - p, x, h, x + p / 2, h - p}, pointe);
        const int y = p + k * (h - 2 * p) / 3;
        c.polygone({p, y - p / 2, 0, y, p, y + p / 2}, pointe);
        c.polygone({w - p, y - p / 2, w, y, w - p, y + p / 2}, pointe);
    }
    // Painted after the spikes, so the block trims their bases to a clean edge.
    c.rectangle(p, p, w - 2 * p, h - 2 * p, m.corps);
    c.rectangle(p, p, w - 2 * p, 1, eclaircir(m.corps, 50));
    yeux(c, p, p, w - 2 * p, h - 2 * p, forme::sud, m.yeux);
    c.rectangle(w / 2 - 2, h - p - 3, 4, 1, noirOeil);
}

void rocher(Calque& c, const Modele& m, Face, int im) {
    const int w = c.largeur(), h = c.hauteur();
    c.ellipse(1, 1, w - 2, h - 2, m.corps);
    c.ellipse(w / 5, h / 6, w / 3, h / 4, eclaircir(m.corps, 40));
    c.ellipse(w / 2, h / 2, w / 3, h / 3, eclaircir(m.corps, -30));
    // The crack appears on odd frames only, so the rock flickers as it moves.
    if (im % 2) c.ligne(w / 3, h / 3, w / 2, h - 3, noirOeil);
}

void barre(Calque& c, const Modele& m, Face, int im) {
    const int w = c.largeur(), h = c.hauteur();
    const Couleur pointe = rgb(220, 220, 230);
    // Spikes repeat every 8 pixels and shift by 4, half that distance, on odd frames. Each takes
    // up 6 pixels of its slot.
    for (int x = 2 + (im % 2) * 4; x < w - 2; x += 8) {
        c.polygone({x, 3, x + 3, 0, x + 6, 3}, pointe);
        c.polygone({x, h - 3, x + 3, h, x + 6, h - 3}, pointe);
    }
    c.rectangle(0, 3, w, h - 6, m.corps);
    c.rectangle(0, 3, w, 1, eclaircir(m.corps, 60));
    // The marks advance 6 pixels a frame and wrap at their spacing of 16: 0, 6, 12, 2 and so on,
    // back to 0 after eight frames.
    for (int x = (im * 6) % 16; x < w; x += 16) c.rectangle(x, h / 2 - 1, 4, 2, m.second);
}

void ver(Calque& c, const Modele& m, Face, int im) {
    const int w = c.largeur(), h = c.hauteur();
    // Share of the body above ground: it rises over frames 0 to 5 and sinks back over 6 to 10. The
    // frame must stay within 0..10, as this one is not wrapped.
    const double sortie = im <= 5 ? im / 5.0 : (10 - im) / 5.0;
    c.ellipse(1, h - 6, w - 2, 6, rgb(50, 36, 24));
    // Row of the top segment. With h = 32, frame 2 gives 29 - 10 = 19 and frame 5 gives 29 - 24 =
    // 5.
    const int haut = h - 3 - ar((h - 8) * sortie);
    const int s = std::max(4, w * 2 / 3);
    // Segments are stacked from the ground upward with half overlaps. As s is at least 4, the step
    // is at least 2 and the loop ends. When sortie is 0, haut lies below the first row and no
    // segment is drawn.
    for (int y = h - 4; y >= haut; y -= s / 2) {
        const int dx = ar(std::sin(y * 0.3 + im) * 1.5);
        c.ellipse((w - s) / 2 + dx, y - s / 2, s, s, ((h - y) / (s / 2)) % 2 ? m.corps : m.second);
    }
    // Frames 0 and 10 show the bare hole; frame 1 already reaches 0.2 and has a head.
    if (sortie > 0.1) {
        c.ellipse((w - s) / 2 - 1, haut - s / 2 - 2, s + 2, s, m.corps);
        c.rectangle(w / 2 - s / 4, haut - s / 2 + s / 3, s / 2, 2, noirOeil);
        c.point(w / 2 - s / 4, haut - s / 2, m.yeux), c.point(w / 2 + s / 4, haut - s / 2, m.yeux);
    }
}

void insecte(Calque& c, const Modele& m, Face f, int im) {
    const int w = c.largeur(), h = c.hauteur();
    const Face g = simple(f);
    // Cells wider than 1.3 times their height get the broader body with pincers. For h = 16 the
    // width must exceed 20.
    const bool large = w > h * 13 / 10;
    const int pas = im % 2 ? 1 : -1, patte = std::max(1, std::min(w, h) / 10);
    const Couleur sombre = eclaircir(m.corps, -40);
    const int bw = ar(w * (large ? 0.6 : 0.62)), bh = ar(h * (large ? 0.62 : 0.6)), bx = (w - bw) / 2, by = (h - bh) / 2 + 1;
    // Three legs a side, moving in turn.
    for (int k = 0; k < 3; ++k) {
        // Neighbouring legs move in opposite directions, and the right side negates d, so facing
        // legs are opposed too: three feet go forward while three go back.
        const int y = by + bh * (k + 1) / 4, d = (k % 2 ? pas : -pas);
        epais(c, bx + 1, y, 1, y + d * 2 + 1, patte, sombre);
        epais(c, bx + bw - 2, y, w - 2, y - d * 2 + 1, patte, sombre);
    }
    if (large) {
        // Pincers in front.
        const int py = g == forme::nord ? 1 : by + bh / 3;
        c.ellipse(0, py - 1, w / 4, h / 3, m.second);
        c.ellipse(w - w / 4, py - 1, w / 4, h / 3, m.second);
    }
    c.ellipse(bx, by, bw, bh, m.corps);
    c.rectangle(w / 2, by + 1, 1, bh - 2, sombre);  // the split of the shell
    c.ellipse(bx + bw / 5, by + bh / 6, std::max(2, bw / 4), std::max(2, bh / 5), eclaircir(m.corps, 50));
    const int hs = std::max(4, bw / 2);
    // Facing the viewer, the head is pulled up when it would leave the cell. In a 16 x 16 cell it
    // would start at row 12, but being 5 high it is held at 11.
    const int hy = g == forme::nord ? std::max(0, by - hs / 2) : std::min(h - hs, by + bh - hs / 2);
    c.ellipse(w / 2 - hs / 2, hy, hs, hs, m.second);
    if (g != forme::nord) yeux(c, w / 2 - hs / 2, hy, hs, hs, forme::sud, m.yeux);
}

void serpent(Calque& c, const Modele& m, Face f, int im) {
    const int w = c.largeur(), h = c.hauteur();
    const bool gauche = simple(f) != forme::est;
    const int e = std::max(3, h * 2 / 5);
    for (int i = 0; i < w; ++i) {
        // i counts columns from the head, whichever way it faces. The wave, the taper and the
        // stripes all use i, so a right-facing snake is an exact mirror of a left-facing one.
        const int x = gauche ? i : w - 1 - i;
        // The swing is what remains after half the thickness and a margin of one. With h = 16, e
        // is 6 and the swing is 4, so the body stays within rows 1 to 14.
        const int y = h / 2 + ar(std::sin(i * 0.35 + im * 1.5) * (h / 2 - e / 2 - 1)) - e / 2;
        // Full thickness for the first e columns behind the head, then a linear taper that stops
        // at 2. With w = 32 and e = 6, the last column comes to 6 - 4 = 2.
        const int epaisseur = i < e ? e : std::max(2, e - (i - e) * e / std::max(1, w));
        for (int j = 0; j < epaisseur; ++j) c.point(x, y + j + (e - epaisseur) / 2, j < epaisseur / 3 ? eclaircir(m.corps, 30) : ((i / 3) % 2 ? m.corps : m.second));
    }
    // The same wave as the body's at i = 0, raised by one because the head is two pixels larger.
    // If one formula changes alone, the head comes off the neck.
    const int hx = gauche ? 0 : w - e - 2, hy = h / 2 + ar(std::sin(im * 1.5) * (h / 2 - e / 2 - 1)) - e / 2 - 1;
    c.ellipse(hx, hy, e + 2, e + 2, m.corps);
    c.point(gauche ? hx + 2 : hx + e - 1, hy + 2, m.yeux);
    c.point(gauche ? hx - 1 : hx + e + 2, hy + e / 2 + 1, rgb(230, 50, 60));
}

// Head, beak, comb, legs and wing have fixed pixel sizes, and only the body stretches with the
// cell. Every facing except west looks right.
void poule(Calque& c, const Modele& m, Face f, int im) {
    const int w = c.largeur(), h = c.hauteur();
    const Face g = simple(f);
    const bool gauche = g == forme::ouest;
    const Couleur bec = rgb(244, 180, 40), crete = rgb(220, 40, 40);
    const int by = h / 3;
    // The right leg is a pixel shorter on odd frames, with its foot still on the last row, while
    // the head bobs down by the same pixel.
    c.rectangle(w / 2 - 3, h - 4, 1, 4, bec), c.rectangle(w / 2 + 2, h - 4 + (im % 2), 1, 4 - (im % 2), bec);
    c.ellipse(2, by, w - 4, h - by - 3, m.corps);
    c.ellipse(gauche ? w - 6 : 2, by - 2, 5, 6, m.corps);  // tail
    const int hx = gauche ? 1 : w - 8, hy = 1 + (im % 2);
    c.ellipse(hx, hy, 7, 7, m.corps);
    c.rectangle(hx + 2, hy - 1, 3, 2, crete);
    c.rectangle(gauche ? hx - 2 : hx + 7, hy + 3, 3, 2, bec);
    c.point(gauche ? hx + 2 : hx + 4, hy + 3, noirOeil);
    c.ellipse(w / 2 - 2, by + 2, 5, 4, m.second);  // wing
}

void dragon(Calque& c, const Modele& m, Face f, int im) {
    const int w = c.largeur(), h = c.hauteur();
    const Face g = simple(f);
    const Couleur aile = m.second, ventre = eclaircir(m.corps, 50), corne = rgb(236, 224, 196);
    // Lowers both wing tips by a tenth of the height on odd frames; the other wing points do not
    // move.
    const int battement = (im % 2) ? h / 10 : 0;
    // Wings behind the body.
    c.polygone({w / 2, h * 2 / 5, 0, battement + h / 12, w / 8, h * 3 / 5, w / 3, h * 2 / 3}, aile);
    c.polygone({w / 2, h * 2 / 5, w - 1, battement + h / 12, w - 1 - w / 8, h * 3 / 5, w - 1 - w / 3, h * 2 / 3}, aile);
    // Tail, body, belly, legs.
    epais(c, w / 2, h * 3 / 4, w / 2 + (im % 2 ? w / 6 : -w / 6), h - 2, std::max(2, w / 10), m.corps);
    c.ellipse(w / 4, h * 3 / 10, w / 2, h * 11 / 20, m.corps);
    c.ellipse(w / 3, h * 2 / 5, w / 3, h * 2 / 5, ventre);
    // The step of at least 2 keeps the loop finite in low cells and leaves a row of belly between
    // the bands.
    for (int y = h * 2 / 5 + 2; y < h * 4 / 5; y += std::max(2, h / 14)) c.rectangle(w / 3 + 1, y, w / 3 - 2, 1, eclaircir(ventre, -30));
    c.ellipse(w / 4 - w / 16, h * 3 / 4, w / 6, h / 6, eclaircir(m.corps, -20));
    c.ellipse(w * 3 / 4 - w / 10, h * 3 / 4, w / 6, h / 6, eclaircir(m.corps, -20));
    // Head with horns, toward the facing.
    const int hs = std::min(w, h) * 2 / 5;
    int hx = (w - hs) / 2, hy = std::max(1, h / 12);
    if (g == forme::ouest) hx = w / 8;
    if (g == forme::est) hx = w - w / 8 - hs;
    // The horns precede the head, so its ellipse covers their bases and only the points stick out.
    c.polygone({hx + hs / 5, hy + hs / 3, hx, hy - hs / 4 + 1, hx + hs / 3, hy + hs / 6}, corne);
    c.polygone({hx + hs * 4 / 5, hy + hs / 3, hx + hs - 1, hy - hs / 4 + 1, hx + hs * 2 / 3, hy + hs / 6}, corne);
    c.ellipse(hx, hy, hs, hs * 4 / 5, m.corps);
    if (g != forme::nord) {
        c.ellipse(hx + hs / 5, hy + hs / 2, hs * 3 / 5, hs * 2 / 5, eclaircir(m.corps, 20));
        yeux(c, hx, hy, hs, hs * 3 / 5, g, m.yeux);
        c.rectangle(hx + hs / 3, hy + hs * 3 / 5 + 1, hs / 3, std::max(1, hs / 10), noirOeil);
        for (int i = hx + hs / 3; i < hx + hs * 2 / 3; i += 2) c.point(i, hy + hs * 3 / 5 + 1, dent);
    }
}

void golem(Calque& c, const Modele& m, Face f, int im) {
    const int w = c.largeur(), h = c.hauteur();
    const Couleur fonce = eclaircir(m.corps, -40);
    const int pas = im % 2;
    // The leg on one side loses a pixel while the arm on that side rises by two, then the sides
    // swap. The term 1 - pas gives the right side the opposite phase.
    c.rectangle(w / 4, h * 3 / 4, w / 5, h / 4 - pas, fonce);
    c.rectangle(w - w / 4 - w / 5, h * 3 / 4, w / 5, h / 4 - (1 - pas), fonce);
    c.rectangle(w / 6, h / 3, w * 2 / 3, h / 2, m.corps);
    c.rectangle(w / 6, h / 3, w * 2 / 3, std::max(1, h / 20), eclaircir(m.corps, 40));
    for (int k = 0; k < 3; ++k) c.rectangle(w / 6 + k * w / 4 + w / 12, h / 3 + h / 6 + k * h / 14, w / 8, 1, fonce);
    c.rectangle(0, h / 3 + h / 12 - pas * 2, w / 6 + 1, h / 3, m.second);
    c.rectangle(w - w / 6 - 1, h / 3 + h / 12 - (1 - pas) * 2, w / 6 + 1, h / 3, m.second);
    const int hs = w * 2 / 5;
    c.rectangle((w - hs) / 2, h / 12, hs, h / 4 + 1, m.corps);
    c.rectangle((w - hs) / 2, h / 12, hs, std::max(1, h / 24), eclaircir(m.corps, 40));
    yeux(c, (w - hs) / 2, h / 12, hs, h / 5, simple(f), m.yeux);
}

void oeil(Calque& c, const Modele& m, Face, int im) {
    const int w = c.largeur(), h = c.hauteur();
    c.ellipse(1, 1, w - 2, h - 2, m.corps);
    c.ellipse(w / 8, h / 8, w * 3 / 4, h * 3 / 4, blanc);
    for (int k = 0; k < 4; ++k) c.ligne(w / 8 + k * w / 5, h / 4, w / 3 + k * w / 10, h / 2, rgb(220, 120, 120));
    static const int dx[4] = {0, 1, 0, -1};
    // The iris looks to the centre, right, centre and left in turn. With w = 32 it is 12 wide and
    // starts at column 10, 14, 10, then 6.
    const int is = std::max(4, w * 2 / 5), ix = (w - is) / 2 + dx[im % 4] * w / 8, iy = (h - is) / 2;
    c.ellipse(ix, iy, is, is, m.second);
    c.ellipse(ix + is / 4, iy + is / 4, is / 2, is / 2, noirOeil);
    c.ellipse(ix + is / 5, iy + is / 6, std::max(2, is / 5), std::max(2, is / 5), blanc);
    // Comes last so that the lid covers the iris and its glint, in the frame where the eye looks
    // left.
    if (im % 4 == 3) c.rectangle(w / 8, h / 8, w * 3 / 4, h / 4, m.corps);  // a half blink
}

void visage(Calque& c, const Modele& m, Face, int im) {
    const int w = c.largeur(), h = c.hauteur();
    const Couleur corne = rgb(236, 224, 196);
    c.polygone({w / 5, h / 4, 0, 0, w / 3, h / 6}, corne);
    c.polygone({w - w / 5, h / 4, w - 1, 0, w - w / 3, h / 6}, corne);
    c.ellipse(w / 10, h / 10, w * 4 / 5, h * 4 / 5, m.corps);
    c.rectangle(w / 4, h / 3, w / 2, std::max(2, h / 24), eclaircir(m.corps, -50));  // brows
    const int ew = w / 6, eh = h / 10;
    c.ellipse(w / 3 - ew / 2, h * 2 / 5, ew, eh, m.yeux);
    c.ellipse(w * 2 / 3 - ew / 2, h * 2 / 5, ew, eh, m.yeux);
    // The mouth opens to h / 7 and closes to h / 12. The teeth hang h / 20 from its upper edge, so
    // they fit inside even when it is closed.
    const int bouche = (im % 2) ? h / 7 : h / 12;
    c.rectangle(w / 3, h * 3 / 5, w / 3, bouche, noirOeil);
    // The minimum step of 3 keeps the loop moving when w / 16 is 0.
    for (int x = w / 3; x < w * 2 / 3; x += std::max(3, w / 16)) {
        c.polygone({x, h * 3 / 5, x + w / 32 + 1, h * 3 / 5 + h / 20, x + w / 16, h * 3 / 5}, dent);
    }
}

void tentacule(Calque& c, const Modele& m, Face, int im) {
    const int w = c.largeur(), h = c.hauteur();
    // Starts with a segment resting on the bottom edge and climbs by a little over half a segment,
    // so that each one overlaps the last. The layer must be at least as tall as it is wide, or
    // nothing is drawn.
    for (int y = h - w; y >= 0; y -= w / 2 + 1) {
        const double t = (double)(h - y) / h;
        const int s = std::max(3, ar(w * (1.1 - t * 0.6)));
        // The sway is limited to the free space beside the segment, so the wide base hardly moves
        // and the narrow tip swings most.
        const int x = (w - s) / 2 + ar(std::sin(t * 4 + im) * (w - s) / 2);
        c.ellipse(x, y, s, w, ((h - y) / (w / 2 + 1)) % 2 ? m.corps : m.second);
    }
}

void griffe(Calque& c, const Modele& m, Face, int im) {
    const int w = c.largeur(), h = c.hauteur();
    c.ellipse(w / 8, 1, w * 3 / 4, h / 2, m.corps);
    for (int k = 0; k < 4; ++k) {
        // The two outer fingers are shorter by h / 10, and all four draw in by h / 12 on odd
        // frames.
        const int x = w / 8 + k * w / 4 + 1, l = h / 2 - (k == 0 || k == 3 ? h / 10 : 0) - (im % 2) * h / 12;
        // The fingertips fan out by (k - 1) * w / 16: for w = 32 that is -2, 0, 2 and 4 pixels.
        // The claw below starts from the same end point.
        epais(c, x, h / 3, x + (k - 1) * w / 16, h / 3 + l, std::max(2, w / 8), m.corps);
        epais(c, x + (k - 1) * w / 16, h / 3 + l, x + (k - 1) * w / 16, h / 3 + l + h / 8, std::max(1, w / 12), dent);
    }
    c.ellipse(w / 3, h / 8, w / 3, h / 5, eclaircir(m.corps, 30));
}

void flamme(Calque& c, const Modele& m, Face f, int im) {
    const int w = c.largeur(), h = c.hauteur();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double v = (double)y / h, u = (x + 0.5 - w / 2.0) / (w / 2.0);
            // Half-width at height v, with 0 at the top: it grows in a straight line to 0.8 at v =
            // 0.45, then bulges to 1 at v = 0.75. Between 0.45 and 0.5 the value under the root is
            // negative, and the clamp to 0 keeps it from becoming NaN.
            const double largeur = v < 0.45 ? v / 0.45 * 0.8 : 0.8 + 0.2 * std::sqrt(std::max(0.0, 1 - (v - 0.75) * (v - 0.75) / 0.0625));
            // The flicker fades with 1 - v, so the tip waves while the base stays almost still.
            const double vague = std::sin(v * 9 + im * 2) * 0.12 * (1 - v);
            if (std::fabs(u - vague) > largeur || v > 0.97) continue;
            // Distance from the wavering centre line, 0 in the middle and 1 at the edge. The inner
            // 45% takes the second colour, but only below the top 35%, so the tip keeps a single
            // colour.
            const double coeur = std::fabs(u - vague) / largeur;
            c.point(x, y, coeur < 0.45 && v > 0.35 ? m.second : m.corps);
        }
    yeux(c, w / 5, h / 2, w * 3 / 5, h / 3, simple(f), m.yeux);
}

void figureArmee(Calque& c, const Modele& m, Face f, int im) {
    figure::Pose p;
    p.face = simple(f);
    // A four-frame walk, 0, 1, 0, -1, with a standing pose between the two strides.
    p.pas = im % 2 ? (im % 4 == 1 ? 1 : -1) : 0;
    figure::dessiner(c, 0, 0, c.largeur(), c.hauteur(), m.allure, p);
}

}  // namespace

// The beast, the blob and the bat get a facing already reduced by simple(), because they compare
// it directly; the others reduce it themselves or ignore it. There is no default case, so a new
// plan leaves the layer untouched until it is given a line here.
void dessiner(Calque& c, const Modele& m, Face f, int im) {
    switch (m.plan) {
    case Plan::Figure: figureArmee(c, m, f, im); break;
    case Plan::Bete: bete(c, m, simple(f), im); break;
    case Plan::Gelee: gelee(c, m, simple(f), im); break;
    case Plan::Ailes: ailes(c, m, simple(f), im); break;
    case Plan::Spectre: spectre(c, m, f, im); break;
    case Plan::Plante: plante(c, m, f, im); break;
    case Plan::Tourelle: tourelle(c, m, f, im); break;
    case Plan::Orbe: orbe(c, m, f, im); break;
    case Plan::Pics: pics(c, m, f, im); break;
    case Plan::Rocher: rocher(c, m, f, im); break;
    case Plan::Barre: barre(c, m, f, im); break;
    case Plan::Ver: ver(c, m, f, im); break;
    case Plan::Insecte: insecte(c, m, f, im); break;
    case Plan::Serpent: serpent(c, m, f, im); break;
    case Plan::Poule: poule(c, m, f, im); break;
    case Plan::Dragon: dragon(c, m, f, im); break;
    case Plan::Golem: golem(c, m, f, im); break;
    case Plan::Oeil: oeil(c, m, f, im); break;
    case Plan::Visage: visage(c, m, f, im); break;
    case Plan::Tentacule: tentacule(c, m, f, im); break;
    case Plan::Griffe: griffe(c, m, f, im); break;
    case Plan::Flamme: flamme(c, m, f, im); break;
    }
}

}  // namespace creature
