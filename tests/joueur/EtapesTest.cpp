// Legs of the road played through the keys by the player of tools/joueur,
// each from the save slot of its first step (the hero of a new game given
// what the rows before it give, standing at the way into the step's zone):
// every step of the leg must be done with the hero never falling (or no
// more often than the row allows, each fall continued), each must
// leave what its row gives (progress, items, flags), and the leg's key
// script, replayed by the replay tool from the same slot, must end the same
// way.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Chemin.h"
#include "Depart.h"
#include "Fin.h"
#include "Gestes.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Partie.h"
#include "Route.h"
#include "TestSupport.h"
#include "level/Regions.h"
#include "level/SallesBoss.h"

namespace {

using test::champ;

struct Troncon {
    int premiere, derniere;   // steps, 1-based as the player prints them
    int zone;                 // where the last one leaves him (after the results, the new game's start)
    int x = -1, y = -1;       // and near where in it, when given
    std::vector<int> textes = {};   // texts the leg must show (a deed that gives nothing to hold)
    int slot = 0;             // which of the slots of the first step, when several
    int chutes = 0;           // falls allowed on the way (each continued from the game-over choice)
    bool fin = false;         // the last step ends the game: its ending is read through to the results
};

void PrintTo(const Troncon& l, std::ostream* os) { *os << "steps " << l.premiere << " to " << l.derniere; }

std::string nom(const testing::TestParamInfo<Troncon>& i) {
    return "Steps" + std::to_string(i.param.premiere) + "To" + std::to_string(i.param.derniere) +
           (i.param.slot ? "FromSlot" + std::to_string(i.param.slot) : "");
}

// Where a played slot ended, and the same from its keys replayed by the replay tool.
struct Fin {
    int zone = 0, x = 0, y = 0, vie = 0, avancement = 0, frames = 0;
    std::string script;
};

Fin finDe(joueur::Pilote& p) {
    Joueur* h = p.heros();
    return {p.jeu()->getZone(), h->getX(), h->getY(), h->getVie(), h->getAvancement(), p.frame(), p.texteScript()};
}

// The replay's end against the played one.
void memeFin(const std::string& s, const Fin& f) {
    EXPECT_EQ(champ(s, "zone"), f.zone);
    EXPECT_EQ(champ(s, "x"), f.x);
    EXPECT_EQ(champ(s, "y"), f.y);
    EXPECT_EQ(champ(s, "vie"), f.vie);
    EXPECT_EQ(champ(s, "avancement"), f.avancement);
}

void rejoueA(const std::string& jeu, const Fin& f) {
    const std::string s = test::rejoueLeSlot(jeu, f.script, f.frames);
    ASSERT_FALSE(s.empty()) << "the replay of the keys from the slot";
    memeFin(s, f);
}

class Leg : public testing::TestWithParam<Troncon> {};

TEST_P(Leg, IsPlayedThroughTheKeysFromItsSlot) {
    const Troncon l = GetParam();
    const joueur::Depart* d = joueur::departDe(l.premiere, l.slot);
    ASSERT_NE(d, nullptr);
    const std::vector<joueur::Pas>& road = joueur::road();
    ASSERT_LE(l.derniere, (int)road.size());
    const std::string replay = test::dossierBinaires() + "/tools/replay/replay";
    ASSERT_TRUE(test::existe(replay));
    const std::string jeu = test::dossierDeJeu();
    ASSERT_FALSE(jeu.empty());

    Fin fin;
    int vueDeLaFin = -1;   // the frame the ending stood on the screen
    {
        joueur::Pilote p(test::dossierDonnees(), 1, [d](Jeu* j, Joueur* h) { joueur::prepare(j, h, *d); });
        std::filesystem::copy_file(p.dossierDeJeu() + "/data/save/ryn1.dat", jeu + "/data/save/ryn1.dat");
        joueur::Manette m(p);
        m.journal = std::getenv("JOUEUR_JOURNAL") != nullptr;
        Joueur* h = p.heros();
        if (!carto::route()[l.premiere - 1].gains.empty()) {
            ASSERT_FALSE(road[l.premiere - 1].tenu(p)) << "the first step's gift held before it";
        }
        for (int n = l.premiere; n <= l.derniere; n++) {
            const joueur::Pas& e = road[n - 1];
            m.finPas = p.frame() + 40000;
            ASSERT_TRUE(e.fait(m)) << "step " << n << " \"" << e.nom << "\": " << m.pourquoi;
            EXPECT_TRUE(e.tenu(p)) << "what step " << n << " gives";
            std::printf("step %d \"%s\": zone %d, frame %d, life %d/%d\n", n, e.nom.c_str(), p.jeu()->getZone(),
                        p.frame(), h->getVie(), h->getVieMax());
        }
        EXPECT_LE(h->getMort(), l.chutes) << "falls on the way";
        if (l.fin) {
            ASSERT_TRUE(joueur::litLaFin(m, &vueDeLaFin)) << m.pourquoi;
            ASSERT_GE(vueDeLaFin, 0);
            std::printf("the ending read from frame %d, the results shown at frame %d\n", vueDeLaFin, p.frame());
        }
        EXPECT_EQ(p.jeu()->getZone(), l.zone);
        if (l.x >= 0) {
            EXPECT_NEAR(h->getX(), l.x, 16);
            EXPECT_NEAR(h->getY(), l.y, 16);
        }
        for (int t : l.textes) EXPECT_TRUE(m.aVu(t)) << "text " << t << " shown";
        fin = finDe(p);
    }
    if (!l.fin) {
        rejoueA(jeu, fin);
        return;
    }
    // The game's end, from the leg's keys replayed: the ending, then the results.
    const std::vector<std::string> dumps = test::rejoueLeSlot(jeu, fin.script, {vueDeLaFin}, fin.frames);
    ASSERT_EQ(dumps.size(), 2u) << "the replay of the keys from the slot";
    memeFin(dumps[1], fin);
    EXPECT_TRUE(test::montreLaFin(dumps[0], dumps[1]));
}

const Troncon legs[] = {
    {30, 30, 19},   // Korvash Temple's pegs, then its master from the door, with no room to back off below
    {31, 31, 19},   // up from Korvash Temple's beaten master's room to its graal
    // Out of Korvash Temple to the Colosseum, round the village that turns the hero away; its stones
    // read round by round, the arena's fighters beaten first; the Tetherline's chest; the big key;
    // the pit crossed on the Tetherline; the champion.
    {32, 40, 20, -1, -1, {158, 159, 160, 161, 162, 163, 164}},
    {40, 40, 20},   // the champion again from the door, where a fallen hero starts over: the first fight on its doorway
    {41, 42, 21},   // into Quillmere Temple for its flippers, then the channel before its master's door swum, and its masters
    {42, 43, 21},   // Quillmere Temple's masters, then its graal
    {44, 44, 22},   // into Ilvara Temple for its coat of mail
    {45, 47, 22},   // Ilvara Temple's master, its graal, the fifth, and the curse breaking
    // From the beaten master's room: the graal, the curse breaking, then out by the boss door he came in
    // through to the voice on the plain.
    {46, 48, 9},
    {48, 49, 44},   // the voice heard on the plain, the Dawnbrand from the princess
    {50, 51, 18},   // the Haunted Mansion's master, then the mayor's daughter freed in his room
    // The same from the mansion's way in: its keys, its cracked floor blown and fallen through to the
    // floor below, its master beaten with the sword from the life he comes with.
    {50, 51, 18, -1, -1, {}, 1},
    {52, 52, 55},   // out of the mansion's land to Pellim's mayor, who teaches the Voidlament
    {53, 54, 42},   // the Tidewhistle from its cave, then the Voidlament played on it breaks the wall fixture before the golden gloves' cave, a bomb its rock
    {55, 55, 23},   // into Teyl Temple for its fire rod
    {56, 57, 23},   // Teyl Temple's master, then its fairy
    // The same from Teyl Temple's way in: its fire rod, then what only fire hurts burnt on the way, its
    // north star switch reached down a hole, the hole the switch opens fallen through to under its
    // master's door, its master, its fairy.
    {55, 57, 23},
    {58, 59, 36},   // the Skyrelle taught, then the rock before the mask's cave blown open
    {60, 60, 67},   // on from the mask's cave to its keeper, who teaches the Wraithcall
    {61, 61, 24},   // Ossith Temple's ice rod
    {61, 62, 24},   // the ice rod, then on through the temple to its master, frozen and struck
    {63, 63, 24},   // from the beaten master's room up to Ossith Temple's fairy, who strengthens the sword
    {64, 64, 25},   // Wenmar Temple's new shield
    {65, 65, 25},   // the hole puzzle's enemy herded down Wenmar Temple's pits, then its masters
    {66, 66, 25},   // up from Wenmar Temple's master's room to its fairy, who gives the sword its full power
    {67, 67, 2},    // the three rare ghosts hunted down between the lands they roam
    {68, 69, 27},   // the Secret Temple's north crack blown on the way to its big key, its master, its golden bow
    {70, 70, 26},   // through Yorrun Temple's random teleports to Vrak-Taven, met out of the reach of his strike and locked in the mask
    {71, 73, 44},   // out of Yorrun Temple to the voice, the siege of the plain broken, the princess's truth
    {74, 76, 14, 216, 816, {243, 244}},   // past the last cave's gatekeepers, each in the form he lets through, up to the mountain
    {77, 77, 28},   // up from the Destiny Tower's hall into its guardian's room, and the guardian's balls sent back into it
    // The guardian, then the tower's boss key found behind its switch's door (the armed type-48 enemies
    // fell him three times on the long way there and back: he goes on from the game-over choice at
    // the tower's door each time), the boss door, the villain's two phases, the ending read through.
    {77, 78, 29, -1, -1, {}, 0, 3, true},
};

INSTANTIATE_TEST_SUITE_P(Road, Leg, testing::ValuesIn(legs), nom);

// The master's room of the slot's zone, `marge` pixels in from its top and left.
joueur::But salleDuMaitre(const joueur::Depart& d, const niveau::SalleBoss& salle, int marge = 0) {
    const int zone = d.zone, g = salle.gauche, hh = salle.haut;
    joueur::But dedans;
    dedans.nom = "the master's room";
    dedans.vise = {salle.porte.x + 8, salle.porte.y - 40};
    dedans.ici = [zone, g, hh, marge](int x, int y) {
        const regions::Rect r = regions::salleDe(zone, x, y);
        return r.g == g && r.h == hh && x >= r.g + marge && y >= r.h + marge;
    };
    return dedans;
}

// Plays `joue` in the game of slot d, its save kept where the replay tool
// reads it, then replays the keys it held from that slot to the same end.
void depuisLeSlot(const joueur::Depart* d, const std::function<void(joueur::Pilote&, joueur::Manette&)>& joue) {
    ASSERT_NE(d, nullptr);
    const std::string jeu = test::dossierDeJeu();
    ASSERT_FALSE(jeu.empty());
    Fin fin;
    {
        joueur::Pilote p(test::dossierDonnees(), 1, [d](Jeu* j, Joueur* h) { joueur::prepare(j, h, *d); });
        std::filesystem::copy_file(p.dossierDeJeu() + "/data/save/ryn1.dat", jeu + "/data/save/ryn1.dat");
        joueur::Manette m(p);
        m.journal = std::getenv("JOUEUR_JOURNAL") != nullptr;
        m.finPas = p.frame() + 40000;
        joue(p, m);
        if (testing::Test::HasFatalFailure()) return;
        fin = finDe(p);
    }
    rejoueA(jeu, fin);
}

// In the cursed form the menu's cursor does not move, so the hammer cannot be
// taken for the pegs under Korvash Temple's master's door: the enemies the
// hero beats lower the gauge (the turrets, which never fall, shoot at him
// meanwhile) until it is empty, and then the pegs go down.
TEST(CursedHero, BeatsEnemiesOutOfTheFormAndThenDrivesThePegsBeforeAMastersDoor) {
    const joueur::Depart* d = joueur::departDe(30, 1);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->maudit);
    const niveau::SalleBoss* salle = niveau::salleBoss(d->zone);
    ASSERT_NE(salle, nullptr);
    const joueur::But dedans = salleDuMaitre(*d, *salle);
    depuisLeSlot(d, [&dedans](joueur::Pilote& p, joueur::Manette& m) {
        Joueur* h = p.heros();
        ASSERT_TRUE(h->getVrak()) << "the slot starts in the cursed form";
        {
            joueur::Chemin c;
            ASSERT_FALSE(c.planifie(p, dedans)) << "the pegs bar the way at the start";
        }
        ASSERT_TRUE(m.ouvreVers(dedans)) << m.pourquoi;
        EXPECT_FALSE(h->getVrak()) << "the form left";
        EXPECT_EQ(h->getMort(), 0) << "played without falling";
        joueur::Chemin c;
        EXPECT_TRUE(c.planifie(p, dedans)) << "the way into the master's room open";
        std::printf("form left and the way open at frame %d, life %d/%d\n", p.frame(), h->getVie(), h->getVieMax());
    });
}

// Come to Korvash Temple's pegs low on life with the gauge near full, as the
// whole game comes there, the hero who carries the curse empties the gauge
// before the master's fight (a blow of the master alone would fill it): he
// lets the room's enemies turn him into the cursed form, beats them in it
// for its hearts down to the last kill, and of the ways of ending it and
// coming back into the master's room keeps the one that leaves the fight the
// most to spend, here a fall that gives him his life back at the way in with
// the gauge as it was.
TEST(CursedHero, EmptiesTheGaugeAndComesBackIntoAMastersRoomWithRoomForItsFight) {
    const joueur::Depart* d = joueur::departDe(30, 2);
    ASSERT_NE(d, nullptr);
    const niveau::SalleBoss* salle = niveau::salleBoss(d->zone);
    ASSERT_NE(salle, nullptr);
    const joueur::But dedans = salleDuMaitre(*d, *salle, 12);
    const int coup = 6;   // one touch of the master
    depuisLeSlot(d, [d, &dedans, coup](joueur::Pilote& p, joueur::Manette& m) {
        Joueur* h = p.heros();
        ASSERT_EQ(h->getVie(), d->vie);
        ASSERT_EQ(h->getVrakjauge(), d->jauge);
        ASSERT_GT(h->getVrakjauge() + coup, h->getVrakmax()) << "the slot starts with no room for a touch of the master";
        ASSERT_TRUE(m.ouvreVers(dedans)) << m.pourquoi;
        ASSERT_TRUE(m.apaise(8, &dedans)) << m.pourquoi;
        EXPECT_FALSE(h->getVrak()) << "the form left";
        EXPECT_TRUE(dedans.ici(h->getX(), h->getY())) << "in the master's room";
        // A fall on the way into the form, one to come back with his life.
        EXPECT_LE(h->getMort(), 2) << "falls, each continued from the game-over choice";
        EXPECT_GE(h->getVie(), coup + 1) << "life for a touch of the master";
        EXPECT_LT(h->getVrakjauge() + coup, h->getVrakmax()) << "gauge room for a touch of the master";
        std::printf("in the master's room at frame %d, life %d/%d, gauge %d/%d, falls %d\n", p.frame(), h->getVie(),
                    h->getVieMax(), h->getVrakjauge(), h->getVrakmax(), h->getMort());
    });
}

// The menu's cursor does not move in the cursed form: a hero who wants an
// item there beats enemies out of the form first, then takes it.
TEST(CursedHero, WhoWantsAnItemLeavesTheFormFirst) {
    const joueur::Depart* d = joueur::departDe(30, 1);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->maudit);
    depuisLeSlot(d, [](joueur::Pilote& p, joueur::Manette& m) {
        Joueur* h = p.heros();
        ASSERT_TRUE(h->getVrak()) << "the slot starts in the cursed form";
        ASSERT_NE(h->getObjet(), joueur::slotMarteau);
        ASSERT_TRUE(joueur::Gestes(m).choisit(joueur::slotMarteau)) << m.pourquoi;
        EXPECT_FALSE(h->getVrak()) << "the form left";
        EXPECT_EQ(h->getObjet(), joueur::slotMarteau);
        EXPECT_EQ(h->getMort(), 0) << "played without falling";
    });
}

// Come to Wenmar Temple with one rod's shot of magic left, as Ossith Temple's
// ice rod leaves him, the hero makes up what its masters take (only the rods
// wear the first down, beyond a teleporter with no jar) from the jars of the
// enemies he beats on the way.
TEST(LowMagic, IsMadeUpFromTheJarsOfTheEnemiesHeBeats) {
    const joueur::Depart* d = joueur::departDe(65, 1);
    ASSERT_NE(d, nullptr);
    const int besoin = 7 * 4;   // seven shots of a rod
    depuisLeSlot(d, [d, besoin](joueur::Pilote& p, joueur::Manette& m) {
        Joueur* h = p.heros();
        ASSERT_EQ(h->getMagie(), d->magie);
        ASSERT_LT(h->getMagie(), besoin);
        ASSERT_TRUE(m.rechargeMagie(besoin)) << m.pourquoi;
        ASSERT_TRUE(m.tient({}, 20));
        EXPECT_GE(h->getMagie(), besoin);
        EXPECT_EQ(h->getMort(), 0) << "played without falling";
        std::printf("magic %d/%d at frame %d, life %d/%d\n", h->getMagie(), h->getMagieMax(), p.frame(), h->getVie(),
                    h->getVieMax());
    });
}

}  // namespace
