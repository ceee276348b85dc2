// The attack kinds every blow carries and the kinds of the hero's and the
// world's projectiles: shared by the hero, the creatures and the combat rules.
#ifndef ATTAQUES_H
#define ATTAQUES_H

// typeAttaque: indexes each enemy's reactions and picks the combat rules.
enum TypeAttaque {
    attaqueEpee = 0,
    attaqueSpin = 1,
    attaqueFleche = 2,
    attaqueGrappin = 3,
    attaqueFeu = 4,
    attaqueGlace = 5,
    attaqueTir = 6,
    attaqueExplosion = 7,
    attaqueMarteau = 8,
    attaqueLance = 9,
    attaqueEcrase = 10,
    attaqueOnze = 11,  // has no rule of its own
    attaqueEnnemi = 12,
    attaqueLapin = 13,
    attaqueRetour = 14,
    attaqueMoitie = 15,
    attaqueVieUn = 16,
    attaqueMelodie1 = 17,
    attaqueMelodie2 = 18,
    attaqueVrak = 19,
    attaqueVampire = 20,
    attaqueMortelle = 21,
    nbTypesAttaque = 22
};

// Enemy reactions to one attack kind.
enum Reaction { reactionImmune = 0, reactionRecul = 1, reactionBlesse = 2 };

// typeProjectile: 13, 14 and 18 are never made.
enum TypeProjectile {
    projFleche = 1,
    projFlecheArg = 2,
    projGrappin = 3,
    projBombe = 4,
    projMagieFeu = 5,
    projMagieGlace = 6,
    projFeu = 7,
    projPlouf = 8,
    projBuisson = 9,  // 9 to 12: the pieces of a cut plant
    projExplo = 15,
    projExploLapin = 16,
    projExploVrak = 17,
    projGel = 19,
    projSplash = 20,
    projObjet = 21  // 21 to 26: a thrown object, 20 + what was carried
};

#endif
