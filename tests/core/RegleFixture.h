// A game on the generated data tree, for the tests of the room rules: puts
// the hero anywhere, reloads zones, and reads the doorways, flags and keys.
#ifndef REGLEFIXTURE_H
#define REGLEFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "Audio.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Statut.h"
#include "TestSupport.h"
#include "level/Lieux.h"

class RegleTest : public testing::Test {
  protected:
    void SetUp() override {
        const std::string dossier = test::dossierDonnees();
        struct stat st;
        if (dossier.empty() || stat((dossier + "/data/map/carte15.map").c_str(), &st) != 0)
            GTEST_SKIP() << "no generated maps";
        test::ecran();
        ici.reset(new test::DansDossier(dossier));
        audio.reset(new Audio());
        jeu.reset(new Jeu(audio.get()));
        jeu->init(1);
        joueur = jeu->getJoueur();
        monde = jeu->getMonde();
        joueur->setAvancement(10);
    }
    void TearDown() override {
        jeu.reset();
        audio.reset();
        ici.reset();
    }

    // The hero at (x, y) facing d; the zone loaded afresh, or only the region
    // worked out again (room reset and room events, as in play).
    void va(int zone, int x, int y, bool recharge = true, Direction d = sud) {
        joueur->setX(x);
        joueur->setY(y);
        joueur->setDirection(d);
        if (recharge || jeu->getZone() != zone) {
            jeu->videListes();
            jeu->setZone(zone);
            monde->changeZone(zone);
            if (!peuple) jeu->videListes();   // the rules are tried in rooms left to them
        } else {
            monde->detRegion(zone);
        }
        jeu->setText(false);
        jeu->setTransition(false);
    }

    // Every chest-and-event flag and key back to 0.
    void oublie() {
        for (int r = 0; r < 15; r++)
            for (int n = 0; n < 35; n++) joueur->setCoffre(r, n, 0);
        for (int d = 0; d < 14; d++)
            for (int j = 0; j < 4; j++) joueur->setCle(d, j, 0);
    }
    // The flags of one row that are set.
    std::vector<int> drapeaux(int ligne) {
        std::vector<int> v;
        for (int n = 0; n < 35; n++)
            if (joueur->getCoffre(ligne, n)) v.push_back(n);
        return v;
    }

    // The middle of a doorway is free right through the wall: two wall
    // columns (kinds 0 and 4) or two wall rows (kinds 1 and 3).
    bool ouvert(const niveau::Passage& p) {
        const bool h = p.type == niveau::passagePorteH || p.type == niveau::passageFissureH;
        for (int a = 0; a < 2; a++)
            for (int b = -4; b <= 3; b++) {
                const int qx = h ? 2 * p.c + 1 + a : 2 * p.c + b, qy = h ? 2 * p.r + b : 2 * p.r + 2 + a;
                if (monde->murValue(8 * qx, 8 * qy) != 0) return false;
            }
        return true;
    }
    bool trou(const niveau::Passage& p) {
        for (int dc = 0; dc < 2; dc++)
            for (int dr = 0; dr < 2; dr++)
                if (monde->murValue(16 * (p.c + dc), 16 * (p.r + dr)) != -1) return false;
        return true;
    }
    int tuile(int x, int y) { return monde->motifValue(x, y); }

    // Enemies that stand still where they are put, counted while they overlap the region.
    void ennemis(int n, int x, int y, int type = 1) {
        for (int i = 0; i < n; i++) jeu->ajouteEnnemi(type, x + 20 * (i % 8), y + 20 * (i / 8));
    }

    // Whether a zone keeps its own population when it is loaded.
    bool peuple = false;
    std::unique_ptr<test::DansDossier> ici;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Jeu> jeu;
    Joueur* joueur = nullptr;
    Monde* monde = nullptr;
};

#endif
