// Plays one of the road's last legs through the keys from its slot and
// writes the key script, for whoever mends the player's later steps.
//   jambe DATA_DIR FIRST_STEP [--seed S] [--script FILE]
// One line per step (step, zone, frames, life); the reason when one fails.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Chemin.h"
#include "Jambes.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Manette.h"
#include "Monde.h"
#include "Partie.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: jambe DATA_DIR FIRST_STEP [--seed S] [--script FILE]\n");
        return 2;
    }
    const char* pwd = std::getenv("PWD");
    const std::string ici = pwd ? pwd : ".";
    std::string donnees = argv[1];
    if (donnees[0] != '/') donnees = ici + "/" + donnees;
    unsigned graine = 1;
    std::string script;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--seed") graine = (unsigned)std::strtoul(argv[i + 1], nullptr, 10);
        else if (a == "--script") script = argv[i + 1][0] == '/' ? argv[i + 1] : ici + "/" + argv[i + 1];
    }
    const joueur::Jambe* l = joueur::jambeDe(std::atoi(argv[2]));
    if (!l) {
        std::fprintf(stderr, "jambe: no leg starts at step %s\n", argv[2]);
        return 2;
    }
    // JAMBE_ICI="ZONE X Y": the leg's slot with the hero stood elsewhere.
    joueur::Jambe ailleurs = *l;
    if (const char* a = std::getenv("JAMBE_ICI")) {
        std::sscanf(a, "%d %d %d", &ailleurs.zone, &ailleurs.x, &ailleurs.y);
        l = &ailleurs;
    }
    joueur::Pilote p(donnees, graine, [l](Jeu* j, Joueur* h) { joueur::prepareJambe(j, h, *l); });
    joueur::Manette m(p);
    m.journal = std::getenv("JOUEUR_JOURNAL") != nullptr;
    std::printf("%s: zone %d at (%d, %d)\n", l->nom, p.jeu()->getZone(), p.heros()->getX(), p.heros()->getY());
    std::fflush(stdout);
    if (const char* z = std::getenv("JAMBE_CHEMIN")) {
        // After the frames given, the way planned to a zone (a development aid).
        const char* f = std::getenv("JAMBE_FRAMES");
        for (int i = 0; i < (f ? std::atoi(f) : 80); i++) m.image({});
        joueur::But b;
        b.versZone = std::atoi(z);
        joueur::Chemin c;
        const bool ok = c.planifie(p, b);
        for (int y = p.heros()->getY() - 8; y < p.heros()->getY() + 40; y += 8) {
            for (int x = p.heros()->getX() - 16; x < p.heros()->getX() + 32; x += 8)
                std::printf(" %4d/%4d/%2d", p.monde()->motifValue(x, y), p.monde()->motifAirValue(x, y), p.monde()->murValue(x, y));
            std::printf("\n");
        }
        std::printf("zone %d (%d, %d): way to zone %s %s, %zu steps, %d looked at\n", p.jeu()->getZone(),
                    p.heros()->getX(), p.heros()->getY(), z, ok ? "found" : "none", c.pas.size(), c.explores);
        return 0;
    }
    const int faits = joueur::joueJambe(m, *l, [&p](int n, bool ok, const std::string& pourquoi) {
        Joueur* h = p.heros();
        std::printf("%3d %-60s zone %2d frame %6d life %2d/%2d progress %d%s%s\n", n,
                    joueur::road()[(size_t)n - 1].nom.c_str(), p.jeu()->getZone(), p.frame(), h->getVie(),
                    h->getVieMax(), h->getAvancement(), ok ? "" : "  FAILED: ", pourquoi.c_str());
        std::fflush(stdout);
    });
    if (std::getenv("JAMBE_VOIR")) {
        // The walls round where he stopped, 8 pixels a character (H the hero).
        Joueur* h = p.heros();
        Monde* mo = p.monde();
        for (int y = h->getY() - 96; y < h->getY() + 112; y += 8) {
            std::printf("%5d ", y);
            for (int x = h->getX() - 128; x < h->getX() + 144; x += 8) {
                const bool ici = x >= h->getX() && x < h->getX() + 16 && y >= h->getY() + 8 && y < h->getY() + 24;
                const int w = mo->murValue(x, y);
                std::printf("%c", ici ? 'H' : w == 0 ? '.' : w == 1 ? '#' : (char)('a' + (w % 26)));
            }
            std::printf("\n");
        }
    }
    if (!script.empty())
        std::ofstream(script) << "# " << l->nom << ": steps " << l->debut << " on from the leg's slot (seed " << graine
                              << ").\n"
                              << p.texteScript();
    return faits == l->fin - l->debut + 1 ? 0 : 1;
}
