// A copy of the game whose work throws must die alone: the exception used to
// escape into the caller's code inside the copy, whose clean-up deleted the
// scratch folder the real game still played in (its next load found no maps).
#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <string>

#include "Pilote.h"
#include "TestSupport.h"

namespace {

TEST(Copie, ThatThrowsFailsAloneAndTheGamePlaysOn) {
    joueur::Pilote p(test::dossierDonnees(), 1);
    for (int i = 0; i < 5; i++) ASSERT_TRUE(p.image({}));
    const int avant = p.frame();

    EXPECT_FALSE(p.essaie([](joueur::Pilote&, std::string&) -> bool { throw std::bad_alloc(); }));
    const int garde = p.meilleur(2, [](joueur::Pilote& q, int v, std::string&) -> double {
        if (v == 0) throw std::bad_alloc();
        q.image({});
        return 1;
    });

    EXPECT_EQ(garde, 1) << "the variant that did not throw is kept";
    EXPECT_EQ(p.frame(), avant + 1) << "only the kept variant's frame is played here";
    EXPECT_TRUE(std::filesystem::is_directory(p.dossierDeJeu() + "/data/save"));
    EXPECT_TRUE(std::filesystem::exists(p.dossierDeJeu() + "/data/map"));
    EXPECT_TRUE(p.image({}));
}

}  // namespace
