// How enemies take hits: the life setter's per-type rules and boss phases.
#include "EnnemiBanc.h"

using banc::boite;
using S = SondeEnnemi;

namespace {
// Wall codes for the barrier of boss 57; 0 is also what entre gives each cell of a new map.
const int murLibre = 0, murPlein = 1;
}  // namespace

TEST(EnnemiDegats, LifeStaysBetweenZeroAndItsMaximum) {
    struct Cas {
        int v, attendu;
    } cas[] = {{-5, 0}, {0, 0}, {2, 2}, {3, 3}, {40, 3}};
    // One enemy takes the rows in turn, so going from 0 to 2 also shows that setVie can raise a
    // life of zero; 40 comes back as 3, the maximum of type 1.
    banc::Partie p;
    Ennemi* e = p.ennemi(1, 100, 100);
    for (const Cas& c : cas) {
        e->setVie(c.v);
        EXPECT_EQ(e->getVie(), c.attendu) << c.v;
    }
}

TEST(EnnemiDegats, ChickenRageAndOtherTypesLeftAlone) {
    banc::Partie p;
    Ennemi* poule = p.ennemi(52, 100, 100);
    Ennemi* autre = p.ennemi(1, 200, 100);
    for (int i = 1; i <= 3; i++) {
        poule->setVie(poule->getVie() - 1);
        EXPECT_EQ(S::etat(poule), i);
    }
    poule->enerve();
    // On type 1 enerve must change nothing. Mode 1 is expected of both enemies, so it is the speed
    // and the reactions that tell them apart.
    autre->enerve();
    EXPECT_EQ(S::modeIA(poule), 1);
    EXPECT_EQ(S::vitesse(poule), 2);
    EXPECT_EQ(S::delaiAnim(poule), 120);
    for (int k = 0; k < nbTypesAttaque; k++) EXPECT_EQ(poule->getEffet(k), reactionImmune);
    EXPECT_EQ(S::modeIA(autre), 1);
    EXPECT_EQ(S::vitesse(autre), 1);
    EXPECT_EQ(autre->getEffet(attaqueEpee), reactionBlesse);
}

TEST(EnnemiDegats, Type31CountsItsHits) {
    banc::Partie p;
    Ennemi* e = p.ennemi(31, 100, 100);
    // etat2 goes up by one for each call, whatever the damage; both new lives are kept as given.
    e->setVie(50);
    e->setVie(40);
    EXPECT_EQ(S::etat2(e), 2);
    EXPECT_EQ(S::etat(e), 3);
    EXPECT_EQ(e->getVie(), 40);
}

TEST(EnnemiDegats, Type45ShellTakesThreeBlows) {
    banc::Partie p;
    Ennemi* e = p.ennemi(45, 100, 100);
    for (int i = 1; i <= 3; i++) {
        // Each of these blows asks for 15 and is swallowed, life reading 20 again. After the third
        // the vulnerable box is a new one and all reactions hurt, so the fourth blow, setVie(15),
        // counts.
        e->setVie(e->getVie() - 5);
        EXPECT_EQ(e->getVie(), 20) << "blow " << i;
    }
    EXPECT_EQ(boite(e->getZonesVulnerables()), (std::vector<int>{27, 39, 12, 17}));
    for (int k = 0; k < nbTypesAttaque; k++) EXPECT_EQ(e->getEffet(k), reactionBlesse);
    e->setVie(15);
    EXPECT_EQ(e->getVie(), 15);
}

TEST(EnnemiDegats, Type50ArrowsStopBelowAHundredAndOnlyADeadlyBlowEndsIt) {
    banc::Partie p;
    // Found before the enemy is created. The ASSERT below makes sure that arrows hurt at first, or
    // the later change to immune would prove nothing.
    p.j()->trouveObjet(invArc, 5);
    Ennemi* e = p.ennemi(50, 100, 100);
    ASSERT_EQ(e->getEffet(attaqueFleche), reactionBlesse);
    e->setVie(150);
    EXPECT_EQ(e->getEffet(attaqueFleche), reactionBlesse);
    e->setVie(99);
    EXPECT_EQ(e->getEffet(attaqueFleche), reactionImmune);
    // A blow that would kill stops at life 1 and sets etat to 1; from then on the enemy reacts to
    // attaqueMortelle alone.
    e->setVie(-30);
    EXPECT_EQ(e->getVie(), 1);
    EXPECT_EQ(S::etat(e), 1);
    for (int k = 0; k < nbTypesAttaque; k++)
        EXPECT_EQ(e->getEffet(k), k == attaqueMortelle ? reactionBlesse : reactionImmune) << k;
}

// Boss 57 works on the three minions and two barrier parts behind it; with
// fewer behind it, it touches only those there (the sanitizer build checks).
TEST(EnnemiDegats, Boss57WithFullAndShortFollowerLists) {
    struct Cas {
        const char* cas;
        int minions;       // called down and alive, the first one beaten when there are three
        int barrieres;
        int vie;
        int fumees;
        bool ouvert;
    };
    // One smoke is expected for each living minion killed and each barrier part removed. With the
    // full list at life 0 that is 2 + 2 = 4, as the first minion was beaten beforehand. The wall
    // opens at life 2 or less, provided at least one barrier part is there: the row with one
    // minion and no part keeps it shut.
    const Cas cas[] = {
        {"full list, life 2: the barrier goes", 3, 2, 2, 2, true},
        {"full list, life 0: minions and barrier go", 3, 2, 0, 4, true},
        {"full list, life 3: nothing", 3, 2, 3, 0, false},
        {"alone, life 0", 0, 0, 0, 0, false},
        {"one minion, life 0", 1, 0, 0, 1, false},
        {"one barrier part, life 2", 3, 1, 2, 1, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        // Wall columns 178 to 181, 8 pixels each, lie at x = 1424 to 1455, outside the default
        // width of 640.
        banc::Partie p(2, 1600, 480);
        for (int col = 178; col <= 181; col++) p.m()->setMurs(col, 48, murPlein);
        // The boss comes first: new enemies go to the end of the list, and it works on those
        // behind it.
        Ennemi* boss = p.ennemi(57, 100, 100);
        std::vector<Ennemi*> minions, barrieres;
        for (int i = 0; i < c.minions; i++) {
            minions.push_back(p.ennemi(58, 200 + 20 * i, 100));
            // Moved off its start at 200 + 20 * i, so that the reset checked below can be seen.
            minions.back()->setX(400);
            S::vie(minions.back()) = i == 0 && c.minions == 3 ? 0 : 1;
        }
        for (int i = 0; i < c.barrieres; i++) barrieres.push_back(p.ennemi(59, 300 + 16 * i, 100));
        // Counted once the scene is laid, so the difference is what the boss's setVie alone adds.
        const int avant = p.projectiles();
        boss->setVie(c.vie);
        for (size_t i = 0; i < minions.size(); i++) {
            bool vivant = !(i == 0 && c.minions == 3) && c.vie > 0;
            EXPECT_EQ(minions[i]->getVie(), vivant ? 1 : 0) << i;
            if (c.vie <= 0 && !(i == 0 && c.minions == 3)) {
                EXPECT_EQ(minions[i]->getX(), 200 + 20 * (int)i) << "reset to its start";
            }
        }
        for (Ennemi* b : barrieres) EXPECT_EQ(b->getVie(), c.vie <= 2 ? 0 : 999);
        EXPECT_EQ(p.projectiles() - avant, c.fumees);
        // murValue takes pixels where setMurs takes cells, hence the factor 8.
        for (int col = 178; col <= 181; col++)
            EXPECT_EQ(p.m()->murValue(col * 8, 48 * 8), c.ouvert ? murLibre : murPlein) << col;
    }
}

TEST(EnnemiDegats, Type62CollapsesOnceAndThenOnlyBombsHurt) {
    banc::Partie p;
    Ennemi* e = p.ennemi(62, 100, 100);
    e->setVie(7);
    EXPECT_EQ(S::etat2(e), 0);
    e->setVie(4);
    EXPECT_EQ(S::etat2(e), 1);
    EXPECT_EQ(S::modeIA(e), 0);
    EXPECT_EQ(S::force(e), 0);
    EXPECT_EQ(S::recul(e), 0);
    EXPECT_EQ(boite(e->getZonesVulnerables()), (std::vector<int>{0, 21, 24, 16}));
    for (int k = 0; k < nbTypesAttaque; k++)
        EXPECT_EQ(e->getEffet(k), k == attaqueExplosion ? reactionBlesse : reactionImmune) << k;
    // A marker value: a second collapse would put etat2 back to 1.
    S::etat2(e) = 3;
    e->setVie(2);
    EXPECT_EQ(S::etat2(e), 3) << "collapses only once";
}

TEST(EnnemiDegats, Type63GrowsOnceWhenLowStoppingAtTheRegionEdge) {
    struct Cas {
        const char* cas;
        int x, vieAvant, v;
        bool grandit;
        int xApres;
    };
    // The life before the call decides, not the new one: 10 to 7 grows and 11 to 7 does not, while
    // 4 to 16 grows although life goes up. Growing moves the enemy 12 left and 8 up, 200 to 188
    // and 100 to 92; from x = 5 that would give -7, so it stops at 0.
    const Cas cas[] = {
        {"hit at 10", 200, 10, 7, true, 188},
        {"hit at 11", 200, 11, 7, false, 200},
        {"dead already", 200, 0, -3, false, 200},
        {"draining heal at low life", 200, 4, 16, true, 188},
        {"near the left edge", 5, 9, 4, true, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        banc::Partie p;
        Ennemi* e = p.ennemi(63, c.x, 100);
        // Written through the probe, since setVie would run the growth rule under test while
        // setting up.
        S::vie(e) = c.vieAvant;
        e->setVie(c.v);
        EXPECT_EQ(S::etat2(e), c.grandit ? 1 : 0);
        EXPECT_EQ(e->getX(), c.xApres);
        EXPECT_EQ(e->getY(), c.grandit ? 92 : 100);
        if (!c.grandit) continue;
        EXPECT_EQ(e->getW(), 71);
        EXPECT_EQ(e->getH(), 60);
        EXPECT_EQ(S::force(e), 12);
        for (ZoneRect* z : {e->getZonesAttaque(), e->getZonesVulnerables()}) {
            EXPECT_EQ(boite(z), (std::vector<int>{25, 0, 32, 60}));
            EXPECT_EQ(boite(z, 1), (std::vector<int>{0, 1, 71, 40}));
        }
    }
}

TEST(EnnemiDegats, Boss66TakesItsPartsWithItWhateverTheirNumber) {
    for (int parts : {5, 2, 0}) {
        SCOPED_TRACE(parts);
        banc::Partie p;
        Ennemi* boss = p.ennemi(66, 100, 100);
        const int types[] = {67, 68, 68, 69, 69};
        std::vector<Ennemi*> v;
        for (int i = 0; i < parts; i++) {
            v.push_back(p.ennemi(types[i], 100, 200));
            S::vie(v.back()) = 1;
        }
        // Added only behind a full set of five, where it is sixth; behind fewer parts it would
        // stand in a part's place.
        Ennemi* apres = parts == 5 ? p.ennemi(1, 300, 300) : nullptr;
        const int avant = p.projectiles();
        boss->setVie(0);
        for (Ennemi* e : v) EXPECT_EQ(e->getVie(), 0);
        if (apres) {
            EXPECT_EQ(apres->getVie(), 3) << "the sixth behind it is not a part";
        }
        EXPECT_EQ(p.projectiles(), avant) << "no smoke";
    }
}

TEST(EnnemiDegats, Boss73CallsTheSecondTwinOnce) {
    banc::Partie p;
    Ennemi* seul = p.ennemi(73, 0, 0);
    seul->setVie(40);
    seul->setVie(30);   // nothing behind it
    EXPECT_EQ(seul->getVie(), 30);

    // A second game, because in the first one this pair would stand behind the lone boss and no
    // longer leave it without a follower.
    banc::Partie q;
    Ennemi* a = q.ennemi(73, 0, -152);
    Ennemi* b = q.ennemi(74, 100, -152);
    a->setVie(52);
    EXPECT_EQ(b->getY(), -152) << "not yet below 50";
    // The test is on the life held before the call: 52 to 45 does not call the twin, 45 to 40
    // does, and the twin then leaves -152 for -151.
    a->setVie(45);   // life before the call was 52
    EXPECT_EQ(b->getY(), -152);
    a->setVie(40);
    EXPECT_EQ(b->getY(), -151);
    // Moved away from its waiting height, so that a second call would show as a change of y.
    b->setY(-100);
    a->setVie(30);
    EXPECT_EQ(b->getY(), -100) << "later hits leave the twin alone";
}

// Knocked down instead of dying, it heals 2 a step and rises on reaching its
// maximum, its sword and spin reactions back; only then is it hurt again.
TEST(EnnemiDegats, Boss75KnockedDownRisesAndIsHurtAgain) {
    banc::Partie p;
    Ennemi* e = p.ennemi(75, 100, 100);
    p.place(500, 400);
    e->setVie(80);
    EXPECT_EQ(S::vitesse(e), 1);
    e->setVie(75);
    EXPECT_EQ(S::vitesse(e), 2);
    // A killing blow is turned into the knockdown: life 1, no force, and sword and spin without
    // effect.
    e->setVie(-10);
    EXPECT_EQ(e->getVie(), 1);
    EXPECT_EQ(S::etat2(e), 1);
    EXPECT_EQ(S::modeIA(e), 0);
    EXPECT_EQ(S::force(e), 0);
    EXPECT_EQ(e->getEffet(attaqueEpee), reactionImmune);
    EXPECT_EQ(e->getEffet(attaqueSpin), reactionImmune);

    // From life 1, 49 steps of 2 give 1 + 98 = 99, one short of the maximum, so it must still be
    // down.
    p.pas(e, 49);
    EXPECT_EQ(e->getVie(), 99);
    EXPECT_EQ(S::etat2(e), 1);
    p.pas(e);   // 101 passes the maximum: it rises all the same
    EXPECT_EQ(e->getVie(), 100);
    EXPECT_EQ(S::etat2(e), 0);
    EXPECT_EQ(S::modeIA(e), 1);
    EXPECT_EQ(S::force(e), 10);
    EXPECT_EQ(e->getEffet(attaqueEpee), reactionBlesse);
    EXPECT_EQ(e->getEffet(attaqueSpin), reactionBlesse);
    e->setVie(e->getVie() - 3);
    EXPECT_EQ(e->getVie(), 97);
}

TEST(EnnemiDegats, Boss75IsCapturedOnlyWhileDownWithTheFirstMask) {
    struct Cas {
        const char* cas;
        int type;
        bool aTerre;
        int masque;
        bool pris;
    };
    // Each refused row breaks just one of the conditions: being down, holding mask 1, being type
    // 75.
    const Cas cas[] = {
        {"down, first mask", 75, true, 1, true},
        {"standing", 75, false, 1, false},
        {"down, second mask", 75, true, 2, false},
        {"down, no mask", 75, true, 0, false},
        {"another boss", 76, true, 1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        banc::Partie p;
        p.j()->trouveObjet(invMasque, c.masque);
        Ennemi* e = p.ennemi(c.type, 100, 100);
        // Puts the enemy down without a fight, which also lets type 76 carry the same state.
        if (c.aTerre) S::etat2(e) = 1;
        const int avant = p.projectiles();
        e->capture();
        EXPECT_EQ(e->getVie() == 0, c.pris);
        EXPECT_EQ(p.projectiles() - avant, c.pris ? 1 : 0);
        EXPECT_EQ(p.jeu.getText(), c.pris) << "the found-item text";
    }
}

TEST(EnnemiDegats, FreezeThawAndInstantDeath) {
    banc::Partie p;
    Ennemi* e = p.ennemi(1, 100, 100);
    e->gele();
    EXPECT_EQ(S::gel(e), 1);
    // Moves the counter on, so that a restart at 1 differs from a call that does nothing.
    S::gel(e) = 7;
    e->gele();
    EXPECT_EQ(S::gel(e), 1) << "starts the freeze over";
    e->degele();
    EXPECT_EQ(S::gel(e), 0);
    e->mort();
    EXPECT_EQ(e->getVie(), 0);
}
