/*
 * Lists what each dungeon switch does: it opens one or two passages or changes one ground tile,
 * and it has a flag in its zone. A row is built from the inside out: ouvre() or pose() fills a
 * fresh Interrupteur, then cote(), marque() or puis() takes it by value, sets a few more fields
 * and hands it on. Region edges, limits and the point of pose() are in zone pixels, while passages
 * and switches are in cells of 16 pixels.
 */
#include "Interrupteurs.h"

namespace niveau {

namespace {

// g and h are the left and top of the hero's region. The switch's cell is given apart from the
// passage because the two can be rooms away: in zone 16, flag 12 has its switch at (209, 84) and
// its passage at (204, 15). Fields not set here keep the defaults of Interrupteur.
Interrupteur ouvre(int zone, int g, int h, Passage p, int n, Case ici) {
    Interrupteur i;
    i.zone = zone;
    i.gauche = g;
    i.haut = h;
    i.passages[0] = p;
    i.drapeau = n;
    i.cellule = ici;
    return i;
}
// A switch that changes one ground tile instead of opening a passage.
Interrupteur pose(int zone, int g, int h, int tuile, Point ou, int n, Case ici) {
    // Going through ouvre() with aucunPassage keeps the row from naming a passage. The point is in
    // pixels, unlike the switch's cell: {2784, 352} is cell (174, 22).
    Interrupteur i = ouvre(zone, g, h, aucunPassage, n, ici);
    i.tuile = tuile;
    i.ou = ou;
    return i;
}
// Tells apart two switches that share one region, by the side of an x limit on which the probe or
// the hero stands.
Interrupteur cote(Interrupteur i, Cote c, int limite) {
    i.cote = c;
    i.limite = limite;
    return i;
}
// Under a liftable; once pressed its cell gets content 51 again.
Interrupteur marque(Interrupteur i) {
    // Copies the cell, so this must wrap a row whose cellule is already filled.
    i.contenu = i.cellule;
    i.cache = true;
    return i;
}
// Fills the second slot and leaves the first alone, so one press and one flag stand for both
// passages. Zone 25's flag 12 opens (60, 96) and (69, 105) this way.
Interrupteur puis(Interrupteur i, Passage p) {
    i.passages[1] = p;
    return i;
}

// In the rows below, an H passage has its row on a multiple of 15 and a V passage its column on a
// multiple of 20, the borders of rooms of 20 by 15 cells. A new row that breaks this does not lie
// on a wall between rooms.
constexpr Passage H(int c, int r) { return {c, r, passagePorteH}; }
constexpr Passage V(int c, int r) { return {c, r, passagePorteV}; }

}  // namespace

// A flag number appears once per zone, here and in fissures() taken together. A repeated number
// would make two rules share one saved state, and the reload could not tell which passage to
// reopen.
const std::vector<Interrupteur>& interrupteurs() {
    // Takes the place of a left or top edge that the row does not fix, as for a switch whose
    // region is told by its left edge alone.
    const int t = tous;
    // The limit lies between the two switches of a region. In zone 16, cells 189 and 191 start at
    // x 3024 and 3056, on either side of 3040, so flag 21 takes the side before and flag 24 the
    // side after. Without a side, both rows would answer to the same region.
    const Cote sa = Cote::sondeAvant, sp = Cote::sondeApres, ha = Cote::heroAvant, hp = Cote::heroApres;
    // The rows are built once, on the first call, and callers share them through the const
    // reference.
    static const std::vector<Interrupteur> lignes = {
        ouvre(15, 0, t, H(9, 45), 5, {9, 54}),
        ouvre(15, 320, 0, H(29, 15), 7, {29, 9}),
        ouvre(15, 320, 240, H(49, 45), 6, {49, 24}),

        marque(ouvre(16, 640, t, V(60, 51), 9, {42, 47})),
        marque(ouvre(16, 1280, t, H(89, 15), 10, {89, 22})),
        ouvre(16, 0, t, H(9, 15), 11, {9, 9}),
        ouvre(16, 3200, t, H(204, 15), 12, {209, 84}),
        ouvre(16, 3520, 0, V(240, 2), 13, {229, 9}),
        ouvre(16, 3840, 0, V(240, 10), 14, {249, 9}),
        ouvre(16, 4480, 0, V(280, 6), 15, {289, 9}),
        ouvre(16, 4480, 240, H(289, 30), 16, {289, 24}),
        ouvre(16, 4480, 480, V(280, 36), 17, {289, 39}),
        ouvre(16, 3520, 240, H(269, 45), 18, {229, 39}),
        ouvre(16, 3520, 720, H(229, 45), 19, {229, 54}),
        ouvre(16, 3840, 1440, V(240, 92), 20, {249, 99}),
        cote(ouvre(16, 2880, 720, V(180, 66), 21, {189, 54}), sa, 3040),
        pose(16, 2560, t, 1362, {2784, 352}, 22, {169, 99}),
        pose(16, 2880, 240, 1362, {2960, 352}, 23, {189, 24}),
        cote(pose(16, 2880, 720, 1362, {3104, 1056}, 24, {191, 54}), sp, 3040),

        ouvre(17, 2240, 960, H(154, 75), 12, {149, 69}),
        ouvre(17, 2240, 240, V(180, 21), 13, {149, 24}),
        ouvre(17, 2880, t, V(200, 81), 14, {189, 84}),
        ouvre(17, 3200, 960, H(209, 75), 15, {209, 69}),
        ouvre(17, 3200, 1680, V(200, 111), 16, {209, 114}),

        ouvre(18, 1920, 0, V(160, 21), 12, {129, 24}),
        ouvre(18, 2240, 960, H(189, 60), 13, {149, 69}),
        ouvre(18, 2560, 720, H(169, 60), 14, {169, 54}),
        ouvre(18, 2240, 720, H(149, 60), 15, {149, 54}),
        ouvre(18, 3200, 960, V(200, 66), 16, {209, 69}),
        ouvre(18, 3840, 720, V(260, 51), 17, {249, 54}),
        ouvre(18, 3520, 720, V(240, 51), 18, {229, 54}),
        ouvre(18, 3520, 480, V(240, 36), 19, {229, 39}),
        ouvre(18, 4480, 0, H(289, 30), 20, {309, 9}),
        cote(ouvre(18, 4480, 720, V(280, 51), 21, {289, 54}), ha, 4800),
        cote(ouvre(18, 4480, 720, H(309, 60), 22, {309, 54}), hp, 4800),
        pose(18, 4160, 0, 1727, {4320, 128}, 23, {269, 9}),

        ouvre(19, 0, t, H(9, 45), 7, {9, 9}),
        marque(ouvre(19, 960, t, V(80, 51), 8, {69, 24})),
        ouvre(19, 1920, t, H(129, 30), 9, {129, 9}),
        ouvre(19, 1600, t, H(129, 60), 10, {109, 39}),
        ouvre(19, 2240, 0, H(149, 15), 11, {149, 9}),
        ouvre(19, 2240, 960, V(140, 66), 12, {149, 69}),
        ouvre(19, 2880, t, V(180, 36), 13, {189, 54}),

        ouvre(21, 320, 240, H(29, 15), 1, {29, 24}),
        ouvre(21, 320, 720, V(40, 51), 2, {29, 54}),
        ouvre(21, 640, t, V(40, 6), 3, {49, 54}),
        ouvre(21, 1280, t, H(89, 30), 4, {89, 24}),
        ouvre(21, 1920, t, V(120, 51), 5, {129, 24}),
        ouvre(21, 2560, t, H(169, 15), 6, {169, 54}),
        ouvre(21, 2880, t, H(189, 15), 7, {189, 24}),
        ouvre(21, 3200, 0, H(229, 30), 8, {209, 9}),
        ouvre(21, 3200, 720, H(229, 45), 9, {229, 54}),
        ouvre(21, 4160, t, V(280, 21), 10, {269, 54}),

        ouvre(22, 0, t, H(9, 75), 10, {9, 84}),
        ouvre(22, 640, t, V(40, 21), 11, {49, 24}),
        ouvre(22, 2560, t, H(169, 30), 12, {169, 9}),
        ouvre(22, 2880, 1200, H(189, 75), 13, {189, 84}),
        marque(ouvre(22, 2880, 480, H(209, 45), 14, {217, 42})),

        ouvre(23, 1280, t, H(89, 30), 6, {89, 69}),
        ouvre(23, 2240, t, V(140, 51), 7, {147, 24}),
        ouvre(23, 2560, t, V(180, 21), 8, {169, 24}),
        cote(ouvre(23, 3200, t, V(200, 6), 9, {211, 24}), hp, 3360),
        cote(ouvre(23, 3200, t, V(220, 6), 10, {209, 24}), ha, 3360),

        ouvre(24, 640, t, V(60, 36), 10, {49, 9}),
        ouvre(24, 1280, t, H(89, 60), 11, {89, 69}),
        ouvre(24, 1600, t, H(109, 60), 12, {109, 54}),
        marque(ouvre(24, 1920, 720, V(120, 51), 13, {124, 47})),
        ouvre(24, 1920, 480, H(129, 45), 14, {129, 39}),
        ouvre(24, 2240, t, H(149, 15), 15, {149, 9}),
        ouvre(24, 2560, t, V(160, 66), 16, {169, 54}),
        ouvre(24, 2880, t, V(180, 66), 17, {189, 69}),
        ouvre(24, 3200, t, V(240, 6), 18, {209, 39}),

        ouvre(25, t, 240, H(69, 30), 10, {169, 24}),
        marque(ouvre(25, t, 1200, H(69, 90), 11, {77, 85})),
        puis(ouvre(25, 960, 1440, V(60, 96), 12, {69, 99}), H(69, 105)),
        ouvre(25, 1280, t, H(89, 90), 13, {89, 9}),
        ouvre(25, 1920, t, H(129, 75), 14, {129, 9}),

        ouvre(26, 0, t, H(9, 60), 2, {9, 84}),
        ouvre(26, 320, 720, H(29, 60), 3, {29, 54}),
        ouvre(26, 320, 960, H(49, 90), 4, {29, 84}),
        ouvre(26, 960, 960, V(60, 66), 5, {69, 69}),
        ouvre(26, 320, 240, V(60, 21), 6, {49, 24}),
        cote(ouvre(26, 960, 240, H(69, 30), 7, {67, 24}), ha, 1104),
        cote(ouvre(26, 960, 240, H(69, 15), 8, {71, 24}), hp, 1104),
        cote(ouvre(26, 1280, 240, V(80, 21), 9, {89, 24}), ha, 1600),
        ouvre(26, 1280, 960, H(89, 60), 10, {89, 69}),
        ouvre(26, 1280, 1200, H(89, 90), 11, {89, 84}),
        ouvre(26, 1600, 720, H(109, 60), 12, {109, 54}),
        cote(ouvre(26, 1280, 240, V(120, 21), 13, {109, 24}), hp, 1600),

        ouvre(27, 320, 960, H(29, 75), 8, {29, 69}),
        ouvre(27, 320, 1440, H(29, 120), 9, {29, 99}),
        ouvre(27, 640, 960, V(40, 66), 10, {49, 69}),
        ouvre(27, 640, 1680, V(40, 111), 11, {49, 114}),

        ouvre(28, t, 960, V(60, 66), 1, {89, 69}),
        ouvre(28, t, 2160, V(60, 141), 2, {69, 144}),
        ouvre(28, t, 720, V(160, 51), 3, {189, 54}),
    };
    return lignes;
}

}  // namespace niveau
