// End to end: the first dungeon, entered through its door from the first
// land, holds its whole population when the hero arrives.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "TestSupport.h"

namespace {

bool existe(const std::string& chemin) {
    struct stat st;
    return stat(chemin.c_str(), &st) == 0;
}

int champ(const std::string& json, const std::string& nom) {
    const std::string cle = "\"" + nom + "\": ";
    const std::string::size_type p = json.find(cle);
    return p == std::string::npos ? -1 : std::atoi(json.c_str() + p + cle.size());
}

// The entries of one entity list of the dump.
int combien(const std::string& json, const std::string& liste) {
    const std::string::size_type debut = json.find("\"" + liste + "\": [");
    if (debut == std::string::npos) return -1;
    const std::string::size_type fin = json.find(']', debut);
    int n = 0;
    for (std::string::size_type p = json.find("\"type\"", debut); p != std::string::npos && p < fin;
         p = json.find("\"type\"", p + 1))
        n++;
    return n;
}

}  // namespace

TEST(PopulationReplay, TheFirstDungeonEnteredAtItsDoor) {
    const std::string replay = test::dossierBinaires() + "/tools/replay/replay";
    const std::string donnees = test::dossierDonnees() + "/data/";
    if (!existe(replay)) GTEST_SKIP() << "no replay program";
    if (!existe(donnees + "map/carte15.map")) GTEST_SKIP() << "no generated maps";

    // A slot saved just below the door, in a folder that borrows the data.
    const std::string tmp = test::dossierTemporaire();
    std::filesystem::create_directories(tmp + "/data/save");
    for (const char* d : {"images", "sound", "music", "map"})
        ASSERT_EQ(symlink((donnees + d).c_str(), (tmp + "/data/" + d).c_str()), 0) << d;
    {
        test::DansDossier ici(tmp);
        test::ecran();
        Audio audio;
        Jeu jeu(&audio);
        jeu.init(1);
        jeu.setZone(1);
        Joueur* j = jeu.getJoueur();
        j->setAvancement(2);   // past the guide's first words
        j->setX(1104);
        j->setY(584);
        j->setDirection(nord);
        j->saveEmpl();
        ASSERT_TRUE(j->save());
    }

    test::ecritFichier(tmp + "/script.txt", "0 UP\n40\n");
    ASSERT_EQ(test::lance(replay + " --dir " + tmp + " --start-game 1 --frames 120 --script " + tmp +
                          "/script.txt --dump " + tmp + "/etat.json > /dev/null 2>&1"),
              0);
    const std::string etat = test::litFichier(tmp + "/etat.json");
    ASSERT_EQ(champ(etat, "zone"), 15) << etat;
    EXPECT_EQ(combien(etat, "ennemis"), 39) << "33 enemies, the boss, three minions and two barriers";
    EXPECT_EQ(combien(etat, "objets"), 23) << "the graal and 22 refills";
    EXPECT_NE(etat.find("{\"type\": 57, \"x\": 1416, \"y\": 280"), std::string::npos) << "the boss in its room";
    std::filesystem::remove_all(tmp);
}
