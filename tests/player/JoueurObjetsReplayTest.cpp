// Each item chosen in the pause menu and used through the real frame loop.
#include <gtest/gtest.h>

#include <string>

#include "PartieJoueur.h"

namespace {
// A saved game in zone 29 holding every item, ten arrows, five bombs, full
// magic, half his life and a red potion in the first bottle.
std::string sac() {
    test::Slot s;
    s.entier(20, 3).entier(36, 10).entier(40, 5);
    for (int objet : {1, 2, 3, 4, 5, 6, 13}) s.entier(263 + 4 * objet, 1);
    s.entier(263, 2);      // the first bow
    s.entier(323, 2);      // red potion
    return s.octets;
}

// Opens the pause menu, moves the selection with the arrows, closes it,
// uses the item at frame 50, then after `attente` frames walks right for
// ten frames. Returns the dump of the last frame.
std::string utilise(const std::vector<std::string>& fleches, int attente) {
    std::string script = "5 RETURN\n7\n";
    int f = 9;
    for (const std::string& k : fleches) {
        script += std::to_string(f) + " " + k + "\n" + std::to_string(f + 2) + "\n";
        f += 3;
    }
    script += "30 RETURN\n32\n50 LSHIFT\n52\n";
    int marche = 52 + attente;
    script += std::to_string(marche) + " RIGHT\n" + std::to_string(marche + 10) + "\n";

    std::string out = test::dossierTemporaire();
    std::string dir = out + "/run";
    if (test::lance("cp -r '" + test::dossierDonnees() + "' '" + dir + "'") != 0) return "";
    test::ecritFichier(dir + "/data/save/ryn1.dat", sac());
    test::ecritFichier(out + "/s.txt", script);
    std::string commande = test::dossierBinaires() + "/tools/replay/replay --dir " + dir +
                           " --start-game 1 --script " + out + "/s.txt --frames " + std::to_string(marche + 12) +
                           " --dump " + out + "/d.json 2>/dev/null";
    std::string d = test::lance(commande) == 0 ? test::litFichier(out + "/d.json") : "";
    test::lance("rm -rf '" + out + "'");
    return d;
}

bool contient(const std::string& d, const std::string& m) { return d.find(m) != std::string::npos; }
}  // namespace

TEST(JoueurObjetsReplay, EachItemDoesItsWorkAndHandsControlBack) {
    struct Cas {
        const char* nom;
        std::vector<std::string> fleches;
        int attente;
        std::vector<std::string> attendu;
    } cas[] = {
        {"bow", {}, 30, {"\"fleche\": 9", "\"projectiles\": [{\"type\": 1, "}},
        {"hook", {"RIGHT"}, 60, {"\"projectiles\": []"}},
        {"bombs", {"RIGHT", "RIGHT"}, 10, {"\"bombe\": 4", "\"projectiles\": [{\"type\": 4, \"x\": 152, \"y\": 80}"}},
        {"fire rod", {"DOWN"}, 30, {"\"magie\": 28,"}},
        {"ice rod", {"DOWN", "RIGHT"}, 30, {"\"magie\": 28,"}},
        {"lantern", {"DOWN", "RIGHT", "RIGHT"}, 60, {"\"magie\": 30,", "\"projectiles\": []"}},
        {"hammer", {"DOWN", "DOWN"}, 30, {}},
        {"bottle", {"DOWN", "DOWN", "DOWN"}, 60, {"\"vie\": 6,"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string d = utilise(c.fleches, c.attente);
        ASSERT_FALSE(d.empty());
        for (const std::string& m : c.attendu) EXPECT_TRUE(contient(d, m)) << m << "\n" << d;
        EXPECT_TRUE(contient(d, "\"x\": 172, \"y\": 72, \"direction\": 3,")) << "he walks again\n" << d;
        EXPECT_TRUE(contient(d, "\"stop\": false, \"transition\": false, \"menu\": false, \"text\": false")) << d;
    }
}

// The instrument opens the song menu; what its answers do is the dialogue
// rules'.
TEST(JoueurObjetsReplay, InstrumentOpensTheSongMenu) {
    std::string d = utilise({"DOWN", "DOWN", "RIGHT"}, 5);
    EXPECT_TRUE(contient(d, "\"typeAnim\": 12,")) << d;
    EXPECT_TRUE(contient(d, "\"text\": 16,")) << d;
}
