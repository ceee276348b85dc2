/*
 * Paints the world map or a dungeon page into an off-screen canvas, then copies that canvas to the
 * screen with whatever moves on top. init chooses the page and must run before draw has anything
 * to show; moveLevel changes the floor and repaints. In teleport mode the destination numbers and
 * the cursor head are drawn on the screen, not on the canvas, because the choice changes between
 * frames.
 */
#include "Carte.h"

#include <string>

#include "Audio.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Plateforme.h"
#include "Texte.h"
#include "level/Terres.h"

namespace {

const char* const cheminMonde = "data/images/carte/monde.png";
const char* const cheminTete = "data/images/carte/taven.png";
const int largeurTete = 14, hauteurTete = 12;

// Where the number of each teleport destination is written; the head of the
// chosen one stands 4 pixels left of its number and 1 lower.
struct Destination {
    int x, y;
};
const Destination destinations[] = {{45, 32},  {159, 20},  {161, 64},  {62, 109}, {172, 155},
                                    {259, 119}, {72, 201}, {102, 201}, {264, 179}};
const int nbDestinations = sizeof destinations / sizeof destinations[0];

bool enTeleport(Jeu* jeu) { return jeu->getKeyboard() && jeu->getKeyboard()->getMode() == modeTelep; }

}  // namespace

// With all masks 0, SDL picks the default layout for 16 bits.
Carte::Carte(Jeu* j) : jeu(j), niveau(0), imageCarte(SDL_CreateRGBSurface(0, 320, 240, 16, 0, 0, 0, 0)) {}

Carte::~Carte() { SDL_FreeSurface(imageCarte); }

int Carte::getNiveau() { return niveau; }

// A picture that fails to load leaves the canvas as it was.
void Carte::colleImage(const std::string& chemin, bool cle, int sx, int sy, int w, int h, int x, int y) {
    SDL_Surface* s = plateforme::chargeImage(chemin, cle);
    if (!s) return;
    if (w == 0) w = s->w, h = s->h;
    Generique::colle(s, sx, sy, w, h, imageCarte, x, y);
    SDL_FreeSurface(s);
}

void Carte::colleTete(int x, int y) { colleImage(cheminTete, true, 0, 0, largeurTete, hauteurTete, x, y); }

void Carte::init() {
    Monde* m = jeu->getMonde();
    if (!m || !jeu->getJoueur()) return;
    // This test comes before isDonjon, otherwise the dungeon rooms shown on the world map would
    // get a floor plan.
    if (jeu->isDehors() || terres::salleMonde(jeu->getZone(), m->regionValue(0), m->regionValue(1))) {
        initMonde();
    } else if (jeu->isDonjon()) {
        niveau = m->etage();
        initDonjon();
    }
}

void Carte::initMonde() {
    colleImage(cheminMonde, false, 0, 0, 320, 240, 0, 0);
    if (enTeleport(jeu)) {
        jeu->getKeyboard()->setTelep(0);
        return;
    }
    Monde* m = jeu->getMonde();
    Joueur* j = jeu->getJoueur();
    terres::Point p;
    // p is filled only when the place has a point on the map; without one no head is shown.
    if (terres::pointCarte(jeu->getZone(), m->regionValue(0), m->regionValue(1), j->getX(), j->getY(), p))
        colleTete(p.x - largeurTete / 2, p.y - hauteurTete / 2);
}

void Carte::draw(SDL_Surface* gpScreen) {
    Generique::colle(imageCarte, 0, 0, 320, 240, gpScreen, 0, 0);
    if (!enTeleport(jeu)) return;
    SDL_Surface* tete = plateforme::chargeImage(cheminTete, true);
    const int choix = jeu->getKeyboard()->getTelep();
    // The chosen destination shows the head instead of its number; a choice outside the table
    // leaves all the numbers and no head.
    for (int i = 0; i < nbDestinations; i++)
        if (i != choix) jeu->getTexte()->affiche(gpScreen, std::to_string(i + 1), destinations[i].x, destinations[i].y);
    if (choix >= 0 && choix < nbDestinations)
        Generique::colle(tete, 0, 0, largeurTete, hauteurTete, gpScreen, destinations[choix].x - 4,
                         destinations[choix].y + 1);
    SDL_FreeSurface(tete);
}

void Carte::moveLevel(Direction dir) {
    const int z = jeu->getZone();
    Joueur* j = jeu->getJoueur();
    // Without the dungeon's map there are no floors to browse, and zone 27 is held on floor 0 by
    // initEtage.
    if (!jeu->isDonjon() || !j || !j->getCle(z - 15, cleCarte) || z == 27) return;
    const int avant = niveau;
    if (dir == nord) niveau++;
    else if (dir == sud) niveau--;
    // The repaint also wraps niveau, so the comparison below must follow it: in a dungeon of one
    // floor the level comes back unchanged and no sound plays.
    initDonjon();
    if (niveau != avant) jeu->getAudio()->playSound(sonMenu3);
}
