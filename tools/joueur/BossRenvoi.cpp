// The Destiny Tower's guardian: only its own balls sent back with the sword
// hurt it. After each such hit it casts a bouncing spell that turns the hero
// into a rabbit and as many pillars of fire as it was hit times; those are
// kept away from, and the next ball waited for.
#include <cstdlib>
#include <memory>

#include "Boss.h"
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
    r.bilan = [base, h] { return base() - (h->isLapin() ? 3000 : 0); };
    return lutte(m, r) && prendRecompense(m);
}

}  // namespace boss

}  // namespace joueur
