// Drives the real frame loop from a key script with a fixed clock, and writes
// screenshots and a state dump. The same start-up and frame as the game.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Audio.h"
#include "Caisse.h"
#include "Carte.h"
#include "Capture.h"
#include "Ennemi.h"
#include "Encyclopedie.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Objet.h"
#include "Plateforme.h"
#include "Pnj.h"
#include "Programme.h"
#include "Projectile.h"
#include "Script.h"
#include "Snipe.h"
#include "Texte.h"

namespace {

// erreur prints this after every message, so an option added to litOptions needs its form here
// too. The dots mark the options that may be repeated.
const char* const usage =
    "usage: replay --dir DIR [--frames N] [--script FILE] [--seed S] [--start-game SLOT] "
    "[--place ZONE:X:Y] [--shot FRAME:FILE.png]... [--enemy TYPE:X:Y]... [--dump FILE.json] "
    "[--dump-at FRAME:FILE.json]... [--trace FILE]";

// litOptions fills this and main reads it. The defaults have a meaning of their own: partie 0
// means that no game is started, and an empty path means that the file is not wanted.
struct Options {
    std::string dossier;
    int frames = 1;
    std::string script;
    unsigned graine = 1;
    int partie = 0;
    // A multimap, so several pictures may be asked for at one frame. An entry is acted on when its
    // frame is played, and the loop in main counts from 1 to `frames`.
    std::multimap<int, std::string> captures;
    std::string dump;
    std::multimap<int, std::string> etats;   // dumps taken on the way
    std::string trace;   // one line a frame: frame, zone, hero x, y and life, screen mode
    std::vector<std::array<int, 3>> ennemis;   // placed once the game has started
    // Zone 0 stands for "no placement": --place takes zones from 1, so main can test lieu[0]
    // alone.
    std::array<int, 3> lieu = {0, 0, 0};        // zone, x, y the hero arrives at once the game has started
};

// "A:B:C" with each number in its range.
bool triple(const std::string& s, const long (&min)[3], const long (&max)[3], std::array<int, 3>& t) {
    // With no first colon, d becomes npos as well, so one test covers both. The third part takes
    // the rest of the string: "1:2:3:4" leaves "3:4", where strtol stops at the colon and the
    // whole is refused.
    std::string::size_type u = s.find(':'), d = u == std::string::npos ? u : s.find(':', u + 1);
    if (d == std::string::npos) return false;
    const std::string parts[3] = {s.substr(0, u), s.substr(u + 1, d - u - 1), s.substr(d + 1)};
    for (int i = 0; i < 3; i++) {
        char* fin = nullptr;
        const long v = std::strtol(parts[i].c_str(), &fin, 10);
        // strtol gives 0 for an empty string and leaves *fin at the terminator, so "1::5" would
        // pass as 1, 0, 5 without the test for an empty part. On failure t may be partly written;
        // the caller must drop it.
        if (parts[i].empty() || *fin || v < min[i] || v > max[i]) return false;
        t[i] = (int)v;
    }
    return true;
}

// Returns the exit status for main to hand back: 2 for bad arguments, a bad script or a folder
// that cannot be entered. A failed init gives 1, without the usage text.
int erreur(const std::string& message) {
    std::fprintf(stderr, "replay: %s\n%s\n", message.c_str(), usage);
    return 2;
}

// The whole string must be one decimal number: "12x" stops at x and is refused, and *s refuses "".
// v is written even when the answer is false.
bool entier(const char* s, long min, long max, long& v) {
    char* fin = nullptr;
    v = std::strtol(s, &fin, 10);
    return *s && fin && *fin == 0 && v >= min && v <= max;
}

// Returns "" when the arguments are good, else the message.
std::string litOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // Every option takes a value, and this is checked before the name is known. The next
        // argument is taken whatever it looks like: in "--dir --frames 3" the folder becomes
        // "--frames", and the error is then a missing value after 3.
        if (i + 1 >= argc) return "missing value after " + a;
        const char* v = argv[++i];
        long n;
        if (a == "--dir") o.dossier = v;
        else if (a == "--frames") {
            if (!entier(v, 0, 100000000, n)) return "bad --frames " + std::string(v);
            o.frames = (int)n;
        } else if (a == "--script") o.script = v;
        else if (a == "--seed") {
            if (!entier(v, 0, 4294967295L, n)) return "bad --seed " + std::string(v);
            o.graine = (unsigned)n;
        } else if (a == "--start-game") {
            if (!entier(v, 1, 3, n)) return "bad --start-game " + std::string(v) + " (1 to 3)";
            o.partie = (int)n;
        } else if (a == "--shot") {
            std::string s = v;
            std::string::size_type deux = s.find(':');
            // The cut is at the first colon, so the file name may hold others. The order of the
            // tests matters: substr needs a colon that was found, and n is set by entier before it
            // is used below.
            if (deux == std::string::npos || deux + 1 >= s.size() || !entier(s.substr(0, deux).c_str(), 0, 100000000, n))
                return "bad --shot " + s + " (FRAME:FILE.png)";
            o.captures.insert({(int)n, s.substr(deux + 1)});
        } else if (a == "--dump-at") {
            std::string s = v;
            std::string::size_type deux = s.find(':');
            if (deux == std::string::npos || deux + 1 >= s.size() || !entier(s.substr(0, deux).c_str(), 0, 100000000, n))
                return "bad --dump-at " + s + " (FRAME:FILE.json)";
            o.etats.insert({(int)n, s.substr(deux + 1)});
        } else if (a == "--enemy") {
            std::array<int, 3> e;
            if (!triple(v, {1, 0, 0}, {76, 6400, 6400}, e)) return "bad --enemy " + std::string(v) + " (TYPE:X:Y, type 1 to 76)";
            o.ennemis.push_back(e);
        } else if (a == "--place") {
            // Parsed straight into o.lieu, so a later --place replaces an earlier one, while each
            // --enemy adds to its list.
            if (!triple(v, {1, 0, 0}, {71, 6400, 6400}, o.lieu)) return "bad --place " + std::string(v) + " (ZONE:X:Y, zone 1 to 71)";
        } else if (a == "--dump") o.dump = v;
        else if (a == "--trace") o.trace = v;
        else return "unknown argument " + a;
    }
    // These checks wait until all arguments are read, so that --enemy or --place may come before
    // --start-game.
    if (o.dossier.empty()) return "--dir is required";
    if (!o.ennemis.empty() && !o.partie) return "--enemy needs --start-game";
    if (o.lieu[0] && !o.partie) return "--place needs --start-game";
    return "";
}

// Paths given on the command line stay relative to where replay was started.
std::string absolu(const std::string& chemin, const std::string& depart) {
    // main enters the --dir folder before it writes anything, so a relative path must be tied to
    // the starting folder: "a.png" from /home/x becomes "/home/x/a.png".
    if (chemin.empty() || chemin[0] == '/') return chemin;
    return depart + "/" + chemin;
}

std::string booleen(bool b) { return b ? "true" : "false"; }

// One entry per entity of a list, walked from the head's successor.
template <class T, class F>
std::string liste(const char* nom, T* tete, F champs) {
    // The head itself is not written, and a null head gives an empty array. `champs` returns the
    // inside of one object, without braces.
    std::string s = std::string("    \"") + nom + "\": [";
    bool premier = true;
    for (T* e = tete ? tete->getSuivant() : nullptr; e; e = e->getSuivant()) {
        s += premier ? "" : ", ";
        s += "{" + champs(e) + "}";
        premier = false;
    }
    return s + "]";
}

// A fragment of an object, with no braces and no comma at either end; the caller adds them.
std::string xy(int x, int y) { return "\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y); }

// Enemies and traps share one lambda because both lists hold Ennemi. The result ends with a comma
// after its closing brace, so etat must write another key after it.
std::string entites(Jeu* j) {
    auto ennemi = [](Ennemi* e) {
        return "\"type\": " + std::to_string(e->getEnnId()) + ", " + xy(e->getX(), e->getY()) +
               ", \"vie\": " + std::to_string(e->getVie());
    };
    std::string s = "  \"entities\": {\n";
    s += liste("ennemis", j->getListeEnnemis(), ennemi) + ",\n";
    s += liste("pieges", j->getListePieges(), ennemi) + ",\n";
    s += liste("caisses", j->getListeCaisses(), [](Caisse* e) {
        return "\"type\": " + std::to_string(e->getType()) + ", " + xy(e->getX(), e->getY()) +
               ", \"vie\": " + std::to_string(e->getVie());
    }) + ",\n";
    s += liste("objets", j->getListeObjets(), [](Objet* e) {
        return "\"type\": " + std::to_string(e->getType()) + ", " + xy(e->getX(), e->getY()) +
               ", \"vie\": " + std::to_string(e->getVie());
    }) + ",\n";
    s += liste("pnjs", j->getListePnjs(), [](Pnj* e) {
        return "\"type\": " + std::to_string(e->getId()) + ", " + xy(e->getX(), e->getY()) +
               ", \"vie\": " + std::to_string(e->getVie()) + ", \"message\": " + std::to_string(e->getMessage());
    }) + ",\n";
    s += liste("projectiles", j->getListeProjectiles(), [](Projectile* e) {
        return "\"type\": " + std::to_string(e->getType()) + ", " + xy(e->getX(), e->getY());
    }) + ",\n";
    s += liste("snipes", j->getListeSnipes(), [](Snipe* e) {
        return "\"type\": " + std::to_string(e->getType()) + ", " + xy(e->getX(), e->getY());
    }) + "\n  },\n";
    return s;
}

// Calls valeur with 0 to n - 1 in order; for n = 3 and values 1, 0, 2 it gives "[1, 0, 2]".
std::string tableau(int n, const std::function<int(int)>& valeur) {
    std::string s = "[";
    for (int i = 0; i < n; i++) s += (i ? ", " : "") + std::to_string(valeur(i));
    return s + "]";
}

// What the hero owns, as the pause menu and the slot file hold it; the names
// differ from the entity lists' and the hero's own fields, which tests look up.
std::string inventaire(Joueur* h) {
    auto n = [](int v) { return std::to_string(v); };
    std::string s = "  \"inventory\": {\"epee\": " + n(h->getEpee()) + ", \"bouclier\": " + n(h->getBouclier()) +
                    ", \"tunique\": " + n(h->getTunique()) +
                    ", \"inventaire\": " + tableau(NB_INVENTAIRE, [h](int i) { return h->hasObjet(i); }) +
                    ", \"bouteilles\": " + tableau(3, [h](int i) { return h->hasBouteille(i); });
    s += ", \"clesDonjons\": [";
    // An array of 14 arrays, one for each d, with the four values of getCle(d, j) inside.
    for (int d = 0; d < 14; d++) s += (d ? ", " : "") + tableau(4, [h, d](int j) { return h->getCle(d, j); });
    s += "], \"graals\": " + tableau(5, [h](int i) { return h->hasCristal(i) ? 1 : 0; }) +
         ", \"rubisMax\": " + n(h->getRubisMax()) +
         ", \"melodies\": " + tableau(3, [h](int i) { return h->hasMelodie(i) ? 1 : 0; }) +
         ", \"bestiaire\": " + n(h->nbEnnemis()) + "},\n";
    return s;
}

// The longest stretch of play (not stopped, not in a transition) the hero
// spent in one state that should end by itself; standing, walking,
// swimming, floating, carrying and pushing last as long as the player wants.
struct Veille {
    // etat -1 means that no stretch is running. pireEtat stays -1 and pire 0 until a first frame
    // is counted.
    int etat = -1, duree = 0, pireEtat = -1, pire = 0;

    void image(Programme& p) {
        Jeu* j = p.jeu;
        Joueur* h = j->getJoueur();
        // Such frames leave the count as it is; they do not end the stretch. Five frames in a
        // state, thirty stopped and five more in the same state count as ten.
        if (!h || p.keyboard->getMode() != modeJeu || j->getStop() || j->getTransition()) return;
        const int t = h->getTypeAnim();
        switch (t) {
            case animImmo: case animMarche: case animNage: case animFlotte: case animPorte: case animPorteMarche:
            case animPousse:
                // Forgetting the state is enough to end the stretch: the next counted frame
                // differs from -1 and starts duree again at 1.
                etat = -1;
                return;
            default: break;
        }
        // Must compare with the state of the last counted frame before etat is overwritten.
        duree = t == etat ? duree + 1 : 1;
        etat = t;
        // Strictly greater, so of two equally long stretches the first one is kept.
        if (duree > pire) {
            pire = duree;
            pireEtat = t;
        }
    }
};

// Builds the JSON by hand. The values are numbers, booleans or null, so nothing needs escaping.
// Each section ends with a comma except the last, and p must have been through demarre because its
// members are used directly.
std::string etat(Programme& p, int frame, const Veille& v) {
    Jeu* j = p.jeu;
    Joueur* h = j->getJoueur();
    Monde* m = j->getMonde();
    std::string s = "{\n";
    s += "  \"frame\": " + std::to_string(frame) + ",\n";
    s += "  \"mode\": " + std::to_string(p.keyboard->getMode()) + ",\n";
    s += "  \"zone\": " + std::to_string(j->getZone()) + ",\n";
    if (h) {
        // tempsDeJeu joins three counters into seconds: 1, 2 and 3 in places 2, 1 and 0 give 3600
        // + 120 + 3 = 3723.
        s += "  \"hero\": {\"x\": " + std::to_string(h->getX()) + ", \"y\": " + std::to_string(h->getY()) +
             ", \"direction\": " + std::to_string((int)h->getDirection()) + ", \"vie\": " + std::to_string(h->getVie()) +
             ", \"vieMax\": " + std::to_string(h->getVieMax()) + ", \"magie\": " + std::to_string(h->getMagie()) +
             ", \"magieMax\": " + std::to_string(h->getMagieMax()) + ", \"rubis\": " + std::to_string(h->getRubis()) +
             ", \"typeAnim\": " + std::to_string(h->getTypeAnim()) +
             ", \"avancement\": " + std::to_string(h->getAvancement()) +
             ", \"fleche\": " + std::to_string(h->getFleche()) + ", \"bombe\": " + std::to_string(h->getBombe()) +
             ", \"cles\": " + std::to_string(h->getCle()) + ", \"morts\": " + std::to_string(h->getMort()) +
             ", \"tempsDeJeu\": " + std::to_string(3600 * h->getTemps(2) + 60 * h->getTemps(1) + h->getTemps(0)) + "},\n";
        s += inventaire(h);
    } else {
        // The keys stay, with null, so that a reader finds the same top-level keys with or without
        // a hero.
        s += "  \"hero\": null,\n  \"inventory\": null,\n";
    }
    s += "  \"flags\": {\"stop\": " + booleen(j->getStop()) + ", \"transition\": " + booleen(j->getTransition()) +
         ", \"menu\": " + booleen(j->getMenu()) + ", \"text\": " + booleen(j->getText()) + "},\n";
    // The text is asked for its id only while one is open; otherwise the id is written as 0.
    s += "  \"text\": " + std::to_string(j->getText() ? j->getTexte()->getId() : 0) + ",\n";
    s += "  \"camera\": [" + std::to_string(j->getPhg(0)) + ", " + std::to_string(j->getPhg(1)) + "],\n";
    s += "  \"screens\": {\"mapFloor\": " + std::to_string(p.carte->getNiveau()) +
         ", \"bookPage\": " + std::to_string(p.encyclopedie->getPage()) + "},\n";
    if (m) {
        s += "  \"region\": [" + std::to_string(m->regionValue(0)) + ", " + std::to_string(m->regionValue(1)) + ", " +
             std::to_string(m->regionValue(2)) + ", " + std::to_string(m->regionValue(3)) + "],\n";
        s += "  \"world\": [" + std::to_string(m->getLargeur()) + ", " + std::to_string(m->getHauteur()) + "],\n";
    } else {
        s += "  \"region\": null,\n  \"world\": null,\n";
    }
    // A null list counts as 0, as it gives an empty array in liste.
    auto taille = [](Listable* l) { return std::to_string(l ? l->size() : 0); };
    s += "  \"lists\": {\"ennemis\": " + taille(j->getListeEnnemis()) + ", \"pieges\": " + taille(j->getListePieges()) +
         ", \"objets\": " + taille(j->getListeObjets()) + ", \"caisses\": " + taille(j->getListeCaisses()) +
         ", \"pnjs\": " + taille(j->getListePnjs()) + ", \"projectiles\": " + taille(j->getListeProjectiles()) +
         ", \"snipes\": " + taille(j->getListeSnipes()) + "},\n";
    s += entites(j);
    s += "  \"longestState\": {\"typeAnim\": " + std::to_string(v.pireEtat) + ", \"frames\": " +
         std::to_string(v.pire) + "},\n";
    // The records the results screen keeps: the best time in seconds and the six rank flags.
    s += "  \"records\": {\"meilleurTemps\": " + std::to_string(p.keyboard->getTemps()) + ", \"rangs\": [";
    for (int i = 0; i < 6; i++) s += (i ? ", " : "") + std::to_string(p.keyboard->getRang(i));
    s += "]},\n";
    s += "  \"music\": " + std::to_string(p.audio->getMusique()) + ",\n";
    // The last key: it closes the object and has no comma, so a new key goes above it.
    s += "  \"special\": " + std::to_string(p.audio->getSpecial()) + "\n}\n";
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    // Headless unless the caller chose drivers: on a machine without a
    // display SDL would otherwise draw into the terminal and find no sound.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The last argument 0 keeps a value that is already set. Both calls must come before init,
    // since SDL reads these variables when it starts its drivers.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Options o;
    std::string message = litOptions(argc, argv, o);
    if (!message.empty()) return erreur(message);

    char buf[4096];
    // Taken before chdir, as absolu needs the folder replay was started from.
    std::string depart = getcwd(buf, sizeof buf) ? buf : ".";
    Script script;
    if (!o.script.empty() && !script.charge(absolu(o.script, depart), message)) return erreur(message);
    if (chdir(o.dossier.c_str()) != 0) return erreur("cannot enter " + o.dossier);

    // Clock, seed and keys are put in place before init and demarre, so that start-up runs under
    // them too and not just the frames.
    plateforme::horlogeFixe(1000);
    plateforme::graine(o.graine);
    // Static and indexed by SDLKey. tiensTouches changes it before each frame, and it stays lent
    // to plateforme until the end of main.
    static Uint8 touches[SDLK_LAST];
    std::memset(touches, 0, sizeof touches);
    plateforme::touchesPropres(touches);

    SDL_Surface* ecran = init();
    if (!ecran) return 1;
    Programme p;
    demarre(p, ecran);
    if (o.partie) {
        p.keyboard->setLigne(o.partie - 1);
        p.jeu->init(o.partie);
        p.keyboard->setMode(modeJeu);
        if (o.lieu[0]) {
            // As the middle of an iris into the zone: it is loaded in full and its arrival texts open.
            p.jeu->setZone(0);
            // Zone and position must be set before finZone, which makes the arrival from them.
            p.jeu->setNewZone(o.lieu[0]);
            p.jeu->setNewX(o.lieu[1]);
            p.jeu->setNewY(o.lieu[2]);
            p.jeu->finZone();
        }
        // After the placement, so that the enemies are added once the hero has arrived.
        for (const auto& e : o.ennemis) p.jeu->ajouteEnnemi(e[0], e[1], e[2]);
    }

    std::ofstream trace;
    if (!o.trace.empty()) trace.open(absolu(o.trace, depart));
    // The keys held in the frame before. It starts empty, in step with the zeroed array.
    std::set<SDLKey> tenues;
    Veille veille;
    int frame = 0;
    int fin = 0;
    // An end signalled by -1 is tested here, not inside the loop, so the frame that returned it is
    // still traced, captured and dumped.
    while (frame < o.frames && fin != -1) {
        frame++;
        std::set<SDLKey> voulues = script.touches(frame);
        // Before uneImage, so that the frame sees its own keys. With A held and B wanted, A is
        // released and then B is pressed. `tenues` is updated afterwards, because the old set is
        // needed here.
        tiensTouches(tenues, voulues, touches);
        tenues = voulues;
        fin = uneImage(p);
        // After the frame, so it counts the state the frame ended in, and a dump at this frame
        // includes it.
        veille.image(p);
        if (trace.is_open()) {
            Joueur* h = p.jeu->getJoueur();
            // Without a hero, x, y and life are written as -1, so each line keeps its six columns.
            trace << frame << ' ' << p.jeu->getZone() << ' ' << (h ? h->getX() : -1) << ' ' << (h ? h->getY() : -1)
                  << ' ' << p.keyboard->getMode() << ' ' << (h ? h->getVie() : -1);
            trace << '\n';
        }
        auto captures = o.captures.equal_range(frame);
        for (auto it = captures.first; it != captures.second; ++it)
            if (!ecritPng(ecran, absolu(it->second, depart)))
                std::fprintf(stderr, "replay: cannot write %s\n", it->second.c_str());
        auto etats = o.etats.equal_range(frame);
        for (auto it = etats.first; it != etats.second; ++it) {
            std::ofstream d(absolu(it->second, depart));
            d << etat(p, frame, veille);
            // A file that failed to open also fails this test. The message goes to stderr and the
            // run carries on.
            if (!d) std::fprintf(stderr, "replay: cannot write %s\n", it->second.c_str());
        }
    }
    if (!o.dump.empty()) {
        std::ofstream d(absolu(o.dump, depart));
        // `frame` is the last one played, less than --frames when the game ended early. With
        // --frames 0 this dumps the state right after start-up, as frame 0.
        d << etat(p, frame, veille);
        if (!d) std::fprintf(stderr, "replay: cannot write %s\n", o.dump.c_str());
    }
    // The game is shut down while the key array is still lent; then the array is taken back, and
    // SDL is closed last.
    arrete(p);
    plateforme::touchesPropres(nullptr);
    SDL_Quit();
    return 0;
}
