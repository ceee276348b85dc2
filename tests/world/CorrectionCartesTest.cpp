// The passages the saved game replays, against the rules of play that set
// their flags: each row has its rule, and on the generated maps the rule
// played on a fresh map leaves the same four grids as a reload with the flag.
#include <string>
#include <vector>

#include "../core/RegleFixture.h"
#include "Cellules.h"
#include "level/Corrections.h"
#include "level/Fissures.h"
#include "level/Interrupteurs.h"
#include "level/Portes.h"

namespace {

using corrections::Marque;
using corrections::Ouvreur;
using corrections::Reouverture;
using namespace niveau;

std::string nomDe(const Reouverture& o) {
    return "zone " + std::to_string(o.zone) + " flag " + std::to_string(o.drapeau);
}

class CorrectionCartes : public RegleTest {
  protected:
    // Every cell of the four grids, in one list.
    std::vector<int> grilles() {
        std::vector<int> v;
        for (int x = 0; x < monde->getLargeur(); x += 16)
            for (int y = 0; y < monde->getHauteur(); y += 16) {
                v.push_back(monde->motifValue(x, y));
                v.push_back(monde->motifAirValue(x, y));
                v.push_back(monde->contenuValue(x, y));
                for (int q = 0; q < 4; q++) v.push_back(monde->murValue(x + 8 * (q % 2), y + 8 * (q / 2)));
            }
        return v;
    }
    std::string premiereDifference(const std::vector<int>& a, const std::vector<int>& b) {
        const char* grille[] = {"ground", "upper", "content", "wall", "wall", "wall", "wall"};
        const int lignes = monde->getHauteur() / 16;
        for (size_t i = 0; i < a.size() && i < b.size(); i++) {
            if (a[i] == b[i]) continue;
            const int cellule = (int)(i / 7);
            return std::string(grille[i % 7]) + " at cell (" + std::to_string(cellule / lignes) + ", " +
                   std::to_string(cellule % lignes) + "): play " + std::to_string(a[i]) + ", reload " +
                   std::to_string(b[i]);
        }
        return "";
    }

    // Where the hero stands to play the rule, the zone loaded afresh with the
    // flags as they are; then the rule played. False when it could not be.
    struct Scene {
        int x = 0, y = 0;
        Direction d = sud;
    };
    Scene scene(const Ouvreur& w) {
        if (const Interrupteur* i = w.interrupteur) return {16 * i->cellule.c - 8, 16 * i->cellule.r - 4, sud};
        if (const PorteVerrouillee* p = w.porte) {
            const int c = p->ancre.c, r = p->ancre.r;
            switch (p->genre) {
                case Verrou::boss:
                case Verrou::haut: return {16 * c, 16 * r + 16, nord};
                case Verrou::bas: return {16 * c, 16 * r - 48, sud};
                case Verrou::gauche: return {16 * c + 24, 16 * r, ouest};
                case Verrou::droite: return {16 * c - 40, 16 * r, est};
            }
        }
        if (const FissureNiveau* f = w.fissure) {
            const int c = f->ancre.c, r = f->ancre.r;
            switch (f->genre) {
                case Fissure::sol: return {16 * c - 24, 16 * r, sud};
                case Fissure::haut: return {16 * c + 8, 16 * r + 40, nord};
                case Fissure::bas: return {16 * c + 8, 16 * r - 64, sud};
                case Fissure::gauche: return {16 * c + 48, 16 * r, ouest};
                case Fissure::droite: return {16 * c - 64, 16 * r, est};
            }
        }
        if (const Ouvrage* o = w.ouvrage) return {16 * o->passage.c + 8, 16 * o->passage.r + 48, nord};
        return {};
    }
    // Lifts what hides the switch, as the hero does before he presses it.
    void souleve(const Interrupteur& i, const Scene& s) {
        va(i.zone, 16 * i.cellule.c, 16 * i.cellule.r + 8, false, nord);
        jeu->enleve();
        joueur->setX(s.x);
        joueur->setY(s.y);
    }
    static bool estBarriere(const Ouvrage* r) { return r->zone == barriere.zone && r->drapeau == barriere.drapeau; }
    // The zone loaded with the hero in place and the keys the rule takes.
    void prepare(int zone, const Ouvreur& w, const Scene& s) {
        const int d = corrections::ligneDe(zone);
        if (const PorteVerrouillee* p = w.porte) joueur->setCle(d, p->genre == Verrou::boss ? cleBoss : clePetite, 1);
        if (w.ouvrage && estBarriere(w.ouvrage)) joueur->setEpee(2);
        va(zone, s.x, s.y, true, s.d);
    }
    bool joue(const Reouverture& o, const Ouvreur& w, const Scene& s) {
        if (const Interrupteur* i = w.interrupteur) {
            if (i->cache) souleve(*i, s);
            jeu->verifZoneJoueur(s.x, 16 * i->cellule.r + 4, 16, 16, 1);
        } else if (w.porte) {
            const int dx = s.d == ouest ? -1 : s.d == est ? 1 : 0, dy = s.d == nord ? -1 : s.d == sud ? 1 : 0;
            jeu->verifZoneJoueur(s.x + dx, s.y + 8 + dy, 16, 16, 1);
        } else if (const FissureNiveau* f = w.fissure) {
            const FissureEnPlace e = fissuresEnPlace(*f).front();
            jeu->exploseMur(16 * e.ou.c + 5, 16 * e.ou.r);
        } else if (const Ouvrage* r = w.ouvrage) {
            const Passage& p = r->passage;
            if (estBarriere(r)) {
                jeu->casseBarriere(16 * (p.c + 2) + 4, 16 * p.r + 4, 0);
            } else {
                // The maps leave the rocks out, so that the entrances stay
                // open: lay one, on the free floor the map holds there.
                const int t = p.type == passagePorteH ? rocherH : rocherV;
                monde->setMap(p.c, p.r + 1, t);
                monde->setMap(p.c + 1, p.r + 1, t + 1);
                jeu->exploseMur(16 * p.c + 8, 16 * (p.r + 1) + 8);
            }
        }
        return joueur->getCoffre(corrections::ligneDe(o.zone), o.drapeau) != 0;
    }

    std::vector<std::string> fautes;
};

std::string liste(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& f : v) s += "  " + f + "\n";
    return s;
}

}  // namespace

// Every row that names a flag finds the rule of play that sets it, which
// opens the kind the row replays; the rows of switches write S or L, as the
// switch lies bare or under a liftable marked to take content 51.
TEST(Corrections, EachRowHasItsRuleOfPlay) {
    std::vector<std::string> fautes;
    for (int z = 0; z <= 71; z++)
        for (const Reouverture& o : corrections::reouvertures(z)) {
            if (o.drapeau < 0 || o.ancre.type >= 0) continue;
            const Ouvreur w = corrections::ouvreur(z, o.drapeau);
            if (!w.trouve) {
                fautes.push_back(nomDe(o) + ": no rule of play sets it");
                continue;
            }
            bool genre = o.type < 0 ? w.interrupteur && w.interrupteur->tuile && w.passages[0].type < 0 : false;
            for (const Passage& p : w.passages) genre = genre || (o.type >= 0 && p.type == o.type);
            if (!genre) fautes.push_back(nomDe(o) + ": the rule opens another kind");
            const Interrupteur* i = w.interrupteur;
            if ((o.marque != Marque::aucune) != (i != nullptr)) fautes.push_back(nomDe(o) + ": S or L without a switch");
            if (i && (o.marque == Marque::L) != i->cache) fautes.push_back(nomDe(o) + ": L is for a hidden switch");
            if (i && o.marque == Marque::L && i->contenu.c < 0) fautes.push_back(nomDe(o) + ": no cell takes content 51");
        }
    // And every flag that a switch, a locked door or a crack sets is replayed.
    auto replayed = [](int zone, int drapeau) {
        for (const Reouverture& o : corrections::reouvertures(zone))
            if (o.drapeau == drapeau) return true;
        return false;
    };
    for (const Interrupteur& i : interrupteurs())
        if (i.zone != 20 && !replayed(i.zone, i.drapeau))
            fautes.push_back("zone " + std::to_string(i.zone) + " switch flag " + std::to_string(i.drapeau) + " is not replayed");
    for (const PorteVerrouillee& p : portesVerrouillees())
        if (!replayed(p.zone, p.drapeau))
            fautes.push_back("zone " + std::to_string(p.zone) + " door flag " + std::to_string(p.drapeau) + " is not replayed");
    for (const FissureNiveau& f : fissures())
        if (!replayed(f.zone, f.drapeau))
            fautes.push_back("zone " + std::to_string(f.zone) + " crack flag " + std::to_string(f.drapeau) + " is not replayed");
    EXPECT_TRUE(fautes.empty()) << liste(fautes);
}

// A flag set in play and the reload of the zone give the same grids.
TEST_F(CorrectionCartes, EachReloadShowsWhatPlayOpened) {
    int vus = 0;
    for (int z = 0; z <= 71; z++)
        for (const Reouverture& o : corrections::reouvertures(z)) {
            if (o.drapeau < 0 || o.ancre.type >= 0) continue;
            const Ouvreur w = corrections::ouvreur(z, o.drapeau);
            if (!w.trouve) continue;
            const Scene s = scene(w);
            oublie();
            prepare(z, w, s);
            const std::vector<int> avant = grilles();
            if (!joue(o, w, s)) {
                fautes.push_back(nomDe(o) + ": its rule, played, sets no flag");
                continue;
            }
            // A load resets the room's movable tiles too; so does play at the next room.
            monde->replace();
            const std::vector<int> jeu = grilles();
            if (jeu == avant) fautes.push_back(nomDe(o) + ": its rule, played, changes nothing");
            prepare(z, w, s);
            const std::string d = premiereDifference(jeu, grilles());
            if (!d.empty()) fautes.push_back(nomDe(o) + ": " + d);
            vus++;
        }
    EXPECT_GT(vus, 200);
    EXPECT_TRUE(fautes.empty()) << fautes.size() << " rows fail:\n" << liste(fautes);
}

// The rows without a flag: zone 23's doorway at every load, zone 45's once
// the three rare wanderers are in the bestiary (two are not enough).
TEST_F(CorrectionCartes, DoorwaysWithoutAFlag) {
    va(23, 40, 40);
    EXPECT_TRUE(ouvert({169, 15, passagePorteH}));
    for (int vus : {2, 3}) {
        oublie();
        jeu->init(1);
        joueur = jeu->getJoueur();
        monde = jeu->getMonde();
        for (int k = 0; k < vus; k++) joueur->setEnnemi(k == 0 ? 19 : k == 1 ? 24 : 35);
        va(45, 152, 120);
        EXPECT_EQ(monde->motifValue(16 * 29, 0) == 1402, vus == 3) << vus << " kinds in the bestiary";
        // The way through its middle, which the map keeps shut until then.
        bool libre = true;
        for (int qx = 59; qx <= 60; qx++)
            for (int qy = 0; qy <= 3; qy++) libre = libre && monde->murValue(8 * qx, 8 * qy) == 0;
        EXPECT_EQ(libre, vus == 3) << vus << " kinds in the bestiary";
    }
}

// Each switch the reload marks L lies under a liftable holding content 50,
// which the room reset puts back.
TEST_F(CorrectionCartes, EveryLCellHoldsAResetLiftable) {
    int vus = 0;
    for (int z = 15; z <= 28; z++)
        for (const Reouverture& o : corrections::reouvertures(z)) {
            if (o.marque != Marque::L) continue;
            const Interrupteur* i = corrections::ouvreur(z, o.drapeau).interrupteur;
            ASSERT_NE(i, nullptr) << nomDe(o);
            const int x = 16 * i->cellule.c, y = 16 * i->cellule.r;
            va(z, 40, 40);
            EXPECT_TRUE(jeu->isRamassable(x, y, 0)) << nomDe(o) << ": nothing to lift";
            EXPECT_EQ(monde->contenuValue(x, y), contenuLeve) << nomDe(o);
            bool remis = false;
            for (const cellules::Remise& r : cellules::remises(z))
                remis = remis || (r.x / 16 == i->cellule.c && r.y / 16 == i->cellule.r);
            EXPECT_TRUE(remis) << nomDe(o) << ": not in the room reset";
            vus++;
        }
    EXPECT_EQ(vus, 6) << "zone 16 twice, zones 19, 22, 24 and 25";
}
