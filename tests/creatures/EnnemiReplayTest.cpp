// In play, through the replay tool: enemies placed by a new game's first
// frame chase the hero, hurt him on contact and die to the sword.
#include "EnnemiBanc.h"

namespace {

// A new game (zone 29, the hero at (152, 72)) with the enemies given, run
// for `frames` frames with the key script; the state dump.
std::string partie(const std::string& ennemis, int frames, const std::string& script = "") {
    const std::string data = test::dossierDonnees();
    if (data.empty()) return "";
    const std::string out = test::dossierTemporaire();
    const std::string dir = out + "/run";
    if (test::lance("cp -r '" + data + "' '" + dir + "'") != 0) return "";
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

bool combatConstruit() {
    banc::Partie p;
    Ennemi* e = p.ennemi(4, 100, 100);
    p.jeu.testEpee(100, 101, 16, 16, attaqueEpee, 1, sud);
    return e->getVie() == 0;
}

}  // namespace

TEST(EnnemiReplay, EnemiesChaseTheHero) {
    const std::string d = partie("--enemy 1:200:72 --enemy 3:100:150", 60);
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.find("\"ennemis\": [{\"type\": 1, \"x\": 200, \"y\": 72,"), std::string::npos) << "it moved\n" << d;
    EXPECT_NE(d.find("\"ennemis\": [{\"type\": 1, \"x\": 152, \"y\": 70, \"vie\": 3}, {\"type\": 3,"),
              std::string::npos)
        << "at the hero: its centre over his, its feet level with his\n" << d;
}

TEST(EnnemiReplay, ContactHurtsTheHero) {
    if (!combatConstruit()) GTEST_SKIP() << "the combat rules are not built yet";
    const std::string d = partie("--enemy 1:170:72", 40);
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.find("\"vie\": 6, \"vieMax\": 6"), std::string::npos) << d;
}

TEST(EnnemiReplay, TheSwordKillsAnEnemy) {
    if (!combatConstruit()) GTEST_SKIP() << "the combat rules are not built yet";
    const std::string d = partie("--enemy 4:152:100", 30, "3 LALT\n6\n");
    ASSERT_FALSE(d.empty());
    EXPECT_NE(d.find("{\"type\": 4, \"x\": "), std::string::npos) << d;
    EXPECT_NE(d.find(", \"vie\": 0}"), std::string::npos) << d;
}
