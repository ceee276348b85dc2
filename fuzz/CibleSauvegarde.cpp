// The save-slot reader on any bytes: a slot it accepts is one the writer
// gives back byte for byte, and reads again the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Sauvegarde.h"

namespace {
void verifie(bool ok) {
    if (!ok) std::abort();
}

// Bytes 1 to 3 of each explored-room record repeat other rooms: the reader
// ignores them, so they are left out of the comparison; a flag byte other
// than 0 is read as true and written back as 1.
bool memes(const std::string& ecrit, const std::string& lu) {
    const size_t drapeaux = 92, salles = 2967;
    if (ecrit.size() != lu.size()) return false;
    for (size_t i = 0; i < lu.size(); i++) {
        if (i >= drapeaux && i < drapeaux + 3) {
            if (ecrit[i] != (lu[i] != 0)) return false;
        } else if ((i < salles || (i - salles) % 4 == 0) && ecrit[i] != lu[i]) {
            return false;
        }
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string octets((const char*)donnees, taille);
    sauvegarde::Enregistrement e;
    if (sauvegarde::lit(octets, e)) return 0;
    const std::string ecrit = sauvegarde::ecrit(e);
    verifie(memes(ecrit, octets));
    sauvegarde::Enregistrement relu;
    verifie(sauvegarde::lit(ecrit, relu) == nullptr);
    verifie(sauvegarde::ecrit(relu) == ecrit);
    return 0;
}
