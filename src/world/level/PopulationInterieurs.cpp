// Caves (29 to 43) and houses (44 to 71): their people, shops, the chest game
// and the few cave enemies. A shop lays each good at y 80 with its price
// question in the counter cell below it; the keeper stands behind.
#include "Population.h"

#include "Joueur.h"
#include "Objet.h"

namespace population {

namespace {

// The sheltering people of the city, in while the rain falls.
constexpr Garde abrite = vaut(Lu::abri, 0, 1);

// Rows that put the same person on the same spot have guards that never overlap, so a change to
// one range means checking its neighbours. In house 55, person 25 has rows for up to 9, 10 to 11,
// 12, 13, 14, 15 to 64, 65, and 66 onwards; 65 is split again by the melody, 355 at 0 and 358 at
// 1. Where a row has two guards, both must hold: in house 48, progress 8 without the bombs gives
// 306, with them 307. A good and its question share their x, like the heart at (80, 80) and the
// cell (80, 96), so move both together.
const std::vector<Ligne> table = {
    // Caves
    pnj(30, 16, 144, 72, 227, vaut(Lu::magieMax, 0, 32)),
    quartDeCoeur(31, 27, 152, 64, 1),
    pnj(39, 48, 144, 72, 232),
    // The two swimmers keep to the cave's pool.
    ennemi(41, 21, 448, 320), ennemi(41, 21, 480, 320),
    ennemi(41, 37, 80, 70), ennemi(41, 37, 544, 70), ennemi(41, 37, 720, 70),
    ennemi(41, 39, 1036, 71),
    ennemi(41, 38, 77, 311), ennemi(41, 38, 397, 311),
    pnj(43, 49, 192, 96, 241),
    pnj(43, 50, 112, 96, 242),

    // House 44: who is home depends on the story.
    objet(44, objCoeur, 64, 188),
    objet(44, objCoeur, 80, 188),
    pnj(44, 47, 152, 96, 245, avancement(1, 1)),
    pnj(44, 47, 152, 96, 250, avancement(2, 2), sansCristal(0)),
    pnj(44, 47, 152, 96, 251, avancement(2, 2), avecCristal(0)),
    pnj(44, 47, 152, 96, 250, avancement(3, 63)),
    pnj(44, 47, 120, 80, 272, avancement(64, 66)),
    pnj(44, 47, 120, 80, 274, avancement(67, 69)),
    pnj(44, 15, 184, 80, 259, avancement(64, 66)),
    pnj(44, 15, 184, 80, 273, avancement(67, 67)),
    pnj(44, 15, 184, 80, 276, avancement(68, 68)),
    pnj(44, 15, 184, 80, 282, avancement(69, 69)),

    pnj(45, 32, 144, 80, 283),
    pnj(46, 43, 192, 128, 298, avecObjet(invBombes)),

    // House 47, the chest game: its keeper is the house's only person.
    // Row by row from the top, left to right.
    sol(47, 96, 96, 304, 1, coeurPris(28)),
    sol(47, 128, 96, 304, 1, coeurPris(28)),
    sol(47, 160, 96, 304, 1, coeurPris(28)),
    sol(47, 96, 128, 304, 1, coeurPris(28)),
    sol(47, 128, 128, 304, 1, coeurPris(28)),
    sol(47, 160, 128, 304, 1, coeurPris(28)),
    sol(47, 96, 160, 304, 1, coeurPris(28)),
    sol(47, 128, 160, 304, 1, coeurPris(28)),
    sol(47, 160, 160, 304, 1, coeurPris(28)),
    sol(47, 96, 96, 303, 1, coeurAbsent(28)),
    sol(47, 128, 96, 303, 1, coeurAbsent(28)),
    sol(47, 160, 96, 303, 1, coeurAbsent(28)),
    sol(47, 96, 128, 303, 1, coeurAbsent(28)),
    sol(47, 128, 128, 303, 1, coeurAbsent(28)),
    sol(47, 160, 128, 303, 1, coeurAbsent(28)),
    sol(47, 96, 160, 303, 1, coeurAbsent(28)),
    sol(47, 128, 160, 303, 1, coeurAbsent(28)),
    sol(47, 160, 160, 303, 1, coeurAbsent(28)),
    contenu(47, 96, 96, 303, coeurAbsent(28)),
    contenu(47, 128, 96, 303, coeurAbsent(28)),
    contenu(47, 160, 96, 303, coeurAbsent(28)),
    contenu(47, 96, 128, 303, coeurAbsent(28)),
    contenu(47, 128, 128, 303, coeurAbsent(28)),
    contenu(47, 160, 128, 303, coeurAbsent(28)),
    contenu(47, 96, 160, 303, coeurAbsent(28)),
    contenu(47, 128, 160, 303, coeurAbsent(28)),
    contenu(47, 160, 160, 303, coeurAbsent(28)),
    pnj(47, 20, 224, 176, 299, coeurPris(28)),
    pnj(47, 20, 224, 176, 300, coeurAbsent(28)),

    pnj(48, 14, 384, 64, 306, avancement(6, plus), sansObjet(invBombes)),
    pnj(48, 14, 384, 64, 307, avancement(moins, 5)),
    pnj(48, 14, 384, 64, 307, avancement(6, plus), avecObjet(invBombes)),
    pnj(48, 18, 128, 64, 0),
    contenu(48, 128, 96, 305),
    objet(48, objRubis1, 320, 192),
    objet(48, objRubis1, 64, 112),

    pnj(49, 51, 472, 64, 309, avancement(7, 7)),
    pnj(49, 51, 472, 64, 308, avancementAutreQue(7)),

    objet(50, objCoeur, 80, 80),
    contenu(50, 80, 96, 313),
    objet(50, objPetiteMagie, 128, 80),
    contenu(50, 128, 96, 316),
    objet(50, objGrandeMagie, 176, 80),
    contenu(50, 176, 96, 318),
    pnj(50, 12, 208, 144, 320),
    objet(51, objFleches, 112, 80),
    contenu(51, 112, 96, 321),
    objet(51, objBombe, 160, 80),
    contenu(51, 160, 96, 323),
    pnj(51, 10, 208, 144, 320),
    // Shared with houses 56 and 70.
    pnj(52, 17, 151, 112, 327),

    pnj(53, 19, 208, 264, 340),
    pnj(53, 18, 128, 64, 305),
    contenu(53, 128, 96, 305),
    objet(53, objRubis1, 64, 432),
    objet(53, objRubis5, 240, 32),
    pnj(53, 11, 80, 384, 81, abrite),
    pnj(53, 35, 224, 416, 84, abrite),
    pnj(53, 36, 144, 144, 85, abrite),

    pnj(54, 52, 144, 80, 343),

    pnj(55, 25, 464, 96, 50, avancement(10, 11)),
    pnj(55, 25, 464, 96, 50, avancement(15, 64)),
    pnj(55, 25, 464, 96, 349, avancement(12, 12)),
    pnj(55, 25, 464, 96, 354, avancement(13, 13)),
    pnj(55, 25, 464, 96, 355, avancement(65, 65), vaut(Lu::melodie, 1, 0)),
    pnj(55, 25, 464, 96, 358, avancement(65, 65), vaut(Lu::melodie, 1, 1)),
    pnj(55, 25, 464, 96, 358, avancement(moins, 9)),
    pnj(55, 25, 464, 96, 358, avancement(14, 14)),
    pnj(55, 25, 464, 96, 358, avancement(66, plus)),
    pnj(55, 45, 144, 96, 359, avancement(65, 65)),
    objet(55, objRubis1, 272, 192),
    objet(55, objRubis1, 352, 192),

    objet(57, objRubis1, 224, 192),
    objet(57, objCoeur, 240, 188),
    pnj(57, 9, 200, 128, 80, abrite),

    pnj(58, 34, 176, 116, 83, abrite, avecObjet(invTidewhistle)),
    pnj(58, 34, 176, 116, 82, abrite, sansObjet(invTidewhistle)),

    objet(59, objCoeur, 80, 80),
    contenu(59, 80, 96, 313),
    objet(59, objPetiteMagie, 128, 80),
    contenu(59, 128, 96, 316),
    objet(59, objGrandeMagie, 176, 80),
    contenu(59, 176, 96, 318),
    pnj(59, 20, 208, 144, 320),
    objet(60, objFleches, 112, 80),
    contenu(60, 112, 96, 321),
    objet(60, objBombe, 160, 80),
    contenu(60, 160, 96, 323),
    pnj(60, 7, 208, 144, 320),
    pnj(61, 28, 144, 128, 360),
    pnj(62, 29, 192, 112, 362),
    pnj(63, 31, 128, 112, 365),
    pnj(64, 30, 112, 128, 367),
    objet(65, objCoeur, 80, 80),
    contenu(65, 80, 96, 313),
    objet(65, objPetiteMagie, 128, 80),
    contenu(65, 128, 96, 316),
    objet(65, objGrandeMagie, 176, 80),
    contenu(65, 176, 96, 318),
    pnj(65, 27, 208, 144, 320),
    pnj(66, 53, 160, 96, 369),
    objet(67, objCoeur, 64, 188),
    objet(67, objPetiteMagie, 80, 188),
    pnj(67, 21, 128, 80, 374),
    pnj(68, 54, 144, 112, 381),

    // House 69 sells all five goods.
    objet(69, objCoeur, 80, 80),
    contenu(69, 80, 96, 313),
    objet(69, objPetiteMagie, 112, 80),
    contenu(69, 112, 96, 316),
    objet(69, objGrandeMagie, 144, 80),
    contenu(69, 144, 96, 318),
    objet(69, objFleches, 176, 80),
    contenu(69, 176, 96, 321),
    objet(69, objBombe, 208, 80),
    contenu(69, 208, 96, 323),
    pnj(69, 7, 208, 144, 320),

    pnj(71, 55, 151, 80, 382),
};

}  // namespace

// Hands over every row with its guard untested. House 47 has both a 304 and a 303 row for each of
// its nine floor cells, told apart by coeurPris(28) and coeurAbsent(28) alone, so whoever reads
// the rows has to test the guards. The table is a namespace-scope vector filled at start-up, so
// don't call this from another file's static initialiser, which may run first. No copy is made,
// and the rows can't be changed through the reference.
const std::vector<Ligne>& lignesInterieurs() { return table; }

// The pool is given in 16-pixel cells: first column and row, then width and height. The numbers
// 27, 19, 5, 3 cover columns 27 to 31 and rows 19 to 21. The swimmers at (448, 320) and (480, 320)
// in the table fall in cells (28, 20) and (30, 20), which leaves one cell of water between them
// and each edge. Nothing in the code ties the two lists together, so if a swimmer's row moves,
// this row has to be checked with it.
const std::vector<Bassin>& bassins() {
    // Cave 41's pool, round its two swimmers.
    static const std::vector<Bassin> b = {{41, 27, 19, 5, 3}};
    // Unlike the table above, this vector is built on the first call, so it can be asked for at
    // any time, and the reference holds until the program ends.
    return b;
}

}  // namespace population
