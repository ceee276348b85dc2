#include "Manette.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Pnj.h"
#include "Objet.h"
#include "Ennemi.h"
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include "Solveur.h"
#include "Projectile.h"
#include "Snipe.h"
#include "Texte.h"

namespace joueur {

using carto::sonde;

namespace {

const int questionSauvegarde = 199, refusSauvegarde = 200;

// Questions answered with Up and Down, and with Left and Right (the game's lists).
struct Groupe {
    int premier, dernier;
    bool ouiNon;
};
const Groupe questions[] = {
    {17, 18, false},   {19, 21, false},   {22, 25, false},   {26, 27, false},   {28, 29, false},
    {30, 32, false},   {33, 35, false},   {199, 200, false}, {215, 217, false}, {328, 330, false},
    {41, 42, true},    {76, 77, true},    {233, 234, true},  {292, 293, true},  {300, 301, true},
    {310, 311, true},  {313, 314, true},  {316, 317, true},  {318, 319, true},  {321, 322, true},
    {323, 324, true},  {331, 332, true},  {333, 334, true},  {360, 361, true},  {369, 370, true},
};

const Groupe* question(int id) {
    for (const Groupe& g : questions)
        if (id >= g.premier && id <= g.dernier) return &g;
    return nullptr;
}

bool debout(int a) { return a == animImmo || a == animMarche; }
// Swimming, he walks on as well.
bool enMarche(int a) { return debout(a) || a == animNage || a == animFlotte; }

}  // namespace

SDLKey fleche(Direction d) {
    switch (d) {
        case nord: return SDLK_UP;
        case sud: return SDLK_DOWN;
        case ouest: return SDLK_LEFT;
        default: return SDLK_RIGHT;
    }
}

Direction versDirection(int dx, int dy) {
    if (std::abs(dx) >= std::abs(dy)) return dx < 0 ? ouest : est;
    return dy < 0 ? nord : sud;
}

Manette::Manette(Pilote& pilote) : p(pilote) {
    p.observateur = [this] { observe(); };
}

Manette::~Manette() { p.observateur = nullptr; }

void Manette::observe() {
    Jeu* j = p.jeu();
    // Blades that keep within a few pixels for a second are walls to go round.
    if (p.monde() && p.mode() == modeJeu && !j->getStop()) {
        std::map<const void*, Suivi> vues;
        lamesFixes.clear();
        for (const Lame& l : lames(p)) {
            auto it = lamesVues.find(l.qui);
            Suivi s = it == lamesVues.end() ? Suivi{l.y, l.y, 0} : it->second;
            s.bas = std::min(s.bas, l.y);
            s.haut = std::max(s.haut, l.y);
            s.frames++;
            if (s.haut - s.bas > 4) s = {l.y, l.y, 0};
            vues[l.qui] = s;
            if (s.frames > 50) lamesFixes.push_back({l.x, s.bas, l.w, l.h + s.haut - s.bas});
        }
        lamesVues = vues;
    }
    if (p.mode() == modeJeu && j->getText()) {
        const int id = j->getTexte()->getId();
        if (vus.empty() || vus.back() != id) vus.push_back(id);
    }
    // A chest opens with a text; a zone shows its chests as it loads.
    const bool texte = p.mode() == modeJeu && j->getText();
    if (p.monde() && ((texteAvant && !texte) || j->getZone() != zoneAvant)) releve.regarde(j);
    texteAvant = texte;
    zoneAvant = j->getZone();
    Joueur* h = p.heros();
    if (journal && h && h->getVie() != vieVue) {
        std::fprintf(stderr, "      frame %d: life %d -> %d at (%d, %d) anim %d gauge %d%s;", p.frame(), vieVue, h->getVie(),
                     h->getX(), h->getY(), h->getTypeAnim(), h->getVrakjauge(), h->getVrak() ? " cursed" : "");
        for (Ennemi* e = j->getListeEnnemis()->getSuivant(); e; e = e->getSuivant())
            if (e->getVie() > 0 && std::abs(e->getX() - h->getX()) < 96 && std::abs(e->getY() - h->getY()) < 96)
                std::fprintf(stderr, " enemy %d at (%d, %d)", e->getEnnId(), e->getX(), e->getY());
        for (Snipe* s = j->getListeSnipes()->getSuivant(); s; s = s->getSuivant())
            if (std::abs(s->getX() - h->getX()) < 48 && std::abs(s->getY() - h->getY()) < 48)
                std::fprintf(stderr, " shot %d at (%d, %d)", s->getType(), s->getX(), s->getY());
        std::fprintf(stderr, "\n");
    }
    if (h && vieVue > 0 && h->getVie() < vieVue && h->getTypeAnim() == animTouche) {
        // What the blow would be worth against no defence: the nearest enemy is taken to have struck.
        Ennemi* qui = nullptr;
        int pres = 97;
        for (Ennemi* e = j->getListeEnnemis()->getSuivant(); e; e = e->getSuivant()) {
            const int d = std::max(std::abs(e->getX() - h->getX()), std::abs(e->getY() - h->getY()));
            if (e->getVie() > 0 && d < pres) {
                pres = d;
                qui = e;
            }
        }
        const int perte = vieVue - h->getVie(), def = h->getDefense();
        const int force = def == 0 ? (perte + 1) / 2 : perte * def;
        if (qui) forcesVues[qui->getEnnId()] = std::max(forcesVues[qui->getEnnId()], force);
    }
    if (h) vieVue = h->getVie();
    // A fall loads the zone afresh: the deeds he gave up on may be worth doing again.
    if (h && h->getMort() != mortsVues) {
        mortsVues = h->getMort();
        essais.clear();
    }
}

int Manette::coupDe(Ennemi* e) {
    auto it = forcesVues.find(e->getEnnId());
    if (it == forcesVues.end()) return 0;
    const int def = p.heros()->getDefense();
    return def == 0 ? 2 * it->second : std::max(1, it->second / def);
}

bool Manette::aVu(int id) const { return std::find(vus.begin(), vus.end(), id) != vus.end(); }

bool Manette::image(const Touches& t) {
    Jeu* j = p.jeu();
    // Each fall sends him back to the zone's door: the step gets time to come back.
    if (p.frame() >= finPas + 20000 * std::min(3, std::max(0, p.heros()->getMort() - mortsPas))) {
        pourquoi = "the step took too long";
        return false;
    }
    if (p.mode() == modeJeu && j->getText()) {
        Texte* x = j->getTexte();
        const int id = x->getId();
        Touches k;
        if (retourTenu) {
            retourTenu = false;   // let go, so the next press counts
        } else if (x->isFinished() && question(id)) {
            // The answer wanted: the first unless told otherwise; the save question is declined.
            const Groupe* g = question(id);
            int veut = g->premier;
            for (const auto& r : reponses)
                if (r.first >= g->premier && r.first <= g->dernier) veut = r.second;
            if (g->premier == questionSauvegarde && !reponses.count(questionSauvegarde)) veut = refusSauvegarde;
            if (id != veut) {
                k.insert(g->ouiNon ? SDLK_RIGHT : (veut > id ? SDLK_DOWN : SDLK_UP));
                retourTenu = true;   // the arrows share the latch
            } else {
                k.insert(SDLK_RETURN);
                retourTenu = true;
            }
        } else {
            k.insert(SDLK_RETURN);
            retourTenu = true;
        }
        return p.image(k);
    }
    if (p.mode() == modeJeu && p.heros()->getTypeAnim() == animMort && !j->getStop()) {
        // Fallen: Return sets him up again where he came into the zone.
        retourTenu = !retourTenu;
        return p.image(retourTenu ? Touches{SDLK_RETURN} : Touches{});
    }
    retourTenu = false;
    if (p.mode() == modeJeu && j->getMenu() && !dansMenu) {
        // A menu left open by mistake is closed; Return wants a release first.
        if (p.tenues().count(SDLK_RETURN)) return p.image({});
        return p.image({SDLK_RETURN});
    }
    return p.image(t);
}

std::vector<Rect> Manette::ennemisProches() {
    std::vector<Rect> v;
    Monde* m = p.monde();
    for (Ennemi* e = p.jeu()->getListeEnnemis()->getSuivant(); e; e = e->getSuivant()) {
        if (e->getVie() <= 0 || e->getEnnId() == 17 || e->getEnnId() == 61) continue;
        if (e->getX() >= m->regionValue(2) || e->getX() + e->getW() <= m->regionValue(0) ||
            e->getY() >= m->regionValue(3) || e->getY() + e->getH() <= m->regionValue(1))
            continue;
        v.push_back({e->getX() - marge, e->getY() - marge, e->getW() + 2 * marge, e->getH() + 2 * marge});
    }
    return v;
}

bool Manette::auMieux(const std::function<bool()>& f, int n) {
    Joueur* h = p.heros();
    const int vieAvant = h->getVie(), debut = p.frame(), morts = h->getMort();
    std::string r;
    const int v = p.meilleur(
        n,
        [&](Pilote&, int variante, std::string& raison) -> double {
            // Each way keeps further from the enemies, and the odd ones wait a moment first.
            const int avant = marge;
            marge = 10 + 8 * variante;
            if ((variante & 1) && !tient({}, 6 * variante)) return -1;
            const bool ok = f() && h->getMort() == morts;
            marge = avant;
            if (journal && !ok) {
                std::fprintf(stderr, "      way %d failed at frame %d: %s\n", variante, p.frame(), pourquoi.c_str());
                if (variante == 0 && std::getenv("JOUEUR_ECHEC")) std::ofstream(std::getenv("JOUEUR_ECHEC")) << p.texteScript();
            }
            raison = pourquoi;
            if (!ok) return -1;
            return h->getVie() * 100000.0 - (p.frame() - debut);
        },
        vieAvant * 100000.0 - 99999.0, &r);
    if (v < 0) pourquoi = r;
    return v >= 0;
}

bool Manette::choisit(int slot) {
    Jeu* j = p.jeu();
    Joueur* h = p.heros();
    if (h->getObjet() == slot) return true;
    if (!attendJeu()) return false;
    // The arrows from the slot held to the one wanted, on the menu's 3 x 4 grid (it wraps).
    auto suivant = [](int s, int k) {
        switch (k) {
            case 0: return s < 3 ? s + 9 : s - 3;       // up
            case 1: return s > 8 ? s - 9 : s + 3;       // down
            case 2: return s % 3 == 0 ? s + 2 : s - 1;  // left
            default: return s % 3 == 2 ? s - 2 : s + 1; // right
        }
    };
    std::vector<int> avant(12, -1), par(12, -1);
    std::vector<int> file{h->getObjet()};
    avant[h->getObjet()] = h->getObjet();
    for (size_t i = 0; i < file.size(); i++)
        for (int k = 0; k < 4; k++) {
            const int n = suivant(file[i], k);
            if (avant[n] >= 0) continue;
            avant[n] = file[i];
            par[n] = k;
            file.push_back(n);
        }
    std::vector<int> fleches;
    for (int s = slot; s != h->getObjet(); s = avant[s]) fleches.insert(fleches.begin(), par[s]);
    dansMenu = true;
    const SDLKey touches[4] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};
    bool ok = p.image({SDLK_RETURN}) && p.image({});
    for (int n = 0; ok && n < 60 && !j->getMenu(); n++) ok = p.image({});
    for (int k : fleches) ok = ok && p.image({touches[k]}) && p.image({});
    ok = ok && p.image({SDLK_RETURN}) && p.image({});
    dansMenu = false;
    if (!ok || !attendJeu()) return false;
    if (h->getObjet() != slot) pourquoi = "the menu did not select slot " + std::to_string(slot);
    return h->getObjet() == slot;
}

bool Manette::tient(const Touches& t, int n) {
    for (int i = 0; i < n; i++)
        if (!image(t)) return false;
    return true;
}

bool Manette::attendJeu(int max) {
    Jeu* j = p.jeu();
    for (int i = 0; i < max; i++) {
        if (p.mode() == modeJeu && !j->getText() && !j->getTransition() && !j->getStop() && !j->getMenu()) return true;
        if (!image({})) return false;
    }
    pourquoi = "play did not go on";
    return false;
}

namespace {

// What may strike the hero as it moves on: a shot in flight (it ends on a
// wall) or an enemy's body going the way it went the frame before.
struct Menace {
    double x, y;     // top-left
    int w, h;
    double dx, dy;   // pixels a frame
    bool tir;
};

// Whether m meets the hero's body within `n` frames while he walks the way
// d (or stands, d < 0), two pixels a frame until a wall stops him.
bool touchePar(Pilote& p, const Menace& m, int d, int n) {
    Joueur* h = p.heros();
    Monde* mo = p.monde();
    SDL_Rect* z = h->getZoneBase()->getZone();
    const int vx = d == est ? 2 : d == ouest ? -2 : 0, vy = d == sud ? 2 : d == nord ? -2 : 0;
    int hx = h->getX(), hy = h->getY();
    double sx = m.x, sy = m.y;
    for (int t = 1; t <= n; t++) {
        sx += m.dx;
        sy += m.dy;
        if (m.tir) {
            const int c = mo->murValue((int)sx + m.w / 2, (int)sy + m.h / 2);
            if (c == 1 || c == 11) return false;   // it ends on a wall
        }
        if (d >= 0) {
            const int nx = hx + vx, ny = hy + vy;
            if (p.jeu()->isNotFull(nx + z->x, ny + z->y, z->w, z->h)) hx = nx, hy = ny;
        }
        if ((int)sx < hx + z->x + z->w && hx + z->x < (int)sx + m.w && (int)sy < hy + z->y + z->h && hy + z->y < (int)sy + m.h)
            return true;
    }
    return false;
}

// The way to walk (or stand, -1) that nothing coming meets, the one wanted
// first; `voulu` itself when nothing threatens it or nothing helps.
int horsDuTir(Pilote& p, int voulu, const std::vector<Menace>& v) {
    // Only what is about to strike is dodged (a step aside takes eight
    // frames); the way out must stay clear a while longer.
    auto sauf = [&](int d, int n) {
        for (const Menace& m : v)
            if (touchePar(p, m, d, n)) return false;
        return true;
    };
    if (v.empty() || sauf(voulu, 14)) return voulu;
    // Across the line of what threatens first; standing; back only when
    // nothing else helps (a shot outruns him). A way a wall shuts is no dodge.
    const Menace* menace = nullptr;
    for (const Menace& m : v)
        if (touchePar(p, m, voulu, 14)) {
            menace = &m;
            break;
        }
    const bool vertical = menace && std::fabs(menace->dy) >= std::fabs(menace->dx);
    Joueur* h = p.heros();
    SDL_Rect* z = h->getZoneBase()->getZone();
    // Nor is one over the edge of the room: the scroll would set him down
    // in the next room and bring him back into the same line.
    Monde* mo = p.monde();
    auto bouge = [&](int d) {
        const int nx = h->getX() + (d == est ? 2 : d == ouest ? -2 : 0), ny = h->getY() + (d == sud ? 2 : d == nord ? -2 : 0);
        if (nx <= mo->regionValue(0) + 5 || nx >= mo->regionValue(2) - 23 || ny <= mo->regionValue(1) + 5 ||
            ny >= mo->regionValue(3) - 27)
            return false;
        return p.jeu()->isNotFull(nx + z->x, ny + z->y, z->w, z->h);
    };
    std::vector<int> ordre = vertical ? std::vector<int>{(int)ouest, (int)est} : std::vector<int>{(int)nord, (int)sud};
    ordre.push_back(-1);
    for (int d : {(int)nord, (int)sud, (int)ouest, (int)est})
        if (std::find(ordre.begin(), ordre.end(), d) == ordre.end()) ordre.push_back(d);
    for (int d : ordre)
        if (d != voulu && (d < 0 || bouge(d)) && sauf(d, 30)) return d;
    return voulu;
}

// The shots in flight and the moving enemies near the hero that his sword does not hurt; `avant` keeps
// where each enemy stood the frame before (how it moves).
std::vector<Menace> menaces(Pilote& p, std::map<const void*, std::pair<int, int>>& avant) {
    std::vector<Menace> v;
    Joueur* h = p.heros();
    for (Snipe* s = p.jeu()->getListeSnipes()->getSuivant(); s; s = s->getSuivant())
        if (s->getVie() > 0 && !s->getRenvoye())
            v.push_back({(double)(s->getX() - s->getW() / 2), (double)(s->getY() - s->getH() / 2), s->getW(), s->getH(),
                         s->getDx(), s->getDy(), s->getHauteur() == 0});
    std::map<const void*, std::pair<int, int>> ici;
    for (Ennemi* e = p.jeu()->getListeEnnemis()->getSuivant(); e; e = e->getSuivant()) {
        // Those the sword beats are fought, not dodged.
        if (e->getVie() <= 0 || e->getEffet(attaqueEpee) == reactionBlesse || std::abs(e->getX() - h->getX()) > 200 ||
            std::abs(e->getY() - h->getY()) > 200)
            continue;
        ici[e] = {e->getX(), e->getY()};
        const auto a = avant.find(e);
        if (a == avant.end()) continue;
        const int dx = e->getX() - a->second.first, dy = e->getY() - a->second.second;
        if ((dx == 0 && dy == 0) || std::abs(dx) > 8 || std::abs(dy) > 8) continue;
        v.push_back({(double)e->getX(), (double)e->getY(), e->getW(), e->getH(), (double)dx, (double)dy, false});
    }
    avant = ici;
    return v;
}

// An enemy of the region that the sword only knocks back, in the reach of a swing as he faces.
bool repousseEnPortee(Pilote& p) {
    Joueur* h = p.heros();
    Monde* m = p.monde();
    const Rect r = portee(h->getX(), h->getY(), h->getDirection(), h->getEpee() >= 2 || h->getVrak());
    for (Ennemi* e = p.jeu()->getListeEnnemis()->getSuivant(); e; e = e->getSuivant())
        if (e->getVie() > 0 && e->getEffet(attaqueEpee) == reactionRecul && e->getX() < m->regionValue(2) &&
            e->getX() + e->getW() > m->regionValue(0) && e->getY() < m->regionValue(3) &&
            e->getY() + e->getH() > m->regionValue(1) && atteint(r, e))
            return true;
    return false;
}

// An enemy of the region that only fire hurts, in the line of a fire shot
// from where he stands (its way in d), near and with no wall between.
bool brulable(Pilote& p, Direction& d) {
    Joueur* h = p.heros();
    Monde* m = p.monde();
    const int hx = h->getX(), hy = h->getY();
    for (Projectile* q = p.jeu()->getListeProjectiles()->getSuivant(); q; q = q->getSuivant())
        if (q->getVie() != 0 && q->getType() == projMagieFeu) return false;   // one shot at a time
    const int pasX[4] = {0, 0, -1, 1}, pasY[4] = {-1, 1, 0, 0};
    for (Ennemi* e = p.jeu()->getListeEnnemis()->getSuivant(); e; e = e->getSuivant()) {
        if (e->getVie() <= 0 || e->getEffet(attaqueFeu) != reactionBlesse || e->getEffet(attaqueEpee) == reactionBlesse ||
            e->getX() >= m->regionValue(2) || e->getX() + e->getW() <= m->regionValue(0) ||
            e->getY() >= m->regionValue(3) || e->getY() + e->getH() <= m->regionValue(1))
            continue;
        for (const Rect& v : vulnerable(e)) {
            Direction k;
            int loin;
            if (v.y < hy + 24 && hy + 8 < v.y + v.h && (v.x >= hx + 16 || v.x + v.w <= hx)) {
                k = v.x >= hx + 16 ? est : ouest;
                loin = k == est ? v.x - hx - 16 : hx - v.x - v.w;
            } else if (v.x < hx + 16 && hx < v.x + v.w && (v.y >= hy + 24 || v.y + v.h <= hy + 8)) {
                k = v.y >= hy + 24 ? sud : nord;
                loin = k == sud ? v.y - hy - 24 : hy + 8 - v.y - v.h;
            } else {
                continue;
            }
            if (loin > 112) continue;
            bool libre = true;
            for (int t = 8; t < loin + 8 && libre; t += 8) {
                const int w = m->murValue(hx + 8 + pasX[k] * (8 + t), hy + 16 + pasY[k] * (8 + t));
                libre = w == 0 || w == -1 || w == 12 || w == 13;
            }
            if (!libre) continue;
            d = k;
            return true;
        }
    }
    return false;
}

}  // namespace

bool Manette::va(const But& b, int max) {
    Jeu* j = p.jeu();
    Joueur* h = p.heros();
    const int zone = j->getZone();
    Chemin c;
    {
        // As long as the way is, and some more for the detours.
        Chemin d;
        if (d.planifie(p, b)) max = std::min(max, 600 + 4 * (int)d.pas.size());
    }
    size_t k = 0;
    bool plan = false;
    int immobile = 0, plans = 0, depuisPlan = 0, attenteLame = 0;
    bool esquive = false;   // the last frame stepped out of a shot's line: a new plan then is not a detour
    // A chaser stepped out of again and again while the way gets no shorter:
    // he walks on through it a while, striking back what the sword pushes.
    size_t resteMin = (size_t)-1;
    int vaines = 0, sansEsquive = 0;
    bool sansFeu = false;   // the fire rod could not be taken in hand
    const int slotBaguetteFeu = 3;
    std::map<const void*, std::pair<int, int>> positions;   // the enemies near, the frame before
    Pos avant{-1, -1};
    Touches tenu;
    const int morts = h->getMort();
    for (int f = 0; f < max; f++) {
        if (h->getMort() != morts) {
            pourquoi = "the hero fell on the way to " + b.nom;
            return false;
        }
        if (b.versZone && j->getZone() == b.versZone) return attendJeu();
        if (j->getZone() != zone) {
            pourquoi = "left for zone " + std::to_string(j->getZone()) + " instead";
            return false;
        }
        const bool libre = p.mode() == modeJeu && !j->getText() && !j->getTransition() && !j->getStop();
        const Pos ici{h->getX(), h->getY()};
        if (!libre || !enMarche(h->getTypeAnim())) {
            // A transition carries on with the keys held; anything else waits.
            if (!image(j->getTransition() ? tenu : Touches{})) return false;
            continue;
        }
        if (b.ici && b.ici(ici.x, ici.y) && !b.versZone) return true;
        if (plan) {
            // Where he stands on the path: here or a little further on (a scroll carries him).
            size_t trouve = c.pas.size();
            for (size_t i = k; i < c.pas.size() && i < k + 80; i++)
                if (c.pas[i] == ici) {
                    trouve = i;
                    break;
                }
            if (trouve == c.pas.size()) plan = false;
            else k = trouve;
            if (plan && k + 1 >= c.pas.size()) plan = false;
        }
        if (ici == avant) immobile++;
        else immobile = 0;
        avant = ici;
        if (immobile > 6) {
            plan = false;
            immobile = 0;
            // Something in the way (a person walking): stand a moment.
            if (!tient({}, 10)) return false;
        }
        // Enemies move: the way round them is looked at again now and then.
        const std::vector<Rect> ennemis = ennemisProches();
        if (plan && !ennemis.empty() && ++depuisPlan > 24) plan = false;
        if (!plan) {
            depuisPlan = 0;
            if (!esquive && ++plans > 400) {
                pourquoi = "too many plans toward " + b.nom;
                return false;
            }
            But avec = b;
            avec.evite.insert(avec.evite.end(), ennemis.begin(), ennemis.end());
            avec.murs.insert(avec.murs.end(), lamesFixes.begin(), lamesFixes.end());
            if (!c.planifie(p, avec) && !c.planifie(p, b)) {
                pourquoi = "no way to " + b.nom + " from zone " + std::to_string(zone) + " (" +
                           std::to_string(ici.x) + ", " + std::to_string(ici.y) + ")";
                return false;
            }
            plan = true;
            k = 0;
            if (c.pas.size() < 2) return true;
        }
        const Pos a = c.pas[k], s = c.pas[k + 1];
        if (trace)
            std::fprintf(stderr, "        va %s: frame %d at (%d, %d), step %zu of %zu toward (%d, %d)\n", b.nom.c_str(),
                         p.frame(), ici.x, ici.y, k, c.pas.size(), s.x, s.y);
        int dx = s.x - a.x, dy = s.y - a.y;
        if (std::abs(dx) + std::abs(dy) > 2 && k > 0) {
            // A jump (a scroll, stairs): the way he was going.
            dx = a.x - c.pas[k - 1].x;
            dy = a.y - c.pas[k - 1].y;
        }
        tenu = {fleche(c.tenir[k + 1] >= 0 ? (Direction)c.tenir[k + 1] : versDirection(dx, dy))};
        // A blade sweeping the column ahead: wait for it to pass.
        // A blade that never leaves the way (it sweeps a short stretch) is braved after a while.
        if (std::abs(s.x - a.x) + std::abs(s.y - a.y) <= 2 && lameMenace(p, s.x, s.y, lamesFixes) &&
            !lameMenace(p, a.x, a.y, lamesFixes) && ++attenteLame < 150) {
            tenu.clear();
            immobile = 0;
            avant = {-1, -1};
        }
        {
            const size_t reste = c.pas.size() - k;
            if (sansEsquive > 0) sansEsquive--;
            if (resteMin == (size_t)-1 || reste + 16 <= resteMin) resteMin = reste, vaines = 0;
            else if (sansEsquive == 0 && ++vaines > 300) vaines = 0, sansEsquive = 100;
        }
        // What only fire hurts, in the line of a shot near him: burnt, the fire rod taken in hand first.
        if (!b.sansCoup && !sansFeu && h->hasObjet(invBaguetteFeu) && h->getMagie() >= 4 && !h->getVrak()) {
            Direction df = nord;
            if (brulable(p, df)) {
                plan = false;
                if (h->getObjet() != slotBaguetteFeu) {
                    sansFeu = !choisit(slotBaguetteFeu);
                    continue;
                }
                tenu = h->getDirection() != df ? Touches{fleche(df)}
                       : p.tenues().count(SDLK_LSHIFT) ? Touches{}
                                                        : Touches{SDLK_LSHIFT};
                if (!image(tenu)) return false;
                continue;
            }
        }
        // An enemy in the sword's reach on the way: struck first.
        if (h->getEpee() && !b.sansCoup) {
            Touches coup = frappeSiAPortee();
            if (coup.empty() && sansEsquive > 0 && repousseEnPortee(p) && !p.tenues().count(SDLK_LALT)) coup = {SDLK_LALT};
            if (!coup.empty() || (p.tenues().count(SDLK_LALT) && enPortee())) {
                tenu = coup;
                plan = false;
            }
        }
        // A shot coming: stepped out of its line (the way on planned again after).
        {
            const bool flecheSeule = tenu.size() == 1 && (tenu.count(SDLK_UP) || tenu.count(SDLK_DOWN) || tenu.count(SDLK_LEFT) || tenu.count(SDLK_RIGHT));
            const int voulu = tenu.empty() ? -1 : flecheSeule ? (int)versDirection(dx, dy) : -2;
            // Not in the last steps, where he takes his stand for a deed.
            const bool arrive = k + 24 >= c.pas.size();
            const std::vector<Menace> v = menaces(p, positions);
            const bool garde = b.esquive && sansEsquive == 0;
            const int d = !garde || c.tenir[k + 1] >= 0 || voulu == -2 || arrive ? voulu : horsDuTir(p, voulu, v);
            esquive = d != voulu;
            if (esquive) {
                tenu = d < 0 ? Touches{} : Touches{fleche((Direction)d)};
                immobile = 0;
            }
        }
        if (!image(tenu)) return false;
    }
    pourquoi = "out of time toward " + b.nom;
    return false;
}

bool Manette::face(Direction d) {
    Joueur* h = p.heros();
    for (int n = 0; n < 3 && h->getDirection() != d; n++) {
        if (!image({fleche(d)})) return false;
        if (!image({})) return false;
    }
    return h->getDirection() == d;
}

// Holds the action key until a text opens (a swing of the sword comes first).
bool Manette::action(int max) {
    Jeu* j = p.jeu();
    for (int i = 0; i < max; i++) {
        if (j->getText()) return true;
        if (!p.image({SDLK_LALT})) return false;
    }
    if (!p.image({})) return false;
    return j->getText();
}

bool Manette::lit(Direction d) {
    if (!attendJeu() || !face(d)) {
        pourquoi = "cannot turn";
        return false;
    }
    if (!action(40)) {
        pourquoi = "nothing to read";
        return false;
    }
    return attendJeu();
}

bool Manette::parle(int id, int x, int y) {
    Jeu* j = p.jeu();
    for (int essai = 0; essai < 8; essai++) {
        if (!attendJeu()) return false;
        Pnj* cible = nullptr;
        for (Pnj* e = j->getListePnjs()->getSuivant(); e; e = e->getSuivant()) {
            if (e->getId() != id || e->getVie() <= 0) continue;
            if (!cible || std::abs(e->getX() - x) + std::abs(e->getY() - y) <
                              std::abs(cible->getX() - x) + std::abs(cible->getY() - y))
                cible = e;
        }
        if (!cible) {
            pourquoi = "person " + std::to_string(id) + " is not here";
            return false;
        }
        SDL_Rect* z = cible->getZoneBase()->getZone();
        const Rect boite{cible->getX(), cible->getY(), z->x + z->w, z->y + z->h};
        auto touche = [boite](int hx, int hy, Direction& d) {
            for (Direction k : {nord, sud, ouest, est}) {
                int px = 0, py = 0;
                sonde(hx, hy, k, px, py);
                if (px >= boite.x && px < boite.x + boite.w && py >= boite.y && py < boite.y + boite.h) {
                    d = k;
                    return true;
                }
            }
            return false;
        };
        But b;
        b.nom = "person " + std::to_string(id);
        b.vise = {boite.x, boite.y};
        b.ici = [touche](int hx, int hy) {
            Direction d;
            return touche(hx, hy, d);
        };
        if (essai == 0) {
            // Indoors the way may want opening first.
            Chemin c;
            if (!c.planifie(p, b) && !ouvreVers(b)) return false;
        }
        if (!va(b)) continue;
        Direction d = sud;
        if (!touche(p.heros()->getX(), p.heros()->getY(), d)) continue;
        if (!face(d)) continue;
        const size_t avant = vus.size();
        if (!action(40)) continue;
        if (!attendJeu()) return false;
        if (vus.size() > avant) return true;
    }
    if (pourquoi.empty()) pourquoi = "could not speak to person " + std::to_string(id);
    return false;
}

bool Manette::ramasse(Objet* o) {
    But b;
    b.nom = "the item of kind " + std::to_string(o->getType());
    b.vise = {o->getX(), o->getY()};
    const int ox = o->getX(), oy = o->getY(), ow = o->getW(), oh = o->getH();
    b.ici = [ox, oy, ow, oh](int x, int y) { return x < ox + ow - 2 && ox + 2 < x + 16 && y + 8 < oy + oh - 2 && oy + 2 < y + 20; };
    Jeu* j = p.jeu();
    for (int essai = 0; essai < 3; essai++) {
        bool la = false;
        for (Objet* k = j->getListeObjets()->getSuivant(); k; k = k->getSuivant()) la = la || (k == o && k->getVie() != 0);
        if (!la) return attendJeu();
        if (!va(b)) return false;
        // Taken at the next step: a step aside and back when he already stands on it.
        if (!tient({}, 2)) return false;
    }
    bool la = false;
    for (Objet* k = j->getListeObjets()->getSuivant(); k; k = k->getSuivant()) la = la || (k == o && k->getVie() != 0);
    if (la) pourquoi = "the item would not be taken";
    return !la && attendJeu();
}

bool Manette::coffre(int c, int r) {
    But b;
    b.nom = "chest (" + std::to_string(c) + ", " + std::to_string(r) + ")";
    b.vise = {16 * c, 16 * r + 8};
    b.ici = [c, r](int x, int y) { return x >= 16 * c - 4 && x <= 16 * c + 4 && y >= 16 * r + 8 && y < 16 * r + 13; };
    Monde* m = p.monde();
    for (int essai = 0; essai < 4; essai++) {
        // Open already: nothing more to do.
        if (m->motifValue(16 * c, 16 * r) != 303) return true;
        if (!va(b)) return false;
        if (!face(nord)) continue;
        const size_t avant = vus.size();
        if (!action(40)) continue;
        if (!attendJeu()) return false;
        if (vus.size() > avant) return true;
    }
    pourquoi = "the chest did not open";
    return false;
}

}  // namespace joueur
