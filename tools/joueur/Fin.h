// The end of the game as the player reads it, once the villain's relic has
// led to the ending: its pages read through to the results screen.
#ifndef JOUEUR_FIN_H
#define JOUEUR_FIN_H

#include "Manette.h"

namespace joueur {

// Reads the ending's texts on with Return, each once it is typed out, until
// the results screen shows (and is left there: Return would leave it for
// the logo). `vue`, when given, gets the frame the ending's first text
// stood whole on the screen (when it is still -1). False, with m.pourquoi set, when the ending is
// not showing or the results never come.
bool litLaFin(Manette& m, int* vue = nullptr);

// How the step list names those two frames, after the road's last step.
inline const char* const ligneDeLaFin = "the ending is read";
inline const char* const ligneDesResultats = "the results are shown";

}  // namespace joueur

#endif
