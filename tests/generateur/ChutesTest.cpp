// Every hole of the dungeons whose falls lead to a floor below, and every
// cracked floor a bomb opens into one, drops the hero onto free floor of his
// zone: from each place where his base box lies all over the hole, the fall
// rule's landing is inside the zone with free floor under his box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarteFichier.h"
#include "CartesGenerees.h"
#include "Joueur.h"
#include "level/Fissures.h"
#include "level/Regions.h"

namespace {

struct Grille {
    int colonnes = 0, lignes = 0;
    std::vector<int> sol, murs;   // [c * lignes + r], [(qx * 2 * lignes) + qy]

    int mur(int qx, int qy) const {
        if (qx < 0 || qy < 0 || qx >= 2 * colonnes || qy >= 2 * lignes) return 1;
        return murs[qx * 2 * lignes + qy];
    }
    // The cell at (c, r) opens under the hero: a hole, or a cracked floor a bomb opens.
    bool trou(int c, int r, int fissure) const {
        if (c < 0 || r < 0 || c >= colonnes || r >= lignes) return false;
        if (fissure && sol[c * lignes + r] == fissure) return true;
        for (int q = 0; q < 4; q++)
            if (mur(2 * c + q % 2, 2 * r + q / 2) != -1) return false;
        return true;
    }
};

Grille grille(int zone) {
    Grille g;
    carte::Lecture l;
    if (!carte::lit(carteGeneree(zone), l)) return g;
    g.colonnes = l.largeur / 16;
    g.lignes = l.hauteur / 16;
    g.sol.assign((size_t)g.colonnes * g.lignes, 0);
    g.murs.assign((size_t)4 * g.colonnes * g.lignes, 1);
    for (int n = 0; n < g.colonnes * g.lignes && 5 * n + 4 < (int)l.tuiles.size(); n++) {
        const int c = n / g.lignes, r = n % g.lignes;
        g.sol[n] = l.tuiles[5 * n];
        for (int q = 0; q < 4; q++) g.murs[(2 * c + q % 2) * 2 * g.lignes + 2 * r + q / 2] = l.tuiles[5 * n + 1 + q];
    }
    return g;
}

TEST(Chutes, EveryHoleWithAFloorBelowLandsOnFreeFloor) {
    int trous = 0;
    for (int z : {17, 18, 22, 23, 24, 25, 26, 28}) {
        const Grille g = grille(z);
        const int fissure = niveau::tuileFissure(z, niveau::Fissure::sol);
        for (int x = 0; x + 16 <= 16 * g.colonnes; x += 8)
            for (int y = -8; y + 24 <= 16 * g.lignes; y += 8) {
                bool dessus = true;
                for (int px : {x, x + 15})
                    for (int py : {y + 8, y + 23}) dessus = dessus && g.trou(px / 16, py / 16, fissure);
                if (!dessus) continue;
                const regions::Rect s = regions::salleDe(z, x, y + 8);
                int cible = 0, cx = 0, cy = 0;
                if (!Joueur::chuteVers(z, x, y, s.g, s.h, cible, cx, cy)) continue;
                trous++;
                bool libre = cible == z && cx >= 0 && cy + 8 >= 0 && cx + 16 <= 16 * g.colonnes && cy + 24 <= 16 * g.lignes;
                for (int qx = cx / 8; libre && qx <= (cx + 15) / 8; qx++)
                    for (int qy = (cy + 8) / 8; libre && qy <= (cy + 23) / 8; qy++) libre = g.mur(qx, qy) == 0;
                EXPECT_TRUE(libre) << "zone " << z << ": a fall at (" << x << ", " << y << ") lands at zone " << cible
                                   << " (" << cx << ", " << cy << ") on no free floor";
                // Yorrun Temple's holes lead into the Dead World, where its name shows.
                if (z == 26) {
                    EXPECT_GE(cx, 4481) << "zone 26: a fall at (" << x << ", " << y << ") lands short of the Dead World";
                }
            }
    }
    EXPECT_GT(trous, 0);
}

// The zones whose fall rule leads to a floor below hold a hole to fall through.
TEST(Chutes, TheFallsOfIlvaraTempleAndTheDestinyTowerHaveAHole) {
    for (int z : {22, 28}) {
        const Grille g = grille(z);
        bool vu = false;
        for (int c = 0; c < g.colonnes && !vu; c++)
            for (int r = 0; r < g.lignes && !vu; r++) vu = g.trou(c, r, 0) && g.trou(c + 1, r, 0) && g.trou(c, r + 1, 0);
        EXPECT_TRUE(vu) << "zone " << z << " has no hole the hero can fall through";
    }
}

}  // namespace
