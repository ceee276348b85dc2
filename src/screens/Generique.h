// The painter of every screen outside play. Each init paints a 320x240
// canvas once; the draw calls copy it every frame with the cursors. The
// intro and the ending draw their pictures straight to the screen.
#ifndef GENERIQUE_H
#define GENERIQUE_H

#include <SDL.h>
#include <string>
#include <vector>

class Jeu;
class Joueur;

class Generique {
  public:
    explicit Generique(Jeu* jeu);
    ~Generique();

    void draw(SDL_Surface* gpScreen);
    void initLogo();
    void initTitre();
    void initSelection();
    void initOption();
    void initCharger();
    void initEffacer();
    void initRecord();
    void initRang(int i);
    void initIntro();
    void initNuit();
    void initScore();
    void initAide1();
    void initAide2();
    void drawSelection(SDL_Surface* gpScreen, int ligne, int colonne);
    void drawOption(SDL_Surface* gpScreen, int ligne, int opt1, int opt2);
    void drawCharger(SDL_Surface* gpScreen, int ligne, int ligne2);
    void drawEffacerSave(SDL_Surface* gpScreen, int ligne, int ligne2);
    void drawRecord(SDL_Surface* gpScreen, int ligne, int colonne);
    void drawEffacer(SDL_Surface* gpScreen, int ligne);
    void drawIntro(SDL_Surface* gpScreen, int etape);
    void drawDebut(SDL_Surface* gpScreen);
    void drawFin(SDL_Surface* gpScreen);

    // A frame of 16x16 pieces painted onto the canvas.
    void cadre(int x, int y, int w, int h);

    // Pastes the rectangle (sx, sy, w, h) of a picture at (x, y); a missing
    // picture pastes nothing.
    static void colle(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int x, int y);
    // The number with a "0" in front when it is below 10.
    static std::string deuxChiffres(int n);

    // A string of a screen and where it is written.
    struct Ligne {
        std::string texte;
        int x;
        int y;
        bool operator==(const Ligne& o) const { return texte == o.texte && x == o.x && y == o.y; }
    };

    // What a help page lists for a hero who owns these things.
    struct Possessions {
        bool bottes;
        bool epee;
        bool gants;
        bool carte;
        bool encyclopedie;
    };
    static std::vector<Ligne> lignesAide(int page, const Possessions& p);

    // What the results are worked out from.
    struct Bilan {
        int temps;     // play time in seconds
        int morts;
        int quarts;    // heart pieces
        int objets;
        int ennemis;   // kinds of enemies defeated
        bool ultime;   // the ultimate rank's conditions all hold
    };
    // The results screen's strings and the records it earns.
    struct Resultats {
        std::vector<Ligne> lignes;
        bool nouveauTemps;   // the play time becomes the best time
        bool rangs[3];       // this game earns the 100%, ultimate, speed rank
    };
    // meilleurTemps: the best time so far (0: none); anciens: the earlier
    // game's three rank flags.
    static Resultats resultats(const Bilan& b, int meilleurTemps, const int anciens[3]);
    static int compteObjets(Joueur* j);
    static bool testUltime(Joueur* j);
    // The records screen's best time: hh:mm:ss, 99:59:59 from 100 hours on.
    static std::string tempsRecord(int t);
    // The strings of rank popup i (0 to 2) for the two games' flags.
    static std::vector<Ligne> lignesRang(int i, bool ancien, bool actuel);

  private:
    void fondMenu(int r);
    void pieceCadre(int sx, int sy, int x, int y);
    void ecrit(const std::vector<Ligne>& lignes);
    void ecrit(const std::string& texte, int x, int y);
    void collePleine(const std::string& chemin, bool cle, int x, int y);
    void marqueur(SDL_Surface* gpScreen, int niveau, int y);
    void apercu(int r, Joueur* j, SDL_Surface* statut, SDL_Surface* inventaire, SDL_Surface* objets);
    void nouvelleToile();
    void initAide(int page);

    Jeu* jeu;
    SDL_Surface* imageFin;
    SDL_Surface* image;
    SDL_Surface* imageArbre;
    SDL_Surface* imageCurseur;
    SDL_Surface* imageNiveau;
    SDL_Surface* imageFee;
    SDL_Surface* imageCadre;
    SDL_Surface* imageFond1;
    SDL_Surface* imageFond2;
    SDL_Surface* imageIntro[5];
    int anim;
    Uint32 lastAnimTime;
    bool finEssayee;   // fin.png was asked for once already
};

#endif
