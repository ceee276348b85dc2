#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Plateforme.h"
#include "TestSupport.h"

TEST(Horloge, FixedClockMovesOnlyByFramesAndDelays) {
    plateforme::horlogeFixe(1000);
    EXPECT_EQ(plateforme::ticks(), 1000u);
    EXPECT_EQ(plateforme::ticks(), 1000u);
    plateforme::avance(20);
    EXPECT_EQ(plateforme::ticks(), 1020u);
    Uint32 avant = SDL_GetTicks();
    // The delay is added to the fixed time, 1020 + 2500 = 3520, while SDL's own clock, read around
    // the call, must show that under 500 ms really passed.
    plateforme::delai(2500);  // must not sleep
    EXPECT_EQ(plateforme::ticks(), 3520u);
    EXPECT_LT(SDL_GetTicks() - avant, 500u);
    plateforme::horlogeReelle();
}

TEST(Aleatoire, SeededGeneratorRepeats) {
    plateforme::graine(7);
    int a = plateforme::aleatoire(), b = plateforme::aleatoire();
    // The same seed must restart the sequence from its first value, so both draws are compared in
    // order.
    plateforme::graine(7);
    EXPECT_EQ(plateforme::aleatoire(), a);
    EXPECT_EQ(plateforme::aleatoire(), b);
}

// The game draws what srand and rand would, and a library drawing from
// rand() in between (the mixer's soundfont synthesizer does, by the tens of
// thousands) moves none of the game's draws.
TEST(Aleatoire, SameDrawsAsRandWhateverElseDrawsFromIt) {
    for (unsigned s : {0u, 1u, 7u, 20261226u, 4294967295u}) {
        SCOPED_TRACE(s);
        std::srand(s);
        std::vector<int> attendus(1000);
        for (int& v : attendus) v = std::rand();
        plateforme::graine(s);
        std::srand(99);
        for (size_t i = 0; i < attendus.size(); i++) {
            for (int k = 0; k < 7; k++) std::rand();
            ASSERT_EQ(plateforme::aleatoire(), attendus[i]) << "draw " << i;
        }
    }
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
    // Static, so the array outlives the test body while the platform layer holds its address.
    static Uint8 mes[SDLK_LAST] = {};
    mes[SDLK_RETURN] = 1;
    plateforme::touchesPropres(mes);
    EXPECT_EQ(plateforme::etatTouches()[SDLK_RETURN], 1);
    plateforme::touchesPropres(nullptr);
    EXPECT_NE(plateforme::etatTouches(), mes);
}

TEST(Image, MissingPictureIsReportedOnceAndGivesNull) {
    test::ecran();
    // The capture surrounds the load alone, and the exact comparison below fails if the message is
    // printed twice.
    testing::internal::CaptureStderr();
    SDL_Surface* s = plateforme::chargeImage("data/images/nowhere.png", true);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(err, "Missing picture: data/images/nowhere.png\n");
}

namespace {
// Runs the load; when a pipe still blocks it after five seconds, the pipe is
// opened from the other end so that the test fails instead of hanging.
bool bloque(const std::string& tuyau, const std::function<void()>& charge) {
    std::atomic<bool> fini{false}, debloque{false};
    std::thread garde([&] {
        for (int i = 0; i < 500 && !fini; i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        while (!fini) {
            int d = open(tuyau.c_str(), O_WRONLY | O_NONBLOCK);
            if (d >= 0) {
                debloque = true;
                close(d);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    charge();
    fini = true;
    garde.join();
    return debloque;
}
}  // namespace

// A picture, sound or music file that is missing, a pipe, a directory or not
// decodable gives nothing and one line naming it, however often it is asked
// for; a pipe does not block the load.
TEST(Chargement, EachUnusableFileIsNamedOnceAndGivesNothing) {
    test::ecran();
    const bool mixeur = plateforme::initAudio() == 0 && plateforme::ouvreMixeur(22050, 0x8010, 2, 2048) == 0;
    const struct {
        const char* sorte;
        const char* nom;
        std::function<bool(const std::string&)> charge;   // true when something was loaded
        bool son;
        bool decode;   // the file is decoded as it loads
    } sortes[] = {
        {"picture", "logo.png", [](const std::string& c) {
             SDL_Surface* s = plateforme::chargeImage(c, true);
             SDL_FreeSurface(s);
             return s != nullptr;
         }, false, true},
        {"sound", "menu1.ogg", [](const std::string& c) {
             Mix_Chunk* m = plateforme::chargeSon(c);
             plateforme::libereSon(m);
             return m != nullptr;
         }, true, true},
        {"music", "Titre.mid", [](const std::string& c) {
             Mix_Music* m = plateforme::chargeMusique(c);
             plateforme::libereMusique(m);
             return m != nullptr;
         }, true, false},   // the MIDI player reads a piece only as it plays it
    };
    const struct {
        const char* etat;
        std::function<void(const std::string&)> fait;
        const char *avant, *apres;   // the line, around the kind of file, before the path
        bool decodage;               // found only by decoding
    } etats[] = {
        {"missing", [](const std::string&) {}, "Missing ", ": ", false},
        {"a pipe", [](const std::string& c) { ASSERT_EQ(mkfifo(c.c_str(), 0644), 0); }, "Ignored ",
         ", not a regular file: ", false},
        {"a directory", [](const std::string& c) { ASSERT_EQ(mkdir(c.c_str(), 0755), 0); }, "Ignored ",
         ", not a regular file: ", false},
        {"undecodable", [](const std::string& c) { test::ecritFichier(c, std::string(300, 'x')); }, "Unreadable ",
         ": ", true},
    };
    const std::string dir = test::dossierTemporaire();
    for (const auto& s : sortes) {
        if (s.son && !mixeur) continue;
        for (const auto& e : etats) {
            if (e.decodage && !s.decode) continue;
            SCOPED_TRACE(std::string(s.sorte) + ", " + e.etat);
            const std::string chemin = dir + "/" + e.etat + "/" + s.nom;
            mkdir((dir + "/" + e.etat).c_str(), 0755);
            e.fait(chemin);
            testing::internal::CaptureStderr();
            bool charge = true;
            const bool bloquee = bloque(chemin, [&] { charge = s.charge(chemin) || s.charge(chemin); });
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_FALSE(bloquee) << "the load waited on the pipe";
            EXPECT_FALSE(charge);
            EXPECT_EQ(err, e.avant + std::string(s.sorte) + e.apres + chemin + "\n");
        }
    }
    if (mixeur) plateforme::fermeMixeur();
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
    // With 5, 6 and 5 bits a channel, 2 and 1 drop to 0 and 250 drops to 31, the same as 255, so
    // after conversion both halves hold one value.
    SDL_FillRect(src, &presque, SDL_MapRGB(src->format, 2, 1, 250));
    std::string chemin = dir + "/motif.png";
    SDL_SaveBMP(src, chemin.c_str());  // loads under a .png name: the format is read from the content
    SDL_FreeSurface(src);

    SDL_Surface* s = plateforme::chargeImage(chemin, true);
    ASSERT_NE(s, nullptr);
    // Red lies behind the picture, so a see-through pixel reads "10" and an opaque blue one "01".
    SDL_FillRect(ecran, nullptr, SDL_MapRGB(ecran->format, 255, 0, 0));
    SDL_BlitSurface(s, nullptr, ecran, nullptr);
    SDL_LockSurface(ecran);
    auto pixel = [&](int x, int y) {
        // The pitch is in bytes and a pixel takes two, hence the division by 2.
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
