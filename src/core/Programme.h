// Start-up, the frame and shutdown, shared by the game and the replay tool.
#ifndef PROGRAMME_H
#define PROGRAMME_H

#include <SDL.h>

class Audio;
class Jeu;
class Carte;
class Encyclopedie;
class Keyboard;
class Generique;

struct Programme {
    SDL_Surface* ecran = nullptr;
    Audio* audio = nullptr;
    Jeu* jeu = nullptr;
    Carte* carte = nullptr;
    Encyclopedie* encyclopedie = nullptr;
    Keyboard* keyboard = nullptr;
    Generique* generique = nullptr;
    Uint32 horloge = 0;   // when the previous frame's pacing ended
};

// Starts SDL's video and opens the 320x240 16-bit display. On failure prints
// SDL's message and returns nullptr.
SDL_Surface* init();

// Creates the six long-lived objects in their order and paints the logo.
void demarre(Programme& p, SDL_Surface* ecran);

// One frame: input, the drawing of the mode, the flip and the pacing.
// Returns -1 when the program is to end.
int uneImage(Programme& p);

// The drawing of the current screen mode.
void dessineMode(Programme& p);

// How long a frame that ends at `maintenant` must still wait (wrap-safe).
Uint32 attente(Uint32 horloge, Uint32 maintenant);

// Deletes the six objects in their order and shows the cursor again.
void arrete(Programme& p);

#endif
