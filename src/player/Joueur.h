// The hero: every record of a saved game and his per-frame behaviour.
// (Stand-in: records are kept, the hero stands where he was placed.)
#ifndef JOUEUR_H
#define JOUEUR_H

#include "Personnage.h"

class Jeu;

enum Anim {
    animImmo, animMarche, animEpee, animSpin, animFlotte, animNage, animNoyade, animArc, animGrappin,
    animBombe, animBaguetteFeu, animBaguetteGlace, animLanterne, animMarteau, animMelodie, animPorte,
    animSouleve, animEffort, animPorteMarche, animLance, animTouche, animBoire, animTrouve, animChute,
    animMort
};

enum ObjetId {
    invArc, invGrappin, invBombes, invBaguetteFeu, invBaguetteGlace, invLanterne, invMarteau, invPalmes,
    invGants, invInutile9, invBottes, invCarte, invEncyclopedie, invTidewhistle, invMasque, NB_INVENTAIRE
};

enum CleId { cleCarte, cleBoussole, cleBoss, clePetite };

class Joueur : public Personnage {
  public:
    Joueur(Jeu* jeu, int slot);
    ~Joueur() override;

    void draw(SDL_Surface* screen);
    void drawBoire(SDL_Surface* screen);
    bool save();
    void revie();
    void restoreEmpl();
    void saveSemiEmpl();
    void savePrec();
    void visible();

    int moveX(int dx, int mode);
    int moveY(int dy, int mode);
    void moveX(int dx);
    void moveY(int dy);
    void testTapis();

    int getTypeAnim();
    void setTypeAnim(int t);
    int getCharge();
    void chargeSpin();
    void dechargeSpin();
    bool getImmo();
    void setImmo(bool b);
    void geler();
    void degeler();
    void bigPlouf();
    void antiPlouf();
    void mortel();

    bool getVrak();
    void setVrak(bool b);
    bool getVraktaven();
    int getVrakjauge();
    void setVrakjauge(int v);
    bool isLapin();
    void setLapin();

    void setVie(int v);
    int getRubis();
    int getRubisMax();
    int getFleche();
    int getFlecheMax();
    int getBombe();
    int getBombeMax();
    int getMagie();
    int getMagieMax();
    void setFleche(int f);
    void setBombe(int b);
    void setMagie(int m);
    void setFlecheMax(int f);
    void setBombeMax(int b);
    void setMagieMax(int m);
    void setBoostVie(int v);
    void setBoostMagie(int m);
    void setBoostRubis(int r);
    int getBoostVie();
    int getBoostMagie();
    int getSolde();
    void paye();
    int getEpee();
    void setEpee(int e);
    int getBouclier();
    int getTunique();
    void setBouclier(int b);
    void setTunique(int t);
    int getDefense();
    int getObjet();
    void setObjet(int o);
    int hasObjet(int o);
    void trouveObjet(int o, int niveau = 1);
    int hasBouteille(int b);
    void setBouteille(int b, int contenu);
    bool hasMelodie(int m);
    void setMelodie(int m, int etat);
    void setTrouve(int id);

    int getCoffre(int row, int n);
    void setCoffre(int row, int n, int v = 1);
    int getCle(int d, int j);
    void setCle(int d, int j, int v);
    int getCoeur(int i);
    void setCoeur(int i);
    bool hasCristal(int i);
    int nbCristaux();
    int getEnnemi(int type);
    void setEnnemi(int type);
    void setExplore(int d, int c, int r);
    int getExplore(int d, int c, int r);
    int getAvancement();
    void setAvancement(int a);
    int getTutoriel();
    void setTutoriel(int t);
    int getAsile();
    void setAsile(int a);
    void setRaplaplat();

  private:
    Jeu* gpJeu;
    int slot;
    int typeAnim;
    int charge;
    bool immo;
    bool vrak;
    bool vraktaven;
    int vrakjauge;
    bool lapin;
    int rubis, rubisMax, fleche, flecheMax, bombe, bombeMax, magie, magieMax;
    int boostVie, boostMagie, boostRubis;
    int epee, bouclier, tunique, objet;
    int objets[NB_INVENTAIRE];
    int bouteilles[3];
    int melodies[3];
    int trouve;
    int coffres[15][35];
    int cles[14][4];
    int coeurs[29];
    int cristaux[5];
    int ennemis[77];
    unsigned char explore[14][20][10];
    int avancement;
    int tutoriel;
    int asile;
    int raplaplat;
};

#endif
