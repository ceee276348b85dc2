// The five tile sheets. Every tile gets its kind's colour, shifted a little by its number, a
// picture of what it is when it is a named tile (Tuiles.h), and a sparse 4x4 dot code of its
// number, so no two tiles of the five sheets look alike.
#include "Dessins.h"
#include "Formes.h"
#include "Toile.h"
#include "Tuiles.h"

namespace {

using couleur::rgb;
using tuile::Genre;

unsigned hachage(int n) {
    unsigned v = (unsigned)n * 2654435761u;
    v ^= v >> 15;
    v *= 2246822519u;
    v ^= v >> 13;
    return v;
}

Couleur varie(Couleur c, int n, int amplitude) {
    const unsigned v = hachage(n), a = 2 * amplitude + 1;
    return rgb(c.r + (int)(v % a) - amplitude, c.g + (int)((v / a) % a) - amplitude,
               c.b + (int)((v / (a * a)) % a) - amplitude);
}

int luminance(Couleur c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; }

// Floors and walls change shade from sheet to sheet, so the dungeon styles differ.
const Couleur sols[5] = {{196, 184, 128}, {188, 182, 168}, {212, 188, 142}, {204, 174, 170}, {178, 202, 152}};
const Couleur murs[5] = {{84, 76, 66}, {70, 72, 84}, {94, 74, 60}, {82, 64, 74}, {62, 80, 64}};
const Couleur eau = {36, 146, 156};
const Couleur noirTrou = {10, 10, 12};

class Peintre {
public:
    Peintre(Toile& t, int n) : t_(t), n_(n), f_(n / 1000), x0_(16 * ((n % 1000) % 40)), y0_(16 * ((n % 1000) / 40)) {}

    void peindre() {
        switch (tuile::genre(n_)) {
        case Genre::Sol: fond(sol()); break;
        case Genre::Mur: murBrique(); break;
        case Genre::Eau: vagues(); break;
        case Genre::Arbre: arbre(); break;
        case Genre::Trou: fond(varie(noirTrou, n_, 4)); break;
        case Genre::Ciel: break;
        case Genre::Glace: glace(); break;
        case Genre::Buisson: buisson(); break;
        case Genre::Soulevable: soulevable(); break;
        case Genre::Piquet: piquet(); break;
        case Genre::Coffre: coffre(); break;
        case Genre::Torche: torche(); break;
        case Genre::Interrupteur: interrupteur(); break;
        case Genre::Etoile: etoile(); break;
        case Genre::Escalier: escalier(); break;
        case Genre::Couverture: couverture(); break;
        case Genre::Bord: bord(); break;
        case Genre::Bloc: bloc(); break;
        case Genre::Tapis: tapis(); break;
        case Genre::Teleporteur: teleporteur(); break;
        case Genre::Porte: porte(); break;
        case Genre::Fissure: fissure(); break;
        }
        code();
    }

private:
    Toile& t_;
    int n_, f_, x0_, y0_;

    Couleur sol() const { return varie(sols[f_], n_, 12); }
    Couleur mur() const { return varie(murs[f_], n_, 10); }
    void fond(Couleur c) { t_.rectangle(x0_, y0_, 16, 16, c); }
    void rect(int x, int y, int w, int h, Couleur c) { t_.rectangle(x0_ + x, y0_ + y, w, h, c); }
    void pt(int x, int y, Couleur c) { t_.point(x0_ + x, y0_ + y, c); }

    // The tile's number as dots on a 4x4 grid, in a shade that shows on what lies under it.
    void code() {
        const unsigned bits = ((unsigned)n_ * 40503u) & 0xFFFFu;
        for (int b = 0; b < 16; ++b) {
            if (!(bits >> b & 1)) continue;
            const int x = 2 + 4 * (b % 4), y = 2 + 4 * (b / 4);
            const Couleur dessous = t_.lire(x0_ + x, y0_ + y);
            Couleur c;
            if (couleur::estBleu(dessous)) c = rgb(220, 230, 250);
            else if (luminance(dessous) > 110) c = couleur::eclaircir(dessous, -45);
            else c = couleur::eclaircir(dessous, 45);
            pt(x, y, c);
        }
    }

    void murBrique() {
        const Couleur c = mur(), joint = couleur::eclaircir(c, -24);
        fond(c);
        rect(0, 7, 16, 1, joint);
        rect(0, 15, 16, 1, joint);
        rect(4, 0, 1, 7, joint);
        rect(12, 8, 1, 7, joint);
    }

    void vagues() {
        const Couleur c = varie(eau, n_, 10), crete = couleur::eclaircir(c, 60);
        fond(c);
        const int d = 2 * (n_ % 3);
        rect(1 + d, 4, 5, 1, crete);
        rect(8 + d / 2, 11, 5, 1, crete);
    }

    void arbre() {
        fond(varie(rgb(96, 150, 72), n_, 10));
        rect(6, 11, 4, 5, rgb(96, 64, 36));
        forme::ellipse(t_, x0_ + 1, y0_, 14, 13, rgb(24, 70, 28));
        forme::ellipse(t_, x0_ + 2, y0_ + 1, 12, 11, varie(rgb(44, 118, 46), n_, 10));
        rect(5, 3, 3, 2, rgb(90, 170, 80));
    }

    void glace() {
        const Couleur c = varie(rgb(204, 234, 244), n_, 8);
        fond(c);
        for (int i = 0; i < 5; ++i) pt(3 + i, 9 - i, couleur::blanc), pt(9 + i, 14 - i, couleur::blanc);
    }

    void buisson() {
        fond(sol());
        forme::icone(t_, x0_ + 1, y0_ + 1, 14, 14, varie(rgb(56, 150, 52), n_, 10), 0);
    }

    void soulevable() {
        fond(sol());
        if (n_ == 33 || n_ == 34 || n_ == 36 || n_ == 193) {  // signpost
            rect(7, 10, 2, 5, rgb(90, 60, 30));
            forme::icone(t_, x0_ + 2, y0_ + 2, 12, 9, varie(rgb(170, 120, 60), n_, 8), 2);
        } else if (n_ == tuile::pierreLourde || n_ == 38 || n_ == 39 || n_ == 192) {
            forme::icone(t_, x0_ + 1, y0_ + 2, 14, 13, varie(rgb(96, 96, 104), n_, 8), 0);
        } else if (n_ % 2 == 0) {  // pot
            forme::icone(t_, x0_ + 2, y0_ + 2, 12, 13, varie(rgb(176, 104, 60), n_, 8), 0);
            rect(6, 4, 4, 2, rgb(50, 28, 16));
        } else {  // stone
            forme::icone(t_, x0_ + 2, y0_ + 3, 12, 11, varie(rgb(150, 150, 146), n_, 8), 0);
        }
    }

    void piquet() {
        fond(sol());
        const bool leve = n_ == 126 || n_ == 393 || n_ == 987 || (n_ >= 2311 && n_ <= 2313);
        const Couleur bois = varie(rgb(170, 120, 60), n_, 8);
        if (leve) {
            forme::icone(t_, x0_ + 3, y0_ + 2, 10, 12, bois, 2);
            rect(4, 3, 8, 3, couleur::eclaircir(bois, 40));
        } else {
            t_.contour(x0_ + 3, y0_ + 7, 10, 6, forme::sombre(bois));
            rect(4, 8, 8, 4, couleur::eclaircir(bois, -50));
        }
    }

    void coffre() {
        fond(sol());
        const Couleur bois = rgb(140, 80, 30), or_ = rgb(232, 192, 52);
        rect(1, 3, 14, 12, bois);
        t_.contour(x0_ + 1, y0_ + 3, 14, 12, rgb(50, 26, 8));
        rect(2, 8, 12, 2, or_);
        if (n_ == tuile::coffreFerme) {
            rect(7, 7, 2, 4, rgb(120, 90, 10));
        } else {
            rect(2, 4, 12, 4, rgb(30, 18, 8));  // open: the inside shows
        }
    }

    void torche() {
        fond(mur());
        rect(5, 8, 6, 7, rgb(64, 64, 66));
        t_.contour(x0_ + 5, y0_ + 8, 6, 7, rgb(24, 24, 24));
        if (n_ == tuile::torcheEteinte) {
            rect(6, 7, 4, 2, rgb(20, 14, 10));
        } else {
            const int d = n_ - tuile::torcheAllumee;
            forme::ellipse(t_, x0_ + 4, y0_ + 1 - (d == 1), 8, 8, rgb(250, 140, 30));
            forme::ellipse(t_, x0_ + 6, y0_ + 3 + d, 4, 4, rgb(255, 236, 120));
        }
    }

    void interrupteur() {
        fond(sol());
        rect(2, 2, 12, 12, rgb(150, 150, 150));
        t_.contour(x0_ + 2, y0_ + 2, 12, 12, rgb(60, 60, 60));
        if (n_ == tuile::interrupteurLeve) {
            rect(5, 5, 6, 6, rgb(214, 214, 204));
            rect(5, 11, 6, 1, rgb(70, 70, 70));
            rect(11, 5, 1, 7, rgb(70, 70, 70));
        } else {
            rect(5, 5, 6, 6, rgb(86, 86, 86));
        }
    }

    void etoile() {
        fond(sol());
        const Couleur c = n_ == tuile::etoilePrete ? rgb(240, 210, 40) : rgb(200, 80, 40);
        forme::icone(t_, x0_ + 2, y0_ + 2, 12, 12, c, 1);
        rect(7, 1, 2, 14, c);
        rect(1, 7, 14, 2, c);
    }

    void escalier() {
        const bool monte = n_ == tuile::escalierMonte;
        for (int k = 0; k < 4; ++k) {
            const Couleur c = monte ? couleur::eclaircir(sols[f_], -16 * k) : rgb(110 - 28 * k, 96 - 24 * k, 80 - 20 * k);
            rect(0, 4 * k, 16, 4, c);
            rect(0, 4 * k + 3, 16, 1, couleur::eclaircir(c, -50));
        }
        // Arrow: up or down.
        for (int i = 0; i < 4; ++i) {
            const int y = monte ? 4 + i : 11 - i;
            rect(8 - i, y, 2 * i, 1, couleur::blanc);
        }
    }

    void couverture() {
        fond(sol());
        for (int i = 1; i < 15; i += 2) pt(i, 1, couleur::noir), pt(i, 14, couleur::noir), pt(1, i, couleur::noir),
                                         pt(14, i, couleur::noir);
    }

    void bord() {
        fond(varie(noirTrou, n_, 4));
        const int i = n_ - (n_ >= tuile::bordTrouZone25 ? tuile::bordTrouZone25 : tuile::bordTrou);
        const Couleur levre = sols[f_], ombre = rgb(70, 50, 30);
        if (i < 9) {
            const int ligne = i / 3, colonne = i % 3;
            if (ligne == 0) rect(0, 0, 16, 4, levre), rect(0, 4, 16, 1, ombre);
            if (ligne == 2) rect(0, 12, 16, 4, levre), rect(0, 11, 16, 1, ombre);
            if (colonne == 0) rect(0, 0, 4, 16, levre), rect(4, 0, 1, 16, ombre);
            if (colonne == 2) rect(12, 0, 4, 16, levre), rect(11, 0, 1, 16, ombre);
        } else {
            // Inside corners: the floor that juts into the hole, SE, SW, NE, NW.
            const int x = (i == 9 || i == 11) ? 12 : 0, y = (i == 9 || i == 10) ? 12 : 0;
            rect(x, y, 4, 4, levre);
        }
    }

    void bloc() {
        const bool a = n_ == tuile::blocABas || n_ == tuile::blocAHaut;
        const bool haut = n_ == tuile::blocAHaut || n_ == tuile::blocBHaut;
        const Couleur c = a ? rgb(222, 142, 40) : rgb(40, 172, 150);
        fond(sol());
        if (haut) {
            rect(1, 1, 14, 14, c);
            rect(1, 1, 14, 2, couleur::eclaircir(c, 50));
            rect(1, 1, 2, 14, couleur::eclaircir(c, 50));
            rect(1, 13, 14, 2, couleur::eclaircir(c, -70));
            rect(13, 1, 2, 14, couleur::eclaircir(c, -70));
        } else {
            t_.contour(x0_ + 2, y0_ + 2, 12, 12, c);
            rect(4, 4, 8, 8, couleur::eclaircir(c, -60));
        }
    }

    void tapis() {
        fond(rgb(70, 70, 76));
        const int dir = (n_ - tuile::tapisHaut) / 4, phase = (n_ - tuile::tapisHaut) % 4;
        const Couleur rail = rgb(40, 40, 44), chevron = rgb(222, 200, 60);
        if (dir < 2) rect(0, 0, 2, 16, rail), rect(14, 0, 2, 16, rail);
        else rect(0, 0, 16, 2, rail), rect(0, 14, 16, 2, rail);
        for (int c = 0; c < 2; ++c) {
            const int p = (8 * c + 3 * phase) % 16;  // position along the belt
            for (int k = 0; k < 4; ++k) {
                switch (dir) {
                case 0: pt(8 - k - 1, (p + k) % 16, chevron), pt(8 + k, (p + k) % 16, chevron); break;
                case 1: pt(8 - k - 1, (15 - p - k + 16) % 16, chevron), pt(8 + k, (15 - p - k + 16) % 16, chevron); break;
                case 2: pt((p + k) % 16, 8 - k - 1, chevron), pt((p + k) % 16, 8 + k, chevron); break;
                default: pt((15 - p - k + 16) % 16, 8 - k - 1, chevron), pt((15 - p - k + 16) % 16, 8 + k, chevron); break;
                }
            }
        }
    }

    void teleporteur() {
        fond(sol());
        if (n_ == tuile::socleTeleporteur) {
            forme::icone(t_, x0_ + 1, y0_ + 1, 14, 14, rgb(130, 124, 140), 0);
            return;
        }
        const int d = n_ - tuile::teleporteur;
        forme::icone(t_, x0_ + 1, y0_ + 1, 14, 14, rgb(150, 60, 200), 0);
        forme::ellipse(t_, x0_ + 4 + d % 2, y0_ + 4 + d / 2, 8 - d, 8 - d, rgb(236, 200, 255));
    }

    bool estPorteBoss() const {
        for (int v : tuile::portesBoss)
            if (n_ == v || n_ == v + 1) return true;
        return false;
    }

    void porte() {
        fond(mur());
        const bool boss = estPorteBoss();
        const Couleur panneau = boss ? rgb(130, 24, 34) : rgb(134, 84, 40);
        rect(1, 1, 14, 14, panneau);
        t_.contour(x0_ + 1, y0_ + 1, 14, 14, rgb(40, 20, 10));
        for (int x = 5; x < 14; x += 4) rect(x, 2, 1, 12, couleur::eclaircir(panneau, -40));
        if (boss) {
            rect(3, 3, 2, 2, rgb(240, 200, 60));
            rect(11, 3, 2, 2, rgb(240, 200, 60));
            rect(3, 11, 2, 2, rgb(240, 200, 60));
            rect(11, 11, 2, 2, rgb(240, 200, 60));
        }
        rect(7, 6, 2, 4, rgb(16, 12, 10));  // keyhole
    }

    void fissure() {
        if (n_ % 1000 < 200) fond(sol());
        else murBrique();
        const Couleur fente = rgb(16, 12, 12);
        int x = 4;
        for (int y = 1; y < 15; ++y) {
            pt(x, y, fente);
            pt(x + 1, y, fente);
            x += (y % 4 < 2) ? 1 : -1;
            if (y == 7) x += 3;
        }
    }
};

}  // namespace

void dessinerTuiles(Toile& t, int feuille) {
    for (int m = 0; m < 1000; ++m) Peintre(t, 1000 * feuille + m).peindre();
}
