// A game in a scratch working folder with a fixed clock, and a save slot
// file built byte by byte.
#ifndef PARTIEJOUEUR_H
#define PARTIEJOUEUR_H

#include <sys/stat.h>

#include <string>

#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Plateforme.h"
#include "TestSupport.h"

namespace test {

// A slot file holding a valid new game; tests change single fields.
struct Slot {
    std::string octets = std::string(Joueur::tailleSauvegarde, '\0');
    Slot() {
        const int tete[][2] = {{4, 29},  {8, 152}, {12, 72}, {16, 1},  {20, 6},
                               {24, 6},  {28, 32}, {32, 32}, {44, 30}, {48, 10},
                               {60, 1},  {99, 5}};
        for (const auto& t : tete) entier(t[0], t[1]);
        octet(93, 1);
    }
    Slot& entier(int offset, int v) {
        for (int i = 0; i < 4; i++) octets[offset + i] = (char)(((unsigned)v >> (8 * i)) & 0xff);
        return *this;
    }
    Slot& octet(int offset, int v) {
        octets[offset] = (char)v;
        return *this;
    }
    static int lit(const std::string& s, int offset) {
        unsigned u = 0;
        for (int i = 0; i < 4; i++) u |= (unsigned)(unsigned char)s[offset + i] << (8 * i);
        return (int)u;
    }
};

// Offsets of the tables in the slot file.
inline int offsetCle(int d, int j) { return 643 + 4 * (j * 14 + d); }
inline int offsetCoffre(int r, int n) { return 867 + 4 * (n * 15 + r); }
inline int offsetExplore(int d, int c, int r) { return 2967 + 4 * ((r * 20 + c) * 14 + d); }

struct PartieJoueur {
    std::string dir = dossierTemporaire();
    DansDossier ici{dir};
    bool horloge = (plateforme::horlogeFixe(1000), mkdir("data", 0755), mkdir("data/save", 0755), true);
    Audio audio;
    Jeu jeu{&audio};

    // Starts a game on slot 1, after writing its file when one is given.
    // Zone 29 is a plain 320x240 floor.
    explicit PartieJoueur(const std::string& slot = "") {
        if (!slot.empty()) ecritFichier("data/save/ryn1.dat", slot);
        ecritFichier("data/map/carte29.map", carte(320, 240));
        jeu.init(1);
    }
    ~PartieJoueur() { plateforme::horlogeReelle(); }
    Joueur* j() { return jeu.getJoueur(); }

    // One frame of the game's pace (20 ms), drawing the hero.
    void image() {
        plateforme::avance(20);
        j()->draw(ecran());
    }
    // Exactly one animation tick.
    void tique(int n = 1) {
        for (int i = 0; i < n; i++) {
            plateforme::avance(41);
            j()->draw(ecran());
        }
    }

    // An open outdoor zone (zone 2) of w x h pixels, every wall cell free;
    // the region is the whole zone.
    static std::string carte(int w, int h) {
        std::string m = std::to_string(w) + " " + std::to_string(h) + "\n";
        for (int i = 0; i < (w / 16) * (h / 16); i++) m += "0 0 0 0 0\n";
        return m + "0\n0\n";
    }
    void terrain(int w = 320, int h = 240) {
        ecritFichier("data/map/carte2.map", carte(w, h));
        jeu.setZone(2);
        jeu.getMonde()->changeZone(2);
        jeu.videListes();
    }
    // Wall code of the 8x8 cells covering the pixel box (x, y, w, h).
    void murs(int x, int y, int w, int h, int code) {
        for (int c = x / 8; c < (x + w + 7) / 8; c++)
            for (int r = y / 8; r < (y + h + 7) / 8; r++) jeu.getMonde()->setMurs(c, r, code);
    }
    void place(int x, int y, Direction d = sud) {
        j()->setX(x);
        j()->setY(y);
        j()->setDirection(d);
    }
};

}  // namespace test

#endif
