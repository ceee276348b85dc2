// The map reader on any text: what it accepts keeps within the grids.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CarteFichier.h"

namespace {
// Grids of the world's size; the reader may write any cell of them.
int motif[carte::colonnesMax][carte::colonnesMax];
int mur[2 * carte::colonnesMax][2 * carte::colonnesMax];
int air[carte::colonnesMax][carte::colonnesMax];
int contenu[carte::colonnesMax][carte::colonnesMax];

void verifie(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string texte((const char*)donnees, taille);
    carte::Lecture l;
    if (!carte::lit(texte, l)) {
        verifie(!l.pourquoi.empty());
        return 0;
    }
    verifie(l.largeur >= 0 && l.largeur <= carte::tailleMax && l.hauteur >= 0 && l.hauteur <= carte::tailleMax);
    verifie(l.tuiles.size() <= 5 * (size_t)carte::nbTuiles(l.largeur, l.hauteur));
    verifie(l.tuiles.size() == 5 * (size_t)carte::nbTuiles(l.largeur, l.hauteur) || !l.pourquoi.empty());
    carte::pose(l, {motif, mur, air, contenu});
    return 0;
}
