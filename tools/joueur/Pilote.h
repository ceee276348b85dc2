// The game as a player holds it: the real frame loop with the fixed clock and
// the seeded generator, started the way the replay tool starts a game, and
// driven one frame at a time by the keys held in it. Every change of the keys
// is kept as a line of a key script in the replay tool's format, so the game
// played here is the game that script replays.
//
// The player only looks at the game (its getters and grids); nothing here
// writes the game's state but the key array and the key events.
#ifndef JOUEUR_PILOTE_H
#define JOUEUR_PILOTE_H

#include <SDL.h>
#include <sys/types.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Programme.h"

class Jeu;
class Joueur;
class Monde;

namespace joueur {

using Touches = std::set<SDLKey>;

class Pilote {
  public:
    // Plays the data tree `donnees` from a scratch folder of its own (its
    // saves kept apart), a new game in slot 1, as `replay --start-game 1
    // --seed graine` does.
    Pilote(const std::string& donnees, unsigned graine);
    // The same game started from slot 1 as `partie` leaves it: a new game's
    // hero given his records by `partie`, saved by the game itself, then the
    // game started afresh from that slot (clock and generator as at a start).
    Pilote(const std::string& donnees, unsigned graine, const std::function<void(Jeu*, Joueur*)>& partie);
    ~Pilote();
    Pilote(const Pilote&) = delete;
    Pilote& operator=(const Pilote&) = delete;

    // One frame with exactly these keys held. False once the program ended.
    bool image(const Touches& t);
    int frame() const { return numero; }
    const Touches& tenues() const { return tenuesAvant; }
    // The scratch folder the game runs in (its data/save holds the slots).
    const std::string& dossierDeJeu() const { return dossier; }

    Jeu* jeu() { return p.jeu; }
    Joueur* heros();
    Monde* monde();
    int mode();

    // Called after every frame, played or played back from a copy: what a
    // watcher of the screen notes (the texts shown) it notes here.
    std::function<void()> observateur;
    // Every way he plans may swim deep water while he holds the flippers (the
    // sweep's goes; the road swims only where its steps say).
    bool nage = false;

    // The key script so far: from each frame on, exactly those keys.
    const std::map<int, Touches>& script() const { return lignes; }
    std::string texteScript() const;

    // Runs `essai` in a copy of this whole game (a forked process). When it
    // answers true, the keys it held are played here too, frame for frame,
    // so this game ends where the copy's did; `rapport` carries a line from
    // the copy back. False when the copy gave up or died: this game is left
    // as it was.
    bool essaie(const std::function<bool(Pilote&, std::string&)>& essai, std::string* rapport = nullptr);
    // Runs `essai` for each variant 0 .. n - 1, each in a copy of the game;
    // each answers a score (below 0: it failed). The best one's keys are then
    // played here (the first best on a tie, or the first that reaches
    // `assez`). Returns the variant kept, -1 when all failed.
    int meilleur(int n, const std::function<double(Pilote&, int, std::string&)>& essai, double assez = 1e300,
                 std::string* rapport = nullptr);
    // The score each of n copies of the game answers for f(copy, i), the
    // copies run side by side (a few at a time); this game is left as it is.
    std::vector<double> evalue(int n, const std::function<double(Pilote&, int)>& f);
    // Forks are nested this deep at most; deeper, essaie() runs in place.
    static int profondeurMax;

  private:
    // Forks a copy of the game that runs f and hands back what f answers.
    bool copie(const std::function<std::string(Pilote&)>& f, pid_t& pid, int& fd);
    std::string attendCopie(pid_t pid, int fd, int* statut = nullptr);
    // Why a copy that answered nothing ended (its wait status).
    static std::string mortDeCopie(int statut);
    // The copy's side: its score, its report, the keys it held since frame debut.
    std::string enfant(int debut, double score, const std::string& r);
    // This side: plays back what a copy wrote.
    bool rejoue(const std::string& recu, std::string& r, double& score);

    std::string dossier;
    std::string ancien;
    Programme p;
    SDL_Surface* ecran = nullptr;
    int numero = 0;
    Touches tenuesAvant;
    std::map<int, Touches> lignes;
    bool fini = false;
    int profondeur = 0;
};

// SDL's key under its name in a key script ("RETURN", "LALT", "A").
std::string nomTouche(SDLKey k);

}  // namespace joueur

#endif
