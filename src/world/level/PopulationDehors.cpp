// The lands, zones 1 to 14. In each zone: pieces of heart, people, enemies,
// then the spot of the rare wanderers.
#include "Population.h"

#include "Joueur.h"
#include "Objet.h"

namespace population {

// Population.h writes the piece-of-heart kind as a plain 9, and quartDeCoeur puts that number in
// each heart row as its typeObjet. This ties the number to the game's own constant: if the object
// kinds are renumbered, the build stops here instead of the heart rows quietly placing some other
// object.
static_assert(typeQuartDeCoeur == objQuartCoeur, "a piece of heart");

namespace {

// Rows of one zone must stay together, since Plage describes a zone by a single start and end.
// Positions are zone pixels, not tile cells: x 96 is column 6. Heart numbers 13 to 26 are each
// used once; a repeated number would make both pieces vanish when one is taken. Rows for one
// person in two states need gates that never hold together: person 33 of zone 3 stands at x 1152
// up to progress 8 and at 1112 from 9 on. Zone 9 splits its enemies the same way, at 67 or at any
// other value, while its hearts ignore progress.
const std::vector<Ligne> table = {
    // Zone 1
    quartDeCoeur(1, 13, 152, 72, 0),
    quartDeCoeur(1, 14, 1224, 904, 0),
    pnj(1, 47, 472, 240, 172, avancement(0, 0)),
    ennemi(1, 4, 96, 95), ennemi(1, 4, 416, 95),
    ennemi(1, 3, 736, 95), ennemi(1, 3, 1056, 95), ennemi(1, 3, 96, 287),

    // Zone 2
    quartDeCoeur(2, 15, 1848, 512, 0),
    quartDeCoeur(2, 16, 232, 360, 0),
    ennemi(2, 53, 96, 48), ennemi(2, 53, 416, 48), ennemi(2, 53, 736, 48),
    ennemi(2, 53, 1056, 48), ennemi(2, 53, 1376, 48), ennemi(2, 53, 1696, 48),
    ennemi(2, 53, 96, 288), ennemi(2, 53, 416, 288),
    ennemi(2, 54, 736, 288), ennemi(2, 54, 1056, 288), ennemi(2, 54, 1376, 288),
    ennemi(2, 8, 1696, 280),
    errant(2, 800, 784),

    // Zone 3, a village
    quartDeCoeur(3, 17, 216, 152, 0),
    // The bottle seller has nothing left once the first bottle is owned.
    pnj(3, 7, 256, 336, 41, vaut(Lu::bouteille, 0, 0)),
    pnj(3, 7, 256, 336, 40, nonNul(Lu::bouteille, 0)),
    pnj(3, 13, 352, 192, 49),
    pnj(3, 14, 960, 192, 47),
    pnj(3, 33, 1152, 256, 50, avancement(moins, 8)),
    pnj(3, 33, 1112, 248, 50, avancement(9, plus)),
    pnj(3, 22, 552, 728, 54),
    pnj(3, 23, 392, 536, 55),
    pnj(3, 1, 808, 520, 56),

    // Zone 4
    quartDeCoeur(4, 18, 1016, 80, 0),
    ennemi(4, 1, 96, 86), ennemi(4, 1, 416, 86), ennemi(4, 1, 736, 86),
    ennemi(4, 1, 1056, 86), ennemi(4, 1, 96, 278), ennemi(4, 1, 416, 278),
    ennemi(4, 1, 736, 278), ennemi(4, 1, 1056, 278), ennemi(4, 1, 96, 518),
    ennemi(4, 1, 512, 518), ennemi(4, 1, 736, 518), ennemi(4, 1, 1056, 518),
    ennemi(4, 1, 96, 758), ennemi(4, 1, 416, 758), ennemi(4, 1, 736, 758),
    ennemi(4, 54, 1056, 768), ennemi(4, 54, 96, 48), ennemi(4, 54, 416, 48),
    ennemi(4, 54, 736, 48), ennemi(4, 54, 1056, 48), ennemi(4, 54, 192, 288),
    ennemi(4, 54, 512, 288), ennemi(4, 54, 832, 288), ennemi(4, 54, 1152, 288),
    ennemi(4, 54, 192, 528), ennemi(4, 54, 464, 528),
    errant(4, 368, 512),

    // Zone 5
    quartDeCoeur(5, 19, 3024, 288, 0),
    quartDeCoeur(5, 20, 1696, 1176, 0),
    ennemi(5, 15, 92, 81), ennemi(5, 15, 412, 81), ennemi(5, 15, 732, 81),
    ennemi(5, 15, 1052, 81), ennemi(5, 15, 1372, 81), ennemi(5, 15, 1692, 81),
    ennemi(5, 14, 2016, 48), ennemi(5, 14, 2336, 48), ennemi(5, 14, 2656, 48),
    ennemi(5, 14, 2976, 48), ennemi(5, 14, 96, 288), ennemi(5, 14, 416, 288),
    ennemi(5, 14, 736, 288), ennemi(5, 14, 1056, 288), ennemi(5, 14, 1376, 288),
    ennemi(5, 14, 1696, 288), ennemi(5, 14, 2016, 288), ennemi(5, 14, 2336, 288),
    ennemi(5, 14, 2656, 288), ennemi(5, 14, 2976, 288), ennemi(5, 14, 96, 528),
    ennemi(5, 13, 409, 528), ennemi(5, 13, 729, 528), ennemi(5, 13, 1049, 528),
    ennemi(5, 13, 1369, 528), ennemi(5, 13, 1689, 528), ennemi(5, 13, 2009, 528),
    ennemi(5, 13, 2329, 528), ennemi(5, 13, 2649, 528), ennemi(5, 13, 2969, 528),
    ennemi(5, 13, 89, 768), ennemi(5, 13, 409, 768), ennemi(5, 13, 729, 768),
    ennemi(5, 13, 1049, 768), ennemi(5, 13, 1369, 768), ennemi(5, 13, 1689, 768),
    ennemi(5, 13, 2009, 768),
    ennemi(5, 7, 2336, 767), ennemi(5, 7, 2656, 767), ennemi(5, 7, 2976, 767),
    ennemi(5, 7, 96, 1007), ennemi(5, 7, 416, 1007), ennemi(5, 7, 736, 1007),
    ennemi(5, 7, 1056, 1007), ennemi(5, 7, 1376, 1007), ennemi(5, 7, 1696, 1007),
    ennemi(5, 7, 2016, 1007), ennemi(5, 7, 2336, 1007), ennemi(5, 7, 2656, 1007),
    ennemi(5, 7, 2976, 1007), ennemi(5, 7, 96, 1247), ennemi(5, 7, 416, 1247),
    errant(5, 2512, 512),

    // Zone 6
    quartDeCoeur(6, 21, 1432, 448, 0),
    ennemi(6, 10, 96, 48), ennemi(6, 10, 416, 48), ennemi(6, 10, 736, 48),
    ennemi(6, 10, 1056, 48), ennemi(6, 10, 1376, 48), ennemi(6, 10, 1696, 48),
    ennemi(6, 27, 96, 287), ennemi(6, 27, 416, 287),
    ennemi(6, 9, 736, 280), ennemi(6, 9, 1056, 280), ennemi(6, 9, 1376, 280),
    ennemi(6, 9, 1696, 280), ennemi(6, 9, 96, 520), ennemi(6, 9, 416, 520),
    ennemi(6, 9, 832, 520), ennemi(6, 9, 1056, 520), ennemi(6, 9, 1376, 520),
    ennemi(6, 9, 1696, 520),
    errant(6, 704, 800),

    // Zone 7, the city. The street people and the chickens are out of the
    // streets while the rain falls (curse lifted, progress 64).
    pnj(7, 46, 253, 187, 154, avancement(moins, 13)),
    pnj(7, 46, 216, 200, 154, avancement(14, plus)),
    pnj(7, 2, 552, 560, 76, vaut(Lu::abri, 0, 0)),
    pnj(7, 10, 376, 544, 79, vaut(Lu::abri, 0, 0)),
    pnj(7, 9, 1096, 320, 80, vaut(Lu::abri, 0, 0)),
    pnj(7, 11, 672, 432, 81, vaut(Lu::abri, 0, 0)),
    pnj(7, 34, 728, 488, 83, vaut(Lu::abri, 0, 0), avecObjet(invTidewhistle)),
    pnj(7, 34, 728, 488, 82, vaut(Lu::abri, 0, 0), sansObjet(invTidewhistle)),
    pnj(7, 35, 432, 224, 84, vaut(Lu::abri, 0, 0)),
    pnj(7, 36, 976, 624, 85, vaut(Lu::abri, 0, 0)),
    ennemi(7, 52, 240, 544, vaut(Lu::abri, 0, 0)),
    ennemi(7, 52, 256, 576, vaut(Lu::abri, 0, 0)),
    ennemi(7, 52, 288, 544, vaut(Lu::abri, 0, 0)),
    ennemi(7, 52, 320, 576, vaut(Lu::abri, 0, 0)),
    ennemi(7, 52, 352, 544, vaut(Lu::abri, 0, 0)),
    tireur(7, 20, 80, 720, 0),

    // Zone 8
    ennemi(8, 8, 96, 88), ennemi(8, 8, 416, 88), ennemi(8, 8, 96, 280),
    ennemi(8, 8, 512, 280), ennemi(8, 8, 96, 520), ennemi(8, 8, 416, 520),
    ennemi(8, 54, 96, 768), ennemi(8, 54, 416, 768), ennemi(8, 54, 96, 48),
    ennemi(8, 54, 416, 48),

    // Zone 9, a plain; at progress 67 its siege army instead of its enemies.
    quartDeCoeur(9, 22, 1048, 480, 0),
    quartDeCoeur(9, 23, 704, 1280, 0),
    quartDeCoeur(9, 24, 288, 1840, 0),
    ennemi(9, 46, 93, 85, avancement(67, 67)), ennemi(9, 46, 413, 85, avancement(67, 67)),
    ennemi(9, 46, 733, 85, avancement(67, 67)), ennemi(9, 46, 1053, 85, avancement(67, 67)),
    ennemi(9, 46, 93, 277, avancement(67, 67)), ennemi(9, 46, 413, 277, avancement(67, 67)),
    ennemi(9, 46, 733, 277, avancement(67, 67)), ennemi(9, 46, 1053, 277, avancement(67, 67)),
    ennemi(9, 46, 93, 517, avancement(67, 67)), ennemi(9, 46, 413, 517, avancement(67, 67)),
    ennemi(9, 46, 733, 517, avancement(67, 67)), ennemi(9, 46, 1053, 517, avancement(67, 67)),
    ennemi(9, 47, 93, 757, avancement(67, 67)), ennemi(9, 47, 413, 757, avancement(67, 67)),
    ennemi(9, 47, 733, 757, avancement(67, 67)), ennemi(9, 47, 1053, 757, avancement(67, 67)),
    ennemi(9, 47, 93, 997, avancement(67, 67)), ennemi(9, 47, 413, 997, avancement(67, 67)),
    ennemi(9, 47, 733, 997, avancement(67, 67)),
    ennemi(9, 48, 1053, 997, avancement(67, 67)),
    ennemi(9, 55, 93, 1238, avancementAutreQue(67)), ennemi(9, 55, 413, 1238, avancementAutreQue(67)),
    ennemi(9, 55, 733, 1238, avancementAutreQue(67)), ennemi(9, 55, 1053, 1238, avancementAutreQue(67)),
    ennemi(9, 55, 93, 1478, avancementAutreQue(67)), ennemi(9, 55, 413, 1478, avancementAutreQue(67)),
    ennemi(9, 55, 733, 1478, avancementAutreQue(67)), ennemi(9, 55, 1053, 1478, avancementAutreQue(67)),
    ennemi(9, 55, 93, 1718, avancementAutreQue(67)), ennemi(9, 55, 413, 1718, avancementAutreQue(67)),
    ennemi(9, 55, 733, 1718, avancementAutreQue(67)),
    ennemi(9, 54, 1056, 1728, avancementAutreQue(67)), ennemi(9, 54, 96, 48, avancementAutreQue(67)),
    ennemi(9, 54, 416, 48, avancementAutreQue(67)), ennemi(9, 54, 736, 48, avancementAutreQue(67)),
    ennemi(9, 54, 1056, 48, avancementAutreQue(67)), ennemi(9, 54, 192, 288, avancementAutreQue(67)),
    ennemi(9, 54, 512, 288, avancementAutreQue(67)), ennemi(9, 54, 832, 288, avancementAutreQue(67)),
    ennemi(9, 54, 1152, 288, avancementAutreQue(67)), ennemi(9, 54, 192, 528, avancementAutreQue(67)),
    ennemi(9, 54, 512, 528, avancementAutreQue(67)),
    errant(9, 800, 1472, avancementAutreQue(67)),

    // Zone 10
    quartDeCoeur(10, 25, 1056, 112, 0),
    ennemi(10, 12, 96, 48), ennemi(10, 12, 416, 48), ennemi(10, 12, 736, 48),
    ennemi(10, 12, 1056, 48), ennemi(10, 12, 96, 288), ennemi(10, 12, 416, 288),
    ennemi(10, 12, 736, 288), ennemi(10, 12, 1056, 288), ennemi(10, 12, 96, 528),
    ennemi(10, 12, 416, 528), ennemi(10, 12, 736, 528),
    ennemi(10, 53, 1056, 528), ennemi(10, 53, 96, 768), ennemi(10, 53, 416, 768),
    ennemi(10, 53, 816, 768),   // beside the house
    ennemi(10, 53, 1056, 768), ennemi(10, 53, 192, 48),
    ennemi(10, 53, 512, 48), ennemi(10, 53, 832, 48),
    errant(10, 960, 384),

    // Zone 11
    pnj(11, 3, 328, 272, 106),
    pnj(11, 4, 824, 256, 107),
    pnj(11, 5, 568, 432, 108),
    pnj(11, 6, 904, 544, 109),

    // Zone 12
    ennemi(12, 11, 96, 48), ennemi(12, 11, 416, 48), ennemi(12, 11, 736, 48),
    ennemi(12, 11, 1056, 48),
    ennemi(12, 56, 96, 288), ennemi(12, 56, 416, 288), ennemi(12, 56, 736, 288),
    ennemi(12, 56, 1056, 288), ennemi(12, 56, 96, 528), ennemi(12, 56, 416, 528),
    ennemi(12, 56, 736, 528), ennemi(12, 56, 1056, 528), ennemi(12, 56, 96, 768),
    ennemi(12, 56, 416, 768), ennemi(12, 56, 736, 768), ennemi(12, 56, 1056, 768),
    errant(12, 880, 688),

    // Zone 13
    pnj(13, 37, 672, 512, 116),
    pnj(13, 38, 928, 480, 117),
    pnj(13, 39, 420, 528, 118),

    // Zone 14
    quartDeCoeur(14, 26, 1312, 1024, 0),
    ennemi(14, 6, 96, 75), ennemi(14, 6, 416, 75), ennemi(14, 6, 736, 75),
    ennemi(14, 6, 1056, 75), ennemi(14, 6, 1376, 75), ennemi(14, 6, 1696, 75),
    ennemi(14, 6, 2016, 75), ennemi(14, 6, 2336, 75), ennemi(14, 6, 96, 267),
    ennemi(14, 6, 416, 267), ennemi(14, 6, 736, 267), ennemi(14, 6, 1056, 267),
    ennemi(14, 6, 1376, 267),
    ennemi(14, 5, 1696, 278), ennemi(14, 5, 2016, 278), ennemi(14, 5, 2336, 278),
    ennemi(14, 5, 96, 518), ennemi(14, 5, 416, 518), ennemi(14, 5, 736, 518),
    ennemi(14, 5, 1056, 518), ennemi(14, 5, 1376, 518), ennemi(14, 5, 1696, 518),
    ennemi(14, 5, 2016, 518), ennemi(14, 5, 2336, 518), ennemi(14, 5, 96, 758),
    ennemi(14, 44, 413, 758), ennemi(14, 44, 733, 758), ennemi(14, 44, 1053, 758),
    ennemi(14, 44, 1373, 758),
};

}  // namespace

// Hands out the table itself, not a copy, with all the zones from 1 to 14 in it, so a caller
// wanting one zone has to pick out its rows. The reference and pointers into the rows stay good
// while the program runs, because the vector is const and never grows. The vector is filled during
// static initialization, so an initializer of a global in another source file must not count on
// finding the rows there yet; reading them from a function called later is fine.
const std::vector<Ligne>& lignesDehors() { return table; }

}  // namespace population
