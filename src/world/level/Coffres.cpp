/*
 * Keeps one fixed row per chest and hands a map load the rows of its zone. Monde::corrigeMap takes
 * them in turn, tests the row's condition against the player and writes the open or closed tile at
 * 16 times the cell, so {15, 48, 6} lands at pixel 768, 96. Nothing here remembers whether a chest
 * was opened: that answer comes from the player at each load. In the dungeon rows the first
 * argument of cleEue and coffreFait is the zone less 15, from 0 for zone 15 to 13 for zone 28, and
 * a new row must keep that step.
 */
#include "Coffres.h"

#include "Joueur.h"
#include "ParZone.h"

namespace coffres {

namespace {

using namespace gardes;

// Per dungeon: the map, compass and boss-key chests, then the small-key
// chests by flag, then the item chest (zone 20 takes its item chest before
// its small-key chest). The small-key chests stand in the rooms where the
// found-key text records their flag.
const std::vector<Coffre> table = {
    // The first land; its chest has no upper tile.
    {1, 65, 19, avecObjet(invBottes), 7, 0, true, false},
    // Zone 15
    {15, 48, 6, cleEue(0, cleCarte), texteCarte, 0, false, false},
    {15, 68, 51, cleEue(0, cleBoussole), texteBoussole, 0, false, false},
    {15, 168, 21, cleEue(0, cleBoss), texteCleBoss, 0, false, false},
    {15, 68, 6, coffreFait(0, 8), textePetiteCle, 0, false, false},
    {15, 168, 51, coffreFait(0, 9), textePetiteCle, 0, false, false},
    {15, 28, 6, coffreFait(0, 10), textePetiteCle, 0, false, false},
    {15, 188, 6, coffreFait(0, 11), textePetiteCle, 0, false, false},
    {15, 130, 7, nonNul(Lu::epee, 0), 131, 0, false, false},
    // Zone 16
    {16, 28, 6, cleEue(1, cleCarte), texteCarte, 0, false, false},
    {16, 108, 21, cleEue(1, cleBoussole), texteBoussole, 0, false, false},
    {16, 248, 33, cleEue(1, cleBoss), texteCleBoss, 0, false, false},
    // Zone 17
    {17, 88, 6, cleEue(2, cleCarte), texteCarte, 0, false, false},
    {17, 108, 6, cleEue(2, cleBoussole), texteBoussole, 0, false, false},
    {17, 48, 66, cleEue(2, cleBoss), texteCleBoss, 0, false, false},
    {17, 48, 51, coffreFait(2, 17), textePetiteCle, 0, false, false},
    {17, 88, 51, coffreFait(2, 18), textePetiteCle, 0, false, false},
    {17, 148, 96, coffreFait(2, 19), textePetiteCle, 0, false, false},
    {17, 188, 51, coffreFait(2, 20), textePetiteCle, 0, false, false},
    {17, 70, 6, avecObjet(invGants), 147, 0, false, false},
    // Zone 18
    {18, 68, 21, cleEue(3, cleCarte), texteCarte, 0, false, false},
    {18, 188, 51, cleEue(3, cleBoussole), texteBoussole, 0, false, false},
    {18, 268, 66, cleEue(3, cleBoss), texteCleBoss, 0, false, false},
    {18, 108, 36, coffreFait(3, 24), textePetiteCle, 0, false, false},
    {18, 128, 36, coffreFait(3, 25), textePetiteCle, 0, false, false},
    {18, 168, 21, coffreFait(3, 26), textePetiteCle, 0, false, false},
    {18, 208, 66, coffreFait(3, 27), textePetiteCle, 0, false, false},
    {18, 228, 51, coffreFait(3, 28), textePetiteCle, 0, false, false},
    {18, 288, 25, coffreFait(3, 29), textePetiteCle, 0, false, false},
    {18, 288, 55, coffreFait(3, 30), textePetiteCle, 0, false, false},
    {18, 228, 36, coffreFait(3, 31), textePetiteCle, 0, false, false},
    // Zone 19
    {19, 48, 6, cleEue(4, cleCarte), texteCarte, 0, false, false},
    {19, 128, 51, cleEue(4, cleBoussole), texteBoussole, 0, false, false},
    {19, 195, 51, cleEue(4, cleBoss), texteCleBoss, 0, false, false},
    {19, 8, 51, coffreFait(4, 14), textePetiteCle, 0, false, false},
    {19, 150, 63, coffreFait(4, 15), textePetiteCle, 0, false, false},
    {19, 168, 26, coffreFait(4, 16), textePetiteCle, 0, false, false},
    {19, 188, 66, coffreFait(4, 17), textePetiteCle, 0, false, false},
    {19, 108, 66, coffreFait(4, 18), textePetiteCle, 0, false, false},
    {19, 170, 17, avecObjet(invMarteau), 156, 0, false, false},
    // Zone 20
    {20, 48, 6, cleEue(5, cleCarte), texteCarte, 0, false, false},
    {20, 148, 81, cleEue(5, cleBoussole), texteBoussole, 0, false, false},
    {20, 95, 48, cleEue(5, cleBoss), texteCleBoss, 0, false, false},
    {20, 10, 19, avecObjet(invGrappin), 157, 0, false, false},
    {20, 8, 81, coffreFait(5, 2), textePetiteCle, 0, false, false},
    // Zone 21
    {21, 8, 51, cleEue(6, cleCarte), texteCarte, 0, false, false},
    {21, 68, 51, cleEue(6, cleBoussole), texteBoussole, 0, false, false},
    {21, 48, 6, cleEue(6, cleBoss), texteCleBoss, 0, false, false},
    {21, 88, 3, coffreFait(6, 18), textePetiteCle, 0, false, false},
    {21, 103, 3, coffreFait(6, 19), textePetiteCle, 0, false, false},
    {21, 128, 21, coffreFait(6, 20), textePetiteCle, 0, false, false},
    {21, 156, 21, coffreFait(6, 21), textePetiteCle, 0, false, false},
    {21, 156, 36, coffreFait(6, 22), textePetiteCle, 0, false, false},
    {21, 228, 21, coffreFait(6, 23), textePetiteCle, 0, false, false},
    {21, 248, 48, coffreFait(6, 24), textePetiteCle, 0, false, false},
    {21, 256, 50, avecObjet(invPalmes), 165, 0, false, false},
    // Zone 22
    {22, 108, 21, cleEue(7, cleCarte), texteCarte, 0, false, false},
    {22, 128, 21, cleEue(7, cleBoussole), texteBoussole, 0, false, false},
    {22, 48, 21, cleEue(7, cleBoss), texteCleBoss, 0, false, false},
    {22, 8, 21, coffreFait(7, 15), textePetiteCle, 0, false, false},
    {22, 83, 48, coffreFait(7, 16), textePetiteCle, 0, false, false},
    {22, 116, 33, coffreFait(7, 17), textePetiteCle, 0, false, false},
    {22, 148, 66, coffreFait(7, 18), textePetiteCle, 0, false, false},
    {22, 168, 81, coffreFait(7, 19), textePetiteCle, 0, false, false},
    {22, 128, 6, coffreFait(7, 20), textePetiteCle, 0, false, false},
    {22, 110, 7, coffreFait(7, 21), 167, 166, false, false},
    // Zone 23
    {23, 48, 6, cleEue(8, cleCarte), texteCarte, 0, false, false},
    {23, 128, 66, cleEue(8, cleBoussole), texteBoussole, 0, false, false},
    {23, 268, 66, cleEue(8, cleBoss), texteCleBoss, 0, false, false},
    {23, 108, 21, coffreFait(8, 15), textePetiteCle, 0, false, false},
    {23, 268, 21, coffreFait(8, 17), textePetiteCle, 0, false, false},
    {23, 348, 66, coffreFait(8, 18), textePetiteCle, 0, false, false},
    {23, 170, 52, avecObjet(invBaguetteFeu), 175, 0, false, false},
    // Zone 24
    {24, 68, 36, cleEue(9, cleCarte), texteCarte, 0, false, false},
    {24, 248, 36, cleEue(9, cleBoussole), texteBoussole, 0, false, false},
    {24, 148, 6, cleEue(9, cleBoss), texteCleBoss, 0, false, false},
    {24, 28, 6, coffreFait(9, 19), textePetiteCle, 0, false, false},
    {24, 88, 66, coffreFait(9, 20), textePetiteCle, 0, false, false},
    {24, 148, 36, coffreFait(9, 21), textePetiteCle, 0, false, false},
    {24, 168, 3, coffreFait(9, 22), textePetiteCle, 0, false, false},
    {24, 108, 66, coffreFait(9, 23), textePetiteCle, 0, false, false},
    {24, 49, 52, avecObjet(invBaguetteGlace), 179, 0, false, false},
    // Zone 25
    {25, 48, 36, cleEue(10, cleCarte), texteCarte, 0, false, false},
    {25, 168, 6, cleEue(10, cleBoussole), texteBoussole, 0, false, false},
    {25, 208, 111, cleEue(10, cleBoss), texteCleBoss, 0, false, false},
    {25, 125, 51, coffreFait(10, 15), textePetiteCle, 0, false, false},
    {25, 132, 51, coffreFait(10, 16), textePetiteCle, 0, false, false},
    {25, 8, 66, coffreFait(10, 17), textePetiteCle, 0, false, false},
    {25, 188, 96, coffreFait(10, 18), textePetiteCle, 0, false, false},
    {25, 228, 21, coffreFait(10, 19), textePetiteCle, 0, false, false},
    {25, 129, 21, entre(Lu::bouclier, 0, 3, plus), 180, 0, false, false},
    // Zone 26
    {26, 88, 6, cleEue(11, cleCarte), texteCarte, 0, false, false},
    {26, 168, 36, cleEue(11, cleBoussole), texteBoussole, 0, false, false},
    {26, 228, 21, cleEue(11, cleBoss), texteCleBoss, 0, false, false},
    {26, 8, 36, coffreFait(11, 19), textePetiteCle, 0, false, false},
    {26, 48, 6, coffreFait(11, 20), textePetiteCle, 0, false, false},
    {26, 68, 81, coffreFait(11, 21), textePetiteCle, 0, false, false},
    {26, 128, 51, coffreFait(11, 22), textePetiteCle, 0, false, false},
    {26, 328, 21, coffreFait(11, 23), textePetiteCle, 0, false, false},
    {26, 69, 64, coffreFait(11, 25), 167, 166, false, false},
    {26, 304, 49, avecObjet(invBottes), 7, 0, false, true},
    // Zone 27
    {27, 108, 6, cleEue(12, cleCarte), texteCarte, 0, false, false},
    {27, 48, 81, cleEue(12, cleBoussole), texteBoussole, 0, false, false},
    {27, 8, 6, cleEue(12, cleBoss), texteCleBoss, 0, false, false},
    {27, 8, 66, coffreFait(12, 12), textePetiteCle, 0, false, false},
    {27, 68, 126, coffreFait(12, 13), textePetiteCle, 0, false, false},
    {27, 28, 6, coffreFait(12, 14), textePetiteCle, 0, false, false},
    {27, 148, 81, coffreFait(12, 15), textePetiteCle, 0, false, false},
    {27, 29, 36, vaut(Lu::objet, invArc, 5), 194, 0, false, false},
    // Zone 28
    {28, 28, 6, cleEue(13, cleCarte), texteCarte, 0, false, false},
    {28, 108, 66, cleEue(13, cleBoussole), texteBoussole, 0, false, false},
    {28, 148, 36, cleEue(13, cleBoss), texteCleBoss, 0, false, false},
    {28, 68, 6, coffreFait(13, 7), textePetiteCle, 0, false, false},
    {28, 188, 36, coffreFait(13, 9), textePetiteCle, 0, false, false},
    // Caves and houses
    {29, 9, 37, nonNul(Lu::bouclier, 0), 225, 0, false, false},
    {32, 9, 5, avecObjet(invTidewhistle), 229, 0, false, false},
    {35, 9, 5, avecObjet(invLanterne), 230, 0, false, false},
    {36, 9, 5, avecObjet(invMasque), 231, 0, false, false},
    {41, 9, 19, nonNul(Lu::bouteille, 2), 46, 0, false, false},
    {42, 9, 5, vaut(Lu::objet, invGants, 2), 240, 0, false, false},
    {53, 4, 2, nonNul(Lu::bouteille, 1), 46, 0, false, false},
};

}  // namespace

// The two last fields and the second text change what corrigeMap does with a row. In zone 22, the
// chest at 110, 7 holds text 166 while the tunic level is 1 and 167 at other levels, until its
// flag is set. The boots have two rows: once they are owned, the chest of zone 1 is written open
// with its upper tile set to 0, while that of zone 26 is not written at all, since fermeSeul is
// true. Without the boots both are written closed, with text 7.
const std::vector<Coffre>& coffres(int zone) {
    // The rows are grouped once, at the first call, and the grouping is kept for the rest of the
    // run. It holds copies of the rows, not references to table. That first call must come after
    // table has been built: a call made while another file's globals are still being initialised
    // could find it empty, and the empty grouping would then stay. The initialisation of a local
    // static is itself guarded by the language, so two first calls at once would still build it a
    // single time.
    static const std::vector<std::vector<Coffre>> v = niveau::parZone(table);
    // The caller gets a reference and loops over it after this function has returned, which is why
    // v is static: a plain local would be destroyed before corrigeMap read its first row. For zone
    // 28 the loop sees five rows, for zone 16 three and for zone 53 one. corrigeMap leaves early
    // for a zone below 0 or above 53, so a row added for a higher zone has no effect on the map
    // until that bound is raised too.
    return niveau::deLaZone(v, zone);
}

}  // namespace coffres
