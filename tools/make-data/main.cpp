// make-data DIR: writes a complete placeholder DIR/data/ tree (pictures, font, sounds, music,
// zone maps and an empty save folder), the same bytes on every run.
// make-data --preview FILE: writes one PNG showing every tile kind and every picture.
// make-data --corpus DIR: writes the fuzz targets' seed files into DIR.
#include <cstdio>
#include <string>

#include "Generateur.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--preview" && argv[2][0] != '\0') {
        if (ecrireApercu(argv[2])) return 0;
        std::fprintf(stderr, "make-data: cannot write %s\n", argv[2]);
        return 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--corpus" && argv[2][0] != '\0') {
        const std::string echec = ecrireCorpus(argv[2]);
        if (echec.empty()) return 0;
        std::fprintf(stderr, "make-data: cannot write %s\n", echec.c_str());
        return 1;
    }
    if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
        std::fprintf(stderr,
                     "usage: make-data DIR (writes DIR/data/) | make-data --preview FILE.png | make-data --corpus DIR\n");
        return 2;
    }
    std::string racine = argv[1];
    while (racine.size() > 1 && racine.back() == '/') racine.pop_back();

    for (const char* dossier : {"data/sound", "data/music", "data/map", "data/save"}) {
        const std::string chemin = racine + "/" + dossier;
        if (!creerDossiers(chemin)) {
            std::fprintf(stderr, "make-data: cannot create %s\n", chemin.c_str());
            return 1;
        }
    }
    for (auto partie : {ecrireImages, ecrireSons, ecrireMusiques, ecrireCartes}) {
        const std::string echec = partie(racine);
        if (!echec.empty()) {
            std::fprintf(stderr, "make-data: cannot write %s\n", echec.c_str());
            return 1;
        }
    }
    return 0;
}
