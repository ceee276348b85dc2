#include "Styles.h"

namespace styles {

namespace {

// Floors stay light and walls dark in every dungeon, so that a wall never
// reads as floor.
const int premierSol = 4170, premiereBordure = 4184, premierMur = 4250, premiereFace = 4264;

Style ligne(int zone, int haut, int cote, Motif m, Teinte s, Appareil a, Teinte w) {
    const int k = zone - 15;
    return {zone, 0, k == 0 ? 40 : premierSol + k, premiereBordure + k, premierMur + k, premiereFace + k, haut, cote,
            m, s, a, w};
}

}  // namespace

const std::vector<Style>& styles() {
    using M = Motif;
    using A = Appareil;
    static const std::vector<Style> t = {
        ligne(15, 1250, 1258, M::dalles, {172, 164, 150}, A::blocs, {52, 76, 50}),      // Bessan: grey stone, moss
        ligne(16, 1446, 1454, M::terre, {182, 146, 104}, A::roche, {70, 52, 38}),        // Gavo Mine: earth and rock
        ligne(17, 1603, 1603, M::dalles, {150, 154, 178}, A::blocs, {36, 34, 56}),      // Heskel: slate in the shadows
        ligne(18, 1824, 1832, M::planches, {178, 142, 154}, A::rondins, {62, 36, 66}),  // the Haunted Mansion
        ligne(19, 1987, 2237, M::pavage, {160, 172, 186}, A::roche, {56, 64, 80}),      // Korvash: cold granite
        ligne(20, 1446, 1454, M::sable, {214, 186, 120}, A::briques, {100, 50, 36}),    // the Colosseum's sand
        ligne(21, 2430, 2438, M::carreaux, {106, 190, 182}, A::blocs, {26, 62, 78}),     // Quillmere: under the water
        ligne(22, 2600, 2608, M::marbre, {224, 216, 190}, A::blocs, {96, 76, 38}),      // Ilvara: light and gold
        ligne(23, 2882, 2890, M::dalles, {228, 138, 92}, A::roche, {84, 28, 22}),       // Teyl: the fire temple
        ligne(24, 3057, 3065, M::carreaux, {150, 178, 208}, A::glace, {38, 70, 122}),   // Ossith: the ice temple
        ligne(25, 3253, 3261, M::marbre, {198, 190, 222}, A::blocs, {58, 54, 96}),      // Wenmar: the sky
        ligne(26, 3550, 3558, M::dalles, {162, 164, 150}, A::blocs, {28, 40, 34}),      // Yorrun: ash and the dead
        ligne(27, 3814, 3822, M::carreaux, {122, 190, 132}, A::blocs, {24, 62, 40}),    // the Secret Temple
        ligne(28, 3945, 3953, M::pavage, {190, 138, 148}, A::blocs, {38, 20, 30}),      // the Destiny Tower
        // Yorrun Temple's Dead World, the two easternmost columns of rooms.
        {26, 4480, 4198, 4199, 4278, 4279, 3550, 3558, M::dalles, {172, 150, 182}, A::roche, {50, 18, 32}},
    };
    return t;
}

const Style* style(int zone) {
    for (const Style& s : styles())
        if (s.zone == zone && s.x0 == 0) return &s;
    return nullptr;
}

const Style* styleEn(int zone, int x) {
    const Style* r = nullptr;
    for (const Style& s : styles())
        if (s.zone == zone && s.x0 <= x && (!r || s.x0 > r->x0)) r = &s;
    return r;
}

bool estSol(int zone, int t) {
    for (const Style& s : styles())
        if (s.zone == zone && (t == s.sol || t == s.bordure)) return true;
    return false;
}

const Style* styleDeTuile(int n) {
    for (const Style& s : styles())
        if (n == s.sol || n == s.bordure || n == s.mur || n == s.face) return &s;
    return nullptr;
}

}  // namespace styles
