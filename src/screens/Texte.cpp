/*
 * Cuts catalogue texts into padded pages, types them out in a framed box and paints single letters
 * from a font picture. Setting, swapping or continuing a text takes the same path: chercheText
 * fills page, reste and idSuivant, then decoupeText pads page into lines of fixed width and moves
 * the overflow to reste. draw paints the first nbAffiche characters and then moves that count on,
 * so the typing runs at the pace of the draw calls. suite completes a half-typed page, otherwise
 * turns to reste, then to idSuivant, and tells the game when both are used up.
 */
#include "Texte.h"

#include "Audio.h"
#include "Catalogue.h"
#include "Generique.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Plateforme.h"

namespace {

// Cells of the characters that are neither letters nor digits.
struct Signe {
    unsigned char c;
    int x, y;
};
// The codes from 0xE0 up are Latin-1 accented letters, one byte each. A text in UTF-8 would bring
// two bytes per accent and miss these entries.
const Signe signes[] = {
    {'-', 102, 34},  {'.', 118, 34},  {',', 134, 34},  {'!', 3, 135},    {'?', 19, 135},   {'(', 35, 135},
    {')', 51, 135},  {'\'', 67, 135}, {':', 83, 135},  {'%', 101, 135},  {'@', 4, 151},    {'+', 20, 151},
    {'=', 36, 151},  {'/', 52, 151},  {'<', 84, 151},  {'>', 100, 151},  {0xE7, 148, 34},  {0xE9, 100, 84},
    {0xEA, 116, 84}, {0xE8, 132, 84}, {0xE0, 148, 84}, {0xE2, 148, 103}, {0xFB, 84, 103},  {0xF4, 148, 119},
    {0xEE, 84, 119}, {0xFC, 116, 135}, {0xF6, 132, 135}, {0xE4, 148, 135}, {0xEF, 116, 151}, {0xEB, 132, 151},
    {0xF9, 148, 151},
};

// Frame pieces in the font picture: corners 8x8, edges 16x8, sides 8x16.
const int cadreGauche = 103, cadreMilieu = 112, cadreDroite = 129;
const int cadreHaut = 100, cadreCote = 109, cadreBas = 126;

// The first page of text 3, the only page that shows the heart picture.
const char* const pageQuart = "You find a piece of heart!!!";

// Length of the word starting at `pos`: up to the next space or the end.
int tailleMot(const std::string& s, size_t pos) {
    size_t fin = s.find(' ', pos);
    return static_cast<int>((fin == std::string::npos ? s.size() : fin) - pos);
}

}  // namespace

// Until the first setTexte the page is empty, so isFinished is true and draw paints nothing.
Texte::Texte(Jeu* j)
    : jeu(j), delai(40), nbAffiche(0), x(0), y(0), w(0), h(0), id(0), idSuivant(0), defile(false),
      avecCadre(false), lastTime(plateforme::ticks()), imageFont(nullptr), imageCoeur(nullptr) {
    imageFont = plateforme::chargeImage("data/images/texte/font.png", true);
    imageCoeur = plateforme::chargeImage("data/images/menu/coeur.png", true);
}

Texte::~Texte() {
    if (imageFont) SDL_FreeSurface(imageFont);
    if (imageCoeur) SDL_FreeSurface(imageCoeur);
}

// Id 0 leaves the box as it is. The size has to be stored before decoupeText, which cuts for w and
// h, and nbAffiche set after it, because the padding changes the length of page.
void Texte::setTexte(int i, int nx, int ny, int nw, int nh, bool cadre, bool defil, int vit) {
    if (i == 0) return;
    id = i;
    idSuivant = 0;
    reste.clear();
    chercheText();
    x = nx;
    y = ny;
    w = nw;
    h = nh;
    decoupeText();
    defile = defil;
    nbAffiche = defil ? 0 : static_cast<int>(page.size());
    avecCadre = cadre;
    delai = vit;
}

void Texte::chercheText() {
    // The lookup starts from the current fields, and all four are copied back, the id included:
    // what it does not write keeps its value. Callers therefore reset idSuivant and reste first.
    Lecture l{id, page, idSuivant, reste};
    Catalogue::cherche(jeu, l);
    id = l.id;
    page = l.page;
    idSuivant = l.suivant;
    reste = l.reste;
}

// Letters advance 6 pixels between margins of 8, less one column: a width of 280 gives 264 / 6 - 1
// = 43 characters.
int Texte::parLigne(int largeur) { return (largeur - 16) / 6 - 1; }
int Texte::parPage(int hauteur) { return (hauteur - 16) / 16; }

void Texte::decoupeText() { decoupe(page, reste, w, h); }

// Works in place on one flat string: character i belongs to line i / n, column i % n, and line
// ends exist only as runs of spaces. The string grows while it is walked, so s.size() is read
// again at each turn.
void Texte::decoupe(std::string& s, std::string& suiteTexte, int largeur, int hauteur) {
    const int n = parLigne(largeur);
    const int lignes = parPage(hauteur);
    // A box too small for one character would divide by zero below; its text stays uncut.
    if (n < 1 || lignes < 1) return;
    const size_t total = static_cast<size_t>(n) * lignes;
    size_t i = 0;
    while (i < s.size()) {
        // A single space that opens a line is dropped.
        if (s[i] == ' ' && i + 1 < s.size() && s[i + 1] != ' ' && i % n == 0) s.erase(i, 1);
        while (s[i] == ' ' && i + 1 < s.size()) i++;
        size_t suivant = i + 1;
        const int col = static_cast<int>(i % n);
        // A star forces a new line: at column 4 of 10 it becomes six spaces, and at column 0 a
        // whole empty line.
        if (s[i] == '*') {
            s.erase(i, 1);
            s.insert(i, n - col, ' ');
        } else {
            const int m = s[i] == ' ' ? 0 : tailleMot(s, i);
            // With n = 10, a word of 5 letters at column 7 does not fit, as 7 + 5 > 10. The sum
            // stays the same from letter to letter, so a word that fits is not broken halfway.
            // Words starting past the page are left alone, since that text is cut again when its
            // turn comes.
            if (col + m > n && i < total) {
                const size_t finLigne = (i / n + 1) * n;
                // No line can hold such a word, so it is split: with n = 10 the hyphens land at 9
                // and 10, one closing the line and one opening the next.
                if (m > n) {
                    s.insert(finLigne - 1, "--");
                    suivant = finLigne + 2;
                } else {
                    // Pads to the line's end, so the word moves to column 0 of the next line; the
                    // walk goes on from its second letter.
                    s.insert(i, n - col, ' ');
                    suivant = i + (n - col) + 1;
                }
            }
        }
        i = suivant;
    }
    if (s.size() > total) {
        suiteTexte = s.substr(total);
        s.erase(total);
    }
}

std::vector<std::string> Texte::pages() const {
    std::vector<std::string> liste{page};
    std::string restant = reste;
    while (!restant.empty()) {
        std::string p = restant;
        // decoupe writes its second argument only on overflow; without this the last page would be
        // added forever. Texts linked through idSuivant are not followed.
        restant.clear();
        decoupe(p, restant, w, h);
        liste.push_back(p);
    }
    return liste;
}

bool Texte::hasNext() { return !reste.empty() || idSuivant > 0; }

// Returns 1 while the box still has something to show, and the game's own answer from finTexte
// once the text is over.
int Texte::suite() {
    const int longueur = static_cast<int>(page.size());
    if (nbAffiche < longueur) {
        nbAffiche = longueur;
        return 1;
    }
    if (!hasNext()) {
        jeu->getAudio()->playSound(sonTextend);
        return jeu->finTexte(id);
    }
    if (!reste.empty()) {
        page = reste;
        // Must be emptied before the cut: a last page that fits leaves reste untouched and would
        // come back at each call.
        reste.clear();
    } else {
        id = idSuivant;
        idSuivant = 0;
        chercheText();
    }
    decoupeText();
    nbAffiche = defile ? 0 : static_cast<int>(page.size());
    jeu->getAudio()->playSound(sonTextnext);
    return 1;
}

void Texte::changeId(int i) {
    id = i;
    idSuivant = 0;
    reste.clear();
    chercheText();
    decoupeText();
    // The letters already shown stay shown in the new text. A count beyond a shorter page would
    // make draw read past its end and keep isFinished false.
    if (nbAffiche > static_cast<int>(page.size())) nbAffiche = static_cast<int>(page.size());
}

int Texte::getId() { return id; }
bool Texte::isFinished() { return nbAffiche == static_cast<int>(page.size()); }
const std::string& Texte::getPage() const { return page; }
const std::string& Texte::getReste() const { return reste; }
int Texte::getIdSuivant() const { return idSuivant; }
int Texte::getNbAffiche() const { return nbAffiche; }

void Texte::draw(SDL_Surface* gpScreen) {
    if (avecCadre) drawCadre(gpScreen);

    Joueur* joueur = jeu->getJoueur();
    // The comparison is with the cut page, so the box must take the 28 characters on one line; any
    // padding would hide the heart.
    if (id == 3 && page == pageQuart && joueur) {
        // Counts of 1, 2 and 3 read the cells at 16, 32 and 48, while a multiple of four reads the
        // one at 64.
        const int q = joueur->nbQuarts() % 4;
        Generique::colle(imageCoeur, q == 0 ? 64 : 16 * q, 0, 16, 16, gpScreen, 152, 192);
    }

    int px = x + 8, py = y + 8;
    for (int i = 0; i < nbAffiche; i++) {
        afficheLettre(gpScreen, page[i], px, py);
        px += 6;
        // This wrap has to fall where decoupe ended its line, as the page holds no line breaks. At
        // a width of 280 both give 43 characters.
        if (px >= x + w - 15) {
            px = x + 8;
            py += 16;
        }
    }

    const Uint32 maintenant = plateforme::ticks();
    const int longueur = static_cast<int>(page.size());
    if (maintenant > lastTime + static_cast<Uint32>(delai) && defile && nbAffiche < longueur) {
        lastTime = maintenant;
        // Padding is passed over in one go, or the typing would pause at each line end: in "a b"
        // the count goes from 1 straight to 3.
        nbAffiche++;
        // Spaces take no time: they come out with the letter before them.
        while (page[nbAffiche - 1] == ' ' && nbAffiche < longueur) nbAffiche++;
        // A page can end in padding, and then no letter has come out to sound for.
        if (page[nbAffiche - 1] != ' ') jeu->getAudio()->playSound(sonText, 1);
    }
}

// The sides go down in pieces of 16, the last one shortened if it would leave the box: at a height
// of 50 they start at 8, 24 and 40, the last 10 high. They can run into the bottom border, which
// is why that is painted after them.
void Texte::drawCadre(SDL_Surface* gpScreen) {
    bordure(gpScreen, cadreHaut, y);
    for (int k = 0; 8 + 16 * k < h - 8; k++) {
        const int dy = 8 + 16 * k;
        const int l = dy + 16 > h ? h - dy : 16;
        Generique::colle(imageFont, cadreGauche, cadreCote, 8, l, gpScreen, x, y + dy);
        Generique::colle(imageFont, cadreDroite, cadreCote, 8, l, gpScreen, x + w - 8, y + dy);
    }
    bordure(gpScreen, cadreBas, y + h - 8);
}

// One horizontal border: its two corners and the edge pieces between them,
// the last piece narrowed to end with the box.
void Texte::bordure(SDL_Surface* gpScreen, int sy, int dy) {
    Generique::colle(imageFont, cadreGauche, sy, 8, 8, gpScreen, x, dy);
    for (int k = 0; 8 + 16 * k < w - 8; k++) {
        const int dx = 8 + 16 * k;
        const int l = dx + 16 > w ? w - dx : 16;
        Generique::colle(imageFont, cadreMilieu, sy, l, 8, gpScreen, x + dx, dy);
    }
    Generique::colle(imageFont, cadreDroite, sy, 8, 8, gpScreen, x + w - 8, dy);
}

// Letters stand ten to a row and digits five: 'm' is k = 12, at 4 + 32 = 36 and 52 + 16 = 68.
bool Texte::glyphe(unsigned char c, int& gx, int& gy) {
    if (c >= 'a' && c <= 'z') {
        const int k = c - 'a';
        gx = 4 + 16 * (k % 10);
        gy = 52 + 16 * (k / 10);
        return true;
    }
    if (c >= 'A' && c <= 'Z') {
        const int k = c - 'A';
        gx = 6 + 16 * (k % 10);
        gy = 2 + 16 * (k / 10);
        return true;
    }
    if (c >= '0' && c <= '9') {
        const int d = c - '0';
        gx = 3 + 16 * (d % 5);
        gy = 103 + 16 * (d / 5);
        return true;
    }
    for (const Signe& s : signes) {
        if (s.c == c) {
            gx = s.x;
            gy = s.y;
            return true;
        }
    }
    return false;
}

// A character without a glyph draws nothing; the pen still moves on.
void Texte::afficheLettre(SDL_Surface* gpScreen, char c, int lx, int ly) {
    int gx, gy;
    if (glyphe(static_cast<unsigned char>(c), gx, gy)) Generique::colle(imageFont, gx, gy, 8, 16, gpScreen, lx, ly);
}

// One line without wrapping; stars and spaces get no special treatment here.
void Texte::affiche(SDL_Surface* gpScreen, std::string s, int ax, int ay) {
    for (size_t i = 0; i < s.size(); i++) afficheLettre(gpScreen, s[i], ax + 6 * static_cast<int>(i), ay);
}
