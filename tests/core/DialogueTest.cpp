// What closing a text does: the answer that keeps play paused or not, gifts,
// purchases, progress, keys, saving, quitting and the ending.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "Audio.h"
#include "Fichier.h"
#include "Ennemi.h"
#include "KeyboardBanc.h"
#include "Pnj.h"
#include "ZonePartie.h"

namespace {

// A zone with a hero and no text open, on which finTexte can be called directly instead of typing
// a text out and pressing keys.
struct Piece : test::Partie {
    explicit Piece(int zone = 2, int w = 320, int h = 240, int x = 152, int y = 112) {
        carte(zone, w, h);
        entre(zone, x, y);
    }
    // Closes text id as the text box does; `ouvert` is the text it opened, if any.
    int ferme(int id) {
        // finTexte is called with the text still marked as shown, as it is in play. It lowers the
        // mark itself, so a mark still up afterwards means that it opened another text.
        jeu.setText(true);
        const int r = jeu.finTexte(id);
        // Must be read before the next line: setText(false) would hide whether a text had been
        // opened.
        ouvert = jeu.getText() ? jeu.getTexte()->getId() : 0;
        // The caller applies the answer: anything but 0 keeps the game paused, even when no text
        // is open, as with a melody.
        jeu.setText(r != 0);
        return r;
    }
    int ouvert = 0;
};

TEST(Dialogue, TheAnswerTellsWhetherPlayStaysPaused) {
    struct Cas {
        int id, zone, avancement;
        int resultat, texte;
    };
    // Text 17 shows how zone and progress combine: in zone 9 it opens 155 at progress 67, but at
    // 66 it lets the melody start just as zone 2 does.
    const Cas cas[] = {
        {200, 2, 0, 0, 0},       // the save question answered no: no row
        {8, 2, 0, 0, 0},         // a sign
        {146, 2, 0, 1, 199},     // opens the save question
        {142, 2, 0, 1, 135},     // finds a small key
        {137, 2, 0, 1, 199},     // a graal, not the fifth
        {17, 2, 0, 1, 0},        // a melody takes the box: no text, still paused
        {17, 9, 67, 1, 155},     // no melody during the siege
        {17, 9, 66, 1, 0},
        {227, 2, 0, 1, 228},     // the magic capacity doubled
        {217, 2, 0, 0, 0},       // quit
        {222, 2, 0, 0, 0},
        {405, 2, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        Piece p(c.zone);
        p.j()->setAvancement(c.avancement);
        // The answer and the text opened are checked apart because they can differ: a melody
        // answers 1 with text 0.
        EXPECT_EQ(p.ferme(c.id), c.resultat) << c.id << " in zone " << c.zone;
        EXPECT_EQ(p.ouvert, c.texte) << c.id << " in zone " << c.zone;
    }
}

TEST(Dialogue, BeforeAnyGameNothingIsTouched) {
    std::string d = test::dossierTemporaire();
    // Declared before the sound and the game, so it is destroyed after them and outlives
    // everything they do.
    test::DansDossier ici(d);
    Audio a;
    Jeu jeu(&a);
    // These ids would otherwise save, quit, give an object or count a key. With no hero and no
    // zone each must answer 0 without reaching for them.
    for (int id : {405, 222, 7, 135, 199, 217}) EXPECT_EQ(jeu.finTexte(id), 0) << id;
    EXPECT_FALSE(jeu.getText());
    jeu.testAnim();   // no world yet: nothing to test
}

// Text 200 opens nothing by itself. At progress 67 in zone 9, with no enemy left, the room's
// events open 392 while it closes, and the answer has to take that into account.
TEST(Dialogue, ATextOpenedByTheRoomEventsKeepsPlayPaused) {
    for (bool attaquant : {false, true}) {
        Piece p(9);
        p.j()->setAvancement(67);
        if (attaquant) p.jeu.ajouteEnnemi(1, 100, 100);
        EXPECT_EQ(p.ferme(200), attaquant ? 0 : 1) << "the siege ends with the last attacker";
        EXPECT_EQ(p.ouvert, attaquant ? 0 : 392);
    }
}

TEST(Dialogue, ProgressStepsReadTheValueAnew) {
    struct Cas {
        int id, zone, avant, apres;
    };
    // In zone 55 text 50 can take two steps in one closing: 8 becomes 9, then 9 becomes 11.
    // Elsewhere 8 stops at 9. Testing the old value at the second step would leave the hero at 9.
    const Cas cas[] = {
        {50, 2, 5, 6},   {50, 2, 8, 9},   {50, 2, 9, 9},    {50, 55, 8, 11}, {50, 55, 9, 11},
        {50, 55, 10, 11}, {50, 55, 5, 6}, {50, 55, 12, 12}, {47, 2, 3, 4},   {47, 2, 4, 4},
        {170, 2, 12, 63}, {392, 2, 67, 68}, {312, 2, 7, 8},
    };
    for (const Cas& c : cas) {
        Piece p(c.zone);
        p.j()->setAvancement(c.avant);
        p.ferme(c.id);
        EXPECT_EQ(p.j()->getAvancement(), c.apres) << c.id << " in zone " << c.zone << " from " << c.avant;
    }
}

TEST(Dialogue, ASageRaisesTheSwordToWhatTheLastGateNeedsInAnyOrder) {
    struct Cas {
        int epee;
        std::vector<int> deja;   // zones of the sages met before
        int zone, apres;
    };
    // The sword becomes 2 plus the number of sages met, this one included: with one met before, 2
    // + 2 = 4, whichever it was. A sword of 1 also goes to 3, so the result is not the old sword
    // plus one.
    const Cas cas[] = {
        {2, {}, 23, 3},          // the usual road: 3, 4, 5
        {3, {23}, 24, 4},
        {4, {23, 24}, 25, 5},
        {1, {}, 24, 3},          // a sage before the princess's sword
        {3, {24}, 23, 4},
        {4, {24, 23}, 25, 5},
    };
    // For each sage: his zone, then the row and the number of the flag that records the meeting.
    // The rows do not match the zones, so all three are needed.
    const int drapeaux[][3] = {{23, 8, 19}, {24, 9, 24}, {25, 10, 21}};
    for (const Cas& c : cas) {
        Piece p(c.zone);
        p.j()->setEpee(c.epee);
        // Sets the flags of the earlier meetings, since the count is taken from them and not from
        // the sword.
        for (int z : c.deja)
            for (const auto& f : drapeaux)
                if (f[0] == z) p.j()->setCoffre(f[1], f[2], 1);
        EXPECT_EQ(p.ferme(176), 1);
        EXPECT_EQ(p.ouvert, c.apres == 5 ? 178 : 177) << "the last sage's words";
        EXPECT_EQ(p.j()->getEpee(), c.apres) << "sword " << c.epee << " in zone " << c.zone;
        // The visit must record itself, otherwise the next sage would count one too few.
        for (const auto& f : drapeaux)
            if (f[0] == c.zone) {
                EXPECT_EQ(p.j()->getCoffre(f[1], f[2]), 1);
            }
    }
}

TEST(Dialogue, ASageSpokenToAgainLeavesTheSwordAsItIs) {
    Piece p(24);
    p.j()->setEpee(3);
    p.j()->setCoffre(9, 24, 1);
    // Goes through ecrit and not finTexte, because the repeated visit is caught when the text is
    // opened: 176 is replaced by 50 and never gets to close.
    p.jeu.ecrit(176);
    EXPECT_EQ(p.jeu.getTexte()->getId(), 50) << "the sage has nothing more to give";
    // Pages through the text as the game does, handing each answer of suite() back to setText. The
    // limit of 10 ends the loop if the text never closes.
    for (int i = 0; i < 10 && p.jeu.getText(); i++) p.jeu.setText(p.jeu.getTexte()->suite());
    EXPECT_FALSE(p.jeu.getText());
    EXPECT_EQ(p.j()->getEpee(), 3);
}

TEST(Dialogue, ShopsAddTheirRefillToWhatIsPending) {
    struct Cas {
        int id;
        int vie, boostVie, boostMagie;   // before
        int prix, boostVieApres, boostMagieApres;
    };
    // The refill is added to the one still running: 3 + 2 = 5 for the heart, 5 + 32 / 8 = 9 for
    // the small magic refill, 5 + 32 / 4 = 13 for the larger one.
    const Cas cas[] = {
        {313, 2, 0, 0, 5, 2, 0},
        {313, 2, 3, 0, 5, 5, 0},     // a refill still running: only the new heart is added
        {316, 6, 0, 0, 15, 0, 4},    // an eighth of 32
        {316, 6, 0, 5, 15, 0, 9},
        {318, 6, 0, 5, 25, 0, 13},   // a quarter of 32
    };
    for (const Cas& c : cas) {
        Piece p;
        p.j()->setVie(c.vie);
        p.j()->setBoostVie(c.boostVie);
        p.j()->setBoostMagie(c.boostMagie);
        p.j()->setMagie(0);
        EXPECT_EQ(p.ferme(c.id), 1);
        EXPECT_EQ(p.ouvert, 45);
        // The price is pending as well: it is held as a negative amount in the same kind of
        // counter, so the purse itself has not gone down yet at this point.
        EXPECT_EQ(p.j()->getBoostRubis(), -c.prix) << c.id;
        EXPECT_EQ(p.j()->getBoostVie(), c.boostVieApres) << c.id;
        EXPECT_EQ(p.j()->getBoostMagie(), c.boostMagieApres) << c.id;
    }
}

TEST(Dialogue, APotionGoesIntoTheFirstEmptyBottleOrIsNotSold) {
    struct Cas {
        int id;
        int bouteilles[3];
        int prix, apres[3], texte;
    };
    // A bottle is 0 when the hero does not own it, 1 when empty, and 2, 3 or 4 when filled by
    // texts 331, 333 and 360. The third row skips a full bottle and a missing one to fill the
    // last.
    const Cas cas[] = {
        {331, {1, 1, 1}, 60, {2, 1, 1}, 335},
        {333, {2, 1, 0}, 40, {2, 3, 0}, 336},
        {360, {3, 0, 1}, 160, {3, 0, 4}, 337},
        {331, {2, 0, 3}, 0, {2, 0, 3}, 0},    // no empty bottle: nothing changes hands
    };
    for (const Cas& c : cas) {
        Piece p;
        for (int b = 0; b < 3; b++) p.j()->setBouteille(b, c.bouteilles[b]);
        p.ferme(c.id);
        // The price is checked together with the bottles: a refused sale must take no money, and a
        // sale must fill exactly one bottle.
        EXPECT_EQ(p.j()->getBoostRubis(), -c.prix) << c.id;
        for (int b = 0; b < 3; b++) EXPECT_EQ(p.j()->hasBouteille(b), c.apres[b]) << c.id << " bottle " << b;
        EXPECT_EQ(p.ouvert, c.texte);
    }
}

TEST(Dialogue, MerchantsAndBottlesByZone) {
    struct Cas {
        int id, zone;
        int prix, texte, bouclier;
        int bouteille;   // the bottle made empty, -1 none
    };
    // The same text means different things by zone: 45 costs 100 in zone 3, costs 250 and gives
    // shield 2 in zone 7, and does nothing in zone 2.
    const Cas cas[] = {
        {45, 3, 100, 46, 0, -1}, {45, 7, 250, 78, 2, -1}, {45, 2, 0, 0, 0, -1},
        {46, 3, 0, 0, 0, 0},     {46, 53, 0, 0, 0, 1},    {46, 41, 0, 0, 0, 2}, {46, 2, 0, 0, 0, -1},
    };
    for (const Cas& c : cas) {
        Piece p(c.zone);
        p.ferme(c.id);
        EXPECT_EQ(p.j()->getBoostRubis(), -c.prix) << c.id << " in " << c.zone;
        EXPECT_EQ(p.ouvert, c.texte) << c.id << " in " << c.zone;
        EXPECT_EQ(p.j()->getBouclier(), c.bouclier);
        // With -1 no index matches, so all three bottles must still be missing; otherwise only the
        // one named may be there, and empty.
        for (int b = 0; b < 3; b++) EXPECT_EQ(p.j()->hasBouteille(b), b == c.bouteille ? 1 : 0);
    }
}

// Each gift has its own game, so that an object or a refill from one text cannot satisfy the
// checks of another.
TEST(Dialogue, GiftsOfTheStory) {
    Piece b;
    b.ferme(7);
    EXPECT_EQ(b.j()->hasObjet(invBottes), 1);

    Piece p;
    // Magic is emptied first to show that text 229 fills it at once, unlike the shops, whose
    // refills are left pending.
    p.j()->setMagie(0);
    p.ferme(229);
    EXPECT_EQ(p.j()->hasObjet(invTidewhistle), 1);
    EXPECT_EQ(p.j()->hasObjet(invLanterne), 1);
    EXPECT_EQ(p.j()->getMagie(), p.j()->getMagieMax());

    Piece q;
    q.ferme(145);
    EXPECT_EQ(q.ouvert, 146);
    EXPECT_EQ(q.j()->hasObjet(invBombes), 1);
    EXPECT_EQ(q.j()->getBombe(), q.j()->getBombeMax());

    Piece r;
    r.j()->setVie(1);
    // Starting from 3 arrows shows that both numbers change: the capacity rises to 35 and the
    // quiver is filled up to it.
    r.j()->setFleche(3);
    r.ferme(238);
    EXPECT_EQ(r.j()->getFlecheMax(), 35);
    EXPECT_EQ(r.j()->getFleche(), 35);
    EXPECT_EQ(r.j()->getBoostRubis(), -100);
}

TEST(Dialogue, TheFifthGraalStartsTheSceneInsteadOfTheSaveQuestion) {
    Piece p;
    // The five are set directly before the text closes, since finTexte looks at what the hero
    // owns. Without them, 137 opens the save question, 199.
    for (int i = 0; i < 5; i++) p.j()->setCristal(i);
    EXPECT_EQ(p.ferme(137), 0);
    EXPECT_EQ(p.ouvert, 0);
    EXPECT_EQ(p.j()->getAvancement(), 16);
    // The answer 0 lets the game run on so that the scene can play; it is the hero who is held
    // still instead.
    EXPECT_TRUE(p.j()->getImmo());
    // The sound can only be compared where audio is running, so a machine without it skips this
    // check and keeps the others.
    if (p.audio.isActif()) {
        EXPECT_EQ(p.audio.getSpecial(), specialBossF);
    }
}

TEST(Dialogue, ASmallKeyCountsAndMarksItsRoom) {
    struct Cas {
        int zone, x, y;   // the hero, which sets the room
        int n;            // the flag of row zone - 15
    };
    // Rooms are views of 320 x 240: 1100 / 320 is 3, so the left edge is 960; 2700 / 320 is 8,
    // giving 2560; 1300 / 240 is 5, giving a top of 1200.
    const Cas cas[] = {
        {15, 1100, 112, 8},   // left 960
        {15, 2700, 112, 9},   // left 2560
        {20, 152, 1300, 2},   // left 0, top 1200
    };
    for (const Cas& c : cas) {
        // The size is 9 views by 6, which makes the last room start at 2560 across and 1200 down:
        // just large enough for the cases above.
        Piece p(c.zone, 2880, 1440, c.x, c.y);
        // Starting from one key tells adding from setting: the count must reach 2.
        p.j()->setCle(c.zone - 15, clePetite, 1);
        p.ferme(135);
        EXPECT_EQ(p.j()->getCle(c.zone - 15, clePetite), 2);
        // Adding up all the flags of the row shows that no other room was marked along with the
        // right one.
        int marques = 0;
        for (int n = 0; n < 35; n++) marques += p.j()->getCoffre(c.zone - 15, n);
        EXPECT_EQ(marques, 1);
        EXPECT_EQ(p.j()->getCoffre(c.zone - 15, c.n), 1) << "zone " << c.zone << " left " << p.m()->regionValue(0);
    }
    Piece dehors;
    dehors.ferme(135);   // only the dungeons keep keys
    EXPECT_EQ(dehors.j()->getCle(), 0);
}

TEST(Dialogue, EachGuardStepsAsideWhenHisTextCloses) {
    // Text 243 belongs to the first guard and 244 to the second. Both stand there in each case, so
    // that moving the wrong one, or both, is caught.
    for (int id : {243, 244}) {
        Piece p(43);
        p.jeu.ajoutePnj(49, 192, 96, 241);
        p.jeu.ajoutePnj(50, 112, 96, 242);
        // The guards are taken in the order they were added, which holds as long as new characters
        // go to the end of the list.
        Pnj* premier = p.jeu.getListePnjs()->getSuivant();
        Pnj* second = premier->getSuivant();
        premier->setImmo(true);
        second->setImmo(true);
        p.ferme(id);
        EXPECT_EQ(premier->getMessage(), id == 243 ? 50 : 241);
        EXPECT_EQ(second->getMessage(), id == 244 ? 50 : 242);
        EXPECT_EQ(premier->getImmo(), id != 243);
        EXPECT_EQ(second->getImmo(), id != 244);
    }
    // Without guards the search finds nobody, and the text must simply close.
    Piece vide(43);
    EXPECT_EQ(vide.ferme(244), 0) << "no guard there: nothing to move";
}

// ---- saving and quitting, with the screens of the main routine ----------------

struct Sauvegarde {
    // Must stay declared before b: members are built in the order they are declared, and b is
    // built from this folder.
    std::string d = banc::dossier(false);
    banc::Banc b;
    // The comma operator writes the empty maps of zones 29 and 2 into the folder first, then
    // passes d on, so the maps are there when the bench is built. Zone 29 is where the ending
    // sends the hero.
    explicit Sauvegarde(bool ecritureOk) : b((banc::carteVide(d, 29), banc::carteVide(d, 2), d)) {
        b.partie();
        if (!ecritureOk) {
            // A file where the folder should be: every write of the slot fails.
            std::remove((d + "/data/save/system.dat").c_str());
            // rmdir only removes an empty folder, which is why system.dat is deleted just before.
            // The game is already started by then, so only later writes fail.
            rmdir((d + "/data/save").c_str());
            test::ecritFichier(d + "/data/save", "");
        }
    }
    bool fichier() {
        struct stat st;
        // When data/save is a plain file, stat fails on any path below it, so the answer is false
        // and not an error.
        return stat((d + "/data/save/ryn1.dat").c_str(), &st) == 0 && S_ISREG(st.st_mode);
    }
    int ferme(int id) {
        b.j.setText(true);
        const int r = b.j.finTexte(id);
        b.j.setText(r != 0);
        return r;
    }
    // Unlike `ouvert` above, this is read after the answer was applied, so a closing that answered
    // 0 gives 0 here.
    int texte() { return b.j.getText() ? b.j.getTexte()->getId() : 0; }
};

TEST(Dialogue, TheSaveQuestionSavesOrClosesQuietly) {
    for (bool ok : {true, false}) {
        Sauvegarde s(ok);
        // A failed save answers 0 and shows no text, where a successful one confirms with 406 and
        // keeps play paused.
        EXPECT_EQ(s.ferme(199), ok ? 1 : 0);
        EXPECT_EQ(s.texte(), ok ? 406 : 0);
        EXPECT_EQ(s.fichier(), ok);
    }
}

TEST(Dialogue, SaveAndQuitQuitsOnlyOnceTheGameIsSaved) {
    for (bool ok : {true, false}) {
        Sauvegarde s(ok);
        // The enemy is a witness: quitting empties the game and the list drops to 0, while a
        // failed save must leave it in place with play still running.
        s.b.j.ajouteEnnemi(1, 100, 100);
        EXPECT_EQ(s.ferme(216), 0);
        EXPECT_EQ(s.b.k.getMode(), ok ? modeLogo : modeJeu) << "saved " << ok;
        EXPECT_EQ(s.b.j.getListeEnnemis()->size(), ok ? 0 : 1) << "the player keeps his game";
        EXPECT_EQ(s.fichier(), ok);
    }
    Sauvegarde s(true);
    EXPECT_EQ(s.ferme(217), 0);
    EXPECT_EQ(s.b.k.getMode(), modeLogo);
    EXPECT_FALSE(s.fichier()) << "quit without saving";
}

TEST(Dialogue, TheLastTextOfTheEndingSavesAtTheStartAndShowsTheResults) {
    for (bool ok : {true, false}) {
        Sauvegarde s(ok);
        Joueur* h = s.b.j.getJoueur();
        // Zone, position and direction all start out different from the values expected at the
        // end, so each check proves that the ending really moved the restart point.
        s.b.j.setZone(28);
        h->setXDep(500);
        h->setYDep(600);
        h->setDirDep(nord);
        h->setVie(1);
        s.ferme(224);
        // The results are shown even when the save fails: a finished game must not leave the
        // player stuck on its last text.
        EXPECT_EQ(s.b.k.getMode(), modeScore) << "saved " << ok;
        EXPECT_EQ(s.b.j.getZone(), 29);
        EXPECT_EQ(h->getVie(), h->getVieMax());
        EXPECT_EQ(h->getXDep(), 152);
        EXPECT_EQ(h->getYDep(), 72);
        EXPECT_EQ(h->getDirDep(), sud);
        ASSERT_EQ(s.fichier(), ok);
        if (!ok) continue;
        const std::string slot = test::litFichier(s.d + "/data/save/ryn1.dat");
        // Offset in the slot, then the value expected: zone, x, y and direction, each a whole
        // number of four bytes.
        const int tete[][2] = {{4, 29}, {8, 152}, {12, 72}, {16, sud}};
        for (const auto& t : tete) {
            int v = 0;
            // Lowest byte first. The cast matters where char is signed: 152 is above 127 and would
            // otherwise be extended with ones and spoil the upper bytes.
            for (int i = 0; i < 4; i++) v |= (unsigned char)slot[t[0] + i] << (8 * i);
            EXPECT_EQ(v, t[1]) << "offset " << t[0];
        }
    }
}

// The results of the finished game are counted and their records written
// before the game is saved at the new-game start: the records file is
// replaced before the slot.
std::vector<std::string> remplaces;
// Passes each operation on to the real file system and notes only the renames. The entries are
// matched by position, so they must follow the order of the fields of fichier::Systeme. The
// lambdas capture nothing, hence the list kept outside them.
const fichier::Systeme temoin = {
    [](const char* c, const char* m) { return fichier::reel().ouvre(c, m); },
    [](void* t, size_t n, size_t k, std::FILE* f) { return fichier::reel().lis(t, n, k, f); },
    [](std::FILE* f) { return fichier::reel().erreur(f); },
    [](const void* t, size_t n, size_t k, std::FILE* f) { return fichier::reel().ecris(t, n, k, f); },
    [](std::FILE* f) { return fichier::reel().vide(f); },
    [](std::FILE* f) { return fichier::reel().synchronise(f); },
    [](std::FILE* f) { return fichier::reel().ferme(f); },
    [](const char* a, const char* b) {
        const std::string nom = b;
        // Keeps what follows the last slash, as the folder differs from run to run. The name is
        // noted before the rename is tried, so the list gives the order of attempts.
        remplaces.push_back(nom.substr(nom.rfind('/') + 1));
        return fichier::reel().renomme(a, b);
    },
    [](const char* d) { return fichier::reel().synchroniseDossier(d); },
};

TEST(Dialogue, TheEndingRecordsItsResultsBeforeSavingTheGame) {
    Sauvegarde s(true);
    s.b.j.setZone(28);
    // The list outlives the test, so it is emptied first. The witness goes in only once the game
    // is set up, to leave out files written while starting it.
    remplaces.clear();
    fichier::installe(&temoin);
    s.ferme(224);
    // Removed right after the closing, so that no later file access is recorded or goes through
    // the witness.
    fichier::installe(nullptr);
    // A game under four hours: the best time, then the speed rank, then the slot.
    EXPECT_EQ(remplaces, (std::vector<std::string>{"system.dat", "system.dat", "ryn1.dat"}));
    EXPECT_EQ(s.b.k.getRang(5), 1);
    EXPECT_EQ(s.b.j.getZone(), 29);
}

}  // namespace
