// The bosses the sword beats, some once an item has opened the way: the
// hero strikes when the boss is in reach, keeps out of its attack boxes
// otherwise, and draws back while it flashes after a blow.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "Boss.h"
#include "Gestes.h"
#include "Ennemi.h"
#include "Monde.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Attaques.h"

namespace joueur {

namespace boss {

namespace {

const int carapace = 45;
const int quillmere = 66, pointe = 67, mainGauche = 68, mainDroite = 69;
const int heskel = 62;
const int ossith = 43;

bool debout(int a) { return a == animImmo || a == animMarche; }

// The bow from a safe way off, turned to it as it comes into an arrow's way;
// the sword once the arrows are spent.
Touches deLoin(Manette& m, Ennemi* e, int marge, int loin) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    if (h->getFleche() <= 0) {
        if (e->getInvincible()) return eloigne(p, e, loin, 32);
        return frappe(m, e, marge);
    }
    if (ecart(e, h->getX(), h->getY()) < 16) return eloigne(p, e, loin + 16, 32);
    const Touches t = tir(p, e);
    if (!t.empty()) return t;
    return vers(
        p,
        [e](int hx, int hy) {
            if (ecart(e, hx, hy) < 32) return false;
            for (Direction d : {nord, sud, ouest, est})
                if (atteint(volFleche(hx, hy, d), e)) return true;
            return false;
        },
        attaques(e, 16), {e->getX() + e->getW() / 2 - 8, e->getY() + e->getH() + 24});
}

}  // namespace

bool vaincEpee(Manette& m, int ennId) {
    Ennemi* e = affronte(m, ennId);
    return e && auMieux(m, 4, [&m, e, ennId](int i) {
               return lutte(m, plan(m, e, "boss " + std::to_string(ennId), {0}, i)) && prendRecompense(m);
           });
}

// Korvash: its shell takes only the hammer; three blows break it, and then
// every kind hurts it: the bow's arrows from a safe way off.
bool vaincCarapace(Manette& m) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    Ennemi* e = affronte(m, carapace, slotMarteau);
    if (!e) return false;
    return auMieux(m, 3, [&m, &p, e, h](int i) {
        const int marge = 2 + 4 * i, loin = 24 + 8 * i;
        Plan r = plan(m, e, "Korvash's master", {0}, i);
        r.gagne = [e] { return e->getVie() <= 0 || e->getEffet(attaqueEpee) == reactionBlesse; };
        r.reflexe = [&m, &p, e, marge, loin]() -> Touches {
            if (e->getInvincible()) return eloigne(p, e, loin, 32);
            return frappe(m, e, marge, devant());
        };
        r.coups.push_back([&p](int k) { return k == 0 ? presse(p, SDLK_LSHIFT) : Touches{}; });
        if (!lutte(m, r)) return false;
        if (e->getVie() > 0 && h->hasObjet(invArc) && h->getFleche() > 0) {
            // The menu's cursor moves only once the hammer's blow is over.
            for (int f = 0; f < 120 && !(libre(p) && debout(h->getTypeAnim())); f++)
                if (!m.image(eloigne(p, e, loin, 32))) return false;
            if (!Gestes(m).choisit(slotArc)) return false;
            r.gagne = [e] { return e->getVie() <= 0; };
            r.reflexe = [&m, e, marge, loin] { return deLoin(m, e, marge, loin); };
        }
        return lutte(m, r) && prendRecompense(m);
    });
}

bool vaincDeLoin(Manette& m, int ennId) {
    Ennemi* e = affronte(m, ennId, slotArc);
    return e && auMieux(m, 3, [&m, e, ennId](int i) {
               Plan r = plan(m, e, "boss " + std::to_string(ennId), {0}, i);
               const int marge = 4 + 4 * i, loin = 24 + 8 * i;
               r.reflexe = [&m, e, marge, loin] { return deLoin(m, e, marge, loin); };
               r.coups.push_back([&m](int k) { return k == 0 ? presse(m.pilote(), SDLK_LSHIFT) : Touches{}; });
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
        // Out of the hands' reach below them, or against the room's bottom
        // wall (a free cell reads 0), it is stepped off sideways.
        Monde* mo = p.monde();
        const bool fond = mo->murValue(x, y + 26) != 0 || mo->murValue(x + 15, y + 26) != 0;
        if (pic && p.frame() < vu->depuis + 100 && std::abs(vu->x + 4 - (x + 8)) < 16 && y < vu->y + 4)
            return {y >= bas || fond ? (vu->x + 4 < x + 8 ? SDLK_RIGHT : SDLK_LEFT) : SDLK_DOWN};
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

// Ossith's master: a ball of the ice rod hurts it and freezes it, and frozen
// it stands while the sword strikes it. The hero keeps a way off and shoots
// along its row or column; once it flashes no more, still frozen, the sword;
// then off again before it thaws.
bool vaincOssith(Manette& m) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    Ennemi* e = affronte(m, ossith, slotGlace);
    if (!e) return false;
    struct Gel {
        int vie = 0, jusque = -1;
    };
    auto g = std::make_shared<Gel>();
    g->vie = e->getVie();
    return auMieux(m, 3, [&m, &p, e, h, g](int i) {
        const int loin = 32 + 8 * i;
        Plan r = plan(m, e, "Ossith's master", {0}, i);
        r.regarde = [&p, e, g] {
            // A blow while a ball of ice flies: it froze for about 1.2 s.
            if (e->getVie() < g->vie && sortEnVol(p.jeu())) g->jusque = p.frame() + 54;
            g->vie = e->getVie();
        };
        r.reflexe = [&m, &p, e, h, g, loin]() -> Touches {
            if (!debout(h->getTypeAnim())) return {};
            const bool gele = p.frame() < g->jusque;
            if (gele && !e->getInvincible()) return frappe(m, e, 0);
            if (gele || e->getInvincible() || sortEnVol(p.jeu())) return eloigne(p, e, loin, 32);
            if (ecart(e, h->getX(), h->getY()) < 16) return eloigne(p, e, loin, 32);
            if (h->getMagie() < 4) return frappe(m, e, 4);
            const int x = h->getX(), y = h->getY();
            if (atteint(volFleche(x, y, h->getDirection()), e)) return presse(p, SDLK_LSHIFT);
            for (Direction d : {nord, sud, ouest, est})
                if (atteint(volFleche(x, y, d), e)) return {fleche(d)};
            return vers(
                p,
                [e, loin](int hx, int hy) {
                    if (ecart(e, hx, hy) < loin - 8) return false;
                    for (Direction d : {nord, sud, ouest, est})
                        if (atteint(volFleche(hx, hy, d), e)) return true;
                    return false;
                },
                attaques(e, 16), {e->getX(), e->getY() + e->getH() + loin});
        };
        return lutte(m, r) && prendRecompense(m);
    });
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
