// How an enemy takes a hit: the life setter with its per-type reactions and
// boss phases, freezing, death, the chickens' rage, switch orbs, waking.
#include "Audio.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Monde.h"

namespace {
const int murLibre = 0;
}

void Ennemi::setVie(int v) {
    const int avant = vie;
    switch (ennId) {
        case 52:   // the third hit enrages every chicken
            if (etat < 3) {
                etat++;
                if (etat == 3) jeu->poule();
            }
            break;
        case 31:
            etat2++;
            etat = etat2 + 1;
            break;
        case 45:   // the shell takes three blows before the body can be hurt
            if (etat < 3) {
                etat++;
                if (etat == 3) {
                    SDL_Rect* b = zonesVulnerables->getZone();
                    b->x = 27;
                    b->y = 39;
                    b->w = 12;
                    b->h = 17;
                    reactions(reactionBlesse);
                }
                return;
            }
            break;
        case 50:
            if (effets[attaqueFleche] == reactionBlesse && v < 100) effets[attaqueFleche] = reactionImmune;
            if (v < 2) {   // beaten down: only a deadly blow ends it
                etat = 1;
                reactions(reactionImmune);
                effets[attaqueMortelle] = reactionBlesse;
                v = 1;
            }
            break;
        case 57: {
            // Its three minions and two barrier parts follow it in the list;
            // only those that are there are touched.
            if (v <= 0)
                for (int i = 1; i <= 3; i++) {
                    Ennemi* m = suivantNo(i);
                    if (m && m->vie > 0) {
                        m->fumee(direction);
                        m->init();
                    }
                }
            Ennemi* barriere = suivantNo(4);
            if (v <= 2 && barriere && barriere->vie > 0) {
                for (int i = 4; i <= 5; i++)
                    if (Ennemi* b = suivantNo(i)) {
                        b->vie = 0;
                        b->fumee(direction);
                    }
                for (int c = 178; c <= 181; c++) jeu->getMonde()->setMurs(c, 48, murLibre);
            }
            break;
        }
        case 62:   // collapses once; from then only bombs hurt it
            if (etat2 == 0 && v >= 1 && v <= 5) {
                etat2 = 1;
                etat = 0;
                recul = 0;
                modeIA = 0;
                force = 0;
                reactions(reactionImmune);
                effets[attaqueExplosion] = reactionBlesse;
                SDL_Rect* b = zonesVulnerables->getZone();
                b->x = 0;
                b->y = 21;
                b->w = w;
                b->h = 16;
            }
            break;
        case 63:   // grows once when low on life
            if (etat2 == 0 && avant >= 1 && avant <= 10) {
                etat2 = 1;
                h = 60;
                w = 71;
                y -= 8;
                x -= 12;
                if (x < jeu->getMonde()->regionValue(0)) x = jeu->getMonde()->regionValue(0);
                force = 12;
                for (ZoneRect* chaine : {zonesAttaque, zonesVulnerables}) {
                    SDL_Rect* b1 = chaine->getZone();
                    b1->x = 25;
                    b1->h = 60;
                    SDL_Rect* b2 = chaine->getSuivant()->getZone();
                    b2->x = 0;
                    b2->y = 1;
                    b2->w = 71;
                    b2->h = 40;
                }
            }
            break;
        case 66:   // its five parts die with it
            if (v <= 0)
                for (int i = 1; i <= 5; i++)
                    if (Ennemi* p = suivantNo(i)) p->vie = 0;
            break;
        case 73: {   // low on life, it calls the second twin in
            Ennemi* jumeau = getSuivant();
            if (jumeau && jumeau->y == -152 && avant < 50) jumeau->y = -151;
            break;
        }
        case 75:   // knocked down instead of dying
            if (v <= 0) {
                etat2 = 1;
                etat = 0;
                modeIA = 0;
                force = 0;
                effets[attaqueEpee] = effets[attaqueSpin] = reactionImmune;
                v = 1;
                vitesse = 2;
            } else {
                vitesse = v <= 75 ? 2 : 1;
            }
            break;
        default:
            break;
    }
    vie = v < 0 ? 0 : (v > vieMax ? vieMax : v);
}

void Ennemi::gele() { gel = 1; }
void Ennemi::degele() { gel = 0; }
void Ennemi::mort() { vie = 0; }

void Ennemi::enerve() {
    if (ennId != 52) return;
    reactions(reactionImmune);
    delaiAnim = 120;
    modeIA = 1;
    etat = 3;
    vitesse = 2;
}

void Ennemi::permute(int s) {
    const int vidages = jeu->getVidages();
    for (Ennemi* e = this; e && jeu->getVidages() == vidages; e = e->getSuivant())
        if (e->ennId == 20) e->etat = s;
}

void Ennemi::reveil() { etat = 1; }
