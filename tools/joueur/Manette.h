// The player's hands: each frame he looks at the game and picks the keys to
// hold. Texts are read on (Return pressed and let go), the questions answered
// as he means to; walking follows a path and plans again when pushed off it;
// talking, reading and opening a chest are a walk, a turn and the action key.
#ifndef JOUEUR_MANETTE_H
#define JOUEUR_MANETTE_H

#include <map>
#include <string>
#include <vector>

#include "Chemin.h"
#include "Personnage.h"
#include "Pilote.h"

namespace joueur {

class Manette {
  public:
    explicit Manette(Pilote& p) : p(p) {}
    Pilote& pilote() { return p; }

    // One frame with these keys; while a text is shown the text is read on
    // instead. False once the game ended.
    bool image(const Touches& t = {});
    // n frames of the keys t (texts read on meanwhile).
    bool tient(const Touches& t, int n);
    // Frames with nothing held until play goes on: no text, no transition,
    // no pause. False after `max` frames.
    bool attendJeu(int max = 3000);

    // Walks to a place of the zone, or out to another zone; `max` frames at most.
    bool va(const But& b, int max = 6000);
    // Talks to the person of image `id` (the nearest to (x, y) when several).
    bool parle(int id, int x = -1, int y = -1);
    // Opens the chest of cell (c, r).
    bool coffre(int c, int r);
    // Reads what lies in front of the hero facing d from where he stands.
    bool lit(Direction d);

    // The texts shown, in order (each id once in a row).
    const std::vector<int>& textesVus() const { return vus; }
    bool aVu(int id) const;
    // The answer to give to a question, by the id it opens with.
    std::map<int, int> reponses;

    // Why the last skill failed.
    std::string pourquoi;

  private:
    bool face(Direction d);
    bool action(int max);

    Pilote& p;
    std::vector<int> vus;
    bool retourTenu = false;
};

Direction versDirection(int dx, int dy);

}  // namespace joueur

#endif
