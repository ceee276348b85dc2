#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Audio.h"
#include "Plateforme.h"
#include "TestSupport.h"

TEST(Audio, BogusDriverMeansSilenceWithoutACrash) {
    setenv("SDL_AUDIODRIVER", "bogus", 1);
    std::string dir = test::dossierTemporaire();
    test::DansDossier ici(dir);
    Audio a;
    EXPECT_FALSE(a.isActif());
    a.setVolson(64);
    a.playSound(sonMenu1);
    a.playMusic(3);
    a.playSpecial(specialBoss);
    a.stopSpecial();
    EXPECT_EQ(a.getSpecial(), 0);
}

// The dummy driver opens the mixer; with every file missing nothing plays
// and nothing crashes.
TEST(Audio, MissingSoundsAndMusicAreSilent) {
    std::string dir = test::dossierTemporaire();
    test::DansDossier ici(dir);
    Audio a;
    a.setVolson(40);
    a.playSound(sonHappy, 2);
    a.playMusic(80);
    a.replayMusic();
    EXPECT_EQ(a.getMusique(), 80);
}

namespace {
int compte(const std::vector<std::string>& j, const std::string& ligne) {
    int n = 0;
    for (const std::string& l : j) n += l == ligne;
    return n;
}
}  // namespace

TEST(Audio, MusicStateMachine) {
    std::string dir = test::dossierDonnees();
    if (dir.empty()) dir = test::dossierTemporaire();
    test::DansDossier ici(dir);
    std::vector<std::string> journal;
    Audio a;
    if (!a.isActif()) GTEST_SKIP() << "no mixer";
    plateforme::journalMixeur(&journal);

    a.playMusic(5);
    a.playMusic(5);  // already recorded: no restart
    EXPECT_EQ(compte(journal, "charge data/music/Desert.mid"), 1);
    a.stopMusic();
    a.playMusic(5);  // still recorded: stays silent
    EXPECT_EQ(compte(journal, "charge data/music/Desert.mid"), 1);

    a.playSpecial(specialBoss);
    a.playSpecial(specialBoss);
    EXPECT_EQ(compte(journal, "charge data/music/Boss.mid"), 1);
    EXPECT_TRUE(a.isSpecial());
    a.playMusic(7);  // during a special the zone's id is only recorded
    EXPECT_EQ(compte(journal, "charge data/music/Pellim.mid"), 0);
    EXPECT_EQ(a.getMusique(), 7);
    a.playSpecial(specialMort);  // another special switches at once
    EXPECT_EQ(compte(journal, "charge data/music/Mort.mid"), 1);
    a.stopSpecial();  // back to the zone recorded last, from its start
    EXPECT_EQ(compte(journal, "charge data/music/Pellim.mid"), 1);
    EXPECT_FALSE(a.isSpecial());
    a.playMusic(31);
    a.playMusic(32);  // two zones sharing a file still reload it
    EXPECT_EQ(compte(journal, "charge data/music/Cave.mid"), 2);
    a.playMusic(45);
    a.playMusic(-3);
    EXPECT_EQ(compte(journal, "charge data/music/Maison.mid"), 2);
    plateforme::journalMixeur(nullptr);
}

// At start every piece's instruments are read, and none of them is played:
// the mixer puts out silence and no music plays until one is asked for, and
// that one is heard.
TEST(Audio, StartingUpPlaysNoMusic) {
    std::string dir = test::dossierDonnees();
    if (dir.empty()) GTEST_SKIP() << "no generated data";
    test::DansDossier ici(dir);
    test::sonSansDelai();
    ASSERT_EQ(plateforme::initAudio(), 0);
    ASSERT_EQ(plateforme::ouvreMixeur(22050, 0x8010, 2, 2048), 0);
    test::Ecoute e;
    {
        Audio a;
        ASSERT_TRUE(a.isActif());
        EXPECT_FALSE(Mix_PlayingMusic());
        EXPECT_EQ(e.plusFort(6), 0);
        a.playMusic(1);
        e.remet();
        EXPECT_GT(e.plusFort(6), 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
