// One frame of play, the way the game draws it: an outdoor land whose upper
// layer covers every cell, and a walled dungeon room, each empty and with a
// full population of enemies; and a change of music, with sound on. The tile
// and enemy sheets are pictures written here, and the sounds and music are
// make-data's, so the run needs no data tree.
//
//   bench_frame [benchmark options]
//   bench_frame --images SCENE N    draws N frames of one scene and stops (for
//                                   callgrind: bench/frame-cost-population.sh)
//   bench_frame --musique C N       draws N frames of the land with sound on,
//                                   changing the music C times, evenly spaced,
//                                   through every piece in turn; prints the
//                                   peak resident size along the way (for
//                                   bench/music-cost.sh)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(texte)
#endif

#include "Audio.h"
#include "CartesGenerees.h"
#include "Generateur.h"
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

// Enemy sheets: opaque cells on a see-through blue ground, 256 pixels square,
// enough for every cell the enemies below read.
void feuillesEnnemis(const std::string& dossier, const std::vector<int>& types) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 256, 24, 0xff, 0xff00, 0xff0000, 0);
    for (int type : types) {
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 255));
        for (int k = 0; k < 64; k++) {
            SDL_Rect r = {(Sint16)(32 * (k % 8) + 2), (Sint16)(32 * (k / 8) + 2), 26, 26};
            SDL_FillRect(s, &r, SDL_MapRGB(s->format, (Uint8)(type * 3), (Uint8)(k * 4), 40));
        }
        SDL_SaveBMP(s, (dossier + "/data/images/ennemi/ennemi" + std::to_string(type) + ".png").c_str());
    }
    SDL_FreeSurface(s);
}

struct Place {
    int type, x, y;
};

// The busiest land's population (zone 5: its counts per type, on its
// generated map), on a grid over the whole zone; outdoors the region is the
// whole zone, so every one of them is walked each frame. The hero stands
// among a few of them.
std::vector<Place> populationTerre() {
    std::vector<Place> v;
    const int comptes[][2] = {{15, 6}, {14, 15}, {13, 16}, {7, 15}};
    int k = 0;
    for (const auto& c : comptes)
        for (int i = 0; i < c[1]; i++, k++) v.push_back({c[0], 100 + 240 * (k % 13), 100 + 320 * (k / 13)});
    return v;
}

// One dungeon room's worth: walkers, a shooter, turrets and a spike trap.
std::vector<Place> populationDonjon() {
    return {{9, 60, 60},   {9, 240, 60},  {9, 240, 170}, {33, 60, 170}, {33, 150, 180},
            {36, 40, 40},  {36, 264, 40}, {30, 150, 40}, {17, 200, 120}};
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

// One music id for each of the zone and screen pieces, every file once.
const int morceaux[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21,
                        22, 23, 24, 25, 26, 27, 28, 30, 44, 47, 48, 49, 50, 52, 55, 80, 90, 100, 0};

// The sounds and music are written only for the runs that play them.
bool avecSon = true;

long pointeKo() {
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

struct Partie {
    std::string dossier;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Jeu> jeu;
    SDL_Surface* ecran = nullptr;
    size_t morceau = 0;

    Partie() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const char* tmp = std::getenv("TMPDIR");
        std::string modele = std::string(tmp && *tmp ? tmp : "/tmp") + "/jeu-bench-XXXXXX";
        if (!mkdtemp(&modele[0])) std::abort();
        dossier = modele;
        for (const char* d : {"/data", "/data/images", "/data/images/motifs", "/data/images/ennemi", "/data/map"})
            mkdir((dossier + d).c_str(), 0755);
        SDL_Init(SDL_INIT_VIDEO);
        ecran = SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE);
        feuilles(dossier);
        std::vector<int> types;
        for (const auto& l : {populationTerre(), populationDonjon()})
            for (const Place& e : l) types.push_back(e.type);
        feuillesEnnemis(dossier, types);
        ecrit(dossier + "/data/map/carte1.map", terrePleine());
        ecrit(dossier + "/data/map/carte5.map", carteGeneree(5));
        ecrit(dossier + "/data/map/carte15.map", carteGeneree(15));
        if (avecSon && !(creerDossiers(dossier + "/data/sound") && creerDossiers(dossier + "/data/music") &&
                         ecrireSons(dossier).empty() && ecrireMusiques(dossier).empty()))
            std::abort();
        if (chdir(dossier.c_str()) != 0) std::abort();
        plateforme::horlogeFixe(1000);
        audio.reset(new Audio());
        jeu.reset(new Jeu(audio.get()));
        jeu->init(1);
        jeu->getJoueur()->setAvancement(1);   // no opening text over the land
    }
    ~Partie() {
        jeu.reset();
        audio.reset();
        std::error_code e;
        std::filesystem::remove_all(dossier, e);
    }

    void entre(int zone, int x, int y, const std::vector<Place>& population = {}) {
        jeu->videListes();
        jeu->setZone(zone);
        jeu->getJoueur()->setX(x);
        jeu->getJoueur()->setY(y);
        jeu->getMonde()->changeZone(zone);
        // Each one at the first free spot from its place on, as a map would have it.
        for (const Place& e : population) {
            int x = e.x;
            while (x < e.x + 160 && !jeu->isNotFull(x, e.y, 48, 48, false, false, false)) x += 16;
            if (e.type == 17) jeu->ajoutePiege(e.type, x, e.y);
            else jeu->ajouteEnnemi(e.type, x, e.y);
        }
        jeu->setText(false);
        jeu->setStop(false);
    }

    void image() {
        plateforme::avance(20);
        jeu->draw(ecran);
        SDL_Flip(ecran);
    }

    // The next piece, as a door into a zone with other music would ask for it.
    // Under callgrind the counts are written out before and after, so that
    // each change is counted on its own (bench/music-cost.sh).
    void changeMusique() {
        CALLGRIND_DUMP_STATS_AT("frames");
        audio->playMusic(morceaux[morceau++ % std::size(morceaux)]);
        CALLGRIND_DUMP_STATS_AT("change");
    }
};

Partie& partie() {
    static Partie p;
    return p;
}

struct Scene {
    const char* nom;
    int zone, x, y;
    std::vector<Place> (*population)();
};
std::vector<Place> personne() { return {}; }
const Scene scenes[] = {
    {"terre", 1, 600, 500, personne},
    {"donjon", 15, 152, 100, personne},
    {"terre5", 5, 1540, 740, personne},
    {"terre-peuplee", 5, 1540, 740, populationTerre},
    {"donjon-peuple", 15, 152, 100, populationDonjon},
};

// The enemies move, chase and turn, so every run starts from the same state.
void frame(benchmark::State& etat, const Scene& s) {
    Partie& p = partie();
    p.entre(s.zone, s.x, s.y, s.population());
    for (auto _ : etat) p.image();
}

void BM_FrameTerre(benchmark::State& etat) { frame(etat, scenes[0]); }
void BM_FrameDonjon(benchmark::State& etat) { frame(etat, scenes[1]); }
void BM_FrameTerrePeuplee(benchmark::State& etat) { frame(etat, scenes[3]); }
void BM_FrameDonjonPeuple(benchmark::State& etat) { frame(etat, scenes[4]); }

void BM_ChangeMusique(benchmark::State& etat) {
    Partie& p = partie();
    if (!p.audio->isActif()) etat.SkipWithError("sound is off");
    for (auto _ : etat) p.changeMusique();
}

// The land with sound on, changes changes of music over n frames.
int musique(int changes, int n) {
    Partie& p = partie();
    if (!p.audio->isActif()) {
        std::fprintf(stderr, "bench_frame: sound is off\n");
        return 1;
    }
    p.entre(scenes[0].zone, scenes[0].x, scenes[0].y);
    const int pas = changes > 0 ? std::max(1, n / changes) : n + 1;
    int faits = 0;
    for (int i = 0; i < n; i++) {
        if (i % pas == 0 && faits < changes) p.changeMusique(), faits++;
        p.image();
        const int f = i + 1;
        if (f == 2000 || f == 20000 || f == 100000 || f == n)
            std::printf("frames %d, music changes %d: peak resident %ld kB\n", f, faits, pointeKo());
    }
    return 0;
}

}  // namespace

BENCHMARK(BM_FrameTerre);
BENCHMARK(BM_FrameDonjon);
BENCHMARK(BM_FrameTerrePeuplee);
BENCHMARK(BM_FrameDonjonPeuple);
BENCHMARK(BM_ChangeMusique);

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--musique") return musique(std::atoi(argv[2]), std::atoi(argv[3]));
    if (argc == 4 && std::string(argv[1]) == "--images") {
        avecSon = false;
        for (const Scene& s : scenes)
            if (s.nom == std::string(argv[2])) {
                Partie& p = partie();
                p.entre(s.zone, s.x, s.y, s.population());
                for (int n = std::atoi(argv[3]); n > 0; n--) p.image();
                return 0;
            }
        std::fprintf(stderr, "bench_frame: unknown scene %s\n", argv[2]);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
