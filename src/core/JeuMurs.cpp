// What attacks open in the walls: bomb blasts on cracked walls, floors and
// rocks, the sword on magic barriers, fire and ice on torches and water; and
// the doors the room events open: cleared rooms, lit torches, event flags and
// zone 24's torch switch.
#include <vector>

#include "Attaques.h"
#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "level/Fissures.h"
#include "level/Portes.h"
#include "level/Torches.h"

namespace {

// These are wall values, for setMurs and for the wall argument of setValeur; glace is a tile
// number and must not be swapped with murGlace.
const int murLibre = 0;
const int murPlein = 1;
const int murBas = 2;
const int murGlace = 13;
const int glace = 27;

// The flag (14, n) a rock blown open sets, by zone; -1: none.
int drapeauRocher(int zone, int x) {
    switch (zone) {
        case 2: return 0;
        case 3: return 2;
        case 5: return 3;
        case 6: return 4;
        case 8: return 5;
        case 9: return 6;
        case 10: return 7;
        // Zone 14 has two flags, told apart by the pixel column of the hit: x = 639 gives 8, x =
        // 640 gives 9.
        case 14: return x < 640 ? 8 : 9;
        default: return -1;
    }
}

bool parmi(const std::vector<int>& groupe, int v) {
    for (int t : groupe)
        if (v == t) return true;
    return false;
}

// The last range includes both ends. Tiles 540 and 543 are left out because etteintTorche freezes
// them in its own way.
bool eau(int t) { return t == 28 || t == 463 || t == 466 || (t >= 2450 && t <= 2462); }

}  // namespace

// Takes a point in pixels and lets the tile there pick the opening. Returns 1 when something
// opened; for any other tile it returns 0 with no flag set and no sound.
int Jeu::exploseMur(int x, int y) {
    const int v = monde->motifValue(x, y);
    const int c = x / 16, r = y / 16;
    const niveau::TuilesFissures& t = niveau::tuilesFissures();

    if (v == niveau::rocherH || v == niveau::rocherH + 1 || v == niveau::rocherV || v == niveau::rocherV + 1) {
        const bool h = v == niveau::rocherH || v == niveau::rocherH + 1;
        const int gauche = h ? niveau::rocherH : niveau::rocherV;
        // The two halves of a rock have consecutive numbers, and a hit on the second moves back
        // one column: hits in cells 10 and 11 both open from column 10.
        monde->passage(v == gauche ? c : c - 1, r - 1, h ? niveau::passagePorteH : niveau::passagePorteV);
        const int n = drapeauRocher(zone, x);
        // With -1 no flag is recorded, but the rock has opened all the same.
        if (n >= 0) joueur->setCoffre(niveau::ligneDehors, n, 1);
        audio->playSound(sonSurprise);
        return 1;
    }

    // The kind haut covers upper and lower cracks alike, and gauche covers left and right ones, so
    // only the tests of a flag rule can tell the two sides apart.
    niveau::Fissure genre = niveau::Fissure::haut;
    int colonne = c, ligne = r - 1, type = niveau::passageFissureH;
    // 0 means that no double crack matched, so tile number 0 cannot belong to either double group.
    int gaucheDouble = 0;
    bool enHaut = false;
    for (int k : t.hautesDoubles)
        if (v == k || v == k + 1) gaucheDouble = k, enHaut = true;
    for (int k : t.bassesDoubles)
        if (v == k || v == k + 1) gaucheDouble = k;
    if (parmi(t.sols, v)) {
        genre = niveau::Fissure::sol;
        // Up to the patch's top-left cell, in cells and within the room.
        const int gauche = monde->regionValue(0) / 16, haut = monde->regionValue(1) / 16;
        while (colonne > gauche && monde->motifValue(16 * (colonne - 1), 16 * r) == v) colonne--;
        // The climb follows the column just found: in a patch over columns 11 to 12 and rows 6 to
        // 7, a hit on cell (12, 7) goes left to 11, then up to 6.
        ligne = r;
        while (ligne > haut && monde->motifValue(16 * colonne, 16 * (ligne - 1)) == v) ligne--;
        type = niveau::passageTrou;
    } else if (gaucheDouble) {
        colonne = v == gaucheDouble ? c : c - 1;
        // The passage row is one above an upper crack but two below a lower one: r = 8 gives 7 or
        // 10.
        ligne = enHaut ? r - 1 : r + 2;
    } else if (parmi(t.hautesSimples, v) || parmi(t.bassesSimples, v)) {
        // Both halves are one number: the left half has the same tile on its right.
        colonne = monde->motifValue(x + 16, y) == v ? c : c - 1;
        ligne = parmi(t.hautesSimples, v) ? r - 1 : r + 2;
    } else if (parmi(t.gauches, v) || parmi(t.droites, v)) {
        genre = niveau::Fissure::gauche;
        colonne = parmi(t.gauches, v) ? c - 1 : c + 2;
        type = niveau::passageFissureV;
    } else {
        return 0;
    }

    const int g = monde->regionValue(0), h = monde->regionValue(1), b = monde->regionValue(3);
    for (const niveau::DrapeauDeFissure& d : niveau::drapeauxDeFissures()) {
        if (d.zone != zone || d.genre != genre) continue;
        // The loop does not stop at a match, so one blast can set several flags. Both tests must
        // hold.
        if (niveau::vaut(d.tests[0], g, h, b, y) && niveau::vaut(d.tests[1], g, h, b, y))
            joueur->setCoffre(niveau::ligneDonjon(zone), d.drapeau, 1);
    }
    monde->passage(colonne, ligne, type);
    audio->playSound(sonSurprise);
    return 1;
}

int Jeu::casseBarriere(int x, int y, int type) {
    // Indoors the same upper tiles are overhead hazards, not barriers.
    if (!isDehors()) return 0;
    if (type != attaqueEpee && type != attaqueSpin) return 0;
    if (joueur->getEpee() < 2 || joueur->getVrak()) return 0;
    const int air = monde->motifAirValue(x, y);
    int colonne;
    // The offsets differ so that adjoining tiles give the same column: the left one in cell 20
    // gives 20 - 2 = 18, the right one in cell 21 gives 21 - 3 = 18.
    if (air == niveau::barriereGauche) colonne = x / 16 - 2;
    else if (air == niveau::barriereDroite) colonne = x / 16 - 3;
    else return 0;
    monde->passage(colonne, y / 16, niveau::passageFissureV);
    audio->playSound(sonSurprise);
    // A barrier opens in any outdoor zone, but only this zone records it.
    if (zone == niveau::barriere.zone) joueur->setCoffre(niveau::ligneDehors, niveau::barriere.drapeau, 1);
    return 1;
}

int Jeu::allumeTorche(int x, int y) {
    if (monde->motifValue(x, y) != niveau::torcheEteinte) return 0;
    monde->setValeur(x, y, niveau::torcheAllumee, murPlein);
    testAnim();
    return 1;
}

// Must list the same tiles that etteintTorche turns to ice; a change to one needs the same change
// in the other.
bool Jeu::estGelable(int motif) { return eau(motif) || motif == 540 || motif == 543; }

int Jeu::etteintTorche(int x, int y) {
    const int v = monde->motifValue(x, y);
    const int c = x / 16, r = y / 16;
    if (v == niveau::torcheAllumee) {
        monde->setValeur(x, y, niveau::torcheEteinte, murPlein);
        testAnim();
        return 1;
    }
    // Frozen water answers 0: the ice goes on to hit enemies there.
    if (eau(v)) {
        // Water near the room's edges stays liquid: with a left edge at 320 and a right edge at
        // 640, x must lie from 352 to 619. Tiles 540 and 543 have no such margin.
        if (monde->regionValue(0) + 31 < x && monde->regionValue(1) + 31 < y && x < monde->regionValue(2) - 20 &&
            y < monde->regionValue(3) - 20)
            monde->setValeur(x, y, glace, -1, murGlace, 0);
    } else if (v == 540) {
        monde->setValeur(x, y, 980, -1, murGlace, 0);
        // Walls are set per 8-pixel quarter, hence the doubled indices. Only the top left quarter
        // becomes low here, after setValeur has given the cell its ice wall; tile 543 does the
        // same at the top right.
        monde->setMurs(2 * c, 2 * r, murBas);
    } else if (v == 543) {
        monde->setValeur(x, y, 981, -1, murGlace, 0);
        monde->setMurs(2 * c + 1, 2 * r, murBas);
    }
    return 0;
}

// ---- door rules of the room events ------------------------------------------

void Jeu::ouvrePorte(int c, int r, int type) {
    audio->playSound(sonDoor);
    monde->passage(c, r, type);
}

namespace {

bool torchesAllumees(Monde* m, const std::vector<niveau::Point>& points) {
    // An empty list counts as all lit.
    for (const niveau::Point& p : points)
        if (m->motifValue(p.x, p.y) != niveau::torcheAllumee) return false;
    return true;
}

}  // namespace

void Jeu::testPortes() {
    const int gauche = monde->regionValue(0), haut = monde->regionValue(1);
    const int donjon = niveau::ligneDonjon(zone);
    const std::vector<niveau::Point> bascule = {niveau::torcheOuest, niveau::torcheEst};
    for (const niveau::RegleDePorte& p : niveau::reglesDePortes()) {
        // A rule is tried only while its probe still shows the closed tile, so a door whose tile
        // has changed is not opened again.
        if (p.zone != zone || monde->motifValue(p.sonde.x, p.sonde.y) != p.fermee) continue;
        const bool dans = p.gauche == gauche && p.haut == haut;
        // A negative flag number means no flag is needed; otherwise the stored value must be
        // strictly above auDela.
        const bool drapeau = p.drapeau < 0 || joueur->getCoffre(donjon, p.drapeau) > p.auDela;
        switch (p.genre) {
            case niveau::Ouverture::nettoyee:
                // The count must equal n exactly; fewer enemies do not open the door.
                if (dans && drapeau && nbEnnemis() == p.n) ouvrePorte(p.passage.c, p.passage.r, p.passage.type);
                break;
            case niveau::Ouverture::drapeau:
                if (dans && drapeau) ouvrePorte(p.passage.c, p.passage.r, p.passage.type);
                break;
            case niveau::Ouverture::torches:
                // Neither the current room nor the flag matters here, and n must be a valid index
                // into the torch sets.
                if (torchesAllumees(monde, niveau::jeuxDeTorches()[p.n].points))
                    ouvrePorte(p.passage.c, p.passage.r, p.passage.type);
                break;
            case niveau::Ouverture::bascule:
                // Here n names the wanted state, 1 for both lit and 0 for both out. With one torch
                // lit, neither branch runs and the doors stay as they are.
                if (p.n == 1 && torchesAllumees(monde, bascule)) {
                    // Both lit: the north door opens, the side door shuts.
                    const niveau::Passage& n = niveau::porteNordBascule;
                    ouvrePorte(n.c, n.r, n.type);
                    // Fills two blocks of 2 by 3 cells, row by row: i = 3 puts tile 3068 in cell
                    // (241, 37) and 3074 in cell (239, 37).
                    for (int i = 0; i < 6; i++) {
                        const int c = 240 + i % 2, r = 36 + i / 2;
                        monde->setValeur(16 * c, 16 * r, 3065 + i, 0, murLibre, 0);
                        monde->setValeur(16 * (c - 2), 16 * r, 3071 + i, 0, murLibre, 0);
                    }
                    // In 8-pixel units, this covers rows 36 to 38 in full but leaves the outermost
                    // half column free on each side of columns 238 to 241. It follows the tile
                    // writes, which pass murLibre.
                    for (int c = 477; c <= 482; c++)
                        for (int r = 72; r <= 77; r++) monde->setMurs(c, r, murPlein);
                } else if (p.n == 0 && monde->motifValue(niveau::torcheOuest.x, niveau::torcheOuest.y) ==
                                           niveau::torcheEteinte &&
                           monde->motifValue(niveau::torcheEst.x, niveau::torcheEst.y) == niveau::torcheEteinte) {
                    // Both out: the side door opens, the north door shuts again.
                    const niveau::Passage& s = niveau::porteCoteBascule;
                    ouvrePorte(s.c, s.r, s.type);
                    const int haut[4] = {3061, 3062, 3059, 3060}, bas[4] = {3063, 3064, 3057, 3058};
                    for (int i = 0; i < 2; i++) {
                        monde->setValeur(3984 + 16 * i, 448, haut[i], -1, murLibre, 0);
                        monde->setValeur(3984 + 16 * i, 496, haut[2 + i], -1, murLibre, 0);
                        monde->setValeur(3984 + 16 * i, 464, bas[i], 0, murLibre, 0);
                        monde->setValeur(3984 + 16 * i, 480, bas[2 + i], 0, murLibre, 0);
                    }
                    // One value per 8-pixel row, from 57 to 62: the lower half of cell row 28 down
                    // to the upper half of row 31.
                    const int murs[6] = {murPlein, 4, murBas, murBas, 3, murPlein};
                    for (int c = 498; c <= 501; c++)
                        for (int k = 0; k < 6; k++) monde->setMurs(c, 57 + k, murs[k]);
                    // Ends the whole pass, so later rules wait for the next call; the both-lit
                    // branch goes on with the remaining rules.
                    return;
                }
                break;
        }
    }
}
