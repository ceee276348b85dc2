#include "Fin.h"

#include "Jeu.h"
#include "Keyboard.h"
#include "Texte.h"

namespace joueur {

bool litLaFin(Manette& m, int* vue) {
    Pilote& p = m.pilote();
    Jeu* j = p.jeu();
    if (p.mode() != modeFin) {
        m.pourquoi = "the ending is not showing";
        return false;
    }
    // Two texts of a few pages, each typed out before it is turned.
    for (int f = 0; f < 12000; f++) {
        if (p.mode() == modeScore) {
            // The results painted and looked at a moment.
            for (int k = 0; k < 25; k++)
                if (!p.image({})) return false;
            return true;
        }
        if (p.mode() != modeFin) break;
        const bool lu = j->getText() && j->getTexte()->isFinished();
        if (lu && vue && *vue < 0) *vue = p.frame();
        if (!p.image(lu && !p.tenues().count(SDLK_RETURN) ? Touches{SDLK_RETURN} : Touches{})) return false;
    }
    m.pourquoi = "the ending did not lead to the results (screen mode " + std::to_string(p.mode()) + ")";
    return false;
}

}  // namespace joueur
