// The controls in play, read from the key state once a frame in a fixed
// order. Each action that fires once per press has its own latch, set when it
// fires and cleared in a frame in which its key is up.
#include "Audio.h"
#include "Carte.h"
#include "Encyclopedie.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Plateforme.h"
#include "Texte.h"

namespace {
struct Groupe {
    int premier, dernier;
};

// Questions whose answers are listed one under the other (Up and Down).
const Groupe questionsMenu[] = {
    {17, 18}, {19, 21}, {22, 25}, {26, 27}, {28, 29}, {30, 32}, {33, 35}, {199, 200}, {215, 217}, {328, 330},
};
// Yes/no questions (Left and Right).
const Groupe questionsOuiNon[] = {
    {41, 42}, {76, 77}, {233, 234}, {292, 293}, {300, 301}, {310, 311}, {313, 314}, {316, 317},
    {318, 319}, {321, 322}, {323, 324}, {331, 332}, {333, 334}, {360, 361}, {369, 370},
};

template <int N>
const Groupe* groupeDe(const Groupe (&groupes)[N], int id) {
    for (const Groupe& g : groupes)
        if (id >= g.premier && id <= g.dernier) return &g;
    return nullptr;
}

// What the Left Shift key does with each item slot of the first row and a half.
struct UsageObjet {
    int objet;       // inventory item that must be owned
    bool bombe;      // needs a bomb
    bool magie;      // needs magic
    int anim;        // state the hero takes
    int texte;       // text opened after, 0 for none
};
const UsageObjet usages[8] = {
    {invArc, false, false, animArc, 0},
    {invGrappin, false, false, animGrappin, 0},
    {invBombes, true, false, animBombe, 0},
    {invBaguetteFeu, false, false, animBaguetteFeu, 0},
    {invBaguetteGlace, false, false, animBaguetteGlace, 0},
    {invLanterne, false, true, animLanterne, 0},
    {invMarteau, false, false, animMarteau, 0},
    {invTidewhistle, false, false, animMelodie, 16},  // the melody question
};
const int slotMasque = 8;
const int premierSlotBouteille = 9;
const int texteMasqueVillage = 128;

bool debout(int a) { return a == animImmo || a == animMarche; }
bool porte(int a) { return a == animPorte || a == animPorteMarche; }

bool fleche(Uint8* k) { return k[SDLK_UP] || k[SDLK_DOWN] || k[SDLK_LEFT] || k[SDLK_RIGHT]; }

// The look-around offset comes back by 4 pixels a frame.
int rapproche(int v) {
    if (v > 0) return v < 4 ? 0 : v - 4;
    if (v < 0) return v > -4 ? 0 : v + 4;
    return v;
}
}  // namespace

// A latched key: clears its latch when up, and answers whether it is held
// with the latch still clear.
bool Keyboard::nouvellePression(bool tenue, int& latch) {
    if (!tenue) latch = 0;
    return tenue && !latch;
}

void Keyboard::pollKeysJeu(Uint8* k) {
    jeuConfirme(k);
    jeuChoix(k);
    bool bouge = jeuDeplace(k);
    jeuRegarde(k);
    jeuMarche(bouge);
    jeuEpee(k);
    jeuCurseurMenu(k);
    jeuObjet(k);
    jeuPorte(k);
    jeuLire(k);
    jeuCarte(k);
    jeuEncyclopedie(k);
    jeuMasque(k);
    jeuRetour(k);
}

// Return: revive, open or close the pause menu, or go on with the text. With
// the menu open the latch also holds the menu cursor, so it waits for the
// arrows too.
void Keyboard::jeuConfirme(Uint8* k) {
    if (!k[SDLK_RETURN] && (!jeu->getMenu() || !fleche(k))) appui = 0;
    if (!k[SDLK_RETURN] || appui) return;
    Joueur* j = jeu->getJoueur();
    if (j->getTypeAnim() == animMort) j->revie();
    else if (!jeu->getStop() && !jeu->getMenu()) jeu->setMenu(true);
    else if (jeu->getMenu()) jeu->setMenu(false);
    else if (jeu->getText()) jeu->setText(jeu->getTexte()->suite());
    appui = 1;
}

// The arrows switch the answer of a question once its page is shown whole.
void Keyboard::jeuChoix(Uint8* k) {
    if (!jeu->getText()) return;
    Texte* t = jeu->getTexte();
    if (!t->isFinished()) return;
    if (!appuiChoix) {
        appuiChoix = 1;
        int id = t->getId();
        int nouveau = id;
        if (const Groupe* g = groupeDe(questionsMenu, id)) {
            if (k[SDLK_DOWN] && nouveau < g->dernier) {
                son(sonMenu3);
                t->changeId(++nouveau);
            }
            if (k[SDLK_UP] && nouveau > g->premier) {
                son(sonMenu3);
                t->changeId(--nouveau);
            }
        } else if (const Groupe* p = groupeDe(questionsOuiNon, id)) {
            if (k[SDLK_LEFT] || k[SDLK_RIGHT]) {
                son(sonMenu3);
                t->changeId(id == p->premier ? id + 1 : id - 1);
            }
        }
    }
    if (!k[SDLK_RETURN] && !fleche(k)) appuiChoix = 0;
}

// The arrows walk the hero, 2 pixels a step or 4 with the boots; a position
// off the 4-pixel grid takes a 2-pixel step first. Returns whether an arrow
// moved him this frame, refused steps included.
bool Keyboard::jeuDeplace(Uint8* k) {
    Joueur* j = jeu->getJoueur();
    int n = (k[SDLK_UP] ? 1 : 0) + (k[SDLK_DOWN] ? 1 : 0) + (k[SDLK_LEFT] ? 1 : 0) + (k[SDLK_RIGHT] ? 1 : 0);
    bool course = k[SDLK_CAPSLOCK] || k[SDLK_LCTRL];
    int t = course && !jeu->getStop() && j->hasObjet(invBottes) ? 4 : 2;

    int a = j->getTypeAnim();
    bool peutMarcher = debout(a) || porte(a) || a == animNage || a == animFlotte;
    if (k[SDLK_BACKSPACE] || !peutMarcher || jeu->getStop() || jeu->getTransition() || j->getImmo()) return false;

    j->savePrec();
    bool charge = j->getCharge() != 0;
    // Facing: a second arrow keeps the facing of the first.
    if (k[SDLK_LEFT]) {
        Direction d = j->getDirection();
        if (!charge && !(k[SDLK_UP] && d == nord) && !(k[SDLK_DOWN] && d == sud)) j->setDirection(ouest);
        j->moveX(j->getX() % 4 == 2 ? -2 : -t, n);
    }
    if (k[SDLK_RIGHT]) {
        Direction d = j->getDirection();
        if (!charge && !(k[SDLK_UP] && d == nord) && !(k[SDLK_DOWN] && d == sud)) j->setDirection(est);
        j->moveX(j->getX() % 4 == 2 ? 2 : t, n);
    }
    if (k[SDLK_UP]) {
        Direction d = j->getDirection();
        if (!charge && !(k[SDLK_LEFT] && d == ouest) && !(k[SDLK_RIGHT] && d == est)) j->setDirection(nord);
        j->moveY((j->getY() & 3) ? -2 : -t, n);
    }
    if (k[SDLK_DOWN]) {
        Direction d = j->getDirection();
        if (!charge && !(k[SDLK_LEFT] && d == ouest) && !(k[SDLK_RIGHT] && d == est)) j->setDirection(sud);
        j->moveY((j->getY() & 3) ? 2 : t, n);
    }
    jeu->setVueHorz(rapproche(jeu->getVueHorz()));
    jeu->setVueVert(rapproche(jeu->getVueVert()));
    return n > 0;
}

// Backspace with the arrows moves the view up to 64 pixels each way.
void Keyboard::jeuRegarde(Uint8* k) {
    if (!k[SDLK_BACKSPACE] || jeu->getJoueur()->getImmo()) return;
    int h = jeu->getVueHorz();
    int v = jeu->getVueVert();
    if (k[SDLK_LEFT] && h > -64) h -= 2;
    if (k[SDLK_RIGHT] && h < 64) h += 2;
    if (k[SDLK_UP] && v > -64) v -= 2;
    if (k[SDLK_DOWN] && v < 64) v += 2;
    jeu->setVueHorz(h);
    jeu->setVueVert(v);
}

void Keyboard::jeuMarche(bool bouge) {
    Joueur* j = jeu->getJoueur();
    int a = j->getTypeAnim();
    if (bouge) {
        if (a == animImmo) j->setTypeAnim(animMarche);
        else if (a == animFlotte) j->setTypeAnim(animNage);
        else if (a == animPorte) j->setTypeAnim(animPorteMarche);
        jeu->testFin();
    } else if (!jeu->getStop()) {
        if (a == animMarche) j->setTypeAnim(animImmo);
        else if (a == animNage) j->setTypeAnim(animFlotte);
        else if (a == animPorteMarche) j->setTypeAnim(animPorte);
    }
}

// Left Alt or w swings the sword and starts the charge; releasing a full
// charge spins. The release waits for play to go on, so a charge let go
// during a pause spins on the next free frame.
void Keyboard::jeuEpee(Uint8* k) {
    Joueur* j = jeu->getJoueur();
    bool tenue = k[SDLK_LALT] || k[SDLK_w];
    if (debout(j->getTypeAnim()) && j->getCharge() == 0 && j->getEpee() && !j->isLapin() && !j->getImmo() &&
        !jeu->getStop()) {
        if (tenue && !appuiEpee) {
            j->setTypeAnim(animEpee);
            j->chargeSpin();
            appuiEpee = 1;
        } else if (!tenue) {
            appuiEpee = 0;
        }
    }
    if (!tenue && j->getCharge() != 0 && !jeu->getStop() && !j->isLapin()) {
        if (j->getCharge() > 19) j->setTypeAnim(animSpin);
        j->dechargeSpin();
    }
}

// The arrows move the selected slot of the 3 x 4 item grid, wrapping.
void Keyboard::jeuCurseurMenu(Uint8* k) {
    Joueur* j = jeu->getJoueur();
    int a = j->getTypeAnim();
    // Not while using an item, swimming, lifting or being hurt.
    bool libre = a <= animSpin || a > animTouche;
    if (!jeu->getMenu() || j->getVrak() || !libre || appui) return;
    const SDLKey fleches[4] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};
    for (SDLKey f : fleches) {
        if (!k[f]) continue;
        int s = j->getObjet();
        switch (f) {
            case SDLK_LEFT: s = s % 3 == 0 ? s + 2 : s - 1; break;
            case SDLK_RIGHT: s = s % 3 == 2 ? s - 2 : s + 1; break;
            case SDLK_UP: s = s < 3 ? s + 9 : s - 3; break;
            default: s = s > 8 ? s - 9 : s + 3; break;
        }
        j->setObjet(s);
        son(sonMenu3);
        appui = 1;
    }
}

// Left Shift uses the item of the selected slot.
void Keyboard::jeuObjet(Uint8* k) {
    if (!nouvellePression(k[SDLK_LSHIFT], appuiObjet)) return;
    Joueur* j = jeu->getJoueur();
    int s = j->getObjet();
    int a = j->getTypeAnim();
    bool masque = s == slotMasque;
    if (jeu->getStop() || j->getImmo() || j->getVie() <= 0 || j->getCharge() != 0 || j->isLapin())
        return;
    if (!debout(a) && !(masque && porte(a))) return;
    if (j->getVrak() && !masque) return;
    appuiObjet = 1;
    if (s >= 0 && s < slotMasque) {
        const UsageObjet& u = usages[s];
        if (!j->hasObjet(u.objet) || (u.bombe && !j->getBombe()) || (u.magie && !j->getMagie())) return;
        j->setTypeAnim(u.anim);
        if (u.texte) jeu->ecrit(u.texte, true, true, 8, 152, 304, 80);
    } else if (masque) {
        if (j->hasObjet(invMasque) >= 2) changeForme(false);
    } else if (s >= premierSlotBouteille && s < premierSlotBouteille + 3) {
        if (j->hasBouteille(s - premierSlotBouteille)) j->setTypeAnim(animBoire);
    }
}

// The mask: refused inside a village, else the hero takes or leaves his
// cursed form (the o key also selects the mask's slot).
void Keyboard::changeForme(bool choisitMasque) {
    Joueur* j = jeu->getJoueur();
    if (jeu->isVillage(j->getX(), j->getY())) {
        jeu->ecrit(texteMasqueVillage, true, true, 8, 152, 304, 80);
        return;
    }
    if (choisitMasque) j->setObjet(slotMasque);
    bool vrak = j->getVrak();
    son(vrak ? sonMenu2 : sonMenu1);
    j->setVrak(!vrak);
}

// Left Ctrl lifts what lies in front, or throws what is carried.
void Keyboard::jeuPorte(Uint8* k) {
    if (!nouvellePression(k[SDLK_LCTRL], appuiPorte)) return;
    Joueur* j = jeu->getJoueur();
    if (j->getCharge() != 0 || j->getVie() <= 0 || j->isLapin() || jeu->getStop() || j->getImmo())
        return;
    int a = j->getTypeAnim();
    if (debout(a)) {
        jeu->ramasse();
        appuiPorte = 1;
    } else if (porte(a)) {
        j->setTypeAnim(animLance);
        appuiPorte = 1;
    }
}

// Left Alt reads, opens and talks; tried every frame it is held.
void Keyboard::jeuLire(Uint8* k) {
    Joueur* j = jeu->getJoueur();
    if (k[SDLK_LALT] && !jeu->getStop() && j->getVie() != 0 && debout(j->getTypeAnim()) && !j->getImmo()) jeu->lire();
}

void Keyboard::jeuCarte(Uint8* k) {
    if (!nouvellePression(k[SDLK_SPACE], appuiCarte)) return;
    Joueur* j = jeu->getJoueur();
    bool lieu = jeu->isDehors() || jeu->isDonjon();
    bool carteConnue = j->hasObjet(invCarte) || jeu->isDonjon();
    if (!carteConnue || !lieu || jeu->getStop() || j->getVie() <= 0) return;
    mode = modeCarte;
    son(sonMenu1);
    carte->init();
    appuiCarte = 1;
}

void Keyboard::jeuEncyclopedie(Uint8* k) {
    if (!nouvellePression(k[SDLK_TAB] || k[SDLK_SEMICOLON], appuiEncyclo)) return;
    Joueur* j = jeu->getJoueur();
    if (!j->hasObjet(invEncyclopedie) || jeu->getStop() || j->getVie() <= 0) return;
    mode = modeEncyclopedie;
    son(sonMenu1);
    encyclopedie->setPage(0);
    encyclopedie->init();
    appuiEncyclo = 1;
}

// o changes form when the cursed form is sealed in the mask (level 2).
void Keyboard::jeuMasque(Uint8* k) {
    if (!nouvellePression(k[SDLK_o], appuiMasque)) return;
    Joueur* j = jeu->getJoueur();
    if (j->hasObjet(invMasque) != 2 || j->isLapin() || jeu->getStop() || j->getImmo() ||
        j->getVie() <= 0)
        return;
    changeForme(true);
    appuiMasque = 1;
}

// Backspace in the cursed form inside a dungeon sends the hero back to where
// he entered the zone.
void Keyboard::jeuRetour(Uint8* k) {
    if (!nouvellePression(k[SDLK_BACKSPACE], appuiRetour)) return;
    Joueur* j = jeu->getJoueur();
    if (!j->getVrak() || j->isLapin() || !jeu->isDonjon() || jeu->getStop() || j->getImmo() ||
        j->getVie() <= 0)
        return;
    son(sonTimewarp);
    plateforme::delai(1000);
    jeu->getAudio()->stopSpecial();
    j->restoreEmpl();
    appuiRetour = 1;
}
