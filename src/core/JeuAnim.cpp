// Room events: run again after everything that can change a room. Each rule
// is guarded by the tile it changes, so running them again is harmless, and
// none of them records anything: the zone's next load undoes what they did.
#include "Audio.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Statut.h"
#include "level/SallesBoss.h"

namespace {

const int murLibre = 0;
const int murPlein = 1;
const int murBas = 2;
const int murCorniche = 4;

// Story progress during the siege of zone 9, ended by the last attacker.
const int avancementSiege = 67;
// Closing text 392 moves the story to 68 in finTexte before testAnim runs again, so the siege rule
// no longer matches and the text does not reopen.
const int texteSiege = 392;
const int texteDefi = 182;
const int texteAccueil = 190;

bool dansSalle(Monde* m, int gauche, int haut) { return m->regionValue(0) == gauche && m->regionValue(1) == haut; }
bool dansSalle(Monde* m, niveau::Point p) { return dansSalle(m, p.x, p.y); }

// Each boss leaves its own proof of defeat. The item tests want at least level 1, but the bow must
// be exactly level 5, and a story step must be exactly s.n.
bool battu(Joueur* j, const niveau::SalleBoss& s) {
    switch (s.fait) {
        case niveau::Fait::cristal: return j->hasCristal(s.n);
        case niveau::Fait::bombes: return j->hasObjet(invBombes) > 0;
        case niveau::Fait::grappin: return j->hasObjet(invGrappin) > 0;
        case niveau::Fait::arcDore: return j->hasObjet(invArc) == 5;
        case niveau::Fait::avancement: return j->getAvancement() == s.n;
        case niveau::Fait::drapeau: return j->getCoffre(niveau::ligneDonjon(s.zone), s.n) != 0;
    }
    return false;
}

// Whether the room shuts: its boss is not beaten (zone 18: the story is not yet there).
bool aCombattre(Joueur* j, const niveau::SalleBoss& s) {
    // This is not simply the opposite of battu. At s.n - 1 the room shuts, at s.n it counts as
    // beaten, and at s.n + 1 neither holds, so later progress neither shuts nor reopens it.
    if (s.fait == niveau::Fait::avancement) return j->getAvancement() < s.n;
    return !battu(j, s);
}

}  // namespace

// The shut door over the bottom-wall doorway whose upper-left tile is (x, y).
void Jeu::fermePorteBoss(int x, int y, int tuile) {
    // Four 16-pixel tiles, numbered from tuile in reading order. They go in before the walls,
    // because setValeur also takes a wall value and the loop below must have the last word.
    monde->setValeur(x, y, tuile, -1, murLibre, 0);
    monde->setValeur(x + 16, y, tuile + 1, -1, murLibre, 0);
    monde->setValeur(x, y + 16, tuile + 2, 0, murLibre, 0);
    monde->setValeur(x + 16, y + 16, tuile + 3, 0, murLibre, 0);
    // Walls are set in 8-pixel cells. For x = 160 and y = 208 the columns are 20 to 23 and the
    // rows 27 to 29; row 26, the top of the door, is left as setValeur made it.
    for (int c = x / 8; c <= x / 8 + 3; c++) {
        monde->setMurs(c, y / 8 + 1, murPlein);
        monde->setMurs(c, y / 8 + 2, murCorniche);
        monde->setMurs(c, y / 8 + 3, murBas);
    }
}

// B1 to B4 of the zone's boss room; true when a rule ended the call.
bool Jeu::testSalleBoss() {
    const niveau::SalleBoss* s = niveau::salleBoss(zone);
    if (!s) return false;
    const int donjon = niveau::ligneDonjon(zone);
    const bool dans = dansSalle(monde, s->gauche, s->haut);
    const bool fait = battu(joueur, *s);
    const bool rouvrable = zone != 28;

    // Zone 16's victory music also plays in the room above.
    const bool dessus = zone == niveau::zoneAntichambre && dansSalle(monde, niveau::salleAntichambre);
    if (rouvrable && (dans || dessus) && fait) audio->playSpecial(specialEpee);

    // The shut tile is the guard. Returning true makes testAnim skip its remaining rules for this
    // call, so the exits below wait for a later one.
    if (rouvrable && dans && fait && monde->motifValue(s->porte.x, s->porte.y) == s->fermee) {
        ouvrePorte(s->rouvre.c, s->rouvre.r, s->rouvre.type);
        return true;
    }

    // tueEnnemi runs the room events after each kill, so in zone 21 the door shuts on the kill
    // that leaves one enemy.
    if (dans && aCombattre(joueur, *s) && monde->motifValue(s->porte.x, s->porte.y) == s->ouverte &&
        (zone != 21 || nbEnnemis() == 1)) {
        if (zone == 21) {
            // The list head is a placeholder; the first real enemy is the one after it.
            Ennemi* premier = listeEnnemis ? listeEnnemis->getSuivant() : nullptr;
            if (premier) premier->reveil();
        }
        audio->playSound(sonDoor);
        // With the dungeon's heart already taken, the door still shuts but boss music and gauge
        // are held back, except in zone 28. Zone 26 goes by the mask level instead, and zone 25
        // stays silent without the heart.
        const bool coeur = joueur->getCoeur(donjon) != 0;
        if (zone == 25) {
            if (coeur) audio->playSpecial(specialEpee);
        } else if (zone == 26) {
            if (joueur->hasObjet(invMasque) >= 2) {
                audio->playSpecial(specialEpee);
            } else {
                // The gauge is not raised here: finTexte does it when text 182 closes.
                ecrit(texteDefi);
                audio->playSpecial(specialVraktaven);
            }
        } else if (coeur && zone != 28) {
            audio->playSpecial(specialEpee);
        } else {
            audio->playSpecial(s->musique == niveau::MusiqueBoss::bossM ? specialBossM : specialBoss);
            statut->setJauge(true);
        }
        // The hero steps up into the room first, since the doorway he came through is about to
        // become wall.
        joueur->moveY(-16);
        fermePorteBoss(s->porte.x, s->porte.y, s->fermee);
    }

    if (dessus && joueur->hasObjet(invBombes) > 0 &&
        monde->motifValue(niveau::sondeAntichambre.x, niveau::sondeAntichambre.y) == niveau::fermeeAntichambre) {
        const niveau::Passage& p = niveau::porteAntichambre;
        ouvrePorte(p.c, p.r, p.type);
        return true;
    }

    // Exits open on the heart, on the victory itself, or by no rule here, as the room's entry
    // says.
    const bool sortie = s->sortie == niveau::Sortie::coeur ? joueur->getCoeur(donjon) != 0
                      : s->sortie == niveau::Sortie::fait  ? fait
                                                           : false;
    if (dans && sortie && monde->motifValue(s->sondeSortie.x, s->sondeSortie.y) == s->sortieFermee) {
        audio->playSound(sonDoor);
        // Entries with a negative type are empty places in the table.
        for (const niveau::Passage& p : s->sorties)
            if (p.type >= 0) monde->passage(p.c, p.r, p.type);
    }
    // Shutting the door or opening the exits also ends here, so testAnim goes on to its other
    // rules.
    return false;
}

void Jeu::testAnim() {
    if (!monde || !joueur) return;   // before the first game
    if (zone == 9) {
        if (joueur->getAvancement() == avancementSiege && nbEnnemis() == 0) {
            audio->stopSpecial();
            statut->setJauge(false);
            ecrit(texteSiege);
        }
        return;
    }
    if (!isDonjon()) return;
    const int donjon = niveau::ligneDonjon(zone);

    // The gauge serves as the guard: once it is up, further calls do not restart the music.
    if (zone == niveau::zoneArene && dansSalle(monde, niveau::salleArene) && joueur->getCoeur(donjon) == 0 &&
        nbEnnemis() > 0 && !statut->getJauge()) {
        audio->playSpecial(specialArea81);
        statut->setJauge(true);
    }
    if (zone == niveau::zoneAccueil && dansSalle(monde, niveau::salleAccueil) && joueur->getCoffre(donjon, niveau::drapeauAccueil) == 0) {
        ecrit(texteAccueil);
        audio->playSpecial(specialBossF);
    }

    if (testSalleBoss()) return;

    if (zone == niveau::zoneArene && dansSalle(monde, niveau::salleArene) && joueur->getCoeur(donjon) != 0 &&
        monde->motifValue(niveau::teleporteurArene.x, niveau::teleporteurArene.y) == niveau::couvreTeleporteur)
        monde->setValeur(niveau::teleporteurArene.x, niveau::teleporteurArene.y, niveau::teleporteur, murLibre);

    testPortes();

    // No proof of victory is asked for: the open tile alone makes this door shut, and the shut
    // tile stops a repeat.
    if (zone == niveau::zoneGardien && dansSalle(monde, niveau::salleGardien) &&
        monde->motifValue(niveau::porteGardien.x, niveau::porteGardien.y) == niveau::ouverteGardien) {
        audio->playSound(sonDoor);
        audio->playSpecial(specialBossF);
        joueur->moveY(-16);
        fermePorteBoss(niveau::porteGardien.x, niveau::porteGardien.y, niveau::fermeeGardien);
    }
}
