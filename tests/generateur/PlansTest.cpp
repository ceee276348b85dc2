// Every drawn dungeon plan against the level-data rows: the rooms it draws are
// the ones the rows stand in, the areas are whole, and each door, crack and
// switch doorway of the rows stands on a wall the plan marks for it (and no
// mark is without its row). Each failing row is listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CartesGenerees.h"
#include "Plans.h"
#include "Sorties.h"
#include "level/Coffres.h"
#include "level/Donjons.h"
#include "level/Interrupteurs.h"
#include "level/Passages.h"
#include "level/Population.h"
#include "level/Regions.h"
#include "level/SallesBoss.h"
#include "level/Torches.h"

namespace {

using plans::Frontiere;
using plans::Plan;

std::string ou(int zone, int x, int y) {
    return "zone " + std::to_string(zone) + " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Zone pixels that some row puts the hero or a thing at.
struct Lieu {
    int x, y;
    std::string quoi;
};

std::vector<Lieu> lieux(int z) {
    std::vector<Lieu> v;
    for (const sorties::Sortie& s : sorties::table())
        if (s.cible == z && s.genre != sorties::Genre::bord && !(s.options & sorties::relatif))
            v.push_back({s.a + 8, s.b + 16, "the arrival of an exit row of zone " + std::to_string(s.zone)});
    for (const sorties::Arrivee& a : sorties::destinations())
        if (a.zone == z) v.push_back({a.x + 8, a.y + 16, "a teleport destination"});
    for (const coffres::Coffre& k : coffres::coffres(z)) v.push_back({16 * k.c, 16 * k.r, "a chest"});
    for (const population::Ligne& l : population::lignes(z))
        if (l.x >= 0 && l.y >= 0 && l.genre != population::Genre::errant)
            v.push_back({l.x, l.y, "a population row (kind " + std::to_string((int)l.genre) + ", id " +
                                       std::to_string(l.id) + ")"});
    for (const niveau::Interrupteur& i : niveau::interrupteurs())
        if (i.zone == z) v.push_back({16 * i.cellule.c, 16 * i.cellule.r, "a switch"});
    for (const niveau::JeuDeTorches& j : niveau::jeuxDeTorches())
        if (j.zone == z)
            for (const niveau::Point& q : j.points) v.push_back({q.x, q.y, "a torch"});
    if (const niveau::SalleBoss* s = niveau::salleBoss(z)) v.push_back({s->gauche + 160, s->haut + 120, "the boss room"});
    return v;
}

std::vector<std::string> fautes(const Plan& p) {
    std::vector<std::string> v;
    const std::string d = plans::verifieDessin(p);
    if (!d.empty()) return {d};
    const int z = p.zone;

    for (const Lieu& l : lieux(z))
        if (!p.salle(l.x / 320, l.y / 240)) v.push_back(l.quoi + " at " + ou(z, l.x, l.y) + " is in no room");

    // Rooms only where a floor's plan on the dungeon page shows them.
    for (int i = 0; i < p.nx; i++)
        for (int j = 0; j < p.ny; j++) {
            if (!p.salle(i, j)) continue;
            // A room walled all round is reached by a teleporter or a fall only: no floor need show it.
            const bool close = p.murEst(i, j) == ' ' && p.murSud(i, j) == ' ' && (i == 0 || p.murEst(i - 1, j) == ' ') &&
                               (j == 0 || p.murSud(i, j - 1) == ' ');
            if (!plans::etage(z, i, j) && !close) v.push_back(ou(z, 320 * i, 240 * j) + ": a room on no floor's plan");
            // Floors meet by stairs and holes only.
            if (p.murEst(i, j) != ' ' && plans::etage(z, i, j) != plans::etage(z, i + 1, j))
                v.push_back(ou(z, 320 * i, 240 * j) + ": the way east leads onto another floor");
            if (p.murSud(i, j) != ' ' && plans::etage(z, i, j) != plans::etage(z, i, j + 1))
                v.push_back(ou(z, 320 * i, 240 * j) + ": the way south leads onto another floor");
        }

    // An area is whole and open inside; the walls round it are walls.
    for (int i = 0; i < p.nx; i++)
        for (int j = 0; j < p.ny; j++) {
            const regions::Rect a = regions::salleDe(z, 320 * i, 240 * j);
            const bool aire = a.d - a.g > 320 || a.b - a.h > 240;
            if (aire && !p.salle(i, j)) v.push_back(ou(z, 320 * i, 240 * j) + ": a room of an area is missing");
            for (bool est : {true, false}) {
                const int i2 = est ? i + 1 : i, j2 = est ? j : j + 1;
                if (i2 >= p.nx || j2 >= p.ny) continue;
                const regions::Rect b = regions::salleDe(z, 320 * i2, 240 * j2);
                const bool meme = aire && a.g == b.g && a.h == b.h;
                const char c = est ? p.murEst(i, j) : p.murSud(i, j);
                // 'w': one area all the same, with a wall across it.
                if (meme && c != '=' && c != 'w')
                    v.push_back(ou(z, 320 * i, 240 * j) + ": the wall " + (est ? "east" : "south") + " is inside an area, not '='");
                if (!meme && (c == '=' || c == 'w'))
                    v.push_back(ou(z, 320 * i, 240 * j) + ": '=' " + (est ? "east" : "south") + " joins rooms of no one area");
            }
        }

    // Doors, cracks and switch doorways on the walls the plan marks.
    const std::map<std::vector<int>, char> m = plans::portesDesLignes(z);
    std::vector<Frontiere> ouvertes;
    for (const niveau::Passage& q : niveau::passagesOuverts(z)) ouvertes.push_back(plans::frontiere(q));
    for (const auto& e : m) {
        const Frontiere f = {(char)e.first[0], e.first[1], e.first[2]};
        const char c = plans::marque(p, f);
        // A doorway a rule opens again, where a room event shuts it, stands open at first.
        const bool ouverte = e.second == 's' && std::find(ouvertes.begin(), ouvertes.end(), f) != ouvertes.end();
        const char attendue = ouverte ? (f.sens == 'H' ? '|' : '-') : e.second;
        if (c != attendue)
            v.push_back(ou(z, 320 * f.i, 240 * f.j) + ": the " + (f.sens == 'H' ? "top" : "left") + " wall holds a '" +
                        std::string(1, attendue) + "' row, the plan marks '" + std::string(1, c) + "'");
    }
    for (int i = 0; i < p.nx; i++)
        for (int j = 0; j < p.ny; j++)
            for (const Frontiere& f : {Frontiere{'V', i + 1, j}, Frontiere{'H', i, j + 1}}) {
                const char c = plans::marque(p, f);
                if ((c == 'k' || c == 'B' || c == 'f' || c == 's') && !m.count({f.sens, f.i, f.j}))
                    v.push_back(ou(z, 320 * f.i, 240 * f.j) + ": the plan marks '" + std::string(1, c) + "' on the " +
                                (f.sens == 'H' ? "top" : "left") + " wall, no row stands there");
            }
    // The doorways the room events shut stand open at first.
    for (const niveau::Passage& q : niveau::passagesOuverts(z)) {
        const Frontiere f = plans::frontiere(q);
        const char c = plans::marque(p, f);
        if (c != (f.sens == 'H' ? '|' : '-'))
            v.push_back(ou(z, 320 * f.i, 240 * f.j) + ": a doorway a room event shuts is marked '" + std::string(1, c) + "'");
    }
    return v;
}

TEST(Plans, EveryDrawnPlanAgreesWithTheRows) {
    int dessines = 0;
    for (int z = donjons::premierDonjon; z <= donjons::dernierDonjon; z++) {
        const Plan* p = plans::plan(z);
        if (!p) continue;
        dessines++;
        for (const std::string& f : fautes(*p)) ADD_FAILURE() << f;
    }
    RecordProperty("drawn", dessines);
}

// The checks themselves, over small drawings.
TEST(Plans, ADrawingThatDoesNotReadIsNamed) {
    struct Cas {
        std::vector<std::string> lignes;
        const char* attendu;   // a piece of the message; "" when it reads
    };
    const Cas cas[] = {
        {{"o-o", "| |", "o o"}, ""},
        {{"o-o", "| |"}, "lines"},
        {{"o-o", "| |", "o  "}, "means nothing"},
        {{"o-#", "|  ", "o o"}, "no room on a side"},
        {{"oxo", "   ", "o o"}, "means nothing"},
        {{"o o", "|+|", "o=o"}, ""},
        {{"m-d", "w |", "e o"}, ""},
        {{"owo", "   ", "o o"}, "means nothing"},   // a dividing wall runs east-west only
    };
    for (const Cas& c : cas) {
        Plan p;
        p.zone = 99;
        p.nx = 2;
        p.ny = 2;
        p.lignes = c.lignes;
        const std::string r = plans::verifieDessin(p);
        if (!*c.attendu) {
            EXPECT_EQ(r, "") << c.lignes[0];
        } else {
            EXPECT_NE(r.find(c.attendu), std::string::npos) << r;
        }
    }
}

// Each room a plan names for stairs holds a tile of that way in its map:
// make-data skips a room with no place the stairs can take.
TEST(Plans, TheRoomsNamedForStairsHoldThem) {
    for (int z = donjons::premierDonjon; z <= donjons::dernierDonjon; z++) {
        const Plan* p = plans::plan(z);
        if (!p || !p->marqueEscaliers()) continue;
        std::set<int> monte, descend;
        const sorties::Plage pl = sorties::plage(z);
        for (int n = pl.debut; n < pl.fin; n++) {
            const sorties::Sortie& l = sorties::table()[n];
            if (l.genre == sorties::Genre::monte) monte.insert(l.cx);
            if (l.genre == sorties::Genre::descend) descend.insert(l.cx);
        }
        std::istringstream carte(carteGeneree(z));
        int w = 0, h = 0;
        carte >> w >> h;
        std::map<std::pair<int, int>, std::set<bool>> vus;   // room -> ways found
        for (int c = 0; c < w / 16; c++)
            for (int r = 0; r < h / 16; r++) {
                int sol = 0, q[4];
                carte >> sol >> q[0] >> q[1] >> q[2] >> q[3];
                if (monte.count(sol)) vus[{c / 20, r / 15}].insert(true);
                if (descend.count(sol)) vus[{c / 20, r / 15}].insert(false);
            }
        for (int i = 0; i < p->nx; i++)
            for (int j = 0; j < p->ny; j++)
                for (bool m : {true, false})
                    EXPECT_EQ(p->escalier(i, j, m), vus[std::make_pair(i, j)].count(m) == 1)
                        << ou(z, 320 * i, 240 * j) << (m ? " up" : " down");
    }
}

TEST(Plans, TheWallsOfARoomAreReadFromTheirPlace) {
    Plan p;
    p.nx = 3;
    p.ny = 2;
    p.lignes = {"o-okB", "| f  ", "o=o#"};
    EXPECT_EQ(p.murEst(0, 0), '-');
    EXPECT_EQ(p.murEst(1, 0), 'k');
    EXPECT_EQ(p.murEst(2, 0), ' ');   // the zone's east edge
    EXPECT_EQ(p.murSud(0, 0), '|');
    EXPECT_EQ(p.murSud(1, 0), 'f');
    EXPECT_EQ(p.murSud(0, 1), ' ');   // the zone's south edge
    EXPECT_EQ(p.murEst(0, 1), '=');
    EXPECT_FALSE(p.salle(2, 1));
    EXPECT_EQ(plans::marque(p, {'V', 1, 0}), '-');
    EXPECT_EQ(plans::marque(p, {'H', 1, 1}), 'f');
}

}  // namespace
