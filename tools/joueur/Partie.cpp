#include "Partie.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <utility>

#include "Jeu.h"
#include "Ennemi.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Objet.h"
#include "Pnj.h"
#include "Arene.h"
#include "Boss.h"
#include "Dehors.h"
#include "Gestes.h"
#include "Parcours.h"
#include "level/Regions.h"
#include "level/SallesBoss.h"
#include "Monde.h"
#include "Route.h"
#include "Sorties.h"

namespace joueur {

namespace {

// The places of another zone found to be pockets: the ways out of zone
// `first` that set the hero down at one of them lead nowhere but back into
// `first` (keyed by the two zones).
std::map<std::pair<int, int>, std::vector<Pos>> poches;

// The way out of the zone toward `zone`, and the walk there.
But butVersZone(Manette& m, int zone) {
    But b;
    b.versZone = zone;
    const auto poche = poches.find({m.pilote().jeu()->getZone(), zone});
    if (poche != poches.end()) b.pochesEvitees = poche->second;
    b.nom = "zone " + std::to_string(zone);
    return b;
}

bool versZone(Manette& m, int zone) {
    const But b = butVersZone(m, zone);
    Chemin c;
    if (!c.planifie(m.pilote(), b) && !ouvreDehors(m, b) && !m.ouvreVers(b)) return false;
    return m.auMieux([&m, &b] { return m.va(b); });
}

// Frames with nothing held until f holds (texts read on meanwhile).
bool attendQue(Manette& m, const std::function<bool()>& f, int max) {
    for (int i = 0; i < max; i++) {
        if (f()) return m.attendJeu();
        if (!m.image({})) return false;
    }
    m.pourquoi = "waited in vain";
    return false;
}

// Whether the hero holds all that a row says its deed gives.
bool tient(Pilote& p, const std::vector<carto::Borne>& gains) {
    const carto::Etat e = carto::Etat::de(p.heros());
    for (const carto::Borne& b : gains)
        if (!e.tient(b)) return false;
    return true;
}

// The zones to go through from here to `zone`, by the ways out the rules
// know (the player knows his world), fewest first; the gates he cannot pass
// yet are left out, and so are the ways `fermes` holds (from, to).
std::vector<int> zonesVers(Pilote& p, int depuis, int zone, const std::set<std::pair<int, int>>& fermes = {}) {
    const sorties::Fiche f = ficheDe(p.heros());
    std::map<int, int> avant;
    std::deque<int> file{depuis};
    avant[depuis] = -1;
    while (!file.empty()) {
        const int z = file.front();
        file.pop_front();
        if (z == zone) break;
        const sorties::Plage pl = sorties::plage(z);
        for (int i = pl.debut; i < pl.fin; i++) {
            const sorties::Sortie& s = sorties::table()[i];
            if (s.cible <= 0 || s.cible == z || avant.count(s.cible) || !sorties::ouverte(s.porte, f) ||
                fermes.count({z, s.cible}))
                continue;
            avant[s.cible] = z;
            file.push_back(s.cible);
        }
    }
    std::vector<int> v;
    if (!avant.count(zone)) return v;
    for (int z = zone; z != depuis; z = avant[z]) v.insert(v.begin(), z);
    return v;
}

// The cursed form the anger gauge brought (villages turn it away) left as
// the game lets him: each enemy beaten in it lowers the gauge.
bool apaise(Manette& m) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    for (int tour = 0; tour < 30 && h->getVrak() && h->hasObjet(invMasque) < 2; tour++) {
        if (!m.attendJeu()) return false;
        if (!m.cibles().empty()) {
            // Over once the form is gone: the enemies a land brings back would keep it going.
            if (!m.auMieux([&m, h] { return m.combat([h](Ennemi*) { return h->getVrak(); }, 3000); })) return false;
            continue;
        }
        // No enemy here: into the next zone with a way out, and back.
        const sorties::Plage pl = sorties::plage(p.jeu()->getZone());
        int vers = 0;
        for (int i = pl.debut; i < pl.fin && !vers; i++) {
            const sorties::Sortie& s = sorties::table()[i];
            if (s.cible > 0 && s.cible != p.jeu()->getZone() && s.cible <= 14 && sorties::ouverte(s.porte, ficheDe(h)))
                vers = s.cible;
        }
        if (!vers || !versZone(m, vers)) {
            m.pourquoi = "the hero cannot leave his cursed form: no enemy to beat near zone " + std::to_string(p.jeu()->getZone());
            return false;
        }
    }
    return !h->getVrak() || h->hasObjet(invMasque) >= 2;
}

bool village(int zone) { return zone == 3 || zone == 7 || zone == 13 || (zone >= 46 && zone <= 60) || (zone >= 67 && zone <= 70); }

// The places of the live zone where the ways out of zone `depuis` set the
// hero down and that he can walk to from where he stands.
std::vector<Pos> pocheDe(Pilote& p, int depuis) {
    const int ici = p.jeu()->getZone();
    Joueur* h = p.heros();
    std::vector<Pos> v;
    const sorties::Plage pl = sorties::plage(depuis);
    for (int i = pl.debut; i < pl.fin; i++) {
        const sorties::Sortie& s = sorties::table()[i];
        if (s.cible != ici || s.genre == sorties::Genre::bord || (s.options & sorties::relatif)) continue;
        const int x = s.a, y = s.b;
        But b;
        b.vise = {x, y};
        b.ici = [x, y](int hx, int hy) { return std::abs(hx - x) <= 2 && std::abs(hy - y) <= 2; };
        Chemin c;
        if ((std::abs(h->getX() - x) <= 2 && std::abs(h->getY() - y) <= 2) || c.planifie(p, b)) v.push_back({x, y});
    }
    return v;
}

// Whether, from where he stands, another way on to `zone` than the one that
// fell (`tombee`) and than back into `depuis` starts at a way out of the live
// zone he can walk to: then the places he was set down at are no pocket.
bool autreIssue(Pilote& p, int depuis, int tombee, int zone, std::set<std::pair<int, int>> fermes) {
    const int ici = p.jeu()->getZone();
    fermes.insert({ici, tombee});
    fermes.insert({ici, depuis});
    for (int n = 0; n < 8; n++) {
        const std::vector<int> v = zonesVers(p, ici, zone, fermes);
        if (v.empty()) return false;
        But b;
        b.versZone = v.front();
        Chemin c;
        if (c.planifie(p, b)) return true;
        fermes.insert({ici, v.front()});
    }
    return false;
}

}  // namespace

// A way out the rules know but the land does not let him reach (a shore
// walled off, a cliff) is left, and another way is looked for.
bool rejoins(Manette& m, int zone) {
    Pilote& p = m.pilote();
    // The cursed form has no defence: the lands' strong enemies take him at
    // a blow, so he leaves it here before he sets out, where he can.
    Joueur* h = p.heros();
    if (p.jeu()->getZone() != zone && h->getVrak() && h->getVraktaven() && h->hasObjet(invMasque) < 2 &&
        !quitteForme(m))
        m.pourquoi.clear();
    int precedente = 0;   // the zone he came from on the way
    std::set<std::pair<int, int>> fermes;
    std::string raison;
    for (int n = 0; n < 30 && p.jeu()->getZone() != zone; n++) {
        const int ici = p.jeu()->getZone();
        const std::vector<int> v = zonesVers(p, ici, zone, fermes);
        if (v.empty()) {
            m.pourquoi = "no way known from zone " + std::to_string(ici) + " to zone " + std::to_string(zone);
            if (!raison.empty()) m.pourquoi += " (" + raison + ")";
            return false;
        }
        if (village(v.front()) && p.heros()->getVrak() && !apaise(m)) return false;
        if (!versZone(m, v.front())) {
            if (p.jeu()->getZone() != ici) {   // led elsewhere: planned again from there
                precedente = ici;
                continue;
            }
            // Every way fell: he goes on from where he came into the zone, his hearts back.
            const But b = butVersZone(m, v.front());
            if (presseLePas(m, [&m, &b] { return m.va(b); })) continue;
            // Set down in a pocket that leads only back where he came from (a
            // temple's courtyard): its places are left out of the ways from
            // that zone, and back he goes to take another.
            if (precedente && !poches.count({precedente, ici}) && !autreIssue(p, precedente, v.front(), zone, fermes)) {
                const std::vector<Pos> poche = pocheDe(p, precedente);
                if (!poche.empty()) {
                    poches[{precedente, ici}] = poche;
                    if (m.journal)
                        std::fprintf(stderr, "      zone %d: %zu places reached from zone %d lead nowhere; back\n", ici,
                                     poche.size(), precedente);
                    const int retour = precedente;
                    if (!versZone(m, retour)) return false;
                    m.pourquoi.clear();
                    precedente = ici;
                    continue;
                }
            }
            raison = m.pourquoi;
            fermes.insert({ici, v.front()});
            continue;
        }
        precedente = ici;
    }
    return p.jeu()->getZone() == zone;
}

// Opens the chest of cell (c, r) in `zone`, opening the way there first.
bool ouvreCoffre(Manette& m, int zone, int c, int r, bool stations) {
    if (!rejoins(m, zone)) return false;
    But b;
    b.nom = "the chest (" + std::to_string(c) + ", " + std::to_string(r) + ")";
    b.vise = {16 * c, 16 * r + 8};
    b.ici = [c, r](int x, int y) { return x >= 16 * c - 4 && x <= 16 * c + 4 && y >= 16 * r + 8 && y < 16 * r + 13; };
    Monde* monde = m.pilote().monde();
    auto ouvert = [monde, c, r] { return monde->motifValue(16 * c, 16 * r) != 303; };
    if (stations) parcourt(m, b);
    if (!m.ouvreVers(b)) return ouvert();
    return ouvert() || m.auMieux([&m, c, r] { return m.coffre(c, r); });
}

namespace {

// The hearts lying in reach of the zone taken until his life is full; none
// in room `horsDe` when given (a master's own, where he would wake it and
// meet it wherever the heart lies), none further than `loin` steps of the walk.
void soigneHors(Manette& m, const regions::Rect* horsDe, size_t loin = 1u << 30) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    const int zone = p.jeu()->getZone();
    for (int n = 0; n < 10 && h->getVie() < h->getVieMax(); n++) {
        Objet* coeur = nullptr;
        size_t pres = 1u << 30;
        for (Objet* o = p.jeu()->getListeObjets()->getSuivant(); o; o = o->getSuivant()) {
            if (o->getVie() == 0 || o->getType() != objCoeur) continue;
            const regions::Rect r = regions::salleDe(zone, o->getX(), o->getY());
            if (horsDe && r.g == horsDe->g && r.h == horsDe->h) continue;
            But b;
            const int ox = o->getX(), oy = o->getY(), ow = o->getW(), oh = o->getH();
            b.ici = [ox, oy, ow, oh](int x, int y) { return x < ox + ow - 2 && ox + 2 < x + 16 && y + 8 < oy + oh - 2 && oy + 2 < y + 20; };
            Chemin c;
            if (c.planifie(p, b) && c.pas.size() < pres && c.pas.size() <= loin) {
                pres = c.pas.size();
                coeur = o;
            }
        }
        if (!coeur || !m.auMieux([&m, coeur] { return m.ramasse(coeur); })) return;
    }
}

// Beats enemy `id` placed at (x, y) of `zone` with the enemies of its room,
// and takes what they leave there.
bool vaincs(Manette& m, int zone, int id, int x, int y) {
    if (!rejoins(m, zone)) return false;
    const regions::Rect salle = regions::salleDe(zone, x, y);
    But b;
    b.nom = "the room of enemy " + std::to_string(id);
    b.vise = {x, y};
    b.ici = [zone, salle](int hx, int hy) {
        const regions::Rect r = regions::salleDe(zone, hx, hy);
        return r.g == salle.g && r.h == salle.h && hx > r.g + 12 && hx + 28 < r.d && hy > r.h + 12 && hy + 36 < r.b;
    };
    // A master met neither in the zone's boss room nor through its door (a
    // teleporter leads to him) is met from his arena, the place before the way there.
    const niveau::SalleBoss* sb = niveau::salleBoss(zone);
    const Arene* a = boss::estBoss(id) ? areneDe(id) : nullptr;
    if (a && a->zone == zone && !(sb && ((sb->gauche == salle.g && sb->haut == salle.h) || a->x == sb->porte.x + 8))) {
        But ba;
        ba.nom = std::string("before ") + a->nom;
        ba.vise = {a->x, a->y};
        const int ax = a->x, ay = a->y;
        ba.ici = [ax, ay](int hx, int hy) { return std::abs(hx - ax) <= 4 && std::abs(hy - ay) <= 4; };
        parcourt(m, ba);
        // The way there may lie through a floor switch's doorway (the Destiny
        // Tower's big key does).
        auto ouvre = [&m, &ba] {
            const bool avant = m.parInterrupteurs;
            m.parInterrupteurs = true;
            const bool la = m.ouvreVers(ba);
            m.parInterrupteurs = avant;
            return la;
        };
        if (!ouvre()) return false;
        auto bat = [&m, &ba, id] {
            return m.auMieux([&m, &ba] { return m.va(ba); }) && m.auMieux([&m, id] { return vaincBoss(m, id); }, 3);
        };
        // Every way of the villain's fight lost (come with too little life
        // after the long way through the tower to its boss key; or the
        // cursed form's stage, which no defence makes short, gone against
        // him), he falls in it and comes back from the zone's door with his
        // hearts back, and meets him again as he comes this time: a few times.
        auto perd = [&m, &ba] { return m.va(ba) && boss::vaincFinal(m, false); };
        bool gagne = bat();
        for (int fois = 0; !gagne && id == 50 && fois < 3; fois++) {
            if (!repartDeLaPorte(m, perd, true) || !ouvre()) return false;
            gagne = bat();
        }
        if (!gagne) return false;
        // The villain's relic ends the game: play does not go on after it.
        return m.pilote().mode() == modeFin || m.attendJeu();
    }
    // The hearts close by first: the way to the master may be long.
    soigneHors(m, &salle, 300);
    // The dungeon's own deeds on the way first (water to freeze), then the explorer's.
    parcourt(m, b);
    if (!m.ouvreVers(b)) return false;
    // A master's blow (six life) must not fill the gauge of a hero who carries the curse.
    if (boss::estBoss(id) && m.pilote().heros()->getVraktaven() && !(m.apaise(8, &b) && m.ouvreVers(b))) return false;
    auto dansSalle = [zone, salle](Ennemi* e) {
        const regions::Rect r = regions::salleDe(zone, e->getX() + e->getW() / 2, e->getY() + e->getH() / 2);
        return r.g == salle.g && r.h == salle.h;
    };
    // Far hearts cost such a hero more gauge on the way than they give life.
    soigneHors(m, &salle, m.pilote().heros()->getVraktaven() ? 300 : 1u << 30);
    // The plain fight with every enemy of the room; a master is fought the
    // way its own skill knows too, and the way that leaves the hero the
    // more life is kept (the plain one at once when it keeps half of it);
    // one that only its skill can end is fought that way alone.
    auto simple = [&m, &b, dansSalle] { return m.auMieux([&m, &b, dansSalle] { return m.va(b) && m.combat(dansSalle, 20000, true); }); };
    auto art = [&m, id] { return m.auMieux([&m, id] { return vaincBoss(m, id); }, 3); };
    const bool gagne = boss::parSonArt(id) ? art()
                       : boss::estBoss(id) ? boss::auMieux(m, 2, [&simple, &art](int i) { return i == 0 ? simple() : art(); })
                                           : simple();
    if (!gagne) {
        // Every way fell: fallen, he comes back from the zone's door with his hearts back, once.
        static int encore = 0;
        if (encore > 0 ||
            !presseLePas(m, [&m, &b, dansSalle] { return m.va(b) && m.combat(dansSalle, 20000, true); }, true))
            return false;
        encore++;
        const bool ok = vaincs(m, zone, id, x, y);
        encore--;
        return ok;
    }
    // What falls: a heart container, a key (one fallen under his feet is
    // taken only by a step onto it).
    return m.auMieux([&m] { return boss::prendRecompense(m); }) && m.attendJeu();
}

}  // namespace

// Takes the item of kind `type` lying nearest (x, y) in `zone`.
bool prends(Manette& m, int zone, int type, int x, int y) {
    if (!rejoins(m, zone)) return false;
    Pilote& p = m.pilote();
    Objet* o = nullptr;
    for (Objet* k = p.jeu()->getListeObjets()->getSuivant(); k; k = k->getSuivant())
        if (k->getVie() != 0 && k->getType() == type &&
            (!o || std::abs(k->getX() - x) + std::abs(k->getY() - y) < std::abs(o->getX() - x) + std::abs(o->getY() - y)))
            o = k;
    if (!o) {
        m.pourquoi = "no item of kind " + std::to_string(type) + " lies in zone " + std::to_string(zone);
        return false;
    }
    But b;
    b.nom = "the item of kind " + std::to_string(type);
    b.vise = {o->getX(), o->getY()};
    // Its box, not o: the game frees o the moment he takes it.
    const int ox = o->getX(), oy = o->getY(), ow = o->getW(), oh = o->getH();
    b.ici = [ox, oy, ow, oh](int hx, int hy) {
        return hx < ox + ow - 2 && ox + 2 < hx + 16 && hy + 8 < oy + oh - 2 && oy + 2 < hy + 20;
    };
    return m.ouvreVers(b) && m.auMieux([&m, o] { return m.ramasse(o); });
}

// Stands at (x, y) of `zone` and waits for what the arrival starts to end.
bool arrive(Manette& m, const carto::Etape& e) {
    // A way from here into that zone that sets him down by the place (the
    // stairs up out of a cave rather than its mouth) is the one taken.
    Pilote& p0 = m.pilote();
    if (p0.jeu()->getZone() != e.zone) {
        But b;
        b.nom = "zone " + std::to_string(e.zone) + " by (" + std::to_string(e.x) + ", " + std::to_string(e.y) + ")";
        b.versZone = e.zone;
        b.arrivee = {e.x, e.y};
        // Seen at once, or once the people stepping aside have walked off it.
        bool voit = false;
        for (const sorties::Sortie& s : sorties::table())
            voit = voit || (s.zone == p0.jeu()->getZone() && s.cible == e.zone && std::abs(s.a - e.x) <= 16 &&
                            std::abs(s.b - e.y) <= 16);
        if (voit && !m.auMieux([&m, &b] { return Gestes(m).passe(b, 600); })) return false;
    }
    if (!rejoins(m, e.zone)) return false;
    Pilote& p = m.pilote();
    But b;
    b.nom = "(" + std::to_string(e.x) + ", " + std::to_string(e.y) + ")";
    b.vise = {e.x, e.y};
    const int x = e.x, y = e.y;
    b.ici = [x, y](int hx, int hy) { return std::abs(hx - x) < 16 && std::abs(hy - y) < 16; };
    Chemin c;
    if (!(std::abs(p.heros()->getX() - x) < 16 && std::abs(p.heros()->getY() - y) < 16) && c.planifie(p, b) &&
        !m.auMieux([&m, &b] { return m.va(b); }))
        return false;
    return attendQue(m, [&p, &e] { return tient(p, e.gains); }, 4000);
}

// Reads the sign of cell (c, r) from below it.
bool litPanneau(Manette& m, int zone, int c, int r) {
    if (!rejoins(m, zone)) return false;
    But b;
    b.nom = "the sign (" + std::to_string(c) + ", " + std::to_string(r) + ")";
    b.vise = {16 * c, 16 * r + 8};
    b.ici = [c, r](int x, int y) { return x >= 16 * c - 4 && x <= 16 * c + 4 && y >= 16 * r + 8 && y < 16 * r + 13; };
    // A dungeon's stones stand among the room's enemies: beaten first, rather
    // than walked among while he reads.
    const bool donjon = zone >= 15 && zone <= 28;
    return m.ouvreVers(b) && m.auMieux([&m, &b, donjon] {
               return m.va(b) && (!donjon || m.cibles().empty() || (m.combat(nullptr, 20000) && m.va(b))) &&
                      m.lit(nord);
           });
}

// Takes the form the deed asks with the mask's key (the mask at its last
// level changes it at will); false when that form cannot be had.
bool prendForme(Manette& m, bool maudit) {
    Joueur* h = m.pilote().heros();
    for (int essai = 0; essai < 3 && h->getVrak() != maudit; essai++) {
        if (h->hasObjet(invMasque) < 2 || !m.attendJeu()) break;
        if (!m.image({SDLK_o}) || !m.image({})) return false;
        for (int f = 0; f < 200 && h->getVrak() != maudit; f++)
            if (!m.image({})) return false;
    }
    if (h->getVrak() == maudit) return m.attendJeu();
    m.pourquoi = maudit ? "the cursed form could not be taken" : "the cursed form could not be left";
    return false;
}

namespace {

// The shops' counters of the big vial (a quarter of the gauge), read from
// below their cell and paid.
struct Comptoir {
    int zone, c, r;
};
const Comptoir comptoirs[] = {{50, 11, 6}, {59, 11, 6}, {65, 11, 6}, {69, 9, 6}};
const int prixFiole = 25;

// Wenmar's twins are worn down by the rods alone: the fight wants a full
// gauge, more than the jars of the way leave him after Ossith's master.
int magieVoulue(int zone) { return zone == 25 ? 32 : 0; }

}  // namespace

bool acheteMagie(Manette& m, int besoin) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    besoin = std::min(besoin, h->getMagieMax());
    const Comptoir* la = nullptr;
    size_t loin = 1u << 30;
    for (const Comptoir& c : comptoirs) {
        const int ici = p.jeu()->getZone();
        const std::vector<int> v = zonesVers(p, ici, c.zone);
        const size_t n = ici == c.zone ? 0 : v.empty() ? 1u << 30 : v.size();
        if (n < loin) loin = n, la = &c;
    }
    if (!la) {
        m.pourquoi = "no shop in reach";
        return false;
    }
    if (m.journal)
        std::fprintf(stderr, "    magic %d of %d wanted: to the shop of zone %d (frame %d, %d rupees)\n", h->getMagie(),
                     besoin, la->zone, p.frame(), h->getRubis());
    // The purse and the gauge count on a while after each sale.
    auto bourse = [h] { return h->getRubis() + h->getBoostRubis(); };
    for (int n = 0; n < 8 && h->getMagie() < besoin && bourse() >= prixFiole; n++) {
        const int avant = bourse();
        if (!litPanneau(m, la->zone, la->c, la->r)) return false;
        if (bourse() >= avant) {
            m.pourquoi = "the shop of zone " + std::to_string(la->zone) + " sold no vial";
            return false;
        }
        for (int f = 0; f < 400 && h->getBoostMagie() > 0; f++)
            if (!m.image({})) return false;
    }
    return h->getMagie() >= besoin;
}

namespace {

// Whether the master of `zone` is beaten yet, by what its row gives.
bool maitreBattu(Pilote& p, int zone) {
    for (const carto::Etape& e : carto::route())
        if (e.zone == zone && e.action == carto::Action::vaincre && boss::estBoss(e.id)) return tient(p, e.gains);
    return true;
}

}  // namespace

// A deed of the road's rows, done the way its action says.
bool faitEtape(Manette& m, const carto::Etape& e) {
    using A = carto::Action;
    // Before what the story needs, a try only costs time.
    if (!tient(m.pilote(), e.besoins)) {
        m.pourquoi = "what the story needs before it is not there yet";
        return false;
    }
    // Short of the magic a master ahead wants: a shop first, as much as the purse pays; then
    // the jars of the enemies of the master's own zone, while the way back out is still open.
    if (const int voulu = magieVoulue(e.zone)) {
        Joueur* h = m.pilote().heros();
        auto court = [h, voulu] { return h->getMagie() * 4 < std::min(voulu, h->getMagieMax()) * 3; };
        if (court() && !maitreBattu(m.pilote(), e.zone)) {
            if (h->getRubis() + h->getBoostRubis() >= prixFiole && !acheteMagie(m, voulu)) m.pourquoi.clear();
            if (court() && m.pilote().jeu()->getZone() == e.zone && !m.rechargeMagie(voulu)) m.pourquoi.clear();
        }
    }
    switch (e.action) {
        case A::arriver: return arrive(m, e);
        case A::parler:
            // A gatekeeper lets through only the form he names: taken first, and his word heard.
            if (e.ecarte)
                return rejoins(m, e.zone) && m.auMieux([&m, &e] {
                           return prendForme(m, e.maudit) && m.parle(e.id, e.x, e.y) && (!e.texte || m.aVu(e.texte));
                       });
            return rejoins(m, e.zone) && m.auMieux([&m, &e] { return m.parle(e.id, e.x, e.y); });
        case A::coffre: return ouvreCoffre(m, e.zone, e.x, e.y);
        case A::lire: return litPanneau(m, e.zone, e.x, e.y);
        case A::ramasser: return prends(m, e.zone, e.id, e.x, e.y);
        case A::vaincre: return vaincs(m, e.zone, e.id, e.x, e.y);
        case A::revenants:
            return rejoins(m, e.zone) && Gestes(m).chasseRevenants(e.zone == 2 ? 1 : 2);
        case A::nettoyer: {
            if (!rejoins(m, e.zone)) return false;
            Pilote& p = m.pilote();
            return Gestes(m).nettoie([&p, &e] { return tient(p, e.gains); });
        }
        case A::scene: {
            if (!rejoins(m, e.zone)) return false;
            Pilote& p = m.pilote();
            // Out of the way of the people who walk in the scene.
            std::vector<Rect> gens;
            for (Pnj* k = p.jeu()->getListePnjs()->getSuivant(); k; k = k->getSuivant())
                if (k->getVie() > 0) gens.push_back({k->getX() - 56, k->getY() - 56, k->getW() + 112, k->getH() + 112});
            auto libre = [gens](int x, int y) {
                for (const Rect& g : gens)
                    if (g.touche(x, y, 16, 24)) return false;
                return true;
            };
            if (!libre(p.heros()->getX(), p.heros()->getY())) {
                But b;
                b.nom = "out of the people's way";
                b.ici = libre;
                if (!m.va(b)) return false;
            }
            return attendQue(m, [&p, &e] { return tient(p, e.gains); }, 6000);
        }
    }
    return false;
}

const std::vector<Pas>& road() {
    static const std::vector<Pas> pas = [] {
        std::vector<Pas> v;
        for (const carto::Etape& e : carto::route()) {
            const carto::Etape* r = &e;
            v.push_back({e.nom, [r](Manette& m) { return faitEtape(m, *r); },
                         [r](Pilote& p) { return tient(p, r->gains); }});
        }
        return v;
    }();
    return pas;
}

}  // namespace joueur
