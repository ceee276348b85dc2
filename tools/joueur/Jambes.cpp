#include "Jambes.h"

#include "Arene.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Manette.h"
#include "Partie.h"
#include "Route.h"

namespace joueur {

const std::vector<Jambe>& jambes() {
    // Each where the road leaves him: the cell a way in of the zone lands him
    // on. The mask's cave is left from in front of it: its rock, blown open in
    // play, stands whole in a slot and would hold the hero in its mouth.
    static const std::vector<Jambe> v = {
        {59, 59, 10, 392, 656, sud, "the keeper of the mask, from before the mask's cave"},
        {60, 62, 24, 2392, 1160, nord, "Ossith Temple, from the mountain"},
        {63, 65, 25, 632, 1880, nord, "Wenmar Temple, from its land"},
        {66, 66, 8, 336, 128, sud, "the rare ghosts, from Wenmar Temple's door"},
        {67, 69, 27, 472, 2120, nord, "the Secret Temple, from the house below it"},
        {70, 70, 26, 1112, 1640, nord, "Yorrun Temple, from the city's plain"},
        {71, 73, 12, 632, 232, sud, "the siege, from Yorrun Temple's door"},
        {74, 76, 44, 152, 200, nord, "the gatekeepers, from the princess's house"},
        {77, 78, 28, 792, 2360, nord, "the Destiny Tower, from the mountain"},
    };
    return v;
}

const Jambe* jambeDe(int debut) {
    for (const Jambe& l : jambes())
        if (l.debut == debut) return &l;
    return nullptr;
}

void prepareJambe(Jeu* jeu, Joueur* j, const Jambe& l) {
    const std::vector<carto::Etape>& r = carto::route();
    for (int i = 0; i + 1 < l.debut && i < (int)r.size(); i++)
        for (const carto::Borne& b : r[i].gains) carto::donne(j, b);
    plein(j);
    jeu->setZone(l.zone);
    j->setX(l.x);
    j->setY(l.y);
    j->setDirection(l.d);
    j->saveEmpl();
}

int joueJambe(Manette& m, const Jambe& l, const std::function<void(int, bool, const std::string&)>& ligne) {
    const std::vector<Pas>& road = joueur::road();
    int faits = 0;
    for (int n = l.debut; n <= l.fin && n <= (int)road.size(); n++) {
        const Pas& e = road[(size_t)n - 1];
        m.pourquoi.clear();
        const bool ok = e.fait(m) && (!e.tenu || e.tenu(m.pilote()));
        if (ligne) ligne(n, ok, ok ? "" : (m.pourquoi.empty() ? std::string("what it gives is not held") : m.pourquoi));
        if (!ok) break;
        faits++;
    }
    return faits;
}

}  // namespace joueur
