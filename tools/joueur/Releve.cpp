/*
 * Builds the list of closed chests from the map files once, then gathers what the running game
 * shows, and finally turns both into a text report. Chests are known to be open only if regarde
 * ran while their zone was in play, whereas hearts are read from the hero when the report is made.
 * The zones recorded by regarde also choose the reason printed for whatever was not reached.
 */
#include "Releve.h"

#include <fstream>
#include <sstream>

#include "CarteFichier.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "level/Population.h"

namespace joueur {

namespace {

const int coffreFerme = 303, coffreOuvert = 304;
const int derniereZone = 71;

std::string lieu(int zone, int c, int r) {
    return "zone " + std::to_string(zone) + " cell (" + std::to_string(c) + ", " + std::to_string(r) + ")";
}

}  // namespace

// Copies the matching rows table by table, outdoors, then dungeons, then interiors, and the report
// keeps that order.
std::vector<population::Ligne> quartsDeCoeur() {
    std::vector<population::Ligne> quarts;
    for (const auto* t : {&population::lignesDehors(), &population::lignesDonjons(), &population::lignesInterieurs()})
        for (const population::Ligne& l : *t)
            if (l.genre == population::Genre::objet && l.id == population::typeQuartDeCoeur) quarts.push_back(l);
    return quarts;
}

Releve::Releve() {
    for (int z = 1; z <= derniereZone; z++) {
        std::ifstream f("data/map/carte" + std::to_string(z) + ".map");
        // A zone number without a file, or whose file does not parse, adds no chests and does not
        // stop the scan.
        if (!f) continue;
        std::stringstream s;
        s << f.rdbuf();
        carte::Lecture l;
        if (!carte::lit(s.str(), l)) continue;
        const int lignes = l.hauteur / 16;
        std::map<std::pair<int, int>, int> contenus;
        for (const carte::Triple& t : l.contenu) contenus[{t.c, t.r}] = t.v;
        // Each tile takes five values, the first being the one tested here; the second bound
        // ignores values beyond the map's own tile count.
        for (size_t i = 0; i + 4 < l.tuiles.size() + 1 && i / 5 < (size_t)carte::nbTuiles(l.largeur, l.hauteur); i += 5) {
            if (l.tuiles[i] != coffreFerme) continue;
            // Tiles are stored column by column: with a height of 240 there are 15 rows, so tile
            // 32 is column 2, row 2.
            const int n = (int)(i / 5), c = n / lignes, r = n % lignes;
            tous.push_back({z, c, r, contenus.count({c, r}) ? contenus[{c, r}] : 0});
        }
    }
}

void Releve::regarde(Jeu* j) {
    Monde* m = j->getMonde();
    if (!m) return;
    const int z = j->getZone();
    zonesVues.insert(z);
    // Cells become pixels by 16, so cell (2, 2) is read at (32, 32). Indexes are only ever added,
    // so a chest seen open once stays counted and repeated looks change nothing.
    for (size_t i = 0; i < tous.size(); i++)
        if (tous[i].zone == z && m->motifValue(16 * tous[i].c, 16 * tous[i].r) == coffreOuvert) ouverts.insert((int)i);
}

std::string Releve::liste(Jeu* j, int etapes, int total) const {
    Joueur* h = j->getJoueur();
    const std::string reste = etapes < total ? "the player's road stops after " + std::to_string(etapes) + " of its " +
                                                   std::to_string(total) + " steps"
                                             : "the road does not go there";
    std::string s = "# Every chest of the maps, every heart container and piece of heart, and whether the\n"
                    "# player reached it; each one not reached says why.\n";
    int vus = 0;
    for (size_t i = 0; i < tous.size(); i++) {
        const CoffreCarte& k = tous[i];
        // The sweep in Tournee.cpp matches this opening against Chose::nom() and looks for the
        // ending ": opened", so the wording must change in both places.
        s += "chest " + lieu(k.zone, k.c, k.r) + " (text " + std::to_string(k.contenu) + "): ";
        if (ouverts.count((int)i)) {
            s += "opened\n";
            vus++;
        } else if (zonesVues.count(k.zone)) {
            s += "not opened: in a zone the player went through, off his road so far (" + reste + ")\n";
        } else {
            s += "not opened: the player never came into zone " + std::to_string(k.zone) + " (" + reste + ")\n";
        }
    }
    int coeurs = 0;
    for (int n = 0; n <= 12; n++) {
        // Heart flag n goes with zone 15 + n: flag 3 is zone 18.
        s += "heart container of the master of dungeon zone " + std::to_string(15 + n) + ": ";
        if (h->getCoeur(n)) {
            s += "taken\n";
            coeurs++;
        } else {
            s += std::string("not taken: ") + (zonesVues.count(15 + n) ? "the master is not beaten yet" : "the player never came into its dungeon") + " (" + reste + ")\n";
        }
    }
    for (const population::Ligne& l : quartsDeCoeur()) {
        // Also matched by the sweep, up to the colon, with ": taken" as the ending.
        s += "piece of heart " + std::to_string(l.arg) + " in zone " + std::to_string(l.zone) + " at (" +
             std::to_string(l.x) + ", " + std::to_string(l.y) + "): ";
        if (h->getCoeur(l.arg)) {
            s += "taken\n";
            coeurs++;
        } else {
            s += std::string("not taken: ") + (zonesVues.count(l.zone) ? "in a zone the player went through, off his road so far" : "the player never came into its zone") + " (" + reste + ")\n";
        }
    }
    s += "piece of heart 28, the chest game's prize: " + std::string(h->getCoeur(28) ? "taken\n" : "not taken (" + reste + ")\n");
    s += "# " + std::to_string(vus) + " of " + std::to_string(tous.size()) + " chests opened, " + std::to_string(coeurs) +
         " hearts and pieces taken\n";
    return s;
}

}  // namespace joueur
