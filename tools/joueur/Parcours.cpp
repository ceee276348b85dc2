#include "Parcours.h"

#include <cstdlib>
#include <string>

#include "Gestes.h"
#include "Jeu.h"
#include "Joueur.h"
#include "level/Fissures.h"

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

}  // namespace

const std::vector<Station>& stations() {
    static const std::vector<Station> v = {
        // Ossith Temple: the water before its master's door, frozen and walked over.
        {24, 720, 664, "Ossith Temple's water",
         [](Gestes& g) {
             return g.gele(42, 40, nord) &&
                    versLa(g, [](int, int y) { return y + 8 < 16 * 39; }, 672, 592, "across the ice");
         }},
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
        if (!m.ouvreVers(vers) || !m.auMieux([&m, &vers] { return m.va(vers); })) return false;
        Gestes g(m);
        if (!m.auMieux([&g, &s] { return s.geste(g); })) return false;
    }
    Chemin c;
    return c.planifie(p, b);
}

}  // namespace joueur
