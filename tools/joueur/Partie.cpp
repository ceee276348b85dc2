#include "Partie.h"

#include "Jeu.h"
#include "Joueur.h"

namespace joueur {

namespace {

// Walks out of the zone toward `zone`.
bool versZone(Manette& m, int zone) {
    But b;
    b.versZone = zone;
    b.nom = "zone " + std::to_string(zone);
    return m.va(b);
}

// Frames with nothing held until f holds (texts read on meanwhile).
bool attendQue(Manette& m, const std::function<bool()>& f, int max) {
    for (int i = 0; i < max; i++) {
        if (f()) return m.attendJeu();
        if (!m.image({})) return false;
    }
    m.pourquoi = "waited in vain";
    return false;
}

int avancement(Pilote& p) { return p.heros()->getAvancement(); }

}  // namespace

const std::vector<Pas>& road() {
    static const std::vector<Pas> pas = {
        {"the first cave's chest gives the shield", [](Manette& m) { return m.coffre(9, 37); },
         [](Pilote& p) { return p.heros()->getBouclier() >= 1; }},
        {"out of the cave, where the guide finds the hero",
         [](Manette& m) {
             Pilote& p = m.pilote();
             return versZone(m, 1) && attendQue(m, [&p] { return avancement(p) >= 1; }, 3000);
         },
         [](Pilote& p) { return avancement(p) >= 1; }},
        {"into the guide's house", [](Manette& m) { return versZone(m, 44); }, nullptr},
        {"the guide tells of the curse and the graals", [](Manette& m) { return m.parle(47, 152, 96); },
         [](Pilote& p) { return avancement(p) >= 2; }},
    };
    return pas;
}

}  // namespace joueur
