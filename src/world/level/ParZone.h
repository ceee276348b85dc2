// The rows of one zone out of a table that lists several zones.
#ifndef PARZONE_H
#define PARZONE_H

#include <vector>

namespace niveau {

constexpr int nombreZones = 72;

// Splits `table` by zone once; the rows keep their order.
template <class Ligne>
std::vector<std::vector<Ligne>> parZone(const std::vector<Ligne>& table) {
    std::vector<std::vector<Ligne>> v(nombreZones);
    for (const Ligne& l : table)
        if (l.zone >= 0 && l.zone < nombreZones) v[l.zone].push_back(l);
    return v;
}

template <class Ligne>
const std::vector<Ligne>& deLaZone(const std::vector<std::vector<Ligne>>& v, int zone) {
    static const std::vector<Ligne> aucune;
    return zone >= 0 && zone < (int)v.size() ? v[zone] : aucune;
}

}  // namespace niveau

#endif
