#include "Fosse.h"

#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"

namespace carto {

namespace {

const int recul = 16;   // how far a blow knocks an enemy back
const int versX[4] = {0, 0, -1, 1}, versY[4] = {-1, 1, 0, 0};   // by Direction

// Whether every 8 x 8 cell under the 16 x 16 box at (x, y) has wall code m.
bool partout(const Terrain& t, int x, int y, int m) {
    for (int qx = x / 8; qx <= (x + 15) / 8; qx++)
        for (int qy = y / 8; qy <= (y + 15) / 8; qy++)
            if (t.mur(qx, qy) != m) return false;
    return true;
}

}  // namespace

bool bordDeFosse(const Terrain& t, const Marche& m, const Salle& r, Coup& c) {
    for (int x = r.g; x < r.d; x += 8)
        for (int y = r.h; y < r.b; y += 8)
            for (int k = 0; k < 4 && m.vu(t.zone, x, y); k++) {
                // The hero's base box is (x, y + 8); the enemy's stands right in front of it.
                const int ex = x + recul * versX[k], ey = y + 8 + recul * versY[k];
                const int fx = ex + recul * versX[k], fy = ey + recul * versY[k];
                if (r.dans(fx, fy) && r.dans(fx + 15, fy + 15) && partout(t, ex, ey, murLibre) &&
                    partout(t, fx, fy, murVide)) {
                    c = {x, y, (Direction)k, fx, fy};
                    return true;
                }
            }
    return false;
}

bool frappeVersFosse(Jeu* j, int id, const Salle& r, const Coup& c, int attaque) {
    Joueur* h = j->getJoueur();
    h->setX(c.x);
    h->setY(c.y);
    h->setDirection(c.d);
    // The fall reads the region's bounds: the hero's room must be the region.
    Monde* monde = j->getMonde();
    if (monde->regionValue(0) != r.g || monde->regionValue(1) != r.h) monde->detRegion(j->getZone());
    for (Ennemi* en = j->getListeEnnemis()->getSuivant(); en; en = en->getSuivant()) {
        if (en->getVie() <= 0 || en->getEnnId() != id || !r.dans(en->getX(), en->getY())) continue;
        SDL_Rect* base = en->getZoneBase()->getZone();
        en->setX(c.x + recul * versX[c.d] - base->x);
        en->setY(c.y + 8 + recul * versY[c.d] - base->y);
        en->setInvincible(0);
        SDL_Rect* v = en->getZonesVulnerables() ? en->getZonesVulnerables()->getZone() : base;
        j->tueEnnemi(en->getX() + v->x + v->w / 2, en->getY() + v->y + v->h / 2, attaque, 1, c.d);
        return true;
    }
    return false;
}

}  // namespace carto
