/*
 * Runs the replay program as a separate process on a temporary copy of the data folder, then looks
 * for the slot's values in the JSON state it dumps after 30 frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "PartieJoueur.h"

// A slot written by hand in zone 29 is the game that --start-game 1 plays.
TEST(JoueurReplay, SlotFileStartsTheGameWhereItWasSaved) {
    std::string data = test::dossierDonnees();
    ASSERT_FALSE(data.empty());
    std::string out = test::dossierTemporaire();
    std::string dir = out + "/run";
    ASSERT_EQ(test::lance("cp -r '" + data + "' '" + dir + "'"), 0);
    test::Slot s;
    // Life 9 needs the maximum of 12 written with it, because a slot whose life exceeds its
    // maximum is refused and the default is 6.
    s.entier(8, 200).entier(12, 120).entier(16, 3).entier(20, 9).entier(24, 12).entier(52, 42);
    test::ecritFichier(dir + "/data/save/ryn1.dat", s.octets);
    std::string replay = test::dossierBinaires() + "/tools/replay/replay";
    ASSERT_EQ(test::lance(replay + " --dir " + dir + " --start-game 1 --frames 30 --dump " + out +
                          "/d.json 2>/dev/null"),
              0);
    std::string d = test::litFichier(out + "/d.json");
    EXPECT_NE(d.find("\"zone\": 29,"), std::string::npos) << d;
    EXPECT_NE(d.find("\"x\": 200, \"y\": 120, \"direction\": 3, \"vie\": 9, \"vieMax\": 12,"), std::string::npos) << d;
    EXPECT_NE(d.find("\"rubis\": 42,"), std::string::npos) << d;
}
