// DejaVu through SDL_ttf: the monospaced face for the font sheet and the small labels, the
// bold serif for the title's lettering.
#pragma once

#include <string>
#include <vector>

#include "Couleur.h"

struct _TTF_Font;
class Toile;

class Police {
public:
    static constexpr const char* fichier = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    static constexpr const char* fichierTitre = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";

    explicit Police(int taille) : Police(fichier, taille) {}
    Police(const char* chemin, int taille);
    ~Police();
    Police(const Police&) = delete;
    Police& operator=(const Police&) = delete;

    bool ouverte() const { return font_ != nullptr; }
    int ascent() const;
    int avance() const;  // the pen advance of one character (monospaced)

    // The lit pixels of one Latin-1 character, relative to the pen on the baseline.
    struct Masque {
        int x0 = 0, y0 = 0, l = 0, h = 0;
        std::vector<unsigned char> px;
        bool allume(int x, int y) const {
            return x >= 0 && y >= 0 && x < l && y < h && px[(size_t)y * l + x];
        }
    };
    Masque masque(unsigned int c) const;

    // Draws text with its baseline at y, a one-pixel outline around every glyph, clipped to
    // the clip rectangle (w or h 0: no clipping).
    void ecrire(Toile& t, const std::string& texte, int x, int y, Couleur c, Couleur bordure,
                int cx = 0, int cy = 0, int cw = 0, int ch = 0) const;
    int largeur(const std::string& texte) const { return (int)texte.size() * avance(); }
    // The width of a text in a face whose letters differ in width.
    int largeurTexte(const std::string& texte) const;

private:
    _TTF_Font* font_ = nullptr;
};
