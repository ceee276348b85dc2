// The options reader on any bytes: what it takes is in range, and a sound
// file is written back as it was.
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
    for (bool rangsSeuls : {false, true}) {
        options::Reglages r = {32, 32, 0, {0, 0, 0}};
        const std::string pourquoi = options::decode(octets, r, rangsSeuls);
        verifie(r.volume >= 0 && r.volume <= options::volumeMax);
        verifie(r.volson >= 0 && r.volson <= options::volumeMax);
        verifie(r.temps >= 0);
        verifie(!pourquoi.empty() || octets.size() == (size_t)options::taille);
        if (!rangsSeuls && pourquoi.empty()) verifie(options::encode(r) == octets);
    }
    return 0;
}
