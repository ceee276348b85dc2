#include "Fichier.h"

#include <cerrno>
#include <cstdio>

namespace fichier {

void ajouteEntier(std::string& octets, int v) {
    unsigned u = (unsigned)v;
    for (int i = 0; i < 4; i++) octets += (char)((u >> (8 * i)) & 0xff);
}

int litEntier(const std::string& octets, size_t pos) {
    unsigned u = 0;
    for (int i = 0; i < 4; i++) u |= (unsigned)(unsigned char)octets[pos + i] << (8 * i);
    return (int)u;
}

bool remplace(const std::string& chemin, const std::string& octets) {
    const std::string provisoire = chemin + ".tmp";
    std::FILE* f = std::fopen(provisoire.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(octets.data(), 1, octets.size(), f) == octets.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(provisoire.c_str(), chemin.c_str()) == 0;
    if (!ok) {
        int erreur = errno;
        std::remove(provisoire.c_str());
        errno = erreur;
    }
    return ok;
}

}  // namespace fichier
