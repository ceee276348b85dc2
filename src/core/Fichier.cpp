/*
 * Reads and replaces whole files through the table of calls at courant, and packs integers into
 * byte strings. A read ends in one of three results, with the reason put in pourquoi when the file
 * is unusable. A write goes to a temporary file first, so the old file stays in place until the
 * last step.
 */
#include "Fichier.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace fichier {

namespace {
// The entries follow the field order of Systeme.
const Systeme systemeReel = {std::fopen, std::fread, std::ferror, std::fwrite, std::fflush, std::fclose, std::rename};
const Systeme* courant = &systemeReel;

Lecture refuse(std::string& pourquoi, const std::string& texte) {
    pourquoi = texte;
    return Lecture::mauvais;
}
}  // namespace

const Systeme& reel() { return systemeReel; }
void installe(const Systeme* s) { courant = s ? s : &systemeReel; }

// The low byte goes first: 258 gives 2, 1, 0, 0. Working on an unsigned keeps the shifts well
// defined for negative values.
void ajouteEntier(std::string& octets, int v) {
    unsigned u = (unsigned)v;
    for (int i = 0; i < 4; i++) octets += (char)((u >> (8 * i)) & 0xff);
}

int litEntier(const std::string& octets, size_t pos) {
    unsigned u = 0;
    // Without the unsigned char cast, a byte of 0xff could be sign-extended and set all the higher
    // bits.
    for (int i = 0; i < 4; i++) u |= (unsigned)(unsigned char)octets[pos + i] << (8 * i);
    return (int)u;
}

Lecture lit(const std::string& chemin, size_t max, std::string& octets, std::string& pourquoi) {
    octets.clear();
    pourquoi.clear();
    // Looked at before opening: opening a pipe would wait for a writer.
    struct stat st;
    if (stat(chemin.c_str(), &st) != 0) {
        if (errno == ENOENT) return Lecture::absent;
        return refuse(pourquoi, std::string("cannot be opened: ") + std::strerror(errno));
    }
    if (S_ISDIR(st.st_mode)) return refuse(pourquoi, "is a directory");
    if (!S_ISREG(st.st_mode)) return refuse(pourquoi, "is not a regular file");
    if ((unsigned long long)st.st_size > max)
        return refuse(pourquoi, "is larger than " + std::to_string(max) + " bytes");

    std::FILE* f = courant->ouvre(chemin.c_str(), "rb");
    if (!f) return refuse(pourquoi, std::string("cannot be opened: ") + std::strerror(errno));
    char tampon[65536];
    bool trop = false;
    size_t n;
    // A count of 0 means either the end or a failure; the erreur call after the loop tells them
    // apart.
    while ((n = courant->lis(tampon, 1, sizeof tampon, f)) > 0) {
        // The file may have grown since it was looked at.
        if (octets.size() + n > max) {
            trop = true;
            break;
        }
        octets.append(tampon, n);
    }
    bool erreur = courant->erreur(f) != 0;
    // Saved now because closing the file may change errno.
    int cause = errno;
    courant->ferme(f);
    if (trop) return refuse(pourquoi, "is larger than " + std::to_string(max) + " bytes");
    if (erreur) return refuse(pourquoi, std::string("cannot be read: ") + std::strerror(cause));
    return Lecture::lu;
}

bool remplace(const std::string& chemin, const std::string& octets) {
    const std::string provisoire = chemin + ".tmp";
    std::FILE* f = courant->ouvre(provisoire.c_str(), "wb");
    if (!f) return false;
    bool ok = courant->ecris(octets.data(), 1, octets.size(), f) == octets.size();
    // The call stands before "&& ok" so that it runs even after a failed step; likewise the file
    // is closed whatever happened.
    ok = courant->vide(f) == 0 && ok;
    ok = courant->ferme(f) == 0 && ok;
    if (ok) ok = courant->renomme(provisoire.c_str(), chemin.c_str()) == 0;
    if (!ok) {
        // The removal may overwrite errno, which the caller reads for the cause.
        int erreur = errno;
        std::remove(provisoire.c_str());
        errno = erreur;
    }
    return ok;
}

}  // namespace fichier
