/*
 * Reads whole files or their beginnings into strings, and replaces files by way of a temporary
 * one. Both lit and litDebut go through litFichier, which refuses unsuitable files with a reason,
 * and remplace chains write, flush, sync, close and rename so that a failure stops before the old
 * file is touched. Opening, reading, writing and renaming go through the table courant points to,
 * shared by all callers and changed by installe.
 */
#include "Fichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fichier {

namespace {
int synchroniseFichier(std::FILE* f) { return fsync(fileno(f)); }

// The rename lives in the folder's own entries: it is on disk only once the
// folder is synced too.
int synchroniseDossier(const char* dossier) {
    // O_DIRECTORY makes the open fail on anything but a folder.
    int d = open(dossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) return -1;
    int r = fsync(d);
    // close may change errno, and the caller needs the one fsync left.
    int erreur = errno;
    close(d);
    errno = erreur;
    return r;
}

// Filled by position, so the order must follow the fields of Systeme.
const Systeme systemeReel = {std::fopen,          std::fread,  std::ferror,  std::fwrite, std::fflush,
                             synchroniseFichier, std::fclose, std::rename, synchroniseDossier};
const Systeme* courant = &systemeReel;

Lecture refuse(std::string& pourquoi, const std::string& texte) {
    pourquoi = texte;
    return Lecture::mauvais;
}

// With `coupe` a longer file gives its first `max` bytes; without, it is refused.
Lecture litFichier(const std::string& chemin, size_t max, bool coupe, std::string& octets, std::string& pourquoi) {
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
    const std::string tropGrand = "is larger than " + std::to_string(max) + " bytes";
    // Refused on its size alone, before opening; a file of exactly max bytes passes.
    if (!coupe && (unsigned long long)st.st_size > max) return refuse(pourquoi, tropGrand);

    std::FILE* f = courant->ouvre(chemin.c_str(), "rb");
    if (!f) return refuse(pourquoi, std::string("cannot be opened: ") + std::strerror(errno));
    char tampon[65536];
    bool trop = false;
    size_t n;
    while ((n = courant->lis(tampon, 1, sizeof tampon, f)) > 0) {
        // The file may have grown since it was looked at.
        if (octets.size() + n > max) {
            // With max 100000 and a longer file, the first read adds 65536 bytes and the second
            // only the 34464 that remain.
            if (coupe) octets.append(tampon, max - octets.size());
            else trop = true;
            break;
        }
        octets.append(tampon, n);
    }
    // The error flag and errno are taken before the close, which ends the use of f and may change
    // errno.
    bool erreur = courant->erreur(f) != 0;
    int cause = errno;
    courant->ferme(f);
    if (trop) {
        octets.clear();
        return refuse(pourquoi, tropGrand);
    }
    if (erreur) {
        octets.clear();
        return refuse(pourquoi, std::string("cannot be read: ") + std::strerror(cause));
    }
    return Lecture::lu;
}
}  // namespace

const Systeme& reel() { return systemeReel; }
void installe(const Systeme* s) { courant = s ? s : &systemeReel; }

void ajouteEntier(std::string& octets, int v) {
    // Shifting an unsigned value keeps negatives well defined: 300 gives the bytes 2c 01 00 00,
    // and -1 gives four ff.
    unsigned u = (unsigned)v;
    for (int i = 0; i < 4; i++) octets += (char)((u >> (8 * i)) & 0xff);
}

int litEntier(const std::string& octets, size_t pos) {
    unsigned u = 0;
    // Without the unsigned char cast, a byte of 0x80 or more could be sign-extended and spoil the
    // higher bytes.
    for (int i = 0; i < 4; i++) u |= (unsigned)(unsigned char)octets[pos + i] << (8 * i);
    return (int)u;
}

Lecture lit(const std::string& chemin, size_t max, std::string& octets, std::string& pourquoi) {
    return litFichier(chemin, max, false, octets, pourquoi);
}

Lecture litDebut(const std::string& chemin, size_t max, std::string& octets, std::string& pourquoi) {
    return litFichier(chemin, max, true, octets, pourquoi);
}

bool remplace(const std::string& chemin, const std::string& octets) {
    const std::string provisoire = chemin + ".tmp";
    const size_t barre = chemin.rfind('/');
    // "a/b" gives "a", "/b" gives "/" and a bare "b" gives the current folder.
    const std::string dossier = barre == std::string::npos ? "." : barre == 0 ? "/" : chemin.substr(0, barre);
    std::FILE* f = courant->ouvre(provisoire.c_str(), "wb");
    if (!f) return false;
    bool ok = courant->ecris(octets.data(), 1, octets.size(), f) == octets.size();
    // The call stands before ok so that it runs even after a short write; the close below does the
    // same, so the file is released on every path.
    ok = courant->vide(f) == 0 && ok;
    // fsync covers only what has left the stdio buffer, hence the flush first.
    ok = ok && courant->synchronise(f) == 0;
    ok = courant->ferme(f) == 0 && ok;
    if (ok) ok = courant->renomme(provisoire.c_str(), chemin.c_str()) == 0;
    if (!ok) {
        int erreur = errno;
        std::remove(provisoire.c_str());
        errno = erreur;
        return false;
    }
    return courant->synchroniseDossier(dossier.c_str()) == 0;
}

}  // namespace fichier
