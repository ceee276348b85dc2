// Item sheets: the items on the ground (objet/objets), the item and equipment icons of the
// head-up display and pause menu (statut/inventaire, statut/objets) and what the hero holds
// (taven/objets: bows, rods, hammer, the line's head, carried objects and their shards).
#include <cmath>

#include "Calque.h"
#include "Dessins.h"
#include "Objets.h"
#include "Toile.h"

namespace {

using objet::Sorte;
using couleur::rgb;

// Handed to every poser call on a layer in this file; the line's head is drawn without it.
const Couleur contour = {24, 18, 22};

// One cell to draw: its place and size in sheet pixels, and what goes in it. variante is only
// passed on to objet::dessiner, and its range depends on sorte: Epee takes 1 to 5 and 9 here,
// while many kinds just use 0.
struct Case {
    int x, y, w, h;
    Sorte sorte;
    int variante;
};

// Draws into a layer of exactly the cell's size and then lays it on the sheet, so the same sorte
// can be asked for at several sizes, as the shards are at 16, 24 and 32 pixels.
void poser(Toile& t, const Case& k) {
    Calque c(k.w, k.h);
    objet::dessiner(c, k.sorte, k.variante);
    c.poser(t, k.x, k.y, contour);
}

// objet/objets.png: the cells the items on the ground, the found-item poses and the shops read.
const Case casesSol[] = {
    {0, 0, 16, 16, Sorte::Bombe, 0},        {16, 0, 16, 16, Sorte::CleBoss, 0},    {32, 0, 16, 16, Sorte::Cle, 0},
    {48, 0, 16, 16, Sorte::Carte, 0},       {64, 0, 16, 16, Sorte::Receptacle, 0}, {80, 0, 16, 16, Sorte::QuartCoeur, 0},
    {96, 0, 16, 16, Sorte::Boussole, 0},    {128, 0, 16, 16, Sorte::Lanterne, 0},  {144, 0, 16, 16, Sorte::BaguetteFeu, 0},
    {176, 0, 16, 16, Sorte::Lettre, 0},     {192, 0, 16, 16, Sorte::Lettre, 1},    {208, 0, 16, 16, Sorte::GantsOr, 0},
    {0, 17, 16, 16, Sorte::Rubis, 0},       {16, 17, 16, 16, Sorte::Rubis, 10},    {32, 17, 16, 16, Sorte::Rubis, 20},
    {48, 17, 16, 16, Sorte::Rubis, 1},      {64, 17, 16, 16, Sorte::Rubis, 11},    {80, 17, 16, 16, Sorte::Rubis, 21},
    {96, 17, 16, 16, Sorte::Epee, 1},       {112, 17, 16, 16, Sorte::Gants, 0},    {128, 17, 16, 16, Sorte::Palmes, 0},
    {144, 17, 16, 16, Sorte::BaguetteGlace, 0}, {192, 17, 16, 16, Sorte::Lettre, 2}, {208, 17, 16, 16, Sorte::FlechesArgent, 0},
    {0, 34, 16, 16, Sorte::Rubis, 2},       {16, 34, 16, 16, Sorte::Rubis, 12},    {32, 34, 16, 16, Sorte::Rubis, 22},
    {48, 34, 16, 16, Sorte::Coeur, 0},      {64, 34, 16, 16, Sorte::Fleches, 0},   {80, 34, 16, 16, Sorte::PetiteMagie, 0},
    {96, 34, 16, 16, Sorte::GrandeMagie, 0}, {112, 34, 16, 16, Sorte::Grappin, 0}, {128, 34, 16, 16, Sorte::Marteau, 0},
    {144, 34, 16, 16, Sorte::Arc, 0},       {192, 34, 16, 16, Sorte::Lettre, 3},   {208, 34, 16, 16, Sorte::Bottes, 0},
    {128, 51, 18, 16, Sorte::Cotte, 0},     {146, 51, 18, 16, Sorte::CotteOr, 0},  {164, 52, 16, 16, Sorte::ArcArgent, 0},
    {180, 51, 14, 16, Sorte::Tidewhistle, 0}, {194, 51, 14, 16, Sorte::Masque, 0}, {208, 52, 16, 16, Sorte::SacBombes, 0},
    {0, 69, 8, 16, Sorte::Epee, 5},         {9, 72, 6, 13, Sorte::Epee, 1},        {16, 75, 8, 10, Sorte::Bouclier, 1},
    {24, 69, 16, 16, Sorte::Bouteille, 0},  {40, 69, 16, 16, Sorte::PotionRouge, 0}, {56, 69, 16, 16, Sorte::PotionVerte, 0},
    {72, 69, 16, 16, Sorte::PotionBleue, 0}, {121, 69, 8, 16, Sorte::Epee, 3},     {129, 69, 8, 16, Sorte::Epee, 4},
    {137, 69, 8, 16, Sorte::Epee, 5},       {113, 69, 8, 16, Sorte::Epee, 2},      {89, 69, 14, 16, Sorte::Bouclier, 2},
    {106, 69, 14, 16, Sorte::Bouclier, 3},  {145, 68, 16, 16, Sorte::MasqueMaudit, 0}, {160, 0, 16, 22, Sorte::Dawnbrand, 0},
    {166, 26, 26, 25, Sorte::Ulmarch, 0},
};

// statut/inventaire.png (16 x 17 cells) and statut/objets.png (16 x 16 cells), on the menus' ground.
const Case casesInventaire[] = {
    {0, 0, 16, 17, Sorte::ArcArgent, 0},   {16, 0, 16, 17, Sorte::Grappin, 0},   {32, 0, 16, 17, Sorte::Bombe, 0},
    {0, 17, 16, 17, Sorte::BaguetteFeu, 0}, {16, 17, 16, 17, Sorte::BaguetteGlace, 0}, {32, 17, 16, 17, Sorte::Lanterne, 0},
    {0, 34, 16, 17, Sorte::Marteau, 0},    {16, 34, 16, 17, Sorte::Palmes, 0},    {32, 34, 16, 17, Sorte::GantsOr, 0},
    {0, 51, 16, 17, Sorte::PotionRouge, 0}, {16, 51, 16, 17, Sorte::PotionVerte, 0}, {32, 51, 16, 17, Sorte::PotionBleue, 0},
    {0, 68, 16, 17, Sorte::Bouteille, 0},  {16, 68, 16, 17, Sorte::Graal, 0},     {32, 68, 16, 17, Sorte::GraalEteint, 0},
    {0, 85, 16, 17, Sorte::Tidewhistle, 0}, {16, 85, 16, 17, Sorte::MasqueMaudit, 0}, {32, 85, 16, 17, Sorte::Gants, 0},
    {0, 102, 16, 17, Sorte::Masque, 0},    {16, 102, 16, 17, Sorte::Arc, 0},
};

// Positions are absolute, not computed from the order of the entries: the columns step by 16 up to
// x = 112, then jump to 162. Epee 9 and Bouclier 9 each appear in two cells, so a change to either
// drawing shows in both.
const Case casesEquipement[] = {
    {0, 0, 16, 16, Sorte::Epee, 1},       {16, 0, 16, 16, Sorte::Epee, 2},     {32, 0, 16, 16, Sorte::Epee, 3},
    {48, 0, 16, 16, Sorte::Epee, 4},      {64, 0, 16, 16, Sorte::Epee, 5},     {80, 0, 16, 16, Sorte::Bottes, 0},
    {96, 0, 16, 16, Sorte::Bouclier, 9},  {112, 0, 16, 16, Sorte::Epee, 9},    {162, 0, 16, 16, Sorte::Epee, 9},
    {0, 16, 16, 16, Sorte::Bouclier, 1},  {16, 16, 16, 16, Sorte::Bouclier, 2}, {32, 16, 16, 16, Sorte::Bouclier, 3},
    {48, 16, 16, 16, Sorte::Tunique, 1},  {64, 16, 16, 16, Sorte::Tunique, 2}, {80, 16, 16, 16, Sorte::Tunique, 3},
    {96, 16, 16, 16, Sorte::Tunique, 9},  {112, 16, 16, 16, Sorte::SacBombes, 0}, {162, 16, 16, 16, Sorte::Bouclier, 9},
};

// A bow held toward direction d (N S W E): the arc ahead, the string behind, drawn back once
// the arrow is nocked.
void arc(Calque& c, int d, bool tire) {
    const Couleur b = rgb(170, 110, 50), corde = rgb(240, 240, 230), fleche = rgb(200, 200, 210);
    // Walks along the bow one pixel column at a time, leaving the first and last columns of the
    // cell empty. t goes from -0.87 to 0.87 and is close to 0 at the grip.
    for (int k = 1; k < 15; ++k) {
        const double t = (k - 7.5) / 7.5;
        const int a = 4 + (int)std::lround((1 - t * t) * -3), s = tire ? 10 : 7;
        // (u along the bow, v toward the facing)
        auto pt = [&](int u, int v, Couleur col) {
            // Turns one drawing into four: u and v are swapped for west and east, and v is
            // mirrored with 15 - v for north and west. The 15 is the last pixel of a 16-pixel
            // cell, so a new cell size means changing it too.
            switch (d) {
            case 0: c.point(u, 15 - v, col); break;
            case 1: c.point(u, v, col); break;
            case 2: c.point(15 - v, u, col); break;
            default: c.point(v, u, col); break;
            }
        };
        pt(k, a + 8, b), pt(k, a + 7, b);
        // The two tips get wood only; the string runs between them.
        if (k == 1 || k == 14) continue;
        // At rest s - 7 is 0 and the string is straight at v = 8. Drawn, s is 10 and the string
        // bends back to a point: at k = 7 the shift is 0.93 * 3, rounded to 3, giving v = 5, while
        // at k = 2 it is only 1.
        const int sv = 8 - (int)std::lround((1 - std::fabs(t)) * (s - 7));
        // With the present values sv stays between 5 and 8, so the clamp matters only if the draw
        // length is raised.
        pt(k, std::max(2, std::min(13, sv)), corde);
        // The arrow is two pixels wide, so one pass at k = 7 paints columns 7 and 8 together.
        if (tire && k == 7) {
            for (int v = 3; v < 15; ++v) pt(7, v, fleche), pt(8, v, fleche);
        }
    }
}

// A rod or the hammer in a 14 x 14 cell, pointing at angle a (degrees, 0 east, 90 north).
void outil(Calque& c, double a, Couleur manche, Couleur bout, bool marteau) {
    // Sheet rows grow downward, hence the minus sign that makes 90 degrees point up. The handle
    // runs from 6 pixels behind the centre (7, 7) to 5 pixels ahead: at 90 degrees, from (7, 13)
    // to (7, 2).
    const double r = a * M_PI / 180, dx = std::cos(r), dy = -std::sin(r);
    const int x0 = (int)std::lround(7 - dx * 6), y0 = (int)std::lround(7 - dy * 6);
    const int x1 = (int)std::lround(7 + dx * 5), y1 = (int)std::lround(7 + dy * 5);
    for (int i = 0; i < 2; ++i) c.ligne(x0 + i * (dy != 0), y0 + i * (dy == 0), x1 + i * (dy != 0), y1 + i * (dy == 0), manche);
    if (marteau) {
        // (px, py) is the handle's direction turned a quarter and scaled to 3, so the head lies
        // across the end. At 90 degrees it is (3, 0), and the integer division puts the five blobs
        // at offsets -3, -1, 0, 1 and 3.
        const int px = (int)std::lround(-dy * 3), py = (int)std::lround(dx * 3);
        for (int k = -2; k <= 2; ++k) c.ellipse(x1 + px * k / 2 - 1, y1 + py * k / 2 - 1, 3, 3, bout);
        c.point(x1, y1, rgb(220, 224, 236));
    } else {
        // The 5-pixel ball is centred on the end of the handle, with its glint one pixel up and to
        // the left.
        c.ellipse(x1 - 2, y1 - 2, 5, 5, bout);
        c.point(x1 - 1, y1 - 1, rgb(255, 255, 255));
    }
}

// Fills a sheet packed by fixed coordinates, so moving or enlarging one block can overwrite its
// neighbour. Bows take the top 32 rows, the rods rows 32 to 73, and the hammer starts at row 74
// with the line's head and the shards to its right.
void tavenObjets(Toile& t) {
    for (int d = 0; d < 4; ++d)
        for (int b = 0; b < 2; ++b) {
            Calque c(16, 16);
            arc(c, d, b == 1);
            c.poser(t, 16 * d, 16 * b, contour);
        }
    // Angles by facing (N S W E) and swing step: raised, halfway, struck.
    static const double angles[4][3] = {{90, 135, 180}, {90, 0, -90}, {90, 180, 225}, {90, 0, -45}};
    for (int d = 0; d < 4; ++d)
        for (int k = 0; k < 3; ++k) {
            // Each tool has a block of four facings by three swing steps in 14-pixel cells. The
            // blocks start at (0, 32), (56, 32) and (0, 74), the second being 4 * 14 = 56 pixels
            // across.
            const struct {
                int x, y;
                Couleur manche, bout;
                bool marteau;
            } outils[] = {{14 * d, 32 + 14 * k, rgb(150, 60, 40), rgb(250, 90, 40), false},
                          {56 + 14 * d, 32 + 14 * k, rgb(80, 90, 150), rgb(140, 220, 255), false},
                          {14 * d, 74 + 14 * k, rgb(150, 96, 48), rgb(120, 124, 136), true}};
            for (const auto& o : outils) {
                Calque c(14, 14);
                outil(c, angles[d][k], o.manche, o.bout, o.marteau);
                c.poser(t, o.x, o.y, contour);
            }
        }
    // The line's head: south, west, east.
    const Couleur crochet = rgb(214, 218, 230);
    // The three heads share the narrow strip of columns 56 to 63, rows 74 to 89, between the
    // hammer block and the smallest shards.
    t.rectangle(57, 74, 2, 5, crochet), t.rectangle(56, 79, 4, 3, crochet);
    t.rectangle(59, 83, 5, 2, crochet), t.rectangle(56, 82, 3, 4, crochet);
    t.rectangle(56, 87, 5, 2, crochet), t.rectangle(61, 86, 3, 4, crochet);
    // Carried objects, by kind: pot, small stone, stone, sign, barrel, heavy stone.
    const Sorte portes[6] = {Sorte::Pot, Sorte::Caillou, Sorte::Pierre, Sorte::Pancarte, Sorte::Tonneau, Sorte::PierreLourde};
    // One 16-pixel row per kind in the column at x = 112, so the order of portes fixes which row
    // holds which object.
    for (int k = 0; k < 6; ++k) poser(t, {112, 16 * k, 16, 16, portes[k], 0});
    // A thrown object breaking: ever wider shards.
    poser(t, {64, 74, 16, 16, Sorte::Eclats, 0});
    // Starts at row 90, just below the last head, and ends at column 79, just before the widest
    // shards.
    poser(t, {56, 90, 24, 24, Sorte::Eclats, 0});
    poser(t, {80, 74, 32, 32, Sorte::Eclats, 0});
}

}  // namespace

void dessinerObjets(Toile& t, int feuille) {
    // Takes a half-open range, as std::begin and std::end give it, and draws in table order, so
    // where two cells overlap the later entry ends on top.
    auto tout = [&t](const Case* debut, const Case* fin) {
        for (const Case* k = debut; k != fin; ++k) poser(t, *k);
    };
    switch (feuille) {
    case 0:
        tout(std::begin(casesSol), std::end(casesSol));
        // Eight cells end at x = 127, right before the table's entry at (128, 51). Here k is both
        // the column and the variante, so each cell shows a different step.
        for (int k = 0; k < 8; ++k) poser(t, {16 * k, 51, 16, 16, Sorte::Graal, k});  // the graal shining
        break;
    case 1:
        // The fill covers the whole sheet and so must come before the icons. Sheet 0 gets no such
        // fill and keeps the ground it came with.
        t.rectangle(0, 0, t.largeur(), t.hauteur(), couleur::fondMenu);
        tout(std::begin(casesInventaire), std::end(casesInventaire));
        break;
    case 2:
        t.rectangle(0, 0, t.largeur(), t.hauteur(), couleur::fondMenu);
        tout(std::begin(casesEquipement), std::end(casesEquipement));
        break;
    // Every number other than 0, 1 and 2 ends up here.
    default: tavenObjets(t); break;
    }
}
