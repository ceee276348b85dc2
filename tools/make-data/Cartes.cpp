// The zone maps. Their layout (rooms, openings, blocks, the cells the room
// reset restores, the first cave, the edges, entrances, exits and stairs)
// comes from the game's own cell and exit tables, so the maps and the rules
// agree.
#include <string>

#include "CartesGenerees.h"
#include "Generateur.h"
#include "Inventaire.h"

std::string ecrireCartes(const std::string& racine) {
    for (int zone = 1; zone <= 71; ++zone) {
        const std::string s = carteGeneree(zone);
        const std::string chemin = racine + "/" + inventaire::cheminCarte(zone);
        if (!ecrireFichier(chemin, s.data(), s.size())) return chemin;
    }
    return "";
}
