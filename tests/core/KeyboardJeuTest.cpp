/*
 * Feeds sets of held keys to the keyboard handler frame by frame and checks what they do to the
 * hero, the pause menu, the texts and the mode. The tests build a data folder, open a Banc on it,
 * in most cases start play with partie, then send keys with presse or tiens and read the result
 * from the game b.j or the keyboard b.k. Much depends on latches: a key carried over from one
 * tiens call to the next is still the same press, and an empty tiens releases it. Successive
 * presse calls count as separate presses.
 */
#include <gtest/gtest.h>

#include "Joueur.h"
#include "KeyboardBanc.h"
#include "Texte.h"

using banc::Banc;

namespace {
// A game on an open all-floor zone 29, the hero at the start (152, 72).
std::string dossierOuvert() {
    std::string d = banc::dossier(false);
    banc::carteVide(d, 29);
    // Zone 15 is for the map and cursed-form tests, which switch to it with setZone; the other
    // tests stay in zone 29.
    banc::carteVide(d, 15, 640, 480);
    return d;
}

// Builds an event for pollKey, which takes a single key-down and not the held keys. The event is
// zeroed first so that the fields not set here, such as the modifiers, hold no leftover stack
// bytes.
SDL_Event toucheBas(SDLKey s) {
    SDL_Event ev;
    std::memset(&ev, 0, sizeof ev);
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = s;
    return ev;
}
}  // namespace

TEST(KeyboardJeu, ReturnHeldFromTheLoadPopupIntoPlayDoesNotOpenThePauseMenu) {
    std::string d = dossierOuvert();
    Banc b(d);
    b.presse({SDLK_RETURN});
    b.presse({SDLK_RETURN});
    ASSERT_EQ(b.k.getMode(), modeSelection);
    // With save entry 0 set, the next Return leads to modeCharger, the popup this test has to
    // start from.
    b.k.setSave(0, 1);
    b.presse({SDLK_RETURN});
    ASSERT_EQ(b.k.getMode(), modeCharger);
    // One press spans all five frames: it leaves the popup and is still down when play runs. Only
    // after the empty tiens below does Return count as new and open the menu.
    b.tiens({SDLK_RETURN}, 5);
    ASSERT_EQ(b.k.getMode(), modeJeu);
    EXPECT_FALSE(b.j.getMenu());
    b.tiens({});
    b.tiens({SDLK_RETURN});
    EXPECT_TRUE(b.j.getMenu());
}

TEST(KeyboardJeu, AfterAMenuCursorMoveReturnWithAnArrowHeldDoesNotCloseTheMenu) {
    Banc b(dossierOuvert());
    b.partie();
    b.presse({SDLK_RETURN});
    ASSERT_TRUE(b.j.getMenu());
    Joueur* h = b.j.getJoueur();
    h->setObjet(0);
    b.tiens({SDLK_DOWN});
    EXPECT_EQ(h->getObjet(), 3);
    // Down is still the old press, so the cursor must stay at 3, and Return arriving beside it
    // must not close the menu.
    b.tiens({SDLK_DOWN, SDLK_RETURN}, 3);
    EXPECT_TRUE(b.j.getMenu());
    EXPECT_EQ(h->getObjet(), 3);
    b.tiens({SDLK_RETURN});  // the arrow is up, Return still the same press
    EXPECT_TRUE(b.j.getMenu());
    b.tiens({});
    b.tiens({SDLK_RETURN});
    EXPECT_FALSE(b.j.getMenu());
}

// The cursor is an index from 0 to 11 in rows of three. Left and Right wrap inside the row, so 2
// goes to 0 and 4 to 3. Up and Down move by 3 and wrap inside the column: 1 going up gives 1 - 3 +
// 12 = 10. With Right and Down held, 0 goes to 1 and then to 4.
TEST(KeyboardJeu, PauseMenuCursorWrapsWithinTheGrid) {
    Banc b(dossierOuvert());
    b.partie();
    b.presse({SDLK_RETURN});
    ASSERT_TRUE(b.j.getMenu());
    Joueur* h = b.j.getJoueur();
    struct Cas {
        int depart;
        std::initializer_list<SDLKey> touches;
        int attendu;
    } cas[] = {
        {0, {SDLK_LEFT}, 2},  {2, {SDLK_RIGHT}, 0},  {4, {SDLK_LEFT}, 3},   {4, {SDLK_RIGHT}, 5},
        {1, {SDLK_UP}, 10},   {10, {SDLK_DOWN}, 1},  {5, {SDLK_UP}, 2},     {8, {SDLK_DOWN}, 11},
        {0, {SDLK_RIGHT, SDLK_DOWN}, 4},  // every held arrow applies, in turn
        {0, {SDLK_LEFT, SDLK_RIGHT}, 0},
    };
    for (const Cas& c : cas) {
        h->setObjet(c.depart);
        b.presse(c.touches);
        EXPECT_EQ(h->getObjet(), c.attendu) << "from " << c.depart;
    }
    h->setVrak(true);
    h->setObjet(4);
    b.presse({SDLK_LEFT});
    EXPECT_EQ(h->getObjet(), 4) << "the cursed form keeps the mask";
}

// Each axis is judged by itself: with the boots and the run key a step is 4 pixels if the
// coordinate divides by 4, otherwise 2. From x = 154 the steps are 2, 4 and 4, which makes 10,
// because 156 is on the grid. From y = 73 steps of 2 stay odd, so three frames give 6.
TEST(KeyboardJeu, BootsRunFourPixelsOnTheFourPixelGridAndTwoOffIt) {
    struct Cas {
        const char* nom;
        bool bottes;
        SDLKey course;
        int x, y;  // start
        int frames;
        int dx, dy;  // after the frames, Right and Down held
    } cas[] = {
        {"no boots", false, SDLK_CAPSLOCK, 152, 72, 3, 6, 6},
        {"boots on the grid", true, SDLK_CAPSLOCK, 152, 72, 3, 12, 12},
        {"boots with Left Ctrl", true, SDLK_LCTRL, 152, 72, 2, 8, 8},
        {"x % 4 = 2 takes one short step", true, SDLK_CAPSLOCK, 154, 72, 3, 10, 12},
        {"an odd y never reaches the grid", true, SDLK_CAPSLOCK, 152, 73, 3, 12, 6},
        {"boots not held", true, SDLK_UNKNOWN, 152, 72, 3, 6, 6},
    };
    for (const Cas& c : cas) {
        // A new game per case keeps the boots of one case from reaching the next.
        Banc b(dossierOuvert());
        b.partie();
        Joueur* h = b.j.getJoueur();
        ASSERT_EQ(h->getX(), 152) << c.nom;
        if (c.bottes) h->trouveObjet(invBottes, 1);
        // moveX and moveY take a distance, so the difference from the current place puts the hero
        // exactly on the start.
        h->moveX(c.x - h->getX());
        h->moveY(c.y - h->getY());
        // SDLK_UNKNOWN marks the case without a run key; only the arrows are then held.
        if (c.course == SDLK_UNKNOWN) b.tiens({SDLK_RIGHT, SDLK_DOWN}, c.frames);
        else b.tiens({SDLK_RIGHT, SDLK_DOWN, c.course}, c.frames);
        EXPECT_EQ(h->getX() - c.x, c.dx) << c.nom;
        EXPECT_EQ(h->getY() - c.y, c.dy) << c.nom;
        EXPECT_EQ(h->getTypeAnim(), animMarche) << c.nom;
    }
}

// The facing stays with an arrow that was already held when a second one joins it. If two arrows
// start together and the hero faces neither way, the table expects ouest for Left with Up and est
// for Left with Right.
TEST(KeyboardJeu, FacingFollowsTheFirstArrowOfADiagonal) {
    struct Cas {
        const char* nom;
        Direction depart;
        std::initializer_list<SDLKey> avant;  // held one frame first
        std::initializer_list<SDLKey> touches;
        Direction attendu;
    } cas[] = {
        {"Up then Up and Left", sud, {SDLK_UP}, {SDLK_UP, SDLK_LEFT}, nord},
        {"Left and Up together from south", sud, {}, {SDLK_LEFT, SDLK_UP}, ouest},
        {"Down then Down and Right", nord, {SDLK_DOWN}, {SDLK_DOWN, SDLK_RIGHT}, sud},
        {"Right then Right and Up", sud, {SDLK_RIGHT}, {SDLK_RIGHT, SDLK_UP}, est},
        {"Left and Right", nord, {}, {SDLK_LEFT, SDLK_RIGHT}, est},
    };
    for (const Cas& c : cas) {
        Banc b(dossierOuvert());
        b.partie();
        Joueur* h = b.j.getJoueur();
        h->setDirection(c.depart);
        // An empty avant must run no frame at all, so that both arrows of the case begin on the
        // same frame.
        if (c.avant.size()) b.tiens(c.avant);
        b.tiens(c.touches, 2);
        EXPECT_EQ(h->getDirection(), c.attendu) << c.nom;
    }
}

TEST(KeyboardJeu, LookAroundStopsAt64AndDriftsBackOnlyWhilePlayRuns) {
    Banc b(dossierOuvert());
    b.partie();
    // Forty frames are more than the view needs to reach its limit, so exactly 64 and -64 show
    // that it stops there.
    b.tiens({SDLK_BACKSPACE, SDLK_RIGHT, SDLK_UP}, 40);
    EXPECT_EQ(b.j.getVueHorz(), 64);
    EXPECT_EQ(b.j.getVueVert(), -64);
    int x = b.j.getJoueur()->getX();
    EXPECT_EQ(x, 152) << "the hero stands still while looking around";
    b.j.ecrit(100, true, false);
    b.tiens({}, 3);
    EXPECT_EQ(b.j.getVueHorz(), 64) << "no drift during a text";
    b.j.setText(false);
    b.tiens({});
    EXPECT_EQ(b.j.getVueHorz(), 60);
    EXPECT_EQ(b.j.getVueVert(), -60);
    // The view returns by 4 a frame, so 60 needs 15 frames; the five left over show that it rests
    // at 0 and does not swing past.
    b.tiens({}, 20);
    EXPECT_EQ(b.j.getVueHorz(), 0);
    EXPECT_EQ(b.j.getVueVert(), 0);
}

TEST(KeyboardJeu, ArrowsSwitchTheAnswersOfAQuestionOncePerPress) {
    struct Cas {
        int id;
        SDLKey touche;
        int attendu;
    };
    std::vector<Cas> cas;
    // First and last id of answers listed one below the other. Down and Up step by one and stop at
    // the ends: in 19 to 21, Down turns 19 into 20 but leaves 21, and Up turns 21 into 20 but
    // leaves 19. Left does nothing.
    const int groupes[][2] = {{17, 18}, {19, 21}, {22, 25}, {26, 27}, {28, 29}, {30, 32}, {33, 35},
                              {199, 200}, {215, 217}, {328, 330}};
    for (const auto& g : groupes) {
        cas.push_back({g[0], SDLK_DOWN, g[0] + 1});
        cas.push_back({g[0], SDLK_UP, g[0]});
        cas.push_back({g[1], SDLK_DOWN, g[1]});
        cas.push_back({g[1], SDLK_UP, g[1] - 1});
        cas.push_back({g[0], SDLK_LEFT, g[0]});
    }
    // Two answers side by side: Left and Right both switch to the other one, whichever is shown,
    // and Down does nothing.
    const int paires[][2] = {{41, 42},   {76, 77},   {233, 234}, {292, 293}, {300, 301},
                             {310, 311}, {313, 314}, {316, 317}, {318, 319}, {321, 322},
                             {323, 324}, {331, 332}, {333, 334}, {360, 361}, {369, 370}};
    for (const auto& p : paires) {
        cas.push_back({p[0], SDLK_LEFT, p[1]});
        cas.push_back({p[0], SDLK_RIGHT, p[1]});
        cas.push_back({p[1], SDLK_LEFT, p[0]});
        cas.push_back({p[1], SDLK_RIGHT, p[0]});
        cas.push_back({p[0], SDLK_DOWN, p[0]});
    }
    // Texts outside the groups must not move. 36 and 43 lie just past 33 to 35 and 41 to 42, so a
    // range one too wide would show here.
    cas.push_back({100, SDLK_DOWN, 100});
    cas.push_back({36, SDLK_UP, 36});
    cas.push_back({43, SDLK_LEFT, 43});

    Banc b(dossierOuvert());
    b.partie();
    Texte* t = b.j.getTexte();
    // The shop's questions are only put while the hero lacks what they
    // offer and can use it.
    Joueur* h = b.j.getJoueur();
    h->setVie(h->getVieMax() - 2);
    h->setMagie(0);
    h->trouveObjet(invArc, 2);
    h->setFleche(0);
    h->trouveObjet(invBombes, 1);
    h->setBombe(0);
    h->setBouteille(1, 1);
    b.j.setText(false);
    for (const Cas& c : cas) {
        b.j.ecrit(c.id, true, false);
        // Stops if the question was not put, since the switch below would then be judged on the
        // wrong text.
        ASSERT_EQ(t->getId(), c.id);
        b.tiens({c.touche}, 4);  // held: switches once
        EXPECT_EQ(t->getId(), c.attendu) << c.id << " key " << c.touche;
        b.tiens({});
    }
    // A new press switches back.
    b.j.ecrit(41, true, false);
    b.presse({SDLK_RIGHT});
    b.presse({SDLK_LEFT});
    EXPECT_EQ(t->getId(), 41);
    b.j.ecrit(215, true, false);
    b.presse({SDLK_DOWN});
    b.presse({SDLK_DOWN});
    EXPECT_EQ(t->getId(), 217);
}

TEST(KeyboardJeu, AnItemKeyPressedWithoutTheItemNeedsANewPress) {
    Banc b(dossierOuvert());
    b.partie();
    Joueur* h = b.j.getJoueur();
    // Place 0 is the bow's: the same selection gives animArc at the end, once the hero owns it.
    h->setObjet(0);
    b.tiens({SDLK_LSHIFT});
    EXPECT_EQ(h->getTypeAnim(), animImmo);
    h->trouveObjet(invArc, 2);
    b.tiens({SDLK_LSHIFT}, 3);
    EXPECT_EQ(h->getTypeAnim(), animImmo) << "the latch holds until Left Shift is released";
    b.tiens({});
    b.tiens({SDLK_LSHIFT});
    EXPECT_EQ(h->getTypeAnim(), animArc);
}

TEST(KeyboardJeu, EscapeOpensTheQuitQuestionOnlyWhilePlayRunsAndF1OpensHelp) {
    Banc b(dossierOuvert());
    b.partie();
    EXPECT_EQ(b.k.pollKey(toucheBas(SDLK_ESCAPE)), 0);
    EXPECT_TRUE(b.j.getText());
    EXPECT_EQ(b.j.getTexte()->getId(), 215);
    // Text 100 replaces the quit question, so an id still at 100 after Escape shows that no second
    // question was put.
    b.j.ecrit(100, true, false);
    EXPECT_EQ(b.k.pollKey(toucheBas(SDLK_ESCAPE)), 0);
    EXPECT_EQ(b.j.getTexte()->getId(), 100) << "no question while play is stopped";
    EXPECT_EQ(b.k.pollKey(toucheBas(SDLK_F1)), 0);
    EXPECT_EQ(b.k.getMode(), modeAide1) << "F1 acts whatever the state of play";
}

TEST(KeyboardJeu, MapOpensInADungeonOrWithTheMapOutdoorsOnly) {
    Banc b(dossierOuvert());
    b.partie();
    b.presse({SDLK_SPACE});
    EXPECT_EQ(b.k.getMode(), modeJeu) << "cave 29 has no map";
    b.j.getJoueur()->trouveObjet(invCarte, 1);
    b.presse({SDLK_SPACE});
    EXPECT_EQ(b.k.getMode(), modeJeu) << "not in a cave even with the map";
    b.j.setZone(15);
    b.tiens({SDLK_SPACE});
    EXPECT_EQ(b.k.getMode(), modeCarte);
    // Space stays down while Return closes the map, so its latch has to outlast the change of
    // mode.
    b.tiens({SDLK_SPACE, SDLK_RETURN});
    EXPECT_EQ(b.k.getMode(), modeJeu);
    b.tiens({SDLK_SPACE}, 3);
    EXPECT_EQ(b.k.getMode(), modeJeu) << "Space still held: no new map";
}

// Holding keys does not move the clock by itself, as the first check shows, so the final
// difference counts only the waiting. Five held frames must add 1000 once, not 5000.
TEST(KeyboardJeu, BackspaceInTheCursedFormInADungeonWaitsOneSecondOnce) {
    Banc b(dossierOuvert());
    b.partie();
    Joueur* h = b.j.getJoueur();
    Uint32 t0 = plateforme::ticks();
    b.tiens({SDLK_BACKSPACE}, 3);
    EXPECT_EQ(plateforme::ticks(), t0) << "normal form: nothing";
    b.j.setZone(15);
    h->setVrak(true);
    b.j.setText(false);  // the first change may speak
    // Backspace is still down from the first part; without this release the next frames would not
    // be a new press.
    b.tiens({});
    b.tiens({SDLK_BACKSPACE}, 5);
    EXPECT_EQ(plateforme::ticks() - t0, 1000u);
}
