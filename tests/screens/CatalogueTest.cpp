// The text catalogue: its state tables (prices, availability, the desert
// fairy's draw, the melody menus, built texts) and the invariants every entry
// keeps, checked over the listing of the `texts` tool.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Audio.h"
#include "Catalogue.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Plateforme.h"
#include "TestSupport.h"
#include "Texte.h"

namespace {

using Prepare = std::function<void(Joueur*)>;

// A new game in an empty folder (no save slot, no pictures).
class Catalogues : public ::testing::Test {
  protected:
    // The game keeps working with the sound object whose address it gets here, so audio has to be
    // declared, and therefore built, before jeu.
    Catalogues() : dans(test::dossierTemporaire()), jeu(&audio) {}

    // Looks id up in a fresh game put in the given state, in the bottom box.
    Texte* ouvre(int id, const Prepare& p = [](Joueur*) {}) {
        // Starting the game over first means no lookup sees what an earlier one left behind. The
        // state is then applied before setTexte, because the lookup reads the hero at that moment
        // to pick the entry, its chain and its words.
        jeu.init(1);
        p(jeu.getJoueur());
        jeu.getTexte()->setTexte(id, 8, 152, 304, 80, true, false, 30);
        return jeu.getTexte();
    }
    // Gives the id really shown, which differs from the one asked for when the state redirects it.
    int montre(int id, const Prepare& p = [](Joueur*) {}) { return ouvre(id, p)->getId(); }
    // Gives the id chained after the text, 0 when nothing follows.
    int suivant(int id, const Prepare& p = [](Joueur*) {}) { return ouvre(id, p)->getIdSuivant(); }

    // Members are built in this order and destroyed in reverse, so the temporary folder outlasts
    // the game that runs in it.
    test::DansDossier dans;
    Audio audio;
    Jeu jeu;
};

TEST_F(Catalogues, MoneyCountsWhatIsStillComingIn) {
    // boost is money still being added to the purse, or taken from it when negative; chaine is the
    // text expected next.
    struct Cas {
        int id, rubis, boost, chaine;
    };
    // Most prices are tried one short and exact. Entry 41 costs 100: 99 + 0 is refused with 44, 99
    // + 1 is accepted with 45, and 101 - 2 = 99 is refused again although the purse alone would
    // do. Entry 233 has its own refusal, 236.
    const Cas cas[] = {
        {41, 99, 0, 44},  {41, 99, 1, 45},  {41, 100, 0, 45}, {76, 249, 0, 44}, {76, 250, 0, 45},
        {310, 9, 0, 44},  {310, 10, 0, 312}, {300, 9, 0, 44}, {300, 10, 0, 0},  {369, 10, 0, 0},
        {331, 59, 0, 44}, {331, 60, 0, 0},  {233, 99, 0, 236}, {41, 101, -2, 44},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(suivant(c.id,
                          [&](Joueur* j) {
                              j->setRubis(c.rubis);
                              j->setBoostRubis(c.boost);
                              j->setBouteille(1, 1);   // an empty bottle for the potion offers
                          }),
                  c.chaine)
            << c.id << " with " << c.rubis << "+" << c.boost;
    }
}

TEST_F(Catalogues, AvailabilityComesBeforeMoney) {
    // vu is the id shown after redirection. A shortage of money doesn't change it, only the chain
    // does, which is why the poor hero still sees 41.
    struct Cas {
        const char* nom;
        int id;
        Prepare p;
        int vu;
    };
    // A full purse rules out money as the reason for a redirect.
    auto riche = [](Joueur* j) { j->setRubis(999); };
    const std::vector<Cas> cas = {
        {"bottle sold", 41, [&](Joueur* j) { riche(j); j->setBouteille(0, 1); }, 40},
        {"bottle for sale, poor", 41, [](Joueur*) {}, 41},
        {"shield sold", 76, [](Joueur* j) { j->setBouclier(2); }, 75},
        {"life full", 313, riche, 315},
        {"magic full", 316, riche, 315},
        {"magic low", 318, [](Joueur* j) { j->setMagie(3); }, 318},
        {"no bow", 321, riche, 315},
        {"no bomb bag", 323, riche, 325},
        {"bombs full", 323, [](Joueur* j) { j->trouveObjet(invBombes, 1); j->setBombe(10); }, 315},
        {"bombs to buy", 323, [](Joueur* j) { j->trouveObjet(invBombes, 1); }, 323},
        {"no empty bottle", 327, riche, 326},
        {"full bottle only", 360, [](Joueur* j) { j->setBouteille(2, 3); }, 326},
        {"empty bottle", 360, [](Joueur* j) { j->setBouteille(2, 1); }, 360},
    };
    for (const Cas& c : cas) EXPECT_EQ(montre(c.id, c.p), c.vu) << c.nom;
    // For these entries the condition acts on the chain: 329 leads to 333 only for a hero who has
    // the lantern, and to 315 otherwise.
    EXPECT_EQ(suivant(327, [](Joueur* j) { j->setBouteille(0, 1); }), 328);
    EXPECT_EQ(suivant(329, [](Joueur*) {}), 315);
    EXPECT_EQ(suivant(329, [](Joueur* j) { j->trouveObjet(invLanterne, 1); }), 333);
}

TEST_F(Catalogues, DesertFairyRaisesWhatIsNotFull) {
    // The maxima decide the chain: 70 arrows and 30 bombs are both full and give 239, a bomb
    // maximum of 10 gives 237, an arrow maximum of 30 gives 238.
    struct Cas {
        int fleches, bombes, chaine;
    };
    for (Cas c : {Cas{70, 30, 239}, Cas{70, 10, 237}, Cas{30, 30, 238}}) {
        EXPECT_EQ(suivant(233,
                          [&](Joueur* j) {
                              // Exactly the price, since 99 would lead to the refusal 236 before
                              // the maxima count.
                              j->setRubis(100);
                              j->setFlecheMax(c.fleches);
                              j->setBombeMax(c.bombes);
                          }),
                  c.chaine);
    }
    // Neither full: a draw between the two, taken anew at each lookup.
    plateforme::graine(7);
    // The seed is set once before the loop; setting it again at each turn would repeat the same
    // draw and leave a single id in the set.
    std::set<int> vus;
    for (int i = 0; i < 20; i++) vus.insert(suivant(233, [](Joueur* j) { j->setRubis(100); }));
    EXPECT_EQ(vus, (std::set<int>{237, 238}));
}

TEST_F(Catalogues, MelodyMenuListsTheKnownMelodies) {
    // premier is the first id of the menu made for that set of melodies. Every row asks for 16, so
    // reaching any other menu depends on the redirection.
    struct Cas {
        bool m0, m1, m2;
        int premier;
        const char* page;
    };
    const Cas cas[] = {
        {false, false, false, 16, "You still didn't learn any song."},
        {true, false, false, 17, "- SKYRELLE*- Don't play"},
        {false, true, false, 26, "- VOIDLAMENT*- Don't play"},
        {false, false, true, 28, "- WRAITHCALL*- Don't play"},
        {true, true, false, 19, "- SKYRELLE*- Voidlament*- Don't play"},
        {true, false, true, 30, "- SKYRELLE*- Wraithcall*- Don't play"},
        {false, true, true, 33, "- VOIDLAMENT*- Wraithcall*- Don't play"},
        {true, true, true, 22, "- SKYRELLE*- Voidlament*- Wraithcall*- Don't play"},
    };
    for (const Cas& c : cas) {
        // The flags are stored as 0 or 1, and 1 is the value that puts a melody in the menu; the
        // check after the loop uses 2, which leaves it out.
        Prepare p = [&](Joueur* j) {
            j->setMelodie(0, c.m0);
            j->setMelodie(1, c.m1);
            j->setMelodie(2, c.m2);
        };
        Texte* t = ouvre(16, p);
        EXPECT_EQ(t->getId(), c.premier);
        // The expected text is cut in place by the same routine, for the 304 x 80 box that ouvre
        // uses, so its '*' marks take the form they have in the shown page. Changing the box in
        // one place requires changing it in the other.
        std::string attendu = c.page, reste;
        Texte::decoupe(attendu, reste, 304, 80);
        EXPECT_EQ(t->getPage(), attendu) << c.premier;
    }
    // A melody chosen or playing is not offered.
    EXPECT_EQ(montre(16, [](Joueur* j) { j->setMelodie(0, 2); }), 16);
}

TEST_F(Catalogues, BuiltTexts) {
    // The piece of heart: the second page counts what is left to a heart.
    for (int pieces : {1, 4, 5, 8, 16}) {
        Texte* t = ouvre(3, [&](Joueur* j) {
            // Pieces of heart are recorded from index 13 upwards.
            for (int i = 0; i < pieces; i++) j->setCoeur(13 + i);
        });
        EXPECT_EQ(t->getPage(), "You find a piece of heart!!!");
        // Four pieces make a heart. With 5 pieces, 5 % 4 = 1 and the text announces 4 - 1 = 3
        // more; with 4, 8 or 16 the remainder is 0 and the heart count goes up instead.
        EXPECT_EQ(t->getReste(), pieces % 4 == 0 ? "Your heart count just increases!!!"
                                                 : "Again " + std::to_string(4 - pieces % 4) +
                                                       " before having a new heart!!!")
            << pieces;
    }
    Texte* t = ouvre(291, [](Joueur* j) {
        // The sum in the text is worked out from the kinds recorded: these three bring it to 90.
        for (int e = 1; e <= 3; e++) j->setEnnemi(e);
    });
    EXPECT_EQ(t->getPage(), "I owe you 90 dreels.");
    EXPECT_EQ(t->getIdSuivant(), 292);

    const std::string ajout = "I will add you in the encyclopedia!!!";
    auto avecLivre = [](Joueur* j) { j->trouveObjet(invEncyclopedie, 1); };
    // The added sentence needs both conditions: the hero owns the book, and kind 75 is not yet in
    // it.
    EXPECT_NE(ouvre(290, avecLivre)->getPage().find(ajout), std::string::npos);
    EXPECT_EQ(ouvre(290)->getPage().find(ajout), std::string::npos);
    EXPECT_EQ(ouvre(290, [&](Joueur* j) { avecLivre(j); j->setEnnemi(75); })->getPage().find(ajout),
              std::string::npos);

    // The limit is inclusive: at x = 4480 the entry is still 212, one pixel further it becomes
    // 191.
    EXPECT_EQ(montre(212, [](Joueur* j) { j->setX(4480); }), 212);
    EXPECT_EQ(montre(212, [](Joueur* j) { j->setX(4481); }), 191);
    // The level quoted follows the sword: 4 for a new game, 9 with sword 2.
    EXPECT_NE(ouvre(204)->getPage().find("Level 4 :"), std::string::npos);
    EXPECT_NE(ouvre(204, [](Joueur* j) { j->setEpee(2); })->getPage().find("Level 9 :"), std::string::npos);
}

TEST_F(Catalogues, LookupsThatChangeTheHero) {
    ouvre(283);   // no book yet: given before the text shows
    EXPECT_EQ(jeu.getJoueur()->hasObjet(invEncyclopedie), 1);
    EXPECT_EQ(jeu.getTexte()->getIdSuivant(), 284);
    // Looking up 232 moves the tutorial to step 3 by itself. Once it stands there, asking for 232
    // again goes straight to 233.
    ouvre(232);
    EXPECT_EQ(jeu.getJoueur()->getTutoriel(), 3);
    EXPECT_EQ(jeu.getTexte()->getIdSuivant(), 233);
    EXPECT_EQ(montre(232, [](Joueur* j) { j->setTutoriel(3); }), 233);
}

TEST_F(Catalogues, GossipOfPellimRedirectsOneWayOnly) {
    // In each state one of the two ids stays put and the other leads to it. If both redirected at
    // once, the lookup would go round for ever.
    auto onze = [](Joueur* j) { j->setAvancement(11); };
    EXPECT_EQ(montre(343, onze), 344);
    EXPECT_EQ(montre(344, onze), 344);
    EXPECT_EQ(montre(343), 343);
    EXPECT_EQ(montre(344), 343);
}

// ---- invariants over the listing ------------------------------------------

struct Entree {
    // Equals the entry's own id when nothing redirects it.
    int montre = 0;
    bool entree = false;
    // Stays 0 when no text follows.
    int suivant = 0;
    // Empty for an id without an entry.
    std::vector<std::string> pages;
};
using Releve = std::map<int, Entree>;

// Reads the listing the `texts` tool prints for one state.
Releve lit(const std::string& texte) {
    // A line starting with "[" opens an id and may hold " -> " with the id shown, " then " with
    // the next one, or " no entry". Below it, "  |" lines carry the text and "  ---" separates
    // pages.
    Releve r;
    std::istringstream in(texte);
    std::string l;
    Entree* e = nullptr;
    while (std::getline(in, l)) {
        if (l.rfind("[", 0) == 0) {
            const int id = std::stoi(l.substr(1));
            // The pointer stays good while later ids are added, because a std::map doesn't move
            // its elements.
            e = &r[id];
            e->montre = id;
            size_t p = l.find(" -> ");
            if (p != std::string::npos) e->montre = std::stoi(l.substr(p + 4));
            e->entree = l.find(" no entry") == std::string::npos;
            p = l.find(" then ");
            if (p != std::string::npos) e->suivant = std::stoi(l.substr(p + 6));
            // The first page is opened here so that the text lines below have something to append
            // to.
            if (e->entree) e->pages.emplace_back();
        } else if (l == "  ---") {
            e->pages.emplace_back();
        } else if (l.rfind("  |", 0) == 0 && e) {
            // Drops the three leading characters and the closing one: a 10-character line keeps 10
            // - 4 = 6. Lines are joined without a separator, so the page size counts character
            // cells of the box.
            e->pages.back() += l.substr(3, l.size() - 4);
        }
    }
    return r;
}

// The listing of a state, made once per test program (each lookup builds a
// new game, so it is the slow part). No other game may be alive meanwhile.
const Releve& etat(const std::string& nom) {
    // References handed out stay valid while other states are added, since map elements don't
    // move.
    static std::map<std::string, Releve> faits;
    if (!faits.count(nom)) {
        test::DansDossier dans(test::dossierTemporaire());
        Audio audio;
        Jeu jeu(&audio);
        for (const Catalogue::Etat& e : Catalogue::etats())
            if (e.nom == nom) faits[nom] = lit(Catalogue::releve(&jeu, e));
    }
    // A name that matches no state was never stored, so at() throws instead of returning an empty
    // listing.
    return faits.at(nom);
}

using Listing = ::testing::Test;

TEST_F(Listing, TheToolListsEveryEntry) {
    const std::string sortie = test::dossierTemporaire() + "/texts.txt";
    ASSERT_EQ(test::lance(test::dossierBinaires() + "/tools/texts/texts \"new game\" > " + sortie), 0);
    const Releve r = lit(test::litFichier(sortie));
    int entrees = 0;
    for (const auto& [id, e] : r) entrees += e.entree;
    // Of the 409 ids listed, the nine named below have no entry, which leaves 400.
    EXPECT_EQ(r.size(), 409u);
    EXPECT_EQ(entrees, 400);
    for (int id : {4, 48, 51, 52, 53, 196, 219, 385, 408}) EXPECT_FALSE(Catalogue::aEntree(id)) << id;
    EXPECT_EQ(r.at(408).entree, false);
    // An unknown state name must make the tool exit with an error.
    EXPECT_NE(test::lance(test::dossierBinaires() + "/tools/texts/texts nowhere 2> /dev/null"), 0);
}

TEST_F(Listing, EveryPageFitsItsBoxWithGlyphsOnly) {
    for (const Catalogue::Etat& e : Catalogue::etats()) {
        for (const auto& [id, f] : etat(e.nom)) {
            if (!f.entree) continue;
            const Catalogue::Boite b = Catalogue::boite(id);
            // Capacity in characters: characters per line times lines per page.
            const size_t place = static_cast<size_t>(Texte::parLigne(b.w) * Texte::parPage(b.h));
            // Only the piece of heart and the intro run to a second page.
            const size_t attendues = id == 3 || id == 218 ? 2 : 1;
            EXPECT_EQ(f.pages.size(), attendues) << e.nom << " " << id;
            for (const std::string& p : f.pages) {
                EXPECT_LE(p.size(), place) << e.nom << " " << id;
                // unsigned char keeps codes above 127 positive when they are looked up and
                // printed. The space is let through separately from the glyph table.
                for (unsigned char c : p) {
                    int x, y;
                    EXPECT_TRUE(c == ' ' || Texte::glyphe(c, x, y)) << e.nom << " " << id << " char " << int(c);
                }
            }
        }
    }
    // The intro's '*' ends its first page exactly.
    const std::string intro = etat("new game").at(218).pages.at(0);
    EXPECT_EQ(intro.size(), 117u);
    EXPECT_EQ(intro.back(), ' ');
}

TEST_F(Listing, ChainsAndRedirectsLeadToEntriesWithoutCycles) {
    // Fills the cache before this test makes its own game, because etat builds one and two must
    // not live together. The calls in the loop below then only read.
    for (const Catalogue::Etat& e : Catalogue::etats()) etat(e.nom);
    test::DansDossier dans(test::dossierTemporaire());
    Audio audio;
    Jeu jeu(&audio);
    for (const Catalogue::Etat& e : Catalogue::etats()) {
        for (const auto& [id, f] : etat(e.nom)) {
            if (f.suivant > 0) {
                EXPECT_TRUE(Catalogue::aEntree(f.suivant)) << e.nom << " " << id << " then " << f.suivant;
            }
            // 382 may lead to 385 although 385 has no entry; the end of this test pins down when
            // that happens.
            if (f.montre != id && !(id == 382 && f.montre == 385)) {
                EXPECT_TRUE(Catalogue::aEntree(f.montre)) << e.nom << " " << id << " -> " << f.montre;
            }
        }
        // One hop at a time, in this state: never back to an id already seen.
        // (A redirect only reads the game, so one game serves every id.)
        jeu.init(1);
        e.prepare(jeu.getJoueur());
        for (int id = Catalogue::premierId; id <= Catalogue::dernierId; id++) {
            // redirection returns 0 once an id is shown as it is, which ends the walk. An insert
            // that fails means the id was met before, and the assertion stops a loop that would
            // otherwise never end.
            std::set<int> vus{id};
            for (int c = Catalogue::redirection(&jeu, id); c != 0; c = Catalogue::redirection(&jeu, c))
                ASSERT_TRUE(vus.insert(c).second) << e.nom << " cycle from " << id;
        }
    }
    jeu.init(1);
    jeu.getJoueur()->setAvancement(66);
    EXPECT_EQ(Catalogue::redirection(&jeu, 382), 385);
}

TEST_F(Listing, AnswersOfAQuestionHaveEqualLengths) {
    std::map<int, int> compares;
    for (const char* nom : {"new game", "rich and equipped"}) {
        const Releve& r = etat(nom);
        // A group is a run of nombre consecutive ids from premier, the same question with a
        // different answer selected.
        for (const Catalogue::Groupe& g : Catalogue::questions()) {
            bool montres = true;
            // The group is compared only if each of its ids shows itself; a redirected one would
            // bring in the page of some other text.
            for (int k = 0; k < g.nombre; k++) montres = montres && r.at(g.premier + k).montre == g.premier + k;
            if (!montres) continue;   // an offer not made in this state
            compares[g.premier]++;
            const size_t longueur = r.at(g.premier).pages.at(0).size();
            for (int k = 1; k < g.nombre; k++)
                EXPECT_EQ(r.at(g.premier + k).pages.at(0).size(), longueur) << nom << " " << g.premier + k;
        }
    }
    // Guards against a question skipped in both states, which would otherwise pass unchecked:
    // operator[] gives 0 for a group never compared, and the test fails.
    for (const Catalogue::Groupe& g : Catalogue::questions()) EXPECT_GT(compares[g.premier], 0) << g.premier;
}

}  // namespace
