// The four grids, their accessors and the map file reader.
#include <cstdio>
#include <string>

#include "CarteFichier.h"
#include "Cellules.h"
#include "Fichier.h"
#include "Jeu.h"
#include "Monde.h"

static_assert(Monde::cotes == carte::colonnesMax, "the map reader keeps within the grids");

namespace {

bool dansTuiles(int c, int r) { return c >= 0 && c < Monde::cotes && r >= 0 && r < Monde::cotes; }
bool dansMurs(int c, int r) { return c >= 0 && c < Monde::cotesMur && r >= 0 && r < Monde::cotesMur; }

// The last complaint about a map, so that a zone read twice in one visit (a
// scroll reads the new map at its start and again at its end) says it once.
std::string dernierAvis;

void avise(const std::string& avis) {
    if (!avis.empty() && avis != dernierAvis) std::fprintf(stderr, "%s\n", avis.c_str());
    dernierAvis = avis;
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
    for (int x = 0; x < carte::tailleMax; x += 16)
        for (int y = 0; y < carte::tailleMax; y += 16) setValeur(x, y, 0, 0, 0, 0);

    // The whole file is read and checked before anything is stored.
    const std::string nom = "data/map/carte" + std::to_string(zone) + ".map";
    std::string texte, avis;
    carte::Lecture l;
    switch (fichier::lit(nom, carte::octetsMax, texte, avis)) {
        case fichier::Lecture::absent: avis = "Map " + nom + " is missing"; break;
        case fichier::Lecture::mauvais: avis = "Map " + nom + " ignored: " + avis; break;
        case fichier::Lecture::lu:
            if (!carte::lit(texte, l)) avis = "Map " + nom + " ignored: " + l.pourquoi;
            break;
    }

    if (!avis.empty()) {
        // A zone without a usable map is one empty room of the zone's size:
        // floor with no wall code, so the hero neither drowns nor falls, and
        // the zone's bounds hold him.
        cellules::Taille t = cellules::tailleZone(zone);
        largeur = t.largeur > 0 ? t.largeur : 320;
        hauteur = t.hauteur > 0 ? t.hauteur : 240;
        avise(avis + "; the zone is an empty room");
    } else {
        largeur = l.largeur;
        hauteur = l.hauteur;
        carte::pose(l, {motif, mur, motifAir, contenu});
        avise(l.pourquoi.empty() ? "" : "Map " + nom + ": " + l.pourquoi);
    }

    corrigeMap(zone);
}
