#include "Paysages.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <queue>
#include <set>

#include "../make-data/Tuiles.h"
#include "Cellules.h"
#include "Dehors.h"
#include "Joueur.h"
#include "level/Coffres.h"
#include "level/Fissures.h"
#include "level/Panneaux.h"
#include "level/Pierres.h"
#include "level/Population.h"

namespace paysages {

namespace {

using chantier::Carte;
using sorties::Genre;
using sorties::Sortie;

const int murLibre = 0;
const int murPlein = 1;
const int murCorniche = 4;
const int murEau = 12;
const int murVide = -1;
const int dernierDehors = 14;

// ---- the world ------------------------------------------------------------------

// Each edge row moves the hero a and b screens over: the neighbour's corner
// lies there from this land's.
const std::map<int, Point>& origines() {
    static const std::map<int, Point> o = [] {
        std::map<int, Point> m;
        m[1] = {0, 0};
        for (bool encore = true; encore;) {
            encore = false;
            for (const Sortie& s : sorties::table()) {
                if (s.genre != Genre::bord || !m.count(s.zone) || m.count(s.cible)) continue;
                m[s.cible] = {m[s.zone].x + 320 * s.a, m[s.zone].y + 240 * s.b};
                encore = true;
            }
        }
        int x0 = 0, y0 = 0;
        for (const auto& k : m) x0 = std::min(x0, k.second.x), y0 = std::min(y0, k.second.y);
        for (auto& k : m) k.second = {k.second.x - x0, k.second.y - y0};
        return m;
    }();
    return o;
}

// ---- a smooth noise over the world, so that a wood or a lake goes on across an edge ----

unsigned hache(int x, int y, unsigned graine) {
    unsigned v = (unsigned)x * 73856093u ^ (unsigned)y * 19349663u ^ graine * 83492791u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    return v;
}

double hasard(int x, int y, unsigned graine) { return (hache(x, y, graine) & 0xffff) / 65536.0; }

// Value noise in [0, 1) with cells of `pas` pixels.
double bruit(int x, int y, int pas, unsigned graine) {
    const int i = x / pas, j = y / pas;
    const double u = (double)(x % pas) / pas, v = (double)(y % pas) / pas;
    const double su = u * u * (3 - 2 * u), sv = v * v * (3 - 2 * v);
    const double a = hasard(i, j, graine), b = hasard(i + 1, j, graine), c = hasard(i, j + 1, graine),
                 d = hasard(i + 1, j + 1, graine);
    return (a + (b - a) * su) + ((c + (d - c) * su) - (a + (b - a) * su)) * sv;
}

// ---- the lands' looks -----------------------------------------------------------

enum class Sorte { foret, plaine, village, vallee, desert, lac, ville, hante, marais, sombre, secret, montagne };

struct Theme {
    int zone;
    Sorte sorte;
    int sol;       // the plain ground
    int route;     // the roads' ground
    int falaise;   // the walls the story puts in the land
    int porte;     // the kind of house door, 0 to 2
    int toit;      // the houses' roof
};

const Theme themes[] = {
    {1, Sorte::foret, tuile::herbe, tuile::chemin, tuile::roche, 0, tuile::toitRouge},
    {2, Sorte::plaine, tuile::herbe, tuile::chemin, tuile::roche, 0, tuile::toitRouge},
    {3, Sorte::village, tuile::herbe, tuile::chemin, tuile::roche, 0, tuile::toitRouge},
    {4, Sorte::vallee, tuile::herbe, tuile::chemin, tuile::roche, 0, tuile::toitRouge},
    {5, Sorte::desert, tuile::sable, tuile::chemin, tuile::roche, 0, tuile::toitRouge},
    {6, Sorte::lac, tuile::herbe, tuile::chemin, tuile::roche, 0, tuile::toitRouge},
    {7, Sorte::ville, tuile::pavage, tuile::pavage + 2, tuile::pierreTaillee, 1, tuile::toitArdoise},
    {8, Sorte::hante, tuile::herbeFanee, tuile::rocaille, tuile::roche, 2, tuile::toitSombre},
    {9, Sorte::plaine, tuile::herbe, tuile::chemin, tuile::roche, 0, tuile::toitRouge},
    {10, Sorte::marais, tuile::boue, tuile::planches, tuile::roche, 0, tuile::toitRouge},
    {11, Sorte::sombre, tuile::herbeFanee, tuile::boue, tuile::roche, 2, tuile::toitSombre},
    {12, Sorte::secret, tuile::rocaille, tuile::herbeFanee, tuile::roche, 2, tuile::toitSombre},
    {13, Sorte::village, tuile::herbe, tuile::chemin, tuile::roche, 0, tuile::toitArdoise},
    {14, Sorte::montagne, tuile::rocaille, tuile::chemin, tuile::roche, 0, tuile::toitArdoise},
};

const Theme* theme(int zone) {
    for (const Theme& t : themes)
        if (t.zone == zone) return &t;
    return nullptr;
}

// ---- what a land must keep open: its places ----------------------------------------

// A place the hero must reach: the top-left cell of the 2 x 2 cells he stands
// in, and whether the land's main roads lead there.
struct Lieu {
    int c, r;
    bool principal;
    int cote = 0;   // in front of a doorway: -1 it lies above, 1 below; the ring round it stays off that side
};

bool estMaison(int cible) { return cible >= 44 && cible <= 71; }
bool estTemple(int cible) { return cible >= 15 && cible <= 28; }

// The row of an entrance's doorway: where the top of the hero's box lies when
// the entrance takes him, walking up into it.
int ligneDePorte(int y) { return (y + 23) / 16; }

std::vector<const Sortie*> entrees(int zone) {
    std::vector<const Sortie*> v;
    const sorties::Plage pl = sorties::plage(zone);
    for (int n = pl.debut; n < pl.fin; n++)
        if (sorties::table()[n].genre == Genre::entree && sorties::table()[n].cible != 0) v.push_back(&sorties::table()[n]);
    return v;
}

// An entrance entered from above: the back door of a house whose front door
// lies lower.
bool parLeHaut(const Sortie& s) {
    for (const Sortie* o : entrees(s.zone))
        if (o->cible == s.cible && o->cx == s.cx && o->cy > s.cy) return true;
    return false;
}

// The place in front of an entrance.
Lieu devant(const Sortie& s, int x) {
    if (parLeHaut(s)) return {x / 16, (s.cy + 8) / 16 - 2, false, 1};
    return {x / 16, ligneDePorte(s.cy) + 1, !estMaison(s.cible), -1};
}

// Every edge crossing of a land: the hero's place there, on this side.
struct Traversee {
    int zone, x, y;
};

int dimension(int zone, bool largeur) {
    const cellules::Taille t = cellules::tailleZone(zone);
    return largeur ? t.largeur : t.hauteur;
}

// The story's walls at a place of the edge, on either side of it.
bool barre(int zone, int x, int y) { return dehors::murDuRecit(zone, x, y); }

// Where the lands' roads cross their edges: one place on each edge row, the
// middle of the stretch it shares with the neighbour unless the table below
// sets it, moved to the nearest place the story leaves open on both sides.
struct Preference {
    int zone, dir, cible, n;   // n: the hero's x on a north or south edge, y on a west or east one
};
const Preference preferences[] = {
    {1, sorties::cNord, 2, 624},    // the forest's road north
    {2, sorties::cNord, 3, 1152},   // up to Gavo village
    {9, sorties::cEst, 7, 1048},    // into the corner of Pellim its guard keeps
};

std::vector<Lieu> lieux(const Carte& p, bool traverses = true, bool routes = false);

const std::vector<Traversee>& traversees() {
    static const std::vector<Traversee> t = [] {
        std::vector<Traversee> v;
        // A place by an edge (a village's way out) keeps the edge open there, on both sides.
        for (const Sortie& s : sorties::table()) {
            if (s.genre != Genre::bord || s.zone > dernierDehors) continue;
            const Point oa = origines().at(s.zone), ob = origines().at(s.cible);
            const int wa = dimension(s.zone, true), ha = dimension(s.zone, false);
            const int wb = dimension(s.cible, true), hb = dimension(s.cible, false);
            const Carte k(s.zone, wa / 16, ha / 16);
            for (const Lieu& l : lieux(k, false)) {
                const int x = 16 * l.c, y = 16 * l.r - 8;
                int ex = x, ey = y;
                switch (s.dir) {
                    case sorties::cNord: if (l.r > 1) continue; ey = 0; break;
                    case sorties::cSud: if (l.r < k.lignes - 3) continue; ey = ha - 24; break;
                    case sorties::cOuest: if (l.c > 1) continue; ex = 0; break;
                    default: if (l.c < k.colonnes - 3) continue; ex = wa - 16; break;
                }
                if (!sorties::vaut(s.t2, ex, ey, 0, 0, ha)) continue;
                const int bx = s.dir == sorties::cOuest ? wb - 16 : s.dir == sorties::cEst ? 0 : ex + oa.x - ob.x;
                const int by = s.dir == sorties::cNord ? hb - 24 : s.dir == sorties::cSud ? 0 : ey + oa.y - ob.y;
                v.push_back({s.zone, ex, ey});
                v.push_back({s.cible, bx, by});
            }
        }
        for (const Sortie& s : sorties::table()) {
            if (s.genre != Genre::bord || s.zone > dernierDehors) continue;
            const Point oa = origines().at(s.zone), ob = origines().at(s.cible);
            const bool vertical = s.dir == sorties::cNord || s.dir == sorties::cSud;
            const int wa = dimension(s.zone, true), ha = dimension(s.zone, false);
            const int wb = dimension(s.cible, true), hb = dimension(s.cible, false);
            int bas = vertical ? std::max(0, ob.x - oa.x) : std::max(0, ob.y - oa.y);
            int haut = vertical ? std::min(wa, ob.x - oa.x + wb) - 16 : std::min(ha, ob.y - oa.y + hb) - 24;
            // The row's own test on the other axis.
            while (bas <= haut && !sorties::vaut(s.t2, vertical ? bas : 0, vertical ? 0 : bas, 0, 0, ha)) bas++;
            while (haut >= bas && !sorties::vaut(s.t2, vertical ? haut : 0, vertical ? 0 : haut, 0, 0, ha)) haut--;
            if (bas > haut) continue;
            int voulu = (bas + haut) / 2;
            for (const Preference& p : preferences)
                if (p.zone == s.zone && p.dir == s.dir && p.cible == s.cible) voulu = p.n;
            // On a grid step, so that the road's cells line up on both sides.
            auto cale = [&](int n) { return vertical ? n / 16 * 16 : (n + 8) / 16 * 16 - 8; };
            bool trouve = false;
            for (int d = 0; d <= haut - bas && !trouve; d += 16)
                for (int sgn : {1, -1}) {
                    const int n = cale(voulu + sgn * d);
                    if (n < bas || n > haut) continue;
                    const int x = vertical ? n : (s.dir == sorties::cOuest ? 0 : wa - 16);
                    const int y = vertical ? (s.dir == sorties::cNord ? 0 : ha - 24) : n;
                    const int ax = x + oa.x - ob.x, ay = y + oa.y - ob.y;
                    const int bx = vertical ? ax : (s.dir == sorties::cOuest ? wb - 16 : 0);
                    const int by = vertical ? (s.dir == sorties::cNord ? hb - 24 : 0) : ay;
                    if (barre(s.zone, x, y) || barre(s.cible, bx, by)) continue;
                    v.push_back({s.zone, x, y});
                    v.push_back({s.cible, bx, by});
                    trouve = true;
                    break;
                }
        }
        return v;
    }();
    return t;
}

// The roads the opening walks in the first lands: polylines of the hero's
// places, and open ground round where he turns about.
struct Trace {
    int zone;
    std::vector<Point> points;   // one point: a clearing of 3 x 3 cells round it
};
const std::vector<Trace>& traces() {
    static const std::vector<Trace> t = {
        {1, {{472, 208}, {992, 208}, {992, 562}, {1104, 562}}},
        {1, {{1104, 600}, {1040, 600}, {1040, 452}, {1000, 500}, {656, 500}, {656, 364}}},
        {1, {{656, 364}, {704, 312}, {630, 250}, {630, 212}, {660, 200}}},
        {1, {{624, 212}, {624, 0}}},
        {2, {{1264, 936}, {1264, 202}, {1150, 202}, {1150, 0}}},
        {3, {{510, 936}, {510, 704}, {960, 704}, {960, 238}, {944, 190}, {934, 158}, {902, 126}, {844, 96},
             {766, 62}, {758, 56}}},
        // The village of zone 11 turns the hero away in his own form: the
        // Colosseum's door, west of its south side, is reached along the
        // zone's south, under the village.
        {11, {{560, 872}, {816, 872}}},
    };
    return t;
}

// Open ground round the ways the opening's people and monsters take: the
// clearing round Tibbo's house, where a monster of the forest comes at the
// hero, and the glade south of it with its pond, where the hero winds
// between the trees on his way back. The houses stand in them all the same.
struct Clairiere {
    int zone, c0, r0, c1, r1;
    bool bosquets;   // the glade's trees in pairs, its pond and its ledge
};
const Clairiere clairieres[] = {
    {1, 40, 4, 52, 13, false},
    {1, 34, 15, 59, 33, true},
    {1, 33, 2, 39, 14, true},
    {3, 46, 2, 61, 15, true},
};

// A glade's trees, pond and ledge, the same in each 20 x 15 cells.
void bosquets(Carte& p, const Clairiere& k) {
    for (int c = k.c0; c <= k.c1; c++)
        for (int r = k.r0; r <= k.r1; r++) {
            if (!p.dans(c, r) || p.fixe[p.i(c, r)]) continue;
            const int x = c % cellules::colonnesSalle, y = r % cellules::lignesSalle;
            if (y == 4 && (x == 3 || x == 4 || x == 15 || x == 16)) {
                p.fixePose(c, r, tuile::arbreRond, murPlein);
                if (p.dans(c, r - 1) && !p.fixe[p.i(c, r - 1)]) p.poseAir(c, r - 1, tuile::arbreRond + 1);
            } else if (x >= 8 && x < 12 && y >= 9 && y < 11) {
                p.fixePose(c, r, tuile::eauProfonde, murEau);
            } else if (x >= 14 && x < 19 && y == 12) {
                p.fixePose(c, r, tuile::corniche, murCorniche);
            }
        }
}

std::vector<Lieu> lieux(const Carte& p, bool traverses, bool routes) {
    const int z = p.zone;
    std::vector<Lieu> v;
    for (const Traversee& t : traverses ? traversees() : std::vector<Traversee>())
        if (t.zone == z) {
            const int c = std::min(t.x / 16, p.colonnes - 2), r = std::min((t.y + 8) / 16, p.lignes - 2);
            v.push_back({c, r, true});
        }
    for (const Sortie* s : entrees(z))
        for (int x : {s->cx, s->cx2})
            if (x >= 0) v.push_back(devant(*s, x));
    for (const niveau::Panneau& s : niveau::panneaux(z)) v.push_back({s.ou.c, s.ou.r + 1, false});
    for (const coffres::Coffre& k : coffres::coffres(z)) v.push_back({k.c, k.r + 1, false});
    // Monsters come to the hero: they get ground to stand on, no road.
    for (const population::Ligne& l : population::lignes(z)) {
        if (l.x < 0 || l.y < 0) continue;
        using G = population::Genre;
        if (l.genre == G::pnj || l.genre == G::objet || l.genre == G::errant || (l.genre == G::ennemi && !routes))
            v.push_back({l.x / 16, (l.y + 8) / 16, false});
    }
    for (const Sortie& s : sorties::table())
        if (s.cible == z && s.genre != Genre::bord && !(s.options & sorties::relatif))
            v.push_back({s.a / 16, (s.b + 8) / 16, false});
    for (const sorties::Arrivee& a : sorties::destinations())
        if (a.zone == z) v.push_back({a.x / 16, (a.y + 8) / 16, false});
    for (int k = 1; k <= 71; k++) {
        const sorties::Arrivee a = sorties::sortieVillage(k);
        if (a.zone == z) v.push_back({a.x / 16, (a.y + 8) / 16, false});
    }
    if (z == niveau::zonePierres)
        for (const niveau::Case& k : niveau::pierres) v.push_back({k.c - 1, k.r + 1, false});
    for (Lieu& l : v) {
        l.c = std::max(0, std::min(l.c, p.colonnes - 2));
        l.r = std::max(0, std::min(l.r, p.lignes - 2));
    }
    return v;
}

// ---- laying the ground -------------------------------------------------------------

struct Atelier {
    Carte& p;
    const Theme& t;
    Point o;                   // the land's corner in the world
    std::vector<char> libre;   // cells kept clear of landmarks and decor

    Atelier(Carte& carte, const Theme& th) : p(carte), t(th), o(origine(carte.zone)), libre(carte.sol.size()) {}

    bool dans(int c, int r) const { return p.dans(c, r); }
    bool reserve(int c, int r) const { return !dans(c, r) || libre[p.i(c, r)]; }
    void garde(int c0, int r0, int c1, int r1) {
        for (int c = c0; c <= c1; c++)
            for (int r = r0; r <= r1; r++)
                if (dans(c, r)) libre[p.i(c, r)] = 1;
    }
    // Noise at a cell, over the world.
    double n(int c, int r, int pas, unsigned graine) const { return bruit(o.x + 16 * c, o.y + 16 * r, pas, graine); }
    double h(int c, int r, unsigned graine) const { return hasard(o.x / 16 + c, o.y / 16 + r, graine); }

    void sol(int c, int r, int tuile) {
        if (dans(c, r)) p.pose(c, r, tuile, murLibre);
    }
    // A wall of decor, where nothing is kept clear.
    bool decor(int c, int r, int tuile, int mur = murPlein) {
        if (reserve(c, r) || p.fixe[p.i(c, r)]) return false;
        p.pose(c, r, tuile, mur);
        p.poseAir(c, r, 0);
        return true;
    }
    // A landmark's wall: held like the rules' cells, so that no road cuts it.
    void batit(int c, int r, int tuile) {
        if (reserve(c, r) || p.fixe[p.i(c, r)]) return;
        p.fixePose(c, r, tuile, murPlein);
        p.poseAir(c, r, 0);
    }
    // A tree: its foot, its crown drawn over the cell above.
    void arbre(int c, int r, int pied) {
        if (!decor(c, r, pied)) return;
        if (dans(c, r - 1) && p.air[p.i(c, r - 1)] == 0) p.poseAir(c, r - 1, pied + 1);
    }
};

// One of a run of ground tiles that look alike, for a little variety.
int parmi(int premier, int n, double h) { return premier + std::min(n - 1, (int)(h * n)); }

void terrainDeBase(Atelier& a) {
    for (int c = 0; c < a.p.colonnes; c++)
        for (int r = 0; r < a.p.lignes; r++) {
            const double h = a.h(c, r, 1);
            int t = a.t.sol;
            if (t == tuile::herbe) t = parmi(tuile::herbe, 8, h);
            else if (t == tuile::sable) t = parmi(tuile::sable, 10, h);
            else if (t == tuile::pavage) t = parmi(tuile::pavage, 8, h);
            else if (t == tuile::herbeFanee || t == tuile::boue || t == tuile::rocaille) t = parmi(t, 5, h);
            a.sol(c, r, t);
            a.p.poseAir(c, r, 0);
        }
}

// Nothing goes on the places, nor on the ground round them.
void gardeLesLieux(Atelier& a) {
    for (const Lieu& l : lieux(a.p))
        a.garde(l.c - (l.cote ? 0 : 1), l.r - (l.cote < 0 ? 0 : 1), l.c + (l.cote ? 1 : 2), l.r + (l.cote > 0 ? 1 : 2));
    for (const Sortie* s : entrees(a.p.zone))
        for (int x : {s->cx, s->cx2})
            if (x >= 0) a.garde(x / 16, (s->cy + 8) / 16, x / 16 + 1, ligneDePorte(s->cy));
    // People who walk somewhere on the story's cue: the ground between their places.
    std::map<int, std::vector<const population::Ligne*>> gens;
    for (const population::Ligne& l : population::lignes(a.p.zone))
        if (l.genre == population::Genre::pnj && l.x >= 0) gens[l.id].push_back(&l);
    for (const auto& g : gens) {
        int c0 = INT_MAX, r0 = INT_MAX, c1 = -1, r1 = -1;
        bool marche = false;   // rows at one spot only change what the person says
        for (const population::Ligne* l : g.second) {
            c0 = std::min(c0, l->x / 16), r0 = std::min(r0, l->y / 16);
            c1 = std::max(c1, (l->x + 31) / 16), r1 = std::max(r1, (l->y + 31) / 16);
            marche = marche || l->x != g.second[0]->x || l->y != g.second[0]->y;
        }
        if (marche) a.garde(c0 - 1, r0 - 1, c1 + 1, r1 + 1);
    }
    for (const Trace& t : traces()) {
        if (t.zone != a.p.zone) continue;
        for (size_t k = 0; k < t.points.size(); k++) {
            const Point u = t.points[k], w = t.points[k + 1 < t.points.size() ? k + 1 : k];
            const int pas = std::max(std::abs(w.x - u.x), std::abs(w.y - u.y)) / 4 + 1;
            for (int s = 0; s <= pas; s++) {
                const int x = u.x + (w.x - u.x) * s / pas, y = u.y + (w.y - u.y) * s / pas;
                a.garde(x / 16, (y + 8) / 16, (x + 15) / 16, (y + 23) / 16);
            }
        }
    }
}

// ---- landmarks: houses, temples' fronts, caves' faces --------------------------------

void maisons(Atelier& a) {
    const int z = a.p.zone;
    std::map<int, std::vector<const Sortie*>> parMaison;
    for (const Sortie* s : entrees(z))
        if (estMaison(s->cible)) parMaison[s->cible].push_back(s);
    for (const auto& m : parMaison) {
        int c0 = INT_MAX, c1 = -1, haut = INT_MAX, bas = -1;
        for (const Sortie* s : m.second) {
            c0 = std::min(c0, s->cx / 16 - 1);
            c1 = std::max(c1, s->cx / 16 + 2);
            if (parLeHaut(*s)) haut = std::min(haut, (s->cy + 8) / 16);
            else bas = std::max(bas, ligneDePorte(s->cy));
        }
        if (haut == INT_MAX) haut = bas - 3;
        for (const Sortie* s : m.second)
            if (!parLeHaut(*s)) haut = std::min(haut, (s->cy + 8) / 16 - 2);
        // The doors' own cells are held before the walls go round them.
        for (int c = c0; c <= c1; c++)
            for (int r = haut; r <= bas; r++) {
                if (!a.dans(c, r)) continue;
                const int bout = c == c0 ? 0 : c == c1 ? 2 : 1;
                bool porte = false;
                for (const Sortie* s : m.second) {
                    const int rp = parLeHaut(*s) ? (s->cy + 8) / 16 : ligneDePorte(s->cy);
                    porte = porte || (r == rp && (c == s->cx / 16 || c == s->cx / 16 + 1));
                }
                if (!porte) a.batit(c, r, r == bas ? tuile::facade : a.t.toit + bout);
            }
        // The doors, shut; the rules open them as the hero walks in.
        for (const Sortie* s : m.second) {
            const int c = s->cx / 16, r = parLeHaut(*s) ? (s->cy + 8) / 16 : ligneDePorte(s->cy);
            const int* porte = tuile::portesMaison[a.t.porte];
            a.p.fixePose(c, r, porte[0], murLibre);
            a.p.fixePose(c + 1, r, porte[1], murLibre);
            // A doorway whose cell reaches a row higher shows open there, the way in.
            if (!parLeHaut(*s) && (s->cy + 8) / 16 < r)
                for (int k = 0; k < 2; k++) a.p.fixePose(c + k, r - 1, tuile::portesOuvertes[a.t.porte][k], murLibre);
            for (int k = 0; k < 2; k++) {
                a.p.poseAir(c + k, r, 0);
                const int devantR = parLeHaut(*s) ? r - 1 : r + 1;
                a.p.fixePose(c + k, devantR, a.t.route, murLibre);
            }
        }
    }
}

// A temple's front of dressed stone above its doorway, a cave's face of rock
// with its mouth, steps down into the ground with a rim of rock: the hero
// steps on the doorway in front of them, from below or from the side.
void facades(Atelier& a) {
    std::set<int> rochers;
    for (const niveau::Ouvrage& o : niveau::rochers())
        if (o.zone == a.p.zone) rochers.insert(o.passage.c * 1000 + o.passage.r);
    // The doorways of one place on one row make one front.
    std::map<std::pair<int, int>, std::pair<int, int>> fronts;   // (target, row) -> first, last column
    std::map<std::pair<int, int>, const Sortie*> quel;
    for (const Sortie* s : entrees(a.p.zone)) {
        if (estMaison(s->cible)) continue;
        const int r = ligneDePorte(s->cy);
        for (int x : {s->cx, s->cx2}) {
            if (x < 0) continue;
            const int c = x / 16;
            bool derriereRocher = false;
            for (int dc = -1; dc <= 0; dc++)
                for (int dr = -1; dr <= 0; dr++) derriereRocher = derriereRocher || rochers.count((c + dc) * 1000 + r + dr);
            if (derriereRocher) continue;
            const std::pair<int, int> k = {s->cible * 10 + ((s->options & sorties::sonDescente) ? 1 : 0), r};
            auto i = fronts.find(k);
            if (i == fronts.end()) fronts[k] = {c, c}, quel[k] = s;
            else i->second = {std::min(i->second.first, c), std::max(i->second.second, c)};
            // The doorway's own cells keep their look under the roads.
            for (int rr = (s->cy + 8) / 16; rr <= (s->cy + 23) / 16; rr++)
                if (a.dans(c, rr) && !a.p.fixe[a.p.i(c, rr)])
                    a.p.fixePose(c, rr, (s->options & sorties::sonDescente) ? sorties::escalierDescend : tuile::seuil, murLibre);
        }
    }
    for (const auto& f : fronts) {
        const Sortie& s = *quel[f.first];
        const int r = f.first.second, c0 = f.second.first, c1 = std::max(f.second.second, c0 + 1);
        if (s.options & sorties::sonDescente) {
            for (int c = c0 - 1; c <= c1; c++) a.batit(c, r - 1, a.t.falaise);
            a.batit(c0 - 1, r, a.t.falaise);
            if (c1 > c0 + 1 || !a.reserve(c0 + 1, r)) a.batit(c0 + 1, r, a.t.falaise);
            continue;
        }
        if (estTemple(s.cible)) {
            for (int c = c0 - 3; c <= c1 + 3; c++)
                for (int rr = r - 4; rr <= r - 1; rr++) {
                    const bool porche = rr == r - 1 && c >= c0 && c <= c1;
                    const bool pilier = (c == c0 - 3 || c == c1 + 3);
                    a.batit(c, rr, porche ? tuile::porche + (c - c0) % 2 : pilier || rr == r - 4 ? tuile::pierreTaillee : tuile::mur + 3 * ((c + rr) % 2));
                }
            for (int c : {c0 - 3, c1 + 3}) a.batit(c, r, tuile::pierreTaillee);
        } else {
            for (int c = c0 - 2; c <= c1 + 2; c++)
                for (int rr = r - 3; rr <= r - 1; rr++) {
                    const bool bouche = c >= c0 && c <= c0 + 1 && rr >= r - 2;
                    a.batit(c, rr, bouche ? (rr == r - 2 ? 534 : 536) + (c - c0) : a.t.falaise);
                }
        }
    }
}

// ---- each land's own shape ----------------------------------------------------------

void pieces(Atelier& a, int tuile, int nombre, unsigned graine) {
    int poses = 0;
    for (int k = 0; k < 4000 && poses < nombre; k++) {
        const int c = (int)(hasard(k, 0, graine) * a.p.colonnes), r = (int)(hasard(k, 1, graine) * a.p.lignes);
        if (a.decor(c, r, tuile)) poses++;
    }
}

void bois(Atelier& a, double seuil, int pas, unsigned graine, std::initializer_list<int> sortes) {
    const std::vector<int> s(sortes);
    for (int c = 0; c < a.p.colonnes; c++)
        for (int r = 1; r < a.p.lignes; r++)
            if (a.n(c, r, pas, graine) > seuil && a.h(c, r, graine + 1) > 0.15)
                a.arbre(c, r, s[(int)(a.h(c, r, graine + 2) * s.size()) % s.size()]);
}

void etangs(Atelier& a, double seuil, int pas, unsigned graine, bool profonds) {
    for (int c = 0; c < a.p.colonnes; c++)
        for (int r = 0; r < a.p.lignes; r++) {
            const double v = a.n(c, r, pas, graine);
            if (v <= seuil) continue;
            if (profonds && v > seuil + 0.06) a.decor(c, r, tuile::eauProfonde, murEau);
            else a.decor(c, r, parmi(tuile::eauBasse, 8, a.h(c, r, 3)), murLibre);
        }
}

void fleurs(Atelier& a, double part, unsigned graine) {
    for (int c = 0; c < a.p.colonnes; c++)
        for (int r = 0; r < a.p.lignes; r++)
            if (!a.reserve(c, r) && a.p.quartValue(2 * c, 2 * r) == murLibre && a.h(c, r, graine) < part &&
                tuile::genre(a.p.sol[a.p.i(c, r)]) == tuile::Genre::Sol)
                a.sol(c, r, 1);
}

// Rock in lines along the noise's contours: cliffs and ledges.
void falaises(Atelier& a, double seuil, int pas, unsigned graine, bool corniches) {
    for (int c = 0; c < a.p.colonnes; c++)
        for (int r = 0; r < a.p.lignes; r++) {
            const double v = a.n(c, r, pas, graine);
            if (v > seuil) a.decor(c, r, tuile::roche);
            else if (corniches && v > seuil - 0.03) a.decor(c, r, tuile::corniche, murCorniche);
        }
}

// A pit into the floor below, away from every place.
void trou(Atelier& a) {
    int z2, x2, y2;
    if (!Joueur::chuteVers(a.p.zone, 0, 0, 0, 0, z2, x2, y2) || z2 == a.p.zone) return;
    for (int essai = 0; essai < 2000; essai++) {
        const int c = 4 + (int)(hasard(essai, 7, 11) * (a.p.colonnes - 8)), r = 4 + (int)(hasard(essai, 8, 11) * (a.p.lignes - 8));
        bool ok = true;
        for (int dc = -1; dc <= 2 && ok; dc++)
            for (int dr = -1; dr <= 2 && ok; dr++) ok = !a.reserve(c + dc, r + dr);
        if (!ok) continue;
        for (int dc = 0; dc < 2; dc++)
            for (int dr = 0; dr < 2; dr++) {
                a.p.fixePose(c + dc, r + dr, tuile::trou + 3 * dr + dc, murVide);
                a.p.poseAir(c + dc, r + dr, 0);
            }
        a.garde(c - 1, r - 1, c + 2, r + 2);
        return;
    }
}

// A patch of floor that hurts, off the ways.
void piege(Atelier& a, int tuile, int nombre, unsigned graine) {
    int poses = 0;
    for (int k = 0; k < 4000 && poses < nombre; k++) {
        const int c = (int)(hasard(k, 2, graine) * a.p.colonnes), r = (int)(hasard(k, 3, graine) * a.p.lignes);
        if (a.decor(c, r, tuile, murLibre)) poses++;
    }
}

void lac(Atelier& a) {
    // The lake round Quillmere Temple: its door on an island, shallow shores.
    Point centre{46, 30};
    for (const Sortie* s : entrees(a.p.zone))
        if (estTemple(s->cible)) centre = {s->cx / 16, ligneDePorte(s->cy) - 1};
    for (int c = 0; c < a.p.colonnes; c++)
        for (int r = 0; r < a.p.lignes; r++) {
            const double dx = (c - centre.x) / 30.0, dy = (r - centre.y) / 17.0;
            const double d = std::sqrt(dx * dx + dy * dy) + 0.25 * (a.n(c, r, 160, 21) - 0.5);
            const double ile = std::sqrt(((c - centre.x) / 6.0) * ((c - centre.x) / 6.0) + ((r - centre.y) / 5.0) * ((r - centre.y) / 5.0));
            if (ile < 1 || d > 1) continue;
            if (d > 0.86 || ile < 1.3) a.decor(c, r, parmi(tuile::eauBasse, 8, a.h(c, r, 4)), murLibre);
            else a.decor(c, r, tuile::eauProfonde, murEau);
        }
    bois(a, 0.62, 96, 22, {tuile::arbreRond, tuile::pin});
    for (int c = 0; c < a.p.colonnes; c++)
        for (int r = 0; r < a.p.lignes; r++)
            if (tuile::genre(a.p.sol[a.p.i(c, r)]) == tuile::Genre::Eau && a.p.quartValue(2 * c, 2 * r) == murLibre &&
                a.h(c, r, 23) < 0.12)
                a.decor(c, r, tuile::roseaux);
}

// Pellim: blocks of paving, trees in rows, a fountain in the square.
void ville(Atelier& a) {
    for (int c = 4; c < a.p.colonnes - 4; c += 12)
        for (int r = 6; r < a.p.lignes - 4; r += 10)
            for (int k = 0; k < 4; k++) a.arbre(c + 2 * k, r, tuile::arbreRond);
    const int cx = a.p.colonnes / 2, cy = a.p.lignes / 2 + 6;
    for (int dc = -1; dc <= 1; dc++)
        for (int dr = -1; dr <= 1; dr++) a.decor(cx + dc, cy + dr, tuile::eauProfonde, murEau);
}

// A village: its square before the houses, a well in it, fences round the gardens.
void village(Atelier& a) {
    int c0 = INT_MAX, c1 = -1, r0 = INT_MAX, r1 = -1;
    for (const Sortie* s : entrees(a.p.zone))
        if (estMaison(s->cible) && !parLeHaut(*s)) {
            c0 = std::min(c0, s->cx / 16), c1 = std::max(c1, s->cx / 16 + 1);
            r0 = std::min(r0, ligneDePorte(s->cy) + 1), r1 = std::max(r1, ligneDePorte(s->cy) + 1);
        }
    if (c1 < 0) return;
    if (r1 - r0 < 6) r1 = r0 + 6;
    for (int c = c0; c <= c1; c++)
        for (int r = r0; r <= r1; r++)
            if (a.dans(c, r) && !a.p.fixe[a.p.i(c, r)] && a.p.quartValue(2 * c, 2 * r) == murLibre)
                a.sol(c, r, a.t.sorte == Sorte::sombre ? tuile::boue : tuile::chemin + 10);
    const int cx = (c0 + c1) / 2, cy = (r0 + r1) / 2;
    for (int dc = 0; dc < 2; dc++)
        for (int dr = 0; dr < 2; dr++) a.decor(cx + dc, cy + dr, tuile::eauProfonde, murEau);
    for (int c = c0 - 4; c <= c1 + 4; c += 1)
        if (a.h(c, 0, 41) < 0.5) {
            a.decor(c, r0 - 6, tuile::cloture);
            a.decor(c, r1 + 3, tuile::cloture);
        }
    // The land's woods and rocks keep off the square.
    a.garde(c0, r0, c1, r1);
}

void desert(Atelier& a) {
    // Dunes along the noise's ridges, rock here and there, rare pools with their palms.
    for (int c = 0; c < a.p.colonnes; c++)
        for (int r = 0; r < a.p.lignes; r++) {
            const double v = a.n(c, r, 112, 51);
            if (v > 0.47 && v < 0.53 && a.h(c, r, 52) < 0.8) a.decor(c, r, tuile::dune + (c + r) % 2);
            else if (a.n(c, r, 48, 53) > 0.86) a.decor(c, r, tuile::roche);
        }
    std::vector<Point> oasis;
    for (const niveau::Panneau& s : niveau::panneaux(a.p.zone))
        if (s.texte == 62) oasis.push_back({s.ou.c + 3, s.ou.r + 1});
    oasis.push_back({a.p.colonnes * 3 / 4, a.p.lignes * 2 / 3});
    oasis.push_back({a.p.colonnes / 3, a.p.lignes * 3 / 4});
    for (const Point& q : oasis) {
        for (int dc = 0; dc < 5; dc++)
            for (int dr = 0; dr < 3; dr++) a.decor(q.x + dc, q.y + dr, parmi(tuile::eauBasse, 8, a.h(dc, dr, 5)), murLibre);
        for (int dc : {-1, 5}) a.arbre(q.x + dc, q.y + 2, tuile::palmier);
        a.arbre(q.x + 2, q.y - 1, tuile::palmier);
    }
    pieces(a, 48, 40, 54);
}

void hante(Atelier& a) {
    bois(a, 0.6, 80, 61, {tuile::arbreMort, tuile::arbreMort + 2});
    for (int c = 0; c < a.p.colonnes; c++)
        for (int r = 0; r < a.p.lignes; r++)
            if (a.n(c, r, 64, 62) > 0.78) a.decor(c, r, tuile::boue + (c + r) % 5, murLibre);
    etangs(a, 0.85, 96, 63, true);
    pieces(a, tuile::tombe, 45, 64);
    pieces(a, tuile::souche, 20, 65);
    piege(a, tuile::ronces, 30, 66);
}

void marais(Atelier& a) {
    etangs(a, 0.55, 64, 71, true);
    for (int c = 0; c < a.p.colonnes; c++)
        for (int r = 0; r < a.p.lignes; r++) {
            if (a.h(c, r, 72) < 0.08) a.decor(c, r, tuile::roseaux);
        }
    bois(a, 0.7, 96, 73, {tuile::arbreMort, tuile::arbreRond});
    pieces(a, 385, 30, 74);
}

void montagne(Atelier& a) {
    falaises(a, 0.64, 80, 81, true);
    bois(a, 0.7, 96, 82, {tuile::pin, tuile::pin + 2});
    pieces(a, 38, 12, 83);
    pieces(a, 39, 12, 84);
    pieces(a, 192, 12, 85);
    pieces(a, 987, 6, 86);
    piege(a, tuile::pointes, 20, 87);
}

// Along every edge the hero crosses, two cells of the land's border (a tree
// line, a dune, a wall), laid alike on both sides of the edge, and open where
// a road crosses it: he steps out of a land where he steps into the next.
void lisieres(Atelier& a) {
    const int z = a.p.zone, w = a.p.largeur(), h = a.p.hauteur();
    const sorties::Plage pl = sorties::plage(z);
    auto mene = [&](int dir, int x, int y) {
        for (int n = pl.debut; n < pl.fin; n++) {
            const Sortie& s = sorties::table()[n];
            if (s.genre == Genre::bord && s.dir == dir && sorties::vaut(s.t2, x, y, 0, 0, h)) return true;
        }
        return false;
    };
    auto ouvert = [&](int dir, int k) {
        for (const Traversee& t : traversees()) {
            if (t.zone != z) continue;
            const bool vertical = dir == sorties::cNord || dir == sorties::cSud;
            const bool cote = dir == sorties::cNord ? t.y == 0 : dir == sorties::cSud ? t.y == h - 24
                            : dir == sorties::cOuest ? t.x == 0 : t.x == w - 16;
            const int n = vertical ? t.x / 16 : (t.y + 8) / 16;
            if (cote && k >= n - 1 && k <= n + 2) return true;
        }
        return false;
    };
    const bool arbres = a.t.sorte != Sorte::desert && a.t.sorte != Sorte::ville && a.t.sorte != Sorte::montagne &&
                        a.t.sorte != Sorte::secret;
    const int arbre = a.t.sorte == Sorte::hante || a.t.sorte == Sorte::marais || a.t.sorte == Sorte::sombre ? tuile::arbreMort
                    : a.t.sorte == Sorte::village && z == 13 ? tuile::pin : tuile::arbreRond;
    const int mur = a.t.sorte == Sorte::desert ? tuile::dune : a.t.sorte == Sorte::ville ? tuile::pierreTaillee : tuile::roche;
    // A place on the edge (a village's way out) keeps its ground; the edge
    // rules shut the crossing there on their own.
    auto lisiere = [&](int c, int r) {
        if (!a.dans(c, r) || a.p.fixe[a.p.i(c, r)] || a.reserve(c, r)) return;
        a.p.fixePose(c, r, arbres ? arbre + 2 * ((c + r) % 2) : mur + (mur == tuile::dune ? (c + r) % 2 : 0), murPlein);
        a.p.poseAir(c, r, 0);
        if (arbres && a.dans(c, r - 1) && !a.p.fixe[a.p.i(c, r - 1)]) a.p.poseAir(c, r - 1, arbre + 2 * ((c + r) % 2) + 1);
    };
    for (int c = 0; c < a.p.colonnes; c++) {
        if (mene(sorties::cNord, 16 * c, 0) && !ouvert(sorties::cNord, c))
            for (int r = 0; r < 2; r++) lisiere(c, r);
        if (mene(sorties::cSud, 16 * c, h - 1) && !ouvert(sorties::cSud, c))
            for (int r = a.p.lignes - 2; r < a.p.lignes; r++) lisiere(c, r);
    }
    for (int r = 0; r < a.p.lignes; r++) {
        if (mene(sorties::cOuest, 0, 16 * r - 8) && !ouvert(sorties::cOuest, r))
            for (int c = 0; c < 2; c++) lisiere(c, r);
        if (mene(sorties::cEst, w - 1, 16 * r - 8) && !ouvert(sorties::cEst, r))
            for (int c = a.p.colonnes - 2; c < a.p.colonnes; c++) lisiere(c, r);
    }
}

void decore(Atelier& a) {
    switch (a.t.sorte) {
        case Sorte::foret:
            bois(a, 0.3, 112, 11, {tuile::arbreRond, tuile::arbreRond + 2, tuile::pin});
            fleurs(a, 0.04, 12);
            pieces(a, 26, 40, 13);
            trou(a);
            break;
        case Sorte::plaine:
            bois(a, 0.78, 128, 14 + a.p.zone, {tuile::arbreRond, tuile::arbreRond + 4});
            etangs(a, 0.86, 96, 15 + a.p.zone, true);
            fleurs(a, 0.06, 16);
            pieces(a, 26, 30, 17 + a.p.zone);
            pieces(a, 31, 15, 18 + a.p.zone);
            if (a.p.zone == 2) pieces(a, 126, 4, 19);
            break;
        case Sorte::village:
            village(a);
            bois(a, 0.72, 96, 24 + a.p.zone, {a.p.zone == 13 ? tuile::pin : tuile::arbreRond, tuile::pin + 2});
            if (a.p.zone == 3) falaises(a, 0.7, 96, 25, false);
            pieces(a, 37, 8, 26);
            pieces(a, a.p.zone == 13 ? 34 : 36, 3, 27);
            fleurs(a, 0.05, 28);
            break;
        case Sorte::vallee:
            falaises(a, 0.68, 96, 31, true);
            bois(a, 0.62, 96, 32, {tuile::arbreRond, tuile::pin});
            pieces(a, 35, 10, 33);
            pieces(a, 191, 10, 34);
            pieces(a, 32, 6, 35);
            break;
        case Sorte::desert: desert(a); trou(a); break;
        case Sorte::lac: lac(a); break;
        case Sorte::ville: ville(a); break;
        case Sorte::hante: hante(a); break;
        case Sorte::marais: marais(a); break;
        case Sorte::sombre:
            village(a);
            bois(a, 0.66, 80, 91, {tuile::arbreMort});
            pieces(a, tuile::souche, 20, 92);
            pieces(a, 193, 3, 93);
            break;
        case Sorte::secret:
            falaises(a, 0.72, 96, 101, false);
            bois(a, 0.62, 80, 102, {tuile::arbreMort, tuile::arbreMort + 2});
            pieces(a, tuile::tombe, 30, 103);
            break;
        case Sorte::montagne: montagne(a); break;
    }
}

// ---- roads -------------------------------------------------------------------------

// What a step onto a cell costs a road; -1 where no road goes.
int cout(const Carte& p, int c, int r, int route) {
    const int i = p.i(c, r);
    bool libre = true, eau = false, vide = false;
    for (int q = 0; q < 4; q++) {
        const int m = p.quartValue(2 * c + q % 2, 2 * r + q / 2);
        libre = libre && m == murLibre;
        eau = eau || m == murEau;
        vide = vide || m == murVide;
    }
    const int t = p.sol[i];
    if (p.fixe[i]) return libre ? 3 : -1;
    if (vide) return -1;
    if (eau) return 40;
    if (!libre) return 14;
    if (t == route || t == tuile::planches) return 1;
    if (tuile::genre(t) == tuile::Genre::Piege || tuile::genre(t) == tuile::Genre::Eau) return 20;
    return 3;
}

void pave(Carte& p, int c, int r, int route) {
    if (!p.dans(c, r) || p.fixe[p.i(c, r)]) return;
    const int t = p.sol[p.i(c, r)];
    bool libre = true, eau = false;
    for (int q = 0; q < 4; q++) {
        const int m = p.quartValue(2 * c + q % 2, 2 * r + q / 2);
        libre = libre && m == murLibre;
        eau = eau || m == murEau;
    }
    const bool eauBasse = tuile::genre(t) == tuile::Genre::Eau;
    if (libre && !eauBasse && tuile::genre(t) != tuile::Genre::Piege && t != 1 && route != tuile::planches) {
        if (tuile::genre(t) == tuile::Genre::Sol) p.pose(c, r, route, murLibre);
        return;
    }
    // A tree's foot cut away takes its crown with it.
    if (tuile::genre(t) == tuile::Genre::Arbre && p.dans(c, r - 1) && p.air[p.i(c, r - 1)] == t + 1) p.poseAir(c, r - 1, 0);
    p.pose(c, r, eau || eauBasse ? tuile::planches : route, murLibre);
    p.poseAir(c, r, 0);
}

// Joins place `l` to the cells of `reseau` by the cheapest way for a hero's
// 2 x 2 cells, and lays the road; false when no way exists.
bool joint(Carte& p, std::vector<char>& reseau, const Lieu& l, int route, int largeur) {
    const int nc = p.colonnes - 1, nl = p.lignes - 1;
    auto coutBloc = [&](int c, int r) {
        int s = 0;
        for (int dc = 0; dc < 2; dc++)
            for (int dr = 0; dr < 2; dr++) {
                const int k = cout(p, c + dc, r + dr, route);
                if (k < 0) return -1;
                s += k;
            }
        return s;
    };
    if (reseau[l.c * nl + l.r]) return true;
    std::vector<int> dist((size_t)nc * nl, INT_MAX), avant((size_t)nc * nl, -1);
    using Noeud = std::pair<int, int>;
    std::priority_queue<Noeud, std::vector<Noeud>, std::greater<Noeud>> file;
    const int depart = l.c * nl + l.r;
    dist[depart] = 0;
    file.push({0, depart});
    int but = -1;
    while (!file.empty()) {
        const Noeud n = file.top();
        file.pop();
        if (n.first > dist[n.second]) continue;
        if (reseau[n.second]) {
            but = n.second;
            break;
        }
        const int c = n.second / nl, r = n.second % nl;
        const int dc[4] = {1, -1, 0, 0}, dr[4] = {0, 0, 1, -1};
        for (int k = 0; k < 4; k++) {
            const int c2 = c + dc[k], r2 = r + dr[k];
            if (c2 < 0 || r2 < 0 || c2 >= nc || r2 >= nl) continue;
            const int w = coutBloc(c2, r2);
            if (w < 0) continue;
            const int d = n.first + w;
            const int j = c2 * nl + r2;
            if (d < dist[j]) {
                dist[j] = d;
                avant[j] = n.second;
                file.push({d, j});
            }
        }
    }
    if (but < 0) return false;
    for (int j = but; j >= 0; j = avant[j]) {
        const int c = j / nl, r = j % nl;
        for (int dc = 0; dc < largeur; dc++)
            for (int dr = 0; dr < largeur; dr++) pave(p, c + dc, r + dr, route);
        reseau[j] = 1;
    }
    return true;
}

}  // namespace

Point origine(int zone) {
    auto i = origines().find(zone);
    return i == origines().end() ? Point{0, 0} : i->second;
}

bool porteDeMaison(const Sortie& s) { return s.zone <= dernierDehors && s.genre == Genre::entree && estMaison(s.cible); }

std::vector<sorties::Arrivee> arriveesDeChute() {
    std::vector<sorties::Arrivee> v;
    for (int z = 1; z <= dernierDehors; z++) {
        int z2, x, y;
        if (Joueur::chuteVers(z, 0, 0, 0, 0, z2, x, y) && z2 != z) v.push_back({z2, x, y});
    }
    return v;
}

void fond(Carte& p) {
    const Theme* t = theme(p.zone);
    if (!t) return;
    Atelier a(p, *t);
    terrainDeBase(a);
    gardeLesLieux(a);
    maisons(a);
    for (const Clairiere& k : clairieres)
        if (k.zone == p.zone) a.garde(k.c0, k.r0, k.c1, k.r1);
    facades(a);
    decore(a);
    lisieres(a);
    for (const Clairiere& k : clairieres)
        if (k.zone == p.zone && k.bosquets) bosquets(p, k);
    // The wall fixture the first melody breaks, under the rock of the cave it shuts.
    if (p.zone == niveau::scelle.zone)
        for (int k = 0; k < 2; k++) {
            p.fixePose(niveau::scelle.passage.c + k, niveau::scelle.passage.r, k ? niveau::scelleDroite : niveau::scelleGauche,
                       murPlein);
            p.poseAir(niveau::scelle.passage.c + k, niveau::scelle.passage.r, 0);
        }
}

void relie(Carte& p) {
    const Theme* t = theme(p.zone);
    if (!t) return;
    const int nl = p.lignes - 1;
    std::vector<char> reseau((size_t)(p.colonnes - 1) * nl);
    // The roads the opening walks first, then every place joined to the
    // nearest road, two cells wide: the edges and the temples' and caves'
    // doors first, so that the other places branch off their roads.
    for (const Trace& tr : traces()) {
        if (tr.zone != p.zone) continue;
        for (size_t k = 0; k + 1 < tr.points.size(); k++) {
            const Point u = tr.points[k], w = tr.points[k + 1];
            const int pas = std::max(std::abs(w.x - u.x), std::abs(w.y - u.y)) / 4 + 1;
            for (int s = 0; s <= pas; s++) {
                const int x = u.x + (w.x - u.x) * s / pas, y = u.y + (w.y - u.y) * s / pas;
                for (int c = x / 16 - 1; c <= (x + 15) / 16 + 1; c++)
                    for (int r = (y + 8) / 16 - 1; r <= (y + 23) / 16 + 1; r++) pave(p, c, r, t->route);
                const int c = std::min(std::max(0, x / 16), p.colonnes - 2), r = std::min(std::max(0, (y + 8) / 16), nl - 1);
                reseau[c * nl + r] = 1;
            }
        }
    }
    std::vector<Lieu> v = lieux(p, true, true);
    std::stable_sort(v.begin(), v.end(), [](const Lieu& a, const Lieu& b) { return a.principal && !b.principal; });
    bool premier = true;
    for (const Lieu& l : v) {
        if (premier && std::none_of(reseau.begin(), reseau.end(), [](char k) { return k; })) {
            reseau[l.c * nl + l.r] = 1;
            premier = false;
            continue;
        }
        premier = false;
        // A place no road reaches, behind the story's walls, starts a network of its own.
        if (!joint(p, reseau, l, t->route, 2)) reseau[l.c * nl + l.r] = 1;
    }
}

int solDe(int zone) {
    const Theme* t = theme(zone);
    return t ? t->sol : tuile::herbe;
}

int routeDe(int zone) {
    const Theme* t = theme(zone);
    return t ? t->route : tuile::chemin;
}

int falaiseDe(int zone) {
    const Theme* t = theme(zone);
    return t ? t->falaise : tuile::roche;
}

}  // namespace paysages
