// The five tile sheets. Each tile is drawn as what it is: the named tiles of the rules (a chest,
// a switch, stairs, doors ...) by their number, the rest by their row's kind and look
// (Tuiles.h). Tiles of one look differ only in small natural details and in the lowest bit of
// a few pixels, so every tile of the five sheets stays unique without showing a code.
#include <cmath>
#include <sstream>
#include <vector>

#include "CartesGenerees.h"
#include "Dessins.h"
#include "Formes.h"
#include "Styles.h"
#include "Toile.h"
#include "Tuiles.h"

namespace {

using couleur::eclaircir;
using couleur::rgb;
using tuile::Genre;

// Mixes the bits of v with unsigned products, which wrap on overflow, and shifts, so that
// neighbouring tile numbers give seeds far apart. Zero comes out as zero, and Peintre avoids that
// seed for tile 0 by hashing n + 1.
unsigned hachage(unsigned v) {
    v *= 2654435761u;
    v ^= v >> 15;
    v *= 2246822519u;
    v ^= v >> 13;
    return v;
}

// Each sheet has its own stone and wall shades, so the dungeon styles differ.
const Couleur dalles[5] = {{172, 164, 150}, {164, 168, 178}, {182, 166, 146}, {178, 158, 164}, {156, 176, 150}};
// Like dalles, this is indexed by the tile number divided by 1000. It has five entries, so tile
// numbers must stay below 5000; a sixth sheet needs a new entry in both tables.
const Couleur pierres[5] = {{66, 64, 76}, {54, 60, 82}, {76, 60, 52}, {70, 52, 66}, {50, 68, 56}};
const Couleur herbe = {92, 170, 74};
const Couleur noirTrou = {8, 8, 10};
const Couleur bois = {150, 94, 46};
const Couleur or_ = {240, 198, 60};
// The outline colour of the drawn things. porte() recognises an outline pixel by this red value
// alone, so a door panel or band whose red is 26 would be taken for outline there.
const Couleur trait = {26, 20, 18};

Couleur enCouleur(styles::Teinte t) { return rgb(t.r, t.g, t.b); }

// The dungeon a tile of the sheets 2 to 5 belongs to: the one zone among 15 to 28 whose map
// lays it, or whose doorways open on it, when no other zone does; 0 for the others.
int donjonDe(int n) {
    // The table is built once, on the first call, by reading the maps of zones 1 to 71 and the
    // doorway list; later calls are a plain lookup. An entry is 0 while no zone has claimed the
    // tile, the zone number while one dungeon alone has, and -1 once it is shared.
    static const std::vector<int> zones = [] {
        std::vector<int> v(5000, 0);   // -1: several zones
        auto note = [&](int t, int z) {
            // The first sheet's tiles stay at 0, and the upper bound keeps t inside the table.
            if (t < 1000 || t >= 5000) return;
            // A zone outside 15 to 28 counts as -1 straight away, so a tile laid in a house or a
            // land belongs to no dungeon, even if one dungeon also lays it.
            const int d = z >= 15 && z <= 28 ? z : -1;
            // Once -1, an entry stays -1. A tile noted by zone 16 holds 16, a second note by 16
            // leaves it, a note by 17 turns it to -1, and a further note by 17 finds neither 0 nor
            // 17 and keeps -1.
            v[t] = v[t] == 0 || v[t] == d ? d : -1;
        };
        for (int z = 1; z <= 71; ++z) {
            std::istringstream in(carteGeneree(z));
            int w = 0, h = 0;
            in >> w >> h;
            // The map text gives its size in pixels, hence the division by 16, then five numbers a
            // cell. Reading stops at the first failure, and a map whose size can't be read leaves
            // w or h at 0 and adds no cell.
            for (int k = 0, t = 0, q = 0; k < (w / 16) * (h / 16) && in >> t; ++k) {
                note(t, z);
                // The four wall quarters have no use here, but they must be read past, or the next
                // tile number would be taken from the wrong column of the text.
                for (int i = 0; i < 4; ++i) in >> q;
            }
            // After the cells comes a count, then that many triples whose third number is a tile
            // laid on the map. They are noted like the ground tiles; the position is dropped.
            int nombre = 0, c = 0, r = 0, t = 0;
            for (in >> nombre; nombre > 0 && in >> c >> r >> t; --nombre) note(t, z);
        }
        for (const tuile::Baie& b : tuile::baies())
            for (int z : b.zones) {
                // A zone of 0 is an empty slot in the doorway's list. Noting it would mark the
                // doorway's tiles as shared, since 0 lies outside 15 to 28.
                if (!z) continue;
                for (int t : b.sol) note(t, z);
                for (int t : b.dessus) note(t, z);
            }
        return v;
    }();
    // Folds the shared mark -1, unclaimed tiles and numbers outside the table into the single
    // answer 0.
    return n >= 0 && n < 5000 && zones[n] > 0 ? zones[n] : 0;
}

// The style a tile is painted in: its own dungeon's for the style's own tiles and for the
// walls, doors, cracks, doorways and stairs of one dungeon alone.
const styles::Style* styleDe(int n) {
    // The first sheet has no dungeon style. Returning here also spares it the reading of the maps,
    // which donjonDe() does on its first call.
    if (n < 1000) return nullptr;
    if (const styles::Style* s = styles::styleDeTuile(n)) return s;
    // Tiles that are not a style's own may still take a dungeon's shades, but just for these
    // kinds. The others, such as chests or switches, get null, which makes Peintre fall back on
    // the shades of the sheet.
    switch (tuile::genre(n)) {
    case Genre::Sol: case Genre::Mur: case Genre::Porte: case Genre::Fissure: case Genre::Passage:
    case Genre::Linteau: case Genre::Escalier:
        return styles::style(donjonDe(n));
    default:
        return nullptr;
    }
}

// Paints one tile into its 16 x 16 cell of the sheet. The drawing methods work in coordinates
// local to that cell, lay the ground first, then shadows, then the thing itself, since later
// strokes cover earlier ones and shadows are made by darkening what is already there. The random
// details come from a seed made from the tile number, so they don't depend on which tiles were
// painted before.
class Peintre {
public:
    // A sheet holds 40 tiles a row. Tile 2311 is number 311 of sheet 2, so it sits in column 31
    // and row 7, with its corner at pixel (496, 112). The 1000 tiles of a sheet fill 25 rows, 640
    // x 400 pixels in all.
    Peintre(Toile& t, int n)
        : t_(t), n_(n), f_(n / 1000), x0_(16 * ((n % 1000) % 40)), y0_(16 * ((n % 1000) / 40)), graine_(hachage(n + 1)),
          style_(styleDe(n)) {}

    void peindre() {
        // True just for the tiles a style lists as its own: they are drawn from the style alone,
        // whatever their kind. A shared door or staircase of one dungeon also has a style_, but
        // fails the second test and goes through the switch below, where the style lends it
        // shades.
        if (style_ && styles::styleDeTuile(n_) == style_) {
            if (n_ == style_->mur || n_ == style_->face) murStyle(n_ == style_->face);
            else solStyle(n_ == style_->bordure);
            // The signature alters pixels already painted, so it has to come after the drawing, on
            // this early way out as well as at the end of the method.
            signer();
            return;
        }
        // There is no default case: a kind added to Genre without a line here would leave its cell
        // as the sheet had it, and then be signed.
        switch (tuile::genre(n_)) {
        case Genre::Sol: sol(tuile::aspectSol(n_)); break;
        case Genre::Mur: case Genre::Decor: mur(tuile::aspectMur(n_)); break;
        case Genre::Eau: eau(tuile::aspectEau(n_)); break;
        case Genre::Arbre: arbre(); break;
        case Genre::Trou: n_ == tuile::trouBuisson ? trouBuisson() : trou(); break;
        // Nothing is painted for the sky, so the cell keeps what the canvas held; signer() still
        // marks it.
        case Genre::Ciel: break;
        case Genre::Glace: glace(); break;
        case Genre::Buisson: buisson(); break;
        case Genre::Soulevable: soulevable(); break;
        case Genre::Piquet: piquet(); break;
        case Genre::Coffre: coffre(); break;
        case Genre::Torche: torche(); break;
        case Genre::Interrupteur: interrupteur(); break;
        case Genre::Etoile: etoile(); break;
        case Genre::Escalier: escalier(); break;
        case Genre::Couverture: couverture(); break;
        case Genre::Bord: bord(); break;
        case Genre::Bloc: bloc(); break;
        case Genre::Tapis: tapis(); break;
        case Genre::Teleporteur: teleporteur(); break;
        case Genre::Porte: porte(); break;
        case Genre::Fissure: fissure(); break;
        case Genre::Passage: passage(); break;
        case Genre::Linteau: linteau(); break;
        case Genre::Ouverture: ouverture(); break;
        case Genre::PorteMaison: porteMaison(); break;
        case Genre::Piege: piege(); break;
        case Genre::Scelle: scelle(); break;
        case Genre::Pancarte: pancarteFixe(); break;
        }
        signer();
    }

private:
    Toile& t_;
    // f_ is the sheet number, 0 to 4. It is not constant because soulevable() changes it for a
    // moment to paint a floor of another sheet.
    int n_, f_, x0_, y0_;
    // State of the tile's random sequence, moved on by each hasard() call. Adding or removing a
    // call in a drawing method therefore changes the details drawn after it in the same tile.
    unsigned graine_;
    // Null when the tile belongs to no single dungeon. solStyle() and murStyle() read it without a
    // test, so they may be called only when it is set; solPropre() and murPropre() make that
    // choice for the others.
    const styles::Style* style_;

    // The floor and wall shades of the tile's dungeon, else of its sheet.
    Couleur dalle() const { return style_ ? enCouleur(style_->teinteSol) : dalles[f_]; }
    Couleur pierre() const { return style_ ? enCouleur(style_->teinteMur) : pierres[f_]; }
    void solPropre() {
        if (style_) solStyle(false);
        else sol(tuile::Sol::Dalles);
    }
    void murPropre() {
        if (style_) murStyle(false);
        else blocs(pierres[f_]);
    }

    // Gives a number from 0 to n - 1; n must be above zero because of the remainder. The step is a
    // linear congruential one whose low bits repeat after a few draws, so the result is taken from
    // the upper 16 bits.
    int hasard(int n) {
        graine_ = graine_ * 1103515245u + 12345u;
        return (int)((graine_ >> 16) % (unsigned)n);
    }
    void fond(Couleur c) { t_.rectangle(x0_, y0_, 16, 16, c); }
    void rect(int x, int y, int w, int h, Couleur c) { t_.rectangle(x0_ + x, y0_ + y, w, h, c); }
    void pt(int x, int y, Couleur c) { t_.point(x0_ + x, y0_ + y, c); }
    void cadre(int x, int y, int w, int h, Couleur c) { t_.contour(x0_ + x, y0_ + y, w, h, c); }
    void ovale(int x, int y, int w, int h, Couleur c) { forme::ellipse(t_, x0_ + x, y0_ + y, w, h, c); }
    Couleur lire(int x, int y) const { return t_.lire(x0_ + x, y0_ + y); }

    // The tile's number in the lowest bit of the green of thirteen of its opaque pixels, spread
    // over the tile; a tile all see-through gets one faint speck placed by its number instead.
    void signer() {
        // Positions of the pixels that are not the see-through blue, row by row, each packed as 16
        // * y + x. Two tiles with the same outline give the same list, so the signature bits land
        // on the same places and can be told apart.
        std::vector<int> opaques;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (!couleur::estBleu(lire(x, y))) opaques.push_back(16 * y + x);
        // Thirteen pixels are needed for thirteen bits, and thirteen bits hold numbers up to 8191,
        // enough for 4999. A smaller drawing can't carry the number this way, so position and
        // colour of one speck carry it instead.
        if (opaques.size() < 13) {
            const int m = n_ % 1000;
            // Column and row hold the low eight bits of m, the green holds m / 256 and the red the
            // sheet. Tile 300 of a sheet gives column 12, row 2 and green 210, while tile 44, at
            // the same place, has green 200.
            pt(m % 16, m / 16 % 16, rgb(200 + 10 * f_, 200 + 10 * (m / 256), 240));
            return;
        }
        // At least 1 here, so the thirteen picks are distinct. A full tile of 256 pixels gives a
        // step of 19 and picks entries 9, 28 and so on up to 237; the pick in the middle of each
        // step stays inside the list.
        const size_t pas = opaques.size() / 13;
        for (int b = 0; b < 13; ++b) {
            const int k = opaques[b * pas + pas / 2], x = k % 16, y = k / 16;
            Couleur c = lire(x, y);
            // Clears the lowest bit of the green, then puts bit b of the tile number there. The
            // shade changes by 1 at most, which the eye does not see.
            c.g = (std::uint8_t)((c.g & ~1) | ((n_ >> b) & 1));
            pt(x, y, c);
        }
    }

    // ---- floors ----------------------------------------------------------------

    void gazon(Couleur base) {
        fond(base);
        const Couleur fonce = eclaircir(base, -34), clair = eclaircir(base, 30);
        // x runs from 1 to 13 and y from 2 to 13, so a tuft, three pixels wide and two high, stays
        // inside the tile.
        for (int k = 0; k < 4; ++k) {  // tufts: a small "v" of darker blades
            const int x = 1 + hasard(13), y = 2 + hasard(12);
            pt(x, y, fonce), pt(x + 2, y, fonce), pt(x + 1, y + 1, fonce);
        }
        for (int k = 0; k < 3; ++k) pt(hasard(16), hasard(16), clair);
    }

    // The floor looks, each in the shade given.
    void dallesEn(Couleur c) {
        fond(c);
        const Couleur joint = eclaircir(c, -40), clair = eclaircir(c, 18);
        for (int q = 0; q < 4; ++q) {
            const int x = 8 * (q % 2), y = 8 * (q / 2);
            // Each slab varies by -4 to +4 in brightness. The light top and left edges and the
            // dark bottom and right ones come after the fill, and the dark ones last, so that they
            // win at the corners they share.
            rect(x, y, 8, 8, eclaircir(c, hasard(9) - 4));
            rect(x, y, 8, 1, clair);
            rect(x, y, 1, 8, clair);
            rect(x, y + 7, 8, 1, joint);
            rect(x + 7, y, 1, 8, joint);
        }
    }
    void terreEn(Couleur c) {
        fond(c);
        for (int k = 0; k < 5; ++k) {
            const int x = hasard(14), y = hasard(14);
            pt(x, y, eclaircir(c, -36)), pt(x + 1, y, eclaircir(c, -20)), pt(x, y - 1, eclaircir(c, 24));
        }
    }
    void planchesEn(Couleur c) {
        for (int p = 0; p < 4; ++p) {
            // Odd boards are 10 lighter than even ones before a random darkening of 0 to 5, which
            // keeps neighbouring boards distinct whatever is drawn.
            rect(0, 4 * p, 16, 4, eclaircir(c, (p % 2) * 10 - hasard(6)));
            rect(0, 4 * p + 3, 16, 1, eclaircir(c, -40));
            // The board ends depend on the row and the sheet, not on hasard(), so plank tiles of
            // one sheet line up. On sheet 0 they fall at columns 0, 7, 14 and 5, on sheet 1 at 3,
            // 10, 1 and 8.
            const int joint = (p * 7 + f_ * 3) % 16;
            rect(joint, 4 * p, 1, 3, eclaircir(c, -46));
            pt((joint + 3) % 16, 4 * p + 1, eclaircir(c, -60));
        }
    }
    void sableEn(Couleur c) {
        fond(c);
        // One draw places both ripples: the upper lies between rows 4 and 8, the lower between 11
        // and 13, so they don't meet. Each steps by one pixel every four columns, a pattern that
        // repeats after 8, so it runs on into a neighbour with the same draw.
        const int d = hasard(4);
        for (int x = 0; x < 16; ++x) {
            pt(x, 4 + d + (x / 4) % 2, eclaircir(c, -22));
            pt(x, 11 + d / 2 + ((x + 2) / 4) % 2, eclaircir(c, -22));
        }
        for (int k = 0; k < 4; ++k) pt(hasard(16), hasard(16), eclaircir(c, -40));
    }
    void pavageEn(Couleur c) {
        fond(eclaircir(c, -46));
        for (int r = 0; r < 4; ++r)
            for (int k = -1; k < 3; ++k) {
                const int x = 6 * k + (r % 2) * 3 + 1;
                rect(x, 4 * r, 5, 3, eclaircir(c, hasard(12) - 6));
                rect(x, 4 * r, 5, 1, eclaircir(c, 20));
            }
    }
    // Square tiles of two tones.
    void carreauxEn(Couleur c) {
        for (int q = 0; q < 4; ++q) {
            const int x = 8 * (q % 2), y = 8 * (q / 2);
            // Quarters 0 and 3, the top left and bottom right, are the light ones. As the pattern
            // repeats every 16 pixels, the chequer carries on from one tile to the next.
            const Couleur k = eclaircir(c, (q == 0 || q == 3) ? 10 : -14);
            rect(x, y, 8, 8, k);
            rect(x + 1, y + 1, 3, 1, eclaircir(k, 30));
            rect(x, y + 7, 8, 1, eclaircir(c, -34));
            rect(x + 7, y, 1, 8, eclaircir(c, -34));
        }
    }
    // One veined slab.
    void marbreEn(Couleur c) {
        fond(c);
        const int a = hasard(16);
        // A dark vein that starts at a random column and falls three rows for every four columns,
        // with a jitter of one row. The remainders wrap it round the tile's edges.
        for (int i = 0; i < 16; ++i) pt((a + i) % 16, (i * 3 / 4 + hasard(2)) % 16, eclaircir(c, -26));
        for (int i = 0; i < 6; ++i) pt((a + 9 + i) % 16, (12 - i) % 16, eclaircir(c, 20));
        rect(0, 0, 16, 1, eclaircir(c, 16)), rect(0, 0, 1, 16, eclaircir(c, 16));
        rect(0, 15, 16, 1, eclaircir(c, -30)), rect(15, 0, 1, 16, eclaircir(c, -30));
    }

    void sol(tuile::Sol s) {
        switch (s) {
        case tuile::Sol::Herbe: gazon(herbe); break;
        case tuile::Sol::Fleurs: {
            gazon(herbe);
            // Tiles 128 and 129 of a sheet are two variants of the flower tile. The phase turns
            // the petal colours among the three flowers and, for phase 1, moves the first and
            // third one pixel right. In phase 2 the first flower takes the third colour.
            const int phase = n_ % 1000 == 128 ? 1 : n_ % 1000 == 129 ? 2 : 0;
            const Couleur petales[3] = {{250, 250, 240}, {250, 220, 70}, {240, 90, 110}};
            const int place[3][2] = {{3, 3}, {10, 6}, {5, 11}};
            for (int k = 0; k < 3; ++k) {
                const int x = place[k][0] + (phase == 1 && k != 1 ? 1 : 0), y = place[k][1];
                const Couleur p = petales[(k + phase) % 3];
                pt(x, y - 1, p), pt(x - 1, y, p), pt(x + 1, y, p), pt(x, y + 1, p);
                pt(x, y, rgb(250, 200, 40));
            }
            break;
        }
        // The shade comes from f_ rather than from the style, which is what lets soulevable()
        // paint the floor of another sheet by changing f_. A floor in the dungeon's own shade goes
        // through solPropre().
        case tuile::Sol::Dalles: dallesEn(dalles[f_]); break;
        case tuile::Sol::Terre: terreEn(rgb(156, 122, 88)); break;
        case tuile::Sol::Planches: planchesEn(rgb(198, 148, 96)); break;
        case tuile::Sol::Tapis: {
            const Couleur c = rgb(206, 104, 96);
            fond(c);
            cadre(1, 1, 14, 14, rgb(236, 196, 96));
            for (int i = 3; i < 13; i += 3) pt(i, i, eclaircir(c, 30)), pt(15 - i, i, eclaircir(c, 30));
            break;
        }
        case tuile::Sol::Sable: sableEn(rgb(230, 208, 146)); break;
        case tuile::Sol::Chemin: {
            const Couleur c = rgb(200, 164, 112);
            fond(c);
            for (int k = 0; k < 3; ++k) {
                const int x = 1 + hasard(12), y = 1 + hasard(12);
                rect(x, y, 3, 2, rgb(168, 160, 150));
                rect(x, y + 2, 3, 1, eclaircir(c, -40));
            }
            break;
        }
        case tuile::Sol::Fane: {
            // Withered grass over dark earth.
            const Couleur c = rgb(136, 128, 92);
            fond(c);
            for (int k = 0; k < 5; ++k) {
                const int x = 1 + hasard(13), y = 2 + hasard(12);
                pt(x, y, eclaircir(c, 30)), pt(x + 1, y - 1, eclaircir(c, 22)), pt(x + 2, y, eclaircir(c, -26));
            }
            for (int k = 0; k < 3; ++k) pt(hasard(16), hasard(16), rgb(96, 88, 72));
            break;
        }
        case tuile::Sol::Boue: {
            const Couleur c = rgb(146, 130, 92);
            fond(c);
            const int x = hasard(8), y = hasard(8);
            ovale(x, y, 7, 4, rgb(122, 136, 112));
            pt(x + 2, y + 1, rgb(120, 140, 120));
            for (int k = 0; k < 4; ++k) pt(hasard(16), hasard(16), eclaircir(c, -20));
            break;
        }
        case tuile::Sol::Rocaille: {
            const Couleur c = rgb(146, 136, 122);
            fond(c);
            for (int k = 0; k < 4; ++k) {
                const int x = hasard(13), y = hasard(13);
                rect(x, y, 3, 2, eclaircir(c, 22));
                rect(x, y + 2, 3, 1, eclaircir(c, -38));
            }
            break;
        }
        case tuile::Sol::Pavage: pavageEn(rgb(176, 174, 168)); break;
        }
    }

    // ---- a dungeon's own floor and walls ----------------------------------------

    // The dungeon's floor; along the walls (bordure) darker, framed by a line.
    void solStyle(bool bordure) {
        const Couleur c = eclaircir(enCouleur(style_->teinteSol), bordure ? -12 : 0);
        switch (style_->motif) {
        case styles::Motif::dalles: dallesEn(c); break;
        case styles::Motif::terre: terreEn(c); break;
        case styles::Motif::planches: planchesEn(c); break;
        case styles::Motif::pavage: pavageEn(c); break;
        case styles::Motif::sable: sableEn(c); break;
        case styles::Motif::carreaux: carreauxEn(c); break;
        case styles::Motif::marbre: marbreEn(c); break;
        }
        // The frame is drawn last, one pixel in from the edge, because each of the patterns above
        // covers the whole tile.
        if (bordure) cadre(1, 1, 14, 14, eclaircir(c, -28));
    }

    // The dungeon's wall: its top, or its face where it stands over the floor, darker,
    // with the shadow at its foot.
    void murStyle(bool face) {
        const Couleur c = eclaircir(enCouleur(style_->teinteMur), face ? -10 : 0);
        switch (style_->appareil) {
        case styles::Appareil::blocs: blocs(c); break;
        case styles::Appareil::roche: roche(c); break;
        case styles::Appareil::briques: {
            fond(eclaircir(c, -26));
            for (int r = 0; r < 4; ++r)
                for (int k = -1; k < 4; ++k) {
                    const int x = 6 * k + (r % 2) * 3;
                    rect(x, 4 * r, 5, 3, eclaircir(c, hasard(9) - 4));
                    rect(x, 4 * r, 5, 1, eclaircir(c, 18));
                }
            break;
        }
        case styles::Appareil::rondins: rondins(c); break;
        case styles::Appareil::glace:
            fond(c);
            cadre(0, 0, 16, 16, eclaircir(c, -24));
            for (int i = 0; i < 6; ++i) pt(2 + i, 7 - i, eclaircir(c, 46)), pt(8 + i, 13 - i, eclaircir(c, 30));
            pt(11, 3, eclaircir(c, 60)), pt(4, 11, eclaircir(c, 40));
            break;
        }
        // The relief of a face is laid over whichever masonry was drawn: grooves first, then a
        // light band at the top and a dark one at the foot, which cover the parts of the masonry
        // they cross.
        if (face) {
            for (int x = 1; x < 16; x += 4) rect(x, 3, 1, 10, eclaircir(c, -22));
            rect(0, 0, 16, 2, eclaircir(c, 24));
            rect(0, 13, 16, 3, eclaircir(c, -34));
        }
    }

    // ---- walls -----------------------------------------------------------------

    void blocs(Couleur c) {
        // The tile is first filled with the mortar shade. Stones 7 x 3 set every 8 columns and 4
        // rows leave one pixel uncovered between them, and that gap is the joint; odd rows are
        // shifted by half a stone.
        const Couleur joint = eclaircir(c, -34), arete = eclaircir(c, 26);
        fond(joint);
        for (int r = 0; r < 4; ++r)
            for (int k = -1; k < 2; ++k) {
                const int x = 8 * k + (r % 2) * 4;
                rect(x, 4 * r, 7, 3, eclaircir(c, hasard(7) - 3));
                rect(x, 4 * r, 7, 1, arete);
            }
    }

    // Boulders with a lit top and a dark foot.
    void roche(Couleur c) {
        fond(c);
        for (int k = 0; k < 4; ++k) {
            // With a corner at 10 at most, a boulder 6 wide and 5 high ends at column 15 and row
            // 14, inside the tile.
            const int x = hasard(11), y = hasard(11);
            ovale(x, y, 6, 5, eclaircir(c, 14));
            rect(x + 1, y, 3, 1, eclaircir(c, 40));
            rect(x + 1, y + 4, 4, 1, eclaircir(c, -34));
        }
    }
    // Round logs laid one over the other.
    void rondins(Couleur c) {
        for (int r = 0; r < 4; ++r) {
            rect(0, 4 * r, 16, 4, c);
            rect(0, 4 * r, 16, 1, eclaircir(c, 34));
            rect(0, 4 * r + 3, 16, 1, eclaircir(c, -44));
            pt((r * 5 + 3) % 16, 4 * r + 1, eclaircir(c, -30));
        }
    }

    void mur(tuile::Mur m) {
        switch (m) {
        case tuile::Mur::Pierre: blocs(pierres[f_]); break;
        case tuile::Mur::Roche: roche(rgb(72, 60, 50)); break;
        case tuile::Mur::Maison: rondins(rgb(88, 58, 38)); break;
        case tuile::Mur::Toit: {
            // Shingles in rows; the roof's left and right tiles are its eaves.
            static const Couleur teintes[3] = {{172, 62, 48}, {78, 94, 128}, {74, 52, 84}};
            // The nine roof tiles follow one another from toitRouge: the quotient by 3 picks the
            // colour, the remainder the place, 0 for the left eave, 1 for the middle, 2 for the
            // right. Offset 5 is the second colour's right eave. An offset past 8 would read
            // beyond teintes.
            const int k = n_ - tuile::toitRouge, bout = k % 3;
            const Couleur c = teintes[k / 3];
            fond(c);
            for (int r = 0; r < 4; ++r) {
                rect(0, 4 * r + 3, 16, 1, eclaircir(c, -40));
                for (int x = (r % 2) * 4; x < 16; x += 8) rect(x, 4 * r, 1, 3, eclaircir(c, -24));
                rect(0, 4 * r, 16, 1, eclaircir(c, 24));
            }
            if (bout == 0) rect(0, 0, 2, 16, eclaircir(c, -60));
            if (bout == 2) rect(14, 0, 2, 16, eclaircir(c, -60));
            break;
        }
        case tuile::Mur::Porche: {
            // A temple's doorway: a dark arch in dressed stone, the two tiles one arch.
            blocs(rgb(150, 146, 138));
            // 0 for the left tile, 1 for the right. Both compute the same arch, centred on the
            // seam between them with its base at the bottom: a half width of 12 and a height of 13
            // put it on columns 4 to 27 of the pair and from row 3 down.
            const int d = n_ - tuile::porche;
            for (int j = 0; j < 16; ++j)
                for (int i = 0; i < 16; ++i) {
                    const double u = (i + 16 * d + 0.5 - 16) / 12.0, v = (j + 0.5 - 16) / 13.0;
                    if (u * u + v * v <= 1 || (std::fabs(u) <= 1 && j >= 14)) pt(i, j, (u * u + v * v > 0.82) ? trait : rgb(18, 14, 20));
                }
            break;
        }
        case tuile::Mur::Facade: {
            // Plaster between beams, and a window.
            fond(rgb(222, 204, 164));
            rect(0, 0, 16, 2, rgb(110, 70, 40));
            rect(0, 14, 16, 2, rgb(110, 70, 40));
            rect(0, 0, 2, 16, rgb(110, 70, 40));
            rect(4, 4, 8, 7, trait);
            rect(5, 5, 6, 5, rgb(110, 160, 200));
            rect(7, 5, 1, 5, trait), rect(5, 7, 6, 1, trait);
            break;
        }
        case tuile::Mur::Dune: {
            // A ridge of sand: its lit crest and its flank in shadow.
            sol(tuile::Sol::Sable);
            const Couleur c = rgb(214, 186, 120);
            for (int x = 0; x < 16; ++x) {
                // h is the row of the crest, from 5 to 9. On the tile dune it goes from 5 at the
                // left edge down to 9 in the middle and back to 5; on the next tile the profile is
                // shifted by 8, so the ridge stands highest in the middle.
                const int h = 5 + ((x + (n_ == tuile::dune ? 0 : 8)) % 16 < 8 ? x % 8 : 8 - x % 8) / 2;
                rect(x, h, 1, 16 - h, c);
                pt(x, h, rgb(244, 226, 170));
                rect(x, 13, 1, 3, eclaircir(c, -30));
            }
            break;
        }
        case tuile::Mur::Tombe: {
            sol(tuile::Sol::Fane);
            const Couleur c = rgb(132, 132, 140);
            ombrePortee(3, 15, 10);
            ovale(3, 1, 10, 8, trait);
            rect(3, 5, 10, 10, trait);
            ovale(4, 2, 8, 6, c);
            rect(4, 5, 8, 9, c);
            rect(7, 4, 2, 7, eclaircir(c, -40)), rect(5, 6, 6, 2, eclaircir(c, -40));
            break;
        }
        case tuile::Mur::Cloture: {
            gazon(herbe);
            const Couleur bois = rgb(150, 104, 58);
            // The rails run over the full 16 pixels so that fence tiles side by side join; the
            // posts are drawn after them and stand in front.
            rect(0, 5, 16, 2, bois), rect(0, 10, 16, 2, bois);
            rect(0, 7, 16, 1, eclaircir(bois, -50)), rect(0, 12, 16, 1, eclaircir(bois, -50));
            for (int x : {2, 12}) rect(x, 2, 3, 13, trait), rect(x + 1, 3, 1, 11, bois);
            break;
        }
        case tuile::Mur::Souche: {
            sol(tuile::Sol::Fane);
            ombrePortee(2, 15, 12);
            ovale(2, 5, 12, 10, trait);
            ovale(3, 6, 10, 8, rgb(100, 74, 50));
            ovale(5, 7, 6, 4, rgb(150, 120, 84));
            pt(8, 9, rgb(100, 74, 50));
            break;
        }
        case tuile::Mur::Roseaux: {
            sol(tuile::Sol::Boue);
            for (int k = 0; k < 6; ++k) {
                // The stems stand two columns apart with a jitter of one, so they spread over
                // columns 1 to 12 without any two sharing a column. Each is 6 to 11 pixels high
                // and rooted at the bottom edge.
                const int x = 1 + 2 * k + hasard(2), h = 6 + hasard(6);
                rect(x, 16 - h, 1, h, rgb(92, 128, 58));
                rect(x, 16 - h, 1, 3, rgb(120, 84, 46));
            }
            break;
        }
        case tuile::Mur::Corniche: {
            // A ledge seen from above: the grass lip, then the rock face dropping away.
            gazon(herbe);
            const Couleur roche = rgb(80, 64, 50);
            rect(0, 3, 16, 13, roche);
            rect(0, 3, 16, 1, rgb(140, 116, 88));
            for (int x = 1; x < 16; x += 3) rect(x, 6 + (x % 2), 1, 6, eclaircir(roche, -30));
            rect(0, 14, 16, 2, eclaircir(roche, -50));
            break;
        }
        }
    }

    // ---- water, ice, holes, sky ------------------------------------------------

    // Freezing water, dark and cold, with floes drifting by; the edge pieces 540 and 543
    // (and their frames) have a stone rim on the left or the right.
    void eauGlacee() {
        const Couleur c = rgb(40, 98, 150);
        fond(c);
        // 540 to 542 are the three frames with the left rim and 543 to 545 those with the right,
        // so the remainder gives the frame in both sets: 544 is frame 1 of the right-hand edge.
        const int phase = n_ >= 540 ? (n_ - 540) % 3 : 0;
        const int floes[3][3] = {{2, 3, 5}, {9, 8, 4}, {4, 12, 3}};
        for (const auto& f : floes) {
            const int x = (f[0] + phase) % 13, y = f[1];
            rect(x, y, f[2], 2, rgb(196, 226, 240));
            rect(x + 1, y + 2, f[2] - 1, 1, rgb(140, 186, 214));
        }
        for (int k = 0; k < 4; ++k) pt(hasard(16), hasard(16), eclaircir(c, 30));
        // The rim comes after the floes and specks, so that they pass behind the stone instead of
        // over it.
        if (n_ >= 540 && n_ <= 545) {
            rect(n_ < 543 ? 0 : 13, 0, 3, 16, rgb(96, 128, 160));
            rect(n_ < 543 ? 3 : 12, 0, 1, 16, rgb(24, 50, 80));
        }
    }

    void eau(tuile::Eau e) {
        // The freezing water has its own picture and frame count, so it leaves before the general
        // case, whatever look it was asked for.
        if (n_ == tuile::eauGelable || (n_ >= 540 && n_ <= 545)) {
            eauGlacee();
            return;
        }
        // Animated water runs through n, n + 1, n + 2: the crests move a third of the way.
        const int phase = n_ % 3;
        const bool profonde = e == tuile::Eau::Profonde || n_ == tuile::eauGelable;
        const Couleur c = profonde ? rgb(40, 104, 184) : rgb(92, 192, 204);
        const Couleur creux = eclaircir(c, -26), crete = profonde ? rgb(120, 180, 230) : rgb(200, 240, 236);
        fond(c);
        for (int r = 0; r < 3; ++r) {
            // Each frame moves the crests 5 pixels, about a third of 16, and each row starts 7
            // further on so that the crests don't line up. The top row starts at 0, 5 and 10 over
            // the three frames, and the next step brings it back to 0. Any three numbers in a row
            // give three different phases.
            const int y = 2 + 5 * r, x = (5 * phase + 7 * r) % 16;
            for (int i = 0; i < 5; ++i) pt((x + i) % 16, y + (i == 0 || i == 4), crete);
            for (int i = 1; i < 4; ++i) pt((x + i + 8) % 16, y + 2, creux);
        }
        if (!profonde)
            for (int k = 0; k < 3; ++k) pt(hasard(16), hasard(16), rgb(210, 214, 160));  // the sandy bed
    }

    void glace() {
        const Couleur c = rgb(196, 230, 244);
        fond(c);
        rect(0, 0, 16, 1, rgb(230, 246, 252));
        for (int i = 0; i < 5; ++i) pt(2 + i, 8 - i, couleur::blanc), pt(8 + i, 14 - i, couleur::blanc);
        pt(11, 3, couleur::blanc), pt(12, 3, couleur::blanc);
        for (int i = 0; i < 4; ++i) pt(4 + i, 12 + (i % 2), rgb(150, 196, 220));
    }

    // A hole where a bush stood: cut stems round its rim.
    void trouBuisson() {
        // The hole has to come first, since it fills the whole cell and would cover the stems.
        trou();
        const Couleur tige = rgb(40, 84, 32);
        for (int i = 2; i < 14; ++i) {
            // A fixed wobble of 0 or 1 pixel, the same on the four sides, so the rim looks ragged
            // without using a random draw.
            const int d = (i * 5) % 3;
            pt(i, 1 + d % 2, tige), pt(i, 14 - d % 2, tige), pt(1 + d % 2, i, tige), pt(14 - d % 2, i, tige);
        }
    }

    void trou() {
        fond(noirTrou);
        for (int k = 0; k < 2; ++k) pt(hasard(16), hasard(16), rgb(22, 20, 26));
    }

    // ---- trees -----------------------------------------------------------------

    // A tree is two tiles high: the crown tile above, the foot below. Both are cut from one
    // 16 x 32 picture, j being its row.
    void arbre() {
        const bool cime = tuile::cime(n_);
        // The crown shows rows 0 to 15 of the shared picture and the foot rows 16 to 31. Both
        // tiles run the whole drawing below, and each keeps its own rows, so the two halves meet
        // without a seam in the shape.
        const int decalage = cime ? 0 : 16;
        const tuile::Arbre sorte = tuile::aspectArbre(n_);
        // The crown is drawn over the ground above the foot, which shows through.
        if (cime) t_.effacer(x0_, y0_, 16, 16);
        else if (sorte == tuile::Arbre::Palmier) sol(tuile::Sol::Sable);
        else if (sorte == tuile::Arbre::Mort) sol(tuile::Sol::Fane);
        else gazon(herbe);
        // A bare tree shares nothing with the leafy ones but its ground, so it leaves once that is
        // laid.
        if (sorte == tuile::Arbre::Mort) {
            arbreMort(decalage);
            return;
        }
        const Couleur feuille = sorte == tuile::Arbre::Pin ? rgb(36, 112, 64) : rgb(48, 134, 50);
        const Couleur ombre = eclaircir(feuille, -34), lumiere = eclaircir(feuille, 40);
        const Couleur tronc = rgb(110, 72, 40);
        // Takes a row of the tall picture and drops what falls in the other tile. Row 20 lands on
        // row 4 of the foot and is ignored for the crown. Without the test, one half would paint
        // over the tile above or below it in the sheet.
        auto p = [&](int x, int j, Couleur c) {
            if (j >= decalage && j < decalage + 16) pt(x, j - decalage, c);
        };
        // Shadow on the ground, trunk, then the leaves.
        for (int x = 2; x < 14 && !cime; ++x) p(x, 30, eclaircir(lire(x, 14), -40)), p(x + 1, 31, eclaircir(lire(x, 15), -30));
        const int haut = sorte == tuile::Arbre::Palmier ? 8 : 20;
        for (int j = haut; j < 30; ++j) {
            // A palm leans: its trunk begins at column 7 near the ground and at column 10 at row
            // 8. The other trunks stand straight at column 6, and start at row 20 because the
            // leaves cover what is higher.
            const int x = sorte == tuile::Arbre::Palmier ? 7 + (30 - j) / 6 : 6;
            p(x, j, eclaircir(tronc, -20)), p(x + 1, j, tronc), p(x + 2, j, tronc), p(x + 3, j, eclaircir(tronc, 24));
        }
        for (int j = 0; j < 32; ++j)
            for (int x = 0; x < 16; ++x) {
                bool dedans = false;
                double u = (x + 0.5 - 8) / 7.5, v = 0;
                switch (sorte) {
                case tuile::Arbre::Rond: v = (j + 0.5 - 12) / 11.5; dedans = u * u + v * v <= 1; break;
                case tuile::Arbre::Pin: {
                    // Three tiers starting at rows 0, 8 and 16, each wider than the one above. The
                    // half width grows with the distance from the tier's top: about 3.7 at row 8,
                    // then back to 1.6 at row 9 where the second tier begins, which gives the
                    // saw-toothed outline.
                    const int etage = j < 9 ? 0 : j < 17 ? 1 : 2, y0 = etage * 8, l = 3 + etage * 2;
                    dedans = j >= 1 && j < 26 && std::abs(x - 8) * 1.0 < (j - y0) * l / 9.0 + 1;
                    v = (j - 13) / 13.0;
                    break;
                }
                case tuile::Arbre::Palmier: {
                    // Fronds fanning out from the top of the trunk.
                    const double dx = x + 0.5 - 8, dy = j + 0.5 - 8;
                    dedans = (std::fabs(dy - std::fabs(dx) * 0.45 + 2) < 2.2 && std::fabs(dx) < 8) || (dx * dx + dy * dy < 9);
                    v = dy / 8;
                    break;
                }
                case tuile::Arbre::Mort: break;
                }
                if (!dedans) continue;
                Couleur c = feuille;
                // The light comes from the upper left: the low part and the right side get the
                // shadow shade, the high part left of the middle the light one. u and v run from
                // about -1 to 1 across the crown, whatever the tree.
                if (v > 0.55 || u > 0.6) c = ombre;
                else if (v < -0.55 && u < 0.1) c = lumiere;
                // Scatters darker leaves by a fixed rule on position and tile number, without
                // using up random draws.
                if (((x * 7 + j * 5 + n_) % 11) == 0) c = eclaircir(c, -20);
                p(x, j, c);
            }
    }

    // A dead tree: a grey trunk and bare forking branches, j the row of its 16 x 32 picture.
    void arbreMort(int decalage) {
        const Couleur bois = rgb(96, 84, 76), clair = rgb(136, 124, 112);
        auto p = [&](int x, int j, Couleur c) {
            if (j >= decalage && j < decalage + 16 && x >= 0 && x < 16) pt(x, j - decalage, c);
        };
        // decalage is 0 for the crown, which has no ground to darken, so the shadow is made on the
        // foot tile alone. It reads the ground at row 14, the place of picture row 30.
        for (int x = 3; x < 13 && decalage; ++x) p(x, 30, eclaircir(lire(x, 14), -40));
        for (int j = 10; j < 30; ++j) p(6, j, trait), p(7, j, bois), p(8, j, clair), p(9, j, trait);
        // Each branch is a start column and row, then how far it goes in each direction. The loop
        // walks it in eight steps with whole numbers: the first goes from (7, 14) to (2, 6) and
        // passes (5, 10) at step 4.
        const int branches[][4] = {{7, 14, -5, -8}, {8, 12, 5, -9}, {7, 20, -4, -5}, {8, 18, 5, -4}, {7, 10, 0, -9}};
        for (const auto& b : branches)
            for (int s = 0; s <= 8; ++s) {
                const int x = b[0] + b[2] * s / 8, j = b[1] + b[3] * s / 8;
                p(x, j, bois), p(x + 1, j, trait);
            }
    }

    // ---- things standing on the floor ------------------------------------------

    // The ground the named tiles stand on: grass for the outdoor ones, flagstones otherwise.
    void solDessous() {
        // The tests use the number within the sheet, but grass is laid on the first sheet only;
        // the same numbers on the other sheets stand on a dungeon or house floor.
        const int m = n_ % 1000;
        if (f_ == 0 && (m < 40 || (m >= 120 && m < 200) || m == 385)) gazon(herbe);
        else solPropre();
    }

    void ombrePortee(int x, int y, int w) {
        // Darkens the pixels already there, so it must come after the ground and before the
        // object. Called on a cell without ground it would darken whatever the canvas held.
        for (int i = 0; i < w; ++i) {
            const Couleur c = lire(x + i, y);
            pt(x + i, y, eclaircir(c, -40));
        }
    }

    void buisson() {
        gazon(herbe);
        ombrePortee(2, 15, 12);
        const Couleur c = rgb(58, 146, 54);
        ovale(1, 2, 14, 13, trait);
        ovale(2, 3, 12, 11, c);
        ovale(3, 4, 5, 4, eclaircir(c, 36));
        ovale(8, 8, 5, 4, eclaircir(c, -30));
        pt(6, 9, eclaircir(c, -40)), pt(10, 5, eclaircir(c, 30));
    }

    // Like rocher(), pancarte() and tonneau(), this draws the object and its shadow but no ground;
    // the caller lays that first.
    void pot() {
        const Couleur c = rgb(190, 112, 62);
        ombrePortee(3, 15, 10);
        ovale(2, 4, 12, 11, trait);
        ovale(3, 5, 10, 9, c);
        ovale(4, 6, 3, 4, eclaircir(c, 40));
        rect(4, 2, 8, 3, trait);
        rect(5, 3, 6, 2, eclaircir(c, -20));
        rect(6, 3, 4, 1, rgb(40, 22, 12));
    }

    void rocher(Couleur c, int taille) {
        // The size grows by 2 pixels a step while the foot stays on row 14, just above the shadow:
        // size 1 is 10 x 9 at (3, 6), size 2 is 12 x 11 at (2, 4) and size 3 is 14 x 13 at (1, 2).
        const int w = 8 + 2 * taille, h = 7 + 2 * taille, x = (16 - w) / 2, y = 15 - h;
        ombrePortee(x + 1, 15, w - 1);
        ovale(x, y, w, h, trait);
        ovale(x + 1, y + 1, w - 2, h - 2, c);
        ovale(x + 2, y + 2, w / 3, h / 3, eclaircir(c, 40));
        rect(x + w / 2, y + h / 2, 1, h / 3, eclaircir(c, -40));
        if (taille >= 3) {  // bands of a weight only golden gloves move
            rect(x + 1, y + h / 2, w - 2, 1, rgb(180, 150, 60));
        }
    }

    void pancarte(bool pierre) {
        ombrePortee(3, 15, 10);
        if (pierre) {
            const Couleur c = rgb(140, 140, 150);
            rect(2, 2, 12, 13, trait);
            rect(3, 3, 10, 11, c);
            rect(3, 3, 10, 1, eclaircir(c, 40));
            for (int y = 6; y < 13; y += 3) rect(5, y, 6, 1, eclaircir(c, -50));
            return;
        }
        const Couleur planche = rgb(196, 148, 86);
        rect(7, 10, 2, 6, rgb(92, 58, 30));
        rect(1, 2, 14, 9, trait);
        rect(2, 3, 12, 7, planche);
        rect(2, 3, 12, 1, eclaircir(planche, 30));
        for (int y = 5; y < 9; y += 2) rect(4, y, 8, 1, rgb(90, 56, 30));
    }

    void tonneau() {
        const Couleur c = rgb(156, 98, 50);
        ombrePortee(3, 15, 10);
        rect(3, 2, 10, 13, trait);
        rect(4, 3, 8, 11, c);
        rect(4, 5, 8, 1, rgb(90, 90, 96));
        rect(4, 11, 8, 1, rgb(90, 90, 96));
        rect(5, 3, 2, 11, eclaircir(c, 30));
    }

    void soulevable() {
        // The ground shown round the object is that of the tile left when it is lifted, so that
        // nothing but the object seems to go. When there is no such tile, or it is not a plain
        // floor, solDessous() chooses.
        const int dessous = tuile::solSous(n_);
        if (dessous >= 0 && tuile::genre(dessous) == Genre::Sol) {
            const int f = f_;
            // sol() takes some shades from f_, so the sheet of the uncovered tile stands in while
            // it paints. The tile's own sheet must be put back afterwards, since signer() and the
            // other methods read it.
            f_ = dessous / 1000;
            sol(tuile::aspectSol(dessous));
            f_ = f;
        } else {
            solDessous();
        }
        switch (n_) {
        case 30: pot(); break;
        case 31: rocher(rgb(178, 174, 164), 1); break;
        case 32: case 35: case 191: rocher(rgb(128, 128, 134), 2); break;
        case 33: case 34: case 36: case 193: pancarte(false); break;
        case tuile::pancarteGravee: pancarte(true); break;
        case 37: tonneau(); break;
        default: rocher(rgb(78, 74, 84), 3); break;  // 38, 39, 192: the heaviest
        }
    }

    void piquet() {
        solDessous();
        // The numbers of the pegs still standing; any other tile of this kind is drawn driven in.
        // A new standing peg has to be added here.
        const bool leve = n_ == 126 || n_ == 393 || n_ == 987 || (n_ >= 2311 && n_ <= 2313);
        const Couleur c = rgb(196, 150, 90);
        if (leve) {
            rect(4, 5, 8, 10, trait);
            rect(5, 6, 6, 8, eclaircir(c, -30));
            ovale(3, 1, 10, 7, trait);
            ovale(4, 2, 8, 5, c);
            pt(6, 3, eclaircir(c, 40));
        } else {
            ovale(3, 8, 10, 6, trait);
            ovale(4, 9, 8, 4, eclaircir(c, -20));
        }
    }

    void coffre() {
        solDessous();
        const Couleur c = rgb(170, 102, 40);
        ombrePortee(2, 15, 12);
        rect(1, 4, 14, 11, trait);
        rect(2, 5, 12, 9, c);
        rect(2, 5, 12, 1, eclaircir(c, 40));
        rect(4, 5, 1, 9, rgb(210, 170, 60)), rect(11, 5, 1, 9, rgb(210, 170, 60));
        // Any chest tile other than coffreFerme is drawn open.
        if (n_ == tuile::coffreFerme) {
            rect(2, 8, 12, 1, rgb(70, 40, 14));
            rect(6, 7, 4, 4, or_);
            rect(7, 8, 2, 2, trait);
        } else {
            // The lid thrown back, the empty inside dark.
            rect(1, 1, 14, 4, trait);
            rect(2, 1, 12, 3, eclaircir(c, 20));
            rect(3, 6, 10, 4, rgb(40, 22, 10));
            pt(5, 7, rgb(250, 240, 160));
        }
    }

    void torche() {
        sol(tuile::Sol::Dalles);
        // A stone brazier on a foot.
        const Couleur pierre = rgb(120, 116, 124);
        ombrePortee(4, 15, 8);
        rect(6, 11, 4, 4, trait);
        rect(7, 11, 2, 4, eclaircir(pierre, -20));
        rect(3, 7, 10, 5, trait);
        rect(4, 8, 8, 3, pierre);
        rect(4, 8, 8, 1, eclaircir(pierre, 40));
        if (n_ == tuile::torcheEteinte) {
            rect(5, 7, 6, 1, rgb(40, 30, 26));
            pt(6, 6, rgb(70, 60, 56)), pt(9, 6, rgb(70, 60, 56));
            return;
        }
        const int d = n_ - tuile::torcheAllumee;
        // Three frames follow torcheAllumee. Frame 1 reaches one row higher, and frame 2 bends the
        // rows above row 4 one pixel to the right.
        const int haut = d == 1 ? 0 : 1;
        for (int j = haut; j < 8; ++j) {
            // The flame widens from 2 pixels at its tip by 2 a row, then stays 6 wide from row 3
            // down to the bowl.
            const int l = j < 3 ? 1 + (j - haut) : 3;
            const Couleur c = j < 3 ? rgb(255, 230, 110) : rgb(250, 140, 30);
            rect(8 - l + (d == 2 && j < 4 ? 1 : 0), j, 2 * l, 1, c);
        }
        rect(7, 4, 2, 3, rgb(255, 250, 200));
    }

    void interrupteur() {
        solDessous();
        const Couleur metal = rgb(150, 150, 158);
        rect(2, 2, 12, 12, trait);
        rect(3, 3, 10, 10, eclaircir(metal, -30));
        if (n_ == tuile::interrupteurLeve) {
            rect(4, 3, 8, 8, metal);
            rect(4, 3, 8, 1, eclaircir(metal, 60));
            rect(4, 11, 8, 2, eclaircir(metal, -70));  // its side: it stands up
            rect(6, 5, 4, 4, rgb(220, 60, 50));
        } else {
            rect(4, 5, 8, 7, eclaircir(metal, -10));
            rect(4, 5, 8, 1, eclaircir(metal, -60));  // sunk: the shadow falls inside
            rect(6, 7, 4, 3, rgb(130, 40, 36));
        }
    }

    void etoile() {
        solDessous();
        const bool prete = n_ == tuile::etoilePrete;
        const Couleur c = prete ? rgb(250, 214, 50) : rgb(150, 80, 60);
        ovale(1, 1, 14, 14, trait);
        ovale(2, 2, 12, 12, prete ? rgb(60, 70, 150) : rgb(60, 50, 50));
        const int pointes[10][2] = {{8, 2}, {9, 6}, {13, 6}, {10, 9}, {11, 13}, {8, 10}, {5, 13}, {6, 9}, {3, 6}, {7, 6}};
        std::vector<int> xy;
        for (const auto& p : pointes) xy.push_back(p[0]), xy.push_back(p[1]);
        for (int j = 2; j < 14; ++j)
            for (int i = 2; i < 14; ++i) {
                // Even-odd fill of the star.
                bool dedans = false;
                // l trails k by one and starts at the last point, so the edge from the tenth point
                // back to the first is tested too and the star is closed.
                for (int k = 0, l = 9; k < 10; l = k++) {
                    const double xi = pointes[k][0], yi = pointes[k][1], xl = pointes[l][0], yl = pointes[l][1];
                    // Counts the edges to the right of the pixel's centre. The points have whole
                    // coordinates and the test is made at j + 0.5, so no point lies on the tested
                    // line, and the first comparison rules out flat edges before the division. On
                    // row 4 the tip's edges cross at 7.375 and 8.625, which leaves pixels 7 and 8
                    // inside.
                    if ((yi > j + 0.5) != (yl > j + 0.5) && i + 0.5 < (xl - xi) * (j + 0.5 - yi) / (yl - yi) + xi) dedans = !dedans;
                }
                if (dedans) pt(i, j, c);
            }
        if (prete) pt(8, 5, couleur::blanc);
    }

    void escalier() {
        const bool monte = tuile::estEscalier(n_, true);
        const Couleur pierre = dalle();
        if (monte) {
            // Steps rising away from the viewer: the top one lightest.
            for (int k = 0; k < 4; ++k) {
                // The shade falls from +30 to -18 over the four steps; going down, it falls from
                // -40 to -130. That and the direction of the arrow tell the two kinds of stairs
                // apart.
                const Couleur c = eclaircir(pierre, 30 - 16 * k);
                rect(0, 4 * k, 16, 4, c);
                rect(0, 4 * k + 3, 16, 1, eclaircir(c, -50));
            }
            for (int i = 0; i < 4; ++i) rect(7 - i, 4 + i, 2 + 2 * i, 1, couleur::blanc);
            rect(7, 8, 2, 4, couleur::blanc);
        } else {
            // Steps going down into the dark.
            for (int k = 0; k < 4; ++k) {
                const Couleur c = eclaircir(pierre, -40 - 30 * k);
                rect(0, 4 * k, 16, 4, c);
                rect(0, 4 * k, 16, 1, eclaircir(c, 30));
            }
            rect(0, 0, 1, 16, trait), rect(15, 0, 1, 16, trait);
            rect(7, 3, 2, 4, rgb(250, 230, 120));
            for (int i = 0; i < 4; ++i) rect(4 + i, 7 + i, 8 - 2 * i, 1, rgb(250, 230, 120));
        }
    }

    void couverture() {
        // Floor laid over a hole: planks with dark gaps.
        sol(tuile::Sol::Planches);
        for (int y = 3; y < 16; y += 4) rect(0, y, 16, 1, rgb(30, 20, 14));
        cadre(0, 0, 16, 16, eclaircir(rgb(184, 134, 84), -50));
    }

    void bord() {
        fond(noirTrou);
        // Two sets of edges have a fixed first tile and range; any other edge tile asks
        // baseTrouSol() for the first of its set. The offset from that base is what names the
        // piece, so a wrong base would draw a wrong side.
        const int base = n_ >= tuile::bordTrouZone25 && n_ <= 3360 ? tuile::bordTrouZone25
                         : n_ >= tuile::bordTrou && n_ <= 2922   ? tuile::bordTrou
                                                                 : tuile::baseTrouSol(n_);
        const int i = n_ - base;
        const Couleur levre = dalles[f_], ombre = eclaircir(dalles[f_], -80);
        if (i < 9) {
            // The first nine pieces are the sides of a hole laid out 3 x 3. Offset 5 is row 1,
            // column 2, and gets the lip on its right side alone; offset 4, the centre, stays
            // dark.
            const int ligne = i / 3, colonne = i % 3;
            if (ligne == 0) rect(0, 0, 16, 4, levre), rect(0, 4, 16, 2, ombre);
            if (ligne == 2) rect(0, 12, 16, 4, levre), rect(0, 11, 16, 1, ombre);
            if (colonne == 0) rect(0, 0, 4, 16, levre), rect(4, 0, 1, 16, ombre);
            if (colonne == 2) rect(12, 0, 4, 16, levre), rect(11, 0, 1, 16, ombre);
        } else {
            // Inside corners: the floor that juts into the hole, SE, SW, NE, NW.
            const int x = (i == 9 || i == 11) ? 12 : 0, y = (i == 9 || i == 10) ? 12 : 0;
            rect(x, y, 4, 4, levre);
        }
    }

    void bloc() {
        const bool a = n_ == tuile::blocABas || n_ == tuile::blocAHaut;
        const bool haut = n_ == tuile::blocAHaut || n_ == tuile::blocBHaut;
        const Couleur c = a ? rgb(230, 146, 40) : rgb(50, 176, 200);
        // The floor shows round a lowered block; a raised one covers the whole tile.
        sol(tuile::Sol::Dalles);
        if (haut) {
            rect(0, 0, 16, 16, trait);
            rect(1, 1, 14, 12, c);
            rect(1, 1, 14, 2, eclaircir(c, 60));
            rect(1, 13, 14, 2, eclaircir(c, -80));  // its side: it stands up
            rect(6, 5, 4, 4, eclaircir(c, 40));
        } else {
            cadre(2, 2, 12, 12, eclaircir(c, -40));
            rect(3, 3, 10, 10, eclaircir(c, -90));
            rect(6, 6, 4, 4, eclaircir(c, -50));
        }
    }

    void tapis() {
        fond(rgb(74, 74, 80));
        // Four numbers are kept for each direction, so offset 9 is direction 2, frame 1.
        // Directions 0 and 1 run up and down the tile, with rails at its left and right; the other
        // two run across it.
        const int dir = (n_ - tuile::tapisHaut) / 4, phase = (n_ - tuile::tapisHaut) % 4;
        const Couleur rail = rgb(36, 36, 40), fleche = rgb(236, 206, 60);
        if (dir < 2) rect(0, 0, 2, 16, rail), rect(14, 0, 2, 16, rail);
        else rect(0, 0, 16, 2, rail), rect(0, 14, 16, 2, rail);
        // Chevrons 8 pixels apart; the three frames move them 0, 3, 5 pixels on.
        static const int avance[4] = {0, 3, 5, 0};
        for (int c = 0; c < 2; ++c) {
            const int p = (8 * c + avance[phase]) % 16;
            for (int k = 0; k < 4; ++k) {
                // b is a mirrored, which turns the chevron round for the opposite direction. 15 -
                // p - k can reach -1, when p is 13 and k is 3, and C++ would keep the remainder
                // negative; adding 32 first gives 15.
                const int a = (p + k) % 16, b = (15 - p - k + 32) % 16;
                switch (dir) {
                case 0: pt(7 - k, a, fleche), pt(8 + k, a, fleche); break;
                case 1: pt(7 - k, b, fleche), pt(8 + k, b, fleche); break;
                case 2: pt(a, 7 - k, fleche), pt(a, 8 + k, fleche); break;
                default: pt(b, 7 - k, fleche), pt(b, 8 + k, fleche); break;
                }
            }
        }
    }

    void teleporteur() {
        sol(tuile::Sol::Dalles);
        ovale(1, 1, 14, 14, trait);
        if (n_ == tuile::socleTeleporteur) {
            ovale(2, 2, 12, 12, rgb(120, 116, 132));
            ovale(5, 5, 6, 6, rgb(90, 86, 100));
            return;
        }
        const int d = n_ - tuile::teleporteur;
        ovale(2, 2, 12, 12, rgb(150, 60, 210));
        ovale(4, 4, 8, 8, rgb(200, 130, 250));
        for (int k = 0; k < 4; ++k) {
            // Four sparks a quarter turn apart, moved on 30 degrees a frame. Three such steps make
            // 90 degrees, which is the first picture again, so the turning has no jump.
            const double a = (k * 90 + d * 30) * M_PI / 180;
            pt(8 + (int)std::lround(4 * std::cos(a)), 8 + (int)std::lround(4 * std::sin(a)), couleur::blanc);
        }
    }

    // ---- doors and doorways ----------------------------------------------------

    int premierDe(const int* t, int taille) const {
        // The tables list the left half of each door, the right half being the next number. Both
        // give the left half's number back, so the caller can tell which half it has by comparing;
        // -1 means the tile is not in the table.
        for (int k = 0; k < taille; ++k)
            if (n_ == t[k] || n_ == t[k] + 1) return t[k];
        return -1;
    }

    void porte() {
        const int boss = premierDe(tuile::portesBoss, 13);
        const int haut = premierDe(tuile::portesHaut, 13), bas = premierDe(tuile::portesBas, 13);
        const bool gauche = tuile::detail::dans(tuile::portesGauche, n_, 1);
        const bool droite = tuile::detail::dans(tuile::portesDroite, n_, 1);
        // The wall is laid first because the door leaves part of the tile uncovered, and that part
        // must match the wall beside it.
        murPropre();
        const Couleur fer = rgb(70, 70, 80);
        // A door found in none of the tables is not a locked one, and falls back on the grate,
        // which looks the same from any side.
        if (boss < 0 && haut < 0 && bas < 0 && !gauche && !droite) {
            // A shut door: an iron grate filling the doorway, set in its frame.
            rect(1, 1, 14, 14, trait);
            rect(2, 2, 12, 12, rgb(30, 26, 30));
            for (int x = 3; x < 14; x += 3) rect(x, 2, 2, 12, fer), rect(x, 2, 1, 12, eclaircir(fer, 40));
            rect(2, 5, 12, 1, eclaircir(fer, 20)), rect(2, 11, 12, 1, eclaircir(fer, 20));
            return;
        }
        const Couleur panneau = boss >= 0 ? rgb(150, 30, 40) : rgb(150, 94, 44);
        if (gauche || droite) {
            // A door in a side wall, seen edge on: a tall narrow panel with its lock.
            const int x = gauche ? 8 : 2;
            rect(x - 1, 0, 8, 16, trait);
            rect(x, 1, 6, 14, panneau);
            rect(x, 4, 6, 1, fer), rect(x, 11, 6, 1, fer);
            rect(x + 2, 6, 2, 4, or_);
            rect(x + 2, 7, 2, 2, trait);
            return;
        }
        // Top or bottom wall: the two halves make one door 32 pixels wide.
        const bool droiteMoitie = n_ == (boss >= 0 ? boss : haut >= 0 ? haut : bas) + 1;
        const bool enBas = bas >= 0;
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) {
                // X counts across both halves, 0 to 31, and Y from the wall's outer edge, so a
                // bottom door is the top one turned over. Column 12 of a right half is X 28, the
                // right outline; on the bottom wall row 13 is Y 2, the outline there.
                const int X = i + (droiteMoitie ? 16 : 0), Y = enBas ? 15 - j : j;
                if (X < 3 || X > 28 || Y < 2) continue;
                Couleur c = (X == 3 || X == 28 || Y == 2) ? trait : panneau;
                if (c.r != trait.r && (X == 15 || X == 16)) c = eclaircir(panneau, -50);
                // Comes after the line where the two leaves meet, so the iron bands run across it
                // unbroken; the outline is left alone by both tests.
                if (c.r != trait.r && (Y == 6 || Y == 12)) c = fer;
                pt(i, j, c);
            }
        if (boss >= 0) {
            // The great lock of the boss door, and studs.
            const int cx = droiteMoitie ? -2 : 14;
            rect(cx, enBas ? 4 : 6, 4, 6, or_);
            rect(cx + 1, enBas ? 6 : 8, 2, 2, trait);
            for (int k = 0; k < 2; ++k) pt(droiteMoitie ? 10 + 2 * k : 5 + 2 * k, enBas ? 12 : 3, or_);
        } else {
            // A keyhole on the right half.
            if (droiteMoitie) rect(1, enBas ? 5 : 7, 2, 4, trait);
            else rect(14, enBas ? 6 : 8, 2, 2, or_);
        }
    }

    void passage() {
        const tuile::PlaceBaie p = tuile::placeBaie(n_);
        solPropre();
        const Couleur montant = pierre(), ombre = eclaircir(pierre(), -40);
        if (p.baie->horizontale) {
            // Jambs on the outer sides of the two columns.
            if (p.colonne == 0) rect(0, 0, 3, 16, montant), rect(3, 0, 1, 16, ombre);
            else rect(13, 0, 3, 16, montant), rect(12, 0, 1, 16, ombre);
        } else {
            // A doorway in a side wall is three tiles high. Its middle row has no jamb and stays
            // plain floor.
            if (p.ligne == 0) rect(0, 0, 16, 3, montant), rect(0, 3, 16, 1, ombre);
            if (p.ligne == 2) rect(0, 13, 16, 3, montant), rect(0, 12, 16, 1, ombre);
        }
    }

    void linteau() {
        const tuile::PlaceBaie p = tuile::placeBaie(n_);
        // A lintel is seen over the hero, so what it does not cover must be see-through.
        t_.effacer(x0_, y0_, 16, 16);
        // The tile then stays empty, and signer() gives it the single speck.
        if (!p.baie->horizontale) return;  // a side doorway has nothing over the hero
        const Couleur c = pierre();
        rect(0, 0, 16, 4, c);
        rect(0, 0, 16, 1, eclaircir(c, 30));
        rect(0, 4, 16, 1, trait);
    }

    void ouverture() {
        // A dark cave mouth in the rock: the arch above, the way in below.
        mur(tuile::Mur::Roche);
        // Four tiles make one mouth of 32 x 32: even numbers are the left half, and 534 and 535
        // the upper one. The arch is centred at the middle of the bottom edge, 13 wide to each
        // side and 26 high, so it covers columns 3 to 28 from row 6 down.
        const int m = n_ % 1000;
        const bool gauche = m % 2 == 0;
        const bool haut = m == 534 || m == 535;
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) {
                const double u = (i + (gauche ? 0 : 16) + 0.5 - 16) / 13.0, v = (j + (haut ? 0 : 16) + 0.5 - 32) / 26.0;
                if (u * u + v * v <= 1) pt(i, j, (u * u + v * v > 0.8) ? trait : rgb(14, 12, 14));
            }
    }

    void fissure() {
        // The number within the sheet tells a cracked floor, below 200, from a cracked wall, and
        // so picks what the crack is drawn over and the shade of its chipped edge.
        const bool surSol = n_ % 1000 < 200;
        if (surSol) solPropre();
        else murPropre();
        const Couleur fente = rgb(12, 10, 10), eclat = surSol ? eclaircir(dalle(), 40) : rgb(150, 140, 130);
        // A forked crack across the tile.
        const int chemin[][2] = {{3, 1}, {5, 4}, {4, 7}, {7, 9}, {6, 12}, {8, 15}};
        for (int k = 0; k + 1 < 6; ++k) {
            const int dx = chemin[k + 1][0] - chemin[k][0], dy = chemin[k + 1][1] - chemin[k][1];
            // No two points of the crack are more than 3 pixels apart in either direction, so six
            // steps leave no gap.
            for (int s = 0; s <= 6; ++s) {
                const int x = chemin[k][0] + dx * s / 6, y = chemin[k][1] + dy * s / 6;
                pt(x, y, fente), pt(x + 1, y, fente), pt(x + 2, y, eclat);
            }
        }
        for (int s = 0; s < 5; ++s) pt(7 + s, 9 - s / 2, fente), pt(7 + s, 10 - s / 2, eclat);
    }

    // ---- the lands' named tiles ---------------------------------------------------

    // A house door in its front wall, the left and right halves one door; open, a dark way in.
    void porteMaison() {
        int sorte = 0, moitie = 0;
        // Picks the table to search. The pair found there gives the kind of house, which sets the
        // wall and door colours, and which half of the door this is.
        const bool ouverte = tuile::estPorteMaison(n_, true);
        for (int k = 0; k < 3; ++k)
            for (int h = 0; h < 2; ++h)
                if ((ouverte ? tuile::portesOuvertes : tuile::portesMaison)[k][h] == n_) sorte = k, moitie = h;
        static const Couleur murs[3] = {{222, 204, 164}, {150, 146, 138}, {92, 78, 96}};
        static const Couleur bois[3] = {{132, 78, 38}, {60, 96, 72}, {70, 62, 66}};
        fond(murs[sorte]);
        rect(0, 0, 16, 2, eclaircir(murs[sorte], -60));
        const int x0 = moitie ? -4 : 4;  // the door spans x 4..27 of the two halves
        for (int j = 3; j < 16; ++j)
            for (int i = 0; i < 16; ++i) {
                const int X = i - x0;
                if (X < 0 || X > 23) continue;
                const bool bord = X == 0 || X == 23 || j == 3;
                Couleur c = ouverte ? rgb(16, 12, 14) : bois[sorte];
                if (!ouverte && (X == 11 || X == 12)) c = eclaircir(bois[sorte], -40);
                if (!ouverte && sorte == 2 && (j == 6 || j == 12)) c = rgb(120, 120, 130);
                pt(i, j, bord ? trait : c);
            }
        if (!ouverte) {
            const int bouton = moitie ? 3 : 12;
            rect(bouton, 9, 2, 2, or_);
        }
    }

    void piege() {
        if (n_ == tuile::ronces) {
            // Thorny brambles over withered ground.
            sol(tuile::Sol::Fane);
            const Couleur tige = rgb(84, 40, 44), epine = rgb(220, 200, 180);
            for (int k = 0; k < 3; ++k) {
                const int y = 3 + 5 * k;
                for (int x = 0; x < 16; ++x) pt(x, y + (x / 3 + k) % 2, tige);
                for (int x = 1 + k; x < 16; x += 4) pt(x, y - 1, epine), pt(x + 1, y + 2, epine);
            }
            return;
        }
        // Iron spikes set in stone.
        sol(tuile::Sol::Rocaille);
        for (int k = 0; k < 4; ++k) {
            const int x = 1 + 4 * (k % 2) + 7 * (k / 2) - (k / 2), y = 2 + 7 * (k % 2);
            for (int i = 0; i < 4; ++i) rect(x + i, y + 5 - i, 6 - 2 * i, 1, i == 3 ? couleur::blanc : rgb(150, 150, 160));
            rect(x, y + 6, 6, 1, trait);
        }
    }

    // The fixture: a carved stone seal across two tiles in a rock face; broken, its rubble.
    void scelle() {
        const bool brise = n_ == tuile::scelleBrise || n_ == tuile::scelleBrise + 1;
        // The two states each have a left and a right tile, so the distance from the first tile of
        // the tile's own state gives the half, 0 or 1.
        const int moitie = (n_ - (brise ? tuile::scelleBrise : tuile::scelle)) % 2;
        if (brise) {
            sol(tuile::Sol::Rocaille);
            for (int k = 0; k < 4; ++k) {
                const int x = hasard(12), y = hasard(12);
                ovale(x, y, 4, 3, rgb(110, 100, 120));
                pt(x + 1, y, rgb(170, 160, 180));
            }
            return;
        }
        mur(tuile::Mur::Roche);
        const Couleur pierre = rgb(150, 146, 160), rune = rgb(176, 90, 220);
        for (int j = 1; j < 16; ++j)
            for (int i = 0; i < 16; ++i) {
                // Column in the picture of both tiles. The slab runs from 2 to 29 and is outlined
                // at its two ends alone, so no line shows at the seam; column 13 of the right tile
                // is 29, the right outline.
                const int X = i + 16 * moitie;
                if (X < 2 || X > 29) continue;
                pt(i, j, (X == 2 || X == 29 || j == 1 || j == 15) ? trait : pierre);
            }
        // Half a ring of runes on each tile.
        for (int a = 0; a < 12; ++a) {
            const double t = (a * 15 + (moitie ? -90 : 90)) * M_PI / 180;
            pt((moitie ? 0 : 16) + (int)std::lround(6 * std::cos(t)) - (moitie ? 0 : 0), 8 + (int)std::lround(5 * std::sin(t)), rune);
        }
        rect(moitie ? 0 : 14, 6, 2, 5, rune);
    }

    void pancarteFixe() {
        if (n_ == tuile::panneauEau || n_ == tuile::panneauEau + 1) {
            // eau() takes its frame from this tile's own number, so the two sign tiles show the
            // water at two different moments.
            eau(tuile::Eau::Basse);
            pancarte(false);
            return;
        }
        if (n_ == tuile::comptoir) {
            // A counter of boards with a price board on it.
            sol(tuile::Sol::Planches);
            rect(0, 6, 16, 10, trait);
            rect(0, 7, 16, 8, rgb(150, 98, 52));
            rect(0, 7, 16, 1, rgb(196, 146, 90));
            rect(4, 1, 8, 6, trait), rect(5, 2, 6, 4, rgb(236, 220, 170));
            rect(6, 3, 4, 1, trait);
            return;
        }
        // A stone tablet.
        sol(n_ == tuile::stele ? tuile::Sol::Sable : tuile::Sol::Rocaille);
        pancarte(true);
    }
};

}  // namespace

// feuille runs from 0 to 4, the range of the shade tables. Each tile gets a fresh Peintre, so no
// random state or sheet number passes from one to the next.
void dessinerTuiles(Toile& t, int feuille) {
    for (int m = 0; m < 1000; ++m) Peintre(t, 1000 * feuille + m).peindre();
}
