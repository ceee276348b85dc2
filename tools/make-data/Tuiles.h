// Tile numbers of the placeholder sheets motifs/image1.png .. image5.png and what each shows.
//
// Tile n lies on sheet n / 1000; m = n % 1000 is its cell, 40 to a row. Unless n is one of the
// named tiles below, its kind follows its row on the sheet, the same on all five sheets:
//
//   rows  0-4   m   0..199   floor
//   rows  5-9   m 200..399   wall (darker than any floor)
//   rows 10-14  m 400..599   water (blue-green)
//   rows 15-19  m 600..799   tree
//   rows 20-23  m 800..959   hole (black)
//   row  24     m 960..999   sky (see-through blue)
//
// The named tiles are the ones the game's rules recognise by number; they are drawn as what
// they are (a chest, a switch, stairs ...) whatever row they fall in.
//
// Header only: make-data draws from it and map builders place tiles with it.
#pragma once

namespace tuile {

enum class Genre {
    Sol,          // floor
    Mur,          // wall
    Eau,          // water
    Arbre,        // tree
    Trou,         // hole
    Ciel,         // sky, see-through
    Glace,        // ice
    Buisson,      // bush that the sword cuts
    Soulevable,   // pot, stone or sign that can be lifted
    Piquet,       // hammer peg, raised or flattened
    Coffre,       // chest, closed or open
    Torche,       // torch, unlit or lit
    Interrupteur, // floor switch, raised or pressed
    Etoile,       // star switch, ready or turned
    Escalier,     // stairs up or down
    Couverture,   // floor laid over a hole
    Bord,         // rim of a rectangular hole
    Bloc,         // switch block, lowered or raised
    Tapis,        // conveyor
    Teleporteur,  // teleporter plate
    Porte,        // dungeon door
    Fissure,      // cracked wall or floor
};

// One plain tile of each row kind, for placing by hand.
constexpr int sol = 0;
constexpr int mur = 200;
constexpr int eau = 400;
constexpr int arbre = 600;
constexpr int trou = 800;
constexpr int ciel = 960;

// Named tiles.
constexpr int trouBuisson = 25;       // hole left by a cut bush
constexpr int buisson = 26;
constexpr int glace = 27;
constexpr int eauGelable = 28;
constexpr int solBuissonCoupe = 29;
constexpr int pot = 30;
constexpr int pierre = 31;
constexpr int solSouleve = 40;        // floor left where a liftable stood
constexpr int coffreFerme = 303;
constexpr int coffreOuvert = 304;
constexpr int torcheEteinte = 1000;
constexpr int torcheAllumee = 1001;   // animated through 1002, 1003
constexpr int interrupteurLeve = 1004;
constexpr int interrupteurBaisse = 1005;
constexpr int blocABas = 1345;        // set A lowered
constexpr int blocBBas = 1346;        // set B lowered
constexpr int blocAHaut = 1347;       // set A raised
constexpr int blocBHaut = 1348;       // set B raised
constexpr int escalierMonte = 1470;
constexpr int escalierDescend = 1476;
constexpr int pierreLourde = 2324;
constexpr int bordTrou = 2910;        // 2910..2918: 3x3 rim read row by row; 2919..2922 inside corners
constexpr int couvertureTrou = 2949;
constexpr int etoileTournee = 2950;
constexpr int etoilePrete = 2951;
constexpr int bordTrouZone25 = 3348;  // the rims and cover of zone 25: 2910.. + 438
constexpr int couvertureTrouZone25 = 3387;
constexpr int tapisHaut = 3400;       // each conveyor animates through its next two tiles
constexpr int tapisBas = 3404;
constexpr int tapisGauche = 3408;
constexpr int tapisDroite = 3412;
constexpr int socleTeleporteur = 3416;
constexpr int teleporteur = 3417;

// Door tiles: the left half (or the left-wall door); the right half is the next tile.
constexpr int portesBoss[] = {1248, 1468, 1601, 1822, 1985, 2428, 2622, 2880, 3079, 3251, 3548, 3836, 3967};
constexpr int portesHaut[] = {1218, 1428, 1593, 1802, 1977, 2390, 2582, 2860, 3231, 3528, 3703, 3796, 3927};
constexpr int portesBas[] = {1222, 1430, 1595, 1804, 1979, 2392, 2584, 2862, 3233, 3530, 3705, 3798, 3929};
constexpr int portesGauche[] = {1231, 1437, 1811, 2299, 2399, 2591, 2869, 3105, 3240, 3537, 3805, 3936};
constexpr int portesDroite[] = {1237, 1442, 1816, 2304, 2404, 2596, 2874, 3110, 3245, 3542, 3810, 3941};

// Cracks a bomb opens.
constexpr int fissures[] = {532,  533,  790,  791,  1006, 1711, 2934, 3161, 1488, 1489, 1846, 1847,
                            1490, 1491, 1848, 1849, 1699, 2640, 3122, 3273, 3838, 1700, 2641, 3123,
                            3274, 3839, 1495, 1701, 2308, 2320, 2772, 2932, 3124, 3275, 3572, 1496,
                            1702, 2309, 2321, 2773, 2933, 3125, 3276, 3573};

namespace detail {
template <int N>
constexpr bool dans(const int (&t)[N], int n, int pas) {
    for (int v : t)
        if (n >= v && n < v + pas) return true;
    return false;
}
}  // namespace detail

constexpr Genre genre(int n) {
    switch (n) {
    case trouBuisson: case 194: return Genre::Trou;
    case buisson: case 48: case 385: return Genre::Buisson;
    case glace: case 980: case 981: return Genre::Glace;
    case eauGelable: return Genre::Eau;
    case coffreFerme: case coffreOuvert: return Genre::Coffre;
    case interrupteurLeve: case interrupteurBaisse: return Genre::Interrupteur;
    case etoileTournee: case etoilePrete: return Genre::Etoile;
    case escalierMonte: case escalierDescend: return Genre::Escalier;
    case couvertureTrou: case couvertureTrouZone25: return Genre::Couverture;
    case 191: case 192: case 193: case pierreLourde: return Genre::Soulevable;
    case 126: case 127: case 393: case 394: case 987: case 988: return Genre::Piquet;
    default: break;
    }
    if (n >= pot && n <= 39) return Genre::Soulevable;
    if (n >= 2310 && n <= 2313) return Genre::Piquet;
    if (n >= torcheEteinte && n <= 1003) return Genre::Torche;
    if (n >= blocABas && n <= blocBHaut) return Genre::Bloc;
    if ((n >= bordTrou && n <= 2922) || (n >= bordTrouZone25 && n <= 3360)) return Genre::Bord;
    if (n >= tapisHaut && n <= 3415) return Genre::Tapis;
    if (n >= socleTeleporteur && n <= 3419) return Genre::Teleporteur;
    if (detail::dans(portesBoss, n, 2) || detail::dans(portesHaut, n, 2) || detail::dans(portesBas, n, 2) ||
        detail::dans(portesGauche, n, 1) || detail::dans(portesDroite, n, 1))
        return Genre::Porte;
    if (detail::dans(fissures, n, 1)) return Genre::Fissure;
    const int m = n % 1000;
    if (m < 200) return Genre::Sol;
    if (m < 400) return Genre::Mur;
    if (m < 600) return Genre::Eau;
    if (m < 800) return Genre::Arbre;
    if (m < 960) return Genre::Trou;
    return Genre::Ciel;
}

}  // namespace tuile
