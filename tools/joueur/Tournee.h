// The sweep of the world: every chest of the maps, every heart container and
// piece of heart, and for each one the road does not take, the player going
// for it through the keys from the save slot of a road step at which what it
// needs is held. Its list says, for each, from which step's slot it was
// reached and in how many frames, or why it was not.
#ifndef JOUEUR_TOURNEE_H
#define JOUEUR_TOURNEE_H

#include <functional>
#include <string>
#include <vector>

namespace joueur {

class Pilote;

struct Chose {
    enum Sorte { coffre, receptacle, quart, prix } sorte;
    int zone;
    int a, b;    // a chest: its cell; a piece of heart: where it lies
    int coeur;   // a container, piece or prize: its heart flag
    // How the list names it (one name, one thing).
    std::string nom() const;
};

// Every chest of data/map (of the working directory), container, piece and the chest game's prize.
std::vector<Chose> choses();
// The road step (1-based) whose deed takes it; 0 when the road leaves it.
int etapeDeRoute(const Chose& k);
// The road steps whose slots may hold what it needs, in the order of the road.
std::vector<int> departsPossibles(const Chose& k);

struct Tour {
    bool atteint = false;
    int etape = 0;    // the step whose slot it was played from
    int frames = 0;
    int morts = 0;   // game overs on the way, each gone on from (part of the game)
    std::string pourquoi;
    std::string script;   // the keys held, from that slot
};

// Stands the hero of step `etape`'s slot at a way into k's zone and has him
// go and take it; `fin` looks at the game once the go is over.
Tour va(const std::string& donnees, const Chose& k, int etape, unsigned graine = 1,
        const std::function<void(Pilote&)>& fin = nullptr);
// From the earliest of the slots that holds what it needs (the road only
// adds to what he holds, so the first that works is looked for by halves).
Tour cherche(const std::string& donnees, const Chose& k, unsigned graine = 1);
// The step whose slot that search tries first.
int premierEssai(const Chose& k);
// The kept list's line for k.
std::string ligne(const Chose& k);
std::string ligne(const Chose& k, const Tour& t);
// The whole list: the things whose name holds `seul` (or one of its
// '|'-separated pieces; all when empty), each
// off the road looked for in a process of its own, `ensemble` at a time, a
// progress line printed as each ends. One not reached from a slot that the
// kept whole game reached (its list `atteints`, when given) says so. With
// `etape`, each is gone for from that step's slot alone. A go still looking
// after `minutes` is stopped, and its line says so.
std::string tournee(const std::string& donnees, int ensemble, const std::string& seul = "",
                    const std::string& atteints = "", int etape = 0, int minutes = 15);

}  // namespace joueur

#endif
