/*
 * Picks a fight for each boss and supplies the pieces the fights are built from: weapon reaches,
 * one-frame reflexes that return the keys to hold, plans, and the walk in and the pick-up around
 * them. A fight usually runs affronte, then lutte on a Plan, then prendRecompense, often wrapped
 * in auMieux to choose between several ways. The reflexes read the live game afresh at each call
 * and keep nothing between frames, so they can be played equally in a try or for real. Failures
 * come back as false, null or empty keys, with the reason in m.pourquoi where a fight or a walk
 * gives up.
 */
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
#include "Projectile.h"
#include "Gestes.h"
#include "Snipe.h"
#include "level/Regions.h"
#include "level/SallesBoss.h"

namespace joueur {

// Ids without a case fall to the sword, so 57 or 63 is fought by vaincEpee under its own number.
// Nothing is refused here: an id that is no boss would be tried the same way, which is why estBoss
// keeps its own list.
bool vaincBoss(Manette& m, int ennId) {
    switch (ennId) {
        case 50: return boss::vaincFinal(m);
        case 31: return boss::vaincGardien(m);
        case 73: return boss::vaincJumeaux(m);
        case 75: return boss::vaincVrak(m);
        case 45: return boss::vaincCarapace(m);
        case 66: return boss::vaincQuillmere(m);
        case 62: return boss::vaincHeskel(m);
        case 43: return boss::vaincOssith(m);
        case 40: return boss::vaincDeLoin(m, 40);
        case 71: return boss::vaincDeLoin(m, 71);
        // Ilvara's master trades blow for blow with the sword: a hero who comes
        // with too little life for that shoots it from a way off instead.
        case 28:
            // The bow is tried once every way with the sword has failed, and only with the bow
            // owned and an arrow left. The order matters, since || stops at the first success.
            return boss::vaincEpee(m, 28) ||
                   (m.pilote().heros()->hasObjet(invArc) && m.pilote().heros()->getFleche() > 0 && boss::vaincDeLoin(m, 28));
        default: return boss::vaincEpee(m, ennId);
    }
}

namespace boss {

// This list and the switch of vaincBoss are kept apart, so a new boss with a skill of its own has
// to be entered in both.
bool estBoss(int ennId) {
    for (int b : {57, 60, 62, 45, 40, 66, 28, 63, 71, 43, 73, 76, 75, 31, 50})
        if (b == ennId) return true;
    return false;
}

bool parSonArt(int ennId) { return ennId == 75; }

namespace {

// The two poses, still or walking, in which the reflexes choose keys. In any other pose, such as a
// blow under way, they return no keys and wait.
bool debout(int a) { return a == animImmo || a == animMarche; }

// Overlap, not containment: an enemy with one pixel inside the region counts, one that merely
// touches its edge does not. The region's values are left, top, right and bottom, in that order.
bool dansRegion(Monde* m, Ennemi* e) {
    return e->getX() < m->regionValue(2) && e->getX() + e->getW() > m->regionValue(0) &&
           e->getY() < m->regionValue(3) && e->getY() + e->getH() > m->regionValue(1);
}

}  // namespace

// Every scripted press in the fights waits for this, so that no arrow or blow is spent on a text,
// a transition or the menu.
bool libre(Pilote& p) {
    Jeu* j = p.jeu();
    return p.mode() == modeJeu && !j->getText() && !j->getTransition() && !j->getStop() && !j->getMenu();
}

// Returns the first match in list order. The walk starts at the successor of the list's head, so
// the head itself is not examined. Life is tested too, since a beaten enemy can still be in the
// list.
Ennemi* vivant(Pilote& p, int ennId) {
    for (Ennemi* e = p.jeu()->getListeEnnemis()->getSuivant(); e; e = e->getSuivant())
        if (e->getEnnId() == ennId && e->getVie() > 0 && dansRegion(p.monde(), e)) return e;
    return nullptr;
}

// Called on every frame it alternates press and release, because a key still held gives an empty
// set, which lets it go. A caller that must strike on an exact frame therefore needs the key up
// the frame before.
Touches presse(Pilote& p, SDLKey k) { return p.tenues().count(k) ? Touches{} : Touches{k}; }

// The zones are stored relative to the enemy and are moved to room coordinates here. With m = 4, a
// 16 x 16 zone becomes 24 x 24, shifted 4 up and left. A dead enemy has no boxes, so nothing is
// avoided on its account.
std::vector<Rect> attaques(Ennemi* e, int m) {
    std::vector<Rect> v;
    if (e->getVie() <= 0) return v;
    for (ZoneRect* z = e->getZonesAttaque(); z; z = z->getSuivant()) {
        SDL_Rect* r = z->getZone();
        v.push_back({e->getX() + r->x - m, e->getY() + r->y - m, r->w + 2 * m, r->h + 2 * m});
    }
    return v;
}

Arme epee() {
    // The reach is worked out again at each call, so a new sword or a change of form during the
    // fight is taken into account.
    return {[](Pilote& p, int x, int y, Direction d) {
                Joueur* h = p.heros();
                return portee(x, y, d, h->getEpee() >= 2 || h->getVrak());
            },
            SDLK_LALT};
}

Arme devant() {
    return {[](Pilote&, int x, int y, Direction d) -> Rect {
                // Indexed by Direction, so the rows must stay in the order north, south, west,
                // east. The offsets start from the sprite's corner while the body begins 8 lower:
                // at (100, 50) the body is at (100, 58) and the square to the north at (100, 42).
                static const int coup[4][2] = {{0, -8}, {0, 24}, {-16, 8}, {16, 8}};
                return {x + coup[d][0], y + coup[d][1], 16, 16};
            },
            SDLK_LSHIFT};
}

// Three cases, cheapest first: strike if the way he faces already reaches, turn if another way
// would, else take one step of a path. Called frame after frame, this walks, turns and strikes
// without remembering which stage it is in.
Touches frappe(Manette& m, Ennemi* e, int marge, const Arme& a) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    if (!debout(h->getTypeAnim()) || !e) return {};
    const int x = h->getX(), y = h->getY();
    if (atteint(a.portee(p, x, y, h->getDirection()), e)) return presse(p, a.touche);
    for (Direction d : {nord, sud, ouest, est})
        if (d != h->getDirection() && atteint(a.portee(p, x, y, d), e)) return {fleche(d)};
    // A place will do if a blow from it reaches in at least one direction; the turn is left to a
    // later call. The lambda holds the weapon by reference, which is sound because vers uses it
    // before returning.
    return vers(
        p,
        [&p, e, &a](int hx, int hy) {
            for (Direction d : {nord, sud, ouest, est})
                if (atteint(a.portee(p, hx, hy, d), e)) return true;
            return false;
        },
        attaques(e, marge), {e->getX(), e->getY()});
}

// The path is planned anew at each call and only its first step is used, because the boxes to
// avoid move with the enemy. Empty keys mean either that he has arrived or that no path was found;
// a caller that must tell them apart has to test the place itself.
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
    // The first entry is where he stands and the second the next place, hence the need for two
    // entries above.
    const Pos s = c.pas[1];
    return {fleche(versDirection(s.x - x, s.y - y))};
}

// The larger of the two axis gaps, taken to the nearest box. For a hero at (100, 100) the body
// spans 100 to 116 by 108 to 124; a 10 x 10 box at (130, 110) gives 14 across and 0 down, so 14.
// With no box at all the result is 1 << 20, which passes any test of distance.
int ecart(Ennemi* e, int x, int y) {
    int mieux = 1 << 20;
    for (const Rect& r : attaques(e, 0)) {
        const int dx = std::max({0, r.x - (x + 16), x - (r.x + r.w)});
        const int dy = std::max({0, r.y - (y + 24), y + 8 - (r.y + r.h)});
        mieux = std::min(mieux, std::max(dx, dy));
    }
    return mieux;
}

// The place must satisfy both the gap and the border, so he also moves when far enough off but too
// near an edge. The path itself keeps half of `loin` from the boxes, since asking for the full gap
// would rule out a start close to the enemy.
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

Touches tourne(Pilote& p, Ennemi* e, int bord) {
    Joueur* h = p.heros();
    if (!debout(h->getTypeAnim())) return {};
    Monde* m = p.monde();
    // The middle is shifted by half the 16 x 24 sprite, so that it compares directly with the
    // hero's top-left corner.
    const double cx = (m->regionValue(0) + m->regionValue(2)) / 2.0 - 8, cy = (m->regionValue(1) + m->regionValue(3)) / 2.0 - 12;
    // Half the region's sides less the border. Both must come out above zero, so the region has to
    // be wider and taller than twice `bord`.
    const double rx = (m->regionValue(2) - m->regionValue(0)) / 2.0 - bord,
                 ry = (m->regionValue(3) - m->regionValue(1)) / 2.0 - bord + 4;
    // Dividing by the radii turns the ellipse into a circle, so both angles are measured on the
    // same scale in a room that is not square.
    const double ah = std::atan2((h->getY() - cy) / ry, (h->getX() - cx) / rx);
    const double av = std::atan2((e->getY() + e->getH() / 2 - 12 - cy) / ry, (e->getX() + e->getW() / 2 - 8 - cx) / rx);
    // Ahead the way that leaves it further behind.
    double d = ah - av;
    while (d > M_PI) d -= 2 * M_PI;
    while (d < -M_PI) d += 2 * M_PI;
    // The difference is first brought within half a turn: angles 3.0 and -3.0 differ by 6.0, which
    // becomes about -0.28, so he goes on toward smaller angles. The target is 0.8 radian ahead. In
    // a 320 x 240 region with a border of 56, a hero at (256, 108) chased from a slightly smaller
    // angle aims at (224, 156).
    const double a = ah + (d >= 0 ? 1 : -1) * 0.8;
    const int tx = (int)(cx + rx * std::cos(a)), ty = (int)(cy + ry * std::sin(a));
    // Straight there, both arrows at once on a slant: the ring keeps clear of the walls.
    Touches t;
    // One pixel of slack on each side keeps him from swinging back and forth around the target.
    if (tx < h->getX() - 1) t.insert(SDLK_LEFT);
    if (tx > h->getX() + 1) t.insert(SDLK_RIGHT);
    if (ty < h->getY() - 1) t.insert(SDLK_UP);
    if (ty > h->getY() + 1) t.insert(SDLK_DOWN);
    return t;
}

// Lets a fight hold its next shot, or tell that a loss of life came while a ball was out.
bool sortEnVol(Jeu* j) {
    for (Projectile* q = j->getListeProjectiles()->getSuivant(); q; q = q->getSuivant())
        if (q->getVie() != 0 && (q->getType() == projMagieFeu || q->getType() == projMagieGlace)) return true;
    return false;
}

// A strip 8 pixels wide, about 320 long sideways and 240 up or down. It is pure geometry: walls
// along the way are not considered.
Rect volFleche(int x, int y, Direction d) {
    switch (d) {
        case nord: return {x + 4, y - 240, 8, 248};
        case sud: return {x + 4, y + 16, 8, 240};
        case ouest: return {x - 320, y + 10, 320, 8};
        default: return {x + 16, y + 10, 320, 8};
    }
}

// Choosing the bow is the caller's task: with another slot selected this returns nothing, so the
// item key cannot set off something else.
Touches tir(Pilote& p, Ennemi* e) {
    Joueur* h = p.heros();
    if (!debout(h->getTypeAnim()) || h->getFleche() <= 0 || h->getObjet() != slotArc) return {};
    const int x = h->getX(), y = h->getY();
    if (atteint(volFleche(x, y, h->getDirection()), e)) return presse(p, SDLK_LSHIFT);
    for (Direction d : {nord, sud, ouest, est})
        if (atteint(volFleche(x, y, d), e)) return {fleche(d)};
    return {};
}

std::vector<Snipe*> tirsVers(Pilote& p) {
    Joueur* h = p.heros();
    const double cx = h->getX() + 8, cy = h->getY() + 16;
    std::vector<std::pair<double, Snipe*>> v;
    for (Snipe* s = p.jeu()->getListeSnipes()->getSuivant(); s; s = s->getSuivant()) {
        // A shot already sent back is skipped, otherwise he would swing at his own return.
        if (s->getVie() <= 0 || s->getRenvoye()) continue;
        // The product of the way to the hero and the shot's speed is positive when it closes in. A
        // shot 30 pixels to his left moving right counts; one moving left, standing still or
        // passing exactly at a right angle does not.
        const double dx = cx - s->getX(), dy = cy - s->getY();
        if (dx * s->getDx() + dy * s->getDy() <= 0) continue;   // flying away
        v.push_back({std::hypot(dx, dy), s});
    }
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Snipe*> r;
    for (const auto& e : v) r.push_back(e.second);
    return r;
}

// Deals with the nearest shot alone, and leaves the others to later frames.
Touches renvoie(Manette& m, int avance) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    const std::vector<Snipe*> v = tirsVers(p);
    if (v.empty() || !debout(h->getTypeAnim())) return {};
    Snipe* s = v.front();
    const double dx = s->getX() - (h->getX() + 8), dy = s->getY() - (h->getY() + 12);
    // The longer axis decides the side to face; on an exact tie it is the vertical one.
    const Direction d = std::abs(dx) > std::abs(dy) ? (dx < 0 ? ouest : est) : (dy < 0 ? nord : sud);
    const double loin = std::hypot(dx, dy);
    // Within 40 pixels he no longer turns, and keeps the remaining frames for the swing.
    if (d != h->getDirection() && loin > 40) return {fleche(d)};
    if (loin <= avance) return presse(p, SDLK_LALT);
    return {};
}

// The count of falls is compared as well as the life, since a hero brought back would have life
// again. Adding the frame number makes a later fall score better than an early one, so even a
// losing choice holds out as long as it can.
double vie(Pilote& p, int mortsAvant) {
    Joueur* h = p.heros();
    if (h->getMort() != mortsAvant || h->getVie() <= 0) return -1e9 + p.frame();
    return h->getVie() * 1000.0;
}

// The boss is looked up again after the walk, because it may not be in the region until the hero
// is. The item is chosen last, once in the room.
Ennemi* affronte(Manette& m, int ennId, int slot) {
    Pilote& p = m.pilote();
    if (!vivant(p, ennId) && !entre(m, ennId)) return nullptr;
    Ennemi* e = vivant(p, ennId);
    if (!e) m.pourquoi = "boss " + std::to_string(ennId) + " is not in the room";
    if (e && slot >= 0 && !Gestes(m).choisit(slot)) {
        m.pourquoi = "the item of menu slot " + std::to_string(slot) + " could not be taken in hand";
        return nullptr;
    }
    return e;
}

// The lambdas keep the pointer e and references to m and its pilot, so the plan must not outlive
// any of them. A caller can replace single members afterwards and keep the rest, as the fights
// with special rules do.
Plan plan(Manette& m, Ennemi* e, const std::string& nom, std::initializer_list<int> coups, int prudence) {
    Pilote& p = m.pilote();
    const int morts = p.heros()->getMort();
    Plan r;
    r.nom = nom;
    r.gagne = [e] { return e->getVie() <= 0; };
    // A blow, then away while it flashes: a boss goes on acting meanwhile.
    const int marge = 4 + 4 * prudence, loin = 24 + 8 * prudence;
    r.reflexe = [&m, &p, e, marge, loin]() -> Touches {
        if (e->getInvincible()) return eloigne(p, e, loin, 32);
        return frappe(m, e, marge);
    };
    for (SDLKey k : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT}) r.coups.push_back([k](int) { return Touches{k}; });
    r.coups.push_back([](int) { return Touches{}; });
    // One opening per entry, striking at that frame and idle on the others, which gives the
    // planner a choice of timing.
    for (int a : coups) r.coups.push_back([&p, a](int k) { return k == a ? presse(p, SDLK_LALT) : Touches{}; });
    // A point of the hero's life is worth 1000 and one of the boss's 300, so he gives up a point
    // only for at least four. The million for a win outweighs the usual losses on the way.
    r.bilan = [&p, e, morts] { return vie(p, morts) - 300.0 * std::max(0, e->getVie()) + (e->getVie() <= 0 ? 1e6 : 0); };
    return r;
}

// A way that succeeds scores the life left, and a failed one -1, so a negative result means that
// none worked. The reason of the tries then replaces m.pourquoi, which the live game would not
// have received.
bool auMieux(Manette& m, int n, const std::function<bool(int)>& f) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    std::string r;
    const int v = p.meilleur(
        n,
        [&m, &f, h](Pilote&, int i, std::string& raison) -> double {
            const bool ok = f(i);
            raison = m.pourquoi;
            return ok && h->getVie() > 0 ? h->getVie() : -1;
        },
        h->getVieMax() / 2, &r);
    if (v < 0) m.pourquoi = r;
    return v >= 0;
}

// Each round tests the end of the fight, scores every opening by evalue, then plays the best for
// one segment and starts over. Since the horizon is tried but not played, the choice is corrected
// every few frames as the boss moves.
bool lutte(Manette& m, const Plan& plan) {
    Pilote& p = m.pilote();
    Jeu* j = p.jeu();
    Joueur* h = p.heros();
    const int zone = j->getZone();
    const int morts = h->getMort();
    const int salle[2] = {p.monde()->regionValue(0), p.monde()->regionValue(1)};
    // Index -1 stands for the reflexes, any other for an opening. The same code serves the tries
    // and the live play, so what was scored is what gets played. It stops early on a win, before
    // another key is sent.
    auto joue = [&](int i, int n) -> bool {
        for (int k = 0; k < n; k++) {
            if (plan.gagne()) return true;
            if (plan.regarde) plan.regarde();
            const Touches t = i < 0 ? plan.reflexe() : plan.coups[i](k);
            const int avant = h->getVie();
            if (!m.image(t)) return false;
            if (m.journal && h->getVie() < avant) {
                std::fprintf(stderr, "      hurt: hero box (%d, %d, 16, 16);", h->getX(), h->getY() + 8);
                for (Ennemi* e = j->getListeEnnemis()->getSuivant(); e; e = e->getSuivant())
                    if (e->getVie() > 0 && dansRegion(p.monde(), e))
                        for (const Rect& r : attaques(e, 0))
                            std::fprintf(stderr, " %d: (%d, %d, %d, %d)", e->getEnnId(), r.x, r.y, r.w, r.h);
                for (Snipe* s = j->getListeSnipes()->getSuivant(); s; s = s->getSuivant())
                    if (s->getVie() > 0) std::fprintf(stderr, " shot %d at (%d, %d)", s->getType(), s->getX(), s->getY());
                std::fprintf(stderr, "\n");
            }
        }
        return true;
    };
    for (int f = 0; f < plan.max;) {
        if (plan.gagne()) return true;
        if (plan.vain && plan.vain()) {
            m.pourquoi = "nothing left to win the fight with " + plan.nom;
            return false;
        }
        if (j->getZone() != zone) {
            m.pourquoi = "left the zone in the fight with " + plan.nom;
            return false;
        }
        if (h->getMort() != morts || h->getVie() <= 0) {
            m.pourquoi = "the hero fell in the fight with " + plan.nom;
            return false;
        }
        // Texts and transitions are let pass without keys and count one frame each, so that a game
        // stuck there still runs into the limit.
        if (!libre(p)) {
            if (!m.image({})) return false;
            f++;
            continue;
        }
        // Tested after the wait above, so the region is compared when play is free and not in the
        // middle of a transition.
        if (p.monde()->regionValue(0) != salle[0] || p.monde()->regionValue(1) != salle[1]) {
            m.pourquoi = "left the room in the fight with " + plan.nom;
            return false;
        }
        const int n = (int)plan.coups.size() + 1;
        // Choice 0 is the reflexes alone and choice i is opening i - 1, each followed by the
        // horizon: 8 + 40 frames by default. A try that cannot be played scores -1e12, below even
        // a fall at about -1e9.
        const std::vector<double> scores = p.evalue(n, [&](Pilote&, int i) -> double {
            // Silences the try. The test of m.journal further down relies on evalue leaving the
            // live m unchanged.
            m.journal = false;
            if (!joue(i - 1, plan.segment)) return -1e12;
            if (!joue(-1, plan.horizon)) return -1e12;
            if (h->getMort() != morts || h->getVie() <= 0) return -1e9 + p.frame();
            return plan.bilan();
        });
        // The strict comparison keeps the lowest index on a tie, so the plain reflexes win unless
        // an opening does better.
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

bool entre(Manette& m, int ennId) {
    Pilote& p = m.pilote();
    const int zone = p.jeu()->getZone();
    // The villain and Wenmar's masters wait beyond a teleporter, a few steps
    // away: walked onto straight (its tile under the hero's middle), then the
    // iris carries him to them.
    const niveau::Point* tele = ennId == 50 ? &niveau::teleporteurTour : ennId == 73 ? &niveau::teleporteurVersArene : nullptr;
    if (tele) {
        // The hero's middle is at (x + 8, y + 16), so standing 8 above the tile's corner puts it
        // on the middle of a 16 x 16 tile.
        const int tx = tele->x, ty = tele->y - 8;
        // Aligned across first, then down, to the exact pixel. The loop ends as soon as the boss
        // is in the region, or after 400 frames, and the test below tells the two apart.
        for (int f = 0; f < 400 && !vivant(p, ennId); f++) {
            Joueur* h = p.heros();
            Touches t;
            if (libre(p)) {
                if (h->getX() != tx) t = {h->getX() < tx ? SDLK_RIGHT : SDLK_LEFT};
                else if (h->getY() != ty) t = {h->getY() < ty ? SDLK_DOWN : SDLK_UP};
            }
            if (!m.image(t)) return false;
        }
        if (!m.attendJeu() || !vivant(p, ennId)) {
            m.pourquoi = "the teleporter did not lead to boss " + std::to_string(ennId);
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
    // The room is recognised by its corner, and he must also be more than 40 pixels above its
    // bottom edge: with the bottom at 480, hy must be under 440. That takes him past the doorway
    // and not just onto its threshold.
    b.ici = [zone, g, hh](int hx, int hy) {
        const regions::Rect r = regions::salleDe(zone, hx, hy);
        return r.g == g && r.h == hh && hy + 40 < r.b;
    };
    // The way is opened before it is walked; a failure of either ends the attempt.
    if (!m.ouvreVers(b) || !m.va(b)) return false;
    return m.attendJeu();
}

// Takes one object per round and searches the list again, since each pick-up changes it. Finding
// nothing counts as success, so a boss that leaves no reward does not fail the fight.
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
        const int ox = o->getX(), oy = o->getY(), ow = o->getW(), oh = o->getH();
        auto dessus = [ox, oy, ow, oh](int hx, int hy) {
            // The hero's body, 16 x 16 and starting 8 below his y, against the object's box.
            return hx < ox + ow && ox < hx + 16 && hy + 8 < oy + oh && oy < hy + 24;
        };
        for (int f = 0; f < 120 && dessus(h->getX(), h->getY()); f++) {
            Touches t;
            if (libre(p) && debout(h->getTypeAnim()))
                t = vers(p, [&dessus](int hx, int hy) { return !dessus(hx, hy); }, {}, {ox, oy + 32});
            if (!m.image(t)) return false;
        }
        // The pointer is compared with the entries still in the list and read only through a
        // match, so an object already removed is not touched.
        auto la = [&p, o] {   // not yet taken, still in the list
            for (Objet* k = p.jeu()->getListeObjets()->getSuivant(); k; k = k->getSuivant())
                if (k == o && k->getVie() != 0) return true;
            return false;
        };
        if (fin) {
            // The relic ends the game: its text, read to its end, leads to the
            // ending, and play never goes on; so it is walked onto here.
            auto prend = [ox, oy, ow, oh](int hx, int hy) {
                // Asks for a deeper overlap than dessus, so that he stops well onto the relic and
                // not at its edge.
                return hx < ox + ow - 2 && ox + 2 < hx + 16 && hy + 8 < oy + oh - 2 && oy + 2 < hy + 20;
            };
            for (int f = 0; f < 600 && la(); f++) {
                Touches t;
                if (libre(p) && debout(h->getTypeAnim())) t = vers(p, prend, {}, {ox, oy});
                if (!m.image(t)) return false;
            }
            // Return is pressed anew every other frame while a text shows, as presse lets it go in
            // between. With no text the game simply runs on until the ending or the limit.
            for (int f = 0; f < 1200 && !la() && p.mode() != modeFin; f++)
                if (!m.image(p.jeu()->getText() ? presse(p, SDLK_RETURN) : Touches{})) return false;
            if (p.mode() != modeFin) m.pourquoi = "the relic did not lead to the ending";
            return p.mode() == modeFin;
        }
        if (!la()) continue;   // taken on the way off
        if (!m.ramasse(o)) return false;
    }
    return true;
}

}  // namespace boss

}  // namespace joueur
