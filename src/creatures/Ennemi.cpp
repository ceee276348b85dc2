/*
 * Gives an enemy a fixed 16 by 16 body and one vulnerable box of the same size, and leaves
 * movement, drawing and special states as empty steps. Only its life changes: setVie keeps it
 * between 0 and vieMax, and mort sets it to 0.
 */
#include "Ennemi.h"

#include "Jeu.h"

Ennemi::Ennemi(Jeu* jeu, int type, int i, int j, bool b)
    : gpJeu(jeu), id(type), flag(b), zonesVulnerables(new ZoneRect(0, 0, 16, 16)) {
    x = i;
    y = j;
    w = 16;
    h = 16;
    getZoneBase()->getZone()->w = 16;
    getZoneBase()->getZone()->h = 16;
    saveEmpl();
}

Ennemi::~Ennemi() { delete zonesVulnerables; }

void Ennemi::draw(SDL_Surface*) {}
void Ennemi::drawSpecial(SDL_Surface*) {}
void Ennemi::revie() {}
Ennemi* Ennemi::getSuivant() { return (Ennemi*)suivant; }
int Ennemi::getEnnId() { return id; }
bool Ennemi::isBoss() { return false; }
// Every attack kind gets 2, the value of reactionBlesse.
int Ennemi::getEffet(int) { return 2; }
ZoneRect* Ennemi::getZonesVulnerables() { return zonesVulnerables; }
int Ennemi::getObjets(int) { return 0; }
void Ennemi::setVie(int v) { vie = v < 0 ? 0 : (v > vieMax ? vieMax : v); }
void Ennemi::mort() { vie = 0; }
void Ennemi::gele() {}
void Ennemi::degele() {}
void Ennemi::pousse(Direction) {}
void Ennemi::enerve() {}
void Ennemi::capture() {}
void Ennemi::reveil() {}
void Ennemi::permute(int) {}
void Ennemi::testTapis() {}
