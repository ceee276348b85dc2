// The per-step rules over hand-made maps: which way out a run takes.
#include "ZonePartie.h"

namespace {

// One run of testFin from one starting point. A row with cible 0 expects no transition, and its ax
// and ay are then not looked at.
struct Cas {
    const char* cas;
    int zone, w, h;       // the zone and its map
    int x, y;             // the hero
    int avancement;
    int tuile15, tuile16; // ground tiles at (x, y + 15) and (x, y + 16); 0 none
    int cible, ax, ay;    // where the hero ends up once the transition is over; 0: no transition
    int texte;            // text shown at the end of the run, 0 none
};

// Every run below ends with the transition it started run to its end.
TEST(Sortie, TableDesSorties) {
    // Landing points follow from the start: the west edge of zone 1 at x = 4 gives 1920 + 4 - 28 =
    // 1896 in zone 6 with y kept, and the zone 15 stairs move the hero 1600 across and 16 up or
    // down. A row that sets both tiles needs a y that is a multiple of 16: at 96 the two points
    // fall in tile rows 6 and 7, but at 4 both would fall in row 1 and the second write would
    // replace the first.
    const Cas cas[] = {
        {"zone 1 north edge, gate 1a shut", 1, 1280, 960, 300, 4, 2, 0, 0, 0, 0, 0, 174},
        {"zone 1 west edge", 1, 1280, 960, 4, 400, 5, 0, 0, 6, 1920 + 4 - 28, 400, 0},
        {"zone 1 entrance cell to zone 29", 1, 1280, 960, 470, 190, 5, 0, 0, 29, 152, 680, 0},
        {"zone 2 north-west corner: west wins, last started", 2, 1920, 960, 4, 4, 5, 0, 0, 7, 1280 + 4 - 28, 4, 0},
        {"zone 8 west edge skips the cells", 8, 640, 960, 4, 250, 5, 0, 0, 9, 1280 + 4 - 28, 250, 0},
        {"zone 12 gate 12b shut without the sword", 12, 1280, 960, 630, 200, 5, 0, 0, 0, 0, 0, 0},
        {"zone 12 gate 12a without the mask", 12, 1280, 960, 630, 210, 5, 0, 0, 0, 0, 0, 181},
        {"zone 15 exit beats the south room edge", 15, 3200, 960, 700, 934, 5, 0, 0, 1, 1112, 592, 0},
        {"zone 15 stairs up and down: only up", 15, 3200, 960, 1800, 96, 5, 1270, 1276, 15, 200, 80, 0},
        {"zone 15 stairs down", 15, 3200, 960, 200, 96, 5, 0, 1276, 15, 1800, 112, 0},
        {"zone 15 stairs leading out of the zone: stays", 15, 3200, 960, 200, 96, 5, 1270, 0, 0, 0, 0, 0},
        {"zone 17 exit by region bottom", 17, 4160, 1920, 400, 1420, 5, 0, 0, 4, 512, 392, 0},
        {"zone 45 stairs before the top exit", 45, 1280, 240, 400, 4, 5, 0, 1476, 45, 720, 20, 0},
        {"zone 45 stairs out of the zone: no top exit either", 45, 640, 240, 400, 4, 5, 1470, 0, 0, 0, 0, 0},
        {"zone 45 top exit", 45, 640, 240, 400, 4, 5, 0, 0, 27, 472, 2120, 0},
        {"zone 48 second door", 48, 640, 240, 400, 220, 5, 0, 0, 3, 616, 360, 0},
        {"zone 40 has no bottom exit: room edge", 40, 960, 480, 100, 220, 5, 0, 0, 40, 100, 256, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        test::Partie p;
        p.carte(c.zone, c.w, c.h);
        p.entre(c.zone, c.x, c.y);
        // Painted after entre, because loading the zone reads the map file, where each cell holds
        // tile 0.
        if (c.tuile15) p.m()->setValeur(c.x, c.y + 15, c.tuile15, 0);
        if (c.tuile16) p.m()->setValeur(c.x, c.y + 16, c.tuile16, 0);
        p.j()->setAvancement(c.avancement);
        p.jeu.testFin();
        // Read right after the single testFin call, before the transition is played.
        EXPECT_EQ(p.texte(), c.texte);
        EXPECT_EQ(p.jeu.getTransition(), c.cible != 0);
        if (!c.cible) continue;
        // A new zone needs its map file before the transition is played; 3200 x 2400 holds the
        // farthest landing points, x = 1896 and y = 2120.
        if (c.cible != c.zone) p.carte(c.cible, 3200, 2400);
        p.deroule();
        EXPECT_EQ(p.jeu.getZone(), c.cible);
        EXPECT_EQ(p.j()->getX(), c.ax);
        EXPECT_EQ(p.j()->getY(), c.ay);
    }
}

TEST(Sortie, PendantUneTransitionRienNeSePasse) {
    test::Partie p;
    p.carte(1, 1280, 960);
    p.entre(1, 4, 400);
    // Set after entre, which clears the flag. The spot is that of the table's west edge row, where
    // testFin would otherwise start a run to zone 6.
    p.jeu.setTransition(true);
    p.jeu.testFin();
    EXPECT_EQ(p.jeu.getZone(), 1);
    EXPECT_FALSE(p.jeu.getStop());
}

TEST(Sortie, LePortailMaudit) {
    for (bool vrak : {false, true}) {
        SCOPED_TRACE(vrak);
        test::Partie p;
        p.carte(16, 4800, 1680);
        p.entre(16, 700, 1660);
        p.j()->setVrak(vrak);
        p.jeu.testFin();
        // With vrak set, the hero is put back from y = 1660 to 1656 and turned north; without it
        // the same spot leads to zone 3.
        if (vrak) {
            EXPECT_EQ(p.texte(), 129);
            EXPECT_EQ(p.j()->getY(), 1656);
            EXPECT_EQ(p.j()->getDirection(), nord);
            EXPECT_FALSE(p.jeu.getTransition()) << "nor does the south room edge fire";
        } else {
            p.carte(3, 1280, 960);
            p.deroule();
            EXPECT_EQ(p.jeu.getZone(), 3);
            EXPECT_EQ(p.j()->getX(), 1152);
            EXPECT_EQ(p.j()->getY(), 248);
        }
    }
}

TEST(Sortie, UnTrouFaitTomber) {
    test::Partie p;
    p.carte(1, 1280, 960);
    p.entre(1, 400, 400);
    // Walls go by cells of 8 pixels: columns 50 and 51, rows 51 and 52 make a 16 x 16 hole that
    // starts 8 pixels below the hero's y.
    for (int x = 400; x < 416; x += 8)
        for (int y = 408; y < 424; y += 8) p.m()->setMurs(x / 8, y / 8, -1);
    p.jeu.testFin();
    EXPECT_EQ(p.j()->getTypeAnim(), animChute);
}

}  // namespace
