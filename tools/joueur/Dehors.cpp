#include "Dehors.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Gestes.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "level/Fissures.h"
#include "level/Lieux.h"

namespace joueur {

namespace {

struct Rocher {
    int c, r;   // the rock's left cell, as the map shows it
    Rect murs;
};

// The rocks of the zone still shut: the row's cell or the one or two below
// it hold the rock's left half, the cells above it the cave's mouth.
std::vector<Rocher> rochersFermes(Pilote& p) {
    std::vector<Rocher> v;
    Monde* w = p.monde();
    Joueur* h = p.heros();
    const int zone = p.jeu()->getZone();
    for (const niveau::Ouvrage& o : niveau::rochers()) {
        if (o.zone != zone || h->getCoffre(niveau::ligneDehors, o.drapeau)) continue;
        for (int r = o.passage.r; r <= o.passage.r + 2; r++) {
            const int t = w->motifValue(16 * o.passage.c, 16 * r);
            if (t != niveau::rocherH && t != niveau::rocherV) continue;
            // The blast opens the passage's cells down to the rock's.
            v.push_back({o.passage.c, r, {16 * o.passage.c, 16 * o.passage.r, 32, 16 * (r - o.passage.r + 1)}});
            break;
        }
    }
    return v;
}

}  // namespace

bool ouvreDehors(Manette& m, const But& cible) {
    Pilote& p = m.pilote();
    const int zone = p.jeu()->getZone();
    for (int tour = 0; tour < 4; tour++) {
        Chemin c;
        if (c.planifie(p, cible)) return true;
        const std::vector<Rocher> fermes = rochersFermes(p);
        if (m.journal)
            std::fprintf(stderr, "    %zu rocks shut in zone %d toward %s\n", fermes.size(), zone, cible.nom.c_str());
        if (fermes.empty()) {
            m.pourquoi = "no rock to blow toward " + cible.nom;
            return false;
        }
        But relache = cible;
        for (const Rocher& k : fermes) relache.portes.push_back(k.murs);
        if (!c.planifie(p, relache)) {
            m.pourquoi = "no way toward " + cible.nom + " even through the rocks";
            return false;
        }
        const Rocher* premier = nullptr;
        for (const Pos& q : c.pas) {
            for (const Rocher& k : fermes)
                if (k.murs.touche(q.x, q.y + 8, 16, 16)) premier = &k;
            if (premier) break;
        }
        if (!premier) {
            m.pourquoi = "no rock on the way toward " + cible.nom;
            return false;
        }
        const int rc = premier->c, rr = premier->r;
        if (!m.auMieux([&m, rc, rr] { return Gestes(m).bombarde(rc, rr); })) return false;
        if (p.jeu()->getZone() != zone) return false;
    }
    m.pourquoi = "the rocks toward " + cible.nom + " stay shut";
    return false;
}

}  // namespace joueur
