/*
 * Creates a directory path level by level and writes a whole buffer to a file, reporting failure
 * as false.
 */
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "Generateur.h"

bool creerDossiers(const std::string& chemin) {
    for (size_t i = 1; i <= chemin.size(); ++i) {
        if (i < chemin.size() && chemin[i] != '/') continue;
        const std::string partie = chemin.substr(0, i);
        if (mkdir(partie.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    struct stat s;
    // EEXIST is also what mkdir gives for a plain file, so only this check proves a directory.
    return stat(chemin.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

bool ecrireFichier(const std::string& chemin, const void* octets, size_t taille) {
    FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(octets, 1, taille, f) == taille;
    return std::fclose(f) == 0 && ok;
}
