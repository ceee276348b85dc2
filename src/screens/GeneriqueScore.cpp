// The results after the ending, the records screen and the rank popups.
#include <string>

#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Plateforme.h"

namespace {
// Everything there is to collect: objects, heart pieces and enemy kinds.
const int totalJeu = 163;
// In seconds, like Bilan::temps.
const int tempsVitesse = 14400;  // four hours, the speed rank's limit
const int xTitre = 52;

// The percentage titles, from the highest threshold down.
struct TitrePourcent {
    int minimum;
    const char* titre;
};
// The first row that p reaches wins, so the order must stay descending. The closing 0 catches any
// lower score: 87 passes over 95 and 90 and takes the 85 title.
const TitrePourcent titresPourcent[] = {
    {95, "Perfectionist"}, {90, "Ilvara Fan"}, {85, "Keyboard professional"}, {80, "Experienced"}, {0, "Novice"}};

std::string titre(const std::string& t) { return " - " + t; }

std::string heure(int h, int m, int s) {
    return Generique::deuxChiffres(h) + ":" + Generique::deuxChiffres(m) + ":" + Generique::deuxChiffres(s);
}

// One rank popup: its frame, where the title stands, its four titles (both
// games, the earlier only, this one only, neither) and the conditions below.
struct Popup {
    // The frame's corner and size, all in pixels. The title and conditions below carry screen
    // positions of their own, so moving a frame means moving its text too.
    int x, y, w, h;
    int tx, ty;
    const char* titres[4];
    std::vector<Generique::Ligne> conditions;
};
const Popup popups[3] = {
    {72, 96, 176, 48, 80, 104,
     {"RANK : Hero of Two Worlds", "RANK : Heros of Aldrenne", "RANK : Hero of Morvessa", "RANK : UNKNOWN"},
     {{"100% complete the game", 80, 120}}},
    {48, 56, 224, 128, 56, 64,
     {"RANG : Sword Master", "RANG : Swanky", "RANG : Bigheaded", "RANG : UNKNOWN"},
     {{"Complete the game not dead,", 56, 80},
      {"with 15 hearts at the very most,", 56, 96},
      {"without talking to Great Fairies,", 56, 112},
      {"without buying a bottle", 56, 128},
      {"whithout changing your tunic", 56, 144},
      {"and without taking shield.", 56, 160}}},
    {48, 88, 224, 64, 56, 96,
     {"RANG : Two Worlds Marathon Runner", "RANG : Aldrenne Marathon Runner", "RANG : Morvessa Marathon Runner",
      "RANG : UNKNOWN"},
     {{"Complete the game in less than four", 56, 112}, {"hours", 56, 128}}},
};
}  // namespace

// Counts towards the 85 objects shown in the results. Something with levels adds one for each
// level reached, so an upgrade scores on top of the first find.
int Generique::compteObjets(Joueur* j) {
    int o = 0;
    for (int i = 0; i < NB_INVENTAIRE; i++) o += j->hasObjet(i) != 0;
    // The loop above has already counted the bow, gloves and mask once as owned. These lines add a
    // second point for the better form, so a bow of value 5 is worth 2.
    o += j->hasObjet(invArc) == 5;
    o += j->hasObjet(invGants) == 2;
    o += j->hasObjet(invMasque) == 2;
    o += j->getBouclier();
    for (int b = 0; b < 3; b++) o += j->hasBouteille(b) != 0;
    // Levels are added as they are: sword 3 and tunic 2 make 5. A maximum of magic above 32 is
    // worth a single point, however high it is.
    o += j->getEpee() + j->getTunique();
    o += j->getMagieMax() > 32;
    for (int m = 0; m < 3; m++) o += j->hasMelodie(m);
    for (int c = 0; c < 5; c++) o += j->hasCristal(c);
    // Map, compass and boss key of the fourteen dungeons, then the first
    // three chests of the first dungeon counted as a fifteenth group.
    for (int d = 0; d < 14; d++)
        for (int k = 0; k < 3; k++) o += j->getCle(d, k) != 0;
    for (int k = 0; k < 3; k++) o += j->getCoffre(0, k) != 0;
    return o;
}

// Every condition must hold together, so one death or one bottle is enough to lose the rank. The
// 30 points of life are 15 hearts, two points each, and the remaining values must match exactly
// rather than stay under a limit.
bool Generique::testUltime(Joueur* j) {
    return j->getMort() == 0 && !j->hasBouteille(0) && !j->hasBouteille(1) && !j->hasBouteille(2) &&
           j->getVieMax() == 30 && j->getTunique() == 1 && j->getMagieMax() == 32 && j->getBouclier() == 0 &&
           j->getBombeMax() == 10 && j->getFlecheMax() == 30;
}

// Works from its arguments alone and writes nothing to the save. It returns the text lines with
// the ranks and record earned, and initScore does the saving.
Generique::Resultats Generique::resultats(const Bilan& b, int meilleurTemps, const int anciens[3]) {
    Resultats r;
    r.rangs[0] = r.rangs[1] = r.rangs[2] = false;
    int t = b.temps;
    // A stored time of 0 means no record yet, so any finished game then sets one.
    r.nouveauTemps = t < meilleurTemps || meilleurTemps == 0;
    // The division drops the fraction, so 100 can't be reached by rounding: 162 of 163 gives 99,
    // and 159 gives 97.
    int p = (b.objets + b.quarts + b.ennemis) * 100 / totalJeu;
    r.lignes = {{"RESULTS:", 136, 10},
                {"Game time: " + heure(t / 3600, (t % 3600) / 60, t % 60), 10, 30},
                {"Dead " + std::to_string(b.morts) + " times", 10, 50},
                {"Pieces of heart: " + std::to_string(b.quarts) + " / 16", 10, 70},
                {"Objects: " + std::to_string(b.objets) + " / 85", 10, 90},
                {"Defeated kinds of enemies: " + std::to_string(b.ennemis) + " / 62", 10, 110},
                {"You complete the game with  " + std::to_string(p) + "%, congratulations!", 10, 130},
                {"RANK : ", 10, 170}};

    // The ultimate rank is tested first and hides the percentage title. In each rank an earlier
    // game's success (anciens) picks the title for both games, with the same wording as the
    // popups.
    if (b.ultime) {
        r.lignes.push_back({titre(anciens[1] ? "Sword Master" : "Bigheaded"), xTitre, 170});
        r.rangs[1] = true;
    } else if (p == 100) {
        r.lignes.push_back({titre(anciens[0] ? "Hero of Two Worlds" : "Hero of Morvessa"), xTitre, 170});
        r.rangs[0] = true;
    } else if (p > 100) {
        r.lignes.push_back({titre(""), xTitre, 170});
    } else {
        for (const TitrePourcent& tp : titresPourcent) {
            if (p < tp.minimum) continue;
            r.lignes.push_back({titre(tp.titre), xTitre, 170});
            break;
        }
    }

    // The speed title takes row 190, or moves down to 210 when a title for deaths already stands
    // there.
    int y = 190;
    if (b.morts >= 50) {
        r.lignes.push_back({titre(b.morts >= 100 ? "Living dead" : "Kamikaze"), xTitre, 190});
        y = 210;
    }
    // The limit is included, so 4:00:00 exactly still earns the rank. It is independent of the
    // title above and can come with any of them.
    if (t <= tempsVitesse) {
        r.lignes.push_back({titre(anciens[2] ? "Two Worlds Marathon Runner" : "Morvessa Marathon Runner"), xTitre, y});
        r.rangs[2] = true;
    }
    return r;
}

void Generique::initScore() {
    Joueur* j = jeu->getJoueur();
    Keyboard* k = jeu->getKeyboard();
    // The tree picture may remain from an earlier visit, so it is freed before loading again. SDL
    // accepts a null surface here.
    SDL_FreeSurface(imageArbre);
    imageArbre = plateforme::chargeImage("data/images/logos/arbre.png", false);
    nouvelleToile();
    if (imageArbre)
        for (int i = 0; i <= 6; i++)
            for (int jj = 0; jj <= 2; jj++) colle(imageArbre, 0, 0, imageArbre->w, imageArbre->h, image, 48 * i, 96 * jj);
    if (!j || !k) return;

    Bilan b;
    // getTemps gives seconds at 0, minutes at 1 and hours at 2. A game of 1:02:03 becomes 3723.
    b.temps = 3600 * j->getTemps(2) + 60 * j->getTemps(1) + j->getTemps(0);
    b.morts = j->getMort();
    b.quarts = j->nbQuarts();
    b.objets = compteObjets(j);
    b.ennemis = j->nbEnnemis();
    b.ultime = testUltime(j);
    // The old ranks and best time are read before anything is saved, since the results depend on
    // what stood before this game.
    int anciens[3] = {k->getRang(0), k->getRang(1), k->getRang(2)};
    Resultats r = resultats(b, k->getTemps(), anciens);
    ecrit(r.lignes);

    // Each record is written at once, in the order the results earn them.
    if (r.nouveauTemps) {
        k->setTemps(b.temps);
        k->saveP();
    }
    static const int rangActuel[3] = {3, 4, 5};
    for (int i : {1, 0, 2}) {
        if (!r.rangs[i]) continue;
        // Ranks 0 to 2 belong to the earlier game and 3 to 5 to this one, so rank i is stored at i
        // + 3.
        k->setRang(rangActuel[i]);
        k->saveP();
    }
}

std::string Generique::tempsRecord(int t) {
    // From 100 hours on, the hours would no longer fit two digits, so the display stops at its
    // highest value.
    if (t >= 360000) return "99:59:59";
    return heure(t / 3600, (t % 3600) / 60, t % 60);
}

void Generique::initRecord() {
    Keyboard* k = jeu->getKeyboard();
    fondMenu(96);
    cadre(128, 8, 176, 32);
    for (int i = 0; i < 3; i++) {
        int y = 48 + 48 * i;
        cadre(16, y, 192, 32);
        cadre(224, y, 32, 32);
        cadre(272, y, 32, 32);
    }
    cadre(16, 192, 136, 32);
    cadre(168, 192, 136, 32);
    // Without a keyboard the best time reads 00:00:00 and the rank boxes show their unearned
    // icons.
    ecrit({{"RECORDS", 40, 16},
           {"BEST TIME : " + tempsRecord(k ? k->getTemps() : 0), 140, 16},
           {"100% RANK", 44, 56},
           {"ULTIMATE RANK", 44, 104},
           {"SPEED RANK", 44, 152},
           {"RETURN", 63, 200},
           {"ERASE", 215, 200}});
    SDL_Surface* objets = plateforme::chargeImage("data/images/statut/objets.png", false);
    for (int i = 0; i < 3; i++) {
        int y = 56 + 48 * i;
        bool ancien = k && k->getRang(i);
        bool actuel = k && k->getRang(i + 3);
        // Left box for the earlier game, right box for this one. Column 128 of the sheet is the
        // earned icon and 145 the unearned one.
        colle(objets, ancien ? 128 : 145, 0, 17, 16, image, 231, y);
        colle(objets, actuel ? 128 : 145, 16, 17, 16, image, 280, y);
    }
    SDL_FreeSurface(objets);
}

std::vector<Generique::Ligne> Generique::lignesRang(int i, bool ancien, bool actuel) {
    if (i < 0 || i > 2) return {};
    const Popup& p = popups[i];
    // Index into the four titles: both games 0, earlier only 1, this one only 2, neither 3.
    int forme = ancien ? (actuel ? 0 : 1) : (actuel ? 2 : 3);
    std::vector<Ligne> l = {{p.titres[forme], p.tx, p.ty}};
    l.insert(l.end(), p.conditions.begin(), p.conditions.end());
    return l;
}

void Generique::initRang(int i) {
    Keyboard* k = jeu->getKeyboard();
    // The index is checked before popups is read. lignesRang makes the same check because it can
    // be called by itself.
    if (i < 0 || i > 2 || !k) return;
    cadre(popups[i].x, popups[i].y, popups[i].w, popups[i].h);
    ecrit(lignesRang(i, k->getRang(i), k->getRang(i + 3)));
}
