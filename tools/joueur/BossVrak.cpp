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
const int regard = 40;         // frames reckoned ahead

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

// Reckons `n` frames: the hero stands (after `attente` frames he swings when
// `coup`), and each frame notes whether he is struck and the blade meets him.
Issue reckon(Lui b, const Salle& s, const Heros& h, int n, bool coup, int attente) {
    Issue r;
    for (int i = 0; i < n; i++) {
        if (avance(b, s, h.x, h.y) && i >= h.abri && r.blesse < 0) {
            r.blesse = i;
            return r;
        }
        const int k = i - attente;
        if (!coup || k < 0 || k >= finLame || r.touche >= 0) continue;
        const Joueur::Boite l = Joueur::boiteEpee(h.face, lame(k), h.longue);
        const Rect e{h.x + l.x, h.y + l.y, l.w, l.h};
        if (l.w <= 0 || !e.touche(b.x, b.y, largeur, hauteur) || b.flash > 0) continue;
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

// How good it is for the hero to stand at h from now on: a safe blow soon
// is best (a blow that meets him and leaves the hero unhurt to the end of
// the swing and a little after), then the frames he stays unhurt standing.
int valeur(Lui b, const Salle& s, const Heros& h, int* quand = nullptr) {
    int tient = regard;
    Heros n = h;
    for (int k = 0; k < regard - finLame - 4; k++) {
        n.abri = std::max(0, h.abri - k);
        const Issue c = reckon(b, s, n, finLame + 4, true, 0);
        if (c.touche >= 0 && c.blesse < 0) {
            if (quand) *quand = k;
            return 1000 - k;
        }
        if (avance(b, s, h.x, h.y) && k >= h.abri) {
            tient = k;
            break;
        }
    }
    return tient;
}

// The same after the hero holds step `k` (an arrow or two) `n` frames.
const int pasX[8] = {0, 0, -2, 2, -2, 2, -2, 2}, pasY[8] = {-2, 2, 0, 0, -2, -2, 2, 2};
int valeurApres(Lui b, const Salle& s, Heros h, int k, int n) {
    for (int i = 0; i < n; i++) {
        h.x = std::clamp(h.x + pasX[k], s.g, s.d - 16);
        h.y = std::clamp(h.y + pasY[k], s.h - 8, s.b - 24);
        if (k < 4) h.face = (Direction)k;
        const bool touche = avance(b, s, h.x, h.y);
        if (touche && i >= h.abri) return i;
    }
    h.abri = std::max(0, h.abri - n);
    const int v = valeur(b, s, h);
    return v >= 1000 ? v - n : v + n;
}

// The open floor of the room, from its middle out to its walls.
Salle sol(Pilote& p) {
    Monde* mo = p.monde();
    Jeu* j = p.jeu();
    const int cx = (mo->regionValue(0) + mo->regionValue(2)) / 2, cy = (mo->regionValue(1) + mo->regionValue(3)) / 2;
    Salle s{cx, cy, cx, cy};
    while (s.g - 8 >= mo->regionValue(0) && j->isNotFull(s.g - 8, cy, 8, 8)) s.g -= 8;
    while (s.d + 8 <= mo->regionValue(2) && j->isNotFull(s.d, cy, 8, 8)) s.d += 8;
    while (s.h - 8 >= mo->regionValue(1) && j->isNotFull(cx, s.h - 8, 8, 8)) s.h -= 8;
    while (s.b + 8 <= mo->regionValue(3) && j->isNotFull(cx, s.b, 8, 8)) s.b += 8;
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
Touches duel(Manette& m, Ennemi* e) {
    Pilote& p = m.pilote();
    Joueur* j = p.heros();
    const Salle s = sol(p);
    const Lui b = vu(e);
    // His own flashing: 40 ticks of 40 ms from the wound.
    const int souffle = j->getInvincible();
    Heros h{j->getX(), j->getY(), j->getDirection(), j->getEpee() >= 2 || j->getVrak(),
            souffle > 0 ? std::max(0, (40 - souffle) * 2 - 4) : 0, j->getForce()};
    int quand = -1;
    const int ici = valeur(b, s, h, &quand);
    if (quand == 0) return presse(p, SDLK_LALT);
    // Each step he may take, held a while and then standing, the best kept.
    int mieux = ici, choix = -1;
    for (int k = 0; k < 8; k++)
        for (int n : {1, 4, 10, 20}) {
            const int v = valeurApres(b, s, h, k, n);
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

}  // namespace

bool vaincVrak(Manette& m) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    Ennemi* e = affronte(m, vrak, slotFlute);
    if (!e) return false;
    m.reponses[menuTrois] = wraithcall;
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
    r.reflexe = [&m, e, h, abattu]() -> Touches {
        if (!debout(h->getTypeAnim())) return {};
        if (*abattu) return presse(m.pilote(), SDLK_LSHIFT);
        return duel(m, e);
    };
    return lutte(m, r) && prendRecompense(m);
}

}  // namespace boss

}  // namespace joueur
