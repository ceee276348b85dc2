// The keys through the real frame loop: the replay tool runs a key script
// against a copy of the generated data tree.
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

namespace {
// Runs replay for `frames` frames of `script`; returns the state dump.
std::string rejoue(const std::string& script, int frames, const std::string& options = "") {
    std::string out = test::dossierTemporaire();
    std::string dir = out + "/run";
    if (test::lance("cp -r '" + test::dossierDonnees() + "' '" + dir + "'") != 0) return "";
    test::ecritFichier(out + "/s.txt", script);
    std::string commande = test::dossierBinaires() + "/tools/replay/replay --dir " + dir + " --script " + out +
                           "/s.txt --frames " + std::to_string(frames) + " --dump " + out + "/d.json " + options +
                           " 2>/dev/null";
    if (test::lance(commande) != 0) return "";
    return test::litFichier(out + "/d.json");
}

// Return pressed every fourth frame from frame 1 to `jusque`.
std::string pressesRetour(int jusque) {
    std::string s;
    for (int f = 1; f <= jusque; f += 4) s += std::to_string(f) + " RETURN\n" + std::to_string(f + 2) + "\n";
    return s;
}

bool contient(const std::string& d, const std::string& morceau) { return d.find(morceau) != std::string::npos; }
}  // namespace

TEST(KeyboardReplay, ReturnLeadsFromTheLogoThroughTitleAndSelectIntoANewGame) {
    std::string d = rejoue(pressesRetour(1), 4);
    EXPECT_TRUE(contient(d, "\"mode\": 3,")) << d;
    d = rejoue(pressesRetour(5), 8);
    EXPECT_TRUE(contient(d, "\"mode\": 4,")) << d;
    // Slot 1 is empty: the intro, the night scene and then play, at the start.
    d = rejoue(pressesRetour(600), 610);
    EXPECT_TRUE(contient(d, "\"mode\": 0,")) << d;
    EXPECT_TRUE(contient(d, "\"zone\": 29,")) << d;
    EXPECT_TRUE(contient(d, "\"x\": 152, \"y\": 72,")) << d;
}

TEST(KeyboardReplay, RightHeldForTenFramesWalksTwentyPixels) {
    std::string d = rejoue("5 RIGHT\n15\n", 30, "--start-game 1");
    EXPECT_TRUE(contient(d, "\"mode\": 0,")) << d;
    EXPECT_TRUE(contient(d, "\"x\": 172, \"y\": 72, \"direction\": 3,")) << d;
}
