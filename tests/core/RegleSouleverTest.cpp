// Lifting and throwing on a one-room fixture, and zone 5's stone order on its
// generated map.
#include "Caisse.h"
#include "Projectile.h"
#include "RegleFixture.h"
#include "ZonePartie.h"

namespace {

// A bare 320 x 240 room: zone 16 for a dungeon, zone 2 outdoors. The hero
// faces east: his probe is the cell (7, 7).
struct Salle : test::Partie {
    explicit Salle(int zone) {
        carte(zone, 320, 240);
        entre(zone, 100, 100);
        j()->setDirection(est);
    }
    void place(int x, int y, Direction d) {
        j()->setX(x);
        j()->setY(y);
        j()->setDirection(d);
    }
    // One animation tick of the hero.
    void tique() {
        plateforme::avance(41);
        j()->draw(test::ecran());
    }
};

TEST(Soulever, EveryLiftableGivesItsKindAndLeavesItsTile) {
    struct Cas {
        int tuile, gants;
        int anim;           // after the lift key: animSouleve, animEffort, or animImmo (nothing)
        int genre, reste;   // what Jeu::enleve gives and leaves
    };
    const Cas cas[] = {
        {30, 0, animSouleve, 1, 40},    {31, 0, animSouleve, 2, 40},   {32, 0, animEffort, 0, 32},
        {32, 1, animSouleve, 3, 41},    {33, 0, animSouleve, 4, 42},   {34, 0, animSouleve, 4, 43},
        {35, 1, animSouleve, 3, 44},    {36, 0, animSouleve, 4, 45},   {37, 0, animSouleve, 5, 44},
        {38, 0, animEffort, 0, 38},     {38, 1, animEffort, 0, 38},    {38, 2, animSouleve, 6, 41},
        {39, 2, animSouleve, 6, 44},    {191, 1, animSouleve, 3, 46},  {192, 2, animSouleve, 6, 46},
        {193, 0, animSouleve, 4, 47},   {2324, 0, animSouleve, 4, 2325}, {40, 2, animImmo, 0, 40},
        {303, 0, animImmo, 0, 303},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("tile " + std::to_string(c.tuile) + " with gloves " + std::to_string(c.gants));
        Salle s(16);
        if (c.gants) s.j()->trouveObjet(invGants, c.gants);
        s.m()->setValeur(118, 116, c.tuile, 1);
        s.j()->setTypeAnim(animImmo);
        s.jeu.ramasse();
        EXPECT_EQ(s.j()->getTypeAnim(), c.anim);
        EXPECT_EQ(s.jeu.enleve(), c.genre);
        EXPECT_EQ(s.m()->motifValue(118, 116), c.reste);
        EXPECT_EQ(s.m()->murValue(118, 116), c.genre ? 0 : 1);
    }
}

// Under a liftable in a dungeon, the cell's content shows what lay there; the
// content stays. Outdoors the same codes show nothing.
TEST(Soulever, WhatLayUnderALiftable) {
    struct Cas {
        int zone, contenu, tuile;
    };
    const Cas cas[] = {{16, 0, 40},    {16, 50, 1004}, {16, 51, 1005}, {16, 70, 2951},
                       {16, 71, 2950}, {16, 7, 40},    {2, 50, 40}};
    for (const Cas& c : cas) {
        SCOPED_TRACE("zone " + std::to_string(c.zone) + " content " + std::to_string(c.contenu));
        Salle s(c.zone);
        s.m()->setValeur(118, 116, 30, 1);
        s.m()->setContenu(7, 7, c.contenu);
        EXPECT_EQ(s.jeu.enleve(), 1);
        EXPECT_EQ(s.m()->motifValue(118, 116), c.tuile);
        EXPECT_EQ(s.m()->murValue(118, 116), 0);
        EXPECT_EQ(s.m()->contenuValue(118, 116), c.contenu);
    }
}

// The probe by facing: north (x + 8, y + 5), south (x + 8, y + 26), west (x - 3, y + 16), east (x + 18, y + 16).
TEST(Soulever, TheProbeLiesInFrontOfTheHero) {
    const struct {
        Direction d;
        int x, y;
    } cas[] = {{nord, 108, 105}, {sud, 108, 126}, {ouest, 97, 116}, {est, 118, 116}};
    for (const auto& c : cas) {
        Salle s(16);
        s.place(100, 100, c.d);
        s.m()->setValeur(c.x, c.y, 31, 1);
        EXPECT_EQ(s.jeu.enleve(), 2) << c.d;
    }
}

// Lifted through the hero's animation and thrown: the carried kind flies off
// as projectile 20 + kind.
TEST(Soulever, ALiftedPotIsThrownAsItsProjectile) {
    Salle s(16);
    s.m()->setValeur(118, 116, 37, 1);
    s.jeu.ramasse();
    for (int n = 0; n < 12 && s.j()->getTypeAnim() == animSouleve; n++) s.tique();
    EXPECT_EQ(s.m()->motifValue(118, 116), 44);
    s.j()->setTypeAnim(animLance);
    Projectile* p = s.jeu.getListeProjectiles()->getSuivant();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getType(), 25);
}

// The push goes to the living crate whose 16 x 16 square holds the point.
TEST(Soulever, APushGoesToTheCrateUnderThePoint) {
    Salle s(16);
    s.jeu.scrolling();
    s.jeu.ajouteCaisse(1, 160, 96);
    Caisse* c = s.jeu.getListeCaisses()->getSuivant();
    ASSERT_NE(c->getVie(), 0);
    EXPECT_EQ(s.jeu.pousse(176, 104, est), 0) << "one pixel right of the crate";
    EXPECT_EQ(s.jeu.pousse(159, 104, est), 0) << "one pixel left of it";
    EXPECT_FALSE(c->enMouvement());
    EXPECT_EQ(s.jeu.pousse(175, 111, est), 1);
    EXPECT_TRUE(c->enMouvement());
}

class Pierres : public RegleTest {};

// A stone out of turn leaves the order as it is; the first one starts it again.
TEST_F(Pierres, TheStoneOrderOfZone5) {
    joueur->trouveObjet(invGants);
    va(5, 16 * 126, 16 * 30 + 8, true, nord);
    EXPECT_EQ(jeu->enleve(), 3);
    EXPECT_EQ(monde->getUtile(), 0);
    monde->setUtile(5);
    va(5, 16 * 128, 16 * 20 + 8, false, nord);
    EXPECT_EQ(jeu->enleve(), 3);
    EXPECT_EQ(monde->getUtile(), 1);
    // The last stone before its turn is lifted like any other.
    va(5, 16 * 109, 16 * 22 + 8, false, nord);
    EXPECT_EQ(jeu->enleve(), 3);
    EXPECT_EQ(monde->getUtile(), 1);
    EXPECT_EQ(monde->murValue(16 * 109, 16 * 22), 0);
}

}  // namespace
