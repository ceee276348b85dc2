// The planner of tools/joueur over the shipped Teyl Temple: a hole over a
// floor below is a way down (one way: the fall sets him down under it), and
// a ready star switch, which turns the floors over under him, is stepped on
// only when it is where he goes.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Chemin.h"
#include "Depart.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Manette.h"
#include "Monde.h"
#include "Pilote.h"
#include "TestSupport.h"
#include "level/Interrupteurs.h"

namespace {

using joueur::But;
using joueur::Chemin;

But versLe(int x, int y) {
    But b;
    b.nom = "the place";
    b.vise = {x, y};
    b.ici = [x, y](int hx, int hy) { return std::abs(hx - x) <= 4 && std::abs(hy - y) <= 4; };
    return b;
}

// The steps of the path where he is set down elsewhere: stairs, a scroll, a fall.
std::vector<std::pair<joueur::Pos, joueur::Pos>> sauts(const Chemin& c) {
    std::vector<std::pair<joueur::Pos, joueur::Pos>> v;
    for (size_t i = 0; i + 1 < c.pas.size(); i++)
        if (std::abs(c.pas[i + 1].x - c.pas[i].x) + std::abs(c.pas[i + 1].y - c.pas[i].y) > 64)
            v.push_back({c.pas[i], c.pas[i + 1]});
    return v;
}

// The room whose only ways in from the temple's door are its stairs and the
// hole of the room west of it: from the door, the way down the hole, walked.
TEST(Hole, OverAFloorBelowIsAWayDownThatTheHeroWalks) {
    const joueur::Depart d{55, 23, 152, 1160, nord};
    joueur::Pilote p(test::dossierDonnees(), 1, [&d](Jeu* j, Joueur* h) { joueur::prepare(j, h, d); });
    joueur::Manette m(p);
    Joueur* h = p.heros();
    Monde* w = p.monde();
    const But b = versLe(3004, 1076);
    Chemin c;
    ASSERT_TRUE(c.planifie(p, b));
    bool chute = false;
    for (const auto& s : sauts(c)) {
        // Over the hole, his base box all hole; set down a floor's width east.
        if (s.second.x - s.first.x != 1600 || s.second.y != s.first.y) continue;
        chute = true;
        for (int dx : {0, 15})
            for (int dy : {0, 15}) EXPECT_EQ(w->murValue(s.first.x + dx, s.first.y + 8 + dy), -1);
    }
    ASSERT_TRUE(chute) << "the path falls through the hole";

    ASSERT_TRUE(m.va(b)) << m.pourquoi;
    EXPECT_EQ(p.jeu()->getZone(), 23);
    EXPECT_EQ(h->getMort(), 0);
}

// Under Teyl Temple's north star switch, shown ready.
TEST(ReadyStarSwitch, IsSteppedOnOnlyWhenItIsWhereHeGoes) {
    const joueur::Depart d{55, 23, 3992, 100, nord};
    joueur::Pilote p(test::dossierDonnees(), 1, [&d](Jeu* j, Joueur* h) { joueur::prepare(j, h, d); });
    const niveau::Point e = niveau::etoileNord;
    ASSERT_EQ(p.monde()->motifValue(e.x, e.y), niveau::etoilePrete);
    auto dessus = [e](const joueur::Pos& q) {
        return (q.x + 8) / 16 == e.x / 16 && (q.y + 16) / 16 == e.y / 16;
    };
    {
        // Past it, on the room's top row: round it.
        Chemin c;
        ASSERT_TRUE(c.planifie(p, versLe(e.x + 24, e.y - 12)));
        for (const joueur::Pos& q : c.pas) EXPECT_FALSE(dessus(q)) << "stepped on at (" << q.x << ", " << q.y << ")";
    }
    {
        Chemin c;
        ASSERT_TRUE(c.planifie(p, versLe(e.x - 8, e.y - 12)));
        EXPECT_TRUE(dessus(c.pas.back())) << "onto it when it is the goal";
    }
}

}  // namespace
