/*
 * Holds the state of one game and draws its frames. It owns the world, the hero, the menus and
 * seven lists of things in the zone, while the audio, keyboard and generique pointers are only
 * kept, not deleted. The constructor leaves most of these null, so init must run before draw or
 * setMenu. A zone change empties the lists with videListes, replace brings the present zone back
 * to its start, and both put off their deletions if a frame is being drawn.
 */
#include "Jeu.h"

#include "Audio.h"
#include "Caisse.h"
#include "Ennemi.h"
#include "Joueur.h"
#include "Menu.h"
#include "Monde.h"
#include "Objet.h"
#include "Plateforme.h"
#include "Pnj.h"
#include "Projectile.h"
#include "Snipe.h"
#include "Statut.h"
#include "Texte.h"

Jeu::Jeu(Audio* a)
    : audio(a), generique(nullptr), keyboard(nullptr), zone(1), stop(false), transition(false), menu(false),
      text(false), vueHorz(0), vueVert(0), phg{0, 0}, newZone(0), newX(0), newY(0), monde(nullptr),
      joueur(nullptr), texte(nullptr), menuPause(nullptr), statut(nullptr), listeProjectiles(nullptr),
      listeObjets(nullptr), listeCaisses(nullptr), listeEnnemis(nullptr), listePieges(nullptr),
      listeSnipes(nullptr), listePnjs(nullptr), imageObjets(nullptr), enDessin(false), vidages(0) {
    imageObjets = plateforme::chargeImage("data/images/objet/objets.png", true);
    texte = new Texte(this);
}

Jeu::~Jeu() {
    delete monde;
    delete joueur;
    delete menuPause;
    delete texte;
    delete statut;
    supprimeListes();
    libereAnciennesListes();
    if (imageObjets) SDL_FreeSurface(imageObjets);
}

// The pointers are set back to null so that a later call, from init or the destructor, does not
// delete the same list twice.
void Jeu::supprimeListes() {
    delete listeProjectiles;
    delete listeObjets;
    delete listeSnipes;
    delete listeCaisses;
    delete listeEnnemis;
    delete listePieges;
    delete listePnjs;
    listeProjectiles = nullptr;
    listeObjets = nullptr;
    listeSnipes = nullptr;
    listeCaisses = nullptr;
    listeEnnemis = nullptr;
    listePieges = nullptr;
    listePnjs = nullptr;
}

// Each list gets a first object at once, which is why draw and replace call through the pointers
// without testing them.
void Jeu::nouvellesListes() {
    listeProjectiles = new Projectile(this, 0, nord, 0, 0, 0);
    listeObjets = new Objet(this, 0, 0, 0, 0, 0);
    listeSnipes = new Snipe(this, 0, 0.0, 0.0, 0.0, 0.0);
    listeCaisses = new Caisse(this, 0, 0, 0);
    listeEnnemis = new Ennemi(this, 0, 0, 0, true);
    listePieges = new Ennemi(this, 0, 0, 0, true);
    listePnjs = new Pnj(this, 0, 0, 0, 0);
    // Goes up whenever lists are replaced, so code that compares getVidages before and after a
    // call can tell that a pointer it holds may be stale.
    vidages++;
}

void Jeu::libereAnciennesListes() {
    for (Listable* l : anciennesListes) delete l;
    anciennesListes.clear();
}

// Can run again for another game: everything from the last one is deleted first, while texte and
// imageObjets, made by the constructor, are kept.
void Jeu::init(int slot) {
    zone = 29;
    supprimeListes();
    delete joueur;
    delete monde;
    delete menuPause;
    delete statut;
    // Cleared before the new objects are built, so that a constructor calling back into the game
    // finds null rather than a deleted object.
    joueur = nullptr;
    monde = nullptr;
    menuPause = nullptr;
    statut = nullptr;
    // The lists must exist before the world, which fills them as it is built.
    nouvellesListes();
    joueur = new Joueur(this, slot);
    monde = new Monde(this);
    menuPause = new Menu(this);
    statut = new Statut(this);
    // The world was populated before the HUD existed: a game saved during
    // the siege of the plain shows its gauge of attackers from the start.
    if (zone == 9 && joueur->getAvancement() == 67) statut->setJauge(true);
    // Zone 55 normally plays "Triste"; past step 64 it takes id 79, which is "Maire".
    if (zone == 55 && joueur->getAvancement() > 64) audio->playMusic(79);
    else audio->playMusic(zone);
    // Dungeon zones 15 to 28 give texts 201 to 214. ecrit also sets stop, so play waits behind the
    // text.
    if (isDonjon()) ecrit(186 + zone);
}

// Emptied during a frame, the old chains live on until the frame ends: a walk
// that started this zone change may still be running inside one of them.
void Jeu::videListes() {
    Listable* anciennes[7] = {listeProjectiles, listeObjets, listeSnipes, listeCaisses,
                              listeEnnemis, listePieges, listePnjs};
    for (Listable* l : anciennes) {
        if (!l) continue;
        if (enDessin) anciennesListes.push_back(l);
        else delete l;
    }
    // The new lists are in place on return, even in the middle of a frame, so whatever is added
    // next goes to them and not to the old chains.
    nouvellesListes();
}

// Five lists keep their objects and revive them. Shots in flight are dropped instead: those two
// lists are replaced, with the same delay during a frame as in videListes.
void Jeu::replace() {
    listeEnnemis->revie();
    listePieges->revie();
    listePnjs->revie();
    listeCaisses->revie();
    listeObjets->revie();
    if (enDessin) {
        anciennesListes.push_back(listeSnipes);
        anciennesListes.push_back(listeProjectiles);
    } else {
        delete listeSnipes;
        delete listeProjectiles;
    }
    listeSnipes = new Snipe(this, 0, 0.0, 0.0, 0.0, 0.0);
    listeProjectiles = new Projectile(this, 0, nord, 0, 0, 0);
    vidages++;
    monde->replace();
}

// Places the top left corner of the 320 by 240 view from the hero's position, then keeps it inside
// the region. In a region from 0 to 1280, a hero at x 600 gives 448, while one at 1200 gives 1048,
// cut back to 960. The right and bottom limits come last, so they win if the region is smaller
// than the view.
void Jeu::scrolling() {
    phg[0] = joueur->getX() + vueHorz - 152;
    phg[1] = joueur->getY() + vueVert - 104;
    if (phg[0] < monde->regionValue(0)) phg[0] = monde->regionValue(0);
    if (phg[1] < monde->regionValue(1)) phg[1] = monde->regionValue(1);
    if (phg[0] > monde->regionValue(2) - 320) phg[0] = monde->regionValue(2) - 320;
    if (phg[1] > monde->regionValue(3) - 240) phg[1] = monde->regionValue(3) - 240;
}

Jeu::ImageEnCours::ImageEnCours(Jeu* j) : jeu(j) { jeu->enDessin = true; }

// Runs however draw is left, so the flag cannot stay up and the old chains are freed once no walk
// is inside them.
Jeu::ImageEnCours::~ImageEnCours() {
    jeu->enDessin = false;
    jeu->libereAnciennesListes();
}

void Jeu::draw(SDL_Surface* screen) {
    ImageEnCours image(this);
    // During a transition the view is not tied to the hero, and the corner set through setPhg is
    // kept.
    if (!transition) scrolling();
    monde->drawSol(screen, phg);
    // Traps are drawn in two passes: this one lies under everything that moves, the later one
    // covers the hero.
    listePieges->drawSpecial(screen);
    if (!transition) {
        listeCaisses->draw(screen);
        listeObjets->draw(screen);
        listePnjs->draw(screen);
        listeEnnemis->draw(screen);
        listeSnipes->draw(screen);
        listeProjectiles->draw(screen);
    }
    joueur->draw(screen);
    listePieges->draw(screen);
    monde->drawAir(screen, phg);
    // Called once both map layers are drawn, so they share the same corner even if this step moves
    // the view.
    if (transition) monde->defilTransit();
    statut->draw(screen);
    // A closing menu is still drawn after the flag drops, until its value is back to 0.
    if (menu || menuPause->getVal() > 0) menuPause->draw(screen);
    if (text && !transition) texte->draw(screen);
}

// ---- accessors ----------------------------------------------------------
Audio* Jeu::getAudio() { return audio; }
Generique* Jeu::getGenerique() { return generique; }
void Jeu::setGenerique(Generique* g) { generique = g; }
Keyboard* Jeu::getKeyboard() { return keyboard; }
void Jeu::setKeyboard(Keyboard* k) { keyboard = k; }
int Jeu::getZone() { return zone; }
void Jeu::setZone(int z) { zone = z; }
bool Jeu::getStop() { return stop; }
void Jeu::setStop(bool b) { stop = b; }
bool Jeu::getTransition() { return transition; }
void Jeu::setTransition(bool b) { transition = b; }
bool Jeu::getMenu() { return menu; }
bool Jeu::getText() { return text; }
int Jeu::getVueHorz() { return vueHorz; }
void Jeu::setVueHorz(int v) { vueHorz = v; }
int Jeu::getVueVert() { return vueVert; }
void Jeu::setVueVert(int v) { vueVert = v; }
// Index 0 is x; any other index gives y.
int Jeu::getPhg(int i) { return phg[i == 0 ? 0 : 1]; }
void Jeu::setPhg(int x, int y) {
    phg[0] = x;
    phg[1] = y;
}
void Jeu::setNewZone(int z) { newZone = z; }
void Jeu::setNewX(int x) { newX = x; }
void Jeu::setNewY(int y) { newY = y; }
Monde* Jeu::getMonde() { return monde; }
Joueur* Jeu::getJoueur() { return joueur; }
Texte* Jeu::getTexte() { return texte; }
Statut* Jeu::getStatut() { return statut; }
SDL_Surface* Jeu::getImageObjets() { return imageObjets; }
// The three kinds of zone do not overlap, and from 44 up none of them holds: the chest game's zone
// 47 is neither dungeon, outdoors nor cave.
bool Jeu::isDonjon() { return zone >= 15 && zone <= 28; }
bool Jeu::isDehors() { return zone < 15; }
bool Jeu::isGrotte() { return zone >= 29 && zone <= 43; }
Projectile* Jeu::getListeProjectiles() { return listeProjectiles; }
Objet* Jeu::getListeObjets() { return listeObjets; }
Caisse* Jeu::getListeCaisses() { return listeCaisses; }
Ennemi* Jeu::getListeEnnemis() { return listeEnnemis; }
Ennemi* Jeu::getListePieges() { return listePieges; }
Snipe* Jeu::getListeSnipes() { return listeSnipes; }
Pnj* Jeu::getListePnjs() { return listePnjs; }
int Jeu::getVidages() { return vidages; }

// Opening stops play, but closing leaves stop as it is; it has to be cleared separately.
void Jeu::setMenu(bool b) {
    menu = b;
    if (b) {
        stop = true;
        menuPause->menuIn();
    } else {
        menuPause->menuOut();
    }
}

// Clearing the text also clears stop, whatever had set it.
void Jeu::setText(bool b) {
    text = b;
    stop = b;
}

// ---- texts --------------------------------------------------------------
void Jeu::ecrit(int id, bool cadre, bool defil, int x, int y, int w, int h) {
    // Both flags are set before setTexte runs, so any change it makes to them stands.
    stop = true;
    text = true;
    texte->setTexte(id, x, y, w, h, cadre, defil, 30);
}

void Jeu::affiche(SDL_Surface* s, std::string t, int x, int y) { texte->affiche(s, t, x, y); }
