// Lifting, carrying and pushing: what the hero can lift, what it leaves on the
// ground, zone 5's stone order, the switches hidden under liftables, and the
// push handed to a crate.
#include "Audio.h"
#include "Caisse.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "level/Interrupteurs.h"
#include "level/Pierres.h"

namespace {

// A liftable tile, the kind the hero then carries (thrown as projectile 20 +
// kind) and the ground tile left in its place.
struct Soulevable {
    int tuile, genre, reste;
};
const Soulevable soulevables[] = {
    {30, 1, 40},  {31, 2, 40},  {32, 3, 41},  {33, 4, 42},   {34, 4, 43},  {35, 3, 44},   {36, 4, 45},
    {37, 5, 44},  {38, 6, 41},  {39, 6, 44},  {191, 3, 46},  {192, 6, 46}, {193, 4, 47},  {2324, 4, 2325},
};

// What lay under a liftable in the dungeons, by the content code of its cell;
// tried in this order.
struct Dessous {
    int contenu, tuile;
};
const Dessous dessous[] = {
    {niveau::contenuBaisse, niveau::interrupteurBaisse},
    {niveau::contenuLeve, niveau::interrupteurLeve},
    {niveau::contenuEtoileTournee, niveau::etoileTournee},
    {niveau::contenuEtoile, niveau::etoilePrete},
};

const int gantsDor = 2;
const int tuileTrou = 194;
const int murVide = -1;

// The point in front of the hero.
niveau::Point sonde(Joueur* j) {
    const int x = j->getX(), y = j->getY();
    switch (j->getDirection()) {
        case nord: return {x + 8, y + 5};
        case sud: return {x + 8, y + 26};
        case ouest: return {x - 3, y + 16};
        case est: return {x + 18, y + 16};
    }
    return {0, 0};
}

const Soulevable* soulevable(int tuile) {
    for (const Soulevable& s : soulevables)
        if (s.tuile == tuile) return &s;
    return nullptr;
}

}  // namespace

void Jeu::ramasse() {
    const int g = joueur->hasObjet(invGants);
    const niveau::Point p = sonde(joueur);
    if (isRamassable(p.x, p.y, g)) joueur->setTypeAnim(animSouleve);
    else if (g < gantsDor && isRamassable(p.x, p.y, gantsDor)) joueur->setTypeAnim(animEffort);
}

int Jeu::enleve() {
    const niveau::Point p = sonde(joueur);
    if (!isRamassable(p.x, p.y, joueur->hasObjet(invGants))) return 0;

    // Every lift in this room raises its floor switch again.
    if (zone == niveau::zonePots && monde->regionValue(0) == niveau::sallePots)
        monde->setValeur(niveau::interrupteurPots.x, niveau::interrupteurPots.y, niveau::interrupteurLeve, 0);

    const Soulevable* s = soulevable(monde->motifValue(p.x, p.y));
    if (!s) return 0;

    if (zone == niveau::zonePierres) {
        const int c = p.x / 16, r = p.y / 16;
        int ordre = monde->getUtile();
        for (int i = 0; i < 9; i++) {
            if (niveau::pierres[i].c != c || niveau::pierres[i].r != r) continue;
            if (i == 8 && ordre == 8) {
                // The last stone opens a 32 x 32 hole around its cell.
                audio->playSound(sonSurprise);
                monde->setValeur(p.x, p.y, tuileTrou, murVide);
                for (int k = 2 * r - 1; k <= 2 * r + 2; k++) {
                    monde->setMurs(2 * c - 1, k, murVide);
                    monde->setMurs(2 * c + 2, k, murVide);
                }
                for (int k = 2 * c - 1; k <= 2 * c + 2; k++) {
                    monde->setMurs(k, 2 * r - 1, murVide);
                    monde->setMurs(k, 2 * r + 2, murVide);
                }
                audio->playSound(sonPorte);
                return s->genre;
            }
            if (i == 0) ordre = 1;
            else if (i < 8 && ordre == i) ordre = i + 1;
        }
        monde->setUtile(ordre);
    }

    monde->setValeur(p.x, p.y, s->reste, 0);
    if (isDonjon()) {
        const int contenu = monde->contenuValue(p.x, p.y);
        for (const Dessous& d : dessous)
            if (contenu == d.contenu) {
                monde->setValeur(p.x, p.y, d.tuile, -1, 0, contenu);
                break;
            }
    }
    audio->playSound(sonPorte);
    return s->genre;
}

int Jeu::pousse(int x, int y, Direction dir) {
    for (Caisse* c = listeCaisses->getSuivant(); c; c = c->getSuivant())
        if (c->getVie() != 0 && c->getX() <= x && x <= c->getX() + 15 && c->getY() <= y && y <= c->getY() + 15)
            return c->pousse(dir);
    return 0;
}
