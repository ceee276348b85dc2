#include "CartesGenerees.h"

#include <cstdio>
#include <vector>

#include "Cellules.h"
#include "Chantier.h"
#include "Dehors.h"
#include "Paysages.h"
#include "Obstacles.h"
#include "Plans.h"
#include "Sorties.h"
#include "../make-data/Tuiles.h"
#include "Styles.h"
#include "level/Coffres.h"
#include "level/Corrections.h"
#include "level/Fissures.h"
#include "level/Interrupteurs.h"
#include "level/Passages.h"
#include "level/Pierres.h"
#include "level/Population.h"
#include "level/Portes.h"
#include "level/Regions.h"
#include "level/SallesBoss.h"
#include "level/Torches.h"

namespace {

using sorties::Genre;
using sorties::Sortie;

// Tiles of the placeholder sheets: rows 0-4 floor, 5-9 wall, 10-14 water, 15-19 trees.
const int seuil = 41;       // the floor of an entrance, darker than the grass
const int solGrotte = 41;
const int solMaison = 42;
const int murGrotte = 201;
const int murMaison = 202;
const int eau = 463;        // animated water
const int eauGelable = 28;  // freezing water, and its left and right edges
const int bordGelableG = 540, bordGelableD = 543;
const int glace = 27;
const int tapisHaut = 3400;  // then down, left and right, four tiles apart
const int piquet = 393;     // a stake the hammer drives into the floor
const int coffreFerme = 303;
const int coffreOuvert = 304;
const int comptoir = tuile::comptoir;   // a sign tile: read from below like a sign
const int blocABas = 1345;
const int blocBHaut = 1348;

const int murLibre = 0;
const int murPlein = 1;
const int murBas = 2;
const int murCorniche = 4;
const int murEau = 12;
const int murGlace = 13;
const int murVide = -1;
const int murPoteau = 11;   // a post the Tetherline catches
const int couvreTrou = 2949;   // floor laid over a hole

const int derniereZone = 71;
const int dernierDehors = 14;

bool dehors(int zone) { return zone <= dernierDehors; }

using chantier::Carte;

// ---- the rules of the exit tables, as the game runs them --------------------

struct Salle {
    int g, h, d, b;
};

// The region around a hero at (px, py): the zone outdoors, his room indoors.
Salle salleDe(const Carte& k, int px, int py) {
    if (dehors(k.zone)) return {0, 0, k.largeur(), k.hauteur()};
    const int g = 320 * (px / 320), h = 240 * (py / 240);
    return {g, h, g + 320, h + 240};
}

// The hero's base box at (px, py + 8, 16, 16) is all open ground inside his region.
bool libre(const Carte& k, int px, int py) {
    const Salle s = salleDe(k, px, py);
    if (px < s.g || px + 16 > s.d || py + 8 < s.h || py + 24 > s.b) return false;
    for (int qx = px / 8; qx <= (px + 15) / 8; qx++)
        for (int qy = (py + 8) / 8; qy <= (py + 23) / 8; qy++)
            if (k.quartValue(qx, qy) != murLibre) return false;
    return true;
}

bool estEscalier(const Sortie& s) { return s.genre == Genre::monte || s.genre == Genre::descend; }

struct Depart {
    bool part = false;
    int ligne = -1;   // the row that asked last, -1 for a room edge
    int cible = 0, x = 0, y = 0;
};

// What the per-step rules start for a hero at (px, py), every story gate open.
Depart declenche(const Carte& k, int px, int py) {
    const std::vector<Sortie>& lignes = sorties::table();
    const sorties::Plage p = sorties::plage(k.zone);
    const Salle s = salleDe(k, px, py);
    Depart d;
    bool monteVu = false, escalierVu = false, escalierPris = false;
    for (int n = p.debut; n < p.fin; n++) {
        const Sortie& l = lignes[n];
        bool tuile = false;
        switch (l.genre) {
            case Genre::bord:
            case Genre::garde:
                break;
            case Genre::entree:
                if (!sorties::surCase(px, py, l.cx, l.cy) && !(l.cx2 >= 0 && sorties::surCase(px, py, l.cx2, l.cy)))
                    continue;
                break;
            case Genre::bas:
                if (py < s.b - 27) continue;
                break;
            case Genre::haut:
                if (py >= 6 || escalierVu) continue;
                break;
            case Genre::monte: {
                const int m = k.tuile(px, py + 15);
                tuile = m == l.cx || (l.cx2 >= 0 && m == l.cx2);
                if (tuile) monteVu = escalierVu = true;
                if (!tuile || escalierPris) continue;
                break;
            }
            case Genre::descend:
                tuile = k.tuile(px, py + 16) == l.cx;
                if (tuile) escalierVu = true;
                if (!tuile || monteVu || escalierPris) continue;
                break;
        }
        if (!sorties::vaut(l.t1, px, py, s.g, s.h, s.b) || !sorties::vaut(l.t2, px, py, s.g, s.h, s.b)) continue;
        if (l.cible == 0) continue;
        int x = l.a, y = l.b;
        if (l.options & sorties::relatif) x += px, y += py;
        if (tuile) {
            escalierPris = true;
            if (l.cible == k.zone && !sorties::dansZone(x, y, k.largeur(), k.hauteur())) continue;
        }
        d = {true, n, l.cible, x, y};
        if (l.options & sorties::seul) break;
    }
    if (!d.part && !dehors(k.zone) &&
        (py <= s.h + 5 || py >= s.b - 27 || px <= s.g + 5 || px >= s.d - 23))
        d = {true, -1, k.zone, px, py};
    return d;
}

// A hero arriving at (x, y) in this map stands on free floor and sets nothing off.
bool arriveeSure(const Carte& k, int x, int y) {
    return sorties::dansZone(x, y, k.largeur(), k.hauteur()) && libre(k, x, y) && !declenche(k, x, y).part;
}

// ---- the base layouts ---------------------------------------------------------

// A land lays its own ground; each dungeon its own floor and walls.
int solDe(int zone) {
    if (zone <= 14) return paysages::solDe(zone);
    if (const styles::Style* s = styles::style(zone)) return s->sol;
    return zone <= 43 ? solGrotte : solMaison;
}
int murDe(int zone) {
    if (const styles::Style* s = styles::style(zone)) return s->mur;
    return zone <= 43 ? murGrotte : murMaison;
}

// A doorway two tiles wide through the bottom (or top) wall of the room at (c0, r0).
void porteVerticale(Carte& p, int c0, int r0, bool enBas) {
    using namespace cellules;
    const int r1 = enBas ? r0 + lignesSalle - epaisseurMur : r0;
    for (int c = c0 + porteColonne; c < c0 + porteColonne + 2; c++)
        for (int r = r1; r < r1 + epaisseurMur; r++) p.creuse(c, r, solDe(p.zone));
}

// A room's cells all rock: the plan has no room there.
void roc(Carte& p, int i, int j) {
    using namespace cellules;
    for (int c = i * colonnesSalle; c < (i + 1) * colonnesSalle; c++)
        for (int r = j * lignesSalle; r < (j + 1) * lignesSalle; r++) p.pose(c, r, murDe(p.zone), murPlein);
}

// The wall between room (i, j) and the one east of it, or south of it, taken
// away along the rooms' inside: both rooms are one area.
void sansMur(Carte& p, int i, int j, bool est) {
    using namespace cellules;
    const int e = epaisseurMur, c0 = i * colonnesSalle, r0 = j * lignesSalle;
    if (est) {
        for (int c = c0 + colonnesSalle - e; c < c0 + colonnesSalle + e; c++)
            for (int r = r0 + e; r < r0 + lignesSalle - e; r++) p.pose(c, r, solDe(p.zone), murLibre);
    } else {
        for (int c = c0 + e; c < c0 + colonnesSalle - e; c++)
            for (int r = r0 + lignesSalle - e; r < r0 + lignesSalle + e; r++) p.pose(c, r, solDe(p.zone), murLibre);
    }
}

// The opening three tiles high through the side walls of rooms (i, j) and (i + 1, j).
void porteLaterale(Carte& p, int i, int j) {
    using namespace cellules;
    const int c0 = i * colonnesSalle, r0 = j * lignesSalle;
    for (int c = c0 + colonnesSalle - epaisseurMur; c < c0 + colonnesSalle + epaisseurMur; c++)
        for (int r = r0 + porteLigne; r < r0 + porteLigne + 3; r++) p.pose(c, r, solDe(p.zone), murLibre);
}

// 320 x 240 rooms walled on every side. A dungeon with a plan has the rooms
// and openings the plan draws (its doors come from the rows); any other zone
// opens each room toward each neighbour.
void salles(Carte& p) {
    using namespace cellules;
    const int salleC = colonnesSalle, salleL = lignesSalle, e = epaisseurMur;
    const int sol = solDe(p.zone), murs = murDe(p.zone);
    for (int c = 0; c < p.colonnes; c++) {
        for (int r = 0; r < p.lignes; r++) {
            const int x = c % salleC, y = r % salleL;
            const bool bord = x < e || x >= salleC - e || y < e || y >= salleL - e;
            p.pose(c, r, bord ? murs : sol, bord ? murPlein : murLibre);
        }
    }
    const int nx = p.colonnes / salleC, ny = p.lignes / salleL;
    if (const plans::Plan* plan = plans::plan(p.zone)) {
        for (int i = 0; i < nx; i++)
            for (int j = 0; j < ny; j++) {
                if (!plan->salle(i, j)) {
                    roc(p, i, j);
                    continue;
                }
                const char est = plan->murEst(i, j), sud = plan->murSud(i, j);
                if (est == '-') porteLaterale(p, i, j);
                if (est == '=') sansMur(p, i, j, true);
                if (sud == '|') {
                    porteVerticale(p, i * salleC, j * salleL, true);
                    porteVerticale(p, i * salleC, (j + 1) * salleL, false);
                }
                if (sud == '=' || sud == 'w') sansMur(p, i, j, false);
            }
        // Where four rooms of one area meet, the corner of their walls goes too.
        auto joint = [](char c) { return c == '=' || c == 'w'; };
        for (int i = 0; i + 1 < nx; i++)
            for (int j = 0; j + 1 < ny; j++)
                if (plan->salle(i, j) && plan->salle(i + 1, j) && plan->salle(i, j + 1) && plan->salle(i + 1, j + 1) &&
                    plan->murEst(i, j) == '=' && plan->murEst(i, j + 1) == '=' && joint(plan->murSud(i, j)) &&
                    joint(plan->murSud(i + 1, j)))
                    for (int c = (i + 1) * salleC - e; c < (i + 1) * salleC + e; c++)
                        for (int r = (j + 1) * salleL - e; r < (j + 1) * salleL + e; r++) p.pose(c, r, sol, murLibre);
        // The walls across areas go last, over the openings: one also closes
        // the way round the pillar, should the area go on east.
        for (int i = 0; i < nx; i++)
            for (int j = 0; j < ny; j++)
                if (plan->salle(i, j) && plan->murSud(i, j) == 'w')
                    for (int c = i * salleC + e; c < (i + 1) * salleC + e; c++) p.pose(c, (j + 1) * salleL + e, murs, murPlein);
        return;
    }
    for (int i = 0; i < nx; i++) {
        for (int j = 0; j < ny; j++) {
            const int c0 = i * salleC, r0 = j * salleL;
            if (i + 1 < nx) porteLaterale(p, i, j);
            // Caves and houses are left through the bottom wall of their lowest rooms.
            if (j + 1 < ny) {
                porteVerticale(p, c0, r0, true);
                porteVerticale(p, c0, r0 + salleL, false);
            } else if (p.zone >= 29) {
                porteVerticale(p, c0, r0, true);
            }
        }
    }
}

// The cells the game's own tables fix: switch blocks and the room reset.
void cellulesFixes(Carte& p) {
    if (const cellules::Blocs* b = cellules::blocs(p.zone)) {
        for (const cellules::Cellule& k : b->a) p.fixePose(k.c, k.r, blocABas, murLibre);
        for (const cellules::Cellule& k : b->b) p.fixePose(k.c, k.r, blocBHaut, murBas);
    }
    for (const cellules::Remise& e : cellules::remises(p.zone)) p.fixePose(e.x / 16, e.y / 16, e.tuile, e.mur);
}

int solDe(int zone);

// A cell read from below (a chest, a counter) with the floor in front of it.
void aLire(Carte& p, int c, int r, int t, int texte) {
    p.fixePose(c, r, t, murPlein);
    if (p.dans(c, r)) p.contenu[p.i(c, r)] = texte;
    p.fixePose(c, r + 1, solDe(p.zone), murLibre);
}

// Every chest closed with its prize, as a fresh game finds it; the chest that
// a correction only ever closes is the map's open one.
void poseCoffres(Carte& p) {
    for (const coffres::Coffre& k : coffres::coffres(p.zone)) {
        aLire(p, k.c, k.r, k.fermeSeul ? coffreOuvert : coffreFerme, k.fermeSeul ? 0 : k.texte);
        if (k.airNul) p.poseAir(k.c, k.r, 0);
    }
}

// Inside the outermost ring of cells of its region: floor laid there opens
// no way out.
bool dansSaRegion(const Carte& p, int c, int r) {
    if (dehors(p.zone)) return c >= 2 && r >= 2 && c < p.colonnes - 2 && r < p.lignes - 2;
    const regions::Rect g = regions::salleDe(p.zone, 16 * c, 16 * r);
    return 16 * c >= g.g + 16 && 16 * c < g.d - 16 && 16 * r >= g.h + 16 && 16 * r < g.b - 16;
}

// The population's grid writes and the ground its members need: counters
// under the price questions and signs of the houses, the pools of the
// swimmers, and floor under whoever stands where the layout put a wall.
void posePopulation(Carte& p) {
    using population::Genre;
    for (const population::Bassin& b : population::bassins())
        if (b.zone == p.zone)
            for (int c = b.c; c < b.c + b.w; c++)
                for (int r = b.r; r < b.r + b.h; r++) p.fixePose(c, r, eau, murEau);
    const int sol = solDe(p.zone);
    for (const population::Ligne& l : population::lignes(p.zone)) {
        switch (l.genre) {
            case Genre::contenu:
                if (p.zone != 47) aLire(p, l.x / 16, l.y / 16, comptoir, l.id);
                break;
            case Genre::objet:
            case Genre::caisse:
                for (int c = l.x / 16; c <= (l.x + 15) / 16; c++)
                    for (int r = l.y / 16; r <= (l.y + 15) / 16; r++) p.creuse(c, r, sol);
                break;
            case Genre::ennemi:
            case Genre::piege:
            case Genre::pnj:
                // A body stands in the lower part of its sprite.
                for (int c = l.x / 16; c <= (l.x + 31) / 16; c++)
                    for (int r = l.y / 16; r <= (l.y + 31) / 16; r++)
                        if (l.x >= 0 && l.y >= 0 && dansSaRegion(p, c, r)) p.creuse(c, r, sol);
                break;
            default: break;
        }
    }
}

// ---- what the exit tables ask of the maps ------------------------------------

// Every tile the hero's box at (x, y) touches becomes floor.
void creuseBoite(Carte& p, int x, int y, int t) {
    for (int c = x / 16; c <= (x + 15) / 16; c++)
        for (int r = (y + 8) / 16; r <= (y + 23) / 16; r++) p.creuse(c, r, t);
}

// The room (left, top) holds every test of the row that names a room.
bool salleNommee(const Sortie& s, int g, int h) {
    for (const sorties::Test& t : {s.t1, s.t2}) {
        bool une = false;
        // A test on px holds somewhere in the room; a test on the region holds for the room.
        for (int px = g + 8; px < g + 312 && !une; px += 8) une = sorties::vaut(t, px, h + 100, g, h, h + 240);
        if (!une) return false;
    }
    return true;
}

// A doorway that only a reload opens once the hero's records pass its gates
// (zone 45's top edge, once the rare ghosts are in the bestiary).
std::vector<niveau::Passage> portesGardees(int zone) {
    std::vector<niveau::Passage> v;
    for (const corrections::Reouverture& r : corrections::reouvertures(zone))
        if (r.drapeau < 0 && r.ancre.type >= 0 && r.conditions[0].lu != gardes::Lu::rien) v.push_back(r.ancre);
    return v;
}

std::vector<cellules::Cellule> empreinte(const niveau::Passage& p);

// Such a doorway stands shut on the map, and the way out of the zone it
// belongs to goes through it alone.
void portesDesCorrections(Carte& p) {
    for (const niveau::Passage& q : portesGardees(p.zone))
        for (const cellules::Cellule& k : empreinte(q)) p.mure(k.c, k.r, murDe(p.zone));
}

// Indoors: bottom and top exits open their walls where the rows name the rooms.
void portesDeSortie(Carte& p) {
    using namespace cellules;
    const std::vector<Sortie>& lignes = sorties::table();
    const sorties::Plage pl = sorties::plage(p.zone);
    const int nx = p.colonnes / colonnesSalle, ny = p.lignes / lignesSalle;
    for (int n = pl.debut; n < pl.fin; n++) {
        const Sortie& s = lignes[n];
        if (s.genre != Genre::bas && s.genre != Genre::haut) continue;
        for (int i = 0; i < nx; i++)
            for (int j = 0; j < ny; j++) {
                // py < 6 only happens in the top row of rooms.
                if (s.genre == Genre::haut && j > 0) continue;
                bool ailleurs = false;
                for (const niveau::Passage& q : portesGardees(p.zone))
                    ailleurs = ailleurs || (s.genre == Genre::haut && q.r < lignesSalle && q.c / colonnesSalle != i);
                if (ailleurs) continue;
                if (salleNommee(s, 320 * i, 240 * j))
                    porteVerticale(p, i * colonnesSalle, j * lignesSalle, s.genre == Genre::bas);
            }
    }
    // The first cave's tutorial room has pots before its doorway, to be lifted;
    // a wider doorway lets the hero round them.
    if (p.zone == 29) {
        const int r0 = 2 * lignesSalle - epaisseurMur;
        for (int c = porteColonne - 2; c < porteColonne + 4; c++)
            for (int r = r0; r < r0 + 2 * epaisseurMur; r++) p.creuse(c, r, solGrotte);
    }
}

struct Arrivee {
    int x, y;
};

// Every fixed arrival point into the zone: entrances, exits and stairs of
// other zones, teleport destinations and village exits.
int tirage0() { return 0; }
int tirage1() { return 1; }
int tirage2() { return 2; }
int tirage3() { return 3; }

// Where zone 26's teleporters can send a hero: every jump they draw, from the
// far corners of the places whose step onto the tile fires it (the step
// test's probe is the box's middle, 2 pixels on).
void sautsDuDedale(std::vector<Arrivee>& v) {
    int (*const tirages[])() = {tirage0, tirage1, tirage2, tirage3};
    for (const niveau::Point& q : niveau::teleporteursDedale)
        for (int px : {q.x - 10, q.x + 9})
            for (int py : {q.y - 18, q.y + 1})
                for (int k = 0; k < 5; k++) {
                    int ax = 0, ay = 0;
                    if (sorties::sautTeleporteur(niveau::zoneDedale, 320 * (px / 320), px, py, k == 4,
                                                 k < 4 ? tirages[k] : nullptr, ax, ay))
                        v.push_back({ax, ay});
                }
}

std::vector<Arrivee> arriveesVers(int zone) {
    std::vector<Arrivee> v;
    for (const Sortie& s : sorties::table())
        if (s.cible == zone && s.genre != Genre::bord && !(s.options & sorties::relatif)) v.push_back({s.a, s.b});
    for (const sorties::Arrivee& a : sorties::destinations())
        if (a.zone == zone) v.push_back({a.x, a.y});
    for (int z = 1; z <= derniereZone; z++) {
        const sorties::Arrivee a = sorties::sortieVillage(z);
        if (a.zone == zone) v.push_back({a.x, a.y});
    }
    for (const sorties::Arrivee& a : paysages::arriveesDeChute())
        if (a.zone == zone) v.push_back({a.x, a.y});
    if (zone == niveau::zoneDedale) sautsDuDedale(v);
    return v;
}

// Indoors an arrival in a room's bottom (or top) wall stands in the doorway of
// an exit: the doorway goes through the whole wall at his columns.
void porteDArrivee(Carte& p, const Arrivee& a) {
    using namespace cellules;
    const int r0 = lignesSalle * ((a.y + 8) / 16 / lignesSalle);
    const int haut = (a.y + 8) / 16 - r0, bas = (a.y + 23) / 16 - r0;
    int r1 = -1;
    if (bas >= lignesSalle - epaisseurMur) r1 = r0 + lignesSalle - epaisseurMur;
    else if (haut < epaisseurMur) r1 = r0;
    if (r1 < 0) return;
    for (int c = a.x / 16; c <= (a.x + 15) / 16; c++)
        for (int r = r1; r < r1 + epaisseurMur; r++) p.creuse(c, r, solDe(p.zone));
}

// Outdoors, each entrance cell is a doorway the hero steps on from below.
void seuils(Carte& p) {
    const std::vector<Sortie>& lignes = sorties::table();
    const sorties::Plage pl = sorties::plage(p.zone);
    for (int n = pl.debut; n < pl.fin; n++) {
        const Sortie& s = lignes[n];
        if (s.genre != Genre::entree || paysages::porteDeMaison(s)) continue;
        for (int x : {s.cx, s.cx2}) {
            if (x < 0) continue;
            creuseBoite(p, x, s.cy + 16, solDe(p.zone));
            creuseBoite(p, x, s.cy, seuil);
        }
    }
}

// ---- stairs -------------------------------------------------------------------

// Where a staircase may stand inside a room: away from the doorways, the
// pots and the block runs, with floor all round.
const cellules::Cellule placesEscalier[] = {{6, 6}, {13, 6}, {6, 8}, {13, 8}, {4, 7}, {15, 7}, {7, 5}, {12, 5}};

bool estUnEscalier(const Carte& p, int c, int r) {
    if (!p.dans(c, r)) return false;
    const int t = p.sol[p.i(c, r)];
    const std::vector<Sortie>& lignes = sorties::table();
    const sorties::Plage pl = sorties::plage(p.zone);
    for (int n = pl.debut; n < pl.fin; n++)
        if (estEscalier(lignes[n]) && (t == lignes[n].cx || t == lignes[n].cx2)) return true;
    return false;
}

bool placeLibre(const Carte& p, int c, int r, const std::vector<cellules::Cellule>& reserve) {
    for (int dc = -1; dc <= 1; dc++)
        for (int dr = -1; dr <= 1; dr++) {
            const int cc = c + dc, rr = r + dr;
            if (!p.dans(cc, rr) || p.fixe[p.i(cc, rr)] || p.sol[p.i(cc, rr)] != solDe(p.zone)) return false;
            for (int q = 0; q < 4; q++)
                if (p.quartValue(2 * cc + q % 2, 2 * rr + q / 2) != murLibre) return false;
        }
    for (int dr = -2; dr <= 2; dr++)
        if (estUnEscalier(p, c, r + dr)) return false;
    for (const cellules::Cellule& k : reserve)
        if (k.c == c && k.r == r) return false;
    return true;
}

// The cells an arrival at (x, y) reads for stairs.
void reserveLecture(std::vector<cellules::Cellule>& reserve, int x, int y) {
    reserve.push_back({x / 16, (y + 15) / 16});
    reserve.push_back({x / 16, (y + 16) / 16});
}

// A stairs tile at (c, r) takes row n when the hero stands on it, and every
// place on or by it that takes a staircase arrives somewhere sure.
// Rooms whose events stop a hero who walks in (a door shuts behind him, a
// text opens): stairs must not bring him there.
bool salleQuiReagit(int zone, int x, int y) {
    const niveau::Point salle = {320 * (x / 320), 240 * (y / 240)};
    auto est = [&](niveau::Point q) { return q.x == salle.x && q.y == salle.y; };
    const niveau::SalleBoss* s = niveau::salleBoss(zone);
    return (s && est({s->gauche, s->haut})) || (zone == niveau::zoneGardien && est(niveau::salleGardien)) ||
           (zone == niveau::zoneAccueil && est(niveau::salleAccueil)) || (zone == niveau::zoneArene && est(niveau::salleArene));
}

bool escalierValide(const Carte& p, int n, int c, int r, std::vector<Arrivee>& arrivees) {
    arrivees.clear();
    const int x = 16 * c;
    for (int y : {16 * r - 8, 16 * r - 16, 16 * r}) {
        if (!libre(p, x, y)) {
            if (y == 16 * r - 8) return false;
            continue;
        }
        const Depart d = declenche(p, x, y);
        if (y == 16 * r - 8 && (!d.part || d.ligne != n)) return false;
        if (!d.part) continue;
        if (d.ligne < 0 || !estEscalier(sorties::table()[d.ligne])) return false;
        if (d.cible != p.zone) continue;   // another zone's fixed arrival, made sure there
        if (!arriveeSure(p, d.x, d.y) || salleQuiReagit(p.zone, d.x, d.y)) return false;
        arrivees.push_back({d.x, d.y});
    }
    return true;
}

// One tile of each stairs row, in a room whose tests the row names.
void escaliers(Carte& p) {
    using namespace cellules;
    std::vector<Cellule> reserve;
    for (const Arrivee& a : arriveesVers(p.zone)) reserveLecture(reserve, a.x, a.y);
    const std::vector<Sortie>& lignes = sorties::table();
    const sorties::Plage pl = sorties::plage(p.zone);
    const int nx = p.colonnes / colonnesSalle, ny = p.lignes / lignesSalle;
    std::vector<Arrivee> arrivees;
    // A tile of row n in room (i, j), at its first place that works.
    auto essaie = [&](int n, int i, int j) {
        for (const Cellule& k : placesEscalier) {
            const int c = i * colonnesSalle + k.c, r = j * lignesSalle + k.r;
            if (!placeLibre(p, c, r, reserve)) continue;
            const int avant = p.sol[p.i(c, r)];
            p.sol[p.i(c, r)] = lignes[n].cx;
            if (escalierValide(p, n, c, r, arrivees)) {
                for (const Arrivee& a : arrivees) reserveLecture(reserve, a.x, a.y);
                return true;
            }
            p.sol[p.i(c, r)] = avant;
        }
        return false;
    };
    // A plan that marks its stairs rooms gets one tile up and/or down in each,
    // from the first row of that kind that works there.
    const plans::Plan* plan = plans::plan(p.zone);
    if (plan && plan->marqueEscaliers()) {
        for (int j = 0; j < ny; j++)
            for (int i = 0; i < nx; i++)
                for (Genre g : {Genre::monte, Genre::descend}) {
                    if (!plan->escalier(i, j, g == Genre::monte)) continue;
                    for (int n = pl.debut; n < pl.fin; n++)
                        if (lignes[n].genre == g && essaie(n, i, j)) break;
                }
        return;
    }
    for (int n = pl.debut; n < pl.fin; n++) {
        if (!estEscalier(lignes[n])) continue;
        bool pose = false;
        for (int j = 0; j < ny && !pose; j++)
            for (int i = 0; i < nx && !pose; i++) pose = essaie(n, i, j);
    }
}

// ---- outdoor edges ------------------------------------------------------------

// A place on an edge row, 16 pixels from the next, and where the zone scroll
// puts the hero in the neighbour.
struct PointDeBord {
    int zone, dir, x, y;
    int cible, ax, ay;
    bool ferme;
};

std::vector<PointDeBord> pointsDeBord(const std::vector<Carte>& cartes) {
    std::vector<PointDeBord> v;
    for (const Sortie& s : sorties::table()) {
        if (s.genre != Genre::bord) continue;
        const Carte& k = cartes[s.zone];
        const int w = k.largeur(), h = k.hauteur();
        const bool vertical = s.dir == sorties::cNord || s.dir == sorties::cSud;
        // Every place a hero can cross at, up to the last one before the
        // next side's edge.
        const int dernier = vertical ? w - 16 : h - 24;
        for (int n = 0; n <= dernier; n = n + 16 > dernier && n < dernier ? dernier : n + 16) {
            const int x = vertical ? n : (s.dir == sorties::cOuest ? 4 : s.t1.n + 2);
            const int y = vertical ? (s.dir == sorties::cNord ? 4 : s.t1.n + 2) : n;
            if (!sorties::vaut(s.t2, x, y, 0, 0, h)) continue;
            int ax = x - 320 * s.a, ay = y - 240 * s.b;
            switch (s.dir) {
                case sorties::cNord: ay -= 36; break;
                case sorties::cSud: ay += 32; break;
                case sorties::cOuest: ax -= 28; break;
                default: ax += 28; break;
            }
            v.push_back({s.zone, s.dir, x, y, s.cible, ax, ay, false});
        }
    }
    return v;
}

// Shuts the edge at that place with rock, as little of it as stops the hero
// crossing, so the places beside it stay open. On the south and east edges
// the outermost quarters are enough and arrivals from the other side, which
// stop short of them, stay free; the north and west edges need their first
// tile, where the arrivals stand too.
void fermeBord(Carte& k, const PointDeBord& p) {
    std::vector<std::pair<int, int>> quarts;
    const int qc = 2 * (p.x / 16);
    switch (p.dir) {
        case sorties::cNord:
            for (int q = 0; q < 4; q++) quarts.push_back({qc + q % 2, q / 2});
            break;
        case sorties::cSud:
            for (int q = 0; q < 2; q++) quarts.push_back({qc + q, 2 * k.lignes - 1});
            break;
        default: {
            const int qx = p.dir == sorties::cOuest ? 0 : 2 * k.colonnes - 1;
            for (int qy = (p.y + 8) / 8; qy <= (p.y + 23) / 8; qy++) quarts.push_back({qx, qy});
        }
    }
    for (const auto& q : quarts) {
        // A cell the hero could stand on shows the land's rock; decor keeps its own look.
        const int c = q.first / 2, r = q.second / 2;
        bool libreAvant = true;
        for (int d = 0; d < 4; d++) libreAvant = libreAvant && k.quartValue(2 * c + d % 2, 2 * r + d / 2) == murLibre;
        k.quart(q.first, q.second) = murPlein;
        if (libreAvant) k.sol[k.i(c, r)] = paysages::falaiseDe(k.zone);
    }
}

// Every edge place leads on only where the hero lands inside the neighbour on
// free ground that sets nothing off; the others are shut. Shutting one place
// can spoil an arrival on the other side, so this runs until nothing changes.
void bords(std::vector<Carte>& cartes) {
    std::vector<PointDeBord> points = pointsDeBord(cartes);
    for (bool encore = true; encore;) {
        encore = false;
        for (PointDeBord& p : points) {
            if (p.ferme || arriveeSure(cartes[p.cible], p.ax, p.ay)) continue;
            p.ferme = encore = true;
            fermeBord(cartes[p.zone], p);
        }
    }
}

// ---- what the room rules ask of the maps ---------------------------------------

// The cells a doorway of kind 0 (top or bottom wall) or 1 (side wall) covers,
// as Monde::passage lays it from its anchor.
std::vector<cellules::Cellule> empreinte(const niveau::Passage& p) {
    std::vector<cellules::Cellule> v;
    const bool h = p.type == niveau::passagePorteH || p.type == niveau::passageFissureH;
    for (int dc = h ? 0 : -2; dc <= 1; dc++)
        for (int dr = h ? -2 : 0; dr <= (h ? 1 : 2); dr++) v.push_back({p.c + dc, p.r + dr});
    return v;
}

using plans::Frontiere;
using plans::frontiere;

niveau::Passage porteParDefaut(const Frontiere& f) {
    using namespace cellules;
    if (f.sens == 'H') return {f.i * colonnesSalle + porteColonne, f.j * lignesSalle, niveau::passagePorteH};
    return {f.i * colonnesSalle, f.j * lignesSalle + porteLigne, niveau::passagePorteV};
}

// The shut door tiles shown where no rule reads one: top or bottom wall, side wall.
int tuileFermee(int zone, int type) {
    const styles::Style* s = styles::style(zone);
    if (!s) return murDe(zone);
    return type == niveau::passagePorteH ? s->fermeeHaut : s->fermeeCote;
}

// Liftables that hide a switch: the zone's pot.
int potDe(int zone) { return zone == 16 || zone == 18 || zone == 20 || zone == 22 ? 30 : 31; }

void posePixel(Carte& p, niveau::Point q, int t, int m) { p.fixePose(q.x / 16, q.y / 16, t, m); }

// A switch hidden under the zone's pot: the content code lifting reads.
void sousPot(Carte& p, int c, int r, int contenu) {
    p.fixePose(c, r, potDe(p.zone), murPlein);
    if (p.dans(c, r)) p.contenu[p.i(c, r)] = contenu;
}

// Doorways the rules open stand shut; the room's usual opening in that wall is
// walled up when the doorway lies elsewhere. Doorways the rules shut stand open.
void portesDesRegles(Carte& p) {
    const int z = p.zone;
    const std::vector<niveau::Passage> fermes = niveau::passagesFermes(z), ouverts = niveau::passagesOuverts(z);
    std::vector<niveau::Passage> marques;
    for (const niveau::Interrupteur& i : niveau::interrupteurs())
        if (i.zone == z)
            for (const niveau::Passage& q : i.passages)
                if (q.type >= 0) marques.push_back(q);

    auto ouverte = [&](const Frontiere& f) {
        for (const niveau::Passage& q : ouverts)
            if (frontiere(q) == f) return true;
        return false;
    };
    for (const niveau::Passage& q : fermes) {
        const Frontiere f = frontiere(q);
        // Zone 28's boss exit opens its entrance again, which stands open at first.
        bool rouvre = false;
        for (const niveau::Passage& o : ouverts) rouvre = rouvre || (o.c == q.c && o.r == q.r && o.type == q.type);
        if (rouvre) continue;
        if (!ouverte(f))
            for (const cellules::Cellule& k : empreinte(porteParDefaut(f))) p.mure(k.c, k.r, murDe(z));
        for (const cellules::Cellule& k : empreinte(q)) p.mure(k.c, k.r, murDe(z));
    }
    for (const niveau::Passage& q : ouverts)
        for (const cellules::Cellule& k : empreinte(q))
            if (p.dans(k.c, k.r) && !p.fixe[p.i(k.c, k.r)]) p.fixePose(k.c, k.r, solDe(z), murLibre);
    // The doorways the switches open show a shut door on both sides of the wall.
    for (const niveau::Passage& q : marques) {
        const int t = tuileFermee(z, q.type);
        p.fixePose(q.c, q.r, t, murPlein);
        if (q.type == niveau::passagePorteH) p.fixePose(q.c, q.r - 1, t, murPlein);
        else p.fixePose(q.c - 1, q.r + 1, t, murPlein);
    }
}

// A locked door shows its tiles where the middle of the hero's box reads them;
// the wall's last quarter on his side is open, so that he can step in.
void portesVerrouillees(Carte& p) {
    for (const niveau::PorteVerrouillee& v : niveau::portesVerrouillees()) {
        if (v.zone != p.zone) continue;
        for (const niveau::TuileEnPlace& t : niveau::tuilesEnPlace(v)) p.fixePose(t.ou.c, t.ou.r, t.tuile, murPlein);
        const int c = v.ancre.c, r = v.ancre.r;
        switch (v.genre) {
            case niveau::Verrou::boss:
            case niveau::Verrou::haut:
                for (int qx = 2 * c; qx <= 2 * c + 3; qx++) p.quart(qx, 2 * r + 3) = murLibre;
                break;
            case niveau::Verrou::bas:
                for (int qx = 2 * c; qx <= 2 * c + 3; qx++) p.quart(qx, 2 * r - 4) = murLibre;
                break;
            case niveau::Verrou::gauche:
                for (int qy = 2 * r + 1; qy <= 2 * r + 3; qy++) p.quart(2 * c + 3, qy) = murLibre;
                break;
            case niveau::Verrou::droite:
                for (int qy = 2 * r + 1; qy <= 2 * r + 3; qy++) p.quart(2 * c - 4, qy) = murLibre;
                break;
        }
    }
}

// A block that star switches turn into holes and back: floor over holes, or
// the holes. What else the rules put there (a torch) stays.
void couvre(Carte& p, const niveau::Bloc& b, int mur) {
    for (int c = b.c; c < b.c + b.w; c++)
        for (int r = b.r; r < b.r + b.h; r++)
            if (p.dans(c, r) && !p.fixe[p.i(c, r)]) p.fixePose(c, r, couvreTrou, mur);
}

// Every cell a rule of the zone reads: probes, switches, torches, cracks.
void tuilesDesRegles(Carte& p) {
    const int z = p.zone;
    // The torch switch's side door stands open while both torches are out,
    // as they are at first: its probe shows no shut door.
    for (const niveau::RegleDePorte& r : niveau::reglesDePortes())
        if (r.zone == z && !(r.genre == niveau::Ouverture::bascule && r.n == 0)) posePixel(p, r.sonde, r.fermee, murPlein);
    if (const niveau::SalleBoss* s = niveau::salleBoss(z)) {
        posePixel(p, s->porte, s->ouverte, murLibre);
        if (s->sortie != niveau::Sortie::aucune) posePixel(p, s->sondeSortie, s->sortieFermee, murPlein);
    }
    if (z == niveau::zoneAntichambre) posePixel(p, niveau::sondeAntichambre, niveau::fermeeAntichambre, murPlein);
    if (z == niveau::zoneGardien) posePixel(p, niveau::porteGardien, niveau::ouverteGardien, murLibre);
    if (z == niveau::zoneArene) {
        posePixel(p, niveau::teleporteurArene, niveau::couvreTeleporteur, murLibre);
        posePixel(p, niveau::teleporteurVersArene, niveau::teleporteur, murLibre);
    }
    if (z == niveau::zoneTour) posePixel(p, niveau::teleporteurTour, niveau::teleporteur, murLibre);
    if (z == niveau::zoneDedale)
        for (const niveau::Point& q : niveau::teleporteursDedale) posePixel(p, q, niveau::teleporteur, murLibre);

    for (const niveau::JeuDeTorches& j : niveau::jeuxDeTorches())
        if (j.zone == z)
            for (const niveau::Point& q : j.points) posePixel(p, q, niveau::torcheEteinte, murPlein);
    if (z == niveau::zoneBascule)
        for (const niveau::Point& q : {niveau::torcheOuest, niveau::torcheEst})
            posePixel(p, q, niveau::torcheEteinte, murPlein);

    for (const niveau::FissureNiveau& f : niveau::fissures()) {
        if (f.zone != z) continue;
        const int m = f.genre == niveau::Fissure::sol ? murLibre : murPlein;
        for (const niveau::FissureEnPlace& e : niveau::fissuresEnPlace(f)) p.fixePose(e.ou.c, e.ou.r, e.tuile, m);
    }

    for (const niveau::Interrupteur& i : niveau::interrupteurs()) {
        if (i.zone != z) continue;
        if (i.cache) {
            sousPot(p, i.cellule.c, i.cellule.r, niveau::contenuLeve);
        } else {
            p.fixePose(i.cellule.c, i.cellule.r, niveau::interrupteurLeve, murLibre);
        }
        // The tile a switch puts down replaces a block of wall.
        if (i.tuile) posePixel(p, i.ou, murDe(z), murPlein);
    }

    // A star switch stands on the floor, or lies under a pot with the content
    // code lifting turns into it.
    auto etoile = [&](niveau::Point q, int t) {
        if (!niveau::etoileCachee(z, q)) posePixel(p, q, t, murLibre);
        else sousPot(p, q.x / 16, q.y / 16, t == niveau::etoilePrete ? niveau::contenuEtoile : niveau::contenuEtoileTournee);
    };
    if (z == niveau::zoneEtoiles) {
        etoile(niveau::etoileNord, niveau::etoilePrete);
        for (const niveau::Point& q : niveau::etoilesSud) etoile(q, niveau::etoileTournee);
        // The floor of the north layout is down, that of the south one over its holes.
        for (const niveau::Bloc& b : niveau::trousNord) couvre(p, b, murLibre);
        for (const niveau::Bloc& b : niveau::trousSud) couvre(p, b, murVide);
    }
    if (z == niveau::zoneEtoileTrous) {
        etoile(niveau::etoileTrous, niveau::etoilePrete);
        couvre(p, niveau::trouEtoile, murLibre);
    }
}

// A pit of w x h cells: its cells take the dungeon's hole rim by where they stand in it.
void poseTrou(Carte& p, int c0, int r0, int w, int h) {
    // Rim tiles of zone 25's holes by corner and side (as the hole rules draw them).
    const int rim = p.zone == 25 ? 2910 + 438 : 2910;
    for (int c = c0; c < c0 + w; c++)
        for (int r = r0; r < r0 + h; r++) {
            const int col = c == c0 ? 0 : c == c0 + w - 1 ? 2 : 1;
            const int lig = r == r0 ? 0 : r == r0 + h - 1 ? 2 : 1;
            p.fixePose(c, r, rim + 3 * lig + col, murVide);
        }
}

// Zones 15 to 21 open a doorway short of its outermost wall row (or column),
// which the map leaves free: a notch in the wall's face, once every tile of
// the rules is down.
void entailles(Carte& p) {
    if (p.zone > 21) return;
    for (const niveau::Passage& q : niveau::passagesFermes(p.zone)) {
        const bool h = q.type == niveau::passagePorteH || q.type == niveau::passageFissureH;
        for (int k = 0; k < 2; k++) {
            if (h) p.quart(2 * q.c + 1 + k, 2 * q.r - 4) = murLibre;
            else p.quart(2 * q.c - 4, 2 * q.r + 2 + k) = murLibre;
        }
    }
}

// Zone 5's stones, with ground all round to reach them; zone 2's barrier.
void ouvragesDehors(Carte& p) {
    if (p.zone == niveau::zonePierres) {
        for (const niveau::Case& k : niveau::pierres) p.fixePose(k.c, k.r, niveau::tuilePierre, murPlein);
        for (const niveau::Case& k : niveau::pierres)
            for (int dc = -1; dc <= 1; dc++)
                for (int dr = -1; dr <= 1; dr++) {
                    if (!p.dans(k.c + dc, k.r + dr) || p.fixe[p.i(k.c + dc, k.r + dr)]) continue;
                    p.pose(k.c + dc, k.r + dr, solDe(p.zone), murLibre);
                    p.poseAir(k.c + dc, k.r + dr, 0);
                }
    }
    if (p.zone == niveau::barriere.zone) {
        // Two posts and, between them, the barrier's upper tiles over a wall
        // along the top half of the row.
        const int c = niveau::barriere.passage.c, r = niveau::barriere.passage.r;
        const int air[6] = {2018, 2001, niveau::barriereGauche, niveau::barriereDroite, 2004, 2019};
        for (int i = 0; i < 6; i++) {
            const bool poteau = i == 0 || i == 5;
            p.fixePose(c + i, r, solDe(p.zone), poteau ? murPlein : murLibre);
            p.poseAir(c + i, r, air[i]);
            if (!poteau) p.quart(2 * (c + i), 2 * r) = p.quart(2 * (c + i) + 1, 2 * r) = murPlein;
        }
    }
}

// What each dungeon lays inside its rooms (see Obstacles.h).
void obstaclesDesObjets(Carte& p) {
    for (const obstacles::Obstacle& o : obstacles::table()) {
        if (o.zone != p.zone) continue;
        if (o.genre == obstacles::Genre::trou) {
            poseTrou(p, o.c0, o.r0, o.c1 - o.c0 + 1, o.r1 - o.r0 + 1);
            continue;
        }
        for (int c = o.c0; c <= o.c1; c++)
            for (int r = o.r0; r <= o.r1; r++) {
                switch (o.genre) {
                    case obstacles::Genre::pierre: p.fixePose(c, r, niveau::tuilePierre, murPlein); break;
                    case obstacles::Genre::eau: p.fixePose(c, r, eau, murEau); break;
                    case obstacles::Genre::piquet: p.fixePose(c, r, piquet, murPlein); break;
                    case obstacles::Genre::poteau: p.fixePose(c, r, murDe(p.zone), murPoteau); break;
                    case obstacles::Genre::mur: p.fixePose(c, r, murDe(p.zone), murPlein); break;
                    case obstacles::Genre::eauGlacee:
                        p.fixePose(c, r, c == o.c0 ? bordGelableG : c == o.c1 ? bordGelableD : eauGelable, murBas);
                        break;
                    case obstacles::Genre::glace: p.fixePose(c, r, glace, murGlace); break;
                    case obstacles::Genre::tapisHaut: p.fixePose(c, r, tapisHaut, murLibre); break;
                    case obstacles::Genre::tapisBas: p.fixePose(c, r, tapisHaut + 4, murLibre); break;
                    case obstacles::Genre::tapisGauche: p.fixePose(c, r, tapisHaut + 8, murLibre); break;
                    case obstacles::Genre::tapisDroite: p.fixePose(c, r, tapisHaut + 12, murLibre); break;
                    case obstacles::Genre::trou: break;
                }
                p.poseAir(c, r, 0);
            }
    }
}

void pose(Carte& p, const dehors::Trait& t) {
    p.fixePose(t.c, t.r, t.sol, t.mur);
    p.poseAir(t.c, t.r, 0);
    if (t.contenu && p.dans(t.c, t.r)) p.contenu[p.i(t.c, t.r)] = t.contenu;
}

// The dungeon's finish, once every cell stands: a wall above open floor shows
// its face, and the floor along the walls its border. Only the look changes:
// wall codes, contents and the tiles the rules read or write back stay.
void habille(Carte& p, const styles::Style& s) {
    std::vector<char> remis(p.sol.size());
    for (const cellules::Remise& e : cellules::remises(p.zone))
        if (p.dans(e.x / 16, e.y / 16)) remis[p.i(e.x / 16, e.y / 16)] = 1;
    auto ouvert = [&](int c, int r) {
        return p.dans(c, r) && p.quartValue(2 * c, 2 * r) == murLibre && p.quartValue(2 * c + 1, 2 * r) == murLibre;
    };
    for (int c = 0; c < p.colonnes; c++)
        for (int r = 0; r + 1 < p.lignes; r++)
            if (p.sol[p.i(c, r)] == s.mur && ouvert(c, r + 1)) p.sol[p.i(c, r)] = s.face;
    auto mur = [&](int c, int r) {
        if (!p.dans(c, r)) return false;
        const int t = p.sol[p.i(c, r)];
        return t == s.mur || t == s.face;
    };
    for (int c = 0; c < p.colonnes; c++)
        for (int r = 0; r < p.lignes; r++)
            if (p.sol[p.i(c, r)] == s.sol && !remis[p.i(c, r)] && (mur(c - 1, r) || mur(c + 1, r) || mur(c, r - 1) || mur(c, r + 1)))
                p.sol[p.i(c, r)] = s.bordure;
    // A part of the zone with a look of its own takes its own four tiles.
    for (int c = 0; c < p.colonnes; c++) {
        const styles::Style* e = styles::styleEn(p.zone, 16 * c);
        if (!e || e == &s) continue;
        for (int r = 0; r < p.lignes; r++) {
            int& t = p.sol[p.i(c, r)];
            if (remis[p.i(c, r)]) continue;
            t = t == s.sol ? e->sol : t == s.bordure ? e->bordure : t == s.mur ? e->mur : t == s.face ? e->face : t;
        }
    }
}

// ---- the whole world ----------------------------------------------------------

Carte construit(int zone) {
    const cellules::Taille t = cellules::tailleZone(zone);
    Carte p(zone, t.largeur / 16, t.hauteur / 16);
    if (dehors(zone)) paysages::fond(p);
    else salles(p);
    cellulesFixes(p);
    if (zone >= 15 && zone <= 28) {
        portesDesRegles(p);
        portesVerrouillees(p);
        tuilesDesRegles(p);
        entailles(p);
        obstaclesDesObjets(p);
    }
    ouvragesDehors(p);
    for (const dehors::Trait& t : dehors::ouvrages(zone, p.colonnes, p.lignes)) pose(p, t);
    poseCoffres(p);
    posePopulation(p);
    if (dehors(zone)) {
        seuils(p);
    } else {
        portesDesCorrections(p);
        portesDeSortie(p);
    }
    for (const Arrivee& a : arriveesVers(zone)) {
        creuseBoite(p, a.x, a.y, solDe(zone));
        if (!dehors(zone)) porteDArrivee(p, a);
    }
    if (dehors(zone)) paysages::relie(p);
    else escaliers(p);
    for (const dehors::Trait& t : dehors::cloisons(zone)) pose(p, t);
    if (const styles::Style* s = styles::style(zone)) habille(p, *s);
    return p;
}

const std::vector<Carte>& monde() {
    static const std::vector<Carte> cartes = [] {
        std::vector<Carte> v(derniereZone + 1);
        for (int z = 1; z <= derniereZone; z++) v[z] = construit(z);
        bords(v);
        return v;
    }();
    return cartes;
}

}  // namespace

std::string carteGeneree(int zone) {
    if (zone < 1 || zone > derniereZone) return "";
    const Carte& p = monde()[zone];
    std::string s = std::to_string(p.largeur()) + " " + std::to_string(p.hauteur()) + "\n";
    s.reserve((size_t)p.colonnes * p.lignes * 16 + 64);
    char ligne[80];
    for (int c = 0; c < p.colonnes; c++) {
        for (int r = 0; r < p.lignes; r++) {
            std::snprintf(ligne, sizeof ligne, "%d %d %d %d %d\n", p.sol[p.i(c, r)], p.quartValue(2 * c, 2 * r),
                          p.quartValue(2 * c + 1, 2 * r), p.quartValue(2 * c, 2 * r + 1),
                          p.quartValue(2 * c + 1, 2 * r + 1));
            s += ligne;
        }
    }
    for (const std::vector<int>* couche : {&p.air, &p.contenu}) {
        std::string triples;
        int n = 0;
        for (int i = 0; i < p.colonnes * p.lignes; i++) {
            if (!(*couche)[i]) continue;
            std::snprintf(ligne, sizeof ligne, "%d %d %d\n", i / p.lignes, i % p.lignes, (*couche)[i]);
            triples += ligne;
            n++;
        }
        s += std::to_string(n) + "\n" + triples;
    }
    return s;
}
