// The gestures of the later road, each played through the keys alone by the
// player of tools/joueur from a save slot that puts the hero a few steps from
// where the road needs it on the shipped maps, with what the road gives him
// by then. The world must show the deed done (the cell changed, the hero
// across, the story moved on), what the item costs must be spent, and the
// keys kept, played again from the same slot, must end the same way.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "Caisse.h"
#include "Gestes.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Partie.h"
#include "Pnj.h"
#include "Route.h"
#include "TestSupport.h"
#include "level/Interrupteurs.h"
#include "level/Torches.h"

namespace {

using joueur::Gestes;
using joueur::Pilote;

// The index in the road of the row named so; the slot holds every gift of the rows before it.
int rang(const char* nom) {
    const std::vector<carto::Etape>& r = carto::route();
    for (size_t i = 0; i < r.size(); i++)
        if (std::strcmp(r[i].nom, nom) == 0) return (int)i;
    return -1;
}

struct Cas {
    const char* nom;
    const char* avant;   // the road's row the slot stands before
    int zone, x, y;      // where the hero stands in the slot
    std::function<bool(Gestes&)> geste;
    std::function<bool(Pilote&)> fait;   // what the world shows once it is done
    // What the gesture spends: bombs, magic.
    int bombes = 0, magie = 0;
    int zoneFin = 0;   // the zone it ends in, when it leads out of its own
    std::function<void(Joueur*)> aussi = nullptr;   // what else the slot holds
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

std::function<void(Jeu*, Joueur*)> partie(const Cas& c) {
    return [c](Jeu* j, Joueur* h) {
        const std::vector<carto::Etape>& r = carto::route();
        const int fin = rang(c.avant);
        for (int i = 0; i < fin; i++)
            for (const carto::Borne& b : r[i].gains) carto::donne(h, b);
        h->setVie(h->getVieMax());
        h->setBombe(h->getBombeMax());
        h->setMagie(h->getMagieMax());
        if (c.aussi) c.aussi(h);
        j->setZone(c.zone);
        h->setX(c.x);
        h->setY(c.y);
        h->setDirection(sud);
        h->saveEmpl();
    };
}

int tuile(Pilote& p, int c, int r) { return p.monde()->motifValue(16 * c, 16 * r); }

bool caisseEn(Pilote& p, int x, int y) {
    for (Caisse* k = p.jeu()->getListeCaisses()->getSuivant(); k; k = k->getSuivant())
        if (k->getVie() != 0 && k->getX() == x && k->getY() == y) return true;
    return false;
}

// Wenmar Temple's star switch turned: its cell marked, its block of holes open.
bool etoileTournee(Pilote& p) {
    const niveau::Point e = niveau::etoileTrous;
    const niveau::Bloc& b = niveau::trouEtoile;
    Monde* w = p.monde();
    if (w->motifValue(e.x, e.y) != niveau::etoileTournee || w->contenuValue(e.x, e.y) != niveau::contenuEtoileTournee)
        return false;
    for (int c = b.c; c < b.c + b.w; c++)
        for (int r = b.r; r < b.r + b.h; r++)
            if (w->murValue(16 * c, 16 * r) != -1) return false;
    return true;
}

// The hero stands beyond the Colosseum's pit, in its room, under the champion's door.
bool pitCrossed(Pilote& p) {
    Joueur* h = p.heros();
    return h->getX() < 320 && h->getY() + 8 >= 960 && h->getY() + 8 < 16 * 64;
}

// Yorrun Temple's lowest floor, beyond the stairs down of its maze floor.
joueur::But etageDuBas() {
    joueur::But b;
    b.nom = "the lowest floor";
    b.ici = [](int x, int) { return x >= 4480; };
    b.vise = {2336, 104};
    return b;
}

class Geste : public testing::TestWithParam<Cas> {};

TEST_P(Geste, IsDoneThroughTheKeysAndReplaysFromItsSlot) {
    const Cas c = GetParam();
    ASSERT_GE(rang(c.avant), 0) << c.avant;
    std::map<int, joueur::Touches> script;
    int frames = 0, x = 0, y = 0;
    {
        Pilote p(test::dossierDonnees(), 1, partie(c));
        ASSERT_EQ(p.jeu()->getZone(), c.zone);
        joueur::Manette m(p);
        Gestes g(m);
        Joueur* h = p.heros();
        const int bombes = h->getBombe(), magie = h->getMagie();
        ASSERT_FALSE(c.fait(p)) << "done before the gesture";
        ASSERT_TRUE(c.geste(g)) << m.pourquoi;
        EXPECT_TRUE(c.fait(p));
        EXPECT_EQ(h->getMort(), 0) << "done without falling";
        EXPECT_EQ(p.jeu()->getZone(), c.zoneFin ? c.zoneFin : c.zone);
        EXPECT_EQ(bombes - h->getBombe(), c.bombes) << "bombs laid";
        EXPECT_EQ(magie - h->getMagie(), c.magie) << "magic spent";
        script = p.script();
        frames = p.frame();
        x = h->getX();
        y = h->getY();
        std::printf("%s: %d frames, the hero at (%d, %d)\n", c.nom, frames, x, y);
    }
    // The keys kept, from the same slot: the same end.
    Pilote q(test::dossierDonnees(), 1, partie(c));
    for (int f = 1; f <= frames; f++) ASSERT_TRUE(q.image(std::prev(script.upper_bound(f))->second));
    EXPECT_TRUE(c.fait(q));
    EXPECT_EQ(q.heros()->getX(), x);
    EXPECT_EQ(q.heros()->getY(), y);
}

const Cas cas[] = {
    {"a bomb blows Heskel Temple's cracked floor", "Heskel Temple's chest gives the gloves", 17, 144, 1040,
     [](Gestes& g) { return g.bombarde(12, 68); }, [](Pilote& p) { return tuile(p, 12, 68) != 1006; }, 1, 0},
    {"a bomb blows open the rock before a cave of Gavo", "Heskel Temple's chest gives the gloves", 3, 184, 248,
     [](Gestes& g) { return g.bombarde(10, 13); }, [](Pilote& p) { return tuile(p, 10, 13) != 532; }, 1, 0},
    {"a floor switch of Heskel Temple stepped on opens its doorway for good", "Heskel Temple's master falls", 17, 2400,
     1040, [](Gestes& g) { return g.interrupteur(149, 69); },
     [](Pilote& p) { return tuile(p, 149, 69) == 1005 && p.heros()->getCoffre(2, 12) == 1; }},
    {"the gloves lift the stone that shuts Heskel Temple's way north", "Heskel Temple's master falls", 17, 152, 808,
     [](Gestes& g) {
         if (!g.ecarte(9, 47)) return false;
         joueur::But b;
         b.nom = "beyond the stones";
         b.ici = [](int, int y) { return y + 8 < 16 * 43; };
         b.vise = {144, 664};
         return g.manette().va(b);
     },
     [](Pilote& p) { return tuile(p, 9, 47) != 32 && p.heros()->getY() + 8 < 16 * 43; }},
    {"zone 5's nine stones lifted in their order open the hole under the last", "Teyl Temple's master falls", 5, 2048,
     352, [](Gestes& g) { return g.pierresDansLOrdre(); },
     [](Pilote& p) { return p.monde()->murValue(16 * 109 + 8, 16 * 22 + 8) == -1; }},
    {"a crate of Heskel Temple pushed one cell down", "Heskel Temple's master falls", 17, 512, 112,
     [](Gestes& g) { return g.pousse(560, 48, sud); }, [](Pilote& p) { return caisseEn(p, 560, 64); }},
    {"the fire rod lights Teyl Temple's torch", "Teyl Temple's master falls", 23, 400, 568,
     [](Gestes& g) { return g.allume(22, 32); },
     [](Pilote& p) { return tuile(p, 22, 32) == niveau::torcheAllumee; }, 0, 4},
    {"both torches of Ossith Temple's torch switch lit, and the hero goes out by the north door it opens",
     "Ossith Temple's master falls", 24, 3904, 600,
     [](Gestes& g) {
         joueur::But b;
         b.nom = "beyond the north door";
         b.ici = [](int, int y) { return y + 24 < 480; };
         b.vise = {3992, 488};
         return g.allume(247, 32) && g.allume(252, 32) && g.manette().va(b);
     },
     [](Pilote& p) { return p.heros()->getY() + 24 < 480; }, 0, 8},
    {"the lantern's flame lights a torch of the Haunted Mansion when he has no fire rod",
     "the Haunted Mansion's master falls", 18, 3568, 224, [](Gestes& g) { return g.allume(226, 13); },
     [](Pilote& p) { return tuile(p, 226, 13) == niveau::torcheAllumee; }, 0, 2, 0,
     [](Joueur* h) {
         h->trouveObjet(invLanterne, 1);
         h->setMagie(h->getMagieMax());
     }},
    {"the hammer drives Korvash Temple's peg", "Korvash Temple's master falls", 19, 2288, 560,
     [](Gestes& g) { return g.enfonce(146, 38); }, [](Pilote& p) { return !Jeu::estPiquet(tuile(p, 146, 38)); }},
    {"the way to Korvash Temple's master is opened through the pegs below its door", "Korvash Temple's master falls",
     19, 1424, 820,
     [](Gestes& g) {
         joueur::But b;
         b.nom = "the doorway above the pegs";
         b.ici = [](int x, int y) { return x >= 1420 && x <= 1444 && y + 8 < 16 * 47 && y > 16 * 44; };
         b.vise = {1432, 720};
         return g.manette().ouvreVers(b) && g.manette().va(b);
     },
     [](Pilote& p) {
         return (!Jeu::estPiquet(tuile(p, 89, 47)) || !Jeu::estPiquet(tuile(p, 90, 47))) && p.heros()->getY() + 8 < 16 * 47;
     }},
    {"the ice rod freezes Ossith Temple's water and the hero walks over", "Ossith Temple's master falls", 24, 720,
     664,
     [](Gestes& g) {
         if (!g.gele(42, 40, nord)) return false;
         joueur::But b;
         b.nom = "across the ice";
         b.ici = [](int, int y) { return y + 8 < 16 * 39; };
         b.vise = {672, 592};
         return g.manette().va(b);
     },
     [](Pilote& p) { return p.heros()->getY() + 8 < 16 * 39; }, 0, 4},
    {"Wenmar Temple's star switch lies under a stone, and turned opens the floor below it",
     "Wenmar Temple's masters fall", 25, 448, 1640,
     [](Gestes& g) {
         const niveau::Point e = niveau::etoileTrous;
         return g.ecarte(e.x / 16, e.y / 16) && g.etoile(e.x / 16, e.y / 16);
     },
     etoileTournee},
    {"the flippers carry the hero across the water before Quillmere Temple's masters", "Quillmere Temple's masters fall",
     21, 3992, 648,
     [](Gestes& g) {
         joueur::But b;
         b.nom = "beyond the water";
         b.ici = [](int, int y) { return y + 8 < 16 * 36; };
         b.vise = {3992, 552};
         return g.nage(b);
     },
     [](Pilote& p) { return p.heros()->getY() + 8 < 16 * 36; }},
    {"the Tetherline pulls the hero over the Colosseum's pit", "the Colosseum's champion falls", 20, 208, 1056,
     [](Gestes& g) { return g.accroche(13, 62, nord); }, pitCrossed},
    // Leaving the cursed form to pick the hook takes him off to fight in
    // another room: the hook is fired from the pit all the same.
    {"the cursed hero leaves his form, then the Tetherline pulls him over the Colosseum's pit",
     "the Colosseum's champion falls", 20, 208, 1056, [](Gestes& g) { return g.accroche(13, 62, nord); },
     [](Pilote& p) { return pitCrossed(p) && !p.heros()->getVrak(); }, 0, 0, 0,
     [](Joueur* h) { h->setVrakjauge(h->getVrakmax()); }},
    {"a blow at Wenmar Temple's switch orb trades the raised and lowered switch blocks", "Wenmar Temple's masters fall",
     25, 1752, 160, [](Gestes& g) { return g.frappeOrbe(); },
     [](Pilote& p) { return tuile(p, 35, 34) != 1348; }},
    {"the hero crosses the Haunted Mansion's hall of falling traps without one catching him",
     "the Haunted Mansion's master falls", 18, 64, 400,
     [](Gestes& g) {
         joueur::But b;
         b.nom = "the far side of the hall";
         b.ici = [](int x, int y) { return x >= 880 && y > 260 && y < 460; };
         b.vise = {880, 400};
         return g.traverse(b);
     },
     [](Pilote& p) { return p.heros()->getX() >= 880; }},
    // The hole puzzle from its first room, where a slot of the road finds it.
    {"the hole puzzle played through: five rooms in turn, the hero falling after the enemy", "Wenmar Temple's masters fall",
     25, 784, 664, [](Gestes& g) { return g.trous(); },
     [](Pilote& p) { return p.heros()->getCoffre(10, 20) == 5; }},
    {"Yorrun Temple's maze floor crossed from the stairs down to the stairs below",
     "Vrak-Taven is locked in the mask and leaves the heart container", 26, 4256, 352,
     [](Gestes& g) { return g.manette().va(etageDuBas(), 20000); },
     [](Pilote& p) { return p.heros()->getX() >= 4480; }},
    {"a teleporter of Yorrun Temple's maze throws the hero at random and he finds the stairs below from there",
     "Vrak-Taven is locked in the mask and leaves the heart container", 26, 3360, 1360,
     [](Gestes& g) { return g.teleporte(205, 78) && g.manette().va(etageDuBas(), 20000); },
     [](Pilote& p) { return p.heros()->getX() >= 4480; }},
    {"the three rare ghosts hunted down between two of the lands they roam open the door of house 45 that waits for them",
     "the princess gives the Dawnbrand", 2, 480, 64,
     [](Gestes& g) {
         joueur::But maison;
         maison.nom = "house 45";
         maison.versZone = 45;
         // From the land next door, by the land of its door.
         joueur::But deux;
         deux.nom = "zone 2";
         deux.versZone = 2;
         if (!g.chasseRevenants(4)) return false;
         if (g.manette().pilote().jeu()->getZone() != 2 && !g.manette().va(deux)) return false;
         return g.manette().va(maison);
     },
     [](Pilote& p) {
         Joueur* h = p.heros();
         return h->getEnnemi(19) && h->getEnnemi(24) && h->getEnnemi(35) && p.jeu()->getZone() == 45 &&
                p.monde()->murValue(16 * 29 + 8, 8) != 1;
     }, 0, 0, 45},
    {"the hero finds a wandering villager of Gavo and talks to him", "a villager speaks of better days", 3, 288,
     256, [](Gestes& g) { return g.attendPersonne(13, nullptr); },
     [](Pilote& p) { return p.heros()->getAvancement() >= 5; }},
    {"the mayor of Gavo paid with money the hero won from the enemies of the land next door",
     "the mayor of Gavo sells his leave", 3, 40, 400,
     [](Gestes& g) {
         joueur::Manette& m = g.manette();
         joueur::But b;
         b.nom = "the land west of Gavo";
         b.versZone = 4;
         if (!m.va(b) || !g.gagne(10, 3)) return false;
         b.nom = "Gavo";
         b.versZone = 3;
         joueur::But maison;
         maison.nom = "the mayor's house";
         maison.versZone = 49;
         return m.va(b) && m.va(maison) && m.parle(51);
     },
     [](Pilote& p) { return p.heros()->getAvancement() == 8; }, 0, 0, 49, [](Joueur* h) { h->setRubis(0); }},
    {"the shop of house 69 sells big vials until the magic gauge is full, and no more", "Wenmar Temple's masters fall",
     69, 152, 200, [](Gestes& g) { return joueur::acheteMagie(g.manette(), 32); },
     // The purse counts down a while after the sale.
     [](Pilote& p) { return p.heros()->getMagie() == 32 && p.heros()->getRubis() + p.heros()->getBoostRubis() == 10; },
     0, -32, 0,
     [](Joueur* h) {
         h->setMagie(0);
         h->setRubis(110);
     }},
    {"the mine's guard is waited for as he steps out of the way", "the mine's guard lets the hero pass", 3, 1104,
     304,
     [](Gestes& g) {
         // He walks down, round and up beside the mine's door; the story moves on once he stands there.
         Joueur* h = g.manette().pilote().heros();
         if (!g.manette().parle(33) || !g.laissePasser(33, [h] { return h->getAvancement() == 10; })) return false;
         joueur::But b;
         b.nom = "Gavo Mine";
         b.versZone = 16;
         return g.passe(b);
     },
     [](Pilote& p) { return p.jeu()->getZone() == 16 && p.heros()->getAvancement() == 10; }, 0, 0, 16},
};

std::string nom(const testing::TestParamInfo<Cas>& i) {
    std::string s;
    bool majuscule = true;
    for (const char* k = i.param.nom; *k; k++) {
        if (std::isalnum((unsigned char)*k)) {
            s += majuscule ? (char)std::toupper((unsigned char)*k) : *k;
            majuscule = false;
        } else {
            majuscule = true;
        }
    }
    return s;
}

INSTANTIATE_TEST_SUITE_P(Road, Geste, testing::ValuesIn(cas), nom);

}  // namespace
