#include "Monde.h"

#include "Jeu.h"

Monde::Monde(Jeu* j) : jeu(j), largeur(320), hauteur(240), utile(0), region{0, 0, 320, 240}, defilX(0), defilY(0), iris(0),
      defilMotif(), defilAir(), imageTransit(nullptr) {}
Monde::~Monde() {}

void Monde::changeZone(int) {}
void Monde::chargeMap(int) {}
void Monde::detRegion(int) {}
int Monde::etage() { return 0; }
int Monde::getLargeur() { return largeur; }
int Monde::getHauteur() { return hauteur; }
int Monde::motifValue(int, int) { return 0; }
int Monde::motifAirValue(int, int) { return 0; }
int Monde::murValue(int, int) { return 0; }
int Monde::contenuValue(int, int) { return 0; }
int Monde::regionValue(int i) { return i >= 0 && i < 4 ? region[i] : 0; }
int Monde::getUtile() { return utile; }
void Monde::setUtile(int u) { utile = u; }
void Monde::setValeur(int, int, int, int) {}
void Monde::setValeur(int, int, int, int, int, int) {}
void Monde::setMap(int, int, int) {}
void Monde::setMurs(int, int, int) {}
void Monde::setContenu(int, int, int) {}
void Monde::drawSol(SDL_Surface* ecran, int*) { SDL_FillRect(ecran, nullptr, 0); }
void Monde::drawAir(SDL_Surface*, int*) {}
void Monde::passage(int, int, int) {}
void Monde::vide(int, int, int, int) {}
void Monde::rempli(int, int, int, int) {}
void Monde::permuteBlocs() {}
void Monde::replace() {}
