// The listing a writer proofreads: every id with its pages as its box cuts
// them, in a few states of the game.
#include "Catalogue.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Texte.h"

namespace {

// All three flags are written, the absent ones as 0, so a state holds exactly the melodies it
// names whatever the hero carried before.
void melodies(Joueur* j, bool m0, bool m1, bool m2) {
    j->setMelodie(0, m0 ? 1 : 0);
    j->setMelodie(1, m1 ? 1 : 0);
    j->setMelodie(2, m2 ? 1 : 0);
}

const std::vector<Catalogue::Etat> listeEtats = {
    {"new game", [](Joueur*) {}},
    {"99 dreels", [](Joueur* j) { j->setRubis(99); }},
    {"99 dreels and 1 coming", [](Joueur* j) {
         j->setRubis(99);
         j->setBoostRubis(1);
     }},
    {"100 dreels", [](Joueur* j) { j->setRubis(100); }},
    {"rich and equipped", [](Joueur* j) {
         j->setRubis(999);
         j->trouveObjet(invArc, 2);
         j->trouveObjet(invBombes, 1);
         j->trouveObjet(invLanterne, 1);
         j->setBouteille(1, 1);
         j->setVie(2);
         j->setMagie(0);
     }},
    {"Skyrelle", [](Joueur* j) { melodies(j, true, false, false); }},
    {"Voidlament", [](Joueur* j) { melodies(j, false, true, false); }},
    {"Wraithcall", [](Joueur* j) { melodies(j, false, false, true); }},
    {"Skyrelle and Voidlament", [](Joueur* j) { melodies(j, true, true, false); }},
    {"Skyrelle and Wraithcall", [](Joueur* j) { melodies(j, true, false, true); }},
    {"Voidlament and Wraithcall", [](Joueur* j) { melodies(j, false, true, true); }},
    {"every melody", [](Joueur* j) { melodies(j, true, true, true); }},
    {"avancement 11", [](Joueur* j) { j->setAvancement(11); }},
    {"avancement 66", [](Joueur* j) { j->setAvancement(66); }},
    {"legendary sword", [](Joueur* j) { j->setEpee(2); }},
};

}  // namespace

const std::vector<Catalogue::Etat>& Catalogue::etats() { return listeEtats; }

// The caller passes the id it looks up, not the one a redirect reaches, so a redirected text is
// cut for the box of the first id.
Catalogue::Boite Catalogue::boite(int id) {
    if (id == 218 || (id >= 402 && id <= 405)) return {32, 158, 256, 64, "intro"};
    if (id == 223 || id == 224) return {0, 0, 322, 240, "ending"};
    return {8, 152, 304, 80, "bottom"};
}

Catalogue::Fiche Catalogue::fiche(Jeu* jeu, const Etat& e, int id) {
    // Starting a new game for each id keeps what an earlier lookup or state changed out of this
    // one. prepare comes after it because it alters the hero that init leaves.
    jeu->init(1);
    e.prepare(jeu->getJoueur());
    Texte* t = jeu->getTexte();
    const Boite b = boite(id);
    t->setTexte(id, b.x, b.y, b.w, b.h, false, false, 30);
    // The entry is tested on the id reached after redirects. Without one, the early return leaves
    // suivant at 0 and pages empty.
    Fiche f{id, t->getId(), aEntree(t->getId()), 0, {}};
    if (!f.entree) return f;
    f.suivant = t->getIdSuivant();
    f.pages = t->pages();
    return f;
}

// One listing starts 409 games, ids 3 to 411, and leaves jeu in the state of the last lookup.
std::string Catalogue::releve(Jeu* jeu, const Etat& e) {
    std::string s = "=== " + std::string(e.nom) + "\n";
    for (int id = premierId; id <= dernierId; id++) {
        const Fiche f = fiche(jeu, e, id);
        s += "[" + std::to_string(id) + "]";
        // Id 10 redirected to 12 in the bottom box and chained to 13 reads "[10] -> 12 bottom then
        // 13".
        if (f.montre != id) s += " -> " + std::to_string(f.montre);
        if (!f.entree) {
            s += " no entry\n";
            continue;
        }
        const Boite b = boite(id);
        s += std::string(" ") + b.nom;
        if (f.suivant > 0) s += " then " + std::to_string(f.suivant);
        s += "\n";
        // A page is one string without line breaks, so it is cut every n characters: with n = 10,
        // 25 characters give rows of 10, 10 and 5. n must be above 0 or the row loop would not
        // advance.
        const size_t n = static_cast<size_t>(Texte::parLigne(b.w));
        for (size_t p = 0; p < f.pages.size(); p++) {
            if (p > 0) s += "  ---\n";
            for (size_t i = 0; i < f.pages[p].size(); i += n) s += "  |" + f.pages[p].substr(i, n) + "|\n";
        }
    }
    return s;
}
