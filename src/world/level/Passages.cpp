/*
 * Collects, for one zone, the passages scattered over the switch, door, lock, crack and boss-room
 * tables into two lists built afresh on each call. passagesFermes filters rows by zone and turns
 * lock and crack directions into passage types. passagesOuverts works from pixel positions of
 * doors, which it first converts to the tile cell of the doorway below. The two meet at a boss
 * room whose entrance carries a boss lock: that cell goes in the shut list, so it is held back
 * from the open one. Neither list removes duplicates, so two rows that open the same doorway give
 * it twice.
 */
#include "Passages.h"

#include "Fissures.h"
#include "Interrupteurs.h"
#include "Portes.h"
#include "SallesBoss.h"

namespace niveau {

namespace {

// The bottom-wall doorway below the door whose upper-left tile is p.
Passage sousLaPorte(Point p) { return {p.x / 16, (p.y + 32) / 16, passagePorteH}; }

// Matches on zone and cell alone; the passage type of q plays no part. The lock's anchor has to be
// the very cell sousLaPorte computes: a door whose upper-left pixel is (320, 64) gives column 320
// / 16 = 20 and row (64 + 32) / 16 = 6, so only a boss lock anchored at (20, 6) in this zone
// counts.
bool porteDeBossSur(int zone, const Passage& q) {
    for (const PorteVerrouillee& p : portesVerrouillees())
        if (p.zone == zone && p.genre == Verrou::boss && p.ancre.c == q.c && p.ancre.r == q.r) return true;
    return false;
}

}  // namespace

std::vector<Passage> passagesFermes(int zone) {
    std::vector<Passage> v;
    // A switch row has two passage slots, and an unused one holds type -1; the test on the type
    // keeps such a slot from being listed as a door at cell (0, 0).
    for (const Interrupteur& i : interrupteurs())
        if (i.zone == zone)
            for (const Passage& p : i.passages)
                if (p.type >= 0) v.push_back(p);
    for (const RegleDePorte& r : reglesDePortes())
        if (r.zone == zone && r.passage.type >= 0) v.push_back(r.passage);
    for (const PorteVerrouillee& p : portesVerrouillees()) {
        if (p.zone != zone) continue;
        // Only left and right locks stand in side walls and take the vertical type. Every other
        // kind, the boss lock included, falls to the horizontal one, so a new side-wall kind must
        // be added to this test.
        const bool cote = p.genre == Verrou::gauche || p.genre == Verrou::droite;
        v.push_back({p.ancre.c, p.ancre.r, cote ? passagePorteV : passagePorteH});
    }
    for (const FissureNiveau& f : fissures()) {
        // A floor crack has no wall direction, and without this skip it would fall through to the
        // horizontal wall type below.
        if (f.zone != zone || f.genre == Fissure::sol) continue;
        const bool cote = f.genre == Fissure::gauche || f.genre == Fissure::droite;
        v.push_back({f.ancre.c, f.ancre.r, cote ? passageFissureV : passageFissureH});
    }
    // salleBoss gives a null pointer when there is no room to read, so the exits are walked only
    // behind this test.
    if (const SalleBoss* s = salleBoss(zone))
        for (const Passage& p : s->sorties)
            if (p.type >= 0) v.push_back(p);
    if (zone == zoneAntichambre) v.push_back(porteAntichambre);
    if (zone == zoneBascule) v.push_back(porteNordBascule);
    return v;
}

std::vector<Passage> passagesOuverts(int zone) {
    std::vector<Passage> v;
    // A boss room entered through the boss door itself is shut until the boss key opens it.
    if (const SalleBoss* s = salleBoss(zone))
        if (!porteDeBossSur(zone, sousLaPorte(s->porte))) v.push_back(sousLaPorte(s->porte));
    if (zone == zoneGardien) v.push_back(sousLaPorte(porteGardien));
    if (zone == zoneBascule) v.push_back(porteCoteBascule);
    return v;
}

}  // namespace niveau
