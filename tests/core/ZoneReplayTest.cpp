// End to end: a new game walks down out of zone 29, closing the tutorial text on
// the way, and arrives in zone 1 at the cave's doorstep, where the guide speaks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "TestSupport.h"

namespace {

using test::champ;
using test::entrees;
using test::existe;

TEST(ZoneReplay, DeLaGrotte29AuPays1) {
    const std::string replay = test::dossierBinaires() + "/tools/replay/replay";
    const std::string donnees = test::dossierDonnees();
    if (!existe(replay)) GTEST_SKIP() << "no replay program";
    if (!existe(donnees + "/data/map/carte29.map")) GTEST_SKIP() << "no generated maps";

    const std::string tmp = test::dossierTemporaire();
    std::string tenues = "DOWN";
    std::string script = "0 DOWN\n";
    int frames = 0, blocages = 0, depuis = 0;
    std::string etat, place;
    // When the hero stands still, try in turn: lift what lies ahead, throw it,
    // go round by the right, by the left, straight down again.
    const char* essais[] = {"LCTRL", "LCTRL", "DOWN RIGHT", "DOWN LEFT", "DOWN"};
    auto tape = [&](const std::string& touche) {
        script += std::to_string(frames + 1) + " " + touche + "\n" + std::to_string(frames + 2) + "\n" +
                  std::to_string(frames + 3) + " " + tenues + "\n";
        frames += 3;
    };
    // Each run replays the growing script from the start; whenever a text is
    // shown, RETURN is tapped once.
    for (int essai = 0; essai < 400 && frames < 3000 && blocages < 30; essai++) {
        test::ecritFichier(tmp + "/script.txt", script);
        int rc = test::lance(replay + " --dir " + donnees + " --start-game 1 --frames " + std::to_string(frames + 1) +
                             " --script " + tmp + "/script.txt --dump " + tmp + "/etat.json > /dev/null 2>&1");
        ASSERT_EQ(rc, 0);
        etat = test::litFichier(tmp + "/etat.json");
        bool transition = etat.find("\"transition\": false") == std::string::npos;
        if (champ(etat, "zone") == 1 && !transition) break;
        if (champ(etat, "text") > 0 && !transition) {
            tape("RETURN");
            continue;
        }
        std::string ici = std::to_string(champ(etat, "zone")) + " " + std::to_string(champ(etat, "x")) + " " +
                          std::to_string(champ(etat, "y"));
        if (ici != place || transition) {
            place = ici, depuis = frames;
        } else if (frames - depuis >= 40) {
            const std::string a = essais[blocages++ % 5];
            if (a == "LCTRL") {
                tape(a);
            } else {
                tenues = a;
                script += std::to_string(frames + 1) + " " + tenues + "\n";
            }
            depuis = frames;
        }
        frames += 20;
    }
    EXPECT_EQ(champ(etat, "zone"), 1) << etat;
    EXPECT_EQ(champ(etat, "x"), 472) << etat;
    EXPECT_EQ(champ(etat, "y"), 208) << etat;
    EXPECT_EQ(champ(etat, "text"), 172) << etat;
    // The land's people and enemies: the guide and five enemies.
    EXPECT_NE(etat.find("\"pnjs\": [{\"type\": 47, \"x\": 472, \"y\": 240"), std::string::npos) << etat;
    EXPECT_EQ(entrees(etat, "ennemis"), 5) << etat;
}

}  // namespace
