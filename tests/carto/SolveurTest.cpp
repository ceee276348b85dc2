#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

#include "Solveur.h"
#include "TestSupport.h"

namespace {

bool existe(const std::string& chemin) {
    struct stat st;
    return stat(chemin.c_str(), &st) == 0;
}

TEST(Solveur, LaRoute) {
    const std::string donnees = test::dossierDonnees();
    if (!existe(donnees + "/data/map/carte29.map")) GTEST_SKIP() << "no generated maps";
    carto::Session s(donnees, test::ecran());
    carto::Solveur v(s);
    const std::vector<carto::Rapport> r = v.parcourt();
    for (const carto::Rapport& k : r)
        std::printf("%2d %-60s %-13s %s\n", k.etape, carto::route()[k.etape].nom, carto::nomConstat(k.genre),
                    k.texte.c_str());
    for (const carto::Coince& c : v.coinces()) std::printf("boxed in: zone %d (%d, %d) from %d\n", c.zone, c.x, c.y, c.depuis);
}

}  // namespace
