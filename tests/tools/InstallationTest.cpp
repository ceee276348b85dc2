// cmake --install lays the game out for a Debian user, and the launcher runs it from the
// player's own folder, with links to the installed data and a save folder of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

bool executable(const std::string& chemin) { return access(chemin.c_str(), X_OK) == 0; }

}  // namespace

TEST(Installation, PlacesTheGameAndItsLauncher) {
    const std::string racine = test::dossierTemporaire(), prefixe = racine + "/usr";
    ASSERT_EQ(test::lance(std::string(JEU_CMAKE) + " --install " + test::dossierBinaires() + " --prefix " + prefixe +
                          " > /dev/null"),
              0);
    EXPECT_TRUE(executable(prefixe + "/games/taven"));
    EXPECT_TRUE(executable(prefixe + "/lib/games/taven/taven"));
    EXPECT_TRUE(fs::is_regular_file(prefixe + "/share/games/taven/data/images/taven/taven1.png"));
    EXPECT_TRUE(fs::is_regular_file(prefixe + "/share/games/taven/data/map/carte1.map"));
    EXPECT_FALSE(fs::exists(prefixe + "/share/games/taven/data/save")) << "saves belong to the player's folder";
    EXPECT_NE(test::litFichier(prefixe + "/share/applications/taven.desktop").find("\nExec=taven\n"), std::string::npos);

    // In place of the game, a stand-in that tells where it was started and what it found.
    const std::string jeu = prefixe + "/lib/games/taven/taven";
    test::ecritFichier(jeu, "#!/bin/sh\npwd > \"$RAPPORT\"\ntest -d data/save && test -w data/save && echo save >> \"$RAPPORT\"\n"
                            "test -f data/images/taven/taven1.png && echo images >> \"$RAPPORT\"\n");
    chmod(jeu.c_str(), 0755);
    const struct {
        const char* nom;
        std::string environnement, dossier;
    } cas[] = {
        {"XDG_DATA_HOME", "XDG_DATA_HOME=" + racine + "/xdg HOME=" + racine + "/ailleurs", racine + "/xdg/taven"},
        {"HOME only", "-u XDG_DATA_HOME HOME=" + racine + "/maison", racine + "/maison/.local/share/taven"},
    };
    for (const auto& c : cas)
        for (int fois = 0; fois < 2; ++fois) {  // the second start finds the folder ready
            const std::string rapport = racine + "/rapport";
            ASSERT_EQ(test::lance("env " + c.environnement + " RAPPORT=" + rapport + " " + prefixe + "/games/taven"), 0)
                << c.nom;
            EXPECT_EQ(test::litFichier(rapport), fs::canonical(c.dossier).string() + "\nsave\nimages\n") << c.nom;
            EXPECT_TRUE(fs::is_symlink(c.dossier + "/data/images")) << c.nom;
        }
    fs::remove_all(racine);
}
