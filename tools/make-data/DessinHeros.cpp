// The hero's sheets taven1..3 (one per tunic) and vraktaven (the cursed form): every pose
// family the game reads, each cell a figure with a head, a body and a visible facing.
#include <algorithm>

#include "Calque.h"
#include "Dessins.h"
#include "Figure.h"
#include "Toile.h"

namespace {

using couleur::rgb;
using figure::Bras;
using forme::Face;

const Couleur contour = {22, 18, 26};

// One cell: the figure in the sub-rectangle (dx, dy, w, h) of the cell at (x, y).
void cellule(Toile& t, int x, int y, int w, int h, const figure::Allure& a, const figure::Pose& p, int dx = 0,
             int dy = 0, int fw = 0, int fh = 0) {
    Calque c(w, h);
    figure::dessiner(c, dx, dy, fw ? fw : w, fh ? fh : h, a, p);
    c.poser(t, x, y, contour);
}

figure::Pose pose(Face f, Bras b = Bras::Bas, int pas = 0, int penche = 0, int hausse = 0) {
    figure::Pose p;
    p.face = f;
    p.bras = b;
    p.pas = pas;
    p.penche = penche;
    p.hausse = hausse;
    return p;
}

const Face faces[4] = {forme::nord, forme::sud, forme::ouest, forme::est};

// A block of 16 x 24 cells, one column per facing, one row per frame.
template <class F>
void bloc(Toile& t, int x0, int y0, int lignes, const figure::Allure& a, F poseDe) {
    for (int k = 0; k < lignes; ++k)
        for (int d = 0; d < 4; ++d) cellule(t, x0 + 16 * d, y0 + 24 * k, 16, 24, a, poseDe(faces[d], k));
}

// The rabbit form: a round body, long ears, a face or a tail by the facing; rows hop.
void lapin(Toile& t, int x, int y, Face f, int ligne) {
    const Couleur fourrure = rgb(246, 226, 232), ombre = rgb(214, 178, 190), rose = rgb(244, 140, 170);
    const Couleur oeil = rgb(200, 30, 60);
    Calque c(16, 24);
    const int saut = ligne == 1 ? 3 : 0, aplati = ligne == 2 ? 1 : 0;
    const int by = 13 - saut + aplati, bh = 10 - aplati;
    const bool cote = f == forme::ouest || f == forme::est;
    c.ellipse(cote ? 3 : 3, by, 10, bh, fourrure);
    c.ellipse(4, by + bh - 3, 8, 3, ombre);
    const int hx = cote ? (f == forme::ouest ? 2 : 5) : 3, hy = by - 6;
    c.ellipse(hx, hy, 10, 9, fourrure);
    // Ears: up, longer than the head.
    const int oy = hy - 7;
    if (cote) {
        const int ex = f == forme::ouest ? hx + 5 : hx + 3;
        c.rectangle(ex, oy, 2, 8, fourrure);
        c.rectangle(ex + 2, oy + 1, 2, 7, ombre);
        c.point(ex, oy + 2, rose), c.point(ex, oy + 3, rose), c.point(ex, oy + 4, rose);
    } else {
        c.rectangle(hx + 2, oy, 2, 8, fourrure);
        c.rectangle(hx + 6, oy, 2, 8, fourrure);
        if (f == forme::sud) {
            for (int j = 1; j < 6; ++j) c.point(hx + 2, oy + j, rose), c.point(hx + 7, oy + j, rose);
        }
    }
    if (f == forme::sud) {
        c.rectangle(hx + 2, hy + 4, 2, 2, oeil);
        c.rectangle(hx + 6, hy + 4, 2, 2, oeil);
        c.point(hx + 4, hy + 6, rose), c.point(hx + 5, hy + 6, rose);
    } else if (f == forme::nord) {
        c.ellipse(6, by + bh - 5, 4, 4, rgb(255, 255, 255));  // tail
    } else {
        const int ex = f == forme::ouest ? hx + 2 : hx + 7;
        c.rectangle(ex, hy + 4, 1, 2, oeil);
        c.point(f == forme::ouest ? hx : hx + 9, hy + 6, rose);
        c.ellipse(f == forme::ouest ? 11 : 1, by + 3, 4, 4, rgb(255, 255, 255));
    }
    // Feet.
    c.rectangle(4, by + bh - 1, 3, 1, ombre);
    c.rectangle(9, by + bh - 1, 3, 1, ombre);
    c.poser(t, x, y, contour);
}

}  // namespace

// The hero's looks by tunic 1..3, 4 the cursed form.
figure::Allure allureHeros(int tunique) {
    figure::Allure a;
    a.peau = rgb(242, 196, 150);
    a.cheveux = rgb(132, 78, 36);
    a.bas = rgb(214, 190, 132);
    a.bottes = rgb(104, 62, 30);
    a.yeux = rgb(30, 34, 70);
    a.accessoire = rgb(120, 74, 34);
    a.bandeau = true;
    a.habit = tunique == 1 ? rgb(64, 164, 72) : tunique == 2 ? rgb(66, 112, 208) : rgb(196, 58, 50);
    if (tunique == 4) {
        // The cursed form: a horned, broad-shouldered beast with burning eyes.
        a.peau = rgb(160, 108, 184);
        a.cheveux = rgb(100, 58, 124);
        a.habit = rgb(92, 48, 116);
        a.bas = rgb(74, 38, 92);
        a.bottes = rgb(44, 24, 54);
        a.yeux = rgb(255, 64, 40);
        a.accessoire = rgb(222, 212, 184);
        a.coiffe = figure::Coiffe::Cornes;
        a.monstre = true;
        a.epaules = true;
        a.carrure = 1;
        a.bandeau = false;
        a.ceinture = false;
    }
    return a;
}

void dessinerHeros(Toile& t, int tunique) {
    const figure::Allure a = allureHeros(tunique);
    // Walk: the legs swap over the eight steps.
    static const int pasMarche[9] = {0, 1, 1, 0, 0, -1, -1, 0, 0};
    bloc(t, 0, 0, 9, a, [](Face f, int k) { return pose(f, Bras::Bas, pasMarche[k], 0, k == 3 || k == 7 ? 1 : 0); });
    // Sword slash: the arm swings out toward the facing.
    bloc(t, 64, 0, 5, a, [](Face f, int k) { return pose(f, Bras::Avant, 0, k >= 1 && k <= 3 ? 1 : 0); });
    // Spin poses: each cell is a facing of the turn, the arm held out.
    const struct {
        int x, y;
        Face f;
    } tour[] = {{64, 120, forme::nord}, {64, 144, forme::nord}, {64, 168, forme::nord}, {80, 120, forme::est},
                {80, 144, forme::sud},  {80, 168, forme::ouest}, {96, 120, forme::sud}, {96, 144, forme::sud},
                {96, 168, forme::ouest}, {112, 120, forme::ouest}, {112, 144, forme::est}, {112, 168, forme::est}};
    for (const auto& c : tour) cellule(t, c.x, c.y, 16, 24, a, pose(c.f, Bras::Avant, 1));
    // Hurt: arms thrown out, paler.
    figure::Allure blesse = a;
    blesse.habit = couleur::eclaircir(a.habit, 60);
    blesse.peau = tunique == 4 ? couleur::eclaircir(a.peau, 50) : rgb(255, 170, 160);
    bloc(t, 64, 192, 1, blesse, [](Face f, int) { return pose(f, Bras::Ecartes, 0, -1); });
    // Walking with a charged sword held out.
    bloc(t, 128, 0, 5, a, [](Face f, int k) {
        static const int pas[5] = {0, 1, 0, -1, 0};
        return pose(f, Bras::Avant, pas[k]);
    });
    // Bow, grappling line and lantern, rods and hammer.
    bloc(t, 128, 120, 3, a, [](Face f, int k) { return pose(f, Bras::Pousse, 0, k > 0 ? 1 : 0); });
    bloc(t, 128, 192, 1, a, [](Face f, int) { return pose(f, Bras::Avant); });
    bloc(t, 192, 0, 3, a, [](Face f, int k) {
        return pose(f, k == 0 ? Bras::UnHaut : Bras::Avant, 0, k == 2 ? 2 : 0);
    });
    // Treading water (rows 72, 96) and swimming (120, 144, 168). The wide side cells hold the
    // body where the game places them: west 1 pixel in, east 7 pixels in.
    const struct {
        int x, w, dx;
        Face f;
    } nageurs[] = {{192, 16, 0, forme::nord}, {208, 16, 0, forme::sud}, {224, 24, 1, forme::ouest}, {248, 24, 7, forme::est}};
    for (const auto& n : nageurs)
        for (int k = 0; k < 5; ++k) {
            Calque c(n.w, 24);
            const bool nage = k >= 2;
            if (nage && n.w == 24) figure::dansLEau(c, 0, 4, 24, 16, a, n.f, k, true);
            else figure::dansLEau(c, n.dx, 4, 16, 20, a, n.f, k, nage);
            c.poser(t, n.x, 72 + 24 * k, contour);
        }
    // Dead, lying on his back.
    {
        Calque c(24, 16);
        figure::couche(c, 0, 1, 24, 14, a);
        c.poser(t, 192, 200, contour);
    }
    // Falling into a hole: smaller and smaller.
    for (int i = 0; i < 6; ++i) {
        const int h = std::max(4, 22 - 3 * i), w = std::max(3, h * 2 / 3);
        Calque c(22, 22);
        figure::dessiner(c, (22 - w) / 2, (22 - h) / 2, w, h, a, pose(forme::sud, i < 3 ? Bras::Ecartes : Bras::Haut));
        c.poser(t, 216 + 22 * i, 194, contour);
    }
    // Drinking or playing, and the two found-item poses.
    cellule(t, 256, 0, 16, 24, a, pose(forme::sud, Bras::Porte));
    cellule(t, 256, 24, 16, 24, a, pose(forme::sud, Bras::UnHaut));
    cellule(t, 256, 48, 16, 24, a, pose(forme::sud, Bras::Haut));
    // Straining, lifting, carrying, walking with the load, throwing. The wide side cells
    // keep the body on the side the game puts it: west at the left, east 8 pixels in.
    const struct {
        int x, w, dx;
        Face f;
    } porteurs[] = {{272, 16, 0, forme::nord}, {288, 16, 0, forme::sud}, {304, 24, 0, forme::ouest}, {328, 24, 8, forme::est}};
    for (const auto& p : porteurs)
        for (int k = 0; k < 7; ++k) {
            figure::Pose q;
            switch (k) {
            case 0: q = pose(p.f, Bras::Effort, 0, 1); break;
            case 1: q = pose(p.f, Bras::Avant); break;
            case 2: q = pose(p.f, Bras::Porte); break;
            case 6: q = pose(p.f, Bras::Lance, 0, 1); break;
            default: q = pose(p.f, Bras::Porte, k == 3 ? 1 : k == 5 ? -1 : 0); break;
            }
            cellule(t, p.x, 24 * k, p.w, 24, a, q, p.dx, 0, 16, 24);
        }
    // Pushing: leaning in with both hands out.
    bloc(t, 352, 0, 5, a, [](Face f, int k) {
        static const int pas[5] = {0, 1, 0, -1, 0};
        return pose(f, Bras::Pousse, pas[k], 2);
    });
    // The rabbit form.
    for (int k = 0; k < 3; ++k)
        for (int d = 0; d < 4; ++d) lapin(t, 352 + 16 * d, 120 + 24 * k, faces[d], k);
}
