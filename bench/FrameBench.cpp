// One frame of play, the way the game draws it: an outdoor land whose upper
// layer covers every cell, and a walled dungeon room. The tile sheets are
// 640x400 pictures written here, so the run needs no data tree.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "Audio.h"
#include "CartesGenerees.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Plateforme.h"

namespace {

void ecrit(const std::string& chemin, const std::string& texte) {
    std::ofstream(chemin, std::ios::binary) << texte;
}

// Sheets with opaque tiles and a see-through blue bottom row, as the game's are.
void feuilles(const std::string& dossier) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 400, 24, 0xff, 0xff00, 0xff0000, 0);
    for (int k = 1; k <= 5; k++) {
        for (int t = 0; t < 1000; t++) {
            SDL_Rect r = {(Sint16)(16 * (t % 40)), (Sint16)(16 * (t / 40)), 16, 16};
            Uint32 c = t >= 960 ? SDL_MapRGB(s->format, 0, 0, 255)
                                : SDL_MapRGB(s->format, (Uint8)(t * 7 + k * 40), (Uint8)(t * 3), (Uint8)(t % 200));
            SDL_FillRect(s, &r, c);
            SDL_Rect trou = {(Sint16)(r.x + 4), (Sint16)(r.y + 4), 8, 8};
            if (t >= 600 && t < 800) SDL_FillRect(s, &trou, SDL_MapRGB(s->format, 0, 0, 255));
        }
        SDL_SaveBMP(s, (dossier + "/data/images/motifs/image" + std::to_string(k) + ".png").c_str());
    }
    SDL_FreeSurface(s);
}

// Land 1 as the generator lays it, with an upper tile on every cell.
std::string terrePleine() {
    const int colonnes = 80, lignes = 60;
    std::string m = std::to_string(16 * colonnes) + " " + std::to_string(16 * lignes) + "\n";
    for (int c = 0; c < colonnes; c++)
        for (int r = 0; r < lignes; r++) m += (r % 7 == 3 ? "600 1 1 1 1\n" : "2 0 0 0 0\n");
    m += std::to_string(colonnes * lignes) + "\n";
    for (int c = 0; c < colonnes; c++)
        for (int r = 0; r < lignes; r++) m += std::to_string(c) + " " + std::to_string(r) + " 601\n";
    return m + "0\n";
}

struct Partie {
    std::string dossier;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Jeu> jeu;
    SDL_Surface* ecran = nullptr;

    Partie() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        char modele[] = "/tmp/jeu-bench-XXXXXX";
        dossier = mkdtemp(modele);
        for (const char* d : {"/data", "/data/images", "/data/images/motifs", "/data/map"})
            mkdir((dossier + d).c_str(), 0755);
        SDL_Init(SDL_INIT_VIDEO);
        ecran = SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE);
        feuilles(dossier);
        ecrit(dossier + "/data/map/carte1.map", terrePleine());
        ecrit(dossier + "/data/map/carte15.map", carteGeneree(15));
        if (chdir(dossier.c_str()) != 0) std::abort();
        plateforme::horlogeFixe(1000);
        audio.reset(new Audio());
        jeu.reset(new Jeu(audio.get()));
        jeu->init(1);
        jeu->getJoueur()->setAvancement(1);   // no opening text over the land
    }

    void entre(int zone, int x, int y) {
        jeu->videListes();
        jeu->setZone(zone);
        jeu->getJoueur()->setX(x);
        jeu->getJoueur()->setY(y);
        jeu->getMonde()->changeZone(zone);
        jeu->setText(false);
        jeu->setStop(false);
    }

    void image() {
        plateforme::avance(20);
        jeu->draw(ecran);
        SDL_Flip(ecran);
    }
};

Partie& partie() {
    static Partie p;
    return p;
}

void frame(benchmark::State& etat, int zone, int x, int y) {
    Partie& p = partie();
    p.entre(zone, x, y);
    for (auto _ : etat) p.image();
}

void BM_FrameTerre(benchmark::State& etat) { frame(etat, 1, 600, 500); }
void BM_FrameDonjon(benchmark::State& etat) { frame(etat, 15, 152, 100); }

}  // namespace

BENCHMARK(BM_FrameTerre);
BENCHMARK(BM_FrameDonjon);
BENCHMARK_MAIN();
