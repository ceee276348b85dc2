#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/stat.h>

#include "../core/KeyboardBanc.h"
#include "Fichier.h"
#include "Keyboard.h"
#include "PartieJoueur.h"
#include "Texte.h"

using test::PartieJoueur;
using test::Slot;

namespace {

enum Etape { ouverture, ecriture, vidage, synchro, fermeture, renommage, synchroDossier };

// Disk calls that fail at one step, the way a full disk or a pulled cable
// would: a write that stops half way, a flush, sync or close that reports an
// error, a rename that does not happen, a folder that cannot be synced.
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
        if (panne != synchro) return reel.synchronise(f);
        errno = EIO;
        return -1;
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
    [](const char* d) -> int {
        if (panne != synchroDossier) return reel.synchroniseDossier(d);
        errno = EIO;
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

// What the player has before him once the save is done.
std::string vu(banc::Banc& b) {
    if (b.j.getText()) return "text " + std::to_string(b.j.getTexte()->getId());
    switch (b.k.getMode()) {
        case modeJeu: return "play";
        case modeSelection: return "player select";
        default: return "mode " + std::to_string(b.k.getMode());
    }
}

}  // namespace

// Whichever step of a save fails, the file on disk is the previous one and
// no temporary file is left, and the player is not told the game is saved:
// he goes on playing. Only a folder that cannot be synced comes after the
// rename: the new file is then in place, but not known to be on disk. The
// next save that can be written replaces the file.
TEST(EcritureInterrompue, EachFailedStepKeepsTheOldFile) {
    struct Fichier {
        const char* nom;
        const char* chemin;
        std::function<void(banc::Banc&)> ecrit;   // changes a value, then saves as the player does
        const char* sauve;                        // what the player sees when it is saved
        const char* echoue;                       // and when it is not
    };
    const Fichier fichiers[] = {
        {"save slot", "data/save/ryn1.dat",
         [](banc::Banc& b) {
             b.k.setMode(modeJeu);
             b.j.getJoueur()->setRubis(b.j.getJoueur()->getRubis() + 1);
             // Yes to the save question, as the text box closes it.
             b.j.setText(true);
             b.j.setText(b.j.finTexte(199) != 0);
         },
         "text 406", "play"},
        {"options", "data/save/system.dat",
         [](banc::Banc& b) {
             b.k.setMode(modeOption);
             b.k.setTemps(b.k.getTemps() + 1);
             b.presse({SDLK_RETURN});   // leaves the options screen
         },
         "player select", "player select"},
    };
    const struct {
        Etape etape;
        const char* nom;
        bool renomme;   // the failure comes after the rename
    } etapes[] = {{ouverture, "open", false},   {ecriture, "write", false},  {vidage, "flush", false},
                  {synchro, "fsync", false},     {fermeture, "close", false}, {renommage, "rename", false},
                  {synchroDossier, "folder fsync", true}};
    for (const Fichier& f : fichiers) {
        const std::string d = banc::dossier(false, std::string(24, '\0'));
        banc::carteVide(d, 29);
        test::ecritFichier(d + "/data/save/ryn1.dat", Slot().entier(52, 10).octets);
        testing::internal::CaptureStderr();
        banc::Banc b(d);
        b.partie();
        f.ecrit(b);
        EXPECT_EQ(vu(b), f.sauve) << f.nom;
        b.j.setText(false);
        std::string ancien = test::litFichier(f.chemin);
        for (const auto& e : etapes) {
            SCOPED_TRACE(std::string(f.nom) + ", failed " + e.nom);
            {
                Installe i(e.etape);
                f.ecrit(b);
            }
            EXPECT_EQ(vu(b), f.echoue);
            b.j.setText(false);
            const std::string lu = test::litFichier(f.chemin);
            if (e.renomme) EXPECT_NE(lu, ancien);
            else EXPECT_EQ(lu, ancien);
            ancien = lu;
            EXPECT_FALSE(existe(std::string(f.chemin) + ".tmp"));
        }
        f.ecrit(b);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(vu(b), f.sauve) << f.nom;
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
        reel.synchronise,
        reel.ferme,
        reel.renomme,
        reel.synchroniseDossier,
    };
    fichier::installe(&lectureEnPanne);
    testing::internal::CaptureStderr();
    p.jeu.init(1);
    std::string err = testing::internal::GetCapturedStderr();
    fichier::installe(nullptr);
    EXPECT_FALSE(p.j()->getLoader());
    EXPECT_NE(err.find("data/save/ryn1.dat ignored: cannot be read"), std::string::npos) << err;
}
