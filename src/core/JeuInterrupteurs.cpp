// Floor switches and star switches, pressed by the hero's steps.
#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Plateforme.h"
#include "level/Interrupteurs.h"

namespace {

const int potLance = 31;
const int murPlein = 1;

// Each coordinate is matched on its own, and niveau::tous accepts any value there: an entry with
// haut set to tous answers in every room that shares its left edge.
bool salleVaut(const niveau::Interrupteur& i, int gauche, int haut) {
    return (i.gauche == niveau::tous || i.gauche == gauche) && (i.haut == niveau::tous || i.haut == haut);
}

// At the limit itself neither switch of a pair fires.
bool coteVaut(const niveau::Interrupteur& i, int sondeX, int heroX) {
    // Both comparisons are strict. With limite 100, a probe at 99 satisfies sondeAvant and one at
    // 101 satisfies sondeApres.
    switch (i.cote) {
        case niveau::Cote::aucun: return true;
        case niveau::Cote::sondeAvant: return sondeX < i.limite;
        case niveau::Cote::sondeApres: return sondeX > i.limite;
        case niveau::Cote::heroAvant: return heroX < i.limite;
        case niveau::Cote::heroApres: return heroX > i.limite;
    }
    return false;
}

}  // namespace

// The raised tile is the only trigger. It is swapped for the lowered one before anything else, so
// a second call on the same spot returns at the first test until something raises it again.
void Jeu::testInterrupteur(int x, int y) {
    if (monde->motifValue(x, y) != niveau::interrupteurLeve) return;
    monde->setValeur(x, y, niveau::interrupteurBaisse, -1, 0, 0);
    // Zone 20's switches, and any outside the dungeons, only go down.
    if (!isDonjon() || zone == 20) return;

    const int gauche = monde->regionValue(0), haut = monde->regionValue(1);
    if (zone == niveau::zonePots && gauche == niveau::sallePots) {
        // The draw is used directly as an index, so spotsPots needs an entry for every value
        // tirage(3) can give. This branch returns before the table is scanned.
        const niveau::Point p = niveau::spotsPots[plateforme::tirage(3)];
        monde->setValeur(p.x, p.y, potLance, murPlein);
        audio->playSound(sonLance);
        return;
    }

    audio->playSound(sonDoor);
    // The scan does not stop at a match: every entry that fits the zone, room and side is applied,
    // in table order.
    for (const niveau::Interrupteur& i : niveau::interrupteurs()) {
        if (i.zone != zone || !salleVaut(i, gauche, haut) || !coteVaut(i, x, joueur->getX())) continue;
        for (const niveau::Passage& p : i.passages)
            if (p.type >= 0) monde->passage(p.c, p.r, p.type);
        // testPortes reads flags from this same dungeon row, so setting one here can satisfy a
        // door rule.
        joueur->setCoffre(niveau::ligneDonjon(zone), i.drapeau, 1);
        // A negative column means no content to change, and tile 0 means no tile to place. contenu
        // is in cells, while ou is in pixels.
        if (i.contenu.c >= 0) monde->setContenu(i.contenu.c, i.contenu.r, niveau::contenuBaisse);
        if (i.tuile) monde->setValeur(i.ou.x, i.ou.y, i.tuile, 0);
    }
}

void Jeu::testInterrupteurEtoile(int x, int y) {
    if (monde->motifValue(x, y) != niveau::etoilePrete) return;
    // contenuValue takes pixels but setContenu takes cells, hence the division: x = 40 gives
    // column 2.
    if (monde->contenuValue(x, y) == niveau::contenuEtoile)
        monde->setContenu(x / 16, y / 16, niveau::contenuEtoileTournee);
    audio->playSound(sonMagic);

    if (zone == niveau::zoneEtoiles) {
        // The north switch turns itself and readies the two south ones, or the reverse.
        const bool nord = monde->regionValue(0) == niveau::salleEtoileNord;
        for (const niveau::Point& p : niveau::etoilesSud)
            monde->setValeur(p.x, p.y, nord ? niveau::etoilePrete : niveau::etoileTournee, 0);
        monde->setValeur(niveau::etoileNord.x, niveau::etoileNord.y, nord ? niveau::etoileTournee : niveau::etoilePrete,
                         0);
        // The two sets of holes are kept opposite: the north switch empties trousNord and fills
        // trousSud, and a south switch does the reverse.
        for (const niveau::Bloc& b : niveau::trousNord) {
            if (nord) monde->vide(b.c, b.r, b.w, b.h);
            else monde->rempli(b.c, b.r, b.w, b.h);
        }
        for (const niveau::Bloc& b : niveau::trousSud) {
            if (nord) monde->rempli(b.c, b.r, b.w, b.h);
            else monde->vide(b.c, b.r, b.w, b.h);
        }
    } else if (zone == niveau::zoneEtoileTrous) {
        monde->setValeur(niveau::etoileTrous.x, niveau::etoileTrous.y, niveau::etoileTournee, 0);
        const niveau::Bloc& b = niveau::trouEtoile;
        monde->vide(b.c, b.r, b.w, b.h);
    }
}
