/*
 * Pins the byte layout of a save slot and the rules for taking or refusing one. Slot builds the
 * bytes, PartieJoueur loads them as slot 1, and getLoader tells whether they were taken or a new
 * game was started instead. save() then writes data/save/ryn1.dat, which is read back and
 * compared. An untouched Slot equals the save of a new game, so a test changes only the offsets it
 * is about, and the limits of the other fields are those of a new game.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <sys/stat.h>

#include "PartieJoueur.h"

using test::PartieJoueur;
using test::Slot;

namespace {
// One int of the slot, with its byte offset from the start of the file. The same entry serves to
// write the slot, to check the loaded game through lu, and to check the saved file.
struct Champ {
    const char* nom;
    int offset;
    int valeur;
    std::function<int(PartieJoueur&)> lu;   // what the loaded game shows
};

Joueur* J(PartieJoueur& p) { return p.j(); }

// Distinct values, one per field of the header and a few per table.
const std::vector<Champ>& champs() {
    // Loading checks fields against each other, so these values must agree as a set: life 9 needs
    // the maximum of 12, magic 40 needs the capacity of 64, and the 60 already paid needs two
    // recorded kinds, 40 and 76, at 30 each. That sum has no getter here, so its reader takes what
    // the kinds earned less what is still owed: 60 - 0. Being static, the table is built once and
    // the returned reference stays valid.
    static const std::vector<Champ> c = {
        {"time", 0, 3725, [](PartieJoueur& p) { return J(p)->getTemps(2) * 3600 + J(p)->getTemps(1) * 60 + J(p)->getTemps(0); }},
        {"zone", 4, 33, [](PartieJoueur& p) { return p.jeu.getZone(); }},
        {"xDep", 8, 200, [](PartieJoueur& p) { return J(p)->getXDep(); }},
        {"yDep", 12, 120, [](PartieJoueur& p) { return J(p)->getY(); }},
        {"dirDep", 16, 3, [](PartieJoueur& p) { return (int)J(p)->getDirection(); }},
        {"vie", 20, 9, [](PartieJoueur& p) { return J(p)->getVie(); }},
        {"vieMax", 24, 12, [](PartieJoueur& p) { return J(p)->getVieMax(); }},
        {"magie", 28, 40, [](PartieJoueur& p) { return J(p)->getMagie(); }},
        {"magieMax", 32, 64, [](PartieJoueur& p) { return J(p)->getMagieMax(); }},
        {"fleche", 36, 17, [](PartieJoueur& p) { return J(p)->getFleche(); }},
        {"bombe", 40, 8, [](PartieJoueur& p) { return J(p)->getBombe(); }},
        {"flecheMax", 44, 50, [](PartieJoueur& p) { return J(p)->getFlecheMax(); }},
        {"bombeMax", 48, 20, [](PartieJoueur& p) { return J(p)->getBombeMax(); }},
        {"rubis", 52, 321, [](PartieJoueur& p) { return J(p)->getRubis(); }},
        {"bouclier", 56, 2, [](PartieJoueur& p) { return J(p)->getBouclier(); }},
        {"tunique", 60, 3, [](PartieJoueur& p) { return J(p)->getTunique(); }},
        {"epee", 64, 4, [](PartieJoueur& p) { return J(p)->getEpee(); }},
        {"mort", 68, 11, [](PartieJoueur& p) { return J(p)->getMort(); }},
        {"boostVie", 72, 3, [](PartieJoueur& p) { return J(p)->getBoostVie(); }},
        {"boostMagie", 76, 5, [](PartieJoueur& p) { return J(p)->getBoostMagie(); }},
        {"boostRubis", 80, -7, [](PartieJoueur& p) { return J(p)->getBoostRubis(); }},
        {"avancement", 84, 12, [](PartieJoueur& p) { return J(p)->getAvancement(); }},
        {"tutoriel", 88, 2, [](PartieJoueur& p) { return J(p)->getTutoriel(); }},
        {"vrakjauge", 95, 3, [](PartieJoueur& p) { return J(p)->getVrakjauge(); }},
        {"vrakmax", 99, 15, [](PartieJoueur& p) { return J(p)->getVrakmax(); }},
        {"dejaPaye", 103, 60, [](PartieJoueur& p) { return 30 * J(p)->nbEnnemis() - J(p)->getSolde(); }},
        {"raplaplat", 107, 1, [](PartieJoueur& p) { return J(p)->getRaplaplat(); }},
        {"asile", 111, 2, [](PartieJoueur& p) { return J(p)->getAsile(); }},
        {"coeur[3]", 115 + 4 * 3, 1, [](PartieJoueur& p) { return J(p)->getCoeur(3); }},
        {"coeur[28]", 115 + 4 * 28, 1, [](PartieJoueur& p) { return J(p)->getCoeur(28); }},
        {"cristal[2]", 231 + 4 * 2, 1, [](PartieJoueur& p) { return (int)J(p)->hasCristal(2); }},
        {"melodie[1]", 251 + 4 * 1, 1, [](PartieJoueur& p) { return (int)J(p)->hasMelodie(1); }},
        {"objet[14]", 263 + 4 * 14, 1, [](PartieJoueur& p) { return J(p)->hasObjet(invMasque); }},
        {"objet[0]", 263, 5, [](PartieJoueur& p) { return J(p)->hasObjet(invArc); }},
        {"bouteille[2]", 323 + 4 * 2, 3, [](PartieJoueur& p) { return J(p)->hasBouteille(2); }},
        {"ennemi[40]", 335 + 4 * 40, 1, [](PartieJoueur& p) { return J(p)->getEnnemi(40); }},
        {"ennemi[76]", 335 + 4 * 76, 1, [](PartieJoueur& p) { return J(p)->getEnnemi(76); }},
        {"cle[5][3]", test::offsetCle(5, 3), 7, [](PartieJoueur& p) { return J(p)->getCle(5, 3); }},
        {"cle[13][0]", test::offsetCle(13, 0), 1, [](PartieJoueur& p) { return J(p)->getCle(13, 0); }},
        {"coffre[14][20]", test::offsetCoffre(14, 20), 1, [](PartieJoueur& p) { return J(p)->getCoffre(14, 20); }},
        {"coffre[10][20]", test::offsetCoffre(10, 20), 5, [](PartieJoueur& p) { return J(p)->getCoffre(10, 20); }},
        {"coffre[0][34]", test::offsetCoffre(0, 34), 1, [](PartieJoueur& p) { return J(p)->getCoffre(0, 34); }},
    };
    return c;
}
}  // namespace

// Every field sits at its offset; the slot loads every field and a save of
// the loaded game gives the same bytes back.
TEST(Sauvegarde, LayoutLoadsAndSavesEveryFieldAtItsOffset) {
    Slot s;
    for (const Champ& c : champs()) s.entier(c.offset, c.valeur);
    // Three one-byte flags, for the rabbit, the curse and the cursed form, sit among the ints.
    // They push the next int to offset 95, so the fields after them are not aligned on 4 bytes.
    s.octet(92, 1).octet(93, 1).octet(94, 0);
    // Explored room [3][5][7], whose record carries junk the reader ignores.
    int salle = test::offsetExplore(3, 5, 7);
    // A room takes 4 bytes and only the first is its flag. The 9s must neither mark rooms 8 to 10
    // as explored nor survive the save.
    s.octet(salle, 1).octet(salle + 1, 9).octet(salle + 2, 9).octet(salle + 3, 9);
    // The last room of the table.
    s.octet(test::offsetExplore(13, 19, 9), 1);

    PartieJoueur p(s.octets);
    ASSERT_TRUE(p.j()->getLoader());
    for (const Champ& c : champs()) EXPECT_EQ(c.lu(p), c.valeur) << c.nom;
    EXPECT_TRUE(p.j()->isLapin());
    EXPECT_TRUE(p.j()->getVraktaven());
    EXPECT_FALSE(p.j()->getVrak());
    EXPECT_EQ(p.j()->getExplore(3, 5, 7), 1);
    EXPECT_EQ(p.j()->getExplore(3, 5, 8), 0) << "bytes 1..3 of a record are not rooms";
    EXPECT_EQ(p.j()->getExplore(13, 19, 9), 1);

    ASSERT_TRUE(p.j()->save());
    std::string f = test::litFichier("data/save/ryn1.dat");
    ASSERT_EQ((int)f.size(), Joueur::tailleSauvegarde);
    for (const Champ& c : champs()) EXPECT_EQ(Slot::lit(f, c.offset), c.valeur) << c.nom;
    EXPECT_EQ(f[92], 1);
    EXPECT_EQ(f[93], 1);
    EXPECT_EQ(f[94], 0);
    // The junk is gone: the bytes after a room's own flag are written anew, and they are 0 here
    // because the rooms that follow are unexplored.
    EXPECT_EQ(f.substr(salle, 4), std::string("\1\0\0\0", 4));
    // The records before a room repeat its flag in memory order.
    EXPECT_EQ(f[test::offsetExplore(3, 5, 6) + 1], 1);
    // Byte k of record r holds the flag of room r + k: 4 + 3 is room 7, which is explored, while 5
    // + 3 on the next line is room 8, which is not.
    EXPECT_EQ(f[test::offsetExplore(3, 5, 4) + 3], 1);
    EXPECT_EQ(f[test::offsetExplore(3, 5, 5) + 3], 0);
    // No room follows the last one, so its three extra bytes are 0.
    EXPECT_EQ(f.substr(test::offsetExplore(13, 19, 9), 4), std::string("\1\0\0\0", 4));
    EXPECT_EQ(f[test::offsetExplore(13, 19, 8) + 1], 1);

    // Apart from those repeated bytes, the saved file is the loaded one.
    for (int d = 0; d < 14; d++)
        for (int c = 0; c < 20; c++)
            for (int r = 0; r < 10; r++)
                for (int k = 1; k < 4; k++) {
                    // Takes bytes 1 to 3 of each record from the saved file, since the writer
                    // derives them. Byte 0 is left out of the copy, so the room flags themselves
                    // are still compared.
                    int o = test::offsetExplore(d, c, r) + k;
                    s.octets[o] = f[o];
                }
    // Comparing whole files also covers the bytes that champs() does not list, such as an
    // untouched chest or key.
    EXPECT_EQ(f, s.octets);
}

TEST(Sauvegarde, LoadRaisesTwoStoryValues) {
    // Progress 9 loads as 10 and 14 as 15; the other rows show that neighbouring values and the
    // two results are left as they are.
    const int cas[][2] = {{9, 10}, {14, 15}, {8, 8}, {10, 10}, {13, 13}, {15, 15}};
    for (const auto& c : cas) {
        PartieJoueur p(Slot().entier(84, c[0]).octets);
        EXPECT_EQ(p.j()->getAvancement(), c[1]) << c[0];
    }
}

TEST(Sauvegarde, NewGameSavedAtOnce) {
    PartieJoueur p;
    Joueur* j = p.j();
    EXPECT_FALSE(j->getLoader());
    EXPECT_EQ(j->getVie(), 6);
    EXPECT_EQ(j->getMagie(), 32);
    EXPECT_EQ(j->getTunique(), 1);
    EXPECT_EQ(j->getEpee(), 0);
    EXPECT_EQ(j->getFlecheMax(), 30);
    EXPECT_EQ(j->getBombeMax(), 10);
    EXPECT_EQ(j->getVrakmax(), 5);
    ASSERT_TRUE(j->save());
    std::string f = test::litFichier("data/save/ryn1.dat");
    ASSERT_EQ((int)f.size(), Joueur::tailleSauvegarde);
    EXPECT_EQ(f[93], 1);
    EXPECT_EQ(Slot::lit(f, 99), 5);
    // Ties Slot's default bytes to what the game really writes. The tests that alter a single
    // field rely on this equality for a valid starting point.
    EXPECT_EQ(f, Slot().octets);
}

TEST(Sauvegarde, EachSaveStoresTheGrowingPlayTime) {
    PartieJoueur p(Slot().entier(0, 100).octets);
    plateforme::avance(5500);
    ASSERT_TRUE(p.j()->save());
    EXPECT_EQ(Slot::lit(test::litFichier("data/save/ryn1.dat"), 0), 105);
    // Play time counts from the load: 100 + 8.5 seconds is stored as 108. Adding the whole elapsed
    // time to the 105 just saved would give 113.
    plateforme::avance(3000);
    ASSERT_TRUE(p.j()->save());
    EXPECT_EQ(Slot::lit(test::litFichier("data/save/ryn1.dat"), 0), 108);
}

TEST(Sauvegarde, PlayTimeStopsAt99Hours59) {
    PartieJoueur p;
    // One hundred hours is 360,000,000 ms, which still fits in 32 bits, and is one second past the
    // longest time shown. Indices 0, 1 and 2 of getTemps are seconds, minutes and hours; 3 gives
    // 0.
    plateforme::avance(100u * 3600u * 1000u);
    EXPECT_EQ(p.j()->getTemps(2), 99);
    EXPECT_EQ(p.j()->getTemps(1), 59);
    EXPECT_EQ(p.j()->getTemps(0), 59);
    EXPECT_EQ(p.j()->getTemps(3), 0);
    ASSERT_TRUE(p.j()->save());
    // The stored time is capped too, at 99 * 3600 + 59 * 60 + 59. Loading refuses 360000, so an
    // uncapped save could not be read back.
    EXPECT_EQ(Slot::lit(test::litFichier("data/save/ryn1.dat"), 0), 359999);
}

// A file that does not fit is a new game; the file itself stays.
TEST(Sauvegarde, FilesThatDoNotFitLeaveANewGame) {
    struct Cas {
        const char* nom;
        std::string octets;
    };
    // Changes one int of an otherwise valid slot, so a refusal can only come from that field or
    // from its conflict with a default.
    auto avec = [](int offset, int v) { return Slot().entier(offset, v).octets; };
    std::string court = Slot().octets.substr(0, Joueur::tailleSauvegarde - 1);
    std::string long_ = Slot().octets + '\0';
    // Many rows sit one step past a limit, and some limits come from the default slot: life 7
    // against a maximum of 6, magic 33 against 32, 31 arrows against 30. Position is checked
    // against zone 29, 320 by 720 pixels, less the hero's 16 by 24, so x may reach 304 and 305 is
    // refused. With no kind recorded nothing was earned, so even 1 already paid is too much. The
    // garbled row turns every int into -1.
    const Cas cas[] = {
        {"empty", ""},
        {"short", court},
        {"long", long_},
        {"garbled", std::string(Joueur::tailleSauvegarde, '\xff')},
        {"zone 0", avec(4, 0)},
        {"zone 72", avec(4, 72)},
        {"facing 4", avec(16, 4)},
        {"facing -1", avec(16, -1)},
        {"x -1", avec(8, -1)},
        {"x 6400", avec(8, 6400)},
        {"y 6400", avec(12, 6400)},
        {"x one past the zone's right edge", avec(8, 320 - 16 + 1)},
        {"y one past the zone's bottom edge", avec(12, 720 - 24 + 1)},
        {"y -1", avec(12, -1)},
        {"sword 6", avec(64, 6)},
        {"shield 4", avec(56, 4)},
        {"shield -1", avec(56, -1)},
        {"tunic 0", avec(60, 0)},
        {"tunic 4", avec(60, 4)},
        {"bottle 5", avec(323 + 8, 5)},
        {"melody 4", avec(251, 4)},
        {"vieMax 5", avec(24, 5)},
        {"vieMax 41", avec(24, 41)},
        {"magieMax 31", avec(32, 31)},
        {"magieMax 65", avec(32, 65)},
        {"vrakmax 0", avec(99, 0)},
        {"play time -1", avec(0, -1)},
        {"play time past 99:59:59", avec(0, 360000)},
        {"life 0", avec(20, 0)},
        {"life above its maximum", avec(20, 7)},
        {"magic -1", avec(28, -1)},
        {"magic above its capacity", avec(28, 33)},
        {"arrows -1", avec(36, -1)},
        {"arrows above their capacity", avec(36, 31)},
        {"bombs above their capacity", avec(40, 11)},
        {"arrow capacity 1000", avec(44, 1000)},
        {"bomb capacity -1", avec(48, -1)},
        {"money -1", avec(52, -1)},
        {"money 1000", avec(52, 1000)},
        {"life refill -1", avec(72, -1)},
        {"life refill past a million", avec(72, 1000001)},
        {"magic refill -1", avec(76, -1)},
        {"magic refill past a million", avec(76, 1000001)},
        {"money change past a million", avec(80, 1000001)},
        {"money change below minus a million", avec(80, INT_MIN)},
        {"deaths -1", avec(68, -1)},
        {"deaths at the int's end", avec(68, INT_MAX)},
        {"gauge -1", avec(95, -1)},
        {"gauge above its maximum", avec(95, 6)},
        {"vrakmax 31", avec(99, 31)},
        {"heart flag 2", avec(115 + 4 * 13, 2)},
        {"heart flag -1", avec(115, -1)},
        {"graal flag 2", avec(231 + 4 * 4, 2)},
        {"bestiary flag 2", avec(335 + 4 * 5, 2)},
        {"bow level 6", avec(263, 6)},
        {"hookshot level 2", avec(263 + 4 * 1, 2)},
        {"gloves level 3", avec(263 + 4 * 8, 3)},
        {"the ninth item", avec(263 + 4 * 9, 1)},
        {"monster book level 4", avec(263 + 4 * 12, 4)},
        {"mask level 3", avec(263 + 4 * 14, 3)},
        {"item level -1", avec(263 + 4 * 5, -1)},
        {"boss key 2", avec(test::offsetCle(3, 2), 2)},
        {"small keys 100", avec(test::offsetCle(3, 3), 100)},
        {"small keys -1", avec(test::offsetCle(0, 3), -1)},
        {"reward paid with no kind recorded", avec(103, 1)},
        {"reward paid back", avec(103, -1)},
    };
    for (const Cas& c : cas) {
        PartieJoueur p(c.octets);
        Joueur* j = p.j();
        EXPECT_FALSE(j->getLoader()) << c.nom;
        // A refusal must leave nothing of the slot behind: zone, position, life and equipment are
        // those of a new game, even when the bad field comes late in the file.
        EXPECT_EQ(p.jeu.getZone(), 29) << c.nom;
        EXPECT_EQ(j->getX(), 152) << c.nom;
        EXPECT_EQ(j->getY(), 72) << c.nom;
        EXPECT_EQ(j->getVieMax(), 6) << c.nom;
        EXPECT_EQ(j->getTunique(), 1) << c.nom;
        EXPECT_EQ(j->getEpee(), 0) << c.nom;
        EXPECT_EQ(j->getBouclier(), 0) << c.nom;
        EXPECT_EQ(test::litFichier("data/save/ryn1.dat"), c.octets) << c.nom << ": the file is kept";
    }
}

// The bounds themselves are values the game writes.
TEST(Sauvegarde, FieldsAtTheirBoundsAreTaken) {
    struct Cas {
        const char* nom;
        std::vector<std::pair<int, int>> champs;   // offset, value
    };
    // The accepted side of the limits above. Fields that limit each other are set together: life
    // 40 is taken only because the maximum is 40 as well. In the reward row, kind 58 does not
    // count, so kinds 5 and 7 earn 60 and the 30 already paid fits. Deaths stop at INT_MAX - 1,
    // which leaves room for one more without overflow.
    const Cas cas[] = {
        {"longest play time", {{0, 359999}}},
        {"the zone's bottom right corner", {{8, 320 - 16}, {12, 720 - 24}}},
        {"the widest zone's far corner", {{4, 23}, {8, 5760 - 16}, {12, 1440 - 24}}},
        {"one half-heart", {{20, 1}}},
        {"full life and magic", {{24, 40}, {20, 40}, {32, 64}, {28, 64}}},
        {"full stocks", {{44, 999}, {36, 999}, {48, 999}, {40, 999}, {52, 999}}},
        {"empty stocks", {{44, 0}, {36, 0}, {48, 0}, {52, 0}, {28, 0}}},
        {"largest refills", {{72, 1000000}, {76, 1000000}, {80, 1000000}}},
        {"largest debt", {{80, -1000000}}},
        {"most deaths", {{68, INT_MAX - 1}}},
        {"full gauge", {{99, 30}, {95, 30}}},
        {"top item levels", {{263, 5}, {263 + 32, 2}, {263 + 48, 3}, {263 + 56, 2}, {263 + 52, 1}}},
        {"keys", {{test::offsetCle(13, 3), 99}, {test::offsetCle(13, 2), 1}}},
        {"reward paid for the kinds recorded", {{335 + 4 * 5, 1}, {335 + 4 * 58, 1}, {335 + 4 * 7, 1}, {103, 30}}},
        {"every heart", {{115, 1}, {115 + 4 * 28, 1}}},
    };
    for (const Cas& c : cas) {
        Slot s;
        for (auto [offset, v] : c.champs) s.entier(offset, v);
        // The error output is captured so that, if a row is refused, the loader's message is
        // printed with the failure.
        testing::internal::CaptureStderr();
        PartieJoueur p(s.octets);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(p.j()->getLoader()) << c.nom << "\n" << err;
    }
}

TEST(Sauvegarde, ASlotThatIsADirectoryIsEmpty) {
    PartieJoueur p;
    // The game is already built when the directory appears, so init(1) is called by hand to read
    // slot 1 with the directory in its place.
    ASSERT_EQ(mkdir("data/save/ryn1.dat", 0755), 0);
    testing::internal::CaptureStderr();
    p.jeu.init(1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(p.j()->getLoader());
    EXPECT_NE(err.find("data/save/ryn1.dat ignored: is a directory"), std::string::npos) << err;
}

TEST(Sauvegarde, EdgeValuesAreTaken) {
    Slot s;
    // Combines limits in one slot: zone 71, the rightmost x of 320 - 16 = 304, full life, and a
    // gauge maximum of 1, the lowest taken. The line below adds the top sword, shield, tunic,
    // bottle and melody state.
    s.entier(4, 71).entier(8, 320 - 16).entier(12, 0).entier(24, 40).entier(20, 40).entier(32, 64).entier(99, 1);
    s.entier(64, 5).entier(56, 3).entier(60, 3).entier(323, 4).entier(251, 3).octet(94, 7);
    PartieJoueur p(s.octets);
    EXPECT_TRUE(p.j()->getLoader());
    EXPECT_EQ(p.jeu.getZone(), 71);
    EXPECT_EQ(p.j()->getX(), 304) << "zone 71 is 320 pixels wide";
    EXPECT_TRUE(p.j()->getVrak()) << "a flag byte other than 0 is true";
}

TEST(Sauvegarde, MissingFileIsANewGame) {
    PartieJoueur p;
    // With no slot file the loader flag stays false, the same answer as for a refused file, so
    // callers cannot tell the two apart by it.
    EXPECT_FALSE(p.j()->getLoader());
    EXPECT_EQ(p.jeu.getZone(), 29);
}

// The old slot survives a save that cannot be written.
TEST(Sauvegarde, FailedWriteKeepsTheOldFile) {
    std::string ancien = Slot().entier(52, 77).octets;
    PartieJoueur p(ancien);
    p.j()->setRubis(500);
    // Saving goes through this temporary name before it replaces the slot. A directory of that
    // name makes the first step fail while the old slot is still whole.
    ASSERT_EQ(mkdir("data/save/ryn1.dat.tmp", 0755), 0);   // the temporary file cannot be made
    testing::internal::CaptureStderr();
    EXPECT_FALSE(p.j()->save());
    std::string erreurs = testing::internal::GetCapturedStderr();
    // A failed save reports exactly one line, and it names the slot.
    EXPECT_EQ(std::count(erreurs.begin(), erreurs.end(), '\n'), 1) << erreurs;
    EXPECT_NE(erreurs.find("data/save/ryn1.dat"), std::string::npos) << erreurs;
    EXPECT_EQ(test::litFichier("data/save/ryn1.dat"), ancien);

    // Once the obstacle is gone the same game saves normally: the failure lost nothing, and the
    // 500 set before it reaches the file.
    rmdir("data/save/ryn1.dat.tmp");
    EXPECT_TRUE(p.j()->save());
    EXPECT_EQ(Slot::lit(test::litFichier("data/save/ryn1.dat"), 52), 500);
    struct stat st;
    EXPECT_NE(stat("data/save/ryn1.dat.tmp", &st), 0) << "no temporary file is left";
}

TEST(Sauvegarde, NoSaveFolderIsAFailedSave) {
    PartieJoueur p;
    // rmdir only removes an empty folder, so this also shows that starting a new game writes no
    // file there.
    ASSERT_EQ(rmdir("data/save"), 0);
    // Captured only to keep the expected error out of the test output; its text is not checked.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(p.j()->save());
    testing::internal::GetCapturedStderr();
}

TEST(Sauvegarde, CursedFormWithTheMaskComesBackCursed) {
    Slot s;
    // Byte 94 alone brings the form back, without the gauge being set here. The mask is item 14 at
    // level 2. Strength and defence must already reflect the form after loading: sword 2 gives 2 +
    // 1 = 3.
    s.octet(94, 1).entier(263 + 4 * 14, 2).entier(64, 2).entier(56, 1).entier(60, 3);
    PartieJoueur p(s.octets);
    EXPECT_TRUE(p.j()->getVrak());
    EXPECT_EQ(p.j()->getDefense(), 2) << "shield 1 + tunic 3 - 1, one less when cursed";
    EXPECT_EQ(p.j()->getForce(), 3);
}
