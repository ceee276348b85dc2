// The villain, in three stages: while his life is above 100 only the hero's
// own form hurts him (the golden bow's arrows freeze him, the sword cuts him
// while he stands frozen); from 100 down only the cursed form's sword does
// (the mask changes form); beaten down to 1 he walks to the middle of his
// room and shoots the deadly balls that only they themselves, sent back
// with the sword, can end him with.
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "Boss.h"
#include "Gestes.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Snipe.h"

namespace joueur {

namespace boss {

namespace {

const int villain = 50;

bool debout(int a) { return a == animImmo || a == animMarche; }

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

// A step round the villain, one way or the other (`sens` 1 or -1), out
// to `ecartVoulu` pixels from his attack boxes and no nearer.
Touches autour(Pilote& p, Ennemi* e, int sens, int ecartVoulu) {
    Joueur* h = p.heros();
    const double rx = h->getX() + 8 - (e->getX() + e->getW() / 2.0), ry = h->getY() + 16 - (e->getY() + e->getH() / 2.0);
    const double n = std::max(1.0, std::hypot(rx, ry));
    const int gap = ecart(e, h->getX(), h->getY());
    const double radial = gap < ecartVoulu ? 1.0 : (gap > ecartVoulu + 8 ? -0.5 : 0.0);
    const double vx = -sens * ry / n + radial * rx / n, vy = sens * rx / n + radial * ry / n;
    Touches t;
    if (vx < -0.38) t.insert(SDLK_LEFT);
    if (vx > 0.38) t.insert(SDLK_RIGHT);
    if (vy < -0.38) t.insert(SDLK_UP);
    if (vy > 0.38) t.insert(SDLK_DOWN);
    return t;
}

// The room the hero has to back away in, straight away from him, to the
// region's edge.
double recul(Pilote& p, Ennemi* e) {
    Joueur* h = p.heros();
    Monde* mo = p.monde();
    const double hx = h->getX() + 8, hy = h->getY() + 16;
    const double dx = hx - (e->getX() + e->getW() / 2.0), dy = hy - (e->getY() + e->getH() / 2.0);
    const double n = std::max(1.0, std::hypot(dx, dy)), ux = dx / n, uy = dy / n;
    double t = 1e9;
    if (ux > 0.01) t = std::min(t, (mo->regionValue(2) - 8 - hx) / ux);
    if (ux < -0.01) t = std::min(t, (mo->regionValue(0) + 8 - hx) / ux);
    if (uy > 0.01) t = std::min(t, (mo->regionValue(3) - 8 - hy) / uy);
    if (uy < -0.01) t = std::min(t, (mo->regionValue(1) + 16 - hy) / uy);
    return std::max(0.0, t);
}

// The eight ways, from north round by east, and the arrows that walk each.
const int pas[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

Touches versPas(int sens) {
    Touches t;
    if (pas[sens][0]) t.insert(pas[sens][0] < 0 ? SDLK_LEFT : SDLK_RIGHT);
    if (pas[sens][1]) t.insert(pas[sens][1] < 0 ? SDLK_UP : SDLK_DOWN);
    return t;
}

// How much in the open the hero stands: a gap left to him, near the room's
// middle. Against a wall with him on the other side there is no backing away.
double auLarge(Pilote& p, Ennemi* e) {
    Joueur* h = p.heros();
    Monde* mo = p.monde();
    const int cx = (mo->regionValue(0) + mo->regionValue(2)) / 2 - 8, cy = (mo->regionValue(1) + mo->regionValue(3)) / 2 - 12;
    return 60.0 * std::min(ecart(e, h->getX(), h->getY()), 40) - 30.0 * std::abs(h->getX() - cx) -
           60.0 * std::abs(h->getY() - cy);
}

// A way out of a corner, as the player plans it: `duree` frames one of
// eight ways, round the ring (`sens` 8), or round him one way or the other
// (9 and 10). Answers how much room it leaves him (below 0: hurt).
double degage(Manette& m, Ennemi* e, int sens, int duree, int bord) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    const int vie = h->getVie();
    for (int f = 0; f < duree; f++) {
        if (h->getVie() < vie) return -1;
        Touches t;
        if (libre(p) && debout(h->getTypeAnim()))
            t = sens < 8 ? versPas(sens) : sens == 8 ? tourne(p, e, bord) : autour(p, e, sens == 9 ? 1 : -1, 40);
        if (!m.image(t)) return -1;
    }
    if (h->getVie() < vie) return -1;
    return 10000.0 + 60.0 * std::min(recul(p, e), 96.0) + auLarge(p, e);
}

// One blow of the cursed form, as the player plans it: away from him in
// one of eight ways (or round the ring, `sens` 8) until he is `loin` pixels
// off or a wall stops the hero, or round him one way or the other (`sens` 9
// and 10) while he flashes, then turned to him, and the sword swung as
// he comes into its reach. Answers how well that went (below 0: the hero
// was hurt or no blow landed).
double coupMaudit(Manette& m, Ennemi* e, int sens, int loin, bool pique) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    const int vie = h->getVie(), vieBoss = e->getVie(), debut = p.frame();
    int immobile = 0, px = h->getX(), py = h->getY();
    bool court = true;
    for (int f = 0; f < 300; f++) {
        if (h->getVie() < vie || h->getVie() <= 0) return -1;
        // Quick, and in the open.
        if (e->getVie() < vieBoss) return 10000.0 - 10 * (p.frame() - debut) + auLarge(p, e);
        Touches t;
        if (pique && !court && h->getTypeAnim() == animEpee && p.tenues().count(SDLK_LALT)) t = {SDLK_LALT};
        if (libre(p) && debout(h->getTypeAnim())) {
            const int x = h->getX(), y = h->getY(), gap = ecart(e, x, y);
            if (!h->getVrak()) t = presse(p, SDLK_o);
            else if (court) {
                immobile = x == px && y == py ? immobile + 1 : 0;
                if (sens >= 9) {
                    // Round him at a little way off while he flashes, to face
                    // him again from elsewhere than the way he drove him.
                    if ((!e->getInvincible() && f > 8) || immobile >= 2 || f > 60) court = false;
                    else t = autour(p, e, sens == 9 ? 1 : -1, loin / 2);
                } else if (gap >= loin || immobile >= 2 || f > 60) court = false;
                else if (sens >= 8) {
                    t = tourne(p, e, 48);
                } else {
                    t = versPas(sens);
                }
            }
            if (h->getVrak() && !court) {
                const int dx = e->getX() + e->getW() / 2 - (x + 8), dy = e->getY() + e->getH() / 2 - (y + 16);
                const Direction d = versDirection(dx, dy);
                if (pique) {
                    // The blade held out before him: he walks onto it.
                    if (h->getCharge() != 0 || p.tenues().count(SDLK_LALT)) t = {SDLK_LALT};
                    else if (d != h->getDirection() && gap > 20) t = {joueur::fleche(d)};
                    else if (d == h->getDirection()) t = {SDLK_LALT};
                } else if (!e->getInvincible() && atteint(portee(x, y, h->getDirection(), true), e)) {
                    t = presse(p, SDLK_LALT);
                } else if (d != h->getDirection() && gap > 20) {
                    t = {joueur::fleche(d)};
                }
            }
            px = x;
            py = y;
        }
        if (!m.image(t)) return -1;
    }
    return -1;
}

// The cursed form's stage, blow by blow: each blow's way is tried in copies
// of the game and the best one played; false when none lands unhurt. With
// `coins`, a corner seen ahead is left first.
bool maudit(Manette& m, Ennemi* e, int bord, bool coins) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    // The ways of a blow; a row of blows is judged by what its blows add up
    // to, and a few rows of three are looked at (the best few kept at each
    // blow), then the first blow of the best row is played.
    const int n = 44, garde = 4, profondeur = 3;
    auto coup = [&m, e](int i) { return coupMaudit(m, e, i % 11, 32 + 16 * (i / 11 % 2), i >= 22); };
    auto rang = [&m, e, &coup](const std::vector<int>& suite) {
        m.journal = false;
        double total = 0;
        for (int i : suite) {
            if (e->getVie() <= 1) break;
            const double s = coup(i);
            if (s < 0) return -1.0;
            total += s;
        }
        return total;
    };
    bool sorti = false;
    for (int k = 0; k < 60 && e->getVie() > 1; k++) {
        if (h->getVie() <= 0) break;
        std::vector<std::pair<double, std::vector<int>>> rangs = {{0.0, {}}};
        for (int d = 0; d < profondeur; d++) {
            std::vector<std::vector<int>> suites;
            for (const auto& r : rangs)
                for (int i = 0; i < n; i++) {
                    std::vector<int> s = r.second;
                    s.push_back(i);
                    suites.push_back(s);
                }
            const std::vector<double> v =
                p.evalue((int)suites.size(), [&rang, &suites](Pilote&, int i) { return rang(suites[i]); });
            std::vector<std::pair<double, std::vector<int>>> suivants;
            for (size_t i = 0; i < suites.size(); i++)
                if (v[i] >= 0) suivants.push_back({v[i], suites[i]});
            if (suivants.empty()) break;
            std::sort(suivants.begin(), suivants.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            if ((int)suivants.size() > garde) suivants.resize(garde);
            rangs = suivants;
        }
        if (m.journal)
            std::fprintf(stderr, "  frame %d: cursed row of %zu (%.0f); hero (%d, %d) life %d; villain (%d, %d) life %d\n",
                         p.frame(), rangs.front().second.size(), rangs.front().first, h->getX(), h->getY(), h->getVie(),
                         e->getX(), e->getY(), e->getVie());
        // A row cut short of the blows still wanted (the cursed blade cuts
        // one more than the sword's level) is a corner ahead: out of it
        // first, the way that leaves him the most room, unless he has just
        // come out of one.
        const int force = h->getEpee() + 1;
        const size_t voulus = std::min<size_t>(profondeur, (e->getVie() - 2) / force + 1);
        if (coins && rangs.front().second.size() < voulus && !sorti) {
            auto voie = [&m, e, bord](int i) { return degage(m, e, i % 11, 16 * (1 + i / 11), bord); };
            const std::vector<double> v = p.evalue(33, [&m, &voie](Pilote&, int i) {
                m.journal = false;
                return voie(i);
            });
            const int i = (int)(std::max_element(v.begin(), v.end()) - v.begin());
            if (v[i] >= 0) {
                if (m.journal) std::fprintf(stderr, "  frame %d: out of a corner, way %d\n", p.frame(), i);
                if (voie(i) < 0) {
                    m.pourquoi = "a way out of a corner went otherwise than in its copy";
                    return false;
                }
                sorti = true;
                continue;
            }
        }
        sorti = false;
        if (rangs.front().second.empty()) {
            // No blow lands unhurt: the ring a while, and the ways again.
            for (int f = 0; f < 16; f++)
                if (!m.image(libre(p) ? tourne(p, e, bord) : Touches{})) return false;
            continue;
        }
        if (coup(rangs.front().second.front()) < 0) {
            m.pourquoi = "a blow of the cursed form went otherwise than in its copy";
            return false;
        }
    }
    if (e->getVie() > 1) m.pourquoi = "the cursed form did not beat the villain down";
    return e->getVie() <= 1 && h->getVie() > 0;
}

// The fight, played one way: the ring he backs away on, how far ahead each
// step is planned and whether the cursed stage leaves corners are what the
// ways differ in.
bool combat(Manette& m, Ennemi* e, int bord, int horizon, bool coins) {
    Pilote& p = m.pilote();
    // Frozen, he stands still: a chasing villain moves every frame.
    // A freeze lasts 2.4 s: he is left a little before it ends.
    struct Vu {
        int x = -1, y = -1, immobile = 0, gele = -1;
    };
    auto vu = std::make_shared<Vu>();
    const int dureeGel = 120, marge = 24;
    Plan plan = boss::plan(m, e, "the villain", {0, 2, 4, 6});
    plan.regarde = [&p, e, vu] {
        vu->immobile = e->getX() == vu->x && e->getY() == vu->y ? vu->immobile + 1 : 0;
        if (vu->immobile == 0) vu->gele = -1;
        else if (vu->immobile == 2) vu->gele = p.frame() - 2;
        vu->x = e->getX();
        vu->y = e->getY();
    };
    plan.reflexe = [&m, &p, e, vu, dureeGel, marge, bord]() -> Touches {
        const Touches f = forme(p, e);
        if (!f.empty()) return f;
        if (e->getVie() == 1) return renvoi(m, e);
        Joueur* h = p.heros();
        // A swing of the cursed form goes on into the held blade.
        if (!debout(h->getTypeAnim()))
            return e->getVie() <= 100 && h->getTypeAnim() == animEpee && p.tenues().count(SDLK_LALT) ? Touches{SDLK_LALT}
                                                                                                  : Touches{};
        const int x = h->getX(), y = h->getY();
        const int gap = ecart(e, x, y);
        if (e->getVie() > 100) {
            // Frozen by an arrow he is cut until his freeze nears its end;
            // then waited for a little way off, and frozen again as he moves.
            const bool gele = vu->immobile >= 2;
            if (gele && p.frame() < vu->gele + dureeGel - marge) return frappe(m, e, 2);
            if (!gele) {
                const Touches t = h->getVrak() ? Touches{} : tir(p, e);
                if (!t.empty()) return t;
                if (gap < 16) return tourne(p, e, bord);
            }
            return vers(p,
                        [e](int hx, int hy) {
                            const int g = ecart(e, hx, hy);
                            if (g < 20 || g > 40) return false;
                            for (Direction d : {nord, sud, ouest, est})
                                if (atteint(volFleche(hx, hy, d), e)) return true;
                            return false;
                        },
                        attaques(e, 16), {e->getX() + e->getW() / 2 - 8, e->getY() + e->getH() + 24});
        }
        return tourne(p, e, bord);
    };
    // The first stage here; the cursed form's is played blow by blow below.
    plan.gagne = [e] { return e->getVie() <= 100; };
    plan.horizon = horizon;
    if (!lutte(m, plan) || !maudit(m, e, bord, coins)) return false;
    // The last stage: his balls sent back.
    plan.gagne = [e] { return e->getVie() <= 0; };
    return lutte(m, plan) && prendRecompense(m);
}

}  // namespace

bool vaincFinal(Manette& m, bool essais) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    if (h->getVrak() && !m.tient(presse(p, SDLK_o), 1)) return false;
    Ennemi* e = affronte(m, villain, slotArc);
    if (!e) return false;
    if (!essais) return combat(m, e, 48, 48, true);
    // A few ways, each played to its end in a copy of the game: how the
    // cursed stage goes turns on small things, so each ring and horizon is
    // tried with corners left and without.
    return auMieux(m, 6, [&m, e](int i) { return combat(m, e, 48 + 8 * (i % 3), 48 + 16 * (i % 3), i >= 3); });
}

}  // namespace boss

}  // namespace joueur
