// The pictures of the map screen drawn from the zone maps themselves: the
// world picture from the lands' maps, each at its patch and scale, and each
// dungeon floor's plan and cover from its rooms, one 16 x 16 cell a room.
// What the player sees on the map is the ground he walks.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CartesGenerees.h"
#include "Dessins.h"
#include "Formes.h"
#include "Styles.h"
#include "Toile.h"
#include "level/Donjons.h"
#include "level/Terres.h"

namespace {

using couleur::rgb;
using inventaire::Dessin;

// What a tile is, read from its wall codes and ground tile.
enum class Sorte { sol, detail, mur, eau, corniche, seuil };

const int murLibre = 0, murCorniche = 4, murEau = 12;
const int seuil = 41;   // an entrance's floor outdoors

// A zone map as make-data wrote it: per tile the ground tile and its four wall quarters.
struct Grille {
    int colonnes = 0, lignes = 0;
    std::vector<Sorte> sortes;

    Sorte sorte(int c, int r) const {
        if (c < 0 || r < 0 || c >= colonnes || r >= lignes) return Sorte::mur;
        return sortes[c * lignes + r];
    }
};

Sorte lireSorte(int zone, int tuile, const int q[4]) {
    bool libre = true, eau = false, corniche = false;
    for (int k = 0; k < 4; k++) {
        libre = libre && q[k] == murLibre;
        eau = eau || q[k] == murEau;
        corniche = corniche || q[k] == murCorniche;
    }
    if (eau) return Sorte::eau;
    if (corniche) return Sorte::corniche;
    if (!libre) return Sorte::mur;
    if (zone <= 14) return tuile == seuil ? Sorte::seuil : Sorte::sol;
    return styles::estSol(zone, tuile) ? Sorte::sol : Sorte::detail;
}

const Grille& grille(int zone) {
    static std::map<int, Grille> grilles;
    auto trouvee = grilles.find(zone);
    if (trouvee != grilles.end()) return trouvee->second;
    Grille& g = grilles[zone];
    std::istringstream in(carteGeneree(zone));
    int largeur = 0, hauteur = 0;
    if (!(in >> largeur >> hauteur)) return g;
    g.colonnes = largeur / 16;
    g.lignes = hauteur / 16;
    g.sortes.assign((size_t)g.colonnes * g.lignes, Sorte::mur);
    for (Sorte& s : g.sortes) {
        int tuile, q[4];
        if (!(in >> tuile >> q[0] >> q[1] >> q[2] >> q[3])) break;
        s = lireSorte(zone, tuile, q);
    }
    return g;
}

Couleur couleurDehors(Sorte s) {
    switch (s) {
    case Sorte::sol: return rgb(92, 164, 72);
    case Sorte::seuil: return rgb(196, 172, 112);
    case Sorte::mur: return rgb(34, 96, 44);
    case Sorte::eau: return rgb(52, 112, 188);
    case Sorte::corniche: return rgb(140, 108, 64);
    default: return rgb(120, 180, 90);
    }
}

Couleur couleurDedans(Sorte s) {
    switch (s) {
    case Sorte::sol: return rgb(204, 184, 128);
    case Sorte::detail: return rgb(244, 232, 200);
    case Sorte::eau: return rgb(60, 130, 180);
    default: return rgb(92, 62, 34);
    }
}

const Couleur mer = rgb(24, 52, 96);

void monde(Toile& t) {
    t.rectangle(0, 0, t.largeur(), t.hauteur(), mer);
    for (const terres::Terre& p : terres::terres()) {
        const Grille& g = grille(p.zone);
        const int l = g.colonnes * p.a / p.b, h = g.lignes * p.c / p.d;
        for (int u = 0; u < l; u++)
            for (int v = 0; v < h; v++)
                t.point(p.x0 + u, p.y0 + v, couleurDehors(g.sorte(u * p.b / p.a, v * p.d / p.c)));
    }
}

// Each room in miniature: its 20 x 15 tiles sampled into the 16 x 16 cell,
// so walls, openings, water and stairs stand where they are.
void plan(Toile& t, const donjons::Plan& p) {
    const Grille& g = grille(p.zone);
    const int k = donjons::cellule, tc = donjons::largeurSalle / 16, tl = donjons::hauteurSalle / 16;
    for (int i = 0; i < p.colonnes; i++)
        for (int j = 0; j < p.lignes; j++)
            for (int u = 0; u < k; u++)
                for (int v = 0; v < k; v++) {
                    const int c = (p.c0Dessin() + i) * tc + u * tc / k, r = (p.r0Dessin() + j) * tl + v * tl / k;
                    t.point(k * i + u, k * j + v, couleurDedans(g.sorte(c, r)));
                }
}

void couverture(Toile& t) {
    const int k = donjons::cellule;
    for (int y = 0; y < t.hauteur(); y += k)
        for (int x = 0; x < t.largeur(); x += k) {
            t.rectangle(x, y, k, k, rgb(44, 44, 52));
            t.contour(x, y, k, k, rgb(24, 24, 30));
            t.rectangle(x + 7, y + 5, 2, 4, rgb(80, 80, 92));
            t.rectangle(x + 7, y + 10, 2, 2, rgb(80, 80, 92));
        }
}

// A sunken panel.
void panneau(Toile& t, int x, int y, int w, int h) {
    t.rectangle(x, y, w, h, rgb(26, 24, 40));
    t.contour(x, y, w, h, rgb(150, 132, 90));
    t.contour(x + 1, y + 1, w - 2, h - 2, rgb(70, 60, 44));
}

// The dungeon page: a band for the name, the floor column, the plan and the items.
void pageDonjon(Toile& t) {
    for (int y = 0; y < t.hauteur(); y++)
        for (int x = 0; x < t.largeur(); x++)
            t.point(x, y, ((x / 8 + y / 8) % 2) ? rgb(52, 46, 70) : rgb(48, 42, 64));
    panneau(t, 116, 18, 172, 24);   // the name at (128, 25)
    panneau(t, 18, 56, 72, 96);     // floors 2 to -2 at x 40, the head at 25, the boss mark at 76
    panneau(t, 120, 56, 192, 176);  // every plan lies in here
    panneau(t, 22, 186, 68, 28);    // map, compass and boss key at y 192
}

// The hero's head, 14 x 12 over the see-through blue.
void tete(Toile& t) {
    forme::ellipse(t, 1, 1, 12, 11, rgb(236, 196, 150));
    t.rectangle(2, 0, 10, 4, rgb(120, 70, 30));
    t.rectangle(1, 2, 2, 4, rgb(120, 70, 30));
    t.rectangle(11, 2, 2, 4, rgb(120, 70, 30));
    t.rectangle(4, 6, 2, 2, couleur::noir);
    t.rectangle(8, 6, 2, 2, couleur::noir);
}

}  // namespace

bool dessinerCarte(Toile& t, const inventaire::Image& im) {
    switch (im.dessin) {
    case Dessin::Monde: monde(t); return true;
    case Dessin::PageDonjon: pageDonjon(t); return true;
    case Dessin::Tete: tete(t); return true;
    default: break;
    }
    const donjons::Plan* p = donjons::plan(im.a, im.b);
    if (!p) return false;
    if (im.dessin == Dessin::Plan) plan(t, *p);
    else couverture(t);
    return true;
}
