// The save slot file data/save/ryn<N>.dat: raw little-endian integers and
// bytes in one fixed order, no header. Written through a temporary file and
// renamed, so a failed save keeps the previous one; read whole and checked
// before anything is applied.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "Fichier.h"
#include "Jeu.h"
#include "Joueur.h"

// Everything of the hero that the slot keeps, in the file's order.
struct Joueur::Enregistrement {
    int temps, zone, xDep, yDep, dirDep, vie, vieMax, magie, magieMax, fleche, bombe, flecheMax, bombeMax, rubis,
        bouclier, tunique, epee, mort, boostVie, boostMagie, boostRubis, avancement, tutoriel;
    bool lapin, vraktaven, vrak;
    int vrakjauge, vrakmax, dejaPaye, raplaplat, asile;
    int coeur[29], cristal[5], melodie[3], objet[NB_INVENTAIRE], bouteille[3], ennemi[77], cle[14][4],
        coffre[15][35];
    unsigned char explore[14][20][10];
};

namespace {
// The largest position the grids hold (400 tiles of 16 pixels).
const int positionMax = 6399;

class Ecrivain {
  public:
    std::string octets;
    void entier(int& v) { fichier::ajouteEntier(octets, v); }
    void octet(bool& b) { octets += (char)(b ? 1 : 0); }
    // A room's record repeats the three rooms after it in memory order.
    void salle(Joueur::Enregistrement& e, int d, int c, int r) {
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
    void salle(Joueur::Enregistrement& e, int d, int c, int r) {
        e.explore[d][c][r] = (unsigned char)octets[pos];
        pos += 4;
    }

  private:
    const std::string& octets;
    size_t pos;
};

template <class Flux>
void parcourt(Flux& f, Joueur::Enregistrement& e) {
    int* tete[] = {&e.temps,     &e.zone,     &e.xDep,      &e.yDep,     &e.dirDep,     &e.vie,
                   &e.vieMax,    &e.magie,    &e.magieMax,  &e.fleche,   &e.bombe,      &e.flecheMax,
                   &e.bombeMax,  &e.rubis,    &e.bouclier,  &e.tunique,  &e.epee,       &e.mort,
                   &e.boostVie,  &e.boostMagie, &e.boostRubis, &e.avancement, &e.tutoriel};
    for (int* p : tete) f.entier(*p);
    f.octet(e.lapin);
    f.octet(e.vraktaven);
    f.octet(e.vrak);
    for (int* p : {&e.vrakjauge, &e.vrakmax, &e.dejaPaye, &e.raplaplat, &e.asile}) f.entier(*p);
    for (int& v : e.coeur) f.entier(v);
    for (int& v : e.cristal) f.entier(v);
    for (int& v : e.melodie) f.entier(v);
    for (int& v : e.objet) f.entier(v);
    for (int& v : e.bouteille) f.entier(v);
    for (int& v : e.ennemi) f.entier(v);
    for (int j = 0; j < 4; j++)
        for (int d = 0; d < 14; d++) f.entier(e.cle[d][j]);
    for (int n = 0; n < 35; n++)
        for (int r = 0; r < 15; r++) f.entier(e.coffre[r][n]);
    for (int r = 0; r < 10; r++)
        for (int c = 0; c < 20; c++)
            for (int d = 0; d < 14; d++) f.salle(e, d, c, r);
}

bool entre(int v, int min, int max) { return v >= min && v <= max; }

// Values that would index a table, name a missing picture or divide by zero.
const char* refus(const Joueur::Enregistrement& e) {
    if (!entre(e.zone, 1, 71)) return "zone outside 1..71";
    if (!entre(e.dirDep, 0, 3)) return "facing outside 0..3";
    if (!entre(e.xDep, 0, positionMax) || !entre(e.yDep, 0, positionMax)) return "position outside the grids";
    if (!entre(e.epee, 0, 5) || !entre(e.bouclier, 0, 3) || !entre(e.tunique, 1, 3)) return "equipment level";
    for (int b : e.bouteille)
        if (!entre(b, 0, 4)) return "bottle content";
    for (int m : e.melodie)
        if (!entre(m, 0, 3)) return "melody state";
    if (!entre(e.vieMax, 6, 40)) return "maximum life outside 6..40";
    if (!entre(e.magieMax, 32, 64)) return "magic capacity outside 32..64";
    if (e.vrakmax < 1) return "anger gauge maximum below 1";
    return nullptr;
}
}  // namespace

std::string Joueur::chemin() { return "data/save/ryn" + std::to_string(numSave) + ".dat"; }

void Joueur::remplit(Enregistrement& e) {
    e = {tempsTotal(), jeu->getZone(), xDep, yDep, (int)dirDep, vie, vieMax, magie, magieMax, fleche, bombe,
         flecheMax, bombeMax, rubis, bouclier, tunique, epee, mort, boostVie, boostMagie, boostRubis, avancement,
         tutoriel, lapin, vraktaven, vrak, vrakjauge, vrakmax, dejaPaye, raplaplat, asile, {}, {}, {}, {}, {}, {},
         {}, {}, {}};
    std::memcpy(e.coeur, coeur, sizeof coeur);
    std::memcpy(e.cristal, cristal, sizeof cristal);
    std::memcpy(e.melodie, melodie, sizeof melodie);
    std::memcpy(e.objet, objet, sizeof objet);
    std::memcpy(e.bouteille, bouteille, sizeof bouteille);
    std::memcpy(e.ennemi, ennemi, sizeof ennemi);
    std::memcpy(e.cle, cle, sizeof cle);
    std::memcpy(e.coffre, coffre, sizeof coffre);
    std::memcpy(e.explore, explore, sizeof explore);
}

void Joueur::applique(const Enregistrement& e) {
    tempsSauve = e.temps;
    jeu->setZone(e.zone);
    x = e.xDep;
    y = e.yDep;
    direction = (Direction)e.dirDep;
    vie = e.vie;
    vieMax = e.vieMax;
    magie = e.magie;
    magieMax = e.magieMax;
    fleche = e.fleche;
    bombe = e.bombe;
    flecheMax = e.flecheMax;
    bombeMax = e.bombeMax;
    rubis = e.rubis;
    bouclier = e.bouclier;
    tunique = e.tunique;
    epee = e.epee;
    mort = e.mort;
    boostVie = e.boostVie;
    boostMagie = e.boostMagie;
    boostRubis = e.boostRubis;
    avancement = e.avancement;
    tutoriel = e.tutoriel;
    lapin = e.lapin;
    vraktaven = e.vraktaven;
    vrak = e.vrak;
    vrakjauge = e.vrakjauge;
    vrakmax = e.vrakmax;
    dejaPaye = e.dejaPaye;
    raplaplat = e.raplaplat;
    asile = e.asile;
    std::memcpy(coeur, e.coeur, sizeof coeur);
    std::memcpy(cristal, e.cristal, sizeof cristal);
    std::memcpy(melodie, e.melodie, sizeof melodie);
    std::memcpy(objet, e.objet, sizeof objet);
    std::memcpy(bouteille, e.bouteille, sizeof bouteille);
    std::memcpy(ennemi, e.ennemi, sizeof ennemi);
    std::memcpy(cle, e.cle, sizeof cle);
    std::memcpy(coffre, e.coffre, sizeof coffre);
    std::memcpy(explore, e.explore, sizeof explore);
}

bool Joueur::save() {
    Enregistrement e;
    remplit(e);
    Ecrivain w;
    parcourt(w, e);

    const std::string nom = chemin();
    bool ok = fichier::remplace(nom, w.octets);
    if (!ok) std::fprintf(stderr, "Could not save %s: %s\n", nom.c_str(), std::strerror(errno));
    return ok;
}

void Joueur::load() {
    const std::string nom = chemin();
    std::ifstream f(nom, std::ios::binary);
    if (!f) return;
    // One byte more than a slot is enough to tell a long file.
    std::string octets(tailleSauvegarde + 1, '\0');
    f.read(&octets[0], (std::streamsize)octets.size());
    octets.resize((size_t)f.gcount());
    if ((int)octets.size() != tailleSauvegarde) {
        std::fprintf(stderr, "Save slot %s ignored: not %d bytes long\n", nom.c_str(), tailleSauvegarde);
        return;
    }
    Enregistrement e;
    Lecteur r(octets);
    parcourt(r, e);
    if (const char* pourquoi = refus(e)) {
        std::fprintf(stderr, "Save slot %s ignored: %s\n", nom.c_str(), pourquoi);
        return;
    }
    applique(e);
    loader = true;
    if (bouclier > 0) setBouclier(bouclier);
    if (epee > 0) setEpee(epee);
    if (avancement == 9) avancement = 10;
    if (avancement == 14) avancement = 15;
    // A melody chosen or playing when the game was saved is known, no more.
    for (int& m : melodie)
        if (m == 2 || m == 3) m = 1;
}
