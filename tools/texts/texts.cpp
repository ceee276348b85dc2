// texts [STATE...]: prints every text id with its pages as its box cuts them,
// for a new game and the other named states of the catalogue's listing (all of
// them when none is named), for a writer to proofread.
//
// The games are made in an empty scratch folder, so that no save slot of the
// caller is read; the pictures are then missing, and the lines the loader
// prints about them are kept out of the way.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Audio.h"
#include "Catalogue.h"
#include "Jeu.h"

namespace {

// Sends stderr to /dev/null for the life of the guard.
class Silence {
  public:
    Silence() : ancien(dup(2)) {
        const int nul = open("/dev/null", O_WRONLY);
        if (nul >= 0) {
            dup2(nul, 2);
            close(nul);
        }
    }
    ~Silence() {
        if (ancien >= 0) {
            dup2(ancien, 2);
            close(ancien);
        }
    }

  private:
    int ancien;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<const Catalogue::Etat*> choisis;
    for (int i = 1; i < argc; i++) {
        const Catalogue::Etat* trouve = nullptr;
        for (const Catalogue::Etat& e : Catalogue::etats())
            if (std::strcmp(e.nom, argv[i]) == 0) trouve = &e;
        if (!trouve) {
            std::fprintf(stderr, "texts: unknown state \"%s\"; the states are:\n", argv[i]);
            for (const Catalogue::Etat& e : Catalogue::etats()) std::fprintf(stderr, "  %s\n", e.nom);
            return 2;
        }
        choisis.push_back(trouve);
    }
    if (choisis.empty())
        for (const Catalogue::Etat& e : Catalogue::etats()) choisis.push_back(&e);

    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char modele[] = "/tmp/texts-XXXXXX";
    const char* dossier = mkdtemp(modele);
    if (!dossier || chdir(dossier) != 0) {
        std::perror("texts: scratch folder");
        return 1;
    }

    std::string sortie;
    {
        Silence silence;
        Audio audio;
        Jeu jeu(&audio);
        for (const Catalogue::Etat* e : choisis) sortie += Catalogue::releve(&jeu, *e);
    }
    if (chdir("/") == 0) rmdir(dossier);
    std::fwrite(sortie.data(), 1, sortie.size(), stdout);
    return 0;
}
