// Each dungeon's own look: the tiles its maps lay for floor and walls, and
// how make-data paints them, so that one screenshot tells the dungeons apart.
// The layouts lay four tiles per dungeon: the floor, the floor along the
// walls, the top of a wall and the face of a wall above the floor. None of
// them is a tile any rule of the game reads: they lie on the fifth sheet,
// floors at 4170..4199 and walls at 4250..4279, apart from the first temple's
// floor, tile 40, the floor the room reset writes back there.
#ifndef GENERATEUR_STYLES_H
#define GENERATEUR_STYLES_H

#include <vector>

namespace styles {

// How a floor is laid and a wall is built.
enum class Motif { dalles, terre, planches, pavage, sable, carreaux, marbre };
enum class Appareil { blocs, roche, briques, rondins, glace };

struct Teinte {
    unsigned char r, g, b;
};

struct Style {
    int zone;
    int x0;   // the style holds from this x (zone pixels) east, up to the next style of the zone
    int sol, bordure, mur, face;
    // The shut door shown where a switch opens a doorway that no rule reads
    // shut: in a top or bottom wall, in a side wall.
    int fermeeHaut, fermeeCote;
    Motif motif;
    Teinte teinteSol;
    Appareil appareil;
    Teinte teinteMur;
};

const std::vector<Style>& styles();
// The dungeon's style; nullptr outside zones 15..28.
const Style* style(int zone);
// The style of the part of the zone that holds x: Yorrun Temple's Dead World
// has a look of its own.
const Style* styleEn(int zone, int x);
// Tile t is a floor or a border the zone lays.
bool estSol(int zone, int t);
// The style whose floor, border, wall or face is tile n; nullptr for none.
const Style* styleDeTuile(int n);

}  // namespace styles

#endif
