/*
 * Keeps a current page and a canvas holding its finished picture, which draw merely copies to the
 * screen. A move changes the page number, lets verif settle on a page with something to show, then
 * has fond repaint the canvas. fond lays background, banner and frames; on the way cadre queues an
 * enemy in liste for each beaten kind, and the whole list is drawn at the end, over the frames.
 * setPage chooses a page without painting it, so init has to follow before the canvas shows it.
 */
#include "Encyclopedie.h"

#include <string>
#include <vector>

#include "Ennemi.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Plateforme.h"

namespace {

// type is the enemy kind: it is both looked up among the hero's beaten kinds and used to build the
// portrait.
struct Cadre {
    int x, y, w, h, type;
};
// Pages 0 and 1 share one layout of fifteen frames.
struct Rect {
    int x, y, w, h;
};
const Rect quinzeCadres[15] = {
    {152, 8, 32, 32},  {208, 8, 32, 32},   {264, 8, 32, 32},   {16, 48, 48, 48},   {96, 48, 48, 48},
    {176, 48, 48, 48}, {256, 48, 48, 48},  {16, 112, 48, 48},  {96, 112, 48, 48},  {176, 112, 48, 48},
    {256, 112, 48, 48}, {16, 176, 48, 48}, {96, 176, 48, 48},  {176, 176, 48, 48}, {252, 176, 56, 48},
};
// Joins frame and kind by index: types0[3] = 27 lands in the frame at (16, 48). Taking a reference
// to an array of exactly 15 makes a list of another length fail to compile.
std::vector<Cadre> quinze(const int (&types)[15]) {
    std::vector<Cadre> v;
    for (int i = 0; i < 15; i++) v.push_back({quinzeCadres[i].x, quinzeCadres[i].y, quinzeCadres[i].w, quinzeCadres[i].h, types[i]});
    return v;
}
const int types0[15] = {4, 53, 54, 27, 10, 9, 8, 1, 6, 5, 30, 15, 3, 13, 14};
const int types1[15] = {18, 26, 7, 2, 25, 21, 29, 32, 22, 16, 23, 42, 37, 41, 64};

// Frames are painted in the order listed.
const std::vector<Cadre> pages[Encyclopedie::nbPages] = {
    quinze(types0),
    quinze(types1),
    {{152, 8, 32, 32, 11}, {208, 8, 32, 32, 12}, {264, 8, 32, 32, 56}, {16, 48, 48, 48, 33},
     {96, 48, 48, 48, 34}, {176, 48, 48, 48, 38}, {256, 48, 48, 48, 39}, {16, 112, 48, 48, 72},
     {96, 112, 48, 48, 55}, {176, 112, 48, 48, 44}, {256, 112, 48, 48, 46}, {16, 176, 48, 48, 47},
     {96, 176, 48, 48, 48}, {176, 176, 48, 48, 75}},
    {{16, 48, 64, 80, 57}, {16, 144, 64, 80, 60}, {240, 112, 48, 56, 62}, {240, 184, 48, 48, 28},
     {224, 8, 80, 88, 45}, {144, 8, 64, 56, 40}, {96, 80, 112, 144, 66}},
    {{16, 48, 72, 80, 63}, {104, 48, 64, 72, 71}, {184, 96, 48, 48, 43}, {200, 32, 80, 48, 19},
     {248, 96, 48, 48, 35}, {16, 144, 48, 56, 24}, {80, 144, 72, 64, 76}, {168, 160, 48, 48, 31},
     {232, 160, 64, 48, 50}},
    {{24, 48, 120, 176, 73}, {176, 48, 120, 176, 74}},
};

const int piece = 16;
// The one kind whose portrait is cut to its frame's height.
const int typeHaut = 66, hauteurTypeHaut = 124;

// The list always has this head, so cadre can call ajout without testing for an empty list.
Ennemi* nouvelleTete(Jeu* jeu) { return new Ennemi(jeu, 0, 0, 0, true); }

}  // namespace

Encyclopedie::Encyclopedie(Jeu* j)
    : jeu(j), page(0), liste(nouvelleTete(j)), image(SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0, 0, 0, 0)),
      imageCadres(plateforme::chargeImage("data/images/logos/cadres.png", false)) {}

Encyclopedie::~Encyclopedie() {
    SDL_FreeSurface(image);
    SDL_FreeSurface(imageCadres);
    delete liste;
}

int Encyclopedie::getPage() { return page; }

void Encyclopedie::setPage(int p) {
    page = p < 0 ? 0 : p > 3 ? 3 : p;
    // Searches forward if the chosen page has no beaten kind, so getPage may return another page
    // than p.
    verif(true);
}

void Encyclopedie::init() { fond(); }

void Encyclopedie::moveR() {
    page++;
    verif(true);
    fond();
}

void Encyclopedie::moveL() {
    page--;
    // The search keeps the direction of the move. Searching forward from an empty page on the left
    // would bring the reader straight back to the page just left.
    verif(false);
    fond();
}

void Encyclopedie::draw(SDL_Surface* gpScreen) { Generique::colle(image, 0, 0, 320, 240, gpScreen, 0, 0); }

// One beaten kind is enough to make a page worth showing. A missing hero counts as nothing beaten.
bool Encyclopedie::isVide() {
    if (page < 0 || page >= nbPages) return true;
    Joueur* j = jeu->getJoueur();
    if (!j) return true;
    for (const Cadre& c : pages[page])
        if (j->getEnnemi(c.type)) return false;
    return true;
}

// A page pushed one past either end wraps first; then at most the six pages
// are tried, and with no kind beaten at all the book shows page 0 empty.
void Encyclopedie::verif(bool avant) {
    // The second modulo is for negatives, since -1 % 6 is -1 in C++: -1 gives 5, and 6 gives 0.
    page = (page % nbPages + nbPages) % nbPages;
    for (int essais = 0; essais < nbPages; essais++) {
        if (!isVide()) return;
        // Adding 5 modulo 6 steps back by one without going negative: page 0 gives 5, page 2 gives
        // 1.
        page = (page + (avant ? 1 : nbPages - 1)) % nbPages;
    }
    page = 0;
}

void Encyclopedie::fond() {
    auto pose = [this](int sx, int sy, int x, int y) { Generique::colle(imageCadres, sx, sy, piece, piece, image, x, y); };
    for (int y = 0; y < 240; y += piece)
        for (int x = 0; x < 320; x += piece) pose(16, 16, x, y);
    // The title banner: 7 columns of 3 pieces.
    for (int r = 0; r < 3; r++) {
        pose(0, piece * r, 16, piece * r);
        // The middle row uses piece (16, 64), the same filling that cadre puts inside a portrait
        // frame.
        for (int x = 32; x <= 96; x += piece) pose(16, r == 0 ? 0 : r == 1 ? 64 : 32, x, piece * r);
        pose(32, piece * r, 112, piece * r);
    }
    jeu->affiche(image, "MONSTERS " + std::to_string(page + 1), 40, 17);

    placeCadres();

    // Stopped, the specimens only draw themselves.
    jeu->setStop(true);
    liste->draw(image);
    jeu->setStop(false);
    // The canvas now holds the pixels, so the specimens are dropped. Keeping the list would draw
    // this page's portraits again over the next one.
    delete liste;
    liste = nouvelleTete(jeu);
}

void Encyclopedie::placeCadres() {
    if (page < 0 || page >= nbPages) return;
    for (const Cadre& c : pages[page]) cadre(c.x, c.y, c.w, c.h, c.type);
}

// Filling, edges, then corners: the order matters when a size is no multiple of 16. In the 56 wide
// frame at x = 252 the last filling piece starts at 284 and runs to 300, and the right edge
// painted at 292 covers its excess.
void Encyclopedie::cadre(int x, int y, int w, int h, int type) {
    auto pose = [this](int sx, int sy, int px, int py) { Generique::colle(imageCadres, sx, sy, piece, piece, image, px, py); };
    for (int i = x + piece; i < x + w - piece; i += piece)
        for (int j = y + piece; j < y + h - piece; j += piece) pose(16, 64, i, j);
    for (int i = x + piece; i < x + w - piece; i += piece) {
        pose(16, 48, i, y);
        pose(16, 80, i, y + h - piece);
    }
    for (int j = y + piece; j < y + h - piece; j += piece) {
        pose(0, 64, x, j);
        pose(32, 64, x + w - piece, j);
    }
    pose(0, 48, x, y);
    pose(32, 48, x + w - piece, y);
    pose(0, 80, x, y + h - piece);
    pose(32, 80, x + w - piece, y + h - piece);

    Joueur* j = jeu->getJoueur();
    if (!j || !j->getEnnemi(type)) return;
    Ennemi* e = new Ennemi(jeu, type, 0, 0, true);
    // Must precede the centring, which reads getH: in its 144 high frame at y = 80, a height of
    // 124 puts the portrait 10 lower, at 90 before the getPhg offset.
    if (type == typeHaut) e->setH(hauteurTypeHaut);
    // Centred from the enemy's own size, known once it is built. One wider than its frame sticks
    // out evenly: 64 in 48 gives an offset of -8.
    e->setX(x + jeu->getPhg(0) + (w - e->getW()) / 2);
    e->setY(y + jeu->getPhg(1) + (h - e->getH()) / 2);
    liste->ajout(e);
}
