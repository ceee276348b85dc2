// Weather, the head-up display and menu pieces, arrows, digits, floor labels and frames.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "Dessins.h"
#include "Calque.h"
#include "Formes.h"
#include "Police.h"
#include "Toile.h"

namespace {

using couleur::rgb;
using inventaire::Dessin;
using inventaire::Image;

// Fonts are opened once per size for the whole run.
const Police& police(int taille) {
    // The lookup inserts a null pointer for a size not yet seen, and that null is what makes this
    // call open the font. No entry is removed here, so a reference handed out earlier remains good
    // while other sizes are added.
    static std::map<int, std::unique_ptr<Police>> polices;
    std::unique_ptr<Police>& p = polices[taille];
    if (!p) p = std::make_unique<Police>(taille);
    return *p;
}

// The 2 is the shape number that Carre has in the enum below. The flat rectangle then repaints the
// inside, so of the icon's own drawing just the two outermost pixels on each side remain.
void panneau(Toile& t, int x, int y, int w, int h, Couleur c) {
    forme::icone(t, x, y, w, h, c, 2);
    t.rectangle(x + 2, y + 2, w - 4, h - 4, c);
}

// The generator is seeded from the phase alone, so a phase gives the same drops on each run and
// two phases give different ones. The unsigned arithmetic wraps by definition, which the sequence
// relies on.
void pluie(Toile& t, int phase) {
    unsigned graine = 12345u + 7919u * (unsigned)phase;
    auto hasard = [&graine](unsigned n) {
        graine = graine * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short cycles, so the number is taken from
        // the bits above them.
        return (graine >> 16) % n;
    };
    const Couleur goutte = rgb(186, 204, 232);
    for (int k = 0; k < 260; ++k) {
        // x is drawn before y. Swapping the two calls, or adding a draw between them, moves the
        // whole rain.
        const int x = (int)hasard(320), y = (int)hasard(240);
        // The drop slants because i / 2 steps once in two rows: offsets 0, 0, 1, 1, 2, 2.
        for (int i = 0; i < 6; ++i) t.point(x + i / 2, y + i, goutte);
    }
}

// Pictures read as pieces at fixed places; each piece says what it shows. A colour of 0,0,0
// means the picture's own hue.
enum Forme {
    // These four have no case in piece, which hands them to forme::icone as the plain numbers 0 to
    // 3. Inserting a value before them changes the shape asked for there.
    Disque, Losange, Carre, Triangle,  // plain icons
    Cadre, Barre, CoeurPlein, CoeurDemi, CoeurVide,
    Etincelle,                          // a four-pointed glint
    Orbe,                               // a glowing shot
    Crochet,                            // the hook; the piece's rank among hooks gives N S W E
    Oiseau,                             // a bird; its rank gives the wing beat
    BombeMeche,                         // a bomb; its rank gives how far the fuse burnt
    Souffle,                            // the blast
    Anneau,                             // a chain ring
    Gemme, BombeIcone, FlecheIcone, CleIcone, LibelleVie,
    Jauge,                              // a gauge's frame with a dark window
    CadreObjet,                         // the selected item's frame
    Double,                             // the mark of a doubled magic gauge
    JaugeLongue,                        // the boss gauge's frame
};

// A place and size in sheet pixels, one of the Forme values, and a colour. The piece's order in
// its list counts too, since rank and shade are worked out from it.
struct Piece {
    int x, y, w, h, forme;
    Couleur c;
};

// True black cannot be asked for in the table, since pieces reads it as this mark. Shapes with
// fixed colours, such as Crochet, Anneau or the hearts, ignore whatever hue results, so there the
// mark is just a filler.
constexpr Couleur teinte = {0, 0, 0};

// The position in the outer vector is the number that reaches pieces through im.a. The empty lists
// draw nothing but must remain, or the later ones would change number. New lists belong at the
// end.
const std::vector<std::vector<Piece>>& listesPieces() {
    static const std::vector<std::vector<Piece>> t = {
        // 0 ciel: four frames of a small bird, two of a large one
        {{0, 0, 19, 11, Oiseau, {240, 240, 250}}, {19, 0, 19, 11, Oiseau, {240, 240, 250}},
         {38, 0, 19, 11, Oiseau, {240, 240, 250}}, {57, 0, 19, 11, Oiseau, {240, 240, 250}},
         {0, 11, 31, 13, Oiseau, {70, 60, 80}},    {31, 11, 31, 13, Oiseau, {70, 60, 80}}},
        // 1 statut: icons, hearts, gauges and frames of the head-up display
        {{52, 0, 8, 8, Gemme, {70, 210, 90}},     {80, 0, 8, 8, BombeIcone, {44, 50, 84}},
         {101, 0, 14, 8, FlecheIcone, {208, 212, 224}}, {101, 21, 14, 8, FlecheIcone, {150, 220, 255}},
         {50, 28, 8, 8, CleIcone, {208, 212, 224}}, {158, 0, 44, 8, LibelleVie, {236, 70, 70}},
         {141, 9, 7, 7, CoeurPlein, teinte},       {149, 9, 7, 7, CoeurDemi, teinte},
         {157, 9, 7, 7, CoeurVide, teinte},        {212, 0, 10, 45, Jauge, {170, 60, 200}},
         {202, 8, 8, 32, Barre, {190, 50, 160}},   {0, 0, 16, 45, Jauge, {60, 190, 70}},
         {186, 37, 16, 8, Double, {120, 220, 120}}, {124, 8, 8, 32, Barre, {60, 200, 80}},
         {17, 5, 22, 22, CadreObjet, {230, 200, 110}}, {100, 45, 100, 10, JaugeLongue, {200, 200, 190}},
         {5, 45, 90, 10, Barre, {210, 40, 50}}},
        // 2 boussole: chest dot, boss mark
        {{0, 0, 2, 2, Barre, {240, 220, 60}}, {2, 0, 8, 8, Disque, {220, 40, 40}}},
        // 3-6: the shields, drawn by DessinArmes.cpp
        {}, {}, {}, {},
        // 7 spin: glints of the spin attack
        {{0, 0, 8, 8, Etincelle, teinte},   {8, 0, 14, 14, Etincelle, teinte},  {22, 0, 14, 14, Etincelle, teinte},
         {36, 0, 16, 16, Etincelle, teinte}, {52, 0, 14, 14, Etincelle, teinte}, {0, 8, 8, 8, Etincelle, teinte},
         {10, 14, 8, 8, Etincelle, teinte}, {25, 14, 7, 7, Etincelle, teinte},  {18, 14, 7, 7, Etincelle, teinte},
         {0, 16, 5, 5, Etincelle, teinte},  {5, 16, 5, 5, Etincelle, teinte},   {33, 15, 1, 1, Barre, {255, 255, 220}}},
        // 8 grappin: hook per direction, chain rings
        {{0, 0, 12, 12, Crochet, teinte}, {12, 0, 12, 12, Crochet, teinte}, {24, 0, 12, 12, Crochet, teinte},
         {36, 0, 12, 12, Crochet, teinte}, {48, 0, 8, 8, Anneau, teinte}, {48, 8, 8, 8, Anneau, teinte}},
        // 9 bombe: fuse steps, then the blast
        {{0, 8, 16, 16, BombeMeche, teinte},   {16, 8, 16, 16, BombeMeche, teinte},  {32, 8, 16, 16, BombeMeche, teinte},
         {48, 8, 16, 16, BombeMeche, teinte},  {64, 8, 16, 16, BombeMeche, teinte},  {80, 8, 16, 16, BombeMeche, teinte},
         {96, 8, 16, 16, BombeMeche, teinte},  {112, 8, 16, 16, BombeMeche, teinte}, {128, 8, 16, 16, BombeMeche, teinte},
         {144, 0, 32, 32, Souffle, {250, 170, 40}}},
        // 10 small shots: shot, two specks
        {{0, 0, 7, 7, Orbe, teinte}, {7, 0, 4, 4, Orbe, teinte}, {11, 0, 3, 3, Orbe, teinte}},
        // 11 projectiles3: vertical up and down, horizontal left and right
        {{0, 0, 7, 16, Orbe, teinte},  {7, 0, 7, 16, Orbe, teinte},  {14, 0, 7, 16, Orbe, teinte}, {21, 0, 7, 16, Orbe, teinte},
         {28, 0, 16, 7, Orbe, teinte}, {28, 7, 16, 7, Orbe, teinte}, {44, 0, 16, 7, Orbe, teinte}, {44, 7, 16, 7, Orbe, teinte}},
        // 12 projectiles4
        {{0, 0, 16, 8, Orbe, teinte},  {0, 8, 16, 8, Orbe, teinte},  {16, 0, 16, 8, Orbe, teinte}, {16, 8, 16, 8, Orbe, teinte},
         {32, 0, 8, 16, Orbe, teinte}, {40, 0, 8, 16, Orbe, teinte}, {48, 0, 8, 16, Orbe, teinte}, {56, 0, 8, 16, Orbe, teinte}},
        // 13 projectiles6: shot and its two trailing pieces, two frames
        {{0, 0, 16, 16, Orbe, teinte}, {0, 16, 16, 16, Orbe, teinte}, {16, 0, 12, 12, Orbe, teinte},
         {16, 16, 12, 12, Orbe, teinte}, {28, 0, 8, 8, Orbe, teinte}, {28, 16, 8, 8, Orbe, teinte}},
    };
    return t;
}

// Outline shared by the shapes laid down from their own layer and by the small texts.
const Couleur trait = {24, 18, 22};

// Two ways of drawing meet here. Most shapes are painted in the layer k from its own (0, 0) and
// laid on the sheet at the end; the others paint straight on t, add p.x and p.y themselves and
// return early. rang is the number of earlier pieces of the same shape in the list.
void piece(Toile& t, const Piece& p, Couleur c, int rang) {
    Calque k(p.w, p.h);
    const int w = p.w, h = p.h;
    bool contour = true;
    switch (p.forme) {
    case Cadre:
        t.contour(p.x, p.y, w, h, forme::sombre(c));
        t.contour(p.x + 1, p.y + 1, w - 2, h - 2, c);
        t.contour(p.x + 2, p.y + 2, w - 4, h - 4, forme::sombre(c));
        return;
    // For a bar 32 high the lightening goes from 30 on the first row through 0 at j = 16 to -28 on
    // the last.
    case Barre:
        // A fill that shades from its lit top to its foot.
        for (int j = 0; j < h; ++j) t.rectangle(p.x, p.y + j, w, 1, couleur::eclaircir(c, 30 - 60 * j / std::max(1, h)));
        // A bright line one pixel in from the left edge. Tiny pieces such as the 2 x 2 chest dot
        // are left without it.
        if (w > 2 && h > 2) t.rectangle(p.x + 1, p.y, 1, h, couleur::eclaircir(c, 60));
        return;
    // The last argument is the filling on the scale 0 to 4 that the Coeurs case of dessinerDivers
    // also uses.
    case CoeurPlein: forme::coeur(t, p.x, p.y, w, h, 4); return;
    case CoeurDemi: forme::coeur(t, p.x, p.y, w, h, 2); return;
    case CoeurVide: forme::coeur(t, p.x, p.y, w, h, 0); return;
    case Etincelle: {
        const Couleur or_ = couleur::rgb(255, 244, 150);
        // The comparison adds 0 or 1, so the arms are 3 pixels thick above a width of 6 and 1
        // pixel otherwise. With w = 14 the upright arm covers columns 6 to 8; with w = 5 it is
        // column 2 alone.
        k.rectangle(w / 2 - (w > 6), 0, 1 + 2 * (w > 6), h, or_);
        k.rectangle(0, h / 2 - (h > 6), w, 1 + 2 * (h > 6), or_);
        k.ellipse(w / 4, h / 4, w - w / 2, h - h / 2, couleur::blanc);
        // The 5 x 5 glints go down without an outline, the larger ones with one.
        contour = w > 6;
        break;
    }
    case Orbe:
        k.ellipse(0, 0, w, h, c);
        // The bright core starts a quarter in and is half as wide: 3 pixels from column 1 in a
        // shot 7 wide. The lower bound keeps it at one pixel or more.
        k.ellipse(w / 4, h / 4, std::max(1, w / 2), std::max(1, h / 2), couleur::eclaircir(c, 80));
        // Both sides must pass 4, so the two specks of list 10 get no outline.
        contour = w > 4 && h > 4;
        break;
    case Crochet: {
        // Drawn pointing north, then turned: N S W E by rank.
        Calque n(w, h);
        const Couleur fer = couleur::rgb(214, 218, 230);
        n.polygone({w / 2, 0, w - 1, h / 2, w / 2 + 1, h / 3, w / 2 + 1, h - 1, w / 2 - 2, h - 1, w / 2 - 2, h / 3, 0, h / 2}, fer);
        // The loop runs over target pixels and looks up the source of each, so turning leaves no
        // holes. Ranks 2 and 3 swap the axes, which needs a square piece. With w = 12 the tip at
        // (6, 0) lands at i = 11, j = 6 for rank 3, pointing east.
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                int u = i, v = j;
                switch (rang % 4) {
                case 1: v = h - 1 - j; break;
                case 2: u = j, v = i; break;
                case 3: u = j, v = w - 1 - i; break;
                default: break;
                }
                // Empty pixels are not copied, so the layer stays empty round the hook and the
                // outline can follow its shape.
                if (n.plein(u, v)) k.point(i, j, n.lire(u, v));
            }
        break;
    }
    case Oiseau: {
        // Large and small birds share one count of ranks. The four small frames come first, so the
        // large pair starts at rank 4, again with raised wings. An odd number of small frames
        // would swap its two beats.
        const bool haut = rang % 2 == 0;
        const int cy = h / 2;
        k.ellipse(w / 2 - 2, cy - 1, 5, 3, c);
        for (int i = 0; i < w / 2 - 1; ++i) {
            // The raised wing climbs twice as far as the lowered one drops. In a 19 x 11 frame the
            // last step, i = 7, gives -3 raised and 1 lowered.
            const int dy = haut ? -(i * (h / 2 - 1)) / (w / 2) : (i * (h / 2 - 1)) / (w / 2) / 2;
            // Both wings are plotted from the same step, mirrored about the body, and two pixels
            // thick.
            k.point(w / 2 - 2 - i, cy + dy, c), k.point(w / 2 + 2 + i, cy + dy, c);
            k.point(w / 2 - 2 - i, cy + dy + 1, c), k.point(w / 2 + 2 + i, cy + dy + 1, c);
        }
        k.point(w / 2 + 3, cy - 1, couleur::rgb(240, 180, 40));
        break;
    }
    case BombeMeche: {
        const int r = 12;
        // Of the nine ranks in the list, 5 and 7 are red, so the colour alternates near the end of
        // the countdown.
        const bool rouge = rang >= 5 && rang % 2 == 1;  // it flashes before it goes off
        k.ellipse(2, h - r - 1, r, r, rouge ? couleur::rgb(200, 50, 50) : couleur::rgb(44, 50, 84));
        k.ellipse(4, h - r + 1, 4, 4, couleur::rgb(140, 150, 200));
        k.rectangle(6, h - r - 3, 4, 3, couleur::rgb(120, 124, 136));
        const int meche = std::max(0, 4 - rang / 2);
        k.ligne(8, h - r - 3, 8 + meche, h - r - 3 - meche, couleur::rgb(200, 170, 120));
        k.rectangle(8 + meche, h - r - 4 - meche, 2, 2, couleur::rgb(255, 200, 60));
        break;
    }
    case Souffle: {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                // Pixel centres are mapped to -1..1 on both axes; the added half keeps the blast
                // symmetrical.
                const double u = (i + 0.5) / w * 2 - 1, v = (j + 0.5) / h * 2 - 1, r = std::sqrt(u * u + v * v);
                // The edge swings between 0.53 and 0.97 of the half size, eight times round the
                // circle, which makes eight points. One of them lies straight to the right, where
                // a is 0.
                const double a = std::atan2(v, u), bord = 0.75 + 0.22 * std::cos(8 * a);
                if (r > bord) continue;
                // The pale core ends at 0.35, inside the deepest notch at 0.53, so it is a full
                // disc. The middle colour reaches 0.6 and is therefore cut by the notches.
                k.point(i, j, r < 0.35 ? couleur::rgb(255, 250, 210) : r < 0.6 ? couleur::rgb(255, 210, 80) : couleur::rgb(240, 110, 40));
            }
        break;
    }
    case Anneau:
        k.ellipse(1, 1, w - 2, h - 2, couleur::rgb(160, 164, 176));
        // The hole is first painted in key blue as a marker, then the loop erases what reads back
        // as blue. It has to happen before the layer is laid down, or the ring would arrive
        // filled.
        k.ellipse(3, 3, w - 6, h - 6, couleur::bleu);
        for (int j = 3; j < h - 3; ++j)
            for (int i = 3; i < w - 3; ++i)
                if (couleur::estBleu(k.lire(i, j))) k.effacer(i, j);
        break;
    case Gemme:
        k.polygone({w / 2, 0, w - 1, h / 3, w / 2, h, 0, h / 3}, c);
        k.point(w / 2 - 1, 2, couleur::blanc);
        break;
    case BombeIcone:
        k.ellipse(0, 1, w - 1, h - 1, c);
        k.point(w / 2 + 1, 0, couleur::rgb(255, 180, 40));
        k.point(2, 3, couleur::rgb(140, 150, 200));
        break;
    case FlecheIcone:
        // With w = 14 the shaft covers columns 2 to 10 and the head starts at 10, so the two
        // overlap by a column and no gap shows.
        k.rectangle(2, h / 2, w - 5, 1, couleur::rgb(170, 120, 60));
        k.polygone({w - 4, h / 2 - 3, w, h / 2, w - 4, h / 2 + 4}, c);
        k.rectangle(0, h / 2 - 1, 3, 3, couleur::rgb(226, 40, 50));
        break;
    case CleIcone:
        k.ellipse(0, 0, 5, 5, c);
        k.rectangle(4, 2, 4, 2, c);
        k.rectangle(6, 4, 1, 2, c);
        break;
    case LibelleVie: {
        const Police& f = police(8);
        const std::string mot = "-LIFE-";
        // The text is centred in the piece and written straight on the sheet, hence the sheet
        // coordinates and the return: k holds nothing to lay down.
        f.ecrire(t, mot, p.x + (w - f.largeur(mot)) / 2, p.y + 7, c, trait, p.x, p.y, w, h);
        return;
    }
    case Jauge:
        // Frame, a dark window where the fill shows, and the gauge's badge on top.
        k.rectangle(0, 0, w, h, couleur::rgb(200, 196, 180));
        // Centres an 8 x 32 window, the size of the two upright fill bars in list 1. It starts at
        // column 1 in the gauge 10 wide and at column 4 in the one 16 wide. Window and bars must
        // change together.
        k.rectangle(w - 8 - (w - 8) / 2, 8, 8, 32, couleur::rgb(30, 30, 40));
        k.ellipse(w / 2 - 3, 1, 6, 6, c);
        break;
    // Three nested one-pixel rings; the middle is not painted.
    case CadreObjet:
        t.contour(p.x, p.y, w, h, trait);
        t.contour(p.x + 1, p.y + 1, w - 2, h - 2, c);
        t.contour(p.x + 2, p.y + 2, w - 4, h - 4, couleur::eclaircir(c, -60));
        return;
    case Double: {
        const Police& f = police(8);
        f.ecrire(t, "x2", p.x + 2, p.y + 7, c, trait, p.x, p.y, w, h);
        return;
    }
    case JaugeLongue:
        // The end blocks go first, the outline crosses them, and the window comes last. For w =
        // 100 the window is 90 wide, the same as the long fill bar of list 1.
        t.rectangle(p.x, p.y, 5, h, c), t.rectangle(p.x + w - 5, p.y, 5, h, c);
        t.contour(p.x, p.y, w, h, trait);
        t.rectangle(p.x + 5, p.y + 1, w - 10, h - 2, couleur::rgb(30, 30, 40));
        return;
    default: forme::icone(t, p.x, p.y, w, h, c, p.forme); return;
    }
    // Reached just by the shapes painted in k, since those drawn on the sheet have returned.
    if (contour) k.poser(t, p.x, p.y, trait);
    else k.poserSansContour(t, p.x, p.y);
}

// liste is used as an index without a check and must be 0 to 13. h is the base hue for pieces that
// carry no colour of their own.
void pieces(Toile& t, int liste, double h) {
    int k = 0;
    std::map<int, int> rangs;  // rank of each piece among those of its shape
    for (const Piece& p : listesPieces()[liste]) {
        // Hue, saturation and value cycle with periods 5, 3 and 4, so a combination comes back
        // after 60 pieces. At k = 7 the hue is h + 12, the saturation 0.65 and the value 0.93.
        // Pieces with a fixed colour advance k too, so inserting one shifts the shades after it.
        const Couleur c =
            (p.c.r | p.c.g | p.c.b) ? p.c : couleur::teinte(h + 6 * (k % 5), 0.55 + 0.1 * (k % 3), 0.75 + 0.06 * (k % 4));
        ++k;
        // A shape not met before starts at 0 in the map, and the value before the increment is the
        // one passed on.
        piece(t, p, c, rangs[p.forme]++);
    }
}

// Arrows: column = direction (N, S, W, E); row 0 flying, rows 1-3 stuck, shorter each row.
// Silver arrows have pale shafts and blue tips.
void fleches(Toile& t, int cw, int ch, bool argent) {
    const Couleur bois = argent ? rgb(214, 220, 236) : rgb(176, 122, 62);
    const Couleur pointe = argent ? rgb(140, 210, 255) : rgb(220, 220, 230), plume = rgb(230, 60, 50);
    // Partial cells at the right or bottom edge are left out. The shape below uses fixed columns
    // and rows up to 15, so it fits the 16 x 16 cells that dessinerDivers passes.
    for (int y = 0; y + ch <= t.hauteur(); y += ch)
        for (int x = 0, d = 0; x + cw <= t.largeur(); x += cw, ++d) {
            // The tip starts at 1, 3, 5 and 7 for rows 0 to 3.
            const int ligne = y / ch, debut = 1 + 2 * ligne;
            // Drawn pointing north in (u, v), then turned to the column's direction.
            auto pt = [&](int u, int v, Couleur c) {
                // v = 0, the tip side, maps to the top, bottom, left or right edge of the cell for
                // d = 0 to 3.
                switch (d % 4) {
                case 0: t.point(x + u, y + v, c); break;
                case 1: t.point(x + u, y + ch - 1 - v, c); break;
                case 2: t.point(x + v, y + u, c); break;
                default: t.point(x + cw - 1 - v, y + u, c); break;
                }
            };
            // The tail end is fixed at 14 while the start moves with the tip, so the shaft
            // measures 11 pixels in row 0 and 5 in row 3.
            for (int v = debut + 3; v < 15; ++v) pt(7, v, bois), pt(8, v, bois);
            // The head widens from 2 to 8 pixels over four rows. Its last row falls on the first
            // row of the shaft, so it is painted after it.
            for (int i = 0; i < 4; ++i)
                for (int u = 7 - i; u <= 8 + i; ++u) pt(u, debut + i, pointe);
            pt(6, 13, plume), pt(9, 13, plume), pt(6, 14, plume), pt(9, 14, plume);
        }
}

void chiffres(Toile& t) {
    const Police& p = police(8);
    for (int plein = 0; plein < 2; ++plein)
        for (int d = 0; d < 10; ++d) {
            // Five digits to a row, with the second set 16 pixels lower: the green 7 sits at (16,
            // 24).
            const int x = 8 * (d % 5), y = 8 * (d / 5) + 16 * plein;
            const Police::Masque m = p.masque('0' + d);
            // Glyphs differ in size, so each is centred in its 8 x 8 cell.
            const int ox = x + (8 - m.l) / 2, oy = y + (8 - m.h) / 2;
            const Couleur c = plein ? rgb(120, 236, 100) : rgb(244, 244, 232);
            for (int j = 0; j < m.h; ++j)
                for (int i = 0; i < m.l; ++i)
                    if (m.allume(i, j)) {
                        // The black shadow falls one pixel down and right, and just where the
                        // digit itself is unlit. The limit of 8 stops a glyph as wide or as high
                        // as the cell from shading its neighbour.
                        if (!m.allume(i + 1, j + 1) && i + 1 < 8 && j + 1 < 8) t.point(ox + i + 1, oy + j + 1, couleur::noir);
                        t.point(ox + i, oy + j, c);
                    }
        }
}

// Label k occupies the 32 x 16 strip at y = 16 * k. The flag changes the panel colour alone, so
// the plain and highlighted sheets line up.
void etages(Toile& t, bool surligne) {
    const char* noms[] = {"2F", "1F", "0F", "B1", "B2"};  // floors 2 down to -2
    const Couleur c = surligne ? rgb(236, 200, 70) : rgb(90, 96, 120);
    for (int k = 0; k < 5; ++k) {
        panneau(t, 0, 16 * k, 32, 16, c);
        const Police& p = police(10);
        p.ecrire(t, noms[k], (32 - p.largeur(noms[k])) / 2, 16 * k + 12, couleur::blanc, couleur::noir, 0, 16 * k, 32, 16);
    }
}

// A 3x3 frame of 16x16 pieces at (x, y): border along the outer sides, filled inside.
void cadre3x3(Toile& t, int x, int y, Couleur bord, Couleur dedans) {
    // The fill goes first because the four rings are drawn over its edge: dark, two bright, dark.
    t.rectangle(x, y, 48, 48, dedans);
    t.contour(x, y, 48, 48, forme::sombre(bord));
    t.contour(x + 1, y + 1, 46, 46, bord);
    t.contour(x + 2, y + 2, 44, 44, bord);
    t.contour(x + 3, y + 3, 42, 42, forme::sombre(bord));
    // Rounds the frame by clearing its corner pixels, where the canvas has a key colour. It comes
    // last since the outer ring paints those same pixels.
    if (t.cle()) t.transparent(x, y), t.transparent(x + 47, y), t.transparent(x, y + 47), t.transparent(x + 47, y + 47);
}

// Four corner brackets, 8 pixels long and 2 thick, round a 32 x 32 square whose inside is not
// touched. Subtracting from 31 mirrors a point: (7, 1) gives (24, 1), (7, 30) and (24, 30).
void curseur(Toile& t, int x, int y, Couleur c) {
    for (int k = 0; k < 8; ++k) {
        for (int e = 0; e < 2; ++e) {
            t.point(x + k, y + e, c), t.point(x + e, y + k, c);
            t.point(x + 31 - k, y + e, c), t.point(x + 31 - e, y + k, c);
            t.point(x + k, y + 31 - e, c), t.point(x + e, y + 31 - k, c);
            t.point(x + 31 - k, y + 31 - e, c), t.point(x + 31 - e, y + 31 - k, c);
        }
    }
}

void bord(Toile& t) {
    cadre3x3(t, 0, 0, rgb(220, 200, 140), rgb(40, 44, 70));
    curseur(t, 48, 0, rgb(250, 230, 80));
    curseur(t, 80, 0, rgb(220, 60, 60));
}

void cadres(Toile& t) {
    cadre3x3(t, 0, 0, rgb(200, 170, 100), rgb(90, 70, 50));    // banner; its middle is the menu tile
    // Repaints the middle piece, so it must follow cadre3x3, which fills the whole 48 x 48.
    t.rectangle(16, 16, 16, 16, rgb(60, 64, 90));
    // Stripes at 16, 20, 24 and 28. As 16 is a multiple of 4, the spacing carries on when the tile
    // is repeated.
    for (int i = 16; i < 32; i += 4) t.rectangle(i, 16, 1, 16, rgb(70, 76, 104));
    cadre3x3(t, 0, 48, rgb(210, 210, 220), rgb(36, 40, 60));  // frame
    // Volume bar: left end, middle, right end.
    t.rectangle(0, 96, 48, 16, rgb(30, 30, 40));
    t.rectangle(2, 102, 44, 4, rgb(120, 200, 120));
    t.rectangle(0, 98, 2, 12, rgb(220, 220, 220));
    t.rectangle(46, 98, 2, 12, rgb(220, 220, 220));
}

}  // namespace

bool dessinerDivers(Toile& t, const Image& im, int rang) {
    const double h = couleur::teinteNumero(rang);
    switch (im.dessin) {
    case Dessin::Pluie: pluie(t, im.a); break;
    case Dessin::Pieces: pieces(t, im.a, h); break;
    case Dessin::Fleches: fleches(t, 16, 16, im.a == 1); break;
    case Dessin::Coeurs:
        // Hearts of 14 x 14 with a one-pixel margin in 16-pixel cells, the filling rising from 0
        // to 4.
        for (int k = 0; k < 5; ++k) forme::coeur(t, 16 * k + 1, 1, 14, 14, k);
        break;
    case Dessin::Chiffres: chiffres(t); break;
    case Dessin::Etages: etages(t, im.a == 1); break;
    case Dessin::Bord: bord(t); break;
    case Dessin::Cadres: cadres(t); break;
    default: return false;
    }
    return true;
}
