/*
 * Translates the flags of a saved game back into what they opened on the map. For a zone,
 * Monde::corrigeMap walks the reopening rows, reads each flag in the line given by ligneDe, and
 * asks ouvreur which switch, door, crack or outdoor work owns that flag, so that the same passages
 * can be laid again. A row with its own anchor skips that search and is laid directly. The keys on
 * the ground come from a separate table, read last. The tables are constant, and only their
 * grouping by zone is built at run time.
 */
#include "Corrections.h"

#include <iterator>

#include "Fissures.h"
#include "Interrupteurs.h"
#include "ParZone.h"
#include "Portes.h"

namespace corrections {

namespace {

using namespace niveau;

// Per zone in increasing flag number, the kinds and switch writes the saved
// game replays.
const Reouverture tableReouvertures[] = {
    // The lands: the outdoor flags of row 14.
    {2, 0, 1, Marque::aucune},
    {2, 1, 3, Marque::aucune},
    {3, 2, 0, Marque::aucune},
    {5, 3, 0, Marque::aucune},
    {6, 4, 1, Marque::aucune},
    {8, 5, 1, Marque::aucune},
    {9, 6, 0, Marque::aucune},
    {10, 7, 1, Marque::aucune},
    {14, 8, 1, Marque::aucune},
    {14, 9, 1, Marque::aucune},
    // The melody finds the wall fixture of zone 14 by its tiles; the reload needs its anchor.
    {scelle.zone, scelle.drapeau, scelle.passage.type, Marque::aucune, scelle.passage},
    // Zone 15
    {15, 0, 0, Marque::aucune}, {15, 1, 1, Marque::aucune}, {15, 2, 0, Marque::aucune},
    {15, 3, 1, Marque::aucune}, {15, 4, 1, Marque::aucune}, {15, 5, 0, Marque::S},
    {15, 6, 0, Marque::S}, {15, 7, 0, Marque::S},
    // Zone 16
    {16, 0, 0, Marque::aucune}, {16, 1, 3, Marque::aucune}, {16, 2, 4, Marque::aucune},
    {16, 3, 3, Marque::aucune}, {16, 4, 0, Marque::aucune}, {16, 5, 1, Marque::aucune},
    {16, 6, 0, Marque::aucune}, {16, 7, 0, Marque::aucune}, {16, 8, 0, Marque::aucune},
    {16, 9, 1, Marque::L}, {16, 10, 0, Marque::L}, {16, 11, 0, Marque::S},
    {16, 12, 0, Marque::S}, {16, 13, 1, Marque::S}, {16, 14, 1, Marque::S},
    {16, 15, 1, Marque::S}, {16, 16, 0, Marque::S}, {16, 17, 1, Marque::S},
    {16, 18, 0, Marque::S}, {16, 19, 0, Marque::S}, {16, 20, 1, Marque::S},
    {16, 21, 1, Marque::S}, {16, 22, -1, Marque::S}, {16, 23, -1, Marque::S},
    {16, 24, -1, Marque::S},
    // Zone 17
    {17, 0, 0, Marque::aucune}, {17, 1, 4, Marque::aucune}, {17, 2, 3, Marque::aucune},
    {17, 3, 4, Marque::aucune}, {17, 4, 8, Marque::aucune}, {17, 5, 3, Marque::aucune},
    {17, 6, 4, Marque::aucune}, {17, 7, 4, Marque::aucune}, {17, 8, 0, Marque::aucune},
    {17, 9, 0, Marque::aucune}, {17, 10, 0, Marque::aucune}, {17, 11, 0, Marque::aucune},
    {17, 12, 0, Marque::S}, {17, 13, 1, Marque::S}, {17, 14, 1, Marque::S},
    {17, 15, 0, Marque::S}, {17, 16, 1, Marque::S},
    // Zone 18
    {18, 0, 0, Marque::aucune}, {18, 1, 1, Marque::aucune}, {18, 2, 1, Marque::aucune},
    {18, 3, 0, Marque::aucune}, {18, 4, 1, Marque::aucune}, {18, 5, 1, Marque::aucune},
    {18, 6, 0, Marque::aucune}, {18, 7, 0, Marque::aucune}, {18, 8, 1, Marque::aucune},
    {18, 9, 8, Marque::aucune}, {18, 10, 4, Marque::aucune}, {18, 11, 4, Marque::aucune},
    {18, 12, 1, Marque::S}, {18, 13, 0, Marque::S}, {18, 14, 0, Marque::S},
    {18, 15, 0, Marque::S}, {18, 16, 1, Marque::S}, {18, 17, 1, Marque::S},
    {18, 18, 1, Marque::S}, {18, 19, 1, Marque::S}, {18, 20, 0, Marque::S},
    {18, 21, 1, Marque::S}, {18, 22, 0, Marque::S}, {18, 23, -1, Marque::S},
    // Zone 19
    {19, 0, 0, Marque::aucune}, {19, 1, 3, Marque::aucune}, {19, 2, 0, Marque::aucune},
    {19, 3, 0, Marque::aucune}, {19, 4, 0, Marque::aucune}, {19, 5, 1, Marque::aucune},
    {19, 6, 1, Marque::aucune}, {19, 7, 0, Marque::S}, {19, 8, 1, Marque::L},
    {19, 9, 0, Marque::S}, {19, 10, 0, Marque::S}, {19, 11, 0, Marque::S},
    {19, 12, 1, Marque::S}, {19, 13, 1, Marque::S},
    // Zone 20
    {20, 0, 0, Marque::aucune}, {20, 15, 0, Marque::aucune}, {20, 16, 1, Marque::aucune},
    {20, 17, 1, Marque::aucune}, {20, 18, 0, Marque::aucune}, {20, 19, 1, Marque::aucune},
    {20, 20, 1, Marque::aucune}, {20, 21, 0, Marque::aucune}, {20, 22, 0, Marque::aucune},
    {20, 23, 1, Marque::aucune}, {20, 24, 1, Marque::aucune}, {20, 25, 0, Marque::aucune},
    {20, 26, 1, Marque::aucune}, {20, 27, 1, Marque::aucune}, {20, 28, 0, Marque::aucune},
    {20, 29, 3, Marque::aucune}, {20, 30, 3, Marque::aucune}, {20, 31, 3, Marque::aucune},
    {20, 32, 3, Marque::aucune},
    // Zone 21
    {21, 0, 0, Marque::aucune}, {21, 1, 0, Marque::S}, {21, 2, 1, Marque::S},
    {21, 3, 1, Marque::S}, {21, 4, 0, Marque::S}, {21, 5, 1, Marque::S},
    {21, 6, 0, Marque::S}, {21, 7, 0, Marque::S}, {21, 8, 0, Marque::S},
    {21, 9, 0, Marque::S}, {21, 10, 1, Marque::S}, {21, 11, 0, Marque::aucune},
    {21, 12, 0, Marque::aucune}, {21, 13, 1, Marque::aucune}, {21, 14, 1, Marque::aucune},
    {21, 15, 1, Marque::aucune}, {21, 16, 0, Marque::aucune}, {21, 17, 1, Marque::aucune},
    // Zone 22
    {22, 0, 0, Marque::aucune}, {22, 1, 4, Marque::aucune}, {22, 2, 4, Marque::aucune},
    {22, 3, 3, Marque::aucune}, {22, 4, 0, Marque::aucune}, {22, 5, 1, Marque::aucune},
    {22, 6, 1, Marque::aucune}, {22, 7, 1, Marque::aucune}, {22, 8, 1, Marque::aucune},
    {22, 9, 0, Marque::aucune}, {22, 10, 0, Marque::S}, {22, 11, 1, Marque::S},
    {22, 12, 0, Marque::S}, {22, 13, 0, Marque::S}, {22, 14, 0, Marque::L},
    // Zone 23
    {23, 0, 0, Marque::aucune}, {23, 1, 3, Marque::aucune}, {23, 2, 3, Marque::aucune},
    {23, 3, 8, Marque::aucune}, {23, 4, 3, Marque::aucune}, {23, 5, 3, Marque::aucune},
    {23, 6, 0, Marque::S}, {23, 7, 1, Marque::S}, {23, 8, 1, Marque::S},
    {23, 9, 1, Marque::S}, {23, 10, 1, Marque::S}, {23, 11, 0, Marque::aucune},
    {23, 12, 1, Marque::aucune}, {23, 13, 1, Marque::aucune}, {23, 14, 0, Marque::aucune},
    // Zone 24
    {24, 0, 0, Marque::aucune}, {24, 1, 8, Marque::aucune}, {24, 2, 8, Marque::aucune},
    {24, 3, 3, Marque::aucune}, {24, 4, 4, Marque::aucune}, {24, 5, 1, Marque::aucune},
    {24, 6, 1, Marque::aucune}, {24, 7, 1, Marque::aucune}, {24, 8, 1, Marque::aucune},
    {24, 9, 1, Marque::aucune}, {24, 10, 1, Marque::S}, {24, 11, 0, Marque::S},
    {24, 12, 0, Marque::S}, {24, 13, 1, Marque::L}, {24, 14, 0, Marque::S},
    {24, 15, 0, Marque::S}, {24, 16, 1, Marque::S}, {24, 17, 1, Marque::S},
    {24, 18, 1, Marque::S},
    // Zone 25
    {25, 0, 0, Marque::aucune}, {25, 1, 3, Marque::aucune}, {25, 2, 4, Marque::aucune},
    {25, 3, 4, Marque::aucune}, {25, 4, 4, Marque::aucune}, {25, 5, 0, Marque::aucune},
    {25, 6, 1, Marque::aucune}, {25, 7, 0, Marque::aucune}, {25, 8, 0, Marque::aucune},
    {25, 9, 0, Marque::aucune}, {25, 10, 0, Marque::S}, {25, 11, 0, Marque::L},
    {25, 12, 0, Marque::S}, {25, 13, 0, Marque::S}, {25, 14, 0, Marque::S},
    // Zone 26
    {26, 0, 0, Marque::aucune}, {26, 1, 3, Marque::aucune}, {26, 2, 0, Marque::S},
    {26, 3, 0, Marque::S}, {26, 4, 0, Marque::S}, {26, 5, 1, Marque::S},
    {26, 6, 1, Marque::S}, {26, 7, 0, Marque::S}, {26, 8, 0, Marque::S},
    {26, 9, 1, Marque::S}, {26, 10, 0, Marque::S}, {26, 11, 0, Marque::S},
    {26, 12, 0, Marque::S}, {26, 13, 1, Marque::S}, {26, 14, 0, Marque::aucune},
    {26, 15, 1, Marque::aucune}, {26, 16, 1, Marque::aucune}, {26, 17, 0, Marque::aucune},
    {26, 18, 0, Marque::aucune},
    // Zone 27
    {27, 0, 0, Marque::aucune}, {27, 1, 4, Marque::aucune}, {27, 2, 4, Marque::aucune},
    {27, 3, 4, Marque::aucune}, {27, 4, 1, Marque::aucune}, {27, 5, 0, Marque::aucune},
    {27, 6, 0, Marque::aucune}, {27, 7, 1, Marque::aucune}, {27, 8, 0, Marque::S},
    {27, 9, 0, Marque::S}, {27, 10, 1, Marque::S}, {27, 11, 1, Marque::S},
    // Zone 28
    {28, 0, 0, Marque::aucune}, {28, 1, 1, Marque::S}, {28, 2, 1, Marque::S},
    {28, 3, 1, Marque::S}, {28, 4, 0, Marque::aucune}, {28, 5, 1, Marque::aucune},
    {28, 6, 1, Marque::aucune},
    // Zone 23's doorway is open at every load.
    {23, -1, 0, Marque::aucune, {169, 15, passagePorteH}},
    // Zone 45's doorway, once the three rare wanderers are in the bestiary.
    {45, -1, 0, Marque::aucune, {29, 0, passagePorteH},
     {gardes::nonNul(gardes::Lu::ennemiVu, 19), gardes::nonNul(gardes::Lu::ennemiVu, 24),
      gardes::nonNul(gardes::Lu::ennemiVu, 35)}},
};

// Zone, x, y and flag. The position is in pixels, handed unchanged to ajouteObjet, whereas the
// chests are given in cells: 256, 864 is cell 16, 54. corrigeMap reads the flag in line zone - 15,
// here 5, and lays the key while it is 0. It does not go through ligneDe, so a row for a zone
// below 15 would ask for a negative line. The flags 1, 3, 9 and 10 are apart from those of zone
// 20's reopenings, 0 and 15 to 32.
const std::vector<CleAuSol> tableCles = {
    {20, 256, 864, 1},
    {20, 368, 48, 3},
    {20, 2112, 624, 9},
    {20, 2192, 1392, 10},
};

}  // namespace

// corrigeMap needs the flag set and all the row's conditions true. A flag of -1 skips the flag
// test: zone 23's last row has no condition either, so it applies at every load, while zone 45's
// waits for its three. corrigeMap doesn't read the third number; the kind it lays comes from the
// row's anchor or from ouvreur.
const std::vector<Reouverture>& reouvertures(int zone) {
    // parZone is given a vector, so the plain array is copied into a temporary one, once, at the
    // first call.
    static const std::vector<std::vector<Reouverture>> v =
        niveau::parZone(std::vector<Reouverture>(std::begin(tableReouvertures), std::end(tableReouvertures)));
    return niveau::deLaZone(v, zone);
}

// The zones below 15 share one line, so a flag number must be unique across all of them, not just
// within its zone: the table gives 0 and 1 to zone 2, 2 to zone 3, and so on. From 15 up, numbers
// may repeat between zones, as 0 does. Zone 45 gets a line here too, but its row has no flag and
// so never reads it.
int ligneDe(int zone) { return zone < 15 ? ligneDehors : ligneDonjon(zone); }

// Searches the lists in a fixed order and stops at the first match on zone and flag. If two lists
// held the same pair, the later one would be hidden. With no match, o comes back as it was
// constructed, so the defaults of Ouvreur have to mean that nothing was found.
Ouvreur ouvreur(int zone, int drapeau) {
    Ouvreur o;
    for (const Interrupteur& i : interrupteurs())
        if (i.zone == zone && i.drapeau == drapeau) {
            o.trouve = true;
            // A switch can open two passages. corrigeMap passes over one whose type is negative,
            // yet still redraws the switch.
            o.passages[0] = i.passages[0];
            o.passages[1] = i.passages[1];
            // The result points into the list and does not copy the entry, so the list must
            // outlive it. The same goes for the door, crack and rock below.
            o.interrupteur = &i;
            return o;
        }
    for (const PorteVerrouillee& p : portesVerrouillees())
        if (p.zone == zone && p.drapeau == drapeau) {
            // A door stores its side, not a passage type. Left and right give the vertical type,
            // the other sides the horizontal one.
            const bool cote = p.genre == Verrou::gauche || p.genre == Verrou::droite;
            o.trouve = true;
            o.passages[0] = {p.ancre.c, p.ancre.r, cote ? passagePorteV : passagePorteH};
            o.porte = &p;
            return o;
        }
    for (const FissureNiveau& f : fissures())
        if (f.zone == zone && f.drapeau == drapeau) {
            o.trouve = true;
            // A floor crack becomes a hole, one in the top or bottom wall a horizontal passage,
            // and what remains a vertical one.
            const int type = f.genre == Fissure::sol                               ? passageTrou
                             : f.genre == Fissure::haut || f.genre == Fissure::bas ? passageFissureH
                                                                                    : passageFissureV;
            o.passages[0] = {f.ancre.c, f.ancre.r, type};
            o.fissure = &f;
            return o;
        }
    // Rocks and the barrier are searched for the lands only. A dungeon flag that matched nothing
    // above goes straight to the final return.
    if (zone < 15) {
        for (const Ouvrage& r : rochers())
            if (r.zone == zone && r.drapeau == drapeau) {
                o.trouve = true;
                o.passages[0] = r.passage;
                o.ouvrage = &r;
                return o;
            }
        // The barrier is a single object, tested once after the rocks. A match falls through to
        // the return below.
        if (barriere.zone == zone && barriere.drapeau == drapeau) {
            o.trouve = true;
            o.passages[0] = barriere.passage;
            o.ouvrage = &barriere;
        }
    }
    return o;
}

// Called for each zone that corrigeMap corrects, though only zone 20 has rows, four of them. The
// grouping is static for the same reason as in reouvertures: the caller loops over a reference.
const std::vector<CleAuSol>& cles(int zone) {
    static const std::vector<std::vector<CleAuSol>> v = niveau::parZone(tableCles);
    return niveau::deLaZone(v, zone);
}

}  // namespace corrections
