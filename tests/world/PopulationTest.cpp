// What a zone holds once loaded in full: the rare wanderers, the order of the
// lists, and the gates on the saved game. Zones are plain floor of their size.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Cellules.h"
#include "Ennemi.h"
#include "MondeFixture.h"
#include "Objet.h"
#include "Plateforme.h"
#include "Pnj.h"

namespace {

// Loads one zone at a time into the running game and reads it back as plain ids, types and
// strings, so that one comparison checks who is there and in what order. A test sets the hero's
// saved state first, then calls charge, and only then reads the lists or the cells, because it
// checks what that load put there.
class Population : public MondeTest {
  protected:
    // The zone loaded in full, as every caller does: lists emptied first.
    void charge(int zone) {
        // The map of a zone is written once per test, as its width and height alone.
        // nouvellePartie leaves ecrites as it is, so a zone that comes back in a later row uses
        // the same map.
        if (!ecrites.count(zone)) {
            const cellules::Taille t = cellules::tailleZone(zone);
            carte(zone, std::to_string(t.largeur) + " " + std::to_string(t.hauteur));
            ecrites.insert(zone);
        }
        jeu->videListes();
        jeu->setZone(zone);
        monde->changeZone(zone);
    }

    // The walk begins at the successor of the list's head, which is not counted itself, so an
    // empty list gives an empty vector. pnjs and objets walk their lists the same way.
    std::vector<int> ennemis() {
        std::vector<int> v;
        for (Ennemi* e = jeu->getListeEnnemis()->getSuivant(); e; e = e->getSuivant()) v.push_back(e->getEnnId());
        return v;
    }
    int combien(int ennId) {
        int n = 0;
        for (int id : ennemis()) n += id == ennId;
        return n;
    }
    // Gives null when the zone has no such enemy, so the result is tested before use unless an
    // earlier check already found the id. With several of the same id, the first in the list wins.
    Ennemi* premier(int ennId) {
        for (Ennemi* e = jeu->getListeEnnemis()->getSuivant(); e; e = e->getSuivant())
            if (e->getEnnId() == ennId) return e;
        return nullptr;
    }
    // Each person as "id:text", in list order.
    std::vector<std::string> pnjs() {
        std::vector<std::string> v;
        for (Pnj* p = jeu->getListePnjs()->getSuivant(); p; p = p->getSuivant())
            v.push_back(std::to_string(p->getId()) + ":" + std::to_string(p->getMessage()));
        return v;
    }
    std::vector<int> objets() {
        std::vector<int> v;
        for (Objet* o = jeu->getListeObjets()->getSuivant(); o; o = o->getSuivant()) v.push_back(o->getType());
        return v;
    }
    void leveMalediction() { joueur->setVrakmax(26); }
    // monde and joueur are fetched again after init, so that nothing keeps using pointers taken
    // before it. Rows call this first and prepare the hero afterwards.
    void nouvellePartie() {
        jeu->init(1);
        monde = jeu->getMonde();
        joueur = jeu->getJoueur();
    }

    std::set<int> ecrites;
};

// The first seed whose first three draws of 1..14 satisfy `ok`.
unsigned graine(const std::function<bool(int, int, int)>& ok) {
    // Seeds are tried from 1 upwards without a limit, so a condition that no three draws can meet
    // would loop forever. Each try uses up three values, so the caller has to seed again with the
    // result.
    for (unsigned s = 1;; s++) {
        std::srand(s);
        // The variables are initialised from left to right, so a is the first draw, b the second
        // and c the third. For instance a value of 27 gives 14 and 28 gives 1.
        const int a = std::rand() % 14 + 1, b = std::rand() % 14 + 1, c = std::rand() % 14 + 1;
        if (ok(a, b, c)) return s;
    }
}

// The n-th value (from 0) the seeded generator gives.
int tirageNo(unsigned s, int n) {
    // With n = 2 two values are thrown away and the third is returned. A load that drew exactly n
    // times leaves the generator about to give this same value, which is how the tests count
    // draws.
    std::srand(s);
    for (int k = 0; k < n; k++) std::rand();
    return std::rand();
}

struct CasErrant {
    const char* nom;
    int zone;
    std::vector<int> bestiaire;   // ghosts already recorded
    // The arguments are the first, second and third draw, not fixed ghosts. With 19 recorded, the
    // first argument is the land of 24.
    std::function<bool(int, int, int)> tirages;   // the draws of the ghosts not recorded, in order
    std::vector<int> places;
};

// Where a later ghost is the point of the row, the condition also fixes the earlier draws. For "35
// alone" the first two must differ from 10 and the third must be 10. A condition that accepts
// everything gets seed 1.
const CasErrant casErrants[] = {
    {"19 draws the land", 2, {}, [](int a, int, int) { return a == 2; }, {19}},
    {"24 draws the land that 19 drew: only 19", 2, {}, [](int a, int b, int) { return a == 2 && b == 2; }, {19}},
    {"35 draws the land that 19 drew: only 19", 4, {}, [](int a, int b, int c) { return a == 4 && b != 4 && c == 4; }, {19}},
    {"24 alone", 5, {}, [](int a, int b, int) { return a != 5 && b == 5; }, {24}},
    {"35 draws the land that 24 drew: only 24", 6, {}, [](int a, int b, int c) { return a != 6 && b == 6 && c == 6; }, {24}},
    {"35 alone", 10, {}, [](int a, int b, int c) { return a != 10 && b != 10 && c == 10; }, {35}},
    {"35 draws what 24 drew elsewhere: 35 nowhere", 12,
     {}, [](int a, int b, int c) { return a != 12 && b != 12 && b != a && c == b; }, {}},
    {"19 recorded: 24 takes the first draw", 2, {19}, [](int a, int, int) { return a == 2; }, {24}},
    {"19 and 24 recorded: 35 takes the first draw", 9, {19, 24}, [](int a, int, int) { return a == 9; }, {35}},
    {"a land no ghost drew", 2, {}, [](int a, int b, int c) { return a != 2 && b != 2 && c != 2; }, {}},
    {"all three recorded: no draw", 2, {19, 24, 35}, [](int, int, int) { return true; }, {}},
};

}  // namespace

// Each ghost not yet in the bestiary draws a land, in the order 19, 24, 35,
// and the generator is called once for each; later equal draws are dropped.
TEST_F(Population, RareWanderersDrawnInOrder) {
    for (const CasErrant& k : casErrants) {
        SCOPED_TRACE(k.nom);
        nouvellePartie();
        leveMalediction();
        for (int g : k.bestiaire) joueur->setEnnemi(g);
        // graine uses the generator for its search, so the seed it found is set afresh on the next
        // line. Nothing that draws may come between that and charge, or the load would not get the
        // draws the row asked for.
        const unsigned s = graine(k.tirages);
        plateforme::graine(s);
        charge(k.zone);
        std::vector<int> places;
        for (int id : ennemis())
            if (id == 19 || id == 24 || id == 35) places.push_back(id);
        EXPECT_EQ(places, k.places);
        // One draw for each ghost not recorded: with 19 in the bestiary, 3 - 1 = 2 draws are
        // expected, so the next value must be number 2 counted from 0.
        const int tires = 3 - (int)k.bestiaire.size();
        // Kept in a variable because tirageNo seeds the generator again, and C++ does not fix the
        // order in which the arguments of a call are evaluated.
        const int suivant = plateforme::aleatoire();
        EXPECT_EQ(suivant, tirageNo(s, tires)) << "the generator was called " << tires << " times";
    }
}

// While the curse is carried, or in a land without wanderers, the load draws nothing.
TEST_F(Population, NoDrawWhileCursedOrAwayFromTheirLands) {
    struct Cas {
        const char* nom;
        int zone;
        bool maudit;
    };
    // The seed below would bring ghost 19 to zone 2, so its absence in the first row comes from
    // the curse. The other two rows lift the curse, which leaves the land as the reason.
    const Cas cas[] = {{"cursed in a wanderers' land", 2, true}, {"a land without wanderers", 1, false},
                       {"a dungeon", 15, false}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        nouvellePartie();
        if (!k.maudit) leveMalediction();
        // 19 would draw zone 2 if a draw were made.
        const unsigned s = graine([](int a, int, int) { return a == 2; });
        plateforme::graine(s);
        charge(k.zone);
        EXPECT_EQ(combien(19) + combien(24) + combien(35), 0);
        const int suivant = plateforme::aleatoire();
        EXPECT_EQ(suivant, tirageNo(s, 0));
    }
}

// The wanderer's spot of each land, and none in the siege.
TEST_F(Population, WandererSpots) {
    leveMalediction();
    struct Cas {
        int zone, x, y;
    };
    for (const Cas& k : {Cas{2, 800, 784}, Cas{4, 368, 512}, Cas{5, 2512, 512}, Cas{6, 704, 800}, Cas{9, 800, 1472},
                         Cas{10, 960, 384}, Cas{12, 880, 688}}) {
        SCOPED_TRACE(k.zone);
        // The inner call finds a seed whose first draw is the zone of the row, and the outer one
        // sets it. No ghost is recorded here, so that first draw belongs to 19, the one looked up
        // below.
        plateforme::graine(graine([&](int a, int, int) { return a == k.zone; }));
        charge(k.zone);
        Ennemi* e = premier(19);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getX(), k.x);
        EXPECT_EQ(e->getY(), k.y);
    }
    joueur->setAvancement(67);
    // This seed would send 19 to zone 9, where the loop above found it, so it is progress 67 that
    // keeps it out.
    plateforme::graine(graine([](int a, int, int) { return a == 9; }));
    charge(9);
    EXPECT_EQ(combien(19), 0) << "no ghost joins the siege";
}

// Bosses and their followers, the boss group of zone 21 and the twins keep
// the order their rules count on; so do the zone-20 keys before the refills.
TEST_F(Population, ListOrder) {
    charge(15);
    std::vector<int> v = ennemis();
    const std::vector<int> boss15 = {57, 58, 58, 58, 59, 59};
    // The six ids must stand side by side: another enemy between the boss and its followers fails
    // the test even if all six are present.
    auto debut = std::search(v.begin(), v.end(), boss15.begin(), boss15.end());
    EXPECT_NE(debut, v.end()) << "57 then its three minions and two barriers";
    EXPECT_EQ(v.back(), 59) << "the boss group closes the enemies of zone 15";

    charge(21);
    v = ennemis();
    ASSERT_GE(v.size(), 7u);
    EXPECT_EQ(std::vector<int>(v.begin(), v.begin() + 7), (std::vector<int>{66, 67, 68, 68, 69, 69, 27}));

    charge(25);
    v = ennemis();
    auto i = std::find(v.begin(), v.end(), 73);
    ASSERT_NE(i, v.end());
    ASSERT_NE(i + 1, v.end());
    EXPECT_EQ(*(i + 1), 74);
    EXPECT_EQ(premier(73)->getY(), -152) << "the twins start above the zone";

    charge(47);
    EXPECT_EQ(pnjs(), (std::vector<std::string>{"20:300"})) << "the keeper is the first person";

    charge(20);
    std::vector<int> o = objets();
    ASSERT_GE(o.size(), 4u);
    EXPECT_EQ(std::vector<int>(o.begin(), o.begin() + 4), (std::vector<int>(4, 13))) << "the four keys first";
    // With four keys in front and four in total, none can come later in the list.
    EXPECT_EQ(std::count(o.begin(), o.end(), 13), 4);
}

// The gates on the saved game, entry by entry.
TEST_F(Population, Gates) {
    struct Cas {
        const char* nom;
        std::function<void(Joueur*)> prepare;
        int zone;
        std::function<void()> verifie;
    };
    auto masque = [](int n) { return [n](Joueur* j) { if (n) j->trouveObjet(invMasque, n); }; };
    // The table is built before the loop starts its new games. The checks capture this rather than
    // a copy of monde, so they see the pointer that nouvellePartie sets for their own row. Several
    // rows form pairs that differ in one gate, such as mask 1 and mask 2 in zone 26.
    const std::vector<Cas> cas = {
        {"zone 26, mask 1: the boss and no heart container", masque(1), 26,
         [this] { EXPECT_EQ(combien(75), 1); std::vector<int> o = objets(); EXPECT_EQ(std::count(o.begin(), o.end(), 16), 0); }},
        {"zone 26, mask 2: the heart container instead", masque(2), 26,
         [this] { EXPECT_EQ(combien(75), 0); std::vector<int> o = objets(); EXPECT_EQ(std::count(o.begin(), o.end(), 16), 1); }},
        {"zone 26, mask 2 and heart 11 taken: neither",
         [](Joueur* j) { j->trouveObjet(invMasque, 2); j->setCoeur(11); }, 26,
         [this] { EXPECT_EQ(combien(75), 0); std::vector<int> o = objets(); EXPECT_EQ(std::count(o.begin(), o.end(), 16), 0); }},
        {"zone 28, flag (13, 10) at 2: enemy 31 stays", [](Joueur* j) { j->setCoffre(13, 10, 2); }, 28,
         [this] { EXPECT_EQ(combien(31), 1); EXPECT_EQ(combien(50), 1); }},
        {"zone 28, flag (13, 10) at 1: enemy 31 gone", [](Joueur* j) { j->setCoffre(13, 10, 1); }, 28,
         [this] { EXPECT_EQ(combien(31), 0); EXPECT_EQ(combien(50), 1); }},
        {"zone 15, heart 0 taken: no boss group, the graal still there", [](Joueur* j) { j->setCoeur(0); }, 15,
         [this] {
             EXPECT_EQ(combien(57) + combien(58) + combien(59), 0);
             std::vector<int> o = objets();
             EXPECT_EQ(std::count(o.begin(), o.end(), 11), 1);
             // The same cell holds 2 in the next row, where the boss is alive: the low walls come
             // with the boss group.
             EXPECT_EQ(monde->murValue(1424, 384), 0);
         }},
        {"zone 15, boss alive: low walls under the barriers", [](Joueur*) {}, 15,
         [this] {
             // x takes 1424, 1432, 1440 and 1448, four cells of 8 pixels. The two checks after the
             // loop show that the strip ends before 1456 and does not reach the row at 392.
             for (int x = 1424; x < 1456; x += 8) EXPECT_EQ(monde->murValue(x, 384), 2) << x;
             EXPECT_EQ(monde->murValue(1456, 384), 0);
             EXPECT_EQ(monde->murValue(1424, 392), 0);
         }},
        {"zone 18 with the bow: enemy 64 in the giver's place", [](Joueur* j) { j->trouveObjet(invArc, 2); }, 18,
         [this] {
             EXPECT_EQ(pnjs(), (std::vector<std::string>{"45:152"}));
             Ennemi* e = premier(64);
             ASSERT_NE(e, nullptr);
             EXPECT_EQ(e->getX(), 2396);
             EXPECT_EQ(e->getY(), 752);
         }},
        {"zone 16, first captive freed, bomb bag owned",
         [](Joueur* j) { j->setCoffre(1, 25, 1); j->trouveObjet(invBombes, 1); }, 16,
         [this] { EXPECT_EQ(pnjs(), (std::vector<std::string>{"41:138", "42:138"})); }},
        {"zone 1 at progress 0", [](Joueur*) {}, 1,
         [this] { EXPECT_EQ(pnjs(), (std::vector<std::string>{"47:172"})); }},
        {"zone 1 at progress 1", [](Joueur* j) { j->setAvancement(1); }, 1,
         [this] { EXPECT_TRUE(pnjs().empty()); }},
        {"zone 5, piece 19 taken", [](Joueur* j) { j->setCoeur(19); }, 5,
         [this] { EXPECT_EQ(objets(), (std::vector<int>{9})); }},
        {"zone 3 without a bottle, before progress 9", [](Joueur*) {}, 3,
         [this] {
             EXPECT_EQ(pnjs(), (std::vector<std::string>{"7:41", "13:49", "14:47", "33:50", "22:54", "23:55", "1:56"}));
         }},
        {"zone 3 with a bottle, from progress 9", [](Joueur* j) { j->setBouteille(0, 1); j->setAvancement(9); }, 3,
         [this] {
             EXPECT_EQ(pnjs()[0], "7:40");
             for (Pnj* q = jeu->getListePnjs()->getSuivant(); q; q = q->getSuivant())
                 if (q->getId() == 33) {
                     EXPECT_EQ(q->getX(), 1112);
                 }
         }},
        {"zone 7 at progress 64, curse carried: the street stays full", [](Joueur* j) { j->setAvancement(64); }, 7,
         [this] { EXPECT_EQ(pnjs().size(), 8u); EXPECT_EQ(combien(52), 5); EXPECT_EQ(combien(20), 1); }},
        {"zone 7 at progress 64, curse lifted: guard and orb alone",
         [](Joueur* j) { j->setAvancement(64); j->setVrakmax(26); }, 7,
         [this] {
             // Progress is 64 as in the row above and only the curse differs. Comparing the full
             // lists shows that the street's eight people and the five enemies 52 are gone, while
             // enemy 20 stays.
             EXPECT_EQ(pnjs(), (std::vector<std::string>{"46:154"}));
             EXPECT_EQ(ennemis(), (std::vector<int>{20}));
             EXPECT_EQ(monde->murValue(80, 720), 2);
             EXPECT_EQ(monde->motifValue(80, 720), 0);
         }},
        {"house 53 at progress 64, curse lifted: the street people shelter",
         [](Joueur* j) { j->setAvancement(64); j->setVrakmax(26); }, 53,
         [this] {
             EXPECT_EQ(pnjs(), (std::vector<std::string>{"19:340", "18:305", "11:81", "35:84", "36:85"}));
             EXPECT_EQ(monde->contenuValue(128, 96), 305);
         }},
        {"house 58 at progress 64, curse carried: nobody", [](Joueur* j) { j->setAvancement(64); }, 58,
         [this] { EXPECT_TRUE(pnjs().empty()); }},
        {"house 47, prize not won: nine closed chests asking to pay", [](Joueur*) {}, 47,
         [this] {
             // y and x each take 96, 128 and 160, which gives the nine chests. The next row visits
             // the same cells.
             for (int y = 96; y <= 160; y += 32)
                 for (int x = 96; x <= 160; x += 32) {
                     EXPECT_EQ(monde->motifValue(x, y), 303);
                     EXPECT_EQ(monde->murValue(x, y), 1);
                     EXPECT_EQ(monde->contenuValue(x, y), 303);
                 }
         }},
        {"house 47, prize won: nine open chests", [](Joueur* j) { j->setCoeur(28); }, 47,
         [this] {
             EXPECT_EQ(pnjs(), (std::vector<std::string>{"20:299"}));
             for (int y = 96; y <= 160; y += 32)
                 for (int x = 96; x <= 160; x += 32) {
                     EXPECT_EQ(monde->motifValue(x, y), 304);
                     EXPECT_EQ(monde->contenuValue(x, y), 0);
                 }
         }},
        {"house 48 at progress 5", [](Joueur* j) { j->setAvancement(5); }, 48,
         [this] { EXPECT_EQ(pnjs(), (std::vector<std::string>{"14:307", "18:0"})); }},
        {"house 48 at progress 6", [](Joueur* j) { j->setAvancement(6); }, 48,
         [this] { EXPECT_EQ(pnjs(), (std::vector<std::string>{"14:306", "18:0"})); }},
        {"house 48 at progress 6 with the bomb bag", [](Joueur* j) { j->setAvancement(6); j->trouveObjet(invBombes, 1); }, 48,
         [this] { EXPECT_EQ(pnjs(), (std::vector<std::string>{"14:307", "18:0"})); }},
        {"cave 30 with magic 64", [](Joueur* j) { j->setMagieMax(64); }, 30,
         [this] { EXPECT_TRUE(pnjs().empty()); }},
        {"cave 30 with magic 32", [](Joueur* j) { j->setMagieMax(32); }, 30,
         [this] { EXPECT_EQ(pnjs(), (std::vector<std::string>{"16:227"})); }},
        {"houses 52, 56 and 70 share one person", [](Joueur*) {}, 56,
         [this] { EXPECT_EQ(pnjs(), (std::vector<std::string>{"17:327"})); }},
        {"zone 0 and 72 hold nothing", [](Joueur*) {}, 72,
         [this] { EXPECT_TRUE(ennemis().empty()); EXPECT_TRUE(pnjs().empty()); }},
    };
    // The order matters: the new game comes first so that prepare writes to its hero, and the load
    // comes after prepare so that it meets the gates already set.
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        nouvellePartie();
        k.prepare(joueur);
        charge(k.zone);
        k.verifie();
    }
}

// House 44 and house 55 by the story's progress, and zone 25's puzzle enemy by its flag.
TEST_F(Population, ProgressTables) {
    struct Cas {
        int zone, avancement;
        bool graal0, melodie1;
        std::vector<std::string> gens;
    };
    // Many rows sit on both sides of a change. In house 44, progress 66, 67 and 68 give person 15
    // the texts 259, 273 and 276, and at 70 nobody is left. Graal 0 turns 250 into 251 at progress
    // 2 but not at 63.
    const Cas cas[] = {
        {44, 0, false, false, {}},
        {44, 1, false, false, {"47:245"}},
        {44, 2, false, false, {"47:250"}},
        {44, 2, true, false, {"47:251"}},
        {44, 3, false, false, {"47:250"}},
        {44, 63, true, false, {"47:250"}},
        {44, 64, false, false, {"47:272", "15:259"}},
        {44, 66, false, false, {"47:272", "15:259"}},
        {44, 67, false, false, {"47:274", "15:273"}},
        {44, 68, false, false, {"47:274", "15:276"}},
        {44, 69, false, false, {"47:274", "15:282"}},
        {44, 70, false, false, {}},
        {55, 9, false, false, {"25:358"}},
        {55, 10, false, false, {"25:50"}},
        {55, 11, false, false, {"25:50"}},
        {55, 12, false, false, {"25:349"}},
        {55, 13, false, false, {"25:354"}},
        {55, 14, false, false, {"25:358"}},
        {55, 15, false, false, {"25:50"}},
        {55, 64, false, false, {"25:50"}},
        {55, 65, false, false, {"25:355", "45:359"}},
        {55, 65, false, true, {"25:358", "45:359"}},
        {55, 66, false, false, {"25:358"}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE("zone " + std::to_string(k.zone) + " at " + std::to_string(k.avancement));
        nouvellePartie();
        joueur->setAvancement(k.avancement);
        if (k.graal0) joueur->setCristal(0);
        if (k.melodie1) joueur->setMelodie(1, 1);
        charge(k.zone);
        EXPECT_EQ(pnjs(), k.gens);
    }

    struct Place {
        int valeur, x, y;   // x < 0: none
    };
    for (const Place& k : {Place{0, 896, 576}, Place{1, 2176, 576}, Place{2, 624, 1664}, Place{3, 1648, 1840},
                           Place{4, 3104, 1776}, Place{5, -1, 0}, Place{9, -1, 0}}) {
        SCOPED_TRACE("flag (10, 20) at " + std::to_string(k.valeur));
        // No new game is started here: the rows go on with the game of the last row above and
        // change only the flag. charge empties the lists each time, so an enemy 72 placed for the
        // former value is not counted again.
        joueur->setCoffre(10, 20, k.valeur);
        charge(25);
        Ennemi* e = premier(72);
        if (k.x < 0) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getX(), k.x);
        EXPECT_EQ(e->getY(), k.y);
        EXPECT_EQ(combien(72), 1);
    }
}
