// Plays the whole game through its keys from a new game and writes the key
// script it held, with the frame each step of the road ended on.
//   joueur DATA_DIR OUT_DIR [--seed S] [--steps N]
//   joueur DATA_DIR OUT_DIR --resume N   (the first N steps of OUT_DIR's script kept)
//   joueur DATA_DIR OUT_DIR --replay SCRIPT [--until FRAME] [--path X Y]
//     (plays a script back and looks for a path from where it ends)
//   joueur DATA_DIR OUT_DIR --tournee [--jobs J] [--only NAME] [--kept ATTEINTS] [--minutes M]
//     (every chest, heart container and piece of heart off the road gone
//     for from a road step's slot; the list written to OUT_DIR/tournee.txt;
//     ATTEINTS: the kept whole game's list of what it reached; --from N:
//     from step N's slot alone; a go still looking after M minutes, 15 by
//     default, is stopped and listed so)
//   joueur DATA_DIR OUT_DIR --resume N --skip 30,31
//     (those steps left untried in this run: the road goes on without them)
//   joueur DATA_DIR OUT_DIR --from N [--slot K] [--steps M]
//     (steps N to M from the save slot of a leg that starts at N, its K-th
//     when several do: a development aid; its script replays only from that slot)
// One line per step: step, zone, frames, life; when a step cannot be done,
// which one and why, and the script stops there.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "Chemin.h"
#include "Depart.h"
#include "Fin.h"
#include "Script.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Partie.h"
#include "Tournee.h"

namespace {

// The frames a step may take before it waits: Ilvara Temple's master, whose
// big key is looked for first across the temple and whose fight waits for
// the curse's gauge to be emptied, takes more than 40000.
const int dureePas = 60000;

// What the hero holds that may open a waiting step: items, keys, graals.
std::string inventaire(joueur::Pilote& p) {
    Joueur* h = p.heros();
    std::string s;
    for (int i = 0; i < NB_INVENTAIRE; i++) s += std::to_string(h->hasObjet(i)) + ",";
    for (int d = 0; d < 14; d++)
        for (int k = 0; k < 4; k++) s += std::to_string(h->getCle(d, k)) + ",";
    for (int i = 0; i < 5; i++) s += h->hasCristal(i) ? "1" : "0";
    s += "," + std::to_string(h->getEpee()) + "," + std::to_string(h->getAvancement());
    return s;
}

// Plays a key script back up to frame `jusque` (its end when 0).
void rejoueScript(joueur::Pilote& p, const std::string& chemin, int jusque) {
    std::ifstream f(chemin);
    std::string ligne;
    std::map<int, joueur::Touches> lignes;
    int dernier = 0;
    while (std::getline(f, ligne)) {
        if (ligne.empty() || ligne[0] == '#') continue;
        std::istringstream l(ligne);
        int fr = 0;
        l >> fr;
        joueur::Touches t;
        std::string nom;
        while (l >> nom) {
            SDLKey k;
            if (toucheDeNom(nom, k)) t.insert(k);
        }
        lignes[fr] = t;
        dernier = fr;
    }
    if (jusque > 0) dernier = jusque;
    for (int fr = 1; fr <= dernier && !lignes.empty(); fr++) p.image(std::prev(lignes.upper_bound(fr))->second);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: joueur DATA_DIR OUT_DIR [--seed S] [--steps N]\n");
        return 2;
    }
    const std::string donnees = argv[1], sortie = argv[2];
    unsigned graine = 1;
    int maxPas = 1 << 30;
    std::string rejoue;
    int jusque = 0, vise[2] = {-1, -1};
    int reprise = 0;       // the steps of OUT_DIR's script kept as they are
    int depuis = 0;        // --from: the first step, played from its leg's slot
    int variante = 0;      // --slot: which of the slots of that step
    bool marche = false;   // --walk: then walk the path found
    std::set<int> sautes;  // --skip: steps not tried in this run
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--seed") graine = (unsigned)std::strtoul(argv[i + 1], nullptr, 10);
        else if (a == "--steps") maxPas = std::atoi(argv[i + 1]);
        else if (a == "--replay") rejoue = argv[i + 1];
        else if (a == "--until") jusque = std::atoi(argv[i + 1]);
        else if (a == "--resume") reprise = std::atoi(argv[i + 1]);
        else if (a == "--from") depuis = std::atoi(argv[i + 1]);
        else if (a == "--slot") variante = std::atoi(argv[i + 1]);
        else if (a == "--skip") {
            std::istringstream l(argv[i + 1]);
            std::string n;
            while (std::getline(l, n, ',')) sautes.insert(std::atoi(n.c_str()));
        }
        else if (a == "--walk") {
            marche = true;
            i--;
        }
        else if (a == "--path" && i + 2 < argc) {
            vise[0] = std::atoi(argv[i + 1]);
            vise[1] = std::atoi(argv[i + 2]);
            i++;
        }
    }
    int ensemble = 4, minutes = 15;
    std::string seul, gardee;
    bool tournee = false;
    for (int i = 3; i < argc; i++) {
        const std::string a = argv[i];
        if (a == "--tournee") tournee = true;
        else if (a == "--jobs" && i + 1 < argc) ensemble = std::atoi(argv[i + 1]);
        else if (a == "--only" && i + 1 < argc) seul = argv[i + 1];
        else if (a == "--kept" && i + 1 < argc) gardee = std::filesystem::absolute(argv[i + 1]).string();
        else if (a == "--from" && i + 1 < argc) depuis = std::atoi(argv[i + 1]);
        else if (a == "--minutes" && i + 1 < argc) minutes = std::atoi(argv[i + 1]);
    }
    if (tournee) {
        // --from N: each gone for from step N's slot alone.
        const std::string liste =
            joueur::tournee(std::filesystem::absolute(donnees).string(), ensemble, seul, gardee, depuis, minutes);
        std::ofstream(std::filesystem::absolute(sortie) / "tournee.txt") << liste;
        return liste.empty() ? 1 : 0;
    }
    const std::string dehors = sortie[0] == '/' ? sortie : std::string(std::getenv("PWD") ? std::getenv("PWD") : ".") + "/" + sortie;
    const joueur::Depart* depart = depuis > 0 ? joueur::departDe(depuis, variante) : nullptr;
    if (depuis > 0 && !depart) {
        std::fprintf(stderr, "joueur: no leg starts at step %d\n", depuis);
        return 2;
    }
    std::function<void(Jeu*, Joueur*)> slot = nullptr;
    if (depart) slot = [depart](Jeu* j, Joueur* h) { joueur::prepare(j, h, *depart); };
    joueur::Pilote p(donnees[0] == '/' ? donnees : std::string(std::getenv("PWD") ? std::getenv("PWD") : ".") + "/" + donnees, graine, slot);
    if (!rejoue.empty()) {
        // For whoever mends the player: a script played back, then a path looked for.
        rejoueScript(p, rejoue, jusque);
        Joueur* h = p.heros();
        std::printf("frame %d zone %d hero (%d, %d) life %d keys %d magic %d/%d arrows %d bombs %d money %d\n", p.frame(),
                    p.jeu()->getZone(), h->getX(), h->getY(), h->getVie(), h->getCle(), h->getMagie(), h->getMagieMax(),
                    h->getFleche(), h->getBombe(), h->getRubis());
        if (vise[0] >= 0) {
            Monde* mo = p.monde();
            std::printf("at (%d, %d): tile %d, wall %d, content %d\n", vise[0], vise[1], mo->motifValue(vise[0], vise[1]),
                        mo->murValue(vise[0], vise[1]), mo->contenuValue(vise[0], vise[1]));
            joueur::But b;
            const int x = vise[0], y = vise[1];
            b.ici = [x, y](int hx, int hy) { return std::abs(hx - x) <= 4 && std::abs(hy - y) <= 4; };
            b.vise = {x, y};
            joueur::Chemin c;
            const bool ok = c.planifie(p, b);
            std::printf("path to (%d, %d): %s, %zu steps, %d looked at\n", x, y, ok ? "found" : "none", c.pas.size(),
                        c.explores);
            int last = -1;
            for (size_t i = 0; i < c.pas.size(); i++)
                if (i + 1 == c.pas.size() || std::abs(c.pas[i + 1].x - c.pas[i].x) + std::abs(c.pas[i + 1].y - c.pas[i].y) > 2) {
                    std::printf("  (%d, %d) -> ", c.pas[i].x, c.pas[i].y);
                    last = (int)i;
                }
            (void)last;
            std::printf("\n");
            if (marche) {
                joueur::Manette m(p);
                m.trace = true;
                const bool ok = m.va(b, 800);
                std::printf("walked: %s (%s)\n", ok ? "there" : "not there", m.pourquoi.c_str());
            }
        }
        return 0;
    }
    joueur::Manette m(p);
    m.journal = std::getenv("JOUEUR_JOURNAL") != nullptr;
    std::string etapes;
    int fait = 0;
    bool bloque = false;
    const std::vector<joueur::Pas>& road = joueur::road();
    std::set<std::string> dejaFaits;
    if (reprise > 0) {
        // The first steps as the last run played them: their keys again, to the frame the last of them ended.
        std::ifstream f(dehors + "/etapes.txt");
        std::string ligne;
        int fin = 0;
        while (fait < reprise && std::getline(f, ligne)) {
            etapes += ligne + "\n";
            fin = std::atoi(ligne.c_str());
            const std::string::size_type blanc = ligne.find(' ');
            if (blanc != std::string::npos) dejaFaits.insert(ligne.substr(blanc + 1));
            fait++;
        }
        rejoueScript(p, dehors + "/touches.txt", fin);
        std::printf("resumed after %d steps at frame %d\n", fait, p.frame());
    }
    // A step that cannot be done yet waits: it is tried again after each step done.
    std::vector<size_t> enAttente;
    std::string dernierTenu = inventaire(p);
    std::map<size_t, std::string> raisons;
    auto tente = [&](size_t n) {
        const joueur::Pas& e = road[n];
        std::string pourquoi;
        const int debut = p.frame();
        // In a copy of the game: a step that fails leaves this one as it was.
        const bool ok = p.essaie(
            [&](joueur::Pilote& q, std::string& r) {
                m.finPas = debut + dureePas;
                m.mortsPas = q.heros()->getMort();
                const bool bon = e.fait(m) && (!e.tenu || e.tenu(q));
                r = bon ? "" : (m.pourquoi.empty() ? std::string("what it gives is not held") : m.pourquoi);
                if (!bon) {
                    const char* tmp = std::getenv("TMPDIR");
                    std::ofstream(std::string(tmp && *tmp ? tmp : "/tmp") + "/joueur-bloque.txt") << q.texteScript();
                    r += " (the copy stopped in zone " + std::to_string(q.jeu()->getZone()) + " at (" +
                         std::to_string(q.heros()->getX()) + ", " + std::to_string(q.heros()->getY()) + "), frame " +
                         std::to_string(q.frame()) + ")";
                }
                return bon;
            },
            &pourquoi);
        m.finPas = 1 << 30;
        Joueur* h = p.heros();
        if (!ok) {
            std::printf("  - %-60s waits: %s\n", e.nom.c_str(), pourquoi.c_str());
            std::fflush(stdout);
            raisons[n] = pourquoi;
            return false;
        }
        fait++;
        std::printf("%3zu %-60s zone %2d frame %6d life %2d/%2d progress %d\n", n + 1, e.nom.c_str(),
                    p.jeu()->getZone(), p.frame(), h->getVie(), h->getVieMax(), h->getAvancement());
        std::fflush(stdout);
        etapes += std::to_string(p.frame()) + " " + e.nom + "\n";
        return true;
    };
    for (size_t n = depuis > 0 ? (size_t)depuis - 1 : 0; n < road.size() && (int)n < maxPas; n++) {
        if (dejaFaits.count(road[n].nom)) continue;
        if (sautes.count((int)n + 1)) {
            std::printf("  - %-60s left for later\n", road[n].nom.c_str());
            continue;
        }
        if (!tente(n)) {
            enAttente.push_back(n);
            continue;
        }
        // A waiting step is tried again only when the hero holds something new.
        const std::string tient = inventaire(p);
        if (tient == dernierTenu) continue;
        dernierTenu = tient;
        for (bool encore = true; encore;) {
            encore = false;
            for (size_t i = 0; i < enAttente.size(); i++)
                if (tente(enAttente[i])) {
                    enAttente.erase(enAttente.begin() + (long)i);
                    encore = true;
                    break;
                }
        }
    }
    // The game won: its ending read through to the results screen, where the script ends.
    // Its two frames close the step list: the ending's text read, the results shown.
    if (p.mode() == modeFin) {
        int vue = -1;
        if (joueur::litLaFin(m, &vue) && vue >= 0) {
            std::printf("the ending read at frame %d, the results shown at frame %d\n", vue, p.frame());
            etapes += std::to_string(vue) + " " + joueur::ligneDeLaFin + "\n" + std::to_string(p.frame()) + " " +
                      joueur::ligneDesResultats + "\n";
        }
        else {
            std::printf("STUCK at the ending: %s\n", m.pourquoi.c_str());
            bloque = true;
        }
    }
    for (size_t n : enAttente) {
        std::printf("STUCK at step %zu \"%s\": %s\n", n + 1, road[n].nom.c_str(), raisons[n].c_str());
        bloque = true;
    }
    if (depart)
        std::ofstream(dehors + "/touches.txt") << "# Steps " << depuis << " on through the keys, from the slot of their leg\n"
                                               << "# (replay --start-game 1 --seed " << graine << " over that slot).\n"
                                               << p.texteScript();
    else
        std::ofstream(dehors + "/touches.txt") << "# The whole game through the keys, as the player tools/joueur played it\n"
                                               << "# (replay --start-game 1 --seed " << graine << ").\n"
                                               << p.texteScript();
    std::ofstream(dehors + "/etapes.txt") << etapes;
    std::ofstream(dehors + "/atteints.txt") << m.releve.liste(p.jeu(), fait, (int)road.size());
    std::printf("%d of %zu steps, %d frames%s\n", fait, road.size(), p.frame(), bloque ? " (stuck)" : "");
    return bloque ? 1 : 0;
}
