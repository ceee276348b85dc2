// Shared helpers for the tests: where the generated data tree lives, a guard
// that runs a test from another working directory, a scratch folder, and a
// headless display.
#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class Joueur;

namespace test {

// The data tree make-data wrote for the tests (holds data/); "" when unset.
std::string dossierDonnees();
// The build folder, where the programs live.
std::string dossierBinaires();
// A new empty folder under the system's temporary folder, removed when
// the test process ends.
std::string dossierTemporaire();
// A new scratch folder whose data/ borrows the generated tree's images,
// sounds, music and maps, with an empty save folder: a game of its own for
// the replay program. "" when a link cannot be made.
std::string dossierDeJeu();
// Saves slot 1 of the game folder d: a new game with the hero in zone z at
// (x, y) facing direction, once f has set his records. False when it fails.
bool sauvePartie(const std::string& d, int z, int x, int y, int direction, const std::function<void(Joueur*)>& f);
// Writes bytes to a file, creating parent folders.
void ecritFichier(const std::string& chemin, const std::string& contenu);
std::string litFichier(const std::string& chemin);
// Runs a command; returns its exit status.
int lance(const std::string& commande);
bool existe(const std::string& chemin);
// Plays a key script with the replay tool from slot 1 of game folder `jeu`
// (seed 1) for `frames` frames; the dump at its end, "" when the replay fails.
std::string rejoueLeSlot(const std::string& jeu, const std::string& script, int frames);
// The same, with the dumps at each of the frames `a` too (in that order), the
// end's last; empty when the replay fails.
std::vector<std::string> rejoueLeSlot(const std::string& jeu, const std::string& script, const std::vector<int>& a,
                                      int frames);
// A finished game as the player sees its end, from two replay dumps: `fin`
// taken while the ending's text is read (its music, when sound is on), and
// `resultats` on the results screen after it, which keeps the play time as
// the best one (`meilleurAvant` the best before, 0 for none), earns the speed
// rank in four hours or less, and leaves the game saved at a new game's start.
testing::AssertionResult montreLaFin(const std::string& fin, const std::string& resultats, int meilleurAvant = 0);
// In a replay dump: the first field of that name holding a number; -1 when none.
int champ(const std::string& json, const std::string& nom);
// In a replay dump: how many entries one entity list holds; -1 without the list.
int entrees(const std::string& json, const std::string& liste);

// Changes the working directory for the life of the guard.
class DansDossier {
  public:
    explicit DansDossier(const std::string& dossier);
    ~DansDossier();

  private:
    std::string ancien;
};

// Opens the dummy 320x240 16-bit display once for the whole test program.
SDL_Surface* ecran();

// Sound for the mixer's next opening goes to the disk driver, written to
// /dev/null with no delay: it is mixed as fast as the mixer can.
void sonSansDelai();

// What the mixer puts out, heard through its post-mix hook while the
// listener lives (the mixer must be open).
class Ecoute {
  public:
    Ecoute();
    ~Ecoute();
    Ecoute(const Ecoute&) = delete;
    Ecoute& operator=(const Ecoute&) = delete;
    void remet();   // forgets what was heard
    // The loudest sample of the buffers heard since the last reset, once n of
    // them have come (waiting 20 s at most); -1 when they did not come.
    int plusFort(int n);

  private:
    static void entend(void* moi, Uint8* flux, int octets);
    int fort = 0;
    int tampons = 0;
};

// A picture file (a screenshot, a generated picture) read back in the
// display's 16-bit format, freed with the holder; s is nullptr when unreadable.
struct Image16 {
    SDL_Surface* s = nullptr;
    explicit Image16(const std::string& chemin);
    ~Image16();
    Image16(const Image16&) = delete;
    Image16& operator=(const Image16&) = delete;
    Uint16 at(int x, int y) const { return ((Uint16*)s->pixels)[y * s->pitch / 2 + x]; }
};

}  // namespace test

#endif
