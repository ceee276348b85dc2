// The dungeon page of the map screen.
#include "Carte.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Plateforme.h"
#include "level/Donjons.h"

namespace {

const char* const cheminFond = "data/images/carte/donjon.png";
const char* const cheminEtages = "data/images/carte/level.png";
const char* const cheminEtageVu = "data/images/carte/level2.png";
const char* const cheminBoussole = "data/images/carte/boussole.png";

// The floor column: floor f's label at (colonneX, colonneY - 16 f); the
// labels sheet holds floor f at y = 16 (2 - f).
const int colonneX = 40, colonneY = 96;
// Floor 2 is at the top of the sheet: floor 0 gives 32 and floor -1 gives 48.
int ligneEtage(int f) { return donjons::cellule * (2 - f); }

// The dungeon's index, from 0, in the hero's records of keys, rooms entered and heart containers.
int numDonjon(Jeu* jeu) { return jeu->getZone() - donjons::premierDonjon; }

}  // namespace

// The background covers the whole canvas and so must come first, wiping the previous page. Without
// the map neither floors nor plan are painted, and the compass alone shows no marks, since
// initBoussole is reached through initCarte.
void Carte::initDonjon() {
    colleImage(cheminFond, false, 0, 0, 320, 240, 0, 0);
    initName();
    initItems();
    if (jeu->getJoueur()->getCle(numDonjon(jeu), cleCarte)) initEtage();
}

void Carte::initName() {
    if (const donjons::Donjon* d = donjons::donjon(jeu->getZone())) jeu->affiche(imageCarte, d->nom, 128, 25);
}

void Carte::initItems() {
    // The map, the compass and the boss key, from the item sheet.
    const struct {
        // cle is the key's index in the hero's record, sx its cell in the item sheet and x its
        // place on the canvas.
        int cle, sx, x;
    } items[] = {{cleCarte, 48, 28}, {cleBoussole, 96, 48}, {cleBoss, 16, 68}};
    for (const auto& i : items)
        if (jeu->getJoueur()->getCle(numDonjon(jeu), i.cle))
            Generique::colle(jeu->getImageObjets(), i.sx, 0, 16, 16, imageCarte, i.x, 192);
}

// Brings niveau back into the dungeon's floors before anything uses it, so moveLevel may step one
// past either end. With floors -1 to 1, going up from 1 gives 2, which becomes -1.
void Carte::initEtage() {
    const donjons::Donjon* d = donjons::donjon(jeu->getZone());
    if (!d) return;
    // One copy takes all the labels from the top floor down. With floors -1 to 1 it reads 48
    // pixels from y = 16 and puts them at y = 80.
    colleImage(cheminEtages, false, 0, ligneEtage(d->haut), 32, donjons::cellule * (d->haut - d->bas + 1), colonneX,
               colonneY - donjons::cellule * d->haut);
    // Past the top floor comes the bottom one, and past the bottom the top.
    if (jeu->getZone() == 27) niveau = 0;
    else if (niveau < d->bas) niveau = d->haut;
    else if (niveau > d->haut) niveau = d->bas;
    // Painted over the plain label, so it has to follow the column above.
    colleImage(cheminEtageVu, false, 0, ligneEtage(niveau), 32, donjons::cellule, colonneX,
               colonneY - donjons::cellule * niveau);
    // The head marks the floor where the hero stands, which need not be the one being viewed.
    colleTete(25, 98 - donjons::cellule * jeu->getMonde()->etage());
    initCarte();
}

void Carte::initCarte() {
    const donjons::Plan* p = donjons::plan(jeu->getZone(), niveau);
    if (!p) return;
    Joueur* j = jeu->getJoueur();
    const int d = numDonjon(jeu);
    colleImage(donjons::fichierPlan(p->zone, p->etage, false), false, 0, 0, 0, 0, p->x, p->y);
    // A plan without a cover is finished here: it gets neither compass marks nor head.
    if (!p->couverture) return;

    // Every room not yet entered keeps its cell of the cover.
    if (SDL_Surface* c = plateforme::chargeImage(donjons::fichierPlan(p->zone, p->etage, true), false)) {
        const int k = donjons::cellule;
        // Only whole cells of the cover are visited. Cell (i, r) stands for room (c0 + i, r0 + r)
        // of the dungeon, c0 and r0 being the room at the plan's top left.
        for (int i = 0; k * (i + 1) <= c->w; i++)
            for (int r = 0; k * (r + 1) <= c->h; r++)
                if (!j->getExplore(d, p->c0 + i, p->r0 + r))
                    Generique::colle(c, k * i, k * r, k, k, imageCarte, p->x + k * i, p->y + k * r);
        SDL_FreeSurface(c);
    }

    // Marks and head come after the cover so that it cannot hide them. For a hero at x = 700 with
    // c0 = 1, the head is at p->x - 16 + 35 - 6 = p->x + 13.
    if (j->getCle(d, cleBoussole)) initBoussole();
    // Each 320 x 240 room is one 16 x 16 cell.
    if (jeu->getMonde()->etage() == niveau)
        colleTete(p->x - donjons::cellule * p->c0 + j->getX() / 20 - 6,
                  p->y - donjons::cellule * p->r0 + j->getY() / 15 - 7);
}

// A mark stays until the hero has what it points at. The meaning of a and b depends on the
// condition: a heart, a graal or an item for a, a chest for the pair.
bool Carte::marqueVisible(const donjons::Marque& m) {
    using donjons::Condition;
    Joueur* j = jeu->getJoueur();
    switch (m.condition) {
    case Condition::coeur: return j->getCoeur(m.a) == 0;
    case Condition::coffre: return j->getCoffre(m.a, m.b) == 0;
    case Condition::cristal: return !j->hasCristal(m.a);
    case Condition::cleBoss: return j->getCle(numDonjon(jeu), cleBoss) == 0;
    case Condition::sansEpee: return j->getEpee() == 0;
    case Condition::objet: return j->hasObjet(m.a) == 0;
    // hasObjet gives a level, not just yes or no, so the mark remains while the bow can still
    // improve.
    case Condition::arcSous5: return j->hasObjet(invArc) < 5;
    case Condition::bouclierSous3: return j->getBouclier() < 3;
    case Condition::avancementSous65: return j->getAvancement() < 65;
    case Condition::toujours: return true;
    }
    return false;
}

void Carte::initBoussole() {
    SDL_Surface* b = plateforme::chargeImage(cheminBoussole, true);
    const int z = jeu->getZone();
    for (const donjons::Marque& m : donjons::marques()) {
        // Marks of all dungeons are in one list; only those of this zone and of the viewed floor
        // count.
        if (m.zone != z || m.etage != niveau || !marqueVisible(m)) continue;
        if (m.boss) Generique::colle(b, 2, 0, donjons::tailleBoss, donjons::tailleBoss, imageCarte, m.x, m.y);
        else Generique::colle(b, 0, 0, donjons::tailleCoffre, donjons::tailleCoffre, imageCarte, m.x, m.y);
    }
    // Beside the floor column; the tower's boss has no heart container.
    const donjons::Donjon* d = donjons::donjon(z);
    // This sign follows the boss's floor, not the viewed one: for floor -1 it is at y = 116. It
    // goes away once the dungeon's heart container is taken, except in the last dungeon, where it
    // stays.
    if (d && (z == donjons::dernierDonjon || jeu->getJoueur()->getCoeur(numDonjon(jeu)) == 0))
        Generique::colle(b, 2, 0, donjons::tailleBoss, donjons::tailleBoss, imageCarte, 76,
                         100 - donjons::cellule * d->etageBoss);
    SDL_FreeSurface(b);
}
