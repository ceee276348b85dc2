/*
 * Checks which region the hero's position selects, the floor it belongs to, the rooms it marks as
 * explored and the text it may open. The zone must be set and the hero placed before the region is
 * worked out, because both feed the result; regionValue, etage, getExplore and getText then expose
 * it. Rooms measure 320 x 240 pixels and a region may join several of them.
 */
#include <vector>

#include "MondeFixture.h"
#include "Texte.h"

namespace {

class MondeRegionTest : public MondeTest {
  protected:
    void prepare() override {
        for (int z : {1, 15, 20, 23, 25, 29, 41, 48, 53}) carteGeneree(z);
    }
};

// region holds left, top, right and bottom in pixels. Rooms in explorees are column and row pairs:
// a region from (320, 240) to (1280, 720) covers columns 1 to 3 and rows 1 to 2, six rooms.
struct CasRegion {
    int zone, x, y;
    int region[4];
    int etage;
    std::vector<std::pair<int, int>> explorees;   // every room marked, dungeons only
};

const CasRegion casRegions[] = {
    {1, 600, 500, {0, 0, 1280, 960}, 0, {}},
    {15, 400, 300, {320, 240, 1280, 720}, 0, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}},
    {15, 1700, 10, {1600, 0, 1920, 240}, -1, {{5, 0}}},
    {20, 2600, 1000, {2560, 960, 3200, 1440}, -1, {{8, 4}, {9, 4}, {8, 5}, {9, 5}}},
    {20, 2600, 1250, {2560, 960, 3200, 1440}, -1, {{8, 4}, {9, 4}, {8, 5}, {9, 5}}},
    {23, 100, 1000, {0, 960, 320, 1200}, 2, {{0, 4}}},
    {23, 100, 1300, {0, 1200, 320, 1440}, 0, {{0, 5}}},
    {25, 1300, 1000, {1280, 960, 1600, 1440}, -1, {{4, 4}, {4, 5}}},
    {29, 152, 72, {0, 0, 320, 240}, 0, {}},
    {41, 1000, 300, {960, 0, 1600, 480}, 0, {}},
    {48, 500, 100, {0, 0, 640, 240}, 0, {}},
    {53, 100, 300, {0, 0, 320, 480}, 0, {}},
};

}  // namespace

TEST_F(MondeRegionTest, RegionFloorAndExploredRooms) {
    for (const CasRegion& k : casRegions) {
        SCOPED_TRACE("zone " + std::to_string(k.zone) + " at " + std::to_string(k.x) + "," + std::to_string(k.y));
        // A new game per case starts with no room marked, so the count below belongs to this case
        // alone. The old game goes before the Audio it was given, and both raw pointers must be
        // fetched again.
        jeu.reset();
        audio.reset(new Audio());
        jeu.reset(new Jeu(audio.get()));
        jeu->init(1);
        monde = jeu->getMonde();
        joueur = jeu->getJoueur();
        entre(k.zone, k.x, k.y);
        for (int i = 0; i < 4; i++) EXPECT_EQ(monde->regionValue(i), k.region[i]) << i;
        EXPECT_EQ(monde->etage(), k.etage);
        // Counting the marks over the whole table catches rooms marked by mistake, in this dungeon
        // or another.
        int marquees = 0;
        for (int d = 0; d < 14; d++)
            for (int c = 0; c < 20; c++)
                for (int r = 0; r < 10; r++) marquees += joueur->getExplore(d, c, r);
        EXPECT_EQ(marquees, (int)k.explorees.size());
        // Dungeon index 0 is zone 15. Zones below 15 have empty lists, so the index never turns
        // negative.
        for (auto p : k.explorees) EXPECT_EQ(joueur->getExplore(k.zone - 15, p.first, p.second), 1);
    }
}

// While the world is being built the region is set but the room is neither
// reset nor shown its texts; later calls do both.
TEST_F(MondeRegionTest, NoRoomResetNorTextWhileTheWorldIsBuilt) {
    joueur->setX(152);
    // y = 300 lies in the second row of rooms, hence the region top of 240 expected below.
    joueur->setY(300);
    const int vidages = jeu->getVidages();
    std::unique_ptr<Monde> neuf(new Monde(jeu.get()));
    EXPECT_EQ(neuf->regionValue(1), 240);
    EXPECT_FALSE(jeu->getText());
    EXPECT_EQ(jeu->getVidages(), vidages) << "no room reset during construction";

    // The same position now opens the text, so it was construction and not the place that held it
    // back.
    neuf->detRegion(29);
    EXPECT_TRUE(jeu->getText());
    EXPECT_EQ(jeu->getTexte()->getId(), 197);
    EXPECT_GT(jeu->getVidages(), vidages);
}

TEST_F(MondeRegionTest, TheTutorialTextWaitsForItsRoom) {
    entre(29, 152, 72);
    EXPECT_FALSE(jeu->getText());
    // With the tutorial value at 1, even the room that would show the text stays silent.
    joueur->setTutoriel(1);
    entre(29, 152, 300);
    EXPECT_FALSE(jeu->getText());
}

TEST(Etage, FloorsByZoneAndRegionCorner) {
    struct Cas {
        int zone, gauche, haut, etage;
    };
    const Cas cas[] = {
        {15, 1280, 0, 0},  {15, 1600, 0, -1}, {16, 3200, 0, -2}, {17, 0, 0, 1},     {17, 1920, 0, -1},
        {18, 640, 0, 2},   {18, 3520, 0, -1}, {20, 0, 0, 1},     {20, 320, 0, 0},   {22, 1280, 0, 0},
        {23, 0, 0, 1},     {23, 0, 960, 2},   {23, 0, 1200, 0},  {23, 640, 960, 0}, {23, 640, 720, 1},
        {23, 2560, 0, -1}, {23, 4160, 0, -2}, {24, 1600, 0, 0},  {25, 1280, 960, -1}, {25, 2560, 0, 0},
        {26, 4480, 0, -2}, {27, 960, 0, 0},   {28, 1600, 1200, -1}, {28, 0, 0, 2},  {29, 4800, 0, 0},
    };
    // A region's corner comes from the hero's room, so place him in it.
    test::ecran();
    std::string dossier = test::dossierTemporaire();
    test::DansDossier dans(dossier);
    // The paths are relative, so the scratch folder must be entered first. Each map is only a size
    // line, large enough to contain every corner in the table.
    for (const Cas& k : cas) test::ecritFichier("data/map/carte" + std::to_string(k.zone) + ".map", "6400 6400");
    Audio audio;
    Jeu jeu(&audio);
    jeu.init(1);
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::to_string(k.zone) + ": " + std::to_string(k.gauche) + "," + std::to_string(k.haut));
        jeu.setZone(k.zone);
        // 100 pixels in from the corner stays inside the corner's own room: haut = 960 gives y =
        // 1060, still above 1200.
        jeu.getJoueur()->setX(k.gauche + 100);
        jeu.getJoueur()->setY(k.haut + 100);
        jeu.getMonde()->detRegion(k.zone);
        // A wrong corner ends the test, since the floor would then be compared for another region.
        ASSERT_EQ(jeu.getMonde()->regionValue(0), k.gauche);
        ASSERT_EQ(jeu.getMonde()->regionValue(1), k.haut);
        EXPECT_EQ(jeu.getMonde()->etage(), k.etage);
    }
}
