// The options reader on any bytes: a file of at least 24 bytes gives its first
// six values as they stand (written back, they are its first 24 bytes), a
// shorter one says so, and the earlier game's read takes the flags alone.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "OptionsFichier.h"

namespace {
void verifie(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string octets((const char*)donnees, taille);
    const bool entier = octets.size() >= (size_t)options::taille;
    for (bool rangsSeuls : {false, true}) {
        options::Reglages r = {32, 32, 0, {0, 0, 0}};
        const std::string pourquoi = options::decode(octets, r, rangsSeuls);
        verifie(pourquoi.empty() == entier);
        if (rangsSeuls) verifie(r.volume == 32 && r.volson == 32 && r.temps == 0);
        if (!entier) continue;
        const std::string relu = options::encode(r);
        const size_t debut = rangsSeuls ? 12 : 0;
        verifie(relu.compare(debut, std::string::npos, octets, debut, options::taille - debut) == 0);
    }
    return 0;
}
