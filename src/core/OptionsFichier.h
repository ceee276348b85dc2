// Reading and writing the 24-byte options file: six little-endian integers,
// the two volumes, the best time and three rank flags.
#ifndef OPTIONSFICHIER_H
#define OPTIONSFICHIER_H

#include <string>

namespace options {

constexpr int taille = 24;

struct Reglages {
    int volume, volson, temps;
    int rang[3];   // the file's three rank flags
};

// Takes the first six values held in the bytes into r, as they stand, and
// keeps r's own for the rest: a short file gives the values it holds whole, a
// longer one its first six. With rangsSeuls only the flags are taken.
// Returns "" when all six were there, else why not.
std::string decode(const std::string& octets, Reglages& r, bool rangsSeuls);

// Reads the first bytes of the file at chemin into r as decode does. A
// directory, a special or an unreadable file leaves r as it was. Returns ""
// when the file is missing (the first run) or whole, else one line naming the
// file and saying what was wrong.
std::string lit(const std::string& chemin, Reglages& r, bool rangsSeuls);

// The file's 24 bytes.
std::string encode(const Reglages& r);

// Writes the values to a temporary file beside the target and renames it over
// the old one, so a failed write keeps the old file.
bool ecrit(const std::string& chemin, const Reglages& r);

}  // namespace options

#endif
