// Reading and writing the 24-byte options file.
#ifndef OPTIONSFICHIER_H
#define OPTIONSFICHIER_H

#include <string>

namespace options {
// Reads up to six integers into the fields; a value cut short by the end of
// the file leaves that field and the later ones as they were. False when the
// file does not open.
bool lit(const std::string& chemin, int* champs[6]);
// Writes the six integers to a temporary file beside the target and renames
// it over the old one, so a failed write keeps the old file.
bool ecrit(const std::string& chemin, const int valeurs[6]);
}  // namespace options

#endif
