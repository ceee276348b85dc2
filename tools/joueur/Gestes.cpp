#include "Gestes.h"

#include <cstdlib>

#include "Attaques.h"
#include "Caisse.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Pnj.h"
#include "Projectile.h"
#include "Solveur.h"
#include "level/Interrupteurs.h"
#include "level/Torches.h"

namespace joueur {

namespace {

const int murPlein = 1, murAgrippe = 11, murVide = -1, murGlace = 13;
const int porteeGrappin = 208;
const int dxDe[4] = {0, 0, -1, 1}, dyDe[4] = {-1, 1, 0, 0};

bool debout(int a) { return a == animImmo || a == animMarche; }
bool porte(int a) { return a == animPorte || a == animPorteMarche; }

bool dansCase(int px, int py, int c, int r) { return px >= 16 * c && px < 16 * c + 16 && py >= 16 * r && py < 16 * r + 16; }

int projectiles(Jeu* j, int type) {
    int n = 0;
    for (Projectile* q = j->getListeProjectiles()->getSuivant(); q; q = q->getSuivant()) {
        if (q->getVie() != 0 && q->getType() == type) n++;
    }
    return n;
}

}  // namespace

void sondeLevee(int x, int y, Direction d, int& px, int& py) {
    switch (d) {
        case nord: px = x + 8, py = y + 5; break;
        case sud: px = x + 8, py = y + 26; break;
        case ouest: px = x - 3, py = y + 16; break;
        default: px = x + 18, py = y + 16; break;
    }
}

bool Gestes::echec(const std::string& s) {
    m.pourquoi = s;
    return false;
}

bool Gestes::presse(SDLKey k) {
    if (p.tenues().count(k) && !m.image({})) return false;
    return m.image({k}) && m.image({});
}

bool Gestes::attend(const std::function<bool()>& f, int max) {
    for (int i = 0; i < max; i++) {
        if (f()) return true;
        if (!m.image({})) return false;
    }
    return f();
}

// An arrow pressed for one frame turns him; against what he faces he stays put.
bool Gestes::tourne(Direction d) {
    Joueur* h = p.heros();
    for (int n = 0; n < 3 && h->getDirection() != d; n++)
        if (!m.image({fleche(d)}) || !m.image({})) return false;
    return h->getDirection() == d;
}

bool Gestes::devant(const std::function<bool(int, int, Direction)>& ici, std::initializer_list<Direction> sens,
                    Direction& d, const std::string& nom) {
    if (!m.attendJeu()) return false;
    const std::vector<Direction> v(sens);
    But b;
    b.nom = nom;
    b.ici = [&ici, v](int x, int y) {
        for (Direction k : v)
            if (ici(x, y, k)) return true;
        return false;
    };
    Joueur* h = p.heros();
    for (int essai = 0; essai < 4; essai++) {
        if (!b.ici(h->getX(), h->getY()) && !m.va(b)) return false;
        for (Direction k : v) {
            if (!ici(h->getX(), h->getY(), k)) continue;
            if (!tourne(k)) break;
            // The turn may have taken a step; still there, he is ready.
            if (ici(h->getX(), h->getY(), k)) {
                d = k;
                return m.attendJeu();
            }
            break;
        }
    }
    return echec("could not stand facing " + nom);
}

bool Gestes::devantCase(int c, int r, std::initializer_list<Direction> sens, Direction& d, const std::string& nom) {
    return devant(
        [c, r](int x, int y, Direction k) {
            int px = 0, py = 0;
            carto::sonde(x, y, k, px, py);
            return dansCase(px, py, c, r);
        },
        sens, d, nom);
}

bool Gestes::choisit(int slot) {
    Jeu* j = p.jeu();
    Joueur* h = p.heros();
    if (h->getObjet() == slot) return true;
    if (!m.attendJeu()) return false;
    // Return opens the menu; each arrow pressed and let go moves the cursor on
    // its 3 x 4 grid; Return closes it. The menu is driven here, not through
    // the hands, which close a menu they find open.
    int f = 0;
    auto frame = [&](const Touches& t) { return ++f < 600 && p.image(t); };
    if (p.tenues().count(SDLK_RETURN) && !frame({})) return false;
    while (!j->getMenu())
        if (!frame({SDLK_RETURN}) || !frame({})) return echec("the pause menu would not open");
    while (h->getObjet() != slot) {
        const int s = h->getObjet();
        SDLKey k = SDLK_RIGHT;
        if (s / 3 != slot / 3) k = s / 3 < slot / 3 ? SDLK_DOWN : SDLK_UP;
        else k = s % 3 < slot % 3 ? SDLK_RIGHT : SDLK_LEFT;
        if (!frame({k}) || !frame({})) return echec("the menu's cursor would not reach slot " + std::to_string(slot));
    }
    while (j->getMenu())
        if (!frame({SDLK_RETURN}) || !frame({})) return echec("the pause menu would not close");
    return m.attendJeu() && h->getObjet() == slot;
}

bool Gestes::utilise(int slot) {
    Joueur* h = p.heros();
    if (!choisit(slot) || !m.attendJeu()) return false;
    if (!debout(h->getTypeAnim()) && !attend([h] { return debout(h->getTypeAnim()); }, 100))
        return echec("not standing to use an item");
    if (p.tenues().count(SDLK_LSHIFT) && !m.image({})) return false;
    // Held until the item's state starts (or a few frames when the item is spent).
    for (int i = 0; i < 4; i++) {
        if (!m.image({SDLK_LSHIFT})) return false;
        if (!debout(h->getTypeAnim())) break;
    }
    if (!m.image({})) return false;
    return attend([h] { return debout(h->getTypeAnim()); }, 400) || echec("the item's use did not end");
}

bool Gestes::souleve(int c, int r) {
    Joueur* h = p.heros();
    Monde* w = p.monde();
    const int avant = w->motifValue(16 * c, 16 * r);
    Direction d = sud;
    if (!devant(
            [c, r](int x, int y, Direction k) {
                int px = 0, py = 0;
                sondeLevee(x, y, k, px, py);
                return dansCase(px, py, c, r);
            },
            {nord, sud, ouest, est}, d, "the object of cell " + std::to_string(c) + ", " + std::to_string(r)))
        return false;
    if (!presse(SDLK_LCTRL)) return false;
    attend([h] { return h->getTypeAnim() != animSouleve; }, 100);
    if (h->getTypeAnim() == animEffort) return echec("too heavy for his gloves");
    if (!porte(h->getTypeAnim())) return echec("nothing was lifted");
    return w->motifValue(16 * c, 16 * r) != avant || echec("the cell did not change");
}

bool Gestes::lance(Direction d) {
    Joueur* h = p.heros();
    if (!porte(h->getTypeAnim())) return echec("he carries nothing");
    if (!tourne(d)) return echec("cannot turn to throw");
    if (!presse(SDLK_LCTRL)) return false;
    return attend([h] { return debout(h->getTypeAnim()); }, 100) || echec("the throw did not end");
}

bool Gestes::ecarte(int c, int r) {
    if (!souleve(c, r)) return false;
    // Thrown the way he faced: the ground the object stood on is free now.
    const Direction d = p.heros()->getDirection();
    if (!lance(d)) return false;
    Jeu* j = p.jeu();
    return attend([j] {
        for (int t = 21; t <= 26; t++)
            if (projectiles(j, t)) return false;
        return true;
    }, 200);
}

bool Gestes::pousse(int cx, int cy, Direction d) {
    Jeu* j = p.jeu();
    auto caisse = [j, cx, cy]() -> Caisse* {
        for (Caisse* k = j->getListeCaisses()->getSuivant(); k; k = k->getSuivant())
            if (k->getVie() != 0 && k->getX() == cx && k->getY() == cy) return k;
        return nullptr;
    };
    Caisse* k = caisse();
    if (!k) return echec("no crate at " + std::to_string(cx) + ", " + std::to_string(cy));
    const int ax = cx + 16 * dxDe[d], ay = cy + 16 * dyDe[d];
    Direction face = d;
    // Where he stands to push: against the side of the crate away from d.
    if (!devant(
            [cx, cy](int x, int y, Direction k2) {
                switch (k2) {
                    case nord: return y == cy + 8 && x >= cx - 6 && x <= cx + 6;
                    case sud: return y == cy - 24 && x >= cx - 6 && x <= cx + 6;
                    case ouest: return x == cx + 16 && y >= cy - 14 && y <= cy - 2;
                    default: return x == cx - 16 && y >= cy - 14 && y <= cy - 2;
                }
            },
            {d}, face, "the side of the crate at " + std::to_string(cx) + ", " + std::to_string(cy)))
        return false;
    Joueur* h = p.heros();
    for (int i = 0; i < 80; i++) {
        if (k->getX() != cx || k->getY() != cy) break;
        if (!m.image({fleche(d)})) return false;
    }
    if (!m.image({})) return false;
    (void)h;
    const bool arrive = attend([k, ax, ay] { return k->getVie() == 0 || (k->getX() == ax && k->getY() == ay); }, 40);
    return arrive || echec("the crate did not move");
}

bool Gestes::interrupteur(int c, int r) {
    Monde* w = p.monde();
    if (w->motifValue(16 * c, 16 * r) != niveau::interrupteurLeve) return true;
    But b;
    b.nom = "the switch of cell " + std::to_string(c) + ", " + std::to_string(r);
    b.vise = {16 * c, 16 * r};
    // The step's probe: 4 pixels below the top of his base box, in its middle.
    b.ici = [c, r](int x, int y) { return dansCase(x + 8, y + 12, c, r); };
    if (!m.va(b)) return false;
    return attend([w, c, r] { return w->motifValue(16 * c, 16 * r) != niveau::interrupteurLeve; }, 20) ||
           echec("the switch stayed up");
}

bool Gestes::etoile(int c, int r) {
    Monde* w = p.monde();
    if (w->motifValue(16 * c, 16 * r) != niveau::etoilePrete) return echec("no star switch ready in that cell");
    But b;
    b.nom = "the star switch of cell " + std::to_string(c) + ", " + std::to_string(r);
    b.vise = {16 * c, 16 * r - 8};
    // The star's probe: the middle of his base box.
    b.ici = [c, r](int x, int y) { return dansCase(x + 8, y + 16, c, r); };
    if (!m.va(b)) return false;
    return attend([w, c, r] { return w->motifValue(16 * c, 16 * r) != niveau::etoilePrete; }, 20) ||
           echec("the star did not turn");
}

bool Gestes::bombarde(int c, int r) {
    Joueur* h = p.heros();
    Monde* w = p.monde();
    Jeu* j = p.jeu();
    if (!h->hasObjet(invBombes) || h->getBombe() <= 0) return echec("no bomb to lay");
    const int avant = w->motifValue(16 * c, 16 * r);
    Direction d = sud;
    if (!devantCase(c, r, {nord, sud, ouest, est}, d, "the crack of cell " + std::to_string(c) + ", " + std::to_string(r))) return false;
    const int bombes = h->getBombe();
    const int bx = h->getX(), by = h->getY();
    if (!utilise(slotBombes)) return false;
    if (h->getBombe() != bombes - 1) return echec("no bomb was laid");
    // Out of the blast: it covers 32 x 32 pixels around the bomb laid at his feet.
    const Rect souffle{bx - 8 - 4, by - 4, 40, 40};
    But loin;
    loin.nom = "out of the blast";
    loin.sansCoup = true;
    loin.salle = true;
    loin.vise = {bx - 24 * dxDe[d], by - 24 * dyDe[d]};
    loin.ici = [souffle](int x, int y) { return !souffle.touche(x, y + 8, 16, 16); };
    if (!m.va(loin, 120)) return false;
    if (!attend([j] { return projectiles(j, projBombe) == 0; }, 300)) return echec("the bomb did not go off");
    return w->motifValue(16 * c, 16 * r) != avant || echec("the blast left the cell as it was");
}

bool Gestes::allume(int c, int r) {
    Joueur* h = p.heros();
    Monde* w = p.monde();
    Jeu* j = p.jeu();
    if (w->motifValue(16 * c, 16 * r) == niveau::torcheAllumee) return true;
    const bool baguette = h->hasObjet(invBaguetteFeu) != 0;
    if (!baguette && !h->hasObjet(invLanterne)) return echec("nothing to light a torch with");
    Direction d = sud;
    if (!devantCase(c, r, {nord, sud, ouest, est}, d, "the torch of cell " + std::to_string(c) + ", " + std::to_string(r))) return false;
    if (!utilise(baguette ? slotFeu : slotLanterne)) return false;
    const bool allumee =
        attend([w, c, r] { return w->motifValue(16 * c, 16 * r) == niveau::torcheAllumee; }, 60);
    attend([j] { return projectiles(j, projMagieFeu) + projectiles(j, projFeu) == 0; }, 100);
    return allumee || echec("the torch stayed out");
}

bool Gestes::enfonce(int c, int r) {
    Monde* w = p.monde();
    const int avant = w->motifValue(16 * c, 16 * r);
    if (!Jeu::estPiquet(avant)) return true;
    Direction d = sud;
    if (!devantCase(c, r, {nord, sud, ouest, est}, d, "the peg of cell " + std::to_string(c) + ", " + std::to_string(r))) return false;
    if (!utilise(slotMarteau)) return false;
    return !Jeu::estPiquet(w->motifValue(16 * c, 16 * r)) || echec("the peg stood");
}

bool Gestes::gele(int c, int r, Direction d) {
    Monde* w = p.monde();
    Jeu* j = p.jeu();
    Direction k = d;
    if (!devantCase(c, r, {d}, k, "the water of cell " + std::to_string(c) + ", " + std::to_string(r))) return false;
    if (!utilise(slotGlace)) return false;
    attend([j] { return projectiles(j, projMagieGlace) == 0; }, 100);
    return w->murValue(16 * c + 4, 16 * r + 4) == murGlace || w->murValue(16 * c + 12, 16 * r + 12) == murGlace ||
           echec("the water did not freeze");
}

bool Gestes::accroche(int c, int r, Direction d) {
    Monde* w = p.monde();
    Joueur* h = p.heros();
    auto aligne = [w, c, r](int x, int y, Direction k) {
        // The hook's leading edge runs along x + 8 (going up or down) or y + 16
        // (going left or right) from where it leaves him, over holes and water
        // but not through walls, 208 steps at most.
        int lx = 0, ly = 0, fin = 0;
        switch (k) {
            case nord: lx = x + 8, ly = y + 14, fin = 16 * r + 15; break;
            case sud: lx = x + 8, ly = y + 22, fin = 16 * r; break;
            case ouest: lx = x + 2, ly = y + 16, fin = 16 * c + 15; break;
            default: lx = x + 10, ly = y + 16, fin = 16 * c; break;
        }
        if (k == nord || k == sud) {
            if (lx < 16 * c || lx >= 16 * c + 16 || std::abs(fin - ly) > porteeGrappin) return false;
            if ((k == nord) != (fin < ly)) return false;
        } else {
            if (ly < 16 * r || ly >= 16 * r + 16 || std::abs(fin - lx) > porteeGrappin) return false;
            if ((k == ouest) != (fin < lx)) return false;
        }
        const int pas = (k == nord || k == ouest) ? -8 : 8;
        for (int v = (k == nord || k == sud) ? ly : lx; (pas < 0 ? v > fin : v < fin); v += pas) {
            const int mx = (k == nord || k == sud) ? lx : v, my = (k == nord || k == sud) ? v : ly;
            const int mur = w->murValue(mx, my);
            if (dansCase(mx, my, c, r)) break;
            if (mur == murPlein || mur == murAgrippe) return false;
        }
        // A turn toward the post takes a step: it must not leave him over the hole.
        const int nx = x + 2 * dxDe[k], ny = y + 2 * dyDe[k];
        int vides = 0;
        for (int qx = nx / 8; qx <= (nx + 15) / 8; qx++)
            for (int qy = (ny + 8) / 8; qy <= (ny + 23) / 8; qy++) vides += w->murValue(8 * qx, 8 * qy) == murVide;
        return vides == 0;
    };
    Direction k = d;
    if (!devant(aligne, {d}, k, "in line with the post of cell " + std::to_string(c) + ", " + std::to_string(r)))
        return false;
    const int x0 = h->getX(), y0 = h->getY();
    if (!utilise(slotGrappin)) return false;
    const bool tire = std::abs(h->getX() - x0) + std::abs(h->getY() - y0) > 16;
    return tire || echec("the hook caught nothing");
}

bool Gestes::nage(But b) {
    if (!p.heros()->hasObjet(invPalmes)) return echec("no flippers to swim with");
    b.eau = true;
    return m.va(b);
}

bool Gestes::attendPersonne(int id, const std::function<bool(Pnj*)>& ou, int max) {
    Jeu* j = p.jeu();
    Pnj* vu = nullptr;
    const bool la = attend([&] {
        for (Pnj* e = j->getListePnjs()->getSuivant(); e; e = e->getSuivant())
            if (e->getId() == id && e->getVie() > 0 && (!ou || ou(e))) {
                vu = e;
                return true;
            }
        return false;
    }, max);
    if (!la) return echec("person " + std::to_string(id) + " never came");
    return m.parle(id, vu->getX(), vu->getY());
}

bool Gestes::laissePasser(int id, const std::function<bool()>& fini, int max) {
    Jeu* j = p.jeu();
    Joueur* h = p.heros();
    const int ecart = 40;
    for (int f = 0; f < max; f++) {
        if (fini()) return true;
        Pnj* e = nullptr;
        for (Pnj* k = j->getListePnjs()->getSuivant(); k; k = k->getSuivant())
            if (k->getId() == id && k->getVie() > 0) e = k;
        if (!e) return echec("person " + std::to_string(id) + " is not here");
        SDL_Rect* z = e->getZoneBase()->getZone();
        const Rect loin{e->getX() + z->x - ecart, e->getY() + z->y - ecart, z->w + 2 * ecart, z->h + 2 * ecart};
        if (!loin.touche(h->getX(), h->getY() + 8, 16, 16)) {
            if (!m.image({})) return false;
            continue;
        }
        // Too near: a few steps out of his way, then a look again.
        const Rect plusLoin{loin.x - 16, loin.y - 16, loin.w + 32, loin.h + 32};
        But b;
        b.nom = "out of the way of person " + std::to_string(id);
        b.sansCoup = true;
        b.ici = [plusLoin](int x, int y) { return !plusLoin.touche(x, y + 8, 16, 16); };
        if (!m.va(b, 60) && !m.image({})) return false;
    }
    return fini() || echec("person " + std::to_string(id) + " never got out of the way");
}

bool Gestes::passe(const But& b, int max) {
    Pilote& pp = p;
    const bool vu = attend([&pp, &b] {
        Chemin c;
        return c.planifie(pp, b);
    }, max);
    if (!vu) return echec("no way to " + b.nom + " opened");
    return m.va(b);
}

}  // namespace joueur
