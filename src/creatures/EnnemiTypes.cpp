// The enemy record: the type table, construction, set-up and room reset.
#include <string>

#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Plateforme.h"

namespace {

// Only columns read through ou may be blank. Size, life, force, mode, range, last frame and layout
// are copied as they are, so a blank there would become a real -1.
const int _ = -1;   // a blank cell: the default that init writes first
// Each flag is its own bit, so a row can combine them: V | P gives 5, and init tests each one
// separately.
enum Drapeau { V = 1, N = 2, P = 4, A = 8 };   // flies, swims, passes walls, carries a weapon
// Turns an attack kind into its place in the blesse mask; a kind must stay below the number of
// bits in an unsigned.
constexpr unsigned bit(int k) { return 1u << k; }

// Position and size in pixels, measured from the sprite's top left corner.
struct Boite {
    short x, y, w, h;
};

// The rows fill these fields by position, so a field moved or inserted here shifts every value
// after it without necessarily failing to compile.
struct TypeEnnemi {
    short w, h, vie, force, mode, vitesse, portee, delai, dernier, disposition;
    unsigned char drapeaux;
    short recul, gel, direction;
    signed char objets[3];
    Boite base;
    signed char fond;   // reaction to every attack kind; a blank hurts
    // Applied after fond, so it can open single weaknesses in a type that otherwise resists.
    unsigned blesse;    // the kinds that hurt whatever the reaction above says
};

// Indexed by ennId. Columns: size, life, force, mode, speed, range, ms per
// step, last frame, layout, flags, knock-back, freeze factor, facing, drops,
// base box, reactions.
const TypeEnnemi types[] = {
    /* 0 */ {0, 0, 1, 0, 0, _, 0, _, 0, 0, 0, _, _, _, {0, 0, 0}, {0, 0, 0, 0}, _, 0},
    /* 1 */ {16, 26, 3, 2, 1, _, 160, _, 1, 0, 0, _, _, _, {1, 6, 2}, {0, 10, 16, 16}, _, 0},
    /* 2 */ {21, 26, 12, 8, 1, _, 300, _, 1, 0, 0, 8, 30, _, {6, 7, 4}, {2, 10, 16, 16}, _, 0},
    /* 3 */ {28, 17, 2, 1, 1, _, 200, _, 2, 1, 0, _, _, _, {4, 1, 2}, {0, 1, 28, 16}, _, 0},
    /* 4 */ {16, 17, 1, 1, 1, _, 100, _, 2, 1, 0, _, _, _, {4, 1, 2}, {0, 1, 16, 16}, _, 0},
    /* 5 */ {16, 26, 3, 3, 1, _, 200, _, 1, 0, A, _, _, _, {5, 2, 4}, {0, 10, 16, 16}, _, 0},
    /* 6 */ {16, 37, 5, 2, 3, _, 30, 30, 9, 1, 0, 8, _, _, {5, 2, 4}, {0, 21, 16, 16}, 1, 0},
    /* 7 */ {16, 16, 1, 1, 1, _, 100, _, 1, 0, 0, _, _, _, {0, 1, 2}, {0, 1, 16, 16}, _, 0},
    /* 8 */ {16, 24, 4, 2, 1, _, 160, _, 1, 0, 0, _, 100, _, {2, 2, 3}, {0, 8, 16, 16}, _, 0},
    /* 9 */ {16, 24, 3, 2, 1, _, 160, _, 1, 0, 0, _, 100, _, {5, 4, 3}, {0, 8, 16, 16}, _, 0},
    /* 10 */ {16, 16, 1, 2, 2, _, 200, 1240, 1, 1, 0, 0, 100, nord, {5, 4, 3}, {0, 0, 16, 16}, _, 0},
    /* 11 */ {16, 21, 1, 8, 3, _, 60, _, 2, 1, 0, 8, _, _, {6, 2, 4}, {0, 0, 16, 16}, 0, 0},
    /* 12 */ {17, 17, 4, 2, 1, _, 150, _, 2, 2, P, _, 30, est, {2, 7, 4}, {0, 0, 17, 17}, 1, 0},
    /* 13 */ {32, 15, 5, 6, 3, _, 100, 150, 1, 1, V | P, _, 100, nord, {1, 2, 5}, {7, 0, 18, 15}, _, 0},
    /* 14 */ {41, 16, 5, 18, 1, _, 160, _, 1, 1, 0, _, 100, nord, {6, 5, 3}, {0, 0, 41, 16}, _, 0},
    /* 15 */ {24, 31, 10, 12, 1, _, 200, 120, 20, 0, 0, _, _, _, {2, 3, 6}, {4, 15, 16, 16}, _, 0},
    /* 16 */ {16, 24, 6, 10, 2, _, 200, _, 9, 0, 0, 0, 40, _, {6, 5, 4}, {0, 8, 16, 16}, 1, bit(attaqueEnnemi)},
    /* 17 */ {16, 16, 1, 1, 6, 2, 0, _, 0, 1, V, 0, 0, _, {0, 0, 0}, {0, 0, 16, 16}, 0, 0},
    /* 18 */ {16, 14, 1, 1, 3, _, 70, _, 1, 1, V | P, _, _, nord, {4, 1, 2}, {0, 0, 16, 14}, _, 0},
    /* 19 */ {64, 32, 8, 2, 1, _, 300, _, 2, 1, P, 4, _, _, {0, 0, 0}, {0, 0, 64, 32}, _, 0},
    /* 20 */ {16, 16, 1, 0, 0, _, 200, _, 0, 1, 0, 0, 0, _, {0, 0, 0}, {0, 0, 16, 16}, _, 0},
    /* 21 */ {16, 15, 2, 2, 1, _, 200, _, 1, 2, N, _, 30, est, {5, 2, 4}, {0, 0, 16, 15}, _, 0},
    /* 22 */ {16, 23, 2, 2, 1, _, 200, _, 1, 1, P, _, 30, nord, {5, 2, 4}, {0, 0, 16, 23}, _, 0},
    /* 23 */ {26, 17, 2, 4, 1, _, 200, _, 1, 1, 0, _, 30, nord, {5, 2, 4}, {0, 1, 26, 16}, _, 0},
    /* 24 */ {32, 53, 16, 2, 1, _, 300, _, 1, 1, P, 4, _, _, {0, 0, 0}, {0, 0, 32, 53}, _, 0},
    /* 25 */ {28, 30, 7, 4, 1, _, 160, _, 1, 0, 0, 8, 100, _, {6, 3, 4}, {6, 14, 16, 16}, _, 0},
    /* 26 */ {14, 16, 2, 6, 3, _, 100, _, 1, 1, V | P, _, _, nord, {3, 7, 4}, {0, 0, 14, 16}, _, 0},
    /* 27 */ {16, 17, 3, 2, 1, _, 300, _, 10, 0, 0, _, _, _, {5, 7, 6}, {0, 1, 16, 16}, _, 0},
    /* 28 */ {32, 38, 16, 7, 1, _, 300, _, 1, 1, 0, 4, _, _, {0, 0, 0}, {8, 22, 16, 16}, _, 0},
    /* 29 */ {16, 26, 1, 5, 1, _, 300, _, 1, 0, 0, _, 100, _, {2, 7, 8}, {0, 10, 16, 16}, 1, bit(attaqueFeu)},
    /* 30 */ {16, 24, 3, 5, 2, _, 200, _, 9, 0, 0, 0, 40, _, {2, 4, 7}, {0, 8, 16, 16}, 1, bit(attaqueEnnemi)},
    /* 31 */ {32, 32, 60, 20, 2, _, 300, 120, 9, 1, 0, 0, 40, _, {0, 0, 0}, {0, 0, 32, 32}, 1, bit(attaqueEnnemi)},
    /* 32 */ {16, 23, 5, 5, 1, _, 200, _, 2, 1, 0, _, 100, _, {7, 2, 3}, {0, 7, 16, 16}, _, 0},
    /* 33 */ {22, 25, 10, 6, 1, _, 300, _, 1, 0, 0, _, 100, _, {2, 7, 5}, {3, 9, 16, 16}, _, 0},
    /* 34 */ {24, 25, 5, 9, 1, _, 300, _, 1, 0, 0, 8, 100, _, {5, 3, 3}, {4, 9, 16, 16}, 1, bit(attaqueFleche)},
    /* 35 */ {32, 32, 24, 8, 1, _, 300, _, 2, 1, P, 4, 40, _, {0, 0, 0}, {0, 0, 32, 32}, _, 0},
    /* 36 */ {16, 16, 1, 0, 8, _, 300, 120, 9, 1, 0, 0, 0, nord, {0, 0, 0}, {0, 0, 16, 16}, 0, 0},
    /* 37 */ {16, 26, 9, 6, 1, _, 160, _, 1, 0, 0, _, _, _, {6, 5, 3}, {0, 10, 16, 16}, _, 0},
    /* 38 */ {22, 25, 15, 8, 1, _, 300, _, 1, 0, 0, _, 100, _, {3, 7, 8}, {3, 9, 16, 16}, _, 0},
    /* 39 */ {24, 25, 10, 10, 1, _, 300, _, 1, 0, 0, 8, 100, _, {3, 3, 3}, {4, 9, 16, 16}, 1, bit(attaqueFleche)},
    /* 40 */ {54, 42, 20, 4, 1, _, 300, 120, 8, 1, P, 4, 100, _, {0, 0, 0}, {0, 0, 54, 42}, _, 0},
    /* 41 */ {16, 24, 9, 6, 1, _, 300, _, 1, 0, 0, _, 30, _, {2, 5, 7}, {0, 8, 16, 16}, _, 0},
    /* 42 */ {26, 19, 3, 10, 1, _, 300, _, 1, 1, 0, _, 10, nord, {7, 7, 8}, {0, 0, 26, 19}, 1, bit(attaqueFeu)},
    /* 43 */ {32, 32, 30, 10, 1, _, 300, _, 2, 0, P, 4, 30, _, {0, 0, 0}, {0, 0, 32, 32}, _, 0},
    /* 44 */ {22, 26, 9, 8, 1, _, 300, _, 1, 0, A, _, _, _, {2, 5, 4}, {3, 10, 16, 16}, _, 0},
    /* 45 */ {66, 76, 20, 6, 1, _, 300, 120, 6, 1, P, 4, 40, _, {0, 0, 0}, {0, 0, 66, 76}, 0, bit(attaqueMarteau)},
    /* 46 */ {22, 27, 6, 10, 1, _, 300, _, 1, 0, A, _, _, _, {1, 7, 8}, {3, 11, 16, 16}, _, 0},
    /* 47 */ {22, 27, 12, 20, 1, _, 300, _, 1, 0, A, _, _, _, {2, 5, 6}, {3, 11, 16, 16}, _, 0},
    /* 48 */ {22, 27, 18, 30, 1, _, 300, _, 1, 0, A, _, _, _, {3, 4, 4}, {3, 11, 16, 16}, _, 0},
    /* 49 */ {16, 16, 1, 0, 8, _, 300, 120, 9, 1, 0, 0, 0, nord, {0, 0, 0}, {0, 0, 16, 16}, 0, 0},
    /* 50 */ {52, 36, 200, 50, 1, _, 300, 120, 1, 0, P, 4, _, _, {0, 0, 0}, {0, 0, 52, 36}, 1, 0},
    /* 51 */ {24, 22, 1, 0, 7, _, 300, 120, 40, 1, P, 0, 0, _, {0, 0, 0}, {0, 0, 24, 22}, 0, 0},
    /* 52 */ {16, 17, 100, 2, 4, _, 1000, _, 1, 2, 0, _, 0, _, {0, 0, 0}, {0, 1, 16, 16}, _, 0},
    /* 53 */ {14, 15, 1, 1, 1, _, 100, _, 1, 2, 0, _, _, est, {1, 1, 7}, {0, 0, 14, 15}, _, 0},
    /* 54 */ {16, 17, 2, 2, 3, _, 100, _, 1, 2, V | P, _, _, est, {4, 4, 2}, {0, 0, 17, 17}, _, 0},
    /* 55 */ {22, 26, 3, 4, 1, _, 200, _, 1, 0, A, _, _, _, {4, 2, 5}, {3, 10, 16, 16}, _, 0},
    /* 56 */ {17, 17, 10, 12, 1, _, 150, _, 2, 2, P, _, 30, est, {2, 7, 4}, {0, 0, 17, 17}, 1, 0},
    /* 57 */ {48, 65, 8, 1, 2, _, 300, _, 40, 2, 0, 0, _, _, {0, 0, 0}, {0, 0, 48, 65}, _, 0},
    /* 58 */ {14, 15, 0, 0, 0, _, 100, _, 1, 2, 0, _, _, est, {1, 1, 7}, {0, 0, 14, 15}, 0, 0},
    /* 59 */ {16, 16, 999, 1, 0, _, 300, _, 0, 1, 0, 0, _, _, {0, 0, 0}, {0, 0, 16, 16}, 0, 0},
    /* 60 */ {50, 66, 12, 1, 1, _, 300, _, 3, 0, 0, 4, _, _, {0, 0, 0}, {9, 42, 32, 24}, _, 0},
    /* 61 */ {128, 16, 1, 1, 6, 2, 200, _, 3, 1, V, 0, 0, _, {0, 0, 0}, {0, 0, 128, 16}, 0, 0},
    /* 62 */ {24, 37, 10, 2, 1, _, 300, 120, 1, 0, 0, 4, _, _, {0, 0, 0}, {0, 21, 24, 16}, _, 0},
    /* 63 */ {58, 68, 30, 6, 1, _, 300, 120, 0, 1, P, 4, _, _, {0, 0, 0}, {0, 42, 58, 24}, 1, 0},
    /* 64 */ {40, 36, 10, 12, 1, _, 300, 120, 3, 0, 0, 4, 100, _, {6, 2, 3}, {9, 19, 20, 16}, _, 0},
    /* 65 */ {16, 16, 1, 0, 8, _, 300, 120, 9, 1, 0, 0, 0, nord, {0, 0, 0}, {0, 0, 16, 16}, 0, 0},
    /* 66 */ {96, 0, 50, 8, 0, _, 300, 120, 3, 1, V, 0, _, _, {0, 0, 0}, {0, 0, 96, 0}, 0, 0},
    /* 67 */ {8, 0, 0, 0, 7, _, 300, 120, 24, 1, V, 0, _, nord, {0, 0, 0}, {0, 0, 8, 0}, 0, 0},
    /* 68 */ {26, 0, 0, 8, 7, _, 300, 120, 3, 1, V, 0, _, est, {0, 0, 0}, {0, 0, 26, 0}, 0, 0},
    /* 69 */ {26, 0, 0, 8, 7, _, 300, 120, 3, 1, V, 0, _, ouest, {0, 0, 0}, {0, 0, 26, 0}, 0, 0},
    /* 70 */ {1, 144, 1, 0, 0, _, 300, 120, 0, 1, P, 0, 0, ouest, {0, 0, 0}, {0, 0, 1, 144}, 0, 0},
    /* 71 */ {52, 55, 30, 12, 1, _, 300, 120, 3, 0, V, 0, 0, _, {0, 0, 0}, {10, 34, 32, 16}, _, 0},
    /* 72 */ {16, 26, 1, 12, 1, _, 200, _, 1, 0, 0, _, 15, _, {0, 0, 0}, {0, 10, 16, 16}, 1, 0},
    /* 73 */ {104, 153, 60, 24, 0, _, 300, 120, 3, 1, P, 0, 0, est, {0, 0, 0}, {0, 0, 104, 153}, 0, bit(attaqueGlace)},
    /* 74 */ {104, 153, 90, 24, 0, _, 300, 120, 3, 1, P, 0, 0, ouest, {0, 0, 0}, {0, 0, 104, 153}, 0, bit(attaqueFeu)},
    /* 75 */ {19, 24, 100, 1, 1, _, 300, 120, 7, 0, 0, _, 0, _, {0, 0, 0}, {0, 8, 16, 16}, 0,
              bit(attaqueEpee) | bit(attaqueSpin)},
    /* 76 */ {60, 51, 50, 20, 1, _, 300, 120, 5, 2, 0, 4, _, _, {0, 0, 0}, {11, 18, 32, 24}, _, 0},
};
const int nbTypes = sizeof types / sizeof types[0];
// Checks the number of rows, not their order. The index is the ennId, so a new type goes at the
// end and this count rises with it.
static_assert(nbTypes == 77, "one row per ennId 0 to 76");

// Attack and vulnerable boxes, in chain order. A type not listed has one box
// 0, 0, w, h in each chain.
struct Boites {
    // The counts say how many entries of each array are real; the remaining ones are zero-filled
    // and must not become boxes.
    short ennId;
    short nbAttaque;
    Boite attaque[3];
    short nbVulnerable;
    Boite vulnerable[2];
};
// Attack and vulnerable areas may differ: 45 harms with its body and two feet but can be hit only
// in a 48 by 38 area. The order within a row matters, because ajuste treats the second and third
// boxes as particular parts.
const Boites boites[] = {
    {5, 2, {{0, 0, 16, 26}, {0, 15, 5, 13}}, 1, {{0, 0, 16, 26}}},
    {6, 1, {{0, 5, 16, 32}}, 1, {{0, 5, 16, 32}}},
    {11, 1, {{0, 0, 16, 16}}, 1, {{0, 0, 16, 16}}},
    {13, 1, {{7, 0, 18, 15}}, 1, {{7, 0, 18, 15}}},
    {17, 1, {{2, 2, 12, 12}}, 1, {{0, 0, 16, 16}}},
    {44, 2, {{0, 0, 22, 26}, {0, 20, 7, 15}}, 1, {{0, 0, 22, 26}}},
    {45, 3, {{0, 0, 66, 64}, {0, 67, 16, 9}, {50, 59, 16, 9}}, 1, {{9, 29, 48, 38}}},
    {46, 2, {{0, 0, 22, 27}, {0, 21, 5, 16}}, 1, {{0, 0, 22, 27}}},
    {47, 2, {{0, 0, 22, 27}, {0, 21, 5, 16}}, 1, {{0, 0, 22, 27}}},
    {48, 2, {{0, 0, 22, 27}, {0, 21, 5, 17}}, 1, {{0, 0, 22, 27}}},
    {55, 2, {{0, 0, 22, 26}, {0, 20, 7, 15}}, 1, {{0, 0, 22, 26}}},
    {57, 2, {{12, 0, 24, 65}, {0, 41, 48, 24}}, 1, {{0, 0, 48, 65}}},
    {60, 2, {{0, 0, 50, 36}, {9, 36, 32, 26}}, 1, {{9, 36, 32, 26}}},
    {63, 2, {{13, 0, 32, 68}, {5, 28, 48, 20}}, 2, {{13, 0, 32, 68}, {5, 28, 48, 20}}},
    {64, 1, {{9, 0, 20, 36}}, 1, {{9, 0, 20, 36}}},
    {71, 1, {{10, 0, 32, 55}}, 1, {{10, 0, 32, 55}}},
    {73, 2, {{30, 0, 14, 153}, {30, 30, 40, 74}}, 1, {{30, 30, 40, 74}}},
    {74, 2, {{60, 0, 14, 153}, {24, 30, 40, 74}}, 1, {{24, 30, 40, 74}}},
    {75, 2, {{0, 0, 19, 24}, {0, 0, 19, 24}}, 1, {{0, 0, 19, 24}}},
    {76, 1, {{0, 0, 60, 43}}, 1, {{0, 0, 60, 43}}},
};

// The first box becomes the head and later ones are added through it. A count of 0 gives null. The
// caller owns the result.
ZoneRect* chaine(const Boite* b, int n) {
    ZoneRect* tete = nullptr;
    for (int i = 0; i < n; i++) {
        ZoneRect* z = new ZoneRect(b[i].x, b[i].y, b[i].w, b[i].h);
        if (tete) tete->ajout(z);
        else tete = z;
    }
    return tete;
}

// Returns the fallback for a blank cell. init passes the field's current value as the fallback, so
// the defaults must already be in place.
int ou(int valeur, int defaut) { return valeur == _ ? defaut : valeur; }

}  // namespace

// Sets what init does not reset for every type, such as the invincibility limit and damage type.
// Both chains start null because init begins by deleting them.
Ennemi::Ennemi(Jeu* j, int type, int i, int k, bool f)
    : jeu(j), ennId(type), delaiAnim(120), maxInvincible(3), vol(0), nage(0), passeMuraille(0), portee(0),
      modeIA(0), vitesse(1), force(0), recul(16), gel(0), dureeGel(60), disposition(0), zonesAttaque(nullptr),
      zonesVulnerables(nullptr), imagePropre(false), arme(false), etat(0), etat2(0), typeDegat(attaqueEnnemi),
      reculJoueur(16), effets(), objets(), flag(f) {
    // Type 0 gets no image, position or set-up here; the fields outside the initialiser list are
    // left as the base class made them.
    if (ennId == 0) return;
    // One sheet per type: the first enemy of the type in the enemy list lends
    // it to every later one, in either list or in the monster book.
    if (Ennemi* preteur = jeu->existEnnemi(ennId)) {
        image = preteur->image;
    } else {
        image = plateforme::chargeImage("data/images/ennemi/ennemi" + std::to_string(ennId) + ".png", ennId != 70);
        // Marks this enemy as the owner of the sheet. The destructor of a borrower clears its
        // pointer first, so that one image is not freed twice.
        imagePropre = true;
    }
    x = i;
    y = k;
    // init copies xDep and yDep back into x and y, so the start position has to be saved before
    // that call.
    saveEmpl();
    etat = 0;
    init();
}

Ennemi::~Ennemi() {
    if (!imagePropre) image = nullptr;   // borrowed: the lender frees it
    // Both chains belong to this enemy alone and are built anew by each init, so nobody else may
    // keep a pointer to them past a reset.
    delete zonesAttaque;
    delete zonesVulnerables;
}

// Serves the constructor, the room reset in revie and the revival in renfort. A field that changes
// during play must therefore be set again here, or its old value survives the reset.
void Ennemi::init() {
    delete zonesAttaque;
    delete zonesVulnerables;
    // Null is a valid state: a type outside the table keeps no boxes, the loop in IA then does
    // nothing, and ajuste returns at once.
    zonesAttaque = nullptr;
    zonesVulnerables = nullptr;

    x = xDep;
    y = yDep;
    direction = sud;
    anim = 0;
    if (ennId != 20) etat = 0;   // a switch orb keeps its state

    // Defaults come before the table because a blank cell keeps whatever is here. Type 1 leaves
    // its speed blank and stays at 1, while type 17 replaces it with 2.
    delaiAnim = 240;
    vitesse = 1;
    dureeGel = 60;
    recul = 16;
    etat2 = 0;
    vol = nage = passeMuraille = 0;
    portee = 0;
    modeIA = 0;
    force = 0;
    gel = 0;
    disposition = 0;
    reactions(reactionBlesse);
    objets[0] = objets[1] = objets[2] = 0;

    // The range check protects the table index. An ennId outside it keeps the defaults above, with
    // mode 0 and force 0, so it neither moves nor harms through IA.
    if (ennId >= 1 && ennId < nbTypes) {
        const TypeEnnemi& t = types[ennId];
        w = t.w;
        h = t.h;
        vieMax = t.vie;
        force = t.force;
        modeIA = t.mode;
        vitesse = ou(t.vitesse, vitesse);
        portee = t.portee;
        delaiAnim = ou(t.delai, delaiAnim);
        animMax = t.dernier;
        disposition = t.disposition;
        vol = (t.drapeaux & V) != 0;
        nage = (t.drapeaux & N) != 0;
        passeMuraille = (t.drapeaux & P) != 0;
        // Only ever switched on. That is enough because the type of an enemy does not change here.
        if (t.drapeaux & A) arme = true;
        recul = ou(t.recul, recul);
        dureeGel = ou(t.gel, dureeGel);
        direction = (Direction)ou(t.direction, direction);
        for (int k = 0; k < 3; k++) objets[k] = t.objets[k];
        // The base box is edited in place rather than rebuilt. Writing all four fields also undoes
        // the frame-dependent width that ajuste gives to type 19.
        SDL_Rect* b = zoneBase->getZone();
        b->x = t.base.x;
        b->y = t.base.y;
        b->w = t.base.w;
        b->h = t.base.h;

        const Boite corps = {0, 0, (short)w, (short)h};
        // Two separate chains even though the box is the same, since each is deleted on its own
        // and ajuste may alter one without the other.
        zonesAttaque = chaine(&corps, 1);
        zonesVulnerables = chaine(&corps, 1);
        for (const Boites& l : boites)
            if (l.ennId == ennId) {
                // The default chains were already allocated, so they are freed before the listed
                // ones take their place.
                delete zonesAttaque;
                delete zonesVulnerables;
                zonesAttaque = chaine(l.attaque, l.nbAttaque);
                zonesVulnerables = chaine(l.vulnerable, l.nbVulnerable);
            }

        // The general reaction first, then the exceptions. Type 75 gets 0 for every kind, after
        // which the sword and spin entries become reactionBlesse; in the opposite order the fill
        // would wipe them out.
        reactions(ou(t.fond, reactionBlesse));
        for (int k = 0; k < nbTypesAttaque; k++)
            if (t.blesse & bit(k)) effets[k] = reactionBlesse;
    }

    // These four follow the sword and bow the hero holds now.
    if (ennId == 12 || ennId == 56 || ennId == 63 || ennId == 50) {
        // Read only when init runs, so a sword or bow gained in the middle of a fight counts from
        // the next reset. Type 50 needs sword 5 and the other three sword 2, while the bow value
        // must be exactly 5.
        Joueur* j = jeu->getJoueur();
        int epeeVoulue = ennId == 50 ? 5 : 2;
        if (j->getEpee() >= epeeVoulue) effets[attaqueEpee] = effets[attaqueSpin] = reactionBlesse;
        if (j->hasObjet(invArc) == 5) effets[attaqueFleche] = reactionBlesse;
    }
    // The few types whose limits differ from the constructor's.
    if (ennId == 50 || ennId == 75 || ennId == 76) maxInvincible = 5;
    if (ennId == 7) typeDegat = attaqueVieUn;
    if (ennId == 63) typeDegat = attaqueVampire;
    if (ennId == 75) typeDegat = attaqueMoitie;
    if (ennId == 71) reculJoueur = 32;

    // Must follow the table, which supplies vieMax. A row with life 0, such as 58, starts with vie
    // at 0.
    vie = vieMax;
    tempsAnim = plateforme::ticks();
}

// A loop rather than a call down the chain; a room reset never empties the
// lists, but a walk stops all the same if its chain was replaced meanwhile.
void Ennemi::revie() {
    const int vidages = jeu->getVidages();
    for (Ennemi* e = this; e && jeu->getVidages() == vidages; e = e->getSuivant()) {
        // The life test comes with the type test: a boss still alive is reset like any other enemy
        // and gets its full life back. Enemy 72 returns to its current puzzle stage, since
        // tombeTrou moved its start.
        if ((e->isBoss() || e->ennId == 72) && e->vie <= 0) continue;   // beaten for good
        // This one enemy, known by its type and start position, keeps its life, place and state
        // through a room reset.
        if (e->ennId == 27 && e->xDep == 3992 && e->yDep == 384) continue;
        e->init();
    }
}

// The answer decides whether revie may bring a dead enemy back, so adding a type here also makes
// its defeat last. Types 67 to 69 begin with life 0 and are passed over by revie as long as vie
// stays there.
bool Ennemi::isBoss() {
    switch (ennId) {
        case 28: case 31: case 40: case 43: case 45: case 50: case 57: case 59: case 60: case 63:
        case 66: case 67: case 68: case 69: case 71: case 73: case 74: case 75: case 76:
            return true;
        case 62:
            // Type 62 is a boss in zone 17 only; anywhere else it comes back like an ordinary
            // enemy.
            return jeu->getZone() == 17;
        default:
            return false;
    }
}

int Ennemi::getEnnId() { return ennId; }
// The link is stored under a more general type, so the cast holds only while each element chained
// after an enemy is an Ennemi too.
Ennemi* Ennemi::getSuivant() { return (Ennemi*)suivant; }
ZoneRect* Ennemi::getZonesVulnerables() { return zonesVulnerables; }
ZoneRect* Ennemi::getZonesAttaque() { return zonesAttaque; }
// The index is not checked: it must be an attack kind below nbTypesAttaque.
int Ennemi::getEffet(int i) { return effets[i]; }
// Valid for 0 to 2, the three drop cells copied from the table.
int Ennemi::getObjets(int i) { return objets[i]; }

// 0 gives this enemy itself and 1 the next one. It returns null when the chain is too short, which
// renfort tests before reading vie.
Ennemi* Ennemi::suivantNo(int n) {
    Ennemi* e = this;
    for (int i = 0; i < n && e; i++) e = e->getSuivant();
    return e;
}

// Overwrites every entry, so exceptions for single attack kinds must be written after this call.
void Ennemi::reactions(int r) {
    for (int& e : effets) e = r;
}

// Places the smoke's corner 14 pixels up and left of the sprite's centre. A 16 by 26 enemy at 100,
// 100 gives 94, 99.
void Ennemi::fumee(Direction d) { jeu->ajouteProjectile(projExplo, d, x + w / 2 - 14, y + h / 2 - 14, 0); }
