/*
 * Walks the keyboard code through the title, player select, options, records, help and teleport
 * screens and checks the mode, cursor and saved files it leaves. Keys come in by three routes: one
 * SDL event to pollKey, whose -1 means the program ends; a key array through Banc's presse and
 * tiens; or SDL's own queue, drained by gererClavier. Keys are latched, so a test has to run a
 * released frame before the same key can act again. Files a screen is to read are written before
 * the Banc is built, and setSave or setMode then puts the game in the state a case needs.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "KeyboardBanc.h"
#include "Texte.h"

using banc::Banc;

namespace {
// Zeroing the whole event leaves the fields not set here at 0 instead of stack garbage. The
// modifier is an int because ORing two KMOD_ values gives an int in C++, which does not turn back
// into SDLMod without the cast.
SDL_Event toucheBas(SDLKey s, int mod = KMOD_NONE) {
    SDL_Event ev;
    std::memset(&ev, 0, sizeof ev);
    ev.type = SDL_KEYDOWN;
    ev.key.state = SDL_PRESSED;
    ev.key.keysym.sym = s;
    ev.key.keysym.mod = (SDLMod)mod;
    return ev;
}

bool existe(const std::string& chemin) { return access(chemin.c_str(), F_OK) == 0; }

// From the logo to player select, releasing Return between the presses.
void versSelection(Banc& b) {
    // Each presse ends with a released frame; with Return kept down the second press would not
    // count and the title would stay.
    b.presse({SDLK_RETURN});
    ASSERT_EQ(b.k.getMode(), modeTitre);
    b.presse({SDLK_RETURN});
    ASSERT_EQ(b.k.getMode(), modeSelection);
}
}  // namespace

TEST(KeyboardEcrans, EscapeEndsTheProgramOnlyOnTheMenuScreensAndAltF4Everywhere) {
    Banc b(banc::dossier(false));
    // echap is what pollKey returns for Escape: -1 ends the program, 0 lets it run on. Mode 21 is
    // the popup that a rank line of the records opens.
    struct Cas {
        int mode;
        int echap;
    } cas[] = {
        {modeLogo, -1}, {modeTitre, -1}, {modeSelection, -1}, {modeOption, -1}, {modeCharger, -1},
        {modeEffacerSave, -1}, {modeRecord, -1}, {modeEffacer, -1}, {19, -1}, {20, -1}, {21, -1},
        {modeIntro, 0}, {modeDebut, 0}, {modeFin, 0}, {modeCarte, 0}, {modeEncyclopedie, 0},
        {modeScore, 0}, {modeAide1, 0}, {modeAide2, 0}, {modeTelep, 0},
    };
    for (const Cas& c : cas) {
        b.k.setMode(c.mode);
        EXPECT_EQ(b.k.pollKey(toucheBas(SDLK_ESCAPE)), c.echap) << "mode " << c.mode;
        EXPECT_EQ(b.k.pollKey(toucheBas(SDLK_F4)), 0) << "mode " << c.mode;
        EXPECT_EQ(b.k.pollKey(toucheBas(SDLK_F4, KMOD_LALT)), -1) << "mode " << c.mode;
        // An extra Shift beside the Alt must not matter, so the modifier has to be tested as a bit
        // and not compared as a whole value.
        EXPECT_EQ(b.k.pollKey(toucheBas(SDLK_F4, KMOD_RALT | KMOD_LSHIFT)), -1) << "mode " << c.mode;
        EXPECT_EQ(b.k.pollKey(toucheBas(SDLK_F1)), 0) << "mode " << c.mode;
        // Checked after all five events, so it also shows that Escape and F4 leave the mode alone.
        EXPECT_EQ(b.k.getMode(), c.mode) << "F1 outside play changes nothing";
    }
}

TEST(KeyboardEcrans, TheEndStopsTheEventLoopAtOnceAndLeavesTheRestQueued) {
    Banc b(banc::dossier(false));
    Uint8 rien[512] = {};
    // From here gererClavier takes its key state from this array, so rien must stay alive until
    // the nullptr at the end of the test puts the override away.
    plateforme::touchesPropres(rien);
    SDL_Event ev;
    // Anything already queued would be read ahead of the pushed events and spoil the count, so the
    // queue is emptied first.
    while (SDL_PollEvent(&ev)) {
    }
    struct Cas {
        const char* nom;
        SDL_Event premier;
    } cas[2];
    cas[0] = {"escape on the logo", toucheBas(SDLK_ESCAPE)};
    std::memset(&cas[1].premier, 0, sizeof(SDL_Event));
    cas[1].nom = "window closed";
    cas[1].premier.type = SDL_QUIT;
    for (Cas& c : cas) {
        SDL_Event suivant = toucheBas(SDLK_a);
        ASSERT_EQ(SDL_PushEvent(&c.premier), 0);
        ASSERT_EQ(SDL_PushEvent(&suivant), 0);
        EXPECT_EQ(b.k.gererClavier(), -1) << c.nom;
        // This poll also takes the A key out, which leaves the queue empty for the next case.
        ASSERT_EQ(SDL_PollEvent(&ev), 1) << c.nom << ": the next event stays queued";
        EXPECT_EQ(ev.type, SDL_KEYDOWN) << c.nom;
        EXPECT_EQ(ev.key.keysym.sym, SDLK_a) << c.nom;
    }
    // An ordinary frame: the key state is read and the screen acts.
    rien[SDLK_RETURN] = 1;
    EXPECT_EQ(b.k.gererClavier(), 0);
    EXPECT_EQ(b.k.getMode(), modeTitre);
    plateforme::touchesPropres(nullptr);
}

TEST(KeyboardEcrans, ReturnHeldAcrossAScreenChangeNeverConfirmsTheNextScreen) {
    Banc b(banc::dossier(false));
    // The first frame goes from the logo to the title; the other nine see the same press and must
    // do nothing.
    b.tiens({SDLK_RETURN}, 10);
    EXPECT_EQ(b.k.getMode(), modeTitre);
    b.tiens({SDLK_RETURN, SDLK_DOWN}, 3);  // still the same press
    EXPECT_EQ(b.k.getMode(), modeTitre);
    // Without this empty frame Return would still count as held and the next one would be ignored.
    b.tiens({});
    b.tiens({SDLK_RETURN});
    EXPECT_EQ(b.k.getMode(), modeSelection);
}

// Rows 0 to 2 are the save slots and row 3 is the bottom line, with OPTIONS in column 0 and the
// records in column 1. Leaving row 3 either way sets the column back to 0.
TEST(KeyboardEcrans, PlayerSelectCursorWrapsAndKeepsOrResetsTheColumn) {
    Banc b(banc::dossier(false));
    versSelection(b);
    b.presse({SDLK_UP});  // slot 1 -> bottom row
    EXPECT_EQ(b.k.getLigne(), 3);
    b.presse({SDLK_RIGHT});
    EXPECT_EQ(b.k.getColonne(), 1);
    b.presse({SDLK_RIGHT});  // wraps back to OPTIONS
    EXPECT_EQ(b.k.getColonne(), 0);
    b.presse({SDLK_LEFT});
    EXPECT_EQ(b.k.getColonne(), 1);
    b.presse({SDLK_DOWN});  // bottom row -> slot 1, column reset
    EXPECT_EQ(b.k.getLigne(), 0);
    EXPECT_EQ(b.k.getColonne(), 0);
    b.presse({SDLK_RIGHT});  // only the bottom row has columns
    EXPECT_EQ(b.k.getColonne(), 0);
    b.presse({SDLK_UP});
    b.presse({SDLK_LEFT});
    EXPECT_EQ(b.k.getColonne(), 1);
    b.presse({SDLK_UP});  // slot 3; column reset
    EXPECT_EQ(b.k.getLigne(), 2);
    EXPECT_EQ(b.k.getColonne(), 0);
    b.presse({SDLK_DOWN});  // back to the bottom row: the column stays as it is
    EXPECT_EQ(b.k.getLigne(), 3);
    b.presse({SDLK_RETURN});
    EXPECT_EQ(b.k.getMode(), modeOption);
    EXPECT_EQ(b.k.getLigneOption(), 2);
}

TEST(KeyboardEcrans, OptionsStepTheVolumesByEightWithinZeroTo64AndSaveOnLeaving) {
    // Right stops at 64 and Left at 0, and neither looks at the other's bound: 100 goes Left to
    // 92, still above 64, and INT_MIN goes Right to INT_MIN + 8. From INT_MIN + 3 a plain
    // subtraction of 8 would overflow, yet the result must be 0.
    struct Cas {
        const char* nom;
        int volume, volson;  // in the file
        int ligne;           // 0 music, 1 sound
        SDLKey touche;
        int presses;
        int attendu;
    } cas[] = {
        {"edited 100, Right", 100, 32, 0, SDLK_RIGHT, 1, 64},
        {"edited 100, Left", 100, 32, 0, SDLK_LEFT, 1, 92},
        {"64 stays 64", 32, 64, 1, SDLK_RIGHT, 3, 64},
        {"0 stays 0", 32, 8, 1, SDLK_LEFT, 2, 0},
        {"steps of 8", 32, 32, 0, SDLK_RIGHT, 2, 48},
        // Values near the int limits step to their bound, not round the limit.
        {"largest int, Right", INT_MAX, 32, 0, SDLK_RIGHT, 1, 64},
        {"largest int, Left", 32, INT_MAX, 1, SDLK_LEFT, 1, INT_MAX - 8},
        {"smallest int, Left", INT_MIN, 32, 0, SDLK_LEFT, 1, 0},
        {"near the smallest int, Left", 32, INT_MIN + 3, 1, SDLK_LEFT, 1, 0},
        {"smallest int, Right", INT_MIN, 32, 0, SDLK_RIGHT, 1, INT_MIN + 8},
        {"negative, Right", 32, -4, 1, SDLK_RIGHT, 1, 4},
    };
    for (const Cas& c : cas) {
        // The options are read when the Keyboard is made, so the file has to be there before the
        // Banc. After the two volumes come the best time, 777, and three rank flags, which this
        // screen must carry through unchanged.
        Banc b(banc::dossier(false, banc::entiers({c.volume, c.volson, 777, 1, 0, 1})));
        versSelection(b);
        b.presse({SDLK_UP});
        b.presse({SDLK_RETURN});
        ASSERT_EQ(b.k.getMode(), modeOption) << c.nom;
        // Line 2 (RETURN) ignores Left and Right without latching them.
        b.tiens({c.touche});
        b.tiens({c.touche, SDLK_UP});
        EXPECT_EQ(b.k.getLigneOption(), 1) << c.nom;
        b.tiens({});
        if (c.ligne == 0) b.presse({SDLK_UP});
        for (int i = 0; i < c.presses; i++) b.presse({c.touche});
        EXPECT_EQ(c.ligne == 0 ? b.k.getVolume() : b.k.getVolson(), c.attendu) << c.nom;
        b.presse({SDLK_DOWN});
        if (c.ligne == 0) b.presse({SDLK_DOWN});
        ASSERT_EQ(b.k.getLigneOption(), 2) << c.nom;
        b.presse({SDLK_RETURN});
        EXPECT_EQ(b.k.getMode(), modeSelection) << c.nom;
        // The volume that was not edited must come back as it was read, and the edited one is
        // saved without clamping: INT_MAX - 8 goes into the file as it is.
        int v = c.ligne == 0 ? c.attendu : c.volume;
        int s = c.ligne == 1 ? c.attendu : c.volson;
        EXPECT_EQ(test::litFichier(b.rep + "/data/save/system.dat"), banc::entiers({v, s, 777, 1, 0, 1})) << c.nom;
    }
}

TEST(KeyboardEcrans, ErasingASlotRemovesOnlyThatSlotsFile) {
    struct Cas {
        const char* nom;
        bool oui;      // confirm YES rather than NO
        bool present;  // the slot's file exists
    } cas[] = {{"yes", true, true}, {"no", false, true}, {"yes, file already gone", true, false}};
    for (const Cas& c : cas) {
        std::string d = banc::dossier(false);
        // The slot under test is number 2, whose file is left out in the third case. Slots 1 and 3
        // are there to show that their files survive.
        for (int s = 1; s <= 3; s++)
            if (s != 2 || c.present) test::ecritFichier(d + "/data/save/ryn" + std::to_string(s) + ".dat", "x");
        Banc b(d);
        versSelection(b);
        b.presse({SDLK_DOWN});
        ASSERT_EQ(b.k.getLigne(), 1);
        // Marks row 1, which is slot 2, as filled, so that Return opens the popup; with a mark of
        // 0 it would start a new game. The mark decides and not the file, since the third case
        // gets here with no file.
        b.k.setSave(1, 1);
        b.presse({SDLK_RETURN});
        ASSERT_EQ(b.k.getMode(), modeCharger) << c.nom;
        EXPECT_EQ(b.k.getLigneVal(), 0);
        b.presse({SDLK_DOWN});
        b.presse({SDLK_RETURN});
        ASSERT_EQ(b.k.getMode(), modeEffacerSave) << c.nom;
        EXPECT_EQ(b.k.getLigneVal(), 1) << "the question starts on NO";
        if (c.oui) b.presse({SDLK_UP});
        b.presse({SDLK_RETURN});
        // YES leaves for player select even when there was no file to remove, while NO goes back
        // to the popup it came from.
        EXPECT_EQ(b.k.getMode(), c.oui ? modeSelection : modeCharger) << c.nom;
        EXPECT_EQ(existe(d + "/data/save/ryn2.dat"), c.present && !c.oui) << c.nom;
        EXPECT_TRUE(existe(d + "/data/save/ryn1.dat")) << c.nom;
        EXPECT_TRUE(existe(d + "/data/save/ryn3.dat")) << c.nom;
    }
}

// The popup has three lines, LOAD at 0, the erase line at 1 and CANCEL at 2, so Up from 0 lands on
// 2 and Down from 2 on 0.
TEST(KeyboardEcrans, LoadPopupCursorWrapsAndCancelGoesBack) {
    Banc b(banc::dossier(false));
    versSelection(b);
    b.k.setSave(0, 1);
    b.presse({SDLK_RETURN});
    ASSERT_EQ(b.k.getMode(), modeCharger);
    b.presse({SDLK_UP});  // LOAD -> CANCEL
    EXPECT_EQ(b.k.getLigneVal(), 2);
    b.presse({SDLK_DOWN});
    EXPECT_EQ(b.k.getLigneVal(), 0);
    b.presse({SDLK_UP});
    b.presse({SDLK_RETURN});
    EXPECT_EQ(b.k.getMode(), modeSelection);
}

TEST(KeyboardEcrans, ErasingTheRecordsClearsTimeAndRanksOnYesOnly) {
    // Volumes 40 and 24, a best time of 5000 and three flags that are set. The flags are read into
    // ranks 3 to 5, which is why the loop below starts at 3.
    std::string fichier = banc::entiers({40, 24, 5000, 1, 1, 1});
    for (bool oui : {false, true}) {
        std::string d = banc::dossier(false, fichier);
        Banc b(d);
        versSelection(b);
        b.presse({SDLK_UP});
        b.presse({SDLK_RIGHT});
        b.presse({SDLK_RETURN});
        ASSERT_EQ(b.k.getMode(), modeRecord);
        EXPECT_EQ(b.k.getLigneRecord(), 3);
        b.presse({SDLK_LEFT});  // RETURN -> ERASE
        EXPECT_EQ(b.k.getColonneRecord(), 1);
        b.presse({SDLK_RETURN});
        ASSERT_EQ(b.k.getMode(), modeEffacer);
        EXPECT_EQ(b.k.getLigneVal(), 1);
        // The question has two lines and starts on NO, at 1, so Down wraps round to YES at 0.
        if (oui) b.presse({SDLK_DOWN});
        b.presse({SDLK_RETURN});
        EXPECT_EQ(b.k.getMode(), modeRecord);
        EXPECT_EQ(b.k.getTemps(), oui ? 0 : 5000);
        for (int r = 3; r < 6; r++) EXPECT_EQ(b.k.getRang(r), oui ? 0 : 1) << r;
        // Read while still on the records screen: the erasure is on disk as soon as YES is
        // confirmed, and the volumes are kept.
        EXPECT_EQ(test::litFichier(d + "/data/save/system.dat"),
                  oui ? banc::entiers({40, 24, 0, 0, 0, 0}) : fichier);
        // A rank line opens its popup, which goes back to the records.
        b.presse({SDLK_UP});
        EXPECT_EQ(b.k.getColonneRecord(), 0);
        b.presse({SDLK_RETURN});
        EXPECT_EQ(b.k.getMode(), 21);
        b.presse({SDLK_RETURN});
        EXPECT_EQ(b.k.getMode(), modeRecord);
    }
}

TEST(KeyboardEcrans, TeleportDigitsLeftAndRight) {
    Banc b(banc::dossier(false));
    b.k.setMode(modeTelep);
    // The braces initialise cas directly, which keeps the arrays behind the key lists alive as
    // long as cas itself. A Cas assigned from braces later would point at keys that are gone.
    // Digit n selects destination n - 1, so 9 gives 8, and the arrows wrap between 0 and 8.
    struct Cas {
        std::initializer_list<SDLKey> touches;
        int depart;
        int attendu;
    } cas[] = {
        {{SDLK_3, SDLK_7}, 0, 6},  // the highest digit held wins
        {{SDLK_KP9, SDLK_2}, 0, 8},
        {{SDLK_KP1}, 5, 0},
        {{SDLK_5}, 0, 4},
        {{SDLK_LEFT}, 0, 8},
        {{SDLK_RIGHT}, 8, 0},
        {{SDLK_RIGHT}, 3, 4},
        {{SDLK_0}, 3, 3},  // 0 is no destination
    };
    for (const Cas& c : cas) {
        b.k.setTelep(c.depart);
        b.presse(c.touches);
        EXPECT_EQ(b.k.getTelep(), c.attendu) << "from " << c.depart;
    }
    // A held key acts once.
    b.k.setTelep(0);
    // Five held frames move from 0 to 1, not to 5.
    b.tiens({SDLK_RIGHT}, 5);
    EXPECT_EQ(b.k.getTelep(), 1);
}

TEST(KeyboardEcrans, HelpPagesAndBookAndMapReturnToPlay) {
    Banc b(banc::dossier(false));
    struct Cas {
        int mode;
        SDLKey touche;
        int attendu;
    } cas[] = {
        {modeAide1, SDLK_RIGHT, modeAide2}, {modeAide2, SDLK_LEFT, modeAide1}, {modeAide1, SDLK_LEFT, modeAide1},
        {modeAide1, SDLK_RETURN, modeJeu},  {modeAide2, SDLK_RETURN, modeJeu}, {modeCarte, SDLK_RETURN, modeJeu},
        {modeEncyclopedie, SDLK_RETURN, modeJeu}, {modeScore, SDLK_RETURN, modeLogo},
    };
    for (const Cas& c : cas) {
        b.k.setMode(c.mode);
        b.tiens({c.touche});
        EXPECT_EQ(b.k.getMode(), c.attendu) << "mode " << c.mode;
        // The key is released on the logo, where an empty frame does nothing. Several cases end in
        // modeJeu, and the frame would otherwise run as play although this test starts no game.
        b.k.setMode(modeLogo);
        b.tiens({});
    }
}

TEST(KeyboardEcrans, NewGameRunsThroughTheIntroAndTheNightSceneWithoutSleeping) {
    std::string d = banc::dossier(true);
    Banc b(d);
    versSelection(b);
    // A mark of 0 makes slot 1 empty, so Return starts a new game instead of opening the load
    // popup.
    b.k.setSave(0, 0);
    b.presse({SDLK_RETURN});
    ASSERT_EQ(b.k.getMode(), modeIntro);
    EXPECT_EQ(b.k.getIntro(), 0);
    // The limit of 200 presses turns a screen that never ends into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 200 && b.k.getMode() == modeIntro; i++) b.presse({SDLK_RETURN});
    ASSERT_EQ(b.k.getMode(), modeDebut);
    // Banc fixes the clock, so it moves by what the code adds to it and not by real time. That is
    // why the night scene's wait can be compared with exactly 2500.
    Uint32 avant = plateforme::ticks();
    for (int i = 0; i < 200 && b.k.getMode() == modeDebut; i++) b.presse({SDLK_RETURN});
    ASSERT_EQ(b.k.getMode(), modeJeu);
    EXPECT_EQ(plateforme::ticks() - avant, 2500u) << "the wait goes through the clock";
    EXPECT_EQ(b.j.getZone(), 29);
    EXPECT_TRUE(b.j.getText());
    EXPECT_EQ(b.j.getTexte()->getId(), 408);
}
