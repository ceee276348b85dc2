// A game started in a scratch folder, with maps the test writes itself.
#ifndef MONDEFIXTURE_H
#define MONDEFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Audio.h"
#include "CartesGenerees.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "TestSupport.h"

class MondeTest : public testing::Test {
  protected:
    void SetUp() override {
        test::ecran();
        dossier = test::dossierTemporaire();
        dans.reset(new test::DansDossier(dossier));
        prepare();
        audio.reset(new Audio());
        jeu.reset(new Jeu(audio.get()));
        jeu->init(1);
        monde = jeu->getMonde();
        joueur = jeu->getJoueur();
    }
    void TearDown() override {
        jeu.reset();
        audio.reset();
        dans.reset();
    }
    // Files the world needs before it is built (pictures, the first map).
    virtual void prepare() {}

    void carte(int zone, const std::string& texte) {
        test::ecritFichier(dossier + "/data/map/carte" + std::to_string(zone) + ".map", texte);
    }
    void carteGeneree(int zone) { carte(zone, ::carteGeneree(zone)); }

    // Loads a zone in full with the hero at (x, y).
    void entre(int zone, int x, int y) {
        jeu->setZone(zone);
        joueur->setX(x);
        joueur->setY(y);
        monde->changeZone(zone);
    }

    std::string dossier;
    std::unique_ptr<test::DansDossier> dans;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Jeu> jeu;
    Monde* monde = nullptr;
    Joueur* joueur = nullptr;
};

#endif
