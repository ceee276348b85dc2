// End to end in the first dungeon, through the real frame loop: a pot lifted
// and thrown, a floor switch pressed and the door it opened walked through;
// a locked door opened with the key the save slot holds; the boss room shut.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "TestSupport.h"

namespace {

using test::champ;
using test::existe;

class RegleReplay : public testing::Test {
  protected:
    void SetUp() override {
        replay = test::dossierBinaires() + "/tools/replay/replay";
        if (!existe(replay)) GTEST_SKIP() << "no replay program";
        if (!existe(test::dossierDonnees() + "/data/map/carte15.map")) GTEST_SKIP() << "no generated maps";
        tmp = test::dossierTemporaire();
        ASSERT_EQ(test::lance("cp -r '" + test::dossierDonnees() + "' '" + tmp + "/run'"), 0);
    }

    // Slot 1 of the copy holds a game with the hero at (x, y) in the zone
    // (the first dungeon unless named), his sword at level `epee`.
    void partie(int x, int y, Direction d, int cles, int epee = 0, int zone = 15) {
        test::ecran();
        test::DansDossier ici(tmp + "/run");
        Audio audio;
        Jeu jeu(&audio);
        jeu.init(1);
        Joueur* j = jeu.getJoueur();
        jeu.setZone(zone);
        j->setX(x);
        j->setY(y);
        j->setDirection(d);
        j->saveEmpl();
        j->setCle(zone - 15, clePetite, cles);
        j->setAvancement(10);
        j->setEpee(epee);
        ASSERT_TRUE(j->save());
        prefixe = "";
        decalage = 0;
        prefixe = ouvre();
    }

    // Return pressed until the dungeon's name text is closed; the script's own
    // frames then count from there.
    std::string ouvre() {
        std::string debut;
        int f = 1;
        for (int essai = 0; essai < 12; essai++) {
            const std::string d = rejoue(debut, f + 2, false);
            if (d.find("\"text\": true") == std::string::npos) break;
            debut += std::to_string(f + 1) + " RETURN\n" + std::to_string(f + 2) + "\n";
            f += 3;
        }
        decalage = f;
        return debut;
    }
    // The script's frame numbers moved past the opening presses.
    std::string apres(const std::string& script) {
        std::string s;
        for (std::string::size_type p = 0; p < script.size();) {
            std::string::size_type fin = script.find('\n', p);
            const std::string ligne = script.substr(p, fin - p);
            const std::string::size_type blanc = ligne.find(' ');
            s += std::to_string(std::atoi(ligne.c_str()) + decalage) + (blanc == std::string::npos ? "" : ligne.substr(blanc)) + "\n";
            p = fin + 1;
        }
        return s;
    }

    std::string rejoue(const std::string& script, int frames, bool decale = true) {
        if (decale) return rejoue(prefixe + apres(script), frames + decalage, false);
        test::ecritFichier(tmp + "/s.txt", script);
        const int rc = test::lance(replay + " --dir " + tmp + "/run --start-game 1 --frames " + std::to_string(frames) +
                                   " --script " + tmp + "/s.txt --dump " + tmp + "/d.json > /dev/null 2>&1");
        EXPECT_EQ(rc, 0);
        return test::litFichier(tmp + "/d.json");
    }

    std::string replay, tmp, prefixe;
    int decalage = 0;
};

TEST_F(RegleReplay, APotLiftedAndThrownThenASwitchOpensTheWayDown) {
    // Above a pot of room (320, 0), facing it; the switch of that room lies
    // at (464, 144) and opens its bottom wall at columns 29 and 30.
    // The room's flyer comes down at him first: he turns, strikes it down with
    // the sword, and faces the pot again.
    partie(384, 136, sud, 0, 1);
    const std::string script =
        "1 UP\n2\n24 LALT\n25\n44 DOWN\n45\n"
        "50 LCTRL\n51\n"      // lift the pot
        "78 LCTRL\n79\n"      // throw it
        "108 RIGHT\n"         // over the switch, to the doorway's column
        "152 DOWN\n";         // down through the doorway
    std::string d = rejoue(script, 48);
    const std::string::size_type vol = d.find("{\"type\": 18, \"x\": 384,");
    ASSERT_NE(vol, std::string::npos) << d;
    EXPECT_NE(d.substr(vol, d.find('}', vol) - vol).find("\"vie\": 0"), std::string::npos) << "struck down:\n" << d;
    d = rejoue(script, 76);
    EXPECT_EQ(champ(d, "typeAnim"), 18) << "carrying the pot:\n" << d;
    d = rejoue(script, 82);
    EXPECT_NE(d.find("\"type\": 22"), std::string::npos) << "the pot flies:\n" << d;
    d = rejoue(script, 268);
    EXPECT_EQ(champ(d, "zone"), 15) << d;
    EXPECT_EQ(champ(d, "x"), 472) << d;
    EXPECT_GT(champ(d, "y"), 256) << "through the doorway:\n" << d;
}

TEST_F(RegleReplay, ALockedDoorOpensWithTheKeyFromTheSlot) {
    // In room (2560, 720) below the door in its top wall.
    const std::string script = "5 UP\n";
    partie(2712, 790, nord, 1);
    std::string d = rejoue(script, 120);
    EXPECT_LT(champ(d, "y"), 700) << "through the door:\n" << d;
    EXPECT_EQ(champ(d, "cles"), 0) << d;

    partie(2712, 790, nord, 0);
    d = rejoue(script, 120);
    EXPECT_GE(champ(d, "y"), 730) << "no key, no way:\n" << d;
    EXPECT_EQ(champ(d, "cles"), 0) << d;
}

// Gavo Mine's room (4480, 0): its floor switch, at (4624, 144), opens the
// doorway in the room's left wall at rows 6 to 8. The hero strikes down the
// enemy that comes at him, steps on the switch, goes back up to the doorway's
// rows and walks west into room (4160, 0); without the switch pressed the
// same walk meets the wall.
TEST_F(RegleReplay, GavoMinesSwitchOpensTheWayWestOfItsRoom) {
    const std::string coups = "20 LALT\n21\n60 LALT\n61\n";
    partie(4616, 100, ouest, 0, 1, 16);
    std::string d = rejoue(coups + "70 DOWN\n93 UP\n113 LEFT\n", 240);
    EXPECT_EQ(champ(d, "zone"), 16) << d;
    EXPECT_LT(champ(d, "x"), 4480) << d;
    EXPECT_NE(d.find("\"region\": [4160, 0, 4480, 240]"), std::string::npos) << "through the doorway:\n" << d;

    partie(4616, 100, ouest, 0, 1, 16);
    d = rejoue(coups + "70 LEFT\n", 240);
    EXPECT_GE(champ(d, "x"), 4480) << "the wall stands:\n" << d;
    EXPECT_NE(d.find("\"region\": [4480, 0, 4800, 240]"), std::string::npos) << d;
}

// Walking up into the first boss room shuts its door behind the hero: he
// cannot walk back down.
TEST_F(RegleReplay, TheFirstBossRoomShutsBehindTheHero) {
    partie(1432, 560, nord, 0);
    std::string d = rejoue("5 UP\n", 160);
    EXPECT_NE(d.find("\"region\": [1280, 240, 1600, 480]"), std::string::npos) << "in the boss room:\n" << d;
    d = rejoue("5 UP\n160\n165 DOWN\n", 320);
    EXPECT_NE(d.find("\"region\": [1280, 240, 1600, 480]"), std::string::npos) << "still in the boss room:\n" << d;
    EXPECT_LT(champ(d, "y"), 448) << d;
}

}  // namespace
