// Plays one boss fight through the keys from the slot of its arena (the hero
// as the road leaves him before the boss's room) and writes the key script.
//   combat DATA_DIR ENN_ID [--seed S] [--script FILE] [--at X Y] [--life V]
// [--gauge G] (--at puts the hero elsewhere in the arena's zone, --life gives him less life,
// --gauge fills the cursed form's gauge that far)
// Prints the hero's life at the start and the end, the frames, and why the
// fight failed when it did.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Arene.h"
#include "Boss.h"
#include "Jeu.h"
#include "Joueur.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: combat DATA_DIR ENN_ID [--seed S] [--script FILE]\n");
        return 2;
    }
    const char* pwd = std::getenv("PWD");
    const std::string ici = pwd ? pwd : ".";
    std::string donnees = argv[1];
    if (donnees[0] != '/') donnees = ici + "/" + donnees;
    const int id = std::atoi(argv[2]);
    unsigned graine = 1;
    std::string script;
    int ax = -1, ay = -1, vie = 0, jauge = 0;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--seed") graine = (unsigned)std::strtoul(argv[i + 1], nullptr, 10);
        else if (a == "--at" && i + 2 < argc) {
            ax = std::atoi(argv[i + 1]);
            ay = std::atoi(argv[++i + 1]);
        } else if (a == "--life") vie = std::atoi(argv[i + 1]);
        else if (a == "--gauge") jauge = std::atoi(argv[i + 1]);
        else if (a == "--script") script = argv[i + 1][0] == '/' ? argv[i + 1] : ici + "/" + argv[i + 1];
    }
    const joueur::Arene* trouvee = joueur::areneDe(id);
    if (!trouvee) {
        std::fprintf(stderr, "combat: no boss %d on the road\n", id);
        return 2;
    }
    joueur::Arene choisie = *trouvee;
    if (ax >= 0) {
        choisie.x = ax;
        choisie.y = ay;
    }
    const joueur::Arene* a = &choisie;
    joueur::Pilote p(donnees, graine, [a, vie, jauge](Jeu* j, Joueur* h) {
        joueur::equipe(j, h, *a);
        if (vie > 0 && vie < h->getVie()) h->setVie(vie);
        if (jauge > 0) h->setVrakjauge(jauge);
    });
    joueur::Manette m(p);
    m.journal = std::getenv("JOUEUR_JOURNAL") != nullptr;
    Joueur* h = p.heros();
    std::printf("%s: zone %d at (%d, %d), life %d/%d, gauge %d/%d\n", a->nom, p.jeu()->getZone(), h->getX(), h->getY(),
                h->getVie(), h->getVieMax(), h->getVrakjauge(), h->getVrakmax());
    const bool ok = joueur::vaincBoss(m, id);
    std::printf("%s after %d frames: life %d/%d, gauge %d/%d, deaths %d%s%s\n", ok ? "won" : "LOST", p.frame(),
                h->getVie(), h->getVieMax(), h->getVrakjauge(), h->getVrakmax(), h->getMort(), ok ? "" : ": ",
                ok ? "" : m.pourquoi.c_str());
    if (!script.empty())
        std::ofstream(script) << "# " << a->nom << ": boss " << id << " fought from its arena's slot (seed " << graine
                              << ").\n"
                              << p.texteScript();
    return ok ? 0 : 1;
}
