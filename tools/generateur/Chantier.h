// A zone map while it is being laid out: ground, upper and content codes per
// 16 x 16 cell, wall codes per 8 x 8 quarter, and the cells the rules' tables
// hold, over which nothing is carved.
#ifndef GENERATEUR_CHANTIER_H
#define GENERATEUR_CHANTIER_H

#include <vector>

namespace chantier {

constexpr int murLibre = 0;
constexpr int murPlein = 1;

// A zone's map as it is built: ground, upper and content codes per 16 x 16
// cell, wall codes per 8 x 8 quarter.
struct Carte {
    int zone = 0, colonnes = 0, lignes = 0;
    std::vector<int> sol, mur, air, contenu;
    std::vector<char> fixe;   // cells the cell tables set: nothing is carved over them

    Carte() = default;
    Carte(int z, int c, int r)
        : zone(z), colonnes(c), lignes(r), sol(c * r), mur(4 * c * r), air(c * r), contenu(c * r), fixe(c * r) {}

    int largeur() const { return 16 * colonnes; }
    int hauteur() const { return 16 * lignes; }
    bool dans(int c, int r) const { return c >= 0 && c < colonnes && r >= 0 && r < lignes; }
    int i(int c, int r) const { return c * lignes + r; }
    int& quart(int qx, int qy) { return mur[qx * 2 * lignes + qy]; }
    // Outside the map counts as wall.
    int quartValue(int qx, int qy) const {
        if (qx < 0 || qy < 0 || qx >= 2 * colonnes || qy >= 2 * lignes) return murPlein;
        return mur[qx * 2 * lignes + qy];
    }
    int tuile(int x, int y) const {
        if (x < 0 || y < 0 || !dans(x / 16, y / 16)) return 0;
        return sol[i(x / 16, y / 16)];
    }

    void pose(int c, int r, int t, int m) {
        if (!dans(c, r)) return;
        sol[i(c, r)] = t;
        for (int q = 0; q < 4; q++) quart(2 * c + q % 2, 2 * r + q / 2) = m;
    }
    void poseAir(int c, int r, int t) {
        if (dans(c, r)) air[i(c, r)] = t;
    }
    // Floor for the hero, unless the cell tables hold the cell.
    void creuse(int c, int r, int t) {
        if (dans(c, r) && !fixe[i(c, r)]) pose(c, r, t, murLibre);
    }
    void fixePose(int c, int r, int t, int m) {
        pose(c, r, t, m);
        if (dans(c, r)) fixe[i(c, r)] = 1;
    }
    // Wall, unless the cell tables hold the cell.
    void mure(int c, int r, int t) {
        if (dans(c, r) && !fixe[i(c, r)]) fixePose(c, r, t, murPlein);
    }
};


}  // namespace chantier

#endif
