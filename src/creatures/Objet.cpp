#include "Objet.h"

#include "Audio.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Parcours.h"
#include "Plateforme.h"

namespace {
const int aucunSon = -1;

void rubis(Jeu* j, int n) { j->getJoueur()->setRubis(j->getJoueur()->getRubis() + n); }

void coeur(Jeu* j, int) {
    Joueur* h = j->getJoueur();
    if (h->getVie() == h->getVieMax()) j->getAudio()->playSound(sonHeart);
    h->setBoostVie(2);
}

void grandeMagie(Jeu* j, int) {
    Joueur* h = j->getJoueur();
    j->getAudio()->playSound(h->getMagie() < h->getMagieMax() ? sonCharge : sonItem);
    h->setBoostMagie(h->getMagieMax() / 4);
}

// A graal counts only in the five dungeons that hold one.
void graal(Jeu* j, int) {
    static const int zones[5] = {15, 17, 19, 21, 22};
    for (int i = 0; i < 5; i++)
        if (j->getZone() == zones[i]) {
            j->getJoueur()->setCristal(i);
            j->trouve(137);
        }
}

// The key flag of the room the key lay in, by zone and region corner
// (a corner of -1 stands for every room of the zone).
struct SalleCle {
    int zone, gauche, haut, ligne, drapeau;
};
const SalleCle sallesCles[] = {
    {16, 1920, 240, 1, 28},  {16, 4480, 960, 1, 29},  {20, 0, 720, 5, 1},     {20, 320, 0, 5, 3},
    {20, 960, 720, 5, 4},    {20, 960, 960, 5, 5},    {20, 1280, 720, 5, 6},  {20, 1600, 720, 5, 7},
    {20, 1600, 960, 5, 8},   {20, 1920, 240, 5, 9},   {20, 1920, 1200, 5, 10}, {20, 2560, 0, 5, 11},
    {20, 2560, 960, 5, 12},  {20, 3520, 0, 5, 13},    {20, 3520, 960, 5, 14}, {23, -1, -1, 8, 16},
    {28, -1, -1, 13, 8},
};

void cle(Jeu* j, int) {
    Monde* m = j->getMonde();
    for (const SalleCle& s : sallesCles)
        if (s.zone == j->getZone() &&
            (s.gauche < 0 || (s.gauche == m->regionValue(0) && s.haut == m->regionValue(1))))
            j->getJoueur()->setCoffre(s.ligne, s.drapeau, 1);
}

// Everything a kind of item is: its cell in the item sheet (the animated
// ones step 16 pixels right per frame), its last frame, and what taking it
// does: an effect, a sound and a found text (opened before the effect when
// `texteAvant` is set).
struct Genre {
    int sx, sy, w, h, animMax;
    void (*effet)(Jeu*, int num);
    int son;
    int texte;
    bool texteAvant;
};
const Genre genres[nbTypesObjet] = {
    {0, 0, 16, 17, 0, nullptr, aucunSon, 0, false},
    /* objRubis1 */ {0, 17, 16, 17, 2, [](Jeu* j, int) { rubis(j, 1); }, sonDreel, 0, false},
    /* objRubis5 */ {48, 17, 16, 17, 2, [](Jeu* j, int) { rubis(j, 5); }, sonDreel, 0, false},
    /* objRubis20 */ {0, 34, 16, 17, 2, [](Jeu* j, int) { rubis(j, 20); }, sonDreel, 0, false},
    /* objCoeur */ {48, 34, 16, 17, 0, coeur, aucunSon, 0, false},
    /* objFleches */
    {64, 34, 16, 17, 0, [](Jeu* j, int) { j->getJoueur()->setFleche(j->getJoueur()->getFleche() + 5); }, sonItem, 0,
     false},
    /* objBombe */
    {0, 0, 16, 17, 0, [](Jeu* j, int) { j->getJoueur()->setBombe(j->getJoueur()->getBombe() + 1); }, sonItem, 0,
     false},
    /* objPetiteMagie */
    {80, 34, 16, 17, 0, [](Jeu* j, int) { j->getJoueur()->setBoostMagie(j->getJoueur()->getMagieMax() / 8); },
     sonItem, 0, false},
    /* objGrandeMagie */ {96, 34, 16, 17, 0, grandeMagie, aucunSon, 0, false},
    /* objQuartCoeur */ {80, 0, 16, 17, 0, [](Jeu* j, int n) { j->getJoueur()->setCoeur(n); }, aucunSon, 3, false},
    /* objEpee */ {96, 17, 16, 17, 0, nullptr, aucunSon, 131, false},
    /* objGraal */ {0, 51, 16, 17, 7, graal, aucunSon, 0, false},
    /* objDawnbrand */ {160, 0, 16, 22, 0, [](Jeu* j, int) { j->getJoueur()->setCoeur(7); }, aucunSon, 260, true},
    /* objCle */ {32, 0, 16, 17, 0, cle, aucunSon, 135, false},
    /* objUlmarch */ {166, 26, 26, 25, 0, nullptr, aucunSon, 195, false},
    /* objArc */ {144, 34, 16, 17, 0, nullptr, aucunSon, 151, false},
    /* objReceptacle */
    {64, 0, 16, 17, 0, [](Jeu* j, int) { j->getJoueur()->setCoeur(j->getZone() - 15); }, aucunSon, 136, false},
};

// The stronger bow's arrows lying on the ground.
const int flechesArgX = 208, flechesArgY = 17;

bool connu(int type) { return type > 0 && type < nbTypesObjet; }

// Stones, pots and the other liftable tiles hide what lies under them.
bool cache(int motif) { return motif >= 30 && motif <= 39; }
}  // namespace

Objet::Objet(Jeu* jeu, int i, int j, int t, int n, int p)
    : gpJeu(jeu), vie(1), x(i), y(j), type(t), num(n), vanim(120), anim(0), w(16), h(17),
      animMax(connu(t) ? genres[t].animMax : 0), persistent(p), lastTime(plateforme::ticks()),
      image(jeu ? jeu->getImageObjets() : nullptr) {}

Objet::~Objet() {}

void Objet::ramasse() {
    vie = 0;
    if (!connu(type)) return;
    const Genre& g = genres[type];
    if (g.texte && g.texteAvant) gpJeu->trouve(g.texte);
    if (g.effet) g.effet(gpJeu, num);
    if (g.son != aucunSon) gpJeu->getAudio()->playSound(g.son);
    if (g.texte && !g.texteAvant) gpJeu->trouve(g.texte);
}

void Objet::dessine(SDL_Surface* gpScreen) {
    int motif = gpJeu->getMonde()->motifValue(x + 8, y + 8);
    if (type == 0 || vie == 0 || !connu(type) || cache(motif)) return;
    const Genre& g = genres[type];
    int sx = g.sx + 16 * anim, sy = g.sy;
    if (type == objFleches && gpJeu->getJoueur()->hasObjet(invArc) >= 5) sx = flechesArgX, sy = flechesArgY;
    w = g.w;
    h = g.h;
    Generique::colle(image, sx, sy, w, h, gpScreen, x - gpJeu->getPhg(0), y - gpJeu->getPhg(1));
    Uint32 maintenant = plateforme::ticks();
    if (animMax > 0 && maintenant > lastTime + vanim) {
        lastTime = maintenant;
        if (++anim > animMax) anim = 0;
    }
}

void Objet::draw(SDL_Surface* gpScreen) {
    parcourt(gpJeu, this, [gpScreen](Objet* o) { o->dessine(gpScreen); }, [](Objet* o) { return o->vie == 0; });
}

// Drops made during play go; items placed with the zone stay.
void Objet::revie() {
    Objet* p = getSuivant();
    while (p) {
        Objet* n = p->getSuivant();
        if (p->persistent == 0) enleve(p);
        p = n;
    }
}

Objet* Objet::getSuivant() { return (Objet*)suivant; }
int Objet::getX() { return x; }
int Objet::getY() { return y; }
int Objet::getW() { return w; }
int Objet::getH() { return h; }
int Objet::getVie() { return vie; }
int Objet::getType() { return type; }
int Objet::getNum() { return num; }
