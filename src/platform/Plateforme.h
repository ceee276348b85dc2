// The few seams over SDL. Everything in the game that reads the clock, waits,
// draws a random number, reads the key state, loads a picture or talks to the
// mixer goes through here, so tests and the replay tool can swap in a fixed
// clock, a seeded generator, a key array of their own and a recording mixer.
// In the game each call is the plain SDL call.
#ifndef PLATEFORME_H
#define PLATEFORME_H

#include <SDL.h>
#include <SDL_mixer.h>
#include <string>
#include <vector>

namespace plateforme {

// ---- Clock and delay ------------------------------------------------------
Uint32 ticks();             // SDL_GetTicks, or the fixed clock
void delai(Uint32 ms);      // SDL_Delay, or advance the fixed clock at once

// Fixed clock: starts at `debut` and moves only through avance() and delai().
void horlogeFixe(Uint32 debut);
void horlogeReelle();
bool horlogeEstFixe();
void avance(Uint32 ms);

// ---- Random generator -----------------------------------------------------
// The game's own generator: the same draws as srand and rand, from a state
// of its own, so that a library drawing from rand() never moves them.
void graine(unsigned int s);   // srand
int aleatoire();               // rand
// One of n outcomes by chance: the integer part of rand() x 2^-31 x n, in
// single precision. That product can round up to n for the largest draws;
// those count as the last outcome, n - 1.
int tirage(int n);
int tirageDe(int valeur, int n);   // the same for a given value of rand()

// ---- Key state ------------------------------------------------------------
// SDL's key-state array, or the one a test installed (256+ entries, SDLK_LAST).
Uint8* etatTouches();
void touchesPropres(Uint8* tableau);   // nullptr gives SDL's array back

// ---- Pictures -------------------------------------------------------------
// Loads a picture. A missing, undecodable or not regular file (a pipe, a
// directory) gives nullptr and one line on stderr naming it, once a run; the
// sounds and the music below do the same.
// With cleBleue the picture's exact blue (0,0,255) becomes see-through.
// When a display exists the picture is converted to its format once, here.
SDL_Surface* chargeImage(const std::string& chemin, bool cleBleue);
// Sets the blue colour key on a surface (no-op on nullptr).
void cleBleue(SDL_Surface* s);
// A picture of its own for the part (x, y, w, h) of an unkeyed picture without
// a palette, keyed with cle and coded in runs of opaque pixels, ready for blits
// onto the screen; nullptr when it cannot be made.
SDL_Surface* morceauCode(SDL_Surface* source, int x, int y, int w, int h, Uint32 cle);

// ---- Mixer ----------------------------------------------------------------
int initAudio();                                       // SDL_InitSubSystem(AUDIO)
// Mix_OpenAudio. The first opening plays MIDI with the mixer's patch-set
// player when a patch set is installed, else with its soundfont synthesizer.
int ouvreMixeur(int frequence, Uint16 format, int canaux, int morceau);
bool mixeurOuvert();                                   // Mix_QuerySpec succeeded
void fermeMixeur();
Mix_Chunk* chargeSon(const std::string& chemin);       // nullptr when unusable or mixer closed
void libereSon(Mix_Chunk* c);
void volumeSon(Mix_Chunk* c, int v);
void joueSon(Mix_Chunk* c, int canal);
Mix_Music* chargeMusique(const std::string& chemin);   // nullptr when unusable
// Has the patch-set player read the instruments of a piece now, so that
// loading it later reads none; nothing plays, nothing is said of a missing
// file, and nothing is done with the soundfont synthesizer or sound off.
void prepareMusique(const std::string& chemin);
void libereMusique(Mix_Music* m);
void joueMusique(Mix_Music* m, int boucles);
int volumeMusique(int v);
void arreteMusique();
void pauseMusique();

// Recording mixer: while a journal is installed every mixer call that plays,
// loads music or changes a volume appends one line to it ("son <file> <canal>",
// "musique <file>", "stop", "volume musique <v>", ...). The calls still reach
// SDL_mixer, so what plays does not change.
void journalMixeur(std::vector<std::string>* journal);

}  // namespace plateforme

#endif
