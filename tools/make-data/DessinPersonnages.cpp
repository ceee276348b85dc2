// Person sheets: villagers, children, royalty, fairies and animals. People have natural skin,
// white-eyed faces and plain clothes, so they never look like the enemies.
#include "Calque.h"
#include "Creature.h"
#include "Dessins.h"
#include "Figure.h"
#include "Toile.h"

namespace {

using couleur::eclaircir;
using couleur::rgb;
using figure::Coiffe;
using forme::Face;

const Couleur contour = {30, 22, 26};

const Couleur peaux[] = {{244, 202, 160}, {228, 180, 136}, {198, 142, 102}, {152, 102, 72}, {250, 216, 184}};
const Couleur cheveux[] = {{88, 54, 32}, {34, 28, 26}, {214, 172, 84}, {170, 72, 40}, {196, 196, 196}, {120, 80, 50}};
const Couleur habits[] = {{70, 120, 196}, {196, 84, 72},  {222, 192, 92},  {112, 156, 80}, {156, 96, 168},
                          {226, 222, 206}, {96, 96, 118}, {206, 124, 60}, {80, 164, 164}, {170, 60, 110}};
const Coiffe coiffes[] = {Coiffe::Cheveux, Coiffe::Longs, Coiffe::Chapeau, Coiffe::Cheveux, Coiffe::Capuche, Coiffe::Longs};

// Turns an id and a trait number k into a repeatable pseudo-random value, so a villager looks the
// same on every run. Callers reduce it with % to a table index.
unsigned melange(int id, int k) {
    unsigned v = (unsigned)(id * 7919 + k * 104729);
    v ^= v >> 13;
    v *= 2654435761u;
    return v ^ (v >> 16);
}

// Gives each trait its own k from 1 to 7, so skin, hair and clothes vary independently. The
// divisors 5, 6 and 10 are the lengths of the tables above and must change with them, or an index
// runs past the end or an entry is never picked.
figure::Allure villageois(int id) {
    figure::Allure a;
    a.peau = peaux[melange(id, 1) % 5];
    a.cheveux = cheveux[melange(id, 2) % 6];
    a.habit = habits[melange(id, 3) % 10];
    a.bas = eclaircir(habits[melange(id, 4) % 10], -40);
    a.bottes = rgb(96, 64, 40);
    a.yeux = rgb(40, 40, 60);
    a.accessoire = eclaircir(habits[melange(id, 5) % 10], -20);
    a.coiffe = coiffes[melange(id, 6) % 6];
    a.robe = a.coiffe == Coiffe::Longs && melange(id, 7) % 2;
    // Only the grey entry of cheveux has a red of 196; another colour given that red would bring
    // beards too.
    a.barbe = !a.robe && a.cheveux.r == 196;  // grey-haired men wear a beard
    return a;
}

// Some people are someone in particular; the rest are villagers.
figure::Allure personne(int id) {
    // The villager comes first and the cases overwrite chosen fields, so whatever a case leaves
    // alone, such as the skin or the boots, still follows from the id.
    figure::Allure a = villageois(id);
    switch (id) {
    case 16:  // the old sage
        a.coiffe = Coiffe::Chauve, a.barbe = true, a.cheveux = rgb(240, 240, 236), a.robe = true;
        a.habit = rgb(90, 90, 170);
        break;
    case 46:  // the princess
        a.coiffe = Coiffe::Couronne, a.robe = true, a.habit = rgb(240, 150, 190), a.cheveux = rgb(232, 196, 90);
        a.ceinture = false;
        break;
    case 48:  // the king
        a.coiffe = Coiffe::Couronne, a.barbe = true, a.robe = true, a.habit = rgb(176, 40, 50);
        a.cheveux = rgb(210, 200, 190);
        break;
    case 44:  // the seer
        a.coiffe = Coiffe::Capuche, a.robe = true, a.habit = rgb(110, 60, 150);
        break;
    default: break;
    }
    return a;
}

// Returns true and fills m for the listed ids; for others it returns false and leaves m as it was,
// so the caller must test the result before using m.
bool animal(int id, creature::Modele& m) {
    const Couleur noir = {20, 14, 20};
    switch (id) {
    case 4: m = {creature::Plan::Bete, rgb(200, 150, 90), rgb(240, 220, 190), noir, {}}; return true;   // dog
    case 5: m = {creature::Plan::Bete, rgb(150, 150, 160), rgb(220, 220, 226), noir, {}}; return true;  // cat
    case 6: m = {creature::Plan::Poule, rgb(236, 236, 230), rgb(200, 200, 196), noir, {}}; return true; // goose
    case 38: m = {creature::Plan::Bete, rgb(120, 80, 50), rgb(200, 160, 120), noir, {}}; return true;   // dog
    case 39: m = {creature::Plan::Bete, rgb(244, 244, 236), rgb(220, 220, 210), noir, {}}; return true; // sheep
    case 26: m = {creature::Plan::Bete, rgb(244, 240, 230), rgb(120, 80, 50), noir, {}}; return true;   // cow
    default: return false;
    }
}

// A fairy: a small figure with wings of light, its wings beating down the rows.
void fee(Calque& c, int ligne) {
    const int w = c.largeur(), h = c.hauteur();
    const Couleur aile = rgb(190, 240, 250), bord = rgb(120, 200, 230);
    // Odd rows lower the wings by a tenth of the cell height, 2 pixels for h = 20, while the arms
    // spread.
    const int battement = ligne % 2 ? h / 10 : 0;
    // The rim ellipses go down first and the ones inset by a pixel cover all but their edge; the
    // body is drawn last, over the wings.
    c.ellipse(0, h / 6 + battement, w / 2, h / 3, bord);
    c.ellipse(w / 2, h / 6 + battement, w / 2, h / 3, bord);
    c.ellipse(1, h / 6 + battement + 1, w / 2 - 2, h / 3 - 2, aile);
    c.ellipse(w / 2 + 1, h / 6 + battement + 1, w / 2 - 2, h / 3 - 2, aile);
    figure::Allure a;
    a.peau = rgb(250, 226, 210), a.cheveux = rgb(250, 220, 120), a.habit = rgb(150, 230, 170);
    a.bas = a.habit, a.bottes = a.habit, a.yeux = rgb(40, 80, 120), a.accessoire = rgb(250, 250, 200);
    a.coiffe = Coiffe::Longs, a.robe = true, a.ceinture = false;
    figure::Pose p;
    p.bras = ligne % 2 ? figure::Bras::Ecartes : figure::Bras::Bas;
    figure::dessiner(c, w / 5, 1 + (ligne % 3 == 1), w - 2 * (w / 5), h - 3, a, p);
}

}  // namespace

// Walks the sheet inventory for entries with this id and draws nothing if there are none. The look
// is settled before the cells are painted, then each cell is drawn on its own Calque and laid into
// the sheet with the outline.
void dessinerPersonnage(Toile& t, int id) {
    for (const inventaire::FeuillePersonnage& p : inventaire::feuillesPersonnages()) {
        if (p.id != id) continue;
        // Mode 0 has four facings side by side, mode 2 has west and east, and other modes have one
        // column facing south.
        const int colonnes = p.mode == 0 ? 4 : p.mode == 2 ? 2 : 1;
        const Face parColonne[4] = {forme::nord, forme::sud, forme::ouest, forme::est};
        creature::Modele bete;
        const bool estAnimal = animal(id, bete);
        const figure::Allure a = personne(id);
        for (int j = 0; j < p.lignes; ++j)
            for (int i = 0; i < colonnes; ++i) {
                const Face f = colonnes == 4 ? parColonne[i] : colonnes == 2 ? (i ? forme::est : forme::ouest) : forme::sud;
                Calque c(p.l, p.h);
                if (estAnimal) {
                    creature::dessiner(c, bete, id == 39 ? forme::ouest : f, j);
                } else if (id == 28 || id == 29) {
                    fee(c, j);
                } else {
                    figure::Pose q;
                    q.face = f;
                    // Rows 0 to 3 give steps 0, 1, 0, -1, so a standing frame separates the two
                    // strides.
                    q.pas = j % 2 ? (j % 4 == 1 ? 1 : -1) : 0;
                    // Children are smaller: their figure keeps the cell's feet but less height.
                    figure::dessiner(c, 0, 0, p.l, p.h, a, q);
                }
                c.poser(t, p.l * i, p.h * j, contour);
            }
    }
}
