// The per-frame walk: counters, the boss gauge, culling, drawing order and the
// frame and step events of the bosses.
#include <sys/stat.h>

#include "EnnemiBanc.h"

using banc::boite;
using S = SondeEnnemi;

namespace {
const int murPlein = 1;

// Returns the red of one pixel and writes its green through vert. The pixel is read as 16 bits, so
// the surface must be a 16-bit one; pitch counts bytes, hence pitch / 2 pixels to a row.
Uint8 rouge(SDL_Surface* s, int x, int y, Uint8* vert) {
    SDL_LockSurface(s);
    Uint16 v = ((Uint16*)s->pixels)[y * s->pitch / 2 + x];
    SDL_UnlockSurface(s);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    *vert = g;
    return r;
}
}  // namespace

// Each counter grows once an animation step and ends past its limit: the
// freeze at dureeGel x 40 / delaiAnim (0 ends it at the next step), the
// invincibility past maxInvincible. Meanwhile the frame holds.
TEST(EnnemiDessin, CountersUnderTheFixedClock) {
    struct Cas {
        const char* cas;
        int type;
        bool gel;
        int pasFiges;
    };
    const Cas cas[] = {
        {"switch orb, freeze limit 0", 20, true, 1},  {"chicken, freeze limit 0", 52, true, 1},
        {"boss 71, freeze limit 0", 71, true, 1},     {"twin 73, freeze limit 0", 73, true, 1},
        {"type 13, freeze limit 26", 13, true, 25},   {"type 1, invincible 3 steps", 1, false, 3},
        {"boss 76, invincible 5 steps", 76, false, 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        banc::Partie p;
        p.place(600, 440);
        Ennemi* e = p.ennemi(c.type, 100, 0);
        S::anim(e) = 0;
        if (c.gel) e->gele();
        else e->setInvincible(1);
        for (int k = 1; k <= c.pasFiges; k++) {
            p.pas(e);
            EXPECT_EQ(S::anim(e), 0) << "step " << k;
            // The counter starts at 1, so after k steps it reads k + 1, and the last step puts it
            // back to 0. With three held steps it reads 2, 3, 0; type 13 climbs to 25 and drops to
            // 0 where it would have reached 26.
            EXPECT_EQ(c.gel ? S::gel(e) : e->getInvincible(), k == c.pasFiges ? 0 : k + 1) << "step " << k;
        }
        if (S::animMax(e) > 0 && S::modeIA(e) != 3) {
            p.pas(e);
            EXPECT_EQ(S::anim(e), 1) << "the frame moves on";
        }
    }
}

TEST(EnnemiDessin, ABossActsWhileInvincibleOthersDoNot) {
    banc::Partie p;
    p.place(200, 200);
    Ennemi* soldat = p.ennemi(1, 100, 200);
    Ennemi* boss = p.ennemi(28, 300, 190);
    soldat->setInvincible(1);
    boss->setInvincible(1);
    p.image();
    EXPECT_EQ(soldat->getX(), 100);
    EXPECT_EQ(boss->getX(), 299);
}

TEST(EnnemiDessin, BossGauge) {
    banc::Partie p;
    Statut* s = p.jeu.getStatut();
    Ennemi* a = p.ennemi(28, 100, 100);
    p.ennemi(59, 300, 100);   // a barrier part feeds nothing
    p.image();
    EXPECT_EQ(s->getValJauge(), 16);
    a->mort();
    p.image();
    EXPECT_EQ(s->getValJauge(), 0) << "a dead boss still feeds 0";
    Ennemi* b = p.ennemi(43, 600, 2000);   // outside the region
    p.image();
    EXPECT_EQ(s->getValJauge(), 30) << "the later boss of the list wins, wherever it is";
    b->mort();

    // At y -152 the twin is still waiting. The 7 is a marker: finding it again proves that the
    // gauge was left alone. One pixel lower, at -151, the twin writes 90.
    Ennemi* jumeau = p.ennemi(74, 200, -152);
    s->setValJauge2(7);
    p.image();
    EXPECT_EQ(s->getValJauge2(), 7) << "the second twin waits above, feeding nothing";
    jumeau->setY(-151);
    p.image();
    EXPECT_EQ(s->getValJauge2(), 90);

    banc::Partie q;
    q.ennemi(50, 100, 100);
    q.jeu.getStatut()->setValJauge(3);
    q.image();
    EXPECT_EQ(q.jeu.getStatut()->getValJauge(), 3) << "type 50 feeds only in zone 28";
}

// A trap takes two one-pixel steps a frame, so 100 becomes 102. The dead trap in front does not
// end the walk; the first living one acts, then ends it. The second thus loses the whole
// transition frame.
TEST(EnnemiDessin, DuringATransitionTheTrapWalkEndsAtTheFirstLivingTrap) {
    banc::Partie p;
    p.place(20, 300);
    Ennemi* mort = p.piege(17, 100, 100);
    mort->mort();
    Ennemi* premier = p.piege(17, 140, 100);
    Ennemi* second = p.piege(17, 180, 100);
    p.jeu.setTransition(true);
    p.image();
    EXPECT_EQ(premier->getY(), 102) << "the first living trap still acts";
    EXPECT_EQ(second->getY(), 100) << "the walk ended before it";
    p.jeu.setTransition(false);
    p.image();
    EXPECT_EQ(second->getY(), 102);
}

TEST(EnnemiDessin, TheWeaponIsDrawnBehindTheBodyOnlyFacingNorth) {
    banc::Partie p;
    mkdir("data/images", 0755);
    mkdir("data/images/ennemi", 0755);
    SDL_Surface* f = SDL_CreateRGBSurface(SDL_SWSURFACE, 80, 52, 24, 0xff, 0xff00, 0xff0000, 0);
    SDL_FillRect(f, nullptr, SDL_MapRGB(f->format, 255, 0, 0));
    // The sheet is red for the body, with a green strip from x 64 to 79 for the weapon, so the
    // colour of one pixel tells which of the two was drawn last.
    SDL_Rect armes = {64, 0, 16, 52};
    SDL_FillRect(f, &armes, SDL_MapRGB(f->format, 0, 255, 0));
    // SDL_SaveBMP writes BMP data whatever the file name says, so this .png holds a bitmap.
    SDL_SaveBMP(f, "data/images/ennemi/ennemi5.png");
    SDL_FreeSurface(f);

    struct Cas {
        Direction dir;
        int px, py;   // a pixel where weapon and body overlap
        bool arme;
    } cas[] = {{nord, 113, 108, false}, {sud, 102, 118, true}, {est, 108, 120, true}};
    for (const Cas& c : cas) {
        // Each facing begins with empty lists and, below, a black screen; otherwise the enemy or
        // the pixels of the previous facing could colour the probe.
        p.jeu.videListes();
        p.place(600, 440);   // out of range: it stands still
        p.jeu.setPhg(0, 0);
        Ennemi* e = p.ennemi(5, 100, 100);
        e->setDirection(c.dir);
        e->ajuste();
        SDL_FillRect(test::ecran(), nullptr, 0);
        p.image();
        Uint8 vert;
        Uint8 r = rouge(test::ecran(), c.px, c.py, &vert);
        // A 16-bit pixel keeps fewer bits per colour, so the comparison is with half intensity
        // rather than 255. Both colours are checked, so a probe that missed the enemy and hit
        // black fails as well.
        EXPECT_EQ(vert > 128, c.arme) << c.dir;
        EXPECT_EQ(r > 128, !c.arme) << c.dir;
    }
}

// An enemy pushes the hero across the zone's east exit; the lists are emptied
// in the middle of the walk, and the enemies after it do nothing more.
TEST(EnnemiDessin, AZoneChangeInsideTheWalkStopsIt) {
    banc::Partie p(2);
    p.entre(4, 1280, 960, 1250, 400);
    // The walls are created before the boss and so come before it in the list. Their push must
    // happen first, or the boss would already have had its turn.
    Ennemi* murs = p.ennemi(70, 1240, 330);
    Ennemi* boss = p.ennemi(28, 1000, 400);
    Ennemi* tete = p.jeu.getListeEnnemis();
    p.jeu.getStatut()->setValJauge(5);
    const int vidages = p.jeu.getVidages();
    {
        // murs and boss are still read after their list was emptied, so those checks stay in this
        // block, within the lifetime of f.
        Jeu::ImageEnCours f(&p.jeu);
        tete->draw(test::ecran());
        EXPECT_TRUE(p.jeu.getTransition()) << "pushed across the exit";
        EXPECT_GT(p.jeu.getVidages(), vidages) << "the lists were emptied";
        EXPECT_EQ(p.jeu.getStatut()->getValJauge(), 5) << "the boss behind it did not feed its gauge";
        EXPECT_EQ(murs->getVie(), 1);
        EXPECT_EQ(boss->getX(), 1000);
    }
}

TEST(EnnemiDessin, ClosingWalls) {
    banc::Partie p;
    p.place(152, 100);
    Ennemi* e = p.ennemi(70, 0, 40);
    // Bare steps advance the walls without touching the hero: he is still at 152 at state 126, and
    // alive at 135. Pushing and crushing take a call to image().
    p.pas(e, 126);
    EXPECT_EQ(S::etat(e), 126);
    EXPECT_EQ(p.j()->getX(), 152);
    p.image();
    EXPECT_EQ(p.j()->getX(), 150) << "the walls at 126 push him";
    p.pas(e);
    EXPECT_EQ(S::etat(e), 135);
    EXPECT_GT(p.j()->getVie(), 0);
    p.image();
    EXPECT_EQ(p.j()->getVie(), 0) << "crushed";
    EXPECT_EQ(p.projectiles(projSplash), 1);

    // A wall beside him cannot hold the push in a loop: he is moved past it.
    banc::Partie q;
    q.place(110, 100);
    q.murs(128, 0, 16, 480, murPlein);
    Ennemi* g = q.ennemi(70, 0, 40);
    // At state 100 the left side shoves him from 110 to 124. His 16-pixel box then overlaps the
    // wall that begins at 128; a push that respected the wall would have had to stop at 112.
    S::etat(g) = 100;
    q.image();
    EXPECT_EQ(q.j()->getX(), 124);
}

TEST(EnnemiDessin, AMinionCalledDownFallsThenTurnsHarmful) {
    banc::Partie p;
    p.place(200, 150);
    Ennemi* boss = p.ennemi(57, 20, 20);
    Ennemi* m = p.ennemi(58, 100, 20);
    // renfort() puts the minion at state 240 and each frame takes 4 off. After 59 frames 240 - 236
    // leaves 4, with the minion still harmless and immune; the sixtieth reaches 0 and switches
    // force, mode and vulnerability together.
    boss->renfort();
    ASSERT_EQ(S::etat(m), 240);
    p.jeu.setStop(true);
    for (int i = 0; i < 59; i++) p.image();   // falls even while play is stopped
    p.jeu.setStop(false);
    EXPECT_EQ(S::etat(m), 4);
    EXPECT_EQ(S::force(m), 0);
    EXPECT_EQ(m->getEffet(attaqueEpee), reactionImmune);
    p.image();
    EXPECT_EQ(S::etat(m), 0);
    EXPECT_EQ(S::force(m), 1);
    EXPECT_EQ(S::modeIA(m), 1);
    EXPECT_EQ(m->getEffet(attaqueEpee), reactionBlesse);
}

// Boss 57 loops its frames while its three minions live (a missing one
// counts as alive) and calls one down at frame 38 when one is beaten.
TEST(EnnemiDessin, Boss57CyclesOrCallsAMinionWhateverTheListHolds) {
    struct Cas {
        const char* cas;
        std::vector<int> vies;
        bool rappel;
    };
    const Cas cas[] = {{"three alive", {1, 1, 1}, false}, {"one beaten", {1, 0, 1}, true},
                       {"alone", {}, false},            {"one minion, beaten", {0}, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        banc::Partie p;
        p.place(300, 300);
        Ennemi* boss = p.ennemi(57, 20, 20);
        std::vector<Ennemi*> m;
        for (int v : c.vies) {
            m.push_back(p.ennemi(58, 100 + 20 * (int)m.size(), 20));
            S::vie(m.back()) = v;
        }
        int plusGrand = 0;
        // Forty steps are enough for either path to show its highest frame: 30 when the boss
        // loops, 38 when it goes on to call a minion.
        for (int k = 0; k < 40; k++) {
            p.pas(boss);
            plusGrand = std::max(plusGrand, S::anim(boss));
        }
        EXPECT_EQ(plusGrand, c.rappel ? 38 : 30);
        bool rappele = false;
        // A minion counts as recalled while its state is above 0, or once it lives with a maximum
        // life of 1. Life alone proves nothing, since the minions left alive also have 1.
        for (Ennemi* e : m) rappele |= S::etat(e) > 0 || (e->getVie() > 0 && e->getVieMax() == 1);
        EXPECT_EQ(rappele, c.rappel);
    }
}

// Boss 66 rises out of the ground once woken, then wakes the parts behind it,
// however many there are; its hands rise and slap when the hero comes near.
TEST(EnnemiDessin, Boss66RisesAndWakesItsParts) {
    for (int parts : {5, 3, 0}) {
        SCOPED_TRACE(parts);
        banc::Partie p;
        p.place(400, 440);
        Ennemi* boss = p.ennemi(66, 100, 150);
        const int types[] = {67, 68, 68, 69, 69};
        std::vector<Ennemi*> v;
        for (int i = 0; i < parts; i++) v.push_back(p.ennemi(types[i], 40 + 60 * i, 300));
        boss->reveil();
        // The boss starts at state 1, so 124 steps give 125. Its height is the state less 10, here
        // 115, and y is 150 less the height: the bottom stays at 150 while the top climbs. It is
        // immune until the next step completes the rise.
        p.pas(boss, 124);
        EXPECT_EQ(S::etat(boss), 125);
        EXPECT_EQ(boss->getH(), 115);
        EXPECT_EQ(boss->getY(), 150 - 115);
        EXPECT_EQ(boite(boss->getZonesAttaque()), (std::vector<int>{0, 0, 96, 115}));
        EXPECT_EQ(boss->getEffet(attaqueEpee), reactionImmune);
        p.pas(boss);
        EXPECT_EQ(S::etat(boss), 134);
        EXPECT_EQ(boss->getH(), 124);
        EXPECT_EQ(boss->getEffet(attaqueEpee), reactionBlesse);
        for (int i = 0; i < parts; i++) {
            EXPECT_EQ(v[i]->getVie(), 1) << i;
            if (i == 0) {
                EXPECT_EQ(S::etat(v[i]), 0);
            } else {
                EXPECT_GE(S::etat(v[i]), 1) << i << " starts rising";
            }
        }
        if (parts < 3) continue;
        Ennemi* main = v[1];
        p.pas(boss, 41);
        EXPECT_EQ(S::etat(main), 50);
        EXPECT_EQ(main->getH(), 40);
        EXPECT_EQ(main->getY(), 300 - 31);
        p.place(main->getX() + 10, main->getY() + 10);
        const int largeurs[] = {41, 27, 80, 26};
        // With the hero in reach, the hand changes width on four successive steps and its attack
        // box follows. After the fourth, etat2 is back at 0.
        for (int w : largeurs) {
            p.pas(boss);
            EXPECT_EQ(main->getW(), w);
            EXPECT_EQ(boite(main->getZonesAttaque())[2], w);
        }
        EXPECT_EQ(S::etat2(main), 0);
    }
}

// The second twin waits 152 pixels above the room until the first, low on
// life, calls it; then it comes down one pixel a step.
TEST(EnnemiDessin, TheTwinsEntranceHappensOnce) {
    banc::Partie p;
    p.place(300, 400);
    Ennemi* a = p.ennemi(73, 0, 0);
    Ennemi* b = p.ennemi(74, 150, -152);
    p.pas(a, 3);
    EXPECT_EQ(b->getY(), -152);
    a->setVie(45);
    // No step runs between this call and the check, so setVie() itself moves the twin its first
    // pixel. The other 151 come from steps, which bring it to 0; the later setVie(30) must not
    // start the descent again.
    a->setVie(40);
    EXPECT_EQ(b->getY(), -151);
    p.pas(a, 151);
    EXPECT_EQ(b->getY(), 0);
    a->setVie(30);
    EXPECT_EQ(b->getY(), 0);
}

TEST(EnnemiDessin, TheSwordBossStrikes) {
    banc::Partie p;
    Ennemi* e = p.ennemi(75, 100, 100);
    p.place(100, 120);
    const std::vector<std::vector<int>> boites = {{-6, 15, 5, 23},  {-3, 20, 10, 35}, {3, 22, 13, 37},
                                                  {12, 25, 16, 43}, {16, 18, 26, 33}, {18, 16, 31, 28}};
    const int y = e->getY();
    // The first frame both opens the strike and uses the box of state 1, then moves on to 2, so
    // each check pairs the box of etat with the state after it. Six boxes make the swing; from 7
    // on the body box is back.
    for (int etat = 1; etat <= 13; etat++) {
        p.image();
        ASSERT_EQ(e->getDirection(), sud);
        EXPECT_EQ(boite(e->getZonesAttaque()),
                  etat <= 6 ? boites[etat - 1] : (std::vector<int>{0, 0, 19, 24}))
            << "etat " << etat;
        EXPECT_EQ(S::etat(e), etat == 13 ? 0 : etat + 1) << "the southward strike ends at 14";
    }
    EXPECT_EQ(e->getY(), y + 1) << "it stands while it strikes";
    if (p.sons("sword") >= 0) {
        EXPECT_EQ(p.sons("sword"), 1);
    }

    S::etat(e) = 5;
    e->setDirection(nord);
    p.image();
    EXPECT_EQ(boite(e->getZonesAttaque())[2], 0) << "facing north, frame 5 has no width";
    // Once the hero is dead the strike is dropped in mid-course: state 3 goes to 0 instead of 4,
    // and the mode to 0.
    p.j()->setVie(0);
    S::etat(e) = 3;
    p.image();
    EXPECT_EQ(S::etat(e), 0);
    EXPECT_EQ(S::modeIA(e), 0);
}

TEST(EnnemiDessin, FrameEventsOfTheLesserBosses) {
    banc::Partie p;
    p.place(600, 440);   // out of their range
    Ennemi* tas = p.ennemi(62, 100, 100);
    tas->setVie(3);   // collapses
    p.pas(tas, 47);
    EXPECT_EQ(S::etat2(tas), 48);
    p.pas(tas);
    EXPECT_EQ(S::etat2(tas), 0) << "rises again at 49";
    EXPECT_EQ(tas->getVie(), 10);
    EXPECT_EQ(S::force(tas), 2);
    EXPECT_EQ(boite(tas->getZonesVulnerables()), (std::vector<int>{0, 0, 24, 37}));

    Ennemi* geant = p.ennemi(63, 200, 100);
    geant->setVie(8);
    geant->setVie(6);
    p.pas(geant);
    EXPECT_EQ(S::etat2(geant), 2);
    EXPECT_EQ(geant->getY(), 96);
    EXPECT_EQ(geant->getW(), 82);
    EXPECT_EQ(geant->getH(), 56);
    EXPECT_EQ(boite(geant->getZonesAttaque(), 1), (std::vector<int>{0, 1, 82, 34}));

    struct Cas {
        int hx, hy, x, y;
    } cas[] = {{100, 100, 108, 132}, {90, 86, 92, 116}, {97, 80, 108, 100}};
    for (const Cas& c : cas) {
        banc::Partie q;
        q.place(c.hx, c.hy);
        Ennemi* colonne = q.ennemi(67, 300, 300);
        // No boss 66 is here to wake the part, so its life is written in directly.
        S::vie(colonne) = 1;
        q.pas(colonne, 10);
        // Landing spots lie 16 pixels apart on both axes: hero x 97 and 100 both give 108, while
        // 90 gives 92.
        EXPECT_EQ(colonne->getX(), c.x) << "snapped under the hero";
        EXPECT_EQ(colonne->getY(), c.y);
    }
}
