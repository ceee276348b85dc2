// End to end: the map keys in play over a generated data tree, checked on
// the state dump and the screenshots.
#include <gtest/gtest.h>

#include <string>

#include "../player/PartieJoueur.h"
#include "level/Donjons.h"

namespace {

using Image = test::Image16;


// True when the (sx, sy, w, h) cell of the picture, but its see-through blue,
// stands on the screenshot at (x, y).
bool montre(const Image& ecran, const Image& img, int sx, int sy, int w, int h, int x, int y) {
    if (!ecran.s || !img.s) return false;
    const Uint16 bleu = (Uint16)SDL_MapRGB(img.s->format, 0, 0, 255);
    int vus = 0;
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++) {
            const Uint16 p = img.at(sx + i, sy + j);
            if (p == bleu) continue;
            if (ecran.at(x + i, y + j) != p) return false;
            vus++;
        }
    return vus > 0;
}

// A copy of the generated data tree with one saved game in slot 1.
struct Essai {
    std::string out = test::dossierTemporaire();
    std::string dir = out + "/run";
    explicit Essai(const test::Slot& s) {
        EXPECT_EQ(test::lance("cp -r '" + test::dossierDonnees() + "' '" + dir + "'"), 0);
        test::ecritFichier(dir + "/data/save/ryn1.dat", s.octets);
    }
    // Plays the script from the saved game; the dump and a screenshot of the last frame.
    std::string joue(const std::string& script, int frames) {
        test::ecritFichier(out + "/s.txt", script);
        const std::string c = test::dossierBinaires() + "/tools/replay/replay --dir " + dir +
                              " --start-game 1 --script " + out + "/s.txt --frames " + std::to_string(frames) +
                              " --shot " + std::to_string(frames) + ":" + out + "/fin.png --dump " + out + "/d.json";
        EXPECT_EQ(test::lance(c + " 2>/dev/null"), 0) << c;
        return test::litFichier(out + "/d.json");
    }
    std::string image(const std::string& nom) { return dir + "/data/images/" + nom; }
};

bool contient(const std::string& d, const std::string& s) { return d.find(s) != std::string::npos; }

// Offsets of the saved game.
const int offsetZone = 4, offsetX = 8, offsetY = 12, offsetAvancement = 84;
int offsetObjet(int i) { return 263 + 4 * i; }
int offsetEnnemi(int i) { return 335 + 4 * i; }

// A saved game in zone 1 at (600, 500), past the opening text.
test::Slot dehors() {
    test::Slot s;
    s.entier(offsetZone, 1).entier(offsetX, 600).entier(offsetY, 500).entier(offsetAvancement, 10);
    return s;
}

}  // namespace

TEST(CarteReplay, SpaceOutdoorsWithTheWorldMapShowsTheHeadWhereTheTableSays) {
    test::Slot s = dehors();
    s.entier(offsetObjet(invCarte), 1);
    Essai e(s);
    const std::string d = e.joue("20 SPACE\n22\n", 30);
    EXPECT_TRUE(contient(d, "\"mode\": 12,")) << d;
    // Zone 1, tile (37, 31): (235 + 37 x 64 / 80, 176 + 31 x 48 / 60) = (264, 200), less (7, 6).
    Image ecran(e.out + "/fin.png"), tete(e.image("carte/taven.png")), monde(e.image("carte/monde.png"));
    EXPECT_TRUE(montre(ecran, tete, 0, 0, 14, 12, 257, 194));
    EXPECT_TRUE(montre(ecran, monde, 0, 0, 40, 40, 0, 0));
}

TEST(CarteReplay, SpaceInADungeonShowsItsPageWithTheEnteredRoomsUncovered) {
    test::Slot s;
    s.entier(offsetZone, 15).entier(offsetX, 152).entier(offsetY, 112).entier(offsetAvancement, 10);
    s.entier(test::offsetCle(0, cleCarte), 1);
    Essai e(s);
    // Two Returns close the dungeon's title text, then Space.
    const std::string script = "10 RETURN\n12\n14 RETURN\n16\n30 SPACE\n32\n";
    std::string d = e.joue(script, 40);
    EXPECT_TRUE(contient(d, "\"mode\": 12,")) << d;
    EXPECT_TRUE(contient(d, "\"mapFloor\": 0,")) << d;
    Image ecran(e.out + "/fin.png"), plan(e.image("carte/d1e0.png")), cover(e.image("carte/nd1e0.png"));
    // Floor 0's plan at (160, 96): room (0, 0) entered (less the head over it), room (1, 0) not.
    EXPECT_TRUE(montre(ecran, plan, 0, 13, 16, 3, 160, 109));
    EXPECT_TRUE(montre(ecran, cover, 16, 0, 16, 16, 176, 96));
    EXPECT_FALSE(montre(ecran, plan, 16, 0, 16, 16, 176, 96));

    d = e.joue(script + "40 DOWN\n42\n", 50);
    EXPECT_TRUE(contient(d, "\"mapFloor\": -1,")) << d;
    // Floor -1's label lit in the column, floor 0's plain again.
    Image bas(e.out + "/fin.png"), vu(e.image("carte/level2.png")), etages(e.image("carte/level.png"));
    EXPECT_TRUE(montre(bas, vu, 0, 48, 32, 16, 40, 112));
    EXPECT_TRUE(montre(bas, etages, 0, 32, 32, 16, 40, 96));
}

TEST(CarteReplay, TabShowsTheBookOnThePageOfTheKindsBeaten) {
    test::Slot s = dehors();
    s.entier(offsetObjet(invEncyclopedie), 1).entier(offsetEnnemi(26), 1).entier(offsetEnnemi(19), 1);
    Essai e(s);
    std::string d = e.joue("20 TAB\n22\n", 30);
    EXPECT_TRUE(contient(d, "\"mode\": 13,")) << d;
    EXPECT_TRUE(contient(d, "\"bookPage\": 1}")) << d;
    // Kind 26's first cell centred in its 32 x 32 frame at (208, 8), the camera far from the origin.
    {
        Image ecran(e.out + "/fin.png"), bete(e.image("ennemi/ennemi26.png"));
        EXPECT_TRUE(montre(ecran, bete, 0, 0, 14, 16, 217, 16));
    }
    d = e.joue("20 TAB\n22\n26 RIGHT\n28\n", 30);
    EXPECT_TRUE(contient(d, "\"bookPage\": 4}")) << d;
    d = e.joue("20 TAB\n22\n26 RIGHT\n28\n32 RIGHT\n34\n", 40);
    EXPECT_TRUE(contient(d, "\"bookPage\": 1}")) << d;
    d = e.joue("20 TAB\n22\n26 RETURN\n28\n", 30);
    EXPECT_TRUE(contient(d, "\"mode\": 0,")) << d;
}

TEST(CarteReplay, EveryKindRecordedTurnsThroughTheSixPages) {
    test::Slot s = dehors();
    s.entier(offsetObjet(invEncyclopedie), 1);
    for (int t = 1; t <= 76; t++) s.entier(offsetEnnemi(t), 1);
    Essai e(s);
    std::string script = "20 TAB\n22\n";
    for (int i = 0; i < 5; i++) script += std::to_string(26 + 4 * i) + " RIGHT\n" + std::to_string(28 + 4 * i) + "\n";
    std::string d = e.joue(script, 50);
    EXPECT_TRUE(contient(d, "\"bookPage\": 5}")) << d;
    // The twins, 104 x 153 in their 120 x 176 frames.
    Image ecran(e.out + "/fin.png"), un(e.image("ennemi/ennemi73.png")), deux(e.image("ennemi/ennemi74.png"));
    EXPECT_TRUE(montre(ecran, un, 0, 0, 104, 153, 32, 59));
    EXPECT_TRUE(montre(ecran, deux, 0, 0, 104, 153, 184, 59));
    d = e.joue(script + "50 RIGHT\n52\n56 LEFT\n58\n62 LEFT\n64\n", 70);
    EXPECT_TRUE(contient(d, "\"bookPage\": 4}")) << d;
}
