#include "Pnj.h"

Pnj::Pnj(Jeu* jeu, int type, int i, int j, int m) : gpJeu(jeu), id(type), message(m), immo(false) {
    x = i;
    y = j;
    w = 16;
    h = 24;
    getZoneBase()->getZone()->w = 16;
    getZoneBase()->getZone()->h = 16;
    getZoneBase()->getZone()->y = 8;
    saveEmpl();
}

Pnj::~Pnj() {}

void Pnj::draw(SDL_Surface*) {}
void Pnj::revie() {}
Pnj* Pnj::getSuivant() { return (Pnj*)suivant; }
int Pnj::getMessage() { return message; }
void Pnj::setMessage(int m) { message = m; }
void Pnj::setImmo(bool b) { immo = b; }
int Pnj::getId() { return id; }
