// Finding the way through a dungeon as a player does: while the place he
// wants stays out of reach, the nearest thing that may open the way is done
// (a key or a chest taken, a locked door opened, a switch pressed, a room's
// enemies beaten), and what changed nothing is not tried again until
// something else changes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Manette.h"
#include "Monde.h"
#include "Objet.h"
#include "Pnj.h"
#include "Route.h"
#include "level/Coffres.h"
#include "level/Interrupteurs.h"
#include "level/Fissures.h"
#include "level/Portes.h"
#include "level/Torches.h"
#include "Projectile.h"
#include "Attaques.h"
#include "level/Regions.h"
#include "level/SallesBoss.h"
#include "Chemin.h"
#include "Gestes.h"
#include "Boss.h"

namespace joueur {

namespace {

const int coffreFerme = 303;

bool parmi(const std::vector<int>& l, int t, bool deux) {
    for (int v : l)
        if (t == v || (deux && t == v + 1)) return true;
    return false;
}

// The door a step of the hero's box reads: 1 small-key door, 2 boss door, 0 none.
int porteSous(Monde* m, int px, int py) {
    const int t = m->motifValue(px, py);
    const niveau::TuilesPortes& d = niveau::tuilesPortes();
    if (parmi(d.boss, t, true)) return 2;
    if (parmi(d.hautes, t, true) || parmi(d.basses, t, true) || parmi(d.gauches, t, false) ||
        parmi(d.droites, t, false))
        return 1;
    return 0;
}

// The zone's master's room when its way on opens as the hero walks in
// (the master beaten, or his heart container taken); null otherwise.
const niveau::SalleBoss* sortieDue(Joueur* h, int zone) {
    const niveau::SalleBoss* s = niveau::salleBoss(zone);
    if (!s) return nullptr;
    const int d = zone - 15;
    const bool due = s->sortie == niveau::Sortie::coeur ? h->getCoeur(d) != 0
                   : s->sortie == niveau::Sortie::fait  ? s->fait == niveau::Fait::drapeau && h->getCoffre(d, s->n) != 0
                                                        : false;
    return due ? s : nullptr;
}

// Where the hero takes the item o: its box is kept, not o, which the game
// frees the moment he takes it (on the way, before the walk ends).
std::function<bool(int, int)> prise(Objet* o) {
    const int ox = o->getX(), oy = o->getY(), ow = o->getW(), oh = o->getH();
    return [ox, oy, ow, oh](int x, int y) { return x < ox + ow - 2 && ox + 2 < x + 16 && y + 8 < oy + oh - 2 && oy + 2 < y + 20; };
}

}  // namespace

std::string Manette::empreinte() {
    Jeu* j = p.jeu();
    Joueur* h = p.heros();
    Monde* m = p.monde();
    unsigned long long s = (unsigned long long)j->getZone();
    auto mele = [&s](long long v) { s = s * 1000003ULL + (unsigned long long)v; };
    for (int x = 0; x < m->getLargeur(); x += 8)
        for (int y = 0; y < m->getHauteur(); y += 8) mele(m->murValue(x, y));
    const int d = j->getZone() - 15;
    if (d >= 0 && d < 14) {
        for (int k = 0; k < 4; k++) mele(h->getCle(d, k));
        for (int k = 0; k < 35; k++) mele(h->getCoffre(d, k));
    }
    for (int i = 0; i < NB_INVENTAIRE; i++) mele(h->hasObjet(i));
    mele(h->getAvancement());
    return std::to_string(s);
}

bool Manette::bombarde(int c, int r) {
    Joueur* h = p.heros();
    Jeu* j = p.jeu();
    if (!h->hasObjet(invBombes) || h->getBombe() <= 0) {
        pourquoi = "no bomb to blow the crack (" + std::to_string(c) + ", " + std::to_string(r) + ")";
        return false;
    }
    const Rect cellule{16 * c, 16 * r, 16, 16};
    But b;
    b.nom = "by the crack (" + std::to_string(c) + ", " + std::to_string(r) + ")";
    b.vise = {16 * c, 16 * r};
    // The blast is the hero's body widened by 8 pixels.
    b.ici = [cellule](int x, int y) { return cellule.touche(x - 6, y + 2, 28, 28); };
    if (!va(b) || !choisit(2) || !va(b)) return false;
    const int bx = h->getX(), by = h->getY();
    const int bombes = h->getBombe();
    for (int n = 0; n < 10 && h->getBombe() == bombes; n++)
        if (!image(p.tenues().count(SDLK_LSHIFT) ? Touches{} : Touches{SDLK_LSHIFT})) return false;
    if (h->getBombe() == bombes) {
        pourquoi = "the bomb was not laid";
        return false;
    }
    But loin;
    loin.nom = "out of the blast";
    loin.ici = [bx, by](int x, int y) { return std::abs(x - bx) > 40 || std::abs(y - by) > 44; };
    loin.salle = true;
    if (!va(loin)) return false;
    // Until the blast is over.
    for (int n = 0; n < 400; n++) {
        bool bombe = false;
        for (Projectile* q = j->getListeProjectiles()->getSuivant(); q; q = q->getSuivant())
            bombe = bombe || q->getType() == projBombe;
        if (!bombe) return tient({}, 4);
        if (!image({})) return false;
    }
    return true;
}

bool Manette::faitGeste(int genre, int a, int b, const But& vers) {
    Joueur* h = p.heros();
    const int zone = p.jeu()->getZone();
    bool fait = true;
    switch (genre) {
        case 0:
        case 5: fait = va(vers); break;
        case 6: fait = bombarde(a, b); break;
        case 1: fait = coffre(a, b); break;
        case 2: {
            fait = va(vers);
            if (!fait) break;
            const int dx[4] = {0, 0, -2, 2}, dy[4] = {-2, 2, 0, 0};
            const int x = h->getX(), y = h->getY();
            for (int k = 0; k < 4; k++)
                if ((x + dx[k] + 7) / 16 == a && (y + dy[k] + 16) / 16 == b) {
                    fait = tient({fleche((Direction)k)}, 4);
                    break;
                }
            break;
        }
        case 3: fait = va(vers); break;
        case 7: fait = Gestes(*this).ecarte(a, b); break;
        case 8: fait = parle(a); break;
        case 4: {
            fait = va(vers);
            if (!fait) break;
            const int g0 = a, h0 = b;
            fait = combat([zone, g0, h0](Ennemi* e) {
                const regions::Rect r = regions::salleDe(zone, e->getX() + e->getW() / 2, e->getY() + e->getH() / 2);
                return r.g == g0 && r.h == h0;
            });
            // What the fight left: keys and hearts lying in the room.
            break;
        }
    }
    return fait;
}

But Manette::butDe(int genre, int a, int b) {
    const int zone = p.jeu()->getZone();
    But v;
    switch (genre) {
        case 1:
            v.nom = "chest " + std::to_string(a) + " " + std::to_string(b);
            v.vise = {16 * a, 16 * b + 8};
            v.ici = [a, b](int x, int y) { return x >= 16 * a - 4 && x <= 16 * a + 4 && y >= 16 * b + 8 && y < 16 * b + 13; };
            break;
        case 2:
            v.nom = "door " + std::to_string(a) + " " + std::to_string(b);
            v.vise = {16 * a, 16 * b};
            v.ici = [a, b](int x, int y) {
                const int dx[4] = {0, 0, -2, 2}, dy[4] = {-2, 2, 0, 0};
                for (int k = 0; k < 4; k++)
                    if ((x + dx[k] + 7) / 16 == a && (y + dy[k] + 16) / 16 == b) return true;
                return false;
            };
            break;
        case 3:
            v.nom = "switch " + std::to_string(a) + " " + std::to_string(b);
            v.vise = {16 * a, 16 * b};
            v.ici = [a, b](int x, int y) { return (x + 8) / 16 == a && (y + 12) / 16 == b; };
            break;
        case 6:
            v.nom = "crack " + std::to_string(a) + " " + std::to_string(b);
            v.vise = {16 * a, 16 * b};
            v.ici = [a, b](int x, int y) { return Rect{16 * a, 16 * b, 16, 16}.touche(x - 6, y + 2, 28, 28); };
            break;
        case 8:
            v.nom = "person " + std::to_string(a);
            break;
        case 4:
            v.nom = "room " + std::to_string(a) + " " + std::to_string(b);
            v.vise = {a + 160, b + 120};
            v.ici = [zone, a, b](int x, int y) {
                const regions::Rect r = regions::salleDe(zone, x, y);
                return r.g == a && r.h == b && x > r.g + 8 && x + 24 < r.d && y > r.h + 8 && y + 32 < r.b;
            };
            break;
        default: {
            Objet* o = nullptr;
            for (Objet* k = p.jeu()->getListeObjets()->getSuivant(); k; k = k->getSuivant())
                if (k->getVie() != 0 && k->getX() == a && k->getY() == b) o = k;
            v.nom = "item " + std::to_string(a) + " " + std::to_string(b);
            v.vise = {a, b};
            if (o) v.ici = prise(o);
            else v.ici = [](int, int) { return false; };
            break;
        }
    }
    return v;
}

// The ways of a deed ended with the hero fallen: he presses on all the
// same, and fallen he goes on from the game-over choice at the zone's door
// with his hearts back and what he won kept. True when that is where he
// stands now. Only the last way's reason is known: one out of time may have
// come after ways that fell, so that too is tried.
bool presseLePas(Manette& m, const std::function<bool()>& f, bool finDuCombat) {
    if (m.pourquoi.find("fell") == std::string::npos && m.pourquoi.find("out of time") == std::string::npos)
        return false;
    return repartDeLaPorte(m, f, finDuCombat);
}

bool repartDeLaPorte(Manette& m, const std::function<bool()>& f, bool finDuCombat) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    const int zone = p.jeu()->getZone(), morts = h->getMort();
    const bool ok = p.essaie([&](Pilote&, std::string&) {
        f();
        for (int i = 0; finDuCombat && i < 3000 && h->getMort() == morts && h->getVie() <= 0; i++)
            if (!m.image({})) break;
        return h->getMort() != morts && m.attendJeu() && p.jeu()->getZone() == zone && h->getVie() > 0;
    });
    if (ok && m.journal)
        std::fprintf(stderr, "    fell on the way and goes on at (%d, %d), life %d\n", h->getX(), h->getY(), h->getVie());
    return ok;
}

namespace {

// The cursed form keeps the items out of his hands (the menu's cursor does
// not move): each enemy beaten in it lowers its gauge, so enemies his sword
// hurts are fought one by one, nearest first (those of his region, then
// those he can walk to in the zone), until it is gone.
// Well inside the room of enemy e.
But salleDe(int zone, Ennemi* e) {
    But b = dansLaSalle(zone, e->getX() + e->getW() / 2, e->getY() + e->getH() / 2, 12, "the room of an enemy to beat");
    b.vise = {e->getX(), e->getY()};
    return b;
}

// Whether a turret stands in room r: it never falls, and in the cursed form
// (no defence) each of its shots hurts twice as much.
bool tourelleDans(Pilote& p, int zone, const regions::Rect& r) {
    for (Ennemi* k = p.jeu()->getListeEnnemis()->getSuivant(); k; k = k->getSuivant()) {
        const int t = k->getEnnId();
        if (k->getVie() <= 0 || (t != 36 && t != 49 && t != 65)) continue;
        const regions::Rect q = regions::salleDe(zone, k->getX() + k->getW() / 2, k->getY() + k->getH() / 2);
        if (q.g == r.g && q.h == r.h) return true;
    }
    return false;
}

// The hearts lying in his room, taken while his life is not full.
void soigneIci(Manette& m) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    const int zone = p.jeu()->getZone();
    const regions::Rect ici = regions::salleDe(zone, h->getX(), h->getY());
    std::set<Objet*> manques;
    for (int n = 0; n < 6 && h->getVie() < h->getVieMax(); n++) {
        Objet* coeur = nullptr;
        for (Objet* o = p.jeu()->getListeObjets()->getSuivant(); o && !coeur; o = o->getSuivant()) {
            if (o->getVie() == 0 || o->getType() != objCoeur || manques.count(o)) continue;
            const regions::Rect r = regions::salleDe(zone, o->getX(), o->getY());
            if (r.g == ici.g && r.h == ici.h) coeur = o;
        }
        if (!coeur) return;
        if (!m.auMieux([&m, coeur] { return m.ramasse(coeur); })) manques.insert(coeur);
    }
}

// An enemy whose fall lowers the gauge: one his sword hurts, not a master,
// not a switch orb (a blow only turns its blocks).
bool abattable(Ennemi* k) {
    return k->getVie() > 0 && !boss::estBoss(k->getEnnId()) && k->getEnnId() != 20 &&
           k->getEffet(attaqueEpee) == reactionBlesse;
}

// Beats, one by one, the enemies his sword hurts in the rooms no turret
// guards until `assez` says so; with `seLaisse` he does not strike but walks
// into them, to be hurt (and with `jusquAuBout` into a blow that fells him).
// With `salleFaite` the room he stands in counts as cleared from the start: with
// none to beat there, one step out and back brings them again.
bool abatJusque(Manette& m, const std::function<bool()>& assez, bool seLaisse, bool jusquAuBout = false,
                bool salleFaite = false) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    const int zone = p.jeu()->getZone();
    std::set<Ennemi*> manques;
    auto loin = [h](Ennemi* e) { return std::abs(e->getX() - h->getX()) + std::abs(e->getY() - h->getY()); };
    auto salleDeLui = [zone](Ennemi* e) {
        return regions::salleDe(zone, e->getX() + e->getW() / 2, e->getY() + e->getH() / 2);
    };
    // The room last cleared where no turret stands: every room change brings
    // the zone's enemies back, so one step out of it and back gives its
    // enemies to beat again.
    bool aLaRonde = salleFaite;
    regions::Rect ronde = regions::salleDe(zone, h->getX(), h->getY());
    std::function<bool()> tombe;   // the last try that failed only with him fallen
    // Not into the blows of one seen to take all he has left; in his own
    // form, for its hearts, none seen to take a third of it.
    auto abattable = [&m, h, seLaisse, jusquAuBout](Ennemi* k) {
        if (!joueur::abattable(k)) return false;
        if (seLaisse) return jusquAuBout || m.coupDe(k) < h->getVie();
        return h->getVrak() || 3 * m.coupDe(k) <= h->getVie();
    };
    for (int n = 0; n < 80 && !assez() && p.jeu()->getZone() == zone; n++) {
        if (!m.attendJeu()) return false;
        if (!seLaisse) soigneIci(m);
        const regions::Rect ici = regions::salleDe(zone, h->getX(), h->getY());
        const bool sure = !tourelleDans(p, zone, ici);
        Ennemi* e = nullptr;
        for (Ennemi* k : m.cibles(abattable))
            if (!manques.count(k) && (!e || loin(k) < loin(e))) e = k;
        if (e && !sure && !aLaRonde) {
            // Fought here only when no room without a turret has one to beat.
            for (Ennemi* k = p.jeu()->getListeEnnemis()->getSuivant(); k; k = k->getSuivant()) {
                const regions::Rect r = salleDeLui(k);
                if (abattable(k) && !manques.count(k) && !(r.g == ici.g && r.h == ici.h) &&
                    !tourelleDans(p, zone, r)) {
                    Chemin c;
                    if (c.planifie(p, salleDe(zone, k))) {
                        e = nullptr;
                        break;
                    }
                }
            }
        }
        if (!e && aLaRonde && ronde.g == ici.g && ronde.h == ici.h) {
            // One step into the next room and back.
            But dehors;
            dehors.nom = "out of the room and back";
            dehors.ici = [zone, ici](int x, int y) {
                const regions::Rect r = regions::salleDe(zone, x, y);
                return !(r.g == ici.g && r.h == ici.h) && !(r.g == 0 && r.h == 0 && r.d == 0);
            };
            But retour;
            retour.nom = "back into the room";
            retour.ici = [zone, ici](int x, int y) {
                const regions::Rect r = regions::salleDe(zone, x, y);
                return r.g == ici.g && r.h == ici.h && x > r.g + 12 && x + 28 < r.d && y > r.h + 12 && y + 36 < r.b;
            };
            if (!m.auMieux([&m, &dehors, &retour] { return m.va(dehors) && m.va(retour); }, 3)) aLaRonde = false;
            continue;
        }
        if (!e) {
            // None left here: the nearest one of the zone he can walk to, in a
            // room without a turret when there is one.
            size_t pres = 1u << 30;
            for (Ennemi* k = p.jeu()->getListeEnnemis()->getSuivant(); k; k = k->getSuivant()) {
                if (!abattable(k) || manques.count(k)) continue;
                Chemin c;
                if (!c.planifie(p, salleDe(zone, k))) continue;
                const size_t cout = c.pas.size() + (tourelleDans(p, zone, salleDeLui(k)) ? 4000 : 0);
                if (cout < pres) {
                    pres = cout;
                    e = k;
                }
            }
            if (!e && tombe && presseLePas(m, tombe)) {
                // Every way left ended with him fallen: fallen, he stands at
                // the zone's door with his hearts back and the gauge as it was.
                tombe = nullptr;
                manques.clear();
                aLaRonde = false;
                continue;
            }
            if (!e) break;
            const But b = salleDe(zone, e);
            if (!m.auMieux([&m, &b] { return m.va(b); }, 3)) {
                if (m.pourquoi.find("fell") != std::string::npos) tombe = [&m, b] { return m.va(b); };
                manques.insert(e);
                continue;
            }
        }
        const regions::Rect la = salleDeLui(e);
        if (m.journal)
            std::fprintf(stderr, "    %s, gauge %d/%d: enemy %d at (%d, %d), life %d\n",
                         seLaisse ? "to be hurt" : h->getVrak() ? "cursed" : "for hearts", h->getVrakjauge(),
                         h->getVrakmax(), e->getEnnId(), e->getX(), e->getY(), h->getVie());
        if (seLaisse) {
            // Into its blows until one lands (or it is gone).
            const int vie = h->getVie();
            for (int f = 0; f < 600 && h->getVie() >= vie && e->getVie() > 0 && h->getVie() > 0; f++) {
                const std::vector<Rect> coups = boss::attaques(e, 0);
                auto dedans = [coups](int x, int y) {
                    for (const Rect& r : coups)
                        if (r.touche(x, y + 8, 16, 16)) return true;
                    return false;
                };
                if (!m.image(boss::libre(p) ? boss::vers(p, dedans, {}, {e->getX(), e->getY()}) : Touches{})) return false;
            }
            if (h->getVie() <= 0) {
                if (!m.attendJeu()) return false;
                manques.clear();
                aLaRonde = false;
            } else if (h->getVie() >= vie)
                manques.insert(e);
            continue;
        }
        auto bat = [&m, e] { return m.combat([e](Ennemi* k) { return k == e; }, 1500); };
        if (!m.auMieux(bat, 3)) {
            if (m.pourquoi.find("fell") != std::string::npos) tombe = bat;
            manques.insert(e);
            continue;
        }
        if (!tourelleDans(p, zone, la)) {
            aLaRonde = true;
            ronde = la;
        }
    }
    return assez();
}

}  // namespace

bool quitteForme(Manette& m) {
    Joueur* h = m.pilote().heros();
    if (abatJusque(m, [h] { return !h->getVrak(); }, false)) return true;
    m.pourquoi = "the hero cannot leave his cursed form here";
    return false;
}

bool Manette::apaise(int cout, const But* porte) {
    Joueur* h = p.heros();
    if (!h->getVraktaven()) return true;
    const int max = h->getVrakmax();
    if (!h->getVrak() && h->getVrakjauge() + cout >= max) {
        // The fight would fill the gauge, and the form it brings has no
        // defence: he turns now, where he chooses, to empty it by beating
        // enemies before he goes on. What the enemies take from him until
        // then only brings the form sooner, and their hearts are his: he
        // fights them in his own form first, then walks into their blows.
        if (journal)
            std::fprintf(stderr, "    the gauge at %d/%d leaves no room for %d: into the cursed form first (life %d)\n",
                         h->getVrakjauge(), max, cout, h->getVie());
        abatJusque(*this, [h] { return h->getVrak() || h->getVie() + 1 >= h->getVieMax(); }, false);
        if (!h->getVrak() && !abatJusque(*this, [h] { return h->getVrak(); }, true)) {
            pourquoi = "the hero could not be turned into his cursed form here";
            return false;
        }
    }
    if (h->getVrak() && porte) {
        // The form's kills bring hearts and its wounds leave the gauge as it
        // is: it is kept to the last kill, made where the walk to the door
        // costs the least.
        abatJusque(*this, [h] { return !h->getVrak() || h->getVrakjauge() <= 1; }, false);
        return versLaPorte(cout, *porte);
    }
    if (h->getVrak() && !quitteForme(*this)) return false;
    return soigneAvant(cout);
}

// Then hearts from the enemies he beats, while what the fight may cost
// still leaves the gauge short of full.
bool Manette::soigneAvant(int cout) {
    Joueur* h = p.heros();
    const int max = h->getVrakmax();
    abatJusque(*this, [h, cout, max] { return h->getVrak() || h->getVie() + 1 >= h->getVieMax() || h->getVrakjauge() + cout + 2 > max; },
               false);
    if (h->getVrak()) return quitteForme(*this);
    return h->getVie() > 0;
}

bool Manette::rechargeMagie(int besoin) {
    Joueur* h = p.heros();
    besoin = std::min(besoin, h->getMagieMax());
    // Enough on hand or on its way counts, and the jars in reach are taken first.
    auto assez = [this, besoin] { return Gestes(*this).prendMagie(besoin); };
    if (assez()) return true;
    if (journal)
        std::fprintf(stderr, "    magic %d of the %d the fight takes: enemies beaten for their jars (frame %d, at (%d, %d))\n",
                     h->getMagie(), besoin, p.frame(), h->getX(), h->getY());
    // Those of the rooms he came through lie beaten: a step out and back brings them again.
    return abatJusque(*this, assez, false, false, true);
}

bool Manette::versLEntree() {
    Joueur* h = p.heros();
    if (!h->getVrak() || !p.jeu()->isDonjon() || !attendJeu()) return false;
    const int x = h->getX(), y = h->getY();
    if (p.tenues().count(SDLK_BACKSPACE) && !image({})) return false;
    if (!image({SDLK_BACKSPACE}) || !image({}) || !attendJeu()) return false;
    return h->getX() != x || h->getY() != y;
}

// Each way of ending the form and walking into the master's room, in a
// copy: the last kill here, or by the zone's way in (the cursed form goes
// back there at once, or falls and stands there again with his life back
// and the gauge as it was); hearts on the way or none. The one kept leaves
// the fight the most to spend: the life above one and the gauge's room
// below full, the smaller of the two; a fall only when no way without one
// leaves what a master's fight takes.
bool Manette::versLaPorte(int cout, const But& porte) {
    Joueur* h = p.heros();
    const int morts = h->getMort(), debut = p.frame();
    std::string r;
    // Into blows until one fells him, and up again at the way in.
    auto tombe = [this, h, morts] {
        abatJusque(*this, [h, morts] { return h->getMort() > morts; }, true, true);
        for (int f = 0; f < 600 && h->getMort() == morts; f++)
            if (!image({})) return false;
        return h->getMort() > morts && attendJeu();
    };
    const int v = p.meilleur(
        6,
        [&](Pilote&, int i, std::string& raison) -> double {
            const bool chute = i >= 4, entree = !chute && (i & 1), coeurs = chute ? i == 4 : !(i & 2);
            const bool ok = (!entree || versLEntree()) && (!chute || tombe()) &&
                            (!h->getVrak() || quitteForme(*this)) && (!coeurs || soigneAvant(cout)) &&
                            ouvreVers(porte) && va(porte) && h->getMort() == morts + chute && !h->getVrak();
            raison = pourquoi;
            if (journal)
                std::fprintf(stderr, "      into the master's room %s, %s: %s at frame %d, life %d, gauge %d/%d\n",
                             chute ? "fallen first" : entree ? "from the way in" : "from here",
                             coeurs ? "hearts first" : "no hearts", ok ? "there" : pourquoi.c_str(), p.frame(),
                             h->getVie(), h->getVrakjauge(), h->getVrakmax());
            if (!ok) return -1;
            const int marge = std::min(h->getVie() - 1, h->getVrakmax() - 1 - h->getVrakjauge());
            return std::min(marge, cout) * 1000.0 - (chute ? 500 : 0) + h->getVie() - (p.frame() - debut) / 1e6;
        },
        1e300, &r);
    if (v < 0) pourquoi = r.empty() ? "the hero could not come back to the door out of his cursed form" : r;
    return v >= 0;
}

bool Manette::fais(int genre, int a, int b) {
    const But vers = butDe(genre, a, b);
    if (journal) std::fprintf(stderr, "    do: %s (frame %d, life %d)\n", vers.nom.c_str(), p.frame(), p.heros()->getVie());
    gestesFaits++;
    essais[vers.nom]++;
    if (auMieux([&] { return faitGeste(genre, a, b, vers); })) return true;
    presseLePas(*this, [&] { return faitGeste(genre, a, b, vers); });
    return false;
}

bool Manette::explore(const But& cible, int tours) {
    Jeu* j = p.jeu();
    Joueur* h = p.heros();
    Monde* m = p.monde();
    const int zone = j->getZone();
    for (int tour = 0; tour < tours; tour++) {
        if (!attendJeu()) return false;
        if (j->getZone() != zone) {
            pourquoi = "left the zone while looking for the way";
            return false;
        }
        bool vu = false;
        {
            Chemin c;
            vu = c.planifie(p, cible);
        }
        const bool faible = h->getVie() * 2 <= h->getVieMax();
        if (vu && !faible) return true;
        const std::string avant = empreinte();
        auto futile = [&](const std::string& cle) {
            return futiles.count(cle + "@" + avant) != 0 || (essais.count(cle) && essais[cle] >= 4);
        };

        // Everything that may open the way, as goals for one search from here.
        struct Geste {
            std::string cle;
            std::function<bool(int, int)> ici;
            int genre;   // 0 pick up, 1 chest, 2 door, 3 switch, 4 room, 5 a heart, 7 a switch's cover lifted
            int a, b;
        };
        std::vector<Geste> gestes;
        const int d = zone - 15;
        const bool donjon = d >= 0 && d < 14;
        for (Objet* o = j->getListeObjets()->getSuivant(); o; o = o->getSuivant()) {
            if (o->getVie() == 0) continue;
            const int t = o->getType();
            const bool utile = t == objCle || t == objReceptacle || t == objQuartCoeur ||
                               (t == objCoeur && h->getVie() < h->getVieMax()) ||
                               (t >= objRubis1 && t <= objRubis20);
            const std::string cle = "objet " + std::to_string(o->getX()) + " " + std::to_string(o->getY());
            if (!utile || futile(cle)) continue;
            gestes.push_back({cle, prise(o), t == objCoeur ? 5 : 0, o->getX(),
                              o->getY()});
        }
        const int petites = donjon ? h->getCle(d, clePetite) : 0, boss = donjon ? h->getCle(d, cleBoss) : 0;
        for (int c = 0; c < m->getLargeur() / 16; c++)
            for (int r = 0; r < m->getHauteur() / 16; r++) {
                const int t = m->motifValue(16 * c, 16 * r), k = m->contenuValue(16 * c, 16 * r);
                if (t == coffreFerme && k != 0 && k != coffreFerme) {
                    const std::string cle = "coffre " + std::to_string(c) + " " + std::to_string(r);
                    if (!futile(cle))
                        gestes.push_back({cle, [c, r](int x, int y) {
                                              return x >= 16 * c - 4 && x <= 16 * c + 4 && y >= 16 * r + 8 && y < 16 * r + 13;
                                          }, 1, c, r});
                }
                // A switch under what he can lift: lifted off, the switch is one more to press.
                if (donjon && k == niveau::contenuLeve && j->isRamassable(16 * c, 16 * r, h->hasObjet(invGants))) {
                    const std::string cle = "lift " + std::to_string(c) + " " + std::to_string(r);
                    if (!futile(cle)) gestes.push_back({cle, aCoteDe(c, r, cle).ici, 7, c, r});
                }
                if (donjon && (t == niveau::interrupteurLeve)) {
                    const std::string cle = "inter " + std::to_string(c) + " " + std::to_string(r);
                    if (!futile(cle))
                        gestes.push_back({cle, [m, c, r](int x, int y) {
                                              return (x + 8) / 16 == c && (y + 12) / 16 == r;
                                          }, 3, c, r});
                }
                const int porte = donjon ? porteSous(m, 16 * c, 16 * r) : 0;
                if ((porte == 1 && petites > 0) || (porte == 2 && boss > 0)) {
                    const std::string cle = "porte " + std::to_string(c) + " " + std::to_string(r);
                    if (!futile(cle))
                        gestes.push_back({cle, [c, r](int x, int y) {
                                              const int dx[4] = {0, 0, -2, 2}, dy[4] = {-2, 2, 0, 0};
                                              for (int k2 = 0; k2 < 4; k2++)
                                                  if ((x + dx[k2] + 7) / 16 == c && (y + dy[k2] + 16) / 16 == r)
                                                      return true;
                                              return false;
                                          }, 2, c, r});
                }
            }
        // Rooms holding enemies the hero's weapon hurts.
        if (donjon) {
            std::set<std::pair<int, int>> salles;
            const int arme = h->getEpee() ? 0 : 9;
            for (Ennemi* e = j->getListeEnnemis()->getSuivant(); e; e = e->getSuivant()) {
                if (e->getVie() <= 0 || e->getEffet(arme) != 2) continue;
                const regions::Rect r = regions::salleDe(zone, e->getX() + e->getW() / 2, e->getY() + e->getH() / 2);
                salles.insert({r.g, r.h});
            }
            // A beaten master's room whose way on is still shut: walked into, it opens.
            if (const niveau::SalleBoss* s = sortieDue(h, zone))
                if (m->motifValue(s->sondeSortie.x, s->sondeSortie.y) == s->sortieFermee) salles.insert({s->gauche, s->haut});
            for (const auto& s : salles) {
                const std::string cle = "salle " + std::to_string(s.first) + " " + std::to_string(s.second);
                if (futile(cle)) continue;
                const int g = s.first, hh = s.second;
                gestes.push_back({cle, [zone, g, hh](int x, int y) {
                                      const regions::Rect r = regions::salleDe(zone, x, y);
                                      return r.g == g && r.h == hh && x > r.g + 8 && x + 24 < r.d && y > r.h + 8 &&
                                             y + 32 < r.b;
                                  }, 4, g, hh});
            }
        }
        // Low on life: the hearts in reach come first.
        if (h->getVie() * 2 <= h->getVieMax()) {
            std::vector<Geste> coeurs;
            for (const Geste& g : gestes)
                if (g.genre == 5) coeurs.push_back(g);
            if (!coeurs.empty()) {
                But bc;
                bc.ici = [&coeurs](int x, int y) {
                    for (const Geste& g : coeurs)
                        if (g.ici(x, y)) return true;
                    return false;
                };
                Chemin cc;
                if (cc.planifie(p, bc) && cc.pas.size() < 400) gestes = coeurs;
            }
        }
        if (vu && (gestes.empty() || gestes.front().genre != 5 || !faible)) return true;
        if (filtre) {
            std::vector<Geste> gardes;
            for (const Geste& g : gestes)
                if (filtre(g.genre, g.a, g.b)) gardes.push_back(g);
            gestes = gardes;
        }
        if (gestes.empty()) {
            pourquoi = "nothing left to open toward " + cible.nom;
            return false;
        }
        // A fight only when nothing else is left: before the sword above all.
        std::vector<Geste> sansCombat;
        for (const Geste& g : gestes)
            if (g.genre != 4) sansCombat.push_back(g);
        if (!sansCombat.empty() && sansCombat.size() != gestes.size()) {
            But bs;
            bs.ici = [&sansCombat](int x, int y) {
                for (const Geste& g : sansCombat)
                    if (g.ici(x, y)) return true;
                return false;
            };
            Chemin cs;
            if (cs.planifie(p, bs)) gestes = sansCombat;
        }
        But b;
        b.nom = "something to open";
        b.ici = [&gestes](int x, int y) {
            for (const Geste& g : gestes)
                if (g.ici(x, y)) return true;
            return false;
        };
        Chemin c;
        if (!c.planifie(p, b)) {
            pourquoi = "nothing within reach opens the way to " + cible.nom;
            return false;
        }
        const Pos fin = c.pas.back();
        const Geste* g = nullptr;
        for (const Geste& k : gestes)
            if (k.ici(fin.x, fin.y)) {
                g = &k;
                break;
            }
        if (!g) return false;
        const Geste geste = *g;
        But vers;
        vers.nom = geste.cle;
        vers.ici = geste.ici;
        vers.vise = {fin.x, fin.y};
        if (journal)
            std::fprintf(stderr, "    explore: %s toward %s from (%d, %d) (frame %d, life %d)\n", geste.cle.c_str(),
                         cible.nom.c_str(), h->getX(), h->getY(), p.frame(), h->getVie());
        // Tried a few ways in copies of the game; the way that costs least life is kept.
        essais[geste.cle]++;
        gestesFaits++;
        const int v = auMieux([&] { return faitGeste(geste.genre, geste.a, geste.b, vers); }) ? 0 : -1;
        bool fait = v >= 0;
        if (!fait && presseLePas(*this, [&] { return faitGeste(geste.genre, geste.a, geste.b, vers); })) continue;
        if (j->getZone() != zone) {
            pourquoi = "left the zone while opening " + geste.cle;
            return false;
        }
        if (h->getVie() <= 0) {
            pourquoi = "the hero fell while opening " + geste.cle;
            return false;
        }
        if (!fait) {
            futiles.insert(geste.cle + "@" + avant);
            continue;
        }
        if (empreinte() == avant && geste.genre != 0 && geste.genre != 5) futiles.insert(geste.cle + "@" + avant);
    }
    pourquoi = "no way found to " + cible.nom + " after many tries";
    return false;
}

namespace {

// A door of the zone's rows: the wall cells it clears once open, and what opens it.
struct PorteConnue {
    Rect murs;
    enum Genre { petite, boss, salle, autre, fissure, pierre, piquet } genre;
    int a = 0, b = 0;             // the room to clear (salle); the cell the hero reads (petite, boss)
    int torches = -1;             // the torch set that opens it (autre)
    int ic = -1, ir = -1;         // the floor switch that opens it (autre)
};

Rect mursDe(int zone, const niveau::Passage& p) {
    const int bord = zone <= 21 ? 3 : 4;
    if (p.type == niveau::passagePorteH) return {16 * p.c + 8, 16 * p.r - 8 * bord, 16, 32 + 8 * bord};
    return {16 * p.c - 8 * bord, 16 * p.r + 16, 32 + 8 * bord, 16};
}

// A torch door is one only for a hero who carries fire; without it, it is a wall.
bool porteFeu(Joueur* h) { return h->hasObjet(invBaguetteFeu) || h->hasObjet(invLanterne); }

std::vector<PorteConnue> portesDe(int zone, bool feu, bool interrupteurs) {
    std::vector<PorteConnue> v;
    for (const niveau::PorteVerrouillee& p : niveau::portesVerrouillees()) {
        if (p.zone != zone) continue;
        const bool h = p.genre == niveau::Verrou::boss || p.genre == niveau::Verrou::haut || p.genre == niveau::Verrou::bas;
        PorteConnue k;
        k.murs = mursDe(zone, {p.ancre.c, p.ancre.r, h ? niveau::passagePorteH : niveau::passagePorteV});
        k.genre = p.genre == niveau::Verrou::boss ? PorteConnue::boss : PorteConnue::petite;
        const std::vector<niveau::TuileEnPlace> t = niveau::tuilesEnPlace(p);
        if (!t.empty()) k.a = t[0].ou.c, k.b = t[0].ou.r;
        v.push_back(k);
    }
    for (const niveau::FissureNiveau& f : niveau::fissures()) {
        if (f.zone != zone || f.genre == niveau::Fissure::sol) continue;
        const bool h = f.genre == niveau::Fissure::haut || f.genre == niveau::Fissure::bas;
        PorteConnue k;
        k.murs = mursDe(zone, {f.ancre.c, f.ancre.r, h ? niveau::passagePorteH : niveau::passagePorteV});
        k.genre = PorteConnue::fissure;
        const std::vector<niveau::FissureEnPlace> t = niveau::fissuresEnPlace(f);
        if (!t.empty()) k.a = t[0].ou.c, k.b = t[0].ou.r;
        v.push_back(k);
    }
    if (interrupteurs)
        for (const niveau::Interrupteur& i : niveau::interrupteurs())
            for (const niveau::Passage& q : i.passages) {
                if (i.zone != zone || q.type < 0) continue;
                PorteConnue k;
                k.murs = mursDe(zone, q);
                k.genre = PorteConnue::autre;
                k.ic = i.cellule.c;
                k.ir = i.cellule.r;
                v.push_back(k);
            }
    for (const niveau::RegleDePorte& r : niveau::reglesDePortes()) {
        if (r.zone != zone || r.passage.type < 0 || (r.genre == niveau::Ouverture::torches && !feu)) continue;
        PorteConnue k;
        k.murs = mursDe(zone, r.passage);
        k.genre = r.genre == niveau::Ouverture::nettoyee ? PorteConnue::salle : PorteConnue::autre;
        k.a = r.gauche;
        k.b = r.haut;
        if (r.genre == niveau::Ouverture::torches && r.n < (int)niveau::jeuxDeTorches().size()) k.torches = r.n;
        v.push_back(k);
    }
    return v;
}

bool fermee(Monde* m, const Rect& r) {
    for (int x = r.x; x < r.x + r.w; x += 8)
        for (int y = r.y; y < r.y + r.h; y += 8) {
            const int w = m->murValue(x, y);
            if (w != 0 && w != 13 && w != -1 && w != 12) return true;
        }
    return false;
}

}  // namespace

bool Manette::ouvreVers(const But& cible, int tours, int profondeur) {
    Jeu* j = p.jeu();
    Joueur* h = p.heros();
    Monde* m = p.monde();
    const int zone = j->getZone();
    const int d = zone - 15;
    if (profondeur == 0) essais.clear();
    if (d < 0 || d >= 14) return explore(cible, tours);
    std::vector<PorteConnue> portes = portesDe(zone, porteFeu(h), parInterrupteurs);
    // A beaten master's room opens its way on as the hero walks in (again
    // after a fall has set the zone up anew): a room to walk into, with
    // nothing left in it to fight.
    if (const niveau::SalleBoss* s = sortieDue(h, zone))
        for (const niveau::Passage& q : s->sorties)
            if (q.type >= 0) portes.push_back({mursDe(zone, q), PorteConnue::salle, s->gauche, s->haut});
    // What the hero can lift stands in the way like a door he opens himself;
    // so does a peg, with the hammer.
    {
        const int gants = h->hasObjet(invGants);
        const bool marteau = h->hasObjet(invMarteau) != 0;
        for (int c = 0; c < m->getLargeur() / 16; c++)
            for (int r = 0; r < m->getHauteur() / 16; r++) {
                if (m->murValue(16 * c, 16 * r) == 0) continue;
                PorteConnue k;
                if (j->isRamassable(16 * c, 16 * r, gants)) k.genre = PorteConnue::pierre;
                else if (marteau && Jeu::estPiquet(m->motifValue(16 * c, 16 * r))) k.genre = PorteConnue::piquet;
                else continue;
                k.murs = {16 * c, 16 * r, 16, 16};
                k.a = c;
                k.b = r;
                portes.push_back(k);
            }
    }
    for (int tour = 0; tour < tours; tour++) {
        if (!attendJeu()) return false;
        if (j->getZone() != zone) {
            pourquoi = "left the zone while looking for the way";
            return false;
        }
        Chemin c;
        if (c.planifie(p, cible)) {
            // Low on life, a heart first when one lies in reach.
            if (h->getVie() * 2 > h->getVieMax()) return true;
            But bc;
            for (Objet* o = j->getListeObjets()->getSuivant(); o; o = o->getSuivant())
                if (o->getVie() != 0 && o->getType() == objCoeur) bc.ici = nullptr;
            filtre = [](int genre, int, int) { return genre == 5; };
            const int avant = gestesFaits;
            explore(cible, 1);
            filtre = nullptr;
            if (gestesFaits == avant) return true;
            continue;
        }
        // A torch still out that he can walk up to, as the lit ones stay lit.
        auto torcheAPortee = [this, m](const niveau::Point& t) {
            if (m->motifValue(t.x, t.y) != niveau::torcheEteinte) return false;
            Chemin ct;
            return ct.planifie(p, aCoteDe(t.x / 16, t.y / 16, "a torch"));
        };
        auto torchesAPortee = [&torcheAPortee](const PorteConnue& k) {
            for (const niveau::Point& t : niveau::jeuxDeTorches()[k.torches].points)
                if (torcheAPortee(t)) return true;
            return false;
        };
        // The way as if the closed doors were open: the first one on it is the one to open.
        But relache = cible;
        const PorteConnue* premiere = nullptr;
        std::set<const PorteConnue*> murees;   // doors of rooms to clear he cannot get into from here
        for (int essai = 0; essai < 8; essai++) {
            relache.portes.clear();
            for (const PorteConnue& k : portes)
                if (fermee(m, k.murs) && !murees.count(&k)) relache.portes.push_back(k.murs);
            premiere = nullptr;
            if (!c.planifie(p, relache)) break;
            for (const Pos& q : c.pas) {
                for (const PorteConnue& k : portes)
                    if (!murees.count(&k) && k.murs.touche(q.x, q.y + 8, 16, 16) && fermee(m, k.murs)) {
                        premiere = &k;
                        break;
                    }
                if (premiere) break;
            }
            if (premiere && premiere->torches >= 0) {
                // A torch door whose torches he cannot get at from here is a wall for now.
                if (torchesAPortee(*premiere)) break;
                murees.insert(premiere);
                continue;
            }
            if (premiere && premiere->ic >= 0) {
                // So is a switch's doorway whose switch (or what covers it) he cannot get to.
                Chemin ci;
                if (ci.planifie(p, butDe(3, premiere->ic, premiere->ir)) ||
                    ci.planifie(p, aCoteDe(premiere->ic, premiere->ir, "a switch's cover")))
                    break;
                murees.insert(premiere);
                continue;
            }
            if (premiere && premiere->genre == PorteConnue::fissure) {
                // A crack is blown from the side its face is on: from the other, a wall.
                Chemin cf;
                if (cf.planifie(p, butDe(6, premiere->a, premiere->b))) break;
                murees.insert(premiere);
                continue;
            }
            if (!premiere || premiere->genre != PorteConnue::salle) break;
            // Its room must be reached first, with the doors open as they are.
            const int g = premiere->a, hh = premiere->b;
            But dans;
            dans.ici = [zone, g, hh](int x, int y) {
                const regions::Rect r = regions::salleDe(zone, x, y);
                return r.g == g && r.h == hh;
            };
            Chemin cd;
            if (cd.planifie(p, dans)) break;
            murees.insert(premiere);
        }
        const int avant = gestesFaits;
        if (premiere) {
            const PorteConnue k = *premiere;
            if (journal)
                std::fprintf(stderr, "    the way to %s goes through a door (%d, %d) of kind %d\n", cible.nom.c_str(),
                             k.murs.x, k.murs.y, (int)k.genre);
            if (k.genre == PorteConnue::pierre || k.genre == PorteConnue::piquet) {
                // Lifted and thrown aside, then on at once: the room reset puts it back.
                // A peg is driven into the floor with the hammer.
                const int c = k.a, r = k.b;
                const bool pierre = k.genre == PorteConnue::pierre;
                const std::string nom = (pierre ? "lift " : "drive ") + std::to_string(c) + " " + std::to_string(r);
                if (!essais.count(nom) || essais[nom] < 3) {
                    essais[nom]++;
                    gestesFaits++;
                    if (journal) std::fprintf(stderr, "    do: %s (frame %d, life %d)\n", nom.c_str(), p.frame(), h->getVie());
                    // The hammer is chosen while the menu still answers him (not in
                    // the cursed form), before the walk to the peg meets the shooters.
                    if (!pierre && !h->getVrak()) Gestes(*this).choisit(slotMarteau);
                    if (!pierre && h->getVrak()) quitteForme(*this);
                    auMieux([this, c, r, pierre] { return pierre ? Gestes(*this).ecarte(c, r) : Gestes(*this).enfonce(c, r); });
                    continue;
                }
            }
            if (k.torches >= 0) {
                // A torch door: its torches still out lit one at a time, the way planned again after each.
                bool allume = false;
                for (const niveau::Point& t : niveau::jeuxDeTorches()[k.torches].points) {
                    const int c = t.x / 16, r = t.y / 16;
                    const std::string nom = "light " + std::to_string(c) + " " + std::to_string(r);
                    if ((essais.count(nom) && essais[nom] >= 3) || !torcheAPortee(t)) continue;
                    essais[nom]++;
                    gestesFaits++;
                    if (journal) std::fprintf(stderr, "    do: %s (frame %d, life %d)\n", nom.c_str(), p.frame(), h->getVie());
                    auMieux([this, c, r] { return Gestes(*this).allume(c, r); });
                    allume = true;
                    break;
                }
                if (allume) continue;
            }
            if (k.ic >= 0) {
                // A switch's doorway: the switch pressed, once what covers it is lifted.
                const int c = k.ic, r = k.ir;
                const bool cache = m->contenuValue(16 * c, 16 * r) == niveau::contenuLeve;
                const std::string nom = (cache ? "lift " : "switch ") + std::to_string(c) + " " + std::to_string(r);
                if (!essais.count(nom) || essais[nom] < 3) {
                    essais[nom]++;
                    if (cache) {
                        gestesFaits++;
                        if (journal) std::fprintf(stderr, "    do: lift %d %d (frame %d, life %d)\n", c, r, p.frame(), h->getVie());
                        auMieux([this, c, r] { return Gestes(*this).ecarte(c, r); });
                    } else {
                        fais(3, c, r);
                    }
                    continue;
                }
            }
            const bool cle = k.genre == PorteConnue::petite ? h->getCle(d, clePetite) > 0
                           : k.genre == PorteConnue::boss   ? h->getCle(d, cleBoss) > 0
                           : k.genre == PorteConnue::fissure ? h->hasObjet(invBombes) && h->getBombe() > 0
                                                            : false;
            if (cle || k.genre == PorteConnue::salle) {
                // That door itself: opened with a key or a bomb, or its room cleared.
                const int genre = k.genre == PorteConnue::salle ? 4 : k.genre == PorteConnue::fissure ? 6 : 2;
                Chemin cd;
                const std::string nom = butDe(genre, k.a, k.b).nom;
                if ((!essais.count(nom) || essais[nom] < 4) && cd.planifie(p, butDe(genre, k.a, k.b))) {
                    fais(genre, k.a, k.b);
                    continue;
                }
            }
            // No key yet: the nearest place that gives one (a key chest, a key
            // lying, a room whose fight wins one), opened the same way.
            if (!cle && k.genre != PorteConnue::salle && profondeur < 3) {
                struct Source {
                    But but;
                    int genre, a, b;
                };
                std::vector<Source> sources;
                const bool boss = k.genre == PorteConnue::boss;
                for (int c = 0; c < m->getLargeur() / 16; c++)
                    for (int r = 0; r < m->getHauteur() / 16; r++) {
                        if (m->motifValue(16 * c, 16 * r) != coffreFerme) continue;
                        const int contenu = m->contenuValue(16 * c, 16 * r);
                        if (contenu != (boss ? 134 : 135)) continue;
                        But bc;
                        bc.nom = "the key chest (" + std::to_string(c) + ", " + std::to_string(r) + ")";
                        bc.vise = {16 * c, 16 * r + 8};
                        bc.ici = [c, r](int x, int y) { return x >= 16 * c - 4 && x <= 16 * c + 4 && y >= 16 * r + 8 && y < 16 * r + 13; };
                        sources.push_back({bc, 1, c, r});
                    }
                if (!boss) {
                    // A captive of the road whose word hands a key, while he has not yet.
                    const carto::Etat tenu = carto::Etat::de(h);
                    for (const carto::Etape& e : carto::route()) {
                        if (e.zone != zone || e.action != carto::Action::parler || e.texte != coffres::textePetiteCle ||
                            std::all_of(e.gains.begin(), e.gains.end(), [&tenu](const carto::Borne& g) { return tenu.tient(g); }))
                            continue;
                        for (Pnj* q = j->getListePnjs()->getSuivant(); q; q = q->getSuivant()) {
                            if (q->getId() != e.id || q->getVie() <= 0) continue;
                            But bp = aCoteDe((q->getX() + 8) / 16, (q->getY() + 16) / 16, "");
                            bp.nom = "person " + std::to_string(e.id) + ", whose word hands a key";
                            sources.push_back({bp, 8, e.id, 0});
                            break;
                        }
                    }
                    for (Objet* o = j->getListeObjets()->getSuivant(); o; o = o->getSuivant()) {
                        if (o->getVie() == 0 || o->getType() != objCle) continue;
                        But bo;
                        bo.nom = "the key lying at (" + std::to_string(o->getX()) + ", " + std::to_string(o->getY()) + ")";
                        bo.vise = {o->getX(), o->getY()};
                        bo.ici = prise(o);
                        sources.push_back({bo, 0, o->getX(), o->getY()});
                    }
                    for (int g = 0; g < m->getLargeur(); g += 320)
                        for (int hh = 0; hh < m->getHauteur(); hh += 240) {
                            int ligne = 0, n = 0;
                            if (!Jeu::salleCle(zone, g, hh, ligne, n) || h->getCoffre(ligne, n)) continue;
                            But bs;
                            bs.nom = "the room (" + std::to_string(g) + ", " + std::to_string(hh) + ") whose fight wins a key";
                            bs.vise = {g + 160, hh + 120};
                            bs.ici = [zone, g, hh](int x, int y) {
                                const regions::Rect r = regions::salleDe(zone, x, y);
                                return r.g == g && r.h == hh && x > r.g + 8 && x + 24 < r.d && y > r.h + 8 && y + 32 < r.b;
                            };
                            sources.push_back({bs, 4, g, hh});
                        }
                }
                // The nearest by the way with every door open.
                int mieux = -1, prixMieux = 1 << 30;
                for (size_t i = 0; i < sources.size(); i++) {
                    if (essais.count(sources[i].but.nom) && essais[sources[i].but.nom] >= 3) continue;
                    // Every door open but this one: a key behind it opens nothing.
                    But rb = sources[i].but;
                    for (const Rect& r : relache.portes)
                        if (r.x != k.murs.x || r.y != k.murs.y || r.w != k.murs.w || r.h != k.murs.h) rb.portes.push_back(r);
                    Chemin cs;
                    if (!cs.planifie(p, rb)) continue;
                    if ((int)cs.pas.size() < prixMieux) {
                        prixMieux = (int)cs.pas.size();
                        mieux = (int)i;
                    }
                }
                if (mieux >= 0) {
                    const Source src = sources[mieux];
                    essais[src.but.nom]++;
                    if (journal) std::fprintf(stderr, "    a key is wanted: toward %s\n", src.but.nom.c_str());
                    // The way there first, then the deed itself.
                    if (ouvreVers(src.but, 40, profondeur + 1)) fais(src.genre, src.a, src.b);
                    if (j->getZone() != zone) return false;
                    continue;
                }
            }
            filtre = [](int genre, int, int) { return genre != 2; };
            explore(cible, 1);
            filtre = nullptr;
            if (gestesFaits != avant) continue;
        }
        // Nothing named on the way: whatever may help, doors included.
        if (explore(cible, 1)) return true;
        if (gestesFaits == avant) return false;
    }
    pourquoi = "no way found to " + cible.nom + " after many tries";
    return false;
}

}  // namespace joueur
