// End to end: the replay tool walks the screens with the keys over a
// generated data tree, and the screenshots are checked where the pictures
// should land.
#include <gtest/gtest.h>

#include <string>

#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "TestSupport.h"

namespace {
struct Rect {
    int sx, sy, w, h;
};

using Image = test::Image16;

// A copy of the generated data tree to run the game in.
struct Essai {
    std::string out = test::dossierTemporaire();
    std::string dir = out + "/run";
    Essai() {
        EXPECT_EQ(test::lance("cp -r '" + test::dossierDonnees() + "' '" + dir + "'"), 0);
        test::ecritFichier(dir + "/data/save/.garde", "");
    }
    // Runs the script and returns the screenshot of each asked frame in out/<frame>.png.
    void lance(const std::string& script, int frames, std::initializer_list<int> captures, const std::string& plus = "") {
        test::ecritFichier(out + "/s.txt", script);
        std::string c = test::dossierBinaires() + "/tools/replay/replay --dir " + dir + " --script " + out + "/s.txt --frames " +
                        std::to_string(frames) + " " + plus;
        for (int f : captures) c += " --shot " + std::to_string(f) + ":" + out + "/" + std::to_string(f) + ".png";
        ASSERT_EQ(test::lance(c + " 2>/dev/null"), 0) << c;
    }
    std::string capture(int f) { return out + "/" + std::to_string(f) + ".png"; }
    std::string image(const std::string& nom) { return dir + "/data/images/" + nom; }
};

// True when every pixel of the picture's rectangle that is not see-through
// blue stands on the screenshot at (x, y).
bool montre(const Image& ecran, const Image& img, Rect r, int x, int y) {
    if (!ecran.s || !img.s) return false;
    Uint16 bleu = (Uint16)SDL_MapRGB(img.s->format, 0, 0, 255);
    int vus = 0;
    for (int j = 0; j < r.h; j++)
        for (int i = 0; i < r.w; i++) {
            Uint16 p = img.at(r.sx + i, r.sy + j);
            if (p == bleu) continue;
            vus++;
            if (ecran.at(x + i, y + j) != p) return false;
        }
    return vus > 0;
}

// Held for one frame, then released: one key press.
std::string appui(int frame, const std::string& touche) {
    return std::to_string(frame) + " " + touche + "\n" + std::to_string(frame + 1) + "\n";
}
}  // namespace

TEST(GeneriqueReplay, TitleShowsItsPictureOverItsBackground) {
    Essai e;
    e.lance(appui(3, "RETURN"), 6, {6});
    Image ecran(e.capture(6)), titre(e.image("logos/titre.png")), fond(e.image("logos/fond.png"));
    ASSERT_TRUE(titre.s && fond.s);
    EXPECT_TRUE(montre(ecran, titre, {0, 0, titre.s->w, titre.s->h}, 60, 24));
    EXPECT_TRUE(montre(ecran, fond, {0, 0, 60, 24}, 0, 0));
}

TEST(GeneriqueReplay, PlayerSelectPreviewsTheSavedSlotUnderTheCursor) {
    Essai e;
    {
        test::DansDossier ici(e.dir);
        Audio audio;
        Jeu jeu(&audio);
        Joueur j(&jeu, 2);
        for (int c = 0; c < 3; c++) j.setCoeur(c);  // 12 points: six hearts
        j.setVie(5);
        ASSERT_TRUE(j.save());
    }
    e.lance(appui(3, "RETURN") + appui(6, "RETURN") + appui(9, "DOWN"), 12, {12});
    Image ecran(e.capture(12)), curseur(e.image("logos/curseur.png")), statut(e.image("statut/statut.png"));
    EXPECT_TRUE(montre(ecran, curseur, {0, 0, 16, 21}, 26, 101));  // line 1: the second slot
    EXPECT_FALSE(montre(ecran, curseur, {0, 0, 16, 21}, 26, 53));
    int coeurs[6] = {141, 141, 149, 157, 157, 157};  // 5 of 12: two full, a half, three empty
    for (int k = 0; k < 6; k++) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(montre(ecran, statut, {coeurs[k], 9, 7, 7}, 64 + 8 * k, 105));
    }
    EXPECT_FALSE(montre(ecran, statut, {141, 9, 7, 7}, 64, 57));  // the first slot is empty
}

TEST(GeneriqueReplay, OptionsShowTheCursorAndBothVolumeMarkers) {
    Essai e;
    std::string s = appui(3, "RETURN") + appui(6, "RETURN");
    for (int i = 0; i < 3; i++) s += appui(9 + 3 * i, "DOWN");  // to OPTIONS
    s += appui(18, "RETURN") + appui(21, "UP") + appui(24, "RIGHT");  // the sound line, one step up
    e.lance(s, 27, {27});
    Image ecran(e.capture(27)), curseur(e.image("logos/curseur.png")), niveau(e.image("logos/niveau.png"));
    EXPECT_TRUE(montre(ecran, curseur, {0, 0, 16, 21}, 26, 133));
    EXPECT_TRUE(montre(ecran, niveau, {0, 0, 8, 16}, 136 + 16 * 4, 72));   // music 32
    EXPECT_TRUE(montre(ecran, niveau, {0, 0, 8, 16}, 136 + 16 * 5, 136));  // sounds 40
}

// The cursor flashes every 13th frame (more than 240 ms at 20 ms a frame):
// of two shots 13 frames apart exactly one shows it.
TEST(GeneriqueReplay, PauseMenuInPlayShowsItsBoxesAndTheFlashingCursor) {
    Essai e;
    e.lance(appui(3, "RETURN"), 33, {20, 33}, "--start-game 1");
    Image a(e.capture(20)), b(e.capture(33)), bord(e.image("menu/bord.png"));
    EXPECT_TRUE(montre(a, bord, {0, 16, 16, 16}, 16, 64));  // the items box's left edge
    EXPECT_TRUE(montre(b, bord, {32, 32, 16, 16}, 288, 208));  // the heart-piece box's corner
    bool curseurA = montre(a, bord, {48, 0, 32, 32}, 24, 24);
    bool curseurB = montre(b, bord, {48, 0, 32, 32}, 24, 24);
    EXPECT_NE(curseurA, curseurB);
}
