/*
 * Turns the text of a zone map into tile values and triples, and lays these into the game's grids.
 * lit takes one integer after another from an Entiers reader, whose position and count are shared
 * by all its steps, so the size, the tile records and the two lists must be read in the file's
 * order. A text that stops early still yields what came before the stop, and pose accepts such a
 * partial result.
 */
#include "CarteFichier.h"

#include <cctype>
#include <climits>

namespace carte {

namespace {

// Whitespace-separated decimal integers with an optional sign.
class Entiers {
  public:
    explicit Entiers(const std::string& texte) : p(texte.c_str()), fin(p + texte.size()), lus(0), mot(false) {}

    // False at the end of the text or at something that is not an int.
    bool suivant(int& v) {
        while (p < fin && std::isspace((unsigned char)*p)) p++;
        if (p >= fin) return false;
        const char* debut = p;
        bool moins = *p == '-';
        if (*p == '+' || *p == '-') p++;
        long long n = 0;
        const char* chiffres = p;
        while (p < fin && std::isdigit((unsigned char)*p)) {
            n = n * 10 + (*p - '0');
            // One more than INT_MAX is let through so that -2147483648 can be read. A longer
            // number stops here on a digit, which the check for a clean end below then refuses.
            if (n > (long long)INT_MAX + 1) break;
            p++;
        }
        if (moins) n = -n;
        bool fini = p >= fin || std::isspace((unsigned char)*p);
        if (p == chiffres || !fini || n > INT_MAX || n < INT_MIN) {
            // Going back to the start of the word leaves it in place for reste and for a later
            // call.
            p = debut;
            mot = true;
            return false;
        }
        v = (int)n;
        lus++;
        return true;
    }
    // Whether something other than white space is left.
    bool reste() {
        while (p < fin && std::isspace((unsigned char)*p)) p++;
        return p < fin;
    }
    // Why the reading stopped before the layout was complete.
    std::string arret() const {
        return (mot ? "something that is not an integer after " : "the file ends after ") + std::to_string(lus) +
               " values";
    }

  private:
    const char* p;
    const char* fin;
    long lus;
    bool mot;
};

// Rows are held to colonnesMax too, as the grids are square.
bool dansGrille(int c, int r) { return c >= 0 && c < colonnesMax && r >= 0 && r < colonnesMax; }

// One counted list of triples; false when the text stopped early.
bool liste(Entiers& e, std::vector<Triple>& triples, std::string& pourquoi) {
    int n;
    if (!e.suivant(n)) return false;
    // A negative count reads no entries, as 0 would.
    if (n < 0 && pourquoi.empty()) pourquoi = "a negative count " + std::to_string(n);
    for (int i = 0; i < n; i++) {
        Triple t;
        if (!e.suivant(t.c) || !e.suivant(t.r) || !e.suivant(t.v)) return false;
        // An entry outside the grids is still read in full, or the following triples would be out
        // of step.
        if (dansGrille(t.c, t.r)) triples.push_back(t);
    }
    return true;
}

}  // namespace

int nbTuiles(int largeur, int hauteur) {
    // Without this test two negative sizes would multiply to a positive count. Part tiles are cut
    // off: 330 x 250 gives 20 * 15 = 300.
    if (largeur < 16 || hauteur < 16) return 0;
    return (largeur / 16) * (hauteur / 16);
}

bool lit(const std::string& texte, Lecture& l) {
    l = Lecture();
    Entiers e(texte);
    if (!e.suivant(l.largeur) || !e.suivant(l.hauteur)) {
        l.largeur = l.hauteur = 0;
        l.pourquoi = texte.empty() ? "the file is empty" : "no width and height: " + e.arret();
        return false;
    }
    if (l.largeur < 0 || l.largeur > tailleMax || l.hauteur < 0 || l.hauteur > tailleMax) {
        l.pourquoi = "size " + std::to_string(l.largeur) + " x " + std::to_string(l.hauteur) + " is outside 0.." +
                     std::to_string(tailleMax);
        l.largeur = l.hauteur = 0;
        return false;
    }

    const size_t valeurs = 5 * (size_t)nbTuiles(l.largeur, l.hauteur);
    // Each value takes two characters at least.
    l.tuiles.reserve(valeurs < texte.size() / 2 ? valeurs : texte.size() / 2);
    bool complet = true;
    for (int v; complet && l.tuiles.size() < valeurs;) {
        complet = e.suivant(v);
        if (complet) l.tuiles.push_back(v);
    }
    // Each step runs only if the one before was complete, since a list cannot be found after a
    // gap.
    complet = complet && liste(e, l.air, l.pourquoi);
    complet = complet && liste(e, l.contenu, l.pourquoi);
    // An early stop replaces a negative count noted before it. The result is still true, because
    // the size is usable.
    if (!complet) l.pourquoi = e.arret();
    else if (l.pourquoi.empty() && e.reste()) l.pourquoi = "more follows its last entry";
    return true;
}

void pose(const Lecture& l, const Grilles& g) {
    const int lignes = l.hauteur / 16;
    for (size_t k = 0; k < l.tuiles.size(); k++) {
        // For a height of 240 there are 15 rows, so k = 83 is record 16, value 3: column 1, row 1,
        // and wall cell [2][3], the lower left quarter. The size limit in lit keeps c and r inside
        // the grids, and a height below one tile leaves tuiles empty, so lignes is not 0 here.
        const int c = (int)(k / 5) / lignes, r = (int)(k / 5) % lignes, q = (int)(k % 5);
        if (q == 0) g.motif[c][r] = l.tuiles[k];
        else g.mur[2 * c + (q - 1) % 2][2 * r + (q - 1) / 2] = l.tuiles[k];
    }
    // When a cell is named twice, the later entry stays.
    for (const Triple& t : l.air) g.air[t.c][t.r] = t.v;
    for (const Triple& t : l.contenu) g.contenu[t.c][t.r] = t.v;
}

}  // namespace carte
