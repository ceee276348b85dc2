/*
 * Converts settings to and from the options file's bytes, keeping what is usable and reporting the
 * rest as text. Reading goes from lit through decode, which overwrites the caller's settings one
 * value at a time, so r must hold the defaults beforehand. Writing passes encode's bytes to a
 * replacing write. Both directions rely on the same order of integers, so a change in one must be
 * matched in the other.
 */
#include "OptionsFichier.h"

#include "Fichier.h"

namespace options {

namespace {
void ajoute(std::string& raisons, const std::string& r) { raisons += (raisons.empty() ? "" : ", ") + r; }
}  // namespace

std::string decode(const std::string& octets, Reglages& r, bool rangsSeuls) {
    std::string raisons;
    // Leaving here also caps nombre at 6, the length of v.
    if (octets.size() > (size_t)taille) return std::to_string(octets.size()) + " bytes, not " + std::to_string(taille);
    const size_t nombre = octets.size() / 4;
    // With 10 bytes nombre is 2: both volumes are read and the last 2 bytes are dropped.
    if (octets.size() < (size_t)taille)
        ajoute(raisons, std::to_string(octets.size()) + " bytes, not " + std::to_string(taille) +
                            (nombre ? ": only the values it holds whole are taken" : ""));
    int v[6];
    for (size_t i = 0; i < nombre; i++) v[i] = fichier::litEntier(octets, 4 * i);
    for (size_t i = 3; i < nombre; i++) r.rang[i - 3] = v[i];
    if (rangsSeuls) return raisons;

    // The rows follow the file's order, so v[i] pairs with volumes[i]; champ is a reference, and
    // assigning it writes into r.
    struct Volume {
        const char* nom;
        int& champ;
    } volumes[] = {{"music volume", r.volume}, {"sound volume", r.volson}};
    for (size_t i = 0; i < 2 && i < nombre; i++) {
        if (v[i] >= 0 && v[i] <= volumeMax) volumes[i].champ = v[i];
        else ajoute(raisons, std::string(volumes[i].nom) + " " + std::to_string(v[i]) + " outside 0.." +
                                 std::to_string(volumeMax));
    }
    if (nombre > 2) {
        if (v[2] >= 0) r.temps = v[2];
        else ajoute(raisons, "best time " + std::to_string(v[2]) + " below 0");
    }
    return raisons;
}

std::string lit(const std::string& chemin, Reglages& r, bool rangsSeuls) {
    std::string octets, pourquoi;
    switch (fichier::lit(chemin, taille, octets, pourquoi)) {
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
    for (int v : {r.volume, r.volson, r.temps, r.rang[0], r.rang[1], r.rang[2]}) fichier::ajouteEntier(octets, v);
    return octets;
}

bool ecrit(const std::string& chemin, const Reglages& r) { return fichier::remplace(chemin, encode(r)); }

}  // namespace options
