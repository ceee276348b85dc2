#include "Dehors.h"

#include "Cellules.h"
#include "Paysages.h"
#include "Sorties.h"
#include "Styles.h"
#include "level/Fissures.h"
#include "level/Panneaux.h"

namespace dehors {

namespace {

using sorties::Genre;
using sorties::Sortie;

const int murGrotte = 201;
const int plein = 1;
const int libre = 0;

int solDe(int zone) {
    if (zone <= 14) return paysages::solDe(zone);
    if (const styles::Style* s = styles::style(zone)) return s->sol;
    return zone <= 43 ? 41 : 42;
}

void bloc(std::vector<Trait>& v, int c0, int r0, int c1, int r1, int sol) {
    for (int c = c0; c <= c1; c++)
        for (int r = r0; r <= r1; r++) v.push_back({c, r, sol, plein});
}

// Every bomb rock: the cave's doorway stands in a 2 x 2 block of cliff whose
// lower row is the rock, so the door is reached only through the gap the
// blast opens; a rock face round it, and the ground below it stays free.
void rochers(std::vector<Trait>& v, int zone) {
    const int falaise = paysages::falaiseDe(zone);
    for (const niveau::Ouvrage& o : niveau::rochers()) {
        if (o.zone != zone) continue;
        const int c = o.passage.c, r = o.passage.r;
        const int gauche = o.passage.type == niveau::passagePorteH ? niveau::rocherH : niveau::rocherV;
        bloc(v, c - 1, r - 1, c + 2, r - 1, falaise);
        bloc(v, c - 1, r, c - 1, r + 1, falaise);
        bloc(v, c + 2, r, c + 2, r + 1, falaise);
        v.push_back({c, r, falaise, plein});
        v.push_back({c + 1, r, falaise, plein});
        v.push_back({c, r + 1, gauche, plein});
        v.push_back({c + 1, r + 1, gauche + 1, plein});
    }
}

// Whether a hero at (x, y) by that side of the zone crosses it by some edge row.
bool bordMene(int zone, int cote, int x, int y) {
    const sorties::Plage pl = sorties::plage(zone);
    for (int n = pl.debut; n < pl.fin; n++) {
        const Sortie& s = sorties::table()[n];
        if (s.genre == Genre::bord && s.dir == cote && sorties::vaut(s.t2, x, y, 0, 0, 0)) return true;
    }
    return false;
}

// Edges no row leads on from are walled along their outermost cells.
void bordsSansSuite(std::vector<Trait>& v, int zone, int colonnes, int lignes) {
    const int falaise = paysages::falaiseDe(zone);
    const int w = 16 * colonnes, h = 16 * lignes;
    for (int c = 0; c < colonnes; c++) {
        bool nord = false, sud = false;
        for (int x = 16 * c - 15; x <= 16 * c + 15; x++) {
            if (x < 0 || x > w - 16) continue;
            nord = nord || bordMene(zone, sorties::cNord, x, 0);
            sud = sud || bordMene(zone, sorties::cSud, x, h - 1);
        }
        if (!nord) v.push_back({c, 0, falaise, plein});
        if (!sud) v.push_back({c, lignes - 1, falaise, plein});
    }
    for (int r = 0; r < lignes; r++) {
        bool ouest = false, est = false;
        for (int y = 16 * r - 23; y <= 16 * r + 7; y++) {
            if (y < 0 || y > h - 24) continue;
            ouest = ouest || bordMene(zone, sorties::cOuest, 0, y);
            est = est || bordMene(zone, sorties::cEst, w - 1, y);
        }
        if (!ouest) v.push_back({0, r, falaise, plein});
        if (!est) v.push_back({colonnes - 1, r, falaise, plein});
    }
}

// The story's gates drawn in the lands.
void passes(std::vector<Trait>& v, int zone, int colonnes, int lignes) {
    const int falaise = paysages::falaiseDe(zone);
    switch (zone) {
        case 1:
            // Until Tibbo gives the map the forest is left only by its north
            // edge, which waits for him: its west edge is a cliff.
            bloc(v, 0, 0, 0, lignes - 1, falaise);
            break;
        case 3:
            // The mine's door at the top of a lane one hero wide, whose mouth
            // its guard fills; the ground round the mouth stays open, for his
            // walk aside and for speaking to him from either side.
            bloc(v, 71, 13, 71, 15, falaise);
            bloc(v, 73, 13, 73, 15, falaise);
            v.push_back({72, 13, falaise, plein});
            break;
        case 4:
            // Heskel Temple's upper door opens straight onto its master's
            // floor: a terrace walled all round, so it is only a way out.
            bloc(v, 33, 18, 38, 18, falaise);
            bloc(v, 33, 23, 38, 23, falaise);
            bloc(v, 33, 19, 33, 22, falaise);
            bloc(v, 38, 19, 38, 22, falaise);
            [[fallthrough]];
        case 6:
            // The lands beyond Pellim are reached only by the road its guard keeps.
            bloc(v, 0, 0, 0, lignes - 1, falaise);
            break;
        case 7:
            // The road out of Pellim, to the north and west, through the gap
            // its guard stands in.
            bloc(v, 0, 12, 14, 12, falaise);
            bloc(v, 18, 12, 21, 12, falaise);
            bloc(v, 21, 0, 21, 11, falaise);
            bloc(v, 22, 0, colonnes - 1, 0, falaise);
            bloc(v, 0, 13, 0, lignes - 1, falaise);
            break;
        case 14:
            // The mountain beyond the last cave: from the cave's upper door a
            // pocket, a path along the west and north edges, the tower's door.
            // The teleport's arrival (216, 512) lies on the near side, so the
            // Skyrelle does not take the hero past the gatekeepers.
            bloc(v, 7, 7, 7, 47, falaise);
            bloc(v, 8, 7, 144, 7, falaise);
            bloc(v, 144, 0, 144, 6, falaise);
            bloc(v, 8, 47, 16, 47, falaise);
            bloc(v, 16, 48, 16, 53, falaise);
            bloc(v, 0, 53, 15, 53, falaise);
            break;
        default: break;
    }
}

}  // namespace

std::vector<Trait> ouvrages(int zone, int colonnes, int lignes) {
    std::vector<Trait> v;
    if (zone >= 1 && zone <= 14) {
        bordsSansSuite(v, zone, colonnes, lignes);
        passes(v, zone, colonnes, lignes);
        rochers(v, zone);
    }
    for (const niveau::Panneau& p : niveau::panneaux(zone)) {
        // A sign the room reset puts back stands as the reset writes it.
        int tuile = p.tuile, mur = plein;
        for (const cellules::Remise& e : cellules::remises(zone))
            if (e.x / 16 == p.ou.c && e.y / 16 == p.ou.r) tuile = e.tuile, mur = e.mur;
        v.push_back({p.ou.c, p.ou.r, tuile, mur, p.texte});
        v.push_back({p.ou.c, p.ou.r + 1, solDe(zone), libre});
    }
    return v;
}

std::vector<Trait> cloisons(int zone) {
    std::vector<Trait> v;
    switch (zone) {
        case 33:
        case 37:
        case 38:
            // The upper door's stairs and the rock's doorway lead to parts of
            // the cave that do not meet: out through the rock only once it is open.
            bloc(v, 2, 10, 17, 10, murGrotte);
            break;
        case 34:
            // The same in the middle room, between its stairs and its rock door.
            bloc(v, 22, 8, 37, 8, murGrotte);
            break;
        case 43:
            // The two gatekeepers one after the other: the monsters' one right
            // above the gap of the lower wall, the humans' one in the gap of
            // the wall before the stairs to the mountain.
            bloc(v, 2, 7, 11, 7, murGrotte);
            bloc(v, 13, 7, 17, 7, murGrotte);
            bloc(v, 7, 2, 7, 5, murGrotte);
            break;
        default: break;
    }
    return v;
}

}  // namespace dehors

namespace dehors {

bool murDuRecit(int zone, int x, int y) {
    if (zone < 1 || zone > 14) return false;
    const cellules::Taille t = cellules::tailleZone(zone);
    std::vector<Trait> v;
    passes(v, zone, t.largeur / 16, t.hauteur / 16);
    for (const Trait& k : v)
        if (x < 16 * k.c + 16 && 16 * k.c < x + 16 && y + 8 < 16 * k.r + 16 && 16 * k.r < y + 24) return true;
    return false;
}

}  // namespace dehors
