/*
 * Saves an SDL surface of any whole-byte pixel size as an 8-bit RGB PNG, converting one row at a
 * time through the surface's own pixel format.
 */
#include "Capture.h"

#include <png.h>

#include <cstdio>
#include <vector>

bool ecritPng(SDL_Surface* s, const std::string& chemin) {
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, s->w, s->h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> ligne(3 * s->w);
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h; y++) {
        Uint8* p = (Uint8*)s->pixels + y * s->pitch;
        for (int x = 0; x < s->w; x++) {
            Uint32 v = 0;
            // Builds the pixel value low byte first: the two bytes 0x1F, 0xF8 make 0xF81F.
            // SDL_GetRGB then splits it by the format's masks and widens each channel to 8 bits.
            for (int k = 0; k < s->format->BytesPerPixel; k++) v |= (Uint32)p[x * s->format->BytesPerPixel + k] << (8 * k);
            SDL_GetRGB(v, s->format, &ligne[3 * x], &ligne[3 * x + 1], &ligne[3 * x + 2]);
        }
        png_write_row(png, ligne.data());
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The last buffered bytes are written on closing, so its result counts towards success.
    return std::fclose(f) == 0;
}
