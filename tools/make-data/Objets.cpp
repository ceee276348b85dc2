/*
 * Draws game items as small pictures built from flat shapes on a layer the caller supplies.
 * dessiner reads the layer's width and height and picks one branch per kind; shapes used by
 * several kinds or levels come from the local helpers, which paint on the same layer. Order
 * matters throughout: shapes go down back to front, so an outline, blade or body comes before the
 * details that must cover it. Coordinates mix offsets from the edges, which follow the layer's
 * size, with fixed sizes in pixels, which do not. The only shared state is the constant palette,
 * so calls do not depend on one another.
 */
#include "Objets.h"

#include <algorithm>
#include <cmath>

#include "Calque.h"
#include "Couleur.h"

namespace objet {

namespace {

using couleur::eclaircir;
using couleur::rgb;

// The underscore in or_ has to stay, because plain or is a C++ operator token meaning ||.
const Couleur or_ = {242, 200, 60}, argent = {208, 212, 224}, bois = {150, 96, 48}, noir = {24, 20, 24};
const Couleur blanc = {252, 252, 246}, rouge = {226, 40, 50}, fer = {120, 124, 136};

// Thickness comes from e * e copies of the line, shifted right and down by 0 to e - 1. The stroke
// therefore reaches e - 1 pixels past the given ends, and callers must leave that room; e of 0
// draws nothing.
void epais(Calque& c, int x0, int y0, int x1, int y1, int e, Couleur col) {
    for (int i = 0; i < e; ++i)
        for (int j = 0; j < e; ++j) c.ligne(x0 + i, y0 + j, x1 + i, y1 + j, col);
}

// Tests each pixel centre against the heart curve (u² + v² - 1)³ = u²v³ and paints those inside.
// The first quarts quarters take col and the others a pale pink, so 4 gives a full heart and 0 an
// empty one.
void coeur(Calque& c, int x, int y, int w, int h, Couleur col, int quarts = 4) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // The half-pixel offset keeps the heart symmetric. With w = 12, u runs from -1.1 to
            // 1.1. v is flipped because rows grow downward while the lobes lie at positive v; with
            // h = 12 it goes from about 1.40 on the top row to -0.90 on the last.
            const double u = ((i + 0.5) / w * 2 - 1) * 1.2, v = (1 - (j + 0.5) / h * 2) * 1.25 + 0.25;
            const double a = u * u + v * v - 1;
            if (a * a * a - u * u * v * v * v > 0) continue;
            // Quarters are numbered 0 top left, 1 top right, 2 bottom left, 3 bottom right. An odd
            // size gives its extra row or column to the lower or right half.
            const int quart = (j >= h / 2) * 2 + (i >= w / 2);
            c.point(x + i, y + j, quart < quarts ? col : rgb(250, 214, 214));
        }
    // The highlight lies in the top left quarter, the first to be filled, so it is left out only
    // when no quarter is.
    if (quarts > 0) c.rectangle(x + w / 4, y + h / 5, std::max(1, w / 6), std::max(1, h / 6), blanc);
}

// A liquid whose three components are all 0 means an empty bottle, so pure black cannot be used as
// a liquid colour.
void flacon(Calque& c, Couleur liquide, bool grand) {
    const int w = c.largeur(), h = c.hauteur(), cx = w / 2;
    const Couleur verre = rgb(214, 236, 244);
    // top is the first row of the belly; neck and cork take the four rows above it. In a 16 by 16
    // layer the large flask has cw = 12 and glass on rows 5 to 14, with liquid 10 wide on rows 8
    // to 12, leaving a glass rim all round.
    const int cw = grand ? w - 4 : w - 6, top = grand ? 5 : 6;
    c.rectangle(cx - 2, top - 3, 4, 3, verre);
    c.rectangle(cx - 2, top - 4, 4, 1, rgb(170, 120, 70));  // cork
    c.ellipse(cx - cw / 2, top, cw, h - top - 1, verre);
    if (liquide.r || liquide.g || liquide.b) c.ellipse(cx - cw / 2 + 1, top + (h - top) / 3, cw - 2, (h - top) * 2 / 3 - 2, liquide);
    c.rectangle(cx - cw / 2 + 2, top + 2, 1, 3, blanc);
}

void epee(Calque& c, Couleur lame, Couleur garde, bool verticale) {
    const int w = c.largeur(), h = c.hauteur();
    if (verticale) {
        const int cx = w / 2;
        // The blade is 3 pixels wide, or 2 when the layer is at most 6 wide. It runs down to row h
        // - 5, where the guard then covers its end.
        c.rectangle(cx - 1, 0, 2 + (w > 6), h - 4, lame);
        c.rectangle(cx - 1, 0, 1, h - 4, blanc);
        c.rectangle(0, h - 5, w, 2, garde);
        c.rectangle(cx - 1, h - 3, 2, 3, bois);
        return;
    }
    // Ends stop at w - 2 here and h - 2 below because a thickness of 2 adds one pixel, which
    // reaches the last column or row. The guard crosses the blade, so it must follow it.
    epais(c, 3, h - 4, w - 2, 1, 2, lame);
    c.ligne(4, h - 5, w - 2, 1, blanc);
    epais(c, 1, h - 7, 6, h - 2, 2, garde);
    epais(c, 1, h - 2, 3, h - 4, 2, bois);
}

void bouclier(Calque& c, int niveau) {
    const int w = c.largeur(), h = c.hauteur();
    // Level 9 is the special form. Any level other than 1, 2 or 9 falls through to the pale face,
    // so 0 gets that face with an iron edge and no emblem, while 3 and above get a gold edge and a
    // red disc.
    const Couleur fond = niveau == 9 ? rgb(70, 30, 90) : niveau == 1 ? rgb(160, 104, 52) : niveau == 2 ? rgb(70, 100, 190) : rgb(226, 226, 236);
    const Couleur bord = niveau == 9 ? rgb(200, 60, 60) : niveau >= 2 ? or_ : fer;
    std::vector<int> xy = {1, 1, w - 1, 1, w - 1, h / 2, w / 2, h - 1, 0, h / 2};
    c.polygone(xy, bord);
    // Painted smaller over the first polygon, whose uncovered rim becomes the border.
    c.polygone({2, 2, w - 2, 2, w - 2, h / 2, w / 2, h - 3, 1, h / 2}, fond);
    if (niveau == 2) c.rectangle(w / 2 - 1, 3, 2, h - 7, or_), c.rectangle(3, h / 3, w - 6, 2, or_);
    if (niveau >= 3 && niveau < 9) c.ellipse(w / 2 - 2, h / 3 - 1, 5, 5, rouge);
    if (niveau == 9) c.ellipse(w / 2 - 2, h / 3, 4, 4, rgb(255, 80, 60));
}

void graal(Calque& c, int image, bool eteint) {
    const int w = c.largeur(), h = c.hauteur(), cx = w / 2;
    const Couleur metal = eteint ? rgb(110, 104, 96) : or_, fonce = eclaircir(metal, -50);
    c.ellipse(cx - 6, 1, 12, 8, metal);
    c.rectangle(cx - 6, 1, 12, 3, metal);
    c.rectangle(cx - 4, 2, 8, 2, eteint ? rgb(40, 36, 34) : rgb(120, 220, 255));  // the light inside
    // The stem fills rows 9 to h - 5 and meets the foot at h - 4, so it needs a layer more than 13
    // high.
    c.rectangle(cx - 1, 9, 2, h - 13, metal);
    c.rectangle(cx - 4, h - 4, 8, 2, metal);
    c.rectangle(cx - 5, h - 2, 10, 1, fonce);
    c.rectangle(cx - 6, 3, 1, 4, fonce);
    if (!eteint) {
        // A glint that runs round the cup.
        const int gx = cx - 5 + (image * 3) % 11;
        // The column steps by 3 modulo 11: frames 0 to 4 give offsets 0, 3, 6, 9, 1, and all
        // eleven columns are visited before the cycle repeats. image must not be negative, or the
        // remainder would put the glint left of the cup.
        c.point(gx, 5, blanc), c.point(gx, 4, blanc);
    }
}

}  // namespace

// v matters only to Rubis, Epee, Graal, Bouclier and Tunique. The switch has no default, so a
// compiler that checks enum switches can report a newly added Sorte without a case. The layer is
// not cleared first; whatever it held stays around the item.
void dessiner(Calque& c, Sorte s, int v) {
    const int w = c.largeur(), h = c.hauteur(), cx = w / 2, cy = h / 2;
    switch (s) {
    case Sorte::Bombe: {
        // The body is sized by the shorter side and sits at the bottom, while the spark stays on
        // the top row. At 16 by 16 the fuse is level on row 1; at 16 by 24 it climbs from row 9 to
        // row 1.
        const int r = std::min(w, h) - 4;
        c.ellipse(cx - r / 2, h - r - 1, r, r, rgb(44, 50, 84));
        c.ellipse(cx - r / 2 + 2, h - r + 1, r / 3, r / 3, rgb(130, 140, 190));
        c.rectangle(cx - 2, h - r - 3, 4, 3, fer);
        c.ligne(cx, h - r - 3, cx + 3, 1, rgb(200, 170, 120));
        c.rectangle(cx + 3, 0, 2, 2, rgb(255, 170, 40));
        break;
    }
    case Sorte::Cle:
    case Sorte::CleBoss: {
        const bool boss = s == Sorte::CleBoss;
        const Couleur m = boss ? or_ : argent;
        const int r = boss ? 8 : 6;
        c.ellipse(cx - r / 2, 1, r, r, m);
        c.ellipse(cx - r / 2 + 2, 3, r - 4, r - 4, boss ? rouge : rgb(60, 60, 70));
        // boss counts as 1 in the widths. The thicker shaft hides the first column of the teeth,
        // which is why they are lengthened too.
        c.rectangle(cx - 1, r, 2 + boss, h - r - 1, m);
        c.rectangle(cx + 1, h - 4, 3 + boss, 2, m);
        c.rectangle(cx + 1, h - 7, 2 + boss, 2, m);
        break;
    }
    case Sorte::Carte:
        c.rectangle(1, 3, w - 2, h - 5, rgb(236, 220, 170));
        c.rectangle(w / 3, 3, 1, h - 5, rgb(200, 180, 130)), c.rectangle(2 * w / 3, 3, 1, h - 5, rgb(200, 180, 130));
        c.ligne(3, h - 5, w / 2, 6, rgb(90, 140, 200));
        c.rectangle(w - 6, 6, 3, 1, rouge), c.rectangle(w - 5, 5, 1, 3, rouge);
        break;
    case Sorte::Receptacle:
        coeur(c, 0, 1, w, h - 2, or_);
        // Inset by 2 pixels on every side, so the gold heart beneath shows as a rim.
        coeur(c, 2, 3, w - 4, h - 6, rouge);
        break;
    case Sorte::QuartCoeur: coeur(c, 1, 2, w - 2, h - 4, rouge, 1); break;
    case Sorte::Coeur: coeur(c, 2, 3, w - 4, h - 6, rouge); break;
    case Sorte::Boussole:
        c.ellipse(1, 1, w - 2, h - 2, or_);
        c.ellipse(3, 3, w - 6, h - 6, blanc);
        // Two lines start side by side and meet at the centre, giving a needle that narrows to a
        // point.
        c.ligne(cx, 4, cx, cy, rouge), c.ligne(cx + 1, 4, cx, cy, rouge);
        c.ligne(cx, cy, cx, h - 5, rgb(60, 60, 80));
        break;
    case Sorte::Lanterne:
        c.rectangle(cx - 1, 0, 2, 3, fer);
        c.rectangle(cx - 4, 3, 8, 2, fer);
        c.rectangle(cx - 4, 5, 8, h - 8, rgb(255, 220, 100));
        c.rectangle(cx - 1, 7, 2, h - 12, rgb(255, 250, 220));
        c.rectangle(cx - 4, 5, 1, h - 8, fer), c.rectangle(cx + 3, 5, 1, h - 8, fer);
        c.rectangle(cx - 5, h - 3, 10, 2, fer);
        break;
    case Sorte::BaguetteFeu:
    case Sorte::BaguetteGlace: {
        const bool feu = s == Sorte::BaguetteFeu;
        epais(c, 2, h - 3, w - 5, 4, 2, feu ? rgb(150, 60, 40) : rgb(80, 90, 150));
        c.ellipse(w - 7, 0, 6, 6, feu ? rgb(250, 90, 40) : rgb(140, 220, 255));
        c.point(w - 5, 2, blanc);
        break;
    }
    case Sorte::Dawnbrand: {
        c.rectangle(cx - 1, 0, 3, h - 6, rgb(250, 248, 230));
        c.rectangle(cx - 1, 0, 1, h - 6, blanc);
        c.rectangle(1, h - 7, w - 2, 2, or_);
        c.rectangle(cx - 1, h - 6, 2, 2, rgb(80, 170, 255));
        c.rectangle(cx - 1, h - 4, 2, 4, or_);
        break;
    }
    case Sorte::Lettre:
        c.rectangle(1, 3, w - 2, h - 6, rgb(240, 232, 210));
        for (int y = 6; y < h - 4; y += 2) c.rectangle(3, y, w - 6, 1, rgb(130, 120, 110));
        c.rectangle(cx - 1, h - 5, 3, 3, rouge);
        break;
    case Sorte::Gants:
    case Sorte::GantsOr: {
        const Couleur g = s == Sorte::GantsOr ? or_ : rgb(176, 110, 60);
        c.rectangle(3, 4, w - 7, h - 8, g);
        // Multiplying before dividing spreads the fingers over the palm: with w = 18 they start at
        // columns 3, 5, 8 and 11.
        for (int k = 0; k < 4; ++k) c.rectangle(3 + k * (w - 7) / 4, 1, 2, 4, g);
        c.rectangle(w - 4, 6, 3, 4, g);
        c.rectangle(3, h - 4, w - 7, 3, eclaircir(g, -40));
        break;
    }
    case Sorte::Rubis: {
        static const Couleur teintes[3] = {{70, 210, 90}, {70, 130, 240}, {230, 50, 60}};
        // The units digit picks the colour, wrapping after 2, and the tens digit the glint frame:
        // 12 is red with the upper left glint, 21 blue with the lower right one. Tens other than 1
        // and 2 show no glint. v must not be negative, since it leads to an array index.
        const Couleur g = teintes[v % 10 % 3];
        c.polygone({cx, 1, w - 3, 5, w - 3, h - 6, cx, h - 1, 3, h - 6, 3, 5}, g);
        c.polygone({cx, 3, w - 5, 6, cx, 8}, eclaircir(g, 70));
        c.rectangle(cx - 1, 8, 2, h - 12, eclaircir(g, -40));
        const int f = v / 10;
        if (f == 1) c.point(4, 5, blanc), c.point(5, 4, blanc);
        if (f == 2) c.point(w - 5, h - 6, blanc);
        break;
    }
    case Sorte::Epee: {
        static const Couleur lames[6] = {{200, 204, 214}, {200, 204, 214}, {180, 210, 250}, {250, 220, 110}, {250, 160, 150}, {255, 252, 230}};
        // 9 has to be tested before the clamp, which would otherwise turn it into level 5. The
        // sword stands upright only when the layer is more than 4 taller than wide: 8 by 16 is
        // upright, 16 by 16 diagonal.
        if (v == 9) epee(c, rgb(176, 90, 220), rgb(90, 30, 60), h > w + 4);
        else epee(c, lames[std::min(5, std::max(0, v))], v >= 3 ? or_ : rgb(120, 80, 50), h > w + 4);
        break;
    }
    case Sorte::Palmes:
        c.polygone({2, h - 2, 4, 3, 7, 3, 7, h - 2}, rgb(60, 150, 220));
        c.polygone({w - 8, h - 2, w - 8, 3, w - 5, 3, w - 2, h - 2}, rgb(60, 150, 220));
        c.rectangle(3, 3, 4, 2, rgb(40, 90, 150)), c.rectangle(w - 8, 3, 4, 2, rgb(40, 90, 150));
        break;
    case Sorte::Fleches:
    case Sorte::FlechesArgent: {
        const Couleur pointe = s == Sorte::FlechesArgent ? rgb(180, 230, 255) : argent;
        for (int k = 0; k < 3; ++k) {
            // Shafts stay at columns 3, 7 and 11 whatever the width, and the last head reaches x =
            // 14, so the bundle suits a layer about 16 wide.
            const int x = 3 + 4 * k;
            c.rectangle(x, 4, 1, h - 6, rgb(170, 120, 60));
            c.polygone({x - 2, 5, x, 0, x + 3, 5}, pointe);
            c.rectangle(x - 1, h - 4, 3, 2, rouge);
        }
        break;
    }
    case Sorte::PetiteMagie: flacon(c, rgb(60, 200, 80), false); break;
    // Same arguments as PotionVerte, so the two pictures are identical; a change to one alone
    // would make them differ.
    case Sorte::GrandeMagie: flacon(c, rgb(60, 200, 80), true); break;
    case Sorte::Bouteille: flacon(c, {0, 0, 0}, true); break;
    case Sorte::PotionRouge: flacon(c, rouge, true); break;
    case Sorte::PotionVerte: flacon(c, rgb(60, 200, 80), true); break;
    case Sorte::PotionBleue: flacon(c, rgb(70, 120, 240), true); break;
    case Sorte::Grappin:
        c.rectangle(2, h - 6, 5, 5, rgb(150, 96, 48));
        // Links climb from the handle in fixed steps while the hook is tied to the right edge.
        // They touch at 16 by 16 but would leave a gap at 24 by 24.
        for (int k = 0; k < 3; ++k) c.ellipse(5 + 2 * k, h - 8 - 2 * k, 3, 3, fer);
        c.polygone({w - 8, 6, w - 2, 0, w - 1, 6, w - 4, 9}, argent);
        c.rectangle(w - 9, 3, 3, 2, argent);
        break;
    case Sorte::Marteau:
        epais(c, 3, h - 2, w / 2, cy - 1, 2, bois);
        c.rectangle(w / 2 - 4, 1, 10, 7, fer);
        c.rectangle(w / 2 - 4, 1, 10, 2, argent);
        c.rectangle(w / 2 - 4, 6, 10, 2, eclaircir(fer, -40));
        break;
    case Sorte::Arc:
    case Sorte::ArcArgent: {
        const Couleur b = s == Sorte::ArcArgent ? rgb(200, 210, 230) : rgb(170, 110, 50);
        for (int j = 1; j < h - 1; ++j) {
            const double t = (j - h / 2.0) / (h / 2.0);
            // A parabola bends the bow away from the string at column 3. At 16 by 16 the middle
            // row has t = 0 and x = 10, while row 1 has t = -0.875 and x = 5. The curve needs w
            // above 9.
            const int x = 3 + (int)std::lround((1 - t * t) * (w - 9));
            c.rectangle(x, j, 2, 1, b);
        }
        c.rectangle(3, 1, 1, h - 2, blanc);
        break;
    }
    case Sorte::Ulmarch: {
        // A radiant gem in a golden star.
        std::vector<int> etoile;
        for (int k = 0; k < 16; ++k) {
            // Even k gives a tip and odd k a notch, making eight points. With a shorter side of 16
            // the radii are 7 and 2.6, since the 1 is subtracted after scaling.
            const double a = k * M_PI / 8, r = (k % 2 ? 0.45 : 1.0) * std::min(w, h) / 2.0 - 1;
            etoile.push_back(cx + (int)std::lround(std::cos(a) * r)), etoile.push_back(cy + (int)std::lround(std::sin(a) * r));
        }
        c.polygone(etoile, or_);
        c.ellipse(cx - w / 5, cy - h / 5, 2 * w / 5, 2 * h / 5, rgb(120, 230, 255));
        c.ellipse(cx - w / 8, cy - h / 7, w / 6, h / 6, blanc);
        break;
    }
    case Sorte::Bottes:
        c.rectangle(3, 2, 4, h - 6, rgb(176, 60, 50)), c.rectangle(3, h - 5, 7, 3, rgb(120, 40, 36));
        c.rectangle(w - 8, 4, 4, h - 8, rgb(176, 60, 50)), c.rectangle(w - 8, h - 5, 7, 3, rgb(120, 40, 36));
        c.polygone({1, 3, 3, 2, 3, 7}, blanc);  // a small wing
        break;
    case Sorte::Graal: graal(c, v, false); break;
    case Sorte::GraalEteint: graal(c, 0, true); break;
    case Sorte::Cotte:
    case Sorte::CotteOr: {
        const Couleur m = s == Sorte::CotteOr ? or_ : argent;
        c.polygone({3, 2, w - 3, 2, w - 1, 6, w - 4, 7, w - 4, h - 1, 3, h - 1, 3, 7, 0, 6}, m);
        for (int y = 4; y < h - 1; y += 2)
            for (int x = 4 + (y / 2) % 2; x < w - 4; x += 2) c.point(x, y, eclaircir(m, -50));
        break;
    }
    case Sorte::Tidewhistle:
        c.ellipse(1, 4, w - 2, h - 6, rgb(80, 180, 220));
        c.ellipse(3, 6, w - 6, 3, rgb(170, 230, 250));
        c.rectangle(cx - 1, 1, 3, 4, rgb(80, 180, 220));
        for (int k = 0; k < 3; ++k) c.point(3 + k * (w - 6) / 2, h - 5, noir);
        break;
    case Sorte::Masque:
    case Sorte::MasqueMaudit: {
        const bool maudit = s == Sorte::MasqueMaudit;
        const Couleur m = maudit ? rgb(90, 40, 110) : rgb(220, 200, 150);
        c.ellipse(1, 1, w - 2, h - 2, m);
        c.ellipse(3, h / 3, 4, 3, noir), c.ellipse(w - 7, h / 3, 4, 3, noir);
        c.rectangle(cx - 2, h - 5, 4, 1, noir);
        // The glowing pupils go inside the black sockets, each one pixel in from the outer edge,
        // so 4 on the left mirrors w - 5 on the right.
        if (maudit) c.point(4, h / 3 + 1, rgb(255, 60, 40)), c.point(w - 5, h / 3 + 1, rgb(255, 60, 40));
        else c.rectangle(2, 2, w - 4, 1, rgb(200, 60, 50));
        break;
    }
    case Sorte::SacBombes:
        c.ellipse(1, 4, w - 2, h - 5, rgb(160, 110, 70));
        c.rectangle(cx - 3, 2, 6, 3, rgb(120, 80, 50));
        c.ellipse(cx - 3, cy - 1, 7, 7, rgb(44, 50, 84));
        c.point(cx - 1, cy, rgb(130, 140, 190));
        break;
    case Sorte::Bouclier: bouclier(c, v); break;
    case Sorte::Tunique: {
        // As with the shields, 9 is the special form and any value besides 1 and 2, including 0,
        // takes the last colour.
        const Couleur t = v == 9 ? rgb(70, 34, 92) : v == 1 ? rgb(64, 164, 72) : v == 2 ? rgb(66, 112, 208) : rgb(196, 58, 50);
        c.polygone({4, 1, w - 4, 1, w - 1, 5, w - 3, 7, w - 4, 6, w - 3, h - 1, 2, h - 1, 3, 6, 2, 7, 0, 5}, t);
        c.rectangle(cx - 1, 1, 2, 3, eclaircir(t, 50));
        c.rectangle(3, h - 6, w - 6, 1, rgb(120, 74, 34));
        break;
    }
    case Sorte::Pot:
        c.ellipse(2, 4, w - 4, h - 5, rgb(190, 112, 62));
        c.ellipse(4, 6, 3, 4, rgb(230, 160, 110));
        c.rectangle(cx - 3, 2, 6, 3, rgb(150, 86, 48));
        c.rectangle(cx - 2, 2, 4, 1, rgb(40, 22, 12));
        break;
    case Sorte::Caillou:
        c.ellipse(3, 5, w - 6, h - 7, rgb(178, 174, 164));
        c.ellipse(5, 6, 3, 2, rgb(220, 216, 206));
        break;
    case Sorte::Pierre:
    case Sorte::PierreLourde: {
        const Couleur p = s == Sorte::Pierre ? rgb(128, 128, 134) : rgb(78, 74, 84);
        c.ellipse(1, 2, w - 2, h - 3, p);
        c.ellipse(3, 4, 4, 3, eclaircir(p, 40));
        if (s == Sorte::PierreLourde) c.rectangle(2, cy, w - 4, 1, rgb(180, 150, 60));
        break;
    }
    case Sorte::Pancarte:
        c.rectangle(cx - 1, h - 6, 2, 6, rgb(92, 58, 30));
        c.rectangle(1, 2, w - 2, h - 7, rgb(196, 148, 86));
        for (int y = 4; y < h - 6; y += 2) c.rectangle(3, y, w - 6, 1, rgb(90, 56, 30));
        break;
    case Sorte::Tonneau:
        c.rectangle(3, 1, w - 6, h - 2, rgb(156, 98, 50));
        c.rectangle(3, 3, w - 6, 1, fer), c.rectangle(3, h - 4, w - 6, 1, fer);
        // Painted after the hoops so that the light streak runs across them.
        c.rectangle(5, 1, 2, h - 2, rgb(196, 138, 80));
        break;
    case Sorte::Eclats: {
        // Shards flying apart; the larger the layer, the further they are.
        const Couleur p = rgb(190, 112, 62);
        const int d = w / 4;
        for (int k = 0; k < 6; ++k) {
            // Six shards sit 60 degrees apart, turned by 0.3 radian so that none lies exactly on
            // an axis. Only the distance grows, not the shards: the first is at (cx + 4, cy + 1)
            // for w = 16 and (cx + 8, cy + 2) for w = 32.
            const double a = k * M_PI / 3 + 0.3;
            const int x = cx + (int)std::lround(std::cos(a) * d), y = cy + (int)std::lround(std::sin(a) * d);
            c.polygone({x - 2, y - 1, x + 2, y - 2, x + 1, y + 2}, k % 2 ? p : eclaircir(p, -40));
        }
        break;
    }
    }
}

}  // namespace objet
