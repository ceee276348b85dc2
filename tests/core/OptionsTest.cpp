#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>

#include "Audio.h"
#include "Carte.h"
#include "Encyclopedie.h"
#include "Fichier.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "KeyboardBanc.h"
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

Valeurs lit(const std::string& dir) {
    test::DansDossier ici(dir + "/jeu");
    Audio a;
    Jeu j(&a);
    Keyboard k(&j, nullptr, nullptr, nullptr, modeLogo);
    Valeurs v{k.getVolume(), k.getVolson(), k.getTemps(), {}};
    for (int i = 0; i < 6; i++) v.rang[i] = k.getRang(i);
    return v;
}

// The same, with what the game said on stderr.
Valeurs lit(const std::string& dir, std::string& err) {
    testing::internal::CaptureStderr();
    Valeurs v = lit(dir);
    err = testing::internal::GetCapturedStderr();
    return v;
}

void compare(const Valeurs& v, const Valeurs& attendu) {
    EXPECT_EQ(v.volume, attendu.volume);
    EXPECT_EQ(v.volson, attendu.volson);
    EXPECT_EQ(v.temps, attendu.temps);
    for (int i = 0; i < 6; i++) EXPECT_EQ(v.rang[i], attendu.rang[i]) << "rang " << i;
}

// Puts a case's file in its folder under dir: "/" makes a directory, "|" a
// pipe, "-" nothing, anything else a file of those bytes.
void place(const std::string& dir, const std::string& dossier, const std::string& contenu) {
    mkdir((dir + "/jeu").c_str(), 0755);
    test::lance("mkdir -p '" + dir + "/" + dossier + "/data/save'");
    const std::string fichier = dir + "/" + dossier + "/data/save/system.dat";
    if (contenu == "/") mkdir(fichier.c_str(), 0755);
    else if (contenu == "|") mkfifo(fichier.c_str(), 0644);
    else if (contenu != "-") test::ecritFichier(fichier, contenu);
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

// Values are taken as they stand, whatever they are, and the file says
// nothing; a file longer than 24 bytes gives its first six values.
TEST(Options, ValuesAreTakenAsTheyStand) {
    const int m = INT_MAX, n = INT_MIN;
    struct Cas {
        const char* nom;
        std::string contenu;
        Valeurs attendu;
    } cas[] = {
        {"28 bytes", entiers({48, 16, 5, 1, 0, 1, 7}), {48, 16, 5, {0, 0, 0, 1, 0, 1}}},
        {"a megabyte", entiers({40, 24, 60, 0, 1, 0}) + std::string(1 << 20, '\x7f'), {40, 24, 60, {0, 0, 0, 0, 1, 0}}},
        {"garbled", std::string(24, '\xff'), {-1, -1, -1, {0, 0, 0, -1, -1, -1}}},
        {"volumes at the mixer's bounds", entiers({0, 128, 0, 0, 0, 0}), {0, 128, 0, {0, 0, 0, 0, 0, 0}}},
        {"volumes past them", entiers({129, -8, 60, 0, 0, 0}), {129, -8, 60, {0, 0, 0, 0, 0, 0}}},
        {"the int limits", entiers({m, n, m, n, m, 2}), {m, n, m, {0, 0, 0, n, m, 2}}},
        {"negative best time", entiers({8, 8, -1, 0, 0, 1}), {8, 8, -1, {0, 0, 0, 0, 0, 1}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string dir = test::dossierTemporaire(), err;
        place(dir, "jeu", c.contenu);
        compare(lit(dir, err), c.attendu);
        EXPECT_EQ(lignesSur(err), 0) << err;
    }
}

// A file that cannot be read whole says so in one line naming it; the values
// it does not hold keep their defaults. A missing file is the first run.
TEST(Options, BadFilesKeepTheDefaultsAndSaySoOnce) {
    struct Cas {
        const char* nom;
        std::string contenu;   // as place() reads it
        Valeurs attendu;
        int lignes;
    } cas[] = {
        {"missing", "-", {32, 32, 0, {0, 0, 0, 0, 0, 0}}, 0},
        {"a directory", "/", {32, 32, 0, {0, 0, 0, 0, 0, 0}}, 1},
        {"a pipe", "|", {32, 32, 0, {0, 0, 0, 0, 0, 0}}, 1},
        {"empty", "", {32, 32, 0, {0, 0, 0, 0, 0, 0}}, 1},
        {"short", entiers({48, 16}) + "\x05", {48, 16, 0, {0, 0, 0, 0, 0, 0}}, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string dir = test::dossierTemporaire(), err;
        place(dir, "jeu", c.contenu);
        compare(lit(dir, err), c.attendu);
        EXPECT_EQ(lignesSur(err), c.lignes) << err;
    }
}

// Only the earlier game's flags are used, so its other values are not judged.
TEST(Options, EarlierGamesFileIsJudgedByItsFlagsAlone) {
    struct Cas {
        const char* nom;
        std::string contenu;
        int rangs[3];
        int lignes;
    } cas[] = {
        {"odd volumes and time", entiers({500, -4, -9, 1, 0, 1}), {1, 0, 1}, 0},
        {"a directory", "/", {0, 0, 0}, 1},
        {"a pipe", "|", {0, 0, 0}, 1},
        {"short", entiers({0, 0, 0, 1}), {1, 0, 0}, 1},
        {"28 bytes", entiers({0, 0, 0, 0, 1, 1, 1}), {0, 1, 1}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string dir = test::dossierTemporaire(), err;
        place(dir, "Ilvara Sundermere", c.contenu);
        Valeurs v = lit(dir, err);
        for (int i = 0; i < 3; i++) EXPECT_EQ(v.rang[i], c.rangs[i]) << i;
        EXPECT_EQ(v.volume, 32);
        EXPECT_EQ(lignesSur(err), c.lignes) << err;
    }
}

// The values of the file are the ones the game plays at: a 28-byte file gives
// its first two to the mixer. A volume below 0 is silence (the mixer would read
// it as a question and keep its own), one above the mixer's scale its loudest.
TEST(Options, TheFilesVolumesReachTheMixer) {
    struct Cas {
        const char* nom;
        std::string contenu;
        int musique, sons;   // what the mixer plays at
    } cas[] = {
        {"28 bytes", entiers({48, 16, 0, 0, 0, 0, 99}), 48, 16},
        {"below 0", entiers({-8, INT_MIN, 0, 0, 0, 0}), 0, 0},
        {"above the mixer's scale", entiers({200, INT_MAX, 0, 0, 0, 0}), 128, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        banc::Banc b(banc::dossier(true, c.contenu));
        if (!b.a.isActif()) GTEST_SKIP() << "no mixer";
        EXPECT_EQ(b.k.getVolume(), fichier::litEntier(c.contenu, 0));
        EXPECT_EQ(b.k.getVolson(), fichier::litEntier(c.contenu, 4));
        EXPECT_EQ(Mix_VolumeMusic(-1), c.musique);
        b.a.playSound(sonHappy, 2);
        ASSERT_NE(Mix_GetChunk(2), nullptr);
        EXPECT_EQ(Mix_GetChunk(2)->volume, c.sons);
    }
}
