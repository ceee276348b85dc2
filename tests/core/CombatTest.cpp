// Blows on plants, pegs, fixtures and enemies, and blows on the hero, over
// small hand-made zones.
#include <gtest/gtest.h>

#include "Attaques.h"
#include "Audio.h"
#include "Cellules.h"
#include "Ennemi.h"
#include "Objet.h"
#include "Projectile.h"
#include "Snipe.h"
#include "ZonePartie.h"

namespace {

// An outdoor zone of 320 x 240 pixels of floor, the hero in its middle.
struct Champ : test::Partie {
    // The map must exist before the hero enters it. The default corner (152, 112) is written out
    // again in the damage tests, which measure his push from it, so changing it here breaks their
    // expected values.
    explicit Champ(int zone = 2, int w = 320, int h = 240, int hx = 152, int hy = 112) {
        carte(zone, w, h);
        entre(zone, hx, hy);
    }
    // Takes pixels, not tile numbers: column 3 is passed as 48. The contents come before the upper
    // tile here but after it in setValeur, so keep the order in mind when adding an argument.
    void tuile(int x, int y, int t, int contenu = 0, int air = 0) { m()->setValeur(x, y, t, air, 0, contenu); }
    // The new enemy is found by walking to the end of the list, which relies on ajouteEnnemi
    // appending. The list keeps the enemy; the pointer is only for looking at it and setting it
    // up.
    Ennemi* ennemi(int type, int x, int y) {
        jeu.ajouteEnnemi(type, x, y);
        Ennemi* e = jeu.getListeEnnemis();
        while (e->getSuivant()) e = e->getSuivant();
        return e;
    }
    // The size leaves out the head of the list: with a size of 1, the single shot is getSuivant()
    // of the head, which is how the tests below reach it.
    int projectiles() { return jeu.getListeProjectiles()->size(); }
    int objets() { return jeu.getListeObjets()->size(); }
};

// The blow covers x 32 to 63, two tile columns, with one target in each. It returns 1 whichever
// target takes it, so only the tile and the enemy's life tell who was struck.
TEST(Combat, TheFirstPointInColumnOrderTakesTheBlow) {
    struct Cas {
        int buissonX, ennemiX;
        bool coupe, blesse;
    };
    const Cas cas[] = {
        {32, 48, true, false},   // the bush's column comes first: it shields the enemy
        {48, 32, false, true},   // the enemy's column comes first: the bush stays
    };
    for (const Cas& c : cas) {
        // A fresh zone per case, since a bush cut or an enemy hurt by one case would change the
        // next.
        Champ p;
        p.tuile(c.buissonX, 32, 26);
        Ennemi* e = p.ennemi(1, c.ennemiX, 32);
        const int vie = e->getVie();
        EXPECT_EQ(p.jeu.testEpee(32, 32, 32, 16, attaqueEpee, 1, est), 1);
        // Comparing the two truth values checks both directions: the tile must be 29 when the cut
        // is expected and must not be 29 otherwise.
        EXPECT_EQ(p.m()->motifValue(c.buissonX, 32) == 29, c.coupe) << c.buissonX;
        EXPECT_EQ(e->getVie() < vie, c.blesse) << c.ennemiX;
    }
}

// The chicken at 32, the bush at 48 and the second enemy at 56 all lie within the blow, x 32 to
// 71. The two behind would be struck if a target that loses no life let the blow through.
TEST(Combat, AnImmuneEnemyStillStopsTheBlow) {
    Champ p;
    Ennemi* poule = p.ennemi(52, 32, 32);
    poule->enerve();   // an angry chicken shrugs off every kind
    p.tuile(48, 32, 26);
    Ennemi* derriere = p.ennemi(4, 56, 32);
    const int vie = poule->getVie(), vieDerriere = derriere->getVie();
    EXPECT_EQ(p.jeu.testEpee(32, 33, 40, 16, attaqueEpee, 1, est), 1);
    EXPECT_EQ(poule->getVie(), vie);
    EXPECT_EQ(p.m()->motifValue(48, 32), 26) << "the bush further right is not cut";
    EXPECT_EQ(derriere->getVie(), vieDerriere);
}

TEST(Combat, TheFinalBossTakesTheSwordOnlyFromTheFormThatFitsItsPhase) {
    struct Cas {
        bool maudit;
        int vie, resultat;
    };
    // Each form is tried on both sides of the phase change: the normal hero hits at 200 and fails
    // at 90, the cursed one the reverse.
    const Cas cas[] = {{false, 200, 1}, {true, 200, 0}, {false, 90, 0}, {true, 90, 1}};
    for (const Cas& c : cas) {
        Champ p;
        Ennemi* boss = p.ennemi(50, 100, 100);
        // The phase follows from the boss's life, so setting it is enough to choose one; no
        // earlier blows are needed.
        boss->setVie(c.vie);
        if (c.maudit) p.j()->setVrak(true);
        EXPECT_EQ(p.jeu.tueEnnemi(126, 118, attaqueEpee, 1, nord), c.resultat)
            << (c.maudit ? "cursed" : "normal") << " at " << c.vie;
        // An accepted blow leaves the boss invincible for a while, and a refused one must not, or
        // it would shield him from the right form's next blow.
        EXPECT_EQ(boss->getInvincible() != 0, c.resultat == 1);
    }
}

TEST(Combat, ACrateCrushesWhatOnlyKnocksBack) {
    struct Cas {
        int type, invincible;
        bool blesse;
    };
    // The final boss is only knocked back by a first sword.
    const Cas cas[] = {{attaqueEcrase, 3, true}, {attaqueEcrase, 0, true}, {attaqueEpee, 0, false}};
    // The force is 999 in all three cases, so the outcome depends on the kind alone. The sword
    // returns 1 yet takes no life, while the crate hurts even with 3 ticks of invincibility left.
    for (const Cas& c : cas) {
        Champ p;
        Ennemi* boss = p.ennemi(50, 100, 100);
        boss->setInvincible(c.invincible);
        EXPECT_EQ(p.jeu.tueEnnemi(110, 110, c.type, 999, nord), 1);
        EXPECT_EQ(boss->getVie() < 200, c.blesse) << "kind " << c.type << " invincible " << c.invincible;
    }
}

TEST(Combat, OnlyBladesFireIceAndBlastsCutPlants) {
    const struct {
        int type;
        bool coupe;
    } cas[] = {{attaqueEpee, true},       {attaqueSpin, true},  {attaqueFleche, false}, {attaqueGrappin, false},
               {attaqueFeu, true},        {attaqueGlace, true}, {attaqueTir, false},    {attaqueExplosion, true},
               {attaqueMarteau, false},   {attaqueEcrase, false}, {attaqueMortelle, false}};
    // The result of testEpee is not looked at: the tile alone says whether the kind cuts. A new
    // kind of blow needs its own row in the table, as nothing here lists them by itself.
    for (const auto& c : cas) {
        Champ p;
        p.tuile(64, 64, 26);
        p.jeu.testEpee(64, 64, 16, 16, c.type, 1, nord);
        EXPECT_EQ(p.m()->motifValue(64, 64) == 29, c.coupe) << "kind " << c.type;
    }
}

TEST(Combat, EachPlantBecomesItsCutTileAndScattersItsPieces) {
    const struct {
        int avant, contenu, apres, mur, contenuApres, piece;
    } cas[] = {
        {26, 0, 29, 0, 0, projBuisson},
        {26, 7, 29, 0, 0, projBuisson},
        {26, -1, 25, -1, -1, projBuisson},   // a bush over a hole leaves the hole
        {385, 0, 386, 0, 0, projBuisson + 1},
        {48, 0, 49, 0, 0, projBuisson + 2},
    };
    for (const auto& c : cas) {
        Champ p;
        // The upper tile is given the arbitrary value 77 so that a cut which rewrote the whole
        // cell, and not just its lower tile, would show.
        p.tuile(64, 64, c.avant, c.contenu, 77);
        // The point is in pixels and may fall anywhere in the plant: (70, 75) lies in the tile
        // covering 64 to 79 both ways, so the cell changed is the one at (64, 64).
        EXPECT_EQ(p.jeu.coupeBuisson(70, 75, attaqueEpee), 1);
        EXPECT_EQ(p.m()->motifValue(64, 64), c.apres);
        EXPECT_EQ(p.m()->motifAirValue(64, 64), 77) << "the upper tile stays";
        EXPECT_EQ(p.m()->murValue(64, 64), c.mur);
        // Walls are kept in cells of 8 pixels, four to a tile. (64, 64) and (72, 72) are opposite
        // quarters, so a wall set on just the first quarter would be noticed.
        EXPECT_EQ(p.m()->murValue(72, 72), c.mur);
        // Ordinary contents such as 7 are used up by the cut, but -1 marks the hole and has to
        // survive it together with its wall of -1.
        EXPECT_EQ(p.m()->contenuValue(64, 64), c.contenuApres);
        ASSERT_EQ(p.projectiles(), 1);
        Projectile* q = p.jeu.getListeProjectiles()->getSuivant();
        EXPECT_EQ(q->getType(), c.piece);
    }
    // On a floor without plants the cut returns 0, which lets a caller go on looking for another
    // target.
    Champ p;
    EXPECT_EQ(p.jeu.coupeBuisson(64, 64, attaqueEpee), 0) << "plain floor";
}

TEST(Combat, TheHammerFlattensPegsAndTheSwordDoesNot) {
    // Raised tile, then flattened tile. The step is not constant: three pairs go up by one, but
    // 2311 goes down to 2310, so the flat tile cannot be had by adding 1.
    const int piquets[][2] = {{126, 127}, {393, 394}, {987, 988}, {2311, 2310}};
    for (const auto& q : piquets) {
        EXPECT_TRUE(Jeu::estPiquet(q[0])) << q[0];
        EXPECT_FALSE(Jeu::estPiquet(q[1])) << q[1];
        Champ p;
        p.tuile(96, 96, q[0]);
        // setMurs counts in cells of 8 pixels: 96 / 8 = 12. The wall is put up by hand so that the
        // last check proves the hammer took it down.
        p.m()->setMurs(12, 12, 1);
        // The sword goes first, on the same peg: it must return 0 and leave the tile raised,
        // otherwise the hammer would have nothing left to flatten.
        EXPECT_EQ(p.jeu.testEpee(96, 96, 16, 16, attaqueEpee, 1, nord), 0);
        EXPECT_EQ(p.m()->motifValue(96, 96), q[0]);
        EXPECT_EQ(p.jeu.testEpee(96, 96, 16, 16, attaqueMarteau, 3, nord), 1);
        EXPECT_EQ(p.m()->motifValue(96, 96), q[1]);
        EXPECT_EQ(p.m()->murValue(96, 96), 0);
    }
}

// Seeds whose first draw falls on each outcome of a plant's loot.
unsigned graine(int n, int voulu) {
    // Starts at 1 so that 0 is free to mean that no seed was found; the caller checks for it.
    for (unsigned s = 1; s < 100000; s++) {
        // Reseeding at each try makes the draw tested the first one after the seed. Without it the
        // result would depend on all the earlier tries, and the seed returned could not reproduce
        // it.
        plateforme::graine(s);
        if (plateforme::tirage(n) == voulu) return s;
    }
    return 0;
}

TEST(Combat, APlantDropsOnlyWhatTheHeroCanUseNow) {
    struct Cas {
        int tirage;
        // A plain function pointer, so the lambdas in the table cannot capture anything; whatever
        // they change must be reached through the hero.
        void (*prepare)(Joueur*);
        int objet;   // 0: nothing
    };
    const Cas cas[] = {
        {0, [](Joueur*) {}, 0},
        {1, [](Joueur*) {}, 1},
        {1, [](Joueur* j) { j->setRubis(j->getRubisMax()); }, 0},
        {2, [](Joueur* j) { j->setVie(j->getVieMax() - 1); }, 4},
        {2, [](Joueur*) {}, 0},   // life full
        {3, [](Joueur* j) { j->trouveObjet(invArc, 2); }, 5},
        {3, [](Joueur*) {}, 0},   // no bow, whatever the arrows
        {4, [](Joueur* j) { j->trouveObjet(invBombes, 1); }, 6},
        {4, [](Joueur* j) { j->trouveObjet(invBombes, 1), j->setBombe(j->getBombeMax()); }, 0},
        {5, [](Joueur* j) { j->trouveObjet(invLanterne, 1), j->setMagie(0); }, 7},
        {5, [](Joueur* j) { j->setMagie(0); }, 0},   // no lantern
        {6, [](Joueur* j) { j->setVie(1), j->setMagie(0); }, 0},
    };
    for (const Cas& c : cas) {
        Champ p;
        c.prepare(p.j());
        p.tuile(64, 80, 26);
        // The draw is among 15 values, and the table covers 0 to 6. For c.tirage = 3 this gives
        // the smallest seed whose first draw among 15 is 3.
        const unsigned s = graine(15, c.tirage);
        ASSERT_NE(s, 0u);
        // The search has already used up one draw, so the seed is set again. The loot has to be
        // the first draw coupeBuisson makes: a draw added before it would shift every expected
        // object.
        plateforme::graine(s);
        p.jeu.coupeBuisson(70, 90, attaqueEpee);
        if (!c.objet) {
            EXPECT_EQ(p.objets(), 0) << "draw " << c.tirage;
            continue;
        }
        ASSERT_EQ(p.objets(), 1) << "draw " << c.tirage;
        Objet* o = p.jeu.getListeObjets()->getSuivant();
        EXPECT_EQ(o->getType(), c.objet);
        // The object appears at the corner of the tile, not at the point struck: (70, 90) falls in
        // the tile at (64, 80).
        EXPECT_EQ(o->getX(), 64);
        EXPECT_EQ(o->getY(), 80);
    }
}

TEST(Combat, TheFirstMelodyBreaksTheFixtureOfZone14Only) {
    struct Cas {
        int zone;
        int colonne, camera;   // the fixture's left column; the view's left edge
        bool casse;
    };
    const Cas cas[] = {
        {14, 3, 0, true},
        {14, 9, 160, true},   // the view's edge cuts the fixture: its left half is off-screen
        {2, 3, 0, false},     // the same tiles elsewhere are a sign
    };
    for (const Cas& c : cas) {
        // The zone is 640 wide so that the view starting at 160, which ends at 479, still fits
        // inside it.
        Champ p(c.zone, 640, 240);
        p.tuile(16 * c.colonne, 64, 160);
        // For column 9 the halves sit at x 144 and 160. With the view starting at 160 only the
        // right half is touched, yet the left one must change too.
        p.tuile(16 * c.colonne + 16, 64, 161);
        EXPECT_EQ(p.jeu.testEpee(c.camera, 0, 320, 240, attaqueMelodie1, 999, nord), c.casse ? 1 : 0);
        EXPECT_EQ(p.m()->motifValue(16 * c.colonne, 64) != 160, c.casse) << c.colonne;
        // Breaking the fixture also sets flag 10 of row 14, and the same tiles in zone 2 must
        // leave that flag alone.
        EXPECT_EQ(p.j()->getCoffre(14, 10), c.casse ? 1 : 0);
    }
}

TEST(Combat, TheSecondMelodyWorksOnlyInTheMaskRoomOfZone26) {
    struct Cas {
        int zone, masque, x, y, resultat;
    };
    // The room is recognised by the exact corner of the view: one pixel lower, 481, is refused.
    // The mask must be at 1; neither 0 nor 2 will do.
    const Cas cas[] = {
        {26, 1, 4800, 480, 1},
        {26, 1, 4800, 481, 0},
        {26, 2, 4800, 480, 0},
        {26, 0, 4800, 480, 0},
        {25, 1, 4800, 480, 0},
    };
    for (const Cas& c : cas) {
        Champ p;
        p.jeu.setZone(c.zone);
        p.j()->trouveObjet(invMasque, c.masque);
        p.ennemi(1, 4900, 560);   // alive afterwards: no capture, so no fanfare
        EXPECT_EQ(p.jeu.testEpee(c.x, c.y, 320, 240, attaqueMelodie2, 999, nord), c.resultat);
        EXPECT_NE(p.audio.getSpecial(), specialEpee);
    }
}

TEST(Combat, AKillRecordsTheKindAndLeavesSmoke) {
    Champ p;
    Ennemi* e = p.ennemi(3, 100, 100);
    // A hit makes the enemy invincible, so that is cleared before each blow. The limit of 20 keeps
    // the test from hanging if the blows stop hurting.
    for (int i = 0; i < 20 && e->getVie() > 0; i++) {
        e->setInvincible(0);
        p.jeu.tueEnnemi(108, 108, attaqueEpee, 99, sud);
    }
    // The enemy is still read after its death: tueEnnemi leaves it in the list with a life of 0,
    // and the refused blow further down depends on that as well.
    ASSERT_EQ(e->getVie(), 0);
    EXPECT_EQ(p.j()->getEnnemi(3), 1);
    bool fumee = false;
    // The whole list is searched, because the smoke need not be the first projectile or the only
    // one.
    for (Projectile* q = p.jeu.getListeProjectiles()->getSuivant(); q; q = q->getSuivant())
        fumee |= q->getType() == projExplo;
    EXPECT_TRUE(fumee);
    EXPECT_EQ(p.jeu.tueEnnemi(108, 108, attaqueEpee, 1, sud), 0) << "the dead take no blows";
    EXPECT_EQ(p.jeu.tueEnnemi(130, 130, attaqueEpee, 1, sud), 0) << "outside every box";
}

TEST(Combat, TheOrbNeverRaisesABlockOverTheHero) {
    const cellules::Blocs* b = cellules::blocs(7);
    ASSERT_TRUE(b && !b->b.empty());
    const cellules::Cellule k = b->b[1];
    struct Cas {
        int heroX, heroY;
        bool permute;
    };
    const Cas cas[] = {
        {16 * k.c, 16 * k.r - 8, false},   // standing on a lowered block: the swap is undone
        {16 * k.c + 64, 16 * k.r - 8, true},
    };
    for (const Cas& c : cas) {
        Champ p(7, 320, 960, c.heroX, c.heroY);
        // The zone made here is bare floor, so the blocks of zone 7 are laid by hand, all lowered
        // as 1346. A swap turns them into 1348.
        for (const cellules::Cellule& q : b->b) p.m()->setValeur(16 * q.c, 16 * q.r, 1346, 0);
        Ennemi* orbe = p.ennemi(20, 16 * k.c + 128, 16 * k.r);
        p.jeu.tueEnnemi(16 * k.c + 130, 16 * k.r + 2, attaqueEpee, 1, nord);
        // In the first case the block under the hero must read 1346 again, while the orb still
        // counts as struck: undoing the swap does not undo the hit.
        EXPECT_EQ(p.m()->motifValue(16 * k.c, 16 * k.r), c.permute ? 1348 : 1346);
        EXPECT_EQ(orbe->getInvincible(), 1) << "hit all the same";
        EXPECT_GT(orbe->getVie(), 0);
    }
}

TEST(Combat, ABladeSendsBackAShotAroundItsCentre) {
    struct Cas {
        int epee, px, py;
        bool renvoye;
    };
    const Cas cas[] = {
        {2, 93, 93, true},     // a 16 x 16 shot centred on (100, 100) covers 92..107
        {2, 107, 107, true},
        {2, 108, 100, false},
        {2, 100, 91, false},
        {1, 100, 100, false},  // a first sword cannot send anything back
    };
    for (const Cas& c : cas) {
        Champ p;
        p.j()->setEpee(c.epee);
        p.jeu.ajouteSnipe(snipeBoule, 100, 100, 1, 0);
        Snipe* s = p.jeu.getListeSnipes()->getSuivant();
        // A box of one pixel makes testEpee probe a single point, so the edges can be told apart:
        // 107 still touches the shot and 108 does not.
        EXPECT_EQ(p.jeu.testEpee(c.px, c.py, 1, 1, attaqueEpee, 1, ouest), c.renvoye ? 1 : 0) << c.px << "," << c.py;
        EXPECT_EQ(s->getRenvoye(), c.renvoye);
        // The shot remembers that it was sent back, and a second try on the same point returns 0.
        if (c.renvoye) {
            EXPECT_EQ(p.jeu.renvoieProj(c.px, c.py, est), 0) << "only once";
        }
    }
}

// ---- blows on the hero ------------------------------------------------------

TEST(Degats, DamageByDefenceAndKind) {
    struct Cas {
        int bouclier, type, force, vie, apres;
    };
    const Cas cas[] = {
        {0, attaqueEnnemi, 2, 6, 2},        // defence 0: doubled
        {1, attaqueEnnemi, 2, 6, 4},        // defence 1
        {3, attaqueEnnemi, 2, 6, 5},        // defence 3: 2 / 3 is 0, at least 1
        {3, attaqueEnnemi, 0, 6, 6},        // no force, no loss
        {0, attaqueMoitie, 1, 2, 1},        // (2 + 1) / 2
        {0, attaqueMoitie, 1, 1, 0},
        {0, attaqueVieUn, 1, 2, 1},
        {0, attaqueVieUn, 1, 1, 0},         // life - 1 is 0, but at least 1 is taken
        {0, attaqueMortelle, 1, 6, 0},
    };
    for (const Cas& c : cas) {
        Champ p;
        // The shield alone sets the defence here: 0 doubles a force of 2 to 4, 1 leaves it at 2,
        // and 3 brings it down to the minimum of 1.
        p.j()->setBouclier(c.bouclier);
        p.j()->setVie(c.vie);
        // The answer is 1 even for the blow without force: it tells that the hero was touched, not
        // that he lost life. The last argument, 0, keeps him from being pushed.
        EXPECT_EQ(p.jeu.testDegat(150, 118, 8, 8, c.type, c.force, sud, 0), 1);
        EXPECT_EQ(p.j()->getVie(), c.apres) << "shield " << c.bouclier << " kind " << c.type;
    }
}

TEST(Degats, ABlastPushesAwayFromItsCentre) {
    struct Cas {
        int bx, by;   // the blast's box, 16 x 16, against the hero at (152, 112)
        int dx, dy;   // the sign of his move
    };
    // The centres of the blasts are (168, 128), (152, 128), (160, 113) and (160, 134). Each
    // differs from (160, 128) along one axis only, so the expected push has a single direction.
    const Cas cas[] = {
        {160, 120, -1, 0},   // level with him, to his right: pushed left
        {144, 120, 1, 0},    // to his left: pushed right
        {152, 105, 0, 1},    // straight above: pushed down
        {152, 126, 0, -1},   // below: pushed up
    };
    for (const Cas& c : cas) {
        Champ p;
        // The direction passed is nord in all four cases, yet the hero moves four different ways:
        // for a blast the position decides and the argument does not.
        p.jeu.testDegat(c.bx, c.by, 16, 16, attaqueExplosion, 1, nord, 8);
        const int mx = p.j()->getX() - 152, my = p.j()->getY() - 112;
        EXPECT_EQ((mx > 0) - (mx < 0), c.dx) << c.bx << "," << c.by;
        EXPECT_EQ((my > 0) - (my < 0), c.dy) << c.bx << "," << c.by;
        // The move adds up to exactly 8, the distance asked for, so the push is neither shortened
        // nor added to on the other axis.
        EXPECT_EQ(std::abs(mx) + std::abs(my), 8);
    }
}

TEST(Degats, SpecialKindsFreezeTransformOrSendBackWithoutAPush) {
    struct Cas {
        int type;
        bool gele, lapin, transition;
    };
    const Cas cas[] = {
        {attaqueEnnemi, false, false, false},
        {attaqueGlace, true, false, false},
        {attaqueLapin, false, true, false},
        {attaqueRetour, false, false, true},
    };
    for (const Cas& c : cas) {
        Champ p;
        // All the kinds ask for a push of 8 to the east. The plain blow is the control, going from
        // 152 to 160; the others must leave the hero at 152.
        p.jeu.testDegat(150, 118, 8, 8, c.type, 1, est, 8);
        EXPECT_EQ(p.j()->getGel() > 0, c.gele) << c.type;
        EXPECT_EQ(p.j()->isLapin(), c.lapin) << c.type;
        EXPECT_EQ(p.jeu.getTransition(), c.transition) << c.type;
        EXPECT_EQ(p.j()->getX(), c.type == attaqueEnnemi ? 160 : 152) << "pushed only by plain blows";
    }
}

// The order of the calls matters: the two misses must leave the hero open to the third blow, and
// it is that hit which makes the fourth one fail.
TEST(Degats, NoHitOnAnInvincibleHeroOrBesideHisBody) {
    Champ p;
    EXPECT_EQ(p.jeu.testDegat(0, 0, 16, 16, attaqueEnnemi, 1, sud, 0), 0) << "far away";
    EXPECT_EQ(p.jeu.testDegat(152, 100, 16, 20, attaqueEnnemi, 1, sud, 0), 0) << "above his base box";
    EXPECT_EQ(p.jeu.testDegat(152, 112, 16, 21, attaqueEnnemi, 1, sud, 0), 1) << "one row into it";
    EXPECT_EQ(p.jeu.testDegat(152, 112, 16, 21, attaqueEnnemi, 1, sud, 0), 0) << "now invincible";

    // A second hero is needed because the first is now invincible, and every later blow on him
    // would miss for that reason.
    Champ nage;
    nage.j()->setTypeAnim(animNage);
    // The miss comes before the hit for the same reason. A box starting at 132 passes below the
    // swimmer and one starting at 131 touches him, so 131 is his last row.
    EXPECT_EQ(nage.jeu.testDegat(152, 132, 16, 8, attaqueEnnemi, 1, sud, 0), 0) << "a swimmer's body is shorter";
    EXPECT_EQ(nage.jeu.testDegat(152, 131, 16, 8, attaqueEnnemi, 1, sud, 0), 1);
}

}  // namespace
