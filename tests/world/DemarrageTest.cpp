#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "Plateforme.h"
#include "TestSupport.h"

namespace {

struct Couleur {
    int r, g, b;
    bool operator==(const Couleur& o) const { return r == o.r && g == o.g && b == o.b; }
};

// The colour as the 16-bit display keeps it.
Couleur pixel(SDL_Surface* s, int x, int y) {
    SDL_LockSurface(s);
    const Uint8* p = (const Uint8*)s->pixels + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 v = 0;
    for (int k = 0; k < s->format->BytesPerPixel; k++) v |= (Uint32)p[k] << (8 * k);
    SDL_UnlockSurface(s);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r >> 3, g >> 2, b >> 3};
}

}  // namespace

// A new game opens on the first cave's start room, drawn from the generated map.
TEST(Demarrage, ANewGameShowsTheStartRoom) {
    const std::string replay = test::dossierBinaires() + "/tools/replay/replay";
    struct stat st;
    if (stat(replay.c_str(), &st) != 0) GTEST_SKIP() << "no replay tool";
    const std::string dossier = test::dossierTemporaire();
    const std::string commande = replay + " --dir " + test::dossierDonnees() + " --start-game 1 --frames 5 --dump " +
                                 dossier + "/etat.json --shot 5:" + dossier + "/image.png > /dev/null 2>&1";
    ASSERT_EQ(test::lance(commande), 0);
    const std::string etat = test::litFichier(dossier + "/etat.json");
    EXPECT_NE(etat.find("\"zone\": 29"), std::string::npos) << etat;
    EXPECT_NE(etat.find("\"region\": [0, 0, 320, 240]"), std::string::npos) << etat;
    EXPECT_NE(etat.find("\"world\": [320, 720]"), std::string::npos) << etat;

    SDL_Surface* image = plateforme::chargeImage(dossier + "/image.png", false);
    SDL_Surface* feuille = plateforme::chargeImage(test::dossierDonnees() + "/data/images/motifs/image1.png", false);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(feuille, nullptr);
    // Either side of the hero at (152, 72): the cave floor, tile 41 (sheet cell 1, 1).
    for (int x : {128, 186}) {
        for (int y : {76, 90}) {
            EXPECT_TRUE(pixel(image, x, y) == pixel(feuille, 16 + x % 16, 16 + y % 16)) << x << "," << y;
        }
    }
    // The wall round the room is not floor.
    EXPECT_FALSE(pixel(image, 8, 120) == pixel(feuille, 16 + 8, 16 + 120 % 16));
    SDL_FreeSurface(image);
    SDL_FreeSurface(feuille);
}
