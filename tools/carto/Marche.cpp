/*
 * Finds where the hero can stand, across zones, by a flood fill over an 8-pixel lattice for one
 * fixed set of belongings. A start is landed like any other arrival, which seeds a stack of spots;
 * the main loop then pops a spot and tries its four neighbours. A neighbour must first be free to
 * stand on, then the game's rules say whether it is plain ground, a refusal or a passage, and a
 * passage becomes a new arrival. The marks stay in per-zone grids, so several starts on one Marche
 * add up. Terrain comes from the Atlas, which keeps surveys and remembers what has opened.
 */
#include "Marche.h"

#include <algorithm>

#include "Jeu.h"
#include "Joueur.h"
#include "Vol.h"
#include "level/SallesBoss.h"

namespace carto {

namespace {

const int pas = 8;   // the walk's lattice: walls lie on 8 x 8 cells
const int salleL = 320, salleH = 240;

// Rounds down below zero too, where plain division would round up: 13 gives 8, -3 gives -8 and -8
// stays.
int bas8(int v) { return v >= 0 ? v / pas * pas : -((-v + pas - 1) / pas * pas); }

// A hero's sprite at (x, y) keeps inside the region, as the tested step does
// (x = left and the far bounds are reached only by the last steps before an edge).
bool dansRegion(const Salle& r, int x, int y) { return x >= r.g && x + 16 <= r.d && y >= r.h && y + 24 <= r.b; }

// Every 8 x 8 cell under the hero's base box holds this wall code.
bool tout(const Terrain& t, int x, int y, int code) {
    // On the lattice the box covers 2 x 2 cells. At x = 4 it spans columns 0 to 2, and all three
    // must hold the code.
    for (int qx = x / pas; qx <= (x + 15) / pas; qx++)
        for (int qy = (y + 8) / pas; qy <= (y + 23) / pas; qy++)
            if (t.mur(qx, qy) != code) return false;
    return true;
}

// The gates whose refusal puts the hero back a few pixels; the others only speak.
bool repousse(sorties::Porte p) {
    return p == sorties::Porte::g1a || p == sorties::Porte::g1b || p == sorties::Porte::g9 ||
           p == sorties::Porte::vrak;
}

}  // namespace

// Surveys a zone on first request and keeps the result. explore holds a pointer to it while
// arrivals load other zones, so the container must not move its elements on insertion.
const Terrain& Atlas::terrain(int zone) {
    auto i = terrains.find(zone);
    if (i != terrains.end()) return i->second;
    Terrain t;
    if (session) {
        session->entre(zone, 8, 8);
        t = session->releve();
        session->jeu()->setText(false);
        session->jeu()->setStop(false);
    } else {
        t.zone = zone;   // a zone the test did not make: all wall
    }
    auto r = rustines.find(zone);
    if (r != rustines.end()) {
        // Openings recorded by installe are laid over the fresh survey, which may show them closed
        // again.
        for (const auto& k : r->second.murs) t.murs[k.first] = k.second;
        for (const auto& k : r->second.sol) t.sol[k.first] = k.second;
    }
    return terrains.emplace(zone, std::move(t)).first->second;
}

namespace {

// Water and pits count as passable here because evalue, not the wall test, decides what they do to
// him.
bool passable(int m) { return m == murLibre || m == murGlace || m == murEau || m == murVide; }

}  // namespace

void Atlas::installe(Terrain t) {
    auto i = terrains.find(t.zone);
    // With no earlier survey, or one of another size, there is nothing to compare cell by cell, so
    // the new one is taken whole.
    if (i == terrains.end() || i->second.murs.size() != t.murs.size() || i->second.sol.size() != t.sol.size()) {
        terrains[t.zone] = std::move(t);
        return;
    }
    // Only what opened is kept: a room the deeds shut behind the hero opens
    // again when he comes back.
    Terrain& ancien = i->second;
    Rustine& r = rustines[t.zone];
    for (size_t k = 0; k < t.murs.size(); k++)
        if (!passable(ancien.murs[k]) && passable(t.murs[k])) r.murs[(int)k] = ancien.murs[k] = t.murs[k];
    for (int c = 0; c < t.colonnes; c++)
        for (int l = 0; l < t.lignes; l++) {
            const int n = c * t.lignes + l;
            if (t.sol[n] == ancien.sol[n]) continue;
            bool ferme = false;
            for (int q = 0; q < 4; q++) {
                // Index of one quarter of tile (c, l); cells run down each column, 2 * lignes to a
                // column. With 30 rows, tile (3, 5) and q = 3 give 7 * 60 + 11 = 431.
                const int nq = (2 * c + q % 2) * 2 * t.lignes + 2 * l + q / 2;
                ferme = ferme || (passable(ancien.murs[nq]) && !passable(t.murs[nq]));
            }
            // A changed tile is kept unless one of its quarters shut. The wall loop above leaves
            // shut quarters passable in ancien, so this comparison still sees them.
            if (!ferme) r.sol[n] = ancien.sol[n] = t.sol[n];
        }
}

Marche::Marche(Atlas& a, const Etat& e, Ecartes ec) : atlas(&a), etat(e), fiche(e.fiche()), ecartes(std::move(ec)) {}

bool Marche::libre(const Terrain& t, const Etat& e, int x, int y, const Ecartes& ecartes) {
    const int gants = e.objets[invGants];
    for (int qx = x / pas; qx <= (x + 15) / pas; qx++)
        for (int qy = (y + 8) / pas; qy <= (y + 23) / pas; qy++) {
            const int m = t.mur(qx, qy);
            if (m == murLibre || m == murGlace || m == murEau || m == murVide) continue;
            // A negative answer means no gloves help; otherwise it is the level needed, so a cell
            // asking for 2 stops a hero with level 1.
            const int g = t.gantsPour(pas * qx, pas * qy);
            if (g < 0 || g > gants) return false;
        }
    // A room that shut behind him on his way in.
    if (!t.fermetures.empty()) {
        const Salle r = t.salle(x, y);
        for (const Fermeture& f : t.fermetures) {
            if (f.salle.g != r.g || f.salle.h != r.h) continue;
            // The closure's quarters use the same index as the walls, column first. The room test
            // above keeps closures of other rooms out of it.
            for (int qx = x / pas; qx <= (x + 15) / pas; qx++)
                for (int qy = (y + 8) / pas; qy <= (y + 23) / pas; qy++)
                    if (std::find(f.quarts.begin(), f.quarts.end(), qx * 2 * t.lignes + qy) != f.quarts.end())
                        return false;
        }
    }
    for (const Personne& p : t.personnes) {
        bool ecarte = false;
        for (const auto& k : ecartes) ecarte = ecarte || (k.first == t.zone && k.second == p.id);
        if (!ecarte && p.corps.touche(x, y + 8, 16, 16)) return false;
    }
    for (const Boite& c : t.caisses)
        if (c.touche(x, y + 8, 16, 16)) return false;
    return true;
}

Marche::Grille& Marche::grille(int zone) {
    Grille& g = grilles[zone];
    if (g.vu.empty()) {
        const Terrain& t = atlas->terrain(zone);
        // One extra column and row give the far bound its own slot: a width of 320 makes 41
        // columns, for x = 0 to 320.
        g.nx = t.largeur / pas + 1;
        g.ny = t.hauteur / pas + 1;
        // 0 is a spot not marked yet, bit 1 one he can stand on, bit 2 one where a rule stopped
        // him or took him away.
        g.vu.assign((size_t)g.nx * g.ny, 0);
    }
    return g;
}

bool Marche::vu(int zone, int x, int y) const {
    auto i = grilles.find(zone);
    if (i == grilles.end() || x < 0 || y < 0 || x % pas || y % pas) return false;
    const Grille& g = i->second;
    const int cx = x / pas, cy = y / pas;
    return cx < g.nx && cy < g.ny && (g.vu[(size_t)cx * g.ny + cy] & 1);
}

std::vector<int> Marche::zonesVues() const {
    std::vector<int> v;
    for (const auto& g : grilles)
        if (zoneVue(g.first)) v.push_back(g.first);
    return v;
}

bool Marche::zoneVue(int zone) const {
    auto i = grilles.find(zone);
    if (i == grilles.end()) return false;
    // A grid can exist without a spot reached, since arrive creates it before testing the landing,
    // so the marks have to be looked at.
    for (unsigned char v : i->second.vu)
        if (v & 1) return true;
    return false;
}

bool Marche::cherche(int zone, const std::function<bool(int, int)>& f, Point& ou) const {
    auto i = grilles.find(zone);
    if (i == grilles.end()) return false;
    const Grille& g = i->second;
    // Goes column by column, so the hit is the leftmost, then the highest. Without one, ou is left
    // as it was.
    for (int cx = 0; cx < g.nx; cx++)
        for (int cy = 0; cy < g.ny; cy++)
            if ((g.vu[(size_t)cx * g.ny + cy] & 1) && f(pas * cx, pas * cy)) {
                ou = {zone, pas * cx, pas * cy};
                return true;
            }
    return false;
}

// Says what the game does to him at (x, y): nothing (rien), put back (bloque) or carried to cible
// (vers), with iris telling arrive whether to run the rules at the landing. The order matters:
// water and pits come before teleporters, doors and room edges. It also records falls and refused
// gates, so calling it has side effects.
Marche::Suite Marche::evalue(const Terrain& t, int x, int y) {
    Suite s;
    if (tout(t, x, y, murEau) && !etat.objets[invPalmes]) {
        s.genre = Genre::bloque;   // he sinks and comes back where he was
        return s;
    }
    const Salle r = t.salle(x, y);
    if (tout(t, x, y, murVide)) {
        int z = 0, cx = 0, cy = 0;
        if (Joueur::chuteVers(t.zone, x, y, r.g, r.h, z, cx, cy)) {
            s.genre = Genre::vers;
            s.cible = {z, cx, cy};
            s.iris = true;
            bool connue = false;
            // Neighbouring spots over one pit lead to one landing, which is listed once.
            for (const auto& c : lesChutes) connue = connue || (c.first.zone == t.zone && c.second.x == cx && c.second.y == cy);
            if (!connue) lesChutes.push_back({{t.zone, x, y}, s.cible});
        } else {
            s.genre = Genre::bloque;   // the fall hurts and puts him back
        }
        return s;
    }
    if (t.tuile(x + 8, y + 16) == niveau::teleporteur) {
        // The zone's own jump; zone 26's random jumps are not followed, and
        // no walk goes on over their tile.
        const bool carteSansBoussole = etat.cles[11][cleCarte] && !etat.cles[11][cleBoussole];
        int ax = 0, ay = 0;
        if (sorties::sautTeleporteur(t.zone, r.g, x, y, carteSansBoussole, nullptr, ax, ay)) {
            // A landing outside the zone is not followed, and the spot goes on to the door rules
            // below.
            if (sorties::dansZone(ax, ay, t.largeur, t.hauteur)) {
                s.genre = Genre::vers;
                s.cible = {t.zone, ax, ay};
                s.iris = true;
                return s;
            }
        } else if (t.zone == niveau::zoneDedale) {
            s.genre = Genre::bloque;
            return s;
        }
    }
    bool recule = false;
    sorties::parcours(
        t.zone, t.largeur, t.hauteur,
        [&](int& px, int& py, int& g, int& h, int& b) { px = x, py = y, g = r.g, h = r.h, b = r.b; },
        [&](int tx, int ty) { return t.tuile(tx, ty); },
        [&](const sorties::Sortie& l) {
            // Returns true when the gate refuses him. Each refusal is listed once per zone and
            // table row, with the first spot that met it.
            if (sorties::ouverte(l.porte, fiche)) return false;
            // The row number comes from the address, so l must be a reference into the table
            // itself, not a copy.
            const int ligne = (int)(&l - sorties::table().data());
            if (refusVus.insert({t.zone, ligne}).second) lesRefus.push_back({t.zone, ligne, l.porte, x, y});
            if (repousse(l.porte)) recule = true;
            return true;
        },
        [&](const sorties::Sortie& l, int ax, int ay, bool) {
            s.genre = Genre::vers;
            if (l.genre == sorties::Genre::bord) {
                // Where the zone scroll sets him down in the neighbour.
                ax = x - salleL * l.a;
                ay = y - salleH * l.b;
                switch (l.dir) {
                    case sorties::cNord: ay -= 36; break;
                    case sorties::cSud: ay += 32; break;
                    case sorties::cOuest: ax -= 28; break;
                    default: ax += 28; break;
                }
                s.iris = false;
            } else {
                s.iris = true;
            }
            s.cible = {l.cible, ax, ay};
        });
    // A gate that pushes him back wins over an exit found in the same pass.
    if (recule) {
        s.genre = Genre::bloque;
        return s;
    }
    if (s.genre == Genre::vers || t.dehors()) return s;
    // Room edges: the scroll carries him this far into the next room.
    Point p{t.zone, x, y};
    // Vertical edges are tested first, so they decide in a corner. In a room from y = 240 to 480,
    // the lattice rows 240 and 456 are the ones that reach the limits 245 and 453. Where no room
    // lies beyond, the result stays rien and he simply stands there.
    if (y <= r.h + 5) {
        if (r.h - salleH < 0) return s;
        p.y = y - 44;
    } else if (y >= r.b - 27) {
        if (r.b + salleH > t.hauteur) return s;
        p.y = y + 36;
    } else if (x <= r.g + 5) {
        if (r.g - salleL < 0) return s;
        p.x = x - 28;
    } else if (x >= r.d - 23) {
        if (r.d + salleL > t.largeur) return s;
        p.x = x + 28;
    } else {
        return s;
    }
    s.genre = Genre::vers;
    s.cible = p;
    s.iris = false;
    return s;
}

// Callers have already found the spot free and without a rule; it is marked and stacked here. A
// goal is tested at this moment, so a spot marked by an earlier start does not answer it.
void Marche::entre(const Terrain& t, int x, int y) {
    Grille& g = grille(t.zone);
    g.vu[(size_t)(x / pas) * g.ny + y / pas] |= 1;
    file.push_back({t.zone, x, y});
    if (zoneBut == t.zone && but && but(x, y)) sorti = true;
    if (t.dehors() && etat.melodies[0] && !teleporte) {
        // The Skyrelle played outdoors opens the teleport map.
        teleporte = true;
        for (const sorties::Arrivee& a : sorties::destinations()) arrive({a.zone, a.x, a.y}, false, t.zone, 0);
    }
}

void Marche::arrive(const Point& q, bool iris, int depuis, int profondeur) {
    // Zero means no stopping zone. Otherwise the first arrival in another zone settles the
    // question, before its terrain is loaded.
    if (zoneArret && q.zone != zoneArret) {
        sorti = true;
        return;
    }
    const Terrain& t = atlas->terrain(q.zone);
    Point p = q;
    // A room that shuts as he comes in moves him out of the doorway first.
    const Salle s0 = t.salle(p.x, p.y);
    for (const Fermeture& f : t.fermetures) {
        if (f.salle.g != s0.g || f.salle.h != s0.h) continue;
        bool dedans = false;
        for (int qx = p.x / pas; qx <= (p.x + 15) / pas; qx++)
            for (int qy = (p.y + 8) / pas; qy <= (p.y + 23) / pas; qy++)
                dedans = dedans || std::find(f.quarts.begin(), f.quarts.end(), qx * 2 * t.lignes + qy) != f.quarts.end();
        if (dedans) {
            p.x += f.dx;
            p.y += f.dy;
        }
    }
    Grille& g = grille(p.zone);
    const Salle r = t.salle(p.x, p.y);
    if (!dansRegion(r, p.x, p.y) || !libre(t, etat, p.x, p.y, ecartes)) {
        // A landing where he could not stand is noted with the zone he came from, 0 for a start,
        // and leads no further.
        lesCoinces.push_back({p.zone, p.x, p.y, depuis});
        return;
    }
    if (iris) {
        // The end of an iris runs the per-step rules at the arrival.
        const Suite s = evalue(t, p.x, p.y);
        // The depth limit ends chains such as two passages that land on each other, which leave no
        // mark to stop them.
        if (s.genre == Genre::vers && profondeur < 4) arrive(s.cible, s.iris, p.zone, profondeur + 1);
        if (s.genre != Genre::rien) return;
    }
    // An arrival may lie between lattice points, so the points around it are the seeds: x = 13
    // gives 8 and 16, while x = 16 gives 16 twice. Seeds stay within the room of arrival.
    for (int x : {bas8(p.x), bas8(p.x + pas - 1)})
        for (int y : {bas8(p.y), bas8(p.y + pas - 1)}) {
            if (x < 0 || y < 0 || x / pas >= g.nx || y / pas >= g.ny) continue;
            if (g.vu[(size_t)(x / pas) * g.ny + y / pas] || !dansRegion(r, x, y) || !libre(t, etat, x, y, ecartes)) continue;
            const Suite s = evalue(t, x, y);
            if (s.genre == Genre::rien) entre(t, x, y);
            else if (s.genre == Genre::vers && profondeur < 4) arrive(s.cible, s.iris, p.zone, profondeur + 1);
        }
}

// Starts as after an iris, so a rule at p itself may carry him off or block him; depuis skips that
// test.
void Marche::part(const Point& p) {
    arrive(p, true, 0, 0);
    explore();
}

void Marche::depuis(const Point& p) {
    arrive(p, false, 0, 0);
    explore();
}

bool Marche::jusqua(const Point& p, int zone, std::function<bool(int, int)> f) {
    zoneBut = zone;
    but = std::move(f);
    sorti = false;
    arrive(p, false, 0, 0);
    explore();
    // Saved before the reset, since the next search must start with sorti false.
    const bool trouve = sorti;
    zoneBut = 0;
    but = nullptr;
    sorti = false;
    return trouve;
}

bool Marche::sort(const Point& p) {
    zoneArret = p.zone;
    sorti = false;
    arrive(p, false, 0, 0);
    explore();
    zoneArret = 0;
    return sorti;
}

bool Marche::crochet(const Terrain& t, const Etat& e, const Ecartes& ecartes, int x, int y, Direction d, Point& q) {
    // The hook's flight as the game moves it: one pixel a step from the
    // hero's hand, at most 208, over what lies low, within his room.
    const int dx = d == ouest ? -1 : d == est ? 1 : 0, dy = d == nord ? -1 : d == sud ? 1 : 0;
    const bool vertical = dx == 0;
    const int bw = vertical ? 12 : 8, bh = vertical ? 8 : 12;
    const Salle r = t.salle(x, y);
    int gx = x + 2, gy = y + (d == nord ? 14 : 10), hauteur = 0;
    // Division would round -3 to cell 0, so negative positions are answered as solid wall first.
    auto code = [&](int px, int py) { return px < 0 || py < 0 ? murPlein : t.mur(px / pas, py / pas); };
    for (int dist = 0; dist < 208; dist++) {
        if (!(r.g < gx + dx && gx + dx + bw < r.d && r.h < gy + dy && gy + dy + bh < r.b)) return false;
        if (hauteur == 0) {
            const int px = vertical ? gx + bw / 2 : dx < 0 ? gx : gx + bw - 1;
            const int py = vertical ? (dy < 0 ? gy : gy + bh - 1) : gy + bh / 2;
            // The post is gripped at height 0 only, by the middle of the hook's leading edge.
            if (code(px, py) == vol::murAgrippe) {
                // Pulled beside the post, then stepped back toward where he
                // stood until he stands free.
                int hx = x, hy = y;
                if (d == nord) hy = gy - 11;
                else if (d == sud) hy = gy - 17;
                else if (d == ouest) hx = gx + 1;
                else hx = gx - 9;
                while (!libre(t, e, hx, hy, ecartes)) {
                    const int ecart = vertical ? y - hy : x - hx;
                    if (ecart == 0) return false;
                    // Steps of at most 2 pixels that end exactly on his first position: a gap of 5
                    // goes 2, 2, 1. If he is not free even there, the hook fails.
                    const int n = std::max(-2, std::min(2, ecart));
                    (vertical ? hy : hx) += n;
                }
                q = {t.zone, hx, hy};
                return true;
            }
        }
        const int px = vertical ? gx + bw / 2 : dx < 0 ? gx + 4 : gx + bw - 5;
        const int py = vertical ? (dy < 0 ? gy + 4 : gy + bh - 5) : gy + bh / 2;
        const int c = code(px + dx, py + dy);
        // The height changes before the wall test, so a hook that has risen passes over walls
        // until it is back at 0.
        hauteur += vol::variation(c, dx, dy);
        if (hauteur < 0 || (hauteur == 0 && vol::mur(c))) return false;
        gx += dx;
        gy += dy;
    }
    return false;
}

void Marche::explore() {
    const int dx[4] = {0, 0, -pas, pas}, dy[4] = {-pas, pas, 0, 0};
    int zone = -1;
    const Terrain* pt = nullptr;
    Grille* pg = nullptr;
    while (!file.empty() && !sorti) {
        const Point a = file.back();
        file.pop_back();
        // Terrain and grid are looked up again only when the popped spot changes zone.
        if (a.zone != zone) {
            zone = a.zone;
            pt = &atlas->terrain(zone);
            pg = &grille(zone);
        }
        const Terrain& t = *pt;
        Grille& g = *pg;
        const Salle r = t.salle(a.x, a.y);
        for (int k = 0; k < 4; k++) {
            const int x = a.x + dx[k], y = a.y + dy[k];
            // A step never leaves the room; crossing to another one goes through evalue and
            // arrive.
            if (!dansRegion(r, x, y)) continue;
            unsigned char& v = g.vu[(size_t)(x / pas) * g.ny + y / pas];
            if (v) continue;
            if (!libre(t, etat, x, y, ecartes)) continue;
            Suite s = evalue(t, x, y);
            if (s.genre == Genre::rien) {
                entre(t, x, y);
                continue;
            }
            // Marked as tried so no other neighbour repeats it, without counting as a spot
            // reached.
            v |= 2;
            if (s.genre == Genre::bloque) continue;
            // The rule fires at the first step of 2 pixels that reaches it.
            for (int n = 1; n <= 4; n++) {
                const Suite e = evalue(t, a.x + dx[k] * n / 4, a.y + dy[k] * n / 4);
                if (e.genre != Genre::rien) {
                    s = e;
                    break;
                }
            }
            if (s.genre == Genre::vers) arrive(s.cible, s.iris, a.zone, 0);
        }
        if (!etat.objets[invGrappin]) continue;
        // Whether the zone has any post is worked out once, which spares the four hook flights per
        // spot where there is none.
        auto p = poteaux.find(zone);
        if (p == poteaux.end())
            p = poteaux.emplace(zone, std::find(t.murs.begin(), t.murs.end(), vol::murAgrippe) != t.murs.end()).first;
        if (!p->second) continue;
        for (Direction d : {nord, sud, ouest, est}) {
            Point q{};
            if (crochet(t, etat, ecartes, a.x, a.y, d, q)) arrive(q, false, a.zone, 0);
        }
    }
}

}  // namespace carto
