/*
 * Runs the people of a zone: a table keyed by picture number gives each one a size, sheet layout,
 * base box and behaviour, and init() copies that row into the object. draw() walks the list and
 * dessine() does one person's frame: IA() first, unless the game is stopped, then the picture,
 * then the animation clock. IA() plays the scripted walks, several of which wait for a value of
 * the hero's getAvancement() and move it on, before it falls back to parle() and bouge(). Steps
 * taken through moveX() and moveY() must first pass libre().
 */
#include "Pnj.h"

#include <cstdlib>
#include <string>

#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Parcours.h"
#include "Plateforme.h"

namespace {
// modeDessin: how the sheet's columns are laid out.
const int colonneParDirection = 0, colonneUnique = 1, deuxColonnes = 2;
const int iaErrant = 4;
const Uint32 delaiAnim = 240;

// One picture's person: size, last animation step, whether it stands still,
// its sheet layout, its base box (a width of 0: the whole sprite) and its
// behaviour (wandering unless said).
struct Genre {
    // `dernier` is the index of the last row, not a count: 3 means four steps, 0 a picture that
    // does not animate.
    int w, h, dernier;
    bool immo;
    int modeDessin;
    int bx, by, bw, bh;
    int typeIA;
};
const bool seul = true, errant = false;
const int T = colonneParDirection, U = colonneUnique, D = deuxColonnes;

// The rows of the picture table; a row names up to five pictures.
struct Ligne {
    // Rows with fewer than five pictures are filled up with zeros, so 0 cannot serve as a picture
    // number: genre(0) would match the first row.
    int ids[5];
    Genre g;
};
const Ligne lignes[] = {
    {{1, 13, 14, 23}, {16, 25, 1, errant, T, 0, 0, 0, 0, iaErrant}},
    {{2, 18, 43, 45}, {16, 24, 1, seul, U, 0, 0, 0, 0, iaErrant}},
    {{3}, {16, 23, 1, errant, D, 0, 0, 0, 0, iaErrant}},
    {{4}, {16, 17, 3, errant, U, 0, 0, 0, 0, iaErrant}},
    {{5}, {13, 16, 1, errant, T, 0, 0, 0, 0, iaErrant}},
    {{6}, {15, 16, 1, errant, D, 0, 0, 0, 0, iaErrant}},
    {{7, 12, 19, 25, 34}, {16, 25, 1, seul, U, 0, 0, 0, 0, iaErrant}},
    {{8, 40, 41, 42}, {16, 23, 1, seul, U, 0, 0, 0, 0, iaErrant}},
    {{9}, {16, 27, 1, seul, U, 0, 0, 0, 0, iaErrant}},
    {{10, 20}, {16, 26, 3, seul, U, 0, 0, 0, 0, iaErrant}},
    {{11, 36, 52}, {16, 24, 1, errant, T, 0, 0, 0, 0, iaErrant}},
    {{15}, {16, 23, 1, seul, T, 0, 7, 16, 16, iaErrant}},
    {{16}, {32, 48, 1, seul, U, 0, 0, 32, 52, iaErrant}},
    {{17}, {18, 25, 1, seul, U, 0, 0, 0, 0, iaErrant}},
    {{21, 55}, {17, 25, 1, seul, U, 0, 0, 0, 0, iaErrant}},
    {{22}, {16, 29, 3, seul, U, 0, 0, 0, 0, iaErrant}},
    {{24}, {16, 21, 1, seul, U, 0, 0, 0, 0, iaErrant}},
    {{26}, {39, 30, 3, seul, U, 0, 0, 0, 0, iaErrant}},
    {{27, 30, 31, 53}, {16, 17, 1, seul, U, 0, 0, 0, 0, iaErrant}},
    {{28}, {25, 35, 4, seul, U, 0, 0, 0, 0, iaErrant}},
    {{29}, {21, 27, 4, seul, U, 0, 0, 0, 0, iaErrant}},
    {{32, 54}, {16, 23, 1, seul, U, 0, 0, 0, 0, iaErrant}},
    {{33}, {16, 25, 1, seul, T, 0, 9, 16, 16, iaErrant}},
    {{35}, {16, 22, 3, seul, U, 0, 0, 0, 0, iaErrant}},
    {{37}, {19, 22, 1, errant, T, 0, 0, 0, 0, iaErrant}},
    {{38}, {16, 16, 1, errant, T, 0, 0, 0, 0, iaErrant}},
    {{39}, {24, 16, 1, seul, U, 0, 0, 0, 0, iaErrant}},
    {{44}, {28, 28, 0, seul, U, 0, 0, 0, 0, iaErrant}},
    {{46}, {22, 27, 1, seul, U, 0, 11, 22, 16, iaErrant}},
    {{47}, {16, 24, 1, seul, T, 0, 0, 0, 0, iaErrant}},
    {{48}, {32, 48, 1, seul, U, 0, 0, 0, 0, iaErrant}},
    {{49, 50}, {16, 16, 1, seul, U, 0, 0, 0, 0, 0}},
    {{51}, {16, 27, 1, errant, D, 0, 0, 0, 0, iaErrant}},
};
// A picture the table does not name keeps the constructor's defaults.
const Genre parDefaut = {16, 16, 1, errant, T, 0, 0, 0, 0, iaErrant};

const Genre& genre(int id) {
    // The first row holding the number wins; a number entered twice would keep its earlier row.
    for (const Ligne& l : lignes)
        for (int i : l.ids)
            if (i == id) return l.g;
    return parDefaut;
}

// The scripted walkers and where their walks lead.
const int pnjDepart = 47, pnjMessager = 33, pnjGuide = 46, pnjGauche = 49, pnjDroite = 50;
}  // namespace

Pnj::Pnj(Jeu* jeu, int type, int i, int j, int m)
    : gpJeu(jeu), id(type), message(m), modeDessin(colonneParDirection), immo(false), typeIA(iaErrant) {
    animMax = 1;
    x = i;
    y = j;
    // Number 0 makes an element without picture or table row; dessine() skips it, so it can sit in
    // a list unseen.
    if (id == 0) return;
    image = plateforme::chargeImage("data/images/personnage/personnage" + std::to_string(id) + ".png", true);
    saveEmpl();
    init();
}

Pnj::~Pnj() {}

void Pnj::init() {
    const Genre& g = genre(id);
    w = g.w;
    h = g.h;
    animMax = g.dernier;
    immo = g.immo;
    modeDessin = g.modeDessin;
    typeIA = g.typeIA;
    SDL_Rect* z = getZoneBase()->getZone();
    z->x = (Sint16)g.bx;
    z->y = (Sint16)g.by;
    // A zero `bw` replaces both sizes, and `bh` is then ignored. Picture 15 has a sprite 23 pixels
    // high but a box of 16 starting 7 down, so it covers rows 7 to 22.
    z->w = (Uint16)(g.bw ? g.bw : w);
    z->h = (Uint16)(g.bw ? g.bh : h);
    if (id == pnjDepart && gpJeu->getZone() == 1) direction = nord;
}

// The base box moved by (dx, dy) must touch nobody and lie on free ground.
bool Pnj::libre(int dx, int dy) {
    SDL_Rect* z = getZoneBase()->getZone();
    int bx = x + z->x + dx, by = y + z->y + dy;
    return !gpJeu->isTaven(bx, by, z->w, z->h) && !gpJeu->isEnnemi(bx, by, z->w, z->h, 0, 0) &&
           !gpJeu->isPnj(bx, by, z->w, z->h, listId) && gpJeu->isNotFull(bx, by, z->w, z->h, false, false, false);
}

// A step that is not free is dropped: the person keeps his place and may try again on a later
// frame.
void Pnj::moveX(int n) {
    if (libre(n, 0)) x += n;
}

void Pnj::moveY(int n) {
    if (libre(0, n)) y += n;
}

bool Pnj::parle() {
    Joueur* j = gpJeu->getJoueur();
    // Both gaps must lie within -23 to 23. With a = -10 and d = 15 the vertical gap is larger and
    // he faces sud; on a tie, as with -10 and 10, the horizontal one decides and he faces ouest.
    int a = (j->getX() + 8) - (x + w / 2);
    int d = (j->getY() + 16) - (y + h / 2);
    if (a < -23 || a > 23 || d < -23 || d > 23) return false;
    if (std::abs(a) < std::abs(d)) direction = d >= 0 ? sud : nord;
    else direction = a < 0 ? ouest : est;
    return true;
}

void Pnj::bouge() {
    // One draw per frame: 1 to 4 turn and step, 5 to 8 make a pause, other values go one pixel
    // further the way he already faces. He turns even when the step is blocked.
    switch (plateforme::tirage(100)) {
        case 1: moveX(-1); direction = ouest; break;
        case 2: moveX(1); direction = est; break;
        case 3: moveY(-1); direction = nord; break;
        case 4: moveY(1); direction = sud; break;
        case 5: case 6: case 7: case 8: break;
        default:
            switch (direction) {
                case nord: moveY(-1); break;
                case sud: moveY(1); break;
                case ouest: moveX(-1); break;
                case est: moveX(1); break;
            }
    }
}

void Pnj::IA() {
    Joueur* j = gpJeu->getJoueur();
    int avancement = j->getAvancement();
    // The scripts of pictures 47, 33 and 46 come before the immo test because the table marks
    // these people as standing still; after it they would not run.
    if (id == pnjDepart && avancement == 1 && gpJeu->getZone() == 1) {
        // Not guarded: he walks off through the wall.
        if (x < 648) {
            x++;
            direction = est;
        }
        // Tested after the step, so he vanishes on the very frame he reaches 648, and the hero's
        // immo flag is cleared with it.
        if (x >= 648) {
            vie = 0;
            j->setImmo(false);
        }
    }
    // He must be left of x = 1113 before he climbs to y = 248. On free ground, from (1113, 255) he
    // goes down to 264, left to 1112, then up to 248, where the counter becomes 10 and this block
    // stops running.
    if (id == pnjMessager && avancement == 9) {
        if (y > 263) {
            if (x < 1113) direction = nord, moveY(-1);
            else direction = ouest, moveX(-1);
        } else if (x < 1113) {
            direction = nord;
            if (y > 248) moveY(-1);
            else direction = sud, j->setAvancement(10);
        } else {
            direction = sud;
            if (y > 248) moveY(1);
            else direction = ouest, moveX(-1);
        }
    }
    if (id == pnjGuide && avancement == 14) {
        if (y < 200) moveY(1);
        else if (x > 216) moveX(-1);
        else direction = sud, j->setAvancement(15);
    }
    // The table makes pictures 49 and 50 still, so their walks wait for setImmo(false) and set the
    // flag again on arrival. Their typeIA of 0 keeps bouge() from pulling them off course.
    if (id == pnjGauche && !immo) {
        if (x < 208) moveX(1);
        else if (y > 64) moveY(-1);
        else immo = true;
    }
    if (immo) return;
    if (id == pnjDroite) {
        if (x > 96) moveX(-1);
        else if (y > 64) moveY(-1);
        else immo = true;
    }
    // Asked again because picture 50 may have arrived just above.
    if (immo) return;
    if (parle()) return;
    if (typeIA == iaErrant) bouge();
}

void Pnj::dessine(SDL_Surface* gpScreen) {
    if (id == 0 || vie != 1) return;
    bool stop = gpJeu->getStop();
    if (!stop) IA();
    int sx = 0, sy = h * anim;
    // Columns follow the numeric values of Direction, so reordering that enum would show people
    // facing the wrong way.
    if (modeDessin == colonneParDirection) sx = w * direction;
    if (modeDessin == deuxColonnes && (direction == sud || direction == est)) sx = w;
    // Outside stage 14 he is held on the third row, whatever `anim` says.
    if (id == pnjGuide && gpJeu->getJoueur()->getAvancement() != 14) sy = 2 * h;
    Generique::colle(image, sx, sy, w, h, gpScreen, x - gpJeu->getPhg(0), y - gpJeu->getPhg(1));
    Uint32 maintenant = plateforme::ticks();
    if (animMax > 0 && maintenant > tempsAnim + delaiAnim && !stop) {
        tempsAnim = maintenant;
        if (++anim > animMax) anim = 0;
    }
}

void Pnj::draw(SDL_Surface* gpScreen) {
    // The end test is false for everyone: a person whose `vie` is 0 is not drawn but stays in the
    // list, which lets revie() bring him back.
    parcourt(gpJeu, this, [gpScreen](Pnj* p) { p->dessine(gpScreen); }, [](Pnj*) { return false; });
}

void Pnj::revie() {
    if (gpJeu->getZone() == 20) return;
    for (Pnj* p = this; p; p = p->getSuivant()) {
        // Direction, immo and animation step are kept as they are.
        p->x = p->xDep;
        p->y = p->yDep;
        p->vie = 1;
    }
}

Pnj* Pnj::getSuivant() { return (Pnj*)suivant; }
int Pnj::getMessage() { return message; }
void Pnj::setMessage(int m) { message = m; }
void Pnj::setImmo(bool b) { immo = b; }
bool Pnj::getImmo() { return immo; }
int Pnj::getId() { return id; }
