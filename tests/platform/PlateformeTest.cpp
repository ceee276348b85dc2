#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "Plateforme.h"
#include "TestSupport.h"

TEST(Horloge, FixedClockMovesOnlyByFramesAndDelays) {
    plateforme::horlogeFixe(1000);
    EXPECT_EQ(plateforme::ticks(), 1000u);
    EXPECT_EQ(plateforme::ticks(), 1000u);
    plateforme::avance(20);
    EXPECT_EQ(plateforme::ticks(), 1020u);
    Uint32 avant = SDL_GetTicks();
    plateforme::delai(2500);  // must not sleep
    EXPECT_EQ(plateforme::ticks(), 3520u);
    EXPECT_LT(SDL_GetTicks() - avant, 500u);
    plateforme::horlogeReelle();
}

TEST(Aleatoire, SeededGeneratorRepeats) {
    plateforme::graine(7);
    int a = plateforme::aleatoire(), b = plateforme::aleatoire();
    plateforme::graine(7);
    EXPECT_EQ(plateforme::aleatoire(), a);
    EXPECT_EQ(plateforme::aleatoire(), b);
}

// The top draws of rand() round up to n in single precision; every caller
// (walkers, people, loot, plants, the pot room) must still get 0 to n - 1.
TEST(Aleatoire, DrawStaysBelowN) {
    struct Cas {
        int n;
        int milieu;   // the draw for 2^30
    } cas[] = {{1, 0}, {3, 1}, {12, 6}, {15, 7}, {30, 15}, {45, 22}, {100, 50}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(plateforme::tirageDe(0, c.n), 0);
        EXPECT_EQ(plateforme::tirageDe(1 << 30, c.n), c.milieu);
        int plusHaut = -1;
        for (int v = 2147483647; v > 2147483647 - 512; v--) {
            const int r = plateforme::tirageDe(v, c.n);
            ASSERT_GE(r, 0) << v;
            ASSERT_LT(r, c.n) << v;
            plusHaut = std::max(plusHaut, r);
        }
        EXPECT_EQ(plusHaut, c.n - 1);
    }
}

TEST(Touches, TestArrayReplacesSdlState) {
    static Uint8 mes[SDLK_LAST] = {};
    mes[SDLK_RETURN] = 1;
    plateforme::touchesPropres(mes);
    EXPECT_EQ(plateforme::etatTouches()[SDLK_RETURN], 1);
    plateforme::touchesPropres(nullptr);
    EXPECT_NE(plateforme::etatTouches(), mes);
}

TEST(Image, MissingPictureIsReportedOnceAndGivesNull) {
    test::ecran();
    testing::internal::CaptureStderr();
    SDL_Surface* s = plateforme::chargeImage("data/images/nowhere.png", true);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(err, "Missing picture: data/images/nowhere.png\n");
}

// In the 16-bit display format near-blue colours fold into the key's value;
// only exact blue may become see-through.
TEST(Image, OnlyExactBlueBecomesSeeThrough) {
    SDL_Surface* ecran = test::ecran();
    ASSERT_NE(ecran, nullptr);
    std::string dir = test::dossierTemporaire();
    SDL_Surface* src = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 16, 24, 0xff, 0xff00, 0xff0000, 0);
    SDL_FillRect(src, nullptr, SDL_MapRGB(src->format, 0, 0, 255));
    SDL_Rect presque = {0, 0, 8, 16};
    SDL_FillRect(src, &presque, SDL_MapRGB(src->format, 2, 1, 250));
    std::string chemin = dir + "/motif.png";
    SDL_SaveBMP(src, chemin.c_str());  // loads under a .png name: the format is read from the content
    SDL_FreeSurface(src);

    SDL_Surface* s = plateforme::chargeImage(chemin, true);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(ecran, nullptr, SDL_MapRGB(ecran->format, 255, 0, 0));
    SDL_BlitSurface(s, nullptr, ecran, nullptr);
    SDL_LockSurface(ecran);
    auto pixel = [&](int x, int y) {
        Uint16 v = ((Uint16*)ecran->pixels)[y * ecran->pitch / 2 + x];
        Uint8 r, g, b;
        SDL_GetRGB(v, ecran->format, &r, &g, &b);
        return std::to_string(r > 128) + std::to_string(b > 128);
    };
    std::string gauche = pixel(2, 2), droite = pixel(12, 2);
    SDL_UnlockSurface(ecran);
    EXPECT_EQ(gauche, "01") << "near-blue must stay opaque";
    EXPECT_EQ(droite, "10") << "exact blue must show what lies behind";
    SDL_FreeSurface(s);
}
