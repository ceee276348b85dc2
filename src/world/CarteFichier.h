// The text of a zone map file: width and height in pixels, one record of five
// integers per tile (ground tile, then the wall codes of its four quarters),
// column by column, then the upper tiles and the content codes as counted
// lists of (column, row, value) triples. Plain C++ with no SDL.
#ifndef CARTEFICHIER_H
#define CARTEFICHIER_H

#include <string>
#include <vector>

namespace carte {

// The grids hold 400 x 400 tiles.
constexpr int colonnesMax = 400;
constexpr int tailleMax = colonnesMax * 16;
// No map of that many tiles comes near this; a larger file is not a map.
constexpr size_t octetsMax = 64u << 20;

struct Triple {
    int c, r, v;
};

struct Lecture {
    int largeur = 0, hauteur = 0;
    // Five integers per tile record, as far as the file goes.
    std::vector<int> tuiles;
    // Entries inside the grids, in the file's order; others are dropped.
    std::vector<Triple> air, contenu;
    // "" when the file is whole and holds nothing more.
    std::string pourquoi;
};

// Reads a map's text. False, with the reason in l.pourquoi, when it gives no
// usable size; otherwise everything read up to the first thing that is not
// an integer or the end of the text is in l, and l.pourquoi says whether the
// text stopped early or goes on past its last entry.
bool lit(const std::string& texte, Lecture& l);

// Tile records a map of this size holds (none below one tile either way).
int nbTuiles(int largeur, int hauteur);

// The four grids a map is laid into, indexed [column][row].
struct Grilles {
    int (*motif)[colonnesMax];
    int (*mur)[2 * colonnesMax];
    int (*air)[colonnesMax];
    int (*contenu)[colonnesMax];
};
// Lays what was read into the grids; only the cells it names change.
void pose(const Lecture& l, const Grilles& g);

}  // namespace carte

#endif
