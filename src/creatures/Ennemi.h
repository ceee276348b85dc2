// Enemies, traps and bosses. One class for every hostile thing; its type
// number picks the row of the type table (EnnemiTypes.cpp) and the per-type
// rules of damage (EnnemiDegats.cpp), movement (EnnemiIA.cpp), shots and
// special moves (EnnemiTirs.cpp) and drawing (EnnemiDessin.cpp).
#ifndef ENNEMI_H
#define ENNEMI_H

#include "Attaques.h"
#include "Personnage.h"

class Jeu;

class Ennemi : public Personnage {
  public:
    Ennemi(Jeu* jeu, int ennId, int x, int y, bool flag);
    ~Ennemi() override;

    // ---- set-up and accessors ---------------------------------------------
    void init();
    void revie();   // this enemy and every one behind it
    bool isBoss();
    int getEnnId();
    Ennemi* getSuivant();
    ZoneRect* getZonesVulnerables();
    ZoneRect* getZonesAttaque();
    int getEffet(int i);
    int getObjets(int i);
    // The sword boss's strike (type 75) facing d: its box at strike frame
    // `etat` (1 on; none, w 0, past its last box) and the frame that ends it.
    static SDL_Rect boiteCoup(Direction d, int etat);
    static int finCoup(Direction d);

    // ---- damage and states ------------------------------------------------
    void setVie(int v);
    void gele();
    void degele();
    void mort();
    void enerve();
    void permute(int s);   // this enemy and every one behind it
    void reveil();

    // ---- behaviour and movement -------------------------------------------
    void IA();
    void moveX(int i);
    void moveY(int i);
    void moveX(int i, bool vide, bool eau, bool passe);
    void moveY(int i, bool vide, bool eau, bool passe);
    bool distance();
    void bouge();
    void regard();
    void attend();
    void deplace();
    void hautbas();
    void pousse(Direction d);
    void testTapis();   // this enemy only

    // ---- shots and special moves ------------------------------------------
    void tire();
    void snipe();
    void renfort();
    void special();
    void ajuste();
    void capture();
    // The velocity of a shot aimed along (dX, dY): about 3.46 pixels a frame
    // along the line, each component kept within 4.
    static void visee(double dX, double dY, double& vx, double& vy);

    // ---- drawing ------------------------------------------------------------
    void draw(SDL_Surface* ecran);          // this enemy and every one behind it
    void drawSpecial(SDL_Surface* ecran);   // the traps' ground layer, likewise
    void drawArme(SDL_Surface* ecran);

  private:
    friend struct SondeEnnemi;   // lets the tests read and set the per-type state

    // Followers of a boss: the n-th enemy behind this one, null past the end.
    Ennemi* suivantNo(int n);
    void fumee(Direction d);     // the death smoke at the centre
    void reactions(int r);       // every entry of effets
    bool dessineUn(SDL_Surface* ecran);   // false: the walk ends here
    void jauge();
    int ligne();
    void reglesDessin(SDL_Surface* ecran, SDL_Rect& src, SDL_Rect& dst);
    void mursMobiles(SDL_Surface* ecran, SDL_Rect& src, SDL_Rect& dst);
    void bossEpee(SDL_Rect& src, SDL_Rect& dst);
    void horloge();
    void evenementsImage();
    void evenementsPas();
    void gifle();
    void tombeTrou();
    void blit(SDL_Surface* ecran, const SDL_Rect& src, const SDL_Rect& dst);

    Jeu* jeu;
    int ennId;
    int delaiAnim;
    int maxInvincible;
    int vol;
    int nage;
    int passeMuraille;
    int portee;
    int modeIA;
    int vitesse;
    int force;
    int recul;
    int gel;
    int dureeGel;
    int disposition;
    ZoneRect* zonesAttaque;
    ZoneRect* zonesVulnerables;
    bool imagePropre;
    bool arme;
    int etat;
    int etat2;
    int typeDegat;
    int reculJoueur;
    int effets[nbTypesAttaque];
    int objets[3];
    bool flag;   // given by the callers, read by nothing
};

#endif
