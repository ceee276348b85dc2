// The hero, Taven, and at the same time every record of one save slot. His
// methods are spread over files named by concern: Joueur.cpp (records),
// JoueurSauvegarde.cpp (the slot file), JoueurFormes.cpp (equipment and
// forms), JoueurAnimation.cpp (the frame and the animation states),
// JoueurDeplacement.cpp (movement), JoueurSprites.cpp (drawers),
// JoueurEpee.cpp (sword and spin), JoueurTrouve.cpp (found-item pose) and
// JoueurObjets.cpp (item use).
#ifndef JOUEUR_H
#define JOUEUR_H

#include <string>

#include "Personnage.h"

class Jeu;
class Bouclier;

enum Anim {
    animImmo, animMarche, animEpee, animSpin, animNage, animArc, animGrappin, animBombe, animBaguetteFeu,
    animBaguetteGlace, animLanterne, animMarteau, animMelodie, animBoire, animNoyade, animFlotte, animEffort,
    animSouleve, animPorte, animPorteMarche, animTouche, animLance, animPousse, animChute, animMort, NB_ANIMS
};

enum ObjetId {
    invArc, invGrappin, invBombes, invBaguetteFeu, invBaguetteGlace, invLanterne, invMarteau, invPalmes,
    invGants, invInutile9, invBottes, invCarte, invEncyclopedie, invTidewhistle, invMasque, NB_INVENTAIRE
};

enum CleId { cleCarte, cleBoussole, cleBoss, clePetite };

class Joueur : public Personnage {
  public:
    // Size of a save slot file.
    static constexpr int tailleSauvegarde = 14167;

    // An attack box or a picture cell, relative to the hero's corner.
    struct Boite {
        int x, y, w, h;
    };
    // One square of the spin: its cell in the spin sheet, where it goes and
    // the direction it strikes with.
    struct Carre {
        int sx, sy, w, h, dx, dy;
        Direction vue;
    };
    // The icon held up in the found-item pose.
    struct Icone {
        int ligne;     // body row in the hero sheet (24 or 48)
        bool montre;   // false: no icon
        int sx, sy, w, h, dx;
    };

    // What the slot file holds, in its order (defined with the file code).
    struct Enregistrement;

    Joueur(Jeu* jeu, int numSave);
    ~Joueur() override;

    // ---- frame and drawing ------------------------------------------------
    void draw(SDL_Surface* ecran);
    void draw2(int x, int y, SDL_Surface* ecran);   // portrait of the pause menu
    void drawImmoMarche(SDL_Surface* ecran);
    void drawPousse(SDL_Surface* ecran);
    void drawTouche(SDL_Surface* ecran);
    void drawSouleve(SDL_Surface* ecran);
    void drawFlotte(SDL_Surface* ecran);
    void drawMort(SDL_Surface* ecran);
    void drawChute(SDL_Surface* ecran);
    void drawArc(SDL_Surface* ecran);
    void drawGrappin(SDL_Surface* ecran);
    void drawBaguette(SDL_Surface* ecran);
    void drawEpee(SDL_Surface* ecran);
    void collisionEpee();
    void drawCharge(SDL_Surface* ecran);
    void drawSpin(SDL_Surface* ecran);
    void drawTrouve(SDL_Surface* ecran);
    void drawBoire(SDL_Surface* ecran);

    // ---- save slot ----------------------------------------------------------
    // Writes the slot through a temporary file; false (and one line on
    // stderr) when it failed, the previous file then being untouched.
    bool save();
    void load();
    bool getLoader();

    // ---- places -------------------------------------------------------------
    void revie();
    void restoreEmpl();
    void saveSemiEmpl();
    void savePrec();
    void visible();
    void nonvisible();

    // ---- movement -----------------------------------------------------------
    int moveX(int dx, int mode);
    int moveY(int dy, int mode);
    void moveX(int dx);
    void moveY(int dy);
    void testTapis();
    void glisser();
    void bigPlouf();
    void antiPlouf();
    bool verifZone();

    // ---- animation state ----------------------------------------------------
    int getTypeAnim();
    void setTypeAnim(int n);
    void lance(int v);
    int getCharge();
    void chargeSpin();
    void dechargeSpin();
    bool getImmo();
    void setImmo(bool b);
    void geler();
    void degeler();
    int getGel();
    void mortel();

    // ---- forms ----------------------------------------------------------------
    bool getVrak();
    void setVrak(bool b);
    bool getVraktaven();
    int getVrakjauge();
    void setVrakjauge(int n);
    int getVrakmax();
    void setVrakmax(int n);
    bool isLapin();
    void setLapin();

    // ---- life, stocks and equipment -------------------------------------------
    void setVie(int n);
    int getRubis();
    int getRubisMax();
    int getFleche();
    int getFlecheMax();
    int getBombe();
    int getBombeMax();
    int getMagie();
    int getMagieMax();
    void setRubis(int n);
    void setFleche(int n);
    void setBombe(int n);
    void setMagie(int n);
    void setFlecheMax(int n);
    void setBombeMax(int n);
    void setMagieMax(int n);
    void setBoostVie(int n);
    void setBoostMagie(int n);
    void setBoostRubis(int n);
    int getBoostVie();
    int getBoostMagie();
    int getBoostRubis();
    int getSolde();
    void paye();
    int getEpee();
    void setEpee(int n);
    int getBouclier();
    int getTunique();
    void setBouclier(int n);
    void setTunique(int n);
    int getDefense();
    int getForce();
    int getObjet();
    void setObjet(int i);
    int hasObjet(int i);
    void trouveObjet(int i, int n = 1);
    int hasBouteille(int i);
    void setBouteille(int i, int c);
    bool hasMelodie(int i);
    void setMelodie(int i, int e);
    void setTrouve(int t);

    // ---- records of the slot ------------------------------------------------
    int getCoffre(int r, int n);
    void setCoffre(int r, int n, int v = 1);
    int getCle(int d, int j);
    int getCle();
    void setCle(int d, int j, int v);
    int getCoeur(int i);
    void setCoeur(int i);
    int nbQuarts();
    bool hasCristal(int i);
    void setCristal(int i);
    int nbCristaux();
    int getEnnemi(int i);
    void setEnnemi(int i);
    int nbEnnemis();
    void setExplore(int d, int c, int r);
    int getExplore(int d, int c, int r);
    int getAvancement();
    void setAvancement(int n);
    int getTutoriel();
    void setTutoriel(int n);
    int getAsile();
    void setAsile(int n);
    int getRaplaplat();
    void setRaplaplat();
    int getMort();
    int getTemps(int i);

    // ---- tables read by the drawers (also checked by the tests) -------------
    // Slash box of frame f for facing d; empty outside frames 0..4.
    static Boite boiteEpee(Direction d, int f, bool longue);
    // Held blade while charging: where it is drawn and tested.
    static Boite lameTenue(Direction d, bool longue, bool bouge);
    // The tested squares of spin frame f (at most 4); returns their number.
    static int carresSpin(int f, Direction d, Carre* carres);
    // The square of frame f that strikes nothing; false when there is none.
    static bool carreDecor(int f, Direction d, Carre& carre);
    // Icon and body row of the found-item pose for a text.
    static Icone iconeTrouve(int texteId, int zone, int epee);
    // Where a fall into a hole leads: false when it only hurts.
    static bool chuteVers(int zone, int x, int y, int gauche, int haut, int& zoneCible, int& xCible, int& yCible);

  private:
    // records and helpers
    void calculDef();
    int tempsTotal();
    void son(int id);
    void resetHistorique();
    std::string chemin();
    void remplit(Enregistrement& e);
    void applique(const Enregistrement& e);

    // frame
    void scene(SDL_Surface* ecran);
    void dessine(SDL_Surface* ecran);
    void tique();
    void finNoyade();
    void finChute();
    bool peutPousser(int mode);
    int pasTeste(int dx, int dy, int mode);
    void reprend();
    int surTapis(int code);

    // drawing helpers
    static void colle(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int x, int y);
    int ecranX();
    int ecranY();
    void dessineBouclier(SDL_Surface* ecran, int x, int y, int w, int h, int colonne, Direction vue);
    void lame(SDL_Surface* ecran, int i, int j, int dx, int dy);

    // item use and melodies
    void tireFleche();
    void tireMagie();
    void tireGrappin();
    void poseBombe();
    void tireLanterne();
    void boit();
    void verifObjets();
    void joueMelodie(int m);
    void debout();

    int numSave;
    int tempsSauve;
    int xSemi;
    int ySemi;
    Direction dirSemi;
    int magie;
    int magieMax;
    int typeAnim;
    int animMin;
    int fleche;
    int bombe;
    int rubis;
    int objetCourant;
    Bouclier* sprBouclier;
    int bouclier;
    int tunique;
    int epee;
    Jeu* jeu;
    int charge;
    int flecheMax;
    int bombeMax;
    int rubisMax;
    bool lapin;
    bool vraktaven;
    bool vrak;
    int vrakjauge;
    int vrakmax;
    int plouf;
    int mort;
    int objetPorte;
    int boostVie;
    int boostMagie;
    int boostRubis;
    int pousse;
    int trouve;
    int avancement;
    int tutoriel;
    bool invisible;
    int dirGlisse;
    int dirElan;
    int elan;
    int elanReste;
    int pas;
    int xAvant;
    int yAvant;
    bool immo;
    bool loader;
    int dejaPaye;
    int raplaplat;
    int asile;
    int gel;
    int defense;
    int coeur[29];
    int cristal[5];
    int objet[NB_INVENTAIRE];
    int bouteille[3];
    int melodie[3];
    int ennemi[77];
    int cle[14][4];
    int coffre[15][35];
    unsigned char explore[14][20][10];
    int xPrec[8];
    int yPrec[8];
    SDL_Surface* imageScene;
    SDL_Surface* imageEpee;
    SDL_Surface* imageSpin;
    SDL_Surface* imageObjets;
    Uint32 debutSession;
};

#endif
