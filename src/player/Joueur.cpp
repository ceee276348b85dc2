// The hero's construction and his records: accessors, clamps and counts.
#include "Joueur.h"

#include <cstdlib>
#include <cstring>

#include "Audio.h"
#include "Bouclier.h"
#include "Jeu.h"
#include "Plateforme.h"

namespace {
int borne(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
bool dans(int i, int n) { return i >= 0 && i < n; }
// The play time stops counting at 99:59:59.
const int tempsMax = 359999;
}  // namespace

// The defaults and pictures are set first, then load() runs, and only after that comes what is
// derived from the record, so no default overwrites what load() stores.
Joueur::Joueur(Jeu* j, int n)
    : numSave(n), tempsSauve(0), xSemi(0), ySemi(0), dirSemi(sud), magie(32), magieMax(32), typeAnim(animImmo),
      animMin(0), fleche(0), bombe(0), rubis(0), objetCourant(0), sprBouclier(nullptr), bouclier(0), tunique(1),
      epee(0), jeu(j), charge(0), flecheMax(30), bombeMax(10), rubisMax(999), lapin(false), vraktaven(true),
      vrak(false), vrakjauge(0), vrakmax(5), plouf(0), mort(0), objetPorte(0), boostVie(0), boostMagie(0),
      boostRubis(0), pousse(0), trouve(0), avancement(0), tutoriel(0), invisible(false), dirGlisse(0), dirElan(0),
      elan(0), elanReste(0), pas(0), xAvant(0), yAvant(0), immo(false), loader(false), dejaPaye(0), raplaplat(0),
      asile(0), gel(0), defense(0), imageScene(nullptr), imageEpee(nullptr), imageSpin(nullptr),
      imageObjets(nullptr), debutSession(plateforme::ticks()) {
    imageSpin = plateforme::chargeImage("data/images/taven/spin.png", true);
    imageObjets = plateforme::chargeImage("data/images/taven/objets.png", true);
    x = 152;
    y = 72;
    h = 24;
    w = 16;
    vie = vieMax = 6;
    magie = magieMax;
    std::memset(coeur, 0, sizeof coeur);
    std::memset(cristal, 0, sizeof cristal);
    std::memset(objet, 0, sizeof objet);
    std::memset(bouteille, 0, sizeof bouteille);
    std::memset(melodie, 0, sizeof melodie);
    std::memset(ennemi, 0, sizeof ennemi);
    std::memset(cle, 0, sizeof cle);
    std::memset(coffre, 0, sizeof coffre);
    std::memset(explore, 0, sizeof explore);
    // The base is the lower 16 by 16 part of the 24-pixel body, 8 below his corner. The terrain
    // tests on (x, y + 8, 16, 16) use the same box, so the two must stay in step.
    SDL_Rect* base = zoneBase->getZone();
    base->x = 0;
    base->y = 8;
    base->w = (Uint16)w;
    base->h = 16;

    load();
    // Placed after load() so that it wins over the choice found there.
    if (vrak && !vraktaven) objetCourant = 8;
    setTunique(tunique);
    saveEmpl();
    // Drowning and falling fall back on this place; left at 0, 0 it could throw him into the map's
    // corner before any other place is recorded.
    xSemi = x;
    ySemi = y;
    dirSemi = direction;
    resetHistorique();
    // Reads the shield, the tunic and the form, so it has to follow load().
    calculDef();
    // The session clock restarts here, which keeps the loading time out of the play time.
    debutSession = plateforme::ticks();
}

// The game object is borrowed and is not deleted. scene() clears imageScene after freeing it, so
// the surface is not freed a second time here.
Joueur::~Joueur() {
    delete sprBouclier;
    for (SDL_Surface* s : {imageScene, imageEpee, imageSpin, imageObjets})
        if (s) SDL_FreeSurface(s);
}

void Joueur::son(int id) { jeu->getAudio()->playSound(id); }

// Fills all eight places with the present one, so that a later drowning cannot return him to
// somewhere he stood before a jump or a zone change. Call it after x and y are set.
void Joueur::resetHistorique() {
    for (int i = 0; i < 8; i++) {
        xPrec[i] = x;
        yPrec[i] = y;
    }
}

// Tunic 1 adds nothing: shield 2 with tunic 3 gives 4, or 3 while vrak is on. The value is stored,
// so it must be computed again whenever one of the three changes.
void Joueur::calculDef() {
    defense = bouclier + tunique - 1;
    if (vrak && defense > 0) defense--;
}

int Joueur::tempsTotal() {
    // Unsigned subtraction stays right when the tick counter wraps once; the division then drops
    // the unfinished second.
    Uint32 ecoule = (Uint32)(plateforme::ticks() - debutSession) / 1000;
    long long total = (long long)tempsSauve + ecoule;
    return total > tempsMax ? tempsMax : (int)total;
}

// ---- plain reads -------------------------------------------------------------
int Joueur::getTypeAnim() { return typeAnim; }
int Joueur::getObjet() { return objetCourant; }
int Joueur::getRubis() { return rubis; }
int Joueur::getFleche() { return fleche; }
int Joueur::getBombe() { return bombe; }
int Joueur::getRubisMax() { return rubisMax; }
int Joueur::getFlecheMax() { return flecheMax; }
int Joueur::getBombeMax() { return bombeMax; }
int Joueur::getMagie() { return magie; }
int Joueur::getMagieMax() { return magieMax; }
int Joueur::getEpee() { return epee; }
int Joueur::getTunique() { return tunique; }
int Joueur::getBouclier() { return bouclier; }
int Joueur::getDefense() { return defense; }
int Joueur::getCharge() { return charge; }
int Joueur::getMort() { return mort; }
int Joueur::getAvancement() { return avancement; }
int Joueur::getTutoriel() { return tutoriel; }
int Joueur::getAsile() { return asile; }
int Joueur::getRaplaplat() { return raplaplat; }
bool Joueur::getImmo() { return immo; }
bool Joueur::getLoader() { return loader; }
int Joueur::getGel() { return gel; }
int Joueur::getBoostVie() { return boostVie; }
int Joueur::getBoostMagie() { return boostMagie; }
int Joueur::getBoostRubis() { return boostRubis; }
bool Joueur::isLapin() { return lapin; }
bool Joueur::getVraktaven() { return vraktaven; }
bool Joueur::getVrak() { return vrak; }
int Joueur::getVrakjauge() { return vrakjauge; }
int Joueur::getVrakmax() { return vrakmax; }

// ---- indexed reads: outside the arrays they read 0 -----------------------------
int Joueur::getCoeur(int i) { return dans(i, 29) ? coeur[i] : 0; }
bool Joueur::hasCristal(int i) { return dans(i, 5) && cristal[i] == 1; }
int Joueur::hasObjet(int i) { return dans(i, NB_INVENTAIRE) ? objet[i] : 0; }
int Joueur::hasBouteille(int i) { return dans(i, 3) ? bouteille[i] : 0; }
bool Joueur::hasMelodie(int i) { return dans(i, 3) && melodie[i] == 1; }
int Joueur::getEnnemi(int i) { return dans(i, 77) ? ennemi[i] : 0; }
int Joueur::getCle(int d, int j) { return dans(d, 14) && dans(j, 4) ? cle[d][j] : 0; }
// Zone 15 is row 0 of the key table. Zones outside 15 to 28 give a row out of range and read 0.
int Joueur::getCle() { return getCle(jeu->getZone() - 15, clePetite); }
int Joueur::getCoffre(int r, int n) { return dans(r, 15) && dans(n, 35) ? coffre[r][n] : 0; }
int Joueur::getExplore(int d, int c, int r) {
    return dans(d, 14) && dans(c, 20) && dans(r, 10) ? explore[d][c][r] : 0;
}

// ---- writes ------------------------------------------------------------------
void Joueur::setMagie(int n) { magie = borne(n, 0, magieMax); }
// Raising or lowering the limit also refills the gauge: 80 is cut to 64 and leaves magic at 64.
void Joueur::setMagieMax(int n) {
    magieMax = borne(n, 32, 64);
    magie = magieMax;
}
void Joueur::setRubis(int n) { rubis = borne(n, 0, rubisMax); }
void Joueur::setFleche(int n) { fleche = borne(n, 0, flecheMax); }
void Joueur::setBombe(int n) { bombe = borne(n, 0, bombeMax); }
void Joueur::setFlecheMax(int n) { flecheMax = borne(n, 0, 999); }
void Joueur::setBombeMax(int n) { bombeMax = borne(n, 0, 999); }
// The three boost setters add to a queue instead of replacing it; tique() pays it out one point
// per tick. A negative ruby amount is drained the same way.
void Joueur::setBoostVie(int n) { boostVie += n; }
void Joueur::setBoostMagie(int n) { boostMagie += n; }
void Joueur::setBoostRubis(int n) { boostRubis += n; }
void Joueur::setAvancement(int n) { avancement = n; }
void Joueur::setTutoriel(int n) { tutoriel = n; }
void Joueur::setAsile(int n) { asile = n; }
void Joueur::setImmo(bool b) { immo = b; }
void Joueur::setObjet(int i) { objetCourant = i; }
void Joueur::setTrouve(int t) { trouve = t; }
void Joueur::setRaplaplat() { raplaplat = 1; }
void Joueur::trouveObjet(int i, int n) {
    if (dans(i, NB_INVENTAIRE)) objet[i] = n;
}
void Joueur::setBouteille(int i, int c) {
    if (dans(i, 3)) bouteille[i] = c;
}
void Joueur::setMelodie(int i, int e) {
    if (dans(i, 3)) melodie[i] = e;
}
void Joueur::setCoffre(int r, int n, int v) {
    if (dans(r, 15) && dans(n, 35)) coffre[r][n] = v;
}
void Joueur::setCle(int d, int j, int v) {
    if (dans(d, 14) && dans(j, 4)) cle[d][j] = v;
}
void Joueur::setExplore(int d, int c, int r) {
    if (dans(d, 14) && dans(c, 20) && dans(r, 10)) explore[d][c][r] = 1;
}
void Joueur::visible() { invisible = false; }
void Joueur::nonvisible() { invisible = true; }
void Joueur::antiPlouf() { plouf = 0; }
// 1 starts the count that tique() carries on; without a sword the charge stays as it was.
void Joueur::chargeSpin() {
    if (epee != 0) charge = 1;
}
void Joueur::dechargeSpin() { charge = 0; }
void Joueur::degeler() {
    // Without this test, a call while he is not frozen would also release an immo set for another
    // reason, such as the cut-scene.
    if (gel == 0) return;
    gel = 0;
    immo = false;
}
// The one-argument moves test no terrain. They still record the step size, because glisser()
// slides by pas: a move of -2 leaves 2.
void Joueur::moveX(int d) {
    x += d;
    pas = std::abs(d);
}
void Joueur::moveY(int d) {
    y += d;
    pas = std::abs(d);
}

// A container always adds a heart; pieces add one per four.
void Joueur::setCoeur(int i) {
    if (!dans(i, 29)) return;
    coeur[i] = 1;
    // Counted after the mark, so the piece just found is included.
    int n = nbQuarts();
    // Life is counted in half hearts, hence 2 per heart. Indices 0 to 12 are containers; with
    // pieces, the third changes nothing and the fourth takes 6 to 8.
    if (i < 13 || n % 4 == 0) vieMax = borne(vieMax + 2, 6, 40);
    // The refill is queued, not given at once: life 3 under a maximum of 8 queues 5 points.
    boostVie += vieMax - vie;
}

// ---- counts ------------------------------------------------------------------
int Joueur::nbQuarts() {
    int n = 0;
    for (int i = 13; i < 29; i++) n += coeur[i];
    return n;
}

int Joueur::nbCristaux() {
    int n = 0;
    for (int c : cristal) n += c;
    return n;
}

// Kind 58 is a boss's minion and does not count.
int Joueur::nbEnnemis() {
    int n = 0;
    // Index 0 is left out of the sum.
    for (int i = 1; i < 77; i++) n += ennemi[i];
    return n - ennemi[58];
}

// Ten counted kinds are worth 300; with 120 already paid, 180 is still owed.
int Joueur::getSolde() { return 30 * nbEnnemis() - dejaPaye; }

void Joueur::paye() {
    // Rubies still queued count as held, so a payment cannot overfill the purse. With 950 held, 20
    // queued and a limit of 999 there is room for 29; of 180 owed, 29 is paid and 151 stays due.
    int place = rubisMax - rubis - boostRubis;
    int montant = getSolde() < place ? getSolde() : place;
    dejaPaye += montant;
    boostRubis += montant;
}

// The form adds one point to a sword but gives no strength without one.
int Joueur::getForce() { return vrak && epee > 0 ? epee + 1 : epee; }

// 0 gives seconds, 1 minutes and 2 hours: 3725 seconds read as 5, 2 and 1.
int Joueur::getTemps(int i) {
    int total = tempsTotal();
    switch (i) {
        case 0: return total % 60;
        case 1: return (total / 60) % 60;
        case 2: return total / 3600;
        default: return 0;
    }
}

void Joueur::saveSemiEmpl() {
    xSemi = x;
    ySemi = y;
    dirSemi = direction;
    // The older places are dropped too, so both ways back from drowning lead here until he moves
    // on.
    resetHistorique();
}

void Joueur::savePrec() {
    // Standing still records nothing; otherwise eight idle calls would fill the history with the
    // spot he is about to drown from.
    if (x == xPrec[0] && y == yPrec[0]) return;
    // Shifts from the oldest end, so a place is copied before it is overwritten. Slot 7 is the one
    // finNoyade() uses.
    for (int i = 7; i > 0; i--) {
        xPrec[i] = xPrec[i - 1];
        yPrec[i] = yPrec[i - 1];
    }
    xPrec[0] = x;
    yPrec[0] = y;
}
