/*
 * Drives the replay program through the shell and judges it from outside, by its exit status, its
 * standard output and the JSON dump it writes. The tests build a command line, run it with
 * test::lance, then search the dump as plain text, so the spelling, spacing and field order of the
 * dump are part of what they check. Scripts and dumps go to a scratch folder, which some tests
 * also give to the program as its data folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

namespace {
std::string replay() { return test::dossierBinaires() + "/tools/replay/replay"; }
}  // namespace

TEST(Replay, NewGameStartsInZone29AtTheStart) {
    std::string data = test::dossierDonnees();
    ASSERT_FALSE(data.empty());
    std::string out = test::dossierTemporaire();
    std::string dir = out + "/run";
    // As long as run does not exist yet, cp -r makes it the copy itself, so --dir can point
    // straight at it. If it existed, the copy would land one level deeper.
    ASSERT_EQ(test::lance("cp -r '" + data + "' '" + dir + "'"), 0);
    ASSERT_EQ(test::lance(replay() + " --dir " + dir + " --start-game 1 --frames 50 --dump " + out + "/d.json 2>/dev/null"), 0);
    std::string d = test::litFichier(out + "/d.json");
    // The closing comma ends the number: without it, 50 would also be found in 500.
    EXPECT_NE(d.find("\"frame\": 50,"), std::string::npos) << d;
    EXPECT_NE(d.find("\"mode\": 0,"), std::string::npos) << d;
    EXPECT_NE(d.find("\"zone\": 29,"), std::string::npos) << d;
    EXPECT_NE(d.find("\"x\": 152, \"y\": 72, \"direction\": 1,"), std::string::npos) << d;
    EXPECT_NE(d.find("\"music\": 29,"), std::string::npos) << d;
}

// A game started somewhere else than its slot's place: the zone is loaded as
// an arrival loads it, and a dungeon opens the text that names it.
TEST(Replay, APlacedGameArrivesInItsZone) {
    std::string out = test::dossierTemporaire();
    std::string dir = out + "/run";
    ASSERT_EQ(test::lance("cp -r '" + test::dossierDonnees() + "' '" + dir + "'"), 0);
    // The three parts of --place are zone, x and y: 23:152:1160 comes back in the dump as zone 23,
    // x 152, y 1160.
    ASSERT_EQ(test::lance(replay() + " --dir " + dir + " --start-game 1 --place 23:152:1160 --frames 20 --dump " + out +
                          "/d.json 2>/dev/null"),
              0);
    std::string d = test::litFichier(out + "/d.json");
    EXPECT_NE(d.find("\"zone\": 23,"), std::string::npos) << d;
    EXPECT_NE(d.find("\"x\": 152, \"y\": 1160,"), std::string::npos) << d;
    EXPECT_NE(d.find("\"text\": 209,"), std::string::npos) << d;
}

TEST(Replay, BadArgumentsExitWithStatusTwo) {
    // Each entry has its own reason to be refused. 23:152:1160 is the place accepted in the test
    // above, but here it comes without --start-game.
    const char* cas[] = {"", "--dir", "--dir /tmp --frames x", "--dir /tmp --start-game 4",
                         "--dir /tmp --shot 12", "--dir /tmp --bogus 1", "--dir /nonexistent-folder",
                         "--dir /tmp --dump-at 12", "--dir /tmp --dump-at x:d.json",
                         "--dir /tmp --place 23:152:1160", "--dir /tmp --start-game 1 --place 72:0:0",
                         "--dir /tmp --start-game 1 --place 23:152", "--dir /tmp --start-game 1 --place 23:-1:5"};
    // Exactly 2 is asked for, not just any failure, so a shell that cannot find the program does
    // not pass for a refusal.
    for (const char* c : cas) EXPECT_EQ(test::lance(replay() + " " + c + " 2>/dev/null"), 2) << c;
}

TEST(Replay, ScriptWithAnUnknownKeyIsRefused) {
    std::string out = test::dossierTemporaire();
    // The key line and the comment are well formed, which leaves NOPE as the cause of the refusal.
    test::ecritFichier(out + "/s.txt", "0 RETURN\n# a comment\n10 NOPE\n");
    EXPECT_EQ(test::lance(replay() + " --dir " + out + " --script " + out + "/s.txt 2>/dev/null"), 2);
}

TEST(Replay, EscapeOnTheLogoEndsTheRunEarly) {
    std::string out = test::dossierTemporaire();
    test::ecritFichier(out + "/s.txt", "3 ESCAPE\n");
    // No --start-game here, so the run is still on the logo when the key comes. It stops at frame
    // 3 of the 100 asked for, yet exits with 0 and writes its dump, with no hero in it.
    ASSERT_EQ(test::lance(replay() + " --dir " + out + " --script " + out + "/s.txt --frames 100 --dump " + out +
                          "/d.json 2>/dev/null"),
              0);
    std::string d = test::litFichier(out + "/d.json");
    EXPECT_NE(d.find("\"frame\": 3,"), std::string::npos) << d;
    EXPECT_NE(d.find("\"hero\": null"), std::string::npos) << d;
}

// Run with no driver set, replay picks the dummy ones itself: nothing is
// written to the terminal and the music plays; a driver the caller names is kept.
TEST(Replay, ChoosesTheDummyDriversUnlessTheCallerDid) {
    std::string data = test::dossierDonnees();
    ASSERT_FALSE(data.empty());
    std::string out = test::dossierTemporaire();
    const std::string sans = "env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER ";
    ASSERT_EQ(test::lance(sans + replay() + " --dir " + data + " --start-game 1 --frames 5 --dump " + out +
                          "/d.json >" + out + "/sortie.txt 2>/dev/null"),
              0);
    EXPECT_EQ(test::litFichier(out + "/sortie.txt"), "");
    EXPECT_NE(test::litFichier(out + "/d.json").find("\"music\": 29,"), std::string::npos);
    // The failure is the proof: had replay put its dummy driver over the name given, this run
    // would succeed.
    EXPECT_NE(test::lance("SDL_VIDEODRIVER=none-such " + replay() + " --dir " + data + " --frames 1 2>/dev/null"), 0);
}

// A dump taken on the way is the dump a run stopped at that frame writes.
TEST(Replay, ADumpOnTheWayIsTheDumpOfARunStoppedThere) {
    std::string data = test::dossierDonnees();
    ASSERT_FALSE(data.empty());
    std::string out = test::dossierTemporaire();
    // The change to RIGHT at frame 40 falls between the two dumps compared, 30 and 60.
    test::ecritFichier(out + "/s.txt", "1 DOWN\n40 RIGHT\n70\n");
    const std::string debut = replay() + " --dir " + data + " --start-game 1 --script " + out + "/s.txt";
    ASSERT_EQ(test::lance(debut + " --frames 90 --dump-at 30:" + out + "/a30.json --dump-at 60:" + out +
                          "/a60.json --dump " + out + "/a90.json 2>/dev/null"),
              0);
    for (int f : {30, 60}) {
        ASSERT_EQ(test::lance(debut + " --frames " + std::to_string(f) + " --dump " + out + "/b.json 2>/dev/null"), 0);
        const std::string a = test::litFichier(out + "/a" + std::to_string(f) + ".json");
        EXPECT_NE(a.find("\"frame\": " + std::to_string(f) + ","), std::string::npos) << a;
        // The whole text is compared, so any dumped value that varied from run to run would fail
        // here.
        EXPECT_EQ(a, test::litFichier(out + "/b.json")) << f;
    }
    EXPECT_NE(test::litFichier(out + "/a30.json"), test::litFichier(out + "/a60.json"));
}
