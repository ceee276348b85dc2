// Backdrops, icons, frames, labels, weather and map-screen pictures.
#include <algorithm>
#include <map>
#include <memory>

#include "Dessins.h"
#include "Formes.h"
#include "Police.h"
#include "Toile.h"

namespace {

using couleur::rgb;
using inventaire::Dessin;
using inventaire::Image;

// Fonts are opened once per size for the whole run.
const Police& police(int taille) {
    static std::map<int, std::unique_ptr<Police>> polices;
    std::unique_ptr<Police>& p = polices[taille];
    if (!p) p = std::make_unique<Police>(taille);
    return *p;
}

// "data/images/logos/fond.png" -> "logos/fond"
std::string nomCourt(const std::string& chemin) {
    std::string s = chemin.substr(std::string("data/images/").size());
    return s.substr(0, s.size() - 4);
}

// Writes the picture's name centred in the rectangle, as large as it fits.
void etiquette(Toile& t, const std::string& chemin, int x, int y, int w, int h, Couleur c) {
    const std::string complet = nomCourt(chemin), court = complet.substr(complet.find('/') + 1);
    for (const std::string& texte : {complet, court})
        for (int taille : {16, 12, 10, 8}) {
            const Police& p = police(taille);
            if (!p.ouverte() || p.largeur(texte) > w - 4 || p.ascent() + 4 > h) continue;
            p.ecrire(t, texte, x + (w - p.largeur(texte)) / 2, y + (h + p.ascent()) / 2 - 1, c, couleur::noir);
            return;
        }
}

void fond(Toile& t, const Image& im, double h) {
    const Couleur haut = couleur::teinte(h, 0.45, 0.60), bas = couleur::teinte(h + 30, 0.60, 0.28);
    const int H = t.hauteur();
    for (int y = 0; y < H; ++y) {
        const Couleur c = rgb(haut.r + (bas.r - haut.r) * y / H, haut.g + (bas.g - haut.g) * y / H,
                              haut.b + (bas.b - haut.b) * y / H);
        for (int x = 0; x < t.largeur(); ++x)
            t.point(x, y, (x % 32 == 0 || y % 32 == 0) ? couleur::eclaircir(c, 24) : c);
    }
    etiquette(t, im.chemin, 0, 0, t.largeur(), t.hauteur(), couleur::blanc);
}

void panneau(Toile& t, int x, int y, int w, int h, Couleur c) {
    forme::icone(t, x, y, w, h, c, 2);
    t.rectangle(x + 2, y + 2, w - 4, h - 4, c);
}

void pluie(Toile& t, int phase) {
    unsigned graine = 12345u + 7919u * (unsigned)phase;
    auto hasard = [&graine](unsigned n) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 16) % n;
    };
    const Couleur goutte = rgb(186, 204, 232);
    for (int k = 0; k < 260; ++k) {
        const int x = (int)hasard(320), y = (int)hasard(240);
        for (int i = 0; i < 6; ++i) t.point(x + i / 2, y + i, goutte);
    }
}

void motif(Toile& t, double h) {
    const Couleur a = couleur::teinte(h, 0.5, 0.7), b = couleur::teinte(h + 20, 0.5, 0.45);
    for (int y = 0; y < t.hauteur(); ++y)
        for (int x = 0; x < t.largeur(); ++x) {
            if ((x + y) % 16 < 8) t.point(x, y, a);
            else if (t.cle()) t.transparent(x, y);
            else t.point(x, y, b);
        }
}

void icones(Toile& t, int cw, int ch, double h) {
    int k = 0;
    for (int y = 0; y < t.hauteur(); y += ch)
        for (int x = 0; x < t.largeur(); x += cw, ++k) {
            const int w = std::min(cw, t.largeur() - x), hh = std::min(ch, t.hauteur() - y);
            const Couleur c = couleur::teinte(h + 6 * (k % 5), 0.55 + 0.1 * (k % 3), 0.62 + 0.09 * (k % 4));
            forme::icone(t, x + (w > 6), y + (hh > 6), w - 2 * (w > 6), hh - 2 * (hh > 6), c, k % 4);
        }
}

void caisses(Toile& t) {
    for (int y = 0; y < t.hauteur(); y += 16)
        for (int x = 0; x < t.largeur(); x += 16) {
            const Couleur bois = rgb(150 + x / 2, 100 + y, 50);
            t.rectangle(x, y, 16, 16, bois);
            t.contour(x, y, 16, 16, rgb(50, 30, 12));
            t.contour(x + 2, y + 2, 12, 12, rgb(90, 56, 24));
            t.ligne(x + 2, y + 2, x + 13, y + 13, rgb(90, 56, 24));
        }
}

// Pictures read as pieces at fixed places. Shapes: 0-3 icons, 4 frame, 5 bar, 6-8 heart
// full, half, empty. A colour of 0,0,0 means the picture's own hue.
struct Piece {
    int x, y, w, h, forme;
    Couleur c;
};

constexpr Couleur teinte = {0, 0, 0};

const std::vector<std::vector<Piece>>& listesPieces() {
    static const std::vector<std::vector<Piece>> t = {
        // 0 ciel: four small fliers, two large ones
        {{0, 0, 19, 11, 1, teinte}, {19, 0, 19, 11, 1, teinte}, {38, 0, 19, 11, 1, teinte},
         {57, 0, 19, 11, 1, teinte}, {0, 11, 31, 13, 1, teinte}, {31, 11, 31, 13, 1, teinte}},
        // 1 statut: icons, hearts, gauges and frames of the head-up display
        {{52, 0, 8, 8, 1, {60, 200, 80}},     {80, 0, 8, 8, 0, {70, 70, 80}},
         {101, 0, 14, 8, 3, {170, 110, 50}},  {101, 21, 14, 8, 3, {230, 200, 70}},
         {50, 28, 8, 8, 2, {230, 200, 60}},   {158, 0, 44, 8, 5, {210, 60, 60}},
         {141, 9, 7, 7, 6, teinte},           {149, 9, 7, 7, 7, teinte},
         {157, 9, 7, 7, 8, teinte},           {212, 0, 10, 45, 4, {200, 200, 190}},
         {202, 8, 8, 32, 5, {200, 40, 40}},   {0, 0, 16, 45, 4, {200, 200, 190}},
         {186, 37, 16, 8, 2, {120, 220, 120}}, {124, 8, 8, 32, 5, {60, 190, 70}},
         {17, 5, 22, 22, 4, {220, 200, 120}}, {100, 45, 100, 10, 4, {200, 200, 190}},
         {5, 45, 90, 10, 5, {200, 40, 40}}},
        // 2 boussole: chest dot, boss mark
        {{0, 0, 2, 2, 5, {240, 220, 60}}, {2, 0, 8, 8, 0, {220, 40, 40}}},
        // 3-6 shields: north, south, west, east views
        {{0, 0, 8, 10, 2, teinte}, {8, 0, 8, 10, 2, teinte}, {16, 0, 4, 10, 5, teinte}, {20, 0, 4, 10, 5, teinte}},
        {{0, 0, 11, 12, 2, teinte}, {11, 0, 11, 12, 2, teinte}, {22, 0, 4, 12, 5, teinte}, {26, 0, 4, 12, 5, teinte}},
        {{0, 0, 13, 15, 2, teinte}, {13, 0, 13, 15, 2, teinte}, {26, 0, 4, 14, 5, teinte}, {30, 0, 4, 14, 5, teinte}},
        {{0, 0, 10, 11, 2, teinte}, {10, 0, 10, 11, 2, teinte}, {20, 0, 4, 11, 5, teinte}, {24, 0, 4, 11, 5, teinte}},
        // 7 spin: glints of the spin attack
        {{0, 0, 8, 8, 1, teinte},   {8, 0, 14, 14, 1, teinte},  {22, 0, 14, 14, 1, teinte}, {36, 0, 16, 16, 1, teinte},
         {52, 0, 14, 14, 1, teinte}, {0, 8, 8, 8, 0, teinte},   {10, 14, 8, 8, 0, teinte},  {25, 14, 7, 7, 0, teinte},
         {18, 14, 7, 7, 0, teinte}, {0, 16, 5, 5, 5, teinte},   {5, 16, 5, 5, 5, teinte},   {33, 15, 1, 1, 5, teinte}},
        // 8 grappin: hook per direction, chain rings
        {{0, 0, 12, 12, 3, teinte}, {12, 0, 12, 12, 3, teinte}, {24, 0, 12, 12, 3, teinte},
         {36, 0, 12, 12, 3, teinte}, {48, 0, 8, 8, 0, teinte}, {48, 8, 8, 8, 0, teinte}},
        // 9 bombe: fuse steps, then the blast
        {{0, 8, 16, 16, 0, teinte},   {16, 8, 16, 16, 0, teinte},  {32, 8, 16, 16, 0, teinte},
         {48, 8, 16, 16, 0, teinte},  {64, 8, 16, 16, 0, teinte},  {80, 8, 16, 16, 0, teinte},
         {96, 8, 16, 16, 0, teinte},  {112, 8, 16, 16, 0, teinte}, {128, 8, 16, 16, 0, teinte},
         {144, 0, 32, 32, 1, {250, 170, 40}}},
        // 10 small shots: shot, two specks
        {{0, 0, 7, 7, 0, teinte}, {7, 0, 4, 4, 5, teinte}, {11, 0, 3, 3, 5, teinte}},
        // 11 projectiles3: vertical up and down, horizontal left and right
        {{0, 0, 7, 16, 2, teinte},  {7, 0, 7, 16, 2, teinte},  {14, 0, 7, 16, 2, teinte}, {21, 0, 7, 16, 2, teinte},
         {28, 0, 16, 7, 2, teinte}, {28, 7, 16, 7, 2, teinte}, {44, 0, 16, 7, 2, teinte}, {44, 7, 16, 7, 2, teinte}},
        // 12 projectiles4
        {{0, 0, 16, 8, 2, teinte},  {0, 8, 16, 8, 2, teinte},  {16, 0, 16, 8, 2, teinte}, {16, 8, 16, 8, 2, teinte},
         {32, 0, 8, 16, 2, teinte}, {40, 0, 8, 16, 2, teinte}, {48, 0, 8, 16, 2, teinte}, {56, 0, 8, 16, 2, teinte}},
        // 13 projectiles6: shot and its two trailing pieces, two frames
        {{0, 0, 16, 16, 0, teinte}, {0, 16, 16, 16, 0, teinte}, {16, 0, 12, 12, 0, teinte},
         {16, 16, 12, 12, 0, teinte}, {28, 0, 8, 8, 0, teinte}, {28, 16, 8, 8, 0, teinte}},
    };
    return t;
}

void pieces(Toile& t, int liste, double h) {
    int k = 0;
    for (const Piece& p : listesPieces()[liste]) {
        const Couleur c =
            (p.c.r | p.c.g | p.c.b) ? p.c : couleur::teinte(h + 6 * (k % 5), 0.55 + 0.1 * (k % 3), 0.65 + 0.08 * (k % 4));
        ++k;
        switch (p.forme) {
        case 4:
            t.contour(p.x, p.y, p.w, p.h, forme::sombre(c));
            t.contour(p.x + 1, p.y + 1, p.w - 2, p.h - 2, c);
            t.contour(p.x + 2, p.y + 2, p.w - 4, p.h - 4, forme::sombre(c));
            break;
        case 5: t.rectangle(p.x, p.y, p.w, p.h, c); break;
        case 6: forme::coeur(t, p.x, p.y, p.w, p.h, 4); break;
        case 7: forme::coeur(t, p.x, p.y, p.w, p.h, 2); break;
        case 8: forme::coeur(t, p.x, p.y, p.w, p.h, 0); break;
        default: forme::icone(t, p.x, p.y, p.w, p.h, c, p.forme); break;
        }
    }
}

// Arrows: column = direction (N, S, W, E); row 0 flying, rows 1-3 stuck, shorter each row.
void fleches(Toile& t, int cw, int ch, double h) {
    const Couleur bois = couleur::teinte(h, 0.5, 0.75), pointe = rgb(220, 220, 230), plume = rgb(230, 60, 50);
    for (int y = 0; y + ch <= t.hauteur(); y += ch)
        for (int x = 0, d = 0; x + cw <= t.largeur(); x += cw, ++d) {
            const int ligne = y / ch, debut = 1 + 2 * ligne;
            // Drawn pointing north in (u, v), then turned to the column's direction.
            auto pt = [&](int u, int v, Couleur c) {
                switch (d % 4) {
                case 0: t.point(x + u, y + v, c); break;
                case 1: t.point(x + u, y + ch - 1 - v, c); break;
                case 2: t.point(x + v, y + u, c); break;
                default: t.point(x + cw - 1 - v, y + u, c); break;
                }
            };
            for (int v = debut + 3; v < 15; ++v) pt(7, v, bois), pt(8, v, bois);
            for (int i = 0; i < 4; ++i)
                for (int u = 7 - i; u <= 8 + i; ++u) pt(u, debut + i, pointe);
            pt(6, 13, plume), pt(9, 13, plume), pt(6, 14, plume), pt(9, 14, plume);
        }
}

void chiffres(Toile& t) {
    const Police& p = police(8);
    for (int plein = 0; plein < 2; ++plein)
        for (int d = 0; d < 10; ++d) {
            const int x = 8 * (d % 5), y = 8 * (d / 5) + 16 * plein;
            const Police::Masque m = p.masque('0' + d);
            const int ox = x + (8 - m.l) / 2, oy = y + (8 - m.h) / 2;
            const Couleur c = plein ? rgb(120, 236, 100) : rgb(244, 244, 232);
            for (int j = 0; j < m.h; ++j)
                for (int i = 0; i < m.l; ++i)
                    if (m.allume(i, j)) {
                        if (!m.allume(i + 1, j + 1) && i + 1 < 8 && j + 1 < 8) t.point(ox + i + 1, oy + j + 1, couleur::noir);
                        t.point(ox + i, oy + j, c);
                    }
        }
}

void etages(Toile& t, bool surligne) {
    const char* noms[] = {"2F", "1F", "0F", "B1", "B2"};  // floors 2 down to -2
    const Couleur c = surligne ? rgb(236, 200, 70) : rgb(90, 96, 120);
    for (int k = 0; k < 5; ++k) {
        panneau(t, 0, 16 * k, 32, 16, c);
        const Police& p = police(10);
        p.ecrire(t, noms[k], (32 - p.largeur(noms[k])) / 2, 16 * k + 12, couleur::blanc, couleur::noir, 0, 16 * k, 32, 16);
    }
}

// A 3x3 frame of 16x16 pieces at (x, y): border along the outer sides, filled inside.
void cadre3x3(Toile& t, int x, int y, Couleur bord, Couleur dedans) {
    t.rectangle(x, y, 48, 48, dedans);
    t.contour(x, y, 48, 48, forme::sombre(bord));
    t.contour(x + 1, y + 1, 46, 46, bord);
    t.contour(x + 2, y + 2, 44, 44, bord);
    t.contour(x + 3, y + 3, 42, 42, forme::sombre(bord));
    if (t.cle()) t.transparent(x, y), t.transparent(x + 47, y), t.transparent(x, y + 47), t.transparent(x + 47, y + 47);
}

void curseur(Toile& t, int x, int y, Couleur c) {
    for (int k = 0; k < 8; ++k) {
        for (int e = 0; e < 2; ++e) {
            t.point(x + k, y + e, c), t.point(x + e, y + k, c);
            t.point(x + 31 - k, y + e, c), t.point(x + 31 - e, y + k, c);
            t.point(x + k, y + 31 - e, c), t.point(x + e, y + 31 - k, c);
            t.point(x + 31 - k, y + 31 - e, c), t.point(x + 31 - e, y + 31 - k, c);
        }
    }
}

void bord(Toile& t) {
    cadre3x3(t, 0, 0, rgb(220, 200, 140), rgb(40, 44, 70));
    curseur(t, 48, 0, rgb(250, 230, 80));
    curseur(t, 80, 0, rgb(220, 60, 60));
}

void cadres(Toile& t) {
    cadre3x3(t, 0, 0, rgb(200, 170, 100), rgb(90, 70, 50));    // banner; its middle is the menu tile
    t.rectangle(16, 16, 16, 16, rgb(60, 64, 90));
    for (int i = 16; i < 32; i += 4) t.rectangle(i, 16, 1, 16, rgb(70, 76, 104));
    cadre3x3(t, 0, 48, rgb(210, 210, 220), rgb(36, 40, 60));  // frame
    // Volume bar: left end, middle, right end.
    t.rectangle(0, 96, 48, 16, rgb(30, 30, 40));
    t.rectangle(2, 102, 44, 4, rgb(120, 200, 120));
    t.rectangle(0, 98, 2, 12, rgb(220, 220, 220));
    t.rectangle(46, 98, 2, 12, rgb(220, 220, 220));
}

}  // namespace

bool dessinerDivers(Toile& t, const Image& im, int rang) {
    const double h = couleur::teinteNumero(rang);
    switch (im.dessin) {
    case Dessin::Fond: fond(t, im, h); break;
    case Dessin::Etiquette:
        panneau(t, 0, 0, t.largeur(), t.hauteur(), couleur::teinte(h, 0.6, 0.6));
        etiquette(t, im.chemin, 0, 0, t.largeur(), t.hauteur(), couleur::blanc);
        break;
    case Dessin::Pluie: pluie(t, im.a); break;
    case Dessin::Motif: motif(t, h); break;
    case Dessin::Icones:
        if (im.chemin.find("caisse") != std::string::npos) caisses(t);
        else icones(t, im.a, im.b, h);
        break;
    case Dessin::Pieces: pieces(t, im.a, h); break;
    case Dessin::Fleches: fleches(t, im.a, im.b, h); break;
    case Dessin::Coeurs:
        for (int k = 0; k < 5; ++k) forme::coeur(t, 16 * k + 1, 1, 14, 14, k);
        break;
    case Dessin::Chiffres: chiffres(t); break;
    case Dessin::Etages: etages(t, im.a == 1); break;
    case Dessin::Bord: bord(t); break;
    case Dessin::Cadres: cadres(t); break;
    default: return false;
    }
    return true;
}
