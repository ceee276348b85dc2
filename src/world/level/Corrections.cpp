#include "Corrections.h"

#include "ParZone.h"

namespace corrections {

namespace {

const std::vector<CleAuSol> tableCles = {
    {20, 256, 864, 1},
    {20, 368, 48, 3},
    {20, 2112, 624, 9},
    {20, 2192, 1392, 10},
};

}  // namespace

const std::vector<CleAuSol>& cles(int zone) {
    static const std::vector<std::vector<CleAuSol>> v = niveau::parZone(tableCles);
    return niveau::deLaZone(v, zone);
}

}  // namespace corrections
