#include "Solveur.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "Attaques.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Objet.h"

namespace carto {

namespace {

const int depart = 29, departX = 152, departY = 72;
const int coffreFerme = 303;
const int premiereCle = 132, derniereCle = 135;   // map, compass, boss key, small key
const int imagesScene = 3000;

// Where the action key reads for a hero at (x, y) facing d.
void sonde(int x, int y, Direction d, int& px, int& py) {
    switch (d) {
        case nord: px = x + 8, py = y + 3; break;
        case sud: px = x + 8, py = y + 26; break;
        case ouest: px = x - 3, py = y + 16; break;
        default: px = x + 18, py = y + 16; break;
    }
}

std::string lieuTexte(int zone, int x, int y) {
    return "zone " + std::to_string(zone) + " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string besoinDe(sorties::Porte p) {
    switch (p) {
        case sorties::Porte::g1a: return "progress >= 3";
        case sorties::Porte::g1b: return "progress >= 2";
        case sorties::Porte::g9:
        case sorties::Porte::g14: return "progress other than 67";
        case sorties::Porte::g12a: return "the mask and the Wraithcall";
        case sorties::Porte::g12b: return "sword 5, the mask and the Wraithcall";
        case sorties::Porte::vrak: return "the hero's own form";
        case sorties::Porte::aucune: break;
    }
    return "nothing";
}

// The attacks the hero can strike with, best first.
std::vector<int> attaques(const Etat& e) {
    std::vector<int> v;
    if (e.epee) v.push_back(attaqueEpee);
    if (e.objets[invArc]) v.push_back(attaqueFleche);
    if (e.objets[invBombes]) v.push_back(attaqueExplosion);
    if (e.objets[invMarteau]) v.push_back(attaqueMarteau);
    if (e.objets[invBaguetteFeu] || e.objets[invLanterne]) v.push_back(attaqueFeu);
    if (e.objets[invBaguetteGlace]) v.push_back(attaqueGlace);
    if (e.objets[invGrappin]) v.push_back(attaqueGrappin);
    if (e.melodies[1]) v.push_back(attaqueMelodie1);
    if (e.melodies[2]) v.push_back(attaqueMelodie2);
    v.push_back(attaqueLance);
    return v;
}

}  // namespace

const char* nomConstat(Constat c) {
    switch (c) {
        case Constat::besoin: return "story";
        case Constat::horsDePortee: return "out of reach";
        case Constat::absent: return "missing";
        case Constat::rienDonne: return "nothing given";
        case Constat::texte: return "text";
        case Constat::sansVerrou: return "not gated";
    }
    return "";
}

Solveur::Solveur(Session& s) : session(s), atlas(s), ici{depart, departX, departY} {}

Etat Solveur::etat() { return Etat::de(session.joueur()); }

bool Solveur::lieu(const Etape& e, const Marche& m, Point& ou, Direction& d) {
    const Terrain& t = atlas.terrain(e.zone);
    d = sud;
    switch (e.action) {
        case Action::arriver:
            if (!m.cherche(e.zone, [&](int x, int y) { return std::abs(x - e.x) < 16 && std::abs(y - e.y) < 16; }, ou))
                return false;
            ou = {e.zone, e.x, e.y};
            return true;
        case Action::parler: {
            const Personne* p = nullptr;
            for (const Personne& q : t.personnes)
                if (q.id == e.id && (!p || std::abs(q.x - e.x) + std::abs(q.y - e.y) < std::abs(p->x - e.x) + std::abs(p->y - e.y)))
                    p = &q;
            if (!p) return false;
            for (Direction k : {nord, sud, ouest, est}) {
                const Boite b = p->parole;
                if (m.cherche(e.zone, [&](int x, int y) {
                        int px = 0, py = 0;
                        sonde(x, y, k, px, py);
                        return px >= b.x && px < b.x + b.w && py >= b.y && py < b.y + b.h;
                    }, ou)) {
                    d = k;
                    return true;
                }
            }
            return false;
        }
        case Action::coffre:
            d = nord;
            for (int x : {16 * e.x - 8, 16 * e.x})
                if (m.vu(e.zone, x, 16 * e.y + 8)) {
                    ou = {e.zone, x, 16 * e.y + 8};
                    return true;
                }
            return false;
        case Action::ramasser: {
            const Chose* c = nullptr;
            for (const Chose& q : t.choses)
                if (q.type == e.id && (!c || std::abs(q.x - e.x) + std::abs(q.y - e.y) < std::abs(c->x - e.x) + std::abs(c->y - e.y)))
                    c = &q;
            if (!c) return false;
            return m.cherche(e.zone, [&](int x, int y) {
                return x < c->x + c->w - 2 && c->x + 2 < x + 16 && y + 8 < c->y + c->h - 2 && c->y + 2 < y + 20;
            }, ou);
        }
        case Action::vaincre: {
            const Salle r = t.salle(e.x, e.y);
            return m.cherche(e.zone, [&](int x, int y) {
                const Salle s = t.salle(x, y);
                return s.g == r.g && s.h == r.h;
            }, ou);
        }
        case Action::nettoyer:
        case Action::scene:
            if (ici.zone == e.zone && m.vu(ici.zone, ici.x, ici.y)) {
                ou = ici;
                return true;
            }
            return m.cherche(e.zone, [](int, int) { return true; }, ou);
    }
    return false;
}

std::vector<int> Solveur::agit(const Etape& e, const Point& ou, Direction d) {
    Joueur* h = session.joueur();
    Jeu* j = session.jeu();
    h->setRubis(h->getRubisMax());   // money is earned on the way; the road does not count it
    session.entre(ou.zone, ou.x, ou.y, d);
    std::vector<int> fermes = session.fermeTextes();
    auto ferme = [&]() {
        std::vector<int> v = session.fermeTextes();
        fermes.insert(fermes.end(), v.begin(), v.end());
    };
    h->setDirection(d);
    switch (e.action) {
        case Action::arriver:
            break;
        case Action::parler:
        case Action::coffre:
            if (e.maudit) h->setVrak(true);
            j->lire();
            ferme();
            if (e.maudit) h->setVrak(false);
            break;
        case Action::ramasser:
            j->testRamasse(ou.x, ou.y + 8, 16, 16);
            ferme();
            break;
        case Action::vaincre:
        case Action::nettoyer: {
            Monde* monde = j->getMonde();
            const int g = monde->regionValue(0), hh = monde->regionValue(1), dd = monde->regionValue(2),
                      b = monde->regionValue(3);
            const std::vector<int> coups = attaques(etat());
            for (int tour = 0; tour < 40; tour++) {
                bool vivant = false;
                const int vidages = j->getVidages();
                for (Ennemi* en = j->getListeEnnemis()->getSuivant(); en && j->getVidages() == vidages;
                     en = en->getSuivant()) {
                    if (en->getVie() <= 0 || en->getX() >= dd || en->getX() + en->getW() <= g || en->getY() >= b ||
                        en->getY() + en->getH() <= hh)
                        continue;
                    vivant = true;
                    for (int c : coups) {
                        if (en->getEffet(c) != 2) continue;
                        SDL_Rect* z = en->getZonesVulnerables() ? en->getZonesVulnerables()->getZone() : nullptr;
                        const int cx = en->getX() + (z ? z->x + z->w / 2 : en->getW() / 2);
                        const int cy = en->getY() + (z ? z->y + z->h / 2 : en->getH() / 2);
                        en->setInvincible(0);
                        j->tueEnnemi(cx, cy, c, 999, nord);
                        break;
                    }
                    if (j->getVidages() != vidages) break;
                    if (en->getVie() > 0 && en->getEnnId() == 75) en->capture();
                }
                ferme();
                if (!vivant) break;
            }
            // What the fight left: hearts, keys, the relic.
            for (Objet* o = j->getListeObjets()->getSuivant(); o; o = o->getSuivant())
                if (o->getVie() != 0 && (o->getType() == objReceptacle || o->getType() == objCle ||
                                         o->getType() == objUlmarch)) {
                    j->testRamasse(o->getX(), o->getY(), o->getW(), o->getH() + 4);
                    ferme();
                }
            break;
        }
        case Action::scene:
            for (int n = 0; n < imagesScene; n += 20) {
                std::vector<int> v = session.joue(20);
                fermes.insert(fermes.end(), v.begin(), v.end());
                const Etat s = etat();
                if (std::all_of(e.gains.begin(), e.gains.end(), [&](const Borne& b) { return s.tient(b); })) break;
            }
            break;
    }
    return fermes;
}

void Solveur::cles(int zone, Marche& m) {
    if (zone < 15 || zone > 28) return;
    std::vector<std::pair<int, int>> essayes;
    for (bool encore = true; encore;) {
        encore = false;
        // Every key chest in reach is opened, then the walk is made again.
        std::vector<std::pair<Etape, std::pair<Point, Direction>>> ouvrir;
        const Terrain& t = atlas.terrain(zone);
        for (int c = 0; c < t.colonnes; c++)
            for (int r = 0; r < t.lignes; r++) {
                const int k = t.contenu[c * t.lignes + r];
                if (t.sol[c * t.lignes + r] != coffreFerme || k < premiereCle || k > derniereCle) continue;
                if (std::find(essayes.begin(), essayes.end(), std::make_pair(c, r)) != essayes.end()) continue;
                Etape e{"a key chest", zone, Action::coffre, 0, c, r, 0, {}, {}, {}};
                Point ou{};
                Direction d = nord;
                if (!lieu(e, m, ou, d)) continue;
                essayes.push_back({c, r});
                ouvrir.push_back({e, {ou, d}});
            }
        const Etat avant = etat();
        for (const auto& o : ouvrir) agit(o.first, o.second.first, o.second.second);
        if (etat() == avant) return;
        atlas.oublie();
        m = Marche(atlas, etat(), ecartes);
        m.depuis(ici);
        encore = true;
    }
}

bool Solveur::present(const Etape& e) {
    const Terrain& t = atlas.terrain(e.zone);
    switch (e.action) {
        case Action::parler:
            return std::any_of(t.personnes.begin(), t.personnes.end(), [&](const Personne& p) { return p.id == e.id; });
        case Action::ramasser:
            return std::any_of(t.choses.begin(), t.choses.end(), [&](const Chose& c) { return c.type == e.id; });
        case Action::vaincre:
            return std::any_of(t.betes.begin(), t.betes.end(), [&](const Bete& b) { return b.id == e.id; });
        case Action::coffre:
            return t.tuile(16 * e.x, 16 * e.y) == coffreFerme && t.contenuEn(16 * e.x, 16 * e.y) != 0;
        default:
            return true;
    }
}

std::string Solveur::pourquoi(const Etape& e, const Marche& m) const {
    std::string s = m.zoneVue(e.zone) ? "zone " + std::to_string(e.zone) + " reached, the place not"
                                      : "zone " + std::to_string(e.zone) + " never reached";
    for (const Refus& r : m.refus())
        s += "; turned back at " + lieuTexte(r.zone, r.x, r.y) + " (needs " + besoinDe(r.porte) + ")";
    for (const Coince& c : m.coinces())
        s += "; boxed in on arriving at " + lieuTexte(c.zone, c.x, c.y);
    return s;
}

std::vector<Rapport> Solveur::parcourt() {
    std::vector<Rapport> rapports;
    const std::vector<Etape>& lignes = route();
    session.entre(ici.zone, ici.x, ici.y);
    session.jeu()->setText(false);
    for (int n = 0; n < (int)lignes.size(); n++) {
        const Etape& e = lignes[n];
        auto rapporte = [&](Constat c, const std::string& t) { rapports.push_back({n, c, t}); };
        Etat avant = etat();
        for (const Borne& b : e.besoins)
            if (!avant.tient(b)) rapporte(Constat::besoin, "needs " + decrit(b));

        Marche m(atlas, avant, ecartes);
        m.depuis(ici);
        cles(e.zone, m);
        avant = etat();
        for (const Coince& c : m.coinces()) {
            bool connu = false;
            for (const Coince& k : lesCoinces) connu = connu || (k.zone == c.zone && k.x == c.x && k.y == c.y);
            if (!connu) lesCoinces.push_back(c);
        }
        for (const auto& c : m.chutes()) {
            // One look per room landed in: can he get out of the zone from there?
            const Salle r = atlas.terrain(c.second.zone).salle(c.second.x, c.second.y);
            const std::array<int, 3> cle = {c.second.zone, r.g, r.h};
            if (std::find(chutesVues.begin(), chutesVues.end(), cle) != chutesVues.end()) continue;
            chutesVues.push_back(cle);
            Marche issue(atlas, avant, ecartes);
            if (!issue.sort(c.second))
                lesChutes.push_back("the hole at " + lieuTexte(c.first.zone, c.first.x, c.first.y) + " drops into " +
                                    lieuTexte(c.second.zone, c.second.x, c.second.y) + ", which leads nowhere");
        }

        Point ou{};
        Direction d = sud;
        if (!present(e)) {
            rapporte(Constat::absent, "not in zone " + std::to_string(e.zone));
            for (const Borne& b : e.gains) donne(session.joueur(), b);
            atlas.suit(etat());
            continue;
        }
        if (!lieu(e, m, ou, d)) {
            rapporte(Constat::horsDePortee, pourquoi(e, m));
            for (const Borne& b : e.gains) donne(session.joueur(), b);
            atlas.suit(etat());
            continue;
        }
        // The place can be reached: it must not be without each of the row's gates.
        for (const Borne& b : e.verrous) {
            if (!avant.tient(b)) continue;
            Marche sans(atlas, avant.sans(b), ecartes);
            sans.depuis(ici);
            Point p{};
            Direction k = sud;
            if (lieu(e, sans, p, k)) rapporte(Constat::sansVerrou, "reached without " + decrit(b));
        }
        const std::vector<int> fermes = agit(e, ou, d);
        ici = ou;
        if (e.ecarte) ecartes.push_back({e.zone, e.id});
        if (e.texte && std::find(fermes.begin(), fermes.end(), e.texte) == fermes.end()) {
            std::string vus;
            for (int f : fermes) vus += (vus.empty() ? "" : ", ") + std::to_string(f);
            rapporte(Constat::texte, "text " + std::to_string(e.texte) + " did not close (closed: " +
                                         (vus.empty() ? "none" : vus) + ")");
        }
        const Etat apres = etat();
        for (const Borne& b : e.gains)
            if (!apres.tient(b)) {
                rapporte(Constat::rienDonne, decrit(b));
                donne(session.joueur(), b);
            }
        atlas.suit(etat());
    }
    return rapports;
}

}  // namespace carto
