// The signposts of the lands tell the truth: a table of what each one says,
// checked against its text and against the generated world. A place in the
// sign's own land (a door, a village's houses) lies the way the sign points;
// a place in another land lies the way the first edge of the shortest way
// there is crossed; and a road leads from the sign to that door or crossing.
// A later change of the lands' layout that makes a sign lie fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "../make-data/Tuiles.h"
#include "Audio.h"
#include "CarteFichier.h"
#include "CartesGenerees.h"
#include "Catalogue.h"
#include "Jeu.h"
#include "Paysages.h"
#include "Sorties.h"
#include "TestSupport.h"
#include "level/Panneaux.h"

namespace {

using sorties::Genre;
using sorties::Sortie;

// The places the signposts name: the land each lies in and, for a door, the
// zone it leads into; a village or the city is found by its houses, a land
// as a whole only from outside it.
enum Sorte { porte, village, pays };
struct Lieu {
    const char* nom;
    int zone;
    Sorte sorte;
    int cible = 0;   // a door's zone
};
const Lieu lieux[] = {
    {"Bessan Temple", 1, porte, 15},   {"Tibbo's house", 1, porte, 44},     {"Gavo Mine", 3, porte, 16},
    {"Heskel Temple", 4, porte, 17},   {"Haunted Mansion", 8, porte, 18},   {"Korvash Temple", 14, porte, 19},
    {"Monsters' Colosseum", 11, porte, 20}, {"Quillmere Temple", 6, porte, 21}, {"Ilvara Temple", 9, porte, 22},
    {"Teyl Temple", 5, porte, 23},     {"Ossith Temple", 14, porte, 24},    {"Wenmar Temple", 8, porte, 25},
    {"Yorrun Temple", 12, porte, 26},  {"Destiny Tower", 14, porte, 28},    {"Gavo village", 3, village},
    {"Pellim city", 7, village},       {"Thessik village", 11, village},    {"Tolk village", 13, village},
    {"the forest", 1, pays},           {"the desert", 5, pays},             {"the lake", 6, pays},
    {"the swamp", 10, pays},           {"the mountain", 14, pays},
};

const Lieu* lieu(const std::string& nom) {
    for (const Lieu& l : lieux)
        if (nom == l.nom) return &l;
    return nullptr;
}

struct Ligne {
    char cap;   // N, S, W or E
    const char* lieu;
};
struct Poteau {
    int texte;
    std::vector<Ligne> lignes;
};

// Every signpost and what it says, line by line.
const Poteau poteaux[] = {
    {8, {{'N', "Bessan Temple"}, {'W', "Tibbo's house"}}},
    {9, {{'N', "Haunted Mansion"}, {'E', "Pellim city"}, {'W', "Yorrun Temple"}}},
    {10, {{'N', "Tibbo's house"}, {'E', "Bessan Temple"}}},
    {11, {{'N', "Gavo Mine"}, {'W', "Gavo village"}, {'S', "Pellim city"}}},
    {12, {{'N', "Heskel Temple"}, {'W', "Pellim city"}, {'E', "Gavo village"}}},
    {13, {{'N', "Heskel Temple"}, {'W', "Pellim city"}, {'E', "the forest"}}},
    {15, {{'N', "Yorrun Temple"}, {'E', "Tolk village"}, {'S', "Thessik village"}}},
    {36, {{'N', "Gavo Mine"}, {'W', "Heskel Temple"}, {'S', "the forest"}}},
    {37, {{'W', "Heskel Temple"}, {'E', "Gavo village"}, {'S', "the forest"}}},
    {39, {{'W', "Thessik village"}, {'E', "Ilvara Temple"}}},
    {57, {{'W', "Heskel Temple"}, {'N', "Gavo village"}, {'S', "Pellim city"}}},
    {58, {{'W', "the desert"}, {'S', "Gavo Mine"}}},
    {60, {{'N', "Pellim city"}, {'S', "Quillmere Temple"}, {'E', "the desert"}}},
    {61, {{'W', "Teyl Temple"}, {'S', "Gavo village"}}},
    {67, {{'N', "Quillmere Temple"}, {'N', "Pellim city"}}},
    {68, {{'W', "Pellim city"}, {'E', "Gavo Mine"}, {'S', "the lake"}}},
    {69, {{'W', "Yorrun Temple"}, {'S', "Ilvara Temple"}}},
    {70, {{'N', "Wenmar Temple"}, {'W', "Ilvara Temple"}, {'S', "Pellim city"}}},
    {71, {{'N', "Ilvara Temple"}, {'W', "Tolk village"}, {'E', "Pellim city"}}},
    {72, {{'W', "Heskel Temple"}, {'E', "Gavo Mine"}, {'S', "Haunted Mansion"}}},
    {73, {{'N', "Pellim city"}, {'S', "Quillmere Temple"}, {'E', "Gavo village"}}},
    {74, {{'W', "Tolk village"}, {'N', "Korvash Temple"}, {'E', "Ilvara Temple"}}},
    {86, {{'N', "Gavo village"}, {'W', "Pellim city"}}},
    {88, {{'N', "Heskel Temple"}, {'E', "Gavo village"}, {'S', "Pellim city"}}},
    {90, {{'N', "Korvash Temple"}, {'S', "Tolk village"}}},
    {91, {{'N', "Ossith Temple"}, {'E', "Tolk village"}}},
    {93, {{'W', "Yorrun Temple"}, {'E', "Pellim city"}, {'S', "the swamp"}}},
    {95, {{'W', "Ilvara Temple"}, {'E', "Haunted Mansion"}, {'S', "the swamp"}}},
    {96, {{'N', "Haunted Mansion"}, {'W', "Ilvara Temple"}, {'S', "Quillmere Temple"}}},
    {97, {{'W', "Wenmar Temple"}, {'S', "Haunted Mansion"}}},
    {98, {{'N', "Yorrun Temple"}, {'E', "Tolk village"}, {'S', "the swamp"}}},
    {100, {{'W', "the mountain"}, {'S', "Tolk village"}, {'E', "Ilvara Temple"}}},
    {101, {{'W', "Korvash Temple"}, {'S', "Pellim city"}}},
    {104, {{'N', "Destiny Tower"}, {'S', "Ilvara Temple"}, {'E', "Haunted Mansion"}}},
    {111, {{'W', "Pellim city"}, {'S', "Quillmere Temple"}, {'E', "Bessan Temple"}}},
    {114, {{'E', "Yorrun Temple"}, {'S', "Thessik village"}}},
    {122, {{'E', "Yorrun Temple"}, {'S', "Monsters' Colosseum"}}},
    {124, {{'N', "Yorrun Temple"}, {'E', "Ilvara Temple"}, {'S', "Thessik village"}}},
};

// The texts that are signposts.
const int signposts[] = {8,  9,  10, 11, 12, 13, 15, 36, 37, 39, 57,  58,  60,  61,  67,  68,  69,  70,  71,
                         72, 73, 74, 86, 88, 90, 91, 93, 95, 96, 97, 98, 100, 101, 104, 111, 114, 122, 124};

// ---- the world, as the generated land maps lay it ----------------------------------

struct Case {
    int c, r;
};

struct Terre {
    int colonnes = 0, lignes = 0;
    std::vector<int> tuiles;   // five integers a cell, column by column
    bool dans(int c, int r) const { return c >= 0 && r >= 0 && c < colonnes && r < lignes; }
    int sol(int c, int r) const { return dans(c, r) ? tuiles[5 * (c * lignes + r)] : -1; }
    bool libre(int c, int r) const {
        if (!dans(c, r)) return false;
        for (int q = 1; q <= 4; q++)
            if (tuiles[5 * (c * lignes + r) + q] != 0) return false;
        return true;
    }
};

const Terre& terre(int zone) {
    static std::map<int, Terre> vues;
    auto i = vues.find(zone);
    if (i != vues.end()) return i->second;
    Terre& t = vues[zone];
    carte::Lecture l;
    if (carte::lit(carteGeneree(zone), l)) {
        t.colonnes = l.largeur / 16;
        t.lignes = l.hauteur / 16;
        t.tuiles = l.tuiles;
        if ((int)t.tuiles.size() < 5 * t.colonnes * t.lignes) t.colonnes = t.lignes = 0;
    }
    return t;
}

char capDe(int dir) { return dir == sorties::cNord ? 'N' : dir == sorties::cSud ? 'S' : dir == sorties::cOuest ? 'W' : 'E'; }

// Where the hero crosses an edge row from one land into the next: the runs
// of edge cells free on both sides, in the order they lie along the edge.
struct Traversee {
    int zone, cible;
    char cap;
    std::vector<std::vector<Case>> troncons;
};

const std::vector<Traversee>& traversees() {
    static const std::vector<Traversee> v = [] {
        std::vector<Traversee> v;
        for (const Sortie& s : sorties::table()) {
            if (s.genre != Genre::bord || s.zone > 14) continue;
            const Terre &a = terre(s.zone), &b = terre(s.cible);
            const paysages::Point oa = paysages::origine(s.zone), ob = paysages::origine(s.cible);
            const bool vertical = s.dir == sorties::cNord || s.dir == sorties::cSud;
            Traversee t{s.zone, s.cible, capDe(s.dir), {}};
            bool avant = false;
            for (int k = 0; k < (vertical ? a.colonnes : a.lignes); k++) {
                Case ici, la;
                bool tient;
                if (vertical) {
                    tient = sorties::vaut(s.t2, 16 * k, 0, 0, 0, 0);
                    const int cb = (oa.x + 16 * k - ob.x) / 16;
                    ici = {k, s.dir == sorties::cNord ? 0 : a.lignes - 1};
                    la = {cb, s.dir == sorties::cNord ? b.lignes - 1 : 0};
                } else {
                    tient = sorties::vaut(s.t2, 0, 16 * k - 8, 0, 0, 0);
                    const int rb = (oa.y + 16 * k - ob.y) / 16;
                    ici = {s.dir == sorties::cOuest ? 0 : a.colonnes - 1, k};
                    la = {s.dir == sorties::cOuest ? b.colonnes - 1 : 0, rb};
                }
                const bool ouvert = tient && a.libre(ici.c, ici.r) && b.libre(la.c, la.r);
                if (ouvert && !avant) t.troncons.push_back({});
                if (ouvert) t.troncons.back().push_back(ici);
                avant = ouvert;
            }
            if (!t.troncons.empty()) v.push_back(t);
        }
        return v;
    }();
    return v;
}

// How many edges the hero crosses at least from each land to `zone`.
std::map<int, int> distances(int zone) {
    std::map<int, int> d = {{zone, 0}};
    for (bool encore = true; encore;) {
        encore = false;
        for (const Traversee& t : traversees())
            if (d.count(t.cible) && (!d.count(t.zone) || d[t.zone] > d[t.cible] + 1)) {
                d[t.zone] = d[t.cible] + 1;
                encore = true;
            }
    }
    return d;
}

// Whether (dx, dy) points the way of `cap`: ahead, and no more than twice as
// far aside as ahead.
bool vers(char cap, int dx, int dy) {
    const int avant = cap == 'N' ? -dy : cap == 'S' ? dy : cap == 'W' ? -dx : dx;
    const int cote = std::abs(cap == 'N' || cap == 'S' ? dx : dy);
    return avant > 0 && cote <= 2 * avant;
}

std::string caps(int dx, int dy) {
    std::string s;
    for (char c : {'N', 'S', 'W', 'E'})
        if (vers(c, dx, dy)) s += c;
    return s.empty() ? "?" : s;
}

// A road from cell `a` comes within a cell of one of `buts`: over the land's
// road ground and bridges, with no more than three cells of other free ground
// in a row (the sign's own cell, a doorway's).
bool route(int zone, Case a, const std::vector<Case>& buts) {
    const Terre& t = terre(zone);
    const int routes[] = {paysages::routeDe(zone), tuile::planches, tuile::chemin + 10};
    auto estRoute = [&](int c, int r) { return std::count(std::begin(routes), std::end(routes), t.sol(c, r)) > 0; };
    std::vector<int> ecart((size_t)t.colonnes * t.lignes, 99);
    std::queue<Case> file;
    if (!t.dans(a.c, a.r)) return false;
    ecart[a.c * t.lignes + a.r] = 0;
    file.push(a);
    while (!file.empty()) {
        const Case k = file.front();
        file.pop();
        for (const Case& b : buts)
            if (std::abs(b.c - k.c) <= 1 && std::abs(b.r - k.r) <= 1) return true;
        const int e = ecart[k.c * t.lignes + k.r];
        const int dc[4] = {1, -1, 0, 0}, dr[4] = {0, 0, 1, -1};
        for (int n = 0; n < 4; n++) {
            const int c = k.c + dc[n], r = k.r + dr[n];
            if (!t.libre(c, r)) continue;
            const int e2 = estRoute(c, r) ? 0 : e + 1;
            if (e2 > 3 || e2 >= ecart[c * t.lignes + r]) continue;
            ecart[c * t.lignes + r] = e2;
            file.push({c, r});
        }
    }
    return false;
}

int ligneDePorte(int y) { return (y + 23) / 16; }

// Where one way to a place goes from a sign: the cell it points at, and the
// cells a road from the sign must reach.
struct Visee {
    Case vers;
    std::vector<Case> buts;
    std::string par;   // how it goes, for the failure messages
};

std::vector<Visee> visees(int zone, const Lieu& l) {
    std::vector<Visee> v;
    if (l.zone != zone) {
        const std::map<int, int> d = distances(l.zone);
        if (!d.count(zone)) return v;
        for (const Traversee& t : traversees()) {
            if (t.zone != zone || !d.count(t.cible) || d.at(t.cible) != d.at(zone) - 1) continue;
            for (const std::vector<Case>& tr : t.troncons)
                v.push_back({tr[tr.size() / 2], tr,
                             std::string("the ") + t.cap + " edge into zone " + std::to_string(t.cible)});
        }
        return v;
    }
    const sorties::Plage pl = sorties::plage(zone);
    std::vector<Case> maisons;
    int sc = 0, sr = 0;
    for (int n = pl.debut; n < pl.fin; n++) {
        const Sortie& s = sorties::table()[n];
        if (s.genre != Genre::entree) continue;
        const Case ici = {s.cx / 16, ligneDePorte(s.cy)};
        const std::vector<Case> devant = {{ici.c, ici.r + 1}, {ici.c + 1, ici.r + 1}};
        if (l.sorte == porte && s.cible == l.cible) v.push_back({ici, devant, "its door"});
        if (l.sorte == village && s.cible >= 44 && s.cible <= 71) {
            maisons.insert(maisons.end(), devant.begin(), devant.end());
            sc += ici.c, sr += ici.r;
        }
    }
    if (!maisons.empty()) {
        const int n = (int)maisons.size() / 2;
        v.push_back({{sc / n, sr / n}, maisons, "its houses"});
    }
    return v;
}

// What is wrong with a signpost's line, or "".
std::string faute(const niveau::Panneau& p, const Ligne& li) {
    const Lieu* l = lieu(li.lieu);
    if (!l) return std::string("names no known place: ") + li.lieu;
    const std::vector<Visee> v = visees(p.zone, *l);
    if (v.empty()) return "the place cannot be reached from here, or is this land itself";
    std::string dit;
    for (const Visee& k : v) {
        const int dx = k.vers.c - p.ou.c, dy = k.vers.r - p.ou.r;
        const bool bonCap = vers(li.cap, dx, dy), aRoute = route(p.zone, {p.ou.c, p.ou.r + 1}, k.buts);
        if (bonCap && aRoute) return "";
        dit += "\n    by " + k.par + " at (" + std::to_string(k.vers.c) + ", " + std::to_string(k.vers.r) + "): it lies " +
               caps(dx, dy) + (aRoute ? "" : ", and no road leads there");
    }
    return dit;
}

std::string lignesDe(const Poteau& p) {
    std::string s;
    for (const Ligne& l : p.lignes) s += std::string(s.empty() ? "" : "*") + l.cap + " : " + l.lieu;
    return s;
}

TEST(Poteaux, TheTableHoldsEverySignpostAndEachSaysWhatTheTableSays) {
    // The catalogue's pages, in a game with no data.
    test::DansDossier dans(test::dossierTemporaire());
    Audio audio;
    Jeu jeu(&audio);
    std::vector<int> vus;
    for (const Poteau& p : poteaux) {
        vus.push_back(p.texte);
        Lecture l{p.texte, "", 0, ""};
        Catalogue::cherche(&jeu, l);
        EXPECT_EQ(l.page, lignesDe(p)) << "text " << p.texte;
        int poses = 0;
        for (const niveau::Panneau& k : niveau::panneaux()) poses += k.texte == p.texte && k.zone <= 14;
        EXPECT_EQ(poses, 1) << "text " << p.texte << " stands in the lands " << poses << " times";
    }
    std::sort(vus.begin(), vus.end());
    EXPECT_EQ(vus, std::vector<int>(std::begin(signposts), std::end(signposts)));
}

TEST(Poteaux, EverySignpostPointsTheWayToEachPlaceItNamesAlongARoad) {
    ASSERT_GT(terre(1).colonnes, 0) << "no generated map";
    std::string fautes;
    for (const Poteau& p : poteaux)
        for (const niveau::Panneau& k : niveau::panneaux())
            if (k.texte == p.texte && k.zone <= 14)
                for (const Ligne& l : p.lignes) {
                    const std::string f = faute(k, l);
                    if (!f.empty())
                        fautes += "\n  text " + std::to_string(p.texte) + " in zone " + std::to_string(k.zone) + " at (" +
                                  std::to_string(k.ou.c) + ", " + std::to_string(k.ou.r) + ") \"" + l.cap + " : " +
                                  l.lieu + "\": " + f;
                }
    EXPECT_EQ(fautes, "");
}

}  // namespace
