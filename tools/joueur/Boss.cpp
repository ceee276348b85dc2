#include "Boss.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Objet.h"
#include "Snipe.h"
#include "level/Regions.h"
#include "level/SallesBoss.h"

namespace joueur {

bool vaincBoss(Manette& m, int ennId) {
    switch (ennId) {
        case 50: return boss::vaincFinal(m);
        case 31: return boss::vaincGardien(m);
        case 75: return boss::vaincVrak(m);
        default: return boss::vaincEpee(m, ennId);
    }
}

namespace boss {

bool estBoss(int ennId) {
    for (int b : {57, 60, 62, 45, 40, 66, 28, 63, 71, 43, 73, 76, 75, 31, 50})
        if (b == ennId) return true;
    return false;
}

namespace {

bool debout(int a) { return a == animImmo || a == animMarche; }

bool dansRegion(Monde* m, Ennemi* e) {
    return e->getX() < m->regionValue(2) && e->getX() + e->getW() > m->regionValue(0) &&
           e->getY() < m->regionValue(3) && e->getY() + e->getH() > m->regionValue(1);
}

}  // namespace

bool libre(Pilote& p) {
    Jeu* j = p.jeu();
    return p.mode() == modeJeu && !j->getText() && !j->getTransition() && !j->getStop() && !j->getMenu();
}

Ennemi* vivant(Pilote& p, int ennId) {
    for (Ennemi* e = p.jeu()->getListeEnnemis()->getSuivant(); e; e = e->getSuivant())
        if (e->getEnnId() == ennId && e->getVie() > 0 && dansRegion(p.monde(), e)) return e;
    return nullptr;
}

Touches presse(Pilote& p, SDLKey k) { return p.tenues().count(k) ? Touches{} : Touches{k}; }

std::vector<Rect> attaques(Ennemi* e, int m) {
    std::vector<Rect> v;
    if (e->getVie() <= 0) return v;
    for (ZoneRect* z = e->getZonesAttaque(); z; z = z->getSuivant()) {
        SDL_Rect* r = z->getZone();
        v.push_back({e->getX() + r->x - m, e->getY() + r->y - m, r->w + 2 * m, r->h + 2 * m});
    }
    return v;
}

Touches frappe(Manette& m, Ennemi* e, int marge) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    if (!debout(h->getTypeAnim()) || !e) return {};
    const bool longue = h->getEpee() >= 2 || h->getVrak();
    const int x = h->getX(), y = h->getY();
    if (atteint(portee(x, y, h->getDirection(), longue), e)) return presse(p, SDLK_LALT);
    for (Direction d : {nord, sud, ouest, est})
        if (d != h->getDirection() && atteint(portee(x, y, d, longue), e)) return {fleche(d)};
    return vers(
        p,
        [e, longue](int hx, int hy) {
            for (Direction d : {nord, sud, ouest, est})
                if (atteint(portee(hx, hy, d, longue), e)) return true;
            return false;
        },
        attaques(e, marge), {e->getX(), e->getY()});
}

Touches vers(Pilote& p, const std::function<bool(int, int)>& ici, const std::vector<Rect>& evite, Pos vise) {
    Joueur* h = p.heros();
    const int x = h->getX(), y = h->getY();
    if (ici(x, y)) return {};
    But b;
    b.nom = "a place in the fight";
    b.salle = true;
    b.sansCoup = true;
    b.vise = vise;
    b.evite = evite;
    b.ici = ici;
    Chemin c;
    if (!c.planifie(p, b) || c.pas.size() < 2) return {};
    const Pos s = c.pas[1];
    return {fleche(versDirection(s.x - x, s.y - y))};
}

int ecart(Ennemi* e, int x, int y) {
    int mieux = 1 << 20;
    for (const Rect& r : attaques(e, 0)) {
        const int dx = std::max({0, r.x - (x + 16), x - (r.x + r.w)});
        const int dy = std::max({0, r.y - (y + 24), y + 8 - (r.y + r.h)});
        mieux = std::min(mieux, std::max(dx, dy));
    }
    return mieux;
}

Touches eloigne(Pilote& p, Ennemi* e, int loin, int bord) {
    Joueur* h = p.heros();
    if (!debout(h->getTypeAnim())) return {};
    Monde* m = p.monde();
    const int g = m->regionValue(0) + bord, hh = m->regionValue(1) + bord, d = m->regionValue(2) - bord,
              b = m->regionValue(3) - bord;
    return vers(p,
                [e, loin, g, hh, d, b](int hx, int hy) {
                    return ecart(e, hx, hy) >= loin && hx >= g && hx + 16 <= d && hy >= hh && hy + 24 <= b;
                },
                attaques(e, loin / 2), {2 * h->getX() - e->getX(), 2 * h->getY() - e->getY()});
}

std::vector<Snipe*> tirsVers(Pilote& p) {
    Joueur* h = p.heros();
    const double cx = h->getX() + 8, cy = h->getY() + 16;
    std::vector<std::pair<double, Snipe*>> v;
    for (Snipe* s = p.jeu()->getListeSnipes()->getSuivant(); s; s = s->getSuivant()) {
        if (s->getVie() <= 0 || s->getRenvoye()) continue;
        const double dx = cx - s->getX(), dy = cy - s->getY();
        if (dx * s->getDx() + dy * s->getDy() <= 0) continue;   // flying away
        v.push_back({std::hypot(dx, dy), s});
    }
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Snipe*> r;
    for (const auto& e : v) r.push_back(e.second);
    return r;
}

Touches renvoie(Manette& m, int avance) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    const std::vector<Snipe*> v = tirsVers(p);
    if (v.empty() || !debout(h->getTypeAnim())) return {};
    Snipe* s = v.front();
    const double dx = s->getX() - (h->getX() + 8), dy = s->getY() - (h->getY() + 12);
    const Direction d = std::abs(dx) > std::abs(dy) ? (dx < 0 ? ouest : est) : (dy < 0 ? nord : sud);
    const double loin = std::hypot(dx, dy);
    if (d != h->getDirection() && loin > 40) return {fleche(d)};
    if (loin <= avance) return presse(p, SDLK_LALT);
    return {};
}

double vie(Pilote& p, int mortsAvant) {
    Joueur* h = p.heros();
    if (h->getMort() != mortsAvant || h->getVie() <= 0) return -1e9 + p.frame();
    return h->getVie() * 1000.0;
}

Ennemi* affronte(Manette& m, int ennId) {
    Pilote& p = m.pilote();
    if (!vivant(p, ennId) && !entre(m, ennId)) return nullptr;
    Ennemi* e = vivant(p, ennId);
    if (!e) m.pourquoi = "boss " + std::to_string(ennId) + " is not in the room";
    return e;
}

Plan plan(Manette& m, Ennemi* e, const std::string& nom, std::initializer_list<int> coups) {
    Pilote& p = m.pilote();
    const int morts = p.heros()->getMort();
    Plan r;
    r.nom = nom;
    r.gagne = [e] { return e->getVie() <= 0; };
    r.reflexe = [&m, e] { return frappe(m, e, 4); };
    for (SDLKey k : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT}) r.coups.push_back([k](int) { return Touches{k}; });
    r.coups.push_back([](int) { return Touches{}; });
    for (int a : coups) r.coups.push_back([&p, a](int k) { return k == a ? presse(p, SDLK_LALT) : Touches{}; });
    r.bilan = [&p, e, morts] { return vie(p, morts) - 300.0 * std::max(0, e->getVie()) + (e->getVie() <= 0 ? 1e6 : 0); };
    return r;
}

bool lutte(Manette& m, const Plan& plan) {
    Pilote& p = m.pilote();
    Jeu* j = p.jeu();
    Joueur* h = p.heros();
    const int zone = j->getZone();
    const int morts = h->getMort();
    const int salle[2] = {p.monde()->regionValue(0), p.monde()->regionValue(1)};
    auto joue = [&](int i, int n) -> bool {
        for (int k = 0; k < n; k++) {
            if (plan.gagne()) return true;
            if (plan.regarde) plan.regarde();
            const Touches t = i < 0 ? plan.reflexe() : plan.coups[i](k);
            if (!m.image(t)) return false;
        }
        return true;
    };
    for (int f = 0; f < plan.max;) {
        if (plan.gagne()) return true;
        if (j->getZone() != zone) {
            m.pourquoi = "left the zone in the fight with " + plan.nom;
            return false;
        }
        if (h->getMort() != morts || h->getVie() <= 0) {
            m.pourquoi = "the hero fell in the fight with " + plan.nom;
            return false;
        }
        if (!libre(p)) {
            if (!m.image({})) return false;
            f++;
            continue;
        }
        if (p.monde()->regionValue(0) != salle[0] || p.monde()->regionValue(1) != salle[1]) {
            m.pourquoi = "left the room in the fight with " + plan.nom;
            return false;
        }
        const int n = (int)plan.coups.size() + 1;
        const std::vector<double> scores = p.evalue(n, [&](Pilote&, int i) -> double {
            m.journal = false;
            if (!joue(i - 1, plan.segment)) return -1e12;
            if (!joue(-1, plan.horizon)) return -1e12;
            if (h->getMort() != morts || h->getVie() <= 0) return -1e9 + p.frame();
            return plan.bilan();
        });
        int mieux = 0;
        for (int i = 1; i < n; i++)
            if (scores[i] > scores[mieux]) mieux = i;
        if (m.journal) {
            std::fprintf(stderr, "  frame %d: play %d (%.0f); hero (%d, %d) life %d%s anim %d;", p.frame(), mieux - 1,
                         scores[mieux], h->getX(), h->getY(), h->getVie(), h->getVrak() ? " cursed" : "",
                         h->getTypeAnim());
            for (Ennemi* e = j->getListeEnnemis()->getSuivant(); e; e = e->getSuivant())
                if (e->getVie() > 0 && dansRegion(p.monde(), e))
                    std::fprintf(stderr, " enemy %d (%d, %d) life %d", e->getEnnId(), e->getX(), e->getY(), e->getVie());
            std::fprintf(stderr, "\n");
        }
        if (!joue(mieux - 1, plan.segment)) return false;
        f += plan.segment;
    }
    m.pourquoi = "the fight with " + plan.nom + " went on too long";
    return false;
}

bool choisitObjet(Manette& m, int slot) {
    Pilote& p = m.pilote();
    Jeu* j = p.jeu();
    Joueur* h = p.heros();
    if (h->getObjet() == slot) return true;
    if (!m.attendJeu()) return false;
    // Return opens the menu; the arrows walk its 3 x 4 grid, each press let
    // go before the next (the menu's latch holds Return's too); Return
    // closes it. Played on the game itself: the hands close a menu left open.
    int f = 0;
    while (!j->getMenu() && f++ < 100)
        if (!p.image(presse(p, SDLK_RETURN))) return false;
    for (; h->getObjet() != slot && f < 400; f++) {
        const int s = h->getObjet();
        SDLKey k = SDLK_RIGHT;
        if (s / 3 != slot / 3) k = s / 3 < slot / 3 ? SDLK_DOWN : SDLK_UP;
        else k = s % 3 < slot % 3 ? SDLK_RIGHT : SDLK_LEFT;
        if (!p.image(p.tenues().empty() ? Touches{k} : Touches{})) return false;
    }
    while (j->getMenu() && f++ < 500)
        if (!p.image(p.tenues().empty() ? Touches{SDLK_RETURN} : Touches{})) return false;
    return m.attendJeu() && h->getObjet() == slot;
}

bool entre(Manette& m, int ennId) {
    Pilote& p = m.pilote();
    const int zone = p.jeu()->getZone();
    if (ennId == 50) {
        // The teleporter, a few steps away: walked onto straight (its tile
        // under the hero's middle), then the iris carries him to the villain.
        const int tx = niveau::teleporteurTour.x, ty = niveau::teleporteurTour.y - 8;
        for (int f = 0; f < 400 && !vivant(p, 50); f++) {
            Joueur* h = p.heros();
            Touches t;
            if (libre(p)) {
                if (h->getX() != tx) t = {h->getX() < tx ? SDLK_RIGHT : SDLK_LEFT};
                else if (h->getY() != ty) t = {h->getY() < ty ? SDLK_DOWN : SDLK_UP};
            }
            if (!m.image(t)) return false;
        }
        if (!m.attendJeu() || !vivant(p, 50)) {
            m.pourquoi = "the teleporter did not lead to the villain";
            return false;
        }
        return true;
    }
    const niveau::SalleBoss* s = niveau::salleBoss(zone);
    if (!s) {
        m.pourquoi = "zone " + std::to_string(zone) + " has no boss room";
        return false;
    }
    const int g = s->gauche, hh = s->haut;
    if (p.monde()->regionValue(0) == g && p.monde()->regionValue(1) == hh) return m.attendJeu();
    But b;
    b.nom = "the room of boss " + std::to_string(ennId);
    b.vise = {s->porte.x + 8, s->porte.y - 40};
    b.ici = [zone, g, hh](int hx, int hy) {
        const regions::Rect r = regions::salleDe(zone, hx, hy);
        return r.g == g && r.h == hh && hy + 40 < r.b;
    };
    if (!m.ouvreVers(b) || !m.va(b)) return false;
    return m.attendJeu();
}

bool prendRecompense(Manette& m) {
    Pilote& p = m.pilote();
    Monde* mo = p.monde();
    for (int n = 0; n < 8; n++) {
        if (!m.attendJeu()) return false;
        Objet* o = nullptr;
        for (Objet* k = p.jeu()->getListeObjets()->getSuivant(); k; k = k->getSuivant()) {
            const int t = k->getType();
            if (k->getVie() == 0 || (t != objReceptacle && t != objUlmarch && t != objCle)) continue;
            if (k->getX() < mo->regionValue(0) || k->getX() >= mo->regionValue(2) || k->getY() < mo->regionValue(1) ||
                k->getY() >= mo->regionValue(3))
                continue;
            o = k;
        }
        if (!o) return true;
        const bool fin = o->getType() == objUlmarch;
        // It fell where he stands: taken only by a step onto it, so a few steps off first.
        Joueur* h = p.heros();
        if (h->getX() < o->getX() + o->getW() && o->getX() < h->getX() + 16 && h->getY() + 8 < o->getY() + o->getH() &&
            o->getY() < h->getY() + 24) {
            const SDLKey k = h->getY() + 12 < o->getY() + o->getH() / 2 ? SDLK_UP : SDLK_DOWN;
            if (!m.tient({k}, 10)) return false;
        }
        if (!m.ramasse(o)) return false;
        if (fin) return true;   // the relic ends the game: its texts lead to the ending
    }
    return true;
}

}  // namespace boss

}  // namespace joueur
