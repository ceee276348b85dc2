#include <gtest/gtest.h>

#include <sys/stat.h>

#include "Audio.h"
#include "Carte.h"
#include "Encyclopedie.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "TestSupport.h"

namespace {
std::string entiers(std::initializer_list<int> v) {
    std::string s;
    for (int i : v)
        for (int k = 0; k < 4; k++) s += (char)((unsigned)i >> (8 * k));
    return s;
}

struct Valeurs {
    int volume, volson, temps, rang[6];
};

Valeurs lit(const std::string& dir) {
    test::DansDossier ici(dir + "/jeu");
    Audio a;
    Jeu j(&a);
    Keyboard k(&j, nullptr, nullptr, nullptr, modeLogo);
    Valeurs v{k.getVolume(), k.getVolson(), k.getTemps(), {}};
    for (int i = 0; i < 6; i++) v.rang[i] = k.getRang(i);
    return v;
}
}  // namespace

TEST(Options, FileIsReadAsLittleEndianAndShortFilesKeepDefaults) {
    struct Cas {
        const char* nom;
        bool present;
        std::string contenu;
        Valeurs attendu;
    } cas[] = {
        {"missing", false, "", {32, 32, 0, {0, 0, 0, 0, 0, 0}}},
        // 10 bytes: two whole values, the third cut short keeps its default
        {"ten bytes", true, entiers({48, 16}) + std::string("\x05\x00", 2), {48, 16, 0, {0, 0, 0, 0, 0, 0}}},
        {"whole", true, entiers({100, 8, 14400, 1, 0, 1}), {100, 8, 14400, {0, 0, 0, 1, 0, 1}}},
        {"large time", true, entiers({32, 32, 70000, 0, 1, 0}), {32, 32, 70000, {0, 0, 0, 0, 1, 0}}},
    };
    for (const Cas& c : cas) {
        std::string dir = test::dossierTemporaire();
        mkdir((dir + "/jeu").c_str(), 0755);
        if (c.present) test::ecritFichier(dir + "/jeu/data/save/system.dat", c.contenu);
        Valeurs v = lit(dir);
        EXPECT_EQ(v.volume, c.attendu.volume) << c.nom;
        EXPECT_EQ(v.volson, c.attendu.volson) << c.nom;
        EXPECT_EQ(v.temps, c.attendu.temps) << c.nom;
        for (int i = 0; i < 6; i++) EXPECT_EQ(v.rang[i], c.attendu.rang[i]) << c.nom << " rang " << i;
    }
}

TEST(Options, EarlierGamesFileGivesTheFirstThreeRankFlags) {
    std::string dir = test::dossierTemporaire();
    mkdir((dir + "/jeu").c_str(), 0755);
    test::ecritFichier(dir + "/Ilvara Sundermere/data/save/system.dat", entiers({64, 64, 999, 1, 1, 1}));
    test::ecritFichier(dir + "/jeu/data/save/system.dat", entiers({24, 40, 0, 0, 1, 0}));
    Valeurs v = lit(dir);
    EXPECT_EQ(v.volume, 24);  // the earlier game's volumes are not used
    EXPECT_EQ(v.volson, 40);
    int attendu[6] = {1, 1, 1, 0, 1, 0};
    for (int i = 0; i < 6; i++) EXPECT_EQ(v.rang[i], attendu[i]) << i;
}

TEST(Options, SaveWritesTwentyFourBytesAndAFailedWriteKeepsNothingBehind) {
    std::string dir = test::dossierTemporaire();
    {
        test::DansDossier ici(dir);
        Audio a;
        Jeu j(&a);
        Keyboard k(&j, nullptr, nullptr, nullptr, modeLogo);
        k.setTemps(3600);
        k.setRang(4);
        k.saveP();  // no data/save yet: fails silently
        EXPECT_EQ(test::lance("test -e data"), 1);
        mkdir("data", 0755);
        mkdir("data/save", 0755);
        k.saveP();
    }
    EXPECT_EQ(test::litFichier(dir + "/data/save/system.dat"), entiers({32, 32, 3600, 0, 1, 0}));
    EXPECT_EQ(test::lance("test -e '" + dir + "/data/save/system.dat.tmp'"), 1);
}
