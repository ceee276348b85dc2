// The step test: what one step of the hero sets off and whether he may take it.
#include <algorithm>

#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Plateforme.h"
#include "Sorties.h"

namespace {

// One corner slide: four probes relative to the step box (x, y, w, h), each
// (a + ka * w, b + kb * h), and the 2-pixel move when all four are free.
struct Sonde {
    // With w = 16, {-1, 1} gives x + 15, the last column inside the box, and {1, 1} gives x + 17,
    // just beyond it. The factors let one row serve a box of another size.
    int a, ka, b, kb;
};
struct Glisse {
    Sonde sondes[4];
    int dx, dy;
};
// Per row: the side the step goes to, the facing it needs, its two slides.
struct Rangee {
    Direction cote;
    Glisse glisses[2];
};
// North row, left slide, 16 x 16 box at (100, 50): (98, 50), (98, 65), (100, 50) and (107, 50)
// must be free. An obstacle under the right half of the top edge then lets the hero slip 2 pixels
// left.
const Rangee rangees[] = {
    {nord, {{{{-2, 0, 0, 0}, {-2, 0, -1, 1}, {0, 0, 0, 0}, {7, 0, 0, 0}}, -2, 0},
            {{{8, 0, 0, 0}, {-1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, -1, 1}}, 2, 0}}},
    {sud, {{{{-2, 0, 0, 0}, {-2, 0, -1, 1}, {0, 0, -1, 1}, {7, 0, -1, 1}}, -2, 0},
           {{{8, 0, -1, 1}, {-1, 1, -1, 1}, {1, 1, 0, 0}, {1, 1, -1, 1}}, 2, 0}}},
    {ouest, {{{{0, 0, -2, 0}, {-1, 1, -2, 0}, {0, 0, 0, 0}, {0, 0, 7, 0}}, 0, -2},
             {{{0, 0, 8, 0}, {0, 0, -1, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}}, 0, 2}}},
    {est, {{{{0, 0, -2, 0}, {-1, 1, -2, 0}, {-1, 1, 0, 0}, {-1, 1, 7, 0}}, 0, -2},
           {{{-1, 1, 8, 0}, {-1, 1, -1, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}}, 0, 2}}},
};

// Closed house doors: the tile under the probe, and the tiles its left
// neighbour, its own cell and its right neighbour become (0: unchanged).
struct PorteMaison {
    int tuile, gauche, ici, droite;
};
// A double door has one row per half, so either probe opens both: 610 becomes 602 with 603 on its
// right, 611 becomes 603 with 602 on its left. No resulting tile is itself listed, so an opened
// door does not match again.
const PorteMaison portesMaison[] = {
    {610, 0, 602, 603},   {611, 602, 603, 0},   {705, 0, 711, 712},
    {706, 711, 712, 0},   {1054, 0, 1066, 1066}, {1055, 1066, 1066, 0},
};

}  // namespace

// Here (x, y) is the corner of the hero's box after the step, not his position. Doors, switches
// and the teleporter act first, even if the step is then refused, so the wall test below reads the
// map as they leave it. Returns 1 to allow the step; on 0 a hit or a slide may already have moved
// him.
int Jeu::verifZoneJoueur(int x, int y, int w, int h, int mode) {
    ouvrePorteMaison(x + 8, y);
    ouvrePorteDonjon(x, y);
    testInterrupteur(x + 8, y + 4);
    testInterrupteurEtoile(x + 8, y + 8);
    testTeleporteur(x + 8, y + 8);

    if (isDangereux(x, y)) return 0;

    // The box sits 8 pixels below the hero's position, as in testFin, hence y - 8 for the village
    // test.
    if (isNotFull(x, y, w, h)) return testVillage(x, y - 8) ? 0 : 1;

    SDL_Rect* base = joueur->getZoneBase()->getZone();
    int cx = joueur->getX() + base->x, cy = joueur->getY() + base->y;
    // Slides serve straight steps only: one that changes both x and y stops here.
    if (x != cx && y != cy) return 0;
    if (mode != 1) return 0;

    for (const Rangee& r : rangees) {
        bool cote = (r.cote == nord && y < cy) || (r.cote == sud && y > cy) || (r.cote == ouest && x < cx) ||
                    (r.cote == est && x > cx);
        if (!cote || joueur->getDirection() != r.cote) continue;
        // Both slides are probed from the step's own x and y, not from where the first one leaves
        // the hero.
        for (const Glisse& g : r.glisses) {
            bool libre = true;
            for (const Sonde& s : g.sondes)
                if (!isMarchable(x + s.a + s.ka * w, y + s.b + s.kb * h, true, true, false)) {
                    libre = false;
                    break;
                }
            if (!libre) continue;
            if (g.dx) joueur->moveX(g.dx);
            if (g.dy) joueur->moveY(g.dy);
        }
    }
    return 0;
}

// Returns 1 after a hit, which has already cost life and pushed the hero, so the caller must drop
// the step. An invincible or dead hero is not hit again.
int Jeu::isDangereux(int x, int y) {
    if (joueur->getInvincible() != 0 || joueur->getVie() == 0) return 0;
    int defense = joueur->getDefense();

    const int hautX[] = {2, 10, 17};
    bool dessus = false;
    for (int dy : {0, 8})
        for (int dx : hautX) {
            int m = monde->motifAirValue(x + dx, y + dy);
            if (m >= 2001 && m <= 2004) dessus = true;
        }
    if (dessus) {
        audio->playSound(sonHurt);
        // Integer division with a floor of 1: defense 0 costs 8, 1 costs 4, 2 costs 2, and 5 gives
        // 4 / 5 = 0, raised to 1.
        int degats = defense == 0 ? 8 : std::max(1, 4 / defense);
        joueur->setVie(joueur->getVie() - degats);
        joueur->setTypeAnim(animTouche);
        joueur->setInvincible(0);
        for (int k = 0; k < 8; k++) {
            joueur->setDirection(nord);
            joueur->moveY(2, 2);
        }
        testFin();
        return 1;
    }

    // Ground hazards count at the four corners of a 16 x 16 box; one corner is enough.
    const int coins[4][2] = {{0, 0}, {15, 0}, {0, 15}, {15, 15}};
    bool sol = false;
    for (int tuile : {830, 1009})
        for (const auto& c : coins)
            if (!sol && monde->motifValue(x + c[0], y + c[1]) == tuile) sol = true;
    if (!sol) return 0;

    audio->playSound(sonHurt);
    int degats = defense == 0 ? 4 : std::max(1, 2 / defense);
    joueur->setVie(joueur->getVie() - degats);
    joueur->setTypeAnim(animTouche);
    // The push goes against the facing, unlike the hazard above, which drives him down whatever
    // way he faced. testFin then applies water, holes and exits to the spot where he ends.
    for (int k = 0; k < 8; k++) {
        switch (joueur->getDirection()) {
            case sud: joueur->moveY(-2, 2); break;
            case nord: joueur->moveY(2, 2); break;
            case ouest: joueur->moveX(2, 2); break;
            case est: joueur->moveX(-2, 2); break;
        }
    }
    testFin();
    return 1;
}

void Jeu::ouvrePorteMaison(int x, int y) {
    int m = monde->motifValue(x, y);
    int c = x / 16, r = y / 16;
    for (const PorteMaison& p : portesMaison) {
        if (p.tuile != m) continue;
        if (p.gauche) monde->setMap(c - 1, r, p.gauche);
        monde->setMap(c, r, p.ici);
        if (p.droite) monde->setMap(c + 1, r, p.droite);
        audio->playSound(sonDoor);
        return;
    }
}

void Jeu::testTeleporteur(int x, int y) {
    if (monde->motifValue(x, y) != 3417) return;
    audio->playSound(sonTimewarp);
    int ax = 0, ay = 0;
    const bool carteSansBoussole = joueur->getCle(11, cleCarte) != 0 && joueur->getCle(11, cleBoussole) == 0;
    // sautTeleporteur fills ax and ay; when it finds no jump, cible stays 0 and the hero is not
    // moved, though the sound has played.
    const int cible = sorties::sautTeleporteur(zone, monde->regionValue(0), joueur->getX(), joueur->getY(),
                                               carteSansBoussole, plateforme::aleatoire, ax, ay)
                          ? zone
                          : 0;
    // A jump that would leave the zone is not taken.
    if (cible && sorties::dansZone(ax, ay, monde->getLargeur(), monde->getHauteur())) {
        monde->transitFull(cible, ax, ay);
        if (zone == 28) {
            audio->playSpecial(specialBossF);
            ecrit(409);
        }
    }
    testAnim();
}

int Jeu::testVillage(int x, int y) {
    if (!isVillage(x, y)) return 0;
    bool refuse = false;
    if (zone == 3 || zone == 7 || zone == 13) refuse = joueur->getVrak();
    else if (zone == 11) refuse = !joueur->getVrak();
    if (!refuse) return 0;
    // Walking on against the limit calls this at each step; an open text is left alone rather than
    // restarted.
    if (!text) ecrit(129);
    return 1;
}
