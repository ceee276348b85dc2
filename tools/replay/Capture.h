// Writes the display as a PNG picture.
#ifndef CAPTURE_H
#define CAPTURE_H

#include <SDL.h>
#include <string>

bool ecritPng(SDL_Surface* s, const std::string& chemin);

#endif
