// The dialogue box: cutting a text into lines and pages, the confirm key's
// state machine with its sounds, the typing clock and the letter painter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Plateforme.h"
#include "TestSupport.h"
#include "Texte.h"

namespace {

std::string fois(char c, int n) { return std::string(static_cast<size_t>(n), c); }

struct Coupe {
    const char* nom;
    std::string texte;
    std::string page;
    std::string reste;
};

// The ordinary box: 47 characters a line, 4 lines a page.
TEST(Texte, CutsTheOrdinaryBox) {
    const std::string ligne46 = fois('a', 46) + " ";   // 47 characters, ends with a space
    const std::string quatre = ligne46 + ligne46 + ligne46 + ligne46;
    const std::vector<Coupe> cas = {
        {"47 letters fill one line", fois('x', 47), fois('x', 47), ""},
        {"188 characters fill the page", quatre, quatre, ""},
        {"the 189th starts page two", quatre + "b", quatre, "b"},
        {"a later page is kept whole, not wrapped", quatre + "bb cc", quatre, "bb cc"},
        {"a 48-letter word is split", fois('w', 48), fois('w', 46) + "--" + "ww", ""},
        {"a word that does not fit moves down", fois('x', 45) + " yy", fois('x', 45) + "  yy", ""},
        {"'*' ends the line", "a*b", "a" + fois(' ', 46) + "b", ""},
        {"'**' leaves an empty line", "a**b", "a" + fois(' ', 46) + fois(' ', 47) + "b", ""},
        {"a space opening a line is dropped", fois('x', 47) + " word", fois('x', 47) + "word", ""},
        {"two spaces opening a line stay", fois('x', 47) + "  word", fois('x', 47) + "  word", ""},
        {"a run of spaces begun the line before stays", fois('x', 46) + "  word", fois('x', 46) + "  word", ""},
        {"trailing spaces", "end   ", "end   ", ""},
        {"empty", "", "", ""},
    };
    for (const Coupe& c : cas) {
        std::string page = c.texte, reste;
        Texte::decoupe(page, reste, 304, 80);
        EXPECT_EQ(page, c.page) << c.nom;
        EXPECT_EQ(reste, c.reste) << c.nom;
    }
}

TEST(Texte, BoxSizes) {
    struct Boite {
        int w, h, n, l;
    };
    for (Boite b : {Boite{304, 80, 47, 4}, Boite{256, 64, 39, 3}, Boite{322, 240, 50, 14}}) {
        EXPECT_EQ(Texte::parLigne(b.w), b.n);
        EXPECT_EQ(Texte::parPage(b.h), b.l);
    }
    // A text that fits leaves what was behind it alone.
    std::string page = "short", reste = "kept";
    Texte::decoupe(page, reste, 256, 64);
    EXPECT_EQ(reste, "kept");
}

TEST(Texte, GlyphCells) {
    struct Cas {
        unsigned char c;
        bool existe;
        int x, y;
    };
    const Cas cas[] = {
        {'a', true, 4, 52},   {'k', true, 4, 68},     {'z', true, 84, 84},    {'A', true, 6, 2},
        {'J', true, 150, 2},  {'Z', true, 86, 34},    {'0', true, 3, 103},    {'9', true, 67, 119},
        {'\'', true, 67, 135}, {0xE9, true, 100, 84}, {0xF9, true, 148, 151}, {' ', false, 0, 0},
        {'|', false, 0, 0},   {'"', false, 0, 0},     {0xC3, false, 0, 0},
    };
    for (const Cas& c : cas) {
        int x = 0, y = 0;
        EXPECT_EQ(Texte::glyphe(c.c, x, y), c.existe) << int(c.c);
        if (c.existe) {
            EXPECT_EQ(x * 1000 + y, c.x * 1000 + c.y) << int(c.c);
        }
    }
}

// A game in the generated data tree, with the sounds recorded.
class BoiteDeJeu : public ::testing::Test {
  protected:
    BoiteDeJeu() : dans(test::dossierDonnees()) {
        plateforme::horlogeFixe(1000);
        audio = new Audio();
        jeu = new Jeu(audio);
        jeu->init(1);
        texte = jeu->getTexte();
        plateforme::journalMixeur(&journal);
    }
    ~BoiteDeJeu() override {
        plateforme::journalMixeur(nullptr);
        delete jeu;
        delete audio;
        plateforme::horlogeReelle();
    }
    void ouvre(int id, bool defil = true) { texte->setTexte(id, 8, 152, 304, 80, true, defil, 30); }
    int sons(const std::string& nom) {
        return static_cast<int>(std::count_if(journal.begin(), journal.end(), [&](const std::string& l) {
            return l.find("/" + nom + " ") != std::string::npos;
        }));
    }

    test::DansDossier dans;
    std::vector<std::string> journal;
    Audio* audio;
    Jeu* jeu;
    Texte* texte;
};

TEST_F(BoiteDeJeu, ConfirmCompletesTurnsAndEnds) {
    if (!audio->isActif()) GTEST_SKIP() << "no mixer";
    ouvre(3);   // a piece of heart: the catalogue builds a second page
    EXPECT_FALSE(texte->isFinished());
    EXPECT_EQ(texte->suite(), 1);   // completes the page, silently
    EXPECT_TRUE(texte->isFinished());
    EXPECT_TRUE(journal.empty());

    EXPECT_EQ(texte->suite(), 1);   // the second page, typed again
    EXPECT_EQ(sons("textnext.ogg"), 1);
    EXPECT_EQ(texte->getNbAffiche(), 0);
    EXPECT_EQ(texte->getPage(), "Your heart count just increases!!!");

    EXPECT_EQ(texte->suite(), 1);
    EXPECT_EQ(sons("textnext.ogg"), 1);
    EXPECT_EQ(texte->suite(), jeu->finTexte(3));   // nothing follows: the end
    EXPECT_EQ(sons("textend.ogg"), 1);
}

TEST_F(BoiteDeJeu, ChainedTextsComeInTurn) {
    if (!audio->isActif()) GTEST_SKIP() << "no mixer";
    ouvre(220, false);   // the night scene: 220, 221, 222
    EXPECT_TRUE(texte->isFinished());
    EXPECT_EQ(texte->getIdSuivant(), 221);
    EXPECT_EQ(texte->suite(), 1);
    EXPECT_EQ(texte->getId(), 221);
    EXPECT_TRUE(texte->isFinished());   // shown whole, as the box was opened
    EXPECT_EQ(texte->suite(), 1);
    EXPECT_EQ(texte->getId(), 222);
    EXPECT_FALSE(texte->hasNext());
    EXPECT_EQ(sons("textnext.ogg"), 2);
    EXPECT_EQ(sons("textend.ogg"), 0);
}

TEST_F(BoiteDeJeu, ChangeIdSwapsAnAnswerAtOnce) {
    ouvre(199);   // the save question
    texte->suite();
    journal.clear();
    const int montre = texte->getNbAffiche();
    texte->changeId(200);
    EXPECT_EQ(texte->getId(), 200);
    EXPECT_EQ(texte->getNbAffiche(), montre);
    EXPECT_TRUE(texte->isFinished());
    EXPECT_NE(texte->getPage().find("? NO ?"), std::string::npos);
    EXPECT_TRUE(journal.empty());
}

TEST_F(BoiteDeJeu, IdZeroAndIdsWithoutEntryKeepThePage) {
    ouvre(406);   // "Game saved."
    texte->setTexte(0, 0, 0, 304, 80, false, false, 30);
    EXPECT_EQ(texte->getId(), 406);
    ouvre(408);
    EXPECT_EQ(texte->getId(), 408);
    EXPECT_EQ(texte->getPage(), "Game saved.");
    EXPECT_EQ(texte->getNbAffiche(), 0);
}

TEST_F(BoiteDeJeu, TypesOneLetterEvery30msSpacesFree) {
    SDL_Surface* ecran = test::ecran();
    ASSERT_NE(ecran, nullptr);
    ouvre(406);   // "Game saved."
    std::vector<int> vus;
    for (int i = 0; i < 12; i++) {
        plateforme::avance(i == 0 ? 30 : 31);
        texte->draw(ecran);
        vus.push_back(texte->getNbAffiche());
    }
    // Exactly 30 ms is not enough; the space comes out with the 's'.
    EXPECT_EQ(vus, (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 11}));
    if (audio->isActif()) {
        EXPECT_EQ(sons("text.ogg"), 10);
    }
}

// A font whose every pixel is different, written into a new data folder.
Uint16 valeurPolice(int x, int y) { return static_cast<Uint16>(0x0020 + x + 160 * y); }   // never pure blue

std::string dossierPolice() {
    const std::string dossier = test::dossierTemporaire();
    SDL_Surface* police = SDL_CreateRGBSurface(SDL_SWSURFACE, 160, 170, 16, 0xF800, 0x07E0, 0x001F, 0);
    for (int y = 0; y < 170; y++)
        for (int x = 0; x < 160; x++) static_cast<Uint16*>(police->pixels)[y * police->pitch / 2 + x] = valeurPolice(x, y);
    test::ecritFichier(dossier + "/data/images/texte/x", "");
    SDL_SaveBMP(police, (dossier + "/data/images/texte/font.png").c_str());
    SDL_FreeSurface(police);
    return dossier;
}

Uint16 pixel(SDL_Surface* s, int x, int y) { return static_cast<Uint16*>(s->pixels)[y * s->pitch / 2 + x]; }

// A game over that font, and a black screen.
class Peintre : public ::testing::Test {
  protected:
    Peintre() : ecran(test::ecran()), dans(dossierPolice()), j(&a) {
        if (ecran) SDL_FillRect(ecran, nullptr, 0);
    }
    SDL_Surface* ecran;
    test::DansDossier dans;
    Audio a;
    Jeu j;
};

TEST_F(Peintre, LettersComeFromTheirCellsAndUnknownOnesLeaveAGap) {
    ASSERT_NE(ecran, nullptr);
    j.affiche(ecran, "b\x01" "c", 10, 20);
    EXPECT_EQ(pixel(ecran, 10, 20), valeurPolice(20, 52));   // 'b'
    EXPECT_EQ(pixel(ecran, 17, 35), valeurPolice(27, 67));
    EXPECT_EQ(pixel(ecran, 19, 25), 0);                      // no glyph: nothing drawn...
    EXPECT_EQ(pixel(ecran, 22, 20), valeurPolice(36, 52));   // ...and 'c' one step further on
}

TEST_F(Peintre, FrameOfTheBox) {
    ASSERT_NE(ecran, nullptr);
    j.init(1);
    j.getTexte()->setTexte(406, 20, 30, 100, 50, true, true, 30);   // nothing typed yet: the frame only
    j.getTexte()->draw(ecran);
    struct Point {
        int x, y, fx, fy;
    };
    const Point points[] = {
        {20, 30, 103, 100},   // top-left corner
        {28, 30, 112, 100},   // top edge
        {110, 37, 114, 107},  // the last edge piece, narrowed
        {119, 30, 136, 100},  // top-right corner
        {20, 38, 103, 109},   // left side
        {119, 71, 136, 110},  // right side, its last piece shortened
        {20, 79, 103, 133},   // bottom-left corner
        {60, 72, 112, 126},   // bottom edge
        {119, 79, 136, 133},  // bottom-right corner
    };
    for (const Point& p : points) EXPECT_EQ(pixel(ecran, p.x, p.y), valeurPolice(p.fx, p.fy)) << p.x << "," << p.y;
    EXPECT_EQ(pixel(ecran, 121, 30), 0);   // nothing past the box
    EXPECT_EQ(pixel(ecran, 20, 82), 0);
    EXPECT_EQ(pixel(ecran, 60, 55), 0);    // the inside is not painted
}

// Text 3 shows the heart cell of the hero's pieces, on its first page only.
TEST(Texte, HeartPieceShowsOnTheFirstPageOfText3) {
    SDL_Surface* ecran = test::ecran();
    ASSERT_NE(ecran, nullptr);
    const std::string dossier = test::dossierTemporaire();
    SDL_Surface* coeurs = SDL_CreateRGBSurface(SDL_SWSURFACE, 80, 16, 16, 0xF800, 0x07E0, 0x001F, 0);
    auto teinte = [](int cellule) { return static_cast<Uint16>(0x0800 * (cellule + 1)); };
    for (int k = 0; k < 5; k++) {
        SDL_Rect r = {static_cast<Sint16>(16 * k), 0, 16, 16};
        SDL_FillRect(coeurs, &r, teinte(k));
    }
    test::ecritFichier(dossier + "/data/images/menu/x", "");
    ASSERT_EQ(SDL_SaveBMP(coeurs, (dossier + "/data/images/menu/coeur.png").c_str()), 0);
    SDL_FreeSurface(coeurs);

    test::DansDossier dans(dossier);
    Audio a;
    Jeu j(&a);
    auto lu = [&] { return static_cast<Uint16*>(ecran->pixels)[200 * ecran->pitch / 2 + 160]; };
    for (int pieces : {1, 3, 4, 6}) {
        j.init(1);
        for (int i = 0; i < pieces; i++) j.getJoueur()->setCoeur(13 + i);
        Texte* t = j.getTexte();
        t->setTexte(3, 8, 152, 304, 80, false, false, 30);
        SDL_FillRect(ecran, nullptr, 0);
        t->draw(ecran);
        EXPECT_EQ(lu(), teinte(pieces % 4 == 0 ? 4 : pieces % 4)) << pieces;
        t->suite();
        SDL_FillRect(ecran, nullptr, 0);
        t->draw(ecran);
        EXPECT_EQ(lu(), 0) << pieces;
    }
}

}  // namespace
