// What an enemy does each frame: its behaviour mode, its one-pixel steps,
// the knock-back after a hit, conveyors, and the harm its body deals.
#include <cstdlib>

#include "Audio.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Plateforme.h"

namespace {

const int tapisHaut = 3400, tapisBas = 3404, tapisGauche = 3408, tapisDroite = 3412;

}  // namespace

void Ennemi::IA() {
    // The sword boss stands while it strikes.
    if (!(ennId == 75 && etat != 0)) {
        // Modes 1 and 6 repeat one-pixel steps, so obstacles are tested at each pixel whatever the
        // speed. A mode without a case stands still but still goes on to the harm below.
        switch (modeIA) {
            case 1:
                for (int i = 0; i < vitesse; i++) bouge();
                break;
            case 2: regard(); break;
            case 3: attend(); break;
            case 4: deplace(); break;
            case 6:
                for (int i = 0; i < vitesse; i++) hautbas();
                break;
            case 7: special(); break;
            default: break;
        }
        // These types do no harm by touch from here; the chicken joins the others once enraged, at
        // etat 3.
        if (ennId == 20 || ennId == 51 || (ennId == 52 && etat < 3)) return;
    }

    if (force == 0) return;
    for (ZoneRect* a = zonesAttaque; a; a = a->getSuivant()) {
        SDL_Rect* r = a->getZone();
        // testDegat must stay first in the condition: it has to run for all damage types, not just
        // for the vampire's.
        if (jeu->testDegat(x + r->x, y + r->y, r->w, r->h, typeDegat, force, direction, reculJoueur) &&
            typeDegat == attaqueVampire) {
            int defense = jeu->getJoueur()->getDefense();
            // With force 4 the vampire regains 8 against defence 0, 4 against 1 and 2 against 2;
            // against 5 the division gives 0 and is raised to 1. setVie caps the result at vieMax.
            int soin = defense == 0 ? force * 2 : force / defense;
            if (soin < 1 && force > 0) soin = 1;
            setVie(vie + soin);
        }
    }
}

void Ennemi::moveX(int i) { moveX(i, vol, nage, passeMuraille); }
void Ennemi::moveY(int i) { moveY(i, vol, nage, passeMuraille); }

void Ennemi::moveX(int i, bool vide, bool eau, bool passe) {
    // Tests the base box where it would land; a refused step leaves x untouched. Enemy 21 must in
    // addition stay in water.
    SDL_Rect* b = zoneBase->getZone();
    int bx = x + b->x + i, by = y + b->y;
    if (ennId == 21 && !jeu->isWater(bx, by, b->w, b->h)) return;
    if (jeu->isEnnemi(bx, by, b->w, b->h, listId)) return;
    if (jeu->isPnj(bx, by, b->w, b->h, 0)) return;
    if (jeu->isNotFull(bx, by, b->w, b->h, vide, eau, passe)) x += i;
}

void Ennemi::moveY(int i, bool vide, bool eau, bool passe) {
    SDL_Rect* b = zoneBase->getZone();
    // A refusal shows just as an unchanged y, which is how hautbas knows when to turn round.
    int bx = x + b->x, by = y + b->y + i;
    if (ennId == 21 && !jeu->isWater(bx, by, b->w, b->h)) return;
    if (jeu->isEnnemi(bx, by, b->w, b->h, listId)) return;
    if (jeu->isPnj(bx, by, b->w, b->h, 0)) return;
    if (jeu->isNotFull(bx, by, b->w, b->h, vide, eau, passe)) y += i;
}

// Whether the hero's feet lie within `portee` pixels of the base box.
bool Ennemi::distance() {
    SDL_Rect* b = zoneBase->getZone();
    Joueur* j = jeu->getJoueur();
    // The hero counts as a box from x to x + 15 and y + 8 to y + 23. A base box at 100, 16 wide,
    // with portee 50 accepts a hero x from 35 to 165.
    int l = x + b->x - portee, r = x + b->x + b->w + portee;
    int t = y + b->y - portee, bas = y + b->y + b->h + portee;
    return j->getX() + 15 >= l && j->getX() < r && j->getY() + 23 >= t && j->getY() + 8 < bas;
}

void Ennemi::bouge() {
    if (!distance()) {
        // These two go back to waiting when the hero leaves; the others stay in walking mode and
        // just stand.
        if (ennId == 13 || ennId == 18) modeIA = 3;
        return;
    }
    if (ennId == 15 && anim >= 18) return;
    if (ennId == 27 && anim >= 6) return;
    if (ennId == 45 && etat < 3 && etat2 > 40) return;
    if (ennId == 50 && etat != 0) {
        // Beaten down, it walks straight to its last stand.
        direction = nord;
        // Writes x and y directly, without moveX and moveY, so no obstacle can keep it from the
        // exact spot that switches etat to 2 and starts its shots.
        if (x < 2374) x++;
        else if (x > 2374) x--;
        if (y < 1728) y++;
        else if (y > 1728) y--;
        if (x == 2374 && y == 1728 && etat == 1) etat = 2;
        return;
    }
    SDL_Rect* b = zoneBase->getZone();
    Joueur* j = jeu->getJoueur();
    int centre = x + b->x + b->w / 2;
    if (centre < j->getX() + 8) moveX(1);
    else if (centre > j->getX() + 8) moveX(-1);
    int bas = y + b->y + b->h;
    // With vol at 1 the lower edge aims at the hero's y + 17 instead of y + 24.
    int cible = j->getY() + 24 - 7 * vol;   // a flyer aims higher
    if (bas < cible) moveY(1);
    else if (bas > cible) moveY(-1);
    regard();
}

void Ennemi::regard() {
    SDL_Rect* b = zoneBase->getZone();
    Joueur* j = jeu->getJoueur();
    int dx = (x + b->x + b->w / 2 - 8) - j->getX();
    int dy = (y + b->y + b->h - 24) - j->getY();
    // The larger gap decides the facing, and a tie goes to up or down. Layout 2 has pictures for
    // left and right only, so it is forced sideways.
    if (std::abs(dy) < std::abs(dx) || disposition == 2) direction = dx <= 0 ? est : ouest;
    else direction = dy <= 0 ? sud : nord;
    if (ennId == 50) direction = dy <= 0 ? sud : nord;
    ajuste();
}

void Ennemi::attend() {
    anim = animMax + 1;   // the waiting pose
    if (!distance()) return;
    modeIA = 1;
    // A woken enemy follows from further away. Types 13 and 18 can fall back to waiting, so for
    // them the gain would add up at each waking.
    if (ennId != 13 && ennId != 18 && ennId != 54) portee += 130;
    for (int& e : effets) e = e <= 0 ? reactionRecul : reactionBlesse;
    effets[attaqueMarteau] = reactionBlesse;
    anim = 0;
}

void Ennemi::deplace() {
    // Values 1 to 4 turn and step, 5 to 8 pause, and the rest carry on in the current direction,
    // so turns are rare. One pixel per call, whatever vitesse says.
    switch (plateforme::tirage(100)) {
        case 1: moveX(-1); direction = ouest; break;
        case 2: moveX(1); direction = est; break;
        case 3: moveY(-1); direction = nord; break;
        case 4: moveY(1); direction = sud; break;
        case 5: case 6: case 7: case 8: break;
        default:
            switch (direction) {
                case nord: moveY(-1); break;
                case sud: moveY(1); break;
                case ouest: moveX(-1); break;
                case est: moveX(1); break;
            }
            break;
    }
}

void Ennemi::hautbas() {
    int avant = y;
    if (direction == nord) moveY(-1);
    else if (direction == sud) moveY(1);
    else return;
    // Unmoved means blocked: it turns round, and the sound plays just if it is inside the 320 by
    // 240 view.
    if (y != avant) return;
    direction = direction == nord ? sud : nord;
    int cx = jeu->getPhg(0), cy = jeu->getPhg(1);
    if (cx < x + w && x <= cx + 319 && cy < y + h && y <= cy + 239) jeu->getAudio()->playSound(sonPics);
}

void Ennemi::pousse(Direction d) {
    // The two true arguments allow steps onto holes and water that the enemy would refuse when
    // walking, which is what makes the two tests below matter.
    for (int i = 0; i < recul; i++) switch (d) {
            case nord: moveY(-1, true, true, passeMuraille); break;
            case sud: moveY(1, true, true, passeMuraille); break;
            case ouest: moveX(-1, true, true, passeMuraille); break;
            case est: moveX(1, true, true, passeMuraille); break;
        }
    SDL_Rect* b = zoneBase->getZone();
    if (jeu->isVide(x + b->x, y + b->y, b->w, b->h) && !vol && !passeMuraille) tombeTrou();
    if (jeu->isWater(x + b->x, y + b->y, b->w, b->h) && !vol && !nage && !passeMuraille) {
        // Set directly, so the reactions and boss phases of setVie do not run for a drowning.
        vie = 0;
        jeu->ajouteProjectile(projPlouf, direction, x, y, 0);
        jeu->testAnim();
    }
}

// A fall leaves neither a drop nor a bestiary entry, bosses included; the
// hole puzzle enemy (72) goes on to the next stage of its puzzle instead.
void Ennemi::tombeTrou() {
    vie = 0;
    jeu->getAudio()->playSound(sonTombe);
    if (ennId != 72) {
        fumee(direction);
        jeu->testAnim();
        return;
    }
    struct Etape {
        int gauche, n, x, y;
    };
    static const Etape etapes[] = {
        {640, 1, 2176, 576}, {1920, 2, 624, 1664}, {320, 3, 1648, 1840}, {1600, 4, 3104, 1776}};
    const int gauche = jeu->getMonde()->regionValue(0);
    // The region's left edge identifies the stage. At 1920, stage 2 is recorded and the enemy
    // revives with 1 life at (624, 1664), which also becomes its starting point.
    for (const Etape& e : etapes)
        if (e.gauche == gauche) {
            jeu->getJoueur()->setCoffre(10, 20, e.n);
            vie = 1;
            x = xDep = e.x;
            y = yDep = e.y;
        }
    // The last stage is not in the table, so life stays 0 here and the puzzle is recorded as
    // finished.
    if (gauche == 2880) {
        jeu->getJoueur()->setCoffre(10, 20, 5);
        jeu->getJoueur()->setEnnemi(72);
        fumee(direction);
    }
    jeu->testAnim();
}

void Ennemi::testTapis() {
    if (vie <= 0 || modeIA != 1 || vol || passeMuraille || ennId == 17 || ennId == 61) return;
    SDL_Rect* b = zoneBase->getZone();
    // The tile under the centre of the base box decides. The two pixels are tested as one step, so
    // a blocked landing spot means no drift at all.
    switch (jeu->getMonde()->motifValue(x + b->x + b->w / 2, y + b->y + b->h / 2)) {
        case tapisHaut: moveY(-2); break;
        case tapisBas: moveY(2); break;
        case tapisGauche: moveX(-2); break;
        case tapisDroite: moveX(2); break;
        default: break;
    }
}
