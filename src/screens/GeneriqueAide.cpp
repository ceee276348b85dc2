// The two help pages: the controls of what the hero owns so far, the list
// running on from the first page to the second.
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"

namespace {
// Left edge shared by the entries of both pages, so the list keeps one column across the page
// turn.
const int xListe = 24;
const int finListe = 176;  // first y below the list's frame

const char* const ligneObjet = "Use selected object: X";
const char* const ligneGants = "Carry: C";
const char* const ligneMonstres = "See defeated monsters: M";
const char* const ligneRegard = "Look around: Ctrl and direction";

const char* ligneCarte(const Generique::Possessions& p) {
    return p.carte ? "See the map: P (outside or dungeons)" : "See the map: P (in dungeons)";
}

// Builds page 1 downwards, each owned item pushing the later entries lower. With boots and sword y
// reaches 160, so item selection takes the last row and the list stops there. With neither, and no
// gloves, it runs on to a monsters or look-around entry at 160.
std::vector<Generique::Ligne> page1(const Generique::Possessions& p) {
    std::vector<Generique::Ligne> l = {
        {"Read / Open / Speak : Space", xListe, 64}, {"Confirm / Pass text: Enter", xListe, 80}, {"Move Taven: Arrows", xListe, 96}};
    auto ajoute = [&l](const char* t, int y) { l.push_back({t, xListe, y}); };
    int y = 112;
    if (p.bottes) {
        ajoute("Run: Shift hold or Caps lock", 112);
        y = 128;
    }
    if (p.epee) {
        ajoute("Use sword: Z or W", y);
        ajoute("Spin attack: Z or W hold then dropped", y + 16);
        y += 32;
    }
    ajoute("Item selection: Enter", y);
    // Rows are 16 apart and the last may start at 160, so each test looks at the row about to be
    // filled.
    if (y + 16 >= finListe) return l;
    ajoute(ligneObjet, y + 16);
    y += 32;
    if (y >= finListe) return l;
    if (p.gants) {
        ajoute(ligneGants, y);
        y += 16;
        if (y >= finListe) return l;
    }
    ajoute(ligneCarte(p), y);
    if (y + 16 >= finListe) return l;
    ajoute(p.encyclopedie ? ligneMonstres : ligneRegard, y + 16);
    return l;
}

// Page 2 takes up where page 1 stopped when the hero has a sword; without
// one it starts lower and leaves out what page 1 had no room for.
std::vector<Generique::Ligne> page2(const Generique::Possessions& p) {
    std::vector<Generique::Ligne> l;
    auto ajoute = [&l](const char* t, int y) { l.push_back({t, xListe, y}); };
    int y;
    if (!p.epee) {
        // Gives 64 with boots and 48 without. At 48 the test below skips the monsters and
        // look-around entries, and Enlarge then lands on 64, the first row.
        y = (p.bottes ? 32 : 16) + 32;
    } else {
        y = 64;
        if (p.bottes) {
            // A hero with sword and boots ran out of room on page 1 right after item selection.
            // With the sword alone this entry was already shown there at 160.
            ajoute(ligneObjet, 64);
            y = 80;
        }
        if (p.gants) {
            ajoute(ligneGants, y);
            y += 16;
        }
        ajoute(ligneCarte(p), y);
        y += 16;
    }
    if (y >= 64) {
        if (p.encyclopedie) {
            ajoute(ligneMonstres, y);
            y += 16;
        }
        ajoute(ligneRegard, y);
    }
    ajoute("Enlarge / Shrink: Ctrl and Enter", y + 16);
    ajoute("Save / Quit: Esc", y + 32);
    return l;
}

Generique::Possessions possessions(Joueur* j) {
    // The values are matched by position, so their order must follow the fields of Possessions.
    return {j->hasObjet(invBottes) != 0, j->getEpee() != 0, j->hasObjet(invGants) != 0, j->hasObjet(invCarte) != 0,
            j->hasObjet(invEncyclopedie) != 0};
}
}  // namespace

// A page other than 1 gives page 2. The title and the key help go in front of the entries.
std::vector<Generique::Ligne> Generique::lignesAide(int page, const Possessions& p) {
    std::vector<Ligne> l = page == 1 ? page1(p) : page2(p);
    if (page == 1) {
        l.insert(l.begin(), {{"HELP 1/2", 40, 16}, {"Return to the game: Enter - Next: Right", 24, 208}});
    } else {
        l.insert(l.begin(), {{"HELP 2/2", 40, 16}, {"Return to the game: Enter - Previous: Left", 24, 208}});
    }
    return l;
}

void Generique::initAide(int page) {
    fondMenu(96);
    cadre(16, 56, 288, 128);
    cadre(16, 200, 288, 32);
    Joueur* j = jeu->getJoueur();
    // Without a hero the background and both frames stay, with no text.
    if (j) ecrit(lignesAide(page, possessions(j)));
}

void Generique::initAide1() { initAide(1); }
void Generique::initAide2() { initAide(2); }
