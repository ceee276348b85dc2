#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/stat.h>

#include "Fichier.h"
#include "Keyboard.h"
#include "PartieJoueur.h"

using test::PartieJoueur;
using test::Slot;

namespace {

enum Etape { ouverture, ecriture, vidage, fermeture, renommage };

// Disk calls that fail at one step, the way a full disk or a pulled cable
// would: a write that stops half way, a flush or close that reports an
// error, a rename that does not happen.
Etape panne;
const fichier::Systeme& reel = fichier::reel();
const fichier::Systeme enPanne = {
    [](const char* c, const char* m) -> std::FILE* {
        if (panne == ouverture && m[0] == 'w') {
            errno = EACCES;
            return nullptr;
        }
        return reel.ouvre(c, m);
    },
    [](void* t, size_t a, size_t n, std::FILE* f) { return reel.lis(t, a, n, f); },
    [](std::FILE* f) { return reel.erreur(f); },
    [](const void* t, size_t a, size_t n, std::FILE* f) -> size_t {
        if (panne != ecriture) return reel.ecris(t, a, n, f);
        reel.ecris(t, a, n / 2, f);
        errno = ENOSPC;
        return n / 2;
    },
    [](std::FILE* f) -> int {
        if (panne != vidage) return reel.vide(f);
        errno = EIO;
        return EOF;
    },
    [](std::FILE* f) -> int {
        int r = reel.ferme(f);
        if (panne != fermeture) return r;
        errno = EIO;
        return EOF;
    },
    [](const char* a, const char* b) -> int {
        if (panne != renommage) return reel.renomme(a, b);
        errno = EXDEV;
        return -1;
    },
};

struct Installe {
    explicit Installe(Etape e) {
        panne = e;
        fichier::installe(&enPanne);
    }
    ~Installe() { fichier::installe(nullptr); }
};

bool existe(const std::string& chemin) {
    struct stat st;
    return stat(chemin.c_str(), &st) == 0;
}

}  // namespace

// Whichever step of a save fails, the file on disk is the previous one and
// no temporary file is left; the next save that can be written replaces it.
TEST(EcritureInterrompue, EachFailedStepKeepsTheOldFile) {
    struct Fichier {
        const char* nom;
        const char* chemin;
        std::function<bool(PartieJoueur&)> ecrit;   // changes a value, then saves
    };
    const Fichier fichiers[] = {
        {"save slot", "data/save/ryn1.dat",
         [](PartieJoueur& p) {
             p.j()->setRubis(p.j()->getRubis() + 1);
             return p.j()->save();
         }},
        {"options", "data/save/system.dat",
         [](PartieJoueur& p) {
             Keyboard k(&p.jeu, nullptr, nullptr, nullptr, modeLogo);
             k.setTemps(k.getTemps() + 1);
             k.saveP();
             return true;
         }},
    };
    const std::pair<Etape, const char*> etapes[] = {
        {ouverture, "open"}, {ecriture, "write"}, {vidage, "flush"}, {fermeture, "close"}, {renommage, "rename"}};
    for (const Fichier& f : fichiers) {
        PartieJoueur p(Slot().entier(52, 10).octets);
        test::ecritFichier("data/save/system.dat", std::string(24, '\0'));
        ASSERT_TRUE(f.ecrit(p)) << f.nom;
        const std::string ancien = test::litFichier(f.chemin);
        for (const auto& [etape, nom] : etapes) {
            SCOPED_TRACE(std::string(f.nom) + ", failed " + nom);
            testing::internal::CaptureStderr();
            {
                Installe i(etape);
                bool ok = f.ecrit(p);
                if (std::string(f.nom) == "save slot") {
                    EXPECT_FALSE(ok);
                }
            }
            testing::internal::GetCapturedStderr();
            EXPECT_EQ(test::litFichier(f.chemin), ancien);
            EXPECT_FALSE(existe(std::string(f.chemin) + ".tmp"));
        }
        ASSERT_TRUE(f.ecrit(p));
        EXPECT_NE(test::litFichier(f.chemin), ancien) << f.nom << ": a sound save still writes";
    }
}

// A read that fails part way gives no half-read slot.
TEST(EcritureInterrompue, AFailedReadIsAnEmptySlotThatSaysWhy) {
    PartieJoueur p(Slot().entier(52, 10).octets);
    static const fichier::Systeme lectureEnPanne = {
        reel.ouvre,
        [](void*, size_t, size_t, std::FILE*) -> size_t {
            errno = EIO;
            return 0;
        },
        [](std::FILE*) { return 1; },
        reel.ecris,
        reel.vide,
        reel.ferme,
        reel.renomme,
    };
    fichier::installe(&lectureEnPanne);
    testing::internal::CaptureStderr();
    p.jeu.init(1);
    std::string err = testing::internal::GetCapturedStderr();
    fichier::installe(nullptr);
    EXPECT_FALSE(p.j()->getLoader());
    EXPECT_NE(err.find("data/save/ryn1.dat ignored: cannot be read"), std::string::npos) << err;
}
