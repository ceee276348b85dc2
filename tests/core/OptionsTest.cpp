/*
 * Checks how the options in data/save/system.dat are read when a Keyboard is built and how saveP
 * writes them. Reading tests lay out a temporary directory, build the game objects from its jeu
 * folder through lit, and compare the nine values copied into a Valeurs. The file holds six
 * little-endian 32-bit integers: two volumes, a time and three flags that land in ranks 3 to 5,
 * while ranks 0 to 2 come from another game's file in a sibling folder. The bad-file tests also
 * count the stderr lines that name the file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>

#include "Audio.h"
#include "Carte.h"
#include "Encyclopedie.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "TestSupport.h"

namespace {
// Lines of stderr that name the options file.
int lignesSur(const std::string& err) {
    // Only text ended by a newline is looked at, so a last piece without one is not counted. A
    // line that names the file twice counts once.
    int n = 0;
    for (size_t debut = 0, fin; (fin = err.find('\n', debut)) != std::string::npos; debut = fin + 1)
        if (err.substr(debut, fin - debut).find("system.dat") != std::string::npos) n++;
    return n;
}

// Packs each int as four bytes, lowest first, whatever the machine's own byte order: 14400 is
// 0x3840 and gives 40 38 00 00. The cast to unsigned lets negatives through as their bit pattern,
// so -1 gives four ff bytes.
std::string entiers(std::initializer_list<int> v) {
    std::string s;
    for (int i : v)
        for (int k = 0; k < 4; k++) s += (char)((unsigned)i >> (8 * k));
    return s;
}

// The cases fill this by position, so the order of the fields must stay as it is.
struct Valeurs {
    int volume, volson, temps, rang[6];
};

// The path of the file is relative, so the directory must be entered before the objects are built;
// callers create dir/jeu first. Being declared first, `ici` is destroyed last, after the Keyboard,
// Jeu and Audio, and the values are copied out before any of them goes.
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

// In "large time", 70000 needs more than two bytes: a reader that took only the low 16 bits would
// give 4464.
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
        // A new directory for each row keeps one row's file from being found by the next, which
        // "missing" depends on.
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

// The sibling file's flags 1, 1, 1 fill ranks 0 to 2 and the game's own 0, 1, 0 fill ranks 3 to 5.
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
        // The volumes are left alone, so the saved file must show their defaults, 32 and 32. Rank
        // 4 is the second of the three flags the file stores, hence 0, 1, 0 at its end.
        k.setTemps(3600);
        k.setRang(4);
        k.saveP();  // no data/save yet: fails silently
        // `test -e` exits with 1 when the path is absent: the failed save must not have created
        // the folder itself.
        EXPECT_EQ(test::lance("test -e data"), 1);
        mkdir("data", 0755);
        mkdir("data/save", 0755);
        // The same Keyboard saves again, so the values set before the failed attempt must have
        // survived it.
        k.saveP();
    }
    EXPECT_EQ(test::litFichier(dir + "/data/save/system.dat"), entiers({32, 32, 3600, 0, 1, 0}));
    EXPECT_EQ(test::lance("test -e '" + dir + "/data/save/system.dat.tmp'"), 1);
}

// A bad file says so in one line naming it; each value it gets wrong keeps
// its default, and the rest of the file is still taken when its size is right.
TEST(Options, BadFilesKeepTheDefaultsAndSaySoOnce) {
    const int m = INT_MAX;
    struct Cas {
        const char* nom;
        std::string contenu;   // "/" makes a directory
        Valeurs attendu;
        // Stays at 1 even when several values are bad: "huge volumes" has both volumes out of
        // range and still expects one line. The flags have no range here, so "garbled" expects -1
        // in ranks 3 to 5.
        int lignes;
    } cas[] = {
        {"a directory", "/", {32, 32, 0, {0, 0, 0, 0, 0, 0}}, 1},
        {"empty", "", {32, 32, 0, {0, 0, 0, 0, 0, 0}}, 1},
        {"short", entiers({48, 16}) + "\x05", {48, 16, 0, {0, 0, 0, 0, 0, 0}}, 1},
        {"long", entiers({48, 16, 5, 1, 1, 1}) + std::string(1, '\0'), {32, 32, 0, {0, 0, 0, 0, 0, 0}}, 1},
        {"garbled", std::string(24, '\xff'), {32, 32, 0, {0, 0, 0, -1, -1, -1}}, 1},
        {"volumes at their bounds", entiers({0, 128, 0, 0, 0, 0}), {0, 128, 0, {0, 0, 0, 0, 0, 0}}, 0},
        {"music volume one past", entiers({129, 8, 60, 0, 0, 0}), {32, 8, 60, {0, 0, 0, 0, 0, 0}}, 1},
        {"music volume below 0", entiers({-1, 8, 60, 0, 0, 0}), {32, 8, 60, {0, 0, 0, 0, 0, 0}}, 1},
        {"sound volume one past", entiers({8, 129, 60, 0, 0, 0}), {8, 32, 60, {0, 0, 0, 0, 0, 0}}, 1},
        {"huge volumes", entiers({m, INT_MIN, 60, 1, 0, 0}), {32, 32, 60, {0, 0, 0, 1, 0, 0}}, 1},
        {"negative best time", entiers({8, 8, -1, 0, 0, 1}), {8, 8, 0, {0, 0, 0, 0, 0, 1}}, 1},
        {"largest best time", entiers({8, 8, m, 0, 0, 0}), {8, 8, m, {0, 0, 0, 0, 0, 0}}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string dir = test::dossierTemporaire();
        mkdir((dir + "/jeu").c_str(), 0755);
        const std::string fichier = dir + "/jeu/data/save/system.dat";
        if (c.contenu == "/") test::lance("mkdir -p '" + fichier + "'");
        else test::ecritFichier(fichier, c.contenu);
        // The capture spans only the reading, so output from laying the file is not counted.
        testing::internal::CaptureStderr();
        Valeurs v = lit(dir);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(v.volume, c.attendu.volume);
        EXPECT_EQ(v.volson, c.attendu.volson);
        EXPECT_EQ(v.temps, c.attendu.temps);
        for (int i = 0; i < 6; i++) EXPECT_EQ(v.rang[i], c.attendu.rang[i]) << "rang " << i;
        EXPECT_EQ(lignesSur(err), c.lignes) << err;
    }
}

// Only the earlier game's flags are used, so its other values are not judged.
TEST(Options, EarlierGamesFileIsJudgedByItsFlagsAlone) {
    // In "short", 16 bytes hold one whole flag: rank 0 takes it, ranks 1 and 2 keep 0, and one
    // line is expected.
    struct Cas {
        const char* nom;
        std::string contenu;
        int rangs[3];
        int lignes;
    } cas[] = {
        {"odd volumes and time", entiers({500, -4, -9, 1, 0, 1}), {1, 0, 1}, 0},
        {"a directory", "/", {0, 0, 0}, 1},
        {"short", entiers({0, 0, 0, 1}), {1, 0, 0}, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string dir = test::dossierTemporaire();
        mkdir((dir + "/jeu").c_str(), 0755);
        const std::string fichier = dir + "/Ilvara Sundermere/data/save/system.dat";
        if (c.contenu == "/") test::lance("mkdir -p '" + fichier + "'");
        else test::ecritFichier(fichier, c.contenu);
        testing::internal::CaptureStderr();
        Valeurs v = lit(dir);
        std::string err = testing::internal::GetCapturedStderr();
        for (int i = 0; i < 3; i++) EXPECT_EQ(v.rang[i], c.rangs[i]) << i;
        // The game's own folder has no file in these rows, so 32 is the default and shows that the
        // other file's 500 was not taken.
        EXPECT_EQ(v.volume, 32);
        EXPECT_EQ(lignesSur(err), c.lignes) << err;
    }
}
