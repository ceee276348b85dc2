// The one game object: the zone, the camera, the pause flags, the pending zone
// change, the seven entity lists and the rule book of play. Its methods are
// spread over files named by concern (JeuFabriques.cpp, JeuRequetes.cpp, ...).
#ifndef JEU_H
#define JEU_H

#include <SDL.h>
#include <string>
#include <vector>

#include "Personnage.h"

class Audio;
class Keyboard;
class Generique;
class Monde;
class Joueur;
class Texte;
class Menu;
class Statut;
class Projectile;
class Objet;
class Caisse;
class Ennemi;
class Snipe;
class Pnj;

class Jeu {
  public:
    explicit Jeu(Audio* audio);
    ~Jeu();

    void init(int slot);
    void draw(SDL_Surface* screen);
    void scrolling();
    void videListes();
    void replace();

    // ---- accessors -------------------------------------------------------
    Audio* getAudio();
    Generique* getGenerique();
    void setGenerique(Generique* g);
    Keyboard* getKeyboard();
    void setKeyboard(Keyboard* k);
    int getZone();
    void setZone(int z);
    bool getStop();
    void setStop(bool b);
    bool getTransition();
    void setTransition(bool b);
    bool getMenu();
    void setMenu(bool b);
    bool getText();
    void setText(bool b);
    int getVueHorz();
    void setVueHorz(int v);
    int getVueVert();
    void setVueVert(int v);
    int getPhg(int i);
    void setPhg(int x, int y);
    void setNewZone(int z);
    void setNewX(int x);
    void setNewY(int y);
    Monde* getMonde();
    Joueur* getJoueur();
    Texte* getTexte();
    Statut* getStatut();
    SDL_Surface* getImageObjets();
    bool isDonjon();
    bool isDehors();
    bool isGrotte();

    // The list heads, for the tools and tests that look inside a game.
    Projectile* getListeProjectiles();
    Objet* getListeObjets();
    Caisse* getListeCaisses();
    Ennemi* getListeEnnemis();
    Ennemi* getListePieges();
    Snipe* getListeSnipes();
    Pnj* getListePnjs();
    // Grows each time a list is replaced by a new head. A list walk notes it
    // before each element and stops when it changed: its chain is gone.
    int getVidages();

    // Marks one frame's drawing: lists emptied meanwhile are freed when the
    // frame ends, not while a walk may still be inside them.
    class ImageEnCours {
      public:
        explicit ImageEnCours(Jeu* j);
        ~ImageEnCours();

      private:
        Jeu* jeu;
    };

    // ---- texts -----------------------------------------------------------
    void ecrit(int id, bool cadre = true, bool defil = true, int x = 8, int y = 152, int w = 304, int h = 80);
    void affiche(SDL_Surface* s, std::string t, int x, int y);
    void trouve(int id);
    int finTexte(int id);

    // ---- factories -------------------------------------------------------
    void ajoutePnj(int type, int x, int y, int msg);
    void ajoutePiege(int type, int x, int y, bool b = true);
    void ajouteEnnemi(int type, int x, int y, bool b = true);
    void ajouteCaisse(int type, int x, int y);
    void ajouteSnipe(int type, double x, double y, double dirx, double diry);
    void ajouteObjet(int type, int x, int y, int num = 0, int p = 0);
    void ajouteProjectile(int type, Direction dir, int x, int y, int v);

    // ---- world queries ---------------------------------------------------
    bool isMarchable(int x, int y, bool vide, bool eau, bool passe);
    bool isNotFull(int x, int y, int w, int h);
    bool isNotFull(int x, int y, int w, int h, bool vide, bool eau, bool passe);
    bool isGlace(int x, int y, int w, int h);
    bool isVide(int x, int y, int w, int h);
    bool isWater(int x, int y, int w, int h);
    bool isTaven(int x, int y, int w, int h);
    bool isPnj(int x, int y, int w, int h, int id);
    bool isEnnemi(int x, int y, int w, int h, int id, int type = 0);
    int nbEnnemis();
    Ennemi* existEnnemi(int type);
    void testTapis();
    void permuteBloc(int val);
    bool isRamassable(int x, int y, int gants);
    bool isVillage(int x, int y);

    // ---- lifting, carrying and pushing -------------------------------------
    void ramasse();
    int enleve();
    int pousse(int x, int y, Direction dir);
    void poule();

    // ---- zone change and teleport ------------------------------------------
    void finZone();
    void teleporte(int destination);

    // ---- step test and per-step rules --------------------------------------
    int verifZoneJoueur(int x, int y, int w, int h, int mode);
    int isDangereux(int x, int y);
    void ouvrePorteMaison(int x, int y);
    void ouvrePorteDonjon(int x, int y);
    void testInterrupteur(int x, int y);
    void testInterrupteurEtoile(int x, int y);
    void testTeleporteur(int x, int y);
    int testVillage(int x, int y);
    int testFin();
    void testRamasse(int x, int y, int w, int h);

    // ---- room events, walls, torches -------------------------------------
    void testAnim();
    int exploseMur(int x, int y);
    int casseBarriere(int x, int y, int type);
    int allumeTorche(int x, int y);
    int etteintTorche(int x, int y);
    // Water the ice freezes (the edge tiles included).
    static bool estGelable(int motif);

    // ---- combat and loot ---------------------------------------------------
    int testEpee(int x, int y, int w, int h, int type, int force, Direction direction);
    int tueEnnemi(int x, int y, int type, int force, Direction direction);
    int testDegat(int x, int y, int w, int h, int type, int force, Direction direction, int recul);
    int renvoieProj(int x, int y, Direction direction);
    int coupeBuisson(int x, int y, int type);
    int applatitBloc(int x, int y);
    // A peg the hammer drives in.
    static bool estPiquet(int motif);
    void donneObjet(Ennemi* ennemi);
    // A room whose fight wins a small key until flag (ligne, n) is set.
    static bool salleCle(int zone, int gauche, int haut, int& ligne, int& n);

    // ---- reading and chests ------------------------------------------------
    void lire();

  private:
    // Room events: the boss rooms (JeuAnim.cpp) and the door rules (JeuMurs.cpp).
    bool testSalleBoss();
    void testPortes();
    void ouvrePorte(int c, int r, int type);
    void fermePorteBoss(int x, int y, int tuile);

    void nouvellesListes();
    void supprimeListes();
    void libereAnciennesListes();
    // Whether an item dropped now would be of use to the hero.
    bool estUtile(int typeObjet);

    Audio* audio;
    Generique* generique;
    Keyboard* keyboard;
    int zone;
    bool stop;
    bool transition;
    bool menu;
    bool text;
    int vueHorz;
    int vueVert;
    int phg[2];
    int newZone;
    int newX;
    int newY;
    Monde* monde;
    Joueur* joueur;
    Texte* texte;
    Menu* menuPause;
    Statut* statut;
    Projectile* listeProjectiles;
    Objet* listeObjets;
    Caisse* listeCaisses;
    Ennemi* listeEnnemis;
    Ennemi* listePieges;
    Snipe* listeSnipes;
    Pnj* listePnjs;
    SDL_Surface* imageObjets;

    // Lists emptied while a frame is drawn (a zone change started from inside
    // a list walk) are kept here until the frame ends, so the walk that is
    // still running never touches freed nodes.
    bool enDessin;
    int vidages;
    std::vector<Listable*> anciennesListes;
};

#endif
