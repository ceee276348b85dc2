#include <gtest/gtest.h>

#include "Audio.h"
#include "Carte.h"
#include "Encyclopedie.h"
#include "Generique.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "Programme.h"
#include "TestSupport.h"

TEST(Programme, FramePacingWaitsForTwentyMilliseconds) {
    struct Cas {
        Uint32 horloge, maintenant, attente;
    } cas[] = {
        {1000, 1005, 15},             // 5 ms of work
        {1000, 1035, 0},              // 35 ms: the next frame starts at once
        {1000, 1020, 0},              // exactly a frame
        {1000, 1000, 20},
        {0xFFFFFFF6u, 0xFFFFFFFBu, 15},  // 5 ms just before the clock wraps
        {0xFFFFFFF6u, 3u, 7},            // 13 ms across the wrap
        {0xFFFFFFF6u, 30u, 0},           // 40 ms across the wrap
    };
    for (const Cas& c : cas) EXPECT_EQ(attente(c.horloge, c.maintenant), c.attente) << c.horloge << " " << c.maintenant;
}

namespace {
Uint16 premierPixel(SDL_Surface* s) {
    SDL_LockSurface(s);
    Uint16 v = ((Uint16*)s->pixels)[0];
    SDL_UnlockSurface(s);
    return v;
}
}  // namespace

// Every mode that shows a screen repaints the display; modes never entered
// (1, 5 and the unused numbers) leave the previous picture.
TEST(Programme, ModesNeverEnteredDrawNothing) {
    std::string dir = test::dossierTemporaire();
    test::DansDossier ici(dir);
    Programme p;
    demarre(p, test::ecran());
    struct Cas {
        int mode;
        bool dessine;
    } cas[] = {{1, false}, {5, false}, {23, false}, {-1, false}, {modeLogo, true}, {modeTitre, true},
               {modeSelection, true}, {modeOption, true}, {modeCharger, true}, {modeIntro, true},
               {modeEffacerSave, true}, {modeDebut, true}, {modeFin, true}, {modeCarte, true},
               {modeEncyclopedie, true}, {modeScore, true}, {modeRecord, true}, {modeEffacer, true},
               {modeAide1, true}, {modeAide2, true}, {19, true}, {21, true}, {modeTelep, true}};
    const Uint16 magenta = (Uint16)SDL_MapRGB(p.ecran->format, 255, 0, 255);
    for (const Cas& c : cas) {
        SDL_FillRect(p.ecran, nullptr, magenta);
        p.keyboard->setMode(c.mode);
        dessineMode(p);
        EXPECT_EQ(premierPixel(p.ecran) != magenta, c.dessine) << "mode " << c.mode;
    }
    arrete(p);
}

TEST(Programme, GameStartsInTheLogoModeWithNoGame) {
    std::string dir = test::dossierTemporaire();
    test::DansDossier ici(dir);
    Programme p;
    demarre(p, test::ecran());
    EXPECT_EQ(p.keyboard->getMode(), modeLogo);
    EXPECT_EQ(p.jeu->getJoueur(), nullptr);
    EXPECT_EQ(p.jeu->getMonde(), nullptr);
    EXPECT_EQ(p.jeu->getZone(), 1);
    arrete(p);
}
