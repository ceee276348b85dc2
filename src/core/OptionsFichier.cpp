/*
 * Turns the option values into bytes and back, with the disk work left to fichier. lit fetches the
 * start of the file and hands it to decode; ecrit passes the bytes of encode to a replacing write.
 */
#include "OptionsFichier.h"

#include "Fichier.h"

namespace options {

std::string decode(const std::string& octets, Reglages& r, bool rangsSeuls) {
    // Whole integers present, at most 6: 10 bytes give 2, 30 give 6. With rangsSeuls those 10
    // bytes change nothing, as the loop starts at 3.
    const size_t nombre = (octets.size() < (size_t)taille ? octets.size() : (size_t)taille) / 4;
    int* champs[6] = {&r.volume, &r.volson, &r.temps, &r.rang[0], &r.rang[1], &r.rang[2]};
    for (size_t i = rangsSeuls ? 3 : 0; i < nombre; i++) *champs[i] = fichier::litEntier(octets, 4 * i);
    if (octets.size() >= (size_t)taille) return "";
    return std::to_string(octets.size()) + " bytes, not " + std::to_string(taille) +
           (nombre ? ": only the values it holds whole are taken" : "");
}

std::string lit(const std::string& chemin, Reglages& r, bool rangsSeuls) {
    std::string octets, pourquoi;
    switch (fichier::litDebut(chemin, taille, octets, pourquoi)) {
        case fichier::Lecture::absent: return "";
        case fichier::Lecture::mauvais: return "Options file " + chemin + " ignored: " + pourquoi;
        case fichier::Lecture::lu: break;
    }
    pourquoi = decode(octets, r, rangsSeuls);
    if (pourquoi.empty()) return "";
    return "Options file " + chemin + ": " + pourquoi + "; the defaults stand for the rest";
}

std::string encode(const Reglages& r) {
    std::string octets;
    // The order must match champs in decode, or values would change places on reading.
    for (int v : {r.volume, r.volson, r.temps, r.rang[0], r.rang[1], r.rang[2]}) fichier::ajouteEntier(octets, v);
    return octets;
}

bool ecrit(const std::string& chemin, const Reglages& r) { return fichier::remplace(chemin, encode(r)); }

}  // namespace options
