// Fights: the sword swung when an enemy stands in its reach, the hero
// brought there along a path otherwise; before the sword, pots and stones
// lifted and thrown along the enemy's row or column.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Attaques.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Manette.h"
#include "Monde.h"
#include "Solveur.h"

namespace joueur {

namespace {

bool debout(int a) { return a == animImmo || a == animMarche; }
bool porte(int a) { return a == animPorte || a == animPorteMarche; }

}  // namespace

Rect portee(int x, int y, Direction d, bool longue) {
    int g = 1 << 20, h = 1 << 20, dr = -(1 << 20), b = -(1 << 20);
    for (int f = 0; f <= 4; f++) {
        const Joueur::Boite e = Joueur::boiteEpee(d, f, longue);
        if (e.w <= 0 || e.h <= 0) continue;
        g = std::min(g, x + e.x);
        h = std::min(h, y + e.y);
        dr = std::max(dr, x + e.x + e.w);
        b = std::max(b, y + e.y + e.h);
    }
    return {g, h, dr - g, b - h};
}

namespace {

// What a thing thrown by a hero at (x, y) facing d sweeps before it falls.
Rect jet(int x, int y, Direction d) {
    switch (d) {
        case nord: return {x, y - 52, 16, 60};
        case sud: return {x, y + 8, 16, 72};
        case ouest: return {x - 60, y + 4, 68, 16};
        default: return {x + 8, y + 4, 68, 16};
    }
}

}  // namespace

std::vector<Rect> vulnerable(Ennemi* e) {
    std::vector<Rect> v;
    for (ZoneRect* z = e->getZonesVulnerables(); z; z = z->getSuivant()) {
        SDL_Rect* r = z->getZone();
        v.push_back({e->getX() + r->x, e->getY() + r->y, r->w, r->h});
    }
    if (v.empty()) v.push_back({e->getX(), e->getY(), e->getW(), e->getH()});
    return v;
}

bool atteint(const Rect& r, Ennemi* e) {
    for (const Rect& v : vulnerable(e))
        if (r.touche(v.x, v.y, v.w, v.h)) return true;
    return false;
}

namespace {

bool dansRegion(Monde* m, Ennemi* e) {
    return e->getX() < m->regionValue(2) && e->getX() + e->getW() > m->regionValue(0) &&
           e->getY() < m->regionValue(3) && e->getY() + e->getH() > m->regionValue(1);
}

// The gap between the hero's body at (x, y) and an enemy's boxes, in pixels (0 touching).
int ecart(Ennemi* e, int x, int y) {
    int mieux = 1 << 20;
    for (const Rect& r : vulnerable(e)) {
        const int dx = std::max({0, r.x - (x + 16), x - (r.x + r.w)});
        const int dy = std::max({0, r.y - (y + 24), y + 8 - (r.y + r.h)});
        mieux = std::min(mieux, std::max(dx, dy));
    }
    return mieux;
}

}  // namespace

std::vector<Ennemi*> Manette::cibles(const std::function<bool(Ennemi*)>& choisit) {
    std::vector<Ennemi*> v;
    Jeu* j = p.jeu();
    Joueur* h = p.heros();
    const int arme = h->getEpee() ? attaqueEpee : attaqueLance;
    for (Ennemi* e = j->getListeEnnemis()->getSuivant(); e; e = e->getSuivant()) {
        if (e->getVie() <= 0 || !dansRegion(p.monde(), e) || e->getEffet(arme) != reactionBlesse) continue;
        if (choisit && !choisit(e)) continue;
        v.push_back(e);
    }
    return v;
}

bool Manette::enPortee() {
    Joueur* h = p.heros();
    const bool longue = h->getEpee() >= 2 || h->getVrak();
    for (Ennemi* e : cibles())
        if (atteint(portee(h->getX(), h->getY(), h->getDirection(), longue), e)) return true;
    return false;
}

Touches Manette::frappeSiAPortee() {
    Joueur* h = p.heros();
    if (!debout(h->getTypeAnim()) || !enPortee()) return {};
    return p.tenues().count(SDLK_LALT) ? Touches{} : Touches{SDLK_LALT};
}

Touches Manette::reflexe(const std::vector<Ennemi*>& v) {
    Joueur* h = p.heros();
    if (!h->getEpee()) return lanceSur(v);
    const int a = h->getTypeAnim();
    // A swing, a knock-back: the keys let go meanwhile.
    if (!debout(a)) return {};
    const bool longue = h->getEpee() >= 2 || h->getVrak();
    const int x = h->getX(), y = h->getY();
    for (Ennemi* e : v)
        if (atteint(portee(x, y, h->getDirection(), longue), e))
            return p.tenues().count(SDLK_LALT) ? Touches{} : Touches{SDLK_LALT};   // a new press each swing
    for (Ennemi* e : v)
        for (Direction d : {nord, sud, ouest, est})
            if (d != h->getDirection() && atteint(portee(x, y, d, longue), e)) return {fleche(d)};
    // Toward the nearest: a place from which a swing reaches it.
    Ennemi* e = *std::min_element(v.begin(), v.end(), [&](Ennemi* a1, Ennemi* b1) {
        return std::abs(a1->getX() - x) + std::abs(a1->getY() - y) < std::abs(b1->getX() - x) + std::abs(b1->getY() - y);
    });
    But b;
    b.nom = "enemy " + std::to_string(e->getEnnId());
    b.salle = true;
    b.vise = {e->getX(), e->getY()};
    b.ici = [e, longue](int hx, int hy) {
        for (Direction d : {nord, sud, ouest, est})
            if (atteint(portee(hx, hy, d, longue), e)) return true;
        return false;
    };
    Chemin c;
    // Out of reach for now (flying over a wall): wait for it.
    if (!c.planifie(p, b) || c.pas.size() < 2) return {};
    const Pos s = c.pas[1];
    return {fleche(versDirection(s.x - x, s.y - y))};
}

double Manette::bilan(const std::function<bool(Ennemi*)>& choisit, int morts) {
    Joueur* h = p.heros();
    if (h->getMort() != morts || h->getVie() <= 0) return -1e9 + p.frame();
    Monde* m = p.monde();
    // On his way out (a doorway at his back): the region changes only once the iris has closed.
    if (p.jeu()->getTransition()) return -1e8;
    if (m->regionValue(0) != salleCombat[0] || m->regionValue(1) != salleCombat[1]) return -1e8;
    const std::vector<Ennemi*> v = cibles(choisit);
    double s = h->getVie() * 1000.0;
    int proche = 1 << 20;
    for (Ennemi* e : v) {
        s -= 300.0 * e->getVie();
        proche = std::min(proche, ecart(e, h->getX(), h->getY()));
    }
    if (v.empty()) return s + 5000;
    // With the sword, closer is better; with a pot in hand, held is better.
    if (h->getEpee()) s -= std::min(proche, 200);
    else if (porte(h->getTypeAnim())) s += 100;
    return s;
}

bool Manette::combat(const std::function<bool(Ennemi*)>& choisit, int max, bool jusquAuBout) {
    Jeu* j = p.jeu();
    Joueur* h = p.heros();
    const int zone = j->getZone();
    const int morts = h->getMort();
    const int segment = 8, horizon = 40;
    int sansCible = 0;
    salleCombat[0] = p.monde()->regionValue(0);
    salleCombat[1] = p.monde()->regionValue(1);
    for (int f = 0; f < max;) {
        if (j->getZone() != zone) {
            pourquoi = "left the zone in a fight";
            return false;
        }
        if (h->getMort() != morts || h->getVie() <= 0) {
            pourquoi = "the hero fell in a fight";
            return false;
        }
        const bool libre = p.mode() == modeJeu && !j->getText() && !j->getTransition() && !j->getStop();
        if (!libre) {
            if (!image({})) return false;
            f++;
            continue;
        }
        if (p.monde()->regionValue(0) != salleCombat[0] || p.monde()->regionValue(1) != salleCombat[1]) {
            pourquoi = "left the room in a fight";
            return false;
        }
        std::vector<Ennemi*> v = cibles(choisit);
        if (v.empty()) {
            // A master may not be hurt yet: the fight goes on while it lives, a while.
            bool vit = false;
            for (Ennemi* e = j->getListeEnnemis()->getSuivant(); e && jusquAuBout; e = e->getSuivant())
                vit = vit || (e->getVie() > 0 && (!choisit || choisit(e)) && e->isBoss());
            if (!vit) {
                if (journal) std::fprintf(stderr, "      fight over at frame %d, life %d\n", p.frame(), h->getVie());
                return attendJeu();
            }
            if (++sansCible > 400) {
                pourquoi = "the master cannot be hurt by the hero's weapon";
                return false;
            }
            if (!image({})) return false;
            f++;
            continue;
        }
        sansCible = 0;
        // A few ways to play the next frames, each tried in a copy of the
        // game and followed by the reflexes a while: the one that leaves the
        // hero best off is played here.
        const bool epee = h->getEpee() != 0;
        auto candidat = [&](int i, int n) -> bool {
            for (int k = 0; k < n; k++) {
                Touches t;
                switch (i) {
                    case 0: {
                        const std::vector<Ennemi*> w = cibles(choisit);
                        if (w.empty()) return true;
                        t = reflexe(w);
                        break;
                    }
                    case 1: t = {SDLK_UP}; break;
                    case 2: t = {SDLK_DOWN}; break;
                    case 3: t = {SDLK_LEFT}; break;
                    case 4: t = {SDLK_RIGHT}; break;
                    case 5: break;
                    default:
                        if (k == 0) t = {epee ? SDLK_LALT : SDLK_LCTRL};
                        break;
                }
                if (!image(t)) return false;
            }
            return true;
        };
        const int n = 7;
        const std::vector<double> scores = p.evalue(n, [&](Pilote&, int i) -> double {
            journal = false;
            if (!candidat(i, segment)) return -1e12;
            for (int k = 0; k < horizon; k++) {
                const std::vector<Ennemi*> w = cibles(choisit);
                if (w.empty()) break;
                if (!image(reflexe(w))) return -1e12;
                if (h->getMort() != morts) break;
            }
            return bilan(choisit, morts);
        });
        int mieux = 0;
        for (int i = 1; i < n; i++)
            if (scores[i] > scores[mieux]) mieux = i;
        if (!candidat(mieux, segment)) return false;
        f += segment;
    }
    pourquoi = "the fight went on too long";
    return false;
}

// Without a sword: a pot or a stone of the room lifted, carried to the
// enemy's row or column, and thrown at it; kept away from it meanwhile
// (he walks twice as fast as it does).
Touches Manette::lanceSur(const std::vector<Ennemi*>& v) {
    Joueur* h = p.heros();
    Jeu* j = p.jeu();
    Monde* m = p.monde();
    const int a = h->getTypeAnim();
    const int x = h->getX(), y = h->getY();
    Ennemi* e = *std::min_element(v.begin(), v.end(), [&](Ennemi* a1, Ennemi* b1) { return ecart(a1, x, y) < ecart(b1, x, y); });
    std::vector<Rect> loin;
    for (Ennemi* k : v) loin.push_back({k->getX() - 16, k->getY() - 16, k->getW() + 32, k->getH() + 32});
    // One step of a path toward the goal, kept from the enemies.
    auto vers = [&](But b) -> Touches {
        b.evite = loin;
        b.salle = true;
        Chemin c;
        if (!c.planifie(p, b) || c.pas.size() < 2) return {};
        const Pos s = c.pas[1];
        return Touches{fleche(versDirection(s.x - x, s.y - y))};
    };
    But fuite;
    fuite.nom = "away from enemy " + std::to_string(e->getEnnId());
    fuite.ici = [e](int hx, int hy) { return ecart(e, hx, hy) >= 48; };
    if (porte(a)) {
        for (Ennemi* k : v)
            if (atteint(jet(x, y, h->getDirection()), k) && ecart(k, x, y) > 4) return Touches{SDLK_LCTRL};
        if (p.tenues().count(SDLK_LCTRL)) return {};
        for (Direction d : {nord, sud, ouest, est})
            if (d != h->getDirection() && atteint(jet(x, y, d), e) && ecart(e, x, y) > 4) return Touches{fleche(d)};
        if (ecart(e, x, y) < 24) return vers(fuite);
        But b;
        b.nom = "a throw at enemy " + std::to_string(e->getEnnId());
        b.vise = {e->getX(), e->getY()};
        b.ici = [e](int hx, int hy) {
            if (ecart(e, hx, hy) < 16) return false;
            for (Direction d : {nord, sud, ouest, est})
                if (atteint(jet(hx, hy, d), e)) return true;
            return false;
        };
        return vers(b);
    }
    if (!debout(a)) return {};
    const int gants = h->hasObjet(invGants);
    auto soulevable = [j, m, gants](int hx, int hy, Direction d) {
        int px = 0, py = 0;
        carto::sonde(hx, hy, d, px, py);
        if (d == nord) py = hy + 5;
        if (px < m->regionValue(0) || py < m->regionValue(1) || px >= m->regionValue(2) || py >= m->regionValue(3))
            return false;
        return j->isRamassable(px, py, gants);
    };
    if (ecart(e, x, y) < 24) return vers(fuite);
    // Something to lift in front?
    if (soulevable(x, y, h->getDirection())) return p.tenues().count(SDLK_LCTRL) ? Touches{} : Touches{SDLK_LCTRL};
    for (Direction d : {nord, sud, ouest, est})
        if (soulevable(x, y, d)) return Touches{fleche(d)};
    But b;
    b.nom = "something to lift";
    b.ici = [soulevable](int hx, int hy) {
        for (Direction d : {nord, sud, ouest, est})
            if (soulevable(hx, hy, d)) return true;
        return false;
    };
    Chemin c;
    if (!c.planifie(p, b)) {
        return {};   // nothing to throw: he keeps out of its way
    }
    return vers(b);
}

}  // namespace joueur
