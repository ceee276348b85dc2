// Every text of the game, compiled in: a table of pages and chains by text id,
// the tests of the game's state that pick a variant, redirect or chain, the
// questions whose answers are neighbouring ids, and the few built texts.
// Catalogue.cpp holds the rules, CatalogueTextes.cpp the words and
// CatalogueReleve.cpp the listing the `texts` tool prints.
#ifndef CATALOGUE_H
#define CATALOGUE_H

#include <string>
#include <vector>

class Jeu;
class Joueur;

// What a lookup reads and writes in the box.
struct Lecture {
    int id;
    std::string page;
    int suivant;
    std::string reste;
};

class Catalogue {
  public:
    static constexpr int premierId = 3;
    static constexpr int dernierId = 411;

    // Runs the entry of l.id (after its redirects): fills the page, the chain
    // and, for one text, the second page. An id without an entry leaves l as
    // it was (but for the id a redirect reached). False when no entry ran.
    static bool cherche(Jeu* jeu, Lecture& l);
    static bool aEntree(int id);
    // Where the entry of id hands over in the game's present state; 0 for none.
    static int redirection(Jeu* jeu, int id);

    // The questions: groups of neighbouring ids, first = top line or YES.
    struct Groupe {
        int premier;
        int nombre;
    };
    static const std::vector<Groupe>& questions();

    // ---- the listing of the `texts` tool ---------------------------------
    struct Boite {
        int x, y, w, h;
        const char* nom;
    };
    // The box a text is shown in: the intro's, the ending's or the bottom one.
    static Boite boite(int id);

    // A named state of the game, applied to a fresh hero.
    struct Etat {
        const char* nom;
        void (*prepare)(Joueur* j);
    };
    static const std::vector<Etat>& etats();

    struct Fiche {
        int id;        // the id looked up
        int montre;    // the id shown after redirects
        bool entree;   // an entry ran
        int suivant;   // the chained id, 0 for none
        std::vector<std::string> pages;
    };
    // Looks id up in a new game of jeu put in state e (jeu->init runs first).
    static Fiche fiche(Jeu* jeu, const Etat& e, int id);
    // The listing of one state: every id with its pages, one page line per line.
    static std::string releve(Jeu* jeu, const Etat& e);

  private:
    struct Ligne {
        int id;
        int suite;
        const char* page;
    };
    struct Autre {
        int id;
        int variante;
        const char* page;
    };
    static const Ligne lignes[];
    static const int nbLignes;
    static const Autre autres[];
    static const int nbAutres;

    static const Ligne* ligne(int id);
    static std::string autre(int id, int variante);
    static void construit(Jeu* jeu, Lecture& l);
};

#endif
