// Enemies, traps and bosses. Until their behaviour is built an enemy stands
// where it was placed, alive, and is neither drawn nor moved.
#ifndef ENNEMI_H
#define ENNEMI_H

#include "Personnage.h"

class Jeu;

class Ennemi : public Personnage {
  public:
    Ennemi(Jeu* jeu, int type, int x, int y, bool b);
    ~Ennemi() override;

    void draw(SDL_Surface* gpScreen);
    void drawSpecial(SDL_Surface* gpScreen);
    void revie();
    Ennemi* getSuivant();
    int getEnnId();
    bool isBoss();
    int getEffet(int typeAttaque);
    ZoneRect* getZonesVulnerables();
    int getObjets(int slot);
    void setVie(int v);
    void mort();
    void gele();
    void degele();
    void pousse(Direction d);
    void enerve();
    void capture();
    void reveil();
    void permute(int val);
    void testTapis();

  private:
    Jeu* gpJeu;
    int id;
    bool flag;
    ZoneRect* zonesVulnerables;
};

#endif
