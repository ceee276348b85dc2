// The whole game as the player of tools/joueur played it through the keys
// alone, from a new game: its key script (tests/scenarios/partie) replayed by
// the replay tool, and the dump looked at on the frame each step of the road
// ended. The steps it reached are listed in etapes.txt; they must be the road's
// first steps, in order, and each must leave what the row below says.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

using test::champ;

struct Attendu {
    const char* etape;
    int zone;
    int avancement;     // the story's progress once the step is done
    const char* aussi;  // a piece of the dump that must be there too, or ""
};

// The road, step by step, as the player's regenerate command names them.
const Attendu road[] = {
    {"the first cave's chest gives the shield", 29, 0, "\"bouclier\": 1"},
    {"out of the cave, where the guide finds the hero", 1, 1, ""},
    {"into the guide's house", 44, 1, ""},
    {"the guide tells of the curse and the graals", 44, 2, ""},
    {"Bessan Temple's chest gives the sword", 15, 2, "\"epee\": 1"},
    {"Bessan Temple's master falls", 15, 2, "\"vieMax\": 8"},
    {"Bessan Temple's graal", 15, 2, "\"graals\": [1, 0, 0, 0, 0]"},
    {"the guide gives the world map", 44, 3, "\"inventaire\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1"},
    {"a villager speaks of the mine", 3, 4, ""},
};
const int nombre = (int)(sizeof road / sizeof road[0]);

struct Fait {
    int frame;
    std::string etape;
};

std::vector<Fait> etapesFaites() {
    std::vector<Fait> v;
    std::istringstream in(test::litFichier(std::string(JEU_SCENARIOS) + "/partie/etapes.txt"));
    std::string ligne;
    while (std::getline(in, ligne)) {
        if (ligne.empty() || ligne[0] == '#') continue;
        std::istringstream l(ligne);
        Fait f;
        l >> f.frame;
        l.get();
        std::getline(l, f.etape);
        v.push_back(f);
    }
    return v;
}

// Replays the script to each step's frame with the given sound driver; the
// dumps, in the order of the steps. Empty on failure.
std::vector<std::string> dumps(const std::vector<Fait>& faits, const std::string& son) {
    const std::string replay = test::dossierBinaires() + "/tools/replay/replay";
    const std::string tmp = test::dossierTemporaire(), jeu = test::dossierDeJeu();
    if (jeu.empty()) return {};
    std::string options;
    for (size_t n = 0; n < faits.size(); n++)
        options += " --dump-at " + std::to_string(faits[n].frame) + ":" + tmp + "/" + std::to_string(n) + ".json";
    if (test::lance("SDL_AUDIODRIVER=" + son + " " + replay + " --dir '" + jeu + "' --start-game 1 --seed 1 --frames " +
                    std::to_string(faits.back().frame) + " --script '" + JEU_SCENARIOS + "/partie/touches.txt'" +
                    options + " > /dev/null 2>&1") != 0)
        return {};
    std::vector<std::string> v;
    for (size_t n = 0; n < faits.size(); n++) v.push_back(test::litFichier(tmp + "/" + std::to_string(n) + ".json"));
    return v;
}

TEST(PartieReplay, EachStepOfTheRoadLeavesWhatItShould) {
    const std::string replay = test::dossierBinaires() + "/tools/replay/replay";
    ASSERT_TRUE(test::existe(replay));
    ASSERT_TRUE(test::existe(test::dossierDonnees() + "/data/map/carte29.map"));
    const std::vector<Fait> faits = etapesFaites();
    ASSERT_FALSE(faits.empty());
    ASSERT_LE((int)faits.size(), nombre);
    for (size_t n = 0; n < faits.size(); n++) ASSERT_EQ(faits[n].etape, road[n].etape) << "step " << n + 1;
    RecordProperty("steps", std::to_string(faits.size()) + " of " + std::to_string(nombre));

    const std::vector<std::string> d0 = dumps(faits, "dummy");
    ASSERT_EQ(d0.size(), faits.size());
    for (size_t n = 0; n < faits.size(); n++) {
        const Attendu& e = road[n];
        SCOPED_TRACE(e.etape);
        const std::string& d = d0[n];
        ASSERT_FALSE(d.empty());
        EXPECT_EQ(champ(d, "mode"), 0) << d;
        EXPECT_EQ(champ(d, "zone"), e.zone) << d;
        EXPECT_EQ(champ(d, "avancement"), e.avancement) << d;
        EXPECT_GT(champ(d, "vie"), 0) << d;
        if (*e.aussi) {
            EXPECT_NE(d.find(e.aussi), std::string::npos) << e.aussi << "\n" << d;
        }
    }
}

// The player plays without sound; the music the mixer loads (and the draws
// its synthesizer makes from rand()) must not change the game it replays.
TEST(PartieReplay, TheScriptPlaysTheSameWithSoundOnOrOff) {
    const std::vector<Fait> faits = etapesFaites();
    ASSERT_FALSE(faits.empty());
    const std::vector<std::string> avec = dumps(faits, "dummy"), sans = dumps(faits, "none");
    ASSERT_EQ(avec.size(), faits.size());
    ASSERT_EQ(sans.size(), faits.size());
    auto sansMusique = [](const std::string& d) {
        std::string s = d.substr(0, d.find("\"music\""));
        return s;
    };
    for (size_t n = 0; n < faits.size(); n++) EXPECT_EQ(sansMusique(avec[n]), sansMusique(sans[n])) << faits[n].etape;
}

}  // namespace
