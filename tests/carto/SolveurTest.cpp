// The story's road played over the shipped maps: every step the solver cannot
// make is listed. A layout being reworked may list the steps it misses for a
// while below; none is listed today. Any other failure, or a listed one that
// now passes, fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "Solveur.h"
#include "TestSupport.h"

namespace {

using carto::Constat;

bool existe(const std::string& chemin) {
    struct stat st;
    return stat(chemin.c_str(), &st) == 0;
}

// Steps a layout being reworked still misses.
const std::vector<std::pair<std::string, Constat>> enAttente = {
};

// Arrivals that set the hero down on no free ground, in the dungeons still being laid out.
const std::vector<std::vector<int>> coincesEnAttente = {
};

TEST(Solveur, TheRoadFromANewGameToTheEnding) {
    const std::string donnees = test::dossierDonnees();
    if (!existe(donnees + "/data/map/carte29.map")) GTEST_SKIP() << "no generated maps";
    carto::Session s(donnees, test::ecran());
    carto::Solveur v(s);
    const std::vector<carto::Rapport> r = v.parcourt();

    std::vector<std::pair<std::string, Constat>> vus;
    for (const carto::Rapport& k : r) {
        const std::string nom = carto::route()[k.etape].nom;
        vus.push_back({nom, k.genre});
        std::printf("%2d %s: %s: %s\n", k.etape, nom.c_str(), carto::nomConstat(k.genre), k.texte.c_str());
        const bool attendu = std::find(enAttente.begin(), enAttente.end(), vus.back()) != enAttente.end();
        if (!attendu) ADD_FAILURE() << k.etape << " " << nom << ": " << carto::nomConstat(k.genre) << ": " << k.texte;
    }
    for (const auto& a : enAttente)
        if (std::find(vus.begin(), vus.end(), a) == vus.end())
            ADD_FAILURE() << a.first << " (" << carto::nomConstat(a.second) << ") now passes: take it off the list";

    std::vector<std::vector<int>> coinces;
    for (const carto::Coince& c : v.coinces()) {
        coinces.push_back({c.zone, c.x, c.y});
        if (std::find(coincesEnAttente.begin(), coincesEnAttente.end(), coinces.back()) == coincesEnAttente.end())
            ADD_FAILURE() << "boxed in on arriving at zone " << c.zone << " (" << c.x << ", " << c.y << ") from zone "
                          << c.depuis;
    }
    for (const auto& c : coincesEnAttente)
        if (std::find(coinces.begin(), coinces.end(), c) == coinces.end())
            ADD_FAILURE() << "zone " << c[0] << " (" << c[1] << ", " << c[2] << ") no longer boxes in: take it off";
    for (const std::string& c : v.chutesSansIssue()) ADD_FAILURE() << c;
}

}  // namespace
