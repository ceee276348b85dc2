// The opening played through the real frame loop from a new game, one key
// script per leg (tests/scenarios/ouverture). The legs run back to back in one
// replay: leg n is played after legs 1 to n - 1, each counted from the frame
// the one before it ended on, and the dump at its last frame is checked.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

using test::champ;
using test::existe;

struct Etape {
    const char* fichier;
    int zone, x, y;   // where the hero stands at the leg's end, give or take 16 pixels
    int avancement, epee, bouclier;
    const char* aussi;   // a piece of the dump that must be there too, or ""
};

const Etape etapes[] = {
    {"01-grotte.txt", 1, 472, 208, 1, 0, 1, ""},
    {"02-tibbo.txt", 44, 152, 112, 2, 0, 1, ""},
    {"03-temple.txt", 15, 792, 920, 2, 0, 1, "\"region\": [640, 720, 960, 960]"},
    {"04-epee.txt", 15, 2080, 122, 2, 1, 1, "\"region\": [1920, 0, 2240, 240]"},
    {"05-cle.txt", 15, 3008, 104, 2, 1, 1, "\"clesDonjons\": [[0, 0, 0, 1]"},
    {"06-retour.txt", 15, 1756, 400, 2, 1, 1, "\"region\": [1600, 240, 1920, 480]"},
    {"07-pieges.txt", 15, 1958, 584, 2, 1, 1, "\"region\": [1920, 480, 2560, 720]"},
    {"08-escalier.txt", 15, 100, 80, 2, 1, 1, "\"region\": [0, 0, 320, 240]"},
    {"09-cle-haut.txt", 15, 448, 104, 2, 1, 1, "\"clesDonjons\": [[0, 0, 0, 2]"},
    {"10-descente.txt", 15, 1816, 100, 2, 1, 1, "\"region\": [1600, 0, 1920, 240]"},
    {"11-cle-bas.txt", 15, 2688, 824, 2, 1, 1, "\"region\": [2560, 720, 2880, 960]"},
    {"12-cle-boss.txt", 15, 2688, 344, 2, 1, 1, "\"clesDonjons\": [[0, 0, 1, 0]"},
    {"13-retour-bas.txt", 15, 2080, 760, 2, 1, 1, "\"region\": [1920, 720, 2560, 960]"},
    {"14-remontee.txt", 15, 52, 44, 2, 1, 1, "\"region\": [0, 0, 320, 240]"},
    {"15-porte-boss.txt", 15, 1424, 760, 2, 1, 1, "\"region\": [1280, 720, 1600, 960]"},
    {"16-boss.txt", 15, 1432, 310, 2, 1, 1, "\"vieMax\": 8"},
    {"17-graal.txt", 15, 1426, 106, 2, 1, 1, "\"graals\": [1, 0, 0, 0, 0]"},
    {"18-sortie.txt", 1, 1112, 612, 2, 1, 1, "\"graals\": [1, 0, 0, 0, 0]"},
    {"19-carte.txt", 44, 152, 112, 3, 1, 1, "\"inventaire\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1"},
    {"20-nord.txt", 2, 1264, 916, 3, 1, 1, "\"region\": [0, 0, 1920, 960]"},
    {"21-village.txt", 3, 510, 916, 3, 1, 1, "\"region\": [0, 0, 1280, 960]"},
    {"22-villageois.txt", 3, 758, 56, 4, 1, 1, "\"region\": [0, 0, 1280, 960]"},
};

// The leg's lines shifted by `debut` frames; `fin` becomes the leg's last frame.
std::string decale(const std::string& texte, int debut, int& fin) {
    std::istringstream in(texte);
    std::string ligne, out;
    fin = debut;
    while (std::getline(in, ligne)) {
        if (ligne.empty() || ligne[0] == '#') continue;
        std::istringstream l(ligne);
        int f = 0;
        l >> f;
        std::string reste;
        std::getline(l, reste);
        out += std::to_string(debut + f) + reste + "\n";
        if (debut + f > fin) fin = debut + f;
    }
    return out;
}

class OuvertureReplay : public testing::TestWithParam<int> {};

TEST_P(OuvertureReplay, TheLegEndsWhereTheNextOneStarts) {
    const std::string replay = test::dossierBinaires() + "/tools/replay/replay";
    if (!existe(replay)) GTEST_SKIP() << "no replay program";
    if (!existe(test::dossierDonnees() + "/data/map/carte29.map")) GTEST_SKIP() << "no generated maps";
    const std::string tmp = test::dossierTemporaire();
    // A copy, so that no slot another test left in the data makes this a loaded game.
    ASSERT_EQ(test::lance("cp -r '" + test::dossierDonnees() + "' '" + tmp + "/run' && rm -f '" + tmp +
                          "/run/data/save/ryn'*.dat"),
              0);

    const int n = GetParam();
    std::string script;
    int fin = 0;
    for (int k = 0; k <= n; k++) {
        const std::string leg = test::litFichier(std::string(JEU_SCENARIOS) + "/ouverture/" + etapes[k].fichier);
        ASSERT_FALSE(leg.empty()) << etapes[k].fichier;
        script += decale(leg, fin, fin);
    }
    test::ecritFichier(tmp + "/script.txt", script);
    ASSERT_EQ(test::lance(replay + " --dir '" + tmp + "/run' --start-game 1 --frames " + std::to_string(fin) +
                          " --script '" + tmp + "/script.txt' --dump '" + tmp + "/fin.json' > /dev/null 2>&1"),
              0);
    const std::string d = test::litFichier(tmp + "/fin.json");
    const Etape& e = etapes[n];
    SCOPED_TRACE(e.fichier);
    EXPECT_EQ(champ(d, "zone"), e.zone) << d;
    EXPECT_NEAR(champ(d, "x"), e.x, 16) << d;
    EXPECT_NEAR(champ(d, "y"), e.y, 16) << d;
    EXPECT_EQ(champ(d, "avancement"), e.avancement) << d;
    EXPECT_EQ(champ(d, "epee"), e.epee) << d;
    EXPECT_EQ(champ(d, "bouclier"), e.bouclier) << d;
    EXPECT_GT(champ(d, "vie"), 0) << d;
    // The next leg starts in play: no text open, no transition under way.
    EXPECT_NE(d.find("\"flags\": {\"stop\": false, \"transition\": false, \"menu\": false, \"text\": false}"),
              std::string::npos)
        << d;
    if (*e.aussi) {
        EXPECT_NE(d.find(e.aussi), std::string::npos) << e.aussi << "\n" << d;
    }
}

INSTANTIATE_TEST_SUITE_P(Jambes, OuvertureReplay, testing::Range(0, (int)(sizeof etapes / sizeof etapes[0])));

}  // namespace
