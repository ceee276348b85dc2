// The player's walk from zone to zone, played on from a point of the kept
// whole game (its key script replayed to the frame a step of the road ended,
// so the world is as that game left it): the way from where the road leaves
// him to a zone further on must be found and walked through the keys alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "Jeu.h"
#include "Joueur.h"
#include "Manette.h"
#include "Partie.h"
#include "Pilote.h"
#include "Script.h"
#include "TestSupport.h"

namespace {

struct Trajet {
    const char* nom;
    const char* apres;   // the step of the kept game it starts from
    int zone;            // where he must get to
};

void PrintTo(const Trajet& t, std::ostream* os) { *os << t.nom; }

// The frame the kept game ended the step named so on; 0 when it did not.
int frameDe(const std::string& etape) {
    std::istringstream in(test::litFichier(std::string(JEU_SCENARIOS) + "/partie/etapes.txt"));
    std::string ligne;
    while (std::getline(in, ligne)) {
        const std::string::size_type blanc = ligne.find(' ');
        if (blanc != std::string::npos && ligne.substr(blanc + 1) == etape) return std::atoi(ligne.c_str());
    }
    return 0;
}

class Rejoins : public testing::TestWithParam<Trajet> {};

TEST_P(Rejoins, TheHeroWalksThereThroughTheKeys) {
    const Trajet t = GetParam();
    const int fin = frameDe(t.apres);
    ASSERT_GT(fin, 0) << "the kept game does not reach " << t.apres;
    Script touches;
    std::string erreur;
    ASSERT_TRUE(touches.charge(std::string(JEU_SCENARIOS) + "/partie/touches.txt", erreur)) << erreur;
    joueur::Pilote p(test::dossierDonnees(), 1);
    for (int f = 1; f <= fin; f++) ASSERT_TRUE(p.image(touches.touches(f)));
    Joueur* h = p.heros();
    const int morts = h->getMort(), debut = p.frame();
    joueur::Manette m(p);
    EXPECT_TRUE(joueur::rejoins(m, t.zone)) << m.pourquoi;
    EXPECT_EQ(p.jeu()->getZone(), t.zone);
    EXPECT_EQ(h->getMort(), morts) << "got there without falling";
    std::printf("%s: %d frames, the hero at (%d, %d) in zone %d\n", t.nom, p.frame() - debut, h->getX(), h->getY(),
                p.jeu()->getZone());
}

const Trajet trajets[] = {
    // The master's door shut behind the hero opens again only as he walks
    // into the room, and the scroll below sets him half over a stone he
    // slides off.
    {"out of Heskel Temple's graal room, back through its beaten master's room", "Heskel Temple's graal", 4},
    // The way out nearest the graal leads into the temple's courtyard, which
    // has no way on but back inside: he goes back and out by the gate.
    {"on from Heskel Temple's graal past its closed courtyard", "Heskel Temple's graal", 2},
    // Out of the Colosseum's door the village above turns his own form
    // away, so the fewest zones' way, north, is shut to him: the east way is
    // open, and the door's place is no pocket for it.
    {"out of the Colosseum past the village that turns his own form away", "the Colosseum's chest gives the Tetherline",
     9},
};

INSTANTIATE_TEST_SUITE_P(FromTheKeptGame, Rejoins, testing::ValuesIn(trajets));

}  // namespace
