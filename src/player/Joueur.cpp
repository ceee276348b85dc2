#include "Joueur.h"

#include <cstring>

#include "Jeu.h"

Joueur::Joueur(Jeu* jeu, int s)
    : gpJeu(jeu), slot(s), typeAnim(animImmo), charge(0), immo(false), vrak(false), vraktaven(true),
      vrakjauge(0), lapin(false), rubis(0), rubisMax(999), fleche(0), flecheMax(30), bombe(0), bombeMax(10),
      magie(32), magieMax(32), boostVie(0), boostMagie(0), boostRubis(0), epee(0), bouclier(0), tunique(1),
      objet(0), trouve(0), avancement(0), tutoriel(0), asile(0), raplaplat(0) {
    std::memset(objets, 0, sizeof objets);
    std::memset(bouteilles, 0, sizeof bouteilles);
    std::memset(melodies, 0, sizeof melodies);
    std::memset(coffres, 0, sizeof coffres);
    std::memset(cles, 0, sizeof cles);
    std::memset(coeurs, 0, sizeof coeurs);
    std::memset(cristaux, 0, sizeof cristaux);
    std::memset(ennemis, 0, sizeof ennemis);
    std::memset(explore, 0, sizeof explore);
    x = 152;
    y = 72;
    w = 16;
    h = 24;
    vie = vieMax = 6;
    direction = sud;
    getZoneBase()->getZone()->y = 8;
    getZoneBase()->getZone()->w = 16;
    getZoneBase()->getZone()->h = 16;
    saveEmpl();
}

Joueur::~Joueur() {}

void Joueur::draw(SDL_Surface*) {}
void Joueur::drawBoire(SDL_Surface*) {}
bool Joueur::save() { return false; }
void Joueur::revie() {}
void Joueur::restoreEmpl() {}
void Joueur::saveSemiEmpl() {}
void Joueur::savePrec() {}
void Joueur::visible() {}
int Joueur::moveX(int, int) { return 0; }
int Joueur::moveY(int, int) { return 0; }
void Joueur::moveX(int dx) { x += dx; }
void Joueur::moveY(int dy) { y += dy; }
void Joueur::testTapis() {}
int Joueur::getTypeAnim() { return typeAnim; }
void Joueur::setTypeAnim(int t) { typeAnim = t; }
int Joueur::getCharge() { return charge; }
void Joueur::chargeSpin() {}
void Joueur::dechargeSpin() { charge = 0; }
bool Joueur::getImmo() { return immo; }
void Joueur::setImmo(bool b) { immo = b; }
void Joueur::geler() {}
void Joueur::degeler() {}
void Joueur::bigPlouf() {}
void Joueur::antiPlouf() {}
void Joueur::mortel() { vie = 0; }
bool Joueur::getVrak() { return vrak; }
void Joueur::setVrak(bool b) { vrak = b; }
bool Joueur::getVraktaven() { return vraktaven; }
int Joueur::getVrakjauge() { return vrakjauge; }
void Joueur::setVrakjauge(int v) { vrakjauge = v; }
bool Joueur::isLapin() { return lapin; }
void Joueur::setLapin() { lapin = true; }
void Joueur::setVie(int v) { vie = v < 0 ? 0 : (v > vieMax ? vieMax : v); }
int Joueur::getRubis() { return rubis; }
int Joueur::getRubisMax() { return rubisMax; }
int Joueur::getFleche() { return fleche; }
int Joueur::getFlecheMax() { return flecheMax; }
int Joueur::getBombe() { return bombe; }
int Joueur::getBombeMax() { return bombeMax; }
int Joueur::getMagie() { return magie; }
int Joueur::getMagieMax() { return magieMax; }
void Joueur::setFleche(int f) { fleche = f; }
void Joueur::setBombe(int b) { bombe = b; }
void Joueur::setMagie(int m) { magie = m; }
void Joueur::setFlecheMax(int f) { flecheMax = f; }
void Joueur::setBombeMax(int b) { bombeMax = b; }
void Joueur::setMagieMax(int m) { magieMax = m; }
void Joueur::setBoostVie(int v) { boostVie += v; }
void Joueur::setBoostMagie(int m) { boostMagie += m; }
void Joueur::setBoostRubis(int r) { boostRubis += r; }
int Joueur::getBoostVie() { return boostVie; }
int Joueur::getBoostMagie() { return boostMagie; }
int Joueur::getSolde() { return 0; }
void Joueur::paye() {}
int Joueur::getEpee() { return epee; }
void Joueur::setEpee(int e) { epee = e; }
int Joueur::getBouclier() { return bouclier; }
int Joueur::getTunique() { return tunique; }
void Joueur::setBouclier(int b) { bouclier = b; }
void Joueur::setTunique(int t) { tunique = t; }
int Joueur::getDefense() { return bouclier + tunique - 1; }
int Joueur::getObjet() { return objet; }
void Joueur::setObjet(int o) { objet = o; }
int Joueur::hasObjet(int o) { return o >= 0 && o < NB_INVENTAIRE ? objets[o] : 0; }
void Joueur::trouveObjet(int o, int niveau) {
    if (o >= 0 && o < NB_INVENTAIRE) objets[o] = niveau;
}
int Joueur::hasBouteille(int b) { return b >= 0 && b < 3 ? bouteilles[b] : 0; }
void Joueur::setBouteille(int b, int c) {
    if (b >= 0 && b < 3) bouteilles[b] = c;
}
bool Joueur::hasMelodie(int m) { return m >= 0 && m < 3 && melodies[m] == 1; }
void Joueur::setMelodie(int m, int e) {
    if (m >= 0 && m < 3) melodies[m] = e;
}
void Joueur::setTrouve(int id) { trouve = id; }
int Joueur::getCoffre(int r, int n) { return coffres[r][n]; }
void Joueur::setCoffre(int r, int n, int v) { coffres[r][n] = v; }
int Joueur::getCle(int d, int j) { return cles[d][j]; }
void Joueur::setCle(int d, int j, int v) { cles[d][j] = v; }
int Joueur::getCoeur(int i) { return coeurs[i]; }
void Joueur::setCoeur(int i) { coeurs[i] = 1; }
bool Joueur::hasCristal(int i) { return cristaux[i] != 0; }
int Joueur::nbCristaux() {
    int n = 0;
    for (int c : cristaux) n += c != 0;
    return n;
}
int Joueur::getEnnemi(int t) { return t >= 0 && t < 77 ? ennemis[t] : 0; }
void Joueur::setEnnemi(int t) {
    if (t >= 0 && t < 77) ennemis[t] = 1;
}
void Joueur::setExplore(int d, int c, int r) {
    if (d >= 0 && d < 14 && c >= 0 && c < 20 && r >= 0 && r < 10) explore[d][c][r] = 1;
}
int Joueur::getExplore(int d, int c, int r) {
    return d >= 0 && d < 14 && c >= 0 && c < 20 && r >= 0 && r < 10 ? explore[d][c][r] : 0;
}
int Joueur::getAvancement() { return avancement; }
void Joueur::setAvancement(int a) { avancement = a; }
int Joueur::getTutoriel() { return tutoriel; }
void Joueur::setTutoriel(int t) { tutoriel = t; }
int Joueur::getAsile() { return asile; }
void Joueur::setAsile(int a) { asile = a; }
void Joueur::setRaplaplat() { raplaplat = 1; }
