// Vrak-Taven, the hero's own cursed self: the sword knocks him down once his
// life runs out, and while he lies there getting his strength back the
// Wraithcall, played on the Tidewhistle with the mask not yet his, locks him
// in the mask.
//
// Each of his blows takes half the hero's life, and from 75 life down he
// runs as fast as the hero: a hero who only backs off is caught. But he
// strikes only at a hero in the reach of the side he faces, stands while he
// strikes, and his blade leaves gaps (above his left shoulder, above his
// right one): a hero standing there is struck at and missed, and meets him
// with the sword when the blow is over. So each frame the player reckons him
// forward a few dozen frames the way he is seen to move, for each step the
// hero may take, and takes the one that brings a safe blow soonest (or
// keeps him unhurt longest).
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "Boss.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"

namespace joueur {

namespace boss {

namespace {

const int vrak = 75;
const int slotFlute = 7;
// The song menu with the three melodies known, and the Wraithcall's line in it.
const int menuTrois = 22, wraithcall = 24;
const int largeur = 19, hauteur = 24;
const int recul = 16;          // how far a blow throws him
const int invincible = 31;     // frames he flashes after a blow (5 steps of 120 ms, and the one begun)
const int regard = 72;         // frames reckoned ahead
// A safe blow k frames ahead is worth `coup` - k, more than any frames unhurt.
const int coup = 1000;
bool unCoup(int v) { return v > coup - 100; }

bool debout(int a) { return a == animImmo || a == animMarche; }

int signe(int v) { return (v > 0) - (v < 0); }

// The floor of the room (for his body and the hero's).
struct Salle {
    int g, h, d, b;
};

// Vrak-Taven as the player reckons him.
struct Lui {
    int x, y;
    Direction d;
    int etat;        // frame of the strike under way, 0 for none
    int v;           // pixels a frame along each axis
    int flash;       // frames he stays unhurt
    int vie;
    Rect coup;       // the strike box he shows (his body when none)
};

Rect corps(const Lui& b) { return {b.x, b.y, largeur, hauteur}; }

// The way his chase turns him toward a hero at (hx, hy).
Direction tourne(const Lui& b, int hx, int hy) {
    const int dx = b.x - hx, dy = b.y - hy;
    if (std::abs(dy) < std::abs(dx)) return dx <= 0 ? est : ouest;
    return dy <= 0 ? sud : nord;
}

// Whether facing d he strikes at a hero standing at (hx, hy).
bool aPortee(const Lui& b, Direction d, int hx, int hy) {
    const int x = b.x, y = b.y;
    const bool ligne = hy <= y + 21 && hy + 21 >= y - 1;
    switch (d) {
        case sud: return x - 3 <= hx && hx <= x + 31 && y < hy && hy <= y + 32;
        case nord: return x - 11 <= hx && hx <= x + 25 && hy < y && hy + 21 >= y - 17;
        case ouest: return hx + 13 >= x - 18 && hx < x && ligne;
        default: return x < hx && hx <= x + 30 && ligne;
    }
}

bool heurte(const Rect& r, int hx, int hy) { return r.w > 0 && r.touche(hx, hy + 8, 16, 16); }

// One frame of his: the chase step (he stands while he strikes), the harm his
// boxes deal, then the strike begun or carried on. True when the hero at
// (hx, hy) is struck.
bool avance(Lui& b, const Salle& s, int hx, int hy) {
    if (b.etat == 0) {
        for (int i = 0; i < b.v; i++) {
            b.x = std::clamp(b.x + signe(hx - b.x), s.g, s.d - 16);
            b.y = std::clamp(b.y + signe(hy - b.y), s.h - 8, s.b - 24);
        }
        b.d = tourne(b, hx, hy);
        b.coup = corps(b);
    }
    const bool touche = heurte(corps(b), hx, hy) || heurte(b.coup, hx, hy);
    if (b.etat == 0 && aPortee(b, b.d, hx, hy)) b.etat = 1;
    if (b.etat >= 1) {
        const SDL_Rect r = Ennemi::boiteCoup(b.d, b.etat);
        b.coup = r.w > 0 || r.h > 0 ? Rect{b.x + r.x, b.y + r.y, r.w, r.h} : corps(b);
        if (++b.etat >= Ennemi::finCoup(b.d)) b.etat = 0;
    }
    if (b.flash > 0) b.flash--;
    return touche;
}

// The hero's part in the reckoning: where he stands at each frame, whether
// he swings (and which way), and the frames he cannot be struck.
struct Heros {
    int x, y;
    Direction face;
    bool longue;
    int abri;        // frames left of the hero's own flashing after a wound
    int force;       // what a blow takes
};

// The frame of the blade the hero shows i frames after pressing the key (as
// seen in play: the first lasts about four frames, the others two).
int lame(int i) { return i < 2 ? 0 : (i - 2) / 2; }
const int finLame = 14;

struct Issue {
    int blesse = -1;   // the frame he is struck, -1 for none
    int touche = -1;   // the frame the blade meets him, -1 for none
};

// Reckons a swing from h (he stands meanwhile): whether he is struck and
// when the blade meets Vrak-Taven, who is thrown and flashes then.
Issue swing(Lui& b, const Salle& s, const Heros& h) {
    Issue r;
    for (int i = 0; i < finLame; i++) {
        if (avance(b, s, h.x, h.y) && i >= h.abri) {
            r.blesse = i;
            return r;
        }
        const Joueur::Boite l = Joueur::boiteEpee(h.face, lame(i), h.longue);
        const Rect e{h.x + l.x, h.y + l.y, l.w, l.h};
        if (r.touche >= 0 || l.w <= 0 || !e.touche(b.x, b.y, largeur, hauteur) || b.flash > 0) continue;
        r.touche = i;
        static const int dx[4] = {0, 0, -1, 1}, dy[4] = {-1, 1, 0, 0};
        b.x = std::clamp(b.x + dx[h.face] * recul, s.g, s.d - 16);
        b.y = std::clamp(b.y + dy[h.face] * recul, s.h - 8, s.b - 24);
        b.flash = invincible;
        // From 75 down he runs twice as fast.
        b.vie -= h.force;
        if (b.vie <= 75) b.v = 2;
    }
    return r;
}

const int pasX[8] = {0, 0, -2, 2, -2, 2, -2, 2}, pasY[8] = {-2, 2, 0, 0, -2, -2, 2, 2};

// One frame of the hero's step k (an arrow or two): his place kept to the floor.
void marche(Heros& h, const Salle& s, int k) {
    h.x = std::clamp(h.x + pasX[k], s.g, s.d - 16);
    h.y = std::clamp(h.y + pasY[k], s.h - 8, s.b - 24);
    if (k < 4) h.face = (Direction)k;
}

// One frame of backing off: the step that leaves him furthest from Vrak-Taven.
void recule(Heros& h, const Lui& b, const Salle& s) {
    int mieux = 0, loin = -1;
    for (int q = 0; q < 8; q++) {
        Heros n = h;
        marche(n, s, q);
        const int dx = n.x - b.x, dy = n.y - b.y, d = dx * dx + dy * dy;
        if (d > loin) loin = d, mieux = q;
    }
    marche(h, s, mieux);
}

// The frames (up to n) the hero at h stays unhurt, standing or backing off.
int tient(Lui b, const Salle& s, Heros h, int n, bool fuit) {
    for (int k = 0; k < n; k++) {
        if (fuit) recule(h, b, s);
        if (avance(b, s, h.x, h.y) && k >= h.abri) return k;
    }
    return n;
}

// The side of the hero Vrak-Taven stands on.
Direction versLui(const Lui& b, const Heros& h) {
    const int dx = b.x - h.x, dy = b.y - h.y;
    if (std::abs(dx) > std::abs(dy)) return dx < 0 ? ouest : est;
    return dy < 0 ? nord : sud;
}

// The ways of the fight the player tries, each to its end: how long after a
// swing the hero must be able to stand or back off unhurt (a blow that
// leaves him against a wall with Vrak-Taven on him is no blow), and whether
// he reckons backing off too.
struct Maniere {
    int apres;
    bool fuite;
};
const Maniere manieres[] = {
    {8, true},
    {16, false},
    {32, false},
    {4, true},
    {24, true},
};

// Whether a swing from h meets him and leaves the hero unhurt to its end and
// able to stand or back off unhurt `apres` frames after; facing t, turned
// first with a frame's step that way when he does not face it.
bool coupSur(Lui b, const Salle& s, Heros h, Direction t, int apres) {
    if (t != h.face) {
        marche(h, s, t);
        if (avance(b, s, h.x, h.y) && h.abri <= 0) return false;
        h.abri = std::max(0, h.abri - 1);
    }
    const Issue c = swing(b, s, h);
    if (c.touche < 0 || c.blesse >= 0) return false;
    h.abri = std::max(0, h.abri - finLame);
    return tient(b, s, h, apres, false) >= apres || tient(b, s, h, apres, true) >= apres;
}

// How good it is for the hero at h to go on from now, standing or (`fuit`)
// backing off: a safe blow soon is best, then the frames he stays unhurt.
// The blow to strike at once is noted in `tout` (his facing, or the way to
// turn first).
int valeur(Lui b, const Salle& s, Heros h, const Maniere& w, bool fuit, Direction* tout = nullptr) {
    const int abri = h.abri;
    for (int k = 0; k < regard - finLame - w.apres; k++) {
        h.abri = std::max(0, abri - k);
        for (Direction t : {h.face, versLui(b, h)})
            if (coupSur(b, s, h, t, w.apres)) {
                if (tout && k == 0) *tout = t;
                return coup - k;
            }
        if (fuit) recule(h, b, s);
        if (avance(b, s, h.x, h.y) && k >= abri) return k;
    }
    return regard;
}

// The best of the two ways on after the hero holds step `k` `n` frames; of
// two that only keep him unhurt as long, the one that leaves him further
// from the walls (a hero pinned there is caught).
int valeurApres(Lui b, const Salle& s, Heros h, const Maniere& w, int k, int n) {
    for (int i = 0; i < n; i++) {
        marche(h, s, k);
        if (avance(b, s, h.x, h.y) && i >= h.abri) return i * 10;
    }
    h.abri = std::max(0, h.abri - n);
    const int v = std::max(valeur(b, s, h, w, false), w.fuite ? valeur(b, s, h, w, true) : 0);
    if (unCoup(v)) return v - n;
    const int bord = std::min({h.x - s.g, s.d - 16 - h.x, h.y + 8 - s.h, s.b - 24 - h.y});
    return (v + n) * 10 + std::clamp(bord / 8, 0, 9);
}

// The open floor of the room, from its middle out to its walls, each edge
// sought along two lines a quarter of the room off its middle (the doorways
// in the middle of its walls left out).
Salle sol(Pilote& p) {
    Monde* mo = p.monde();
    Jeu* j = p.jeu();
    const int g = mo->regionValue(0), h = mo->regionValue(1), d = mo->regionValue(2), b = mo->regionValue(3);
    const int cx = (g + d) / 2, cy = (h + b) / 2;
    Salle s{g, h, d, b};
    for (int q : {-1, 1}) {
        const int x = cx + q * (d - g) / 4, y = cy + q * (b - h) / 4;
        int e = cx;
        while (e - 8 >= g && j->isNotFull(e - 8, y, 8, 8)) e -= 8;
        s.g = std::max(s.g, e);
        e = cx;
        while (e + 8 <= d && j->isNotFull(e, y, 8, 8)) e += 8;
        s.d = std::min(s.d, e);
        e = cy;
        while (e - 8 >= h && j->isNotFull(x, e - 8, 8, 8)) e -= 8;
        s.h = std::max(s.h, e);
        e = cy;
        while (e + 8 <= b && j->isNotFull(x, e, 8, 8)) e += 8;
        s.b = std::min(s.b, e);
    }
    return s;
}

// Lui as seen: his place and facing, the strike he shows.
Lui vu(Ennemi* e) {
    Lui b{e->getX(), e->getY(), e->getDirection(), 0, e->getVie() <= 75 ? 2 : 1, 0, e->getVie(), {}};
    b.coup = corps(b);
    const SDL_Rect* z = e->getZonesAttaque()->getZone();
    for (int k = 1; k <= 6; k++) {
        const SDL_Rect r = Ennemi::boiteCoup(b.d, k);
        if ((r.w > 0 || r.h > 0) && r.x == z->x && r.y == z->y && r.w == z->w && r.h == z->h) {
            b.etat = k + 1;
            b.coup = {b.x + r.x, b.y + r.y, r.w, r.h};
        }
    }
    // Each step of his flashing is 120 ms; the one under way is taken as half gone.
    if (e->getInvincible() > 0) b.flash = (6 - e->getInvincible()) * 6 - 3;
    return b;
}

// One frame of the fight while he stands.
Touches duel(Manette& m, Ennemi* e, const Maniere& w) {
    Pilote& p = m.pilote();
    Joueur* j = p.heros();
    const Salle s = sol(p);
    const Lui b = vu(e);
    // His own flashing: 40 ticks of 40 ms from the wound.
    const int souffle = j->getInvincible();
    Heros h{j->getX(), j->getY(), j->getDirection(), j->getEpee() >= 2 || j->getVrak(),
            souffle > 0 ? std::max(0, (40 - souffle) * 2 - 4) : 0, j->getForce()};
    Direction tout = (Direction)-1;
    int ici = valeur(b, s, h, w, false, &tout);
    if (!unCoup(ici)) ici *= 10;
    if (tout == h.face) return presse(p, SDLK_LALT);
    if (tout >= 0) return {fleche(tout)};
    // Each step he may take, held a while, then standing or backing off, the best kept.
    int mieux = ici, choix = -1;
    for (int k = 0; k < 8; k++)
        for (int n : {2, 8, 20}) {
            const int v = valeurApres(b, s, h, w, k, n);
            if (v > mieux) {
                mieux = v;
                choix = k;
            }
        }
    if (choix < 0) return {};
    Touches t;
    if (pasX[choix] < 0) t.insert(SDLK_LEFT);
    if (pasX[choix] > 0) t.insert(SDLK_RIGHT);
    if (pasY[choix] < 0) t.insert(SDLK_UP);
    if (pasY[choix] > 0) t.insert(SDLK_DOWN);
    return t;
}


// One way of the fight, to its end and what he leaves taken.
bool combat(Manette& m, Ennemi* e, const Maniere& w) {
    Joueur* h = m.pilote().heros();
    // Knocked down he lies at life 1, his strength coming back (the only
    // time it grows), and gets up again at full life.
    struct Vu {
        int vie = 0;
        bool abattu = false;
    };
    auto vu = std::make_shared<Vu>();
    vu->vie = e->getVie();
    Plan r = plan(m, e, "Vrak-Taven", {0, 2, 4, 6});
    r.regarde = [e, vu] {
        if (e->getVie() == 1 || e->getVie() > vu->vie) vu->abattu = true;
        if (e->getVie() >= 100) vu->abattu = false;
        vu->vie = e->getVie();
    };
    auto abattu = std::shared_ptr<bool>(vu, &vu->abattu);
    r.reflexe = [&m, e, h, abattu, &w]() -> Touches {
        if (!debout(h->getTypeAnim())) return {};
        if (*abattu) return presse(m.pilote(), SDLK_LSHIFT);
        return duel(m, e, w);
    };
    return lutte(m, r) && prendRecompense(m);
}

}  // namespace

bool vaincVrak(Manette& m) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    Ennemi* e = affronte(m, vrak, slotFlute);
    if (!e) return false;
    m.reponses[menuTrois] = wraithcall;
    // Out into the middle of the floor first while he is still far: by the
    // door the hero came in by, the wall behind him, his chase pins him.
    const Salle s = sol(p);
    const int cx = (s.g + s.d) / 2 - 8, cy = (s.h + s.b) / 2 - 16;
    for (int f = 0; f < 150; f++) {
        const int dx = cx - h->getX(), dy = cy - h->getY();
        const int loin = std::max(std::abs(e->getX() - h->getX()), std::abs(e->getY() - h->getY()));
        if ((std::abs(dx) <= 2 && std::abs(dy) <= 2) || loin < 72) break;
        Touches t;
        if (libre(p) && debout(h->getTypeAnim())) {
            if (dx < -1) t.insert(SDLK_LEFT);
            if (dx > 1) t.insert(SDLK_RIGHT);
            if (dy < -1) t.insert(SDLK_UP);
            if (dy > 1) t.insert(SDLK_DOWN);
        }
        if (!m.image(t)) return false;
    }
    // Each way fought in a copy of the game; the first that keeps half the
    // life he came in with is played here, else the one that keeps the most.
    const int morts = h->getMort(), n = (int)(sizeof manieres / sizeof *manieres);
    std::string raison;
    const int v = p.meilleur(
        n,
        [&](Pilote&, int i, std::string& r) -> double {
            const bool ok = combat(m, e, manieres[i]) && h->getMort() == morts && h->getVie() > 0;
            r = m.pourquoi;
            return ok ? h->getVie() : -1;
        },
        (h->getVie() + 1) / 2, &raison);
    if (v < 0) m.pourquoi = raison;
    return v >= 0;
}

}  // namespace boss

}  // namespace joueur
