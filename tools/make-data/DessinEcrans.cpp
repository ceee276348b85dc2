// The pictures outside play: the studio emblem, the title over its landscape, the five intro
// scenes and the ending (each following its text), the intro's two drifting layers, the
// results' tiled ground and the skies behind the high places.
#include <cmath>
#include <string>

#include "Calque.h"
#include "Dessins.h"
#include "Figure.h"
#include "Police.h"
#include "Toile.h"

namespace {

using couleur::eclaircir;
using couleur::rgb;

const Couleur trait = {20, 16, 24};

// The share t is clamped, so callers may pass values outside 0 to 1 and get the nearer end colour;
// lettresTitre does so for its top rows. Halfway between 90 and 200 gives 145.
Couleur melange(Couleur a, Couleur b, double t) {
    t = std::max(0.0, std::min(1.0, t));
    return rgb((int)std::lround(a.r + (b.r - a.r) * t), (int)std::lround(a.g + (b.g - a.g) * t),
               (int)std::lround(a.b + (b.b - a.b) * t));
}

void degrade(Toile& t, int x, int y, int w, int h, Couleur haut, Couleur bas) {
    // Dividing by h - 1 makes the last row exactly bas. The lower bound of 1 avoids a division by
    // zero for a single row, which then takes haut.
    for (int j = 0; j < h; ++j) t.rectangle(x, y + j, w, 1, melange(haut, bas, (double)j / std::max(1, h - 1)));
}

// A ridge line across the picture from y down to the bottom: sums of slow waves.
void crete(Toile& t, int y0, int hauteur, double amplitude, double frequence, double phase, Couleur c, int bas = -1) {
    // A negative bas means that the foot lies hauteur below y0.
    if (bas < 0) bas = y0 + hauteur;
    for (int x = 0; x < t.largeur(); ++x) {
        // The weights 0.6, 0.3 and 0.1 add up to 1, so the ridge stays within amplitude of y0. The
        // factors 2.3 and 5.1 are not whole, which keeps the waves from falling back into step
        // after each slow one.
        const double v = std::sin(x * frequence + phase) * 0.6 + std::sin(x * frequence * 2.3 + phase * 1.7) * 0.3 +
                         std::sin(x * frequence * 5.1 + phase * 0.3) * 0.1;
        const int y = y0 + (int)std::lround(v * amplitude);
        // The column is solid from ridge to foot and hides what was painted there, so scenes must
        // draw far ridges before near ones.
        t.rectangle(x, y, 1, bas - y, c);
    }
}

// Three overlapping ellipses scaled from w. The broad one ends the cloud at about 3/8 of w below
// y, so a cloud 70 wide takes some 25 rows.
void nuage(Toile& t, int x, int y, int w, Couleur c) {
    forme::ellipse(t, x, y + w / 8, w, w / 4, c);
    forme::ellipse(t, x + w / 5, y, w / 2, w / 4, c);
    forme::ellipse(t, x + w / 2, y + w / 16, w / 3, w / 5, c);
}

// x and y are the corner of the crown, and the trunk hangs below it: for s = 20 it runs from y +
// 13 to y + 23. It is painted first so that the crown covers its top.
void arbreRond(Toile& t, int x, int y, int s, Couleur feuille) {
    t.rectangle(x + s / 2 - s / 10, y + s * 2 / 3, std::max(1, s / 5), s / 2, rgb(96, 62, 36));
    forme::ellipse(t, x, y, s, s, eclaircir(feuille, -30));
    forme::ellipse(t, x + s / 10, y + s / 16, s * 4 / 5, s * 3 / 4, feuille);
    forme::ellipse(t, x + s / 4, y + s / 8, s / 3, s / 4, eclaircir(feuille, 30));
}

void sapin(Toile& t, int x, int y, int s, Couleur c) {
    Calque k(s, s * 2);
    for (int e = 0; e < 3; ++e) {
        // Each tier starts s / 2 below the one before and is 3/4 of s high, so neighbours overlap.
        // For s = 16 they run from 0 to 12, 8 to 20 and 16 to 28, with the trunk from row 26
        // inside a layer 32 high.
        const int top = e * s / 2, bas = top + s * 3 / 4;
        k.polygone({s / 2, top, s - e * s / 12 - 1, bas, e * s / 12, bas}, e % 2 ? eclaircir(c, 16) : c);
    }
    k.rectangle(s / 2 - 1, s * 3 / 2 + s / 8, 3, s / 3, rgb(80, 52, 30));
    k.poserSansContour(t, x, y);
}

// s is the unit: the wall is 4 s wide and its foot lies at y + 3 s. The middle tower and its roof
// rise above y, by 15 pixels for s = 10, so leave room over the given corner.
void chateau(Toile& t, int x, int y, int s, Couleur c) {
    const Couleur ombre = eclaircir(c, -30), toit = rgb(60, 70, 140);
    t.rectangle(x, y + s, s * 4, s * 2, c);
    for (int k = 0; k < 4; ++k) t.rectangle(x + k * s, y + s - s / 4, s / 2, s / 4, c);  // battlements
    const int tours[3] = {0, s * 3 / 2, s * 3};
    for (int k = 0; k < 3; ++k) {
        const int tx = x + tours[k], th = k == 1 ? s * 2 : s;
        // The height grows with th by as much as the top rises, so the three towers end on the
        // foot of the wall. With s = 10 the middle one goes from y - 5 to y + 30 and the outer
        // ones from y + 5 to y + 30.
        t.rectangle(tx, y + s - th + s / 2, s, th + s * 3 / 2, k == 1 ? c : ombre);
        Calque toiture(s + 2, s);
        toiture.polygone({0, s, (s + 2) / 2, 0, s + 2, s}, toit);
        // The roof is s high and ends exactly where the tower starts, with one pixel of overhang
        // on each side.
        toiture.poserSansContour(t, tx - 1, y - th + s / 2);
        t.rectangle(tx + s / 3, y + s - th + s, std::max(1, s / 4), std::max(2, s / 3), rgb(250, 220, 120));
    }
    // The gate lies on the middle tower and so has to be painted after it.
    t.rectangle(x + s * 2 - s / 3, y + s * 2, s * 2 / 3, s, rgb(60, 40, 30));
}

// A figure drawn large into the picture, with its outline.
void personnage(Toile& t, int x, int y, int w, int h, const figure::Allure& a, const figure::Pose& p) {
    // The figure is painted alone on an empty layer so that poser can draw the outline round it;
    // on the picture itself nothing would separate it from the landscape.
    Calque c(w, h);
    figure::dessiner(c, 0, 0, w, h, a, p);
    c.poser(t, x, y, trait);
}

// The intro scenes and the ending take his look from here, so a change reaches them together.
figure::Allure taven() { return allureHeros(1); }

figure::Allure vrakTaven() { return allureHeros(4); }

// No call in these scenes gives pas, so the figures stand at step 0.
figure::Pose pose(forme::Face f, figure::Bras b = figure::Bras::Bas, int pas = 0) {
    figure::Pose p;
    p.face = f, p.bras = b, p.pas = pas;
    return p;
}

// A little temple on a hill, its graal shining or fading.
void temple(Toile& t, int x, int y, int s, bool eteint) {
    // x and y are the corner of the roof, and s is half its width and also the height of the
    // columns.
    const Couleur pierre = rgb(220, 214, 196), ombre = rgb(160, 150, 140);
    Calque toit(s * 2, s / 2);
    toit.polygone({0, s / 2, s, 0, s * 2, s / 2}, ombre);
    toit.poserSansContour(t, x, y);
    t.rectangle(x, y + s / 2, s * 2, 2, pierre);
    // Multiplying before halving puts the last column flush with the beam. For s = 12 the columns
    // start at x + 1, x + 11 and x + 22, and the beam ends at x + 23.
    for (int k = 0; k < 3; ++k) t.rectangle(x + 1 + k * (s * 2 - 3) / 2, y + s / 2 + 2, 2, s, pierre);
    t.rectangle(x - 1, y + s * 3 / 2 + 2, s * 2 + 2, 2, ombre);
    // A spent graal gets a dull colour here and misses the white glint below.
    const Couleur lueur = eteint ? rgb(90, 80, 110) : rgb(255, 236, 120);
    forme::ellipse(t, x + s - 3, y + s / 2 + s / 3, 6, 5, lueur);
    if (!eteint) forme::ellipse(t, x + s - 1, y + s / 2 + s / 3 + 1, 2, 2, couleur::blanc);
}

// The fixed seed gives the same sky on each run. Stars fall in the top h rows, so h must be above
// 0; one in five is white.
void etoiles(Toile& t, int h, unsigned graine, int n) {
    for (int k = 0; k < n; ++k) {
        graine = graine * 1103515245u + 12345u;
        const int x = (int)((graine >> 16) % (unsigned)t.largeur());
        graine = graine * 1103515245u + 12345u;
        const int y = (int)((graine >> 16) % (unsigned)h);
        t.point(x, y, k % 5 ? rgb(200, 200, 230) : couleur::blanc);
    }
}

// ---- the pictures ----------------------------------------------------------------

void logo(Toile& t) {
    degrade(t, 0, 0, 320, 240, rgb(14, 14, 30), rgb(30, 24, 46));
    // A round emblem: a gold ring round a star over two hills.
    const int cx = 160, cy = 112, r = 34;
    // Discs laid one on the other, each smaller: what shows of the first is a rim 2 pixels wide,
    // of the second a gold ring of 4.
    forme::ellipse(t, cx - r - 2, cy - r - 2, 2 * r + 4, 2 * r + 4, rgb(120, 90, 30));
    forme::ellipse(t, cx - r, cy - r, 2 * r, 2 * r, rgb(236, 196, 80));
    forme::ellipse(t, cx - r + 4, cy - r + 4, 2 * r - 8, 2 * r - 8, rgb(28, 40, 84));
    // The layer has the size of the blue disc, 60 x 60 for r = 34, and is laid exactly over it.
    Calque interieur(2 * r - 8, 2 * r - 8);
    const int d = 2 * r - 8;
    interieur.ellipse(-d / 3, d * 2 / 3, d, d, rgb(60, 140, 80));
    interieur.ellipse(d / 3, d * 3 / 5, d, d, rgb(44, 110, 64));
    std::vector<int> etoile;
    for (int k = 0; k < 10; ++k) {
        // Ten corners alternate between radius 15 and 6 for d = 60, which makes five points.
        // Starting at a quarter turn back puts the first one at the top.
        const double a = -M_PI / 2 + k * M_PI / 5, rr = (k % 2 ? 0.4 : 1.0) * d / 4;
        etoile.push_back(d / 2 + (int)std::lround(std::cos(a) * rr)), etoile.push_back(d / 3 + (int)std::lround(std::sin(a) * rr));
    }
    interieur.polygone(etoile, rgb(255, 236, 140));
    // Keep the inside round.
    for (int j = 0; j < d; ++j)
        for (int i = 0; i < d; ++i) {
            // The hills' ellipses run past the disc and would cover the gold ring at the corners
            // of the layer. Pixels whose centre lies outside the unit circle are erased, and this
            // has to come before the layer is laid down.
            const double u = (i + 0.5) / d * 2 - 1, v = (j + 0.5) / d * 2 - 1;
            if (u * u + v * v > 1) interieur.effacer(i, j);
        }
    interieur.poserSansContour(t, cx - r + 4, cy - r + 4);
    t.rectangle(cx - 48, cy + r + 14, 96, 1, rgb(236, 196, 80));
    t.rectangle(cx - 24, cy + r + 18, 48, 1, rgb(120, 90, 30));
}

// The title's landscape: sky, far mountains, a castle on the hills, a forest and a meadow.
void paysageTitre(Toile& t) {
    // Painted from far to near, because each layer below fills over what stands behind it.
    degrade(t, 0, 0, 320, 150, rgb(90, 150, 220), rgb(200, 226, 240));
    forme::ellipse(t, 250, 28, 30, 30, rgb(255, 246, 200));
    nuage(t, 20, 40, 70, rgb(244, 248, 252));
    nuage(t, 200, 70, 56, rgb(236, 242, 250));
    crete(t, 120, 120, 18, 0.025, 1.0, rgb(130, 150, 190));
    crete(t, 140, 100, 10, 0.04, 2.0, rgb(100, 150, 120));
    chateau(t, 200, 104, 10, rgb(200, 196, 188));
    crete(t, 160, 80, 8, 0.05, 0.5, rgb(70, 140, 70));
    for (int k = 0; k < 14; ++k) {
        // The row starts at -6 and its last tree at 311, so it runs off both sides. The different
        // lifts, 16 for a fir and 8 for a round tree, bring both kinds of trunk to the same foot
        // at y + 15.
        const int x = k * 24 - 6 + (k % 3) * 5, y = 150 + (k % 2) * 6;
        if (k % 3 == 1) sapin(t, x, y - 16, 16, rgb(36, 100, 56));
        else arbreRond(t, x, y - 8, 20, rgb(50, 130, 56));
    }
    degrade(t, 0, 176, 320, 64, rgb(96, 176, 80), rgb(70, 140, 60));
    // The path toward the castle.
    Calque chemin(320, 64);
    // Coordinates are relative to the meadow, which starts at y = 176: the path narrows from 80
    // pixels at the bottom to 10 at the far edge.
    chemin.polygone({120, 64, 200, 64, 168, 0, 158, 0}, rgb(206, 180, 120));
    chemin.poserSansContour(t, 0, 176);
    for (int k = 0; k < 60; ++k) t.point((k * 53) % 320, 180 + (k * 29) % 58, rgb(60, 130, 50));
    // Multiples taken modulo the area scatter the flowers without a random source, the same on
    // each run, between rows 190 and 237.
    for (int k = 0; k < 12; ++k) t.point((k * 71 + 13) % 320, 190 + (k * 17) % 48, k % 2 ? rgb(250, 240, 120) : rgb(250, 250, 250));
}

// The hero's name in large gold letters with a dark outline, over a sword.
bool lettresTitre(Toile& t) {
    const std::string nom = "TAVEN";
    // The largest lettering that fits the picture with room for its outline.
    int taille = 60;
    while (taille > 20 && Police(Police::fichierTitre, taille).largeurTexte(nom) > 184) taille -= 2;
    // The loop above tries even sizes from 60 downward and stops at the first whose text measures
    // 184 or less, or at 20 whatever the width. That limit leaves 8 pixels on each side of a
    // picture 200 wide.
    Police grande(Police::fichierTitre, taille);
    // Tested before any painting, so the caller gets false and an untouched picture when the font
    // could not be opened.
    if (!grande.ouverte()) return false;
    // The sword behind the name.
    Calque epee(200, 96);
    epee.rectangle(14, 62, 160, 5, rgb(210, 214, 226));
    epee.rectangle(14, 62, 160, 1, couleur::blanc);
    epee.polygone({174, 60, 190, 64, 174, 69}, rgb(210, 214, 226));
    epee.rectangle(10, 52, 5, 25, rgb(230, 190, 70));
    epee.rectangle(0, 61, 10, 7, rgb(120, 76, 40));
    // The sword is laid down before the letters so that they cover its middle.
    epee.poser(t, 0, 0, trait);
    const int l = grande.largeurTexte(nom), x = (200 - l) / 2, base = 66;
    // Three copies shifted along the diagonal, with text and outline in one dark colour, merge
    // into a solid edge behind the name.
    for (int d = 3; d >= 1; --d) grande.ecrire(t, nom, x + d, base + d, rgb(40, 26, 20), rgb(40, 26, 20));
    // Gold that darkens toward the feet of the letters.
    Toile lettres(200, 96, true);
    // Pure white is a marker here: the loop below turns exactly that colour into gold, drops the
    // key blue and copies the rest, such as the outline, as it is. Another fill colour would leave
    // the letters without their gold.
    grande.ecrire(lettres, nom, x, base, rgb(255, 255, 255), trait);
    for (int y = 0; y < 96; ++y)
        for (int i = 0; i < 200; ++i) {
            const Couleur c = lettres.lire(i, y);
            if (couleur::estBleu(c)) continue;
            // The shade runs from row 20 to row 70: row 45 is halfway, and rows above 20 take the
            // light end through the clamp in melange.
            if (c.r == 255 && c.g == 255 && c.b == 255) t.point(i, y, melange(rgb(255, 240, 150), rgb(220, 140, 30), (y - 20) / 50.0));
            else t.point(i, y, c);
        }
    return true;
}

// Intro 1: Morvessa at dusk, five temples with their graals, a dark power rising on the right.
void intro1(Toile& t) {
    degrade(t, 0, 0, 320, 111, rgb(250, 190, 120), rgb(120, 80, 140));
    for (int x = 200; x < 320; ++x)
        for (int y = 0; y < 90; ++y) {
            // The darkness grows to the right and weakens downward: at (260, 20) it is 0.5 - 0.1 =
            // 0.4. It is blended with the pixel read back from t, so the dusk sky must already be
            // there.
            const double d = (x - 200) / 120.0 - y / 200.0;
            if (d > 0.15) t.point(x, y, melange(t.lire(x, y), rgb(40, 16, 50), d));
        }
    nuage(t, 230, 10, 90, rgb(60, 24, 70));
    nuage(t, 260, 30, 70, rgb(40, 16, 50));
    crete(t, 70, 41, 10, 0.03, 0.2, rgb(110, 90, 120));
    crete(t, 86, 25, 6, 0.05, 1.3, rgb(60, 100, 60));
    // Corners of the five temples. The last two, k = 3 and 4, stand to the right under the dark
    // sky and are drawn with their light out.
    const int places[5][2] = {{20, 70}, {80, 62}, {140, 72}, {196, 60}, {256, 70}};
    for (int k = 0; k < 5; ++k) temple(t, places[k][0], places[k][1], 12, k >= 3);
}

// Intro 2: in a cave, a dark curse falls on the young man.
void intro2(Toile& t) {
    degrade(t, 0, 0, 320, 111, rgb(40, 34, 40), rgb(80, 66, 60));
    for (int k = 0; k < 9; ++k) {  // stalactites
        Calque s(14, 30);
        // Lengths of 20, 24 and 28 in turn, so the longest still fits the layer 30 high.
        s.polygone({0, 0, 14, 0, 7, 20 + (k % 3) * 4}, rgb(70, 60, 62));
        s.poserSansContour(t, 10 + k * 36, 0);
    }
    t.rectangle(0, 92, 320, 19, rgb(60, 50, 46));
    // The curse: a swirl of dark purple over him.
    for (int k = 0; k < 400; ++k) {
        // About seven turns of a spiral whose radius grows from 4 to nearly 40.
        const double a = k * 0.11, r = 4 + k * 0.09;
        // Stretched by 1.6 and flattened by 0.6, the swirl reaches some 64 pixels to each side and
        // 24 up and down.
        const int x = 160 + (int)std::lround(std::cos(a) * r * 1.6), y = 34 + (int)std::lround(std::sin(a) * r * 0.6);
        forme::ellipse(t, x, y, 3, 3, k % 3 ? rgb(120, 40, 150) : rgb(200, 90, 230));
    }
    // Painted last, so he stands in front of the lower edge of the swirl.
    personnage(t, 148, 44, 24, 48, taven(), pose(forme::sud, figure::Bras::Ecartes));
}

// Intro 3: each wound fed his anger, until he became a monster.
void intro3(Toile& t) {
    degrade(t, 0, 0, 320, 111, rgb(90, 20, 30), rgb(30, 8, 16));
    for (int k = 0; k < 24; ++k) {
        // Rays 15 degrees apart, 24 to the full turn. Each is 0.1 radian wide, less than half the
        // step, so the ground shows between them. Their length of 220 passes the corners, which
        // lie about 169 from the centre, and the layer cuts them off.
        const double a = k * M_PI / 12;
        Calque r(320, 111);
        r.polygone({160, 55, 160 + (int)(std::cos(a) * 220), 55 + (int)(std::sin(a) * 220),
                    160 + (int)(std::cos(a + 0.1) * 220), 55 + (int)(std::sin(a + 0.1) * 220)},
                   k % 2 ? rgb(120, 30, 40) : rgb(70, 14, 24));
        r.poserSansContour(t, 0, 0);
    }
    personnage(t, 70, 34, 24, 48, taven(), pose(forme::est, figure::Bras::Effort));
    Calque fleche(50, 20);
    // Shaft and head share a layer so that the outline goes round the whole arrow and not across
    // the joint.
    fleche.rectangle(0, 7, 36, 6, rgb(250, 220, 120));
    fleche.polygone({36, 0, 50, 10, 36, 20}, rgb(250, 220, 120));
    fleche.poser(t, 135, 45, trait);
    // Larger than the first figure, 40 x 68 against 24 x 48, and on the far side of the arrow, so
    // the change reads from left to right.
    personnage(t, 216, 18, 40, 68, vrakTaven(), pose(forme::sud, figure::Bras::Ecartes));
}

// The edge of the forest at dusk; the hero lies on the ground. Intro 5 adds the stranger.
void lisiere(Toile& t, bool etranger) {
    degrade(t, 0, 0, 320, 111, rgb(40, 50, 100), rgb(150, 110, 130));
    // The seed is the same for both scenes, so intro 4 and intro 5 share one backdrop. The stars
    // go in before the moon and the trees, which cover those behind them.
    etoiles(t, 50, 77, 40);
    forme::ellipse(t, 40, 12, 16, 16, rgb(240, 240, 220));
    // The firs come before the round trees, which stand lower and in front of them.
    for (int k = 0; k < 12; ++k) sapin(t, 150 + k * 15 - (k % 2) * 6, 20 + (k % 3) * 6, 22, rgb(20, 50, 44));
    for (int k = 0; k < 6; ++k) arbreRond(t, 170 + k * 26, 40 + (k % 2) * 8, 30, rgb(30, 70, 46));
    degrade(t, 0, 88, 320, 23, rgb(60, 100, 70), rgb(40, 76, 52));
    Calque couche(60, 24);
    // The figure is given 22 of the layer's 24 rows, leaving one free above and one below it.
    figure::couche(couche, 0, 1, 60, 22, taven());
    couche.poser(t, 100, 80, trait);
    if (etranger) {
        figure::Allure a;
        a.peau = rgb(226, 180, 136), a.cheveux = rgb(196, 196, 196), a.habit = rgb(110, 80, 60), a.bas = rgb(80, 60, 50);
        a.bottes = rgb(60, 40, 30), a.yeux = rgb(40, 40, 60), a.accessoire = rgb(90, 60, 40);
        a.coiffe = figure::Coiffe::Capuche, a.robe = true, a.barbe = true;
        // He stands at x = 166 facing west, toward the figure lying between x = 100 and 159. The
        // lantern is painted after him, on that same side.
        personnage(t, 166, 38, 28, 56, a, pose(forme::ouest, figure::Bras::Avant));
        // The stranger's lantern.
        forme::ellipse(t, 146, 58, 14, 14, rgb(255, 220, 120));
        forme::ellipse(t, 150, 62, 6, 6, rgb(255, 250, 220));
    }
}

// The ending: a blue sky again over Morvessa, the Destiny Tower behind, Taven with the
// princess and Tibbo. The text runs over the whole picture, so the sky stays calm.
void fin(Toile& t) {
    degrade(t, 0, 0, 320, 170, rgb(110, 170, 236), rgb(210, 232, 246));
    nuage(t, 30, 30, 60, rgb(246, 250, 252));
    nuage(t, 220, 50, 70, rgb(246, 250, 252));
    // The tower.
    const Couleur pierre = rgb(190, 184, 176);
    // The tower runs down to y = 180 and the ridge drawn further on starts at 168 or higher, so
    // the hill hides its foot. The order of the two matters.
    t.rectangle(236, 40, 30, 140, pierre);
    t.rectangle(236, 40, 6, 140, eclaircir(pierre, -30));
    for (int y = 50; y < 170; y += 24) t.rectangle(248, y, 6, 10, rgb(60, 60, 90));
    Calque toit(44, 30);
    toit.polygone({0, 30, 22, 0, 44, 30}, rgb(70, 80, 160));
    // Centred on the tower: 44 against 30 wide gives 7 pixels of eaves on each side.
    toit.poserSansContour(t, 229, 12);
    crete(t, 160, 80, 8, 0.03, 0.6, rgb(100, 170, 90));
    degrade(t, 0, 190, 320, 50, rgb(90, 170, 76), rgb(70, 140, 60));
    crete(t, 186, 54, 4, 0.06, 2.0, rgb(90, 170, 76), 240);
    for (int k = 0; k < 5; ++k) arbreRond(t, 10 + k * 40, 150 + (k % 2) * 6, 24, rgb(50, 130, 56));
    // The three figures share one ground line at y = 216: 168 + 48 for the two tall ones and 184 +
    // 32 for the small one.
    personnage(t, 120, 168, 24, 48, taven(), pose(forme::sud, figure::Bras::UnHaut));
    figure::Allure princesse;
    princesse.peau = rgb(250, 216, 184), princesse.cheveux = rgb(232, 196, 90), princesse.habit = rgb(240, 150, 190);
    // bas copies habit, so it must come after the dress colour has been set.
    princesse.bas = princesse.habit, princesse.bottes = rgb(200, 100, 140), princesse.yeux = rgb(40, 60, 120);
    princesse.accessoire = rgb(250, 220, 240), princesse.coiffe = figure::Coiffe::Couronne, princesse.robe = true;
    princesse.ceinture = false;
    personnage(t, 150, 168, 24, 48, princesse, pose(forme::sud));
    figure::Allure tibbo;
    tibbo.peau = rgb(244, 202, 160), tibbo.cheveux = rgb(200, 120, 60), tibbo.habit = rgb(230, 180, 60);
    tibbo.bas = rgb(120, 90, 60), tibbo.bottes = rgb(90, 60, 40), tibbo.yeux = rgb(40, 40, 60);
    tibbo.accessoire = rgb(160, 60, 40), tibbo.coiffe = figure::Coiffe::Chapeau;
    personnage(t, 96, 184, 20, 32, tibbo, pose(forme::sud, figure::Bras::Haut));
}

// The results' ground, tiled 7 x 3: dark leaves, quiet enough for the lines of text.
void arbreFond(Toile& t) {
    degrade(t, 0, 0, 48, 96, rgb(24, 44, 36), rgb(20, 36, 30));
    const Couleur feuille = rgb(30, 56, 44);
    forme::ellipse(t, 4, 6, 40, 36, feuille);
    // This leaf and the next are 48 apart, the width of the tile. The part cut off at the left
    // edge is the part the other shows at the right, so the seam between neighbours is hidden.
    forme::ellipse(t, -20, 54, 40, 36, feuille);
    forme::ellipse(t, 28, 54, 40, 36, feuille);
    t.rectangle(22, 40, 4, 16, rgb(34, 40, 32));
}

// The intro's back layer (opaque, 16-pixel repeat): soft diagonal waves, darker under the text.
void coucheArriere(Toile& t) {
    for (int y = 0; y < t.hauteur(); ++y)
        for (int x = 0; x < t.largeur(); ++x) {
            const bool bande = x >= 32;
            // Adding 64 keeps the left side of the modulo from going negative as long as y is at
            // most 64 more than x; a negative remainder would break the pattern.
            const int u = (x + y) % 16, v = (x - y + 64) % 16;
            // 16 steps of pi / 8 make one full turn, so the wave joins up at the repeat. The
            // result lies in 0 to 1: u = 4 with v = 0 gives 1, and u = 12 with v = 0 gives 0.
            const double onde = 0.5 + 0.5 * std::sin(u * M_PI / 8) * std::cos(v * M_PI / 8);
            const Couleur a = bande ? rgb(16, 18, 34) : rgb(30, 34, 70), b = bande ? rgb(22, 24, 44) : rgb(44, 50, 96);
            t.point(x, y, melange(a, b, onde));
        }
}

// The intro's front layer (keyed, 32-pixel repeat): a few faint motes of light; none under
// the text.
void coucheAvant(Toile& t) {
    // The whole layer is cleared first, so what the motes leave free lets the back layer show
    // through.
    t.effacer(0, 0, t.largeur(), t.hauteur());
    const int motes[5][2] = {{4, 6}, {20, 12}, {11, 24}, {27, 28}, {16, 2}};
    for (int ry = 0; ry < 64; ry += 32)
        for (int rx = 0; rx < 64; rx += 32)
            for (const auto& m : motes) {
                // A mote also lights the pixel to its right and the one below. The largest offsets
                // then reach 28 and 29, inside the 32-pixel cell, so none is cut at the repeat.
                const int x = rx + m[0], y = ry + m[1];
                t.point(x, y, rgb(110, 120, 180));
                t.point(x + 1, y, rgb(80, 90, 150)), t.point(x, y + 1, rgb(80, 90, 150));
            }
}

// Skies behind the high places: clear, dim (the mask not yet strong), and the storm.
void ciel(Toile& t, int sorte) {
    if (sorte == 2) {
        degrade(t, 0, 0, 320, 240, rgb(30, 34, 50), rgb(70, 76, 96));
        // Clouds 90 wide set 44 apart overlap into a closed cover. Each is a little lighter than
        // the one before, which keeps their edges visible.
        for (int k = 0; k < 8; ++k) nuage(t, -20 + k * 44, 10 + (k % 3) * 30, 90, rgb(50 + k * 3, 54 + k * 3, 72 + k * 3));
        return;
    }
    // Just two skies are left here: 0 is the clear one and any other value gives the dim one.
    const bool clair = sorte == 0;
    degrade(t, 0, 0, 320, 240, clair ? rgb(90, 150, 230) : rgb(90, 70, 130), clair ? rgb(200, 226, 246) : rgb(170, 130, 170));
    for (int k = 0; k < 6; ++k) nuage(t, -10 + k * 60, 30 + (k % 3) * 60, 70, clair ? rgb(246, 250, 252) : rgb(190, 160, 190));
}

// Lightning: two bolts, three frames each (bright, flickering, fading).
void eclairs(Toile& t) {
    for (int b = 0; b < 2; ++b)
        for (int f = 0; f < 3; ++f) {
            Calque c(32, 64);
            const Couleur col = f == 0 ? rgb(255, 255, 230) : f == 1 ? rgb(230, 230, 150) : rgb(150, 150, 200);
            // Bolt 0 starts at column 20, bolt 1 at column 12.
            int x = 16 + (b ? -4 : 4);
            for (int y = 0; y < 64; y += 8) {
                // The next bend depends on the row and the bolt but not on the frame, so the three
                // frames follow one path and the bolt does not jump as it fades. It lies in
                // columns 8 to 24, clear of the sides of the layer 32 wide.
                const int nx = 8 + ((y * 7 + b * 13) % 17);
                for (int k = 0; k < 8; ++k) {
                    // Straight run to the bend in eight rows. From 20 to 8 the fourth step gives
                    // 14, and setting x to nx afterwards makes the next run start where this one
                    // was heading.
                    const int xx = x + (nx - x) * k / 8;
                    // 3 pixels wide in the first, bright frame and 2 in the others.
                    c.rectangle(xx, y + k, 2 + (f == 0), 1, col);
                }
                x = nx;
            }
            c.poser(t, 32 * f, 64 * b, rgb(250, 250, 255));
        }
}

}  // namespace

// Returns true once the picture is drawn and false for a number it does not know. The title can
// also give false, when its font does not open, so a false result does not always mean an unknown
// screen.
bool dessinerEcran(Toile& t, int ecran) {
    switch (ecran) {
    case inventaire::ecran::logo: logo(t); return true;
    case inventaire::ecran::paysage: paysageTitre(t); return true;
    case inventaire::ecran::titre: return lettresTitre(t);
    case inventaire::ecran::intro1: intro1(t); return true;
    case inventaire::ecran::intro2: intro2(t); return true;
    case inventaire::ecran::intro3: intro3(t); return true;
    case inventaire::ecran::intro4: lisiere(t, false); return true;
    case inventaire::ecran::intro5: lisiere(t, true); return true;
    case inventaire::ecran::fin: fin(t); return true;
    case inventaire::ecran::resultats: arbreFond(t); return true;
    case inventaire::ecran::coucheArriere: coucheArriere(t); return true;
    case inventaire::ecran::coucheAvant: coucheAvant(t); return true;
    case inventaire::ecran::cielClair: ciel(t, 0); return true;
    case inventaire::ecran::cielSombre: ciel(t, 1); return true;
    case inventaire::ecran::orage: ciel(t, 2); return true;
    case inventaire::ecran::eclairs: eclairs(t); return true;
    default: return false;
    }
}
