// The 47 music files: short Standard MIDI files (format 0, one track). Each has its own
// instrument, tempo and eight-note tune drawn from a fixed-seed generator, so no two sound
// alike and every run writes the same bytes.
#include <cstdint>
#include <iterator>
#include <vector>

#include "Generateur.h"
#include "Inventaire.h"

namespace {

void mot32(std::vector<unsigned char>& o, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) o.push_back((unsigned char)(v >> s));
}

void delta(std::vector<unsigned char>& o, uint32_t v) {  // variable-length quantity
    unsigned char tampon[5];
    int n = 0;
    do tampon[n++] = v & 0x7F, v >>= 7;
    while (v);
    while (n--) o.push_back((unsigned char)(tampon[n] | (n ? 0x80 : 0)));
}

// General MIDI programs spread over the families, each one that Debian's patch
// set for the mixer's MIDI player holds (it lacks many), so every piece sounds
// with that player as with a full soundfont.
const int instruments[] = {0, 5, 9, 15, 21, 25, 30, 35, 40, 45, 48, 53, 60, 65, 70, 75};

std::vector<unsigned char> morceau(int numero, const std::string& nom) {
    uint32_t graine = 0x9E3779B9u ^ (uint32_t)(numero * 7919);
    auto hasard = [&graine](uint32_t n) {
        graine = graine * 1664525u + 1013904223u;
        return (graine >> 16) % n;
    };
    static const int gamme[] = {0, 2, 4, 7, 9, 12, 14, 16};  // pentatonic, over two octaves
    const int tonique = 52 + numero % 12;
    const uint32_t tempo = 400000 + 10000 * (uint32_t)(numero % 20);  // microseconds per beat

    std::vector<unsigned char> piste;
    delta(piste, 0), piste.insert(piste.end(), {0xFF, 0x03, (unsigned char)nom.size()});
    piste.insert(piste.end(), nom.begin(), nom.end());
    delta(piste, 0), piste.insert(piste.end(), {0xFF, 0x51, 0x03, (unsigned char)(tempo >> 16),
                                                (unsigned char)(tempo >> 8), (unsigned char)tempo});
    delta(piste, 0), piste.insert(piste.end(), {0xC0, (unsigned char)instruments[numero % std::size(instruments)]});
    for (int i = 0; i < 8; ++i) {
        const unsigned char note = (unsigned char)(tonique + gamme[hasard(8)]);
        const uint32_t longueur = 48 * (1 + hasard(2));  // eighth or quarter note at 96 ticks a beat
        delta(piste, 0), piste.insert(piste.end(), {0x90, note, 96});
        delta(piste, longueur), piste.insert(piste.end(), {0x80, note, 0});
    }
    delta(piste, 96), piste.insert(piste.end(), {0xFF, 0x2F, 0x00});

    std::vector<unsigned char> f = {'M', 'T', 'h', 'd'};
    mot32(f, 6);
    f.insert(f.end(), {0, 0, 0, 1, 0, 96});  // format 0, one track, 96 ticks a beat
    f.insert(f.end(), {'M', 'T', 'r', 'k'});
    mot32(f, (uint32_t)piste.size());
    f.insert(f.end(), piste.begin(), piste.end());
    return f;
}

}  // namespace

std::string ecrireMusiques(const std::string& racine) {
    const std::vector<std::string>& noms = inventaire::musiques();
    for (size_t k = 0; k < noms.size(); ++k) {
        const std::string chemin = racine + "/data/music/" + noms[k] + ".mid";
        if (!ecrireFichier(chemin, morceau((int)k, noms[k]))) return chemin;
    }
    return "";
}
