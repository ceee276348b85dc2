// The Destiny Tower's guardian: only its own balls sent back with the sword
// hurt it. After each such hit it casts a bouncing spell that turns the hero
// into a rabbit and as many pillars of fire as it was hit times; those are
// kept away from, and the next ball waited for.
#include <cstdlib>

#include "Boss.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Snipe.h"

namespace joueur {

namespace boss {

namespace {

const int gardien = 31;
const int balle = 5;   // the one shot of its that the sword sends back

bool debout(int a) { return a == animImmo || a == animMarche; }

}  // namespace

bool vaincGardien(Manette& m) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    Ennemi* e = affronte(m, gardien);
    if (!e) return false;
    Plan r = plan(m, e, "the guardian", {0, 2, 4, 6});
    r.reflexe = [&m, &p, e, h]() -> Touches {
        if (!debout(h->getTypeAnim())) return {};
        const std::vector<Snipe*> v = tirsVers(p);
        if (!v.empty() && v.front()->getType() == balle) return renvoie(m, 16);
        // Straight below it, where its balls fly back into it, a good way off.
        const int x = h->getX(), y = h->getY();
        const int cx = e->getX() + e->getW() / 2 - 8, cy = e->getY() + e->getH() + 64;
        if (std::abs(x - cx) > 1) return {x < cx ? SDLK_RIGHT : SDLK_LEFT};
        if (std::abs(y - cy) > 2) return {y < cy ? SDLK_DOWN : SDLK_UP};
        if (h->getDirection() != nord) return {SDLK_UP};
        return {};
    };
    const std::function<double()> base = r.bilan;
    r.bilan = [base, h] { return base() - (h->isLapin() ? 500 : 0); };
    return lutte(m, r) && prendRecompense(m);
}

}  // namespace boss

}  // namespace joueur
