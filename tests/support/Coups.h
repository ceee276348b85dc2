// Watches the blows the creatures and the hero's items hand to the combat
// rules (Jeu::testEpee and Jeu::testDegat). While a Coups lives every call
// is recorded; a test may also answer in the rules' place. Otherwise each
// call goes on to the rules unchanged.
#ifndef COUPS_H
#define COUPS_H

#include <functional>
#include <vector>

#include "Personnage.h"

namespace test {

struct Coup {
    int x, y, w, h, type, force;
    Direction d;
    int recul;  // testDegat only

    bool tient(int px, int py) const { return x <= px && px < x + w && y <= py && py < y + h; }
};

class Coups {
  public:
    Coups();
    ~Coups();

    std::vector<Coup> epee;    // testEpee, in order
    std::vector<Coup> degat;   // testDegat, in order
    // When set, answers the call instead of the rules.
    std::function<int(const Coup&)> reponseEpee;
    std::function<int(const Coup&)> reponseDegat;

    static Coups* actif;
};

}  // namespace test

#endif
