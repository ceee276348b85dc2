/*
 * Gives the tests their surroundings: a headless SDL screen, scratch game folders, prepared saves,
 * runs of the replay tool and a tap on the mixed sound. A typical path builds a folder, saves a
 * game into it, replays a key script on it and reads numbers out of the JSON dumps. The working
 * directory, the SDL environment variables and the screen surface are shared by the whole process,
 * so helpers that change the directory put it back through a scope object.
 */
#include "TestSupport.h"

#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Plateforme.h"

#include <SDL_image.h>
#include <SDL_mixer.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {
// Headless before any test touches SDL; a test may still pick another driver.
struct Pilotes {
    // The last argument 0 keeps a driver already set in the environment; sonSansDelai passes 1 to
    // override it.
    Pilotes() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Links the seams into every test program, and with them the
        // sanitizer build's list of the mixer library's own leftovers.
        plateforme::horlogeReelle();
    }
} pilotes;
}  // namespace

namespace test {

bool existe(const std::string& chemin) {
    struct stat st;
    return stat(chemin.c_str(), &st) == 0;
}

// Searches the text instead of parsing it: the first "nom" followed by a colon, one space and a
// number wins, at whatever depth. Occurrences holding a string or a list are passed over. A
// missing field gives -1, the same as a stored -1.
int champ(const std::string& json, const std::string& nom) {
    const std::string cle = "\"" + nom + "\": ";
    for (std::string::size_type p = json.find(cle); p != std::string::npos; p = json.find(cle, p + 1)) {
        const char c = json[p + cle.size()];
        if (c == '-' || (c >= '0' && c <= '9')) return std::atoi(json.c_str() + p + cle.size());
    }
    return -1;
}

// Counts the "type" keys up to the first ']' after the list opens. An empty list gives 0, a
// missing one -1.
int entrees(const std::string& json, const std::string& liste) {
    const std::string::size_type debut = json.find("\"" + liste + "\": [");
    if (debut == std::string::npos) return -1;
    const std::string::size_type fin = json.find(']', debut);
    int n = 0;
    for (std::string::size_type p = json.find("\"type\"", debut); p != std::string::npos && p < fin;
         p = json.find("\"type\"", p + 1))
        n++;
    return n;
}

std::string dossierDonnees() {
    const char* d = std::getenv("JEU_TEST_DATA");
    return d ? d : JEU_TEST_DATA;
}

std::string dossierBinaires() {
    const char* d = std::getenv("JEU_BIN_DIR");
    return d ? d : JEU_BIN_DIR;
}

namespace {
// Every scratch folder this test process made, removed when it ends.
std::vector<std::string>& dossiersCrees() {
    static std::vector<std::string> v;
    return v;
}
// The error_code overload does not throw, so one folder that cannot be removed does not keep the
// others from being tried.
void effaceDossiersCrees() {
    std::error_code ec;
    for (const std::string& d : dossiersCrees()) std::filesystem::remove_all(d, ec);
}
}  // namespace

std::string dossierTemporaire() {
    // mkdtemp writes the final name over the X's, so this must be a writable array; d points into
    // it and is copied into strings below.
    char modele[] = "/tmp/jeu-test-XXXXXX";
    char* d = mkdtemp(modele);
    // Going on without a folder of our own would write into, and later
    // remove, a folder that belongs to everyone.
    if (!d) {
        std::perror("mkdtemp");
        std::abort();
    }
    // Calling dossiersCrees() first constructs the vector before atexit registers the cleanup.
    // Exit work runs in reverse order, so the vector still exists when the cleanup reads it.
    if (dossiersCrees().empty()) std::atexit(effaceDossiersCrees);
    dossiersCrees().push_back(d);
    return d;
}

// Only data/save is a real folder; the rest are links to the generated data, so saves stay in the
// scratch folder. Returns "" when a step fails.
std::string dossierDeJeu() {
    const std::string donnees = dossierDonnees() + "/data/";
    const std::string d = dossierTemporaire();
    if (mkdir((d + "/data").c_str(), 0755) != 0 || mkdir((d + "/data/save").c_str(), 0755) != 0) return "";
    for (const char* s : {"images", "sound", "music", "map"})
        if (symlink((donnees + s).c_str(), (d + "/data/" + s).c_str()) != 0) return "";
    return d;
}

bool sauvePartie(const std::string& d, int z, int x, int y, int direction, const std::function<void(Joueur*)>& f) {
    // Declared first, hence destroyed last: audio and jeu are both created and torn down with d as
    // the working directory.
    DansDossier ici(d);
    ecran();
    Audio audio;
    Jeu jeu(&audio);
    jeu.init(1);
    jeu.setZone(z);
    Joueur* j = jeu.getJoueur();
    // Runs before the position is set, so x, y and direction win over whatever f does to them.
    f(j);
    j->setX(x);
    j->setY(y);
    j->setDirection((Direction)direction);
    j->saveEmpl();
    return j->save();
}

// Makes each parent in turn: "data/map/a.map" creates "data", then "data/map". The search starts
// at index 1, which skips a leading '/', and mkdir failing on an existing folder is ignored.
void ecritFichier(const std::string& chemin, const std::string& contenu) {
    std::string::size_type p = 0;
    while ((p = chemin.find('/', p + 1)) != std::string::npos) mkdir(chemin.substr(0, p).c_str(), 0755);
    std::ofstream f(chemin, std::ios::binary);
    f << contenu;
}

std::string litFichier(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Gives the command's exit code, or -1 when it did not end by exiting, as after a signal.
int lance(const std::string& commande) {
    int r = std::system(commande.c_str());
    return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
}

std::string rejoueLeSlot(const std::string& jeu, const std::string& script, int frames) {
    const std::vector<std::string> v = rejoueLeSlot(jeu, script, {}, frames);
    return v.empty() ? "" : v.back();
}

// Returns one dump per frame in a, in that order, then the final one: {60, 120} gives three
// strings. A replay that exits with an error gives an empty vector.
std::vector<std::string> rejoueLeSlot(const std::string& jeu, const std::string& script, const std::vector<int>& a,
                                      int frames) {
    const std::string replay = dossierBinaires() + "/tools/replay/replay", tmp = dossierTemporaire();
    ecritFichier(tmp + "/touches.txt", script);
    std::string options;
    for (size_t i = 0; i < a.size(); i++)
        options += " --dump-at " + std::to_string(a[i]) + ":'" + tmp + "/" + std::to_string(i) + ".json'";
    if (lance(replay + " --dir '" + jeu + "' --start-game 1 --seed 1 --frames " + std::to_string(frames) +
              " --script '" + tmp + "/touches.txt'" + options + " --dump '" + tmp + "/fin.json' > /dev/null 2>&1") != 0)
        return {};
    std::vector<std::string> v;
    for (size_t i = 0; i < a.size(); i++) v.push_back(litFichier(tmp + "/" + std::to_string(i) + ".json"));
    v.push_back(litFichier(tmp + "/fin.json"));
    return v;
}

// fin is dumped during the ending, resultats on the score screen after it. The first check that
// fails is reported with its dump; meilleurAvant of 0 or less means no earlier best time.
testing::AssertionResult montreLaFin(const std::string& fin, const std::string& resultats, int meilleurAvant) {
    // The game's start, where the finished game is saved.
    const int zoneDepart = 29;
    const int tempsVitesse = 4 * 3600;
    auto non = [](const std::string& quoi, const std::string& dump) {
        return testing::AssertionFailure() << quoi << "\n" << dump;
    };
    if (champ(fin, "mode") != modeFin) return non("the ending is not shown", fin);
    const int texte = champ(fin, "text");
    if (texte != 223 && texte != 224) return non("the ending's text is not read on it", fin);
    // The music is followed only with sound on (a zone's music playing).
    const bool son = champ(fin, "music") > 0;
    if (son && champ(fin, "special") != specialFin) return non("the ending's music does not play", fin);
    if (champ(resultats, "mode") != modeScore) return non("the results are not shown", resultats);
    if (son && champ(resultats, "special") != 0) return non("the ending's music goes on over the results", resultats);
    // The hero's clock runs on while the ending is read and the results are
    // looked at: the time they keep lies between the two dumps' play times.
    const int t0 = champ(fin, "tempsDeJeu"), t = champ(resultats, "tempsDeJeu");
    if (t0 < 0 || t < t0) return non("no play time in the dumps", resultats);
    const int meilleur = champ(resultats, "meilleurTemps");
    // With dumps at 600 and 605 s, an earlier best of 500 must stand, since this game cannot beat
    // it. With none, or one of 603, the best must lie within 600 to 605.
    if (meilleurAvant > 0 && meilleurAvant <= t0 ? meilleur != meilleurAvant : meilleur < t0 || meilleur > t)
        return non("the best time is not the game's (" + std::to_string(t0) + " to " + std::to_string(t) + " s)",
                   resultats);
    const std::string::size_type r = resultats.find("\"rangs\": [");
    if (r == std::string::npos) return non("no rank flags in the dump", resultats);
    // Reads the last flag of the list, after the final comma before ']'.
    const int vite = std::atoi(resultats.c_str() + resultats.find_last_of(',', resultats.find(']', r)) + 1);
    if (t <= tempsVitesse && vite != 1) return non("the speed rank is not earned", resultats);
    if (champ(resultats, "zone") != zoneDepart || champ(resultats, "vie") != champ(resultats, "vieMax"))
        return non("the game is not left at a new game's start, healed", resultats);
    return testing::AssertionSuccess();
}

// The directory belongs to the process, so nested objects must end in reverse order. A failed
// change is printed, not thrown.
DansDossier::DansDossier(const std::string& dossier) {
    char buf[4096];
    if (getcwd(buf, sizeof buf)) ancien = buf;
    if (chdir(dossier.c_str()) != 0) std::perror(dossier.c_str());
}

DansDossier::~DansDossier() {
    if (!ancien.empty() && chdir(ancien.c_str()) != 0) std::perror(ancien.c_str());
}

// SDL reads these when audio is opened, so call this before creating an Audio. The disk driver
// then writes to /dev/null without pacing itself to real time.
void sonSansDelai() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
}

// SDL_mixer holds a single post-mix callback, so only one Ecoute can listen at a time; the
// destructor unhooks it because the callback keeps this pointer.
Ecoute::Ecoute() { Mix_SetPostMix(entend, this); }
Ecoute::~Ecoute() { Mix_SetPostMix(nullptr, nullptr); }

// Called from SDL's audio thread. Each byte pair is a little-endian signed sample, widened to int
// before abs so that -32768 becomes 32768.
void Ecoute::entend(void* moi, Uint8* flux, int octets) {
    Ecoute* e = (Ecoute*)moi;
    for (int i = 0; i + 1 < octets; i += 2)
        e->fort = std::max(e->fort, std::abs((int)(Sint16)(flux[i] | flux[i + 1] << 8)));
    e->tampons++;
}

void Ecoute::remet() {
    // The lock keeps the callback out, so the peak and the buffer count restart together.
    SDL_LockAudio();
    fort = tampons = 0;
    SDL_UnlockAudio();
}

// Waits for n buffers since the last reset and returns the peak of all heard so far. The lock is
// released before each 2 ms sleep so mixing can go on; after 10000 tries, at least 20 s, it gives
// -1.
int Ecoute::plusFort(int n) {
    for (int attente = 0; attente < 10000; attente++) {
        SDL_LockAudio();
        const int t = tampons, f = fort;
        SDL_UnlockAudio();
        if (t >= n) return f;
        SDL_Delay(2);
    }
    return -1;
}

// One surface serves the whole process and belongs to SDL, so callers must not free it. A null
// result is not kept: the next call tries again.
SDL_Surface* ecran() {
    static SDL_Surface* s = nullptr;
    if (!s) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_VIDEO);
        s = SDL_SetVideoMode(320, 240, 16, 0);
    }
    return s;
}

Image16::Image16(const std::string& chemin) {
    // SDL_DisplayFormat converts to the screen's pixel format, so the video mode must be set
    // first.
    ecran();
    SDL_Surface* brute = IMG_Load(chemin.c_str());
    if (brute) s = SDL_DisplayFormat(brute);
    SDL_FreeSurface(brute);
}

Image16::~Image16() { SDL_FreeSurface(s); }

}  // namespace test
