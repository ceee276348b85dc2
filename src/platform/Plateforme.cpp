#include "Plateforme.h"

#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

namespace plateforme {

namespace {
bool fixe = false;
Uint32 maintenant = 0;
Uint8* touches = nullptr;
std::vector<std::string>* journal = nullptr;
std::map<const Mix_Chunk*, std::string> nomsSons;
std::map<const Mix_Music*, std::string> nomsMusiques;

void note(const std::string& ligne) {
    if (journal) journal->push_back(ligne);
}
}  // namespace

Uint32 ticks() { return fixe ? maintenant : SDL_GetTicks(); }

void delai(Uint32 ms) {
    if (fixe) maintenant += ms;
    else SDL_Delay(ms);
}

void horlogeFixe(Uint32 debut) { fixe = true; maintenant = debut; }
void horlogeReelle() { fixe = false; }
bool horlogeEstFixe() { return fixe; }
void avance(Uint32 ms) { maintenant += ms; }

namespace {
// The mixer's soundfont synthesizer draws some 96,000 numbers from rand()
// when it builds its first synthesizer, which made a game's chances depend on
// whether sound was on and on which MIDI player the mixer took.
char etatTirages[128];   // 128 bytes: the kind of state srand and rand keep
random_data tirages;
bool seme = false;
}  // namespace

void graine(unsigned int s) {
    tirages = random_data();
    initstate_r(s, etatTirages, sizeof etatTirages, &tirages);
    seme = true;
}

int aleatoire() {
    if (!seme) graine(1);   // rand's own first seed
    int32_t r;
    random_r(&tirages, &r);
    return r;
}
int tirageDe(int valeur, int n) {
    const int r = (int)((float)valeur * (1.0f / 2147483648.0f) * (float)n);
    return r < n ? r : n - 1;
}
int tirage(int n) { return tirageDe(aleatoire(), n); }

Uint8* etatTouches() { return touches ? touches : SDL_GetKeyState(nullptr); }
void touchesPropres(Uint8* tableau) { touches = tableau; }

void cleBleue(SDL_Surface* s) {
    if (s) SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(s->format, 0, 0, 255));
}

namespace {
// In a 16-bit display format several near-blue colours fold into the key's
// value. Only exact blue may become see-through: nudge the others first.
void protegeCle(SDL_Surface* src, const SDL_PixelFormat* cible) {
    if (cible->BitsPerPixel > 16 || src->format->BytesPerPixel < 3) return;
    Uint32 cle = SDL_MapRGB(cible, 0, 0, 255);
    if (SDL_MUSTLOCK(src)) SDL_LockSurface(src);
    for (int j = 0; j < src->h; j++) {
        Uint8* ligne = (Uint8*)src->pixels + j * src->pitch;
        for (int i = 0; i < src->w; i++) {
            Uint8* p = ligne + i * src->format->BytesPerPixel;
            Uint32 v = 0;
            for (int k = 0; k < src->format->BytesPerPixel; k++) v |= (Uint32)p[k] << (8 * k);
            Uint8 r, g, b;
            SDL_GetRGB(v, src->format, &r, &g, &b);
            if ((r == 0 && g == 0 && b == 255) || SDL_MapRGB(cible, r, g, b) != cle) continue;
            // Nearest colour that keeps its own value: the smallest green the
            // display format tells apart from zero.
            Uint32 nv = SDL_MapRGB(src->format, r, (Uint8)(1 << cible->Gloss), b);
            for (int k = 0; k < src->format->BytesPerPixel; k++) p[k] = (Uint8)(nv >> (8 * k));
        }
    }
    if (SDL_MUSTLOCK(src)) SDL_UnlockSurface(src);
}
}  // namespace

namespace {
// Only regular files reach SDL_image and SDL_mixer: opening a pipe blocks
// until a writer comes, and the mixer reads a directory as a file of endless
// size. Each path is named once a run, however often it is asked for.
std::set<std::string> signales;

void signale(const std::string& chemin, const std::string& ligne) {
    std::string cle = chemin;
    char ici[4096];
    if (chemin.empty() || chemin[0] != '/')
        if (getcwd(ici, sizeof ici)) cle = std::string(ici) + "/" + chemin;
    if (signales.insert(cle).second) std::fprintf(stderr, "%s\n", ligne.c_str());
}

// True when the file may be opened; else says why, naming the kind of file
// ("picture", "sound", "music").
bool ordinaire(const std::string& chemin, const std::string& sorte) {
    struct stat st;
    if (stat(chemin.c_str(), &st) != 0) {
        signale(chemin, "Missing " + sorte + ": " + chemin);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        signale(chemin, "Ignored " + sorte + ", not a regular file: " + chemin);
        return false;
    }
    return true;
}
}  // namespace

SDL_Surface* chargeImage(const std::string& chemin, bool cle) {
    if (!ordinaire(chemin, "picture")) return nullptr;
    SDL_Surface* s = IMG_Load(chemin.c_str());
    if (!s) {
        signale(chemin, "Unreadable picture: " + chemin);
        return nullptr;
    }
    if (SDL_GetVideoSurface() && s->format->BitsPerPixel >= 8) {
        if (cle) protegeCle(s, SDL_GetVideoSurface()->format);
        SDL_Surface* d = SDL_DisplayFormat(s);
        if (d) {
            SDL_FreeSurface(s);
            s = d;
        }
    }
    if (cle) cleBleue(s);
    return s;
}

SDL_Surface* morceauCode(SDL_Surface* source, int x, int y, int w, int h, Uint32 cle) {
    const SDL_PixelFormat* f = source ? source->format : nullptr;
    if (!f || f->palette) return nullptr;
    SDL_Surface* m = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
    if (!m) return nullptr;
    SDL_Rect r = {(Sint16)x, (Sint16)y, (Uint16)w, (Uint16)h};
    if (SDL_BlitSurface(source, &r, m, nullptr) != 0) {
        SDL_FreeSurface(m);
        return nullptr;
    }
    SDL_SetColorKey(m, SDL_SRCCOLORKEY | SDL_RLEACCEL, cle);
    // SDL codes the runs when the picture is first blitted onto a given
    // surface. Blit one pixel onto the screen now, and put the screen's pixel
    // back, so that drawing a frame allocates nothing.
    SDL_Surface* e = SDL_GetVideoSurface();
    if (e && e->w > 0 && e->h > 0) {
        Uint8 garde[4];
        const int n = e->format->BytesPerPixel;
        if (SDL_MUSTLOCK(e)) SDL_LockSurface(e);
        std::memcpy(garde, e->pixels, n);
        if (SDL_MUSTLOCK(e)) SDL_UnlockSurface(e);
        SDL_Rect un = {0, 0, 1, 1}, coin = {0, 0, 0, 0};
        SDL_BlitSurface(m, &un, e, &coin);
        if (SDL_MUSTLOCK(e)) SDL_LockSurface(e);
        std::memcpy(e->pixels, garde, n);
        if (SDL_MUSTLOCK(e)) SDL_UnlockSurface(e);
    }
    return m;
}

int initAudio() { return SDL_InitSubSystem(SDL_INIT_AUDIO); }

namespace {
// The mixer plays MIDI with its soundfont synthesizer whenever a soundfont
// opens, and builds that synthesizer anew, reading the whole soundfont, for
// every piece it loads: some 75 million instructions at each change of music.
// Its patch-set player reads each instrument once and keeps it for the run,
// so that a change costs a few tens of thousands. Naming a soundfont that
// cannot open (a path under a file) turns the synthesizer off.
const char* const aucuneSoundfont = "/dev/null/aucune.sf2";

// One note: the patch-set player can play when it reads this.
const unsigned char uneNote[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0, 12,
                                 0,   0x90, 60, 64, 96, 0x80, 60, 0, 0, 0xFF, 0x2F, 0};

bool lecteurPatchs = false;

bool litLeMidi() {
    SDL_RWops* rw = SDL_RWFromConstMem(uneNote, sizeof uneNote);
    Mix_Music* m = rw ? Mix_LoadMUSType_RW(rw, MUS_MID, 1) : nullptr;
    if (m) Mix_FreeMusic(m);
    return m != nullptr;
}
}  // namespace

int ouvreMixeur(int frequence, Uint16 format, int canaux, int morceau) {
    if (mixeurOuvert()) return Mix_OpenAudio(frequence, format, canaux, morceau);
    Mix_SetSoundFonts(aucuneSoundfont);
    int r = Mix_OpenAudio(frequence, format, canaux, morceau);
    lecteurPatchs = r == 0 && litLeMidi();
    if (r == 0 && !lecteurPatchs) {
        // No patch set: the synthesizer, with the soundfonts it finds itself.
        Mix_CloseAudio();
        Mix_SetSoundFonts(nullptr);
        r = Mix_OpenAudio(frequence, format, canaux, morceau);
    }
    return r;
}

bool mixeurOuvert() {
    int f;
    Uint16 fmt;
    int c;
    return Mix_QuerySpec(&f, &fmt, &c) != 0;
}

void fermeMixeur() { Mix_CloseAudio(); }

Mix_Chunk* chargeSon(const std::string& chemin) {
    if (!mixeurOuvert() || !ordinaire(chemin, "sound")) return nullptr;
    SDL_RWops* rw = SDL_RWFromFile(chemin.c_str(), "rb");
    if (!rw) {
        signale(chemin, "Unreadable sound: " + chemin);
        return nullptr;
    }
    Mix_Chunk* c = Mix_LoadWAV_RW(rw, 1);
    if (!c) signale(chemin, "Unreadable sound: " + chemin);
    else nomsSons[c] = chemin;
    return c;
}

void libereSon(Mix_Chunk* c) {
    if (!c) return;
    nomsSons.erase(c);
    Mix_FreeChunk(c);
}

void volumeSon(Mix_Chunk* c, int v) {
    if (c) Mix_VolumeChunk(c, v);
}

void joueSon(Mix_Chunk* c, int canal) {
    if (!c) return;
    note("son " + nomsSons[c] + " " + std::to_string(canal));
    Mix_PlayChannel(canal, c, 0);
}

Mix_Music* chargeMusique(const std::string& chemin) {
    // With sound off nothing loads, and nothing is missing either.
    Mix_Music* m = nullptr;
    if (mixeurOuvert() && ordinaire(chemin, "music")) {
        m = Mix_LoadMUS(chemin.c_str());
        if (!m) signale(chemin, "Unreadable music: " + chemin);
        else nomsMusiques[m] = chemin;
    }
    note("charge " + chemin);
    return m;
}

void prepareMusique(const std::string& chemin) {
    struct stat st;
    if (!lecteurPatchs || !mixeurOuvert() || stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    Mix_Music* m = Mix_LoadMUS(chemin.c_str());
    if (!m) return;
    // The player reads a piece's missing instruments when the piece starts.
    // The mixer's thread waits on the lock meanwhile, so it never plays it.
    SDL_LockAudio();
    Mix_PlayMusic(m, 0);
    Mix_HaltMusic();
    SDL_UnlockAudio();
    Mix_FreeMusic(m);
}

void libereMusique(Mix_Music* m) {
    if (!m) return;
    nomsMusiques.erase(m);
    Mix_FreeMusic(m);
}

void joueMusique(Mix_Music* m, int boucles) {
    if (!m) return;
    note("musique " + nomsMusiques[m]);
    Mix_PlayMusic(m, boucles);
}

int volumeMusique(int v) {
    if (v >= 0) note("volume musique " + std::to_string(v));
    return Mix_VolumeMusic(v);
}

void arreteMusique() {
    note("stop");
    Mix_HaltMusic();
}

void pauseMusique() { Mix_PauseMusic(); }

void journalMixeur(std::vector<std::string>* j) { journal = j; }

}  // namespace plateforme

// Sanitizer builds only: the mixer library and its decoders keep a few small
// allocations until the process ends. They are not ours, so the leak check
// skips them; every leak in our own code is still reported. (Kept in this
// file because every program links it.)
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL_mixer\nleak:libfluidsynth\nleak:libSDL-1.2\nleak:libasound\n";
}
#endif
