#include <string>

#include "MondeFixture.h"
#include "Plateforme.h"

namespace {

// Tile (c, r) of the fixture map shows sheet tile tr * 40 + tc; the sheet's
// pixels spell their own tile column and row and their place in the tile.
int tc(int c) { return c % 14 + 2; }   // never 0 or 1: tile 1 animates, tile 0's code holds the key colour
int tr(int r) { return r % 10; }
Uint16 code(int tc, int tr, int px, int py) { return (Uint16)(tc << 12 | tr << 8 | py << 4 | px); }
const Uint16 marque = 0x0F0F;   // never a code: no tile of the map lies in sheet column 0

class MondeDessinTest : public MondeTest {
  protected:
    void prepare() override {
        // 24-bit picture whose 16-bit conversion gives back the codes exactly.
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 400, 24, 0xff, 0xff00, 0xff0000, 0);
        SDL_FillRect(s, nullptr, 0);
        SDL_LockSurface(s);
        for (int y = 0; y < 256; y++) {
            for (int x = 0; x < 256; x++) {
                const Uint16 v = code(x / 16, y / 16, x % 16, y % 16);
                const int r5 = v >> 11, g6 = (v >> 5) & 63, b5 = v & 31;
                Uint8* p = (Uint8*)s->pixels + y * s->pitch + 3 * x;
                p[0] = (Uint8)(r5 << 3 | r5 >> 2);
                p[1] = (Uint8)(g6 << 2 | g6 >> 4);
                p[2] = (Uint8)(b5 << 3 | b5 >> 2);
                if (perce(x / 16, y / 16, x % 16, y % 16)) p[0] = p[1] = 0, p[2] = 255;
            }
        }
        SDL_UnlockSurface(s);
        test::ecritFichier(dossier + "/data/images/motifs/image1.png", "");
        SDL_SaveBMP(s, (dossier + "/data/images/motifs/image1.png").c_str());
        SDL_FreeSurface(s);

        std::string m = "512 512\n";
        for (int c = 0; c < 32; c++)
            for (int r = 0; r < 32; r++) m += std::to_string(tr(r) * 40 + tc(c)) + " 0 0 0 0\n";
        m += "0 0\n";
        carte(60, m);
        std::string dehors = "640 480\n";
        for (int c = 0; c < 40; c++)
            for (int r = 0; r < 30; r++) dehors += (c < 20 ? "5000" : "-3") + std::string(" 0 0 0 0\n");
        dehors += "1 0 0 7000 0\n";
        carte(61, dehors);
    }

    Uint16 pixel(int x, int y) {
        SDL_Surface* e = test::ecran();
        return ((Uint16*)e->pixels)[y * e->pitch / 2 + x];
    }

    // Tiles of sheet rows 10 to 15 have see-through pixels scattered over them,
    // on their edges too.
    static bool perce(int tc, int tr, int px, int py) { return tr >= 10 && (px + 2 * py + tc + tr) % 3 == 0; }

    // Every screen pixel shows the zone pixel under it, or the mark where no cell lies.
    void verifie(int cx, int cy) {
        SDL_Surface* e = test::ecran();
        SDL_FillRect(e, nullptr, marque);
        int phg[2] = {cx, cy};
        monde->drawSol(e, phg);
        int fautes = 0;
        for (int y = 0; y < 240; y++) {
            for (int x = 0; x < 320; x++) {
                const int zx = cx + x, zy = cy + y;
                const bool cellule = zx >= 0 && zy >= 0 && zx < 6400 && zy < 6400;
                Uint16 attendu = marque;
                if (cellule && zx < 512 && zy < 512) attendu = code(tc(zx / 16), tr(zy / 16), zx % 16, zy % 16);
                else if (cellule) continue;   // cleared cells show tile 0
                if (pixel(x, y) != attendu && fautes++ < 5)
                    ADD_FAILURE() << "camera " << cx << "," << cy << " pixel " << x << "," << y << ": " << std::hex
                                  << pixel(x, y) << " instead of " << attendu;
            }
        }
        EXPECT_EQ(fautes, 0);
    }
};

}  // namespace

TEST_F(MondeDessinTest, GroundWalkPixelByPixel) {
    jeu->setZone(60);
    monde->chargeMap(60);
    verifie(0, 0);
    verifie(5, 7);
    verifie(191, 272);
}

// Whatever the camera, the walk reads no cell outside the grids.
TEST_F(MondeDessinTest, CameraOutsideTheGridsDrawsOnlyRealCells) {
    jeu->setZone(60);
    monde->chargeMap(60);
    verifie(-40, -30);
    verifie(-5, 3);
    verifie(6400 - 320 + 5, 6400 - 240 + 7);
}

TEST_F(MondeDessinTest, TilesPastTheSheetsDrawNothing) {
    jeu->setZone(61);
    monde->chargeMap(61);
    SDL_Surface* e = test::ecran();
    SDL_FillRect(e, nullptr, marque);
    int phg[2] = {160, 0};
    monde->drawSol(e, phg);
    monde->drawAir(e, phg);
    int autres = 0;
    for (int y = 0; y < 240; y++)
        for (int x = 0; x < 320; x++) autres += pixel(x, y) != marque;
    EXPECT_EQ(autres, 0);
}

TEST_F(MondeDessinTest, UpperTilesAreDrawnOverTheGround) {
    std::string m = "32 32 2 0 0 0 0 2 0 0 0 0 2 0 0 0 0 2 0 0 0 0\n1 1 1 53\n0\n";
    carte(62, m);
    jeu->setZone(62);
    monde->chargeMap(62);
    SDL_Surface* e = test::ecran();
    int phg[2] = {0, 0};
    monde->drawSol(e, phg);
    EXPECT_EQ(pixel(20, 20), code(2, 0, 4, 4));
    monde->drawAir(e, phg);
    EXPECT_EQ(pixel(20, 20), code(13, 1, 4, 4));
    EXPECT_EQ(pixel(4, 4), code(2, 0, 4, 4));
}

TEST(MondeAnimation, FamiliesAtTheirWrap) {
    struct Cas {
        int t, a, sol;
    };
    const Cas sol[] = {
        {1, 0, 128},      {1, 1, 1},        {1, 2, 129},      {1, 3, 1},        {1, 4, 128},      {1, 59, 1},
        {425, 0, 426},    {452, 1, 454},    {466, 2, 466},    {453, 0, 453},    {543, 59, 543},   {540, 58, 542},
        {1001, 2, 1003},  {2311, 3, 2312},  {2257, 1, 2270},  {3373, 2, 3399},  {3361, 59, 3374},
        {2450, 0, 2463},  {2450, 3, 2476},  {2450, 6, 2450},  {2462, 59, 2488}, {2462, 0, 2475},  {2462, 54, 2462},
        {3400, 1, 3401},  {3415, 2, 3417},  {3417, 1, 3418},  {3416, 1, 3416},  {885, 0, 885},
        {885, 1, 4116},   {885, 2, 4117},   {909, 59, 4137},  {900, 1, 900},    {0, 1, 0},
    };
    for (const Cas& k : sol) EXPECT_EQ(Monde::animeSol(k.t, k.a), k.sol) << k.t << " at " << k.a;
    const Cas air[] = {
        {760, 0, 763}, {760, 1, 765}, {760, 59, 760}, {762, 0, 764}, {762, 58, 766}, {2005, 1, 2015},
        {2005, 0, 2005}, {2006, 1, 2006}, {2007, 59, 2016}, {2008, 2, 2008}, {1, 0, 1},
    };
    for (const Cas& k : air) EXPECT_EQ(Monde::animeAir(k.t, k.a), k.sol) << k.t << " at " << k.a;
}

// The animation steps every 120 ms of play and wraps from 59 to 0.
TEST_F(MondeDessinTest, AnimationClockStepsAndWraps) {
    carte(62, "16 16 1 0 0 0 0 0 0");
    jeu->setZone(62);
    plateforme::horlogeFixe(10000);
    monde->changeZone(62);
    SDL_Surface* e = test::ecran();
    int phg[2] = {0, 0};
    // Tile 1 shows 128, 1, 129, 1 in turn: read back its frame through the sheet's code.
    auto montre = [&]() {
        monde->drawSol(e, phg);
        return pixel(3, 3);
    };
    const Uint16 t128 = code(8, 3, 3, 3), t1 = code(1, 0, 3, 3), t129 = code(9, 3, 3, 3);
    std::vector<Uint16> vus;
    for (int i = 0; i < 62; i++) {
        plateforme::avance(121);
        vus.push_back(montre());
    }
    plateforme::horlogeReelle();
    // Each frame draws with the current step, then steps.
    EXPECT_EQ(vus[0], t128);
    EXPECT_EQ(vus[1], t1);
    EXPECT_EQ(vus[2], t129);
    EXPECT_EQ(vus[60], t128) << "step 60 wraps to 0";
    EXPECT_EQ(vus[61], t1);
}

// Tile 0 of the fixture sheet holds one pixel of exact blue, at (15, 1).
TEST_F(MondeDessinTest, SeeThroughPixelsShowWhatLiesBehind) {
    carte(62, "32 16 0 0 0 0 0 2 0 0 0 0 0 0");
    jeu->setZone(62);
    monde->chargeMap(62);
    SDL_Surface* e = test::ecran();
    SDL_FillRect(e, nullptr, marque);
    int phg[2] = {0, 0};
    monde->drawSol(e, phg);
    EXPECT_EQ(pixel(15, 1), marque);
    EXPECT_EQ(pixel(14, 1), code(0, 0, 14, 1));
    EXPECT_EQ(pixel(31, 1), code(2, 0, 15, 1));
}

// Keyed tiles on both layers, cut by the view's edges or whole: every screen
// pixel shows the upper tile's pixel, else the ground's, else what lay there.
TEST_F(MondeDessinTest, SeeThroughTilesOnBothLayersPixelByPixel) {
    auto sol = [](int c, int r) { return (r % 2 ? 12 + r % 4 : r % 10) * 40 + tc(c); };   // 425 to 466 animate
    auto air = [](int c, int r) { return (c + r) % 3 ? (10 + (c + 2 * r) % 6) * 40 + tc(r + 3) : 0; };
    std::string m = "512 512\n";
    std::string dessus;
    int n = 0;
    for (int c = 0; c < 32; c++)
        for (int r = 0; r < 32; r++) {
            m += std::to_string(sol(c, r)) + " 0 0 0 0\n";
            if (air(c, r)) dessus += std::to_string(c) + " " + std::to_string(r) + " " + std::to_string(air(c, r)) + "\n", n++;
        }
    carte(63, m + std::to_string(n) + "\n" + dessus + "0\n");
    jeu->setZone(63);
    monde->chargeMap(63);
    auto montre = [](int t, int px, int py, Uint16& v) {
        const int c = t % 40, r = t / 40;
        if (perce(c, r, px, py)) return false;
        v = code(c, r, px, py);
        return true;
    };
    SDL_Surface* e = test::ecran();
    for (const auto& camera : {std::pair<int, int>{0, 0}, {5, 7}, {191, 272}, {-5, 3}}) {
        SDL_FillRect(e, nullptr, marque);
        int phg[2] = {camera.first, camera.second};
        monde->drawSol(e, phg);
        monde->drawAir(e, phg);
        int fautes = 0;
        for (int y = 0; y < 240; y++)
            for (int x = 0; x < 320; x++) {
                const int zx = phg[0] + x, zy = phg[1] + y;
                if (zx < 0 || zy < 0 || zx >= 512 || zy >= 512) continue;
                const int c = zx / 16, r = zy / 16, px = zx % 16, py = zy % 16;
                Uint16 attendu = marque;
                if (!(air(c, r) && montre(air(c, r), px, py, attendu))) montre(sol(c, r), px, py, attendu);
                if (pixel(x, y) != attendu && fautes++ < 5)
                    ADD_FAILURE() << "camera " << phg[0] << "," << phg[1] << " pixel " << x << "," << y << ": "
                                  << std::hex << pixel(x, y) << " instead of " << attendu;
            }
        EXPECT_EQ(fautes, 0);
    }
}
