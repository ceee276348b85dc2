#include "Parcours.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Gestes.h"
#include "Coffres.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "level/Coffres.h"
#include "level/Fissures.h"
#include "level/Interrupteurs.h"

namespace joueur {

namespace {

// Walks on to a place that holds `ici` (within the room he stands in).
bool versLa(Gestes& g, const std::function<bool(int, int)>& ici, int x, int y, const char* nom) {
    But b;
    b.nom = nom;
    b.ici = ici;
    b.vise = {x, y};
    return g.manette().va(b);
}

// Blows the crack anchored at (c, r) from where its tiles face the hero.
bool fissure(Gestes& g, int zone, int c, int r) {
    for (const niveau::FissureNiveau& f : niveau::fissures())
        if (f.zone == zone && f.ancre.c == c && f.ancre.r == r) {
            const std::vector<niveau::FissureEnPlace> t = niveau::fissuresEnPlace(f);
            if (!t.empty()) return g.bombarde(t[0].ou.c, t[0].ou.r);
        }
    return false;
}

// The dungeon's big key from its chest, when he has it not yet: taken
// before a way that leaves the chest behind (a pit crossed one way only).
bool grandeCle(Gestes& g) {
    Manette& m = g.manette();
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    const int d = p.jeu()->getZone() - 15;
    if (h->getCle(d, cleBoss)) return true;
    Monde* w = p.monde();
    for (int c = 0; c < w->getLargeur() / 16; c++)
        for (int r = 0; r < w->getHauteur() / 16; r++) {
            if (w->motifValue(16 * c, 16 * r) != coffreFerme || w->contenuValue(16 * c, 16 * r) != coffres::texteCleBoss)
                continue;
            But b;
            b.nom = "the big key's chest";
            b.vise = {16 * c, 16 * r + 8};
            b.ici = [c, r](int x, int y) { return x >= 16 * c - 4 && x <= 16 * c + 4 && y >= 16 * r + 8 && y < 16 * r + 13; };
            return m.ouvreVers(b) && m.auMieux([&m, c, r] { return m.coffre(c, r); }) && h->getCle(d, cleBoss);
        }
    m.pourquoi = "no chest of the big key in zone " + std::to_string(d + 15);
    return false;
}

}  // namespace

const std::vector<Station>& stations() {
    static const std::vector<Station> v = {
        // Ossith Temple: the water before its master's door, frozen and walked over.
        {24, 720, 664, "Ossith Temple's water",
         [](Gestes& g) {
             return g.gele(42, 40, nord) &&
                    versLa(g, [](int, int y) { return y + 8 < 16 * 39; }, 672, 592, "across the ice");
         }},
        // The Colosseum: the pit across the room below its champion's, crossed on the Tetherline.
        // Its big key lies behind: taken first.
        {20, 208, 1056, "the Colosseum's pit",
         [](Gestes& g) {
             if (!grandeCle(g)) return false;
             return versLa(g, [](int x, int y) { return std::abs(x - 208) <= 4 && std::abs(y - 1056) <= 4; }, 208,
                           1056, "back to the pit") &&
                    g.accroche(13, 62, nord);
         }},
        // Teyl Temple: its north star switch, reached down a hole, lays the
        // floor whose hole drops him under its master's door.
        {niveau::zoneEtoiles, niveau::etoileNord.x - 8, niveau::etoileNord.y - 12, "Teyl Temple's north star switch",
         [](Gestes& g) {
             const niveau::Point e = niveau::etoileNord;
             return g.manette().pilote().monde()->motifValue(e.x, e.y) == niveau::etoileTournee ||
                    g.etoile(e.x / 16, e.y / 16);
         }},
        // The Haunted Mansion: its cracked floor, blown open to fall through to the floor below.
        {18, 1168, 344, "the Haunted Mansion's cracked floor", [](Gestes& g) { return fissure(g, 18, 69, 21); }},
        // Wenmar Temple: the hole puzzle, whose third stage opens the room before its big key.
        {25, 784, 664, "Wenmar Temple's hole puzzle", [](Gestes& g) { return g.trous(); }},
        // The Secret Temple: the crack up into its north rooms, on the way
        // to the fight that opens its big key's room.
        {27, 1744, 320, "the Secret Temple's north crack", [](Gestes& g) { return fissure(g, 27, 109, 15); }},
    };
    return v;
}

bool parcourt(Manette& m, const But& b) {
    Pilote& p = m.pilote();
    const int zone = p.jeu()->getZone();
    for (const Station& s : stations()) {
        Chemin c;
        if (c.planifie(p, b)) return true;
        if (s.zone != zone) continue;
        But vers;
        vers.nom = s.nom;
        vers.vise = {s.x, s.y};
        const int x = s.x, y = s.y;
        vers.ici = [x, y](int hx, int hy) { return std::abs(hx - x) <= 4 && std::abs(hy - y) <= 4; };
        if (m.journal) std::fprintf(stderr, "    station: %s (frame %d, life %d)\n", s.nom, p.frame(), p.heros()->getVie());
        if (!m.ouvreVers(vers) || !m.auMieux([&m, &vers] { return m.va(vers); })) {
            if (m.journal) std::fprintf(stderr, "    station %s not reached: %s\n", s.nom, m.pourquoi.c_str());
            return false;
        }
        Gestes g(m);
        if (!m.auMieux([&g, &s] { return s.geste(g); })) {
            if (m.journal) std::fprintf(stderr, "    station %s not done: %s\n", s.nom, m.pourquoi.c_str());
            return false;
        }
    }
    Chemin c;
    return c.planifie(p, b);
}

}  // namespace joueur
