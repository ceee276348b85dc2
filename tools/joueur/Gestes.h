// The gestures the later road asks of the player, as skills over his hands
// (a Manette): each walks to where the deed is done, turns, picks the item in
// the pause menu and uses it with the keys alone, then watches the game until
// the world answers. Nothing here writes the game's state; each skill answers
// true once the world shows the deed done, false with m.pourquoi set.
//
//     Gestes g(m);
//     g.souleve(c, r);        // lifts the pot, stone or sign of cell (c, r)
//                             //   (heavy stones with the gloves, level 1 or 2)
//     g.lance(d);             // throws what he carries, facing d
//     g.ecarte(c, r);         // lifts what stands in (c, r) and throws it away
//     g.pierresDansLOrdre()   // lifts zone 5's nine stones in their order and throws
//                             //   each away: the last one opens a hole
//     g.pousse(x, y, d);      // pushes the crate whose corner is (x, y) one cell toward d
//     g.interrupteur(c, r);   // steps on the floor switch of cell (c, r)
//     g.etoile(c, r);         // steps on the star switch of cell (c, r), shown ready
//     g.bombarde(c, r);       // lays a bomb by the crack or rock of cell (c, r),
//                             //   steps out of the blast and waits for it
//     g.allume(c, r);         // lights the torch of cell (c, r) with the fire rod
//                             //   (or the lantern's flame when he has no rod)
//     g.enfonce(c, r);        // drives the peg of cell (c, r) with the hammer
//     g.gele(c, r, d);        // freezes the water of cell (c, r) with the ice rod, shot toward d
//     g.accroche(c, r, d);    // fires the Tetherline toward d at the post of cell
//                             //   (c, r) and is pulled across to it
//     g.trous()               // the whole hole puzzle of Wenmar Temple: the enemy
//                             //   herded into each room's pit, the hero falling
//                             //   after it, five rooms in turn
//     g.teleporte(c, r);      // steps onto the teleporter of cell (c, r) and waits
//                             //   for where it sends him (Yorrun's draw one of four)
//     g.frappeOrbe()          // strikes the switch orb of his room once: the zone's
//                             //   two sets of switch blocks trade places
//     g.saute(c, r);          // walks into the pit of cell (c, r) and falls through it
//     g.traverse(b)           // walks to b past the falling traps: caught by one he
//                             //   is sent back to where he came in, so that fails
//     g.nage(b);              // walks to b, swimming the deep water (the flippers)
//     g.pousseDansFosse(id)   // herds enemy id of his room into the room's pit: he
//                             //   gets it between himself and the pit, then strikes
//                             //   it toward the pit and follows it up (the hole
//                             //   puzzle's enemy, which no blow hurts)
//     g.attendPersonne(id, f) // waits until person id stands where f holds (a
//                             //   wanderer, a walking guard), then talks to him
//     g.passe(b)              // waits, nothing held, until a way to b is seen (a
//                             //   guard walking out of it), then walks there
//     g.laissePasser(id, f)   // keeps out of the way of person id walking (a guard
//                             //   stepping aside) until f holds
//     g.chasseRevenants(z)    // the three rare ghosts hunted down: he goes back and
//                             //   forth between his zone and zone z (each arrival
//                             //   draws where they roam) and beats each one met,
//                             //   until all three are in the bestiary
//     g.gagne(n, z)           // money from what falls: strikes the enemies of his
//                             //   zone, nearest first, and picks up the money they
//                             //   leave (and hearts when hurt) until he holds n; all
//                             //   beaten, out to zone z and back brings them back
//     g.nettoie(f)            // beats the enemies of his zone, nearest first (and
//                             //   picks up hearts when hurt) until f holds
//     g.attend(f, max)        // plays on with nothing held until f holds
//
// The items: `utilise(slot)` picks a slot of the pause menu (choisit) and
// presses the item key; bombs, arrows and magic are spent by the game itself.
#ifndef JOUEUR_GESTES_H
#define JOUEUR_GESTES_H

#include <functional>
#include <string>

#include "Manette.h"

class Ennemi;
class Pnj;

namespace joueur {

// The pause menu's slots.
enum Slot { slotArc = 0, slotGrappin = 1, slotBombes = 2, slotFeu = 3, slotGlace = 4, slotLanterne = 5, slotMarteau = 6 };

// The magic a rod's shot and a flame of the lantern cost.
const int coutBaguette = 4, coutLanterne = 2;

class Gestes {
  public:
    explicit Gestes(Manette& m) : m(m), p(m.pilote()) {}
    Manette& manette() { return m; }

    bool souleve(int c, int r);
    bool lance(Direction d);
    bool ecarte(int c, int r);
    bool pousse(int x, int y, Direction d);
    bool pierresDansLOrdre();
    bool interrupteur(int c, int r);
    bool etoile(int c, int r);
    bool bombarde(int c, int r);
    bool allume(int c, int r);
    bool enfonce(int c, int r);
    bool gele(int c, int r, Direction d);
    bool accroche(int c, int r, Direction d);
    bool nage(But b);
    bool traverse(const But& b);
    bool saute(int c, int r);
    bool frappeOrbe();
    bool teleporte(int c, int r);
    bool trous();
    bool pousseDansFosse(int ennId, int max = 3000);
    bool attendPersonne(int id, const std::function<bool(Pnj*)>& ou, int max = 6000);
    bool passe(const But& b, int max = 3000);
    bool laissePasser(int id, const std::function<bool()>& fini, int max = 3000);
    bool chasseRevenants(int autreZone, int allers = 80);
    bool gagne(int somme, int autreZone = 0, int max = 20000);
    bool nettoie(const std::function<bool()>& fini, int max = 30000);
    bool attend(const std::function<bool()>& f, int max);

    // The magic jars lying in reach of the zone taken, nearest first, until
    // he has `besoin` magic (or his gauge is full); whether he has it.
    bool prendMagie(int besoin);
    // Picks the item of menu slot `slot` in the pause menu.
    bool choisit(int slot);
    // Uses the item of that slot once, where he stands, as he faces.
    bool utilise(int slot);
    // Walks to a place where `ici` holds for facing d (tried in the order
    // given), then turns that way; the direction taken in d.
    bool devant(const std::function<bool(int, int, Direction)>& ici, std::initializer_list<Direction> sens,
                Direction& d, const std::string& nom);
    // The same where the action key's probe falls in cell (c, r): beside it, facing it.
    bool devantCase(int c, int r, std::initializer_list<Direction> sens, Direction& d, const std::string& nom);

  private:
    // The press of one key for a frame, then a frame with nothing held.
    bool presse(SDLKey k);
    bool tourne(Direction d);
    bool echec(const std::string& s);
    // Beats enemy e with the sword, the best of a few ways; false when none did.
    bool abat(Ennemi* e);
    // Herds the enemy into the pit from the side of it that pushes it toward d.
    bool herde(int ennId, const Rect& fosse, Direction d, int max);

    Manette& m;
    Pilote& p;
};

// Where the lift, the hammer and the read look for a hero at (x, y) facing d.
void sondeLevee(int x, int y, Direction d, int& px, int& py);

}  // namespace joueur

#endif
