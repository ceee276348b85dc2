// A game in a scratch folder for the map screen and the monster book, with
// small one-colour pictures written before anything loads them (the text
// box loads its font when the game object is built), and the dungeon zones'
// generated maps on demand.
#ifndef CARTEIMAGES_H
#define CARTEIMAGES_H

#include <algorithm>
#include <string>
#include <vector>

#include "Audio.h"
#include "CartesGenerees.h"
#include "GeneriqueImages.h"
#include "Monde.h"
#include "Plateforme.h"
#include "level/Donjons.h"

namespace cartes {

using namespace ecrans;

const Couleur gris{128, 128, 128}, orange{248, 128, 0}, violet{128, 0, 248}, brun{128, 64, 0},
    clair{200, 200, 200};

// The pictures and the menu sound; none at all when `images` is false.
struct Decor {
    explicit Decor(bool images) {
        test::ecritFichier("data/save/.garde", "");
        if (!images) return;
        // The menu sound, so the recording mixer notes when it plays.
        test::ecritFichier("data/sound/menu3.ogg", test::litFichier(test::dossierDonnees() + "/data/sound/menu3.ogg"));
        ecritImage("data/images/carte/monde.png", 320, 240, {{0, 0, 320, 240, orange}});
        ecritImage("data/images/carte/donjon.png", 320, 240, {{0, 0, 320, 240, brun}});
        ecritImage("data/images/carte/taven.png", 14, 12, {{0, 0, 14, 12, rouge}});
        ecritImage("data/images/carte/level.png", 32, 80, {{0, 0, 32, 80, blanc}});
        ecritImage("data/images/carte/level2.png", 32, 80, {{0, 0, 32, 80, jaune}});
        ecritImage("data/images/carte/boussole.png", 10, 8, {{0, 0, 2, 2, cyan}, {2, 0, 8, 8, magenta}});
        ecritImage("data/images/texte/font.png", 160, 168, {{0, 0, 160, 168, clair}});
        ecritImage("data/images/objet/objets.png", 224, 85, {{0, 0, 224, 85, violet}});
        for (const donjons::Plan& p : donjons::plans()) {
            ecritImage(donjons::fichierPlan(p.zone, p.etage, false), p.largeur(), p.hauteur(),
                       {{0, 0, p.largeur(), p.hauteur(), vert}});
            ecritImage(donjons::fichierPlan(p.zone, p.etage, true), p.largeur(), p.hauteur(),
                       {{0, 0, p.largeur(), p.hauteur(), gris}});
        }
        // Every 16 x 16 piece of the book's sheet in a colour of its own.
        ecritImage("data/images/logos/cadres.png", 48, 112,
                   {{0, 0, 48, 48, clair}, {16, 16, 16, 16, gris}, {0, 48, 16, 16, rouge}, {32, 48, 16, 16, vert},
                    {0, 80, 16, 16, jaune}, {32, 80, 16, 16, magenta}, {16, 48, 16, 16, cyan},
                    {16, 80, 16, 16, blanc}, {0, 64, 16, 16, orange}, {32, 64, 16, 16, violet},
                    {16, 64, 16, 16, brun}});
    }
};

struct Banc {
    std::string dir = test::dossierTemporaire();
    test::DansDossier ici{dir};
    Decor decor;
    SDL_Surface* ecran = test::ecran();
    Audio audio;
    Jeu jeu{&audio};
    Carte carte{&jeu};
    Encyclopedie livre{&jeu};
    Keyboard clavier{&jeu, &carte, &livre, ecran, modeJeu};
    std::vector<std::string> journal;

    explicit Banc(bool images = true) : decor(images) {
        jeu.setKeyboard(&clavier);
        jeu.init(1);
        jeu.setStop(false);
        efface(ecran);
        plateforme::journalMixeur(&journal);
    }
    ~Banc() { plateforme::journalMixeur(nullptr); }
    Joueur* heros() { return jeu.getJoueur(); }

    // Loads a zone from its generated map with the hero at (x, y).
    void entre(int zone, int x, int y) {
        test::ecritFichier("data/map/carte" + std::to_string(zone) + ".map", carteGeneree(zone));
        jeu.setZone(zone);
        heros()->setX(x);
        heros()->setY(y);
        jeu.getMonde()->changeZone(zone);
        jeu.videListes();   // the tests choose the kinds in play
        jeu.setStop(false);
    }
    // The dungeon's map (and compass) held.
    void cles(bool carteDuDonjon, bool boussole = false) {
        const int d = jeu.getZone() - 15;
        heros()->setCle(d, cleCarte, carteDuDonjon ? 1 : 0);
        heros()->setCle(d, cleBoussole, boussole ? 1 : 0);
    }
    // Opens a screen the way the keys do, then shows one frame of it.
    void ouvre(int mode = modeCarte) {
        clavier.setMode(mode);
        carte.init();
        image();
    }
    void image() {
        efface(ecran);
        if (clavier.getMode() == modeEncyclopedie) livre.draw(ecran);
        else carte.draw(ecran);
    }
    int sons(const std::string& nom) {
        return (int)std::count_if(journal.begin(), journal.end(),
                                  [&](const std::string& l) { return l.find("/" + nom + " ") != std::string::npos; });
    }
};

}  // namespace cartes

#endif
