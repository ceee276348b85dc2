// A game without the frame loop: the objects the main routine makes, in a
// scratch working directory, with a key array of the test's own and a fixed
// clock so that the waits of the screens do not sleep.
#ifndef KEYBOARDBANC_H
#define KEYBOARDBANC_H

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "Audio.h"
#include "Carte.h"
#include "Encyclopedie.h"
#include "Generique.h"
#include "Jeu.h"
#include "Keyboard.h"
#include "Plateforme.h"
#include "TestSupport.h"

namespace banc {

// <tmp>/jeu with data/save/ and, on request, the generated pictures, maps
// and sounds linked in. `avant` is written before the game reads anything.
inline std::string dossier(bool donnees, const std::string& options = "") {
    std::string d = test::dossierTemporaire() + "/jeu";
    mkdir(d.c_str(), 0755);
    mkdir((d + "/data").c_str(), 0755);
    mkdir((d + "/data/save").c_str(), 0755);
    if (donnees)
        for (const char* s : {"images", "map", "music", "sound"}) {
            std::string source = test::dossierDonnees() + "/data/" + s;
            if (symlink(source.c_str(), (d + "/data/" + s).c_str()) != 0) perror(source.c_str());
        }
    if (!options.empty()) test::ecritFichier(d + "/data/save/system.dat", options);
    return d;
}

// An all-floor map of w x h pixels for `zone`, so that walks meet no wall.
inline void carteVide(const std::string& d, int zone, int w = 320, int h = 240) {
    std::string s = std::to_string(w) + " " + std::to_string(h) + "\n";
    for (int c = 0; c < w / 16; c++)
        for (int r = 0; r < h / 16; r++) s += "0 0 0 0 0\n";
    s += "0\n0\n";
    test::ecritFichier(d + "/data/map/carte" + std::to_string(zone) + ".map", s);
}

// Six little-endian integers, as the options file holds them.
inline std::string entiers(std::initializer_list<int> v) {
    std::string s;
    for (int i : v)
        for (int k = 0; k < 4; k++) s += (char)((unsigned)i >> (8 * k));
    return s;
}

struct Horloge {
    Horloge() { plateforme::horlogeFixe(1000); }
    ~Horloge() { plateforme::horlogeReelle(); }
};

struct Banc {
    explicit Banc(const std::string& d)
        : rep(d), ici(d), a(), j(&a), c(&j), e(&j), k(&j, &c, &e, test::ecran(), modeLogo), g(&j) {
        j.setKeyboard(&k);
        j.setGenerique(&g);
        std::memset(touches, 0, sizeof touches);
    }

    // One frame with exactly these keys held.
    void tiens(std::initializer_list<SDLKey> tenues, int frames = 1) {
        for (int f = 0; f < frames; f++) {
            std::memset(touches, 0, sizeof touches);
            for (SDLKey t : tenues) touches[t] = 1;
            k.pollKeys(touches);
        }
    }
    // A press: one frame held, one frame released.
    void presse(std::initializer_list<SDLKey> tenues) {
        tiens(tenues);
        tiens({});
    }
    // Starts a game on slot 1 straight from the code, as a load does.
    void partie() {
        j.init(1);
        k.setMode(modeJeu);
    }

    std::string rep;
    Horloge horloge;
    test::DansDossier ici;
    Audio a;
    Jeu j;
    Carte c;
    Encyclopedie e;
    Keyboard k;
    Generique g;
    Uint8 touches[512];
};

}  // namespace banc

#endif
