// The game started without one file of its data, for every file, or with a
// pipe or a directory in the place of a picture, sound or music file: it runs
// through the logo, the menus, a game and its screens without crashing or
// hanging, and says on stderr that this file, and only this one, is missing or
// not a regular file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../../tools/make-data/Inventaire.h"
#include "Sauvegarde.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

enum class Sorte { image, son, musique, carte };
// What lies where the file should be.
enum class Forme { rien, tuyau, dossier };

struct Rang {
    Sorte sorte;
    Forme forme;
};

struct Manquant {
    std::string chemin;
    int zone;   // where the game is started
};

std::vector<Manquant> fichiers(Sorte s) {
    std::vector<Manquant> v;
    switch (s) {
        case Sorte::image:
            for (const inventaire::Image& i : inventaire::images()) v.push_back({i.chemin, 29});
            break;
        case Sorte::son:
            for (const std::string& n : inventaire::sons()) v.push_back({"data/sound/" + n + ".ogg", 29});
            break;
        case Sorte::musique:
            for (const std::string& n : inventaire::musiques()) v.push_back({"data/music/" + n + ".mid", 29});
            break;
        case Sorte::carte:
            for (int z = 1; z <= 71; z++) v.push_back({inventaire::cheminCarte(z), z});
            break;
    }
    return v;
}

// A hero holding every item, so that the pause menu, the map and the monster
// book all open, standing in the given zone.
std::string slot(int zone) {
    sauvegarde::Enregistrement e{};
    static const int niveaux[sauvegarde::nbObjets] = {5, 1, 1, 1, 1, 1, 1, 1, 2, 0, 1, 1, 3, 1, 2};
    e.zone = zone;
    e.xDep = 152;
    e.yDep = 72;
    e.dirDep = 1;
    e.vie = e.vieMax = 40;
    e.magie = e.magieMax = 64;
    e.fleche = e.flecheMax = 30;
    e.bombe = e.bombeMax = 10;
    e.tunique = e.bouclier = 3;
    e.epee = 5;
    e.vraktaven = true;
    e.vrakmax = 5;
    e.tutoriel = 3;
    for (int i = 0; i < sauvegarde::nbObjets; i++) e.objet[i] = niveaux[i];
    for (int i = 0; i < 3; i++) e.bouteille[i] = 2 + i;
    return sauvegarde::ecrit(e);
}

// Logo, title, player select and load screen; then in play the sword, an
// item, the pause menu, the map, the monster book and the help pages.
const char* const tour =
    "5 RETURN\n7\n30 RETURN\n32\n60 RETURN\n62\n90 RETURN\n92\n"
    "100 LALT\n104\n110 LSHIFT\n114\n130 RETURN\n132\n150 RETURN\n152\n160 SPACE\n162\n180 SPACE\n182\n"
    "190 TAB\n192\n210 TAB\n212\n220 F1\n222\n230 RETURN\n232\n240 RETURN\n242\n";

// The lines that name a file of the data tree.
std::vector<std::string> plaintes(const std::string& sortie) {
    std::vector<std::string> v;
    std::istringstream in(sortie);
    for (std::string l; std::getline(in, l);)
        if (l.find("data/") != std::string::npos) v.push_back(l);
    return v;
}

class FichiersManquants : public testing::TestWithParam<Rang> {};

// A run that waits on a pipe is stopped (and killed if it must) after a minute.
const char* const limite = "timeout -k 5 60 ";
const int arretee = 124, tuee = 137;

TEST_P(FichiersManquants, EachMissingFileIsNamedAndTheGameGoesOn) {
    const std::string donnees = test::dossierDonnees();
    ASSERT_FALSE(donnees.empty());
    const std::string ici = test::dossierTemporaire();
    test::ecritFichier(ici + "/tour.txt", tour);
    const Sorte sorte = GetParam().sorte;
    const Forme forme = GetParam().forme;
    const bool son = sorte == Sorte::son || sorte == Sorte::musique;
    // Pictures and maps load the same with sound off, and that is much faster;
    // so is a run without music, for the sounds.
    const std::string replay = std::string("SDL_AUDIODRIVER=") + (son ? "dummy " : "none ") + limite +
                               test::dossierBinaires() + "/tools/replay/replay --frames 250 --script " + ici +
                               "/tour.txt --dir " + ici + "/run --dump " + ici + "/etat.json";
    const std::string sansMusique = sorte == Sorte::son ? "data/music/" : "";

    // The files the tour loads: with every file gone it names them all. Files
    // nothing loads yet (the sheets of creatures still to come) are skipped.
    test::ecritFichier(ici + "/run/data/save/ryn1.dat", slot(29));
    ASSERT_EQ(test::lance(replay + " 2>'" + ici + "/err.txt' >/dev/null"), 0);
    const std::string charges = test::litFichier(ici + "/err.txt");

    int essais = 0;
    for (const Manquant& m : fichiers(sorte)) {
        if (sorte != Sorte::carte && charges.find(m.chemin) == std::string::npos) continue;
        SCOPED_TRACE(m.chemin);
        essais++;
        fs::remove_all(ici + "/run");
        ASSERT_EQ(test::lance("cp -al '" + donnees + "' '" + ici + "/run'"), 0);
        const std::string place = ici + "/run/" + m.chemin;
        ASSERT_TRUE(fs::remove(place));
        if (forme == Forme::tuyau) {
            ASSERT_EQ(mkfifo(place.c_str(), 0644), 0);
        }
        if (forme == Forme::dossier) {
            ASSERT_TRUE(fs::create_directory(place));
        }
        if (!sansMusique.empty()) fs::remove_all(ici + "/run/" + sansMusique);
        test::ecritFichier(ici + "/run/data/save/ryn1.dat", slot(m.zone));
        fs::remove(ici + "/etat.json");
        const int statut = test::lance(replay + " 2>'" + ici + "/err.txt' >/dev/null");
        EXPECT_NE(statut, arretee) << "hung";
        EXPECT_NE(statut, tuee) << "hung, deaf to SIGTERM";
        EXPECT_EQ(statut, 0);
        const std::string err = test::litFichier(ici + "/err.txt");
        EXPECT_NE(err.find(m.chemin), std::string::npos) << "not named";
        int lignes = 0;
        for (const std::string& l : plaintes(err)) {
            const bool nomme = l.find(m.chemin) != std::string::npos;
            const bool retire = nomme || (!sansMusique.empty() && l.find(sansMusique) != std::string::npos);
            EXPECT_TRUE(retire) << "a file that is there is named: " << l;
            if (!nomme || forme == Forme::rien) continue;
            lignes++;
            EXPECT_NE(l.find("not a regular file"), std::string::npos) << l;
        }
        if (forme != Forme::rien) {
            EXPECT_EQ(lignes, 1) << err;
            // The tour ends back in play, after the help pages.
            EXPECT_EQ(test::champ(test::litFichier(ici + "/etat.json"), "mode"), 0) << "did not reach play";
        }
    }
    EXPECT_GT(essais, 0);
    fs::remove_all(ici);
}

// Which files the tour loads: the same tour with every file gone names them.
TEST(FichiersManquants, TheTourLoadsTheFilesOfTheStartAndOfEachScreen) {
    const std::string ici = test::dossierTemporaire();
    test::ecritFichier(ici + "/tour.txt", tour);
    test::ecritFichier(ici + "/run/data/save/ryn1.dat", slot(29));
    ASSERT_EQ(test::lance("SDL_AUDIODRIVER=dummy " + test::dossierBinaires() + "/tools/replay/replay --frames 250 --script " +
                          ici + "/tour.txt --dir " + ici + "/run 2>'" + ici + "/err.txt' >/dev/null"),
              0);
    const std::string err = test::litFichier(ici + "/err.txt");
    for (const char* f : {"data/images/logos/logo.png", "data/images/motifs/image1.png", "data/images/menu/bord.png",
                          "data/images/statut/statut.png", "data/images/taven/taven3.png", "data/sound/menu1.ogg",
                          "data/music/Titre.mid", "data/music/Selection.mid", "data/map/carte29.map"})
        EXPECT_NE(err.find(f), std::string::npos) << f;
    fs::remove_all(ici);
}

std::string nomRang(const Rang& r) {
    static const char* const sortes[] = {"Pictures", "Sounds", "Music", "Maps"};
    static const char* const formes[] = {"", "AsPipes", "AsDirectories"};
    return std::string(sortes[(int)r.sorte]) + formes[(int)r.forme];
}
std::string nom(const testing::TestParamInfo<Rang>& i) { return nomRang(i.param); }
void PrintTo(const Rang& r, std::ostream* os) { *os << nomRang(r); }

INSTANTIATE_TEST_SUITE_P(Donnees, FichiersManquants,
                         testing::Values(Rang{Sorte::image, Forme::rien}, Rang{Sorte::son, Forme::rien},
                                         Rang{Sorte::musique, Forme::rien}, Rang{Sorte::carte, Forme::rien},
                                         Rang{Sorte::image, Forme::tuyau}, Rang{Sorte::image, Forme::dossier},
                                         Rang{Sorte::son, Forme::tuyau}, Rang{Sorte::son, Forme::dossier},
                                         Rang{Sorte::musique, Forme::tuyau}, Rang{Sorte::musique, Forme::dossier}),
                         nom);

}  // namespace
