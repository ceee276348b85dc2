/*
 * Holds the story as a constant table that Solveur::parcourt plays from the first row to the last.
 * Small helpers turn sword levels, graal counts, the mask and keys into Borne values, and the same
 * kind of value serves as a need, a gain or a gate. For each row the solver tests the needs, tries
 * the gates one by one, walks to the place, does the deed, then checks the text and the gains.
 * Each row starts from the place and records left by the rows before it, so the order of the rows
 * is part of the data. Gains a row fails to bring are handed over all the same, so later rows can
 * still be tried.
 */
#include "Route.h"

#include "Joueur.h"
#include "Objet.h"

namespace carto {

namespace {

// A floor on the sword's level, so a better sword still meets an earlier row's bound. The rows
// climb one level at a time: 1 from the first temple's chest, 2 from the princess, then 3, 4 and 5
// from the three fairies. Each fairy's row needs the level just before the one it gives.
const Borne epee(int n) { return auMoins(Champ::epee, n); }
// A floor like the sword's. The rows ask for 1 after the first cave and for 3 after Wenmar Temple,
// with no row for 2 in between.
const Borne bouclier(int n) { return auMoins(Champ::bouclier, n); }
// Used once, with 2, as the gain of Ilvara Temple's chest. As with the other gains, parcourt tests
// this bound after the deed and passes the same bound to donne when it does not hold.
const Borne tunique(int n) { return auMoins(Champ::tunique, n); }
// Counts the graals instead of naming one, with n as both ends of the range, so it asks for that
// number and no other. cristal(i) names a single graal, counted from 0. The fifth graal's row asks
// for nCristaux(4): by then the rows have given cristal(0) to cristal(3), and the deed itself adds
// cristal(4).
const Borne nCristaux(int n) { return {Champ::cristaux, 0, 0, n, n}; }
// One exact level of the mask, where objet(invMasque) serves for simply having it. Level 1 comes
// from the cave's chest, and the fight with Vrak-Taven turns it into 2. From then on masque(1) no
// longer holds, so a row that needs it must stand before that fight. In combat the hero changes
// form against the last boss only from level 2 on.
const Borne masque(int niveau) { return {Champ::objet, invMasque, 0, niveau, niveau}; }
// An exact level of the bow, used for the golden bow at 5. The bow the captive gives earlier is
// written with objet(invArc, 2) instead.
const Borne arc(int niveau) { return {Champ::objet, invArc, 0, niveau, niveau}; }
// Takes the zone's number and turns it into the dungeon's index, which counts from 0 at zone 15:
// cleBoss(16) asks for the key of index 1, cleBoss(28) for that of index 13. Nothing checks the
// range here, so only zones 15 to 28 make sense. The leading :: is needed because this function
// has the same name as the key constant and would hide it.
const Borne cleBoss(int zone) { return cle(zone - 15, ::cleBoss); }

}  // namespace

// What x and y mean depends on the action. For coffre and lire they are cells of 16 pixels: the
// first chest, at cell (9, 37), is opened from y = 16 * 37 + 8 = 600 with x at 136 or 144. For
// arriver, parler, ramasser and vaincre they are pixels, and for parler and ramasser the nearest
// match of the id is taken. The actions nettoyer and revenants read neither, hence their zeros.
// For lire, texte must also be what the cell contains, or the sign counts as missing; elsewhere a
// texte of 0 skips the text check.
const std::vector<Etape>& route() {
    using A = Action;
    // One bound shared by the row that gives the bombs and the rows they gate. When the solver
    // takes this bound away to test a gate, it also shuts the rocks and cracks that blasts opened,
    // so a way blown open earlier does not pass for a way without bombs.
    const Borne bombes = objet(invBombes);
    static const std::vector<Etape> lignes = {
        // ---- the forest: the cave, Tibbo, the first temple ---------------------
        {"the first cave's chest gives the shield", 29, A::coffre, 0, 9, 37, 225, {}, {bouclier(1)}, {}},
        {"Tibbo finds the hero at the cave's mouth", 1, A::arriver, 0, 472, 208, 173, {avancement(0)},
         {avancementAuMoins(1)}, {}},
        {"Tibbo tells of the curse and the graals", 44, A::parler, 47, 152, 96, 250, {avancement(1)},
         {avancementAuMoins(2)}, {}},
        {"Bessan Temple's chest gives the sword", 15, A::coffre, 0, 130, 7, 131, {}, {epee(1)},
         {avancementAuMoins(2)}},
        {"Bessan Temple's master falls", 15, A::vaincre, 57, 1416, 280, 0, {epee(1)}, {coeur(0)}, {cleBoss(15)}},
        {"Bessan Temple's graal", 15, A::ramasser, objGraal, 1432, 96, 137, {}, {cristal(0)}, {}},
        {"Tibbo gives the world map", 44, A::parler, 47, 152, 96, 258, {avancement(2), cristal(0)},
         {avancementAuMoins(3), objet(invCarte)}, {}},

        // ---- Gavo village and its mine ------------------------------------------
        {"a villager speaks of the mine", 3, A::parler, 14, 960, 192, 47, {avancement(3)}, {avancementAuMoins(4)},
         {avancementAuMoins(3)}},
        {"a villager speaks of better days", 3, A::parler, 13, 352, 192, 49, {avancement(4)},
         {avancementAuMoins(5)}, {}},
        {"the mine's guard turns the hero away", 3, A::parler, 33, 1152, 256, 50, {avancement(5)},
         {avancementAuMoins(6)}, {}},
        {"the barman points at the mayor", 48, A::parler, 14, 384, 64, 306, {avancement(6), sansObjet(invBombes)},
         {avancementAuMoins(7)}, {}},
        {"the mayor of Gavo sells his leave", 49, A::parler, 51, 472, 64, 312, {avancement(7)},
         {avancementAuMoins(8)}, {}},
        {"the mine's guard lets the hero pass", 3, A::parler, 33, 1152, 256, 50, {avancement(8)},
         {avancementAuMoins(9)}, {}},
        {"the mine's guard steps aside", 3, A::scene, 33, 1152, 296, 0, {avancement(9)}, {avancementAuMoins(10)}, {}},
        {"Gavo Mine: the first captive hands a key", 16, A::parler, 40, 2784, 288, 135, {}, {coffre(1, 25)},
         {avancementAuMoins(9)}},
        {"Gavo Mine: the second captive hands a key", 16, A::parler, 41, 2960, 288, 135, {}, {coffre(1, 26)}, {}},
        {"Gavo Mine: the third captive hands a key", 16, A::parler, 42, 3104, 976, 135, {}, {coffre(1, 27)}, {}},
        {"Gavo Mine's master falls", 16, A::vaincre, 60, 3975, 1240, 0, {}, {coeur(1)}, {cleBoss(16)}},
        {"the miners' chief gives the bomb bag", 16, A::parler, 43, 3992, 1008, 145, {}, {bombes}, {}},

        // ---- Heskel Temple -----------------------------------------------------------
        {"Heskel Temple's chest gives the gloves", 17, A::coffre, 0, 70, 6, 147, {}, {objet(invGants)}, {bombes}},
        {"Heskel Temple's master falls", 17, A::vaincre, 62, 148, 512, 0, {}, {coeur(2)},
         {cleBoss(17), objet(invGants)}},
        {"Heskel Temple's graal", 17, A::ramasser, objGraal, 152, 336, 137, {}, {cristal(1)}, {objet(invGants)}},

        // ---- Pellim city: the mayor and the road to the north ----------------------
        {"the mayor's daughter hums", 55, A::parler, 25, 464, 96, 50, {avancement(10)}, {avancementAuMoins(11)}, {}},
        {"a gossip tells of the mayor's trouble", 54, A::parler, 52, 144, 80, 346, {avancement(11)},
         {avancementAuMoins(12)}, {}},
        {"the mayor of Pellim asks for help", 55, A::parler, 25, 464, 96, 354, {avancement(12)},
         {avancementAuMoins(13)}, {}},
        {"the road's guard hears the mayor's order", 7, A::parler, 46, 253, 187, 154, {avancement(13)},
         {avancementAuMoins(14)}, {}},
        {"the road's guard steps aside", 7, A::scene, 46, 253, 227, 0, {avancement(14)}, {avancementAuMoins(15)}, {}},

        // ---- the Haunted Mansion, first visit, away from its master's room -------
        // The road's guard stands aside from progress 14 on.
        {"the Haunted Mansion's captive gives the bow", 18, A::parler, 44, 2400, 736, 151, {sansObjet(invArc)},
         {objet(invArc, 2)}, {avancementAuMoins(14)}},

        // ---- Korvash, the Colosseum, Quillmere, Ilvara ------------------------------
        {"Korvash Temple's chest gives the hammer", 19, A::coffre, 0, 170, 17, 156, {}, {objet(invMarteau)}, {}},
        {"Korvash Temple's master falls", 19, A::vaincre, 45, 1247, 442, 0, {}, {coeur(4)},
         {cleBoss(19), objet(invMarteau)}},
        {"Korvash Temple's graal", 19, A::ramasser, objGraal, 1432, 80, 137, {coeur(4)}, {cristal(2)},
         {objet(invMarteau)}},
        {"the Colosseum's first round, read at its door", 20, A::lire, 0, 91, 77, 158, {}, {}, {}},
        {"the second round, in the arena", 20, A::lire, 0, 91, 53, 159, {}, {}, {}},
        {"the third round, by the lower west door", 20, A::lire, 0, 82, 69, 160, {}, {}, {}},
        {"the fourth round, by the lower east door", 20, A::lire, 0, 97, 69, 161, {}, {}, {}},
        {"the fifth round, by the upper west door", 20, A::lire, 0, 82, 54, 162, {}, {}, {}},
        {"the last round, by the upper east door", 20, A::lire, 0, 97, 54, 163, {}, {}, {}},
        {"the Colosseum's rest, by the way up", 20, A::lire, 0, 86, 48, 164, {}, {}, {}},
        {"the Colosseum's chest gives the Tetherline", 20, A::coffre, 0, 10, 19, 157, {}, {objet(invGrappin)}, {}},
        {"the Colosseum's champion falls", 20, A::vaincre, 40, 133, 512, 0, {}, {coeur(5)},
         {cleBoss(20), objet(invGrappin)}},
        {"Quillmere Temple's chest gives the flippers", 21, A::coffre, 0, 256, 50, 165, {}, {objet(invPalmes)}, {}},
        {"Quillmere Temple's masters fall", 21, A::vaincre, 66, 3952, 368, 0, {}, {coeur(6)},
         {cleBoss(21), objet(invPalmes)}},
        {"Quillmere Temple's graal", 21, A::ramasser, objGraal, 3992, 80, 137, {}, {cristal(3)}, {objet(invPalmes)}},
        {"Ilvara Temple's chest gives the coat of mail", 22, A::coffre, 0, 110, 7, 166, {}, {tunique(2)}, {}},
        {"Ilvara Temple's master falls", 22, A::vaincre, 28, 1424, 272, 0, {}, {coeur(7)}, {cleBoss(22)}},
        {"Ilvara Temple's graal, the fifth", 22, A::ramasser, objGraal, 1432, 80, 137, {nCristaux(4)},
         {cristal(4), avancementAuMoins(16)}, {}},
        {"the curse breaks and the villain goes free", 22, A::scene, 0, 1432, 120, 170, {avancementAuMoins(16)},
         {avancementAuMoins(63)}, {}},
        {"a voice calls the hero back", 9, A::arriver, 0, 632, 432, 171, {avancement(63)}, {avancementAuMoins(64)},
         {}},

        // ---- the Dawnbrand, the mansion's master, the Voidlament ---------------------
        {"the princess gives the Dawnbrand", 44, A::parler, 15, 184, 80, 260, {avancement(64)}, {epee(2)}, {}},
        {"the Haunted Mansion's master falls", 18, A::vaincre, 63, 4283, 272, 0, {avancementAuMoins(64)},
         {coeur(3)}, {cleBoss(18)}},
        {"the mayor's daughter names the old adventurer", 18, A::parler, 45, 4320, 32, 152, {avancement(64)},
         {avancementAuMoins(65)}, {coeur(3)}},
        {"the mayor teaches the Voidlament", 55, A::parler, 25, 464, 96, 356, {avancement(65)}, {melodie(1)}, {}},
        // The melodies are played on it: the Voidlament opens the way to the fourth cave, the
        // Wraithcall locks Vrak-Taven in the mask.
        // Its chest holds the lantern too.
        {"a cave's chest gives the Tidewhistle", 32, A::coffre, 0, 9, 5, 229, {}, {objet(invTidewhistle), objet(invLanterne)},
         {}},
        {"the fourth cave's chest gives the golden gloves", 42, A::coffre, 0, 9, 5, 240, {}, {objet(invGants, 2)},
         {bombes, objet(invTidewhistle), melodie(1)}},

        // ---- Teyl, the Skyrelle, the mask, the Wraithcall, Ossith, Wenmar -----------
        {"Teyl Temple's chest gives the fire rod", 23, A::coffre, 0, 170, 52, 175, {}, {objet(invBaguetteFeu)}, {}},
        {"Teyl Temple's master falls", 23, A::vaincre, 71, 3334, 512, 0, {}, {coeur(8)},
         {cleBoss(23), objet(invBaguetteFeu)}},
        {"Teyl Temple's fairy strengthens the sword", 23, A::parler, 16, 3344, 312, 176, {epee(2)},
         {coffre(8, 19), epee(3)}, {coeur(8)}},
        {"the old adventurer teaches the Skyrelle", 71, A::parler, 55, 151, 80, 388, {objet(invBaguetteFeu)},
         {melodie(0)}, {}},
        {"the mask lies in a cave's chest", 36, A::coffre, 0, 9, 5, 231, {}, {objet(invMasque)}, {bombes}},
        {"the keeper of the mask teaches the Wraithcall", 67, A::parler, 21, 128, 80, 377, {masque(1)},
         {melodie(2)}, {}},
        {"Ossith Temple's chest gives the ice rod", 24, A::coffre, 0, 49, 52, 179, {}, {objet(invBaguetteGlace)}, {}},
        {"Ossith Temple's master falls", 24, A::vaincre, 43, 784, 272, 0, {}, {coeur(9)},
         {cleBoss(24), objet(invBaguetteGlace)}},
        {"Ossith Temple's fairy strengthens the sword", 24, A::parler, 16, 784, 72, 176, {epee(3)},
         {coffre(9, 24), epee(4)}, {coeur(9)}},
        {"Wenmar Temple's chest gives the new shield", 25, A::coffre, 0, 129, 21, 180, {}, {bouclier(3)}, {}},
        {"Wenmar Temple's masters fall", 25, A::vaincre, 73, 3000, 120, 0, {}, {coeur(10)}, {cleBoss(25)}},
        {"Wenmar Temple's fairy gives the sword its full power", 25, A::parler, 16, 784, 1032, 176, {epee(4)},
         {coffre(10, 21), epee(5)}, {}},

        // ---- the Secret Temple, beyond the cave of zone 2 --------------------------------
        // Its way up through house 45 opens once the rare ghosts are in the bestiary.
        {"the three rare ghosts fall", 2, A::revenants, 0, 0, 0, 0, {avancementAuMoins(63)}, {revenants()}, {}},
        {"the Secret Temple's master falls", 27, A::vaincre, 76, 450, 752, 0, {}, {coeur(12)},
         {cleBoss(27), revenants()}},
        {"the Secret Temple's chest gives the golden bow", 27, A::coffre, 0, 29, 36, 194, {}, {arc(5)}, {}},

        // ---- Yorrun Temple and the siege ------------------------------------------------
        {"Vrak-Taven is locked in the mask and leaves the heart container", 26, A::vaincre, 75, 4950, 512, 183,
         {masque(1)}, {masque(2), coeur(11)}, {epee(5), objet(invMasque), melodie(2)}},
        {"the villain marches on the city", 12, A::arriver, 0, 632, 232, 193, {avancement(65), masque(2)},
         {avancementAuMoins(67)}, {}},
        {"the siege of the plain is broken", 9, A::nettoyer, 0, 0, 0, 392, {avancement(67)},
         {avancementAuMoins(68)}, {}},
        {"the princess tells the truth", 44, A::parler, 15, 184, 80, 282, {avancement(68)}, {avancementAuMoins(69)},
         {}},

        // ---- the gatekeepers of the last cave and the Destiny Tower ----------------------
        {"the monsters' gatekeeper lets Vrak-Taven pass", 43, A::parler, 49, 192, 96, 243, {masque(2)}, {}, {},
         true, true},
        {"the humans' gatekeeper lets Taven pass", 43, A::parler, 50, 112, 96, 244, {}, {}, {}, false, true},
        {"the mountain beyond the last cave", 14, A::arriver, 0, 216, 816, 0, {}, {}, {masque(2)}},
        {"the Destiny Tower's guardian falls", 28, A::vaincre, 31, 784, 1952, 0, {}, {coffre(13, 10)}, {}},
        {"the villain falls and leaves the Ulmarch", 28, A::vaincre, 50, 2374, 1728, 195, {masque(2)}, {},
         {cleBoss(28)}},
    };
    // The rows are built on the first call and live until the program ends, so the solver can keep
    // this reference while atteintSans calls route() again. Reports carry a row's index, which
    // shifts when a row is inserted above it. Gates are tried one at a time, from the start of a
    // new game, so each bound in verrous must shut the way by itself. Testing masque(2) for the
    // mountain puts the monsters' gatekeeper back in place, since his row needs that same item;
    // the humans' gatekeeper, whose row needs nothing, stays aside.
    return lignes;
}

}  // namespace carto
