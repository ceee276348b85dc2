// Input and the screen-mode machine: events and the key state once a frame,
// the cursors of the screens outside play, the volumes and the records.
#ifndef KEYBOARD_H
#define KEYBOARD_H

#include <SDL.h>

// Turns the keyboard state into moves between screens and into the hero's actions. The current
// mode decides who reads the keys: outside play, ecranDe finds the row for the mode and its action
// runs; in play, pollKeysJeu runs the jeu* controls in a fixed order. Actions change mode
// themselves and call the matching init of the screen they open. The cursors, volumes and records
// live here as plain integers, and saveP and loadP carry the volumes and records to and from the
// options file.
class Jeu;
class Carte;
class Encyclopedie;

// Values 20 and 21 are taken although they have no name: ecranRecord sets modeRang + ligneRecord
// for rows 0 to 2, giving 19, 20 and 21. A new mode must not reuse them.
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
    // One screen outside play: the keys it reads (their release frees the
    // shared latch) and its action, which answers whether it fired.
    struct Ecran {
        int mode;
        int touches;
        bool (Keyboard::*action)(Uint8* keys);
    };
    // Answers null for a mode that has no row, such as modeJeu, so the result must be tested
    // before use.
    static const Ecran* ecranDe(int mode);
    static bool tient(Uint8* keys, int touches);
    static int boucle(int v, int max);
    void son(int id);
    bool curseur(Uint8* keys, int& valeur, int max);
    bool bascule(Uint8* keys, int& valeur);

    bool ecranLogo(Uint8* keys);
    bool ecranTitre(Uint8* keys);
    bool ecranSelection(Uint8* keys);
    bool ecranOption(Uint8* keys);
    bool ecranCharger(Uint8* keys);
    bool ecranIntro(Uint8* keys);
    bool ecranEffacerSave(Uint8* keys);
    bool ecranDebut(Uint8* keys);
    bool ecranFin(Uint8* keys);
    bool ecranCarte(Uint8* keys);
    bool ecranEncyclopedie(Uint8* keys);
    bool ecranScore(Uint8* keys);
    bool ecranRecord(Uint8* keys);
    bool ecranEffacer(Uint8* keys);
    bool pageAide(Uint8* keys, SDLKey tourne, int autre);
    bool ecranAide1(Uint8* keys);
    bool ecranAide2(Uint8* keys);
    bool ecranRang(Uint8* keys);
    bool ecranTelep(Uint8* keys);

    // The controls in play, in the order they run each frame.
    void pollKeysJeu(Uint8* keys);
    void jeuConfirme(Uint8* keys);
    void jeuChoix(Uint8* keys);
    bool jeuDeplace(Uint8* keys);
    void jeuRegarde(Uint8* keys);
    void jeuMarche(bool bouge);
    void jeuEpee(Uint8* keys);
    void jeuCurseurMenu(Uint8* keys);
    void jeuObjet(Uint8* keys);
    void jeuPorte(Uint8* keys);
    void jeuLire(Uint8* keys);
    void jeuCarte(Uint8* keys);
    void jeuEncyclopedie(Uint8* keys);
    void jeuMasque(Uint8* keys);
    void jeuRetour(Uint8* keys);
    void changeForme(bool choisitMasque);
    // Clears the latch but never sets it; the caller does that at the point where the press counts
    // as used. jeuCarte sets it only after opening the map, so a refused Space is tried again each
    // frame while held.
    static bool nouvellePression(bool tenue, int& latch);

    Jeu* jeu;
    Carte* carte;
    Encyclopedie* encyclopedie;
    int mode;
    SDL_Surface* ecran;
    // Shared by the screens outside play and, in play, by Return and the pause menu's cursor.
    int appui;
    int appuiObjet;
    int appuiPorte;
    int appuiEpee;
    int appuiChoix;
    int appuiCarte;
    int appuiEncyclo;
    int appuiMasque;
    int appuiRetour;
    // Row of the selection screen, 0 to 3: rows 0 to 2 are save slots, row 3 holds options and
    // records. Slot numbers passed to the game are ligne + 1.
    int ligne;
    int colonne;
    int save[3];
    int ligneOption;
    int volume;
    int volson;
    int ligneRecord;
    int colonneRecord;
    int temps;
    // Entries 0 to 2 come from the earlier game's file through loadOldP; entries 3 to 5 are this
    // game's own, the ones saveP writes.
    int rang[6];
    // Shared by the load menu (0 to 2) and the YES/NO questions (0 is YES, 1 is NO).
    int ligneVal;
    int intro;
    int telep;
    SDL_Event event;
    Uint8* keys;
};

#endif
