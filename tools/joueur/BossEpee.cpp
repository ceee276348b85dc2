// The bosses the sword beats, some once an item has opened the way: the
// hero strikes when the boss is in reach, keeps out of its attack boxes
// otherwise, and draws back while it flashes after a blow.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "Boss.h"
#include "Gestes.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Attaques.h"

namespace joueur {

namespace boss {

namespace {

const int carapace = 45;
const int quillmere = 66, pointe = 67, mainGauche = 68, mainDroite = 69;
const int heskel = 62;

bool debout(int a) { return a == animImmo || a == animMarche; }

}  // namespace

bool vaincEpee(Manette& m, int ennId) {
    Ennemi* e = affronte(m, ennId);
    return e && auMieux(m, 4, [&m, e, ennId](int i) {
               return lutte(m, plan(m, e, "boss " + std::to_string(ennId), {0}, i)) && prendRecompense(m);
           });
}

// Korvash: its shell takes only the hammer; three blows break it, and then the sword.
bool vaincCarapace(Manette& m) {
    Pilote& p = m.pilote();
    Ennemi* e = affronte(m, carapace, slotMarteau);
    if (!e) return false;
    return auMieux(m, 4, [&m, &p, e](int i) {
        Plan r = plan(m, e, "Korvash's master", {0}, i);
        const int marge = 2 + 4 * i, loin = 24 + 8 * i;
        r.reflexe = [&m, &p, e, marge, loin]() -> Touches {
            if (e->getInvincible()) return eloigne(p, e, loin, 32);
            const bool ouverte = e->getEffet(attaqueEpee) == reactionBlesse;
            return ouverte ? frappe(m, e, marge + 2) : frappe(m, e, marge, devant());
        };
        r.coups.push_back([&p](int k) { return k == 0 ? presse(p, SDLK_LSHIFT) : Touches{}; });
        return lutte(m, r) && prendRecompense(m);
    });
}

// Quillmere: its room shuts, and its master wakes, only once the other
// enemy of the room is beaten; its core rises out of the floor between its
// two hands and can be cut once it is up. The hands slap whoever comes
// within their reach: the hero keeps to the strip between them, right under
// the core, and strikes up at it; the spike that rises where he stood a
// moment before is stepped off, down.
bool vaincQuillmere(Manette& m) {
    Pilote& p = m.pilote();
    Ennemi* e = affronte(m, quillmere);
    if (!e) return false;
    for (Ennemi* k = p.jeu()->getListeEnnemis()->getSuivant(); k; k = k->getSuivant())
        if (k->getVie() > 0 && k->getEnnId() != quillmere && !k->isBoss() && vivant(p, k->getEnnId()) == k &&
            !lutte(m, plan(m, k, "the enemy beside Quillmere's master")))
            return false;
    // Up out of the floor, every blow hurts it.
    for (int f = 0; f < 3000 && e->getEffet(attaqueEpee) != reactionBlesse; f++)
        if (!m.image(libre(p) ? eloigne(p, e, 24, 32) : Touches{})) return false;
    struct Pic {
        int x = 0, y = 0, depuis = -1000;
    };
    auto vu = std::make_shared<Pic>();
    Plan r = plan(m, e, "Quillmere's master");
    r.regarde = [&p, e, vu] {
        for (Ennemi* k = e->getSuivant(); k; k = k->getSuivant())
            if (k->getEnnId() == pointe && k->getVie() > 0 && (k->getX() != vu->x || k->getY() != vu->y) && k->getH() == 0) {
                vu->x = k->getX();
                vu->y = k->getY();
                vu->depuis = p.frame();
            }
    };
    r.reflexe = [&p, e, vu]() -> Touches {
        Joueur* h = p.heros();
        if (!debout(h->getTypeAnim())) return {};
        int g = -(1 << 20), d = 1 << 20, bas = -(1 << 20);
        Ennemi* pic = nullptr;
        for (Ennemi* k = e->getSuivant(); k; k = k->getSuivant()) {
            if (k->getVie() <= 0) continue;
            if (k->getEnnId() == mainGauche) g = std::max(g, k->getX() + 80);
            if (k->getEnnId() == mainDroite) d = std::min(d, k->getX() + k->getW() - 99);
            if (k->getEnnId() == mainGauche || k->getEnnId() == mainDroite) bas = std::max(bas, k->getY() + 63);
            if (k->getEnnId() == pointe) pic = k;
        }
        const int x = h->getX(), y = h->getY(), haut = e->getY() + e->getH() + 6;
        // Set down under him, the spike rises a little later: below its foot meanwhile.
        // Out of the hands' reach below them, it is stepped off sideways.
        if (pic && p.frame() < vu->depuis + 100 && std::abs(vu->x + 4 - (x + 8)) < 16 && y < vu->y + 4)
            return {y >= bas ? (vu->x + 4 < x + 8 ? SDLK_RIGHT : SDLK_LEFT) : SDLK_DOWN};
        const int cx = (g + d) / 2;
        if (g < d && std::abs(x - cx) > 2) return {x < cx ? SDLK_RIGHT : SDLK_LEFT};
        if (y > haut + 2) return {SDLK_UP};
        if (h->getDirection() != nord) return {SDLK_UP};
        if (!e->getInvincible() && atteint(portee(x, y, nord, h->getEpee() >= 2 || h->getVrak()), e))
            return presse(p, SDLK_LALT);
        return {};
    };
    return lutte(m, r) && prendRecompense(m);
}

// Heskel: the sword beats it down, and fallen in a heap only a bomb's blast
// hurts it, until it stands up again whole.
bool vaincHeskel(Manette& m) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    Ennemi* e = affronte(m, heskel);
    if (!e) return false;
    for (int tour = 0; tour < 8 && e->getVie() > 0; tour++) {
        Plan r = plan(m, e, "Heskel's master");
        r.gagne = [e] { return e->getVie() <= 0 || e->getEffet(attaqueEpee) == reactionImmune; };
        if (!lutte(m, r)) return false;
        if (e->getVie() <= 0) break;
        if (h->getBombe() <= 0) {
            m.pourquoi = "no bomb left for Heskel's master";
            return false;
        }
        if (!Gestes(m).choisit(slotBombes)) return false;
        // Laid at his feet, a bomb's blast covers 40 x 40 pixels around them.
        auto souffle = [](int x, int y) { return Rect{x - 12, y - 4, 40, 40}; };
        const int bombes = h->getBombe();
        for (int f = 0; f < 300 && h->getBombe() == bombes && e->getEffet(attaqueEpee) == reactionImmune; f++) {
            Touches t;
            if (libre(p) && debout(h->getTypeAnim())) {
                const Rect b = souffle(h->getX(), h->getY());
                if (atteint(b, e)) t = presse(p, SDLK_LSHIFT);
                else
                    t = vers(p, [e, souffle](int x, int y) { return atteint(souffle(x, y), e) && ecart(e, x, y) > 0; }, {},
                             {e->getX(), e->getY() + 24});
            }
            if (!m.image(t)) return false;
        }
        // Out of the blast until it has gone off.
        const Rect b = souffle(h->getX(), h->getY());
        for (int f = 0; f < 150; f++) {
            Touches t;
            if (libre(p) && debout(h->getTypeAnim()))
                t = vers(p, [&b](int x, int y) { return !b.touche(x, y + 8, 16, 16); }, {}, {b.x + 64, b.y + 48});
            if (!m.image(t)) return false;
        }
    }
    return e->getVie() <= 0 && prendRecompense(m);
}

}  // namespace boss

}  // namespace joueur
