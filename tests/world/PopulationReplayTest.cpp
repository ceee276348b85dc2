// End to end: the first dungeon, entered through its door from the first
// land, holds its whole population when the hero arrives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Joueur.h"
#include "TestSupport.h"

using test::champ;
using test::existe;

TEST(PopulationReplay, TheFirstDungeonEnteredAtItsDoor) {
    const std::string replay = test::dossierBinaires() + "/tools/replay/replay";
    const std::string donnees = test::dossierDonnees() + "/data/";
    if (!existe(replay)) GTEST_SKIP() << "no replay program";
    if (!existe(donnees + "map/carte15.map")) GTEST_SKIP() << "no generated maps";

    // A slot saved just below the door, in a folder that borrows the data.
    const std::string tmp = test::dossierDeJeu();
    ASSERT_NE(tmp, "");
    // Past the guide's first words.
    ASSERT_TRUE(test::sauvePartie(tmp, 1, 1104, 584, nord, [](Joueur* j) { j->setAvancement(2); }));

    test::ecritFichier(tmp + "/script.txt", "0 UP\n40\n");
    ASSERT_EQ(test::lance(replay + " --dir " + tmp + " --start-game 1 --frames 120 --script " + tmp +
                          "/script.txt --dump " + tmp + "/etat.json > /dev/null 2>&1"),
              0);
    const std::string etat = test::litFichier(tmp + "/etat.json");
    ASSERT_EQ(champ(etat, "zone"), 15) << etat;
    EXPECT_EQ(test::entrees(etat, "ennemis"), 39) << "33 enemies, the boss, three minions and two barriers";
    EXPECT_EQ(test::entrees(etat, "objets"), 23) << "the graal and 22 refills";
    EXPECT_NE(etat.find("{\"type\": 57, \"x\": 1416, \"y\": 280"), std::string::npos) << "the boss in its room";
    std::filesystem::remove_all(tmp);
}
