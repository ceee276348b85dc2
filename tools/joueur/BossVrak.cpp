// Vrak-Taven, the hero's own cursed self: the sword knocks him down once his
// life runs out, and while he lies there getting his strength back the
// Wraithcall, played on the Tidewhistle with the mask not yet his, locks him
// in the mask.
#include <memory>

#include "Boss.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"

namespace joueur {

namespace boss {

namespace {

const int vrak = 75;
const int slotFlute = 7;
// The song menu with the three melodies known, and the Wraithcall's line in it.
const int menuTrois = 22, wraithcall = 24;

bool debout(int a) { return a == animImmo || a == animMarche; }

}  // namespace

bool vaincVrak(Manette& m) {
    Pilote& p = m.pilote();
    Joueur* h = p.heros();
    Ennemi* e = affronte(m, vrak, slotFlute);
    if (!e) return false;
    m.reponses[menuTrois] = wraithcall;
    // Knocked down he lies at life 1, his strength coming back (the only
    // time it grows), and gets up again at full life.
    struct Vu {
        int vie = 0;
        bool abattu = false;
    };
    auto vu = std::make_shared<Vu>();
    vu->vie = e->getVie();
    Plan r = plan(m, e, "Vrak-Taven", {0, 2, 4, 6});
    r.regarde = [e, vu] {
        if (e->getVie() == 1 || e->getVie() > vu->vie) vu->abattu = true;
        if (e->getVie() >= 100) vu->abattu = false;
        vu->vie = e->getVie();
    };
    auto abattu = std::shared_ptr<bool>(vu, &vu->abattu);
    r.reflexe = [&m, &p, e, h, abattu]() -> Touches {
        if (!debout(h->getTypeAnim())) return {};
        if (*abattu) return presse(p, SDLK_LSHIFT);
        if (e->getInvincible()) return eloigne(p, e, 32, 32);
        return frappe(m, e, 6);
    };
    return lutte(m, r) && prendRecompense(m);
}

}  // namespace boss

}  // namespace joueur
