// The sweep of the world by the player of tools/joueur (its --tournee
// command): the kept list (tests/scenarios/tournee/liste.txt) names every
// chest of the maps, every heart container and piece of heart once, and says
// for each how it was had or why not; and a few of its goes, played again
// through the keys from their slots, reach their thing and replay to the same
// end with the replay tool.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Jeu.h"
#include "Joueur.h"
#include "Pilote.h"
#include "Route.h"
#include "TestSupport.h"
#include "Tournee.h"

namespace {

using test::champ;

std::vector<joueur::Chose> lesChoses() {
    test::DansDossier d(test::dossierDonnees());
    return joueur::choses();
}

// The kept list's lines, by the name they open with.
std::map<std::string, std::vector<std::string>> laListe() {
    std::map<std::string, std::vector<std::string>> m;
    std::istringstream in(test::litFichier(std::string(JEU_SCENARIOS) + "/tournee/liste.txt"));
    for (std::string l; std::getline(in, l);) {
        if (l.empty() || l[0] == '#') continue;
        const std::string::size_type k = l.find(": ");
        m[l.substr(0, k)].push_back(k == std::string::npos ? "" : l.substr(k + 2));
    }
    return m;
}

TEST(SweepList, HasOneLineForEachChestContainerAndPieceOfTheWorld) {
    const std::vector<joueur::Chose> v = lesChoses();
    ASSERT_FALSE(v.empty());
    std::map<std::string, std::vector<std::string>> liste = laListe();
    ASSERT_FALSE(liste.empty()) << "the kept list";
    for (const joueur::Chose& k : v) {
        const auto l = liste.find(k.nom());
        if (l == liste.end()) {
            ADD_FAILURE() << k.nom() << ": no line";
            continue;
        }
        EXPECT_EQ(l->second.size(), 1u) << k.nom() << ": one line";
        liste.erase(l);
    }
    for (const auto& l : liste) ADD_FAILURE() << "a line names nothing of the world: " << l.first;
}

TEST(SweepList, SaysHowEachWasHadOrWhyNot) {
    const std::vector<carto::Etape>& road = carto::route();
    const std::regex parLaRoute(R"(taken by the road, step (\d+) \((.*)\))");
    const std::regex duSlot(R"(reached from step (\d+)'s slot in (\d+) frames(, after \d+ game overs?)?)");
    const std::regex dansLaPartie(R"(reached by the kept whole game; .+)");
    const std::regex pasAtteint(R"(not reached from step (\d+)'s slot: (.*\w.*))");
    std::map<std::string, std::vector<std::string>> liste = laListe();
    for (const joueur::Chose& k : lesChoses()) {
        if (!liste.count(k.nom())) continue;   // the test above names it
        const std::string l = liste[k.nom()].front();
        std::smatch m;
        if (std::regex_match(l, m, parLaRoute)) {
            const int n = std::stoi(m[1]);
            EXPECT_EQ(n, joueur::etapeDeRoute(k)) << k.nom() << ": the road's step that takes it";
            if (n >= 1 && n <= (int)road.size()) {
                EXPECT_EQ(m[2], road[n - 1].nom) << k.nom();
            }
        } else if (std::regex_match(l, m, duSlot)) {
            EXPECT_EQ(joueur::etapeDeRoute(k), 0) << k.nom() << ": the road takes it, yet it was gone for";
            EXPECT_GE(std::stoi(m[1]), 1) << k.nom();
            EXPECT_LE(std::stoi(m[1]), (int)road.size()) << k.nom();
            EXPECT_GT(std::stoi(m[2]), 0) << k.nom();
        } else if (!std::regex_match(l, dansLaPartie) && !std::regex_match(l, pasAtteint)) {
            ADD_FAILURE() << k.nom() << ": neither had nor said why not: \"" << l << "\"";
        }
    }
}

struct Aller {
    const char* test;
    const char* chose;   // as the list names it
    const char* quoi;    // the skill it shows
    int sans = 0;        // a step whose slot lacks what it needs: not reached from there; 0 none
};

void PrintTo(const Aller& a, std::ostream* os) { *os << a.chose; }

class Go : public testing::TestWithParam<Aller> {};

TEST_P(Go, ReachesItFromItsListedSlotAndReplaysThere) {
    const Aller a = GetParam();
    joueur::Chose k{};
    bool trouve = false;
    for (const joueur::Chose& c : lesChoses())
        if (c.nom() == a.chose) k = c, trouve = true;
    ASSERT_TRUE(trouve) << a.chose;
    const std::map<std::string, std::vector<std::string>> liste = laListe();
    ASSERT_TRUE(liste.count(a.chose));
    std::smatch m;
    const std::string l = liste.at(a.chose).front();
    ASSERT_TRUE(std::regex_match(l, m, std::regex(R"(reached from step (\d+)'s slot in \d+ frames)"))) << l;
    const int etape = std::stoi(m[1]);
    const std::string jeu = test::dossierDeJeu();
    ASSERT_FALSE(jeu.empty());
    if (a.sans) {
        const joueur::Tour avant = joueur::va(test::dossierDonnees(), k, a.sans);
        EXPECT_FALSE(avant.atteint) << "reached from step " << a.sans << "'s slot, without what it needs";
    }

    int zone = 0, x = 0, y = 0, vie = 0, vieMax = 0;
    const joueur::Tour t = joueur::va(test::dossierDonnees(), k, etape, 1, [&](joueur::Pilote& p) {
        std::filesystem::copy_file(p.dossierDeJeu() + "/data/save/ryn1.dat", jeu + "/data/save/ryn1.dat");
        zone = p.jeu()->getZone();
        x = p.heros()->getX();
        y = p.heros()->getY();
        vie = p.heros()->getVie();
        vieMax = p.heros()->getVieMax();
    });
    ASSERT_TRUE(t.atteint) << a.quoi << ": " << t.pourquoi;
    std::printf("%s from step %d's slot: %d frames\n", a.chose, etape, t.frames);

    const std::string s = test::rejoueLeSlot(jeu, t.script, t.frames);
    ASSERT_FALSE(s.empty()) << "the replay of the keys from the slot";
    EXPECT_EQ(champ(s, "zone"), zone);
    EXPECT_EQ(champ(s, "x"), x);
    EXPECT_EQ(champ(s, "y"), y);
    EXPECT_EQ(champ(s, "vie"), vie);
    EXPECT_EQ(champ(s, "vieMax"), vieMax);
}

const Aller allers[] = {
    {"ChestBehindAKeyDoor", "chest zone 17 cell (88, 6)", "a chest behind a key door, its key taken from another chest of the temple"},
    // Without the shield (step 1's slot, a new game) the hero falls to the land's shots on the way.
    {"PieceOfHeartThatNeedsTheShield", "piece of heart 23 in zone 9 at (704, 1280)", "a piece of heart that needs the shield", 1},
    {"ChestGamePrize", "piece of heart 28, the chest game's prize in zone 47",
     "the stake earned from the enemies next door, paid to the keeper, and the winning chest found"},
    {"ChestBehindATorchDoor", "chest zone 24 cell (28, 6)", "a chest whose only door opens once two torches are lit with the fire rod"},
    // The slot after the master holds the big key his door needed.
    {"ChestBehindTheBossDoor", "chest zone 27 cell (8, 66)", "a chest beside the master's room, through the boss door and its switch"},
    {"ChestBehindAKeyDoorWhoseKeyACaptiveHands", "chest zone 16 cell (248, 33)",
     "a chest behind a key door whose key is had by speaking to a captive, not from the room beyond that door"},
    // The way there passes a crack from its blind side first: it is blown from its face, reached by another crack.
    {"ChestBehindCracksAndKeyDoors", "chest zone 23 cell (48, 6)",
     "a chest up the stairs of a room that only a crack blown from inside or a key door lets into"},
};

INSTANTIATE_TEST_SUITE_P(Sweep, Go, testing::ValuesIn(allers),
                         [](const testing::TestParamInfo<Aller>& i) { return std::string(i.param.test); });

}  // namespace
