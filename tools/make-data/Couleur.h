// Colours of the placeholder art.
#pragma once

#include <cmath>
#include <cstdint>

struct Couleur {
    std::uint8_t r, g, b;
};

namespace couleur {

inline std::uint8_t borne(int v) { return (std::uint8_t)(v < 0 ? 0 : v > 255 ? 255 : v); }

inline Couleur rgb(int r, int g, int b) { return {borne(r), borne(g), borne(b)}; }

// Hue in degrees, saturation and value 0..1.
inline Couleur teinte(double h, double s, double v) {
    while (h < 0) h += 360;
    while (h >= 360) h -= 360;
    const double c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60, 2) - 1));
    const double m = v - c;
    double r = 0, g = 0, b = 0;
    switch ((int)(h / 60)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    return rgb((int)((r + m) * 255 + 0.5), (int)((g + m) * 255 + 0.5), (int)((b + m) * 255 + 0.5));
}

inline Couleur eclaircir(Couleur c, int d) { return rgb(c.r + d, c.g + d, c.b + d); }

// Hues spread by the golden angle, so neighbouring ids look far apart.
// Hues close to the key's blue are moved on to purple, so sprites stand out from it.
inline double teinteNumero(int n) {
    const double h = std::fmod(n * 137.508, 360.0);
    return (h > 200 && h < 270) ? h + 70 : h;
}

// The colour key is exact blue on the loaded picture, and the game converts pictures to its
// 16-bit screen format before keying: any colour that lands on blue there would vanish too.
inline bool estBleuEcran(Couleur c) { return (c.r >> 3) == 0 && (c.g >> 2) == 0 && (c.b >> 3) == 31; }

inline bool estBleu(Couleur c) { return c.r == 0 && c.g == 0 && c.b == 255; }

constexpr Couleur bleu = {0, 0, 255};
constexpr Couleur noir = {12, 12, 16};
constexpr Couleur blanc = {248, 248, 240};
// The inside of the menus' boxes, also the ground of the icons drawn in them.
constexpr Couleur fondMenu = {40, 44, 70};

}  // namespace couleur
