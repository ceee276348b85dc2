/*
 * Keeps a character's position, size, life, facing and start place, mostly behind plain accessors.
 * The setters store a value alone: changing x or y leaves zoneBase and the start place as they
 * were. saveEmpl copies the current place and facing into the start fields together.
 */
#include "Personnage.h"
#include "Plateforme.h"

Personnage::Personnage()
    : x(0), y(0), xDep(0), yDep(0), vie(1), vieMax(1), invincible(0), direction(sud), h(0), w(0),
      anim(0), animMax(0), dirDep(sud), image(nullptr), tempsAnim(plateforme::ticks()),
      zoneBase(new ZoneRect(0, 0, 0, 0)) {}

// Both pointers are owned here, so a surface left in image must not be freed elsewhere or shared
// with another character.
Personnage::~Personnage() {
    if (image) SDL_FreeSurface(image);
    delete zoneBase;
}

int Personnage::getX() { return x; }
void Personnage::setX(int i) { x = i; }
int Personnage::getY() { return y; }
void Personnage::setY(int i) { y = i; }
int Personnage::getW() { return w; }
void Personnage::setW(int i) { w = i; }
int Personnage::getH() { return h; }
void Personnage::setH(int i) { h = i; }
int Personnage::getXDep() { return xDep; }
void Personnage::setXDep(int i) { xDep = i; }
int Personnage::getYDep() { return yDep; }
void Personnage::setYDep(int i) { yDep = i; }
Direction Personnage::getDirDep() { return dirDep; }
void Personnage::setDirDep(Direction d) { dirDep = d; }
int Personnage::getVie() { return vie; }
int Personnage::getVieMax() { return vieMax; }
int Personnage::getInvincible() { return invincible; }
void Personnage::setInvincible(int i) { invincible = i; }
Direction Personnage::getDirection() { return direction; }
void Personnage::setDirection(Direction d) { direction = d; }
ZoneRect* Personnage::getZoneBase() { return zoneBase; }

void Personnage::saveEmpl() {
    xDep = x;
    yDep = y;
    dirDep = direction;
}
