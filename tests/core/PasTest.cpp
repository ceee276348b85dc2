// The step test over a small outdoor grid: triggers, hazards, walls and the corner slide.
#include <algorithm>

#include "ZonePartie.h"

namespace {

// A 320x240 land (zone 1) with the hero at (32, 40): base box (32, 48, 16, 16).
struct Pas : ::testing::Test {
    // The hero's base box starts 8 pixels below his y, which is why y 40 gives a box at 48.
    Pas() {
        p.carte(1, 320, 240);
        p.entre(1, 32, 40);
    }
    // One 8x8 wall cell at pixel (x, y).
    void mur(int x, int y) { p.m()->setMurs(x / 8, y / 8, 1); }
    // The offsets count from the starting box at (32, 48), not from where the hero stands now, so
    // a test that makes several steps must put him back at (32, 40) first.
    int pas(int dx, int dy, int mode) { return p.jeu.verifZoneJoueur(32 + dx, 48 + dy, 16, 16, mode); }
    test::Partie p;
};

// The answer and the position are separate: a slide moves the hero by 2 pixels along the wall
// although the step itself is refused with 0.
struct Glissade {
    const char* cas;
    Direction face;
    int dx, dy, mode;
    int murs[2][2];   // wall cells by pixel; (-1, -1) none
    int reponse, x, y;   // answer, hero after
};

TEST_F(Pas, TableDesGlissades) {
    // Worked row: going up by 2 puts the top of the box at y 46, inside the wall cells at y 40. A
    // wall at x 32 covers only the left half, so the hero slides from x 32 to 34; a second one at
    // x 40 closes the other half and he stays.
    const Glissade cas[] = {
        {"free step", nord, 0, -2, 1, {{-1, -1}, {-1, -1}}, 1, 32, 40},
        {"up, left half blocked: slides right", nord, 0, -2, 1, {{32, 40}, {-1, -1}}, 0, 34, 40},
        {"up, right half blocked: slides left", nord, 0, -2, 1, {{40, 40}, {-1, -1}}, 0, 30, 40},
        {"up, both halves blocked: stays", nord, 0, -2, 1, {{32, 40}, {40, 40}}, 0, 32, 40},
        {"up in mode 2 never slides", nord, 0, -2, 2, {{32, 40}, {-1, -1}}, 0, 32, 40},
        {"up while facing east never slides", est, 0, -2, 1, {{32, 40}, {-1, -1}}, 0, 32, 40},
        {"blocked below the probes: both slides, back in place", nord, 0, -2, 1, {{32, 56}, {-1, -1}}, 0, 32, 40},
        {"down, left half blocked: slides right", sud, 0, 2, 1, {{32, 64}, {-1, -1}}, 0, 34, 40},
        {"left, upper half blocked: slides down", ouest, -2, 0, 1, {{24, 48}, {-1, -1}}, 0, 32, 42},
        {"right, lower half blocked: slides up", est, 2, 0, 1, {{48, 56}, {-1, -1}}, 0, 32, 38},
        {"diagonal is never slid", nord, 2, -2, 1, {{32, 40}, {-1, -1}}, 0, 32, 40},
    };
    for (const Glissade& c : cas) {
        SCOPED_TRACE(c.cas);
        // The map is shared by the rows, so the last row's walls are cleared: 40 by 30 cells of 8
        // pixels cover 320 by 240.
        for (int cx = 0; cx < 40; cx++)
            for (int cy = 0; cy < 30; cy++) p.m()->setMurs(cx, cy, 0);
        for (auto& m : c.murs)
            if (m[0] >= 0) mur(m[0], m[1]);
        // An earlier row may have slid or turned the hero, and pas measures from his starting
        // place.
        p.j()->setX(32);
        p.j()->setY(40);
        p.j()->setDirection(c.face);
        EXPECT_EQ(pas(c.dx, c.dy, c.mode), c.reponse);
        EXPECT_EQ(p.j()->getX(), c.x);
        EXPECT_EQ(p.j()->getY(), c.y);
    }
}

// Steps 1 to 5 fire on every call, also when the step is then refused.
TEST_F(Pas, UnePorteSOuvreMemeQuandLePasEstRefuse) {
    // A 0 in gauche or droite means that this neighbour is no part of the door and keeps the wall
    // tile 5. Tile 610 is a left half: columns 2 and 3 become 602 and 603, and column 1 stays.
    struct {
        int tuile, c;   // door half under the probe (x + 8, y) and its column
        int gauche, ici, droite;
    } portes[] = {{610, 2, 0, 602, 603}, {611, 2, 602, 603, 0}, {705, 2, 0, 711, 712},
                  {706, 2, 711, 712, 0}, {1054, 2, 0, 1066, 1066}, {1055, 2, 1066, 1066, 0}};
    for (auto& d : portes) {
        SCOPED_TRACE(d.tuile);
        for (int c = 1; c <= 3; c++) p.m()->setValeur(c * 16, 32, 5, 1);   // a wall row, tile 5
        p.m()->setValeur(d.c * 16, 32, d.tuile, 1);
        // The box at (32, 38) puts the probe at (40, 38), in column 2 of the wall row. The step is
        // refused, yet the tiles below must have changed.
        EXPECT_EQ(p.jeu.verifZoneJoueur(32, 46 - 8, 16, 16, 2), 0);
        EXPECT_EQ(p.m()->motifValue(16, 32), d.gauche ? d.gauche : 5);
        EXPECT_EQ(p.m()->motifValue(32, 32), d.ici);
        EXPECT_EQ(p.m()->motifValue(48, 32), d.droite ? d.droite : 5);
        EXPECT_EQ(p.m()->murValue(32, 32), 1) << "the door's wall codes stay as the map has them";
    }
}

TEST_F(Pas, UnDangerBlesseEtRefuseLePas) {
    struct {
        const char* cas;
        bool air;        // overhead hazard 2001, else floor hazard 830
        int invincible;
        int perte;       // life lost with defence 0
        int reponse;
    } cas[] = {
        {"floor hazard", false, 0, 4, 0},
        {"overhead hazard", true, 0, 8, 0},
        {"invincible: not hurt, the step goes on", false, 5, 0, 1},
    };
    for (auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // The map is laid again so that the last row's hazard cannot hurt the hero in this one.
        p.carte(1, 320, 240);
        p.entre(1, 32, 40);
        // The step puts the box at x 34, so that probe is at 51, inside the column that starts at
        // 48.
        if (c.air) p.m()->setValeur(48, 48, 0, 2001, 0, 0);   // reached by the probe at x + 17
        else p.m()->setValeur(48, 48, 830, 0);
        p.j()->setVie(p.j()->getVieMax());
        p.j()->setInvincible(c.invincible);
        ASSERT_EQ(p.j()->getDefense(), 0);
        int avant = p.j()->getVie();
        EXPECT_EQ(pas(2, 0, 1), c.reponse);
        // The loss is capped at the life he had, for a hero whose full life is below the 8 that
        // the overhead hazard takes.
        EXPECT_EQ(avant - p.j()->getVie(), std::min(c.perte, avant));
    }
}

// The step that is refused for a living hero goes through when his life is 0, and his life does
// not fall below 0.
TEST_F(Pas, UnDangerPresDuMortNeFaitRien) {
    p.m()->setValeur(48, 48, 830, 0);
    p.j()->setVie(0);
    p.j()->setInvincible(0);
    EXPECT_EQ(pas(2, 0, 1), 1);
    EXPECT_EQ(p.j()->getVie(), 0);
}

// Zone 11's village refuses the hero in his normal form, once with a text.
TEST(PasVillage, LeVillageRefuseSaForme) {
    test::Partie p;
    p.carte(11, 640, 480);
    p.entre(11, 200, 200);
    EXPECT_EQ(p.jeu.verifZoneJoueur(202, 208, 16, 16, 1), 0);
    EXPECT_EQ(p.texte(), 129);
    p.j()->setVrak(true);
    // Closes the text of the first refusal, so that the last check can only see one opened by the
    // second step.
    p.jeu.setText(false);
    EXPECT_EQ(p.jeu.verifZoneJoueur(202, 208, 16, 16, 1), 1);
    EXPECT_FALSE(p.jeu.getText());
}

// ax and ay are where the hero lands; they are read only when an iris is expected.
struct Teleport {
    const char* cas;
    int zone, x, y;
    int cle;            // map of dungeon 11 held
    bool iris;
    int ax, ay;
};

TEST(PasTeleporteur, TableDesTeleporteurs) {
    // The jump in zone 26 goes up by 432 pixels: from y 600 to 168. From y 300 it would end at
    // -132, above the map, so no iris starts.
    const Teleport cas[] = {
        {"zone 26 with the map and no compass", 26, 1000, 600, 1, true, 1000, 168},
        {"zone 26, the jump would leave the zone", 26, 1000, 300, 1, false, 0, 0},
        {"zone 28 always to the arena", 28, 200, 200, 0, true, 2392, 1808},
        {"another zone: no iris", 20, 200, 200, 0, false, 0, 0},
    };
    for (const Teleport& c : cas) {
        SCOPED_TRACE(c.cas);
        test::Partie p;
        p.carte(c.zone, 3200, 2400);
        p.entre(c.zone, c.x, c.y);
        p.j()->setCle(11, cleCarte, c.cle);
        // The tile lies under the centre of the proposed box, which starts at (x + 8, y + 8) and
        // is 16 pixels wide and high.
        p.m()->setValeur(c.x + 16, c.y + 16, 3417, 0);
        p.jeu.verifZoneJoueur(c.x + 8, c.y + 8, 16, 16, 1);
        EXPECT_EQ(p.jeu.getTransition(), c.iris);
        if (!c.iris) continue;
        // The landing place is compared only after the transition has been played out.
        p.deroule();
        EXPECT_EQ(p.j()->getX(), c.ax);
        EXPECT_EQ(p.j()->getY(), c.ay);
    }
}

}  // namespace
