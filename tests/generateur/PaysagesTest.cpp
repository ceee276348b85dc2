// Each land lays its own ground and landmarks, the kinds its texts name: a
// table of the kinds each generated land map must hold, and of the ones it
// must not (no grass in the desert, no paving outside the city).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../make-data/Tuiles.h"
#include "CarteFichier.h"
#include "CartesGenerees.h"
#include "level/Panneaux.h"

namespace {

// The order of the kinds matters: nom() uses each value as an index into its own list of words. A
// kind added, removed or moved here needs the same change there, or failures will name the wrong
// thing.
enum class Vu {
    herbe, fane, boue, rocaille, sable, pavage, route, planches, eauProfonde, eauBasse, arbre, pin, palmier,
    arbreMort, roche, corniche, dune, tombe, roseaux, maison, porteMaison, trou, ronces, pointes, scelle
};

const char* nom(Vu v) {
    static const char* noms[] = {"grass",       "withered grass", "mud",     "stony ground", "sand",   "paving",
                                 "road",        "boards",         "deep water", "shallow water", "round tree", "pine",
                                 "palm",        "dead tree",      "rock",    "ledge",        "dune",   "grave",
                                 "reeds",       "house",          "house door", "hole",      "thorns", "spikes",
                                 "wall fixture"};
    // There is no bounds check, so the list needs one word per kind. For example Vu::roche has the
    // value 14 and picks "rock", the fifteenth word.
    return noms[(int)v];
}

// What a land's map holds, by kind.
std::set<Vu> vus(int zone) {
    std::set<Vu> v;
    carte::Lecture l;
    // A map that can't be read gives an empty set. The test still fails then, through the kinds
    // the land must hold; the forbidden ones alone would pass.
    if (!carte::lit(carteGeneree(zone), l)) return v;
    // Each cell takes five numbers, its ground tile and then the wall codes of its four quarters.
    // The bound n + 4 drops an incomplete cell at the end.
    for (size_t n = 0; n + 4 < l.tuiles.size(); n += 5) {
        const int t = l.tuiles[n];
        // Set when at least one quarter has code 12. It is kept for the whole cell because the Eau
        // case below needs it to tell deep water from shallow.
        bool eau = false;
        for (int q = 1; q <= 4; q++) {
            eau = eau || l.tuiles[n + q] == 12;
            // One quarter with -1 is enough to count as a hole here. This says the land has one,
            // not that the hero fits through it.
            if (l.tuiles[n + q] == -1) v.insert(Vu::trou);
            if (l.tuiles[n + q] >= 3 && l.tuiles[n + q] <= 10) v.insert(Vu::corniche);
        }
        // Deep water is judged by the wall codes alone, whatever the tile drawn there.
        if (eau) v.insert(Vu::eauProfonde);
        switch (tuile::genre(t)) {
            case tuile::Genre::Sol:
                // Roads and boards are picked out by tile number before the aspect is asked. So
                // the tile pavage + 2 counts as road and not as paving, and a land where paving is
                // forbidden may still hold it.
                if (t == tuile::chemin || t == tuile::chemin + 10 || t == tuile::pavage + 2) v.insert(Vu::route);
                else if (t == tuile::planches) v.insert(Vu::planches);
                else switch (tuile::aspectSol(t)) {
                    case tuile::Sol::Herbe: case tuile::Sol::Fleurs: v.insert(Vu::herbe); break;
                    case tuile::Sol::Fane: v.insert(Vu::fane); break;
                    case tuile::Sol::Boue: v.insert(Vu::boue); break;
                    case tuile::Sol::Rocaille: v.insert(Vu::rocaille); break;
                    case tuile::Sol::Sable: v.insert(Vu::sable); break;
                    case tuile::Sol::Pavage: v.insert(Vu::pavage); break;
                    default: break;
                }
                break;
            case tuile::Genre::Eau:
                // A water tile whose codes are 0, 0, 0, 0 is shallow. With 0, 12, 0, 0 it has
                // already been counted as deep and is not counted as both.
                if (!eau) v.insert(Vu::eauBasse);
                break;
            case tuile::Genre::Arbre:
                switch (tuile::aspectArbre(t)) {
                    case tuile::Arbre::Rond: v.insert(Vu::arbre); break;
                    case tuile::Arbre::Pin: v.insert(Vu::pin); break;
                    case tuile::Arbre::Palmier: v.insert(Vu::palmier); break;
                    case tuile::Arbre::Mort: v.insert(Vu::arbreMort); break;
                }
                break;
            case tuile::Genre::Mur:
                if (tuile::aspectMur(t) == tuile::Mur::Roche) v.insert(Vu::roche);
                break;
            case tuile::Genre::Decor:
                switch (tuile::aspectMur(t)) {
                    case tuile::Mur::Dune: v.insert(Vu::dune); break;
                    case tuile::Mur::Tombe: v.insert(Vu::tombe); break;
                    case tuile::Mur::Roseaux: v.insert(Vu::roseaux); break;
                    // Either a roof or a front makes a house here; that the two stand together is
                    // checked door by door in a later test.
                    case tuile::Mur::Toit: case tuile::Mur::Facade: v.insert(Vu::maison); break;
                    default: break;
                }
                break;
            case tuile::Genre::PorteMaison: v.insert(Vu::porteMaison); break;
            // Any trap tile other than ronces counts as spikes, so a new sort of trap would pass
            // for spikes until it gets its own kind.
            case tuile::Genre::Piege: v.insert(t == tuile::ronces ? Vu::ronces : Vu::pointes); break;
            case tuile::Genre::Scelle: v.insert(Vu::scelle); break;
            default: break;
        }
    }
    return v;
}

// A kind in neither list is not checked: mud in the forest, for example, passes either way.
struct Terre {
    int zone;
    const char* quoi;
    std::vector<Vu> doit, jamais;
};

TEST(Paysages, EachLandLaysItsOwnKindsOfGround) {
    using V = Vu;
    const Terre terres[] = {
        {1, "the forest", {V::herbe, V::arbre, V::pin, V::route, V::maison, V::porteMaison, V::trou}, {V::sable, V::pavage}},
        {2, "the plain", {V::herbe, V::route, V::eauProfonde, V::arbre, V::maison}, {V::sable, V::pavage}},
        {3, "Gavo village", {V::herbe, V::maison, V::porteMaison, V::route, V::roche}, {V::sable, V::pavage}},
        {4, "Heskel's valley", {V::herbe, V::roche, V::corniche, V::arbre}, {V::sable, V::pavage}},
        {5, "the desert", {V::sable, V::dune, V::eauBasse, V::palmier, V::roche, V::trou}, {V::herbe, V::pavage}},
        {6, "the lake", {V::eauProfonde, V::eauBasse, V::planches, V::roseaux, V::herbe}, {V::sable, V::pavage}},
        {7, "Pellim city", {V::pavage, V::maison, V::porteMaison, V::eauProfonde}, {V::sable, V::herbe}},
        {8, "the haunted land", {V::fane, V::arbreMort, V::tombe, V::ronces}, {V::herbe, V::pavage}},
        {9, "the western plain", {V::herbe, V::route, V::eauProfonde, V::arbre}, {V::sable, V::pavage}},
        {10, "the swamp", {V::boue, V::eauBasse, V::eauProfonde, V::roseaux, V::planches}, {V::sable, V::pavage}},
        {11, "Thessik village", {V::fane, V::maison, V::porteMaison, V::arbreMort}, {V::sable, V::pavage}},
        {12, "Yorrun's land", {V::rocaille, V::roche, V::tombe, V::arbreMort}, {V::sable, V::pavage}},
        {13, "Tolk village", {V::herbe, V::pin, V::maison, V::porteMaison}, {V::sable, V::pavage}},
        {14, "the mountain", {V::rocaille, V::roche, V::corniche, V::pin, V::scelle, V::pointes}, {V::sable, V::pavage}},
    };
    for (const Terre& t : terres) {
        const std::set<Vu> v = vus(t.zone);
        for (Vu k : t.doit) EXPECT_TRUE(v.count(k)) << t.quoi << " (zone " << t.zone << ") has no " << nom(k);
        for (Vu k : t.jamais) EXPECT_FALSE(v.count(k)) << t.quoi << " (zone " << t.zone << ") has " << nom(k);
    }
}

// A land's ground tiles, by cell.
struct Sols {
    int colonnes = 0, lignes = 0;
    std::vector<int> t;
    // Cells are stored column by column: with 30 rows, cell (2, 5) is at 2 * 30 + 5 = 65. Outside
    // the map the answer is -1, so callers may look past an edge without checking first.
    int at(int c, int r) const { return c >= 0 && r >= 0 && c < colonnes && r < lignes ? t[c * lignes + r] : -1; }
};

Sols sols(int zone) {
    Sols s;
    carte::Lecture l;
    if (!carte::lit(carteGeneree(zone), l)) return s;
    s.colonnes = l.largeur / 16, s.lignes = l.hauteur / 16;
    for (size_t n = 0; n + 4 < l.tuiles.size(); n += 5) s.t.push_back(l.tuiles[n]);
    // With fewer tiles than the size calls for, the grid is made empty, so at() answers -1
    // everywhere and can't read past the end of t.
    if ((int)s.t.size() < s.colonnes * s.lignes) s.colonnes = s.lignes = 0;
    return s;
}

// The genre is tested as well because tiles of genre Mur have an aspect too.
bool deMaison(int t, tuile::Mur m) { return tuile::genre(t) == tuile::Genre::Decor && tuile::aspectMur(t) == m; }

// The front doors of the houses of the lands: an entrance into a house that
// is not the back door of a house entered lower down.
std::vector<const sorties::Sortie*> portesDeMaison() {
    std::vector<const sorties::Sortie*> v;
    for (const sorties::Sortie& s : sorties::table()) {
        if (s.zone > 14 || s.genre != sorties::Genre::entree || s.cible < 44 || s.cible > 71) continue;
        bool derriere = false;
        // Two entrances with the same target and the same cx are taken as the front and back of
        // one house, and the one with the larger cy is kept. With cy 100 and 180, the door at 100
        // is left out. An entry never rules itself out, since its cy is not greater than itself.
        for (const sorties::Sortie& o : sorties::table())
            derriere = derriere || (o.zone == s.zone && o.genre == s.genre && o.cible == s.cible && o.cx == s.cx && o.cy > s.cy);
        if (!derriere) v.push_back(&s);
    }
    return v;
}

// Every house door of the lands stands in a house: a front wall, another
// door or the house's sign on either side of it, and a roof above it.
TEST(Paysages, EveryHouseDoorOfTheLandsStandsInAHouse) {
    std::map<int, Sols> cartes;
    int vues = 0;
    for (const sorties::Sortie* s : portesDeMaison()) {
        // Each land is read once and kept, as several doors share it.
        if (!cartes.count(s->zone)) cartes[s->zone] = sols(s->zone);
        const Sols& k = cartes[s->zone];
        // The door's tile lies below cy: with cx 320 and cy 184, it is column 20, row 207 / 16 =
        // 12.
        const int c = s->cx / 16, r = (s->cy + 23) / 16;
        const std::string ou = "zone " + std::to_string(s->zone) + " door into " + std::to_string(s->cible);
        EXPECT_EQ(tuile::genre(k.at(c, r)), tuile::Genre::PorteMaison) << ou;
        // A door is two columns wide, c and c + 1, so its neighbours are c - 1 and c + 2: for
        // column 20, columns 19 and 22.
        for (int cote : {c - 1, c + 2}) {
            const bool signe = std::any_of(niveau::panneaux(s->zone).begin(), niveau::panneaux(s->zone).end(),
                                           [&](const niveau::Panneau& p) { return p.ou.c == cote && p.ou.r == r; });
            EXPECT_TRUE(signe || deMaison(k.at(cote, r), tuile::Mur::Facade) ||
                        tuile::genre(k.at(cote, r)) == tuile::Genre::PorteMaison)
                << ou << ": no front wall at column " << cote;
        }
        bool toit = false;
        // One roof tile in the three rows above the door is enough; for row 12 these are rows 9 to
        // 11.
        for (int h = r - 3; h < r; h++) toit = toit || deMaison(k.at(c, h), tuile::Mur::Toit);
        EXPECT_TRUE(toit) << ou << ": no roof above it";
        vues++;
    }
    // Without this, an empty list of doors would pass with nothing checked.
    EXPECT_GT(vues, 20);
}

// A village's houses stand round a square of open ground: between the
// fronts of its houses' doors no tree grows and no rock stands.
TEST(Paysages, EachVillageSquareIsOpenGround) {
    const std::pair<int, const char*> villages[] = {{3, "Gavo village"}, {11, "Thessik village"}, {13, "Tolk village"}};
    for (const auto& v : villages) {
        // The bounds start inside out so that the first door sets all four. A c1 still at -1 means
        // the village has no door.
        int c0 = 1 << 20, c1 = -1, r0 = 1 << 20, r1 = -1;
        for (const sorties::Sortie* s : portesDeMaison())
            if (s->zone == v.first) {
                c0 = std::min(c0, s->cx / 16), c1 = std::max(c1, s->cx / 16 + 1);
                // The extra 1 gives the row in front of the door. Doors at (160, 184) and (400,
                // 280) span columns 10 to 26 and rows 13 to 19.
                r0 = std::min(r0, (s->cy + 23) / 16 + 1), r1 = std::max(r1, (s->cy + 23) / 16 + 1);
            }
        ASSERT_GE(c1, 0) << v.second;
        const Sols k = sols(v.first);
        std::string vus;
        for (int c = c0; c <= c1; c++)
            for (int r = r0; r <= r1; r++) {
                const int t = k.at(c, r);
                if (tuile::genre(t) == tuile::Genre::Arbre || (tuile::genre(t) == tuile::Genre::Mur && tuile::aspectMur(t) == tuile::Mur::Roche))
                    vus += " (" + std::to_string(c) + ", " + std::to_string(r) + ")";
            }
        // The cells are gathered first, so one failure lists every tree and rock in the way.
        EXPECT_EQ(vus, "") << v.second << ": trees or rocks on the square";
    }
}

}  // namespace
