#include <gtest/gtest.h>

#include "CarteImages.h"
#include "level/Coffres.h"
#include "level/Terres.h"

using namespace cartes;

namespace {
// The hero's head (14 x 12, red) has its top-left corner at (x, y).
bool tete(SDL_Surface* s, int x, int y) {
    return montre(s, x, y, rouge) && montre(s, x + 13, y + 11, rouge) && !montre(s, x - 1, y, rouge) &&
           !montre(s, x, y - 1, rouge);
}
}  // namespace

TEST(Carte, HeadPointOnTheWorldPictureFollowsTheTableLeftToRight) {
    struct Cas {
        int zone, gauche, haut, x, y;
        bool point;
        int hx, hy;   // the head's corner: the point less (7, 6)
    } cas[] = {
        {1, 0, 0, 0, 0, true, 228, 170},
        {1, 0, 0, 1600, 1200, true, 308, 230},
        // Tile 7 first, then 7 x 92 / 120 = 5 (not 7 x (92 / 120) = 0, nor 127 x 92 / 1920 = 6).
        {2, 0, 0, 127, 80, true, 202, 128},
        {14, 0, 0, 2559, 1439, true, 139, 77},
        {25, 2880, 0, 3032, 112, true, 156, 77},
        {25, 2560, 0, 2712, 112, false, 0, 0},
        {28, 2240, 1680, 2392, 1808, true, 126, 8},
        {28, 2240, 1440, 2392, 1568, false, 0, 0},
        {15, 0, 0, 152, 112, false, 0, 0},
    };
    for (const Cas& c : cas) {
        terres::Point p{-1, -1};
        EXPECT_EQ(terres::pointCarte(c.zone, c.gauche, c.haut, c.x, c.y, p), c.point) << "zone " << c.zone;
        if (c.point) {
            EXPECT_EQ(p.x - 7, c.hx) << "zone " << c.zone << " x " << c.x;
            EXPECT_EQ(p.y - 6, c.hy) << "zone " << c.zone << " y " << c.y;
        }
    }
}

TEST(Carte, OutdoorsAndInTheSkyRoomsTheMapShowsTheWorldWithTheHead) {
    struct Cas {
        int zone, x, y;
        bool monde;
        int hx, hy;
    } cas[] = {
        {1, 0, 0, true, 228, 170},
        {25, 2880 + 152, 112, true, 156, 77},
        {25, 2560 + 152, 112, false, 0, 0},   // another room of the same floor: its dungeon page
        {28, 2240 + 152, 1680 + 112, true, 126, 8},
    };
    for (const Cas& c : cas) {
        Banc b;
        if (c.zone == 1) {
            b.jeu.setZone(1);
            b.heros()->setX(c.x);
            b.heros()->setY(c.y);
        } else {
            b.entre(c.zone, c.x, c.y);
        }
        b.ouvre();
        EXPECT_EQ(montre(b.ecran, 0, 0, orange), c.monde) << "zone " << c.zone << " x " << c.x;
        EXPECT_EQ(montre(b.ecran, 0, 0, brun), !c.monde) << "zone " << c.zone << " x " << c.x;
        if (c.monde) {
            EXPECT_TRUE(tete(b.ecran, c.hx, c.hy)) << "zone " << c.zone;
        }
    }
}

TEST(Carte, TeleportScreenStartsOnTheFirstDestinationAndMovesTheHeadOnTheChoice) {
    Banc b;
    b.jeu.setZone(1);
    b.clavier.setTelep(5);
    b.ouvre(modeTelep);
    EXPECT_EQ(b.clavier.getTelep(), 0);
    EXPECT_FALSE(tete(b.ecran, 228, 170));   // no hero's head on this screen
    EXPECT_TRUE(tete(b.ecran, 41, 33));
    EXPECT_FALSE(montre(b.ecran, 45, 32, clair));   // number 1 gives way to the head
    EXPECT_TRUE(montre(b.ecran, 159, 20, clair));   // number 2
    EXPECT_TRUE(montre(b.ecran, 264, 179, clair));  // number 9

    b.clavier.setTelep(8);
    b.image();
    EXPECT_TRUE(tete(b.ecran, 260, 180));
    EXPECT_TRUE(montre(b.ecran, 45, 32, clair));
    EXPECT_FALSE(montre(b.ecran, 264, 179, clair));
}

TEST(Carte, MoveLevelWrapsTheFloorsAndSoundsOnlyOnAChange) {
    struct Cas {
        int zone, x, y;
        bool carte;
        Direction dir;
        int niveau;   // after the move; the hero stands on floor 0
        bool son;
    } cas[] = {
        {15, 152, 112, true, nord, -1, true},   // past the top floor comes the bottom one
        {15, 152, 112, true, sud, -1, true},
        {15, 152, 112, true, ouest, 0, false},
        {15, 152, 112, false, nord, 0, false},  // without the dungeon's map
        {16, 152, 112, true, nord, -2, true},
        {16, 152, 112, true, sud, -1, true},
        {27, 152, 112, true, nord, 0, false},   // one floor only
        {1, 152, 112, true, nord, 0, false},    // outdoors
    };
    for (const Cas& c : cas) {
        Banc b;
        if (c.zone == 1) b.jeu.setZone(1);
        else b.entre(c.zone, c.x, c.y);
        for (int d = 0; d < 14; d++) b.heros()->setCle(d, cleCarte, c.carte ? 1 : 0);
        b.ouvre();
        ASSERT_EQ(b.carte.getNiveau(), 0);
        b.journal.clear();
        b.carte.moveLevel(c.dir);
        EXPECT_EQ(b.carte.getNiveau(), c.niveau) << "zone " << c.zone << " dir " << c.dir;
        if (b.audio.isActif()) {
            EXPECT_EQ(b.sons("menu3.ogg"), c.son ? 1 : 0) << "zone " << c.zone << " dir " << c.dir;
        }
    }
}

TEST(Carte, DownFromTheBottomFloorWrapsToTheTop) {
    Banc b;
    b.entre(15, 152, 112);
    b.cles(true);
    b.ouvre();
    b.carte.moveLevel(sud);
    b.carte.moveLevel(sud);
    EXPECT_EQ(b.carte.getNiveau(), 0);
}

TEST(Carte, CoversFollowTheExploredRooms) {
    Banc b;
    b.entre(15, 152, 112);   // room (0, 0), entered now
    b.heros()->setExplore(0, 2, 1);
    b.cles(true);
    b.ouvre();
    // Floor 0's plan stands at (160, 96) and shows rooms from (0, 0).
    EXPECT_TRUE(montre(b.ecran, 162, 109, vert));
    EXPECT_TRUE(montre(b.ecran, 176, 96, gris));
    EXPECT_TRUE(montre(b.ecran, 192, 112, vert));
    EXPECT_TRUE(montre(b.ecran, 239, 159, gris));
    // His head on the plan: 160 + 152 / 20 - 6, 96 + 112 / 15 - 7.
    EXPECT_TRUE(tete(b.ecran, 161, 96));

    // The page is a picture: rooms entered later show at the next opening.
    b.heros()->setExplore(0, 4, 3);
    b.image();
    EXPECT_TRUE(montre(b.ecran, 239, 159, gris));
    b.ouvre();
    EXPECT_TRUE(montre(b.ecran, 239, 159, vert));
}

TEST(Carte, FloorColumnShowsTheFloorShownAndTheHerosOwnFloor) {
    Banc b;
    b.entre(15, 152, 112);
    b.cles(true);
    b.ouvre();
    EXPECT_TRUE(montre(b.ecran, 40, 96, jaune));    // floor 0, shown
    EXPECT_TRUE(montre(b.ecran, 40, 112, blanc));   // floor -1
    EXPECT_FALSE(montre(b.ecran, 40, 80, blanc));   // no floor 1 in this dungeon
    EXPECT_TRUE(tete(b.ecran, 25, 98));

    b.carte.moveLevel(sud);
    b.image();
    EXPECT_TRUE(montre(b.ecran, 40, 96, blanc));
    EXPECT_TRUE(montre(b.ecran, 40, 112, jaune));
    EXPECT_TRUE(tete(b.ecran, 25, 98));               // still his own floor
    EXPECT_TRUE(montre(b.ecran, 165, 100, gris));     // and not on the plan of another floor
}

TEST(Carte, WithoutTheDungeonsMapThePageShowsOnlyNameAndItems) {
    Banc b;
    b.entre(15, 152, 112);
    b.cles(false, true);
    b.heros()->setCle(0, cleBoss, 1);
    b.ouvre();
    EXPECT_TRUE(montre(b.ecran, 0, 0, brun));
    EXPECT_TRUE(montre(b.ecran, 128, 25, clair));   // the name
    EXPECT_FALSE(montre(b.ecran, 28, 192, violet)); // no map
    EXPECT_TRUE(montre(b.ecran, 48, 192, violet));  // the compass
    EXPECT_TRUE(montre(b.ecran, 68, 192, violet));  // the boss key
    EXPECT_TRUE(montre(b.ecran, 40, 96, brun));     // no floor column
    EXPECT_TRUE(montre(b.ecran, 170, 100, brun));   // no plan
    EXPECT_TRUE(montre(b.ecran, 228, 116, brun));   // no marks
    EXPECT_TRUE(montre(b.ecran, 76, 100, brun));
}

TEST(Carte, CompassMarksShowWhatIsStillToFind) {
    enum Record { rien, coffre, cristal, coeur, sansBoussole };
    struct Cas {
        int zone, x, y;
        Record fait;
        bool boss, point1, point2, colonne;
    } cas[] = {
        // Zone 15, floor 0: boss (228, 116), dots (183, 103) flag (0, 10) and (231, 103) graal 0.
        {15, 152, 112, rien, true, true, true, true},
        {15, 152, 112, coffre, true, false, true, true},
        {15, 152, 112, cristal, true, true, false, true},
        {15, 152, 112, coeur, false, true, true, false},
        {15, 152, 112, sansBoussole, false, false, false, false},
        // The tower's boss marks need nothing.
        {28, 152, 1200 + 112, coeur, true, false, false, true},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.entre(c.zone, c.x, c.y);
        b.cles(true, c.fait != sansBoussole);
        const int d = c.zone - 15;
        if (c.fait == coffre) b.heros()->setCoffre(0, 10);
        if (c.fait == cristal) b.heros()->setCristal(0);
        if (c.fait == coeur) b.heros()->setCoeur(d);
        b.heros()->setExplore(d, 0, 0);
        b.heros()->setX(-200);   // keep the head off the marks
        b.ouvre();
        const std::string quoi = "zone " + std::to_string(c.zone) + " case " + std::to_string(c.fait);
        if (c.zone == 15) {
            EXPECT_EQ(montre(b.ecran, 228, 116, magenta) && montre(b.ecran, 235, 123, magenta), c.boss) << quoi;
            EXPECT_EQ(montre(b.ecran, 183, 103, cyan) && montre(b.ecran, 184, 104, cyan), c.point1) << quoi;
            EXPECT_EQ(montre(b.ecran, 231, 103, cyan), c.point2) << quoi;
        } else {
            EXPECT_EQ(montre(b.ecran, 196, 148, magenta), c.boss) << quoi;
        }
        EXPECT_EQ(montre(b.ecran, 76, 100, magenta), c.colonne) << quoi;
    }
}

// Heskel Temple's ground floor: the boss-key dot at (183, 135) lies in the
// page's cell of the room that holds the boss-key chest, and shows until the
// boss key is held.
TEST(Carte, HeskelsBossKeyDotStandsOverItsChestsRoomUntilTheKeyIsHeld) {
    const donjons::Plan* p = donjons::plan(17, 0);
    ASSERT_NE(p, nullptr);
    int cx = -1, cy = -1;
    for (const coffres::Coffre& k : coffres::coffres(17))
        if (k.texte == coffres::texteCleBoss) {
            cx = p->x + donjons::cellule * (k.c / 20 - p->c0);
            cy = p->y + donjons::cellule * (k.r / 15 - p->r0);
        }
    EXPECT_TRUE(183 >= cx && 183 + 1 < cx + donjons::cellule && 135 >= cy && 135 + 1 < cy + donjons::cellule)
        << "the chest's room is drawn at (" << cx << ", " << cy << ")";
    for (bool cle : {false, true}) {
        Banc b;
        b.entre(17, 320 + 152, 112);
        b.cles(true, true);
        b.heros()->setCle(2, cleBoss, cle ? 1 : 0);
        b.heros()->setX(-200);   // keep the head off the marks
        b.ouvre();
        EXPECT_EQ(montre(b.ecran, 183, 135, cyan) && montre(b.ecran, 184, 136, cyan), !cle) << "boss key held: " << cle;
    }
}

TEST(Carte, ZoneTwentySixLowerFloorsShowThePlanAlone) {
    Banc b;
    b.entre(26, 2560 + 152, 112);   // floor -1
    b.cles(true, true);
    b.ouvre();
    ASSERT_EQ(b.carte.getNiveau(), -1);
    // The plan at (192, 112), 112 x 112: no cover over the rooms not entered, no head.
    EXPECT_TRUE(montre(b.ecran, 192, 112, vert));
    EXPECT_TRUE(montre(b.ecran, 303, 223, vert));
    EXPECT_TRUE(montre(b.ecran, 212, 115, vert));
    EXPECT_TRUE(tete(b.ecran, 25, 114));   // his floor on the column still shows

    b.carte.moveLevel(nord);   // floor 0 has its cover
    b.image();
    EXPECT_TRUE(montre(b.ecran, 144, 80, gris));
}

TEST(Carte, MissingPicturesDrawNothing) {
    Banc b(false);
    b.jeu.setZone(1);
    b.ouvre();
    b.ouvre(modeTelep);
    b.entre(15, 152, 112);
    b.cles(true, true);
    b.ouvre();
    b.carte.moveLevel(sud);
    b.entre(26, 2560 + 152, 112);
    b.cles(true, true);
    b.ouvre();
    b.image();
    EXPECT_TRUE(toutNoir(b.ecran));
}
