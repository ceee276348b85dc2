// Each land lays its own ground and landmarks, the kinds its texts name: a
// table of the kinds each generated land map must hold, and of the ones it
// must not (no grass in the desert, no paving outside the city).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../make-data/Tuiles.h"
#include "CarteFichier.h"
#include "CartesGenerees.h"

namespace {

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
    return noms[(int)v];
}

// What a land's map holds, by kind.
std::set<Vu> vus(int zone) {
    std::set<Vu> v;
    carte::Lecture l;
    if (!carte::lit(carteGeneree(zone), l)) return v;
    for (size_t n = 0; n + 4 < l.tuiles.size(); n += 5) {
        const int t = l.tuiles[n];
        bool eau = false;
        for (int q = 1; q <= 4; q++) {
            eau = eau || l.tuiles[n + q] == 12;
            if (l.tuiles[n + q] == -1) v.insert(Vu::trou);
            if (l.tuiles[n + q] >= 3 && l.tuiles[n + q] <= 10) v.insert(Vu::corniche);
        }
        if (eau) v.insert(Vu::eauProfonde);
        switch (tuile::genre(t)) {
            case tuile::Genre::Sol:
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
                    case tuile::Mur::Toit: case tuile::Mur::Facade: v.insert(Vu::maison); break;
                    default: break;
                }
                break;
            case tuile::Genre::PorteMaison: v.insert(Vu::porteMaison); break;
            case tuile::Genre::Piege: v.insert(t == tuile::ronces ? Vu::ronces : Vu::pointes); break;
            case tuile::Genre::Scelle: v.insert(Vu::scelle); break;
            default: break;
        }
    }
    return v;
}

struct Terre {
    int zone;
    const char* quoi;
    std::vector<Vu> doit, jamais;
};

TEST(Paysages, EachLandLaysItsOwnKindsOfGround) {
    using V = Vu;
    const Terre terres[] = {
        {1, "the forest", {V::herbe, V::arbre, V::pin, V::route, V::porteMaison, V::trou}, {V::sable, V::pavage}},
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

}  // namespace
