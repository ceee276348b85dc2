// Room events: until built, rooms never shut or open by themselves.
#include "Jeu.h"

void Jeu::testAnim() {}
