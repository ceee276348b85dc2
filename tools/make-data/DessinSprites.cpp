// Enemy and person sheets: every cell the game reads holds a frame of the creature or person
// at the cell's size, facing the way its column says.
#include <vector>

#include "Calque.h"
#include "Creature.h"
#include "Dessins.h"
#include "Figure.h"
#include "Formes.h"
#include "Toile.h"

namespace {

using couleur::rgb;
using creature::Plan;
using figure::Coiffe;
using forme::Face;

const Couleur contour = {20, 14, 22};

// A block of equal cells. face >= 0 is the same facing for every cell; parColonne gives the
// facing by column (N, S, W, E); deuxColonnes marks column 0 north-west, column 1 south-east.
constexpr int parColonne = -1;
// Both markers are negative, which keeps them apart from the real facings that dessinerBloc takes
// as face >= 0.
constexpr int deuxColonnes = -2;

// x and y are the top-left corner of the block in sheet pixels and w and h the size of one cell,
// so the block covers colonnes * w by lignes * h. face holds a Face value or one of the two
// markers, hence the int.
struct Bloc {
    int x, y, w, h, colonnes, lignes, face;
};

// Gives peindre a fresh Calque for each cell with the cell's facing and frame number, then lays
// the result at its place in the sheet. peindre works in cell coordinates and need not know where
// the cell goes, which lets bodies, weapons and shadows share this loop.
template <class Peindre>
void dessinerBloc(Toile& t, const Bloc& b, Peindre peindre) {
    for (int j = 0; j < b.lignes; ++j)
        for (int i = 0; i < b.colonnes; ++i) {
            // The cast of i % 4 relies on Face numbering north, south, west and east 0 to 3 in
            // column order; with deuxColonnes, even columns face north-west and odd ones
            // south-east.
            Face f = b.face >= 0 ? (Face)b.face
                     : b.face == parColonne ? (Face)(i % 4)
                                            : (i % 2 ? forme::coinSE : forme::coinNO);
            Calque c(b.w, b.h);
            // The frame is the row, except in a block of several columns facing south, where the
            // frames run across: three columns and one row give images 0, 1 and 2. With facings in
            // columns, the cells of a row share one frame.
            peindre(c, f, b.colonnes == 1 || b.face != forme::sud ? j : i + j);
            c.poser(t, b.x + i * b.w, b.y + j * b.h, contour);
        }
}

// Derives cheveux from the skin, and bas and bottes from the clothes, each darker, so a kind needs
// just two main colours. Callers change single fields afterwards for what differs.
figure::Allure monstre(Couleur peau, Couleur habit, Coiffe coiffe, Couleur yeux = {250, 60, 40}) {
    figure::Allure a;
    a.peau = peau;
    a.cheveux = couleur::eclaircir(peau, -50);
    a.habit = habit;
    a.bas = couleur::eclaircir(habit, -30);
    a.bottes = couleur::eclaircir(habit, -70);
    a.yeux = yeux;
    a.accessoire = rgb(150, 150, 160);
    a.coiffe = coiffe;
    a.monstre = true;
    a.ceinture = false;
    return a;
}

// Starts from monstre with a helmet and yellow eyes, then brightens the accessory, adds shoulder
// pieces and switches the belt back on, which monstre had turned off. The armour is passed as the
// clothes colour, so bas and bottes follow it.
figure::Allure chevalier(Couleur armure, Couleur peau = {120, 130, 150}) {
    figure::Allure a = monstre(peau, armure, Coiffe::Casque, rgb(255, 220, 60));
    a.accessoire = couleur::eclaircir(armure, 30);
    a.epaules = true;
    a.ceinture = true;
    return a;
}

// What each enemy kind looks like.
creature::Modele modeleEnnemi(int id) {
    using creature::Modele;
    const Couleur rouge = {250, 60, 40}, jaune = {255, 220, 60}, noir = {20, 14, 20};
    // A Figure model carries the whole Allure; its habit, peau and yeux are repeated as the
    // model's own colours. plan leaves the Allure at its defaults, since these creatures are given
    // by a plan and three colours.
    auto fig = [](const figure::Allure& a) { return Modele{Plan::Figure, a.habit, a.peau, a.yeux, a}; };
    auto plan = [](Plan p, Couleur c, Couleur s, Couleur y) { return Modele{p, c, s, y, {}}; };
    figure::Allure a;
    switch (id) {
    case 1: a = monstre(rgb(120, 176, 70), rgb(130, 86, 50), Coiffe::Oreilles); return fig(a);
    // carrure is set after the helper returns, as neither monstre nor chevalier has a parameter
    // for it.
    case 2: a = monstre(rgb(150, 160, 90), rgb(96, 64, 44), Coiffe::Chauve); a.carrure = 1; return fig(a);
    case 3: return plan(Plan::Insecte, rgb(226, 96, 56), rgb(244, 150, 90), noir);
    case 4: return plan(Plan::Gelee, rgb(80, 206, 120), rgb(0, 0, 0), noir);
    case 5: a = chevalier(rgb(178, 52, 52)); return fig(a);
    case 6: return plan(Plan::Ver, rgb(206, 150, 92), rgb(176, 116, 70), rouge);
    case 7: return plan(Plan::Insecte, rgb(66, 86, 176), rgb(40, 50, 120), jaune);
    case 8: a = monstre(rgb(232, 228, 212), rgb(212, 206, 186), Coiffe::Crane); return fig(a);
    case 9: a = monstre(rgb(130, 172, 120), rgb(112, 110, 100), Coiffe::Cheveux); return fig(a);
    case 10: return plan(Plan::Tourelle, rgb(140, 140, 152), rgb(0, 0, 0), rouge);
    case 11: return plan(Plan::Plante, rgb(156, 70, 176), rgb(230, 200, 240), jaune);
    case 12: return plan(Plan::Spectre, rgb(196, 232, 242), rgb(0, 0, 0), rgb(80, 200, 255));
    case 13: return plan(Plan::Ailes, rgb(96, 62, 116), rgb(130, 90, 150), rouge);
    case 14: return plan(Plan::Serpent, rgb(96, 176, 64), rgb(220, 210, 90), jaune);
    case 15: a = chevalier(rgb(150, 160, 186)); a.carrure = 1; return fig(a);
    case 16: a = monstre(rgb(206, 126, 80), rgb(60, 110, 60), Coiffe::Capuche); return fig(a);
    case 17: return plan(Plan::Pics, rgb(110, 110, 130), rgb(0, 0, 0), rouge);
    case 18: return plan(Plan::Ailes, rgb(204, 64, 60), rgb(150, 40, 40), jaune);
    case 19: return plan(Plan::Spectre, rgb(110, 110, 130), rgb(0, 0, 0), jaune);
    case 20: return plan(Plan::Orbe, rgb(70, 120, 240), rgb(240, 120, 40), noir);
    case 21: return plan(Plan::Bete, rgb(146, 124, 112), rgb(200, 180, 170), noir);
    case 22: return plan(Plan::Spectre, rgb(206, 186, 244), rgb(0, 0, 0), rgb(255, 80, 160));
    case 23: return plan(Plan::Insecte, rgb(214, 172, 64), rgb(160, 120, 40), noir);
    case 24: return plan(Plan::Spectre, rgb(124, 84, 166), rgb(0, 0, 0), rouge);
    case 25: return plan(Plan::Bete, rgb(124, 126, 146), rgb(200, 200, 210), jaune);
    case 26: return plan(Plan::Flamme, rgb(250, 150, 50), rgb(255, 230, 120), noir);
    case 27: return plan(Plan::Gelee, rgb(156, 204, 64), rgb(0, 0, 0), noir);
    case 28: return plan(Plan::Golem, rgb(156, 124, 92), rgb(120, 96, 70), rgb(120, 240, 255));
    case 29: a = monstre(rgb(224, 214, 176), rgb(206, 196, 160), Coiffe::Chauve); return fig(a);
    case 30: a = monstre(rgb(150, 170, 150), rgb(112, 62, 176), Coiffe::Pointu, jaune); a.accessoire = rgb(80, 40, 130); a.robe = true; return fig(a);
    case 31: return plan(Plan::Oeil, rgb(220, 80, 104), rgb(240, 180, 40), noir);
    case 32: return plan(Plan::Plante, rgb(220, 60, 70), rgb(250, 220, 220), noir);
    case 33: a = monstre(rgb(62, 156, 124), rgb(90, 110, 80), Coiffe::Chauve, jaune); return fig(a);
    case 34: a = chevalier(rgb(90, 84, 100), rgb(124, 104, 154)); a.carrure = 1; return fig(a);
    case 35: return plan(Plan::Spectre, rgb(74, 86, 170), rgb(0, 0, 0), rgb(255, 240, 120));
    case 36: return plan(Plan::Tourelle, rgb(112, 112, 124), rgb(0, 0, 0), rgb(120, 255, 120));
    case 37: a = chevalier(rgb(96, 126, 70), rgb(186, 86, 72)); return fig(a);
    case 38: a = monstre(rgb(176, 124, 62), rgb(120, 70, 40), Coiffe::Chauve, jaune); return fig(a);
    case 39: a = chevalier(rgb(120, 90, 60), rgb(84, 126, 94)); a.carrure = 1; return fig(a);
    case 40: return plan(Plan::Insecte, rgb(96, 52, 116), rgb(160, 60, 90), rouge);
    case 41: a = monstre(rgb(206, 196, 166), rgb(70, 70, 90), Coiffe::Crane); return fig(a);
    case 42: return plan(Plan::Insecte, rgb(96, 136, 64), rgb(170, 130, 80), noir);
    case 43: a = chevalier(rgb(214, 174, 64)); a.carrure = 1; return fig(a);
    case 44: a = chevalier(rgb(70, 100, 186)); return fig(a);
    case 45: return plan(Plan::Dragon, rgb(72, 144, 84), rgb(60, 100, 70), jaune);
    case 46: a = chevalier(rgb(80, 156, 90)); return fig(a);
    case 47: a = chevalier(rgb(70, 112, 206)); return fig(a);
    case 48: a = chevalier(rgb(206, 70, 60)); return fig(a);
    case 49: return plan(Plan::Tourelle, rgb(92, 92, 112), rgb(0, 0, 0), rgb(255, 140, 40));
    case 50: return plan(Plan::Bete, rgb(156, 94, 52), rgb(220, 180, 120), rouge);
    case 51: return plan(Plan::Rocher, rgb(130, 120, 110), rgb(0, 0, 0), noir);
    case 52: return plan(Plan::Poule, rgb(248, 246, 236), rgb(220, 216, 200), noir);
    case 53: a = monstre(rgb(214, 64, 60), rgb(120, 30, 30), Coiffe::Cornes, jaune); return fig(a);
    case 54: return plan(Plan::Ailes, rgb(134, 92, 62), rgb(170, 120, 80), rouge);
    case 55: a = chevalier(rgb(112, 132, 104)); return fig(a);
    case 56: return plan(Plan::Spectre, rgb(176, 232, 176), rgb(0, 0, 0), rouge);
    case 57: a = monstre(rgb(206, 206, 224), rgb(96, 30, 54), Coiffe::Pointu, rouge); a.accessoire = rgb(60, 20, 40); a.robe = true; return fig(a);
    case 58: a = monstre(rgb(156, 72, 166), rgb(80, 30, 90), Coiffe::Cornes, jaune); return fig(a);
    case 59: return plan(Plan::Orbe, rgb(90, 220, 230), rgb(180, 250, 255), noir);
    case 60: a = chevalier(rgb(90, 92, 112)); a.carrure = 1; return fig(a);
    case 61: return plan(Plan::Barre, rgb(120, 110, 130), rgb(250, 80, 60), noir);
    case 62: a = chevalier(rgb(186, 112, 62)); return fig(a);
    case 63: return plan(Plan::Plante, rgb(120, 86, 50), rgb(90, 160, 60), rgb(255, 200, 40));
    case 64: return plan(Plan::Bete, rgb(146, 52, 52), rgb(70, 30, 30), jaune);
    case 65: return plan(Plan::Tourelle, rgb(176, 134, 72), rgb(0, 0, 0), rgb(120, 200, 255));
    case 66: return plan(Plan::Visage, rgb(126, 44, 146), rgb(0, 0, 0), rgb(255, 230, 60));
    case 67: return plan(Plan::Tentacule, rgb(126, 44, 146), rgb(170, 80, 180), noir);
    // Both ids share one look and also have identical entries in extras.
    case 68: case 69: return plan(Plan::Griffe, rgb(126, 44, 146), rgb(0, 0, 0), noir);
    case 71: a = monstre(rgb(196, 42, 52), rgb(90, 20, 30), Coiffe::Cornes, jaune); a.carrure = 1; a.epaules = true; a.accessoire = rgb(40, 20, 24); return fig(a);
    case 72: a = chevalier(rgb(60, 120, 160), rgb(100, 140, 180)); return fig(a);
    case 73: a = chevalier(rgb(176, 190, 220)); a.carrure = 1; return fig(a);
    case 74: a = chevalier(rgb(206, 150, 60)); a.carrure = 1; return fig(a);
    case 75: a = monstre(rgb(120, 200, 90), rgb(220, 180, 40), Coiffe::Pointu, rouge); a.accessoire = rgb(150, 60, 170); return fig(a);
    case 76: return plan(Plan::Dragon, rgb(206, 62, 44), rgb(140, 40, 30), jaune);
    // Ids with no case of their own, 70 for one, become a grey Gelee, so a new id draws something
    // visible before it gets its look.
    default: return plan(Plan::Gelee, rgb(200, 200, 200), rgb(0, 0, 0), noir);
    }
}

// Weapons held beside the body: a blade, or a spear for the first soldier.
void arme(Calque& c, Face f, bool lance) {
    const int w = c.largeur(), h = c.hauteur();
    const Couleur fer = rgb(214, 218, 230), bois = rgb(140, 92, 48), garde = rgb(230, 190, 60);
    const bool vertical = h > w;
    // l is the long side and e the short one, so a single loop draws upright and flat weapons
    // alike; the choice between the two point calls swaps the axes back.
    const int l = vertical ? h : w, e = vertical ? w : h;
    for (int k = 0; k < l; ++k) {
        // The tip takes a third of the length at the end the weapon points to: for l = 13 that is
        // k 0 to 3 facing north or west, and k 9 to 12 otherwise. A spear is iron there and wood
        // along the rest.
        const bool pointe = (f == forme::nord || f == forme::ouest) ? k < l / 3 : k >= l - l / 3;
        const Couleur col = lance ? (pointe ? fer : bois) : (pointe || k > 2 ? fer : bois);
        // A quarter of the width stays free on both sides: e = 5 paints 1 to 3 and e = 7 paints 1
        // to 5.
        for (int j = e / 4; j < e - e / 4; ++j) vertical ? c.point(j, k, col) : c.point(k, j, col);
    }
    if (!lance) {
        // The guard sits three pixels in from the end opposite the tip and spans the full width,
        // so it sticks out past the blade: for l = 15 it is at 11 or at 3.
        const int g = (f == forme::nord || f == forme::ouest) ? l - 4 : 3;
        for (int j = 0; j < e; ++j) vertical ? c.point(j, g, garde) : c.point(g, j, garde);
    }
}

// Cells outside an enemy's regular frames: weapons, shadows, second forms, base strips.
struct Extra {
    int id;
    Bloc bloc;
};

// Positions are sheet pixels, and the cells are laid in this order after the regular frames. For
// id 5 the two 13 x 5 weapons fill y 0 to 9 and the upright 5 x 13 pair starts at y 10, side by
// side at x 64 and 69.
const Extra extras[] = {
    {5, {64, 10, 5, 13, 1, 1, forme::nord}},   {5, {69, 10, 5, 13, 1, 1, forme::sud}},
    {5, {64, 0, 13, 5, 1, 1, forme::ouest}},   {5, {64, 5, 13, 5, 1, 1, forme::est}},
    {44, {88, 14, 7, 15, 1, 1, forme::nord}},  {44, {95, 14, 7, 15, 1, 1, forme::sud}},
    {44, {88, 0, 15, 7, 1, 1, forme::ouest}},  {44, {88, 7, 15, 7, 1, 1, forme::est}},
    {55, {88, 14, 7, 15, 1, 1, forme::nord}},  {55, {95, 14, 7, 15, 1, 1, forme::sud}},
    {55, {88, 0, 15, 7, 1, 1, forme::ouest}},  {55, {88, 7, 15, 7, 1, 1, forme::est}},
    {46, {88, 10, 5, 16, 1, 1, forme::nord}},  {46, {93, 10, 5, 16, 1, 1, forme::sud}},
    {46, {88, 0, 16, 5, 1, 1, forme::ouest}},  {46, {88, 5, 16, 5, 1, 1, forme::est}},
    {47, {88, 10, 5, 16, 1, 1, forme::nord}},  {47, {93, 10, 5, 16, 1, 1, forme::sud}},
    {47, {88, 0, 16, 5, 1, 1, forme::ouest}},  {47, {88, 5, 16, 5, 1, 1, forme::est}},
    {48, {88, 10, 5, 17, 1, 1, forme::nord}},  {48, {93, 10, 5, 17, 1, 1, forme::sud}},
    {48, {88, 0, 17, 5, 1, 1, forme::ouest}},  {48, {88, 5, 17, 5, 1, 1, forme::est}},
    {45, {0, 76, 48, 38, 3, 1, forme::sud}},   {45, {144, 76, 16, 10, 1, 1, forme::sud}},
    {50, {0, 113, 52, 42, 2, 1, forme::sud}},
    {51, {2, 22, 20, 6, 1, 1, forme::aucune}},
    {58, {29, 30, 12, 6, 1, 1, forme::aucune}}, {58, {28, 0, 14, 15, 1, 2, forme::sud}},
    {62, {14, 74, 24, 17, 1, 1, forme::sud}},  {62, {0, 74, 14, 16, 1, 1, forme::sud}},
    {63, {0, 68, 71, 60, 1, 1, forme::sud}},   {63, {0, 128, 82, 56, 1, 2, forme::sud}},
    {66, {0, 124, 96, 16, 4, 1, forme::aucune}},
    {68, {26, 0, 41, 40, 1, 1, forme::sud}},   {68, {67, 0, 27, 40, 1, 1, forme::sud}},
    {68, {95, 0, 80, 63, 1, 1, forme::sud}},   {68, {0, 63, 32, 16, 4, 1, forme::aucune}},
    {69, {26, 0, 41, 40, 1, 1, forme::sud}},   {69, {67, 0, 27, 40, 1, 1, forme::sud}},
    {69, {95, 0, 80, 63, 1, 1, forme::sud}},   {69, {0, 63, 32, 16, 4, 1, forme::aucune}},
    {75, {0, 216, 24, 15, 1, 1, forme::sud}},  {75, {76, 0, 37, 43, 1, 6, forme::sud}},
    {75, {113, 0, 40, 44, 1, 5, forme::nord}}, {75, {153, 0, 39, 36, 1, 5, forme::ouest}},
    {75, {192, 0, 39, 36, 1, 5, forme::est}},
};

}  // namespace

// Paints the regular frames from the inventory entries with this id, then the extra cells, with
// one model for all body frames so that an enemy's forms match. An id with no entry in either list
// leaves the sheet unchanged.
void dessinerEnnemi(Toile& t, int id) {
    const creature::Modele m = modeleEnnemi(id);
    auto corps = [&m](Calque& c, Face f, int image) { creature::dessiner(c, m, f, image); };
    for (const inventaire::FeuilleEnnemi& e : inventaire::feuillesEnnemis()) {
        if (e.id != id) continue;
        Bloc b = {0, 0, e.l, e.h, 1, 1, forme::sud};
        switch (e.disposition) {
        case 0: b.colonnes = 4, b.lignes = e.images, b.face = parColonne; break;
        // The facing stays south here, so dessinerBloc numbers the frames by column.
        case 1: b.colonnes = e.images; break;
        case 2: b.colonnes = 2, b.lignes = e.images, b.face = deuxColonnes; break;
        default: b.lignes = e.images; break;
        }
        dessinerBloc(t, b, corps);
    }
    // Thin extra cells are weapons, those facing nowhere are shadows and bases, the others
    // more frames of the same creature.
    for (const Extra& x : extras) {
        if (x.id != id) continue;
        const Bloc& b = x.bloc;
        if (b.w <= 7 || b.h <= 7) {
            // Id 5 carries the spear and others get the blade; the frame number is ignored because
            // a weapon has one image.
            dessinerBloc(t, b, [id](Calque& c, Face f, int) { arme(c, f, id == 5); });
        } else if (b.face == forme::aucune) {
            dessinerBloc(t, b, [](Calque& c, Face, int) {
                c.ellipse(0, 0, c.largeur(), c.hauteur(), rgb(40, 36, 44));
            });
        } else {
            // The frame number restarts at 0 in each block, so extra rows run through the
            // creature's frames from the beginning.
            dessinerBloc(t, b, corps);
        }
    }
}

void dessinerMurMobile(Toile& t) {
    // Two stone walls that close in: drawn without a key, so the whole sheet is opaque.
    const Couleur pierre = couleur::rgb(120, 104, 90), joint = couleur::rgb(60, 50, 44);
    // The stone colour goes down first over the full size, so pixels no joint touches are opaque
    // too.
    t.rectangle(0, 0, t.largeur(), t.hauteur(), pierre);
    // Courses are 8 pixels high: seven of stone and a joint at y + 7. Upright joints stand 16
    // apart and shift by 8 on odd courses, at x 0, 16 for y = 0 and x 8, 24 for y = 8, so they
    // never line up from one course to the next.
    for (int y = 0; y < t.hauteur(); y += 8) {
        t.rectangle(0, y + 7, t.largeur(), 1, joint);
        for (int x = (y / 8 % 2) * 8; x < t.largeur(); x += 16) t.rectangle(x, y, 1, 7, joint);
    }
}
