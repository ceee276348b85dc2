// Chests, and the chest game of house 47: nine chests in a 3 x 3 square, one
// of which hides the heart piece once a try is paid.
#ifndef COFFRES_H
#define COFFRES_H

const int coffreFerme = 303;    // ground tile; also the content of an unpaid game chest
const int coffreOuvert = 304;
const int zoneJeuCoffres = 47;
const int gainCoffres = 3;      // content of the winning chest, and the heart-piece text

// Chest c (0..8) of the game, row by row from the top left, in zone pixels.
inline int coffreJeuX(int c) { return 96 + 32 * (c % 3); }
inline int coffreJeuY(int c) { return 96 + 32 * (c / 3); }

#endif
