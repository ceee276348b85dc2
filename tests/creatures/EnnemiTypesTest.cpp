// The type table, the set-up of each type, room resets and shared sheets.
#include <sys/stat.h>

#include <algorithm>

#include "EnnemiBanc.h"

using banc::boite;
using S = SondeEnnemi;

namespace {

// Writes a w x h sheet of one colour under the enemy sheet name of `type`.
void feuille(int type, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    // The masks put red in the lowest byte of each 24-bit pixel and leave out alpha, so
    // transparency can come only from a colour key.
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xff, 0xff00, 0xff0000, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    // mkdir creates one level at a time, so the parent comes first. Its result is ignored because
    // the directories may already be there from an earlier call; data itself must exist.
    mkdir("data/images", 0755);
    mkdir("data/images/ennemi", 0755);
    // The content is BMP although the name ends in .png, so the sheet loads only if the reader
    // goes by content and not by extension.
    SDL_SaveBMP(s, ("data/images/ennemi/ennemi" + std::to_string(type) + ".png").c_str());
    SDL_FreeSurface(s);
}

}  // namespace

TEST(EnnemiTypes, SetUpOfEachKindOfRow) {
    // The fields follow the order of the checks below. vie stands for both the life and its
    // maximum, which are equal after set-up, and base is the box as x, y, width, height relative
    // to the enemy.
    struct Cas {
        int type;
        int w, h, vie, force, mode, vitesse, portee, delai, animMax, disposition;
        int vol, nage, passe, recul, dureeGel;
        Direction dir;
        int objets[3];
        std::vector<int> base;
    };
    // The rows are chosen to differ in flight, swimming, wall passing, recoil and drops. The base
    // box is often smaller than the body: type 1 is 26 high, but its box starts at 10 and is 16
    // high, so it covers only the feet (10 + 16 = 26).
    const Cas cas[] = {
        {1, 16, 26, 3, 2, 1, 1, 160, 240, 1, 0, 0, 0, 0, 16, 60, sud, {1, 6, 2}, {0, 10, 16, 16}},
        {10, 16, 16, 1, 2, 2, 1, 200, 1240, 1, 1, 0, 0, 0, 0, 100, nord, {5, 4, 3}, {0, 0, 16, 16}},
        {13, 32, 15, 5, 6, 3, 1, 100, 150, 1, 1, 1, 0, 1, 16, 100, nord, {1, 2, 5}, {7, 0, 18, 15}},
        {17, 16, 16, 1, 1, 6, 2, 0, 240, 0, 1, 1, 0, 0, 0, 0, sud, {0, 0, 0}, {0, 0, 16, 16}},
        {21, 16, 15, 2, 2, 1, 1, 200, 240, 1, 2, 0, 1, 0, 16, 30, est, {5, 2, 4}, {0, 0, 16, 15}},
        {52, 16, 17, 100, 2, 4, 1, 1000, 240, 1, 2, 0, 0, 0, 16, 0, sud, {0, 0, 0}, {0, 1, 16, 16}},
        {66, 96, 0, 50, 8, 0, 1, 300, 120, 3, 1, 1, 0, 0, 0, 60, sud, {0, 0, 0}, {0, 0, 96, 0}},
        {70, 1, 144, 1, 0, 0, 1, 300, 120, 0, 1, 0, 0, 1, 0, 0, ouest, {0, 0, 0}, {0, 0, 1, 144}},
        {76, 60, 51, 50, 20, 1, 1, 300, 120, 5, 2, 0, 0, 0, 4, 60, sud, {0, 0, 0}, {11, 18, 32, 24}},
    };
    // One game serves all the rows, so the enemies pile up in its list; the set-up of a type must
    // not depend on those created before it.
    banc::Partie p;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        Ennemi* e = p.ennemi(c.type, 100, 120);
        EXPECT_EQ(e->getW(), c.w);
        EXPECT_EQ(e->getH(), c.h);
        EXPECT_EQ(e->getVie(), c.vie);
        EXPECT_EQ(e->getVieMax(), c.vie);
        EXPECT_EQ(S::force(e), c.force);
        EXPECT_EQ(S::modeIA(e), c.mode);
        EXPECT_EQ(S::vitesse(e), c.vitesse);
        EXPECT_EQ(S::portee(e), c.portee);
        EXPECT_EQ(S::delaiAnim(e), c.delai);
        EXPECT_EQ(S::animMax(e), c.animMax);
        EXPECT_EQ(S::disposition(e), c.disposition);
        EXPECT_EQ(S::vol(e), c.vol);
        EXPECT_EQ(S::nage(e), c.nage);
        EXPECT_EQ(S::passeMuraille(e), c.passe);
        EXPECT_EQ(S::recul(e), c.recul);
        EXPECT_EQ(S::dureeGel(e), c.dureeGel);
        EXPECT_EQ(e->getDirection(), c.dir);
        for (int i = 0; i < 3; i++) EXPECT_EQ(e->getObjets(i), c.objets[i]);
        EXPECT_EQ(boite(e->getZoneBase()), c.base);
        // The set-up of the type must leave the position given at creation untouched.
        EXPECT_EQ(e->getX(), 100);
        EXPECT_EQ(e->getY(), 120);
    }
}

TEST(EnnemiTypes, LimitsThatDifferFromTheConstructorsAndTheUnknownType) {
    // These are the values that stay the same for most types, so each row pairs a type with the
    // one or two it changes.
    struct Cas {
        int type, maxInvincible, typeDegat, reculJoueur;
        bool arme;
    };
    const Cas cas[] = {{1, 3, attaqueEnnemi, 16, false}, {7, 3, attaqueVieUn, 16, false},
                       {63, 3, attaqueVampire, 16, false}, {75, 5, attaqueMoitie, 16, false},
                       {50, 5, attaqueEnnemi, 16, false}, {71, 3, attaqueEnnemi, 32, false},
                       {5, 3, attaqueEnnemi, 16, true},   {48, 3, attaqueEnnemi, 16, true}};
    banc::Partie p;
    for (const Cas& c : cas) {
        Ennemi* e = p.ennemi(c.type, 0, 0);
        EXPECT_EQ(S::maxInvincible(e), c.maxInvincible) << c.type;
        EXPECT_EQ(S::typeDegat(e), c.typeDegat) << c.type;
        EXPECT_EQ(S::reculJoueur(e), c.reculJoueur) << c.type;
        EXPECT_EQ(S::arme(e), c.arme) << c.type;
    }
    // Beyond the table: the defaults of init and no boxes.
    Ennemi* e = p.ennemi(80, 40, 40);
    // An unknown type still has to be a usable enemy: it has one life point and can be hurt by the
    // sword, but its vulnerable chain is null, so code that walks the boxes must accept an empty
    // chain.
    EXPECT_EQ(e->getVie(), 1);
    EXPECT_EQ(S::delaiAnim(e), 240);
    EXPECT_EQ(S::modeIA(e), 0);
    EXPECT_EQ(e->getZonesVulnerables(), nullptr);
    EXPECT_EQ(e->getEffet(attaqueEpee), reactionBlesse);
}

TEST(EnnemiTypes, HitBoxChains) {
    struct Cas {
        int type;
        std::vector<std::vector<int>> attaque, vulnerable;
    };
    // The order inside a chain counts, because other code reaches a box by its rank. Type 5 shows
    // why there are two chains: its weapon, the second attack box, can hurt the hero but is
    // missing from the vulnerable chain, so striking the weapon does not hurt the soldier.
    const Cas cas[] = {
        {1, {{0, 0, 16, 26}}, {{0, 0, 16, 26}}},
        {5, {{0, 0, 16, 26}, {0, 15, 5, 13}}, {{0, 0, 16, 26}}},
        {45, {{0, 0, 66, 64}, {0, 67, 16, 9}, {50, 59, 16, 9}}, {{9, 29, 48, 38}}},
        {63, {{13, 0, 32, 68}, {5, 28, 48, 20}}, {{13, 0, 32, 68}, {5, 28, 48, 20}}},
        {74, {{60, 0, 14, 153}, {24, 30, 40, 74}}, {{24, 30, 40, 74}}},
    };
    banc::Partie p;
    for (const Cas& c : cas) {
        Ennemi* e = p.ennemi(c.type, 0, 0);
        std::vector<std::vector<int>> a, v;
        // Unlike the lists of creatures and shots, a box chain has no head node: the getter gives
        // the first real box, or null, so the walk starts on it directly.
        for (ZoneRect* z = e->getZonesAttaque(); z; z = z->getSuivant()) a.push_back(boite(z));
        for (ZoneRect* z = e->getZonesVulnerables(); z; z = z->getSuivant()) v.push_back(boite(z));
        EXPECT_EQ(a, c.attaque) << c.type;
        EXPECT_EQ(v, c.vulnerable) << c.type;
    }
}

TEST(EnnemiTypes, Reactions) {
    struct Cas {
        int type;
        // fond is the effect expected of each kind of attack not named in blesse; the named ones
        // must give 2.
        int fond;
        std::vector<int> blesse;   // kinds that hurt
    };
    const Cas cas[] = {
        {1, 2, {}},
        {6, 1, {}},
        {11, 0, {}},
        {70, 0, {}},
        {16, 1, {attaqueEnnemi}},
        {42, 1, {attaqueFeu}},
        {39, 1, {attaqueFleche}},
        {45, 0, {attaqueMarteau}},
        {73, 0, {attaqueGlace}},
        {74, 0, {attaqueFeu}},
        {75, 0, {attaqueEpee, attaqueSpin}},
        {12, 1, {}},   // a level-1 sword and no bow
    };
    banc::Partie p;
    for (const Cas& c : cas) {
        Ennemi* e = p.ennemi(c.type, 0, 0);
        // Going through the whole range of kinds also catches an effect that changed where it
        // should not. For type 42, fire must give 2 and each other kind 1.
        for (int k = 0; k < nbTypesAttaque; k++) {
            bool b = std::find(c.blesse.begin(), c.blesse.end(), k) != c.blesse.end();
            EXPECT_EQ(e->getEffet(k), b ? 2 : c.fond) << "type " << c.type << " kind " << k;
        }
    }
}

// Types 12, 56, 63 and 50 read the hero's sword and bow at each set-up.
TEST(EnnemiTypes, ReactionsFollowTheSwordAndBowAtEachReset) {
    struct Cas {
        int type, epee, arc;
        int effetEpee, effetFleche;
    };
    // Each type has its own threshold. A level-2 sword is enough against type 12, while type 50
    // still resists level 4 and gives way at 5. For the bow, level 4 leaves type 56 at 1 and level
    // 5 gives 2 for types 63 and 50.
    const Cas cas[] = {
        {12, 1, 0, 1, 1}, {12, 2, 0, 2, 1}, {56, 2, 4, 2, 1}, {63, 3, 5, 2, 2},
        {50, 4, 5, 1, 2}, {50, 5, 0, 2, 1},
    };
    for (const Cas& c : cas) {
        banc::Partie p;
        // The hero needs the weak sword before the enemy is created, since the constructor already
        // reads it.
        p.j()->setEpee(1);
        Ennemi* e = p.ennemi(c.type, 100, 100);
        p.j()->setEpee(c.epee);
        p.j()->trouveObjet(invArc, c.arc);
        // The better sword is in hand by now, yet the effect is still the old one: reactions are
        // stored at set-up and not looked up at each blow. Only the reset on the next line may
        // change them.
        EXPECT_EQ(e->getEffet(attaqueEpee), 1) << "set up with a level-1 sword";
        p.jeu.getListeEnnemis()->revie();
        EXPECT_EQ(e->getEffet(attaqueEpee), c.effetEpee) << c.type << " sword " << c.epee;
        EXPECT_EQ(e->getEffet(attaqueSpin), c.effetEpee) << c.type << " sword " << c.epee;
        EXPECT_EQ(e->getEffet(attaqueFleche), c.effetFleche) << c.type << " bow " << c.arc;
    }
}

TEST(EnnemiTypes, BossesAndTheParts) {
    banc::Partie p;
    // The types that start dead are not simply the parts of a boss left out of this list: 67, 68
    // and 69 are both bosses and dead at first, while 58 is dead at first and no boss.
    const int bosses[] = {28, 31, 40, 43, 45, 50, 57, 59, 60, 63, 66, 67, 68, 69, 71, 73, 74, 75, 76};
    for (int t = 1; t <= 76; t++) {
        Ennemi* e = p.ennemi(t, 0, 0);
        bool boss = std::find(std::begin(bosses), std::end(bosses), t) != std::end(bosses);
        EXPECT_EQ(e->isBoss(), boss) << t;
    }
    for (int t : {58, 67, 68, 69}) EXPECT_EQ(p.ennemi(t, 0, 0)->getVie(), 0) << t << " starts dead";
    Ennemi* e62 = p.ennemi(62, 0, 0);
    EXPECT_FALSE(e62->isBoss());
    // The enemy is not created again. isBoss looks at the current zone at each call, so the same
    // object changes its answer when the zone does.
    p.jeu.setZone(17);
    EXPECT_TRUE(e62->isBoss()) << "type 62 is a boss in zone 17";
}

TEST(EnnemiTypes, RoomReset) {
    struct Cas {
        const char* cas;
        int zone, type, x, y;
        bool tue;
        int vieApres;
        bool revientAuDepart;
    };
    // The rules come in pairs: the same type with another zone or place gives the opposite result.
    // Type 62 returns with 10 life in zone 2 but stays dead in zone 17, where it is a boss.
    const Cas cas[] = {
        {"killed ordinary enemy comes back", 2, 1, 100, 100, true, 3, true},
        {"living ordinary enemy back to its start", 2, 1, 100, 100, false, 3, true},
        {"living boss back to its start, full life", 2, 28, 100, 100, false, 16, true},
        {"killed boss stays dead", 2, 28, 100, 100, true, 0, false},
        {"killed type 72 stays dead", 2, 72, 100, 100, true, 0, false},
        {"type 27 elsewhere is reset", 2, 27, 100, 100, true, 3, true},
        {"type 27 at (3992, 384) is left alone", 2, 27, 3992, 384, true, 0, false},
        {"type 62 outside zone 17 comes back", 2, 62, 100, 100, true, 10, true},
        {"type 62 in zone 17 is a boss and stays dead", 17, 62, 100, 100, true, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cas);
        // The map is 4096 wide so that the special place at x = 3992 lies inside it.
        banc::Partie p(c.zone, 4096, 480);
        Ennemi* e = p.ennemi(c.type, c.x, c.y);
        // The enemy is moved and weakened first, so that a reset which did nothing would show. It
        // also means that the type 27 exception must go by the starting place: when revie runs,
        // that enemy is at (4022, 404), no longer at (3992, 384).
        e->setX(c.x + 30);
        e->setY(c.y + 20);
        e->setVie(1);
        if (c.tue) e->mort();
        p.jeu.getListeEnnemis()->revie();
        EXPECT_EQ(e->getVie(), c.vieApres);
        // An enemy left alone by the reset keeps the shifted position, which tells "not touched"
        // apart from "put back but still dead".
        EXPECT_EQ(e->getX(), c.revientAuDepart ? c.x : c.x + 30);
        EXPECT_EQ(e->getY(), c.revientAuDepart ? c.y : c.y + 20);
    }
}

TEST(EnnemiTypes, ResetRestoresABossPhaseAndKeepsTheSwitchOrbState) {
    banc::Partie p;
    Ennemi* e63 = p.ennemi(63, 200, 100);
    e63->setVie(8);
    e63->setVie(7);   // hit at low life: grows
    // The larger size must really have been reached, or the checks after init would pass without
    // anything having been undone.
    ASSERT_EQ(e63->getW(), 71);
    // init is called directly here and has to bring back the size, the boxes and the force
    // together: a width of 58 with the boxes of the 71-wide phase would make blows miss the
    // drawing.
    e63->init();
    EXPECT_EQ(e63->getW(), 58);
    EXPECT_EQ(e63->getH(), 68);
    EXPECT_EQ(boite(e63->getZonesAttaque(), 1), (std::vector<int>{5, 28, 48, 20}));
    EXPECT_EQ(S::force(e63), 6);

    Ennemi* orbe = p.ennemi(20, 40, 40);
    Ennemi* autre = p.ennemi(1, 80, 40);
    // The orb receives the new state at once, while the ordinary enemy beside it must not, as etat
    // has other uses there.
    p.jeu.permuteBloc(1);
    EXPECT_EQ(S::etat(orbe), 1);
    EXPECT_EQ(S::etat(autre), 0) << "only orbs take the switch state";
    p.jeu.getListeEnnemis()->revie();
    EXPECT_EQ(S::etat(orbe), 1) << "kept through the reset";
}

TEST(EnnemiTypes, OneSheetPerTypeLentByTheFirstOfTheEnemyList) {
    banc::Partie p;
    // The sheets must be on disk before any enemy is created, because the constructor loads them.
    // The last one is blue so that the colour key check further down uses the very colour
    // concerned.
    feuille(3, 84, 17, 200, 0, 0);
    feuille(51, 96, 44, 0, 200, 0);
    feuille(70, 200, 144, 0, 0, 255);
    Ennemi* a = p.ennemi(3, 10, 10);
    Ennemi* b = p.ennemi(3, 50, 10);
    Ennemi* piege = p.piege(3, 90, 10);
    ASSERT_NE(S::image(a), nullptr);
    // Only the owner may free the sheet. The second enemy and the trap hold the same pointer with
    // no right to free it, so they must not outlive the first.
    EXPECT_TRUE(S::imagePropre(a));
    EXPECT_FALSE(S::imagePropre(b));
    EXPECT_EQ(S::image(b), S::image(a));
    EXPECT_EQ(S::image(piege), S::image(a)) << "a trap borrows from the enemy list";

    // Only the enemy list is searched: two traps of a type missing there own a sheet each.
    Ennemi* t1 = p.piege(51, 10, 100);
    Ennemi* t2 = p.piege(51, 60, 100);
    EXPECT_TRUE(S::imagePropre(t1));
    EXPECT_TRUE(S::imagePropre(t2));
    EXPECT_NE(S::image(t1), S::image(t2));

    // A specimen in no list, like the monster book's, borrows and frees nothing.
    Ennemi* specimen = new Ennemi(&p.jeu, 3, 0, 0, true);
    EXPECT_EQ(S::image(specimen), S::image(a));
    delete specimen;
    // Borrowing does not add an SDL reference: the count is 1 with several users, and a single
    // SDL_FreeSurface by a borrower would destroy the sheet for the rest.
    EXPECT_EQ(S::image(a)->refcount, 1);

    // Blue is see-through on every sheet but the closing walls'.
    EXPECT_TRUE(S::image(a)->flags & SDL_SRCCOLORKEY);
    Ennemi* murs = p.ennemi(70, 100, 0);
    ASSERT_NE(S::image(murs), nullptr);
    EXPECT_FALSE(S::image(murs)->flags & SDL_SRCCOLORKEY);

    // Emptied during a frame, the lists go when it ends; outside one, at once.
    // The sanitizer build catches a sheet freed twice or drawn after its lender.
    {
        // The guard marks a frame as running until the closing brace. Two new type 3 enemies
        // arrive while the emptied lists are still waiting to go, so they need a sheet that does
        // not disappear with the old lender; the image() after the block then draws them.
        Jeu::ImageEnCours f(&p.jeu);
        p.jeu.videListes();
        p.ennemi(3, 10, 10);
        p.ennemi(3, 40, 10);
    }
    p.image();
    // No frame is running now, so this call takes the other path and the lists are freed
    // immediately.
    p.jeu.videListes();
}
