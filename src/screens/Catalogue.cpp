/*
 * Finds the page and the following text for a text id, according to the state of the game. cherche
 * first follows the redirects, then takes the table's page and chain, lets one rule change either,
 * and ends with construit, which writes the menus, titles and prices. Two tables drive most of it,
 * the rules and the offers, so most changes need no new code. Looking up certain ids also changes
 * the hero's records, so cherche should run once per text shown and not merely to peek.
 */
#include "Catalogue.h"

#include <cctype>

#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Plateforme.h"

namespace {

// ---- tests of the game's state ------------------------------------------
using Test = bool (*)(Jeu* jeu, Joueur* j);

// Compares the corner of the current region; a negative haut accepts any height. Without a world
// the answer is no.
bool salle(Jeu* jeu, int gauche, int haut) {
    Monde* m = jeu->getMonde();
    return m && m->regionValue(0) == gauche && (haut < 0 || m->regionValue(1) == haut);
}
// State 1 is the empty bottle. When none of the three is in that state, the offers that need one
// turn to text 326.
bool sansBouteilleVide(Joueur* j) {
    return j->hasBouteille(0) != 1 && j->hasBouteille(1) != 1 && j->hasBouteille(2) != 1;
}

// What a rule does when its test holds.
enum Effet {
    redirige,   // the entry hands over to another id
    enchaine,   // the entry's own page, chained to another id
    variante,   // another page of the entry (CatalogueTextes.cpp, `autres`)
};

// valeur is an id for redirige and enchaine, but a page number for variante. The tests use the
// hero without checking him, so they may run only when he exists.
struct Regle {
    int id;
    Test test;
    Effet effet;
    int valeur;
};

// For each id the first rule whose test holds applies; when none does the
// entry shows its own page with its own chain. Availability comes before the
// price of an offer, which is `prix` below.
const Regle regles[] = {
    // Offers that are sold out or not needed.
    {41, [](Jeu*, Joueur* j) { return j->hasBouteille(0) != 0; }, redirige, 40},
    {76, [](Jeu*, Joueur* j) { return j->getBouclier() > 1; }, redirige, 75},
    {313, [](Jeu*, Joueur* j) { return j->getVie() == j->getVieMax(); }, redirige, 315},
    {316, [](Jeu*, Joueur* j) { return j->getMagie() == j->getMagieMax(); }, redirige, 315},
    {318, [](Jeu*, Joueur* j) { return j->getMagie() == j->getMagieMax(); }, redirige, 315},
    {321, [](Jeu*, Joueur* j) { return j->getFleche() == j->getFlecheMax() || j->hasObjet(invArc) == 0; },
     redirige, 315},
    {323, [](Jeu*, Joueur* j) { return j->hasObjet(invBombes) == 0; }, redirige, 325},
    {323, [](Jeu*, Joueur* j) { return j->getBombe() == j->getBombeMax(); }, redirige, 315},
    {327, [](Jeu*, Joueur* j) { return sansBouteilleVide(j); }, redirige, 326},
    {360, [](Jeu*, Joueur* j) { return sansBouteilleVide(j); }, redirige, 326},
    {329, [](Jeu*, Joueur* j) { return j->hasObjet(invLanterne) == 0; }, enchaine, 315},
    // The melody menu for the melodies the hero knows.
    {16, [](Jeu*, Joueur* j) { return j->hasMelodie(0); }, redirige, 17},
    {16, [](Jeu*, Joueur* j) { return j->hasMelodie(1); }, redirige, 26},
    {16, [](Jeu*, Joueur* j) { return j->hasMelodie(2); }, redirige, 28},
    {17, [](Jeu*, Joueur* j) { return j->hasMelodie(1); }, redirige, 19},
    {17, [](Jeu*, Joueur* j) { return j->hasMelodie(2); }, redirige, 30},
    {19, [](Jeu*, Joueur* j) { return j->hasMelodie(2); }, redirige, 22},
    {26, [](Jeu*, Joueur* j) { return j->hasMelodie(2); }, redirige, 33},
    // People and places that follow the story.
    {49, [](Jeu*, Joueur* j) { return j->getAvancement() >= 4 && j->hasObjet(invBombes) == 0; }, variante, 1},
    {50, [](Jeu*, Joueur* j) { return j->getAvancement() == 5 || j->getAvancement() == 6; }, variante, 1},
    {50, [](Jeu*, Joueur* j) { return j->getAvancement() == 7; }, variante, 2},
    {50, [](Jeu*, Joueur* j) { return j->getAvancement() == 8 || j->getAvancement() == 9; }, variante, 3},
    {138, [](Jeu* jeu, Joueur* j) { return salle(jeu, 2560, -1) && j->getCoffre(1, 25); }, redirige, 50},
    {138, [](Jeu* jeu, Joueur*) { return salle(jeu, 2560, -1); }, enchaine, 139},
    {138, [](Jeu* jeu, Joueur* j) { return salle(jeu, 2880, 240) && j->getCoffre(1, 26); }, redirige, 50},
    {138, [](Jeu* jeu, Joueur*) { return salle(jeu, 2880, 240); }, enchaine, 140},
    {138, [](Jeu* jeu, Joueur* j) { return salle(jeu, 2880, 720) && j->getCoffre(1, 27); }, redirige, 50},
    {138, [](Jeu* jeu, Joueur*) { return salle(jeu, 2880, 720); }, enchaine, 141},
    {143, [](Jeu*, Joueur* j) { return j->hasObjet(invBombes) != 0; }, redirige, 50},
    {148, [](Jeu*, Joueur* j) { return j->hasObjet(invArc) != 0; }, redirige, 50},
    {152, [](Jeu*, Joueur* j) { return j->getAvancement() >= 65; }, redirige, 153},
    {154, [](Jeu*, Joueur* j) { return j->getAvancement() == 13; }, variante, 1},
    {154, [](Jeu*, Joueur* j) { return j->getAvancement() > 12; }, variante, 2},
    {176,
     [](Jeu* jeu, Joueur* j) {
         // The first index of the chest is the zone minus 15, so each of the three zones looks at
         // its own chest: 23 goes with 8, 24 with 9 and 25 with 10.
         const int z = jeu->getZone();
         return (z == 23 && j->getCoffre(8, 19)) || (z == 24 && j->getCoffre(9, 24)) ||
                (z == 25 && j->getCoffre(10, 21));
     },
     redirige, 50},
    {177, [](Jeu*, Joueur* j) { return j->getEpee() == 5; }, redirige, 178},
    {190, [](Jeu*, Joueur* j) { return !j->getVrak(); }, redirige, 184},
    {212, [](Jeu*, Joueur* j) { return j->getX() >= 4481; }, redirige, 191},
    {227, [](Jeu*, Joueur* j) { return j->getMagieMax() >= 33; }, variante, 1},
    {232, [](Jeu*, Joueur* j) { return j->getTutoriel() == 3; }, redirige, 233},
    {241, [](Jeu*, Joueur* j) { return j->getVrak(); }, enchaine, 243},
    {242, [](Jeu*, Joueur* j) { return !j->getVrak(); }, enchaine, 244},
    {245, [](Jeu*, Joueur* j) { return j->getAvancement() == 2; }, redirige, 250},
    {251, [](Jeu*, Joueur* j) { return j->getAvancement() == 3; }, redirige, 250},
    {259, [](Jeu*, Joueur* j) { return j->getEpee() >= 2; }, redirige, 271},
    {272, [](Jeu*, Joueur* j) { return j->getEpee() < 2; }, redirige, 50},
    {276, [](Jeu*, Joueur* j) { return j->getAvancement() == 69; }, redirige, 282},
    {305, [](Jeu*, Joueur* j) { return j->getAsile() == 2; }, redirige, 342},
    {309, [](Jeu*, Joueur* j) { return j->getAvancement() == 8; }, redirige, 308},
    {340, [](Jeu*, Joueur* j) { return j->getAsile() == 2; }, redirige, 339},
    {340, [](Jeu*, Joueur* j) { return j->hasCristal(3); }, redirige, 341},
    {343, [](Jeu*, Joueur* j) { return j->getAvancement() == 11; }, redirige, 344},
    {343, [](Jeu*, Joueur* j) { return j->getAsile() == 3; }, redirige, 347},
    {343, [](Jeu*, Joueur* j) { return j->getRaplaplat() != 0; }, redirige, 348},
    {344, [](Jeu*, Joueur* j) { return j->getAvancement() != 11; }, redirige, 343},
    {347, [](Jeu*, Joueur* j) { return j->getRaplaplat() != 0; }, enchaine, 348},
    {349, [](Jeu*, Joueur* j) { return j->getAvancement() == 13; }, redirige, 50},
    {355, [](Jeu*, Joueur* j) { return j->hasMelodie(1); }, redirige, 358},
    {362, [](Jeu*, Joueur* j) { return j->hasObjet(invGrappin) != 0; }, redirige, 364},
    {374, [](Jeu*, Joueur* j) { return j->hasObjet(invMasque) == 1; }, redirige, 376},
    {374, [](Jeu*, Joueur* j) { return j->hasObjet(invMasque) == 2; }, redirige, 380},
    {376, [](Jeu*, Joueur* j) { return j->hasMelodie(2); }, redirige, 379},
    {382, [](Jeu*, Joueur* j) { return j->hasObjet(invBaguetteFeu) != 0; }, redirige, 386},
    {382, [](Jeu*, Joueur* j) { return j->getAvancement() == 66; }, redirige, 385},
    {386, [](Jeu*, Joueur* j) { return j->hasMelodie(0); }, redirige, 389},
};

// Offers: with enough dreels (counting those still coming in or going out)
// the YES page chains `assez` (0: the purchase is the outcome), else `court`.
struct Prix {
    // The id of the YES page of an offer. The NO page has no price here and keeps the chain of its
    // own entry.
    int id;
    int prix;
    int assez;
    int court;
};
const Prix prix[] = {
    {41, 100, 45, 44}, {76, 250, 45, 44}, {310, 10, 312, 44}, {300, 10, 0, 44},  {313, 5, 0, 44},
    {316, 15, 0, 44},  {318, 25, 0, 44},  {321, 20, 0, 44},   {323, 30, 0, 44},  {331, 60, 0, 44},
    {333, 40, 0, 44},  {360, 160, 0, 44}, {369, 10, 0, 44},   {233, 100, 0, 236},
};

// The questions. Yes/no pairs build their NO page from the YES page.
struct Question {
    // A question takes consecutive ids from premier, one per answer, and the id shown tells which
    // answer is selected: {19, 3} covers 19, 20 and 21.
    int premier;
    int nombre;
    bool ouiNon;
};
const Question listeQuestions[] = {
    {17, 2, false},  {19, 3, false},  {22, 4, false},  {26, 2, false},  {28, 2, false},  {30, 3, false},
    {33, 3, false},  {199, 2, false}, {215, 3, false}, {328, 3, false}, {41, 2, true},   {76, 2, true},
    {233, 2, true},  {292, 2, true},  {300, 2, true},  {310, 2, true},  {313, 2, true},  {316, 2, true},
    {318, 2, true},  {321, 2, true},  {323, 2, true},  {331, 2, true},  {333, 2, true},  {360, 2, true},
    {369, 2, true},
};
// The YES page in the table must end with exactly this line, as construit cuts that many
// characters off its end to put the NO line there.
const std::string ligneOui = "              YES ?            no  ";
const std::string ligneNon = "              yes              NO ?";

// The melody menus: the melodies each lists, the last line is "Don't play".
const char* const nomsMelodies[] = {"Skyrelle", "Voidlament", "Wraithcall", "Don't play"};
// lignes holds indexes into nomsMelodies, of which the first nombre are read. premier and nombre
// must agree with the same question in listeQuestions, or a selectable answer would have no
// highlighted line.
struct MenuMelodie {
    int premier;
    int lignes[4];
    int nombre;
};
const MenuMelodie menus[] = {
    {17, {0, 3}, 2},    {19, {0, 1, 3}, 3}, {22, {0, 1, 2, 3}, 4}, {26, {1, 3}, 2},
    {28, {2, 3}, 2},    {30, {0, 2, 3}, 3}, {33, {1, 2, 3}, 3},
};

// Texts of two centred items on the 47-character lines: a label on the first
// line, a name on the third. The dungeon names and the credits.
struct Titre {
    int id;
    const char* label;
    const char* nom;
};
const Titre titres[] = {
    {201, "Level 1 :", "Bessan Temple"},      {202, "Level 2 :", "Gavo Mine"},
    {203, "Level 3 :", "Heskel Temple"},      {204, "Level 4 :", "Haunted Mansion"},
    {205, "Level 5 :", "Korvash Temple"},     {206, "Level 6 :", "Monsters' Colosseum"},
    {207, "Level 7 :", "Quillmere Temple"},   {208, "Level 8 :", "Ilvara Temple"},
    {209, "Level 10 :", "Teyl Temple"},       {210, "Level 11 :", "Ossith Temple"},
    {211, "Level 12 :", "Wenmar Temple"},     {212, "Level 13 :", "Yorrun Temple"},
    {213, "Level ? :", "Secret Temple"},      {214, "Level Final :", "Destiny Tower"},
    {396, "Design", "the development team"},  {397, "Programming", "the development team"},
    {398, "Art", "the development team"},     {399, "Music", "the development team"},
    {400, "Testing", "the development team"},
};
const int largeurTitre = 47;

// Pads on the left, and with pleine also on the right up to 47 characters, so that the next item
// starts on a new line. "Gavo Mine" has 9 characters and gets (49 - 9) / 2 = 20 spaces. The item
// must fit the line: a longer one would make the count negative, which turns into a huge size.
std::string centre(const std::string& item, bool pleine) {
    std::string s(static_cast<size_t>((largeurTitre + 2 - static_cast<int>(item.size())) / 2), ' ');
    s += item;
    if (pleine) s.resize(largeurTitre, ' ');
    return s;
}

std::string majuscules(std::string s) {
    // toupper is undefined for negative values, which a plain char may hold, hence the cast.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The order of the table decides. For text 154, progress 13 passes both tests and gets variant 1
// because that rule comes first; 14 gets variant 2. A narrower test must stay above a wider one
// with the same id.
const Regle* regle(Jeu* jeu, Joueur* j, int id) {
    for (const Regle& r : regles)
        if (r.id == id && r.test(jeu, j)) return &r;
    return nullptr;
}

}  // namespace

// The result points into the table itself; null means the id has no entry.
const Catalogue::Ligne* Catalogue::ligne(int id) {
    for (int i = 0; i < nbLignes; i++)
        if (lignes[i].id == id) return &lignes[i];
    return nullptr;
}

// An unknown pair gives an empty page, which cherche would show as it is, so each variante rule
// needs its page under the same id and number.
std::string Catalogue::autre(int id, int n) {
    for (int i = 0; i < nbAutres; i++)
        if (autres[i].id == id && autres[i].variante == n) return autres[i].page;
    return "";
}

bool Catalogue::aEntree(int id) { return ligne(id) != nullptr; }

// Takes a single step. 0 means stay: no hero, no entry, or a first matching rule of another kind.
int Catalogue::redirection(Jeu* jeu, int id) {
    Joueur* j = jeu->getJoueur();
    if (!j || !aEntree(id)) return 0;
    const Regle* r = regle(jeu, j, id);
    return r && r->effet == redirige ? r->valeur : 0;
}

// The list is built on the first call and the same one is returned afterwards, so callers may keep
// the reference. The yes/no flag is left out.
const std::vector<Catalogue::Groupe>& Catalogue::questions() {
    static const std::vector<Groupe> liste = [] {
        std::vector<Groupe> v;
        for (const Question& q : listeQuestions) v.push_back({q.premier, q.nombre});
        return v;
    }();
    return liste;
}

// Returns false when the final id has no entry; l.id may have moved by then, but page and suivant
// are untouched. A hero who knows all three melodies goes from 16 to 17, 19 and 22. Redirects must
// not form a ring whose tests can hold together: 343 and 344 name each other, but on opposite
// tests of the progress.
bool Catalogue::cherche(Jeu* jeu, Lecture& l) {
    // A redirect hands over before anything is written, so a target without
    // an entry keeps the box's page.
    for (int cible = redirection(jeu, l.id); cible != 0; cible = redirection(jeu, l.id)) l.id = cible;
    const Ligne* li = ligne(l.id);
    if (!li) return false;
    l.page = li->page;
    l.suivant = li->suite;
    if (Joueur* j = jeu->getJoueur()) {
        // The redirects are exhausted, so a rule found here can only change the chain or the page.
        if (const Regle* r = regle(jeu, j, l.id)) {
            if (r->effet == enchaine) l.suivant = r->valeur;
            if (r->effet == variante) l.page = autre(l.id, r->valeur);
        }
    }
    // Comes last because prices and special cases must win over the table's chain and over the
    // rule's.
    construit(jeu, l);
    return true;
}

// The entries whose page or chain is worked out: questions, prices, built
// texts and the two entries that change the hero's records.
void Catalogue::construit(Jeu* jeu, Lecture& l) {
    const int id = l.id;
    for (const MenuMelodie& m : menus) {
        // Each id of the menu builds the same lines with another one in capitals, "*" separating
        // them. Id 20 belongs to the menu from 19, so its second line is chosen: "- Skyrelle*-
        // VOIDLAMENT*- Don't play".
        if (id < m.premier || id >= m.premier + m.nombre) continue;
        l.page.clear();
        for (int k = 0; k < m.nombre; k++) {
            const std::string nom = std::string("- ") + nomsMelodies[m.lignes[k]];
            l.page += (k ? "*" : "") + (m.premier + k == id ? majuscules(nom) : nom);
        }
    }
    for (const Question& q : listeQuestions) {
        // Only the second id of a yes/no pair is built. It still needs an entry of its own to get
        // this far, and the first id must have one too, since its page is read without a test: 42
        // is made from the page of 41.
        if (!q.ouiNon || id != q.premier + 1) continue;
        std::string oui = ligne(q.premier)->page;
        l.page = oui.substr(0, oui.size() - ligneOui.size()) + ligneNon;
    }
    for (const Titre& t : titres) {
        if (t.id != id) continue;
        // The mansion is the fourth level until the legendary sword, the ninth after.
        Joueur* j = jeu->getJoueur();
        const std::string label = id == 204 && j && j->getEpee() >= 2 ? "Level 9 :" : t.label;
        // Three lines of 47 characters: the padded label, a blank line, then the name, which needs
        // no padding as nothing follows it.
        l.page = centre(label, true) + std::string(largeurTitre, ' ') + centre(t.nom, false);
    }

    Joueur* j = jeu->getJoueur();
    // Menus and titles work without a hero; prices and the cases below need his records.
    if (!j) return;
    for (const Prix& p : prix) {
        if (p.id != id) continue;
        // Pending money counts with its sign. For the offer at 100, 90 dreels with 20 coming in
        // are enough, while 100 with 30 going out are not.
        const bool assez = j->getRubis() + j->getBoostRubis() >= p.prix;
        l.suivant = assez ? p.assez : p.court;
    }
    switch (id) {
        // Four pieces make a heart: with 5 pieces q is 1 and the text announces 3 more, while with
        // 8 it is 0 and the heart is complete.
        case 3: {
            // The piece just found is already counted.
            const int q = j->nbQuarts() % 4;
            l.reste = q == 0 ? "Your heart count just increases!!!"
                             : "Again " + std::to_string(4 - q) + " before having a new heart!!!";
            break;
        }
        // Once this is recorded, the rule for 232 sends the next lookup to 233, so the text
        // appears only while the tutorial is at another step.
        case 232:
            j->setTutoriel(3);
            break;
        case 233:
            // 236 is the answer the price loop sets when money is short; it must stand, so this
            // case relies on running after that loop.
            if (l.suivant == 236) break;
            // Capacities of 70 arrows and 30 bombs count as full. Both full chain 239, one full
            // chains the text for the other (237 or 238), and with neither full chance picks
            // between the two.
            if (j->getFlecheMax() == 70 && j->getBombeMax() == 30) l.suivant = 239;
            else if (j->getFlecheMax() == 70) l.suivant = 237;
            else if (j->getBombeMax() == 30) l.suivant = 238;
            else l.suivant = 237 + plateforme::aleatoire() % 2;
            break;
        case 283:
            // The first branch that holds wins and at most one level of the encyclopedia is given
            // per lookup. Since trouveObjet changes the record, the next lookup falls through to a
            // later branch. The count of kinds and the money owed are looked at only when no level
            // is due, and if nothing applies the entry's own chain remains.
            if (j->getVrak()) {
                l.suivant = 290;
            } else if (j->hasObjet(invEncyclopedie) == 0) {
                j->trouveObjet(invEncyclopedie, 1);
                l.suivant = 284;
            } else if (j->getEpee() > 1 && j->hasObjet(invEncyclopedie) == 1) {
                // This asks for exactly level 1, so a hero already at level 3 is not brought back
                // to 2.
                j->trouveObjet(invEncyclopedie, 2);
                l.suivant = 294;
            } else if (j->getEnnemi(19) && j->getEnnemi(24) && j->getEnnemi(35) &&
                       j->hasObjet(invEncyclopedie) != 3) {
                j->trouveObjet(invEncyclopedie, 3);
                l.suivant = 296;
            } else if (j->nbEnnemis() >= 62) {
                l.suivant = 297;
            } else if (j->getSolde() > 0) {
                l.suivant = 291;
            }
            break;
        case 290:
            // Added to the copy in l, so the table's page stays as it was. The line is shown while
            // kind 75 is unrecorded and the hero has the encyclopedia at some level.
            if (!j->getEnnemi(75) && j->hasObjet(invEncyclopedie)) l.page += "*I will add you in the encyclopedia!!!";
            break;
        case 291:
            l.page = "I owe you " + std::to_string(j->getSolde()) + " dreels.";
            break;
        default:
            break;
    }
}
