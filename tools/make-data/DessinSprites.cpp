// Character sheets: every cell the game reads is an outlined silhouette of the cell's size in
// the sheet's own hue, marked on the side it faces.
#include <vector>

#include "Dessins.h"
#include "Formes.h"
#include "Toile.h"

namespace {

using forme::Face;

// A block of equal cells. face >= 0 is the same facing for every cell; parColonne gives the
// facing by column (N, S, W, E); deuxColonnes marks column 0 north-west, column 1 south-east.
constexpr int parColonne = -1;
constexpr int deuxColonnes = -2;

struct Bloc {
    int x, y, w, h, colonnes, lignes, face;
};

void dessinerBloc(Toile& t, const Bloc& b, Couleur c) {
    for (int j = 0; j < b.lignes; ++j)
        for (int i = 0; i < b.colonnes; ++i) {
            Face f = b.face >= 0 ? (Face)b.face
                     : b.face == parColonne ? (Face)(i % 4)
                                            : (i % 2 ? forme::coinSE : forme::coinNO);
            forme::silhouette(t, b.x + i * b.w, b.y + j * b.h, b.w, b.h, c, f, b.colonnes == 1 ? j : i + j);
        }
}

// The hero's sheet: each pose family the game reads, with its cell size and facing.
const Bloc blocsHeros[] = {
    {0, 0, 16, 24, 4, 9, parColonne},     // stand and walk
    {64, 0, 16, 24, 4, 5, parColonne},    // sword slash
    {64, 120, 16, 24, 4, 3, parColonne},  // spin poses
    {64, 192, 16, 24, 4, 1, parColonne},  // hurt
    {128, 0, 16, 24, 4, 5, parColonne},   // charged walk
    {128, 120, 16, 24, 4, 3, parColonne}, // bow
    {128, 192, 16, 24, 4, 1, parColonne}, // grappling line, lantern
    {192, 0, 16, 24, 4, 3, parColonne},   // rods, hammer
    {192, 72, 16, 24, 1, 5, forme::nord}, // treading water, swimming
    {208, 72, 16, 24, 1, 5, forme::sud},
    {224, 72, 24, 24, 1, 5, forme::ouest},
    {248, 72, 24, 24, 1, 5, forme::est},
    {192, 200, 24, 16, 1, 1, forme::sud}, // dead
    {216, 194, 22, 22, 6, 1, forme::sud}, // falling
    {256, 0, 16, 24, 1, 3, forme::sud},   // drinking, found poses
    {272, 0, 16, 24, 1, 7, forme::nord},  // lifting and carrying
    {288, 0, 16, 24, 1, 7, forme::sud},
    {304, 0, 24, 24, 1, 7, forme::ouest},
    {328, 0, 24, 24, 1, 7, forme::est},
    {352, 0, 16, 24, 4, 5, parColonne},   // pushing
    {352, 120, 16, 24, 4, 3, parColonne}, // rabbit
};

// Cells outside an enemy's regular frames: weapons, shadows, second forms, base strips.
struct Extra {
    int id;
    Bloc bloc;
};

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

void dessinerHeros(Toile& t, int tunique) {
    // Green, blue-grey and red tunics; the cursed form in dark purple.
    const Couleur c = tunique == 1   ? couleur::rgb(70, 170, 70)
                      : tunique == 2 ? couleur::rgb(80, 130, 200)
                      : tunique == 3 ? couleur::rgb(200, 70, 60)
                                     : couleur::rgb(110, 50, 130);
    for (const Bloc& b : blocsHeros) dessinerBloc(t, b, c);
}

void dessinerEnnemi(Toile& t, int id) {
    const Couleur c = couleur::teinte(couleur::teinteNumero(id), 0.75, 0.85);
    for (const inventaire::FeuilleEnnemi& e : inventaire::feuillesEnnemis()) {
        if (e.id != id) continue;
        Bloc b = {0, 0, e.l, e.h, 1, 1, forme::sud};
        switch (e.disposition) {
        case 0: b.colonnes = 4, b.lignes = e.images, b.face = parColonne; break;
        case 1: b.colonnes = e.images; break;
        case 2: b.colonnes = 2, b.lignes = e.images, b.face = deuxColonnes; break;
        default: b.lignes = e.images; break;
        }
        dessinerBloc(t, b, c);
    }
    for (const Extra& x : extras)
        if (x.id == id) dessinerBloc(t, x.bloc, couleur::eclaircir(c, -30));
}

void dessinerPersonnage(Toile& t, int id) {
    // People in paler hues than the enemies, so the two never look alike.
    const Couleur c = couleur::teinte(couleur::teinteNumero(id) + 60, 0.45, 0.95);
    for (const inventaire::FeuillePersonnage& p : inventaire::feuillesPersonnages()) {
        if (p.id != id) continue;
        Bloc b = {0, 0, p.l, p.h, 1, p.lignes, forme::sud};
        if (p.mode == 0) b.colonnes = 4, b.face = parColonne;
        if (p.mode == 2) b.colonnes = 2, b.face = deuxColonnes;
        dessinerBloc(t, b, c);
    }
}

void dessinerMurMobile(Toile& t) {
    // Two stone walls that close in: drawn without a key, so the whole sheet is opaque.
    const Couleur pierre = couleur::rgb(120, 104, 90), joint = couleur::rgb(60, 50, 44);
    t.rectangle(0, 0, t.largeur(), t.hauteur(), pierre);
    for (int y = 0; y < t.hauteur(); y += 8) {
        t.rectangle(0, y + 7, t.largeur(), 1, joint);
        for (int x = (y / 8 % 2) * 8; x < t.largeur(); x += 16) t.rectangle(x, y, 1, 7, joint);
    }
}
