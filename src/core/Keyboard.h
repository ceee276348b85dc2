// Input and the screen-mode machine: events and the key state once a frame,
// the cursors of the screens outside play, the volumes and the records.
#ifndef KEYBOARD_H
#define KEYBOARD_H

#include <SDL.h>

class Jeu;
class Carte;
class Encyclopedie;

enum Mode {
    modeJeu = 0, modeLogo = 2, modeTitre = 3, modeSelection = 4, modeOption = 6, modeCharger = 7,
    modeIntro = 8, modeEffacerSave = 9, modeDebut = 10, modeFin = 11, modeCarte = 12,
    modeEncyclopedie = 13, modeScore = 14, modeRecord = 15, modeEffacer = 16, modeAide1 = 17,
    modeAide2 = 18, modeRang = 19, modeTelep = 22
};

class Keyboard {
  public:
    Keyboard(Jeu* jeu, Carte* carte, Encyclopedie* encyclopedie, SDL_Surface* ecran, int mode);

    int gererClavier();
    int pollKey(SDL_Event event);
    void pollKeys(Uint8* keys);

    int getLigne();
    void setLigne(int l) { ligne = l; }   // the replay tool starts a game on a slot
    int getColonne();
    int getSave(int i);
    void setSave(int i, int v);
    int getLigneOption();
    int getVolume();
    int getVolson();
    int getLigneRecord();
    int getColonneRecord();
    int getTemps();
    void setTemps(int t);
    int getRang(int i);
    void setRang(int i);
    int getLigneVal();
    int getIntro();
    int getMode();
    void setMode(int m);
    Carte* getCarte();
    int getTelep();
    void setTelep(int t);

    void saveP();
    void loadP();
    void loadOldP();

  private:
    Jeu* jeu;
    Carte* carte;
    Encyclopedie* encyclopedie;
    int mode;
    SDL_Surface* ecran;
    int appui;
    int appuiObjet;
    int appuiPorte;
    int appuiEpee;
    int appuiChoix;
    int appuiCarte;
    int appuiEncyclo;
    int appuiMasque;
    int appuiRetour;
    int ligne;
    int colonne;
    int save[3];
    int ligneOption;
    int volume;
    int volson;
    int ligneRecord;
    int colonneRecord;
    int temps;
    int rang[6];
    int ligneVal;
    int intro;
    int telep;
    SDL_Event event;
    Uint8* keys;
};

#endif
