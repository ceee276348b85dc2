// The whole game as the player of tools/joueur played it through the keys
// alone, from a new game: its key script (tests/scenarios/partie) replayed by
// the replay tool, and the dump looked at on the frame each step of the road
// ended. The steps it did are listed in etapes.txt, in the order it did them
// (a step it could not do yet waits for later ones); each must be a step of
// the road below and leave what its row says.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Keyboard.h"
#include "TestSupport.h"

namespace {

using test::champ;

struct Attendu {
    const char* etape;
    int zone;            // where the deed is done
    int avancement;      // the story's progress is at least this once it is done
    int vieMax;          // the hero's life reaches at least this (a master's heart container)
    int objet = -1;      // an item of the inventory (objetId) he holds once it is done, -1 none
    int niveau = 1;      // at least at this level
    const char* aussi = "";   // a piece of the dump that must be there too, or ""
    int mode = modeJeu;  // the game's mode once it is done: play, or the ending the last deed opens
};

// The road, step by step, as the player's regenerate command names them.
const Attendu road[] = {
    {"the first cave's chest gives the shield", 29, 0, 6, -1, 1, "\"bouclier\": 1"},
    {"Tibbo finds the hero at the cave's mouth", 1, 1, 6},
    {"Tibbo tells of the curse and the graals", 44, 2, 6},
    {"Bessan Temple's chest gives the sword", 15, 2, 6, -1, 1, "\"epee\": 1"},
    {"Bessan Temple's master falls", 15, 2, 8},
    {"Bessan Temple's graal", 15, 2, 8, -1, 1, "\"graals\": [1, "},
    {"Tibbo gives the world map", 44, 3, 8, 11},
    {"a villager speaks of the mine", 3, 4, 8},
    {"a villager speaks of better days", 3, 5, 8},
    {"the mine's guard turns the hero away", 3, 6, 8},
    {"the barman points at the mayor", 48, 7, 8},
    {"the mayor of Gavo sells his leave", 49, 8, 8},
    {"the mine's guard lets the hero pass", 3, 9, 8},
    {"the mine's guard steps aside", 3, 10, 8},
    {"Gavo Mine: the first captive hands a key", 16, 10, 8},
    {"Gavo Mine: the second captive hands a key", 16, 10, 8},
    {"Gavo Mine: the third captive hands a key", 16, 10, 8},
    {"Gavo Mine's master falls", 16, 10, 10},
    {"the miners' chief gives the bomb bag", 16, 10, 10, 2},
    {"Heskel Temple's chest gives the gloves", 17, 10, 10, 8},
    {"Heskel Temple's master falls", 17, 10, 10},
    {"Heskel Temple's graal", 17, 10, 10},
    {"the mayor's daughter hums", 55, 11, 8},
    {"a gossip tells of the mayor's trouble", 54, 12, 8},
    {"the mayor of Pellim asks for help", 55, 13, 8},
    {"the road's guard hears the mayor's order", 7, 14, 8},
    {"the road's guard steps aside", 7, 15, 8},
    {"the Haunted Mansion's captive gives the bow", 18, 14, 8, 0, 2},
    {"Korvash Temple's chest gives the hammer", 19, 10, 8, 6},
    {"Korvash Temple's master falls", 19, 15, 14},
    {"Korvash Temple's graal", 19, 15, 14, -1, 1, "\"graals\": [1, 1, 1, "},
    {"the Colosseum's first round, read at its door", 20, 15, 12},
    {"the second round, in the arena", 20, 15, 12},
    {"the third round, by the lower west door", 20, 15, 12},
    {"the fourth round, by the lower east door", 20, 15, 12},
    {"the fifth round, by the upper west door", 20, 15, 12},
    {"the last round, by the upper east door", 20, 15, 12},
    {"the Colosseum's rest, by the way up", 20, 15, 12},
    {"the Colosseum's chest gives the Tetherline", 20, 15, 12, 1},
    {"the Colosseum's champion falls", 20, 15, 14},
    {"Quillmere Temple's chest gives the flippers", 21, 15, 12, 7},
    {"Quillmere Temple's masters fall", 21, 15, 14},
    {"Quillmere Temple's graal", 21, 15, 14},
    {"Ilvara Temple's chest gives the coat of mail", 22, 15, 12, -1, 1, "\"tunique\": 2"},
    {"Ilvara Temple's master falls", 22, 15, 16},
    {"Ilvara Temple's graal, the fifth", 22, 16, 16, -1, 1, "\"graals\": [1, 1, 1, 1, 1]"},
    {"the curse breaks and the villain goes free", 22, 63, 16},
    {"a voice calls the hero back", 9, 64, 16},
    {"the princess gives the Dawnbrand", 44, 64, 16, -1, 1, "\"epee\": 2"},
    {"the Haunted Mansion's master falls", 18, 64, 20},
    {"the mayor's daughter names the old adventurer", 18, 65, 20},
    {"the mayor teaches the Voidlament", 55, 65, 20},
    {"a cave's chest gives the Tidewhistle", 32, 65, 20, 13},
    {"the fourth cave's chest gives the golden gloves", 42, 65, 20, 8, 2},
    {"Teyl Temple's chest gives the fire rod", 23, 65, 20, 3},
    {"Teyl Temple's master falls", 23, 65, 22},
    {"Teyl Temple's fairy strengthens the sword", 23, 65, 22, -1, 1, "\"epee\": 3"},
    {"the old adventurer teaches the Skyrelle", 71, 65, 22},
    {"the mask lies in a cave's chest", 36, 65, 22, 14},
    {"the keeper of the mask teaches the Wraithcall", 67, 65, 22},
    {"Ossith Temple's chest gives the ice rod", 24, 65, 22, 4},
    {"Ossith Temple's master falls", 24, 65, 26},
    {"Ossith Temple's fairy strengthens the sword", 24, 65, 26, -1, 1, "\"epee\": 4"},
    {"Wenmar Temple's chest gives the new shield", 25, 65, 26, -1, 1, "\"bouclier\": 3"},
    {"Wenmar Temple's masters fall", 25, 65, 28},
    {"Wenmar Temple's fairy gives the sword its full power", 25, 65, 28, -1, 1, "\"epee\": 5"},
    {"the three rare ghosts fall", 2, 65, 28},
    {"the Secret Temple's master falls", 27, 65, 30},
    {"the Secret Temple's chest gives the golden bow", 27, 65, 30, 0, 5},
    {"Vrak-Taven is locked in the mask and leaves the heart container", 26, 65, 32, 14, 2},
    {"the villain marches on the city", 12, 67, 32},
    {"the siege of the plain is broken", 9, 68, 32},
    {"the princess tells the truth", 44, 69, 32},
    {"the monsters' gatekeeper lets Vrak-Taven pass", 43, 69, 32},
    {"the humans' gatekeeper lets Taven pass", 43, 69, 32},
    {"the mountain beyond the last cave", 14, 69, 32},
    {"the Destiny Tower's guardian falls", 28, 69, 32},
    {"the villain falls and leaves the Ulmarch", 28, 69, 32, -1, 1, "", modeFin},
};

// The level of item i in the dump's inventory; -1 when it cannot be read.
int objetTenu(const std::string& d, int i) {
    const std::string cle = "\"inventaire\": [";
    std::string::size_type k = d.find(cle);
    if (k == std::string::npos) return -1;
    std::istringstream in(d.substr(k + cle.size()));
    int v = -1;
    for (int n = 0; n <= i; n++) {
        if (!(in >> v)) return -1;
        in.ignore(1);
    }
    return v;
}
const int nombre = (int)(sizeof road / sizeof road[0]);

struct Fait {
    int frame;
    std::string etape;
};

// After the road's last step, the list may close on the two frames of the
// game's end: the ending's text read, then the results shown.
const char* const ligneDeLaFin = "the ending is read";
const char* const ligneDesResultats = "the results are shown";

bool estLaFin(const Fait& f) { return f.etape == ligneDeLaFin || f.etape == ligneDesResultats; }

std::vector<Fait> toutesLesLignes() {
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

// The steps of the road alone.
std::vector<Fait> etapesFaites() {
    std::vector<Fait> v = toutesLesLignes();
    v.erase(std::remove_if(v.begin(), v.end(), estLaFin), v.end());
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
    std::vector<const Attendu*> rangees;
    for (const Fait& f : faits) {
        const Attendu* r = nullptr;
        for (const Attendu& a : road)
            if (f.etape == a.etape) r = &a;
        ASSERT_NE(r, nullptr) << "a step the road does not name: " << f.etape;
        rangees.push_back(r);
    }
    RecordProperty("steps", std::to_string(faits.size()) + " of " + std::to_string(nombre));

    const std::vector<std::string> d0 = dumps(faits, "dummy");
    ASSERT_EQ(d0.size(), faits.size());
    for (size_t n = 0; n < faits.size(); n++) {
        const Attendu& e = *rangees[n];
        SCOPED_TRACE(e.etape);
        const std::string& d = d0[n];
        ASSERT_FALSE(d.empty());
        EXPECT_EQ(champ(d, "mode"), e.mode) << d;
        EXPECT_EQ(champ(d, "zone"), e.zone) << d;
        EXPECT_GE(champ(d, "avancement"), e.avancement) << d;
        EXPECT_GE(champ(d, "vieMax"), e.vieMax) << d;
        if (e.objet >= 0) {
            EXPECT_GE(objetTenu(d, e.objet), e.niveau) << "item " << e.objet << "\n" << d;
        }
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

// Once the script reaches the game's end, it ends on the ending's text read
// and the results shown, in that order, after every step of the road.
TEST(PartieReplay, TheScriptEndsOnTheEndingThenTheResults) {
    const std::vector<Fait> lignes = toutesLesLignes();
    std::vector<Fait> fin;
    for (const Fait& f : lignes)
        if (estLaFin(f)) fin.push_back(f);
    if (fin.empty()) GTEST_SKIP() << "the script does not reach the game's end yet";
    ASSERT_EQ(fin.size(), 2u);
    ASSERT_GE(lignes.size(), 2u);
    const Fait& lu = lignes[lignes.size() - 2];
    const Fait& resultats = lignes.back();
    ASSERT_EQ(lu.etape, ligneDeLaFin);
    ASSERT_EQ(resultats.etape, ligneDesResultats);
    EXPECT_EQ(lignes.size() - 2, (size_t)nombre) << "every step of the road done before the end";
    ASSERT_LT(lu.frame, resultats.frame);
    const std::vector<std::string> d = dumps(fin, "dummy");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_TRUE(test::montreLaFin(d[0], d[1]));
}

}  // namespace
