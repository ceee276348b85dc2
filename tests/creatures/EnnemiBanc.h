// A game in a scratch folder with a fixed clock, an open floor for the zone
// asked for, and a probe into the enemies' per-type state.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "Audio.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Plateforme.h"
#include "Projectile.h"
#include "Snipe.h"
#include "Statut.h"
#include "TestSupport.h"

struct SondeEnnemi {
    static int& etat(Ennemi* e) { return e->etat; }
    static int& etat2(Ennemi* e) { return e->etat2; }
    static int& gel(Ennemi* e) { return e->gel; }
    static int& modeIA(Ennemi* e) { return e->modeIA; }
    static int& force(Ennemi* e) { return e->force; }
    static int& vitesse(Ennemi* e) { return e->vitesse; }
    static int& portee(Ennemi* e) { return e->portee; }
    static int& recul(Ennemi* e) { return e->recul; }
    static int& anim(Ennemi* e) { return e->anim; }
    static int& animMax(Ennemi* e) { return e->animMax; }
    static int& vie(Ennemi* e) { return e->vie; }
    static int& delaiAnim(Ennemi* e) { return e->delaiAnim; }
    static int dureeGel(Ennemi* e) { return e->dureeGel; }
    static int maxInvincible(Ennemi* e) { return e->maxInvincible; }
    static int typeDegat(Ennemi* e) { return e->typeDegat; }
    static int reculJoueur(Ennemi* e) { return e->reculJoueur; }
    static int vol(Ennemi* e) { return e->vol; }
    static int nage(Ennemi* e) { return e->nage; }
    static int passeMuraille(Ennemi* e) { return e->passeMuraille; }
    static int disposition(Ennemi* e) { return e->disposition; }
    static bool arme(Ennemi* e) { return e->arme; }
    static bool imagePropre(Ennemi* e) { return e->imagePropre; }
    static SDL_Surface* image(Ennemi* e) { return e->image; }
};

namespace banc {

inline std::vector<int> boite(ZoneRect* z) {
    if (!z) return {};
    SDL_Rect* r = z->getZone();
    return {r->x, r->y, r->w, r->h};
}
inline std::vector<int> boite(ZoneRect* z, int n) {
    for (int i = 0; i < n && z; i++) z = z->getSuivant();
    return boite(z);
}

class Partie {
  public:
    explicit Partie(int zone = 2, int w = 640, int h = 480)
        : dossier(test::dossierTemporaire()), ici(dossier), avecSons(lieSons()), audio(), jeu(&audio) {
        test::ecran();
        plateforme::journalMixeur(&journal);
        plateforme::horlogeFixe(1000);
        plateforme::graine(1);
        jeu.init(1);
        // Without the curse a blow never turns the hero, whose first change
        // would open a text and stop the enemies in the middle of a test.
        j()->setVrakmax(26);
        entre(zone, w, h, 300, 200);
    }
    ~Partie() {
        plateforme::journalMixeur(nullptr);
        plateforme::horlogeReelle();
    }

    // The generated sounds, so that what plays is recorded; the pictures
    // stay missing unless a test writes its own.
    static bool lieSons() {
        const std::string d = test::dossierDonnees();
        mkdir("data", 0755);
        return !d.empty() && symlink((d + "/data/sound").c_str(), "data/sound") == 0;
    }
    // How many times the sound file `nom` (without .ogg) played; -1 when sound is off.
    int sons(const std::string& nom) {
        if (!avecSons || !audio.isActif()) return -1;
        int n = 0;
        for (const std::string& l : journal) n += l.find("/" + nom + ".ogg ") != std::string::npos;
        return n;
    }

    // Loads `zone` as an open floor of w x h pixels, the hero at (hx, hy).
    void entre(int zone, int w, int h, int hx, int hy) {
        std::ostringstream s;
        s << w << ' ' << h << '\n';
        for (int c = 0; c < w / 16; c++)
            for (int r = 0; r < h / 16; r++) s << "0 0 0 0 0\n";
        s << "0\n0\n";
        test::ecritFichier(dossier + "/data/map/carte" + std::to_string(zone) + ".map", s.str());
        jeu.videListes();
        jeu.setZone(zone);
        place(hx, hy);
        jeu.getMonde()->changeZone(zone);
        jeu.videListes();   // the zone's own population would stand in the way
        jeu.setText(false);
        jeu.setTransition(false);
        jeu.setStop(false);
        jeu.scrolling();
    }

    Ennemi* ennemi(int type, int x, int y) {
        jeu.ajouteEnnemi(type, x, y);
        return dernier(jeu.getListeEnnemis());
    }
    Ennemi* piege(int type, int x, int y) {
        jeu.ajoutePiege(type, x, y);
        return dernier(jeu.getListePieges());
    }
    static Ennemi* dernier(Ennemi* e) {
        while (e->getSuivant()) e = e->getSuivant();
        return e;
    }

    // Wall code of the 8x8 cells covering the pixel box (x, y, w, h).
    void murs(int x, int y, int w, int h, int code) {
        for (int c = x / 8; c < (x + w + 7) / 8; c++)
            for (int r = y / 8; r < (y + h + 7) / 8; r++) jeu.getMonde()->setMurs(c, r, code);
    }
    void place(int x, int y) {
        j()->setX(x);
        j()->setY(y);
    }

    // One frame of 20 ms: both enemy lists walked as the game does.
    void image() {
        plateforme::avance(20);
        Jeu::ImageEnCours f(&jeu);
        jeu.getListePieges()->drawSpecial(test::ecran());
        jeu.getListeEnnemis()->draw(test::ecran());
        jeu.getListePieges()->draw(test::ecran());
    }
    // Frames until exactly one animation step of `e` has passed.
    void pas(Ennemi* e, int n = 1) {
        for (int i = 0; i < n; i++) {
            plateforme::avance(SondeEnnemi::delaiAnim(e) + 1 - 20);
            image();
        }
    }

    Joueur* j() { return jeu.getJoueur(); }
    Monde* m() { return jeu.getMonde(); }
    // Projectiles and effects of that kind in the list; 0: of any kind.
    int projectiles(int type = 0) {
        int n = 0;
        for (Projectile* q = jeu.getListeProjectiles()->getSuivant(); q; q = q->getSuivant())
            n += type == 0 || q->getType() == type;
        return n;
    }

    std::string dossier;
    test::DansDossier ici;
    bool avecSons;
    std::vector<std::string> journal;
    Audio audio;
    Jeu jeu;
};

}  // namespace banc
