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

TEST(PartieReplay, EachStepOfTheRoadLeavesWhatItShould) {
    const std::string replay = test::dossierBinaires() + "/tools/replay/replay";
    ASSERT_TRUE(test::existe(replay));
    ASSERT_TRUE(test::existe(test::dossierDonnees() + "/data/map/carte29.map"));
    const std::vector<Fait> faits = etapesFaites();
    ASSERT_FALSE(faits.empty());
    ASSERT_LE((int)faits.size(), nombre);
    for (size_t n = 0; n < faits.size(); n++) ASSERT_EQ(faits[n].etape, road[n].etape) << "step " << n + 1;
    RecordProperty("steps", std::to_string(faits.size()) + " of " + std::to_string(nombre));

    const std::string tmp = test::dossierTemporaire(), jeu = test::dossierDeJeu();
    ASSERT_FALSE(jeu.empty());
    std::string dumps;
    for (size_t n = 0; n < faits.size(); n++)
        dumps += " --dump-at " + std::to_string(faits[n].frame) + ":" + tmp + "/" + std::to_string(n) + ".json";
    ASSERT_EQ(test::lance(replay + " --dir '" + jeu + "' --start-game 1 --seed 1 --frames " +
                          std::to_string(faits.back().frame) + " --script '" + JEU_SCENARIOS +
                          "/partie/touches.txt'" + dumps + " > /dev/null 2>&1"),
              0);
    for (size_t n = 0; n < faits.size(); n++) {
        const Attendu& e = road[n];
        SCOPED_TRACE(e.etape);
        const std::string d = test::litFichier(tmp + "/" + std::to_string(n) + ".json");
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

}  // namespace
