// The Destiny Tower's guardian: only its own balls sent back with the sword
// hurt it. After each such hit it casts a bouncing spell that turns the hero
// into a rabbit and as many pillars of fire as it was hit times; those are
// kept away from, and the next ball waited for. Wenmar's twins, each hurt by
// the other's balls sent back.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Boss.h"
#include "Gestes.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Snipe.h"

namespace joueur {

namespace boss {

namespace {

const int gardien = 31;
const int balle = 5;      // the one shot of its that the sword sends back
const int colonne6 = 6;   // a pillar of fire, below it
const int sort = 7;       // the bouncing spell
const int jumeau = 73, jumelle = 74;
// The first twin's shots down to where the second comes down, one to finish
// the last, and one to spare.
const int magieDesJumeaux = 7 * coutBaguette;

bool debout(int a) { return a == animImmo || a == animMarche; }

}  // namespace

bool vaincGardien(Manette& m) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    Ennemi* e = affronte(m, gardien);
    if (!e) return false;
    // What the player counts: its hits, and the spells it still owes since the last.
    struct Compte {
        int vie = -1, coups = 0, colonnes = 0, lapin = 0;
        bool colonneVue = false;
    };
    auto c = std::make_shared<Compte>();
    c->vie = e->getVie();
    Plan r = plan(m, e, "the guardian", {0, 2, 4, 6});
    r.regarde = [&p, e, c] {
        if (e->getVie() < c->vie) {
            c->coups++;
            c->colonnes = c->coups;
            c->lapin = 1;
        }
        c->vie = e->getVie();
        bool colonne = false;
        for (Snipe* s = p.jeu()->getListeSnipes()->getSuivant(); s; s = s->getSuivant()) {
            if (s->getVie() <= 0) continue;
            if (s->getType() == sort) c->lapin = 0;
            if (s->getType() == colonne6) colonne = true;
        }
        if (colonne && !c->colonneVue && c->colonnes > 0) c->colonnes--;
        c->colonneVue = colonne;
    };
    r.reflexe = [&m, &p, e, h, c]() -> Touches {
        if (!debout(h->getTypeAnim())) return {};
        const std::vector<Snipe*> v = tirsVers(p);
        if (!v.empty() && v.front()->getType() == balle) return renvoie(m, 16);
        // Straight below it, where its balls fly back into it, a good way off;
        // to the side of its pillars while it owes some.
        const bool aCote = c->lapin || c->colonnes > 0 || c->colonneVue;
        const int x = h->getX(), y = h->getY();
        const int cx = aCote ? e->getX() - 48 : e->getX() + e->getW() / 2 - 8, cy = e->getY() + e->getH() + 66;
        if (std::abs(x - cx) > 1) return {x < cx ? SDLK_RIGHT : SDLK_LEFT};
        if (std::abs(y - cy) > 2) return {y < cy ? SDLK_DOWN : SDLK_UP};
        if (h->getDirection() != nord) return {SDLK_UP};
        return {};
    };
    const std::function<double()> base = r.bilan;
    // A rabbit for a while costs less than the pillar's burn (2 life) the
    // hero would walk into to dodge the spell.
    r.bilan = [base, h] { return base() - (h->isLapin() ? 1000 : 0); };
    return lutte(m, r) && prendRecompense(m);
}

// Wenmar's twins: the first is hurt only by ice, the second only by fire.
// The ice rod weakens the first until the second comes down beside it; from
// then on each one's balls, sent back straight up from below the two, fly on
// slantwise into the other. The one left standing is finished with its rod.
bool vaincJumeaux(Manette& m) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    // Beyond the teleporter only the rods' shots wear the first twin down and
    // finish the last: the magic is made up before.
    if (!vivant(p, jumeau)) m.rechargeMagie(magieDesJumeaux);
    Ennemi* e = affronte(m, jumeau, slotGlace);
    if (!e) return false;
    Ennemi* f = e->getSuivant();
    if (!f || f->getEnnId() != jumelle) {
        m.pourquoi = "the second twin is not there";
        return false;
    }
    const int morts = h->getMort();
    // Below the middle of a twin's body, facing up, its balls sent back and
    // the rod in hand fired up at it.
    auto dessous = [&m, &p, h](Ennemi* t) -> Touches {
        if (!debout(h->getTypeAnim())) return {};
        if (!tirsVers(p).empty()) return renvoie(m, 16);
        const int x = h->getX(), y = h->getY();
        const Rect b = vulnerable(t).front();
        const int cx = b.x + b.w / 2 - 8, cy = 164;
        if (std::abs(x - cx) > 1) return {x < cx ? SDLK_RIGHT : SDLK_LEFT};
        if (std::abs(y - cy) > 2) return {y < cy ? SDLK_DOWN : SDLK_UP};
        if (h->getDirection() != nord) return {SDLK_UP};
        // One ball at a time, and none while it flashes: the magic is short.
        if (t->getY() < 0 || t->getInvincible() || sortEnVol(p.jeu()) || h->getMagie() < coutBaguette) return {};
        return presse(p, SDLK_LSHIFT);
    };
    Plan r = plan(m, e, "Wenmar's masters", {0, 2, 4, 6});
    r.max = 60000;
    // The second comes down at the first blow that finds the first below 50.
    r.gagne = [e, f] { return e->getVie() <= 0 || f->getY() > -152; };
    // Its own balls sent back do not hurt it: with no magic for the rod, no shot of it flying
    // and none on its way into the gauge, the fight would stand still to its end.
    r.vain = [&p, h] { return h->getMagie() < coutBaguette && h->getBoostMagie() <= 0 && !sortEnVol(p.jeu()); };
    r.reflexe = [dessous, e] { return dessous(e); };
    r.bilan = [&p, e, f, morts] {
        return vie(p, morts) - 300.0 * (std::max(0, e->getVie()) + std::max(0, f->getVie())) +
               (e->getVie() <= 0 && f->getVie() <= 0 ? 1e6 : 0);
    };
    const std::function<bool()> sansMagie = r.vain;
    if (!lutte(m, r)) return false;
    r.vain = nullptr;
    // Then the balls sent back straight up from a spot below the two, facing
    // up: the swing is timed by the openings, a step aside is one of them.
    // The ice freezes the first, which then casts no fire: so first, from a
    // little right of the middle, the first's fire into the second, the
    // second's ice flying past the first, until one more ball would bring
    // the second down; then, from left of the middle, the ice into the first
    // and the fire past the second; the second is finished with the fire rod.
    auto renvois = [&m, &p, h](int cx) -> Touches {
        if (!debout(h->getTypeAnim())) return {};
        const int x = h->getX(), y = h->getY(), cy = 140;
        if (std::abs(x - cx) > 1) return {x < cx ? SDLK_RIGHT : SDLK_LEFT};
        if (std::abs(y - cy) > 2) return {y < cy ? SDLK_DOWN : SDLK_UP};
        if (h->getDirection() != nord) return {SDLK_UP};
        const std::vector<Snipe*> v = tirsVers(p);
        if (!v.empty() && std::hypot(v.front()->getX() - (x + 8.0), v.front()->getY() - (y + 12.0)) < 16)
            return presse(p, SDLK_LALT);
        return {};
    };
    auto journal = [&m, &p, e, f, h](const char* quoi) {
        if (m.journal)
            std::fprintf(stderr, "    %s: frame %d, life %d, magic %d, twins %d and %d\n", quoi, p.frame(), h->getVie(),
                         h->getMagie(), e->getVie(), f->getVie());
    };
    journal("the second twin comes down");
    const int milieu = (e->getX() + 50 + f->getX() + 44) / 2 - 8;
    const int feu = 8;   // what one of the first's balls takes from the second
    r.max = 20000;
    r.gagne = [e, f, feu] { return e->getVie() <= 0 || f->getVie() <= feu; };
    r.reflexe = [renvois, milieu] { return renvois(milieu + 22); };
    if (!lutte(m, r)) return false;
    journal("the second twin one ball from its end");
    r.gagne = [e, f] { return e->getVie() <= 0 || f->getVie() <= 0; };
    r.reflexe = [renvois, milieu] { return renvois(milieu - 22); };
    if (!lutte(m, r)) return false;
    journal("one twin left");
    if (e->getVie() > 0 || f->getVie() > 0) {
        Ennemi* reste = e->getVie() > 0 ? e : f;
        if (reste == f && !Gestes(m).choisit(slotFeu)) {
            m.pourquoi = "the fire rod could not be taken in hand";
            return false;
        }
        r.gagne = [reste] { return reste->getVie() <= 0; };
        r.reflexe = [dessous, reste] { return dessous(reste); };
        r.vain = sansMagie;
        if (!lutte(m, r)) return false;
    }
    return prendRecompense(m);
}

}  // namespace boss

}  // namespace joueur
