// The walk over small hand-made zones: what stops the hero, what lets him on,
// and how the exit rows, holes and room edges carry him elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Joueur.h"
#include "Marche.h"

namespace {

using namespace carto;

// A zone of w x h pixels, all floor.
Terrain plan(int zone, int w, int h) {
    // Each 16-pixel tile holds two by two wall cells of 8 pixels, hence four entries in murs for
    // one in sol, contenu and gants. A tile no glove can lift keeps -1 in gants. No rooms are laid
    // out here; a test that needs them adds its own.
    Terrain t;
    t.zone = zone;
    t.largeur = w;
    t.hauteur = h;
    t.colonnes = w / 16;
    t.lignes = h / 16;
    t.murs.assign(4 * t.colonnes * t.lignes, murLibre);
    t.sol.assign(t.colonnes * t.lignes, 0);
    t.contenu.assign(t.sol.size(), 0);
    t.gants.assign(t.sol.size(), -1);
    return t;
}

// Wall code m over the 8 x 8 cells of the pixel rectangle.
void pose(Terrain& t, int x, int y, int w, int h, int m) {
    // murs runs down one column of 2 * lignes cells, then the next, so qx picks the column and qy
    // the row. The divisions round down: x 160 with width 8 covers column 20 alone. Nothing checks
    // the bounds, so the rectangle must stay inside the zone, and a later call overwrites an
    // earlier one.
    for (int qx = x / 8; qx < (x + w) / 8; qx++)
        for (int qy = y / 8; qy < (y + h) / 8; qy++) t.murs[qx * 2 * t.lignes + qy] = m;
}

bool atteint(std::map<int, Terrain> zones, const Etat& e, Point depart, Point but,
             Marche::Ecartes ecartes = {}) {
    // A new atlas and a new walk serve each call, so nothing seen with one set of items carries
    // over to the next. The places reached can be asked for only after depuis has explored from
    // the start.
    Atlas a(std::move(zones));
    Marche m(a, e, ecartes);
    m.depuis(depart);
    return m.vu(but.zone, but.x, but.y);
}

// Zone 12 has no row that fires inside 320 x 240 pixels: a plain field.
const int champ = 12;

TEST(Marche, WhatStandsAcrossTheWay) {
    // palmes and gants each differ from rien by one item, so a difference between a case's three
    // results comes from that item alone.
    Etat rien, palmes, gants;
    palmes.objets[invPalmes] = 1;
    gants.objets[invGants] = 1;
    struct Cas {
        const char* nom;
        std::function<void(Terrain&)> pose;
        bool sansRien, avecPalmes, avecGants;
        Marche::Ecartes ecartes;
    };
    const Cas cas[] = {
        {"an unbroken wall", [](Terrain& t) { pose(t, 160, 0, 8, 240, murPlein); }, false, false, false, {}},
        {"a gap two cells high",
         [](Terrain& t) {
             // The two walls leave y 96 to 112 open, 16 pixels or two cells.
             pose(t, 160, 0, 8, 96, murPlein);
             pose(t, 160, 112, 8, 128, murPlein);
         },
         true, true, true, {}},
        {"a gap one cell high",
         [](Terrain& t) {
             // Here only y 96 to 104 stays open, a single cell, and no item helps the hero
             // through.
             pose(t, 160, 0, 8, 96, murPlein);
             pose(t, 160, 104, 8, 136, murPlein);
         },
         false, false, false, {}},
        {"deep water two cells wide", [](Terrain& t) { pose(t, 160, 0, 16, 240, murEau); }, false, true, false, {}},
        {"deep water one cell wide is waded", [](Terrain& t) { pose(t, 160, 0, 8, 240, murEau); }, true, true, true, {}},
        {"ice", [](Terrain& t) { pose(t, 160, 0, 16, 240, murGlace); }, true, true, true, {}},
        {"a ledge", [](Terrain& t) { pose(t, 160, 0, 16, 240, 4); }, false, false, false, {}},
        {"light stones",
         [](Terrain& t) {
             // The stones are solid in murs, and their tiles in gants carry 1, the level the
             // gloves have here. Column 10 is x 160 / 16, the same strip as the wall; both must
             // cover the same tiles for the gloves to open the way.
             pose(t, 160, 0, 16, 240, murPlein);
             for (int r = 0; r < t.lignes; r++) t.gants[10 * t.lignes + r] = 1;
         },
         false, false, true, {}},
        {"a person in the gap",
         [](Terrain& t) {
             pose(t, 160, 0, 8, 96, murPlein);
             pose(t, 160, 112, 8, 128, murPlein);
             // The person's box spans y 98 to 114, which leaves only two pixels of the gap from 96
             // to 112. The next case keeps the same person and walls and passes only because id 7
             // of this zone is listed in its ecartes.
             t.personnes.push_back({7, 156, 90, 0, {156, 98, 16, 16}, {156, 90, 16, 24}});
         },
         false, false, false, {}},
        {"a person talked out of the way",
         [](Terrain& t) {
             pose(t, 160, 0, 8, 96, murPlein);
             pose(t, 160, 112, 8, 128, murPlein);
             t.personnes.push_back({7, 156, 90, 0, {156, 98, 16, 16}, {156, 90, 16, 24}});
         },
         true, true, true, {{champ, 7}}},
        {"a crate in the gap",
         [](Terrain& t) {
             pose(t, 160, 0, 8, 96, murPlein);
             pose(t, 160, 112, 8, 128, murPlein);
             // The crate fills the gap exactly, y 96 to 112.
             t.caisses.push_back({160, 96, 16, 16});
         },
         false, false, false, {}},
    };
    for (const Cas& c : cas) {
        Terrain t = plan(champ, 320, 240);
        c.pose(t);
        // The start lies west of x 160 and the goal east of it, and each barrier runs the full
        // height of the field, so the goal is seen only when the barrier itself was crossed.
        const Point depart{champ, 16, 88}, but{champ, 280, 88};
        EXPECT_EQ(atteint({{champ, t}}, rien, depart, but, c.ecartes), c.sansRien) << c.nom;
        EXPECT_EQ(atteint({{champ, t}}, palmes, depart, but, c.ecartes), c.avecPalmes) << c.nom << ", flippers";
        EXPECT_EQ(atteint({{champ, t}}, gants, depart, but, c.ecartes), c.avecGants) << c.nom << ", gloves";
    }
}

TEST(Marche, TheForestsGateHoldsTheHeroUntilTibboHasSpoken) {
    // Zone 1: south of y 300 only from progress 2; its entrance at (1104, 560) leads to zone 15.
    const Terrain foret = plan(1, 1280, 960), temple = plan(15, 1600, 960);
    // The two values lie on either side of the gate, so the same maps must give opposite results.
    for (int progres : {1, 2}) {
        Etat e;
        e.avancement = progres;
        Atlas a({{1, foret}, {15, temple}});
        Marche m(a, e);
        m.depuis({1, 472, 208});
        EXPECT_EQ(m.vu(1, 472, 400), progres >= 2) << progres;
        EXPECT_EQ(m.zoneVue(15), progres >= 2) << progres;
        // Not reaching the south is not enough: the walk must also name gate g1b among its
        // refusals, and must not name it once progress is 2.
        const bool retenu = std::any_of(m.refus().begin(), m.refus().end(),
                                        [](const Refus& r) { return r.porte == sorties::Porte::g1b; });
        EXPECT_EQ(retenu, progres < 2) << progres;
    }
}

TEST(Marche, AHoleLeadsToTheFloorBelowOrHurts) {
    struct Cas {
        int zone;
        int trouX;
        bool dessous;   // a floor below: the fall lands 1920 pixels further right
    };
    for (const Cas& c : {Cas{17, 200, true}, Cas{17, 1700, false}}) {
        Terrain t = plan(c.zone, 3840, 240);
        t.salles = {};
        pose(t, 1600, 0, 8, 240, murPlein);   // nothing but the fall joins the two halves
        // A pit at x 200 drops the hero near x 2120, already east of the wall at 1600, and from
        // there open floor leads to x 3000.
        pose(t, c.trouX, 96, 32, 32, murVide);
        Etat e;
        Atlas a({{c.zone, t}});
        Marche m(a, e);
        m.depuis({c.zone, 100, 40});
        EXPECT_EQ(m.vu(c.zone, 3000, 40), c.dessous) << c.trouX;
        EXPECT_EQ(!m.chutes().empty(), c.dessous) << c.trouX;
    }
}

TEST(Marche, YorrunsTeleportersJumpOnlyWithTheMapAndNoCompass) {
    // A wall across the middle; below it a band of teleporters between the
    // hero and the place north of them. With the map and no compass the
    // band sends him 432 pixels up, over the wall; otherwise its jump is
    // drawn by chance, and the walk takes it nowhere.
    Terrain t = plan(26, 320, 960);
    t.salles = {};
    pose(t, 0, 472, 320, 16, murPlein);
    for (int c = 0; c < t.colonnes; c++) t.sol[c * t.lignes + 40] = 3417;
    Etat rien, carte, lesDeux;
    carte.cles[11][cleCarte] = 1;
    lesDeux.cles[11][cleCarte] = lesDeux.cles[11][cleBoussole] = 1;
    struct Cas {
        const char* nom;
        const Etat& e;
        bool haut;
    } cas[] = {{"nothing", rien, false}, {"the map", carte, true}, {"map and compass", lesDeux, false}};
    for (const Cas& k : cas) {
        Atlas a({{26, t}});
        Marche m(a, k.e);
        m.depuis({26, 152, 800});
        EXPECT_FALSE(m.vu(26, 152, 560)) << k.nom << ": walked over the band";
        EXPECT_EQ(m.vu(26, 152, 200), k.haut) << k.nom;
    }
}

TEST(Marche, RoomEdgesLeadIntoTheNextRoom) {
    // Zone 40, two rooms one above the other; its rows fire only on stairs tiles.
    for (bool porte : {false, true}) {
        Terrain t = plan(40, 320, 480);
        t.salleLignes = 2;
        t.salles = {{0, 0, 320, 240}, {0, 240, 320, 480}};
        // The wall covers 16 pixels on each side of the room edge at y 240. The doorway has to be
        // cut after it, through both halves, or the wall would close it again.
        pose(t, 0, 224, 320, 32, murPlein);
        if (porte) pose(t, 144, 224, 32, 32, murLibre);
        Etat e;
        Atlas a({{40, t}});
        Marche m(a, e);
        m.depuis({40, 152, 400});
        EXPECT_EQ(m.vu(40, 152, 120), porte) << porte;
    }
}

TEST(Marche, AnArrivalInTheRockIsReported) {
    Terrain foret = plan(1, 1280, 960), temple = plan(15, 1600, 960);
    pose(temple, 784, 920, 32, 32, murPlein);   // over zone 15's arrival at (792, 920)
    Etat e;
    // Progress 2 keeps the forest's gate from stopping the walk, so the rock at the arrival is the
    // only thing in its way.
    e.avancement = 2;
    Atlas a({{1, foret}, {15, temple}});
    Marche m(a, e);
    m.depuis({1, 1104, 600});
    EXPECT_TRUE(std::any_of(m.coinces().begin(), m.coinces().end(), [](const Coince& c) { return c.zone == 15; }));
    EXPECT_FALSE(m.zoneVue(15));
}

}  // namespace

namespace {

// The holes run the full height of the field, so no walk leads around them. The goal lies off the
// post's row, which means the hero must also walk on after the pull.
TEST(Marche, TheTetherlinePullsTheHeroOverAGapToAPost) {
    Etat rien, grappin;
    grappin.objets[invGrappin] = 1;
    struct Cas {
        const char* nom;
        std::function<void(Terrain&)> pose;
        bool avecGrappin;
    };
    // Holes across the field; the hero starts west of them, the goal lies east.
    const std::vector<Cas> cas = {
        {"a post beyond the holes",
         [](Terrain& t) {
             pose(t, 144, 0, 48, 240, murVide);
             pose(t, 208, 80, 16, 16, 11);
         },
         true},
        {"no post", [](Terrain& t) { pose(t, 144, 0, 48, 240, murVide); }, false},
        {"a pillar in the hook's way",
         [](Terrain& t) {
             pose(t, 144, 0, 48, 240, murVide);
             pose(t, 208, 80, 16, 16, 11);
             // The pillar stands among the holes and spans y 48 to 128, across the post's whole
             // height of 80 to 96.
             pose(t, 168, 48, 8, 80, murPlein);
         },
         false},
        {"a post out of reach",
         [](Terrain& t) {
             // The near rim is at x 40 and the post at 280, 240 pixels away, against 64 in the
             // first case.
             pose(t, 40, 0, 224, 240, murVide);
             pose(t, 280, 80, 16, 16, 11);
         },
         false},
    };
    for (const Cas& c : cas) {
        Terrain t = plan(champ, 320, 240);
        c.pose(t);
        const Point depart{champ, 16, 88}, but{champ, 296, 152};
        // Without the item every layout must hold the hero back; otherwise reaching the goal with
        // it would prove nothing about the pull.
        EXPECT_FALSE(atteint({{champ, t}}, rien, depart, but)) << c.nom;
        EXPECT_EQ(atteint({{champ, t}}, grappin, depart, but), c.avecGrappin) << c.nom << ", Tetherline";
    }
}

}  // namespace
