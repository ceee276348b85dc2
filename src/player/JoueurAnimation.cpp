// The hero's frame: the story cut-scene, the ice, the drawer of his state and,
// once per 40 ms tick, the frame step with its events, the freeze, the
// refills, the invincibility, the spin charge and the push counter.
#include "Attaques.h"
#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Plateforme.h"
#include "Statut.h"

namespace {
// tique() steps from min to max and then back to min. For a one-shot state that return lands on
// -1, which serves as the signal that the animation has ended.
struct Etat {
    int min, max;
};
// Frame range of each state; a minimum of -1 marks a one-shot state.
const Etat etats[NB_ANIMS] = {
    {0, 0},  {1, 16}, {-1, 4}, {-1, 30}, {0, 11}, {-1, 4}, {0, 0}, {0, 0},  {-1, 4}, {-1, 4}, {0, 0}, {-1, 4}, {0, 0},
    {-1, 8}, {-1, 16}, {0, 5}, {-1, 8}, {-1, 8}, {0, 0}, {0, 11}, {-1, 9}, {-1, 2}, {0, 15}, {-1, 17}, {0, 0}};

// The animation tick, in milliseconds.
const Uint32 tick = 40;
}  // namespace

// A refused request leaves the state, the frame and the counters untouched. An accepted one sets
// the frame range first and then runs the state's own effects.
void Joueur::setTypeAnim(int n) {
    if (n < 0 || n >= NB_ANIMS) return;
    if ((n == animEpee || n == animSpin) && epee == 0) return;
    if (n == animBoire) {
        // Objects 9 to 11 select bottles 0 to 2, so object 10 reads bouteille[1]. Another object
        // reads as 0 and is not refused here.
        int b = objetCourant - 9;
        int c = b >= 0 && b < 3 ? bouteille[b] : 0;
        bool plein = vie == vieMax, pleine = magie == magieMax;
        // Contents 2 are refused at full life and 3 at full magic, while 4 is refused only when
        // both are full. The message replaces the drink, so the bottle is kept.
        if ((c == 2 && plein) || (c == 3 && pleine) || (c == 4 && plein && pleine)) {
            jeu->ecrit(407, true, true, 8, 152, 304, 80);
            return;
        }
    }
    typeAnim = n;
    animMin = etats[n].min;
    // Walking with a charged sword loops over frames 1 to 8 instead of 1 to 16.
    animMax = n == animMarche && charge ? 8 : etats[n].max;
    // A one-shot state starts at 0, since -1 is reserved for its end.
    anim = animMin < 0 ? 0 : animMin;

    // The push counter survives only in the walking state, so any other action makes him start the
    // push again.
    if (n != animMarche) pousse = 0;
    switch (n) {
        // Walking forgets a carried object without launching it, unlike the states that call
        // lance().
        case animMarche: objetPorte = 0; break;
        case animGrappin: tireGrappin(); break;
        case animBombe: poseBombe(); break;
        case animLanterne: tireLanterne(); break;
        case animNoyade:
            charge = 0;
            lance(0);
            invincible = 1;
            break;
        case animFlotte:
        case animChute:
            charge = 0;
            lance(0);
            if (n == animChute) invincible = 1;
            break;
        case animEffort:
        case animSouleve:
        case animPousse:
        case animMort: charge = 0; break;
        case animTouche:
            invincible = 1;
            charge = 0;
            // Must come before lapin is cleared below, or the effect would not appear.
            if (lapin) jeu->ajouteProjectile(projExploLapin, direction, x - 6, y - 1, 0);
            lance(0);
            lapin = false;
            break;
        case animLance:
            lance(8);
            son(sonLance);
            break;
        default: break;
    }
}

void Joueur::lance(int v) {
    // Only 1 to 6 are objects that can be launched, as kinds 21 to 26: object 3 becomes 23.
    // Callers can therefore call this with empty hands, and clearing objetPorte keeps one object
    // from being launched twice.
    if (objetPorte < 1 || objetPorte > 6) return;
    jeu->ajouteProjectile(20 + objetPorte, direction, x, y, v);
    objetPorte = 0;
}

// The picture is drawn before the frame step, so a new frame shows on the next call. While he is
// invisible neither happens, which also suspends the refills and the invincibility count.
void Joueur::draw(SDL_Surface* ecran) {
    scene(ecran);
    glisser();
    verifObjets();
    if (invisible) return;
    dessine(ecran);
    Uint32 maintenant = plateforme::ticks();
    // The spin steps on every call instead of waiting for the tick, and the other counters in
    // tique() run faster with it.
    if ((maintenant - tempsAnim > tick || typeAnim == animSpin) && !jeu->getStop()) {
        tempsAnim = maintenant;
        // From 3, the first tick leaves 2 and stops. The second leaves 1, falls through to the
        // release below and runs a normal tick at once.
        if (gel >= 2) {
            gel--;
            if (gel != 1) return;   // frozen: nothing of the tick runs
        }
        if (gel == 1) {
            gel = 0;
            immo = false;
        }
        tique();
    }
    // glisser() compares the next position with this one to find the direction of movement, so it
    // is taken after this frame's slide.
    if (typeAnim == animImmo || typeAnim == animMarche) {
        xAvant = x;
        yAvant = y;
    }
}

// After the fifth graal: the creature drifts left while the hero walks right.
void Joueur::scene(SDL_Surface* ecran) {
    if (avancement < 16 || avancement > 63) return;
    // The null test keeps the picture from being loaded again while avancement stays at 16.
    if (!vraktaven && avancement == 16 && !imageScene)
        imageScene = plateforme::chargeImage("data/images/ennemi/ennemi75.png", true);
    // One pixel and one count per call: 46 steps take avancement from 16 to 62, where the text
    // opens and the walk stops.
    if (avancement <= 61) {
        x++;
        avancement++;
        if (avancement == 62) jeu->ecrit(168, true, true, 8, 152, 304, 80);
    }
    // The offset shrinks by 2 per step while x grows by 1, so the creature moves left by 1 on the
    // map.
    if (immo)
        colle(imageScene, 20, 0, 16, 24, ecran, x + 2 * (16 - avancement) - jeu->getPhg(0), y - jeu->getPhg(1));
    // The walk ends at 62, and this waits for avancement to be set to 63. Clearing immo makes the
    // ending run once.
    if (avancement == 63 && immo) {
        if (imageScene) SDL_FreeSurface(imageScene);
        imageScene = nullptr;
        immo = false;
        son(sonTimewarp);
        plateforme::delai(2500);
        jeu->getAudio()->playSpecial(specialEpee);
        jeu->ecrit(199, true, true, 8, 152, 304, 80);
    }
}

// Each test reads the state again: a drawer that changes it lets the new
// state's drawer run in the same frame.
void Joueur::dessine(SDL_Surface* ecran) {
    if (typeAnim == animPousse) drawPousse(ecran);
    if (typeAnim == animImmo || typeAnim == animMarche) {
        // The rabbit has neither a charge nor a found-item pose and takes the plain drawer.
        if (charge && !lapin) drawCharge(ecran);
        else if (trouve && !objetPorte && !lapin) drawTrouve(ecran);
        else drawImmoMarche(ecran);
    }
    if (typeAnim == animChute) drawChute(ecran);
    if (typeAnim == animEpee) drawEpee(ecran);
    if (typeAnim == animSpin) drawSpin(ecran);
    if (typeAnim == animArc) drawArc(ecran);
    if (typeAnim == animGrappin || typeAnim == animLanterne) drawGrappin(ecran);
    if (typeAnim == animBaguetteFeu || typeAnim == animBaguetteGlace || typeAnim == animMarteau) drawBaguette(ecran);
    if (typeAnim == animNage || typeAnim == animFlotte) drawFlotte(ecran);
    // The range relies on animEffort, animSouleve, animPorte and animPorteMarche staying next to
    // each other in the enum.
    if ((typeAnim >= animEffort && typeAnim <= animPorteMarche) || typeAnim == animLance) drawSouleve(ecran);
    if (typeAnim == animMelodie || typeAnim == animBoire) drawBoire(ecran);
    if (typeAnim == animTouche) drawTouche(ecran);
    if (typeAnim == animMort && !jeu->isWater(x, y + 8, 16, 16) && !jeu->isVide(x, y + 8, 16, 16)) drawMort(ecran);
}

void Joueur::tique() {
    anim++;
    if (anim > animMax) anim = animMin;

    // The end events must precede the common ending below, which replaces typeAnim. The arrow
    // leaves when the bow animation ends, not when it starts.
    if (typeAnim == animArc && anim == -1 && fleche > 0) tireFleche();
    if ((typeAnim == animBaguetteFeu || typeAnim == animBaguetteGlace) && anim == -1) tireMagie();
    if (typeAnim == animMarteau && anim == 4) son(sonHammer);
    if (typeAnim == animNoyade && anim == -1) finNoyade();
    if (typeAnim == animChute && anim == -1) finChute();
    // Entering animPorte sets the frame to 0, so the common ending is skipped and he keeps
    // carrying.
    if (typeAnim == animSouleve && anim == -1) setTypeAnim(animPorte);
    if (anim == -1) {
        setTypeAnim(animImmo);
        if (jeu->isWater(x, y + 8, 16, 16)) {
            // Clearing plouf lets bigPlouf() splash again. It ignores a hero who is being hit, so
            // one knocked into water starts to swim or drown here.
            plouf = 0;
            bigPlouf();
        }
        // Comes last so that death replaces the idle state just set.
        if (vie <= 0) setTypeAnim(animMort);
    }
    if (typeAnim == animEpee && anim == 1) son(sonSword);
    if (charge != 0) {
        if (charge < 21 && typeAnim != animEpee) charge++;
        // The count goes on to 21 and stops there, so a full charge does not repeat the sound on
        // later ticks.
        if (charge == 20) son(sonSwordCharging);
    }
    if (typeAnim == animSpin && anim == 10) son(sonSword360);
    if (typeAnim == animSouleve && anim == 4) objetPorte = jeu->enleve();
    if (typeAnim == animBoire && anim == 6) boit();
    // A blocked step sets the counter to 1 and a successful one clears it. Nine more ticks reach
    // 10 and start the push, which clears it as well.
    if (pousse != 0) {
        pousse++;
        if (pousse == 10) setTypeAnim(animPousse);
    }
    // The push state loops and gives no -1, so it is ended by hand at frame 14.
    if (typeAnim == animPousse && anim == 14) {
        // Points 16 pixels from the centre of his base: above, below, left and right, in the order
        // of direction.
        static const int devant[4][2] = {{8, 0}, {8, 32}, {-8, 16}, {24, 16}};
        jeu->pousse(x + devant[direction][0], y + devant[direction][1], direction);
        pousse = 0;
        setTypeAnim(animImmo);
    }
    // Setting 1 starts the protection; 39 ticks later the count passes 39 and returns to 0.
    if (invincible > 0) {
        invincible++;
        if (invincible > 39) invincible = 0;
    }
    if (boostVie > 0 && vie > 0) {
        boostVie--;
        // An odd value means this point completes a heart: the sound plays going from 5 to 6, not
        // from 4 to 5.
        if (vie % 2 == 1 && vie < vieMax) son(sonHeart);
        setVie(vie + 1);
    }
    if (boostMagie > 0 && vie > 0) {
        // setMagie() clamps, so points queued beyond the maximum are used up without effect.
        setMagie(magie + 1);
        boostMagie--;
    }
    if (boostRubis > 0) {
        setRubis(rubis + 1);
        boostRubis--;
    } else if (boostRubis < 0) {
        setRubis(rubis - 1);
        boostRubis++;
    }
}

// Back to the oldest recorded place, or the fallback spot when that place
// is not firm dry ground.
void Joueur::finNoyade() {
    setVie(vie - 1);
    // The death state resets the frame to 0, which keeps tique() from putting him back to idle.
    if (vie <= 0) {
        setTypeAnim(animMort);
        return;
    }
    invincible = 1;
    x = xPrec[7];
    y = yPrec[7];
    plouf = 0;
    if (!jeu->isNotFull(x, y + 8, 16, 16, false, false, false)) {
        x = xSemi;
        y = ySemi;
        direction = dirSemi;
    }
}

// The outputs are meaningful only when the result is true, since some zones change cx before
// refusing. In zone 17, x 500 leads to 2420, while 1700 only hurts.
bool Joueur::chuteVers(int zone, int x, int y, int gauche, int haut, int& z, int& cx, int& cy) {
    z = zone;
    cx = x;
    cy = y;
    switch (zone) {
        case 1: z = 31, cx = 152, cy = 40; return true;
        case 5: z = 41, cx = 1464, cy = 360; return true;
        case 17: cx = x + 1920; return x < 1600;
        case 18:
            if (x < 960) cx = x + 960;
            else cx = x + 1280;
            return x < 1600;
        case 22: cx = x + 1280; return x < 1600;
        case 23:
            // gauche and haut are the left and top of the current region. A left edge of 640 with
            // a top of 960 sends him 320 right and 720 up.
            if (gauche != 2880 && gauche >= 960) cx = x + 1600;
            else if (gauche < 960 && haut < 720) cx = x + 1280, cy = y + 240;
            else if (gauche < 960 && haut > 720) cx = x + 320, cy = y - 720;
            else return false;   // no floor below: the fall hurts
            return true;
        case 24: cx = x + 1600; return gauche < 3200;
        case 25:
            if (gauche >= 2560) return false;
            // From x 1500, y 300, moving right would pass 2560, so he lands at 220, 1260 instead.
            if (x + 1280 > 2560 && y < 960) cx = x - 1280, cy = y + 960;
            else cx = x + 1280;
            return true;
        case 26:
        case 28: cx = x + 1600; return true;
        default: return false;
    }
}

void Joueur::finChute() {
    Monde* monde = jeu->getMonde();
    int zone = jeu->getZone(), z, cx, cy;
    if (chuteVers(zone, x, y, monde->regionValue(0), monde->regionValue(1), z, cx, cy)) {
        // Hidden, he is neither drawn nor stepped by draw() until he is made visible again.
        invisible = true;
        monde->transitFull(z, cx, cy);
        Statut* statut = jeu->getStatut();
        Audio* audio = jeu->getAudio();
        if ((zone == 23 || zone == 24) && (audio->isSpecial() || (statut && statut->getJauge()))) {
            audio->stopSpecial();
            if (statut) statut->setJauge(false);
            if (zone == 23 && coffre[8][0]) monde->passage(209, 45, 0);
            if (zone == 24) monde->passage(49, 30, 0);
        }
        if (zone == 23) monde->passage(169, 15, 0);
        if (zone == 26) {
            // restoreEmpl() and revie() bring him back to this entry point.
            xDep = 4952;
            yDep = 824;
            dirDep = sud;
            jeu->ecrit(191, true, true, 8, 152, 304, 80);
        }
        return;
    }
    // Defence 0 is handled apart to avoid dividing by zero and costs 4. Defence 1 costs 2 and
    // defence 2 costs 1; from 3 up the division gives 0, raised to 1 below.
    int degats = defense == 0 ? 4 : 2 / defense;
    if (degats < 1) degats = 1;
    setVie(vie - degats);
    if (vie > 0) {
        // The frame is still -1 here, so tique() goes on to return him to idle at the restored
        // place.
        x = xSemi;
        y = ySemi;
        direction = dirSemi;
        invincible = 1;
    } else {
        setTypeAnim(animMort);
    }
}
