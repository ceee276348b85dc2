// The regions play keeps to indoors: one 320 x 240 room, or the area of
// whole rooms that a zone joins into one, or the fixed region of a house.
// The world sets its region from here and make-data lays the maps by it.
// Plain C++ on purpose (no SDL).
#ifndef REGIONS_H
#define REGIONS_H

namespace regions {

struct Rect {
    int g, h, d, b;   // left, top, right, bottom (exclusive), zone pixels
};

// The indoor region of a hero at (x, y) in the zone.
Rect salleDe(int zone, int x, int y);

}  // namespace regions

#endif
