/*
 * Finds a zone's rows without searching: the first call to lignes scans the three tables once and
 * records where each zone's run starts and ends. The ranges point into the tables' own storage, so
 * those vectors must not change afterwards.
 */
#include "Population.h"

namespace population {

namespace {

constexpr int derniereZone = 71;

// Each zone's rows lie together in one of the three tables.
struct Index {
    Plage plages[derniereZone + 1];
    Index() {
        for (Plage& p : plages) p = {nullptr, nullptr};
        for (const std::vector<Ligne>* t : {&lignesDehors(), &lignesDonjons(), &lignesInterieurs()}) {
            const Ligne* debut = t->data();
            const Ligne* fin = debut + t->size();
            for (const Ligne* l = debut; l < fin;) {
                const Ligne* d = l;
                while (l < fin && l->zone == d->zone) l++;
                // A second, separate run of the same zone would replace the first range and lose
                // its rows, so a zone's rows must stay adjacent. Zones out of range are ignored.
                if (d->zone >= 0 && d->zone <= derniereZone) plages[d->zone] = {d, l};
            }
        }
    }
};

}  // namespace

Plage lignes(int zone) {
    static const Index index;
    // Must come before the lookup, as the index holds ranges under the rows' own zone numbers.
    if (zone == 56 || zone == 70) zone = 52;
    if (zone < 0 || zone > derniereZone) return {nullptr, nullptr};
    return index.plages[zone];
}

bool aErrants(int zone) {
    for (int z : {2, 4, 5, 6, 9, 10, 12})
        if (z == zone) return true;
    return false;
}

}  // namespace population
