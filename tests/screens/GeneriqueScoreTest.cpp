/*
 * Checks the end-of-game results and the records in two ways. The static functions of Generique
 * are fed literal figures and their lines, ranks and flags are compared, while the object count,
 * the results screen and the records screen run on a real game in a scratch folder. Ranks are
 * numbered alike throughout: 0 for full completion, 1 for the ultimate one, 2 for speed. Time is
 * in seconds in the results but advances in milliseconds on the test clock.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Generique.h"
#include "GeneriqueImages.h"
#include "Plateforme.h"

using namespace ecrans;
using Ligne = Generique::Ligne;

namespace {
// The rank lines the results write after "RANK : ".
std::vector<Ligne> titres(const Generique::Resultats& r) {
    // The first eight lines are there whatever the score, so what follows is one to three titles.
    // The first title shares y 170 with "RANK : " and each further one sits 20 lower.
    return std::vector<Ligne>(r.lignes.begin() + 8, r.lignes.end());
}

// Index 6 is the completion sentence, just before the "RANK : " line.
std::string pourcentage(const Generique::Resultats& r) { return r.lignes[6].texte; }

// Flags of the ranks won in the earlier game, in rank order. They change the wording of a title,
// not whether this game earns the rank.
const int aucun[3] = {0, 0, 0};
const int tous[3] = {1, 1, 1};
}  // namespace

// Objects + heart pieces + enemy kinds out of 163, truncated, pick the title.
TEST(GeneriqueScore, ResultsTitlesAndRanks) {
    struct Cas {
        const char* nom;
        // Filled by position: seconds played, deaths, heart pieces, objects, enemy kinds, ultimate
        // flag.
        Generique::Bilan bilan;
        const int* anciens;
        std::string pourcent;
        std::vector<Ligne> titres;
        bool rangs[3];
    };
    const std::string pc = "You complete the game with  ";
    // Above the 14400 seconds of the speed limit, so the speed title stays out of the rows that
    // test something else.
    const int lent = 20000;
    // 163 is 16 heart pieces + 85 objects + 62 enemy kinds. 16 + 84 + 62 = 162 gives 16200 / 163 =
    // 99 once truncated, and 164 still gives 100. 16 + 86 + 75 = 177 gives 108, which has an empty
    // title and no rank, since rank 0 needs exactly 100. Deaths add a title from 50 and another
    // wording from 100; it goes before the speed title, which moves from y 190 to 210.
    const Cas cas[] = {
        {"162 is 99", {lent, 0, 16, 84, 62, false}, aucun, pc + "99%, congratulations!", {{" - Perfectionist", 52, 170}}, {false, false, false}},
        {"163 is 100", {lent, 0, 16, 85, 62, false}, aucun, pc + "100%, congratulations!", {{" - Hero of Morvessa", 52, 170}}, {true, false, false}},
        {"164 is 100", {lent, 0, 16, 86, 62, false}, aucun, pc + "100%, congratulations!", {{" - Hero of Morvessa", 52, 170}}, {true, false, false}},
        {"100 after an earlier 100", {lent, 0, 16, 85, 62, false}, tous, pc + "100%, congratulations!", {{" - Hero of Two Worlds", 52, 170}}, {true, false, false}},
        {"above 100", {lent, 0, 16, 86, 75, false}, aucun, pc + "108%, congratulations!", {{" - ", 52, 170}}, {false, false, false}},
        {"90 to 94", {lent, 0, 10, 80, 60, false}, aucun, pc + "92%, congratulations!", {{" - Ilvara Fan", 52, 170}}, {false, false, false}},
        {"85 to 89", {lent, 0, 10, 80, 50, false}, aucun, pc + "85%, congratulations!", {{" - Keyboard professional", 52, 170}}, {false, false, false}},
        {"80", {lent, 0, 10, 80, 41, false}, aucun, pc + "80%, congratulations!", {{" - Experienced", 52, 170}}, {false, false, false}},
        {"79", {lent, 0, 10, 80, 40, false}, aucun, pc + "79%, congratulations!", {{" - Novice", 52, 170}}, {false, false, false}},
        {"ultimate replaces the 100% title", {lent, 0, 16, 85, 62, true}, aucun, pc + "100%, congratulations!", {{" - Bigheaded", 52, 170}}, {false, true, false}},
        {"ultimate after an earlier one", {lent, 0, 0, 0, 0, true}, tous, pc + "0%, congratulations!", {{" - Sword Master", 52, 170}}, {false, true, false}},
        {"four hours exactly is fast", {14400, 0, 0, 0, 0, false}, aucun, pc + "0%, congratulations!",
         {{" - Novice", 52, 170}, {" - Morvessa Marathon Runner", 52, 190}}, {false, false, true}},
        {"one second more is not", {14401, 0, 0, 0, 0, false}, aucun, pc + "0%, congratulations!", {{" - Novice", 52, 170}}, {false, false, false}},
        {"fast after an earlier fast game", {60, 0, 0, 0, 0, false}, tous, pc + "0%, congratulations!",
         {{" - Novice", 52, 170}, {" - Two Worlds Marathon Runner", 52, 190}}, {false, false, true}},
        {"49 deaths", {lent, 49, 0, 0, 0, false}, aucun, pc + "0%, congratulations!", {{" - Novice", 52, 170}}, {false, false, false}},
        {"50 deaths move the speed title", {100, 50, 0, 0, 0, false}, aucun, pc + "0%, congratulations!",
         {{" - Novice", 52, 170}, {" - Kamikaze", 52, 190}, {" - Morvessa Marathon Runner", 52, 210}}, {false, false, true}},
        {"100 deaths", {lent, 100, 0, 0, 0, false}, aucun, pc + "0%, congratulations!",
         {{" - Novice", 52, 170}, {" - Living dead", 52, 190}}, {false, false, false}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The best time of 1 second plays no part here: the new-record flag has its own test.
        Generique::Resultats r = Generique::resultats(c.bilan, 1, c.anciens);
        EXPECT_EQ(pourcentage(r), c.pourcent);
        EXPECT_EQ(titres(r), c.titres);
        // These are the ranks of this game alone: with all three earlier flags set, an ultimate
        // game at 0% still reports just rank 1.
        for (int i = 0; i < 3; i++) EXPECT_EQ(r.rangs[i], c.rangs[i]) << "rank " << i;
    }
}

TEST(GeneriqueScore, ResultsCountLines) {
    // 3723 seconds are 1 h, 2 min and 3 s. 5 + 40 + 12 = 57 points give 5700 / 163 = 34 after
    // truncation.
    Generique::Resultats r = Generique::resultats({3723, 7, 5, 40, 12, false}, 0, aucun);
    std::vector<Ligne> attendu = {{"RESULTS:", 136, 10},
                                  {"Game time: 01:02:03", 10, 30},
                                  {"Dead 7 times", 10, 50},
                                  {"Pieces of heart: 5 / 16", 10, 70},
                                  {"Objects: 40 / 85", 10, 90},
                                  {"Defeated kinds of enemies: 12 / 62", 10, 110},
                                  {"You complete the game with  34%, congratulations!", 10, 130},
                                  {"RANK : ", 10, 170}};
    EXPECT_EQ(std::vector<Ligne>(r.lignes.begin(), r.lignes.begin() + 8), attendu);
}

TEST(GeneriqueScore, BestTimeIsStoredTheFirstTimeThenOnlyWhenStrictlyShorter) {
    struct Cas {
        int meilleur, temps;
        bool stocke;
    };
    // A best time of 0 means none is stored yet, so even 300000 seconds is a record. Against 5000,
    // an equal time is refused and 4999 is accepted.
    for (Cas c : {Cas{0, 300000, true}, Cas{5000, 5000, false}, Cas{5000, 4999, true}, Cas{5000, 5001, false}}) {
        SCOPED_TRACE(c.temps);
        EXPECT_EQ(Generique::resultats({c.temps, 0, 0, 0, 0, false}, c.meilleur, aucun).nouveauTemps, c.stocke);
    }
}

TEST(GeneriqueScore, ObjectsCountTheFifteenGroupsOfKeysAndChests) {
    Partie p;
    p.demarre();
    Joueur* j = p.heros();
    EXPECT_EQ(Generique::compteObjets(j), 1);  // the first tunic
    j->trouveObjet(invArc, 5);                  // +1 owned, +1 stronger bow
    j->trouveObjet(invGants, 2);                // +1, +1 golden gloves
    for (int k = 0; k < 3; k++) j->setCoffre(0, k);   // the fifteenth group
    for (int k = 0; k < 3; k++) j->setCle(13, k, 1);  // the last dungeon's map, compass, boss key
    j->setCle(0, clePetite, 5);                       // small keys do not count
    j->setCoffre(0, 3);                               // nor other chests
    j->setBouteille(1, 1);
    j->setMagieMax(64);
    j->setMelodie(0, 1);
    j->setMelodie(1, 2);  // chosen in the song menu: not counted
    // In order: tunic, bow, gloves, chests, dungeon items, bottle, magic, song, which makes 14.
    // Keeping the terms apart shows which group is off when the total changes.
    EXPECT_EQ(Generique::compteObjets(j), 1 + 2 + 2 + 3 + 3 + 1 + 1 + 1);
}

// The results screen writes each record into the options file at once.
TEST(GeneriqueScore, ResultsScreenStoresTheBestTimeAndSpeedRank) {
    // Declared before the game so that it is destroyed after it: the clock stays fixed for the
    // game's whole life, and the real one comes back even if the test ends early.
    struct Horloge {
        Horloge() { plateforme::horlogeFixe(1000); }
        ~Horloge() { plateforme::horlogeReelle(); }
    } h;
    Partie p;
    p.demarre();
    Generique g(&p.jeu);
    // Reads the options file back as six ints: index 2 is the best time, index 5 the speed rank. A
    // missing file or one of another size reads as zeros, so the check for 20000 fails cleanly
    // instead of comparing garbage.
    auto fichier = [] {
        std::string f = test::litFichier("data/save/system.dat");
        int v[6] = {0, 0, 0, 0, 0, 0};
        if (f.size() == sizeof v) std::memcpy(v, f.data(), sizeof v);
        return std::vector<int>(v, v + 6);
    };

    plateforme::avance(20000 * 1000);  // a first game of 5 h 33 min 20 s
    g.initScore();
    EXPECT_EQ(p.clavier->getTemps(), 20000);
    EXPECT_EQ(fichier()[2], 20000);
    EXPECT_EQ(fichier()[5], 0);

    // The total is now 20001, longer than the stored 20000, so the file must keep the old value.
    plateforme::avance(1000);  // the same game, a second longer
    g.initScore();
    EXPECT_EQ(fichier()[2], 20000);

    // Starting the game again restarts its time: the next result is 14400, not 34401. That beats
    // 20000 and just meets the speed limit, so both the time and the rank are written.
    p.jeu.init(1);  // a new game, finished in four hours exactly
    plateforme::avance(14400 * 1000);
    g.initScore();
    EXPECT_EQ(p.clavier->getTemps(), 14400);
    EXPECT_EQ(p.clavier->getRang(5), 1);
    EXPECT_EQ(fichier()[2], 14400);
    EXPECT_EQ(fichier()[5], 1);
}

// 359999 is 99 h, 59 min and 59 s, the last value that fits two digits of hours; from 360000 on,
// the text stays there.
TEST(GeneriqueScore, RecordTimeReadsHoursMinutesSecondsUpTo99) {
    EXPECT_EQ(Generique::tempsRecord(0), "00:00:00");
    EXPECT_EQ(Generique::tempsRecord(3723), "01:02:03");
    EXPECT_EQ(Generique::tempsRecord(359999), "99:59:59");
    EXPECT_EQ(Generique::tempsRecord(360000), "99:59:59");
    EXPECT_EQ(Generique::tempsRecord(1000000), "99:59:59");
}

TEST(GeneriqueScore, RankPopupTitlesByBothGamesFlags) {
    struct Cas {
        int rang;
        bool ancien, actuel;
        Ligne titre;
    };
    // Both flags give the "Two Worlds" title, the earlier game alone "Aldrenne", this game alone
    // "Morvessa", and neither "UNKNOWN".
    const Cas cas[] = {
        {0, true, true, {"RANK : Hero of Two Worlds", 80, 104}},
        {0, true, false, {"RANK : Heros of Aldrenne", 80, 104}},
        {0, false, true, {"RANK : Hero of Morvessa", 80, 104}},
        {0, false, false, {"RANK : UNKNOWN", 80, 104}},
        {1, true, false, {"RANG : Swanky", 56, 64}},
        {1, false, false, {"RANG : UNKNOWN", 56, 64}},
        {2, false, true, {"RANG : Morvessa Marathon Runner", 56, 96}},
        {2, true, false, {"RANG : Aldrenne Marathon Runner", 56, 96}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titre.texte);
        std::vector<Ligne> l = Generique::lignesRang(c.rang, c.ancien, c.actuel);
        // Stops the test here, because reading l[0] from an empty list would be undefined.
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l[0], c.titre);
    }
    EXPECT_EQ(Generique::lignesRang(1, true, true).size(), 7u);
    EXPECT_EQ(Generique::lignesRang(1, true, true).back(), (Ligne{"and without taking shield.", 56, 160}));
    EXPECT_EQ(Generique::lignesRang(2, true, true)[2], (Ligne{"hours", 56, 128}));
    // Rank numbers outside 0 to 2 give no lines at all.
    EXPECT_TRUE(Generique::lignesRang(3, true, true).empty());
    EXPECT_TRUE(Generique::lignesRang(-1, true, true).empty());
}

// Marks: the earlier game's at x 231, this game's at x 280; erasing keeps
// the earlier game's.
TEST(GeneriqueScore, RecordsScreenShowsBothGamesMarks) {
    Partie p;
    // Four marks in four colours, so that a pixel tells which was drawn: the top row is for the
    // earlier game and the bottom row for this one, with earned on the left and not earned on the
    // right.
    ecritImage("data/images/statut/objets.png", 178, 32,
               {{128, 0, 17, 16, rouge}, {145, 0, 17, 16, vert}, {128, 16, 17, 16, jaune}, {145, 16, 17, 16, cyan}});
    p.demarre();
    // Index 4 is 3 + rank 1, as this game's ranks follow the earlier game's three. It has to come
    // after demarre(), which creates the keyboard.
    p.clavier->setRang(4);
    Generique g(&p.jeu);
    g.initRecord();
    g.draw(p.ecran);
    // Each point lies 4 pixels inside its mark: 231 + 4 = 235 and 280 + 4 = 284.
    EXPECT_TRUE(montre(p.ecran, 235, 60, vert));    // 100%: earlier game, not earned
    EXPECT_TRUE(montre(p.ecran, 284, 60, cyan));    // 100%: this game, not earned
    EXPECT_TRUE(montre(p.ecran, 284, 108, jaune));  // ultimate: this game, earned
}
