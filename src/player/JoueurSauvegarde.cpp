// The save slot file data/save/ryn<N>.dat (its bytes: Sauvegarde.h). Written
// through a temporary file and renamed, so a failed save keeps the previous
// one; read whole and checked before anything is applied.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Fichier.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Sauvegarde.h"

// The slot's own record, under the name the hero's header gives it.
struct Joueur::Enregistrement : sauvegarde::Enregistrement {};

// load passes the hero's constant as the size when it reads the file, so it must agree with the
// size of the record format.
static_assert(Joueur::tailleSauvegarde == sauvegarde::taille, "one slot size");
static_assert(NB_INVENTAIRE == sauvegarde::nbObjets, "one inventory size");

std::string Joueur::chemin() { return "data/save/ryn" + std::to_string(numSave) + ".dat"; }

// Copies the hero into a record. It takes xDep, yDep and dirDep, not his current place, so a
// loaded game resumes at that departure point. Each field here has its counterpart in applique; a
// new one must be added to both, or it is lost on loading.
void Joueur::remplit(Enregistrement& e) {
    e.temps = tempsTotal();
    e.zone = jeu->getZone();
    e.xDep = xDep;
    e.yDep = yDep;
    e.dirDep = (int)dirDep;
    e.vie = vie;
    e.vieMax = vieMax;
    e.magie = magie;
    e.magieMax = magieMax;
    e.fleche = fleche;
    e.bombe = bombe;
    e.flecheMax = flecheMax;
    e.bombeMax = bombeMax;
    e.rubis = rubis;
    e.bouclier = bouclier;
    e.tunique = tunique;
    e.epee = epee;
    e.mort = mort;
    e.boostVie = boostVie;
    e.boostMagie = boostMagie;
    e.boostRubis = boostRubis;
    e.avancement = avancement;
    e.tutoriel = tutoriel;
    e.lapin = lapin;
    e.vraktaven = vraktaven;
    e.vrak = vrak;
    e.vrakjauge = vrakjauge;
    e.vrakmax = vrakmax;
    e.dejaPaye = dejaPaye;
    e.raplaplat = raplaplat;
    e.asile = asile;
    // The sizes are those of the hero's arrays, so the record's arrays must have the same element
    // type and length.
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

// Writes the fields directly, without the setters, so restoring a life total or a form sets off no
// sound, text or change of form. Pictures are left to load.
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

// Returns false when the file could not be replaced, after printing the system's reason; errno is
// read at once, before another call can change it.
bool Joueur::save() {
    Enregistrement e;
    remplit(e);
    const std::string nom = chemin();
    bool ok = fichier::remplace(nom, sauvegarde::ecrit(e));
    if (!ok) std::fprintf(stderr, "Could not save %s: %s\n", nom.c_str(), std::strerror(errno));
    return ok;
}

// A missing slot returns silently, a bad one with a message. In both cases the hero is untouched
// and loader is not set, because applique runs only once the whole record has been accepted.
void Joueur::load() {
    const std::string nom = chemin();
    std::string octets, pourquoi;
    switch (fichier::lit(nom, tailleSauvegarde, octets, pourquoi)) {
        case fichier::Lecture::absent: return;
        case fichier::Lecture::mauvais:
            std::fprintf(stderr, "Save slot %s ignored: %s\n", nom.c_str(), pourquoi.c_str());
            return;
        case fichier::Lecture::lu: break;
    }
    Enregistrement e;
    // A null result means the bytes were accepted; otherwise it is the reason for refusing them.
    if (const char* refus = sauvegarde::lit(octets, e)) {
        std::fprintf(stderr, "Save slot %s ignored: %s\n", nom.c_str(), refus);
        return;
    }
    applique(e);
    loader = true;
    // These come after applique because the setters choose their pictures from vrak and the mask,
    // which must already hold the saved values. A zero means nothing is carried, so there is
    // nothing to load.
    if (bouclier > 0) setBouclier(bouclier);
    if (epee > 0) setEpee(epee);
    // A game saved at step 9 resumes at 10, and one saved at 14 resumes at 15; other steps are
    // kept.
    if (avancement == 9) avancement = 10;
    if (avancement == 14) avancement = 15;
    // A melody chosen or playing when the game was saved is known, no more.
    for (int& m : melodie)
        if (m == 2 || m == 3) m = 1;
}
