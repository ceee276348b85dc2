// One frame of an enemy list: the boss gauge, culling to the region, the
// behaviour, the cell and its per-type pieces, the animation clock with the
// frame and step events of each type, and the two counters.
#include "Audio.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Plateforme.h"
#include "Statut.h"

namespace {

// The casts narrow to the 16-bit fields of SDL_Rect: positions may be negative, but a negative
// width or height would wrap to a huge one.
SDL_Rect rect(int x, int y, int w, int h) {
    SDL_Rect r;
    r.x = (Sint16)x;
    r.y = (Sint16)y;
    r.w = (Uint16)w;
    r.h = (Uint16)h;
    return r;
}

// Changes the first box of the chain and nothing after it; a caller that needs the second box
// resized goes through getSuivant itself.
void hauteur(ZoneRect* z, int h) { z->getZone()->h = (Uint16)h; }

}  // namespace

// The walk is a loop, not a call down the chain. It stops when the lists were
// replaced meanwhile (a zone change started by an enemy of this list), so no
// enemy of the old zone acts on the new one.
void Ennemi::draw(SDL_Surface* ecran) {
    const int vidages = jeu->getVidages();
    for (Ennemi* e = this; e && jeu->getVidages() == vidages; e = e->getSuivant())
        if (!e->dessineUn(ecran)) return;
}

// False stops the walk of the whole list and is returned just when a transition is under way; an
// enemy that is merely skipped returns true so that the ones behind it still get their turn.
bool Ennemi::dessineUn(SDL_Surface* ecran) {
    Monde* monde = jeu->getMonde();
    if (ennId == 50 && jeu->getZone() == 26 && vie > 0 && jeu->getJoueur()->getCoffre(11, 24)) vie = 0;
    if (ennId == 0) return true;
    // Comes before the life and region tests, so a boss that is dead or outside the region still
    // reports its life, and the gauge can reach 0.
    jauge();
    // The box must truly overlap the region; touching an edge is not enough. An enemy left out
    // here neither acts nor advances its animation clock.
    if (vie <= 0 || !(monde->regionValue(0) < x + w && x < monde->regionValue(2) && monde->regionValue(1) < y + h &&
                      y < monde->regionValue(3)))
        return true;
    // An ordinary enemy stands still while its invincibility after a hit runs, whereas a boss
    // keeps acting through it. Freezing stops both.
    if (!jeu->getStop() && (invincible == 0 || isBoss()) && gel == 0) IA();
    // IA may itself have started the transition, so this is tested after it and before anything is
    // drawn.
    if (jeu->getTransition()) return false;

    const int r = ligne();
    SDL_Rect src = rect(0, 0, w, h);
    // Layout 0 has a column per facing and a row per frame, layout 1 a single strip of frames, the
    // others two columns. With w = 16 and h = 24, facing est (3) on row 2 reads (48, 48) in layout
    // 0, but (16, 48) with two columns, since 3 % 2 is 1.
    switch (disposition) {
        case 0: src.x = (Sint16)(direction * w); src.y = (Sint16)(r * h); break;
        case 1: src.x = (Sint16)(r * w); break;
        default: src.x = (Sint16)((direction % 2) * w); src.y = (Sint16)(r * h); break;
    }
    SDL_Rect dst = rect(x - jeu->getPhg(0), y - jeu->getPhg(1), w, h);
    // Takes both rectangles by reference: it may blit pieces itself and leaves in them what the
    // body blit below has to draw.
    reglesDessin(ecran, src, dst);
    if (arme && direction == nord) drawArme(ecran);   // behind the body
    // These two stay invisible for frames 0 to 19, while evenementsImage gets their position
    // ready.
    if (!((ennId == 51 || ennId == 67) && anim < 20)) blit(ecran, src, dst);
    if (arme && direction != nord) drawArme(ecran);

    // Runs after the blits, so a frame change, a move or a new size made by the clock shows on the
    // next drawn frame.
    horloge();
    // Here etat is the height above the ground, lost at 4 pixels per drawn frame and not per
    // animation step: from 240 the fall takes 60 frames. The clamp to 0 covers heights that are
    // not multiples of 4.
    if (ennId == 58 && etat > 0) {   // a minion falling from above lands
        etat -= 4;
        if (etat <= 0) {
            etat = 0;
            force = 1;
            reactions(reactionBlesse);
            modeIA = 1;
        }
    }
    return true;
}

void Ennemi::jauge() {
    if (!isBoss()) return;
    Statut* s = jeu->getStatut();
    switch (ennId) {
        // These bosses leave the gauges alone, so their life does not overwrite the value set by
        // another boss of the list.
        case 59: case 67: case 68: case 69: return;
        case 31:
            if (jeu->getJoueur()->getCoffre(13, 10)) return;
            break;
        case 50:
            if (jeu->getZone() != 28) return;
            break;
        case 74:   // the second twin has the second gauge once it comes in
            // The twin is parked at y = -152 until setVie of enemy 73 moves it to -151, which both
            // starts its descent and lets it through this test.
            if (y >= -151) {
                s->setValJauge2(vie);
                s->setMaxJauge2(vieMax);
            }
            return;
        default: break;
    }
    s->setValJauge(vie);
    s->setMaxJauge(vieMax);
}

// Turns the animation counter into a row of the sheet. Several types count more steps than they
// have pictures, so that a pose lasts longer or an event can fall on an exact step.
int Ennemi::ligne() {
    if (modeIA == 8) return 0;   // turrets
    switch (ennId) {
        // Steps 0 to 17 alternate the two walking rows; from 18 on the shooting pose holds, and
        // the shot leaves at 20.
        case 15: return anim >= 18 ? 2 : anim % 2;
        case 16: case 30: return anim / 5;
        case 27: return anim < 6 ? anim % 2 : (anim <= 7 ? 2 : 3);
        case 31: return anim < 3 ? anim : 3;
        case 40: return anim % 3;
        case 45: return anim / 2;
        case 51: return anim >= 31 && etat == 0 ? 1 : 0;
        // Rows 1 and 2 are the call for help: 36 and 37 raise it, and 38 is the step on which
        // renfort runs.
        case 57: return anim < 36 ? 0 : (anim <= 37 ? 1 : 2);
        default: return anim;
    }
}

void Ennemi::blit(SDL_Surface* ecran, const SDL_Rect& src, const SDL_Rect& dst) {
    if (!image || !ecran) return;
    // SDL_BlitSurface writes the clipped rectangle back into its destination argument, so copies
    // are passed to keep the caller's rectangles intact for the pieces that follow.
    SDL_Rect s = src, d = dst;
    SDL_BlitSurface(image, &s, ecran, &d);
}

// Extra pieces and changed cells. A piece drawn "now" is blitted with the
// current rectangles, which then change; what is left is the body blit.
void Ennemi::reglesDessin(SDL_Surface* ecran, SDL_Rect& src, SDL_Rect& dst) {
    const int cx = jeu->getPhg(0), cy = jeu->getPhg(1);
    switch (ennId) {
        case 20:
            if (etat) src.x += 16;
            break;
        case 45:
            if (etat < 3) {   // the shell
                blit(ecran, src, dst);
                // The cell follows the blows taken: etat 0, 1 and 2 read x = 0, 48 and 96. The
                // body was blitted just before, so the shell lies over it.
                src = rect(48 * etat, 76, 48, 38);
                dst = rect(x + 9 - cx, y + 29 - cy, 48, 38);
            }
            // With the shell on, the mouth shows from step 41, around the shot at 45; with the
            // shell gone it shows from 11, ahead of the shots at 15, 17 and 19.
            if (etat2 >= 11 && (etat >= 3 || etat2 >= 41)) {   // the open mouth
                blit(ecran, src, dst);
                src = rect(144, 76, 16, 10);
                dst = rect(x + 25 - cx, y + 64 - cy, 16, 10);
            }
            break;
        case 50:
            // Drawing also keeps the arrow reaction up to date: immune while frozen, hurt again
            // once thawed if the bow is at 5 and life is above 100. setVie takes it away again
            // below 100.
            if (gel) {
                src.y = (Sint16)(2 * h);
                effets[attaqueFleche] = reactionImmune;
            } else if (jeu->getJoueur()->hasObjet(invArc) == 5 && vie > 100) {
                effets[attaqueFleche] = reactionBlesse;
            }
            // The last-stand cell is 6 pixels taller; raising the destination by the same 6 keeps
            // the feet in place. The column changes at etat 7, one step before the shot at 8.
            if (vie == 1 && etat >= 2) {
                dst.y -= 6;
                src.h += 6;
                src.x = (Sint16)(etat < 7 ? 52 : 0);
                src.y = 113;
            }
            break;
        case 51:
            dst.y -= (Sint16)etat;   // hangs above its spot
            break;
        case 52:
            if (etat >= 3) src.y += 34;
            break;
        case 58:
            if (etat > 0) {   // its shadow, then the body up in the air
                blit(ecran, rect(29, 30, 12, 6), rect(dst.x + 1, dst.y + 9, 12, 6));
                src = rect(28, 15 * ligne(), 14, 15);
                dst.y -= (Sint16)etat;
            }
            break;
        case 61:
            src.x = 0;
            src.y = (Sint16)(ligne() * h);
            break;
        case 62:
            if (etat2) {   // the pile, then the head
                const int dx = dst.x, dy = dst.y;
                blit(ecran, rect(14, 74, 24, 17), rect(dx, dy + 20, 24, 17));
                src = rect(0, 74, 14, 16);
                int hy = dy + 15;
                // The head sinks from dy at etat2 = 1 to dy + 15 at 4, rests there, then climbs to
                // dy + 10 at 47 and dy + 5 at 48. At 49 evenementsImage sets etat2 back to 0 and
                // the normal body returns.
                if (etat2 < 5) hy = dy - 5 + 5 * etat2;
                else if (etat2 >= 47) hy = dy + 245 - 5 * etat2;
                dst = rect(dx + 5, hy, 14, 16);
            }
            break;
        case 63:
            if (etat2) {
                src.x = 0;
                // 1 is the single growth cell at row 68; afterwards the frames of the second form
                // lie 56 pixels apart, which must match the h set in evenementsImage.
                src.y = (Sint16)(etat2 == 1 ? 68 : 128 + 56 * ligne());
            }
            break;
        case 66:
            if (etat >= 6 && etat < 134) {   // the base strip under the rising body
                blit(ecran, src, dst);
                src.y = 124;
                src.h = 16;
                // While the body rises, h grows as y shrinks, so y + h does not move and the strip
                // stays on the ground.
                dst.y = (Sint16)(y + h - 10 - cy);
            }
            break;
        case 67:
            if (anim >= 20) {
                src.x = (Sint16)((anim - 20) * w);
                src.y = 0;
            }
            break;
        case 68: case 69: {
            static const int colonnes[] = {0, 26, 67, 95};
            src.y = 0;
            // etat2 is the step of the slap driven by gifle; a value outside the table falls back
            // to the resting column.
            src.x = (Sint16)(etat2 >= 0 && etat2 <= 3 ? colonnes[etat2] : 0);
            if (etat >= 6 && etat < 50) {
                blit(ecran, src, dst);
                src = rect(32 * anim, 63, 32, 16);
                dst = rect(x - 4 - cx, y + h - 10 - cy, 32, 16);
            }
            break;
        }
        case 70: mursMobiles(ecran, src, dst); break;
        case 75: bossEpee(src, dst); break;
        default: break;
    }
}

// The two closing walls, and what they do to the hero between them.
void Ennemi::mursMobiles(SDL_Surface* ecran, SDL_Rect& src, SDL_Rect& dst) {
    // The left wall spans x to x + etat + 25 and the right one x + 295 - etat to x + 320. The gap
    // is 270 pixels at etat 0 and loses 2 per step; at 135 both walls meet at x + 160.
    src = rect(144 - etat, 0, etat + 25, h);
    blit(ecran, src, dst);
    src = rect(169, 0, etat + 25, h);
    dst.x += (Sint16)(295 - etat);
    dst.w = src.w;

    Joueur* j = jeu->getJoueur();
    // A hero already dead or falling is neither pushed nor crushed, which also keeps the splash
    // below from repeating on a dead hero.
    if (j->getVie() <= 0 || j->getTypeAnim() == animChute) return;
    // At 126 the hero still fits at x + 150 or x + 151; at 127 no position would satisfy both push
    // tests, so from there the crushing branch takes over.
    if (etat < 127) {
        // Pushed with the move that tests no wall: a tested step could be
        // refused for ever and the push would never end.
        const int avant = j->getX();
        while (j->getX() + 1 < x + etat + 25) j->moveX(2);
        while (j->getX() + 17 >= x + 295 - etat) j->moveX(-2);
        if (j->getX() != avant) jeu->testFin();
    } else {
        j->setVie(0);
        j->nonvisible();
        jeu->getAudio()->playSound(sonSplash);
        jeu->ajouteProjectile(projSplash, direction, j->getX() - 8, j->getY() - 4, 0);
    }
}

namespace {
// sx, w and h locate a cell of the strike column, dx and dy shift its drawing from the enemy's
// position, and nb counts the entries of boites in use. Rows with nb = 5 leave the sixth entry
// zeroed.
struct ColonneCoup {
    int sx, w, h, dx, dy, nb;
    SDL_Rect boites[6];
};
// Per facing (nord, sud, ouest, est): the strike column of the sheet and the
// strike box for etat 1, 2, ...
const ColonneCoup coups[4] = {
    {113, 40, 44, -14, -20, 5, {{15, 7, 26, 13}, {5, -13, 16, 4}, {3, -20, 7, 2}, {-15, -6, 2, 10}, {-14, 3, 0, 15}}},
    {76, 37, 43, -6, 0, 6,
     {{-6, 15, 5, 23}, {-3, 20, 10, 35}, {3, 22, 13, 37}, {12, 25, 16, 43}, {16, 18, 26, 33}, {18, 16, 31, 28}}},
    {153, 39, 36, -18, -1, 5, {{-1, -1, 5, 12}, {-11, 1, 5, 13}, {-19, 12, 1, 18}, {-11, 16, 2, 29}, {-3, 21, 10, 34}}},
    {192, 39, 36, -1, -1, 5, {{14, -1, 19, 12}, {14, 1, 29, 13}, {18, 12, 37, 18}, {16, 16, 29, 29}, {8, 21, 21, 34}}},
};
}  // namespace

// etat counts from 1, so etat 1 reads entry 0. A bad facing or a step without a box gives an empty
// rectangle instead of reading past the table.
SDL_Rect Ennemi::boiteCoup(Direction d, int etat) {
    if (d < 0 || d > 3 || etat < 1 || etat > coups[d].nb) return rect(0, 0, 0, 0);
    return coups[d].boites[etat - 1];
}

// First etat past the strike. It must agree with the rows of coups: sud runs to 13, whose row (13
// - 2) / 2 = 5 is its sixth cell, and the others to 11, row 4, their fifth.
int Ennemi::finCoup(Direction d) { return d == sud ? 14 : 12; }

void Ennemi::bossEpee(SDL_Rect& src, SDL_Rect& dst) {
    Joueur* j = jeu->getJoueur();
    const int hx = j->getX(), hy = j->getY();
    // A dead hero ends any strike at once and leaves the boss standing in its idle row.
    if (j->getVie() == 0) {
        modeIA = 0;
        etat = 0;
    }
    if (etat == 0) {
        if (etat2 != 0) {   // knocked down
            src = rect(0, 216, 24, 15);
            dst.y += 9;
        } else if (modeIA != 0) {
            src.y += 24;
        } else {
            src.y = 0;
        }
    }
    // A strike starts just from walking, never while idle, striking or knocked down, and needs the
    // hero in front of the current facing.
    if (modeIA != 0 && etat == 0 && etat2 == 0) {
        bool portee = false;
        // Shared by the two sideways facings. With y = 100 it accepts a hero whose y is 78 to 121.
        // Inside this method the name hides the helper function of the same name.
        const bool hauteur = hy <= y + 21 && hy + 21 >= y - 1;
        switch (direction) {
            case sud: portee = x - 3 <= hx && hx <= x + 31 && y < hy && hy <= y + 32; break;
            case nord: portee = x - 11 <= hx && hx <= x + 25 && hy < y && hy + 21 >= y - 17; break;
            case ouest: portee = hx + 13 >= x - 18 && hx < x && hauteur; break;
            case est: portee = x < hx && hx <= x + 30 && hauteur; break;
        }
        if (portee) etat = 1;
    }
    if (etat < 1) return;
    const ColonneCoup& c = coups[direction];
    // Two steps per cell, except that division truncates toward zero: etat 1, 2 and 3 all give row
    // 0, then 4 and 5 give row 1.
    const int ligneCoup = (etat - 2) / 2;
    src = rect(c.sx, ligneCoup * c.h, c.w, c.h);
    dst.x += (Sint16)c.dx;
    dst.y += (Sint16)c.dy;
    *zonesAttaque->getZone() = etat <= c.nb ? c.boites[etat - 1] : rect(0, 0, w, h);
    // During a pause the current cell is still drawn, but the strike does not advance.
    if (jeu->getStop()) return;
    // Counts drawn frames, not animation steps. While etat is not 0, IA holds the boss in place;
    // falling back to 0 lets it walk again.
    etat++;
    if (etat == 4) jeu->getAudio()->playSound(sonSword);
    if (etat >= finCoup(direction)) etat = 0;
}

void Ennemi::horloge() {
    const Uint32 maintenant = plateforme::ticks();
    // tempsAnim is left untouched by a pause, so a step that came due meanwhile happens on the
    // first frame after it.
    if (!(maintenant > tempsAnim + (Uint32)delaiAnim) || jeu->getStop()) return;
    tempsAnim = maintenant;
    // A hurt or frozen enemy keeps its picture and misses its frame events, but evenementsPas and
    // the two counters below still advance.
    if (invincible == 0 && gel == 0) {
        anim++;
        // animMax is itself a shown frame: a value of 3 cycles through 0, 1, 2 and 3.
        if (anim > animMax) anim = 0;
        evenementsImage();
    }
    evenementsPas();
    if (invincible > 0 && ++invincible > maxInvincible) invincible = 0;
    // Dividing by the step length keeps the freeze about equally long for slow and fast
    // animations. With dureeGel = 60 and delaiAnim = 120 it ends when gel reaches 20. delaiAnim
    // must be above 0.
    if (gel > 0 && ++gel >= dureeGel * 40 / delaiAnim) gel = 0;
}

// On an animation step in which the frame advanced.
void Ennemi::evenementsImage() {
    Joueur* j = jeu->getJoueur();
    switch (ennId) {
        case 10:
            if (anim == 1) snipe();
            break;
        case 15:
            if (anim == 20) tire();
            break;
        case 16:
            if (anim >= 5 && anim % 2 == 1) tire();
            break;
        case 27:
            if (anim == 8) tire();
            break;
        case 30:
            if (anim == 5) tire();
            break;
        case 31: case 36: case 40: case 49: case 65:
            if (anim == 8) snipe();
            break;
        case 45:
            if (etat < 3) {   // shell intact: one shot, with the mouth held open
                // Takes back the frame that horloge has just added, while bouge also refuses to
                // walk with etat2 above 40.
                if (etat2 >= 41) anim--;
                etat2++;
                if (etat2 == 45) snipe();
                if (etat2 == 51) etat2 = 0;
            } else {
                etat2++;
                if (etat2 == 15 || etat2 == 17 || etat2 == 19) snipe();
                if (etat2 == 21) etat2 = 0;
            }
            break;
        case 50:
            // bouge sets 2 once the last stand is reached; from there the cycle runs 2 to 9 and
            // fires once every eight steps.
            if (etat >= 2) {
                etat++;
                if (etat == 8) snipe();
                if (etat == 10) etat = 2;
            }
            break;
        case 51:
            if (anim == 20) {   // jumps onto the hero from above
                x = j->getX() - 4;
                y = j->getY();
                etat = 240;
                jeu->getAudio()->playSound(sonTombe);
            } else if (anim == 30 && etat > 0) {
                anim = 29;
            } else if (anim == 40 && etat < 240) {
                anim = 39;
            }
            break;
        case 57:
            if (anim >= 31) {
                // Checked from step 31 on: with no minion dead the animation returns to 0 before
                // the calling poses, so 38 and its renfort are reached just when one has fallen.
                bool tous = true;   // a missing minion counts as alive
                for (int i = 1; i <= 3; i++) {
                    Ennemi* m = suivantNo(i);
                    if (m && m->vie <= 0) tous = false;
                }
                if (tous) anim = 0;
                else if (anim == 38) renfort();
            }
            break;
        case 62:
            // One life point per ten steps. After the collapse set off by setVie, etat2 instead
            // counts from 1 to 49, then life, force, reactions and the vulnerable box are all
            // restored together.
            if (etat2 == 0) {   // heals slowly
                if (++etat == 10) {
                    etat = 0;
                    if (vie < vieMax) vie++;
                }
            } else if (++etat2 == 49) {   // rises again
                recul = 4;
                modeIA = 1;
                vie = vieMax;
                force = 2;
                etat = etat2 = 0;
                reactions(reactionBlesse);
                *zonesVulnerables->getZone() = rect(0, 0, w, h);
            }
            break;
        case 63:
            if (etat2 == 1) {   // settles into its second form
                // The height drops from the 60 given by setVie to 56, so moving down 4 keeps the
                // feet on the same line. Both chains must have a second box.
                y += 4;
                animMax = 1;
                h = 56;
                w = 82;
                etat2 = 2;
                hauteur(zonesAttaque, 56);
                hauteur(zonesVulnerables, 56);
                for (ZoneRect* b : {zonesAttaque->getSuivant(), zonesVulnerables->getSuivant()}) {
                    b->getZone()->w = 82;
                    b->getZone()->h = 34;
                }
            }
            break;
        case 66:
            if (etat > 0 && etat < 134) {   // rises out of the ground
                etat++;
                // The first steps show just the base strip; from 11 the body gains a pixel upwards
                // per step, and its first boxes grow with it.
                if (etat >= 11) {
                    h++;
                    if (etat < 126) {
                        hauteur(zonesAttaque, h);
                        hauteur(zonesVulnerables, h);
                        y--;
                    }
                }
                // Jumping to 134 ends both this rise and the base strip in reglesDessin. Until now
                // nothing here made the boss vulnerable.
                if (etat == 126) {
                    etat = 134;
                    h = 124;
                    reactions(reactionBlesse);
                    // Its parts follow it in the list; only those there wake.
                    if (Ennemi* p = suivantNo(1)) p->vie = 1;
                    for (int i = 2; i <= 5; i++)
                        if (Ennemi* p = suivantNo(i)) {
                            p->vie = 1;
                            // For a hand (68 or 69), etat 1 is what starts its own rise in
                            // evenementsPas.
                            p->etat = 1;
                        }
                }
            }
            break;
        case 67:
            switch (anim) {
                case 0:
                    force = 0;
                    h = 0;
                    break;
                case 10: {   // under the hero, snapped to the tiles
                    x = j->getX() + 8;
                    y = j->getY() + 24;
                    // Snapping leaves x at 12 and y at 4 past a multiple of 16. A hero at (200,
                    // 100) gives (208, 124), snapped to (204, 132). The spot is fixed ten steps
                    // before the strike gets its force back.
                    const int m = x % 16, n = y % 16;
                    x = m < 5 ? x - m - 4 : x - m + 12;
                    y = n < 9 ? y - n + 4 : y - n + 20;
                    break;
                }
                // Each change of h is matched by an opposite move of y, so from 20 to 24 the lower
                // edge stays put while the top shoots up and comes down.
                case 20: h = 8; force = 8; y -= 7; break;
                case 21: h = 22; y -= 14; break;
                case 22: h = 47; y -= 25; break;
                case 23: h = 22; y += 25; break;
                case 24: h = 8; y += 14; break;
                default: break;
            }
            if (anim == 0 || (anim >= 20 && anim <= 24)) {
                hauteur(zonesAttaque, h);
                hauteur(zonesVulnerables, h);
            }
            break;
        default: break;
    }
}

// On every animation step, even while invincible or frozen.
void Ennemi::evenementsPas() {
    switch (ennId) {
        case 68: case 69:
            if (etat > 0 && etat < 50) {   // the hand rises
                etat++;
                // Same rise as boss 66: h up and y down by one, so the base stays put. At 42 etat
                // jumps to 50, which hands over to gifle.
                if (etat >= 11) {
                    h++;
                    if (etat < 42) {
                        hauteur(zonesAttaque, h);
                        hauteur(zonesVulnerables, h);
                        y--;
                    }
                }
                if (etat == 42) {
                    h = 40;
                    etat = 50;
                }
            } else if (etat >= 50) {
                gifle();
            }
            break;
        case 70:
            // The last step skips from 127 to 135, the width at which the walls meet, and etat
            // then stays there.
            if (etat < 127 && ++etat == 127) etat = 135;
            break;
        case 73:
            if (y < 0) y++;   // comes down into place
            if (y == 0 && anim == 0) {
                etat2++;
                if (etat2 == 3) snipe();
                if (etat2 == 4) etat2 = 0;
            }
            break;
        case 74:
            if (y >= -151 && y < 0) y++;   // waits above until its twin calls it
            if (y == 0 && anim == 0) {
                // A cycle of five passes through frame 0, against four for the first twin: that
                // one fires on its passes 3, 7, 11, this one on 3, 8, 13.
                etat2++;
                if (etat2 == 3) snipe();
                if (etat2 == 5) etat2 = 0;
            }
            break;
        case 75:
            if (etat2 > 0) {   // gets up again once healed, sword and spin hurting again
                // Heals past setVie, whose case for this type would also alter the speed. From 1
                // to a maximum of 150 takes 75 steps, the last one clamped from 151.
                vie += 2;
                if (vie >= vieMax) {
                    vie = vieMax;
                    modeIA = 1;
                    force = 10;
                    etat2 = 0;
                    effets[attaqueEpee] = effets[attaqueSpin] = reactionBlesse;
                }
            }
            break;
        case 76:
            // etat is a latch: frame 0 can last several steps while the enemy is hurt or frozen,
            // and without it each of them would fire. Frame 1 releases it.
            if (anim == 0 && etat == 0) {
                snipe();
                etat = 1;
            } else if (anim == 1 && etat == 1) {
                etat = 0;
            }
            break;
        default: break;
    }
}

// The hands of boss 66 slap when the hero comes near.
void Ennemi::gifle() {
    Joueur* j = jeu->getJoueur();
    const int hx = j->getX(), hy = j->getY();
    const bool droite = ennId == 69;
    if (etat2 == 0) {
        const bool enY = hy + 23 >= y && hy <= y + 62;
        // The left hand looks 80 pixels to the right from its own left edge, the right hand 80
        // pixels to the left from its right edge.
        const bool voit = droite ? hx + 19 >= x + w - 80 && hx < x + w && enY : hx + 19 >= x && hx <= x + 79 && enY;
        if (voit) etat2 = 1;
    } else {
        etat2++;
    }
    SDL_Rect* b = zonesAttaque->getZone();
    // The right hand's moves in x cancel its changes of width: -15, +14, -53 and +54 add up to 0.
    // Its right edge stays fixed, so it reaches left, while the other hand extends right from a
    // fixed x.
    switch (etat2) {
        case 1:
            if (droite) x -= 15;
            w = 41;
            break;
        case 2:
            if (droite) x += 14;
            w = 27;
            break;
        case 3:
            if (droite) x -= 53;
            w = 80;
            h = 63;
            b->y = 20;
            b->h = 63;
            break;
        case 4:
            if (droite) x += 54;
            w = 26;
            h = 40;
            b->y = 0;
            b->h = 30;
            // Back to rest, so the next step looks for the hero again and can start another slap.
            etat2 = 0;
            break;
        default: break;
    }
    b->w = (Uint16)w;
}

void Ennemi::drawSpecial(SDL_Surface* ecran) {
    const int vidages = jeu->getVidages();
    Monde* monde = jeu->getMonde();
    for (Ennemi* e = this; e && jeu->getVidages() == vidages; e = e->getSuivant()) {
        if (e->ennId != 51 || e->vie <= 0 || e->anim <= 20) continue;
        if (!(monde->regionValue(0) < e->x + e->w && e->x < monde->regionValue(2) &&
              monde->regionValue(1) < e->y + e->h && e->y < monde->regionValue(3)))
            continue;
        // Uses the ground position without etat, so this piece stays on the spot while dessineUn
        // draws the body etat pixels higher.
        e->blit(ecran, rect(2, 22, 20, 6), rect(e->x + 2 - jeu->getPhg(0), e->y + 18 - jeu->getPhg(1), 20, 6));
    }
}

void Ennemi::drawArme(SDL_Surface* ecran) {
    // The weapon is the second attack box: its size also sets the size of the piece cut from the
    // sheet, so picture and harm change together. Without a second box nothing is drawn.
    ZoneRect* arme2 = zonesAttaque ? zonesAttaque->getSuivant() : nullptr;
    if (!arme2) return;
    // The weapon's corner on the sheet, per facing (nord, sud, ouest, est).
    static const int coins5[4][2] = {{64, 10}, {69, 10}, {64, 0}, {64, 5}};
    static const int coins44[4][2] = {{88, 14}, {95, 14}, {88, 0}, {88, 7}};
    static const int coins46[4][2] = {{88, 10}, {93, 10}, {88, 0}, {88, 5}};
    const int(*coins)[2] = nullptr;
    switch (ennId) {
        case 5: coins = coins5; break;
        case 44: case 55: coins = coins44; break;
        case 46: case 47: case 48: coins = coins46; break;
        default: return;
    }
    SDL_Rect* b = arme2->getZone();
    blit(ecran, rect(coins[direction][0], coins[direction][1], b->w, b->h),
         rect(x + b->x - jeu->getPhg(0), y + b->y - jeu->getPhg(1), b->w, b->h));
}
