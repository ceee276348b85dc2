#include "Solveur.h"

#include <algorithm>
#include <functional>
#include <cstdio>
#include <array>
#include <set>
#include <cstdlib>

#include "Attaques.h"
#include "Ennemi.h"
#include "Fosse.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Objet.h"
#include "level/Fissures.h"
#include "level/Interrupteurs.h"
#include "level/Portes.h"
#include "level/Torches.h"

namespace carto {

namespace {

// Where a new game starts. The constructor puts the hero here for the first row, and atteintSans()
// starts each of its walks here.
const int depart = 29, departX = 152, departY = 72;
const int coffreFerme = 303;
// gestes() opens chests on the way only when their content falls in this range, ends included.
// Other chests stay shut, so that a row of the route can still find its own chest closed.
const int premiereCle = 132, derniereCle = 135;   // map, compass, boss key, small key
// A ceiling in frames for a scripted scene. agit() plays 20 at a time, so it gives up after 150
// slices.
const int imagesScene = 3000;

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
    // A melody is played on the Tidewhistle: known without it, it is no use.
    if (e.melodies[1] && e.objets[invTidewhistle]) v.push_back(attaqueMelodie1);
    if (e.melodies[2] && e.objets[invTidewhistle]) v.push_back(attaqueMelodie2);
    v.push_back(attaqueLance);
    // The sword sends shots back at their shooter, with the shots' own kinds.
    if (e.epee) {
        v.push_back(attaqueEnnemi);
        v.push_back(attaqueMortelle);
    }
    return v;
}

}  // namespace

// Where the action key reads for a hero at (x, y) facing d.
void sonde(int x, int y, Direction d, int& px, int& py) {
    // The points lie just outside the hero's body, which agit() takes as 16 by 16 pixels from (x,
    // y + 8). For a hero at (100, 100) north reads (108, 103), south (108, 126), west (97, 116)
    // and east (118, 116).
    switch (d) {
        case nord: px = x + 8, py = y + 3; break;
        case sud: px = x + 8, py = y + 26; break;
        case ouest: px = x - 3, py = y + 16; break;
        default: px = x + 18, py = y + 16; break;
    }
}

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

// Reads the live hero at each call. Copies kept in variables such as avant or debut are snapshots,
// and comparing them with a new call is how the solver sees that a deed changed something.
Etat Solveur::etat() { return Etat::de(session.joueur()); }

std::function<bool(int, int)> Solveur::critere(const Etape& e) {
    const Terrain& t = atlas.terrain(e.zone);
    switch (e.action) {
        case Action::arriver:
            return [=](int x, int y) { return std::abs(x - e.x) < 16 && std::abs(y - e.y) < 16; };
        case Action::parler: {
            const Personne* p = nullptr;
            for (const Personne& q : t.personnes)
                if (q.id == e.id && (!p || std::abs(q.x - e.x) + std::abs(q.y - e.y) < std::abs(p->x - e.x) + std::abs(p->y - e.y)))
                    p = &q;
            if (!p) return nullptr;
            const Boite b = p->parole;
            return [=](int x, int y) {
                for (Direction k : {nord, sud, ouest, est}) {
                    int px = 0, py = 0;
                    sonde(x, y, k, px, py);
                    if (px >= b.x && px < b.x + b.w && py >= b.y && py < b.y + b.h) return true;
                }
                return false;
            };
        }
        case Action::coffre:
        case Action::lire:
            return [=](int x, int y) { return y == 16 * e.y + 8 && (x == 16 * e.x - 8 || x == 16 * e.x); };
        case Action::ramasser: {
            const Chose* c = nullptr;
            for (const Chose& q : t.choses)
                if (q.type == e.id && (!c || std::abs(q.x - e.x) + std::abs(q.y - e.y) < std::abs(c->x - e.x) + std::abs(c->y - e.y)))
                    c = &q;
            if (!c) return nullptr;
            const Chose k = *c;
            return [=](int x, int y) { return x < k.x + k.w - 2 && k.x + 2 < x + 16 && y + 8 < k.y + k.h - 2 && k.y + 2 < y + 20; };
        }
        case Action::vaincre: {
            const Salle r = t.salle(e.x, e.y);
            const Terrain* pt = &t;
            return [=](int x, int y) {
                const Salle s = pt->salle(x, y);
                return s.g == r.g && s.h == r.h;
            };
        }
        case Action::nettoyer:
        case Action::scene:
        case Action::revenants:
            return [](int, int) { return true; };
    }
    return nullptr;
}

bool Solveur::lieu(const Etape& e, const Marche& m, Point& ou, Direction& d) {
    d = e.action == Action::coffre || e.action == Action::lire ? nord : sud;
    if ((e.action == Action::scene || e.action == Action::nettoyer || e.action == Action::revenants) &&
        ici.zone == e.zone && m.vu(ici.zone, ici.x, ici.y)) {
        ou = ici;
        return true;
    }
    const std::function<bool(int, int)> f = critere(e);
    if (!f || !m.cherche(e.zone, f, ou)) return false;
    if (e.action == Action::arriver) ou = {e.zone, e.x, e.y};
    if (e.action == Action::parler) {
        const Terrain& t = atlas.terrain(e.zone);
        for (const Personne& p : t.personnes) {
            if (p.id != e.id) continue;
            for (Direction k : {nord, sud, ouest, est}) {
                int px = 0, py = 0;
                sonde(ou.x, ou.y, k, px, py);
                const Boite& b = p.parole;
                if (px >= b.x && px < b.x + b.w && py >= b.y && py < b.y + b.h) {
                    d = k;
                    return true;
                }
            }
        }
    }
    return true;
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
        case Action::lire:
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
            const std::vector<int> v =
                combat(monde->regionValue(0), monde->regionValue(1), monde->regionValue(2), monde->regionValue(3));
            fermes.insert(fermes.end(), v.begin(), v.end());
            ferme();
            // What the fight left: hearts, keys, the relic.
            for (Objet* o = j->getListeObjets()->getSuivant(); o; o = o->getSuivant())
                if (o->getVie() != 0 && (o->getType() == objReceptacle || o->getType() == objCle ||
                                         o->getType() == objUlmarch)) {
                    j->testRamasse(o->getX(), o->getY(), o->getW(), o->getH() + 4);
                    ferme();
                }
            break;
        }
        case Action::revenants: {
            // Each arrival in one of the lands they roam draws where they are:
            // zones 2 and 4 in turn, the ghost met beaten where it stands.
            const Point lieux[2] = {{2, 800, 784}, {4, 368, 512}};
            for (int n = 0; n < 400 && !etat().revenants; n++) {
                const Point& l = lieux[n % 2];
                session.entre(l.zone, l.x, l.y);
                session.fermeTextes();
                for (Ennemi* en = j->getListeEnnemis()->getSuivant(); en; en = en->getSuivant())
                    if (en->getVie() > 0 && (en->getEnnId() == idsRevenants[0] || en->getEnnId() == idsRevenants[1] ||
                                             en->getEnnId() == idsRevenants[2])) {
                        Monde* monde = j->getMonde();
                        combat(monde->regionValue(0), monde->regionValue(1), monde->regionValue(2),
                               monde->regionValue(3));
                        break;
                    }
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

namespace {

// What a tile is to the rules that open things, looked up by tile number.
enum : unsigned char { rienA = 0, porte = 1, porteBoss = 2, fissure = 4 };
// Size of the lookup table; sorte() answers rienA for numbers outside it.
const int nombreTuiles = 5000;

// Built once from the level's lists. The values are bits, so one tile can be of several sorts at
// once. With deux set, a listed tile n marks n + 1 as well, for openings two tiles wide.
const std::vector<unsigned char>& sortes() {
    static const std::vector<unsigned char> t = [] {
        std::vector<unsigned char> v(nombreTuiles, rienA);
        auto met = [&](const std::vector<int>& l, unsigned char s, bool deux) {
            for (int n : l)
                for (int k = 0; k <= (deux ? 1 : 0); k++)
                    if (n + k >= 0 && n + k < nombreTuiles) v[n + k] |= s;
        };
        const niveau::TuilesPortes& p = niveau::tuilesPortes();
        met(p.boss, porteBoss, true);
        met(p.hautes, porte, true);
        met(p.basses, porte, true);
        met(p.gauches, porte, false);
        met(p.droites, porte, false);
        const niveau::TuilesFissures& f = niveau::tuilesFissures();
        met(f.sols, fissure, false);
        met(f.hautesDoubles, fissure, true);
        met(f.bassesDoubles, fissure, true);
        met(f.hautesSimples, fissure, false);
        met(f.bassesSimples, fissure, false);
        met(f.gauches, fissure, false);
        met(f.droites, fissure, false);
        // Rocks share the cracks' bit because both are opened by a blast, and gestes() then needs
        // a single test for them.
        met({niveau::rocherH, niveau::rocherV}, fissure, true);
        return v;
    }();
    return t;
}

unsigned char sorte(int tuile) { return tuile >= 0 && tuile < nombreTuiles ? sortes()[tuile] : (unsigned char)rienA; }

}  // namespace

// One thing to open: where the hero stands for it, and how.
struct Solveur::Geste {
    // pas is a step onto a door or a floor switch, coup a blow on a cell, salle a fight in a room,
    // coffre a chest, cle a key to pick up and trou an enemy knocked into a pit.
    enum Genre { pas, coup, salle, coffre, cle, trou } genre;
    int x, y;            // the hero
    Direction d;
    // Also the deed's identity: divided by 16, it marks the deed as already taken in gestes() and
    // as useless in futiles.
    int cx, cy;          // the cell acted on (pixels)
    // For a pas, -1 means a floor switch and 0 a door; ouvre() tells them apart by the sign.
    int attaque;
};

std::vector<Solveur::Geste> Solveur::gestes(const Terrain& t, const Marche& m, const Etat& e) {
    std::vector<Geste> v;
    const int z = t.zone;
    const bool donjon = z >= 15 && z <= 28;
    std::set<int> vues;   // cells already taken
    auto prend = [&](int cx, int cy) { return vues.insert((cx / 16) * t.lignes + cy / 16).second; };
    const int petites = donjon ? e.cles[z - 15][clePetite] : 0;
    const bool boss = donjon && e.cles[z - 15][cleBoss];
    const bool bombes = e.objets[invBombes] != 0;
    const bool feu = e.objets[invBaguetteFeu] != 0 || e.objets[invLanterne] != 0;
    const bool marteau = e.objets[invMarteau] != 0;
    const bool melodie = e.melodies[1] && e.objets[invTidewhistle];
    const bool glace = e.objets[invBaguetteGlace] != 0;
    Point ou{};
    m.cherche(z, [&](int x, int y) {
        // A step of 2 pixels each way: the door rule reads (box x + 7, box y + 8).
        const int pasX[4] = {0, 0, -2, 2}, pasY[4] = {-2, 2, 0, 0};
        for (int k = 0; k < 4 && donjon; k++) {
            const int px = x + pasX[k] + 7, py = y + 8 + pasY[k] + 8;
            const unsigned char so = sorte(t.tuile(px, py));
            const bool ouvrable = (so & porteBoss) ? boss : ((so & porte) != 0 && petites > 0);
            if (ouvrable && prend(px, py))
                v.push_back({Geste::pas, x, y, (Direction)k, px, py, 0});
        }
        // A floor switch under the step's probe (box x + 8, box y + 4).
        if (donjon && t.tuile(x + 8, y + 12) == niveau::interrupteurLeve && prend(x + 8, y + 12))
            v.push_back({Geste::pas, x, y, sud, x + 8, y + 12, -1});
        for (Direction k : {nord, sud, ouest, est}) {
            int px = 0, py = 0;
            sonde(x, y, k, px, py);
            const int tu = t.tuile(px, py);
            if (bombes && (sorte(tu) & fissure) && prend(px, py))
                v.push_back({Geste::coup, x, y, k, px, py, attaqueExplosion});
            else if (feu && tu == niveau::torcheEteinte && prend(px, py))
                v.push_back({Geste::coup, x, y, k, px, py, attaqueFeu});
            else if (marteau && Jeu::estPiquet(tu) && prend(px, py))
                v.push_back({Geste::coup, x, y, k, px, py, attaqueMarteau});
            else if (melodie && (tu == niveau::scelleGauche || tu == niveau::scelleDroite) && prend(px, py))
                v.push_back({Geste::coup, x, y, k, px, py, attaqueMelodie1});
            // Water he can neither wade nor swim, frozen one cell at a time as he goes.
            else if (glace && Jeu::estGelable(tu) && t.mur(px / 8, py / 8) != murEau && prend(px, py))
                v.push_back({Geste::coup, x, y, k, px, py, attaqueGlace});
            else if (k == nord && tu == coffreFerme && t.contenuEn(px, py) >= premiereCle &&
                     t.contenuEn(px, py) <= derniereCle && prend(px, py))
                v.push_back({Geste::coffre, x, y, nord, px, py, 0});
        }
        for (const Chose& c : t.choses)
            if (c.type == objCle && x < c.x + c.w - 2 && c.x + 2 < x + 16 && y + 8 < c.y + c.h - 2 && c.y + 2 < y + 20 &&
                prend(c.x, c.y))
                v.push_back({Geste::cle, x, y, sud, c.x, c.y, 0});
        return false;
    }, ou);
    // The hole puzzle's enemy, knocked into a pit; the cell acted on is the pit's.
    for (const Bete& b : t.betes) {
        Coup c{};
        if (donjon && b.id == ennemiDesTrous && bordDeFosse(t, m, t.salle(b.x, b.y), c) &&
            prend(c.fx + 8, c.fy + 8))
            v.push_back({Geste::trou, c.x, c.y, c.d, c.fx + 8, c.fy + 8, attaqueEpee});
    }
    // Rooms whose door opens once their enemies are beaten.
    for (const niveau::RegleDePorte& r : niveau::reglesDePortes()) {
        if (r.zone != z || r.genre != niveau::Ouverture::nettoyee || t.tuile(r.sonde.x, r.sonde.y) != r.fermee) continue;
        Point dans{};
        if (m.cherche(z, [&](int x, int y) {
                const Salle s = t.salle(x, y);
                return s.g == r.gauche && s.h == r.haut;
            }, dans) && prend(r.sonde.x, r.sonde.y))
            v.push_back({Geste::salle, dans.x, dans.y, sud, r.sonde.x, r.sonde.y, 0});
    }
    // Rooms whose fight wins a small key not won yet.
    for (int g = 0; donjon && g < t.largeur; g += 320)
        for (int h = 0; h < t.hauteur; h += 240) {
            int ligne = 0, n = 0;
            if (!Jeu::salleCle(z, g, h, ligne, n) || e.coffres[ligne][n]) continue;
            Point dans{};
            if (m.cherche(z, [&](int x, int y) {
                    const Salle s = t.salle(x, y);
                    return s.g == g && s.h == h;
                }, dans) && prend(g + 160, h + 120))
                v.push_back({Geste::salle, dans.x, dans.y, sud, g + 160, h + 120, 0});
        }
    return v;
}

// Fights the enemies touching the rectangle from (g, h) to (d, b) for up to 40 rounds and returns
// the texts closed. It ends early when a round finds none of them alive.
std::vector<int> Solveur::combat(int g, int h, int d, int b) {
    Jeu* j = session.jeu();
    Joueur* heros = session.joueur();
    std::vector<int> fermes;
    const std::vector<int> coups = attaques(etat());
    for (int tour = 0; tour < 40; tour++) {
        bool vivant = false, touche = false;
        // When this count moves during a blow, the enemy list has been emptied and the pointer in
        // hand must not be followed. The loop checks it after striking, before stepping to the
        // next enemy.
        const int vidages = j->getVidages();
        for (Ennemi* en = j->getListeEnnemis()->getSuivant(); en && j->getVidages() == vidages; en = en->getSuivant()) {
            if (en->getVie() <= 0 || en->getX() >= d || en->getX() + en->getW() <= g || en->getY() >= b ||
                en->getY() + en->getH() <= h)
                continue;
            vivant = true;
            for (int c : coups) {
                // Only a reaction of 2 counts as a blow that hurts; with any other the next attack
                // is tried.
                if (en->getEffet(c) != 2) continue;
                SDL_Rect* z = en->getZonesVulnerables() ? en->getZonesVulnerables()->getZone() : nullptr;
                // The blow is aimed at the centre of the first vulnerable zone, whose position is
                // relative to the enemy, or at the centre of the body without one. An enemy at x
                // 100 with a zone at 4, 8 wide, is struck at x 108.
                const int cx = en->getX() + (z ? z->x + z->w / 2 : en->getW() / 2);
                const int cy = en->getY() + (z ? z->y + z->h / 2 : en->getH() / 2);
                // Cleared so that the pause after an earlier hit does not swallow this blow.
                en->setInvincible(0);
                const int avant = en->getVie();
                j->tueEnnemi(cx, cy, c, 999, nord);
                touche = touche || en->getVie() != avant;
                break;
            }
            if (j->getVidages() != vidages) break;
            // The mask's curse is captured once knocked down; the last boss
            // takes the sword from one form, then from the other.
            if (en->getVie() > 0 && en->getEnnId() == 75) en->capture();
            if (en->getVie() > 0 && en->getEnnId() == 50 && heros->hasObjet(invMasque) >= 2)
                heros->setVrak(!heros->getVrak());
        }
        std::vector<int> v = session.fermeTextes();
        fermes.insert(fermes.end(), v.begin(), v.end());
        if (!vivant) break;
        // If the list was emptied in this round there is no wait: the next round looks at the new
        // list.
        if (!touche && j->getVidages() == vidages) {
            // Nothing could be hurt yet (a master still rising, a part still
            // asleep): let the fight go on a while, the hero kept alive.
            v = session.joue(30);
            fermes.insert(fermes.end(), v.begin(), v.end());
            heros->setVie(heros->getVieMax());
        }
    }
    // The last fight may stop in either form, so the hero's own is put back before the walk goes
    // on.
    heros->setVrak(false);
    return fermes;
}

// Tries the deeds open to the hero in the zones the walk saw. It returns true when the records or
// a map changed, which tells parcourt() to walk again; false means that another walk would find
// nothing new.
bool Solveur::ouvre(Marche& m) {
    bool change = false;
    const Etat depart = etat();
    // Each zone's deeds use the copies made for the records at the start; the
    // zones are loaded again once, at the end, if the records changed.
    std::vector<Terrain> vifs;
    for (int z : m.zonesVues()) {
        const Terrain& t = atlas.terrain(z);
        std::vector<Geste> v;
        for (const Geste& g : gestes(t, m, etat()))
            if (!futiles.count({z, g.cx / 16, g.cy / 16})) v.push_back(g);
        if (v.empty()) continue;
        const Etat avant = etat();
        Jeu* j = session.jeu();
        Joueur* h = session.joueur();
        Monde* monde = j->getMonde();
        // Enters the zone again only if another one is live or a load has happened since the last
        // deeds. Otherwise what those deeds opened would be lost.
        if (j->getZone() != z || session.chargements() != vif) session.entre(z, v[0].x, v[0].y);
        session.fermeTextes();
        bool utile = false;
        for (const Geste& g : v) {
            h->setX(g.x);
            h->setY(g.y);
            h->setDirection(g.d);
            // A new region only for another room: the room reset would put
            // back what the last deeds there pressed.
            const Salle r = t.salle(g.x, g.y);
            if (r.g != monde->regionValue(0) || r.h != monde->regionValue(1)) {
                monde->detRegion(z);
                session.fermeTextes();
            }
            // The records and the tile acted on are both noted, since a deed may change just one
            // of them.
            const Etat e0 = etat();
            const int tuile = monde->motifValue(g.cx, g.cy);
            switch (g.genre) {
                case Geste::pas:
                    // For a door, the offsets added in gestes() are taken off again to get the
                    // body's corner after the step: (107, 114) gives (100, 106).
                    if (g.attaque < 0) j->testInterrupteur(g.cx, g.cy);
                    else j->ouvrePorteDonjon(g.cx - 7, g.cy - 8);
                    break;
                case Geste::coup:
                    // The blow covers the whole cell: a probe at x 107 strikes from 96 to 111.
                    j->testEpee(g.cx / 16 * 16, g.cy / 16 * 16, 16, 16, g.attaque, 1, g.d);
                    break;
                case Geste::coffre:
                    j->lire();
                    break;
                case Geste::cle:
                    j->testRamasse(g.x, g.y + 8, 16, 16);
                    break;
                case Geste::trou:
                    // The 8 pixels that gestes() added to reach the middle of the pit are taken
                    // off to give its corner back.
                    frappeVersFosse(j, ennemiDesTrous, r, {g.x, g.y, g.d, g.cx - 8, g.cy - 8}, g.attaque);
                    break;
                case Geste::salle:
                    combat(monde->regionValue(0), monde->regionValue(1), monde->regionValue(2), monde->regionValue(3));
                    j->testAnim();
                    // The key the fight leaves where the last enemy fell; the
                    // keys lying in other rooms wait for the hero to walk there.
                    for (Objet* o = j->getListeObjets()->getSuivant(); o; o = o->getSuivant())
                        if (o->getType() == objCle && o->getVie() != 0 && o->getX() >= monde->regionValue(0) &&
                            o->getX() < monde->regionValue(2) && o->getY() >= monde->regionValue(1) &&
                            o->getY() < monde->regionValue(3))
                            j->testRamasse(o->getX(), o->getY(), 16, 20);
                    break;
            }
            session.fermeTextes();
            // A deed that changed nothing is not tried again while the records stay.
            if (etat() != e0 || monde->motifValue(g.cx, g.cy) != tuile) utile = true;
            else futiles.insert({z, g.cx / 16, g.cy / 16});
        }
        vif = session.chargements();
        if (etat() != avant) change = true;
        // A copy of the live map is taken only when something opened without touching the records.
        // If the records changed, the atlas is brought up to date from them instead.
        if (!utile || etat() != avant) continue;
        vifs.push_back(session.releve());
        vif = session.chargements();
        change = true;
    }
    // What a zone's deeds opened without changing the records stays open,
    // even when another zone's deeds changed them.
    if (etat() != depart) {
        // With new records, a deed that failed may now work, such as a door after a key was found.
        futiles.clear();
        atlas.suit(etat());
    }
    // This comes after atlas.suit(), so the copies replace the maps held for the new records.
    for (Terrain& t : vifs) {
        atlas.terrain(t.zone);
        atlas.installe(std::move(t));
    }
    return change;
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
        case Action::lire:
            return t.contenuEn(16 * e.x, 16 * e.y) == e.texte;
        default:
            return true;
    }
}

// Gathers what the walk noted, to explain a failure: doors of the story that refused, with their
// condition, and arrivals where the hero was boxed in.
std::string Solveur::pourquoi(const Etape& e, const Marche& m) const {
    std::string s = m.zoneVue(e.zone) ? "zone " + std::to_string(e.zone) + " reached, the place not"
                                      : "zone " + std::to_string(e.zone) + " never reached";
    for (const Refus& r : m.refus())
        s += "; turned back at " + lieuTexte(r.zone, r.x, r.y) + " (needs " + besoinDe(r.porte) + ")";
    for (const Coince& c : m.coinces())
        s += "; boxed in on arriving at " + lieuTexte(c.zone, c.x, c.y);
    return s;
}

// Walks from the start of a new game with everything in avant except b, and tells whether the
// row's place is still reached. True is the bad answer: the gate does not hold.
bool Solveur::atteintSans(const Etape& e, const Borne& b, const Etat& avant) {
    // The world as a hero who never held b finds it: what b opened shut
    // again (a blast's rocks and cracks), the people whose step needed b
    // still in their place, every zone loaded afresh for those records.
    Etat sans = avant.sans(b);
    // The rocks keep their records in row 14, the dungeon cracks in the row of their zone minus
    // 15.
    if (b.champ == Champ::objet && b.i == invBombes) {
        for (const niveau::Ouvrage& o : niveau::rochers()) sans.coffres[14][o.drapeau] = 0;
        for (const niveau::FissureNiveau& f : niveau::fissures())
            if (f.zone >= 15 && f.zone <= 28) sans.coffres[f.zone - 15][f.drapeau] = 0;
    }
    // Without the boss key the boss door it opened stands shut.
    if (b.champ == Champ::cle && b.j == cleBoss && b.i >= 0 && b.i < 14) sans.coffres[b.i][0] = 0;
    Marche::Ecartes restent;
    // A person stands in the way again if the row that moved him needs the same thing as b,
    // whatever the level. Without the mask, gatekeeper 49 of zone 43 is back, while gatekeeper 50,
    // whose row needs nothing, stays aside.
    for (const auto& k : ecartes) {
        bool defait = false;
        for (const Etape& r : route())
            if (r.ecarte && r.zone == k.first && r.id == k.second)
                for (const Borne& n : r.besoins) defait = defait || (n.champ == b.champ && n.i == b.i && n.j == b.j);
        if (!defait) restent.push_back(k);
    }
    const std::function<bool(int, int)> but = critere(e);
    bool atteint = false;
    // A check that cannot be made is not a gate that holds.
    const bool fait = session.sous(sans, [&] {
        // A separate atlas, because the shared one holds maps for the records the hero really has.
        Atlas frais(session);
        Marche m(frais, sans, restent);
        // From where a new game starts: where the hero stands now may already lie past the gate.
        atteint = m.jusqua({depart, departX, departY}, e.zone, but);
    });
    return atteint || !fait;
}

// Runs the whole route and returns the findings with their row numbers. A failed row does not stop
// it: the gains are given by hand, so later rows are judged on their own.
std::vector<Rapport> Solveur::parcourt() {
    std::vector<Rapport> rapports;
    const std::vector<Etape>& lignes = route();
    session.entre(ici.zone, ici.x, ici.y);
    session.jeu()->setText(false);
    for (int n = 0; n < (int)lignes.size(); n++) {
        const Etape& e = lignes[n];
        auto rapporte = [&](Constat c, const std::string& t) { rapports.push_back({n, c, t}); };
        Etat avant = etat();
        const Etat debut = avant;
        // An unmet need is reported, but the row is still attempted.
        for (const Borne& b : e.besoins)
            if (!avant.tient(b)) rapporte(Constat::besoin, "needs " + decrit(b));

        // Without each of the row's gates the place must be out of reach. This
        // is looked at before the hero opens anything for the row, so what
        // the gate would open is still shut.
        for (const Borne& b : e.verrous) {
            // A gate the hero does not hold yet cannot be taken away; it is looked at after the
            // walk.
            if (!avant.tient(b) || !present(e)) continue;
            if (atteintSans(e, b, avant)) rapporte(Constat::sansVerrou, "reached without " + decrit(b));
        }
        // The walk stops at the row's place; only when it cannot get there does
        // the hero open what he can on the way, and walks again.
        Marche m(atlas, avant, ecartes);
        bool atteint = present(e) && m.jusqua(ici, e.zone, critere(e));
        for (int tour = 0; tour < 80 && !atteint && present(e); tour++) {
            if (!ouvre(m)) break;
            // A walk belongs to the records and maps it was made with, so a new one is needed
            // after each opening.
            m = Marche(atlas, etat(), ecartes);
            atteint = present(e) && m.jusqua(ici, e.zone, critere(e));
        }
        avant = etat();
        // A gate the hero only came to hold on the way must hold as well: he
        // cannot have got there without it.
        for (const Borne& b : e.verrous) {
            // Gates held from the start were tested above, and a place not reached proves nothing
            // about the others.
            if (debut.tient(b) || !atteint) continue;
            // If the hero arrived and still lacks b, that alone shows the gate is open, and no
            // second walk is made.
            if (!avant.tient(b) || atteintSans(e, b, avant)) rapporte(Constat::sansVerrou, "reached without " + decrit(b));
        }
        // Kept across rows, once per place, because later walks meet the same spots again.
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
            // A new walk from the landing point, with the hero's present records.
            Marche issue(atlas, avant, ecartes);
            if (!issue.sort(c.second))
                lesChutes.push_back("the hole at " + lieuTexte(c.first.zone, c.first.x, c.first.y) + " drops into " +
                                    lieuTexte(c.second.zone, c.second.x, c.second.y) + ", which leads nowhere");
        }

        Point ou{};
        Direction d = sud;
        if (!present(e)) {
            rapporte(Constat::absent, "not in zone " + std::to_string(e.zone));
            // The hero stays where he was, but gets the gains so that the story can go on.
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
        std::vector<int> fermes;
        fermes = agit(e, ou, d);
        // The next row's walk starts here.
        ici = ou;
        // Walks made from now on treat this person as out of the way.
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
                // Given after the report, so one failure does not show up again as a missing need
                // in the rows that follow.
                donne(session.joueur(), b);
            }
        // The deed or the gifts may have changed the records, and the next row walks on maps that
        // must match them.
        atlas.suit(etat());
    }
    return rapports;
}

}  // namespace carto
