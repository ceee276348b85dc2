#include "OptionsFichier.h"

#include <fstream>
#include <iterator>

#include "Fichier.h"

namespace options {

bool lit(const std::string& chemin, int* champs[6]) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    for (size_t i = 0; i < 6 && 4 * i + 4 <= octets.size(); i++) *champs[i] = fichier::litEntier(octets, 4 * i);
    return true;
}

bool ecrit(const std::string& chemin, const int valeurs[6]) {
    std::string octets;
    for (int i = 0; i < 6; i++) fichier::ajouteEntier(octets, valeurs[i]);
    return fichier::remplace(chemin, octets);
}

}  // namespace options
