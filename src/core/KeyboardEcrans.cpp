// The screens outside play: one row per screen mode. Every screen shares the
// latch `appui`: a row acts only while it is clear, and it is cleared in a
// frame in which none of the row's keys is held, so a key held across a
// screen change never confirms the next screen.
#include <cstdio>
#include <string>

#include "Audio.h"
#include "Carte.h"
#include "Encyclopedie.h"
#include "Generique.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "Plateforme.h"
#include "Texte.h"

namespace {
// Key groups a screen reads.
enum {
    // Bits, so that a row of the table can join with | the keys its screen reads.
    tRetour = 1, tHaut = 2, tBas = 4, tGauche = 8, tDroite = 16, tChiffres = 32,
    tFleches = tHaut | tBas | tGauche | tDroite,
    tVertical = tRetour | tHaut | tBas
};

// The destination digit held on either row, the highest one winning; 0 for none.
int chiffreTenu(Uint8* k) {
    int d = 0;
    // The loop goes on after a hit, so 3 and 7 held together give 7. The 0 keys are not read,
    // which leaves 0 free to mean none.
    for (int i = 1; i <= 9; i++)
        if (k[SDLK_0 + i] || k[SDLK_KP1 + i - 1]) d = i;
    return d;
}

// Each track is started by the row that leads to its screen: ecranLogo starts the title's. The
// rows that go back to the selection start none.
const int musiqueTitre = 80;
const int musiqueSelection = 90;
const int musiqueIntro = 100;
}  // namespace

// The table is static, so the pointer stays good after the return. A mode with no row, such as
// modeJeu, gives nullptr.
const Keyboard::Ecran* Keyboard::ecranDe(int m) {
    // A key that a handler acts on must be in its row's mask: left out, it would not hold the
    // latch, and one long press would act again and again.
    static const Ecran ecrans[] = {
        {modeLogo, tRetour, &Keyboard::ecranLogo},
        {modeTitre, tRetour, &Keyboard::ecranTitre},
        {modeSelection, tRetour | tFleches, &Keyboard::ecranSelection},
        {modeOption, tRetour | tFleches, &Keyboard::ecranOption},
        {modeCharger, tVertical, &Keyboard::ecranCharger},
        {modeIntro, tRetour, &Keyboard::ecranIntro},
        {modeEffacerSave, tVertical, &Keyboard::ecranEffacerSave},
        {modeDebut, tRetour, &Keyboard::ecranDebut},
        {modeFin, tRetour, &Keyboard::ecranFin},
        {modeCarte, tVertical, &Keyboard::ecranCarte},
        {modeEncyclopedie, tRetour | tGauche | tDroite, &Keyboard::ecranEncyclopedie},
        {modeScore, tRetour, &Keyboard::ecranScore},
        {modeRecord, tRetour | tFleches, &Keyboard::ecranRecord},
        {modeEffacer, tVertical, &Keyboard::ecranEffacer},
        {modeAide1, tRetour | tDroite, &Keyboard::ecranAide1},
        {modeAide2, tRetour | tGauche, &Keyboard::ecranAide2},
        {modeRang, tRetour, &Keyboard::ecranRang},
        {modeRang + 1, tRetour, &Keyboard::ecranRang},
        {modeRang + 2, tRetour, &Keyboard::ecranRang},
        {modeTelep, tRetour | tGauche | tDroite | tChiffres, &Keyboard::ecranTelep},
    };
    for (const Ecran& e : ecrans)
        if (e.mode == m) return &e;
    return nullptr;
}

bool Keyboard::tient(Uint8* k, int touches) {
    return ((touches & tRetour) && k[SDLK_RETURN]) || ((touches & tHaut) && k[SDLK_UP]) ||
           ((touches & tBas) && k[SDLK_DOWN]) || ((touches & tGauche) && k[SDLK_LEFT]) ||
           ((touches & tDroite) && k[SDLK_RIGHT]) || ((touches & tChiffres) && chiffreTenu(k));
}

// Cursors wrap: below 0 gives max, above max gives 0.
int Keyboard::boucle(int v, int max) { return v < 0 ? max : (v > max ? 0 : v); }

// Up and Down move a wrapping cursor over 0..max.
bool Keyboard::curseur(Uint8* k, int& valeur, int max) {
    // Up wins when both are held. With max 3, Up from 0 gives -1, wrapped to 3, and Down from 3
    // gives 4, wrapped to 0.
    if (k[SDLK_UP]) valeur = boucle(valeur - 1, max);
    else if (k[SDLK_DOWN]) valeur = boucle(valeur + 1, max);
    else return false;
    son(sonMenu3);
    return true;
}

// Up or Down flips a YES/NO choice.
bool Keyboard::bascule(Uint8* k, int& valeur) {
    if (!k[SDLK_UP] && !k[SDLK_DOWN]) return false;
    // Needs a value of 0 or 1; in both erase screens 0 is YES and 1 is NO.
    valeur = 1 - valeur;
    son(sonMenu3);
    return true;
}

bool Keyboard::ecranLogo(Uint8* k) {
    if (!k[SDLK_RETURN]) return false;
    mode = modeTitre;
    jeu->getGenerique()->initTitre();
    son(sonMenu1);
    jeu->getAudio()->playMusic(musiqueTitre);
    return true;
}

bool Keyboard::ecranTitre(Uint8* k) {
    if (!k[SDLK_RETURN]) return false;
    mode = modeSelection;
    colonne = 0;
    jeu->getGenerique()->initSelection();
    son(sonMenu1);
    jeu->getAudio()->playMusic(musiqueSelection);
    return true;
}

bool Keyboard::ecranSelection(Uint8* k) {
    Generique* g = jeu->getGenerique();
    if (k[SDLK_RETURN]) {
        // The test on ligne comes first, so save is not indexed with the bottom row, 3. A slot
        // whose save is set goes to its menu, another to the intro.
        if (ligne < 3 && save[ligne]) {
            mode = modeCharger;
            ligneVal = 0;
            g->initCharger();
        } else if (ligne < 3) {
            mode = modeIntro;
            intro = 0;
            g->initIntro();
            jeu->getAudio()->playMusic(musiqueIntro);
        } else if (colonne == 0) {
            mode = modeOption;
            // Row 2 is the one that leaves, so a second Return goes straight back.
            ligneOption = 2;
            g->initOption();
        } else {
            mode = modeRecord;
            // Row 3, column 0 is the way back; the erase choice is in column 1.
            ligneRecord = 3;
            colonneRecord = 0;
            g->initRecord();
        }
        son(sonMenu1);
        return true;
    }
    if (curseur(k, ligne, 3)) {
        // The column counts on row 3 alone; clearing it here makes the cursor come back there on
        // the options side.
        if (ligne != 3) colonne = 0;
        return true;
    }
    if (ligne != 3) return false;
    if (k[SDLK_LEFT]) colonne = boucle(colonne - 1, 1);
    else if (k[SDLK_RIGHT]) colonne = boucle(colonne + 1, 1);
    else return false;
    son(sonMenu3);
    return true;
}

bool Keyboard::ecranOption(Uint8* k) {
    // On a volume row Return does nothing and the arrows are still read. The file is written here,
    // on leaving, not at each step.
    if (k[SDLK_RETURN] && ligneOption == 2) {
        mode = modeSelection;
        jeu->getGenerique()->initSelection();
        son(sonMenu2);
        saveP();
        return true;
    }
    if (curseur(k, ligneOption, 2)) return true;
    int pas = k[SDLK_LEFT] ? -8 : (k[SDLK_RIGHT] ? 8 : 0);
    if (pas == 0 || ligneOption == 2) return false;
    // Each step is bounded on its own side only: a value above 64 from an
    // edited file goes down 8 at a time with Left, and to 64 with Right. The
    // sum is taken wide, so a value near the int limits steps to its bound.
    int& v = ligneOption == 0 ? volume : volson;
    // From 60, Right makes 68, cut to 64; from 5, Left makes -3, cut to 0; from 100, Left makes
    // 92, kept as it is.
    long long n = (long long)v + pas;
    if (pas < 0 && n < 0) n = 0;
    if (pas > 0 && n > 64) n = 64;
    v = (int)n;
    if (ligneOption == 0) jeu->getAudio()->setVolume(volume);
    else jeu->getAudio()->setVolson(volson);
    son(sonMenu3);
    return true;
}

bool Keyboard::ecranCharger(Uint8* k) {
    if (!k[SDLK_RETURN]) return curseur(k, ligneVal, 2);
    if (ligneVal == 0) {
        mode = modeJeu;
        // Rows 0 to 2 stand for slots 1 to 3, as in the file name built by ecranEffacerSave.
        jeu->init(ligne + 1);
    } else if (ligneVal == 1) {
        // The YES/NO cursor starts on NO: ligneVal stays 1.
        mode = modeEffacerSave;
        jeu->getGenerique()->initEffacer();
        son(sonMenu1);
    } else {
        mode = modeSelection;
        jeu->getGenerique()->initSelection();
        son(sonMenu2);
    }
    return true;
}

bool Keyboard::ecranIntro(Uint8* k) {
    if (!k[SDLK_RETURN]) return false;
    Texte* t = jeu->getTexte();
    // Read before suite(), so that intro moves on only when the call changed the text, not when it
    // stayed on the same id.
    int avant = t->getId();
    if (t->suite() == 0) {
        mode = modeDebut;
        jeu->getGenerique()->initNuit();
        jeu->getAudio()->stopMusic();
    } else if (t->getId() != avant) {
        intro++;
    }
    return true;
}

// Acts on ligne, still the slot picked on the selection screen: row 1 removes data/save/ryn2.dat.
// NO goes back to the slot's menu with ligneVal still 1, so the cursor stands on erasing again.
bool Keyboard::ecranEffacerSave(Uint8* k) {
    if (!k[SDLK_RETURN]) return bascule(k, ligneVal);
    if (ligneVal == 0) {
        // The slot comes from the cursor alone; a missing file is fine.
        if (ligne >= 0 && ligne < 3) std::remove(("data/save/ryn" + std::to_string(ligne + 1) + ".dat").c_str());
        mode = modeSelection;
        jeu->getGenerique()->initSelection();
        son(sonMenu2);
    } else {
        mode = modeCharger;
        jeu->getGenerique()->initCharger();
        son(sonMenu1);
    }
    return true;
}

bool Keyboard::ecranDebut(Uint8* k) {
    if (!k[SDLK_RETURN]) return false;
    if (jeu->getText()) jeu->setText(jeu->getTexte()->suite());
    // Tested again after the update: the press that ends the last text also starts play, as does a
    // first press with no text open. Text 408 is opened after init, once the slot has been
    // started.
    if (!jeu->getText()) {
        son(sonTimewarp);
        plateforme::delai(2500);
        mode = modeJeu;
        jeu->init(ligne + 1);
        jeu->ecrit(408, true, true, 8, 152, 304, 80);
    }
    return true;
}

// Return moves the text on and keeps what suite() gives; the row itself does not change mode.
bool Keyboard::ecranFin(Uint8* k) {
    if (!k[SDLK_RETURN]) return false;
    jeu->setText(jeu->getTexte()->suite());
    return true;
}

bool Keyboard::ecranCarte(Uint8* k) {
    if (k[SDLK_RETURN]) {
        mode = modeJeu;
        son(sonMenu2);
    } else if (k[SDLK_UP]) {
        carte->moveLevel(nord);
    } else if (k[SDLK_DOWN]) {
        carte->moveLevel(sud);
    } else {
        return false;
    }
    return true;
}

bool Keyboard::ecranEncyclopedie(Uint8* k) {
    if (k[SDLK_RETURN]) {
        mode = modeJeu;
        son(sonMenu2);
    } else if (k[SDLK_LEFT]) {
        son(sonMenu3);
        encyclopedie->moveL();
    } else if (k[SDLK_RIGHT]) {
        son(sonMenu3);
        encyclopedie->moveR();
    } else {
        return false;
    }
    return true;
}

bool Keyboard::ecranScore(Uint8* k) {
    if (!k[SDLK_RETURN]) return false;
    mode = modeLogo;
    son(sonMenu1);
    jeu->getGenerique()->initLogo();
    return true;
}

bool Keyboard::ecranRecord(Uint8* k) {
    Generique* g = jeu->getGenerique();
    if (k[SDLK_RETURN]) {
        if (ligneRecord < 3) {
            // Rows 0 to 2 give modeRang to modeRang + 2, so these three values must stay
            // consecutive and clear of other modes.
            mode = modeRang + ligneRecord;
            g->initRang(ligneRecord);
            son(sonMenu1);
        } else if (colonneRecord == 1) {
            mode = modeEffacer;
            // Starts on NO, so a second Return erases nothing. ligneVal is shared with the slot
            // menu and must be set here.
            ligneVal = 1;
            g->initEffacer();
            son(sonMenu1);
        } else {
            mode = modeSelection;
            g->initSelection();
            son(sonMenu2);
        }
        return true;
    }
    if (curseur(k, ligneRecord, 3)) {
        colonneRecord = 0;
        return true;
    }
    if (ligneRecord != 3 || (!k[SDLK_LEFT] && !k[SDLK_RIGHT])) return false;
    colonneRecord = 1 - colonneRecord;
    son(sonMenu3);
    return true;
}

// YES clears the best time and rank flags 3 to 5, the ones saveP writes; flags 0 to 2 stay. The
// records cursor is not touched, so it comes back on the erase choice.
bool Keyboard::ecranEffacer(Uint8* k) {
    if (!k[SDLK_RETURN]) return bascule(k, ligneVal);
    mode = modeRecord;
    if (ligneVal == 0) {
        son(sonMenu2);
        temps = 0;
        rang[3] = rang[4] = rang[5] = 0;
        saveP();
    } else {
        son(sonMenu1);
    }
    jeu->getGenerique()->initRecord();
    return true;
}

// Return goes back to play; the other key turns to the other help page.
bool Keyboard::pageAide(Uint8* k, SDLKey tourne, int autre) {
    if (k[SDLK_RETURN]) {
        mode = modeJeu;
        son(sonMenu2);
        return true;
    }
    if (!k[tourne]) return false;
    mode = autre;
    if (autre == modeAide1) jeu->getGenerique()->initAide1();
    else jeu->getGenerique()->initAide2();
    son(sonMenu3);
    return true;
}

bool Keyboard::ecranAide1(Uint8* k) { return pageAide(k, SDLK_RIGHT, modeAide2); }
bool Keyboard::ecranAide2(Uint8* k) { return pageAide(k, SDLK_LEFT, modeAide1); }

// Serves the three rank modes alike; ligneRecord is not touched, so the cursor comes back on the
// rank just seen.
bool Keyboard::ecranRang(Uint8* k) {
    if (!k[SDLK_RETURN]) return false;
    mode = modeRecord;
    jeu->getGenerique()->initRecord();
    son(sonMenu2);
    return true;
}

bool Keyboard::ecranTelep(Uint8* k) {
    if (k[SDLK_RETURN]) {
        mode = modeJeu;
        son(sonTimewarp);
        plateforme::delai(2500);
        jeu->teleporte(telep);
        return true;
    }
    // telep runs from 0 to 8: Left from 0 gives 8, and key 5 gives 4. An arrow wins over a digit
    // held with it.
    if (k[SDLK_LEFT]) telep = boucle(telep - 1, 8);
    else if (k[SDLK_RIGHT]) telep = boucle(telep + 1, 8);
    else if (int d = chiffreTenu(k)) telep = d - 1;
    else return false;
    son(sonMenu3);
    return true;
}
