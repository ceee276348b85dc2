/*
 * Holds the table that scales each land onto the world picture and turns a hero's position into a
 * point there. A room that shows the world is looked up first and gives one fixed point; otherwise
 * the zone's row scales the position, and a zone with neither gives false.
 */
#include "Terres.h"

namespace terres {

namespace {

struct Fixe {
    int zone, gauche, haut;
    Point point;
};
const Fixe salles[] = {{25, 2880, 0, {163, 83}}, {28, 2240, 1680, {133, 14}}};

const Fixe* fixe(int zone, int gauche, int haut) {
    for (const Fixe& f : salles)
        if (f.zone == zone && f.gauche == gauche && f.haut == haut) return &f;
    return nullptr;
}

}  // namespace

const std::vector<Terre>& terres() {
    static const std::vector<Terre> t = {
        {1, 64, 80, 48, 60, 235, 176},   {2, 92, 120, 45, 60, 204, 131},  {3, 60, 80, 48, 60, 231, 83},
        {4, 57, 80, 45, 60, 176, 87},    {5, 140, 200, 68, 90, 148, 17},  {6, 89, 120, 46, 60, 147, 176},
        {7, 58, 80, 48, 60, 147, 130},   {8, 31, 40, 45, 60, 146, 86},    {9, 55, 80, 91, 120, 92, 85},
        {10, 61, 80, 46, 60, 86, 176},   {11, 59, 80, 47, 60, 26, 176},   {12, 58, 80, 45, 60, 31, 131},
        {13, 56, 80, 43, 60, 35, 87},    {14, 107, 160, 67, 90, 40, 17},
    };
    return t;
}

const Terre* terre(int zone) {
    for (const Terre& t : terres())
        if (t.zone == zone) return &t;
    return nullptr;
}

bool salleMonde(int zone, int gauche, int haut) { return fixe(zone, gauche, haut) != nullptr; }

bool pointCarte(int zone, int gauche, int haut, int x, int y, Point& p) {
    if (const Fixe* f = fixe(zone, gauche, haut)) {
        p = f->point;
        return true;
    }
    const Terre* t = terre(zone);
    if (!t) return false;
    // The product is formed before the integer division, since a / b alone would be 0. In zone 1,
    // (472, 208) is tile (29, 13): 29 * 64 / 80 = 23 and 13 * 48 / 60 = 10, giving (258, 186).
    p = {t->x0 + (x / 16) * t->a / t->b, t->y0 + (y / 16) * t->c / t->d};
    return true;
}

}  // namespace terres
