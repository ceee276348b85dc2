// Every blow: the attacker hands a box, an attack kind, a force and a
// direction; the first thing that reacts at a point of the box takes it.
// Harm to the hero goes the other way, through testDegat.
#include <cstdlib>

#include "Attaques.h"
#include "Audio.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Objet.h"
#include "Plateforme.h"
#include "Snipe.h"
#include "level/Fissures.h"

namespace {

// A plant the cutting kinds clear: what it becomes, its pieces, the divisor of
// its loot draw.
struct Plante {
    int motif;
    int coupe;
    int piece;
    // Passed to plateforme::tirage when the plant is cut; whatever its value, only draws 1 to 5
    // can pay.
    int diviseur;
};
// No replacement tile appears in the motif column, so a cut plant no longer matches and cannot pay
// twice.
const Plante plantes[] = {
    {26, 29, projBuisson, 15},
    {385, 386, projBuisson + 1, 30},
    {48, 49, projBuisson + 2, 45},
};
const int buissonTrou = 25;   // a bush standing over a hole leaves the hole

// Pegs the hammer drives in, and what they become.
const int piquets[][2] = {{126, 127}, {393, 394}, {987, 988}, {2311, 2310}};

// The outdoor fixture the first melody breaks: its left and right halves.
const int fixtureGauche = niveau::scelleGauche;
const int fixtureDroite = niveau::scelleDroite;
const int zoneFixture = niveau::scelle.zone;

// The one room where the second melody captures: zone 26, camera there.
const int zoneCapture = 26;
// Both values are compared for equality with the corner of the attack box, not with the hero's
// position.
const int captureX = 4800;
const int captureY = 480;

const int bossFinal = 50;
const int orbe = 20;

bool coupe(int type) {
    return type == attaqueEpee || type == attaqueSpin || type == attaqueFeu || type == attaqueGlace ||
           type == attaqueExplosion;
}

// The right and bottom edges are excluded: x = 0 with w = 16 accepts 0 to 15, so two adjacent
// boxes never share a point.
bool dans(int px, int py, int x, int y, int w, int h) { return x <= px && px < x + w && y <= py && py < y + h; }

}  // namespace

// Returns 1 as soon as something takes the blow, 0 if nothing does. The two melodies are settled
// first; other kinds scan the box point by point, column after column from the left.
int Jeu::testEpee(int x, int y, int w, int h, int type, int force, Direction direction) {
    if (!monde || !joueur) return 0;
    if (type == attaqueMelodie1) {
        // The melody's box is the screen: a tile-sized step is enough. The one
        // fixture of the game stands in zone 14; the same tiles elsewhere are signs.
        if (zone != zoneFixture) return 0;
        for (int px = x; px < x + w; px += 16)
            for (int py = y; py < y + h; py += 16) {
                // Division truncates toward zero, so without this test -5 / 16 would count as
                // column 0.
                if (px < 0 || py < 0) continue;
                const int t = monde->motifValue(px, py);
                int colonne = -1;
                // Either half leads to the left half's column: a right half at px = 165 is in
                // column 10 and gives 9. A right half in column 0 has no left neighbour and is
                // skipped.
                if (t == fixtureGauche) colonne = px / 16;
                else if (t == fixtureDroite && px / 16 > 0) colonne = px / 16 - 1;
                if (colonne < 0) continue;
                monde->passage(colonne, py / 16, 4);
                audio->playSound(sonSurprise);
                joueur->setCoffre(niveau::ligneDehors, niveau::scelle.drapeau, 1);
                return 1;
            }
        return 0;
    }
    if (type == attaqueMelodie2) {
        // The item must be at exactly level 1. In the dialogue rows text 231 gives that level and
        // text 183 raises it to 2, after which this melody does nothing here.
        if (zone != zoneCapture || joueur->hasObjet(invMasque) != 1 || x != captureX || y != captureY) return 0;
        // The walk starts after the list's head, as in the other loops, and only the first enemy
        // is tried.
        Ennemi* e = listeEnnemis ? listeEnnemis->getSuivant() : nullptr;
        if (e) {
            const bool vivant = e->getVie() > 0;
            e->capture();
            // The fanfare belongs to a capture, not to every try.
            if (vivant && e->getVie() == 0) audio->playSpecial(specialEpee);
        }
        // The melody counts as taken even when the room holds no enemy or the capture did not
        // succeed.
        return 1;
    }
    for (int px = x; px < x + w; px++)
        for (int py = y; py < y + h; py++) {
            if (px < 0 || py < 0) continue;
            // At a given point a plant comes before torches, pegs, shots and enemies, but an enemy
            // met at an earlier point has already ended the scan.
            if (coupeBuisson(px, py, type)) return 1;
            int pris = 0;
            switch (type) {
                case attaqueMarteau: pris = applatitBloc(px, py); break;
                case attaqueFeu: pris = allumeTorche(px, py); break;
                case attaqueGlace: pris = etteintTorche(px, py); break;
                case attaqueExplosion: pris = exploseMur(px, py); break;
                case attaqueEpee:
                case attaqueSpin:
                    pris = casseBarriere(px, py, type);
                    if (!pris) pris = renvoieProj(px, py, direction);
                    break;
                default: break;
            }
            if (pris) return 1;
            if (tueEnnemi(px, py, type, force, direction)) return 1;
        }
    return 0;
}

// Handles every living enemy under the point, not just the first. An immune one still returns 1,
// so it stops the blow without being hurt.
int Jeu::tueEnnemi(int px, int py, int type, int force, Direction direction) {
    if (!listeEnnemis || !joueur || !monde) return 0;
    int touche = 0;
    const int vidagesAvant = vidages;
    for (Ennemi* e = listeEnnemis->getSuivant(); e && vidages == vidagesAvant; e = e->getSuivant()) {
        // A dead enemy may still be in the list; skipping it keeps it from absorbing blows or
        // leaving loot again.
        if (e->getVie() <= 0) continue;
        ZoneRect* boite = type == attaqueEcrase ? e->getZoneBase() : e->getZonesVulnerables();
        for (; boite && e->getVie() > 0 && vidages == vidagesAvant; boite = boite->getSuivant()) {
            SDL_Rect* r = boite->getZone();
            if (!dans(px, py, e->getX() + r->x, e->getY() + r->y, r->w, r->h)) continue;
            // The final boss takes the sword only from the form that fits its phase.
            if (e->getEnnId() == bossFinal && (type == attaqueEpee || type == attaqueSpin) &&
                ((e->getVie() > 100 && joueur->getVrak()) || (e->getVie() <= 100 && !joueur->getVrak())))
                return 0;
            touche = 1;
            const int reaction = e->getEffet(type);
            if (reaction == reactionImmune) continue;
            const bool invincible = e->getInvincible() != 0;
            // attaqueEcrase hurts through invincibility and whatever the reaction, except
            // reactionImmune, which has already been passed over.
            if ((reaction == reactionBlesse && !invincible) || type == attaqueEcrase) {
                // The orb loses no life: a blow swaps the blocks instead, so it always continues
                // into the living branch below.
                if (e->getEnnId() == orbe) {
                    monde->permuteBlocs();
                    // Never raise a block over the hero: undo the swap.
                    if (!verifZoneJoueur(joueur->getX(), joueur->getY() + 8, 16, 16, 2)) monde->permuteBlocs();
                } else {
                    e->setVie(e->getVie() - force);
                    // Kills whatever force was subtracted just above.
                    if (type == attaqueMortelle) e->mort();
                }
            }
            if (e->getVie() > 0) {
                // Life is read after the damage: an arrow of force 5 that takes the boss from 105
                // to 100 no longer freezes it.
                if (e->getEnnId() == bossFinal && type == attaqueFleche && e->getVie() > 100) e->gele();
                else if (type == attaqueGlace && !invincible && e->getEffet(attaqueGlace) == reactionBlesse) e->gele();
                else if (type == attaqueFeu && !invincible) e->degele();
                if (reaction == reactionBlesse && !invincible) audio->playSound(sonHitenemy);
                if (!(e->isBoss() && invincible)) e->pousse(direction);
                // Set even when the blow only pushed. It also keeps a second box over the same
                // point from hurting the enemy again, or from swapping the orb's blocks back.
                if (!invincible) e->setInvincible(1);
            } else {
                // Kills recorded here are read back by story rules such as livreTrois, which asks
                // for enemies 19, 24 and 35.
                joueur->setEnnemi(e->getEnnId());
                audio->playSound(sonKillenemy);
                ajouteProjectile(projExplo, direction, e->getX() + e->getW() / 2 - 14, e->getY() + e->getH() / 2 - 14, 0);
                // Called once life has run out, because a key room's condition is about the
                // enemies left after this kill.
                donneObjet(e);
                testAnim();
            }
        }
    }
    return touche;
}

int Jeu::testDegat(int x, int y, int w, int h, int type, int force, Direction direction, int recul) {
    if (!joueur || !monde) return 0;
    if (joueur->getInvincible() || joueur->getVie() == 0) return 0;
    // Placed before the overlap test, so fire that misses the hero still lights torches even
    // though the result is 0.
    if (type == attaqueFeu)
        for (int px = x; px < x + w; px++)
            for (int py = y; py < y + h; py++)
                if (px >= 0 && py >= 0) allumeTorche(px, py);

    SDL_Rect* base = joueur->getZoneBase()->getZone();
    const int bx = joueur->getX() + base->x, by = joueur->getY() + base->y;
    int bh = base->h;
    if (joueur->getTypeAnim() == animNage || joueur->getTypeAnim() == animFlotte) bh -= 4;
    // Boxes that merely touch do not hit: an attack whose right edge x + w equals bx misses.
    if (!(x < bx + base->w && bx < x + w && y < by + bh && by < y + h)) return 0;

    if (type != attaqueLapin && type != attaqueRetour) audio->playSound(sonHurt);
    const int vie = joueur->getVie();
    const int defense = joueur->getDefense();
    // Force 5 against defence 2 costs 2, and with no defence 10, which also avoids dividing by
    // zero. Force 1 against defence 2 gives 0, raised to 1 below.
    int degats = defense > 0 ? force / defense : force * 2;
    // Rounded up: 7 life loses 4 and keeps 3.
    if (type == attaqueMoitie) degats = (vie + 1) / 2;
    if (type == attaqueVieUn) degats = vie - 1;
    if (force > 0 && degats < 1) degats = 1;
    joueur->setVie(vie - degats);

    if (type == attaqueMortelle) {
        joueur->mortel();
        joueur->setTypeAnim(animTouche);
    } else if (type == attaqueRetour) {
        // The hero goes back to his stored departure point, except in the two zones below, where a
        // fixed point replaces it in certain rooms.
        int cx = joueur->getXDep(), cy = joueur->getYDep();
        if (zone == 20 && monde->regionValue(0) > 0) cx = 112, cy = 1328;
        if (zone == 23 && monde->regionValue(0) == 4800) cx = 3350, cy = 816;
        audio->playSound(sonTimewarp);
        monde->transitFull(zone, cx, cy);
    } else {
        joueur->setTypeAnim(animTouche);
        if (type == attaqueLapin) joueur->setLapin();
        if (type == attaqueVrak && joueur->getVraktaven()) joueur->setVrakjauge(joueur->getVrakjauge() + 5);
        if (type == attaqueExplosion) {
            // Away from the blast's centre, whatever way it came.
            const int dx = x + w / 2 - 8 - joueur->getX(), dy = y + h / 2 - 16 - joueur->getY();
            // The larger offset picks the axis: a centre at dx = 20, dy = 5 pushes west. Equal
            // offsets go to the vertical, and a centre right on the hero pushes south.
            if (std::abs(dy) < std::abs(dx)) direction = dx > 0 ? ouest : est;
            else direction = dy <= 0 ? sud : nord;
        }
    }
    if (type == attaqueGlace) joueur->geler();
    else joueur->degeler();

    // Ice, the rabbit change and the return cause no recoil; after a return the push would shift
    // the hero from his arrival point.
    if (type != attaqueGlace && type != attaqueLapin && type != attaqueRetour && recul > 0) {
        // Steps of 2, rounded up: a recoil of 5 makes 3 steps, 6 in all. The hero is turned to
        // face the blow while he is carried along its direction.
        for (int pas = 0; pas < (recul + 1) / 2; pas++) {
            switch (direction) {
                case sud: joueur->setDirection(nord); joueur->moveY(2, 2); break;
                case nord: joueur->setDirection(sud); joueur->moveY(-2, 2); break;
                case ouest: joueur->setDirection(est); joueur->moveX(-2, 2); break;
                case est: joueur->setDirection(ouest); joueur->moveX(2, 2); break;
            }
        }
    }
    testFin();
    return 1;
}

int Jeu::renvoieProj(int x, int y, Direction direction) {
    if (!listeSnipes) return 0;
    for (Snipe* s = listeSnipes->getSuivant(); s; s = s->getSuivant()) {
        // A shot's position is its centre.
        const int w = s->getW(), h = s->getH();
        if (!dans(x, y, s->getX() - w / 2, s->getY() - h / 2, w, h)) continue;
        // A shot that refuses to be sent back does not end the search; another one over the same
        // point may accept.
        if (s->renvoit(direction)) {
            audio->playSound(sonHitenemy);
            return 1;
        }
    }
    return 0;
}

int Jeu::coupeBuisson(int x, int y, int type) {
    if (!coupe(type) || !monde) return 0;
    const int t = monde->motifValue(x, y);
    const Plante* p = nullptr;
    for (const Plante& q : plantes)
        if (q.motif == t) p = &q;
    if (!p) return 0;
    // Rounds down to the tile's corner: x = 37 gives 32.
    const int gauche = x / 16 * 16, haut = y / 16 * 16;
    if (t == 26 && monde->contenuValue(x, y) == -1) monde->setValeur(x, y, buissonTrou, -1, -1, -1);
    else monde->setValeur(x, y, p->coupe, -1, 0, 0);
    ajouteProjectile(p->piece, nord, gauche - 5, haut - 13, 0);

    // The loot of a plant, by the draw; 0 and 6 and above give nothing.
    static const int lots[] = {0, objRubis1, objCoeur, objFleches, objBombe, objPetiteMagie};
    const int r = plateforme::tirage(p->diviseur);
    // A draw the hero has no use for, such as arrows without the bow, gives nothing and is not
    // drawn again.
    if (r >= 1 && r <= 5 && estUtile(lots[r])) ajouteObjet(lots[r], gauche, haut, 0, 0);
    return 1;
}

// Matches only pegs still standing: 126 is one, 127 is not.
bool Jeu::estPiquet(int motif) {
    for (const auto& p : piquets)
        if (p[0] == motif) return true;
    return false;
}

// A peg already driven in no longer matches, so the hammer's blow goes on to the enemies at that
// point.
int Jeu::applatitBloc(int x, int y) {
    if (!monde) return 0;
    const int t = monde->motifValue(x, y);
    for (const auto& p : piquets)
        if (p[0] == t) {
            monde->setValeur(x, y, p[1], -1, 0, 0);
            return 1;
        }
    return 0;
}
