#include "Dehors.h"

#include <cstdio>
#include <cstdlib>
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
    bool scelle = false;   // the wall fixture the Voidlament breaks, not a rock
};

const int slotFlute = 7;
const int voidlament = 1;
// The Voidlament's line in each song menu that lists it.
const int lignesVoidlament[] = {20, 23, 26, 33};

// The rocks of the zone still shut: the row's cell or the one or two below
// it hold the rock's left half, the cells above it the cave's mouth. And the
// lands' one wall fixture, while it stands.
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
    const niveau::Ouvrage& f = niveau::scelle;
    if (f.zone == zone && !h->getCoffre(niveau::ligneDehors, f.drapeau) &&
        w->motifValue(16 * f.passage.c, 16 * f.passage.r) == niveau::scelleGauche)
        v.push_back({f.passage.c, f.passage.r, {16 * f.passage.c, 16 * f.passage.r, 32, 16}, true});
    return v;
}

// The Voidlament played on the Tidewhistle from where the fixture of cell
// (c, r) shows on the screen: the song breaks what it finds on the screen.
bool joueVoidlament(Manette& m, int c, int r) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    if (!h->hasObjet(invTidewhistle) || !h->hasMelodie(voidlament)) {
        m.pourquoi = "the wall fixture (" + std::to_string(c) + ", " + std::to_string(r) +
                     ") breaks only to the Voidlament played on the Tidewhistle";
        return false;
    }
    But pres;
    pres.nom = "in sight of the wall fixture";
    pres.vise = {16 * c, 16 * r + 24};
    pres.ici = [c, r](int x, int y) { return std::abs(x - 16 * c) < 96 && std::abs(y - 16 * r) < 64; };
    if (!m.va(pres)) return false;
    for (int l : lignesVoidlament) m.reponses[l] = l;
    Gestes g(m);
    const niveau::Ouvrage& f = niveau::scelle;
    const bool ok = g.utilise(slotFlute) &&
                    g.attend([h, &f] { return h->getCoffre(niveau::ligneDehors, f.drapeau) != 0; }, 600);
    for (int l : lignesVoidlament) m.reponses.erase(l);
    if (!ok && m.pourquoi.empty()) m.pourquoi = "the Voidlament left the wall fixture standing";
    return ok && m.attendJeu();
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
        if (premier->scelle ? !m.auMieux([&m, rc, rr] { return joueVoidlament(m, rc, rr); })
                            : !m.auMieux([&m, rc, rr] { return Gestes(m).bombarde(rc, rr); }))
            return false;
        if (p.jeu()->getZone() != zone) return false;
    }
    m.pourquoi = "the rocks toward " + cible.nom + " stay shut";
    return false;
}

}  // namespace joueur
