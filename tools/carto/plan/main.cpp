// Prints a zone as the walk sees it, one character per 16 x 16 cell:
//   . free   # wall   ~ water   O hole   = low wall   x other wall code
//   C closed chest   p stone the hero may lift   P person   S stairs   T teleporter
// Usage: plan-carte DATA_DIR ZONE [X0 Y0 X1 Y1]   (pixels, the whole zone by default)
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Marche.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 7) {
        std::fprintf(stderr, "usage: %s DATA_DIR ZONE [X0 Y0 X1 Y1]\n", argv[0]);
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Surface* ecran = SDL_SetVideoMode(320, 240, 16, 0);
    const int z = std::atoi(argv[2]);
    if (z < 1 || z > 71) {
        std::fprintf(stderr, "zone %s: outside 1..71\n", argv[2]);
        return 2;
    }
    carto::Session s(argv[1], ecran);
    carto::Atlas a(s);
    const carto::Terrain& t = a.terrain(z);
    int x0 = 0, y0 = 0, x1 = t.largeur, y1 = t.hauteur;
    if (argc == 7) {
        x0 = std::atoi(argv[3]);
        y0 = std::atoi(argv[4]);
        x1 = std::atoi(argv[5]);
        y1 = std::atoi(argv[6]);
    }
    auto escalier = [&](int tuile) {
        const sorties::Plage pl = sorties::plage(z);
        for (int n = pl.debut; n < pl.fin; n++) {
            const sorties::Sortie& l = sorties::table()[n];
            const bool marche = l.genre == sorties::Genre::monte || l.genre == sorties::Genre::descend;
            if (marche && (tuile == l.cx || tuile == l.cx2)) return true;
        }
        return false;
    };
    for (int y = y0; y < y1; y += 16) {
        std::printf("%5d ", y);
        for (int x = x0; x < x1; x += 16) {
            const int m = t.mur(x / 8, y / 8);
            char c = m == 0 ? '.' : m == 1 ? '#' : m == 12 ? '~' : m == -1 ? 'O' : m == 2 ? '=' : 'x';
            if (t.tuile(x, y) == 303) c = 'C';
            if (escalier(t.tuile(x, y))) c = 'S';
            if (t.tuile(x, y) == 3417) c = 'T';
            if (t.gantsPour(x, y) >= 0) c = 'p';
            for (const carto::Personne& p : t.personnes)
                if (p.corps.touche(x, y, 16, 16)) c = 'P';
            std::putchar(c);
        }
        std::putchar('\n');
    }
    SDL_Quit();
    return 0;
}
