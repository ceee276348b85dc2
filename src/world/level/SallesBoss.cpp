/*
 * Lists one boss room for each dungeon, zones 15 to 28, with the fact to test, the bottom door,
 * the music and, where set, the exit. salle() builds a row without an exit, sortie() adds one to
 * it, and salleBoss() finds the row by zone. Zones 15 and 16 have no exit here because
 * reglesDePortes() opens theirs.
 */
#include "SallesBoss.h"

namespace niveau {

namespace {

constexpr Passage H(int c, int r) { return {c, r, passagePorteH}; }

// The probe `p` sits two cells above the bottom door's passage: in zone 15, y 448 is row 28 and
// the passage is at row 30.
SalleBoss salle(int zone, int g, int h, Fait f, int n, Point p, int ouverte, int fermee, MusiqueBoss m, Passage rouvre) {
    return {zone, g, h, f, n, p, ouverte, fermee, m, rouvre, Sortie::aucune, {0, 0}, 0, {aucunPassage, aucunPassage}};
}
// Works on a copy and fills the exit fields that salle() left empty. The probe and the first
// passage are one spot in pixels and in cells: (144, 480) over 16 is (9, 30).
SalleBoss sortie(SalleBoss s, Sortie quand, Point sonde, int fermee, Passage p, Passage p2 = aucunPassage) {
    s.sortie = quand;
    s.sondeSortie = sonde;
    s.sortieFermee = fermee;
    s.sorties[0] = p;
    s.sorties[1] = p2;
    return s;
}

}  // namespace

const std::vector<SalleBoss>& sallesBoss() {
    using F = Fait;
    using M = MusiqueBoss;
    const Sortie c = Sortie::coeur;
    static const std::vector<SalleBoss> salles = {
        salle(15, 1280, 240, F::cristal, 0, {1424, 448}, 1198, 1254, M::boss, H(89, 30)),
        salle(16, 3840, 1200, F::bombes, 0, {3984, 1408}, 1408, 1450, M::boss, H(249, 90)),
        sortie(salle(17, 0, 480, F::cristal, 1, {144, 688}, 1571, 1607, M::boss, H(9, 45)), c, {144, 480}, 1603,
               H(9, 30)),
        sortie(salle(18, 4160, 240, F::avancement, 65, {4304, 448}, 1780, 1828, M::bossM, H(269, 30)), c,
               {4304, 240}, 1824, H(269, 15)),
        sortie(salle(19, 960, 240, F::cristal, 2, {1424, 688}, 1955, 1991, M::boss, H(89, 45)), c, {1424, 240}, 1987,
               H(89, 15)),
        sortie(salle(20, 0, 480, F::grappin, 0, {144, 688}, 1408, 1450, M::boss, H(9, 45)), c, {144, 480}, 1446,
               H(9, 30)),
        sortie(salle(21, 3840, 240, F::cristal, 3, {3984, 448}, 2369, 2434, M::boss, H(249, 30)), c, {3984, 240},
               2430, H(249, 15)),
        sortie(salle(22, 1280, 240, F::cristal, 4, {1424, 448}, 2560, 2604, M::boss, H(89, 30)), c, {1424, 240},
               2600, H(89, 15)),
        sortie(salle(23, 3200, 480, F::drapeau, 19, {3344, 688}, 2838, 2886, M::boss, H(209, 45)), c, {3344, 480},
               2882, H(209, 30)),
        sortie(salle(24, 640, 240, F::drapeau, 24, {784, 448}, 3031, 3061, M::boss, H(49, 30)), c, {784, 240}, 3057,
               H(49, 15)),
        sortie(salle(25, 640, 1200, F::drapeau, 21, {784, 1408}, 3209, 3257, M::aucune, H(49, 90)), c, {784, 1200},
               3253, H(49, 75)),
        sortie(salle(26, 4800, 480, F::drapeau, 24, {4944, 688}, 3681, 3713, M::aucune, H(309, 45)), c, {4944, 480},
               3709, H(309, 30)),
        sortie(salle(27, 320, 720, F::arcDore, 0, {464, 928}, 3774, 3818, M::boss, H(29, 60)), c, {464, 720}, 3814,
               H(29, 45)),
        // No re-opening: the exit opens the bottom door too.
        sortie(salle(28, 640, 1920, F::drapeau, 10, {784, 2128}, 3905, 3949, M::boss, aucunPassage), Sortie::fait,
               {784, 1920}, 3945, H(49, 120), H(49, 135)),
    };
    return salles;
}

// Gives nullptr for a zone without a boss room, so test the result before use. The first match
// wins, which relies on one row per zone. The pointer leads into the static list and stays good.
const SalleBoss* salleBoss(int zone) {
    for (const SalleBoss& s : sallesBoss())
        if (s.zone == zone) return &s;
    return nullptr;
}

}  // namespace niveau
