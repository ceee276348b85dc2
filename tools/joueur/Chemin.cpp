#include "Chemin.h"

#include <algorithm>
#include <cstdlib>
#include <queue>
#include <utility>

#include "Caisse.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Pilote.h"
#include "Pnj.h"
#include "Sorties.h"
#include "level/Interrupteurs.h"
#include "level/Regions.h"
#include "level/SallesBoss.h"

namespace joueur {

namespace {

enum : int { murVide = -1, murLibre = 0, murEau = 12, murGlace = 13 };
const int teleporteur = 3417;
const int zoneQuillmere = 21;   // the flippers' own temple

struct Region {
    int g, h, d, b;
};

// Whether the master of a boss room is beaten, as the room's row reads it.
bool maitreBattu(Joueur* h, const niveau::SalleBoss& s) {
    using F = niveau::Fait;
    switch (s.fait) {
        case F::cristal: return h->hasCristal(s.n);
        case F::bombes: return h->hasObjet(invBombes) > 0;
        case F::grappin: return h->hasObjet(invGrappin) > 0;
        case F::arcDore: return h->hasObjet(invArc) == 5;
        case F::avancement: return h->getAvancement() == s.n;
        case F::drapeau: return h->getCoffre(niveau::ligneDonjon(s.zone), s.n) != 0;
    }
    return false;
}

// What the player sees of the zone when he plans: copied once a plan.
struct Vue {
    int zone = 0, largeur = 0, hauteur = 0, q8x = 0, q8y = 0;
    std::vector<signed char> murs;   // per 8 x 8 cell, [qx * q8y + qy]
    std::vector<Rect> bloque;        // people and crates
    std::vector<Rect> caisses;       // the crates alone
    const std::vector<Rect>* fixes = nullptr;   // more walls the goal names
    sorties::Fiche fiche;
    bool dehors = true;
    Monde* monde = nullptr;
    Jeu* jeu = nullptr;   // set when the zone's village turns his present form away

    int mur(int px, int py) const {
        if (px < 0 || py < 0 || px >= largeur || py >= hauteur) return 1;
        return murs[(size_t)(px / 8) * q8y + py / 8];
    }
};

Region regionDe(const Vue& v, int x, int y) {
    if (v.dehors) return {0, 0, v.largeur, v.hauteur};
    const regions::Rect r = regions::salleDe(v.zone, x, y);
    return {r.g, r.h, r.d, r.b};
}

// The hero at (x, y) in region r: 0 he may not stand there, else the cost of a step into it.
int prix(const Vue& v, const Region& r, int x, int y, bool eau, const std::vector<Rect>& portes) {
    const int bx = x, by = y + 8;
    if (bx < r.g || by < r.h || bx + 16 > r.d || by + 16 > r.b) return 0;
    int vides = 0, eaux = 0, n = 0, fermees = 0;
    for (int qx = bx / 8; qx <= (bx + 15) / 8; qx++)
        for (int qy = by / 8; qy <= (by + 15) / 8; qy++) {
            const int m = v.mur(8 * qx, 8 * qy);
            n++;
            if (m == murLibre || m == murGlace) continue;
            bool porte = false;
            for (const Rect& p : portes) porte = porte || p.touche(8 * qx, 8 * qy, 8, 8);
            if (porte) {
                fermees++;
                continue;
            }
            if (m == murEau) {
                eaux++;
                continue;
            }
            if (m == murVide) {
                vides++;
                continue;
            }
            return 0;
        }
    if (v.jeu && v.jeu->isVillage(x, y)) return 0;
    // Wholly over a hole he falls; wholly in deep water he sinks without flippers.
    if (vides == n) return 0;
    if (eaux == n) return eau ? 2 : 0;
    for (const Rect& b : v.bloque)
        if (b.touche(bx, by, 16, 16)) return 0;
    for (const Rect& b : *v.fixes)
        if (b.touche(bx, y, 16, 24)) return 0;
    // Harmful ground under a corner, spikes above.
    for (int dx : {0, 15})
        for (int dy : {0, 15}) {
            const int t = v.monde->motifValue(bx + dx, by + dy);
            if (t == 830 || t == 1009) return 0;
        }
    for (int dy : {0, 8})
        for (int dx : {2, 10, 17}) {
            const int m = v.monde->motifAirValue(bx + dx, by + dy);
            if (m >= 2001 && m <= 2004) return 0;
        }
    if (v.monde->motifValue(x + 8, y + 16) == teleporteur) return 0;
    if (fermees) return 400;
    // The edge of a hole or of deep water is walked only when nothing else will do.
    return vides || eaux ? 6 : 1;
}

// Where the ways out of the zone take a hero standing at (x, y); 0 for nowhere.
// A story gate that turns him back reads as a wall (-1).
int sortieDe(const Vue& v, const Region& r, int x, int y, int& ax, int& ay) {
    int cible = 0;
    sorties::parcours(
        v.zone, v.largeur, v.hauteur,
        [&](int& px, int& py, int& g, int& h, int& b) { px = x, py = y, g = r.g, h = r.h, b = r.b; },
        [&](int tx, int ty) { return v.monde->motifValue(tx, ty); },
        [&](const sorties::Sortie& s) {
            if (sorties::ouverte(s.porte, v.fiche)) return false;
            if (cible == 0) cible = -1;
            return true;
        },
        [&](const sorties::Sortie& s, int px, int py, bool) {
            cible = s.cible;
            ax = px;
            ay = py;
        });
    return cible;
}

Vue regarde(Pilote& p, bool avecBloque) {
    Vue v;
    Jeu* j = p.jeu();
    Monde* m = p.monde();
    Joueur* h = p.heros();
    v.zone = j->getZone();
    v.largeur = m->getLargeur();
    v.hauteur = m->getHauteur();
    v.q8x = v.largeur / 8;
    v.q8y = v.hauteur / 8;
    v.dehors = v.zone <= 14;
    v.monde = m;
    v.murs.resize((size_t)v.q8x * v.q8y);
    for (int qx = 0; qx < v.q8x; qx++)
        for (int qy = 0; qy < v.q8y; qy++) v.murs[(size_t)qx * v.q8y + qy] = (signed char)m->murValue(8 * qx, 8 * qy);
    if (avecBloque) {
        for (Pnj* e = j->getListePnjs()->getSuivant(); e; e = e->getSuivant()) {
            if (e->getVie() < 1) continue;
            SDL_Rect* z = e->getZoneBase()->getZone();
            v.bloque.push_back({e->getX() + z->x, e->getY() + z->y, z->w, z->h});
        }
        for (Caisse* c = j->getListeCaisses()->getSuivant(); c; c = c->getSuivant())
            if (c->getVie() != 0) {
                v.bloque.push_back({c->getX(), c->getY(), 16, 16});
                v.caisses.push_back({c->getX(), c->getY(), 16, 16});
            }
    }
    v.fiche = ficheDe(h);
    // The villages that turn his present form away are walls to him (unless he
    // stands in one already, and must be let out).
    const bool refuse = h->getVrak() ? (v.zone == 3 || v.zone == 7 || v.zone == 13) : v.zone == 11;
    if (refuse && !j->isVillage(h->getX(), h->getY())) v.jeu = j;
    // A beaten master's room opens its shut door again as the hero walks in
    // (all but the last tower's): the doorway is seen open.
    const niveau::SalleBoss* s = niveau::salleBoss(v.zone);
    if (s && v.zone != 28 && s->rouvre.type == 0 && maitreBattu(h, *s) && m->motifValue(s->porte.x, s->porte.y) == s->fermee) {
        const int bord = v.zone <= 21 ? 3 : 4;
        for (int qx = 2 * s->rouvre.c + 1; qx <= 2 * s->rouvre.c + 2; qx++)
            for (int qy = 2 * s->rouvre.r - bord; qy <= 2 * s->rouvre.r + 3; qy++)
                if (qx < v.q8x && qy >= 0 && qy < v.q8y) v.murs[(size_t)qx * v.q8y + qy] = murLibre;
    }
    return v;
}

// Room edges indoors: where the scroll into the next room sets the hero down.
bool bordDeSalle(const Vue& v, const Region& r, int x, int y, Pos& q, int& fleche) {
    if (v.dehors) return false;
    int g = 0, h = 0;
    if (y <= r.h + 5) {
        g = (x / 320) * 320, h = r.h - 240, q = {x, y - 44}, fleche = 0;
    } else if (y >= r.b - 27) {
        g = (x / 320) * 320, h = r.b, q = {x, y + 36}, fleche = 1;
    } else if (x <= r.g + 5) {
        g = r.g - 320, h = (y / 240) * 240, q = {x - 28, y}, fleche = 2;
    } else if (x >= r.d - 23) {
        g = r.d, h = (y / 240) * 240, q = {x + 28, y}, fleche = 3;
    } else {
        return false;
    }
    return g >= 0 && h >= 0 && g + 320 <= v.largeur && h + 240 <= v.hauteur;
}

// The game's corner slide: a step the hero's body cannot take, while he
// faces that way, moves him 2 pixels aside (untested) when four probes round
// the step's box are free. The rows follow the game's step rule: per side
// (north, south, west, east) two slides, each probe (a + ka * 16, b + kb * 16)
// of the box, then the move.
struct Glisse {
    int sondes[4][4];
    int dx, dy;
};
const Glisse glisses[4][2] = {
    {{{{-2, 0, 0, 0}, {-2, 0, -1, 1}, {0, 0, 0, 0}, {7, 0, 0, 0}}, -2, 0},
     {{{8, 0, 0, 0}, {-1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, -1, 1}}, 2, 0}},
    {{{{-2, 0, 0, 0}, {-2, 0, -1, 1}, {0, 0, -1, 1}, {7, 0, -1, 1}}, -2, 0},
     {{{8, 0, -1, 1}, {-1, 1, -1, 1}, {1, 1, 0, 0}, {1, 1, -1, 1}}, 2, 0}},
    {{{{0, 0, -2, 0}, {-1, 1, -2, 0}, {0, 0, 0, 0}, {0, 0, 7, 0}}, 0, -2},
     {{{0, 0, 8, 0}, {0, 0, -1, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}}, 0, 2}},
    {{{{0, 0, -2, 0}, {-1, 1, -2, 0}, {-1, 1, 0, 0}, {-1, 1, 7, 0}}, 0, -2},
     {{{-1, 1, 8, 0}, {-1, 1, -1, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}}, 0, 2}},
};

// Where the slide of a refused step to (x, y) going `sens` sets a hero
// standing at (hx, hy); false when no probe row is free.
bool glisse(const Vue& v, const Region& r, int hx, int hy, int x, int y, int sens, Pos& q) {
    auto marchable = [&](int px, int py) {
        if (px < r.g || px >= r.d || py < r.h || py >= r.b) return false;
        const int m = v.mur(px, py);
        if (m != murLibre && m != murGlace && m != murEau && m != murVide) return false;
        for (const Rect& c : v.caisses)
            if (c.touche(px, py, 1, 1)) return false;
        return true;
    };
    q = {hx, hy};
    const int bx = x, by = y + 8;
    for (const Glisse& g : glisses[sens]) {
        bool libre = true;
        for (const auto& s : g.sondes) libre = libre && marchable(bx + s[0] + s[1] * 16, by + s[2] + s[3] * 16);
        if (!libre) continue;
        q.x += g.dx;
        q.y += g.dy;
    }
    return q != Pos{hx, hy};
}

// A hole he falls through to the floor below: where the fall sets him down
// (false for a hole that only hurts, or leads out of the zone).
bool chuteDessous(const Vue& v, const Region& r, int x, int y, Pos& q) {
    const int bx = x, by = y + 8;
    if (bx < r.g || by < r.h || bx + 16 > r.d || by + 16 > r.b) return false;
    for (int qx = bx / 8; qx <= (bx + 15) / 8; qx++)
        for (int qy = by / 8; qy <= (by + 15) / 8; qy++)
            if (v.mur(8 * qx, 8 * qy) != murVide) return false;
    int z = 0;
    if (!Joueur::chuteVers(v.zone, x, y, r.g, r.h, z, q.x, q.y) || z != v.zone) return false;
    return q.x >= 0 && q.y >= 0 && q.x < v.largeur && q.y < v.hauteur;
}
// A fall cannot be walked back: taken only when it saves a long way round.
const int prixChute = 300;

struct Noeud {
    int cout;
    int indice;
    bool operator<(const Noeud& o) const { return cout > o.cout; }
};

}  // namespace

sorties::Fiche ficheDe(Joueur* h) {
    sorties::Fiche f;
    f.avancement = h->getAvancement();
    f.epee = h->getEpee();
    f.masque = h->hasObjet(invMasque) != 0;
    f.wraithcall = h->hasMelodie(2);
    f.vrak = h->getVrak();
    return f;
}

std::vector<Lame> lames(Pilote& p) {
    std::vector<Lame> v;
    Monde* m = p.monde();
    for (Ennemi* e = p.jeu()->getListeEnnemis()->getSuivant(); e; e = e->getSuivant()) {
        if (e->getVie() <= 0 || (e->getEnnId() != 17 && e->getEnnId() != 61)) continue;
        if (e->getX() >= m->regionValue(2) || e->getX() + e->getW() <= m->regionValue(0) ||
            e->getY() >= m->regionValue(3) || e->getY() + e->getH() <= m->regionValue(1))
            continue;
        v.push_back({e->getX(), e->getY(), e->getW(), e->getH(), e->getDirection() == nord ? -1 : 1, e});
    }
    return v;
}

bool lameMenace(Pilote& p, int x, int y, const std::vector<Rect>& fixes) {
    Joueur* h = p.heros();
    const int hx = h->getX(), hy = h->getY();
    for (const Lame& l : lames(p)) {
        bool fixe = false;
        for (const Rect& f : fixes) fixe = fixe || (f.x == l.x && std::abs(f.y - l.y) <= 4);
        if (fixe) continue;
        auto colonne = [&l](int px) { return px < l.x + l.w + 1 && l.x - 1 < px + 16; };
        if (!colonne(x)) continue;
        // Frames he needs to be out of the column again, at 2 pixels a frame.
        const int sortie = colonne(hx) ? 4 : (l.w + 16) / 2 + 2;
        const int haut = y + 8, bas = y + 24;
        int ly = l.y, sens = l.sens;
        const Monde* m = p.monde();
        (void)m;
        for (int f = 0; f <= sortie; f++) {
            if (ly < bas + 2 && haut - 2 < ly + l.h) return true;
            ly += 2 * sens;
        }
        (void)hy;
    }
    return false;
}

But dansLaSalle(int zone, int px, int py, int marge, std::string nom) {
    const regions::Rect r = regions::salleDe(zone, px, py);
    But b;
    b.nom = std::move(nom);
    b.ici = [zone, r, marge](int x, int y) {
        const regions::Rect q = regions::salleDe(zone, x, y);
        return q.g == r.g && q.h == r.h && x > q.g + marge && x + 16 + marge < q.d && y > q.h + marge &&
               y + 24 + marge < q.b;
    };
    return b;
}

But aCoteDe(int c, int r, std::string nom) {
    But b;
    b.nom = std::move(nom);
    b.vise = {16 * c, 16 * r};
    b.ici = [c, r](int x, int y) { return std::abs((x + 8) / 16 - c) + std::abs((y + 16) / 16 - r) == 1; };
    return b;
}

int issue(Pilote& p, int x, int y, int& ax, int& ay) {
    Vue v = regarde(p, false);
    const std::vector<Rect> aucun;
    v.fixes = &aucun;
    Monde* m = p.monde();
    const Region r{m->regionValue(0), m->regionValue(1), m->regionValue(2), m->regionValue(3)};
    const int c = sortieDe(v, r, x, y, ax, ay);
    return c > 0 ? c : 0;
}

bool Chemin::planifie(Pilote& p, const But& b) {
    pas.clear();
    tenir.clear();
    sortie = 0;
    explores = 0;
    Vue v = regarde(p, true);
    v.fixes = &b.murs;
    const std::vector<Lame> colonnes = lames(p);
    Joueur* h = p.heros();
    Monde* m = p.monde();
    const Pos depart{h->getX(), h->getY()};
    // Quillmere Temple's channel, before its master's door, is crossed only
    // swimming, both ways: in that temple every way may swim.
    const bool eau = b.eau || ((p.nage || v.zone == zoneQuillmere) && h->hasObjet(invPalmes));
    const int nx = v.largeur / 2 + 2, ny = v.hauteur / 2 + 2;
    auto indice = [&](int x, int y) { return (x >> 1) * ny + (y >> 1); };
    auto dedans = [&](int x, int y) { return x >= 0 && y >= 0 && (x >> 1) < nx && (y >> 1) < ny; };
    if (!dedans(depart.x, depart.y)) return false;
    static std::vector<int> couts, parents, marques;
    static std::vector<signed char> glisses;
    static std::vector<Region> regions;
    static int marque = 0;
    const size_t n = (size_t)nx * ny;
    if (couts.size() < n) {
        couts.assign(n, 0);
        parents.assign(n, -1);
        marques.assign(n, 0);
        regions.assign(n, Region{});
        glisses.assign(n, -1);
    }
    marque++;
    auto pos = [&](int i) { return Pos{(i / ny) * 2 + (depart.x & 1), (i % ny) * 2 + (depart.y & 1)}; };
    auto heur = [&](int x, int y) {
        if (b.vise.x < 0) return 0;
        return (std::abs(x - b.vise.x) + std::abs(y - b.vise.y)) / 2;
    };
    std::priority_queue<Noeud> file;
    const int i0 = indice(depart.x, depart.y);
    marques[i0] = marque;
    couts[i0] = 0;
    parents[i0] = -1;
    glisses[i0] = -1;
    regions[i0] = {m->regionValue(0), m->regionValue(1), m->regionValue(2), m->regionValue(3)};
    file.push({heur(depart.x, depart.y), i0});
    int fin = -1;
    const int dx[4] = {0, 0, -2, 2}, dy[4] = {-2, 2, 0, 0};
    while (!file.empty()) {
        const Noeud a = file.top();
        file.pop();
        const Pos q = pos(a.indice);
        const int c = couts[a.indice];
        if (a.cout != c + heur(q.x, q.y)) continue;
        explores++;
        if (a.indice != i0 && b.ici && b.ici(q.x, q.y)) {
            fin = a.indice;
            break;
        }
        const Region r = regions[a.indice];
        // Set down where his body meets a wall (a scroll's landing): he gets
        // out only by the game's corner slides.
        const bool coince = !prix(v, r, q.x, q.y, eau, b.portes);
        for (int k = 0; k < 4; k++) {
            int x = q.x + dx[k], y = q.y + dy[k];
            // The step keeps inside the region, as the game tests it.
            const bool ok = dx[k] ? x > r.g && x + 16 < r.d : y > r.h && y + 16 < r.b;
            if (!ok || !dedans(x, y)) continue;
            int w = prix(v, r, x, y, eau, b.portes);
            Pos bas{};
            const bool tombe = !w && !b.salle && chuteDessous(v, r, x, y, bas);
            if (tombe) w = prixChute;
            bool glisse = false;
            if (!w && coince) {
                Pos g{};
                if (!joueur::glisse(v, r, q.x, q.y, x, y, k, g) || !dedans(g.x, g.y)) continue;
                x = g.x;
                y = g.y;
                w = 1;
                glisse = true;
            }
            if (!w) continue;
            // A ready star switch turns the floors over under him: stepped on
            // only when it is where he goes.
            if (v.monde->motifValue(x + 8, y + 16) == niveau::etoilePrete &&
                ((x + 8) / 16 != (b.vise.x + 8) / 16 || (y + 16) / 16 != (b.vise.y + 16) / 16))
                continue;
            for (const Rect& e : b.evite)
                if (e.touche(x, y + 8, 16, 16)) w += 40;
            for (const Lame& l : colonnes)
                if (x < l.x + l.w && l.x < x + 16 && y + 24 > r.h && y < r.b) w += 12;
            Region rn = r;
            int ax = 0, ay = 0;
            const int s = tombe ? 0 : sortieDe(v, r, x, y, ax, ay);
            if (s < 0 || (s > 0 && b.salle)) continue;
            if (b.salle && !v.dehors) {
                Pos q{};
                int fl = 0;
                if (bordDeSalle(v, r, x, y, q, fl)) continue;
            }
            Pos suite{x, y};
            int fleche = 0;
            Pos apres{};
            bool saute = false;
            if (s > 0 && s != v.zone) {
                // A way out: the end of the search when it is the one asked for.
                if (s != b.versZone) continue;
                if (b.arrivee.x >= 0 && (std::abs(ax - b.arrivee.x) > 16 || std::abs(ay - b.arrivee.y) > 16)) continue;
                if (std::find(b.pochesEvitees.begin(), b.pochesEvitees.end(), Pos{ax, ay}) != b.pochesEvitees.end()) continue;
                const int i = indice(x, y);
                if (marques[i] == marque && couts[i] <= c + w) continue;
                marques[i] = marque;
                couts[i] = c + w;
                parents[i] = a.indice;
                glisses[i] = glisse ? (signed char)k : -1;
                regions[i] = r;
                fin = i;
                sortie = s;
                break;
            }
            if (tombe) {
                apres = bas;   // down the hole to the floor below
                saute = true;
            } else if (s == v.zone) {
                apres = {ax, ay};   // stairs to another floor of the zone
                saute = true;
            } else {
                saute = bordDeSalle(v, r, x, y, apres, fleche);
            }
            if (saute) {
                // One more node: the edge, then where the scroll or iris sets him down.
                const int ie = indice(x, y);
                if (marques[ie] == marque && couts[ie] <= c + w) continue;
                marques[ie] = marque;
                couts[ie] = c + w;
                parents[ie] = a.indice;
                glisses[ie] = glisse ? (signed char)k : -1;
                regions[ie] = r;
                if (!dedans(apres.x, apres.y) || ((apres.x ^ depart.x) & 1) || ((apres.y ^ depart.y) & 1)) continue;
                rn = regionDe(v, apres.x, apres.y);
                const int ia = indice(apres.x, apres.y);
                if (marques[ia] == marque && couts[ia] <= c + w + 1) continue;
                marques[ia] = marque;
                couts[ia] = c + w + 1;
                parents[ia] = ie;
                glisses[ia] = -1;
                regions[ia] = rn;
                file.push({c + w + 1 + heur(apres.x, apres.y), ia});
                continue;
            }
            const int i = indice(suite.x, suite.y);
            if (marques[i] == marque && couts[i] <= c + w) continue;
            marques[i] = marque;
            couts[i] = c + w;
            parents[i] = a.indice;
            glisses[i] = glisse ? (signed char)k : -1;
            regions[i] = rn;
            file.push({c + w + heur(suite.x, suite.y), i});
        }
        if (fin >= 0) break;
    }
    if (fin < 0) return false;
    for (int i = fin; i >= 0; i = parents[i]) {
        pas.push_back(pos(i));
        tenir.push_back(glisses[i]);
    }
    std::reverse(pas.begin(), pas.end());
    std::reverse(tenir.begin(), tenir.end());
    return true;
}

}  // namespace joueur
