// The villain, in three stages: while his life is above 100 only the hero's
// own form hurts him (the golden bow's arrows freeze him, the sword cuts him
// while he stands frozen); from 100 down only the cursed form's sword does
// (the mask changes form); beaten down to 1 he walks to the middle of his
// room and shoots the deadly balls that only they themselves, sent back
// with the sword, can end him with.
#include <cmath>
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

const int villain = 50;
const int slotArc = 0;

bool debout(int a) { return a == animImmo || a == animMarche; }

// Where an arrow shot by a hero at (x, y) facing d flies.
Rect fleche(int x, int y, Direction d) {
    switch (d) {
        case nord: return {x + 4, y - 240, 8, 248};
        case sud: return {x + 4, y + 16, 8, 240};
        case ouest: return {x - 320, y + 10, 320, 8};
        default: return {x + 16, y + 10, 320, 8};
    }
}

// A shot of the bow when the villain stands in an arrow's way, turning first.
Touches tir(Pilote& p, Ennemi* e) {
    Joueur* h = p.heros();
    if (!debout(h->getTypeAnim()) || h->getFleche() <= 0 || h->getObjet() != slotArc || h->getVrak()) return {};
    const int x = h->getX(), y = h->getY();
    if (atteint(fleche(x, y, h->getDirection()), e)) return presse(p, SDLK_LSHIFT);
    for (Direction d : {nord, sud, ouest, est})
        if (atteint(fleche(x, y, d), e)) return {joueur::fleche(d)};
    return {};
}

// The form each stage needs, taken with the mask's key.
Touches forme(Pilote& p, Ennemi* e) {
    Joueur* h = p.heros();
    const bool maudit = e->getVie() <= 100 && e->getVie() > 1;
    if (h->getVrak() != maudit && debout(h->getTypeAnim())) return presse(p, SDLK_o);
    return {};
}

// The last stage: each ball sent back as it comes, and meanwhile the hero
// waits below the villain, a good way off, facing up.
Touches renvoi(Manette& m, Ennemi* e) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    if (!debout(h->getTypeAnim())) return {};
    if (!tirsVers(p).empty()) return renvoie(m, 18);
    const int x = h->getX(), y = h->getY();
    const int cx = e->getX() + e->getW() / 2 - 8, cy = e->getY() + e->getH() + 56;
    if (std::abs(x - cx) > 2) return {x < cx ? SDLK_RIGHT : SDLK_LEFT};
    if (std::abs(y - cy) > 2) return {y < cy ? SDLK_DOWN : SDLK_UP};
    if (h->getDirection() != nord) return {SDLK_UP};
    return {};
}

}  // namespace

bool vaincFinal(Manette& m) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    Ennemi* e = affronte(m, villain);
    if (!e) return false;
    if (h->getVrak() && !m.tient(presse(p, SDLK_o), 1)) return false;
    if (!choisitObjet(m, slotArc)) {
        m.pourquoi = "the bow could not be taken in hand";
        return false;
    }
    // Frozen, he stands still: a chasing villain moves every frame.
    struct Vu {
        int x = -1, y = -1, immobile = 0;
    };
    auto vu = std::make_shared<Vu>();
    Plan plan = boss::plan(m, e, "the villain", {0, 2, 4, 6});
    plan.regarde = [e, vu] {
        vu->immobile = e->getX() == vu->x && e->getY() == vu->y ? vu->immobile + 1 : 0;
        vu->x = e->getX();
        vu->y = e->getY();
    };
    plan.reflexe = [&m, &p, e, vu]() -> Touches {
        const Touches f = forme(p, e);
        if (!f.empty()) return f;
        if (e->getVie() == 1) return renvoi(m, e);
        if (e->getVie() > 100) {
            if (vu->immobile >= 2) return frappe(m, e, 2);
            if (ecart(e, p.heros()->getX(), p.heros()->getY()) < 24) return eloigne(p, e, 48, 48);
            const Touches t = tir(p, e);
            if (!t.empty()) return t;
            return vers(p,
                        [e](int hx, int hy) {
                            if (ecart(e, hx, hy) < 32) return false;
                            for (Direction d : {nord, sud, ouest, est})
                                if (atteint(fleche(hx, hy, d), e)) return true;
                            return false;
                        },
                        attaques(e, 12), {e->getX() + e->getW() / 2 - 8, e->getY() + e->getH() + 24});
        }
        // The cursed form: he is waited for, facing him, and struck as he
        // comes into the blade's reach; then left behind while he flashes.
        Joueur* h = p.heros();
        if (!debout(h->getTypeAnim())) return {};
        const int x = h->getX(), y = h->getY();
        const int gap = ecart(e, x, y);
        if (e->getInvincible() || gap < 8) return eloigne(p, e, 44, 48);
        if (atteint(portee(x, y, h->getDirection(), true), e)) return presse(p, SDLK_LALT);
        // Turned toward him while he is still far: a turn is a step too.
        const int dx = e->getX() + e->getW() / 2 - (x + 8), dy = e->getY() + e->getH() / 2 - (y + 16);
        const Direction d = versDirection(dx, dy);
        if (d != h->getDirection() && gap > 24) return {joueur::fleche(d)};
        if (d != h->getDirection()) return eloigne(p, e, 44, 48);
        return {};
    };
    if (!lutte(m, plan)) return false;
    return prendRecompense(m);
}

}  // namespace boss

}  // namespace joueur
