// A copy of the game whose work throws must die alone: the exception used to
// escape into the caller's code inside the copy, whose clean-up deleted the
// scratch folder the real game still played in (its next load found no maps).
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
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

// A step that cannot be done is listed with why; a copy that dies or throws
// used to leave that line empty.
TEST(Copie, ThatDiesOrThrowsSaysHowInItsReport) {
    joueur::Pilote p(test::dossierDonnees(), 1);
    const struct {
        const char* nom;
        std::function<bool(joueur::Pilote&, std::string&)> essai;
        const char* dit;
    } cas[] = {
        {"throws", [](joueur::Pilote&, std::string&) -> bool { throw std::runtime_error("no way through"); },
         "threw: no way through"},
        {"is killed", [](joueur::Pilote&, std::string&) -> bool { raise(SIGKILL); return true; }, "signal 9"},
        {"exits", [](joueur::Pilote&, std::string&) -> bool { _exit(3); }, "exit status 3"},
        {"fails", [](joueur::Pilote&, std::string& r) { r = "the door is shut"; return false; }, "the door is shut"},
    };
    for (const auto& c : cas) {
        std::string pourquoi;
        EXPECT_FALSE(p.essaie(c.essai, &pourquoi)) << c.nom;
        EXPECT_NE(pourquoi.find(c.dit), std::string::npos) << "a copy that " << c.nom << " said: \"" << pourquoi << "\"";
    }
    EXPECT_TRUE(p.image({}));
}

}  // namespace
