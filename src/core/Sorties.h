// Every way out of a zone, as ordered rows: the outdoor edges and entrance
// cells, the dungeon exits and stairs, the cave and house exits, plus the
// teleport destinations and the village exits. Jeu::testFin walks the rows of
// the current zone in order; the map generator and its tests read the same rows,
// so the maps and the rules cannot drift apart.
//
// Plain C++ on purpose (no SDL): make-data includes it straight from here.
//
// Units: zone pixels; a position is the hero's sprite top-left (px, py), his
// base box is (px, py + 8, 16, 16), his sprite 16 x 24.
#pragma once

#include <vector>

namespace sorties {

// Directions, with the values of the game's Direction.
enum Cote { cNord = 0, cSud = 1, cOuest = 2, cEst = 3 };

// What a row compares: the hero's position or a bound of the current region.
enum class Val : signed char { rien, px, py, gauche, haut, bas };
enum class Cmp : signed char { inf, infEg, egal, supEg, sup };
struct Test {
    Val v = Val::rien;   // rien: always holds
    Cmp c = Cmp::egal;
    int n = 0;
};

enum class Genre : signed char {
    bord,     // outdoor edge: zone scroll, a and b are dx and dy in screens
    entree,   // the hero stands on cell (cx or cx2, cy): iris to (a, b)
    garde,    // a story gate alone, guarding no way out of its own
    bas,      // bottom of the room: py >= region bottom - 27
    haut,     // top of the room: py < 6, when no stairs tile lies under the hero
    monte,    // up tile cx (or cx2) at (px, py + 15)
    descend,  // down tile cx at (px, py + 16), the up tile not matching
};

// Story gates; each refuses with its text (Jeu::testFin keeps their code).
enum class Porte : signed char { aucune, g1a, g1b, g9, g12a, g12b, g14, vrak };

// Options of a row.
enum : int {
    sonDescente = 1,   // entree: the descending sound plays first
    relatif = 2,       // arrival (px + a, py + b) instead of (a, b)
    seul = 4,          // once it fires, the zone's later rows are skipped
};

struct Sortie {
    int zone;
    Genre genre;
    Test t1, t2;            // further conditions, both must hold
    int cx, cx2, cy;        // entree: cell(s); monte/descend: tile(s) in cx, cx2
    Porte porte;
    int dir;                // bord: direction of travel
    int options;
    int cible, a, b;        // target zone (0: none); bord: dx, dy; else arrival
};

// ---- row builders ---------------------------------------------------------
constexpr Test t(Val v, Cmp c, int n) { return Test{v, c, n}; }
constexpr Test toujours() { return Test{}; }

// Outdoor edge: north and west are crossed below 6, south and east above the limit.
constexpr Sortie bord(int zone, Cote d, int limite, Test extra, int cible, int dx, int dy,
                      Porte p = Porte::aucune, int opt = 0) {
    Test bordure = d == cNord ? t(Val::py, Cmp::inf, 6)
                 : d == cSud  ? t(Val::py, Cmp::sup, limite)
                 : d == cOuest ? t(Val::px, Cmp::inf, 6)
                               : t(Val::px, Cmp::sup, limite);
    return Sortie{zone, Genre::bord, bordure, extra, 0, -1, 0, p, d, opt, cible, dx, dy};
}
constexpr Sortie entree(int zone, int x, int y, int cible, int ax, int ay, Porte p = Porte::aucune,
                        int opt = 0) {
    return Sortie{zone, Genre::entree, {}, {}, x, -1, y, p, 0, opt, cible, ax, ay};
}
constexpr Sortie entree2(int zone, int x1, int x2, int y, int cible, int ax, int ay) {
    return Sortie{zone, Genre::entree, {}, {}, x1, x2, y, Porte::aucune, 0, 0, cible, ax, ay};
}
constexpr Sortie garde(int zone, Test quand, Porte p) {
    return Sortie{zone, Genre::garde, quand, {}, 0, -1, 0, p, 0, 0, 0, 0, 0};
}
constexpr Sortie bas(int zone, Test a1, Test a2, int cible, int ax, int ay, Porte p = Porte::aucune) {
    return Sortie{zone, Genre::bas, a1, a2, 0, -1, 0, p, 0, 0, cible, ax, ay};
}
constexpr Sortie haut(int zone, int cible, int ax, int ay) {
    return Sortie{zone, Genre::haut, {}, {}, 0, -1, 0, Porte::aucune, 0, 0, cible, ax, ay};
}
constexpr Sortie monte(int zone, int tuile, int tuile2, Test quand, int cible, int ax, int ay, int opt = 0) {
    return Sortie{zone, Genre::monte, quand, {}, tuile, tuile2, 0, Porte::aucune, 0, opt, cible, ax, ay};
}
constexpr Sortie descend(int zone, int tuile, Test quand, Test quand2, int cible, int ax, int ay, int opt = 0) {
    return Sortie{zone, Genre::descend, quand, quand2, tuile, -1, 0, Porte::aucune, 0, opt, cible, ax, ay};
}
// A staircase inside its own zone, shifted to the other floor.
constexpr Sortie monteVers(int zone, int tuile, int tuile2, Test quand, int dx, int dy) {
    return monte(zone, tuile, tuile2, quand, zone, dx, dy, relatif);
}
constexpr Sortie descendVers(int zone, int tuile, Test quand, Test quand2, int dx, int dy) {
    return descend(zone, tuile, quand, quand2, zone, dx, dy, relatif);
}

// Room tests of the dungeon and cave exits.
constexpr Test gauche(int n) { return t(Val::gauche, Cmp::egal, n); }
constexpr Test hautDe(int n) { return t(Val::haut, Cmp::egal, n); }
constexpr Test basDe(int n) { return t(Val::bas, Cmp::egal, n); }

// Stairs tiles of every cave and interior.
constexpr int escalierMonte = 1470;
constexpr int escalierDescend = 1476;

// ---- the rows --------------------------------------------------------------
inline const std::vector<Sortie>& table() {
    using V = Val;
    using C = Cmp;
    const Test o = toujours();
    const Test pxInf960 = t(V::px, C::inf, 960), pxSup959 = t(V::px, C::sup, 959);
    const Test pyInf960 = t(V::py, C::inf, 960), pySup959 = t(V::py, C::sup, 959);
    const Test pxInf1280 = t(V::px, C::inf, 1280), pxSup1279 = t(V::px, C::sup, 1279);
    const Test pxInf320 = t(V::px, C::inf, 320), pxSupEg320 = t(V::px, C::supEg, 320);
    const int M = escalierMonte, D = escalierDescend;
    static const std::vector<Sortie> lignes = {
        // ---- outdoor lands: edges in the order given, then the cells ----
        bord(1, cNord, 0, o, 2, -2, -4, Porte::g1a),
        garde(1, t(V::py, C::sup, 300), Porte::g1b),
        bord(1, cOuest, 0, o, 6, -6, 0),
        entree(1, 1104, 560, 15, 792, 920), entree(1, 464, 184, 29, 152, 680),
        entree(1, 144, 104, 30, 152, 200), entree(1, 848, 600, 31, 152, 200),
        entree(1, 656, 168, 44, 152, 200),

        bord(2, cNord, 0, pxInf960, 4, -2, -4), bord(2, cNord, 0, pxSup959, 3, 2, -4),
        bord(2, cSud, 932, pxInf960, 6, -4, 4), bord(2, cSud, 932, pxSup959, 1, 2, 4),
        bord(2, cOuest, 0, o, 7, -4, 0),
        entree(2, 1424, 456, 32, 152, 200), entree(2, 224, 456, 33, 152, 200),
        entree(2, 224, 376, 33, 152, 120, Porte::aucune, sonDescente), entree(2, 912, 584, 45, 152, 200),

        bord(3, cNord, 0, o, 5, -6, -6), bord(3, cSud, 932, o, 2, -2, 4), bord(3, cOuest, 0, o, 4, -4, 0),
        entree(3, 1152, 216, 16, 792, 1640), entree(3, 48, 184, 34, 152, 200), entree(3, 160, 184, 34, 472, 200),
        entree(3, 128, 56, 34, 792, 200), entree(3, 1056, 392, 46, 152, 200), entree(3, 752, 296, 47, 152, 200),
        entree(3, 512, 328, 48, 152, 200), entree(3, 608, 328, 48, 472, 200), entree(3, 288, 680, 49, 152, 200),
        entree(3, 384, 680, 49, 472, 200), entree(3, 720, 664, 50, 152, 200), entree(3, 880, 664, 51, 152, 200),
        entree(3, 1040, 664, 52, 152, 200),

        bord(4, cSud, 932, o, 2, 2, 4), bord(4, cEst, 1256, o, 3, 4, 0), bord(4, cOuest, 0, o, 8, -2, 0),
        entree(4, 560, 296, 17, 152, 920), entree(4, 560, 448, 17, 1112, 1880),
        entree(4, 512, 360, 17, 472, 1400), entree(4, 624, 360, 17, 1752, 1400),

        bord(5, cSud, 1412, o, 3, 6, 6),
        entree2(5, 336, 352, 176, 23, 152, 1160), entree2(5, 336, 352, 272, 23, 1752, 1160),
        entree(5, 368, 1112, 39, 152, 200), entree(5, 672, 1144, 40, 152, 120, Porte::aucune, sonDescente),
        entree(5, 848, 1128, 40, 744, 120, Porte::aucune, sonDescente), entree(5, 1440, 184, 41, 152, 440),
        entree(5, 2816, 1144, 71, 152, 200),

        bord(6, cNord, 0, pxInf1280, 7, 0, -4), bord(6, cNord, 0, pxSup1279, 2, 4, -4),
        bord(6, cOuest, 0, o, 10, -4, 0), bord(6, cEst, 1896, o, 1, 6, 0),
        entree(6, 736, 448, 21, 792, 920), entree(6, 1488, 488, 37, 152, 200),
        entree(6, 1424, 392, 37, 88, 136, Porte::aucune, sonDescente),

        bord(7, cNord, 0, o, 8, 0, -4), bord(7, cSud, 932, o, 6, 0, 4), bord(7, cOuest, 0, o, 9, -4, -4),
        bord(7, cEst, 1256, o, 2, 4, 0),
        entree(7, 304, 376, 53, 152, 440), entree(7, 304, 296, 53, 152, 8), entree(7, 544, 328, 54, 152, 200),
        entree(7, 608, 88, 55, 152, 200), entree(7, 704, 88, 55, 472, 200), entree(7, 912, 88, 56, 152, 200),
        entree(7, 1024, 328, 57, 152, 200), entree(7, 784, 520, 58, 152, 200), entree(7, 784, 328, 59, 152, 200),
        entree(7, 1024, 520, 60, 152, 200),

        bord(8, cSud, 932, o, 7, 0, 4), bord(8, cOuest, 0, o, 9, -4, 0, Porte::aucune, seul),
        bord(8, cEst, 616, o, 4, 2, 0),
        entree2(8, 448, 464, 616, 18, 2712, 1160), entree(8, 336, 96, 25, 632, 1880),
        entree(8, 336, 312, 38, 152, 200), entree(8, 416, 248, 38, 216, 136, Porte::aucune, sonDescente),

        bord(9, cNord, 0, o, 14, -4, -6, Porte::g9), bord(9, cSud, 1892, o, 10, 0, 8, Porte::g9),
        bord(9, cOuest, 0, pyInf960, 13, -4, 0, Porte::g9), bord(9, cOuest, 0, pySup959, 12, -4, 4, Porte::g9),
        bord(9, cEst, 1256, pyInf960, 8, 4, 0, Porte::g9), bord(9, cEst, 1256, pySup959, 7, 4, 4, Porte::g9),
        entree(9, 624, 400, 22, 1912, 1400, Porte::g9), entree(9, 624, 1368, 35, 152, 200, Porte::g9),

        bord(10, cNord, 0, o, 9, 0, -8), bord(10, cOuest, 0, o, 11, -4, 0), bord(10, cEst, 1256, o, 6, 4, 0),
        entree(10, 384, 600, 36, 152, 200), entree(10, 720, 800, 61, 152, 200),

        bord(11, cNord, 0, o, 12, 0, -4), bord(11, cEst, 1256, o, 10, 4, 0),
        entree(11, 128, 776, 20, 1432, 1400), entree(11, 640, 256, 62, 152, 200),
        entree(11, 816, 480, 63, 152, 200), entree(11, 464, 464, 64, 152, 200),
        entree(11, 1040, 320, 65, 152, 200), entree(11, 208, 320, 66, 152, 200),

        bord(12, cSud, 932, o, 11, 0, 4), bord(12, cEst, 1256, o, 9, 4, -4),
        entree(12, 624, 208, 0, 0, 0, Porte::g12a), entree(12, 624, 192, 26, 1112, 1640, Porte::g12b),

        bord(13, cNord, 0, o, 14, 0, -6), bord(13, cEst, 1256, o, 9, 4, 0),
        entree(13, 416, 352, 67, 152, 200), entree(13, 608, 432, 68, 152, 200),
        entree(13, 880, 400, 69, 152, 200), entree(13, 768, 512, 70, 152, 200),

        bord(14, cSud, 1412, pxInf1280, 13, 0, 6), bord(14, cSud, 1412, pxSup1279, 9, 4, 6),
        entree(14, 960, 512, 19, 792, 1160), entree(14, 320, 272, 24, 2392, 1160),
        entree(14, 2176, 40, 28, 792, 2360), entree(14, 1504, 536, 42, 152, 200),
        entree(14, 256, 872, 43, 152, 200, Porte::g14),
        entree(14, 208, 792, 43, 72, 88, Porte::aucune, sonDescente),

        // ---- dungeons: the exit of the entrance room, then the stairs ----
        bas(15, gauche(640), hautDe(720), 1, 1112, 592),
        monteVers(15, 1270, -1, o, -1600, -16), descendVers(15, 1276, o, o, 1600, 16),

        bas(16, gauche(640), hautDe(1440), 3, 1152, 248, Porte::vrak),
        monteVers(16, 1470, -1, o, -1600, -16), descendVers(16, 1476, o, o, 1600, 16),

        bas(17, gauche(960), hautDe(1680), 4, 568, 472), bas(17, gauche(0), hautDe(720), 4, 568, 320),
        bas(17, gauche(320), basDe(1440), 4, 512, 392), bas(17, gauche(1600), basDe(1440), 4, 624, 392),
        monteVers(17, 1637, -1, t(V::gauche, C::inf, 1920), -960, -16), monteVers(17, 1637, -1, o, -1920, -16),
        descendVers(17, 1643, gauche(0), o, 960, 16), descendVers(17, 1643, o, o, 1920, 16),

        bas(18, gauche(2240), hautDe(960), 8, 456, 656),
        monteVers(18, 1864, -1, t(V::gauche, C::inf, 1920), -960, -16),
        monteVers(18, 1864, -1, t(V::gauche, C::inf, 3520), -1280, -16), monteVers(18, 1864, -1, o, -1600, -16),
        descendVers(18, 1870, t(V::gauche, C::inf, 960), o, 960, 16),
        descendVers(18, 1870, t(V::gauche, C::inf, 1920), o, 1280, 16), descendVers(18, 1870, o, o, 1600, 16),

        bas(19, gauche(640), hautDe(960), 14, 960, 544),
        monteVers(19, 2229, -1, o, -1600, -16), descendVers(19, 2235, o, o, 1600, 16),

        bas(20, gauche(1280), hautDe(1200), 11, 128, 800),
        monteVers(20, 1470, -1, t(V::gauche, C::inf, 2560), -1280, -16), monteVers(20, 1470, -1, o, -1920, -16),
        descendVers(20, 1476, t(V::gauche, C::inf, 320), o, 1280, 16), descendVers(20, 1476, o, o, 1920, 16),

        bas(21, gauche(640), hautDe(720), 6, 744, 480),
        monteVers(21, 2510, -1, o, -1600, -16), descendVers(21, 2516, o, o, 1600, 16),

        bas(22, gauche(1600), hautDe(1200), 9, 632, 432),
        monteVers(22, 2624, 2720, o, -1280, -16), descendVers(22, 2630, o, o, 1280, 16),

        bas(23, gauche(0), hautDe(960), 5, 344, 208), bas(23, gauche(1600), hautDe(960), 5, 344, 304),
        monteVers(23, 2902, -1, t(V::gauche, C::inf, 2560), -1280, -256), monteVers(23, 2902, -1, o, -1600, -16),
        descendVers(23, 2908, t(V::gauche, C::inf, 960), o, 1280, 256), descendVers(23, 2908, o, o, 1600, 16),

        bas(24, gauche(2240), hautDe(960), 14, 328, 296),
        monteVers(24, 3081, -1, o, -1600, -16), descendVers(24, 3087, o, o, 1600, 16),

        bas(25, gauche(320), hautDe(1440), 8, 336, 128),
        monteVers(25, 3303, -1, t(V::px, C::inf, 1280), 1280, -976), monteVers(25, 3303, -1, o, -1280, -16),
        descendVers(25, 3309, t(V::px, C::sup, 1280), t(V::py, C::inf, 944), -1280, 976),
        descendVers(25, 3309, o, o, 1280, 16),

        bas(26, gauche(960), hautDe(1440), 12, 632, 232),
        monteVers(26, 3608, -1, o, -2240, -16), descendVers(26, 3614, o, o, 2240, 16),

        bas(27, gauche(320), hautDe(1920), 45, 472, 8),

        bas(28, gauche(640), hautDe(2160), 14, 2184, 64),
        monteVers(28, 2624, -1, t(V::px, C::inf, 1600), 1600, -1216), monteVers(28, 2624, -1, o, -1600, -16),
        descendVers(28, 2630, t(V::px, C::infEg, 1600), o, 1600, 16), descendVers(28, 2630, o, o, -1600, 1216),

        // ---- caves ----
        bas(29, hautDe(480), o, 1, 472, 208),
        bas(30, o, o, 1, 152, 128),
        bas(31, o, o, 1, 856, 624),
        bas(32, o, o, 2, 1432, 480),
        bas(33, o, o, 2, 232, 480), monte(33, M, -1, o, 2, 232, 400),
        bas(34, gauche(320), o, 3, 168, 208, Porte::vrak), bas(34, gauche(0), o, 3, 56, 208),
        bas(34, gauche(640), o, 3, 136, 80),
        monteVers(34, M, -1, o, 320, -16), descendVers(34, D, o, o, -320, 16),
        bas(35, o, o, 9, 632, 1400),
        bas(36, o, o, 10, 392, 624),
        bas(37, o, o, 6, 1496, 512), monte(37, M, -1, o, 6, 1432, 416),
        bas(38, o, o, 8, 344, 336), monte(38, M, -1, o, 8, 424, 272),
        bas(39, o, o, 5, 376, 1136),
        monte(40, M, -1, gauche(0), 5, 680, 1168), monteVers(40, M, -1, gauche(320), 320, -16),
        monte(40, M, -1, gauche(640), 5, 856, 1152), descendVers(40, D, o, o, -320, 16),
        bas(41, hautDe(240), o, 5, 1448, 208),
        monteVers(41, M, -1, o, -320, -16), descendVers(41, D, o, o, 320, 16),
        bas(42, o, o, 14, 1512, 560),
        bas(43, o, o, 14, 264, 896), monte(43, M, -1, o, 14, 216, 816),

        // ---- interiors ----
        bas(44, o, o, 1, 664, 200),
        bas(45, o, o, 2, 920, 616),
        monteVers(45, M, -1, o, -320, -16), descendVers(45, D, o, o, 320, 16), haut(45, 27, 472, 2120),
        bas(46, o, o, 3, 1064, 424),
        bas(47, o, o, 3, 760, 328),
        bas(48, pxInf320, o, 3, 520, 360), bas(48, pxSupEg320, o, 3, 616, 360),
        bas(49, pxInf320, o, 3, 296, 712), bas(49, pxSupEg320, o, 3, 392, 712),
        bas(50, o, o, 3, 728, 696),
        bas(51, o, o, 3, 888, 696),
        bas(52, o, o, 3, 1048, 696),
        haut(53, 7, 312, 264), bas(53, o, o, 7, 312, 408),
        bas(54, o, o, 7, 552, 360),
        bas(55, pxInf320, o, 7, 616, 120), bas(55, pxSupEg320, o, 7, 712, 120),
        bas(56, o, o, 7, 920, 120),
        bas(57, o, o, 7, 1032, 360),
        bas(58, o, o, 7, 792, 552),
        bas(59, o, o, 7, 792, 360),
        bas(60, o, o, 7, 1032, 552),
        bas(61, o, o, 10, 728, 840),
        bas(62, o, o, 11, 648, 296),
        bas(63, o, o, 11, 824, 520),
        bas(64, o, o, 11, 472, 504),
        bas(65, o, o, 11, 1048, 360),
        bas(66, o, o, 11, 216, 360),
        bas(67, o, o, 13, 424, 392),
        bas(68, o, o, 13, 616, 472),
        bas(69, o, o, 13, 888, 440),
        bas(70, o, o, 13, 776, 552),
        bas(71, o, o, 5, 2824, 1176),
    };
    return lignes;
}

// The rows of one zone: [debut, fin) in table(); the rows of a zone are contiguous.
struct Plage {
    int debut, fin;
};
inline Plage plage(int zone) {
    static const std::vector<Plage> plages = [] {
        std::vector<Plage> p(72, Plage{0, 0});
        const std::vector<Sortie>& l = table();
        for (int i = 0; i < (int)l.size(); i++) {
            int z = l[i].zone;
            if (p[z].fin == 0) p[z].debut = i;
            p[z].fin = i + 1;
        }
        return p;
    }();
    return zone >= 0 && zone < 72 ? plages[zone] : Plage{0, 0};
}

// ---- fixed arrivals that are not rows --------------------------------------
struct Arrivee {
    int zone, x, y;
};

// The teleport screen's nine destinations.
inline const Arrivee (&destinations())[9] {
    static const Arrivee d[9] = {{14, 216, 512}, {5, 344, 224},  {5, 376, 1152}, {13, 664, 608}, {7, 624, 672},
                                 {3, 624, 880},  {11, 1040, 704}, {10, 392, 704}, {1, 664, 208}};
    return d;
}

// Where a hero put out of a village arrives, by the zone he is in; zone 0 when
// the zone has no village.
inline Arrivee sortieVillage(int zone) {
    if (zone == 3 || (zone >= 46 && zone <= 52)) return {3, 624, 880};
    if (zone == 7 || (zone >= 53 && zone <= 60)) return {7, 624, 672};
    if (zone == 13 || (zone >= 67 && zone <= 70)) return {13, 1248, 352};
    if (zone == 61) return {10, 728, 840};   // the house entered from zone 10
    if (zone == 11 || (zone >= 62 && zone <= 66)) return {11, 128, 800};
    return {0, 0, 0};
}

// A hero's sprite placed at (x, y) lies wholly inside a zone of that size.
inline bool dansZone(int x, int y, int largeur, int hauteur) {
    return x >= 0 && y >= 0 && x + 16 <= largeur && y + 24 <= hauteur;
}

// Where a teleporter tile sends the hero standing at (px, py), in a room
// whose left is `gauche`, within his zone; false for a zone without one.
// Zone 26's maze, once the map is held without the compass, draws one of
// four jumps with `tirage`; without a draw (nullptr) it is not taken.
inline bool sautTeleporteur(int zone, int gauche, int px, int py, bool carteSansBoussole, int (*tirage)(), int& ax,
                            int& ay) {
    switch (zone) {
        case 25:
            if (gauche == 640) ax = px + 2240, ay = py - 1200;
            else ax = px - 2240, ay = py + 1200;
            return true;
        case 26: {
            if (carteSansBoussole) {
                ax = px, ay = py - 432;
                return true;
            }
            if (!tirage) return false;
            const int sauts[4][2] = {{-960, -1152}, {960, -1152}, {-960, 288}, {960, 288}};
            const int r = tirage() % 4;
            ax = px + sauts[r][0], ay = py + sauts[r][1];
            return true;
        }
        case 28: ax = 2392, ay = 1808; return true;
        default: return false;
    }
}

inline bool vaut(const Test& k, int px, int py, int gauche, int haut, int bas) {
    int v = 0;
    switch (k.v) {
        case Val::rien: return true;
        case Val::px: v = px; break;
        case Val::py: v = py; break;
        case Val::gauche: v = gauche; break;
        case Val::haut: v = haut; break;
        case Val::bas: v = bas; break;
    }
    switch (k.c) {
        case Cmp::inf: return v < k.n;
        case Cmp::infEg: return v <= k.n;
        case Cmp::egal: return v == k.n;
        case Cmp::supEg: return v >= k.n;
        case Cmp::sup: return v > k.n;
    }
    return false;
}

// The entrance cell (X, Y) holds the hero when 0 <= px - X < 16 and 0 <= py - Y < 16.
inline bool surCase(int px, int py, int x, int y) {
    return (unsigned)(px - x) < 16u && (unsigned)(py - y) < 16u;
}

// ---- the story gates ---------------------------------------------------------
// The hero's records a gate reads.
struct Fiche {
    int avancement = 0;
    int epee = 0;
    bool masque = false;       // the mask owned, at any level
    bool wraithcall = false;   // melody 2 known
    bool vrak = false;         // in the cursed form
};

// True when the gate lets the hero through; Jeu::testFin shows the refusals.
inline bool ouverte(Porte p, const Fiche& f) {
    switch (p) {
        case Porte::aucune: return true;
        case Porte::g1a: return f.avancement >= 3;
        case Porte::g1b: return f.avancement >= 2;
        case Porte::g9:
        case Porte::g14: return f.avancement != 67;
        case Porte::g12a: return f.masque && f.wraithcall;
        case Porte::g12b: return f.epee == 5 && f.masque && f.wraithcall;
        case Porte::vrak: return !f.vrak;
    }
    return true;
}

// ---- the walk of a zone's rows ---------------------------------------------------
// What Jeu::testFin makes of the rows of `zone`, shared with the tools that
// reason about the maps. For each row in order:
//   lieu(px, py, gauche, haut, bas) gives the hero's position and region now;
//   refuse(row) answers whether its story gate turns him back (and does so);
//   part(row, x, y, escalier) is called for every row that starts a way out,
//   with its arrival point; a `seul` row ends the walk.
// tuile(x, y) reads the ground tile under a pixel. One staircase a walk; one
// whose arrival lies outside its own zone (largeur x hauteur) goes nowhere.
template <class Lieu, class Tuile, class Refuse, class Part>
void parcours(int zone, int largeur, int hauteur, Lieu lieu, Tuile tuile, Refuse refuse, Part part) {
    const std::vector<Sortie>& lignes = table();
    const Plage p = plage(zone);
    bool monteVu = false;     // an up row's tile lies under the hero
    bool escalierVu = false;  // an up or down tile lies under the hero
    bool escalierPris = false;
    for (int i = p.debut; i < p.fin; i++) {
        const Sortie& s = lignes[i];
        int px = 0, py = 0, g = 0, h = 0, b = 0;
        lieu(px, py, g, h, b);
        bool surTuile = false;
        switch (s.genre) {
            case Genre::bord:
            case Genre::garde:
                break;
            case Genre::entree:
                if (!surCase(px, py, s.cx, s.cy) && !(s.cx2 >= 0 && surCase(px, py, s.cx2, s.cy))) continue;
                break;
            case Genre::bas:
                if (py < b - 27) continue;
                break;
            case Genre::haut:
                if (py >= 6 || escalierVu) continue;
                break;
            case Genre::monte: {
                const int m = tuile(px, py + 15);
                surTuile = m == s.cx || (s.cx2 >= 0 && m == s.cx2);
                if (surTuile) monteVu = escalierVu = true;
                if (!surTuile || escalierPris) continue;
                break;
            }
            case Genre::descend:
                surTuile = tuile(px, py + 16) == s.cx;
                if (surTuile) escalierVu = true;
                if (!surTuile || monteVu || escalierPris) continue;
                break;
        }
        if (!vaut(s.t1, px, py, g, h, b) || !vaut(s.t2, px, py, g, h, b)) continue;
        if (refuse(s)) continue;
        if (s.cible == 0) continue;
        int x = s.a, y = s.b;
        if (s.options & relatif) {
            x += px;
            y += py;
        }
        if (surTuile) {
            escalierPris = true;
            if (s.cible == zone && !dansZone(x, y, largeur, hauteur)) continue;
        }
        part(s, x, y, surTuile);
        if (s.options & seul) break;
    }
}

}  // namespace sorties
