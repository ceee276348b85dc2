// What each text does once it has been read to its end: gifts, purchases,
// the story's progress, keys, melodies, saving, quitting and the ending. The
// rows are walked in order and every row of the closed text fires; a row that
// opens a text ends the walk. Rules that fit no row are small functions.
#include <algorithm>

#include "Audio.h"
#include "Coffres.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Plateforme.h"
#include "Pnj.h"
#include "Statut.h"

namespace {

// What a row does after it has run.
enum Suite {
    continuer,     // the next row of the text, then the room events
    texteOuvert,   // play stays paused: a text opened, or a melody takes the box
    termine,       // over, without the room events
};

enum Effet {
    progres,       // avancement a -> b; a < 0: becomes b whatever it was
    objet,         // inventory item a at level b
    prix,          // a dreels paid
    ouvre,         // opens text a
    trouveTexte,   // shows found-item text a
    drapeau,       // chest and event flag (a, b)
    cle,           // key entry a of the zone's dungeon
    bouteille,     // bottle a becomes empty
    reglage,       // a setter of the hero with a
    propre,        // a rule of its own, with a, b, c
};

struct Consequence;
typedef Suite (*Regle)(Jeu& jeu, const Consequence& r);

struct Consequence {
    int id;
    int zone;   // 0: in every zone
    Effet effet;
    int a, b, c;
    void (Joueur::*reglage)(int);
    Regle regle;
};

Consequence pas(int id, int avant, int apres, int zone = 0) { return {id, zone, progres, avant, apres, 0, nullptr, nullptr}; }
Consequence donne(int id, int objetId, int niveau) { return {id, 0, objet, objetId, niveau, 0, nullptr, nullptr}; }
Consequence paye(int id, int dreels, int zone = 0) { return {id, zone, prix, dreels, 0, 0, nullptr, nullptr}; }
Consequence ouvreTexte(int id, int texte) { return {id, 0, ouvre, texte, 0, 0, nullptr, nullptr}; }
Consequence trouve(int id, int texte, int zone = 0) { return {id, zone, trouveTexte, texte, 0, 0, nullptr, nullptr}; }
Consequence marque(int id, int ligne, int n) { return {id, 0, drapeau, ligne, n, 0, nullptr, nullptr}; }
Consequence cleDonjon(int id, int entree) { return {id, 0, cle, entree, 0, 0, nullptr, nullptr}; }
Consequence flacon(int id, int zone, int b) { return {id, zone, bouteille, b, 0, 0, nullptr, nullptr}; }
Consequence regle(int id, void (Joueur::*f)(int), int v, int zone = 0) { return {id, zone, reglage, v, 0, 0, f, nullptr}; }
Consequence code(int id, Regle f, int a = 0, int b = 0, int c = 0, int zone = 0) { return {id, zone, propre, a, b, c, nullptr, f}; }

Joueur& heros(Jeu& j) { return *j.getJoueur(); }

void mode(Jeu& j, int m) {
    if (j.getKeyboard()) j.getKeyboard()->setMode(m);
}

// ---- rules of their own -------------------------------------------------------

Suite melodieZero(Jeu& j, const Consequence&) {
    // During the siege of zone 9 no song may carry the hero away.
    if (j.getZone() == 9 && heros(j).getAvancement() == 67) {
        heros(j).setTypeAnim(animImmo);
        j.ecrit(155);
    } else {
        heros(j).setMelodie(0, 2);
    }
    return texteOuvert;
}

Suite choisitMelodie(Jeu& j, const Consequence& r) {
    heros(j).setMelodie(r.a, 2);
    return texteOuvert;
}

Suite apprendMelodie(Jeu& j, const Consequence& r) {
    heros(j).setMelodie(r.a, 1);
    j.getAudio()->stopMusic();
    plateforme::delai(500);
    j.getAudio()->playSound(r.b);
    plateforme::delai(r.c);
    j.getAudio()->replayMusic();
    j.getAudio()->playSound(sonHappy, 2);
    return continuer;
}

Suite raplaplat(Jeu& j, const Consequence&) {
    heros(j).setRaplaplat();
    return continuer;
}

Suite sortieVillage(Jeu& j, const Consequence&) {
    j.getMonde()->sortieVillage();
    return continuer;
}

Suite immobile(Jeu& j, const Consequence&) {
    heros(j).setImmo(true);
    return continuer;
}

Suite recule(Jeu& j, const Consequence&) {
    heros(j).moveY(4);
    heros(j).setDirection(sud);
    return continuer;
}

Suite jauge(Jeu& j, const Consequence&) {
    if (j.getStatut()) j.getStatut()->setJauge(true);
    return continuer;
}

enum Stock { bombes, fleches, magie };

Suite remplit(Jeu& j, const Consequence& r) {
    Joueur& h = heros(j);
    if (r.a == bombes) h.setBombe(h.getBombeMax());
    else if (r.a == fleches) h.setFleche(h.getFlecheMax());
    else h.setMagie(h.getMagieMax());
    return continuer;
}

// Capacity + b, then filled.
Suite agrandit(Jeu& j, const Consequence& r) {
    Joueur& h = heros(j);
    if (r.a == bombes) h.setBombeMax(h.getBombeMax() + r.b);
    else h.setFlecheMax(h.getFlecheMax() + r.b);
    return remplit(j, r);
}

// Count + b, with the item sound.
Suite ajoute(Jeu& j, const Consequence& r) {
    Joueur& h = heros(j);
    if (r.a == bombes) h.setBombe(h.getBombe() + r.b);
    else h.setFleche(h.getFleche() + r.b);
    j.getAudio()->playSound(sonItem);
    return continuer;
}

// The small-key chests of each dungeon room, by the room and where the hero
// stands: the saved-game corrections read these flags. -1 or 0: no test.
struct ClePetite {
    int zone, gauche, haut;
    int xSous, xSur, ySous, ySur;
    int n;
};
const ClePetite clesPetites[] = {
    {15, 960, -1, 0, 0, 0, 0, 8},     {15, 2560, -1, 0, 0, 0, 0, 9},    {15, 320, -1, 0, 0, 0, 0, 10},
    {15, 2880, -1, 0, 0, 0, 0, 11},   {16, 2560, -1, 0, 0, 0, 0, 25},   {16, 2880, 240, 0, 0, 0, 0, 26},
    {16, 2880, 720, 0, 0, 0, 0, 27},  {17, 640, -1, 0, 0, 0, 0, 17},    {17, 1280, -1, 0, 0, 0, 0, 18},
    {17, 2240, -1, 0, 0, 0, 0, 19},   {17, 2880, -1, 0, 0, 0, 0, 20},   {18, 1600, -1, 0, 0, 0, 0, 24},
    {18, 1920, -1, 0, 0, 0, 0, 25},   {18, 2560, -1, 0, 0, 0, 0, 26},   {18, 3200, -1, 0, 0, 0, 0, 27},
    {18, 3520, 720, 0, 0, 0, 0, 28},  {18, 4480, 0, 0, 0, 0, 0, 29},    {18, 4480, 720, 0, 0, 0, 0, 30},
    {18, 3520, 480, 0, 0, 0, 0, 31},  {19, 0, -1, 0, 0, 0, 0, 14},      {19, 2240, -1, 0, 0, 0, 0, 15},
    {19, 2560, -1, 0, 0, 0, 0, 16},   {19, 2880, -1, 0, 0, 0, 0, 17},   {19, 1600, -1, 0, 0, 0, 0, 18},
    {20, 0, 1200, 0, 0, 0, 0, 2},     {21, 1280, -1, 0, 0, 0, 0, 18},   {21, 1600, -1, 0, 0, 0, 0, 19},
    {21, 3200, -1, 0, 0, 0, 0, 23},   {21, 3840, -1, 0, 0, 0, 0, 24},   {21, 1920, -1, 2240, 0, 0, 0, 20},
    {21, 1920, -1, 0, 2240, 480, 0, 21}, {21, 1920, -1, 0, 2240, 0, 480, 22}, {22, 0, -1, 0, 0, 0, 0, 15},
    {22, 1280, -1, 0, 0, 0, 0, 16},   {22, 1600, -1, 0, 0, 0, 0, 17},   {22, 2240, -1, 0, 0, 0, 0, 18},
    {22, -1, 1200, 0, 0, 0, 0, 19},   {22, -1, 0, 0, 0, 0, 0, 20},      {23, 1600, -1, 0, 0, 0, 0, 15},
    {23, 4160, -1, 0, 0, 0, 0, 17},   {23, 5440, -1, 0, 0, 0, 0, 18},   {24, 0, -1, 0, 0, 0, 0, 19},
    {24, 1280, -1, 0, 0, 0, 0, 20},   {24, 2240, -1, 0, 0, 0, 0, 21},   {24, 2560, -1, 0, 0, 0, 0, 22},
    {24, 1600, -1, 0, 0, 0, 0, 23},   {25, 1920, -1, 2080, 0, 0, 0, 15}, {25, 1920, -1, 0, 2080, 0, 0, 16},
    {25, -1, 960, 0, 0, 0, 0, 17},    {25, -1, 1200, 0, 0, 0, 0, 18},   {25, 3520, -1, 0, 0, 0, 0, 19},
    {26, 0, -1, 0, 0, 0, 0, 19},      {26, -1, 0, 0, 0, 0, 0, 20},      {26, -1, 1200, 0, 0, 0, 0, 21},
    {26, 1920, -1, 0, 0, 0, 0, 22},   {26, 5120, -1, 0, 0, 0, 0, 23},   {27, -1, 960, 0, 0, 0, 0, 12},
    {27, -1, 1920, 0, 0, 0, 0, 13},   {27, 320, -1, 0, 0, 0, 0, 14},    {27, 2240, -1, 0, 0, 0, 0, 15},
    {28, 960, -1, 0, 0, 0, 0, 7},     {28, -1, 480, 0, 0, 0, 0, 9},
};

Suite petiteCle(Jeu& j, const Consequence&) {
    Joueur& h = heros(j);
    const int d = j.getZone() - 15;
    h.setCle(d, clePetite, h.getCle(d, clePetite) + 1);
    Monde* m = j.getMonde();
    const int x = h.getX(), y = h.getY();
    for (const ClePetite& c : clesPetites) {
        if (c.zone != j.getZone()) continue;
        if (c.gauche >= 0 && m->regionValue(0) != c.gauche) continue;
        if (c.haut >= 0 && m->regionValue(1) != c.haut) continue;
        if ((c.xSous && !(x < c.xSous)) || (c.xSur && !(x > c.xSur))) continue;
        if ((c.ySous && !(y < c.ySous)) || (c.ySur && !(y > c.ySur))) continue;
        h.setCoffre(d, c.n, 1);
    }
    return continuer;
}

Suite graal(Jeu& j, const Consequence&) {
    Joueur& h = heros(j);
    if (h.nbCristaux() != 5) {
        j.ecrit(199);
        return continuer;
    }
    h.setAvancement(16);
    h.setDirection(sud);
    h.setTypeAnim(animImmo);
    j.getAudio()->playSpecial(specialBossF);
    h.setImmo(true);
    return continuer;
}

Suite drapeauTunique(Jeu& j, const Consequence&) {
    if (j.getZone() == 26) heros(j).setCoffre(11, 25, 1);
    else heros(j).setCoffre(7, 21, 1);
    return continuer;
}

// The sages of zones 23, 24 and 25, each met once.
const int sages[][3] = {{23, 8, 19}, {24, 9, 24}, {25, 10, 21}};

Suite sage(Jeu& j, const Consequence&) {
    Joueur& h = heros(j);
    int rencontres = 0;
    for (const auto& s : sages) {
        if (s[0] == j.getZone()) h.setCoffre(s[1], s[2], 1);
        if (h.getCoffre(s[1], s[2])) rencontres++;
    }
    // Whatever the order of the sages and the princess, the last sage gives
    // the sword the last gate asks for.
    h.setEpee(std::max(h.getEpee() + 1, 2 + rencontres));
    return continuer;
}

Suite retourTemps(Jeu& j, const Consequence&) {
    j.getAudio()->playSound(sonTimewarp);
    plateforme::delai(1500);
    j.getAudio()->playSpecial(specialEpee);
    return continuer;
}

Suite finale(Jeu& j, const Consequence&) {
    j.getAudio()->playSpecial(specialFin);
    mode(j, modeFin);
    j.ecrit(223, false, true, 0, 0, 322, 240);
    return continuer;
}

Suite sauve(Jeu& j, const Consequence&) {
    if (heros(j).save()) j.ecrit(406);
    return continuer;
}

Suite quitte(Jeu& j, const Consequence&) {
    j.getAudio()->stopSpecial();
    j.getAudio()->stopMusic();
    j.videListes();
    mode(j, modeLogo);
    if (j.getGenerique()) j.getGenerique()->initLogo();
    return termine;
}

// A failed save keeps the player in his game.
Suite sauveEtQuitte(Jeu& j, const Consequence& r) { return heros(j).save() ? quitte(j, r) : continuer; }

Suite resultats(Jeu& j, const Consequence&) {
    Joueur& h = heros(j);
    j.getAudio()->stopSpecial();
    j.getAudio()->stopMusic();
    // The results and records come first, from the game as it was finished;
    // then the game is saved at the new-game start.
    if (j.getGenerique()) j.getGenerique()->initScore();
    j.setZone(29);
    h.setVie(h.getVieMax());
    h.setXDep(152);
    h.setYDep(72);
    h.setDirDep(sud);
    h.save();
    mode(j, modeScore);
    return continuer;
}

Suite doubleMagie(Jeu& j, const Consequence&) {
    if (heros(j).getMagieMax() == 32) {
        heros(j).setMagieMax(64);
        j.trouve(228);
    }
    return continuer;
}

Suite voyage(Jeu& j, const Consequence&) {
    if (heros(j).hasMelodie(0)) {
        j.getAudio()->playSound(sonTimewarp);
        j.getMonde()->transitFull(9, 632, 1280);
    }
    return continuer;
}

// The guards of zone 43: person a of the list steps aside.
Suite garde(Jeu& j, const Consequence& r) {
    Pnj* p = j.getListePnjs();
    for (int i = 0; i < r.a && p; i++) p = p->getSuivant();
    if (p) {
        p->setImmo(false);
        p->setMessage(50);
    }
    return continuer;
}

Suite solde(Jeu& j, const Consequence&) {
    if (heros(j).getSolde() > 0) j.ecrit(291);
    return continuer;
}

Suite livreDeux(Jeu& j, const Consequence& r) {
    Joueur& h = heros(j);
    if (h.getEpee() < 2 || h.hasObjet(invEncyclopedie) != 1) return solde(j, r);
    h.trouveObjet(invEncyclopedie, 2);
    j.ecrit(294);
    return continuer;
}

Suite livreTrois(Jeu& j, const Consequence& r) {
    Joueur& h = heros(j);
    if (!h.getEnnemi(19) || !h.getEnnemi(24) || !h.getEnnemi(35)) return solde(j, r);
    h.trouveObjet(invEncyclopedie, 3);
    j.ecrit(296);
    return continuer;
}

Suite payeSolde(Jeu& j, const Consequence&) {
    heros(j).paye();
    return continuer;
}

Suite montreCarte(Jeu& j, const Consequence&) {
    j.ecrit(401);
    heros(j).setTrouve(132);
    j.getAudio()->playSound(sonHappy, 2);
    return continuer;
}

Suite jeuCoffres(Jeu& j, const Consequence&) {
    Pnj* gardien = j.getListePnjs() ? j.getListePnjs()->getSuivant() : nullptr;
    if (!gardien) return continuer;
    Monde* m = j.getMonde();
    for (int c = 0; c < 9; c++) m->setValeur(coffreJeuX(c), coffreJeuY(c), coffreFerme, -1, 1, 0);
    const int r = plateforme::aleatoire() % 9;
    m->setContenu(coffreJeuX(r) / 16, coffreJeuY(r) / 16, gainCoffres);
    heros(j).setBoostRubis(-10);
    gardien->setMessage(302);
    j.ecrit(45);
    return continuer;
}

Suite coeur(Jeu& j, const Consequence&) {
    Joueur& h = heros(j);
    h.setBoostVie(2);
    if (h.getVie() == h.getVieMax()) j.getAudio()->playSound(sonHeart);
    return continuer;
}

// A vial of a-th of the capacity; b: the charging sound while magic is low.
Suite fiole(Jeu& j, const Consequence& r) {
    Joueur& h = heros(j);
    h.setBoostMagie(h.getMagieMax() / r.a);
    j.getAudio()->playSound(r.b && h.getMagie() < h.getMagieMax() ? sonCharge : sonItem);
    return continuer;
}

// Potion a into the first empty bottle for b dreels, found text c. With no
// empty bottle the sale does not happen.
Suite potion(Jeu& j, const Consequence& r) {
    Joueur& h = heros(j);
    for (int b = 0; b < 3; b++)
        if (h.hasBouteille(b) == 1) {
            h.setBouteille(b, r.a);
            h.setBoostRubis(-r.b);
            j.trouve(r.c);
            return continuer;
        }
    return continuer;
}

const Consequence consequences[] = {
    donne(7, invBottes, 1),
    regle(16, &Joueur::setTypeAnim, animImmo),
    code(17, melodieZero),
    regle(18, &Joueur::setTypeAnim, animImmo),
    code(19, melodieZero),
    code(20, choisitMelodie, 1),
    regle(21, &Joueur::setTypeAnim, animImmo),
    code(22, melodieZero),
    code(23, choisitMelodie, 1),
    code(24, choisitMelodie, 2),
    regle(25, &Joueur::setTypeAnim, animImmo),
    code(26, choisitMelodie, 1),
    regle(27, &Joueur::setTypeAnim, animImmo),
    code(28, choisitMelodie, 2),
    regle(29, &Joueur::setTypeAnim, animImmo),
    code(30, melodieZero),
    code(31, choisitMelodie, 2),
    regle(32, &Joueur::setTypeAnim, animImmo),
    code(33, choisitMelodie, 1),
    code(34, choisitMelodie, 2),
    regle(35, &Joueur::setTypeAnim, animImmo),
    // The merchants' thanks: a bottle in zone 3, a shield in zone 7.
    paye(45, 100, 3),
    trouve(45, 46, 3),
    regle(45, &Joueur::setBouclier, 2, 7),
    paye(45, 250, 7),
    trouve(45, 78, 7),
    flacon(46, 3, 0),
    flacon(46, 53, 1),
    flacon(46, 41, 2),
    pas(47, 3, 4),
    pas(49, 4, 5),
    // Each step reads the value anew: 8 becomes 11 in zone 55.
    pas(50, 5, 6),
    pas(50, 8, 9),
    pas(50, 9, 11, 55),
    pas(50, 10, 11, 55),
    paye(54, 5),
    code(127, raplaplat),
    code(130, sortieVillage),
    regle(131, &Joueur::setEpee, 1),
    cleDonjon(132, cleCarte),
    cleDonjon(133, cleBoussole),
    cleDonjon(134, cleBoss),
    code(135, petiteCle),
    code(137, graal),
    trouve(142, 135),
    donne(145, invBombes, 1),
    code(145, remplit, bombes),
    trouve(145, 146),
    ouvreTexte(146, 199),
    donne(147, invGants, 1),
    trouve(150, 151),
    donne(151, invArc, 2),
    code(151, remplit, fleches),
    ouvreTexte(151, 199),
    pas(152, 64, 65),
    pas(154, 13, 14),
    donne(156, invMarteau, 1),
    donne(157, invGrappin, 1),
    ouvreTexte(157, 199),
    donne(165, invPalmes, 1),
    code(166, drapeauTunique),
    regle(166, &Joueur::setTunique, 2),
    code(167, drapeauTunique),
    regle(167, &Joueur::setTunique, 3),
    pas(170, -1, 63),
    pas(171, -1, 64),
    pas(173, -1, 1),
    code(173, immobile),
    donne(175, invBaguetteFeu, 1),
    code(176, sage),
    trouve(176, 177),
    ouvreTexte(177, 199),
    ouvreTexte(178, 199),
    donne(179, invBaguetteGlace, 1),
    regle(180, &Joueur::setBouclier, 3),
    code(181, recule),
    code(182, jauge),
    donne(183, invMasque, 2),
    marque(189, 11, 24),
    code(189, retourTemps),
    ouvreTexte(189, 199),
    pas(193, -1, 67),
    donne(194, invArc, 5),
    ouvreTexte(194, 199),
    code(195, finale),
    regle(197, &Joueur::setTutoriel, 1),
    code(199, sauve),
    code(216, sauveEtQuitte),
    code(217, quitte),
    code(224, resultats),
    regle(225, &Joueur::setBouclier, 1),
    code(227, doubleMagie),
    donne(229, invTidewhistle, 1),
    donne(229, invLanterne, 1),
    code(229, remplit, magie),
    donne(230, invLanterne, 1),
    code(230, remplit, magie),
    donne(231, invMasque, 1),
    paye(237, 100),
    code(237, agrandit, bombes, 2),
    paye(238, 100),
    code(238, agrandit, fleches, 5),
    paye(239, 100),
    code(239, voyage),
    donne(240, invGants, 2),
    code(243, garde, 1),
    code(244, garde, 2),
    pas(250, 1, 2),
    pas(258, 2, 3),
    donne(258, invCarte, 1),
    code(258, montreCarte),
    trouve(259, 260),
    regle(260, &Joueur::setEpee, 2),
    ouvreTexte(260, 261),
    pas(282, 68, 69),
    code(289, livreDeux),
    regle(290, &Joueur::setEnnemi, 75),
    code(292, payeSolde),
    code(295, livreTrois),
    code(296, solde),
    code(297, solde),
    code(298, remplit, bombes),
    code(300, jeuCoffres, 0, 0, 0, zoneJeuCoffres),
    pas(306, 6, 7),
    pas(312, 7, 8),
    paye(312, 10),
    paye(313, 5),
    code(313, coeur),
    ouvreTexte(313, 45),
    paye(316, 15),
    code(316, fiole, 8, 0),
    ouvreTexte(316, 45),
    paye(318, 25),
    code(318, fiole, 4, 1),
    ouvreTexte(318, 45),
    paye(321, 20),
    code(321, ajoute, fleches, 10),
    ouvreTexte(321, 45),
    paye(323, 30),
    code(323, ajoute, bombes, 5),
    ouvreTexte(323, 45),
    code(331, potion, 2, 60, 335),
    code(333, potion, 3, 40, 336),
    regle(338, &Joueur::setAsile, 2),
    pas(346, 11, 12),
    pas(354, 12, 13),
    code(356, apprendMelodie, 1, sonVide, 6500),
    trouve(356, 357),
    code(360, potion, 4, 160, 337),
    paye(369, 10),
    ouvreTexte(369, 371),
    code(377, apprendMelodie, 2, sonMasque, 12000),
    trouve(377, 378),
    // No text leads here any more; kept with its step.
    pas(385, 65, 66),
    code(388, apprendMelodie, 0, sonEnvol, 3500),
    trouve(388, 390),
    code(391, recule),
    pas(392, -1, 68),
    regle(395, &Joueur::setTutoriel, 2),
    code(411, jauge),
};

Suite applique(Jeu& j, const Consequence& r) {
    Joueur& h = heros(j);
    switch (r.effet) {
        case progres:
            if (r.a < 0 || h.getAvancement() == r.a) h.setAvancement(r.b);
            break;
        case objet: h.trouveObjet(r.a, r.b); break;
        case prix: h.setBoostRubis(-r.a); break;
        case ouvre: j.ecrit(r.a); break;
        case trouveTexte: j.trouve(r.a); break;
        case drapeau: h.setCoffre(r.a, r.b, 1); break;
        case cle: h.setCle(j.getZone() - 15, r.a, 1); break;
        case bouteille: h.setBouteille(r.a, 1); break;
        case reglage: (h.*r.reglage)(r.a); break;
        case propre: return r.regle(j, r);
    }
    return continuer;
}

}  // namespace

int Jeu::finTexte(int id) {
    // Before any game (the intro, the night scene) there is nothing to change.
    if (!joueur || !monde || id == 222 || id == 405) return 0;
    joueur->setTrouve(0);
    // The closed text is over; whatever opens from here on, a row or a room
    // event, raises the flag again and keeps play paused.
    text = false;
    for (const Consequence& r : consequences) {
        if (r.id != id || (r.zone && r.zone != zone)) continue;
        const Suite s = applique(*this, r);
        if (s == termine) return text ? 1 : 0;
        if (s == texteOuvert || text) return 1;
    }
    testAnim();
    return text ? 1 : 0;
}
