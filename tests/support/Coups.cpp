// Linked with --wrap for the two rules (see tests/CMakeLists.txt): the
// calls from the library land here first.
#include "Coups.h"

#include "Jeu.h"

namespace test {
Coups* Coups::actif = nullptr;
// There is one watcher at a time: the newest takes actif, and destroying one clears it.
Coups::Coups() { actif = this; }
Coups::~Coups() { actif = nullptr; }
}  // namespace test

extern "C" {
// The linker matches these by mangled name, so changing either rule's parameters means renaming
// them here and in the link options. The object comes first as an ordinary argument.
int __real__ZN3Jeu8testEpeeEiiiiii9Direction(Jeu*, int, int, int, int, int, int, Direction);
int __real__ZN3Jeu9testDegatEiiiiii9Directioni(Jeu*, int, int, int, int, int, int, Direction, int);

int __wrap__ZN3Jeu8testEpeeEiiiiii9Direction(Jeu* j, int x, int y, int w, int h, int type, int force,
                                               Direction d) {
    test::Coups* c = test::Coups::actif;
    if (c) {
        test::Coup coup{x, y, w, h, type, force, d, 0};
        c->epee.push_back(coup);
        // The blow is already recorded here, so an answered call still shows up in epee.
        if (c->reponseEpee) return c->reponseEpee(coup);
    }
    return __real__ZN3Jeu8testEpeeEiiiiii9Direction(j, x, y, w, h, type, force, d);
}

int __wrap__ZN3Jeu9testDegatEiiiiii9Directioni(Jeu* j, int x, int y, int w, int h, int type, int force,
                                                Direction d, int recul) {
    test::Coups* c = test::Coups::actif;
    if (c) {
        test::Coup coup{x, y, w, h, type, force, d, recul};
        c->degat.push_back(coup);
        if (c->reponseDegat) return c->reponseDegat(coup);
    }
    // Reached with no watcher or no answer set; the arguments pass through untouched.
    return __real__ZN3Jeu9testDegatEiiiiii9Directioni(j, x, y, w, h, type, force, d, recul);
}
}
