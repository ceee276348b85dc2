// The fights with the bosses, as skills of the player. The road calls one
// entry point when a step is to beat a boss:
//
//     bool joueur::vaincBoss(Manette& m, int ennId);
//
// `ennId` is the boss's enemy id as its row of the road names it (57 Bessan,
// 60 Gavo Mine, 62 Heskel, 45 Korvash, 40 the Colosseum, 66 Quillmere, 28
// Ilvara, 63 the Haunted Mansion, 71 Teyl, 43 Ossith, 73 Wenmar, 76 the Secret
// Temple, 75 Vrak-Taven in Yorrun, 31 the Destiny Tower's guardian, 50 the
// villain). The hero stands in the boss's zone, in its room or before it: in
// the room below its door, or, for the villain, in the room of the teleporter
// that leads to him (tools/joueur/Arene.h lists those places). The skill walks
// in, fights with the keys alone (the sword, the items chosen in the pause
// menu, the mask's change of form, shots sent back with the sword on time)
// and takes what the boss leaves (its heart container, the villain's relic).
// True once the boss is beaten and that is taken; false with m.pourquoi set.
//
// Every fight is planned a few frames at a time (lutte): a few openings,
// each tried in a copy of the game and followed by the boss's reflexes a
// while, and the one that leaves the hero best off is played.
#ifndef JOUEUR_BOSS_H
#define JOUEUR_BOSS_H

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Manette.h"

class Ennemi;
class Jeu;
class Snipe;

namespace joueur {

bool vaincBoss(Manette& m, int ennId);

namespace boss {

struct Plan {
    std::string nom;
    std::function<bool()> gagne;                        // the fight is won
    std::function<Touches()> reflexe;                   // one frame of the usual play
    std::function<void()> regarde;                      // what the player notes each frame, or null
    std::vector<std::function<Touches(int)>> coups;     // openings: the keys of their k-th frame
    std::function<double()> bilan;                      // how well off the hero is (higher is better)
    std::function<bool()> vain;                         // nothing left can win it (null: never so)
    int segment = 8;                                    // frames of an opening
    int horizon = 40;                                   // frames of reflexes after it
    int max = 30000;                                    // frames of the whole fight
};
// Whether vaincBoss knows how to fight enemy ennId.
bool estBoss(int ennId);
// Whether only its own skill ends the fight (Vrak-Taven, taken by a melody
// once knocked down): the plain fight is not worth a try.
bool parSonArt(int ennId);
// The boss of the room, walked in to first when needed, with the item of
// menu slot `slot` in hand (none when -1); null with m.pourquoi set.
Ennemi* affronte(Manette& m, int ennId, int slot = -1);
// The plain plan against boss e: the sword's reflex; the four steps, a wait and
// swings at the frames `coups` of the opening as openings; won once e is
// beaten; scored by the hero's life against e's.
// `prudence` 0 to 3 keeps him further from it, and backs him further off.
Plan plan(Manette& m, Ennemi* e, const std::string& nom, std::initializer_list<int> coups = {0}, int prudence = 0);
// A fight played `n` ways, each to its end in a copy of the game (way i
// handed to f); the way that leaves the hero the most life is played here,
// the first that keeps half his life at once. False when every way failed.
bool auMieux(Manette& m, int n, const std::function<bool(int)>& f);
// Plays the plan until it is won; false when the hero fell, left the room or time ran out.
bool lutte(Manette& m, const Plan& plan);

// The living enemy of that type in the hero's region, or null.
Ennemi* vivant(Pilote& p, int ennId);
// Whether the hero can act: in play, no text, no transition, no pause.
bool libre(Pilote& p);
// Walks into the room of the boss (its zone's boss room) and waits there for play.
bool entre(Manette& m, int ennId);
// Takes what lies in the room for the hero after a boss (heart container, relic, key);
// the relic's text is read on into the ending.
bool prendRecompense(Manette& m);

// A new press of k: held when it was let go the frame before, let go otherwise.
Touches presse(Pilote& p, SDLKey k);
// What the hero strikes with: where a blow reaches for a hero at (x, y)
// facing d, and the key that deals it.
struct Arme {
    std::function<Rect(Pilote&, int, int, Direction)> portee;
    SDLKey touche;
};
// The sword (the long blade from the second sword on and in the cursed form).
Arme epee();
// The item of the selected slot, used with its key, reaching the 16 x 16
// square in front of the hero (the hammer's blow, a bomb laid).
Arme devant();
// The usual reflex against one enemy: a blow when it is in the weapon's
// reach (turning first when needed), a step toward a place of reach
// otherwise, keeping `marge` pixels out of its attack boxes.
Touches frappe(Manette& m, Ennemi* e, int marge, const Arme& a = epee());
// One step along a path to a place where `ici` holds, kept to the room
// and out of the boxes `evite`; empty when there already or no way is seen.
Touches vers(Pilote& p, const std::function<bool(int, int)>& ici, const std::vector<Rect>& evite, Pos vise);
// Steps away until the hero's body is `ecart` pixels clear of the enemy's
// attack boxes, `bord` pixels or more inside the region's edges (out of the
// corners a chaser pins him in).
Touches eloigne(Pilote& p, Ennemi* e, int ecart, int bord = 0);
// A step around the room on a ring about its middle, `bord` pixels in from
// its edges, away from the enemy chasing him (at half his speed it never
// catches a hero who keeps turning).
Touches tourne(Pilote& p, Ennemi* e, int bord = 56);
// The gap between the hero's body at (x, y) and the enemy's attack boxes (0 touching).
int ecart(Ennemi* e, int x, int y);
// Whether a ball of the fire or ice rod is still flying.
bool sortEnVol(Jeu* j);
// Where an arrow shot by a hero at (x, y) facing d flies.
Rect volFleche(int x, int y, Direction d);
// A shot of the bow (in hand) when the enemy stands in an arrow's way,
// turning first; empty when it does not or no arrow is left.
Touches tir(Pilote& p, Ennemi* e);
// The attack boxes of an enemy, widened by m on every side.
std::vector<Rect> attaques(Ennemi* e, int m);
// The enemy shots flying toward the hero (not yet sent back), nearest first.
std::vector<Snipe*> tirsVers(Pilote& p);
// Sends back the nearest shot flying at the hero: turned toward it while it
// is far, a swing once it comes within `avance` pixels of his middle; empty
// when no shot comes or he cannot swing.
Touches renvoie(Manette& m, int avance);
// The hero's life as a score, far below anything else once he has fallen.
double vie(Pilote& p, int mortsAvant);

// The families of bosses.
// 50, the villain; `essais` false: its first way played out in the live
// game, to the hero's fall if it comes to that.
bool vaincFinal(Manette& m, bool essais = true);
bool vaincGardien(Manette& m);      // 31, hurt only by its own shots sent back
bool vaincJumeaux(Manette& m);      // 73 and 74, each hurt by the other's shots sent back
bool vaincVrak(Manette& m);         // 75, knocked down and taken by the mask
bool vaincEpee(Manette& m, int ennId);   // the bosses the sword beats
bool vaincCarapace(Manette& m);          // 45, its shell broken by the hammer first
bool vaincDeLoin(Manette& m, int ennId); // shot with the bow from a safe way off (40, 71)
bool vaincQuillmere(Manette& m);         // 66, woken once the room holds it alone
bool vaincHeskel(Manette& m);            // 62, fallen in a heap, hurt only by bombs
bool vaincOssith(Manette& m);            // 43, frozen by the ice rod, then struck

}  // namespace boss

}  // namespace joueur

#endif
