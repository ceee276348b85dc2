// The four grids, their accessors and the map file reader.
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Jeu.h"
#include "Monde.h"

namespace {

// The map files keep within the fixed grids; anything past them is refused
// or dropped rather than written over the rest of the world.
const int tailleMax = Monde::cotes * 16;

bool dansTuiles(int c, int r) { return c >= 0 && c < Monde::cotes && r >= 0 && r < Monde::cotes; }
bool dansMurs(int c, int r) { return c >= 0 && c < Monde::cotesMur && r >= 0 && r < Monde::cotesMur; }

// Whitespace-separated decimal integers with an optional sign, as far as the
// first thing that is not one.
std::vector<int> litEntiers(const std::string& texte) {
    std::vector<int> v;
    const char* p = texte.c_str();
    const char* fin = p + texte.size();
    while (true) {
        while (p < fin && std::isspace((unsigned char)*p)) p++;
        const char* debut = p;
        if (p < fin && (*p == '+' || *p == '-')) p++;
        if (p >= fin || !std::isdigit((unsigned char)*p)) break;
        long long n = 0;
        while (p < fin && std::isdigit((unsigned char)*p)) {
            n = n * 10 + (*p - '0');
            if (n > (long long)INT_MAX + 1) return v;   // too large for an int: stop here
            p++;
        }
        if (*debut == '-') n = -n;
        if (n > INT_MAX || n < INT_MIN) break;
        v.push_back((int)n);
    }
    return v;
}

}  // namespace

int Monde::getLargeur() { return largeur; }
int Monde::getHauteur() { return hauteur; }

int Monde::motifValue(int x, int y) {
    int c = x / 16, r = y / 16;
    return dansTuiles(c, r) ? motif[c][r] : 0;
}

int Monde::motifAirValue(int x, int y) {
    int c = x / 16, r = y / 16;
    return dansTuiles(c, r) ? motifAir[c][r] : 0;
}

int Monde::murValue(int x, int y) {
    int c = x / 8, r = y / 8;
    return dansMurs(c, r) ? mur[c][r] : 0;
}

int Monde::contenuValue(int x, int y) {
    int c = x / 16, r = y / 16;
    return dansTuiles(c, r) ? contenu[c][r] : 0;
}

int Monde::regionValue(int i) { return i >= 0 && i < 4 ? region[i] : 0; }
int Monde::getUtile() { return utile; }
void Monde::setUtile(int u) { utile = u; }

void Monde::setValeur(int x, int y, int m, int w) {
    int c = x / 16, r = y / 16;
    if (!dansTuiles(c, r)) return;
    motif[c][r] = m;
    mur[2 * c][2 * r] = w;
    mur[2 * c + 1][2 * r] = w;
    mur[2 * c][2 * r + 1] = w;
    mur[2 * c + 1][2 * r + 1] = w;
}

void Monde::setValeur(int x, int y, int m, int air, int w, int cont) {
    int c = x / 16, r = y / 16;
    if (!dansTuiles(c, r)) return;
    setValeur(x, y, m, w);
    if (air >= 0) motifAir[c][r] = air;
    contenu[c][r] = cont;
}

void Monde::setMap(int c, int r, int m) {
    if (dansTuiles(c, r)) motif[c][r] = m;
}

void Monde::setMurs(int c, int r, int w) {
    if (dansMurs(c, r)) mur[c][r] = w;
}

void Monde::setContenu(int c, int r, int cont) {
    if (dansTuiles(c, r)) contenu[c][r] = cont;
}

void Monde::chargeMap(int zone) {
    utile = 0;
    for (int i = 0; i < 4; i++) region[i] = 0;
    for (int x = 0; x < tailleMax; x += 16)
        for (int y = 0; y < tailleMax; y += 16) setValeur(x, y, 0, 0, 0, 0);

    // The whole file is read and checked before anything is stored, so a
    // refused file leaves no half-written grid and keeps the previous size.
    const std::string nom = "data/map/carte" + std::to_string(zone) + ".map";
    std::ifstream f(nom, std::ios::binary);
    std::vector<int> v;
    if (f) v = litEntiers(std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()));
    for (size_t i = 0; i < 2 && i < v.size(); i++) {
        if (v[i] < 0 || v[i] > tailleMax) {
            std::fprintf(stderr, "Map %s refused: size %d is outside 0..%d\n", nom.c_str(), v[i], tailleMax);
            v.clear();
            break;
        }
    }

    size_t k = 0;
    auto reste = [&](size_t n) { return v.size() - k >= n; };
    if (reste(1)) largeur = v[k++];
    if (reste(1)) hauteur = v[k++];
    if (k == 2 && largeur >= 16 && hauteur >= 16) {
        for (int c = 0; c < largeur / 16 && k < v.size(); c++) {
            for (int r = 0; r < hauteur / 16 && k < v.size(); r++) {
                motif[c][r] = v[k++];
                int* quart[4] = {&mur[2 * c][2 * r], &mur[2 * c + 1][2 * r], &mur[2 * c][2 * r + 1],
                                 &mur[2 * c + 1][2 * r + 1]};
                for (int q = 0; q < 4 && k < v.size(); q++) *quart[q] = v[k++];
            }
        }
    }
    for (int (*grille)[cotes] : {motifAir, contenu}) {
        if (!reste(1)) break;
        int n = v[k++];
        for (int i = 0; i < n && reste(3); i++, k += 3) {
            if (dansTuiles(v[k], v[k + 1])) grille[v[k]][v[k + 1]] = v[k + 2];
        }
    }

    corrigeMap(zone);
}
