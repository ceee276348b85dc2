#include "Gestes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "Attaques.h"
#include "Boss.h"
#include "Caisse.h"
#include "Cellules.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Objet.h"
#include "Pnj.h"
#include "Projectile.h"
#include "Solveur.h"
#include "level/Interrupteurs.h"
#include "level/Pierres.h"
#include "level/Regions.h"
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
    // Shots are dodged on a long way to his stand, not on a short one
    // (taking his stand is a matter of a few pixels).
    {
        Chemin c;
        b.esquive = c.planifie(p, b) && c.pas.size() > 64;
    }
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
    // In the cursed form the menu's cursor does not move: the form is left first.
    if (h->getVrak() && !(h->getVraktaven() && !h->hasObjet(invMasque) && quitteForme(m)))
        return echec("in his cursed form the menu's cursor does not move");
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

bool Gestes::prendMagie(int besoin) {
    Joueur* h = p.heros();
    besoin = std::min(besoin, h->getMagieMax());
    // A jar's magic flows in over the next frames: what is on its way counts.
    auto a = [h] { return h->getMagie() + std::max(0, h->getBoostMagie()); };
    for (int n = 0; n < 10 && a() < besoin; n++) {
        Objet* pot = nullptr;
        size_t pres = 1u << 30;
        for (Objet* o = p.jeu()->getListeObjets()->getSuivant(); o; o = o->getSuivant()) {
            if (o->getVie() == 0 || (o->getType() != objPetiteMagie && o->getType() != objGrandeMagie)) continue;
            But b;
            const int ox = o->getX(), oy = o->getY(), ow = o->getW(), oh = o->getH();
            b.ici = [ox, oy, ow, oh](int x, int y) { return x < ox + ow - 2 && ox + 2 < x + 16 && y + 8 < oy + oh - 2 && oy + 2 < y + 20; };
            Chemin c;
            if (c.planifie(p, b) && c.pas.size() < pres) {
                pres = c.pas.size();
                pot = o;
            }
        }
        if (!pot || !m.auMieux([this, pot] { return m.ramasse(pot); })) break;
    }
    return a() >= besoin;
}

bool Gestes::souleve(int c, int r) {
    Joueur* h = p.heros();
    Monde* w = p.monde();
    const int avant = w->motifValue(16 * c, 16 * r);
    // A blow taken meanwhile breaks the lift off: tried again from where he stands.
    for (int essai = 0; essai < 4; essai++) {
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
        if (porte(h->getTypeAnim())) return w->motifValue(16 * c, 16 * r) != avant || echec("the cell did not change");
        // Lifted, and dropped at a blow that came as he raised it: lifted all the same.
        if (w->motifValue(16 * c, 16 * r) != avant) return m.attendJeu();
        if (!attend([h] { return debout(h->getTypeAnim()); }, 100)) break;
    }
    return echec("nothing was lifted at cell " + std::to_string(c) + ", " + std::to_string(r));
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
    if (!porte(p.heros()->getTypeAnim())) return true;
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

bool Gestes::pierresDansLOrdre() {
    if (p.jeu()->getZone() != niveau::zonePierres) return echec("not in the land of the stones");
    // One visit: the order is lost at every load of the land.
    for (const niveau::Case& k : niveau::pierres)
        if (!ecarte(k.c, k.r)) return false;
    return p.monde()->murValue(16 * niveau::pierres[8].c + 8, 16 * niveau::pierres[8].r + 8) == murVide ||
           echec("the last stone opened no hole");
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
    if (!prendMagie(baguette ? coutBaguette : coutLanterne))
        return echec("no magic left to light a torch, and no magic jar in reach");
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
    // A rod's shot wants magic: what he spent on the way there is made up first.
    if (!prendMagie(coutBaguette)) return echec("no magic left for the ice rod, and no magic jar in reach");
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
    const std::string nom = "in line with the post of cell " + std::to_string(c) + ", " + std::to_string(r);
    // Leaving the cursed form to pick the hook takes him off to fight
    // elsewhere: back in line once it is in his hands.
    if (!devant(aligne, {d}, k, nom) || !choisit(slotGrappin) || !devant(aligne, {d}, k, nom)) return false;
    const int x0 = h->getX(), y0 = h->getY();
    if (!utilise(slotGrappin)) return false;
    // Pulled toward the post, not merely moved.
    const int tire = (h->getX() - x0) * dxDe[k] + (h->getY() - y0) * dyDe[k];
    return tire > 16 || echec("the hook caught nothing");
}

bool Gestes::pousseDansFosse(int ennId, int max) {
    Joueur* h = p.heros();
    Monde* w = p.monde();
    const int g = w->regionValue(0), hh = w->regionValue(1), dr = w->regionValue(2), b = w->regionValue(3);
    // The room's pit: the box of its hole cells.
    int px0 = 1 << 20, py0 = 1 << 20, px1 = -1, py1 = -1;
    for (int x = g; x < dr; x += 8)
        for (int y = hh; y < b; y += 8)
            if (w->murValue(x, y) == murVide) {
                px0 = std::min(px0, x), py0 = std::min(py0, y);
                px1 = std::max(px1, x + 8), py1 = std::max(py1, y + 8);
            }
    if (px1 < 0) return echec("no pit in the room");
    const Rect fosse{px0, py0, px1 - px0, py1 - py0};
    // The room's other enemies first, when he can get at them: they would harry him while he herds.
    auto autre = [ennId](Ennemi* k) { return k->getEnnId() != ennId; };
    bool atteignable = false;
    for (Ennemi* k : m.cibles(autre)) {
        const Rect r{k->getX() - 24, k->getY() - 24, k->getW() + 48, k->getH() + 48};
        But b;
        b.salle = true;
        b.vise = {k->getX(), k->getY()};
        b.ici = [r](int x, int y) { return r.touche(x, y + 8, 16, 16); };
        Chemin c;
        atteignable = atteignable || c.planifie(p, b);
    }
    if (atteignable) p.essaie([&](Pilote&, std::string&) { return m.combat(autre, 1500); });
    if (!boss::vivant(p, ennId)) return echec("enemy " + std::to_string(ennId) + " is not in the room");
    // Each side of the pit tried in a copy of the game; the one that costs least life is kept.
    const int debut = p.frame();
    std::string raison;
    const int v = p.meilleur(
        4,
        [&](Pilote&, int k, std::string& r) -> double {
            const bool ok = herde(ennId, fosse, (Direction)k, max);
            r = m.pourquoi;
            return ok ? h->getVie() * 100000.0 - (p.frame() - debut) : -1;
        },
        h->getVie() * 100000.0 - 99999.0, &raison);
    if (v < 0) return echec(raison.empty() ? "the enemy could not be herded into the pit" : raison);
    return m.attendJeu();
}

bool Gestes::herde(int ennId, const Rect& fosse, Direction d, int max) {
    Joueur* h = p.heros();
    Ennemi* e = boss::vivant(p, ennId);
    if (!e) return echec("enemy " + std::to_string(ennId) + " is not in the room");
    const int morts = h->getMort();
    const bool trace = std::getenv("JOUEUR_TRACE") != nullptr;
    const bool horizontal = d == ouest || d == est;
    // The line through the pit's middle: the enemy follows the hero onto it.
    const int ligne = horizontal ? fosse.y + (fosse.h - 16) / 2 - 8 : fosse.x + (fosse.w - 16) / 2;
    const int vie = h->getVie();
    int bloque = 0;
    bool recule = false, frappe = false;
    int immobile = 0;
    Pos avant{-1, -1};
    for (int f = 0; f < max; f++) {
        if (h->getMort() != morts) return echec("the hero fell while herding enemy " + std::to_string(ennId));
        // Gone from the room (the puzzle's enemy moves on to its next room) or fallen: done.
        if (e->getVie() <= 0 || boss::vivant(p, ennId) != e) return true;
        if (!boss::libre(p) || !debout(h->getTypeAnim())) {
            if (!m.image({})) return false;
            continue;
        }
        SDL_Rect* z = e->getZoneBase()->getZone();
        const Rect corps{e->getX() + z->x, e->getY() + z->y, z->w, z->h};
        // The enemy on the side of the pit it is pushed away from.
        bool entre = false;
        switch (d) {
            case est: entre = corps.x + corps.w <= fosse.x + 15; break;
            case ouest: entre = corps.x >= fosse.x + fosse.w - 15; break;
            case sud: entre = corps.y + corps.h <= fosse.y + 15; break;
            default: entre = corps.y >= fosse.y + fosse.h - 15; break;
        }
        // In place: on the line, the enemy's middle between his and the pit
        // (once he strikes, a little past his middle still is).
        const int tolerance = frappe ? 6 : 0;
        auto enPlace = [&](int x, int y) {
            if ((horizontal ? y : x) != ligne || !entre) return false;
            switch (d) {
                case est: return x + 8 <= corps.x + corps.w / 2 + tolerance;
                case ouest: return x + 8 >= corps.x + corps.w / 2 - tolerance;
                case sud: return y + 16 <= corps.y + corps.h / 2 + tolerance;
                default: return y + 16 >= corps.y + corps.h / 2 - tolerance;
            }
        };
        // The bait: on the line by the pit's edge, where the enemy comes to him.
        const Pos appat{horizontal ? (d == est ? fosse.x - 18 : fosse.x + fosse.w + 2) : ligne,
                        horizontal ? ligne : (d == sud ? fosse.y - 26 : fosse.y + fosse.h - 6)};
        Touches t;
        const int x = h->getX(), y = h->getY();
        const char* quoi = "bait";
        const int loin = std::abs(corps.x + 8 - (x + 8)) + std::abs(corps.y + 8 - (y + 16));
        frappe = enPlace(x, y);
        if (frappe) {
            quoi = "in place";
            recule = false;
            if (h->getDirection() != d) {
                t = {fleche(d)};
            } else if (atteint(portee(x, y, d, h->getEpee() >= 2), e)) {
                t = boss::presse(p, SDLK_LALT);
            } else {
                // Up to it, short of the pit's edge.
                const int nx = x + 2 * dxDe[d], ny = y + 2 * dyDe[d];
                if (!fosse.touche(nx - 4, ny + 4, 24, 24)) t = {fleche(d)};
            }
        } else if (recule || (x == appat.x && y == appat.y && loin < 40)) {
            // It has come: away from the pit along the line, so that it follows behind him.
            quoi = "away";
            recule = true;
            t = {fleche(versDirection(-dxDe[d], -dyDe[d]))};
            // Against a wall: back to the bait.
            immobile = x == avant.x && y == avant.y ? immobile + 1 : 0;
            if (immobile > 3) recule = false, immobile = 0;
        } else if (x != appat.x || y != appat.y) {
            t = boss::vers(p, [appat](int ax, int ay) { return ax == appat.x && ay == appat.y; }, boss::attaques(e, 8),
                           appat);
        }
        // Nowhere to go, or worn down: this side will not do.
        bloque = t.empty() && !enPlace(x, y) && (x != appat.x || y != appat.y) ? bloque + 1 : 0;
        if (bloque > 60 || h->getVie() * 2 < vie) return echec("the enemy could not be got between the hero and the pit");
        if (trace)
            std::fprintf(stderr, "frame %d hero %d %d dir %d life %d; enemy %d %d; push %d line %d; keys %s %s\n", p.frame(),
                         x, y, h->getDirection(), h->getVie(), corps.x, corps.y, d, ligne,
                         t.empty() ? "-" : nomTouche(*t.begin()).c_str(), quoi);
        avant = {x, y};
        if (!m.image(t)) return false;
    }
    return echec("enemy " + std::to_string(ennId) + " was not herded into the pit in time");
}

bool Gestes::trous() {
    const int enigme = 72, ligne = 10, drapeau = 20, resolue = 5;
    Joueur* h = p.heros();
    Jeu* j = p.jeu();
    const int zone = j->getZone();
    for (int tour = 0; tour < 10 && h->getCoffre(ligne, drapeau) < resolue; tour++) {
        Ennemi* e = nullptr;
        for (Ennemi* k = j->getListeEnnemis()->getSuivant(); k; k = k->getSuivant())
            if (k->getEnnId() == enigme && k->getVie() > 0) e = k;
        if (!e) return echec("the hole puzzle's enemy is nowhere");
        // To its room first.
        const regions::Rect s = regions::salleDe(zone, e->getX() + 8, e->getY() + 18);
        Monde* w = p.monde();
        if (w->regionValue(0) != s.g || w->regionValue(1) != s.h) {
            But b = dansLaSalle(zone, e->getX() + 8, e->getY() + 18, 8, "the room of the hole puzzle's enemy");
            b.vise = {e->getX(), e->getY()};
            if (!m.va(b)) return false;
        }
        const int avant = h->getCoffre(ligne, drapeau);
        if (!pousseDansFosse(enigme)) return false;
        if (h->getCoffre(ligne, drapeau) == avant) return echec("the puzzle did not move on");
        if (h->getCoffre(ligne, drapeau) >= resolue) break;
        // After it, down the pit of the room.
        int pc = -1, pr = -1;
        for (int x = w->regionValue(0); x < w->regionValue(2) && pc < 0; x += 16)
            for (int y = w->regionValue(1); y < w->regionValue(3) && pc < 0; y += 16)
                if (w->murValue(x + 4, y + 4) == murVide) pc = x / 16, pr = y / 16;
        if (pc < 0 || !saute(pc, pr)) return false;
    }
    return h->getCoffre(ligne, drapeau) >= resolue || echec("the hole puzzle was not solved");
}

bool Gestes::teleporte(int c, int r) {
    Joueur* h = p.heros();
    // The step's probe lies 8 pixels into his base box: one step puts it on the tile.
    auto surTuile = [c, r](int x, int y) { return dansCase(x + 8, y + 16, c, r); };
    auto pret = [surTuile](int x, int y, Direction k) { return !surTuile(x, y) && surTuile(x + 2 * dxDe[k], y + 2 * dyDe[k]); };
    Direction d = sud;
    if (!devant(pret, {nord, sud, ouest, est}, d, "the teleporter of cell " + std::to_string(c) + ", " + std::to_string(r)))
        return false;
    const int zone = p.jeu()->getZone(), x0 = h->getX(), y0 = h->getY();
    for (int i = 0; i < 8 && std::abs(h->getX() - x0) + std::abs(h->getY() - y0) < 64 && !p.jeu()->getTransition(); i++)
        if (!m.image({fleche(d)})) return false;
    if (!m.tient({}, 2) || !m.attendJeu()) return false;
    const bool parti = p.jeu()->getZone() != zone || std::abs(h->getX() - x0) + std::abs(h->getY() - y0) >= 64;
    return parti || echec("the teleporter sent him nowhere");
}

bool Gestes::frappeOrbe() {
    const int orbe = 20;
    Monde* w = p.monde();
    const cellules::Blocs* b = cellules::blocs(p.jeu()->getZone());
    if (!b) return echec("no switch blocks in this zone");
    Ennemi* e = boss::vivant(p, orbe);
    if (!e) return echec("no switch orb in the room");
    const int x = 16 * b->reference.c, y = 16 * b->reference.r, avant = w->motifValue(x, y);
    // Where one frame of a swing meets it (not their joined reach, which a
    // small thing in its corner escapes), then a swing.
    const Rect boite{e->getX(), e->getY(), e->getW(), e->getH()};
    const bool longue = p.heros()->getEpee() >= 2;
    Direction d = sud;
    if (!devant(
            [boite, longue](int hx, int hy, Direction k) {
                if (boite.touche(hx, hy + 8, 16, 16)) return false;
                for (int f = 0; f <= 4; f++) {
                    const Joueur::Boite l = Joueur::boiteEpee(k, f, longue);
                    if (l.w > 0 && boite.touche(hx + l.x, hy + l.y, l.w, l.h)) return true;
                }
                return false;
            },
            {nord, sud, ouest, est}, d, "the switch orb"))
        return false;
    for (int f = 0; f < 60 && w->motifValue(x, y) == avant; f++)
        if (!m.image(boss::presse(p, SDLK_LALT))) return false;
    if (!m.tient({}, 2) || !m.attendJeu()) return false;
    return w->motifValue(x, y) != avant || echec("the blocks stayed as they were");
}

bool Gestes::saute(int c, int r) {
    Joueur* h = p.heros();
    Monde* w = p.monde();
    if (w->murValue(16 * c + 4, 16 * r + 4) != murVide) return echec("no pit at cell " + std::to_string(c) + ", " + std::to_string(r));
    // The pit's box: its hole cells joined to that one along its row and column.
    int g = 16 * c, d = 16 * c + 16, hh = 16 * r, b = 16 * r + 16;
    while (w->murValue(g - 4, 16 * r + 4) == murVide) g -= 8;
    while (w->murValue(d + 4, 16 * r + 4) == murVide) d += 8;
    while (w->murValue(16 * c + 4, hh - 4) == murVide) hh -= 8;
    while (w->murValue(16 * c + 4, b + 4) == murVide) b += 8;
    const Rect fosse{g, hh, d - g, b - hh};
    // On its edge first, his feet partly over it; then on into it.
    But bord;
    bord.nom = "the edge of the pit at cell " + std::to_string(c) + ", " + std::to_string(r);
    bord.vise = {g, hh - 8};
    // Square with it on one axis, so that a walk along the other takes him wholly over it.
    auto dedansX = [fosse](int x) { return x >= fosse.x && x + 16 <= fosse.x + fosse.w; };
    auto dedansY = [fosse](int y) { return y + 8 >= fosse.y && y + 24 <= fosse.y + fosse.h; };
    bord.ici = [=](int x, int y) { return fosse.touche(x, y + 8, 16, 16) && (dedansX(x) || dedansY(y)); };
    const int zone = p.jeu()->getZone(), x0 = h->getX(), y0 = h->getY();
    if (!m.va(bord)) return false;
    const int x = h->getX(), y = h->getY();
    const Direction k = dedansX(x) ? (y + 16 < fosse.y + fosse.h / 2 ? sud : nord)
                                   : (x + 8 < fosse.x + fosse.w / 2 ? est : ouest);
    for (int i = 0; i < 40 && h->getTypeAnim() != animChute; i++)
        if (!m.image({fleche(k)})) return false;
    if (h->getTypeAnim() != animChute) return echec("he would not fall into the pit");
    // The fall plays out, then the way down to where it lands.
    if (!attend([h] { return h->getTypeAnim() != animChute; }, 200) || !m.tient({}, 2) || !m.attendJeu()) return false;
    if (std::getenv("JOUEUR_TRACE"))
        std::fprintf(stderr, "fell from (%d, %d) to zone %d (%d, %d)\n", x, y, p.jeu()->getZone(), h->getX(), h->getY());
    const bool ailleurs = p.jeu()->getZone() != zone || std::abs(h->getX() - x0) + std::abs(h->getY() - y0) > 64;
    return ailleurs || echec("the fall led nowhere");
}

bool Gestes::traverse(const But& b) {
    Joueur* h = p.heros();
    Jeu* j = p.jeu();
    // A catch sends him back to his start in the zone through an iris: a
    // jump within the zone further than a room's scroll carries him.
    int renvois = 0, x = h->getX(), y = h->getY();
    const int zone = j->getZone();
    const std::function<void()> avant = p.observateur;
    p.observateur = [&] {
        if (avant) avant();
        if (j->getTransition()) return;
        if (j->getZone() == zone && std::abs(h->getX() - x) + std::abs(h->getY() - y) > 64) renvois++;
        x = h->getX(), y = h->getY();
    };
    const bool ok = m.va(b);
    p.observateur = avant;
    if (std::getenv("JOUEUR_TRACE")) std::fprintf(stderr, "traverse: %d catches\n", renvois);
    return (ok && renvois == 0) || echec(ok ? "a falling trap caught him" : m.pourquoi);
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

bool Gestes::chasseRevenants(int autreZone, int allers) {
    static const int revenants[] = {19, 24, 35};
    Jeu* j = p.jeu();
    Joueur* h = p.heros();
    auto revenant = [](Ennemi* e) {
        for (int id : revenants)
            if (e->getEnnId() == id) return true;
        return false;
    };
    auto restent = [h] {
        int n = 0;
        for (int id : revenants) n += h->getEnnemi(id) == 0;
        return n;
    };
    const int depart = j->getZone();
    for (int aller = 0; aller < allers && restent() > 0; aller++) {
        if (!m.attendJeu()) return false;
        bool la = false;
        for (Ennemi* e = j->getListeEnnemis()->getSuivant(); e; e = e->getSuivant()) la = la || (e->getVie() > 0 && revenant(e));
        if (std::getenv("JOUEUR_TRACE"))
            std::fprintf(stderr, "hunt %d: zone %d frame %d, ghosts left %d, one here %d, curse %d\n", aller, j->getZone(),
                         p.frame(), restent(), la, h->getVraktaven());
        if (la) {
            // It passes walls and comes to him once he is near enough: near it first, then the fight.
            Ennemi* e = nullptr;
            for (Ennemi* k = j->getListeEnnemis()->getSuivant(); k; k = k->getSuivant())
                if (k->getVie() > 0 && revenant(k)) e = k;
            const int ex = e->getX() + e->getW() / 2, ey = e->getY() + e->getH() / 2;
            But pres;
            pres.nom = "near the ghost";
            pres.vise = {ex - 8, ey - 16};
            pres.ici = [ex, ey](int x, int y) { return std::abs(x + 8 - ex) + std::abs(y + 16 - ey) < 160; };
            if (!m.va(pres) || !m.combat(revenant)) return false;
        }
        if (restent() == 0) break;
        // Another arrival draws again where they roam.
        But b;
        b.nom = "zone " + std::to_string(j->getZone() == depart ? autreZone : depart);
        b.versZone = j->getZone() == depart ? autreZone : depart;
        if (!m.va(b)) return false;
    }
    return restent() == 0 || echec("the rare ghosts were not all met");
}

bool Gestes::abat(Ennemi* e) {
    // The fight, a few ways each in a copy of the game (a wait first, a wider
    // berth): the one that costs least life is kept.
    Joueur* h = p.heros();
    const int morts = h->getMort();
    const int debut = p.frame();
    const int v = p.meilleur(4, [&](Pilote&, int k, std::string&) -> double {
        if (!m.tient({}, 5 * k)) return -1;
        for (int i = 0; i < 600; i++) {
            if (h->getMort() != morts) return -1;
            if (e->getVie() <= 0) return h->getVie() * 100000.0 - (p.frame() - debut);
            if (!m.image(boss::libre(p) ? boss::frappe(m, e, 6 + 6 * k) : Touches{})) return -1;
        }
        return -1;
    });
    return v >= 0;
}

bool Gestes::nettoie(const std::function<bool()>& fini, int max) {
    Jeu* j = p.jeu();
    Joueur* h = p.heros();
    auto loin = [h](int x, int y) { return std::abs(x - h->getX()) + std::abs(y - h->getY()); };
    std::set<const void*> futiles;
    const int morts = h->getMort(), debut = p.frame();
    while (p.frame() - debut < max && !fini()) {
        if (h->getMort() != morts) return echec("the hero fell while clearing zone " + std::to_string(j->getZone()));
        if (!boss::libre(p)) {
            if (!m.image({})) return false;
            continue;
        }
        // Hearts lying about when he is hurt, then the nearest enemy.
        Objet* o = nullptr;
        if (h->getVie() < h->getVieMax())
            for (Objet* k = j->getListeObjets()->getSuivant(); k; k = k->getSuivant())
                if (k->getVie() != 0 && k->getType() == objCoeur && !futiles.count(k) &&
                    (!o || loin(k->getX(), k->getY()) < loin(o->getX(), o->getY())))
                    o = k;
        if (o) {
            if (!m.ramasse(o)) futiles.insert(o);
            continue;
        }
        Ennemi* cible = nullptr;
        for (Ennemi* k : m.cibles())
            if (!futiles.count(k) && (!cible || loin(k->getX(), k->getY()) < loin(cible->getX(), cible->getY())))
                cible = k;
        if (!cible) return attend(fini, 300) || echec("no enemy left to beat in zone " + std::to_string(j->getZone()));
        if (!abat(cible)) futiles.insert(cible);
    }
    return fini() || echec("zone " + std::to_string(j->getZone()) + " not cleared in time");
}

bool Gestes::gagne(int somme, int autreZone, int max) {
    Jeu* j = p.jeu();
    Joueur* h = p.heros();
    Monde* w = p.monde();
    std::set<const void*> futiles;   // what could not be had, not tried again
    auto loin = [h](int x, int y) { return std::abs(x - h->getX()) + std::abs(y - h->getY()); };
    auto dedans = [w](int x, int y) {
        return x >= w->regionValue(0) && x < w->regionValue(2) && y >= w->regionValue(1) && y < w->regionValue(3);
    };
    const int morts = h->getMort();
    Ennemi* cible = nullptr;
    for (int f = 0; f < max && h->getRubis() < somme; f++) {
        if (h->getMort() != morts) return echec("the hero fell while earning money");
        if (!boss::libre(p)) {
            if (!m.image({})) return false;
            continue;
        }
        // What lies in his region: money, and hearts when hurt, nearest first.
        Objet* o = nullptr;
        for (Objet* k = j->getListeObjets()->getSuivant(); k; k = k->getSuivant())
            if (k->getVie() != 0 && dedans(k->getX(), k->getY()) && !futiles.count(k) &&
                ((k->getType() >= objRubis1 && k->getType() <= objRubis20) ||
                 (k->getType() == objCoeur && h->getVie() < h->getVieMax())) &&
                (!o || loin(k->getX(), k->getY()) < loin(o->getX(), o->getY())))
                o = k;
        if (o) {
            if (!m.ramasse(o)) futiles.insert(o);
            continue;
        }
        // Then the nearest enemy his sword hurts.
        for (Ennemi* k : m.cibles())
            if (!futiles.count(k) && (!cible || loin(k->getX(), k->getY()) < loin(cible->getX(), cible->getY())))
                cible = k;
        if (!cible && autreZone > 0) {
            // All beaten here: out to the next land and back, and they stand again.
            const int ici = j->getZone();
            But b;
            b.nom = "zone " + std::to_string(autreZone);
            b.versZone = autreZone;
            if (!m.va(b)) return false;
            b.nom = "zone " + std::to_string(ici);
            b.versZone = ici;
            if (!m.va(b)) return false;
            futiles.clear();
            continue;
        }
        if (!cible) return echec("nothing more to earn money from in zone " + std::to_string(j->getZone()));
        const int debut = p.frame();
        if (!abat(cible)) futiles.insert(cible);
        cible = nullptr;
        f += p.frame() - debut;
    }
    if (std::getenv("JOUEUR_TRACE"))
        std::fprintf(stderr, "earned %d by frame %d, life %d\n", h->getRubis(), p.frame(), h->getVie());
    return h->getRubis() >= somme || echec("only " + std::to_string(h->getRubis()) + " of " + std::to_string(somme));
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
