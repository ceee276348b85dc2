// In play, through the replay tool: enemies placed by a new game's first
// frame chase the hero, hurt him on contact and die to the sword.
#include <cmath>
#include <cstdio>

#include "../player/PartieJoueur.h"
#include "EnnemiBanc.h"

namespace {

// A new game (zone 29, the hero at (152, 72)) with the enemies given, run
// for `frames` frames with the key script; the state dump. `slot`, when
// given, is the saved game played instead.
std::string partie(const std::string& ennemis, int frames, const std::string& script = "",
                   const std::string& slot = "") {
    const std::string data = test::dossierDonnees();
    if (data.empty()) return "";
    const std::string out = test::dossierTemporaire();
    const std::string dir = out + "/run";
    if (test::lance("cp -r '" + data + "' '" + dir + "'") != 0) return "";
    if (!slot.empty()) test::ecritFichier(dir + "/data/save/ryn1.dat", slot);
    std::string options = " --start-game 1 --frames " + std::to_string(frames) + " " + ennemis;
    if (!script.empty()) {
        test::ecritFichier(out + "/touches.txt", script);
        options += " --script " + out + "/touches.txt";
    }
    const std::string replay = test::dossierBinaires() + "/tools/replay/replay";
    if (test::lance("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + replay + " --dir " + dir + options +
                    " --dump " + out + "/d.json 2>/dev/null") != 0)
        return "";
    return test::litFichier(out + "/d.json");
}

// The first shot of the dump: its kind and centre; kind 0 when there is none.
struct Tir {
    int type = 0, x = 0, y = 0;
};
Tir premierTir(const std::string& d) {
    Tir t;
    std::string::size_type i = d.find("\"snipes\": [{");
    if (i != std::string::npos) std::sscanf(d.c_str() + i, "\"snipes\": [{\"type\": %d, \"x\": %d, \"y\": %d", &t.type, &t.x, &t.y);
    return t;
}

}  // namespace

TEST(EnnemiReplay, EnemiesChaseTheHero) {
    const std::string d = partie("--enemy 1:200:72 --enemy 3:100:150", 60);
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.find("\"ennemis\": [{\"type\": 1, \"x\": 200, \"y\": 72,"), std::string::npos) << "it moved\n" << d;
    // It keeps at the hero, who is knocked back at each touch: its centre
    // near his, its feet level with his.
    int hx = 0, hy = 0, ex = 0, ey = 0, vie = 0;
    std::sscanf(d.c_str() + d.find("\"hero\": "), "\"hero\": {\"x\": %d, \"y\": %d", &hx, &hy);
    std::sscanf(d.c_str() + d.find("\"ennemis\": [{"), "\"ennemis\": [{\"type\": 1, \"x\": %d, \"y\": %d, \"vie\": %d",
                &ex, &ey, &vie);
    EXPECT_NEAR(ex, hx, 8) << d;
    EXPECT_EQ(ey, hy - 2) << d;
    EXPECT_EQ(vie, 3) << "the hero has no sword";
}

TEST(EnnemiReplay, ContactHurtsTheHero) {
    const std::string d = partie("--enemy 1:170:72", 40);
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.find("\"vie\": 6, \"vieMax\": 6"), std::string::npos) << d;
}

TEST(EnnemiReplay, TheSwordKillsAnEnemy) {
    // The saved hero holds the first sword; the enemy starts a little below
    // his reach, so that it walks into the blow before it can touch him.
    const std::string d = partie("--enemy 4:152:108", 30, "3 LALT\n6\n", test::Slot().entier(64, 1).octets);
    ASSERT_FALSE(d.empty());
    EXPECT_NE(d.find("{\"type\": 4, \"x\": "), std::string::npos) << d;
    EXPECT_NE(d.find(", \"vie\": 0}"), std::string::npos) << d;
}

// A turret fires at its eighth animation step: straight down at 4 pixels a
// frame with the hero below it, at about 3.46 along the diagonal.
TEST(EnnemiReplay, TurretShotsFlyAtTheHero) {
    const Tir a = premierTir(partie("--enemy 36:152:36", 58));
    const Tir b = premierTir(partie("--enemy 36:152:36", 60));
    ASSERT_EQ(a.type, 1);
    EXPECT_EQ(a.x, 160);
    EXPECT_EQ(b.x, 160);
    EXPECT_EQ(b.y - a.y, 8);

    const Tir c = premierTir(partie("--enemy 36:60:36", 58));
    const Tir e = premierTir(partie("--enemy 36:60:36", 68));
    ASSERT_EQ(c.type, 1);
    ASSERT_EQ(e.type, 1);
    EXPECT_GT(e.x, c.x);
    EXPECT_GT(e.y, c.y);
    EXPECT_NEAR(std::hypot(e.x - c.x, e.y - c.y), 10 * std::sqrt(12.0), 1.5);
}
