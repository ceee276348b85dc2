// Every row of the room rules walked over the generated maps with the real
// rules: each switch pressed, each locked door opened, each room event and
// boss room run, each crack blown, each star switch turned. The test lists
// every row that fails, and checks the rules the level data must keep.
#include <algorithm>
#include <sstream>

#include "Attaques.h"
#include "Cellules.h"
#include "Objet.h"
#include "Plans.h"
#include "RegleFixture.h"
#include "Texte.h"
#include "Sorties.h"
#include "level/Coffres.h"
#include "level/Fissures.h"
#include "level/Interrupteurs.h"
#include "level/Panneaux.h"
#include "level/Population.h"
#include "level/Passages.h"
#include "level/Pierres.h"
#include "level/Portes.h"
#include "level/SallesBoss.h"
#include "level/Torches.h"

namespace {

using namespace niveau;

// Takes tile columns and rows as well as pixels, so the unit of a reported position depends on the
// caller.
std::string pos(int a, int b) { return "(" + std::to_string(a) + ", " + std::to_string(b) + ")"; }
// An empty list gives {}, which is how a report shows that no flag was set.
std::string liste(const std::vector<int>& v) {
    std::string s = "{";
    for (size_t i = 0; i < v.size(); i++) s += (i ? ", " : "") + std::to_string(v[i]);
    return s + "}";
}

// Failing rows are collected instead of ending the test, so that one run names them all. A test
// that calls faute must end with bilan: without it the rows are stored and the test still passes.
class RegleCartes : public RegleTest {
  protected:
    void faute(const std::string& quoi) { fautes.push_back(quoi); }
    void bilan() {
        std::ostringstream o;
        for (const std::string& f : fautes) o << "  " << f << "\n";
        EXPECT_TRUE(fautes.empty()) << fautes.size() << " rows fail:\n" << o.str();
    }
    // The hero's base box stands free at (x, y): inside the region, no wall, hole or crate.
    bool libre(int x, int y) {
        // Tests each of the 256 pixels of the base box, which starts 8 pixels below the hero's y;
        // one blocked pixel is enough to refuse the place.
        for (int i = 0; i < 16; i++)
            for (int k = 0; k < 16; k++)
                if (!jeu->isMarchable(x + i, y + 8 + k, false, false, false)) return false;
        return true;
    }
    // Called before an event with `ouverts` false and after it with true, so that a doorway which
    // was open all along is not taken for a success. A negative type marks an unused slot.
    void chaquePassage(const std::string& nom, const Passage* p, int n, bool ouverts) {
        for (int i = 0; i < n; i++) {
            if (p[i].type < 0) continue;
            if (ouvert(p[i]) != ouverts)
                faute(nom + ": the doorway at " + pos(p[i].c, p[i].r) + (ouverts ? " is still shut" : " is open at first"));
        }
    }

    std::vector<std::string> fautes;
};

// ---- floor switches ---------------------------------------------------------------

TEST_F(RegleCartes, EverySwitchOpensWhatItsRowSays) {
    // Each row goes through the same order: the doorways are shut, the switch is raised, it is
    // pressed, then its tile, its flag and what it opens are compared with the row.
    for (const Interrupteur& i : interrupteurs()) {
        const std::string nom = "zone " + std::to_string(i.zone) + " switch flag " + std::to_string(i.drapeau);
        // With c at 10, the two places are x 152 and 167. A probe 8 pixels into the box then lies
        // at 160 and 175, the first and last pixels of the switch's cell.
        const int c = i.cellule.c, r = i.cellule.r;
        // Pressed from both ends of the cell: the hero's x then spans the
        // whole range where the probe lies on it.
        for (int px : {16 * c - 8, 16 * c + 7}) {
            // The flags are compared as a whole list after the press, so those left by the press
            // before must be gone first.
            oublie();
            va(i.zone, px, 16 * r - 4);
            chaquePassage(nom, i.passages, 2, false);
            // A tile of 0 means that the switch lays no tile elsewhere. Otherwise the cell must be
            // a wall now, or finding it open later would prove nothing.
            if (i.tuile && monde->murValue(i.ou.x, i.ou.y) == 0) faute(nom + ": the tile's cell is open at first");
            // A hidden switch shows only once the pot over it is lifted: the hero stands just
            // below it facing up, lifts it, and is then put back above for the press.
            if (i.cache) {
                if (monde->contenuValue(16 * c, 16 * r) != contenuLeve) faute(nom + ": no content 50 under the pot");
                // The false goes with moves that must find what was done before them, here the
                // choice made by oublie and the load above.
                va(i.zone, 16 * c, 16 * r + 8, false, nord);
                if (jeu->enleve() == 0) faute(nom + ": nothing to lift at " + pos(c, r));
                joueur->setX(px);
                joueur->setY(16 * r - 4);
            }
            // Without a raised switch the other end of the cell would fail for the same reason, so
            // the row is left after one report.
            if (tuile(16 * c, 16 * r) != interrupteurLeve) {
                faute(nom + ": no raised switch at " + pos(c, r));
                break;
            }
            // The proposed box is the one he already fills, since 16r - 4 plus 8 is 16r + 4:
            // standing on the switch is enough to press it.
            jeu->verifZoneJoueur(px, 16 * r + 4, 16, 16, 1);
            if (tuile(16 * c, 16 * r) != interrupteurBaisse) faute(nom + ": the switch did not go down");
            const std::vector<int> vus = drapeaux(ligneDonjon(i.zone));
            // The whole list is compared, so an extra flag fails as well as a missing one.
            if (vus != std::vector<int>{i.drapeau})
                faute(nom + ": pressed with the hero at x " + std::to_string(px) + " sets the flags " + liste(vus));
            chaquePassage(nom, i.passages, 2, true);
            // A negative column means that the row changes no content elsewhere.
            if (i.contenu.c >= 0 && monde->contenuValue(16 * i.contenu.c, 16 * i.contenu.r) != contenuBaisse)
                faute(nom + ": no content 51 at " + pos(i.contenu.c, i.contenu.r));
            if (i.tuile && (tuile(i.ou.x, i.ou.y) != i.tuile || monde->murValue(i.ou.x, i.ou.y) != 0))
                faute(nom + ": no tile " + std::to_string(i.tuile) + " at " + pos(i.ou.x, i.ou.y));
        }
    }
    bilan();
}

// Zone 15's pot room: every press puts a pot on one of its spots, every lift
// raises the switch again.
TEST_F(RegleCartes, TheZone15PotRoomHoldsItsSwitchAndSpots) {
    // This switch has its own test because its press lays a pot on one of several spots and sets
    // no flag.
    const Point s = interrupteurPots;
    va(zonePots, s.x, s.y - 12);
    ASSERT_EQ(monde->regionValue(0), sallePots);
    EXPECT_EQ(tuile(s.x, s.y), interrupteurLeve);
    for (const Point& p : spotsPots) {
        EXPECT_EQ(monde->murValue(p.x, p.y), 0) << pos(p.x, p.y);
        // The two places put the base box right below the spot, from p.y + 16, and right above it,
        // from p.y - 16. One free side is enough for the hero to reach the pot.
        EXPECT_TRUE(libre(p.x, p.y + 8) || libre(p.x, p.y - 24)) << "nobody can reach " << pos(p.x, p.y);
    }
    jeu->verifZoneJoueur(s.x, s.y - 4, 16, 16, 1);
    EXPECT_EQ(tuile(s.x, s.y), interrupteurBaisse);
    int pots = 0;
    // Adds 1 for each spot that shows the pot tile 31. The spot is not fixed, so only the total
    // can be compared.
    for (const Point& p : spotsPots) pots += tuile(p.x, p.y) == 31;
    EXPECT_EQ(pots, 1);
    EXPECT_TRUE(drapeaux(0).empty());
}

// ---- star switches --------------------------------------------------------------

TEST_F(RegleCartes, Zone23StarSwitchesFlipTheFloorBackAndForth) {
    // The wall codes of the blocks' cells that cover a hole or are one.
    struct Couverte {
        // A cell that the star switches change; `nord` tells which of the two layouts it belongs
        // to.
        int x, y;
        bool nord;
    };
    std::vector<Couverte> cases;
    // Reads the cells in the order of `cases`, so two snapshots can be compared as plain vectors.
    auto etat = [&] {
        std::vector<int> v;
        for (const Couverte& k : cases) v.push_back(monde->murValue(k.x, k.y));
        return v;
    };
    const Point n = etoileNord, s = etoilesSud[0];
    va(zoneEtoiles, n.x, n.y - 8);
    ASSERT_EQ(monde->regionValue(0), salleEtoileNord);
    // The two block tables have different lengths, 6 and 3, and the pointer tells which one is
    // being walked. The cells are picked by tile 2949 before any press, while the map is still in
    // its first state.
    for (const Bloc* b : {std::begin(trousNord), std::begin(trousSud)})
        for (int k = 0; k < (b == trousNord ? 6 : 3); k++)
            for (int c = b[k].c; c < b[k].c + b[k].w; c++)
                for (int r = b[k].r; r < b[k].r + b[k].h; r++)
                    if (tuile(16 * c, 16 * r) == 2949) cases.push_back({16 * c, 16 * r, b == trousNord});
    // With no cells found, the comparisons below would all pass without checking anything.
    ASSERT_FALSE(cases.empty());
    // A wall code of -1 is an open hole and 0 is plain floor: at first the north cells read 0 and
    // the south cells -1, and the press swaps them.
    const std::vector<int> depart = etat();
    for (size_t k = 0; k < cases.size(); k++)
        EXPECT_EQ(depart[k], cases[k].nord ? 0 : -1) << "the south layout's holes are open at first";
    EXPECT_EQ(tuile(n.x, n.y), etoilePrete);
    EXPECT_EQ(tuile(s.x, s.y), etoileTournee);

    jeu->verifZoneJoueur(n.x, n.y - 8, 16, 16, 1);
    const std::vector<int> tourne = etat();
    for (size_t k = 0; k < cases.size(); k++) EXPECT_EQ(tourne[k], cases[k].nord ? -1 : 0);
    EXPECT_EQ(tuile(n.x, n.y), etoileTournee);
    EXPECT_EQ(tuile(s.x, s.y), etoilePrete);

    // The second press is made from another room on the map the first one changed, so it shows
    // that the two stars act on the same floor.
    va(zoneEtoiles, s.x, s.y - 8, false);
    EXPECT_NE(monde->regionValue(0), salleEtoileNord);
    jeu->verifZoneJoueur(s.x, s.y - 8, 16, 16, 1);
    // Two presses must bring each cell back to its first code, not merely change it again.
    EXPECT_EQ(etat(), depart);
    EXPECT_EQ(tuile(n.x, n.y), etoilePrete);
    // Only the first south star was stepped on, and the second must show as turned too.
    EXPECT_EQ(tuile(etoilesSud[1].x, etoilesSud[1].y), etoileTournee);
}

// Wenmar Temple's star switch lies under a stone. Lifted, the stone shows it
// ready; stepped on, it turns, marks its cell and opens its block of holes,
// which drop the hero onto free floor below. A room change puts the stone
// back over the turned switch, which does not fire again; a reload brings
// back the stone, its mark and the floor over the holes.
TEST_F(RegleCartes, Zone25StarSwitchUnderItsStoneOpensItsHolesOnce) {
    const Point e = etoileTrous;
    const Bloc& b = trouEtoile;
    auto trous = [&] {
        int n = 0;
        for (int c = b.c; c < b.c + b.w; c++)
            for (int r = b.r; r < b.r + b.h; r++) n += monde->murValue(16 * c, 16 * r) == -1;
        return n;
    };
    // Below the stone, facing it.
    auto devant = [&](bool recharge) { va(zoneEtoileTrous, e.x, e.y + 8, recharge, nord); };
    auto etat = [&] { return std::vector<int>{tuile(e.x, e.y), monde->contenuValue(e.x, e.y), trous()}; };
    const int pierre = 31, tout = b.w * b.h;

    devant(true);
    ASSERT_TRUE(libre(e.x, e.y + 8)) << "nobody can stand below the stone";
    EXPECT_EQ(etat(), (std::vector<int>{pierre, contenuEtoile, 0}));
    ASSERT_EQ(jeu->enleve(), 2);
    EXPECT_EQ(etat(), (std::vector<int>{etoilePrete, contenuEtoile, 0}));
    EXPECT_EQ(monde->murValue(e.x, e.y), 0);

    jeu->verifZoneJoueur(e.x, e.y, 16, 16, 1);
    EXPECT_EQ(etat(), (std::vector<int>{etoileTournee, contenuEtoileTournee, tout}));

    // Over the middle of the holes, the fall leads to free floor of the zone.
    const int hx = 16 * b.c + 8, hy = 16 * b.r + 8;
    int cible = 0, cx = 0, cy = 0;
    ASSERT_TRUE(Joueur::chuteVers(zoneEtoileTrous, hx, hy, monde->regionValue(0), monde->regionValue(1), cible, cx, cy));
    EXPECT_EQ(cible, zoneEtoileTrous);
    va(zoneEtoileTrous, cx, cy, false);
    EXPECT_TRUE(libre(cx, cy)) << "the fall lands at " << pos(cx, cy);

    // Back from that room: the stone stands again, over the turned switch.
    ASSERT_NE(monde->regionValue(0), 320);
    devant(false);
    EXPECT_EQ(etat(), (std::vector<int>{pierre, contenuEtoileTournee, tout}));
    ASSERT_EQ(jeu->enleve(), 2);
    jeu->verifZoneJoueur(e.x, e.y, 16, 16, 1);
    EXPECT_EQ(etat(), (std::vector<int>{etoileTournee, contenuEtoileTournee, tout}));

    devant(true);
    EXPECT_EQ(etat(), (std::vector<int>{pierre, contenuEtoile, 0}));
}

// ---- locked doors ----------------------------------------------------------------

TEST_F(RegleCartes, EveryLockedDoorOpensWithItsKeyAndSetsItsFlag) {
    for (const PorteVerrouillee& p : portesVerrouillees()) {
        // The names are picked by the number of the enum value, so their order must follow that of
        // Verrou; the crack test below does the same with Fissure.
        const char* genres[] = {"boss", "top", "bottom", "left", "right"};
        const std::string nom = "zone " + std::to_string(p.zone) + " " + genres[(int)p.genre] + " door flag " +
                                std::to_string(p.drapeau) + " at " + pos(p.ancre.c, p.ancre.r);
        const int c = p.ancre.c, r = p.ancre.r, d = ligneDonjon(p.zone);
        // Side doors open a vertical doorway, the others a horizontal one; `ouvert` needs the
        // right type to look at the right cells.
        const bool cote = p.genre == Verrou::gauche || p.genre == Verrou::droite;
        const Passage porte = {c, r, cote ? passagePorteV : passagePorteH};
        // The hero in the alcove, at both ends of where he fits, steps into the door.
        struct Pas {
            int x, y, dx, dy;
            Direction d;
        };
        // Worked example for a top door at column 89, row 30: the hero stands at x 1424 and then
        // 1440, with y 496. His base box is at 504, and the step of -1 proposes 503.
        std::vector<Pas> pas;
        switch (p.genre) {
            case Verrou::boss:
            case Verrou::haut:
                for (int x : {16 * c, 16 * c + 16}) pas.push_back({x, 16 * r + 16, 0, -1, nord});
                break;
            case Verrou::bas:
                for (int x : {16 * c, 16 * c + 16}) pas.push_back({x, 16 * r - 48, 0, 1, sud});
                break;
            case Verrou::gauche:
                for (int y : {16 * r, 16 * r + 8}) pas.push_back({16 * c + 24, y, -1, 0, ouest});
                break;
            case Verrou::droite:
                for (int y : {16 * r, 16 * r + 8}) pas.push_back({16 * c - 40, y, 1, 0, est});
                break;
        }
        for (const Pas& s : pas) {
            oublie();
            va(p.zone, s.x, s.y, true, s.d);
            // A door that is open before the key is used can prove nothing from the other place
            // either, so the row ends here. The faults below only skip to the next place.
            if (ouvert(porte)) {
                faute(nom + ": open at first");
                break;
            }
            // The step would be worthless from a place the hero cannot occupy in play, so this is
            // reported as a fault of the map.
            if (!libre(s.x, s.y)) {
                faute(nom + ": the hero cannot stand in front of it at " + pos(s.x, s.y));
                continue;
            }
            // Exactly one key is given, so the count afterwards tells the two kinds apart: a small
            // key is spent and leaves 0, the boss key is kept and stays 1.
            const int cle = p.genre == Verrou::boss ? cleBoss : clePetite;
            joueur->setCle(d, cle, 1);
            jeu->verifZoneJoueur(s.x + s.dx, s.y + 8 + s.dy, 16, 16, 1);
            if (!ouvert(porte)) {
                faute(nom + ": still shut after a step from " + pos(s.x, s.y));
                continue;
            }
            const std::vector<int> vus = drapeaux(d);
            if (vus != std::vector<int>{p.drapeau})
                faute(nom + ": opened from " + pos(s.x, s.y) + " sets the flags " + liste(vus));
            if (joueur->getCle(d, cle) != (p.genre == Verrou::boss ? 1 : 0)) faute(nom + ": wrong key count after");
        }
    }
    bilan();
}

// The key of each small-key chest, found by the hero standing before it,
// records the flag that the chest's row is corrected from, and that alone:
// the room of a chest decides its flag.
TEST_F(RegleCartes, EveryKeyChestRecordsTheFlagItsRowReads) {
    // Chests of layouts not yet moved to their rooms: zone, column, row.
    const std::vector<std::vector<int>> enAttente = {};
    for (int z = 15; z <= 28; z++)
        for (const coffres::Coffre& k : coffres::coffres(z)) {
            if (k.texte != coffres::textePetiteCle) continue;
            const std::string nom = "zone " + std::to_string(z) + " key chest " + pos(k.c, k.r);
            oublie();
            va(z, 16 * k.c, 16 * k.r + 8, true, nord);
            jeu->setText(true);
            jeu->finTexte(coffres::textePetiteCle);
            jeu->setText(false);
            const std::vector<int> vus = drapeaux(ligneDonjon(z));
            const bool juste = k.ouvert.lu == gardes::Lu::coffre && vus == std::vector<int>{k.ouvert.j};
            const bool attendu = std::find(enAttente.begin(), enAttente.end(), std::vector<int>{z, k.c, k.r}) != enAttente.end();
            if (!juste && !attendu)
                faute(nom + " records the flags " + liste(vus) + ", its row reads flag " + std::to_string(k.ouvert.j));
            if (juste && attendu) faute(nom + " now records its own flag: take it off the list");
        }
    bilan();
}

// ---- room events ------------------------------------------------------------------

TEST_F(RegleCartes, EveryRoomDoorOpensWhenItsRoomSaysSo) {
    for (const RegleDePorte& p : reglesDePortes()) {
        // The rows of this kind are left out because their doors open and shut in turn; the zone
        // 24 test below walks them.
        if (p.genre == Ouverture::bascule) continue;
        const std::string nom = "zone " + std::to_string(p.zone) + " door rule probe " + pos(p.sonde.x, p.sonde.y);
        oublie();
        // From another room, the door shows shut.
        const bool ici = p.gauche == 0 && p.haut == 0;
        // Starts outside the row's room: at x 360 when the room is the one at the top left,
        // otherwise at (40, 40) in that corner.
        va(p.zone, ici ? 360 : 40, 40);
        if (tuile(p.sonde.x, p.sonde.y) != p.fermee || ouvert(p.passage)) {
            faute(nom + ": not shut with tile " + std::to_string(p.fermee) + " at first");
            continue;
        }
        // One more than auDela is the smallest value above it: with auDela at 0 the flag is set to
        // 1. It must be set before the hero enters, since entering is what runs the rule.
        if (p.drapeau >= 0) joueur->setCoffre(ligneDonjon(p.zone), p.drapeau, p.auDela + 1);
        switch (p.genre) {
            case Ouverture::nettoyee:
            case Ouverture::drapeau:
                va(p.zone, p.gauche + 152, p.haut + 100, false);
                // The room's corner must be the corner of a region. If it is not, the hero is in
                // some other area and the count of enemies below would say nothing about this row.
                if (monde->regionValue(0) != p.gauche || monde->regionValue(1) != p.haut) {
                    faute(nom + ": the room " + pos(p.gauche, p.haut) + " is no region");
                    continue;
                }
                // With n at 0 the empty room opens its door as soon as the hero enters. With n
                // above 0 the room must first stay shut while empty, then open once n enemies are
                // laid and testAnim has run the rule again.
                if (p.n > 0) {
                    // The room's own enemies are not laid yet: the door waits for exactly n.
                    if (ouvert(p.passage)) faute(nom + ": opens with fewer than " + std::to_string(p.n) + " enemies");
                    ennemis(p.n, p.gauche + 40, p.haut + 40);
                    jeu->testAnim();
                }
                break;
            case Ouverture::torches:
                // In this kind of row p.n is the index of a set of torches, not a number of
                // enemies.
                for (const Point& t : jeuxDeTorches()[p.n].points) {
                    if (tuile(t.x, t.y) != torcheEteinte || monde->murValue(t.x, t.y) != 1)
                        faute(nom + ": no unlit torch at " + pos(t.x, t.y));
                    // Looked at before each torch is lit, so a door that opens one torch too early
                    // is reported.
                    if (ouvert(p.passage)) faute(nom + ": opens before the last torch");
                    jeu->allumeTorche(t.x, t.y);
                }
                break;
            case Ouverture::bascule: break;
        }
        // The doorway and the tile at the probe are separate: a door whose walls open while its
        // picture stays shut fails too.
        if (!ouvert(p.passage) || tuile(p.sonde.x, p.sonde.y) == p.fermee) faute(nom + ": stays shut");
    }
    bilan();
}

TEST_F(RegleCartes, Zone24TorchSwitchTradesItsTwoDoors) {
    va(zoneBascule, 3960, 560);
    ASSERT_EQ(monde->regionValue(1), 480);
    EXPECT_TRUE(ouvert(porteCoteBascule)) << "the side door is open at the start";
    EXPECT_FALSE(ouvert(porteNordBascule));
    jeu->allumeTorche(torcheOuest.x, torcheOuest.y);
    // One torch is not enough; neither door may change until the second is lit.
    EXPECT_FALSE(ouvert(porteNordBascule));
    jeu->allumeTorche(torcheEst.x, torcheEst.y);
    EXPECT_TRUE(ouvert(porteNordBascule));
    EXPECT_FALSE(ouvert(porteCoteBascule));
    jeu->etteintTorche(torcheOuest.x, torcheOuest.y);
    jeu->etteintTorche(torcheEst.x, torcheEst.y);
    // Putting both torches out must undo the trade: the side door opens again and the north one
    // shuts.
    EXPECT_TRUE(ouvert(porteCoteBascule));
    EXPECT_FALSE(ouvert(porteNordBascule));
}

// Records that beat each dungeon's boss.
void bat(Joueur* j, const SalleBoss& s) {
    // What s.n means depends on the kind: the number of a crystal, a stage of the story or the
    // index of a flag. The kinds that give an object do not use it.
    switch (s.fait) {
        case Fait::cristal: j->setCristal(s.n); break;
        case Fait::bombes: j->trouveObjet(invBombes); break;
        case Fait::grappin: j->trouveObjet(invGrappin); break;
        case Fait::arcDore: j->trouveObjet(invArc, 5); break;
        case Fait::avancement: j->setAvancement(s.n); break;
        case Fait::drapeau: j->setCoffre(ligneDonjon(s.zone), s.n, 1); break;
    }
}

TEST_F(RegleCartes, EveryBossRoomShutsThenOpens) {
    for (const SalleBoss& s : sallesBoss()) {
        const std::string nom = "zone " + std::to_string(s.zone) + " boss room";
        const Passage entree = {s.porte.x / 16, (s.porte.y + 32) / 16, passagePorteH};
        oublie();
        joueur->setAvancement(10);
        // Where the boss door is the entrance itself, it stands opened, as a saved game reopens it.
        for (const PorteVerrouillee& p : portesVerrouillees())
            if (p.zone == s.zone && p.genre == Verrou::boss && p.ancre.c == entree.c && p.ancre.r == entree.r)
                joueur->setCoffre(ligneDonjon(s.zone), 0, 1);
        va(s.zone, 40, 40);
        if (tuile(s.porte.x, s.porte.y) != s.ouverte || !ouvert(entree)) {
            faute(nom + ": its entrance is not open with tile " + std::to_string(s.ouverte));
            continue;
        }
        // The hero walks in through the entrance.
        const int x = s.porte.x + 8, y = s.porte.y - 24;
        if (s.zone == 21) ennemis(1, s.gauche + 40, s.haut + 40);
        va(s.zone, x, y, false);
        if (tuile(s.porte.x, s.porte.y) != s.fermee || joueur->getY() != y - 16) {
            faute(nom + ": does not shut behind the hero");
            continue;
        }
        if (s.sortie != Sortie::aucune && ouvert(s.sorties[0])) faute(nom + ": its exit is open at first");
        bat(joueur, s);
        jeu->testAnim();
        if (s.rouvre.type >= 0 && !ouvert(entree)) faute(nom + ": does not open again once its boss is beaten");
        if (s.sortie == Sortie::coeur) {
            joueur->setCoeur(ligneDonjon(s.zone));
            jeu->testAnim();
        }
        if (s.sortie != Sortie::aucune) {
            for (const Passage& p : s.sorties)
                if (p.type >= 0 && !ouvert(p)) faute(nom + ": the exit at " + pos(p.c, p.r) + " stays shut");
        }
    }
    bilan();
}

TEST_F(RegleCartes, TheScriptedRoomsHoldTheirTiles) {
    // Zone 16: the room above the boss opens once the bomb bag is owned.
    joueur->trouveObjet(invBombes);
    va(zoneAntichambre, salleAntichambre.x + 152, salleAntichambre.y + 100);
    EXPECT_TRUE(ouvert(porteAntichambre));
    // Zone 23: the guardian's room shuts behind the hero.
    va(zoneGardien, porteGardien.x + 8, porteGardien.y - 24);
    EXPECT_EQ(tuile(porteGardien.x, porteGardien.y), fermeeGardien);
    // Zone 25: the teleporter shows once heart 10 is taken.
    va(zoneArene, salleArene.x + 40, salleArene.y + 40);
    // The cover is checked first, so that the teleporter seen afterwards is known to come from
    // taking the heart.
    EXPECT_EQ(tuile(teleporteurArene.x, teleporteurArene.y), couvreTeleporteur);
    joueur->setCoeur(ligneDonjon(zoneArene));
    jeu->testAnim();
    EXPECT_EQ(tuile(teleporteurArene.x, teleporteurArene.y), teleporteur);
}

namespace {
int tirage0() { return 0; }
int tirage1() { return 1; }
int tirage2() { return 2; }
int tirage3() { return 3; }
}  // namespace

// Zone 26's teleporters: from every place whose step onto one fires it, every
// jump the rule can draw, and the one the map without the compass gives, set
// the hero down inside the zone on free floor.
TEST_F(RegleCartes, YorrunsTeleportersSetTheHeroDownOnFreeFloor) {
    int (*const tirages[])() = {tirage0, tirage1, tirage2, tirage3};
    struct Cible {
        int x, y;
        std::string depuis;
    };
    std::vector<Cible> cibles;
    const int pas[4][2] = {{0, -2}, {0, 2}, {-2, 0}, {2, 0}};
    for (const Point& q : teleporteursDedale) {
        va(zoneDedale, q.x, q.y + 24);
        if (tuile(q.x, q.y) != teleporteur) {
            faute("no teleporter at " + pos(q.x, q.y));
            continue;
        }
        int declenche = 0;
        for (int px = q.x - 16; px <= q.x + 16; px++)
            for (int py = q.y - 24; py <= q.y + 8; py++) {
                if (!libre(px, py)) continue;
                joueur->setX(px);
                joueur->setY(py);
                for (const auto& d : pas) {
                    jeu->setTransition(false);
                    jeu->setStop(false);
                    jeu->verifZoneJoueur(px + d[0], py + 8 + d[1], 16, 16, 2);
                    if (!jeu->getTransition()) continue;
                    declenche++;
                    for (int k = 0; k < 5; k++) {
                        int ax = 0, ay = 0;
                        if (sorties::sautTeleporteur(zoneDedale, monde->regionValue(0), px, py, k == 4,
                                                     k < 4 ? tirages[k] : nullptr, ax, ay))
                            cibles.push_back({ax, ay, pos(px, py)});
                    }
                    break;
                }
            }
        if (!declenche) faute("the teleporter at " + pos(q.x, q.y) + " fires from nowhere");
    }
    jeu->setTransition(false);
    jeu->setStop(false);
    std::sort(cibles.begin(), cibles.end(), [](const Cible& a, const Cible& b) {
        return std::make_pair(a.x / 320, a.y / 240) < std::make_pair(b.x / 320, b.y / 240);
    });
    const cellules::Taille t = cellules::tailleZone(zoneDedale);
    int salle = -1;
    for (const Cible& c : cibles) {
        const std::string quoi = "the jump from " + c.depuis + " to " + pos(c.x, c.y);
        if (!sorties::dansZone(c.x, c.y, t.largeur, t.hauteur)) {
            faute(quoi + " leaves the zone");
            continue;
        }
        if (c.x / 320 * 100 + c.y / 240 != salle) {
            va(zoneDedale, c.x, c.y, false);
            salle = c.x / 320 * 100 + c.y / 240;
        }
        if (!libre(c.x, c.y)) faute(quoi + " lands on no free floor");
    }
    bilan();
}

// Yorrun Temple's maze sends the hero back when he leaves a room by a side its
// rule does not list: the floor's plan opens exactly the sides it lists.
TEST_F(RegleCartes, YorrunsMazeFloorOpensTheSidesItsRoomsAllow) {
    const plans::Plan* p = plans::plan(zoneDedale);
    ASSERT_NE(p, nullptr);
    va(zoneDedale, 2240 + 152, 100);
    const Direction sens[] = {nord, sud, ouest, est};
    const char* noms[] = {"north", "south", "west", "east"};
    for (int i = 7; i <= 13; i++)
        for (int j = 0; j < p->ny; j++)
            for (int k = 0; k < 4; k++) {
                va(zoneDedale, 320 * i + 152, 240 * j + 100, false);
                const int g = monde->regionValue(0), h = monde->regionValue(1);
                monde->transitSalle(sens[k]);
                const bool passe = monde->regionValue(0) != g || monde->regionValue(1) != h;
                jeu->setTransition(false);
                jeu->setStop(false);
                const char mur = k == 0 ? p->murSud(i, j - 1) : k == 1 ? p->murSud(i, j) : k == 2 ? p->murEst(i - 1, j) : p->murEst(i, j);
                if ((mur != ' ') != passe)
                    faute("room " + pos(i, j) + ": the way " + noms[k] + (passe ? " is allowed, the plan shuts it" : " sends the hero back, the plan opens it"));
            }
    bilan();
}

// ---- cracks -------------------------------------------------------------------------

TEST_F(RegleCartes, EveryCrackOpensAtItsAnchorAndSetsItsFlag) {
    for (const FissureNiveau& f : fissures()) {
        const char* genres[] = {"floor", "top", "bottom", "left", "right"};
        const std::string nom = "zone " + std::to_string(f.zone) + " " + genres[(int)f.genre] + " crack flag " +
                                std::to_string(f.drapeau);
        const int c = f.ancre.c, r = f.ancre.r, d = ligneDonjon(f.zone);
        // A crack in the floor opens a hole and the others a doorway, so each check below asks
        // `trou` for the first kind and `ouvert` for the rest.
        const bool sol = f.genre == Fissure::sol;
        const bool cote = f.genre == Fissure::gauche || f.genre == Fissure::droite;
        const Passage p = {c, r, sol ? passageTrou : cote ? passageFissureV : passageFissureH};
        // The hero stands in the room on the crack's side.
        int hx = 16 * c + 8, hy = 16 * r - 64;
        // Worked example for an anchor at column 10, row 20: a bottom crack keeps (168, 256), a
        // top one takes (168, 360), a left one (208, 320), a right one (96, 320) and a floor one
        // (136, 320).
        if (sol) hx = 16 * c - 24, hy = 16 * r;
        else if (f.genre == Fissure::haut) hy = 16 * r + 40;
        else if (f.genre == Fissure::gauche) hx = 16 * c + 48, hy = 16 * r;
        else if (f.genre == Fissure::droite) hx = 16 * c - 64, hy = 16 * r;
        for (const FissureEnPlace& e : fissuresEnPlace(f)) {
            // The blast is tried on the first and last pixel rows of each crack tile, so the whole
            // height of the tile must react.
            for (int y : {16 * e.ou.r, 16 * e.ou.r + 15}) {
                oublie();
                va(f.zone, hx, hy);
                if (tuile(16 * e.ou.c, y) != e.tuile) {
                    faute(nom + ": no crack tile at " + pos(e.ou.c, e.ou.r));
                    break;
                }
                if (sol ? trou(p) : ouvert(p)) faute(nom + ": open at first");
                if (jeu->exploseMur(16 * e.ou.c + 5, y) != 1) faute(nom + ": the blast at " + pos(e.ou.c, e.ou.r) + " does nothing");
                // Whichever tile of the crack is hit, the opening must appear at the row's anchor.
                // A blast that answers 1 but opens elsewhere is caught here.
                if (!(sol ? trou(p) : ouvert(p)))
                    faute(nom + ": the blast at " + pos(e.ou.c, e.ou.r) + " opens something else");
                const std::vector<int> vus = drapeaux(d);
                if (vus != std::vector<int>{f.drapeau})
                    faute(nom + ": the blast at y " + std::to_string(y) + " sets the flags " + liste(vus));
            }
        }
    }
    bilan();
}

// ---- outdoors ---------------------------------------------------------------------

TEST_F(RegleCartes, Zone5StonesInOrderOpenTheHole) {
    joueur->trouveObjet(invGants);
    for (int i = 0; i < 9; i++) {
        const Case k = pierres[i];
        // The zone is loaded only for the first stone. The later moves pass false, as the count of
        // stones lifted in order must carry on from one to the next.
        va(zonePierres, 16 * k.c, 16 * k.r + 8, i == 0, nord);
        ASSERT_TRUE(libre(16 * k.c, 16 * k.r + 8)) << "stone " << i;
        ASSERT_EQ(tuile(16 * k.c, 16 * k.r), tuilePierre) << "stone " << i;
        EXPECT_EQ(jeu->enleve(), 3) << "stone " << i;
        // The counter is followed up to 8. The ninth stone is judged by the hole it opens instead.
        if (i < 8) {
            EXPECT_EQ(monde->getUtile(), i + 1);
        }
    }
    const Case t = pierres[8];
    // The hole is 4 by 4 cells of 8 pixels, centred on the stone's tile: with column 10 it covers
    // cells 19 to 22, pixels 152 to 183, around a tile that spans 160 to 175.
    for (int qx = 2 * t.c - 1; qx <= 2 * t.c + 2; qx++)
        for (int qy = 2 * t.r - 1; qy <= 2 * t.r + 2; qy++) EXPECT_EQ(monde->murValue(8 * qx, 8 * qy), -1);
}

TEST_F(RegleCartes, Zone2BarrierBreaksAndSetsItsFlag) {
    const Passage& b = barriere.passage;
    joueur->setEpee(2);
    va(barriere.zone, 16 * b.c + 40, 16 * b.r + 24, true, nord);
    // The overhead tile and the wall are checked before the blow, so that the 0 read after it
    // shows that the blow opened the way.
    EXPECT_EQ(monde->motifAirValue(16 * (b.c + 2), 16 * b.r), barriereGauche);
    EXPECT_NE(monde->murValue(16 * (b.c + 2), 16 * b.r), 0);
    EXPECT_EQ(jeu->casseBarriere(16 * (b.c + 2) + 4, 16 * b.r + 4, 0), 1);
    EXPECT_EQ(monde->murValue(16 * (b.c + 2), 16 * b.r), 0);
    // This flag is kept in the outdoor row of the table, not in that of a dungeon.
    EXPECT_EQ(joueur->getCoffre(ligneDehors, barriere.drapeau), 1);
}

// Each rock stands on a cave's doorway: the door cell cannot be stood on
// until the blast the row names opens the gap through it, and the reload
// after a save opens it again from the flag.
TEST_F(RegleCartes, EveryRockShutsItsCaveDoorUntilBlown) {
    for (const Ouvrage& o : rochers()) {
        const std::string ou = "zone " + std::to_string(o.zone) + " rock " + pos(o.passage.c, o.passage.r);
        const int c = o.passage.c, r = o.passage.r, x = 16 * c, y = 16 * r - 8;
        bool porte = false;
        const sorties::Plage pl = sorties::plage(o.zone);
        for (int n = pl.debut; n < pl.fin; n++) {
            const sorties::Sortie& e = sorties::table()[n];
            porte = porte || (e.genre == sorties::Genre::entree && e.cx == x && e.cy == y && e.cible >= 29);
        }
        if (!porte) faute(ou + ": no cave door at " + pos(x, y));
        oublie();
        va(o.zone, x + 8, y + 40);
        const int gauche = o.passage.type == passagePorteH ? rocherH : rocherV;
        if (tuile(x, 16 * (r + 1)) != gauche || tuile(x + 16, 16 * (r + 1)) != gauche + 1) {
            faute(ou + ": the map lays no rock");
            continue;
        }
        // Zone 14's fixture stands right under its rock: the first melody breaks it first.
        std::vector<int> attendus = {o.drapeau};
        if (o.zone == scelle.zone && 16 * scelle.passage.c == x && scelle.passage.r == r + 2) {
            if (tuile(x, 16 * (r + 2)) != scelleGauche || tuile(x + 16, 16 * (r + 2)) != scelleDroite)
                faute(ou + ": the map lays no fixture under the rock");
            if (libre(x + 8, y + 40)) faute(ou + ": the fixture lets the hero by before the melody");
            if (jeu->testEpee(0, 0, monde->getLargeur(), monde->getHauteur(), attaqueMelodie1, 0, nord) != 1)
                faute(ou + ": the first melody breaks no fixture");
            attendus = {o.drapeau, scelle.drapeau};
            std::sort(attendus.begin(), attendus.end());
        }
        if (!libre(x + 8, y + 40)) faute(ou + ": no free ground below the rock");
        // Every place where the hero stands on the door cell.
        for (int dx = 0; dx < 16; dx++)
            for (int dy = 0; dy < 16; dy++)
                if (libre(x + dx, y + dy)) {
                    faute(ou + ": the door is open at " + pos(x + dx, y + dy) + " before the blast");
                    dx = dy = 16;
                }
        if (jeu->exploseMur(x + 19, 16 * (r + 1) + 3) != 1) faute(ou + ": the blast opens nothing");
        if (!libre(x + 8, y + 8)) faute(ou + ": the doorway is shut after the blast");
        if (drapeaux(ligneDehors) != attendus) faute(ou + ": the blast sets another flag");
        va(o.zone, x + 8, y + 40);
        if (!libre(x + 8, y + 8)) faute(ou + ": the doorway is shut again once the zone is loaded");
    }
    bilan();
}

// Every sign stands where the hero reads it from below, and reading it opens
// its text; the Colosseum's stones show its seven texts. No sign of the
// dungeons shows the texts that belong outdoors or to people.
TEST_F(RegleCartes, EverySignIsReadFromBelow) {
    const int signes[] = {33, 34, 36, 160, 161, 193, 560, 561, 2324, 4093, 4095, 4097};
    std::vector<int> vus;
    for (const Panneau& p : panneaux()) {
        const std::string ou = "zone " + std::to_string(p.zone) + " sign " + pos(p.ou.c, p.ou.r);
        if (std::count(vus.begin(), vus.end(), p.texte)) faute(ou + ": text " + std::to_string(p.texte) + " twice");
        vus.push_back(p.texte);
        const int x = 16 * p.ou.c, y = 16 * p.ou.r + 8;
        va(p.zone, x, y, true, nord);
        if (!std::count(std::begin(signes), std::end(signes), tuile(x, 16 * p.ou.r)) ||
            monde->contenuValue(x, 16 * p.ou.r) != p.texte) {
            faute(ou + ": no sign with its text on the map");
            continue;
        }
        if (!libre(x, y)) faute(ou + ": no free floor to read it from");
        jeu->lire();
        const int lu = jeu->getText() ? jeu->getTexte()->getId() : 0;
        if (lu != p.texte) faute(ou + ": reading it opens text " + std::to_string(lu));
    }
    for (int texte = 158; texte <= 164; texte++)
        if (std::none_of(panneaux(20).begin(), panneaux(20).end(), [&](const Panneau& p) { return p.texte == texte; }))
            faute("no sign of the Colosseum shows text " + std::to_string(texte));
    for (int z = 15; z <= 28; z++) {
        va(z, 40, 40);
        for (int c = 0; c < monde->getLargeur() / 16; c++)
            for (int r = 0; r < monde->getHauteur() / 16; r++) {
                const int k = monde->contenuValue(16 * c, 16 * r);
                if ((k == 50 || k == 51 || k == 70 || k == 71) &&
                    std::count(std::begin(signes), std::end(signes), tuile(16 * c, 16 * r)))
                    faute("zone " + std::to_string(z) + " " + pos(c, r) + ": a sign shows text " + std::to_string(k));
            }
    }
    bilan();
}

// A hero stands free 46 pixels east of every graal, in its room.
TEST_F(RegleCartes, EveryGraalHasFreeFloorToItsEast) {
    int n = 0;
    for (int z = 15; z <= 28; z++)
        for (const population::Ligne& l : population::lignes(z)) {
            if (l.genre != population::Genre::objet || l.id != objGraal) continue;
            n++;
            // The hero is moved there first, so that the floor is judged with the graal's own room
            // as the current region.
            va(z, l.x + 46, l.y);
            if (!libre(l.x + 46, l.y)) faute("zone " + std::to_string(z) + " graal at " + pos(l.x, l.y));
        }
    // The exact count keeps the test from passing when the tables list no graal, or lose one.
    EXPECT_EQ(n, 5);
    bilan();
}

// ---- what the level data must keep -------------------------------------------------

TEST_F(RegleCartes, SwitchMarksLieUnderLiftablesThatAreNoSigns) {
    const int signes[] = {33, 34, 36, 193, 2324};
    const int soulevables[] = {30, 31, 32, 35, 37, 38, 39, 191, 192};
    for (int z = 15; z <= 28; z++) {
        va(z, 40, 40);
        for (int c = 0; c < monde->getLargeur() / 16; c++)
            for (int r = 0; r < monde->getHauteur() / 16; r++) {
                const int v = monde->contenuValue(16 * c, 16 * r), t = tuile(16 * c, 16 * r);
                // Other contents are none of this test's business; only the marks of floor and
                // star switches go on to the checks below.
                if (v != contenuLeve && v != contenuBaisse && v != contenuEtoile && v != contenuEtoileTournee) continue;
                const std::string ou = "zone " + std::to_string(z) + " " + pos(c, r);
                // A sign is reported apart from the other wrong tiles, because its content would
                // also be read as a text.
                if (std::count(std::begin(signes), std::end(signes), t)) faute(ou + ": a sign holds content " + std::to_string(v));
                else if (!std::count(std::begin(soulevables), std::end(soulevables), t))
                    faute(ou + ": content " + std::to_string(v) + " under tile " + std::to_string(t));
                // A separate check: a star mark in the wrong zone is reported even when it lies
                // under a proper liftable, so one cell can give two faults.
                if ((v == contenuEtoile || v == contenuEtoileTournee) && z != 23 && z != 25)
                    faute(ou + ": a star-switch mark outside zones 23 and 25");
            }
    }
    bilan();
}

// A hero pushed off an overhead hazard moves down: he must not reach one
// from above or from its sides.
TEST_F(RegleCartes, OverheadHazardsAreReachedOnlyFromBelow) {
    for (int z = 1; z <= 71; z++) {
        va(z, 40, 40);
        for (int c = 0; c < monde->getLargeur() / 16; c++)
            for (int r = 0; r < monde->getHauteur() / 16; r++) {
                const int a = monde->motifAirValue(16 * c, 16 * r);
                if (a < 2001 || a > 2004) continue;
                // These tops let the probe 8 pixels down reach the hazard. From 16r + 8 to 16r +
                // 15 only the top probe touches it, which is the approach from below that is
                // allowed, so those are left out.
                for (int y = 16 * r - 8; y < 16 * r + 8; y++)
                    for (int x = 16 * c - 17; x <= 16 * c + 14; x++) {
                        // A box that overlaps a wall is no place the hero can be in, so touching
                        // the hazard from there does not matter.
                        if (!jeu->isNotFull(x, y, 16, 16)) continue;
                        bool touche = false;
                        // Worked example for column 10: the probe at 17 touches from x 143 on, and
                        // the one at 2 until x 173, so the loop covers each x that can touch.
                        for (int dx : {2, 10, 17})
                            for (int dy : {0, 8}) touche = touche || ((x + dx) / 16 == c && (y + dy) / 16 == r);
                        if (touche) {
                            faute("zone " + std::to_string(z) + " hazard " + pos(c, r) + " reached by a box at " + pos(x, y));
                            // Pushes both counters past their ends, so each hazard is reported
                            // once.
                            x = 16 * c + 15, y = 16 * r + 8;
                        }
                    }
            }
    }
    bilan();
}

// With the zones' enemies laid, each cleared-n room can come down to exactly
// n: it holds no more than n that cannot die and more than n in all. So do
// zone 20's key rooms that drop their key at 4 left; zone 25's arena and zone
// 9 during the siege must be cleared to the last.
TEST_F(RegleCartes, ClearedRoomsCanComeDownToTheirCount) {
    // One room to judge: the zone, its top left corner, the number of enemies it waits for, and
    // the stage of the story to set before the zone is loaded.
    struct Salle {
        int zone, gauche, haut, n, avancement;
        bool tousMortels;   // no enemy left that cannot die, at n = 0 too
    };
    std::vector<Salle> salles;
    // Only doors that wait for a cleared room are taken from the table; the rooms added below have
    // their counts written here.
    for (const RegleDePorte& p : reglesDePortes())
        if (p.genre == Ouverture::nettoyee) salles.push_back({p.zone, p.gauche, p.haut, p.n, 10, false});
    for (const Point& q : {Point{2560, 0}, Point{2560, 960}, Point{3520, 0}, Point{3520, 960}})
        salles.push_back({20, q.x, q.y, 4, 10, false});
    salles.push_back({zoneArene, salleArene.x, salleArene.y, 0, 10, true});
    salles.push_back({9, 0, 0, 0, 67, true});
    bool peuple = false;
    // The local variable and the fixture's field share a name. The field is set so that the zones
    // are loaded with their enemies; the local one records whether any was found.
    this->peuple = true;
    for (const Salle& s : salles) {
        joueur->setAvancement(s.avancement);
        va(s.zone, s.gauche + 152, s.haut + 100);
        int tous = 0, immortels = 0;
        // The walk starts after the head of the list, which is not counted as an enemy.
        for (Ennemi* e = jeu->getListeEnnemis()->getSuivant(); e; e = e->getSuivant()) {
            peuple = true;
            // An enemy counts when its box overlaps the region, even in part; one that only
            // touches an edge from outside does not.
            if (e->getX() + e->getW() <= monde->regionValue(0) || e->getX() >= monde->regionValue(2) ||
                e->getY() + e->getH() <= monde->regionValue(1) || e->getY() >= monde->regionValue(3))
                continue;
            // Only the living count, as in play; a boss and its parts fall by the boss's own rules.
            if (e->getVie() <= 0) continue;
            tous++;
            // Bosses add to the total but are never held to be undying.
            if (e->isBoss()) continue;
            // The switch orbs and the kinds no attack hurts.
            bool mortel = e->getEnnId() != 20;
            if (mortel) {
                mortel = false;
                // One attack among the 22 whose effect is 2 is enough for the enemy to count as
                // one that can die.
                for (int k = 0; k < 22; k++) mortel = mortel || e->getEffet(k) == 2;
            }
            immortels += !mortel;
        }
        const std::string nom = "zone " + std::to_string(s.zone) + " room " + pos(s.gauche, s.haut);
        // With n at 4, a room may hold up to 4 enemies that cannot die and needs at least 5 in
        // all. More of the undying and the count could never be reached; fewer in all and the door
        // would not wait for a fight.
        if (immortels > (s.tousMortels ? 0 : s.n)) faute(nom + ": " + std::to_string(immortels) + " enemies that cannot die");
        if (s.n > 0 && tous <= s.n) faute(nom + ": only " + std::to_string(tous) + " enemies");
    }
    // Without enemies each room with n above 0 would be reported as too empty, so the test is
    // skipped before the faults are judged.
    if (!peuple) GTEST_SKIP() << "the zones hold no enemies yet";
    bilan();
}

}  // namespace
