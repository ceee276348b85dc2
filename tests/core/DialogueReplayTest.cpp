// End to end with the replay tool on the generated data: the story moves as
// its texts close, a chest gives its item, and the quit question saves.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "../player/PartieJoueur.h"
#include "KeyboardBanc.h"
#include "TestSupport.h"

namespace {

bool existe(const std::string& chemin) {
    struct stat st;
    return stat(chemin.c_str(), &st) == 0;
}

// A new game's slot with the hero moved to (x, y) of zone 29, facing d.
std::string slot(int x, int y, int d) { return test::Slot().entier(8, x).entier(12, y).entier(16, d).octets; }

// A game folder over the generated data, driven by a growing key script;
// every run replays the script from the start.
struct Rejeu {
    std::string dir = banc::dossier(true);
    std::string script;
    int frames = 0;
    std::string etat;

    explicit Rejeu(const std::string& sauvegarde = "") {
        if (!sauvegarde.empty()) test::ecritFichier(dir + "/data/save/ryn1.dat", sauvegarde);
    }
    // Keys held from the next frame for n frames.
    void tiens(const std::string& touches, int n) {
        script += std::to_string(frames + 1) + " " + touches + "\n";
        frames += n;
    }
    void tape(const std::string& touche) {
        tiens(touche, 1);
        tiens("", 1);
    }
    void joue() {
        test::ecritFichier(dir + "/script.txt", script);
        const std::string replay = test::dossierBinaires() + "/tools/replay/replay";
        ASSERT_EQ(test::lance(replay + " --dir " + dir + " --start-game 1 --frames " + std::to_string(frames + 1) +
                              " --script " + dir + "/script.txt --dump " + dir + "/etat.json > /dev/null 2>&1"),
                  0);
        etat = test::litFichier(dir + "/etat.json");
    }
    // Taps RETURN while a text is shown, waiting out transitions.
    void lit(int max = 12) {
        for (int i = 0; i < max; i++) {
            joue();
            if (etat.find("\"transition\": true") != std::string::npos) tiens("", 20);
            else if (nombre("text") > 0) tape("RETURN");
            else return;
        }
    }
    // The first field of that name holding a number.
    int nombre(const std::string& nom) {
        const std::string cle = "\"" + nom + "\": ";
        for (std::string::size_type p = etat.find(cle); p != std::string::npos; p = etat.find(cle, p + 1)) {
            const char c = etat[p + cle.size()];
            if (c == '-' || (c >= '0' && c <= '9')) return std::atoi(etat.c_str() + p + cle.size());
        }
        return -1;
    }
};

bool pret() {
    return existe(test::dossierBinaires() + "/tools/replay/replay") &&
           existe(test::dossierDonnees() + "/data/map/carte29.map");
}

TEST(DialogueReplay, TheGuidesWordsInZone1StartTheStory) {
    if (!pret()) GTEST_SKIP() << "no replay program or generated maps";
    Rejeu r(slot(152, 660, 1));   // above zone 29's way out to zone 1
    r.tiens("DOWN", 60);
    r.tiens("", 1);
    r.joue();
    ASSERT_EQ(r.nombre("zone"), 1) << r.etat;
    r.lit();
    EXPECT_EQ(r.nombre("text"), 0) << r.etat;
    EXPECT_EQ(r.nombre("avancement"), 1) << r.etat;
}

TEST(DialogueReplay, TheChestOfZone29GivesTheFirstShield) {
    if (!pret()) GTEST_SKIP() << "no replay program or generated maps";
    Rejeu r(slot(144, 602, 0));   // just below the chest, facing it
    r.tape("LALT");
    r.joue();
    EXPECT_EQ(r.nombre("text"), 225) << r.etat;
    r.lit();
    EXPECT_EQ(r.nombre("bouclier"), 1) << r.etat;
    EXPECT_EQ(r.nombre("mode"), 0) << "still in play";
}

TEST(DialogueReplay, TheShopSellsAHeart) {
    if (!pret()) GTEST_SKIP() << "no replay program or generated maps";
    // Below the heart's price in the shop of house 50, hurt, with 100 dreels.
    Rejeu r(test::Slot().entier(4, 50).entier(8, 76).entier(12, 104).entier(16, 0).entier(20, 2).entier(52, 100).octets);
    r.tape("LALT");
    r.joue();
    ASSERT_EQ(r.nombre("text"), 313) << r.etat;
    r.lit();
    r.tiens("", 60);   // the refills run one unit a tick
    r.joue();
    EXPECT_EQ(r.nombre("rubis"), 95) << r.etat;
    EXPECT_EQ(r.nombre("vie"), 4) << r.etat;
}

TEST(DialogueReplay, SaveAndQuitWritesTheSlotAndGoesBackToTheLogo) {
    if (!pret()) GTEST_SKIP() << "no replay program or generated maps";
    Rejeu r;
    r.tiens("", 5);
    r.tape("ESCAPE");
    r.tape("RETURN");   // the question typed out at once
    r.tape("DOWN");     // "Save and quit"
    r.joue();
    ASSERT_EQ(r.nombre("text"), 216) << r.etat;
    r.tape("RETURN");
    r.joue();
    EXPECT_EQ(r.nombre("mode"), 2) << r.etat;
    EXPECT_TRUE(existe(r.dir + "/data/save/ryn1.dat"));
}

}  // namespace
