/*
 * Builds a zone's map in memory and writes it out as the text that carte::lit reads. carteGeneree
 * takes the size from the cell tables, fills a Plan with open ground or walled rooms according to
 * the zone number, then puts switch blocks, pots and the chest on top. The order matters, because
 * each later step overwrites the cells it shares with an earlier one. The finished layers are
 * printed column by column, the upper tiles and contents as counted lists.
 */
#include "CartesGenerees.h"

#include <cstdio>
#include <vector>

#include "Cellules.h"

namespace {

// Tiles of the placeholder sheets: rows 0-4 floor, 5-9 wall, 10-14 water, 15-19 trees.
const int herbe = 2;
const int solDonjon = 40;
const int solGrotte = 41;
const int solMaison = 42;
const int murDonjon = 200;
const int murGrotte = 201;
const int murMaison = 202;
const int eau = 463;        // animated water
const int corniche = 210;
const int tronc = 600;
const int feuillage = 601;  // upper tile over the trunk's top
const int coffreFerme = 303;
const int blocABas = 1345;
const int blocBHaut = 1348;

const int murLibre = 0;
const int murPlein = 1;
const int murBas = 2;
const int murCorniche = 4;
const int murEau = 12;

// Cells are stored column after column, at c * lignes + r, which is the order of the records in
// the file; the printing loops rely on it. All layers start at 0.
struct Plan {
    int colonnes, lignes;
    std::vector<int> sol, mur, air, contenu;

    Plan(int c, int r) : colonnes(c), lignes(r), sol(c * r), mur(c * r), air(c * r), contenu(c * r) {}
    bool dans(int c, int r) const { return c >= 0 && c < colonnes && r >= 0 && r < lignes; }
    void pose(int c, int r, int t, int m) {
        // Cells outside the plan are ignored, so the drawing loops may run over its edge, as the
        // bottom openings of the lowest rooms do.
        if (!dans(c, r)) return;
        sol[c * lignes + r] = t;
        mur[c * lignes + r] = m;
    }
    void poseAir(int c, int r, int t) {
        if (dans(c, r)) air[c * lignes + r] = t;
    }
};

// Open ground; in every 320 x 240 screen two trees, a pond and a ledge.
void dehors(Plan& p) {
    for (int c = 0; c < p.colonnes; c++)
        for (int r = 0; r < p.lignes; r++) p.pose(c, r, herbe, murLibre);
    // The same pattern is repeated from the top-left corner of each screen, so its columns and
    // rows are offsets inside one screen.
    for (int c0 = 0; c0 < p.colonnes; c0 += cellules::colonnesSalle) {
        for (int r0 = 0; r0 < p.lignes; r0 += cellules::lignesSalle) {
            for (int x : {3, 4, 15, 16}) {
                p.pose(c0 + x, r0 + 4, tronc, murPlein);
                p.poseAir(c0 + x, r0 + 3, feuillage);
            }
            for (int x = 8; x < 12; x++)
                for (int y = 9; y < 11; y++) p.pose(c0 + x, r0 + y, eau, murEau);
            for (int x = 14; x < 19; x++) p.pose(c0 + x, r0 + 12, corniche, murCorniche);
        }
    }
}

// 320 x 240 rooms walled on every side, with an opening toward each neighbour.
void dedans(Plan& p, int zone, int sol, int murs) {
    using namespace cellules;
    const int salleC = colonnesSalle, salleL = lignesSalle, e = epaisseurMur;
    for (int c = 0; c < p.colonnes; c++) {
        for (int r = 0; r < p.lignes; r++) {
            const int x = c % salleC, y = r % salleL;
            // The wall is e tiles thick on each side of a room, so two neighbours have 2 * e tiles
            // of wall between them.
            const bool bord = x < e || x >= salleC - e || y < e || y >= salleL - e;
            p.pose(c, r, bord ? murs : sol, bord ? murPlein : murLibre);
        }
    }
    // The openings are cut in a second pass, once all the walls stand; each goes through the walls
    // of both rooms. The counts are whole rooms, so the zone sizes must be multiples of a room.
    const int salles = p.colonnes / salleC, etages = p.lignes / salleL;
    for (int i = 0; i < salles; i++) {
        for (int j = 0; j < etages; j++) {
            const int c0 = i * salleC, r0 = j * salleL;
            if (i + 1 < salles)
                for (int c = c0 + salleC - e; c < c0 + salleC + e; c++)
                    for (int r = r0 + porteLigne; r < r0 + porteLigne + 3; r++) p.pose(c, r, sol, murLibre);
            // Caves and houses are left through the bottom wall of their lowest rooms.
            if (j + 1 < etages || zone >= 29)
                for (int c = c0 + porteColonne; c < c0 + porteColonne + 2; c++)
                    for (int r = r0 + salleL - e; r < r0 + salleL + e; r++) p.pose(c, r, sol, murLibre);
        }
    }
}

}  // namespace

std::string carteGeneree(int zone) {
    const cellules::Taille t = cellules::tailleZone(zone);
    // A zone without a size gives an empty text.
    if (t.largeur <= 0) return "";
    Plan p(t.largeur / 16, t.hauteur / 16);
    if (zone <= 14) dehors(p);
    else if (zone <= 28) dedans(p, zone, solDonjon, murDonjon);
    else if (zone <= 43) dedans(p, zone, solGrotte, murGrotte);
    else dedans(p, zone, solMaison, murMaison);

    // Cells of list a start without a wall and those of list b with wall code 2, so the map opens
    // with the two sets in opposite states.
    if (const cellules::Blocs* b = cellules::blocs(zone)) {
        for (const cellules::Cellule& k : b->a) p.pose(k.c, k.r, blocABas, murLibre);
        for (const cellules::Cellule& k : b->b) p.pose(k.c, k.r, blocBHaut, murBas);
    }
    // These places are in pixels, unlike the block cells: 1312, 272 is column 82, row 17.
    for (const cellules::Remise& e : cellules::remises(zone)) p.pose(e.x / 16, e.y / 16, e.tuile, e.mur);
    if (zone == 29) {
        const cellules::Cellule k = cellules::coffreZone29;
        p.pose(k.c, k.r, coffreFerme, murPlein);
        // Written without the range check of pose, so the chest's cell has to lie inside the zone.
        p.contenu[k.c * p.lignes + k.r] = cellules::texteCoffreZone29;
    }

    std::string s = std::to_string(t.largeur) + " " + std::to_string(t.hauteur) + "\n";
    s.reserve((size_t)p.colonnes * p.lignes * 16 + 64);
    // Five integers of at most 11 characters with their separators need 61 bytes at the most.
    char ligne[80];
    for (int i = 0; i < p.colonnes * p.lignes; i++) {
        // The plan keeps one wall code per tile, while the file wants one for each quarter, so it
        // is written four times.
        const int m = p.mur[i];
        std::snprintf(ligne, sizeof ligne, "%d %d %d %d %d\n", p.sol[i], m, m, m, m);
        s += ligne;
    }
    // Upper tiles must come before contents, as the reader tells the two lists apart by their
    // order alone.
    for (const std::vector<int>* couche : {&p.air, &p.contenu}) {
        // The count stands ahead of its entries but is known only after the scan, so the entries
        // are gathered apart first.
        std::string triples;
        int n = 0;
        for (int i = 0; i < p.colonnes * p.lignes; i++) {
            if (!(*couche)[i]) continue;
            // With 15 rows, cell 32 is column 2, row 2.
            std::snprintf(ligne, sizeof ligne, "%d %d %d\n", i / p.lignes, i % p.lignes, (*couche)[i]);
            triples += ligne;
            n++;
        }
        s += std::to_string(n) + "\n" + triples;
    }
    return s;
}
