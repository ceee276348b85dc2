// The game: no command line, no environment; runs from the folder holding data/.
#include <cstdlib>
#include <ctime>

#include "Plateforme.h"
#include "Programme.h"

int main(int, char**) {
    plateforme::graine((unsigned)std::time(nullptr));
    SDL_Surface* ecran = init();
    if (!ecran) std::exit(-1);
    Programme p;
    demarre(p, ecran);
    while (uneImage(p) != -1) {
    }
    arrete(p);
    SDL_Quit();
    std::exit(0);
}
