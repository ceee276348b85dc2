// Plays the whole game through its keys from a new game and writes the key
// script it held, with the frame each step of the road ended on.
//   joueur DATA_DIR OUT_DIR [--seed S] [--steps N]
// One line per step: step, zone, frames, life; when a step cannot be done,
// which one and why, and the script stops there.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Jeu.h"
#include "Joueur.h"
#include "Partie.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: joueur DATA_DIR OUT_DIR [--seed S] [--steps N]\n");
        return 2;
    }
    const std::string donnees = argv[1], sortie = argv[2];
    unsigned graine = 1;
    int maxPas = 1 << 30;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--seed") graine = (unsigned)std::strtoul(argv[i + 1], nullptr, 10);
        else if (a == "--steps") maxPas = std::atoi(argv[i + 1]);
    }
    const std::string dehors = sortie[0] == '/' ? sortie : std::string(std::getenv("PWD") ? std::getenv("PWD") : ".") + "/" + sortie;
    joueur::Pilote p(donnees[0] == '/' ? donnees : std::string(std::getenv("PWD") ? std::getenv("PWD") : ".") + "/" + donnees, graine);
    joueur::Manette m(p);
    std::string etapes;
    int fait = 0;
    bool bloque = false;
    const std::vector<joueur::Pas>& road = joueur::road();
    for (size_t n = 0; n < road.size() && (int)n < maxPas; n++) {
        const joueur::Pas& e = road[n];
        std::string pourquoi;
        const bool ok = p.essaie(
            [&](joueur::Pilote& q, std::string& r) {
                joueur::Manette mm(q);
                const bool bon = e.fait(mm) && (!e.tenu || e.tenu(q));
                r = bon ? "" : (mm.pourquoi.empty() ? std::string("what it gives is not held") : mm.pourquoi);
                if (!bon) {
                    std::ofstream(dehors + "/bloque.txt") << q.texteScript();
                    std::fprintf(stderr, "  (the copy stopped in zone %d at (%d, %d), frame %d: %s)\n",
                                 q.jeu()->getZone(), q.heros()->getX(), q.heros()->getY(), q.frame(), r.c_str());
                }
                return bon;
            },
            &pourquoi);
        Joueur* h = p.heros();
        if (!ok) {
            std::printf("STUCK at step %zu \"%s\": zone %d, frame %d, life %d\n", n + 1, e.nom.c_str(),
                        p.jeu()->getZone(), p.frame(), h->getVie());
            bloque = true;
            break;
        }
        fait++;
        std::printf("%3zu %-60s zone %2d frame %6d life %2d/%2d progress %d\n", n + 1, e.nom.c_str(),
                    p.jeu()->getZone(), p.frame(), h->getVie(), h->getVieMax(), h->getAvancement());
        std::fflush(stdout);
        etapes += std::to_string(p.frame()) + " " + e.nom + "\n";
    }
    std::ofstream(dehors + "/touches.txt") << "# The whole game through the keys, as the player tools/joueur played it\n"
                                           << "# (replay --start-game 1 --seed " << graine << ").\n"
                                           << p.texteScript();
    std::ofstream(dehors + "/etapes.txt") << etapes;
    std::printf("%d of %zu steps, %d frames%s\n", fait, road.size(), p.frame(), bloque ? " (stuck)" : "");
    return bloque ? 1 : 0;
}
