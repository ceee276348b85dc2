// The dungeon table, the floor plans and the compass marks against each other
// and against the world's own floor rule, so every plan shows its floor's rooms.
#include <gtest/gtest.h>

#include <string>

#include "CarteImages.h"
#include "Cellules.h"

using namespace cartes;

namespace {

// The floor the world gives a hero standing in room (c, r) of the zone.
int etageDeSalle(Banc& b, int zone, int c, int r) {
    b.jeu.setZone(zone);
    b.heros()->setX(320 * c + 152);
    b.heros()->setY(240 * r + 112);
    b.jeu.getMonde()->detRegion(zone);
    return b.jeu.getMonde()->etage();
}

// The room a point of the page shows on a floor's plan.
bool salleSousLePoint(const donjons::Plan& p, int x, int y, int& c, int& r) {
    if (x < p.x || y < p.y || x >= p.x + p.largeur() || y >= p.y + p.hauteur()) return false;
    c = p.c0 + (x - p.x) / donjons::cellule;
    r = p.r0 + (y - p.y) / donjons::cellule;
    return true;
}

}  // namespace

TEST(CarteDonjons, EveryFloorHasAPlanAndACoverButZoneTwentySixBelowGround) {
    for (int z = donjons::premierDonjon; z <= donjons::dernierDonjon; z++) {
        const donjons::Donjon* d = donjons::donjon(z);
        ASSERT_NE(d, nullptr) << "zone " << z;
        EXPECT_LE(d->bas, d->etageBoss) << "zone " << z;
        EXPECT_GE(d->haut, d->etageBoss) << "zone " << z;
        for (int f = d->bas; f <= d->haut; f++) {
            const donjons::Plan* p = donjons::plan(z, f);
            ASSERT_NE(p, nullptr) << "zone " << z << " floor " << f;
            EXPECT_EQ(p->couverture, !(z == 26 && f != 0)) << "zone " << z << " floor " << f;
        }
    }
    for (const donjons::Plan& p : donjons::plans()) {
        const donjons::Donjon* d = donjons::donjon(p.zone);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(p.etage >= d->bas && p.etage <= d->haut) << "zone " << p.zone << " floor " << p.etage;
    }
    EXPECT_EQ(donjons::donjon(14), nullptr);
    EXPECT_EQ(donjons::donjon(29), nullptr);
    EXPECT_EQ(donjons::fichierPlan(23, -1, false), "data/images/carte/d10e-1.png");
    EXPECT_EQ(donjons::fichierPlan(23, -1, true), "data/images/carte/nd10e-1.png");
}

TEST(CarteDonjons, EveryPlanShowsRoomsOfItsOwnFloorInsideTheZoneAndThePage) {
    Banc b(false);
    for (const donjons::Plan& p : donjons::plans()) {
        const std::string quoi = "zone " + std::to_string(p.zone) + " floor " + std::to_string(p.etage);
        const cellules::Taille t = cellules::tailleZone(p.zone);
        // The cover, the marks and the head read the page's first room: a
        // covered plan is drawn from it.
        if (p.couverture) {
            EXPECT_EQ(p.c0Dessin(), p.c0) << quoi;
            EXPECT_EQ(p.r0Dessin(), p.r0) << quoi;
        }
        const int c0 = p.c0Dessin(), r0 = p.r0Dessin();
        EXPECT_LE(320 * (c0 + p.colonnes), t.largeur) << quoi;
        EXPECT_LE(240 * (r0 + p.lignes), t.hauteur) << quoi;
        // The explored rooms are kept for 20 x 10 rooms.
        EXPECT_LE(p.c0 + p.colonnes, 20) << quoi;
        EXPECT_LE(p.r0 + p.lignes, 10) << quoi;
        EXPECT_LE(p.x + p.largeur(), 320) << quoi;
        EXPECT_LE(p.y + p.hauteur(), 240) << quoi;
        for (int i = 0; i < p.colonnes; i++)
            for (int j = 0; j < p.lignes; j++)
                EXPECT_EQ(etageDeSalle(b, p.zone, c0 + i, r0 + j), p.etage) << quoi << " room " << c0 + i << ", " << r0 + j;
    }
}

TEST(CarteDonjons, EveryMarkLiesInsideItsPlan) {
    for (const donjons::Marque& m : donjons::marques()) {
        const std::string quoi = "zone " + std::to_string(m.zone) + " floor " + std::to_string(m.etage) + " at " +
                                 std::to_string(m.x) + ", " + std::to_string(m.y);
        const donjons::Plan* p = donjons::plan(m.zone, m.etage);
        ASSERT_NE(p, nullptr) << quoi;
        EXPECT_TRUE(p->couverture) << quoi;   // zone 26's lower floors show no marks
        const int n = m.boss ? donjons::tailleBoss : donjons::tailleCoffre;
        int c, r;
        EXPECT_TRUE(salleSousLePoint(*p, m.x, m.y, c, r) && salleSousLePoint(*p, m.x + n - 1, m.y + n - 1, c, r)) << quoi;
        if (m.condition == donjons::Condition::coeur) {
            EXPECT_EQ(m.a, m.zone - 15) << quoi;
        }
    }
}

// Where the world places each boss and graal: its mark stands in that room.
// Zone 25's two bosses come down into the room that shows the world, which
// no plan holds; zone 26's boss waits on a floor without marks.
TEST(CarteDonjons, BossAndGraalMarksStandInTheirRooms) {
    struct Cas {
        int zone, x, y;
        donjons::Condition condition;
    } cas[] = {
        {15, 1416, 280, donjons::Condition::coeur},   {16, 3975, 1240, donjons::Condition::coeur},
        {17, 148, 512, donjons::Condition::coeur},    {18, 4283, 272, donjons::Condition::coeur},
        {19, 1247, 442, donjons::Condition::coeur},   {20, 133, 512, donjons::Condition::coeur},
        {21, 3952, 368, donjons::Condition::coeur},   {22, 1424, 272, donjons::Condition::coeur},
        {23, 3334, 512, donjons::Condition::coeur},   {24, 784, 272, donjons::Condition::coeur},
        {27, 450, 752, donjons::Condition::coeur},    {28, 784, 1952, donjons::Condition::toujours},
        {15, 1432, 96, donjons::Condition::cristal},  {17, 152, 336, donjons::Condition::cristal},
        {19, 1432, 80, donjons::Condition::cristal},  {21, 3992, 80, donjons::Condition::cristal},
        {22, 1432, 80, donjons::Condition::cristal},
    };
    for (const Cas& k : cas) {
        const donjons::Marque* m = nullptr;
        for (const donjons::Marque& n : donjons::marques())
            if (n.zone == k.zone && n.condition == k.condition) m = &n;
        ASSERT_NE(m, nullptr) << "zone " << k.zone;
        int c = -1, r = -1;
        ASSERT_TRUE(salleSousLePoint(*donjons::plan(m->zone, m->etage), m->x, m->y, c, r)) << "zone " << k.zone;
        EXPECT_EQ(c, k.x / 320) << "zone " << k.zone;
        EXPECT_EQ(r, k.y / 240) << "zone " << k.zone;
    }
}
