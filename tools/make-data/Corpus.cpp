// The seed files of the fuzz targets: the smaller generated maps, save slots
// and options files as the game writes them. The slots "pays<N>.dat" put a
// hero holding every item in land N; the soak starts from them too.
#include <cstring>
#include <string>

#include "CartesGenerees.h"
#include "Generateur.h"
#include "OptionsFichier.h"
#include "Sauvegarde.h"
#include "Sorties.h"

namespace {

// Maps larger than this only slow the fuzzer's mutations down.
const size_t carteMax = 16384;
const int derniereZone = 71;
const int dernierPays = 14;

// Where a hero coming out of a cave or a house stands in the land: a spot
// the map generator keeps free.
bool arrivee(int pays, int& x, int& y) {
    for (const sorties::Sortie& s : sorties::table()) {
        if (s.cible != pays || s.zone == pays || s.genre == sorties::Genre::bord) continue;
        if (s.options & sorties::relatif) continue;
        x = s.a;
        y = s.b;
        return true;
    }
    return false;
}

sauvegarde::Enregistrement nouvellePartie() {
    sauvegarde::Enregistrement e;
    std::memset(&e, 0, sizeof e);
    e.zone = 29;
    e.xDep = 152;
    e.yDep = 72;
    e.dirDep = 1;
    e.vie = e.vieMax = 6;
    e.magie = e.magieMax = 32;
    e.flecheMax = 30;
    e.bombeMax = 10;
    e.tunique = 1;
    e.vraktaven = true;
    e.vrakmax = 5;
    return e;
}

// Every item at its top level, full stocks, keys in every dungeon, two
// graals (the curse still carried) and a story stage that differs per land.
sauvegarde::Enregistrement toutEnMain(int pays, int x, int y) {
    static const int niveaux[sauvegarde::nbObjets] = {5, 1, 1, 1, 1, 1, 1, 1, 2, 0, 1, 1, 3, 1, 2};
    sauvegarde::Enregistrement e = nouvellePartie();
    e.zone = pays;
    e.xDep = x;
    e.yDep = y;
    e.vie = e.vieMax = 40;
    e.magie = e.magieMax = 64;
    e.fleche = e.flecheMax = 70;
    e.bombe = e.bombeMax = 30;
    e.rubis = 500;
    e.bouclier = 3;
    e.tunique = 3;
    e.epee = 5;
    e.avancement = (pays - 1) % 16;
    e.tutoriel = 3;
    e.vrakmax = 15;
    e.cristal[0] = e.cristal[1] = 1;
    std::memcpy(e.objet, niveaux, sizeof niveaux);
    for (int i = 0; i < 3; i++) {
        e.bouteille[i] = 2 + i;
        e.melodie[i] = 1;
    }
    for (auto& cles : e.cle) {
        cles[0] = cles[1] = cles[2] = 1;
        cles[3] = 3;
    }
    return e;
}

bool ecrit(const std::string& chemin, const std::string& octets) {
    return ecrireFichier(chemin, octets.data(), octets.size());
}

}  // namespace

std::string ecrireCorpus(const std::string& dossier) {
    for (const char* d : {"carte", "sauvegarde", "options"})
        if (!creerDossiers(dossier + "/" + d)) return dossier + "/" + d;

    for (int zone = 1; zone <= derniereZone; zone++) {
        const std::string s = carteGeneree(zone);
        const std::string chemin = dossier + "/carte/carte" + std::to_string(zone) + ".map";
        if (s.size() <= carteMax && !ecrit(chemin, s)) return chemin;
    }

    std::string chemin = dossier + "/sauvegarde/nouvelle.dat";
    if (!ecrit(chemin, sauvegarde::ecrit(nouvellePartie()))) return chemin;
    for (int pays = 1; pays <= dernierPays; pays++) {
        int x, y;
        if (!arrivee(pays, x, y)) continue;
        chemin = dossier + "/sauvegarde/pays" + std::to_string(pays) + ".dat";
        if (!ecrit(chemin, sauvegarde::ecrit(toutEnMain(pays, x, y)))) return chemin;
    }

    const options::Reglages reglages[] = {{32, 32, 0, {0, 0, 0}}, {64, 16, 3725, {1, 0, 1}}};
    for (int i = 0; i < 2; i++) {
        chemin = dossier + "/options/system" + std::to_string(i + 1) + ".dat";
        if (!ecrit(chemin, options::encode(reglages[i]))) return chemin;
    }
    return "";
}
