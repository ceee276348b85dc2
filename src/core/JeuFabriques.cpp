// The seven factories: each builds its entity and appends it to its list.
#include "Caisse.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Objet.h"
#include "Pnj.h"
#include "Projectile.h"
#include "Snipe.h"

namespace {
// Before the first game there are no heads: the new node becomes the head.
template <class T>
void ajoute(T*& liste, T* n) {
    if (liste) liste->ajout(n);
    else liste = n;
}
}  // namespace

void Jeu::ajoutePnj(int type, int x, int y, int msg) { ajoute(listePnjs, new Pnj(this, type, x, y, msg)); }

void Jeu::ajoutePiege(int type, int x, int y, bool b) { ajoute(listePieges, new Ennemi(this, type, x, y, b)); }

void Jeu::ajouteEnnemi(int type, int x, int y, bool b) { ajoute(listeEnnemis, new Ennemi(this, type, x, y, b)); }

void Jeu::ajouteCaisse(int type, int x, int y) { ajoute(listeCaisses, new Caisse(this, type, x, y)); }

void Jeu::ajouteSnipe(int type, double x, double y, double dirx, double diry) {
    ajoute(listeSnipes, new Snipe(this, type, x, y, dirx, diry));
}

void Jeu::ajouteObjet(int type, int x, int y, int num, int p) {
    ajoute(listeObjets, new Objet(this, x, y, type, num, p));
}

void Jeu::ajouteProjectile(int type, Direction dir, int x, int y, int v) {
    ajoute(listeProjectiles, new Projectile(this, type, dir, x, y, v));
}
