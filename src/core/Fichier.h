// What the game's own files share: 32-bit little-endian integers, a read that
// never throws and says why a file cannot be used, and a write that replaces a
// file only once the new bytes are wholly on disk. Every call that reaches the
// disk goes through one table, so tests can make any of them fail.
#ifndef FICHIER_H
#define FICHIER_H

#include <cstddef>
#include <cstdio>
#include <string>

namespace fichier {

void ajouteEntier(std::string& octets, int v);
// The integer at `pos`; the caller keeps pos + 4 within the bytes.
int litEntier(const std::string& octets, size_t pos);

enum class Lecture {
    lu,        // the whole file is in the bytes
    absent,    // there is no such file: nothing to report
    mauvais,   // it is there but cannot be used; `pourquoi` says why
};
// Reads a whole regular file of at most `max` bytes. A directory, a special
// file, a larger file or a failed read is `mauvais`.
Lecture lit(const std::string& chemin, size_t max, std::string& octets, std::string& pourquoi);
// The same for the first `max` bytes of a regular file of any size.
Lecture litDebut(const std::string& chemin, size_t max, std::string& octets, std::string& pourquoi);

// Writes the bytes to "<chemin>.tmp" in the same folder, checks every step,
// syncs it to disk, renames it over the old file and syncs the folder, so a
// power cut leaves the old file or the new one. When a step before the rename
// fails the old file is untouched and the temporary one removed; when only the
// folder's sync fails the new file is in place but not known to be on disk.
// Either way the answer is false and errno tells why.
bool remplace(const std::string& chemin, const std::string& octets);

// The disk calls, as the C library has them.
struct Systeme {
    std::FILE* (*ouvre)(const char* chemin, const char* mode);
    size_t (*lis)(void* tampon, size_t taille, size_t nombre, std::FILE* f);
    int (*erreur)(std::FILE* f);
    size_t (*ecris)(const void* tampon, size_t taille, size_t nombre, std::FILE* f);
    int (*vide)(std::FILE* f);
    int (*synchronise)(std::FILE* f);   // fsync of the file's descriptor
    int (*ferme)(std::FILE* f);
    int (*renomme)(const char* ancien, const char* nouveau);
    int (*synchroniseDossier)(const char* dossier);   // opens the folder and fsyncs it
};
// The real calls.
const Systeme& reel();
// Installs other calls; nullptr puts the real ones back.
void installe(const Systeme* s);

}  // namespace fichier

#endif
