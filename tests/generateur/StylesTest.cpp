// Each dungeon's maps lay its own floor and walls, and no other zone lays them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "CartesGenerees.h"
#include "Styles.h"

namespace {

// How often each ground tile stands on open floor and in a wall, in one map.
struct Compte {
    std::map<int, int> libres, murs;
    std::set<int> toutes;
};

Compte compte(int zone) {
    Compte k;
    std::istringstream in(carteGeneree(zone));
    int w = 0, h = 0;
    in >> w >> h;
    for (int n = 0; n < (w / 16) * (h / 16); n++) {
        int t = 0, q[4] = {};
        in >> t >> q[0] >> q[1] >> q[2] >> q[3];
        k.toutes.insert(t);
        if (q[0] == 0 && q[1] == 0 && q[2] == 0 && q[3] == 0) k.libres[t]++;
        if (q[0] == 1 && q[1] == 1 && q[2] == 1 && q[3] == 1) k.murs[t]++;
    }
    return k;
}

int plusFrequente(const std::map<int, int>& m) {
    int t = -1, n = 0;
    for (const auto& e : m)
        if (e.second > n) t = e.first, n = e.second;
    return t;
}

TEST(Styles, EachDungeonLaysItsOwnFloorAndWalls) {
    std::map<int, const styles::Style*> aQui;
    for (const styles::Style& s : styles::styles())
        for (int t : {s.sol, s.bordure, s.mur, s.face}) {
            EXPECT_EQ(aQui.count(t), 0u) << "tile " << t << " belongs to zones " << aQui[t]->zone << " and " << s.zone;
            aQui[t] = &s;
        }
    for (int z = 15; z <= 28; z++) {
        SCOPED_TRACE("zone " + std::to_string(z));
        const styles::Style* s = styles::style(z);
        ASSERT_NE(s, nullptr);
        const Compte k = compte(z);
        const int sol = plusFrequente(k.libres), mur = plusFrequente(k.murs);
        EXPECT_TRUE(sol == s->sol || sol == s->bordure) << "most of the floor is tile " << sol;
        EXPECT_TRUE(mur == s->mur || mur == s->face) << "most of the walls are tile " << mur;
        for (const styles::Style& e : styles::styles()) {
            if (e.zone != z) continue;
            for (int t : {e.sol, e.bordure, e.mur, e.face}) EXPECT_GT(k.toutes.count(t), 0u) << "no tile " << t;
        }
    }
    for (int z = 1; z <= 71; z++) {
        const Compte k = compte(z);
        for (int t : k.toutes) {
            auto i = aQui.find(t);
            // Tile 40 is also the floor a lifted pot or stone leaves in every dungeon.
            if (i != aQui.end() && i->second->zone != z && t != 40)
                ADD_FAILURE() << "zone " << z << " lays tile " << t << " of zone " << i->second->zone;
        }
    }
}

}  // namespace
