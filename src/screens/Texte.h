// The dialogue box: looks a text up in the catalogue, cuts it into the lines
// and pages of its box, types it letter by letter and turns its pages. It is
// also the letter painter of every screen (affiche).
#ifndef TEXTE_H
#define TEXTE_H

#include <SDL.h>
#include <string>
#include <vector>

class Jeu;

class Texte {
  public:
    explicit Texte(Jeu* jeu);
    ~Texte();

    void setTexte(int id, int x, int y, int w, int h, bool cadre, bool defil, int vit);
    void draw(SDL_Surface* gpScreen);
    int suite();
    bool isFinished();
    bool hasNext();
    int getId();
    void changeId(int i);
    void affiche(SDL_Surface* gpScreen, std::string s, int x, int y);

    // What the box holds, for the tools and tests that read it.
    const std::string& getPage() const;
    const std::string& getReste() const;
    int getIdSuivant() const;
    int getNbAffiche() const;
    // Every page of the current text as this box cuts them (the current
    // page first), leaving the box as it is.
    std::vector<std::string> pages() const;

    // Characters per line and lines per page of a box.
    static int parLigne(int w);
    static int parPage(int h);
    // Cuts a text for a box of w x h: lines padded with spaces, the first page
    // kept in `page`, everything behind it moved to `reste` (left as it was
    // when the text fits one page).
    static void decoupe(std::string& page, std::string& reste, int w, int h);
    // The top-left corner of a character's 8x16 cell in the font; false for a
    // character without a glyph (the space among them).
    static bool glyphe(unsigned char c, int& gx, int& gy);

  private:
    void chercheText();
    void decoupeText();
    void drawCadre(SDL_Surface* gpScreen);
    void bordure(SDL_Surface* gpScreen, int sy, int dy);
    void afficheLettre(SDL_Surface* gpScreen, char c, int x, int y);

    Jeu* jeu;
    int delai;
    int nbAffiche;
    int x;
    int y;
    int w;
    int h;
    int id;
    int idSuivant;
    bool defile;
    bool avecCadre;
    std::string page;
    std::string reste;
    Uint32 lastTime;
    SDL_Surface* imageFont;
    SDL_Surface* imageCoeur;
};

#endif
