// The player's hands: each frame he looks at the game and picks the keys to
// hold. Texts are read on (Return pressed and let go), the questions answered
// as he means to; walking follows a path and plans again when pushed off it;
// talking, reading and opening a chest are a walk, a turn and the action key.
#ifndef JOUEUR_MANETTE_H
#define JOUEUR_MANETTE_H

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Chemin.h"
#include "Personnage.h"
#include "Pilote.h"
#include "Releve.h"

class Ennemi;
class Objet;

namespace joueur {

class Manette {
  public:
    explicit Manette(Pilote& p);
    ~Manette();
    Pilote& pilote() { return p; }

    // One frame with these keys; while a text is shown the text is read on
    // instead. False once the game ended.
    bool image(const Touches& t = {});
    // n frames of the keys t (texts read on meanwhile).
    bool tient(const Touches& t, int n);
    // Frames with nothing held until play goes on: no text, no transition,
    // no pause. False after `max` frames.
    bool attendJeu(int max = 3000);

    // Does f a few ways, each in a copy of the game (a wait first, longer each
    // time, lets the enemies move elsewhere), and keeps the way that costs
    // the least life; false when every way failed or the hero fell.
    bool auMieux(const std::function<bool()>& f, int n = 6);

    // Walks to a place of the zone, or out to another zone; `max` frames at most.
    bool va(const But& b, int max = 6000);
    // Talks to the person of image `id` (the nearest to (x, y) when several).
    bool parle(int id, int x = -1, int y = -1);
    // Selects slot 0 to 11 of the pause menu (0 bow, 1 Tetherline, 2 bombs, ...).
    bool choisit(int slot);
    // Lays a bomb where its blast reaches the cell (c, r), steps out of the
    // blast and waits for it.
    bool bombarde(int c, int r);

    // Walks onto an item lying in the zone and takes it.
    bool ramasse(Objet* o);
    // Opens the chest of cell (c, r).
    bool coffre(int c, int r);
    // Reads what lies in front of the hero facing d from where he stands.
    bool lit(Direction d);

    // Beats the enemies of the hero's region that `choisit` picks (every one
    // his weapon hurts when null) with his own life: the sword, or before it
    // what he can lift and throw. False when he falls or time runs out.
    // With `jusquAuBout` it goes on while a master of the fight lives, though
    // nothing can hurt it for now (it fails when that lasts).
    bool combat(const std::function<bool(Ennemi*)>& choisit = nullptr, int max = 6000, bool jusquAuBout = false);
    // Before a fight that may cost `cout` life, while he carries the curse:
    // a gauge that loss would fill is emptied first (he lets an enemy hurt
    // him into his cursed form, then beats enemies out of it), then hearts
    // from the enemies he beats raise his life while the gauge allows.
    // Given the master's door, the cursed form is ended on the way back to it.
    bool apaise(int cout, const But* porte = nullptr);
    // Hearts from the enemies he beats while the gauge leaves `cout` room.
    bool soigneAvant(int cout);
    // Before a fight only a rod's shots win: the magic jars in reach, then
    // those the enemies he beats let fall, until he has `besoin` magic.
    bool rechargeMagie(int besoin);
    // The cursed form's way back to where he came into a dungeon.
    bool versLEntree();
    bool versLaPorte(int cout, const But& porte);
    // What a blow of enemy e was seen to take from the hero, as he now is
    // (his defence; none in the cursed form); 0 while none was seen.
    int coupDe(Ennemi* e);
    // The enemies of the region, each box widened by a margin: what a walk keeps away from.
    std::vector<Rect> ennemisProches();
    // The living enemies of the region his weapon hurts.
    std::vector<Ennemi*> cibles(const std::function<bool(Ennemi*)>& choisit = nullptr);

    // Opens the way to `cible` in the zone (keys, chests, doors, switches,
    // rooms to clear) until a path there is seen; false when nothing more helps.
    bool explore(const But& cible, int tours = 200);
    // The same, led by the way as if every door were open: the first door on
    // it is opened, or what may open it is looked for.
    bool ouvreVers(const But& cible, int tours = 300, int profondeur = 0);
    // The zone's walls and the hero's keys and flags, summed up: what a deed changed.
    std::string empreinte();
    bool journal = false;
    bool trace = std::getenv("JOUEUR_TRACE") != nullptr;   // every step of every walk
    // The way to a dungeon place is also led through the doorways the floor
    // switches open, the switch pressed first (the sweep's goes).
    bool parInterrupteurs = false;

    // The texts shown, in order (each id once in a row).
    const std::vector<int>& textesVus() const { return vus; }
    bool aVu(int id) const;
    // The answer to give to a question, by the id it opens with.
    std::map<int, int> reponses;

    // The chests seen open, for the list of what was reached.
    Releve releve;

    // Why the last skill failed.
    std::string pourquoi;

  private:
    void observe();
    bool face(Direction d);
    bool action(int max);
    // The fighting reflexes, one frame's keys: swing at what is in reach, or
    // walk to where it will be; before the sword, lift, carry and throw.
    Touches reflexe(const std::vector<Ennemi*>& v);
    // A swing when an enemy stands in the sword's reach as he faces; nothing else.
    Touches frappeSiAPortee();
    bool enPortee();
    Touches lanceSur(const std::vector<Ennemi*>& v);
    // How well off a fight leaves the hero: his life, the enemies' left.
    double bilan(const std::function<bool(Ennemi*)>& choisit, int morts);
    bool faitGeste(int genre, int a, int b, const But& vers);
    // The goal of a deed: 0 an item lying at (a, b), 1 the chest of cell (a, b),
    // 2 the door read at cell (a, b), 3 the switch of cell (a, b), 4 the room (a, b).
    But butDe(int genre, int a, int b);
    // Does that deed, the best of a few ways.
    bool fais(int genre, int a, int b);

    Pilote& p;
    std::vector<int> vus;
    std::set<std::string> futiles;
    std::map<std::string, int> essais;                 // how often each deed was tried in this search
    std::function<bool(int, int, int)> filtre;         // the deeds a search may pick (kind, a, b)
    int gestesFaits = 0;   // deeds that changed nothing, with the state they were tried in
    bool retourTenu = false;
    int vieVue = -1;
    int mortsVues = -1;
    std::map<int, int> forcesVues;   // by enemy kind: the hardest blow seen, against no defence
    bool texteAvant = false;
    int zoneAvant = 0;
    int marge = 10;
    bool dansMenu = false;
  public:
    int finPas = 1 << 30;   // the frame past which every skill gives up
    int mortsPas = 0;       // the falls counted when finPas was set: each later one gives more time
  private:
    struct Suivi {
        int bas, haut, frames;   // the heights a blade kept to, for how many frames
    };
    std::map<const void*, Suivi> lamesVues;
    std::vector<Rect> lamesFixes;                   // the blades that stood still a while
    int salleCombat[2] = {0, 0};   // the room a fight keeps to   // how far walks keep from the enemies
};

// When the ways of f all ended with the hero fallen: f once more, and
// fallen he goes on from the game-over choice at the zone's door with his
// hearts back and what he won kept. True when that is where he stands now.
// A lost fight gives up the frame his life runs out, before the game counts
// the fall: `finDuCombat` plays those frames through so that fall counts too.
bool presseLePas(Manette& m, const std::function<bool()>& f, bool finDuCombat = false);
// The same whatever the ways of f ended on (a fight lost at the little life
// he came with): true when f once more let him fall and go on so.
bool repartDeLaPorte(Manette& m, const std::function<bool()>& f, bool finDuCombat = false);

// Beats enemies in the rooms no turret guards until the cursed form's gauge
// is empty and the form gone (each fall lowers it by one).
bool quitteForme(Manette& m);

// Where a swing of the sword reaches for a hero at (x, y) facing d (the
// long blade from the second sword on, and in the cursed form).
Rect portee(int x, int y, Direction d, bool longue);
// The boxes where an enemy takes blows; whether r meets one of them.
std::vector<Rect> vulnerable(Ennemi* e);
bool atteint(const Rect& r, Ennemi* e);

Direction versDirection(int dx, int dy);
// The arrow that walks the hero toward d.
SDLKey fleche(Direction d);

}  // namespace joueur

#endif
