// Base of every character: the hero, enemies and traps, people and crates.
#ifndef PERSONNAGE_H
#define PERSONNAGE_H

#include <SDL.h>
#include "Listable.h"
#include "ZoneRect.h"

enum Direction { nord = 0, sud = 1, ouest = 2, est = 3 };

class Personnage : public Listable {
  public:
    Personnage();
    ~Personnage() override;

    int getX();
    void setX(int i);
    int getY();
    void setY(int i);
    int getW();
    void setW(int i);
    int getH();
    void setH(int i);
    int getXDep();
    void setXDep(int i);
    int getYDep();
    void setYDep(int i);
    Direction getDirDep();
    void setDirDep(Direction d);
    int getVie();
    int getVieMax();
    int getInvincible();
    void setInvincible(int i);
    Direction getDirection();
    void setDirection(Direction d);
    ZoneRect* getZoneBase();
    void saveEmpl();   // the current place and facing become the start ones

  protected:
    int x;
    int y;
    int xDep;
    int yDep;
    int vie;
    int vieMax;
    int invincible;
    Direction direction;
    int h;
    int w;
    int anim;
    int animMax;
    Direction dirDep;
    SDL_Surface* image;
    Uint32 tempsAnim;
    ZoneRect* zoneBase;
};

#endif
