/*
 * Plays the real game in this process frame by frame and logs the keys held, so that a try can be
 * made in a forked process and, if it succeeds, be repeated here by its keys. A copy answers as
 * text through a pipe: score, report, keys of each frame, final position. essaie() normally goes
 * through meilleur(), which plays the winner's keys back with image(); evalue() takes scores only.
 * This needs a deterministic game: the same seed, clock and keys must lead to the same place.
 */
#include "Pilote.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <sstream>

#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Plateforme.h"
#include "Script.h"

namespace fs = std::filesystem;

namespace joueur {

namespace {

Uint8 touchesTenues[SDLK_LAST];

// write() may take only part of a long answer, so each turn goes on from the first byte not yet
// sent.
bool ecritTout(int fd, const std::string& s) {
    size_t fait = 0;
    while (fait < s.size()) {
        ssize_t n = write(fd, s.data() + fait, s.size() - fait);
        if (n <= 0) return false;
        fait += (size_t)n;
    }
    return true;
}

// Reads until every write end of the pipe is closed, so the caller must have closed its own first,
// as copie() does, or this would hang.
std::string litTout(int fd) {
    std::string s;
    char buf[65536];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) break;
        s.append(buf, (size_t)n);
    }
    return s;
}

}  // namespace

int Pilote::profondeurMax = 64;

std::string nomTouche(SDLKey k) {
    for (const char* n : {"RETURN", "ESCAPE", "SPACE", "TAB", "BACKSPACE", "UP", "DOWN", "LEFT", "RIGHT", "LALT",
                          "LSHIFT", "LCTRL", "CAPSLOCK", "F1", "F4", "SEMICOLON"}) {
        SDLKey t;
        if (toucheDeNom(n, t) && t == k) return n;
    }
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, (char)('A' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, (char)('0' + (k - SDLK_0)));
    return "";
}

Pilote::Pilote(const std::string& donnees, unsigned graine) : Pilote(donnees, graine, nullptr) {}

Pilote::Pilote(const std::string& donnees, unsigned graine, const std::function<void(Jeu*, Joueur*)>& partie) {
    // A scratch folder holding the tree's pictures, maps and sounds, with
    // saves of its own: the game may write its slot at the ending.
    const char* base = std::getenv("TMPDIR");
    std::string gabarit = std::string(base && *base ? base : "/tmp") + "/joueur-XXXXXX";
    std::vector<char> nom(gabarit.begin(), gabarit.end());
    nom.push_back('\0');
    const char* d = mkdtemp(nom.data());
    if (!d) {
        std::perror("joueur: scratch folder");
        std::exit(1);
    }
    dossier = d;
    fs::create_directories(dossier + "/data/save");
    // Links need absolute targets: a relative one would be looked up from the folder that holds
    // the link. They are also worked out before the current folder changes below.
    for (const fs::directory_entry& e : fs::directory_iterator(donnees + "/data"))
        if (e.path().filename() != "save")
            fs::create_directory_symlink(fs::absolute(e.path()), dossier + "/data/" + e.path().filename().string());
    ancien = fs::current_path().string();
    fs::current_path(dossier);

    // No sound: the mixer's thread would not survive the forks of essaie(),
    // and nothing in play reads what the mixer does.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "aucun", 1);
    plateforme::horlogeFixe(1000);
    plateforme::graine(graine);
    std::memset(touchesTenues, 0, sizeof touchesTenues);
    plateforme::touchesPropres(touchesTenues);
    ecran = init();
    if (!ecran) std::exit(1);
    demarre(p, ecran);
    if (partie) {
        p.jeu->init(1);
        partie(p.jeu, p.jeu->getJoueur());
        if (!p.jeu->getJoueur()->save()) {
            std::fprintf(stderr, "joueur: the slot could not be saved\n");
            std::exit(1);
        }
        plateforme::horlogeFixe(1000);
        plateforme::graine(graine);
    }
    p.keyboard->setLigne(0);
    p.jeu->init(1);
    p.keyboard->setMode(modeJeu);
}

Pilote::~Pilote() {
    // The game is stopped while its folder and key array are still in place; only then is the
    // folder left and removed.
    if (p.jeu) arrete(p);
    plateforme::touchesPropres(nullptr);
    fs::current_path(ancien);
    std::error_code ec;
    fs::remove_all(dossier, ec);
}

Joueur* Pilote::heros() { return p.jeu->getJoueur(); }
Monde* Pilote::monde() { return p.jeu->getMonde(); }
int Pilote::mode() { return p.keyboard->getMode(); }

bool Pilote::image(const Touches& voulues) {
    if (fini) return false;
    numero++;
    // As the replay tool does.
    tiensTouches(tenuesAvant, voulues, touchesTenues);
    // Only changes are logged: UP held for frames 1 to 10 and nothing from 11 on gives two
    // entries. The first frame is logged even with no key held, so every frame played has an entry
    // at or before it, which enfant() relies on.
    if (voulues != tenuesAvant || lignes.empty()) lignes[numero] = voulues;
    tenuesAvant = voulues;
    if (uneImage(p) == -1) fini = true;
    if (observateur) observateur();
    return !fini;
}

std::string Pilote::texteScript() const {
    std::string s;
    for (const auto& l : lignes) {
        s += std::to_string(l.first);
        for (SDLKey k : l.second) s += " " + nomTouche(k);
        s += "\n";
    }
    return s;
}

bool Pilote::copie(const std::function<std::string(Pilote&)>& f, pid_t& pid, int& fd) {
    int tube[2];
    if (pipe(tube) != 0) return false;
    // Text still in the buffers would be duplicated by the fork and printed by both processes.
    std::fflush(stdout);
    std::fflush(stderr);
    pid = fork();
    if (pid < 0) {
        close(tube[0]);
        close(tube[1]);
        return false;
    }
    if (pid == 0) {
        // The copy: no destructor runs, the scratch folder is this game's;
        // it dies with the game it copies.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(tube[0]);
        profondeur++;
        // Nothing may leave the copy but its answer: an exception that got
        // out would run the caller's code in the copy, and its clean-up would
        // delete the scratch folder the game it copies still plays in.
        try {
            ecritTout(tube[1], f(*this));
        } catch (const std::exception& e) {
            // Told as a failure, so the step that stopped says why.
            const std::string r = std::string("the copy of the game threw: ") + e.what();
            ecritTout(tube[1], "-1\n" + std::to_string(r.size()) + "\n" + r + "\n");
            _exit(1);
        } catch (...) {
            _exit(1);
        }
        close(tube[1]);
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(0);
    }
    close(tube[1]);
    fd = tube[0];
    return true;
}

std::string Pilote::attendCopie(pid_t pid, int fd, int* statut) {
    // Read first, wait after: a pipe holds a limited amount, so a copy with a long answer would
    // block in write() while this side waited for it to end.
    const std::string recu = litTout(fd);
    close(fd);
    int s = 0;
    waitpid(pid, &s, 0);
    if (statut) *statut = s;
    return recu;
}

std::string Pilote::mortDeCopie(int statut) {
    if (WIFSIGNALED(statut))
        return "the copy of the game died without answering (signal " + std::to_string(WTERMSIG(statut)) + ", " +
               strsignal(WTERMSIG(statut)) + ")";
    return "the copy of the game ended without answering (exit status " + std::to_string(WEXITSTATUS(statut)) + ")";
}

std::string Pilote::enfant(int debut, double score, const std::string& r) {
    // The keys of each frame played since the fork, then where it ended.
    std::ostringstream o;
    o << score << "\n" << r.size() << "\n" << r << "\n" << (numero - debut) << "\n";
    for (int f = debut + 1; f <= numero; f++) {
        // The keys in force at frame f are in the last entry not after it: with entries at 1 and
        // 11, upper_bound(10) finds 11 and the step back gives 1.
        const Touches& t = std::prev(lignes.upper_bound(f))->second;
        o << t.size();
        for (SDLKey k : t) o << " " << (int)k;
        o << "\n";
    }
    o << p.jeu->getZone() << " " << heros()->getX() << " " << heros()->getY() << "\n";
    return o.str();
}

bool Pilote::rejoue(const std::string& recu, std::string& r, double& score) {
    std::istringstream in(recu);
    size_t taille = 0;
    if (!(in >> score >> taille)) return false;
    // Skips the newline after the length; the report is then read by length, so it may hold spaces
    // and newlines itself.
    in.get();
    if (taille > recu.size()) return false;   // a copy cut off mid-answer
    r.assign(taille, '\0');
    if (taille) in.read(&r[0], (std::streamsize)taille);
    int n = 0;
    in >> n;
    for (int f = 0; f < n; f++) {
        size_t k = 0;
        in >> k;
        Touches t;
        for (size_t i = 0; i < k; i++) {
            int v = 0;
            in >> v;
            t.insert((SDLKey)v);
        }
        // image() logs these frames here too, so when this game is itself a copy, its own answer
        // carries the keys of the copies below it.
        image(t);
    }
    int zone = 0, x = 0, y = 0;
    in >> zone >> x >> y;
    // A difference means the two runs drifted apart, and what the copy found no longer holds for
    // this game, so the program stops.
    if (zone != p.jeu->getZone() || x != heros()->getX() || y != heros()->getY()) {
        std::fprintf(stderr, "joueur: the copy ended in zone %d at (%d, %d), this game in zone %d at (%d, %d)\n",
                     zone, x, y, p.jeu->getZone(), heros()->getX(), heros()->getY());
        std::abort();
    }
    return true;
}

int Pilote::meilleur(int n, const std::function<double(Pilote&, int, std::string&)>& essai, double assez,
                     std::string* rapport) {
    int garde = -1;
    // Starts below any success, so a score of 0 can win, and the strict comparison below keeps the
    // first of equals: 3, 5, 5 keeps variant 1. Reaching `assez` ends the loop without trying the
    // rest.
    double haut = -1;
    std::string recuGarde;
    for (int v = 0; v < n; v++) {
        const int debut = numero;
        pid_t pid = 0;
        int fd = -1;
        const bool lance = copie(
            [&](Pilote& q) {
                std::string r;
                const double score = essai(q, v, r);
                if (score >= 0) return enfant(debut, score, r);
                return std::to_string(score) + "\n" + std::to_string(r.size()) + "\n" + r + "\n";
            },
            pid, fd);
        if (!lance) break;
        int statut = 0;
        const std::string recu = attendCopie(pid, fd, &statut);
        std::istringstream in(recu);
        double score = -1;
        if (!(in >> score)) {
            // Nothing came back: how the copy ended is all there is to tell.
            if (rapport && garde < 0) *rapport = mortDeCopie(statut);
            continue;
        }
        // A failure's report is kept only while nothing has succeeded, a later one replacing an
        // earlier; the winner's report replaces it at the end.
        if (score < 0 && rapport && garde < 0) {
            size_t taille = 0;
            in >> taille;
            in.get();
            if (taille > recu.size()) taille = 0;   // a copy cut off mid-answer
            std::string r(taille, '\0');
            if (taille) in.read(&r[0], (std::streamsize)taille);
            *rapport = r;
        }
        if (score > haut) {
            haut = score;
            garde = v;
            recuGarde = recu;
        }
        if (score >= assez) break;
    }
    if (garde < 0 || haut < 0) return -1;
    std::string r;
    double score = 0;
    rejoue(recuGarde, r, score);
    if (rapport) *rapport = r;
    return garde;
}

std::vector<double> Pilote::evalue(int n, const std::function<double(Pilote&, int)>& f) {
    // A copy that could not start or died without answering keeps this very low score.
    std::vector<double> scores(n, -1e18);
    const int parallele = 7;
    // With n = 10, variants 0 to 6 run together, then 7 to 9 once the whole first batch has been
    // read.
    for (int debut = 0; debut < n; debut += parallele) {
        std::vector<std::pair<pid_t, int>> copies;
        for (int i = debut; i < n && i < debut + parallele; i++) {
            pid_t pid = 0;
            int fd = -1;
            // copie() has closed this side's write end before the next fork, so a later copy does
            // not hold an earlier one's pipe open. Stopping the batch at a failed fork keeps
            // copies[k] matched to variant debut + k.
            if (!copie([&f, i](Pilote& q) { return std::to_string(f(q, i)) + "\n"; }, pid, fd)) break;
            copies.push_back({pid, fd});
        }
        for (size_t k = 0; k < copies.size(); k++) {
            const std::string recu = attendCopie(copies[k].first, copies[k].second);
            if (!recu.empty()) scores[debut + k] = std::strtod(recu.c_str(), nullptr);
        }
    }
    return scores;
}

bool Pilote::essaie(const std::function<bool(Pilote&, std::string&)>& essai, std::string* rapport) {
    std::string r;
    if (profondeur >= profondeurMax) {
        // Too deep to copy: tried here, for good.
        const bool ok = essai(*this, r);
        if (rapport) *rapport = r;
        return ok;
    }
    // One variant only: true becomes 1 and false -1, which meilleur() takes as a failure, so it
    // returns 0 or -1.
    const int v = meilleur(
        1,
        [&](Pilote& q, int, std::string& rr) { return essai(q, rr) ? 1.0 : -1.0; }, 1.0, &r);
    if (rapport) *rapport = r;
    return v == 0;
}

}  // namespace joueur
