// What the game's own files share: 32-bit little-endian integers, and a write
// that replaces a file only once the new bytes are wholly on disk.
#ifndef FICHIER_H
#define FICHIER_H

#include <string>

namespace fichier {

void ajouteEntier(std::string& octets, int v);
// The integer at `pos`; the caller keeps pos + 4 within the bytes.
int litEntier(const std::string& octets, size_t pos);

// Writes the bytes to "<chemin>.tmp" in the same folder, checks every step,
// and renames it over the old file. On failure the old file is untouched, the
// temporary one removed, and errno tells why.
bool remplace(const std::string& chemin, const std::string& octets);

}  // namespace fichier

#endif
