// The bosses the sword beats, some once an item has opened the way: the
// hero strikes when the boss is in reach, keeps out of its attack boxes
// otherwise, and draws back while it flashes after a blow.
#include "Boss.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Attaques.h"

namespace joueur {

namespace boss {

namespace {

const int carapace = 45;
const int slotMarteau = 6;

}  // namespace

bool vaincEpee(Manette& m, int ennId) {
    Ennemi* e = affronte(m, ennId);
    return e && lutte(m, plan(m, e, "boss " + std::to_string(ennId))) && prendRecompense(m);
}

// Korvash: its shell takes only the hammer; three blows break it, and then the sword.
bool vaincCarapace(Manette& m) {
    Pilote& p = m.pilote();
    Ennemi* e = affronte(m, carapace, slotMarteau);
    if (!e) return false;
    Plan r = plan(m, e, "Korvash's master");
    r.reflexe = [&m, &p, e]() -> Touches {
        if (e->getInvincible()) return eloigne(p, e, 24, 32);
        const bool ouverte = e->getEffet(attaqueEpee) == reactionBlesse;
        return ouverte ? frappe(m, e, 4) : frappe(m, e, 2, devant());
    };
    r.coups.push_back([&p](int k) { return k == 0 ? presse(p, SDLK_LSHIFT) : Touches{}; });
    return lutte(m, r) && prendRecompense(m);
}

}  // namespace boss

}  // namespace joueur
