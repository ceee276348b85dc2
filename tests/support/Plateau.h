// A game on an open outdoor zone in a scratch folder that borrows the
// generated pictures and sounds: fixed clock, recorded mixer, and the blows
// handed to the combat rules watched. The folder goes with the fixture.
#ifndef PLATEAU_H
#define PLATEAU_H

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Audio.h"
#include "Coups.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Plateforme.h"
#include "TestSupport.h"

namespace test {

struct Plateau {
    struct Menage {
        std::string dossier;
        ~Menage() { std::filesystem::remove_all(dossier); }
    };
    std::string dir = dossierTemporaire();
    Menage menage{dir};
    DansDossier ici{dir};
    bool pret = prepare();
    Audio audio;
    Jeu jeu{&audio};
    std::vector<std::string> journal;
    Coups coups;

    // A zone of w x h pixels, every wall cell free; the region is the zone.
    explicit Plateau(int w = 320, int h = 240) {
        ecritFichier("data/map/carte29.map", carte(320, 240));
        jeu.init(1);
        ecritFichier("data/map/carte2.map", carte(w, h));
        jeu.setZone(2);
        jeu.getMonde()->changeZone(2);
        jeu.videListes();
        plateforme::journalMixeur(&journal);
    }
    ~Plateau() {
        plateforme::journalMixeur(nullptr);
        plateforme::horlogeReelle();
    }

    static bool prepare() {
        plateforme::horlogeFixe(1000);
        const std::string donnees = dossierDonnees() + "/data/";
        std::filesystem::create_directories("data/save");
        std::filesystem::create_directories("data/map");
        bool ok = symlink((donnees + "images").c_str(), "data/images") == 0;
        return symlink((donnees + "sound").c_str(), "data/sound") == 0 && ok;
    }
    static std::string carte(int w, int h) {
        std::string m = std::to_string(w) + " " + std::to_string(h) + "\n";
        for (int i = 0; i < (w / 16) * (h / 16); i++) m += "0 0 0 0 0\n";
        return m + "0\n0\n";
    }

    Joueur* j() { return jeu.getJoueur(); }
    Monde* monde() { return jeu.getMonde(); }
    // Wall code of the 8x8 cells covering the pixel box (x, y, w, h).
    void murs(int x, int y, int w, int h, int code) {
        for (int c = x / 8; c < (x + w + 7) / 8; c++)
            for (int r = y / 8; r < (y + h + 7) / 8; r++) monde()->setMurs(c, r, code);
    }
    void place(int x, int y, Direction d = sud) {
        j()->setX(x);
        j()->setY(y);
        j()->setDirection(d);
    }
    // One frame of the game at its pace.
    void image() {
        plateforme::avance(20);
        jeu.draw(ecran());
    }
    void images(int n) {
        for (int i = 0; i < n; i++) image();
    }
    // One frame of one list only, `ms` after the previous frame.
    template <class T>
    void tour(T* (Jeu::*liste)(), int ms = 20) {
        plateforme::avance(ms);
        Jeu::ImageEnCours garde(&jeu);
        (jeu.*liste)()->draw(ecran());
    }
    template <class T>
    static T* dernier(T* tete) {
        while (tete->getSuivant()) tete = tete->getSuivant();
        return tete;
    }
    // How often the sound file was played since the fixture was made.
    int sons(const std::string& fichier) {
        return (int)std::count_if(journal.begin(), journal.end(), [&](const std::string& l) {
            return l.find("/" + fichier + " ") != std::string::npos;
        });
    }
    void oublieSons() { journal.clear(); }
};

// Whether anything but black lies in the screen rectangle.
inline bool dessine(SDL_Surface* s, int x, int y, int w, int h) {
    SDL_LockSurface(s);
    bool trouve = false;
    for (int j = std::max(0, y); j < std::min(s->h, y + h) && !trouve; j++)
        for (int i = std::max(0, x); i < std::min(s->w, x + w) && !trouve; i++)
            trouve = ((Uint16*)((Uint8*)s->pixels + j * s->pitch))[i] != 0;
    SDL_UnlockSurface(s);
    return trouve;
}
inline void efface(SDL_Surface* s) { SDL_FillRect(s, nullptr, 0); }

}  // namespace test

#endif
