/*
 * Turns the glyphs of a font into on/off pixel masks and paints text with them on a canvas. The
 * constructor opens the font, and the measuring and drawing methods all read that handle; when it
 * could not be opened they give 0 or an empty mask, so nothing is drawn. ecrire takes each
 * letter's pixels from masque and its pen step from largeurTexte, then plots through Toile::point.
 */
#include "Police.h"

#include <SDL_ttf.h>

#include "Toile.h"

Police::Police(const char* chemin, int taille) {
    if (!TTF_WasInit() && TTF_Init() != 0) return;
    font_ = TTF_OpenFont(chemin, taille);
}

int Police::largeurTexte(const std::string& texte) const {
    int l = 0;
    // Unsigned, so that bytes from 128 up stay Latin-1 codes: 0xE9 is 233, where a signed char
    // would be negative and become 0xFFE9 in 16 bits.
    for (unsigned char c : texte) {
        int minx, maxx, miny, maxy, adv = 0;
        if (font_ && TTF_GlyphMetrics(font_, c, &minx, &maxx, &miny, &maxy, &adv) == 0) l += adv;
    }
    return l;
}

Police::~Police() {
    if (font_) TTF_CloseFont(font_);
}

int Police::ascent() const { return font_ ? TTF_FontAscent(font_) : 0; }

int Police::avance() const {
    int minx, maxx, miny, maxy, adv = 0;
    if (font_) TTF_GlyphMetrics(font_, 'M', &minx, &maxx, &miny, &maxy, &adv);
    return adv;
}

Police::Masque Police::masque(unsigned int c) const {
    Masque m;
    if (!font_) return m;
    int minx, maxx, miny, maxy, adv;
    if (TTF_GlyphMetrics(font_, (Uint16)c, &minx, &maxx, &miny, &maxy, &adv) != 0) return m;
    SDL_Color blanc = {255, 255, 255, 0};
    SDL_Surface* s = TTF_RenderGlyph_Solid(font_, (Uint16)c, blanc);
    if (!s) return m;
    // The surface holds the glyph's bitmap: its top row is the glyph's top (maxy above the
    // baseline), its left column the glyph's left bearing.
    m.x0 = minx;
    m.y0 = -maxy;
    m.l = s->w;
    m.h = s->h;
    m.px.assign((size_t)m.l * m.h, 0);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are pitch bytes apart, which can exceed the width. The solid rendering has one
        // palette index per pixel, 0 being the background.
        const Uint8* ligne = (const Uint8*)s->pixels + (size_t)y * s->pitch;
        for (int x = 0; x < s->w; ++x) m.px[(size_t)y * m.l + x] = ligne[x] != 0;
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return m;
}

void Police::ecrire(Toile& t, const std::string& texte, int x, int y, Couleur c, Couleur bordure, int cx, int cy,
                    int cw, int ch) const {
    auto dedans = [&](int px, int py) {
        return cw <= 0 || ch <= 0 || (px >= cx && py >= cy && px < cx + cw && py < cy + ch);
    };
    // Outlines first, then the glyphs, so a neighbour's outline never eats into a letter.
    for (int passe = 0; passe < 2; ++passe)
        for (size_t i = 0, plume = 0; i < texte.size(); ++i) {
            const Masque m = masque((unsigned char)texte[i]);
            const int ox = x + (int)plume + m.x0, oy = y + m.y0;
            plume += largeurTexte(texte.substr(i, 1));
            // The scan goes one pixel beyond the mask on every side to leave room for the outline;
            // allume answers false out there.
            for (int j = -1; j <= m.h; ++j)
                for (int k = -1; k <= m.l; ++k) {
                    if (!dedans(ox + k, oy + j)) continue;
                    if (passe == 1) {
                        if (m.allume(k, j)) t.point(ox + k, oy + j, c);
                        continue;
                    }
                    bool voisin = false;
                    for (int dj = -1; dj <= 1 && !voisin; ++dj)
                        for (int dk = -1; dk <= 1 && !voisin; ++dk) voisin = m.allume(k + dk, j + dj);
                    if (voisin) t.point(ox + k, oy + j, bordure);
                }
        }
}
