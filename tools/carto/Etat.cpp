/*
 * Takes a plain copy of the hero's records out of a live Joueur and answers questions about it in
 * terms of Borne rows. The copy is filled once, read through a single lookup that the bound test
 * in the header also uses, and altered by returning a new value. Writing a row goes to a live
 * Joueur instead, which leaves copies taken earlier as they were. The array sizes are written out
 * here as numbers, so they have to change together with the declarations.
 */
#include "Etat.h"

#include <algorithm>
#include <iterator>

#include "Joueur.h"

namespace carto {

Etat Etat::de(Joueur* j) {
    Etat e;
    for (int i = 0; i < 15; i++) e.objets[i] = j->hasObjet(i);
    e.epee = j->getEpee();
    e.bouclier = j->getBouclier();
    e.tunique = j->getTunique();
    e.avancement = j->getAvancement();
    e.magieMax = j->getMagieMax();
    for (int i = 0; i < 5; i++) e.cristaux[i] = j->hasCristal(i);
    for (int i = 0; i < 29; i++) e.coeurs[i] = j->getCoeur(i) != 0;
    for (int d = 0; d < 14; d++)
        for (int k = 0; k < 4; k++) e.cles[d][k] = j->getCle(d, k);
    for (int r = 0; r < 15; r++)
        for (int n = 0; n < 35; n++) e.coffres[r][n] = j->getCoffre(r, n);
    for (int i = 0; i < 3; i++) e.melodies[i] = j->hasMelodie(i);
    for (int i = 0; i < 3; i++) e.bouteilles[i] = j->hasBouteille(i);
    // Copied and compared, but no Champ stands for it, so a Borne cannot test it.
    e.malediction = j->getVraktaven();
    // Starts true and is cleared by any ghost whose record is 0, so two ghosts out of three read
    // as false.
    e.revenants = true;
    for (int id : idsRevenants) e.revenants = e.revenants && j->getEnnemi(id) != 0;
    return e;
}

int Etat::lit(Champ c, int i, int k) const {
    // An index outside its array reads as 0, so a row asking for at least 1 fails instead of
    // reading past the end. Flags come back as 0 or 1, which lets the same min and max test serve
    // them.
    auto dans = [](int v, int n) { return v >= 0 && v < n; };
    switch (c) {
        case Champ::avancement: return avancement;
        case Champ::epee: return epee;
        case Champ::bouclier: return bouclier;
        case Champ::tunique: return tunique;
        case Champ::magieMax: return magieMax;
        case Champ::objet: return dans(i, 15) ? objets[i] : 0;
        case Champ::cle: return dans(i, 14) && dans(k, 4) ? cles[i][k] : 0;
        case Champ::coffre: return dans(i, 15) && dans(k, 35) ? coffres[i][k] : 0;
        case Champ::coeur: return dans(i, 29) ? coeurs[i] : 0;
        case Champ::cristal: return dans(i, 5) ? cristaux[i] : 0;
        case Champ::melodie: return dans(i, 3) ? melodies[i] : 0;
        case Champ::bouteille: return dans(i, 3) ? bouteilles[i] : 0;
        case Champ::cristaux: return (int)std::count(cristaux, cristaux + 5, true);
        case Champ::revenants: return revenants;
    }
    return 0;
}

Etat Etat::sans(const Borne& b) const {
    Etat e = *this;
    // One short of the least value, held at 0: a row with min 3 writes 2, one with min 1 writes 0.
    const int v = std::max(0, b.min - 1);
    auto dans = [](int x, int n) { return x >= 0 && x < n; };
    switch (b.champ) {
        case Champ::avancement: e.avancement = v; break;
        case Champ::epee: e.epee = v; break;
        case Champ::bouclier: e.bouclier = v; break;
        case Champ::tunique: e.tunique = v; break;
        case Champ::magieMax: e.magieMax = v; break;
        case Champ::objet: if (dans(b.i, 15)) e.objets[b.i] = v; break;
        case Champ::cle: if (dans(b.i, 14) && dans(b.j, 4)) e.cles[b.i][b.j] = v; break;
        case Champ::coffre: if (dans(b.i, 15) && dans(b.j, 35)) e.coffres[b.i][b.j] = v; break;
        case Champ::coeur: if (dans(b.i, 29)) e.coeurs[b.i] = false; break;
        case Champ::cristal: if (dans(b.i, 5)) e.cristaux[b.i] = false; break;
        case Champ::melodie: if (dans(b.i, 3)) e.melodies[b.i] = false; break;
        case Champ::bouteille: if (dans(b.i, 3)) e.bouteilles[b.i] = v; break;
        case Champ::cristaux:
            // Graals are dropped from the highest index until the count is down to v. With 0, 1
            // and 4 held and min 2, v is 1: 4 goes, then 1, and graal 0 stays.
            for (int i = 4; i >= 0 && e.lit(Champ::cristaux) > v; i--) e.cristaux[i] = false;
            break;
        case Champ::revenants: e.revenants = false; break;
    }
    return e;
}

sorties::Fiche Etat::fiche() const {
    sorties::Fiche f;
    f.avancement = avancement;
    f.epee = epee;
    f.masque = objets[invMasque] != 0;
    f.wraithcall = melodies[2];
    return f;
}

bool Etat::operator==(const Etat& o) const {
    auto pareil = [](const auto& a, const auto& b) { return std::equal(std::begin(a), std::end(a), std::begin(b)); };
    bool cles = true, drapeaux = true;
    // Two-dimensional arrays are compared row by row, since std::equal over the whole array would
    // compare the addresses of the rows.
    for (int d = 0; d < 14; d++) cles = cles && pareil(this->cles[d], o.cles[d]);
    for (int r = 0; r < 15; r++) drapeaux = drapeaux && pareil(coffres[r], o.coffres[r]);
    // A field left out of this chain would let two different states compare equal.
    return pareil(objets, o.objets) && epee == o.epee && bouclier == o.bouclier && tunique == o.tunique &&
           avancement == o.avancement && magieMax == o.magieMax && pareil(cristaux, o.cristaux) &&
           pareil(coeurs, o.coeurs) && cles && drapeaux && pareil(melodies, o.melodies) &&
           pareil(bouteilles, o.bouteilles) && malediction == o.malediction && revenants == o.revenants;
}

void donne(Joueur* j, const Borne& b) {
    const int v = b.min;
    switch (b.champ) {
        case Champ::avancement: j->setAvancement(v); break;
        case Champ::epee: j->setEpee(v); break;
        case Champ::bouclier: j->setBouclier(v); break;
        case Champ::tunique: j->setTunique(v); break;
        case Champ::magieMax: j->setMagieMax(v); break;
        case Champ::objet: j->trouveObjet(b.i, v); break;
        case Champ::cle: j->setCle(b.i, b.j, v); break;
        case Champ::coffre: j->setCoffre(b.i, b.j, v); break;
        case Champ::coeur: j->setCoeur(b.i); break;
        case Champ::cristal: j->setCristal(b.i); break;
        case Champ::melodie: j->setMelodie(b.i, 1); break;
        case Champ::bouteille: j->setBouteille(b.i, v); break;
        case Champ::cristaux:
            // Fills from index 0 and asks for the count again before each graal, to stop as soon
            // as it reaches v.
            for (int i = 0; i < 5 && j->nbCristaux() < v; i++) j->setCristal(i);
            break;
        case Champ::revenants:
            for (int id : idsRevenants) j->setEnnemi(id);
            break;
    }
}

std::string decrit(const Borne& b) {
    // Indexed by the value of the Champ, so the order here has to follow the enum.
    static const char* const noms[] = {"progress", "sword", "shield", "tunic", "magic capacity", "item",
                                       "key",      "flag",  "heart",  "graal", "melody",         "bottle",
                                       "graals",   "the rare ghosts"};
    std::string s = noms[(int)b.champ];
    switch (b.champ) {
        case Champ::objet:
        case Champ::coeur:
        case Champ::cristal:
        case Champ::melodie:
        case Champ::bouteille: s += " " + std::to_string(b.i); break;
        case Champ::cle:
        case Champ::coffre: s += " (" + std::to_string(b.i) + ", " + std::to_string(b.j) + ")"; break;
        default: break;
    }
    // The exact row is tested first: avancement(3) gives "progress = 3", objet(8) gives "item 8 >=
    // 1", and a row from 2 to 4 ends in "in 2..4".
    if (b.min == b.max) return s + " = " + std::to_string(b.min);
    if (b.max >= sansFin) return s + " >= " + std::to_string(b.min);
    return s + " in " + std::to_string(b.min) + ".." + std::to_string(b.max);
}

}  // namespace carto
