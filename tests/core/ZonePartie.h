// A game in a scratch folder whose zones are small hand-made maps: each map
// starts all floor (tile 0, wall code 0) at the size asked for, and the test
// paints what it needs with the world's setters.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Plateforme.h"
#include "TestSupport.h"
#include "Texte.h"

namespace test {

class Partie {
  public:
    Partie() : dossier(dossierTemporaire()), ici(dossier), audio(), jeu(&audio) {
        ecran();
        plateforme::horlogeFixe(1000);
        jeu.init(1);
    }
    ~Partie() { plateforme::horlogeReelle(); }

    // Writes data/map/carte<zone>.map: w x h pixels of floor, every cell set to `tuile`.
    void carte(int zone, int w, int h, int tuile = 0) {
        std::ostringstream s;
        s << w << ' ' << h << '\n';
        for (int c = 0; c < w / 16; c++)
            for (int r = 0; r < h / 16; r++) s << tuile << " 0 0 0 0\n";
        s << "0\n0\n";
        ecritFichier(dossier + "/data/map/carte" + std::to_string(zone) + ".map", s.str());
    }

    // Puts the hero at (x, y) in `zone` and loads it in full, its map written first
    // unless the test wrote one.
    void entre(int zone, int x, int y) {
        jeu.videListes();
        jeu.setZone(zone);
        j()->setX(x);
        j()->setY(y);
        jeu.getMonde()->changeZone(zone);
        jeu.videListes();   // the zone's own population is left out: tests lay what they need
        jeu.setText(false);
        jeu.setTransition(false);
        jeu.scrolling();
    }

    // Runs the transition to its end; the number of frames it took.
    int deroule(int max = 200) {
        int n = 0;
        while (jeu.getTransition() && n < max) {
            jeu.getMonde()->defilTransit();
            n++;
        }
        return n;
    }

    Joueur* j() { return jeu.getJoueur(); }
    Monde* m() { return jeu.getMonde(); }
    int texte() { return jeu.getText() ? jeu.getTexte()->getId() : 0; }

    std::string dossier;
    DansDossier ici;
    Audio audio;
    Jeu jeu;
};

}  // namespace test
