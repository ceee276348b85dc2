#include "Sauvegarde.h"

#include <climits>

#include "Cellules.h"
#include "Fichier.h"

namespace sauvegarde {

namespace {

// The largest stock the game counts (money).
const int stockMax = 999;
// Refills and payments wait while texts are up, so several can pile up; no
// play comes near this, and no sum with it comes near the int's end.
const int attenteMax = 1000000;
// The anger gauge's maximum: 5, and 5 more per graal.
const int vrakmaxMax = 30;
// Small keys: as many as the head-up display's two digits show.
const int clesMax = 99;
// The highest level of each item (the ninth is never given).
const int niveauMax[nbObjets] = {5, 1, 1, 1, 1, 1, 1, 1, 2, 0, 1, 1, 3, 1, 2};

class Ecrivain {
  public:
    std::string octets;
    void entier(const int& v) { fichier::ajouteEntier(octets, v); }
    void octet(const bool& b) { octets += (char)(b ? 1 : 0); }
    // A room's record repeats the three rooms after it in memory order.
    void salle(const Enregistrement& e, int d, int c, int r) {
        const unsigned char* plat = &e.explore[0][0][0];
        int i = (d * 20 + c) * 10 + r;
        for (int k = 0; k < 4; k++) octets += (char)(i + k < 2800 ? plat[i + k] : 0);
    }
};

class Lecteur {
  public:
    explicit Lecteur(const std::string& s) : octets(s), pos(0) {}
    void entier(int& v) {
        v = fichier::litEntier(octets, pos);
        pos += 4;
    }
    void octet(bool& b) { b = octets[pos++] != 0; }
    void salle(Enregistrement& e, int d, int c, int r) {
        e.explore[d][c][r] = (unsigned char)octets[pos];
        pos += 4;
    }

  private:
    const std::string& octets;
    size_t pos;
};

// One walk over the fields in the file's order, for writing (E const) and
// for reading.
template <class Flux, class E>
void parcourt(Flux& f, E& e) {
    for (auto* p : {&e.temps,     &e.zone,     &e.xDep,      &e.yDep,     &e.dirDep,     &e.vie,
                    &e.vieMax,    &e.magie,    &e.magieMax,  &e.fleche,   &e.bombe,      &e.flecheMax,
                    &e.bombeMax,  &e.rubis,    &e.bouclier,  &e.tunique,  &e.epee,       &e.mort,
                    &e.boostVie,  &e.boostMagie, &e.boostRubis, &e.avancement, &e.tutoriel})
        f.entier(*p);
    f.octet(e.lapin);
    f.octet(e.vraktaven);
    f.octet(e.vrak);
    for (auto* p : {&e.vrakjauge, &e.vrakmax, &e.dejaPaye, &e.raplaplat, &e.asile}) f.entier(*p);
    for (auto& v : e.coeur) f.entier(v);
    for (auto& v : e.cristal) f.entier(v);
    for (auto& v : e.melodie) f.entier(v);
    for (auto& v : e.objet) f.entier(v);
    for (auto& v : e.bouteille) f.entier(v);
    for (auto& v : e.ennemi) f.entier(v);
    for (int j = 0; j < 4; j++)
        for (int d = 0; d < 14; d++) f.entier(e.cle[d][j]);
    for (int n = 0; n < 35; n++)
        for (int r = 0; r < 15; r++) f.entier(e.coffre[r][n]);
    for (int r = 0; r < 10; r++)
        for (int c = 0; c < 20; c++)
            for (int d = 0; d < 14; d++) f.salle(e, d, c, r);
}

bool entre(int v, int min, int max) { return v >= min && v <= max; }

template <size_t N>
bool tousEntre(const int (&t)[N], int min, int max) {
    for (int v : t)
        if (!entre(v, min, max)) return false;
    return true;
}

// Values the game itself never writes: they would index past a table, name
// a missing picture, divide by zero, overflow a sum or leave the hero in a
// state he cannot leave (a slot with no life left cannot die).
const char* refus(const Enregistrement& e) {
    if (!entre(e.temps, 0, tempsMax)) return "play time outside 0..359999";
    if (!entre(e.zone, 1, 71)) return "zone outside 1..71";
    if (!entre(e.dirDep, 0, 3)) return "facing outside 0..3";
    // Out of the zone he would drown in the void without end.
    const cellules::Taille t = cellules::tailleZone(e.zone);
    // (The sprite, 16 x 24, inside the zone; written so that no sum overflows.)
    if (!entre(e.xDep, 0, t.largeur - 16) || !entre(e.yDep, 0, t.hauteur - 24)) return "position outside the zone";
    if (!entre(e.epee, 0, 5) || !entre(e.bouclier, 0, 3) || !entre(e.tunique, 1, 3)) return "equipment level";
    if (!tousEntre(e.bouteille, 0, 4)) return "bottle content";
    if (!tousEntre(e.melodie, 0, 3)) return "melody state";
    if (!entre(e.vieMax, 6, 40)) return "maximum life outside 6..40";
    if (!entre(e.vie, 1, e.vieMax)) return "life outside 1..its maximum";
    if (!entre(e.magieMax, 32, 64)) return "magic capacity outside 32..64";
    if (!entre(e.magie, 0, e.magieMax)) return "magic outside 0..its capacity";
    if (!entre(e.flecheMax, 0, 999) || !entre(e.bombeMax, 0, 999)) return "arrow or bomb capacity outside 0..999";
    if (!entre(e.fleche, 0, e.flecheMax)) return "arrows outside 0..their capacity";
    if (!entre(e.bombe, 0, e.bombeMax)) return "bombs outside 0..their capacity";
    if (!entre(e.rubis, 0, stockMax)) return "money outside 0..999";
    if (!entre(e.boostVie, 0, attenteMax) || !entre(e.boostMagie, 0, attenteMax) ||
        !entre(e.boostRubis, -attenteMax, attenteMax))
        return "pending refill out of range";
    if (!entre(e.mort, 0, INT_MAX - 1)) return "death count out of range";
    if (!entre(e.vrakmax, 1, vrakmaxMax)) return "anger gauge maximum outside 1..30";
    if (!entre(e.vrakjauge, 0, e.vrakmax)) return "anger gauge outside 0..its maximum";
    if (!tousEntre(e.coeur, 0, 1)) return "heart flag other than 0 or 1";
    if (!tousEntre(e.cristal, 0, 1)) return "graal flag other than 0 or 1";
    if (!tousEntre(e.ennemi, 0, 1)) return "bestiary flag other than 0 or 1";
    for (int i = 0; i < nbObjets; i++)
        if (!entre(e.objet[i], 0, niveauMax[i])) return "item level out of range";
    for (const auto& cles : e.cle) {
        if (!entre(cles[0], 0, 1) || !entre(cles[1], 0, 1) || !entre(cles[2], 0, 1)) return "dungeon key flag";
        if (!entre(cles[3], 0, clesMax)) return "small keys outside 0..99";
    }
    // The reward is paid for kinds already recorded, never ahead of them.
    int especes = 0;
    for (int i = 1; i < 77; i++) especes += e.ennemi[i];
    especes -= e.ennemi[58];
    if (!entre(e.dejaPaye, 0, 30 * especes)) return "bestiary reward paid beyond the kinds recorded";
    return nullptr;
}

}  // namespace

std::string ecrit(const Enregistrement& e) {
    Ecrivain w;
    parcourt(w, e);
    return w.octets;
}

const char* lit(const std::string& octets, Enregistrement& e) {
    if (octets.size() != (size_t)taille) return "not 14167 bytes long";
    Lecteur r(octets);
    parcourt(r, e);
    return refus(e);
}

}  // namespace sauvegarde
