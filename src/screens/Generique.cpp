// The painter's canvas, its frame pieces, the logo and title, and the
// per-frame copies with their cursors.
#include "Generique.h"

#include "Jeu.h"
#include "Plateforme.h"

namespace {
// The 16x21 cursor, the 16x16 popup pointer and the 8x16 volume marker.
const int curseurW = 16, curseurH = 21;
const int feeCote = 16;
const int niveauW = 8, niveauH = 16;
}  // namespace

Generique::Generique(Jeu* j)
    : jeu(j), imageFin(nullptr), image(nullptr), imageArbre(nullptr), imageCurseur(nullptr),
      imageNiveau(nullptr), imageFee(nullptr), imageCadre(nullptr), imageFond1(nullptr), imageFond2(nullptr),
      imageIntro{nullptr, nullptr, nullptr, nullptr, nullptr}, anim(0), lastAnimTime(0),
      finEssayee(false) {
    // image has to be null already, as nouvelleToile frees the old canvas before making one.
    nouvelleToile();
    imageCurseur = plateforme::chargeImage("data/images/logos/curseur.png", true);
    imageNiveau = plateforme::chargeImage("data/images/logos/niveau.png", true);
    imageFee = plateforme::chargeImage("data/images/logos/fee.png", false);
    imageCadre = plateforme::chargeImage("data/images/logos/cadres.png", false);
}

// Pictures that were never loaded are still null, which SDL_FreeSurface accepts. Each member must
// own its surface alone, or it would be freed twice.
Generique::~Generique() {
    SDL_Surface* toutes[] = {imageFin,  image,      imageArbre, imageCurseur, imageNiveau, imageFee,
                             imageCadre, imageFond1, imageFond2};
    for (SDL_Surface* s : toutes) SDL_FreeSurface(s);
    for (SDL_Surface* s : imageIntro) SDL_FreeSurface(s);
}

// Replaces the canvas, so a copy of the old image pointer is dangling after this call.
void Generique::nouvelleToile() {
    SDL_FreeSurface(image);
    image = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0, 0, 0, 0);
}

void Generique::colle(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int x, int y) {
    // Sizes are refused before the casts below: a width of -16 would turn into 65520 as a Uint16.
    if (!src || !dst || w <= 0 || h <= 0) return;
    SDL_Rect r = {(Sint16)sx, (Sint16)sy, (Uint16)w, (Uint16)h};
    // The blit takes its size from the source rectangle, so the zero width and height here are
    // ignored.
    SDL_Rect d = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(src, &r, dst, &d);
}

// Expects n of 0 or more: 7 gives "07", 12 gives "12", and 100 keeps its three digits.
std::string Generique::deuxChiffres(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

void Generique::ecrit(const std::string& texte, int x, int y) { jeu->affiche(image, texte, x, y); }

void Generique::ecrit(const std::vector<Ligne>& lignes) {
    for (const Ligne& l : lignes) ecrit(l.texte, l.x, l.y);
}

void Generique::pieceCadre(int sx, int sy, int x, int y) { colle(imageCadre, sx, sy, 16, 16, image, x, y); }

// Both sizes should be at least 32, where only the four corners are painted. Other sizes need not
// be multiples of 16, because later pieces cover earlier ones: with x = 0 and w = 40, the top edge
// piece spans 16 to 32 and the right corner at 24 overlaps it.
void Generique::cadre(int x, int y, int w, int h) {
    for (int j = y + 16; j < y + h - 16; j += 16)
        for (int i = x + 16; i < x + w - 16; i += 16) pieceCadre(16, 64, i, j);
    for (int i = x + 16; i < x + w - 16; i += 16) {
        pieceCadre(16, 48, i, y);
        pieceCadre(16, 80, i, y + h - 16);
    }
    for (int j = y + 16; j < y + h - 16; j += 16) {
        pieceCadre(0, 64, x, j);
        pieceCadre(32, 64, x + w - 16, j);
    }
    pieceCadre(0, 48, x, y);
    pieceCadre(32, 48, x + w - 16, y);
    pieceCadre(0, 80, x, y + h - 16);
    pieceCadre(32, 80, x + w - 16, y + h - 16);
}

// The tiled background of the menu screens with the title banner ending at x = r.
void Generique::fondMenu(int r) {
    for (int i = 0; i < 20; i++)
        for (int j = 0; j < 15; j++) pieceCadre(16, 16, 16 * i, 16 * j);
    for (int k = 0; k < 3; k++) pieceCadre(0, 16 * k, 16, 16 * k);
    // r should be a multiple of 16. For r = 112 the middle columns run from 32 to 96 and meet the
    // right end; for r = 120 they would still stop at 112 and leave an 8 pixel gap.
    for (int x = 32; x <= r - 16; x += 16) {
        pieceCadre(16, 0, x, 0);
        pieceCadre(16, 64, x, 16);
        pieceCadre(16, 32, x, 32);
    }
    for (int k = 0; k < 3; k++) pieceCadre(32, 16 * k, r, 16 * k);
}

// A whole picture pasted on the canvas, loaded and freed at once. A missing
// one leaves the canvas black.
void Generique::collePleine(const std::string& chemin, bool cle, int x, int y) {
    SDL_Surface* s = plateforme::chargeImage(chemin, cle);
    if (!s) return;
    colle(s, 0, 0, s->w, s->h, image, x, y);
    SDL_FreeSurface(s);
}

void Generique::initLogo() {
    // Wipes the previous screen, which would otherwise remain wherever the picture is missing or
    // smaller than the canvas.
    SDL_FillRect(image, nullptr, 0);
    collePleine("data/images/logos/logo.png", false, 0, 0);
}

void Generique::initTitre() {
    SDL_FillRect(image, nullptr, 0);
    collePleine("data/images/logos/fond.png", false, 0, 0);
    // Pasted after the background, with the colour key asked for so that the background shows
    // around the title.
    collePleine("data/images/logos/titre.png", true, 60, 24);
}

void Generique::draw(SDL_Surface* gpScreen) {
    if (image && gpScreen) SDL_BlitSurface(image, nullptr, gpScreen, nullptr);
}

void Generique::drawSelection(SDL_Surface* gpScreen, int ligne, int colonne) {
    draw(gpScreen);
    colle(imageCurseur, 0, 0, curseurW, curseurH, gpScreen, 26 + 152 * colonne, 53 + 48 * ligne);
}

void Generique::drawOption(SDL_Surface* gpScreen, int ligne, int opt1, int opt2) {
    draw(gpScreen);
    colle(imageCurseur, 0, 0, curseurW, curseurH, gpScreen, 26, 69 + 64 * ligne);
    marqueur(gpScreen, opt1, 72);
    marqueur(gpScreen, opt2, 136);
}

// A volume from an edited options file can put the marker anywhere: off the
// screen it is not drawn, so SDL's 16-bit position never wraps it back on.
void Generique::marqueur(SDL_Surface* gpScreen, int niveau, int y) {
    const long long x = 136 + 16LL * niveau;
    if (!gpScreen || x <= -niveauW || x >= gpScreen->w) return;
    colle(imageNiveau, 0, 0, niveauW, niveauH, gpScreen, (int)x, y);
}

// The cursor stays on the chosen line of the screen below while the pointer moves by 20 pixels per
// popup choice: ligne2 = 1 gives y = 113.
void Generique::drawCharger(SDL_Surface* gpScreen, int ligne, int ligne2) {
    drawSelection(gpScreen, ligne, 0);
    colle(imageFee, 0, 0, feeCote, feeCote, gpScreen, 112, 93 + 20 * ligne2);
}

// The choices start 20 pixels lower than in drawCharger, so ligne2 = 0 is already at y = 113.
void Generique::drawEffacerSave(SDL_Surface* gpScreen, int ligne, int ligne2) {
    drawSelection(gpScreen, ligne, 0);
    colle(imageFee, 0, 0, feeCote, feeCote, gpScreen, 112, 113 + 20 * ligne2);
}

void Generique::drawRecord(SDL_Surface* gpScreen, int ligne, int colonne) {
    // The records screen puts its cursor where the player select does.
    drawSelection(gpScreen, ligne, colonne);
}

void Generique::drawEffacer(SDL_Surface* gpScreen, int ligne) {
    drawRecord(gpScreen, 3, 1);
    colle(imageFee, 0, 0, feeCote, feeCote, gpScreen, 112, 113 + 20 * ligne);
}
