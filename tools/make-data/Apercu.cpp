// make-data --preview FILE: one contact sheet for review, with a sample of every tile kind
// and state, then every other picture the game loads (see-through parts as a checkerboard).
#include <algorithm>
#include <string>
#include <vector>

#include "Dessins.h"
#include "Generateur.h"
#include "Inventaire.h"
#include "Police.h"
#include "Toile.h"
#include "Tuiles.h"

namespace {

const int largeurPlanche = 1024;
const Couleur cadre = {120, 120, 132}, texte = {230, 230, 220};

// The tile number packs two things: the thousands pick the sheet and the remainder picks the cell,
// counted row by row, 40 to a row. Only five sheets are painted below and the index is not
// checked, so a number must stay between 0 and 4999.
struct Echantillon {
    const char* nom;
    int tuile;
};

const Echantillon echantillons[] = {
    {"grass", 2},          {"flowers", 1},         {"sand", 80},            {"path", 120},
    {"paving", 160},       {"flagstones", 40},     {"cave floor", 41},      {"planks", 42},
    {"carpet", 51},        {"stone wall", 200},    {"rock wall", 201},      {"house wall", 202},
    {"ledge", tuile::corniche}, {"tree crown", 601}, {"tree foot", 600},    {"pine crown", 681},
    {"pine foot", 680},    {"palm crown", 761},    {"palm foot", 760},      {"deep water", 463},
    {"shallow water", 500}, {"ice", tuile::glace}, {"hole", 800},           {"hole rim", 2910},
    {"hole cover", tuile::couvertureTrou}, {"sky", 960}, {"bush", tuile::buisson}, {"cut bush", tuile::trouBuisson},
    {"pot", 30},           {"small stone", 31},    {"stone", 32},           {"heavy stone", 38},
    {"barrel", 37},        {"sign", 33},           {"stone sign", tuile::pancarteGravee}, {"peg up", 126},
    {"peg down", 127},     {"chest shut", tuile::coffreFerme}, {"chest open", tuile::coffreOuvert},
    {"switch up", tuile::interrupteurLeve}, {"switch down", tuile::interrupteurBaisse},
    {"star ready", tuile::etoilePrete}, {"star turned", tuile::etoileTournee},
    {"torch unlit", tuile::torcheEteinte}, {"torch lit", tuile::torcheAllumee},
    {"stairs up", tuile::escalierMonte}, {"stairs down", tuile::escalierDescend},
    {"door L", 1218},      {"door R", 1219},       {"door low L", 1222},    {"door low R", 1223},
    {"boss door L", 1248}, {"boss door R", 1249},  {"side door W", 1231},   {"side door E", 1237},
    {"doorway L", 1402},   {"doorway R", 1403},    {"lintel", 1406},        {"side doorway", 1412},
    {"cave mouth L", 534}, {"cave mouth R", 535},  {"cracked wall", 532},   {"cracked floor", 1006},
    {"block A up", tuile::blocAHaut}, {"block A down", tuile::blocABas},
    {"block B up", tuile::blocBHaut}, {"block B down", tuile::blocBBas},
    {"belt up", tuile::tapisHaut}, {"belt down", tuile::tapisBas},
    {"belt left", tuile::tapisGauche}, {"belt right", tuile::tapisDroite},
    {"teleporter", tuile::teleporteur}, {"pad", tuile::socleTeleporteur},
};

// Squares are 4 pixels wide and alternate with the parity of column plus row. The caller passes
// offsets from the pasted picture's corner, so the pattern starts afresh there and keeps its size
// at any enlargement.
Couleur damier(int x, int y) { return ((x / 4 + y / 4) % 2) ? Couleur{72, 72, 80} : Couleur{56, 56, 64}; }

// Copies the picture at (x, y), e times larger, showing the key as a checkerboard.
void coller(Toile& dest, const Toile& src, int sx, int sy, int w, int h, int x, int y, int e) {
    // The loop walks the enlarged picture and divides back to the source, so each source pixel
    // fills an e by e square without smoothing; e must be at least 1. Blue counts as see-through
    // only when the source has a colour key.
    for (int j = 0; j < h * e; ++j)
        for (int i = 0; i < w * e; ++i) {
            const Couleur c = src.lire(sx + i / e, sy + j / e);
            dest.point(x + i, y + j, src.cle() && couleur::estBleu(c) ? damier(i, j) : c);
        }
}

// Cuts 12 characters off the front and 4 off the end without checking what they are, so
// "data/images/a/b.png" becomes "a/b". A path shorter than the prefix would make substr throw.
std::string nomCourt(const std::string& chemin) {
    const std::string s = chemin.substr(std::string("data/images/").size());
    return s.substr(0, s.size() - 4);
}

struct Place {
    int x, y;
};

}  // namespace

// Works in two passes: the first gives each picture a place and a scale, the second paints,
// because the sheet's height is known only once the last shelf is laid. Returns false if the font
// did not open, a picture cannot be painted or the PNG cannot be written; the PNG is written last,
// so an earlier failure writes nothing.
bool ecrireApercu(const std::string& fichier) {
    const Police police(9);
    if (!police.ouverte()) return false;
    const std::vector<inventaire::Image>& images = inventaire::images();

    // Tile sheets once, for the samples.
    std::vector<Toile> feuilles;
    for (int k = 0; k < 5; ++k) {
        feuilles.emplace_back(640, 400, true);
        dessinerTuiles(feuilles.back(), k);
    }

    // The pictures to show and their places, shelf by shelf.
    std::vector<size_t> choisies;
    // Indices are kept rather than copies, because peindreImage needs each picture's position in
    // the full list.
    for (size_t i = 0; i < images.size(); ++i) {
        const inventaire::Dessin d = images[i].dessin;
        if (d != inventaire::Dessin::Tuiles && d != inventaire::Dessin::Plan && d != inventaire::Dessin::Couverture)
            choisies.push_back(i);
    }
    const int pasTuile = 68, parLigne = largeurPlanche / pasTuile;
    const int nbTuiles = (int)(sizeof echantillons / sizeof echantillons[0]);
    // Rounds the number of sample rows up: 73 samples at 15 per row take 5 rows of 66 pixels, so
    // the first shelf starts at y = 8 + 330 + 8 = 346.
    int y = 8 + ((nbTuiles + parLigne - 1) / parLigne) * 66 + 8;
    std::vector<Place> places;
    std::vector<int> echelles;
    int x = 8, ligne = 0;
    for (size_t i : choisies) {
        const inventaire::Image& im = images[i];
        // Doubles a picture only if both sides are at most 64 pixels: 64 by 20 is shown at 128 by
        // 40, while 65 by 20 keeps its size.
        const int e = std::max(im.largeur, im.hauteur) <= 64 ? 2 : 1;
        // A caption may be wider than its picture, so the wider of the two reserves the space; the
        // 14 extra pixels below hold the caption.
        const int w = std::max(im.largeur * e, police.largeur(nomCourt(im.chemin))), h = im.hauteur * e + 14;
        // Starts a new shelf when the right margin would be crossed: at x = 900 a width of 130
        // gives 1038, over 1024. The shelf just closed sets the step down by its tallest entry, so
        // ligne must be added to y before it is reset.
        if (x + w + 8 > largeurPlanche) x = 8, y += ligne + 10, ligne = 0;
        places.push_back({x, y});
        echelles.push_back(e);
        x += w + 10;
        ligne = std::max(ligne, h);
    }
    const int hauteur = y + ligne + 8;

    Toile planche(largeurPlanche, hauteur, false);
    for (int k = 0; k < nbTuiles; ++k) {
        const int n = echantillons[k].tuile, px = 8 + (k % parLigne) * pasTuile, py = 8 + (k / parLigne) * 66;
        // For example, tile 2910 is cell 910 of sheet 2: column 30, row 22, so its pixels start at
        // (480, 352).
        coller(planche, feuilles[n / 1000], 16 * (n % 1000 % 40), 16 * (n % 1000 / 40), 16, 16, px + 8, py, 3);
        planche.contour(px + 7, py - 1, 50, 50, cadre);
        const std::string nom = echantillons[k].nom;
        // The tile is drawn 48 pixels wide from px + 8, so px + 32 is its middle and the caption
        // is centred there.
        police.ecrire(planche, nom, px + 32 - police.largeur(nom) / 2, py + 60, texte, couleur::noir);
    }
    // choisies, places and echelles run in parallel: entry k of each belongs to the same picture.
    for (size_t k = 0; k < choisies.size(); ++k) {
        const inventaire::Image& im = images[choisies[k]];
        Toile t(im.largeur, im.hauteur, im.cle);
        if (!peindreImage(t, im, (int)choisies[k])) return false;
        const int e = echelles[k];
        coller(planche, t, 0, 0, im.largeur, im.hauteur, places[k].x, places[k].y, e);
        planche.contour(places[k].x - 1, places[k].y - 1, im.largeur * e + 2, im.hauteur * e + 2, cadre);
        police.ecrire(planche, nomCourt(im.chemin), places[k].x, places[k].y + im.hauteur * e + 11, texte, couleur::noir);
    }
    return planche.ecrirePng(fichier);
}
