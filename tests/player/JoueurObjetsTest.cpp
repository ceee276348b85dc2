#include <gtest/gtest.h>

#include "Attaques.h"
#include "Carte.h"
#include "Encyclopedie.h"
#include "Keyboard.h"
#include "PartieJoueur.h"
#include "Plateau.h"
#include "Projectile.h"
#include "Texte.h"

using test::Coup;
using test::Plateau;

namespace {
// A field for the hero's items; ticks are the hero's own (41 ms apart).
struct Sac : Plateau {
    Sac() : Plateau(640, 480) {
        place(300, 240);
        jeu.setPhg(0, 0);
    }
    void tique(int n = 1) {
        for (int i = 0; i < n; i++) {
            plateforme::avance(41);
            j()->draw(test::ecran());
        }
    }
    void utilise(int anim, int n) {
        j()->setTypeAnim(anim);
        tique(n);
    }
    std::vector<Projectile*> projectiles() {
        std::vector<Projectile*> v;
        for (Projectile* p = jeu.getListeProjectiles()->getSuivant(); p; p = p->getSuivant()) v.push_back(p);
        return v;
    }
};
}  // namespace

// The bow shoots at the end of its animation: the stronger arrows unless
// the bow is the first one, from a point by facing; with no arrows it is
// drawn and nothing flies.
TEST(JoueurObjets, Bow) {
    struct Cas {
        int niveau, fleches;
        Direction d;
        int type, dx, dy;
    } cas[] = {
        {2, 3, sud, projFleche, 2, 7},     {5, 3, nord, projFlecheArg, 0, 18},
        {5, 3, ouest, projFlecheArg, -4, 7}, {2, 3, est, projFleche, 4, 7},
        {2, 0, sud, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.niveau) + " " + std::to_string(c.d));
        Sac s;
        s.j()->trouveObjet(invArc, c.niveau);
        s.j()->setFleche(c.fleches);
        s.j()->setDirection(c.d);
        s.utilise(animArc, 4);
        EXPECT_TRUE(s.projectiles().empty()) << "not before the end";
        s.tique();
        EXPECT_EQ(s.j()->getTypeAnim(), animImmo);
        auto v = s.projectiles();
        ASSERT_EQ(v.size(), c.type ? 1u : 0u);
        EXPECT_EQ(s.sons("shoot.ogg"), c.type ? 1 : 0);
        if (!c.type) continue;
        EXPECT_EQ(v[0]->getType(), c.type);
        EXPECT_EQ(v[0]->getX(), 300 + c.dx);
        EXPECT_EQ(v[0]->getY(), 240 + c.dy);
        EXPECT_EQ(v[0]->getDirection(), c.d);
        EXPECT_EQ(v[0]->getVitesse(), 8);
        EXPECT_EQ(s.j()->getFleche(), c.fleches - 1);
    }
}

// A rod shot costs 4 magic; with less the rod only plays its animation.
TEST(JoueurObjets, Rods) {
    struct Cas {
        int anim, magie, type;
    } cas[] = {{animBaguetteFeu, 3, 0}, {animBaguetteFeu, 4, projMagieFeu}, {animBaguetteGlace, 3, 0},
               {animBaguetteGlace, 4, projMagieGlace}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.anim) + " " + std::to_string(c.magie));
        Sac s;
        s.j()->setMagie(c.magie);
        s.j()->setDirection(ouest);
        s.utilise(c.anim, 5);
        EXPECT_EQ(s.j()->getTypeAnim(), animImmo);
        auto v = s.projectiles();
        ASSERT_EQ(v.size(), c.type ? 1u : 0u);
        EXPECT_EQ(s.j()->getMagie(), c.type ? 0 : c.magie);
        EXPECT_EQ(s.sons("magic.ogg"), c.type ? 1 : 0);
        if (!c.type) continue;
        EXPECT_EQ(v[0]->getType(), c.type);
        EXPECT_EQ(v[0]->getX(), 300);
        EXPECT_EQ(v[0]->getY(), 248);
        EXPECT_EQ(v[0]->getDirection(), ouest);
    }
}

// The lantern lights one flame in front for 2 magic and holds the hero until
// it burns out; with 1 magic no flame is lit and he stands again at once.
TEST(JoueurObjets, Lantern) {
    {
        Sac s;
        s.j()->setMagie(1);
        s.j()->setTypeAnim(animLanterne);
        EXPECT_EQ(s.j()->getTypeAnim(), animImmo);
        EXPECT_TRUE(s.projectiles().empty());
        EXPECT_EQ(s.j()->getMagie(), 1);
        EXPECT_EQ(s.sons("burn.ogg"), 0);
    }
    const int devant[4][2] = {{0, -11}, {0, 21}, {-16, 5}, {16, 5}};
    for (int d = 0; d < 4; d++) {
        SCOPED_TRACE(d);
        Sac s;
        s.j()->setMagie(2);
        s.j()->setDirection((Direction)d);
        s.j()->setTypeAnim(animLanterne);
        auto v = s.projectiles();
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0]->getType(), projFeu);
        EXPECT_EQ(v[0]->getX(), 300 + devant[d][0]);
        EXPECT_EQ(v[0]->getY(), 240 + devant[d][1]);
        EXPECT_EQ(v[0]->getVitesse(), 0);
        EXPECT_EQ(s.j()->getMagie(), 0);
        EXPECT_EQ(s.sons("burn.ogg"), 1);
        int frames = 0;
        while (s.j()->getTypeAnim() == animLanterne && frames < 100) {
            s.image();
            frames++;
        }
        EXPECT_EQ(s.j()->getTypeAnim(), animImmo);
        EXPECT_GT(frames, 30) << "six steps of 120 ms";
    }
}

// The hook leaves from in front of his belt, and the state it holds ends
// when a room reset takes the hook away; so does the lantern's.
TEST(JoueurObjets, HookAndLanternStatesEndWithoutTheirProjectile) {
    for (Direction d : {sud, nord}) {
        Sac s;
        s.j()->setDirection(d);
        s.j()->setTypeAnim(animGrappin);
        auto v = s.projectiles();
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0]->getType(), projGrappin);
        EXPECT_EQ(v[0]->getX(), 302);
        EXPECT_EQ(v[0]->getY(), d == nord ? 254 : 250);
        EXPECT_EQ(s.sons("tetherline.ogg"), 1);
        s.tique(3);
        EXPECT_EQ(s.j()->getTypeAnim(), animGrappin);
        s.jeu.replace();
        s.tique();
        EXPECT_EQ(s.j()->getTypeAnim(), animImmo);
    }
    Sac s;
    s.j()->setTypeAnim(animLanterne);
    s.tique(2);
    EXPECT_EQ(s.j()->getTypeAnim(), animLanterne);
    s.jeu.replace();
    s.tique();
    EXPECT_EQ(s.j()->getTypeAnim(), animImmo);
}

TEST(JoueurObjets, BombIsLaidAndTheHeroStandsAtOnce) {
    Sac s;
    s.j()->setBombe(3);
    s.j()->setDirection(est);
    s.j()->setTypeAnim(animBombe);
    EXPECT_EQ(s.j()->getTypeAnim(), animImmo);
    auto v = s.projectiles();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->getType(), projBombe);
    EXPECT_EQ(v[0]->getX(), 300);
    EXPECT_EQ(v[0]->getY(), 248);
    EXPECT_EQ(v[0]->getVitesse(), 0);
    EXPECT_EQ(s.j()->getBombe(), 2);
    EXPECT_EQ(s.sons("stamp.ogg"), 1);
}

// Drinking: what each bottle refills, a potion that would change nothing
// refused with text 407, and an empty bottle drunk for nothing.
TEST(JoueurObjets, Bottles) {
    struct Cas {
        const char* nom;
        int contenu, vie, magie, boostVie;
        bool refuse;
        int nBoostVie, nBoostMagie;
        bool charge;
    } cas[] = {
        {"red below full life", 2, 3, 32, 5, false, 3, 0, false},
        {"blue, full life, magic missing", 4, 6, 20, 5, false, 0, 12, true},
        {"green, magic missing", 3, 6, 20, 0, false, 0, 12, true},
        {"red at full life", 2, 6, 20, 0, true, 0, 0, false},
        {"green at full magic", 3, 3, 32, 0, true, 0, 0, false},
        {"blue with both full", 4, 6, 32, 0, true, 0, 0, false},
        {"empty", 1, 3, 20, 0, false, 0, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Sac s;
        s.j()->setObjet(10);
        s.j()->setBouteille(1, c.contenu);
        s.j()->setVie(c.vie);
        s.j()->setMagie(c.magie);
        s.j()->setTypeAnim(animBoire);
        if (c.refuse) {
            EXPECT_EQ(s.j()->getTypeAnim(), animImmo);
            EXPECT_TRUE(s.jeu.getText());
            EXPECT_EQ(s.jeu.getTexte()->getId(), 407);
            EXPECT_EQ(s.j()->hasBouteille(1), c.contenu);
            continue;
        }
        s.tique(5);
        EXPECT_EQ(s.j()->hasBouteille(1), c.contenu) << "drunk at frame 6";
        int vie = s.j()->getVie(), magie = s.j()->getMagie();
        s.j()->setBoostVie(c.boostVie);  // pending, and replaced by the drink
        s.tique();
        EXPECT_EQ(s.j()->getBoostVie() + (s.j()->getVie() - vie), c.nBoostVie);
        EXPECT_EQ(s.j()->getBoostMagie() + (s.j()->getMagie() - magie), c.nBoostMagie);
        EXPECT_EQ(s.sons("charge.ogg"), c.charge ? 1 : 0);
        EXPECT_EQ(s.j()->hasBouteille(1), 1);
        s.tique(2);
        EXPECT_EQ(s.j()->getTypeAnim(), animBoire);
        s.tique();
        EXPECT_EQ(s.j()->getTypeAnim(), animImmo) << "the whole animation, nine ticks";
    }
}

namespace {
// The hero in the melody state with the song menu open, as the item key
// leaves him, and the menu answered with melody m.
void choisit(Sac& s, int m) {
    s.j()->setMelodie(m, 1);
    s.j()->setTypeAnim(animMelodie);
    s.jeu.ecrit(16);
    s.j()->setMelodie(m, 2);  // what the menu's answer does; its text state stays
}
}  // namespace

// Chosen, a melody takes over the text box on the next frame and plays on
// the one after: the frame loop waits, the screen is struck, the music
// comes back and play goes on.
TEST(JoueurObjets, MelodyPerformance) {
    Sac s;
    s.jeu.setPhg(40, 30);
    choisit(s, 1);
    s.tique();
    EXPECT_FALSE(s.jeu.getText());
    EXPECT_TRUE(s.jeu.getStop());
    EXPECT_FALSE(s.j()->hasMelodie(1)) << "playing";
    Uint32 avant = plateforme::ticks();
    s.tique();
    EXPECT_EQ(plateforme::ticks() - avant, 41u + 7000u);
    ASSERT_EQ(s.coups.epee.size(), 1u);
    const Coup& k = s.coups.epee[0];
    EXPECT_EQ((std::vector<int>{k.x, k.y, k.w, k.h, k.type, k.force, k.d}),
              (std::vector<int>{40, 30, 320, 240, attaqueMelodie1, 999, nord}));
    EXPECT_EQ(s.sons("vide.ogg"), 1);
    EXPECT_TRUE(s.j()->hasMelodie(1));
    EXPECT_EQ(s.j()->getTypeAnim(), animImmo);
    EXPECT_FALSE(s.jeu.getStop());
}

TEST(JoueurObjets, SkyrelleIndoorsOnlyWaitsAndResumes) {
    Sac s;
    s.jeu.setZone(29);
    choisit(s, 0);
    s.tique();
    Uint32 avant = plateforme::ticks();
    s.tique();
    EXPECT_EQ(plateforme::ticks() - avant, 41u + 4000u);
    EXPECT_EQ(s.sons("envol.ogg"), 1);
    EXPECT_EQ(s.sons("menu1.ogg"), 0);
    EXPECT_TRUE(s.coups.epee.empty());
    EXPECT_TRUE(s.j()->hasMelodie(0));
    EXPECT_FALSE(s.jeu.getStop());
}

// Outdoors the Skyrelle then opens the teleport map.
TEST(JoueurObjets, SkyrelleOutdoorsOpensTheTeleportMap) {
    Sac s;
    Carte carte(&s.jeu);
    Encyclopedie livre(&s.jeu);
    Keyboard clavier(&s.jeu, &carte, &livre, test::ecran(), modeJeu);
    s.jeu.setKeyboard(&clavier);
    choisit(s, 0);
    s.tique(2);
    EXPECT_EQ(clavier.getMode(), modeTelep);
    EXPECT_EQ(s.sons("menu1.ogg"), 1);
    EXPECT_TRUE(s.j()->hasMelodie(0));
    s.jeu.setKeyboard(nullptr);
}

// A hit while the song menu is up, or in the frame after the answer, ends
// the melody state: the melody is known again, nothing plays, and play is
// not left stopped with nothing on screen.
TEST(JoueurObjets, MelodyCutShortByAHit) {
    {
        SCOPED_TRACE("during the song menu");
        Sac s;
        choisit(s, 2);
        s.j()->setTypeAnim(animTouche);
        s.tique();
        EXPECT_TRUE(s.j()->hasMelodie(2));
        EXPECT_FALSE(s.jeu.getText());
        EXPECT_FALSE(s.jeu.getStop());
        s.tique(20);
        EXPECT_EQ(s.sons("masque.ogg"), 0);
        EXPECT_EQ(s.j()->getTypeAnim(), animImmo);
    }
    {
        SCOPED_TRACE("in the frame after it");
        Sac s;
        choisit(s, 2);
        s.tique();
        ASSERT_TRUE(s.jeu.getStop());
        s.j()->setTypeAnim(animTouche);
        s.tique();
        EXPECT_TRUE(s.j()->hasMelodie(2));
        EXPECT_FALSE(s.jeu.getStop());
        EXPECT_EQ(s.sons("masque.ogg"), 0);
    }
    {
        SCOPED_TRACE("the pause menu keeps play stopped");
        Sac s;
        choisit(s, 2);
        s.tique();
        s.j()->setTypeAnim(animTouche);
        s.jeu.setMenu(true);
        s.tique();
        EXPECT_TRUE(s.j()->hasMelodie(2));
        EXPECT_TRUE(s.jeu.getStop());
    }
}

// A slot saved with a melody chosen or playing loads it as known.
TEST(JoueurObjets, SavedMelodyStatesLoadAsKnown) {
    test::Slot slot;
    slot.entier(251, 2).entier(255, 3).entier(259, 1);
    test::PartieJoueur p(slot.octets);
    for (int m = 0; m < 3; m++) EXPECT_TRUE(p.j()->hasMelodie(m)) << m;
}
