#include "Arene.h"

#include "Depart.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Route.h"
#include "level/SallesBoss.h"

namespace joueur {

namespace {

// Each boss but the last is met through the bottom door of its room (the
// rows of the boss rooms): the hero stands in the room below, under that door.
Arene sousLaPorte(int ennId, int zone, int porteX, int salleHaut, const char* nom) {
    return {ennId, zone, porteX + 8, salleHaut + 240 + 40, nord, nom};
}

}  // namespace

const std::vector<Arene>& arenes() {
    static const std::vector<Arene> v = {
        sousLaPorte(57, 15, 1424, 240, "Bessan Temple"),
        sousLaPorte(60, 16, 3984, 1200, "Gavo Mine"),
        // The room below Heskel's opens onto it only through the road's own deeds: met inside, by its door.
        {62, 17, 152, 656, nord, "Heskel Temple"},
        sousLaPorte(45, 19, 1424, 240, "Korvash Temple"),
        sousLaPorte(40, 20, 144, 480, "the Colosseum"),
        sousLaPorte(66, 21, 3984, 240, "Quillmere Temple"),
        sousLaPorte(28, 22, 1424, 240, "Ilvara Temple"),
        sousLaPorte(63, 18, 4304, 240, "the Haunted Mansion"),
        sousLaPorte(71, 23, 3344, 480, "Teyl Temple"),
        sousLaPorte(43, 24, 784, 240, "Ossith Temple"),
        // Wenmar's masters wait in the arena beyond the teleporter of the room above the entrance.
        {73, 25, niveau::teleporteurVersArene.x - 8, niveau::teleporteurVersArene.y + 24, nord, "Wenmar Temple"},
        sousLaPorte(76, 27, 464, 720, "the Secret Temple"),
        sousLaPorte(75, 26, 4944, 480, "Yorrun Temple"),
        sousLaPorte(31, 28, 784, 1920, "the Destiny Tower's guardian"),
        // The villain waits beyond the teleporter of the room west of the guardian's.
        {50, 28, 160, 2064, nord, "the Destiny Tower's summit"},
    };
    return v;
}

const Arene* areneDe(int ennId) {
    for (const Arene& a : arenes())
        if (a.ennId == ennId) return &a;
    return nullptr;
}

int etapeDe(int ennId) {
    const std::vector<carto::Etape>& r = carto::route();
    for (size_t i = 0; i < r.size(); i++)
        if (r[i].action == carto::Action::vaincre && r[i].id == ennId) return (int)i;
    return -1;
}

void equipe(Jeu* jeu, Joueur* j, const Arene& a) {
    // A slot before the boss's row, with the dungeon's big key, map and compass.
    prepare(jeu, j, Depart{etapeDe(a.ennId) + 1, a.zone, a.x, a.y, a.d, true});
}

}  // namespace joueur
