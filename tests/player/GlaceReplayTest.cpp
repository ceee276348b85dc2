// Ossith Temple's channel of freezing water, played through the real frame
// loop: with the ice rod the hero freezes a way over it and walks across;
// without it he stays on the near side, flippers or not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Joueur.h"
#include "TestSupport.h"

namespace {

using test::champ;
using test::existe;

TEST(GlaceReplay, TheIceRodFreezesAWayOverTheChannelAndTheHeroWalksAcross) {
    const std::string replay = test::dossierBinaires() + "/tools/replay/replay";
    if (!existe(replay)) GTEST_SKIP() << "no replay program";
    if (!existe(test::dossierDonnees() + "/data/map/carte24.map")) GTEST_SKIP() << "no generated maps";
    struct Cas {
        const char* nom;
        bool baguette;
        bool traverse;
    };
    for (const Cas& c : {Cas{"with the ice rod", true, true}, Cas{"without it", false, false}}) {
        SCOPED_TRACE(c.nom);
        const std::string tmp = test::dossierDeJeu();
        ASSERT_NE(tmp, "");
        // Below the channel of the room past the boss door, facing it.
        ASSERT_TRUE(test::sauvePartie(tmp, 24, 776, 648, nord, [&](Joueur* j) {
            j->trouveObjet(invPalmes);
            if (c.baguette) j->trouveObjet(invBaguetteGlace);
        }));
        // The temple's name closes; the rod's slot is chosen in the pause
        // menu; the rod is used; he walks up for a second.
        test::ecritFichier(tmp + "/script.txt",
                           "32 RETURN\n33\n36 RETURN\n37\n40 RETURN\n42\n60 DOWN\n62\n65 RIGHT\n67\n70 RETURN\n72\n"
                           "95 LSHIFT\n97\n120 UP\n170\n");
        ASSERT_EQ(test::lance(replay + " --dir " + tmp + " --start-game 1 --frames 180 --script " + tmp +
                              "/script.txt --dump " + tmp + "/etat.json > /dev/null 2>&1"),
                  0);
        const std::string etat = test::litFichier(tmp + "/etat.json");
        EXPECT_EQ(champ(etat, "zone"), 24) << etat;
        // The channel's rows are y 624 to 656: past it his base box lies above 624.
        if (c.traverse) {
            EXPECT_LT(champ(etat, "y") + 8, 624) << etat;
        } else {
            EXPECT_GE(champ(etat, "y") + 8, 656) << etat;
        }
        std::filesystem::remove_all(tmp);
    }
}

}  // namespace
