#include <gtest/gtest.h>

#include "Attaques.h"
#include "Caisse.h"
#include "Parcours.h"
#include "Plateau.h"
#include "Projectile.h"

using test::Coup;
using test::Plateau;

namespace {
// A 640x480 field, the camera at its corner, the hero out of the way.
struct Champ : Plateau {
    Champ() : Plateau(640, 480) {
        place(300, 400);
        jeu.setPhg(0, 0);
    }
    Projectile* tire(int type, Direction d, int x, int y, int v) {
        jeu.ajouteProjectile(type, d, x, y, v);
        return dernier(jeu.getListeProjectiles());
    }
    void frame(int ms = 20) { tour(&Jeu::getListeProjectiles, ms); }
    void frames(int n, int ms = 20) {
        for (int i = 0; i < n; i++) frame(ms);
    }
    int taille() { return jeu.getListeProjectiles()->size(); }
    // The blows of one attack kind.
    int nb(int type) {
        int n = 0;
        for (const Coup& c : coups.epee) n += c.type == type;
        return n;
    }
};
}  // namespace

// An arrow flies 8 pixels a frame, survives its animation steps, sticks at
// the first wall at ground level, shows its stuck rows for five steps and
// ends. Stuck, it still strikes at its tip, and ends when that hits.
TEST(Projectile, ArrowSticksInTheFirstWallThenEnds) {
    Champ c;
    c.murs(200, 200, 8, 16, 1);
    Projectile* f = c.tire(projFleche, est, 100, 200, 8);
    c.frames(12);
    EXPECT_EQ(f->getVie(), 1) << "a step of the clock passed in flight";
    EXPECT_EQ(f->getX(), 188) << "its probe 12 pixels ahead reached the wall";
    std::vector<int> rangs;
    for (int i = 0; i < 5; i++) {
        c.frame(121);
        rangs.push_back(f->getAnim());
    }
    EXPECT_EQ(rangs, (std::vector<int>{2, 3, 4, 5, 0}));
    EXPECT_EQ(f->getVie(), 0);

    Champ d;
    d.murs(200, 200, 8, 16, 1);
    Projectile* g = d.tire(projFlecheArg, est, 100, 200, 8);
    d.frames(13);
    ASSERT_EQ(g->getVie(), 1);
    ASSERT_EQ(g->getX(), 188);
    d.coups.reponseEpee = [](const Coup& k) { return k.tient(199, 207) && k.force == 5 ? 1 : 0; };
    d.frame();
    EXPECT_EQ(g->getVie(), 0) << "a stuck arrow strikes 8 times a frame";
}

// Its tip at the struck point, the arrow ends at once and is not drawn.
TEST(Projectile, ArrowThatStrikesEndsUndrawn) {
    Champ c;
    c.coups.reponseEpee = [](const Coup& k) { return k.tient(150, 207) ? 1 : 0; };
    Projectile* f = c.tire(projFleche, est, 100, 200, 8);
    c.frames(4);
    test::efface(test::ecran());
    c.frame();
    EXPECT_EQ(f->getVie(), 0);
    EXPECT_EQ(f->getX(), 139);
    EXPECT_FALSE(test::dessine(test::ecran(), 120, 190, 60, 40));
    const Coup& k = c.coups.epee.back();
    EXPECT_EQ(k.w * k.h, 1);
    EXPECT_EQ(k.type, attaqueFleche);
    EXPECT_EQ(k.force, 2);
}

// Raised by a ledge it flies over walls and strikes nothing; a ledge that
// takes it below ground stops it as a wall would.
TEST(Projectile, LedgesRaiseAndLowerTheFlight) {
    Champ c;
    c.murs(144, 200, 8, 16, 5);  // rises going east
    c.murs(200, 200, 8, 16, 1);
    Projectile* f = c.tire(projFleche, est, 100, 200, 8);
    c.frames(20);
    EXPECT_EQ(f->getHauteur(), 8) << "one level per step over the ledge";
    EXPECT_GT(f->getX(), 200) << "over the wall";
    int avant = (int)c.coups.epee.size();
    c.frames(5);
    EXPECT_EQ((int)c.coups.epee.size(), avant) << "no strike above ground";

    Champ d;
    d.murs(144, 200, 8, 16, 6);  // drops going east
    Projectile* g = d.tire(projFleche, est, 100, 200, 8);
    d.frames(10);
    EXPECT_EQ(g->getHauteur(), -1);
    EXPECT_EQ(g->getX(), 132);
    EXPECT_GT(g->getAnim(), 0) << "stuck";
}

// The level follows the launch direction: a hook raised by a ledge going out
// is raised again by it on the way back, in each of the four directions.
TEST(Projectile, HookCountsLedgesByItsLaunchDirectionBothWays) {
    struct Cas {
        Direction d;
        int x, y;           // where it is launched
        int lx, ly, lw, lh;  // the ledge, 8 pixels deep along the flight
        int code;           // a code that raises it going that way
    } cas[] = {
        {est, 100, 200, 160, 184, 8, 48, 5},
        {ouest, 400, 200, 320, 184, 8, 48, 6},
        {nord, 200, 400, 184, 320, 48, 8, 4},
        {sud, 300, 60, 280, 144, 48, 8, 3},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.d);
        Champ c;
        c.murs(k.lx, k.ly, k.lw, k.lh, k.code);
        Projectile* h = c.tire(projGrappin, k.d, k.x, k.y, 8);
        int auBout = -99;
        for (int f = 0; f < 100 && h->getVie(); f++) {
            c.frame();
            if (h->getSens() == 2 && auBout == -99) auBout = h->getHauteur();
        }
        EXPECT_EQ(auBout, 8) << "raised one level per step over the ledge going out";
        EXPECT_EQ(h->getVie(), 0) << "came back";
        EXPECT_EQ(h->getHauteur(), 16) << "and raised again over it coming back";
    }
}

TEST(Projectile, RegionEdgeEndsTheFlight) {
    Champ c;
    Projectile* f = c.tire(projMagieGlace, ouest, 40, 200, 8);
    c.frames(10);
    EXPECT_EQ(f->getVie(), 0);
    EXPECT_EQ(f->getX(), 1) << "the box stays strictly inside";
}

// The hook goes out 208 steps (or until a strike or a wall), comes back and
// ends, and the hero stands again.
TEST(Projectile, HookTurnsBackAndEnds) {
    struct Cas {
        const char* nom;
        int mur;       // x of a wall, 0 for none
        int frappe;    // x of the struck tip, 0 for none
        int loin;      // farthest tip going out
    } cas[] = {{"range", 0, 0, 302 + 208 + 3}, {"wall", 400, 0, 399}, {"strike", 0, 350, 350}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Champ c;
        c.place(300, 240, est);
        if (k.mur) c.murs(k.mur, 240, 8, 32, 1);
        if (k.frappe) c.coups.reponseEpee = [&](const Coup& b) { return b.tient(k.frappe, 256) ? 1 : 0; };
        c.j()->setTypeAnim(animGrappin);
        Projectile* h = c.jeu.getListeProjectiles()->getSuivant();
        ASSERT_TRUE(h && h->getType() == projGrappin);
        int frames = 0;
        while (h->getVie() && frames < 200) {
            c.frame();
            frames++;
        }
        int loin = 0;
        for (const Coup& b : c.coups.epee) loin = std::max(loin, b.x);
        EXPECT_EQ(loin, k.loin);
        EXPECT_EQ(c.nb(attaqueGrappin), (int)c.coups.epee.size()) << "it strikes only going out";
        EXPECT_EQ(h->getVie(), 0);
        EXPECT_EQ(c.j()->getTypeAnim(), animImmo);
    }
}

// Hurt or falling, the hero keeps his state and the hook ends; any other
// state he is in when the hook comes back stays too.
TEST(Projectile, HookEndLeavesOtherStatesAlone) {
    for (int etat : {animTouche, animChute, animNoyade}) {
        SCOPED_TRACE(etat);
        Champ c;
        c.place(300, 240, est);
        c.j()->setTypeAnim(animGrappin);
        Projectile* h = c.jeu.getListeProjectiles()->getSuivant();
        c.frames(3);
        c.j()->setTypeAnim(etat);
        c.frames(60);
        EXPECT_EQ(h->getVie(), 0);
        EXPECT_EQ(c.j()->getTypeAnim(), etat);
    }
}

// Caught on a post, the hero is put next to it; that place and the way back
// blocked, he is stepped back 2 pixels at a time and stops where he stood,
// whatever lies behind him and whether the distance is even or odd.
TEST(Projectile, HookCatchBringsTheHeroNoFurtherBackThanHisPlace) {
    for (int depart : {300, 301, 384}) {
        SCOPED_TRACE(depart);
        Champ c;
        c.murs(400, 240, 8, 32, 11);
        c.place(depart, 240, est);
        const bool bloque = depart != 384;
        if (bloque) {
            for (int x = depart + 16; x < 400; x += 16) c.jeu.ajouteCaisse(1, x, 248);
            c.jeu.ajouteCaisse(1, depart - 16, 248);
            c.jeu.ajouteCaisse(1, depart - 32, 248);
        }
        c.j()->setTypeAnim(animGrappin);
        Projectile* h = c.jeu.getListeProjectiles()->getSuivant();
        c.frames(20);
        EXPECT_EQ(h->getVie(), 0);
        EXPECT_EQ(c.j()->getX(), bloque ? depart : 384);
        EXPECT_EQ(c.j()->getY(), 240);
        EXPECT_EQ(c.j()->getTypeAnim(), animImmo);
    }
}

// A thrown object flies 64 steps (56 launched north); at its range it
// splashes into deep water, falls into a hole or breaks; a wall on the way
// breaks it even over water.
TEST(Projectile, ThrownObjectLandsByWhatLiesUnderIt) {
    struct Cas {
        const char* nom;
        Direction d;
        int sol, mur;
        int fin;  // 0 broken, 1 splash, 2 fallen
        int x, y;
    } cas[] = {
        {"firm ground", est, 0, 0, 0, 164, 200},  {"water", est, 12, 0, 1, 164, 200},
        {"hole", est, -1, 0, 2, 164, 200},        {"wall before the water", est, 12, 136, 0, 124, 200},
        {"north", nord, 0, 0, 0, 100, 144},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Champ c;
        if (k.sol) c.murs(k.d == nord ? 100 : 164, k.d == nord ? 144 : 200, 16, 16, k.sol);
        if (k.mur) c.murs(k.mur, 200, 8, 16, 1);
        Projectile* o = c.tire(projObjet, k.d, 100, 200, 8);
        c.frames(9);
        EXPECT_EQ(o->getX(), k.x);
        EXPECT_EQ(o->getY(), k.y);
        EXPECT_EQ(o->getVie(), k.fin == 0 ? 1 : 0);
        EXPECT_EQ(c.sons("casse.ogg"), k.fin == 0 ? 1 : 0);
        EXPECT_EQ(c.sons("tombe.ogg"), k.fin == 2 ? 1 : 0);
        Projectile* s = o->getSuivant();
        if (k.fin == 1) {
            ASSERT_TRUE(s);
            EXPECT_EQ(s->getType(), projPlouf);
        }
    }
}

// Put down, an object breaks where it lies with one sound, its pieces
// strike for the four steps of the break, growing, and it ends.
TEST(Projectile, ObjectPutDownBreaksAtOnce) {
    Champ c;
    Projectile* o = c.tire(projObjet + 2, sud, 100, 100, 0);
    EXPECT_EQ(c.sons("casse.ogg"), 1);
    EXPECT_EQ(o->getAnim(), 1);
    std::vector<int> xs;
    for (int i = 0; i < 4; i++) {
        c.frame(121);
        xs.push_back(o->getX());
    }
    EXPECT_EQ(xs, (std::vector<int>{96, 92, 92, 92}));
    EXPECT_EQ(o->getVie(), 0);
    EXPECT_EQ(c.sons("casse.ogg"), 1);
    EXPECT_EQ(c.nb(attaqueLance), 4);
    EXPECT_EQ(c.coups.epee[3].w, 32);
    EXPECT_EQ(c.coups.epee[3].force, 2);
}

// A fire shot at a wall becomes fire on the spot, which burns for six
// steps, striking every frame, also while play is stopped.
TEST(Projectile, FireShotBecomesFireThatBurnsSixSteps) {
    Champ c;
    c.murs(160, 200, 8, 17, 1);
    Projectile* f = c.tire(projMagieFeu, est, 140, 200, 8);
    c.frame();
    EXPECT_EQ(f->getType(), projFeu);
    EXPECT_EQ(f->getVitesse(), 0);
    EXPECT_EQ(c.sons("burn.ogg"), 1);
    c.coups.epee.clear();
    c.jeu.setStop(true);
    c.frames(10, 121);
    EXPECT_EQ(c.nb(attaqueFeu), 10);
    EXPECT_EQ(f->getVie(), 1) << "its clock waits";
    c.jeu.setStop(false);
    int pas = 0;
    while (f->getVie() && pas < 20) {
        c.frame(121);
        pas++;
    }
    EXPECT_EQ(pas, 6);
    EXPECT_EQ(c.coups.epee.back().force, 1);
}

// The fuse lasts 30 steps; the blast is 32x32 around the bomb, hits what
// lies there and the hero, pushing him 16 pixels, and ends at the next step.
TEST(Projectile, BombBlast) {
    Champ c;
    Projectile* b = c.tire(projBombe, sud, 200, 200, 0);
    c.frames(29, 121);
    EXPECT_TRUE(c.coups.epee.empty()) << "the fuse strikes nothing";
    c.frame(121);
    EXPECT_EQ(c.sons("bomb.ogg"), 1);
    EXPECT_EQ(b->getX(), 192);
    c.frame();
    ASSERT_FALSE(c.coups.epee.empty());
    const Coup& e = c.coups.epee.back();
    EXPECT_EQ((std::vector<int>{e.x, e.y, e.w, e.h, e.type, e.force}),
              (std::vector<int>{192, 192, 32, 32, attaqueExplosion, 5}));
    ASSERT_FALSE(c.coups.degat.empty());
    const Coup& d = c.coups.degat.back();
    EXPECT_EQ((std::vector<int>{d.x, d.y, d.w, d.h, d.type, d.force, d.recul}),
              (std::vector<int>{192, 192, 32, 32, attaqueExplosion, 5, 16}));
    c.frame(121);
    EXPECT_EQ(b->getVie(), 0);
}

// [ended, ended, burning]: the walk takes out one ended projectile a frame
// and draws neither of them.
TEST(Projectile, WalkRemovesOneEndedProjectilePerFrame) {
    Champ c;
    c.murs(120, 100, 8, 40, 1);
    c.tire(projMagieGlace, est, 100, 100, 8);
    c.tire(projMagieGlace, est, 100, 120, 8);
    c.tire(projFeu, sud, 200, 100, 0);
    std::vector<int> tailles;
    for (int i = 0; i < 3; i++) {
        test::efface(test::ecran());
        c.frame();
        tailles.push_back(c.taille());
        EXPECT_FALSE(test::dessine(test::ecran(), 90, 90, 40, 60));
        EXPECT_TRUE(test::dessine(test::ecran(), 200, 100, 16, 16));
    }
    EXPECT_EQ(tailles, (std::vector<int>{3, 2, 1}));
}

// The ice block around the frozen hero breaks up once he thaws.
TEST(Projectile, IceBlockBreaksWhenTheHeroThaws) {
    Champ c;
    c.j()->geler();
    Projectile* g = c.tire(projGel, sud, 287, 394, 0);
    c.frames(5, 121);
    EXPECT_EQ(g->getVie(), 1);
    c.j()->degeler();
    c.frames(3, 121);
    EXPECT_EQ(g->getVie(), 0);
}

// When an element's frame replaces the lists (a zone change, a room reset),
// the walk goes no further along the old chain.
TEST(Parcours, StopsWhenTheListsAreReplaced) {
    struct Noeud : Listable {
        int n;
        explicit Noeud(int i) : n(i) {}
        Noeud* getSuivant() { return (Noeud*)suivant; }
    };
    Champ c;
    Noeud tete(0);
    for (int i = 1; i <= 4; i++) tete.ajout(new Noeud(i));
    std::vector<int> vus;
    Jeu::ImageEnCours garde(&c.jeu);
    parcourt(&c.jeu, &tete,
             [&](Noeud* e) {
                 vus.push_back(e->n);
                 if (e->n == 2) c.jeu.videListes();
             },
             [](Noeud*) { return false; });
    EXPECT_EQ(vus, (std::vector<int>{0, 1, 2}));
}
