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
#include "Sorties.h"
#include "Styles.h"
#include "Tuiles.h"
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

Couleur couleurDedans(Sorte s) {
    switch (s) {
    case Sorte::sol: return rgb(204, 184, 128);
    case Sorte::detail: return rgb(244, 232, 200);
    case Sorte::eau: return rgb(60, 130, 180);
    default: return rgb(92, 62, 34);
    }
}

const Couleur mer = rgb(24, 52, 96);

// What the world picture shows of a land's cell, the strongest first: where
// several cells fall on one pixel, the strongest wins, so that roads, water
// and houses stay seen at a small scale.
enum class Pays { porte, maison, route, eau, eauBasse, roche, arbre, dune, sable, boue, fane, rocaille, pavage, herbe };

Pays paysDe(int tuile, const int q[4]) {
    bool libre = true, eau = false;
    for (int k = 0; k < 4; k++) libre = libre && q[k] == murLibre, eau = eau || q[k] == murEau;
    const tuile::Genre g = tuile::genre(tuile);
    if (g == tuile::Genre::PorteMaison || tuile == tuile::porche || tuile == tuile::porche + 1) return Pays::porte;
    if (tuile == tuile::facade || (tuile >= tuile::toitRouge && tuile < tuile::facade)) return Pays::maison;
    if (eau) return Pays::eau;
    if (g == tuile::Genre::Eau) return Pays::eauBasse;
    if (g == tuile::Genre::Arbre) return Pays::arbre;
    if (tuile == tuile::dune || tuile == tuile::dune + 1) return Pays::dune;
    if (!libre) return Pays::roche;
    if (tuile == tuile::chemin || tuile == tuile::chemin + 10 || tuile == tuile::planches || tuile == tuile::pavage + 2 ||
        tuile == tuile::seuil)
        return Pays::route;
    if (g != tuile::Genre::Sol) return Pays::herbe;
    switch (tuile::aspectSol(tuile)) {
    case tuile::Sol::Sable: return Pays::sable;
    case tuile::Sol::Boue: return Pays::boue;
    case tuile::Sol::Fane: return Pays::fane;
    case tuile::Sol::Rocaille: return Pays::rocaille;
    case tuile::Sol::Pavage: return Pays::pavage;
    default: return Pays::herbe;
    }
}

Couleur couleurPays(Pays p) {
    switch (p) {
    case Pays::porte: return rgb(24, 16, 20);
    case Pays::maison: return rgb(178, 70, 52);
    case Pays::route: return rgb(222, 196, 130);
    case Pays::eau: return rgb(52, 112, 188);
    case Pays::eauBasse: return rgb(104, 180, 206);
    case Pays::roche: return rgb(104, 88, 74);
    case Pays::arbre: return rgb(34, 104, 46);
    case Pays::dune: return rgb(196, 166, 104);
    case Pays::sable: return rgb(232, 214, 150);
    case Pays::boue: return rgb(120, 112, 76);
    case Pays::fane: return rgb(128, 122, 90);
    case Pays::rocaille: return rgb(150, 144, 134);
    case Pays::pavage: return rgb(186, 184, 178);
    case Pays::herbe: break;
    }
    return rgb(96, 168, 74);
}

const std::vector<Pays>& paysDeLaZone(int zone, int& colonnes, int& lignes) {
    static std::map<int, std::vector<Pays>> vus;
    static std::map<int, std::pair<int, int>> tailles;
    auto i = vus.find(zone);
    if (i == vus.end()) {
        std::vector<Pays>& v = vus[zone];
        std::istringstream in(carteGeneree(zone));
        int largeur = 0, hauteur = 0;
        in >> largeur >> hauteur;
        tailles[zone] = {largeur / 16, hauteur / 16};
        v.assign((size_t)(largeur / 16) * (hauteur / 16), Pays::roche);
        for (Pays& k : v) {
            int tuile, q[4];
            if (!(in >> tuile >> q[0] >> q[1] >> q[2] >> q[3])) break;
            k = paysDe(tuile, q);
        }
        i = vus.find(zone);
    }
    colonnes = tailles[zone].first;
    lignes = tailles[zone].second;
    return i->second;
}

// The lands at their patches, each pixel the strongest of its cells; then a
// mark at every temple's door, which a player steers by.
void monde(Toile& t) {
    t.rectangle(0, 0, t.largeur(), t.hauteur(), mer);
    for (const terres::Terre& p : terres::terres()) {
        int colonnes = 0, lignes = 0;
        const std::vector<Pays>& v = paysDeLaZone(p.zone, colonnes, lignes);
        const int l = colonnes * p.a / p.b, h = lignes * p.c / p.d;
        for (int u = 0; u < l; u++)
            for (int w = 0; w < h; w++) {
                Pays fort = Pays::herbe;
                bool vu = false;
                for (int c = u * p.b / p.a; c <= (u + 1) * p.b / p.a && c < colonnes; c++)
                    for (int r = w * p.d / p.c; r <= (w + 1) * p.d / p.c && r < lignes; r++) {
                        const Pays k = v[(size_t)c * lignes + r];
                        if (!vu || k < fort) fort = k, vu = true;
                    }
                t.point(p.x0 + u, p.y0 + w, couleurPays(fort));
            }
        const sorties::Plage pl = sorties::plage(p.zone);
        for (int n = pl.debut; n < pl.fin; n++) {
            const sorties::Sortie& e = sorties::table()[n];
            if (e.genre != sorties::Genre::entree || e.cible < 15 || e.cible > 28) continue;
            const int x = p.x0 + (e.cx / 16) * p.a / p.b, y = p.y0 + ((e.cy + 8) / 16) * p.c / p.d;
            t.rectangle(x - 2, y - 3, 5, 5, rgb(20, 14, 18));
            t.rectangle(x - 1, y - 2, 3, 3, rgb(250, 210, 70));
        }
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
