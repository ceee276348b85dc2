// The world picture of the map screen: where each land's patch lies on it and
// how it scales the land's tiles, and the two dungeon rooms that show the
// world instead of their floor. make-data draws each patch from its land's
// map with these rows, and the map screen puts the hero's head by them, so
// the head stands where he walks.
#ifndef TERRES_H
#define TERRES_H

#include <vector>

namespace terres {

// Tiles (x / 16, y / 16) land at (x0 + tx * a / b, y0 + ty * c / d),
// the divisions taken left to right.
struct Terre {
    int zone, a, b, c, d, x0, y0;
};
// Zones 1..14, in order.
const std::vector<Terre>& terres();
// nullptr for a zone without a patch.
const Terre* terre(int zone);

struct Point {
    int x, y;
};

// True in the room of zone 25 or 28 (region left and top) that shows the world.
bool salleMonde(int zone, int gauche, int haut);

// The hero's point on the world picture for his position (x, y) in the zone,
// or the fixed point of a room that shows the world; false elsewhere.
bool pointCarte(int zone, int gauche, int haut, int x, int y, Point& p);

}  // namespace terres

#endif
