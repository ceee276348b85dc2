// The bytes of a save slot: raw little-endian integers and bytes in one fixed
// order, no header. Plain C++ with no SDL, so make-data and the fuzz targets
// can write and read slots without a game.
#ifndef SAUVEGARDE_H
#define SAUVEGARDE_H

#include <string>

namespace sauvegarde {

constexpr int taille = 14167;
constexpr int nbObjets = 15;
constexpr int tempsMax = 359999;   // 99:59:59

// Everything of the hero that the slot keeps, in the file's order.
struct Enregistrement {
    int temps, zone, xDep, yDep, dirDep, vie, vieMax, magie, magieMax, fleche, bombe, flecheMax, bombeMax, rubis,
        bouclier, tunique, epee, mort, boostVie, boostMagie, boostRubis, avancement, tutoriel;
    bool lapin, vraktaven, vrak;
    int vrakjauge, vrakmax, dejaPaye, raplaplat, asile;
    int coeur[29], cristal[5], melodie[3], objet[nbObjets], bouteille[3], ennemi[77], cle[14][4], coffre[15][35];
    unsigned char explore[14][20][10];
};

std::string ecrit(const Enregistrement& e);

// Decodes a slot. nullptr when the game could have written these bytes; else
// why not, and the slot counts as empty (e is then of no use).
const char* lit(const std::string& octets, Enregistrement& e);

}  // namespace sauvegarde

#endif
