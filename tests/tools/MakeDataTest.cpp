// make-data: the tree it writes holds every file the game loads, in a form the game's own
// loaders accept, and the same bytes on every run.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "../../tools/make-data/Inventaire.h"
#include "../../tools/make-data/Tuiles.h"
#include "CarteFichier.h"
#include "OptionsFichier.h"
#include "Plateforme.h"
#include "Sauvegarde.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

std::string programme() { return test::dossierBinaires() + "/tools/make-data/make-data"; }

std::string donnees(const std::string& chemin) { return test::dossierDonnees() + "/" + chemin; }

struct Rgb {
    Uint8 r, g, b;
};

Rgb pixel(SDL_Surface* s, int x, int y) {
    const Uint8 bpp = s->format->BytesPerPixel;
    const Uint8* p = (const Uint8*)s->pixels + y * s->pitch + x * bpp;
    Uint32 v = 0;
    switch (bpp) {
    case 1: v = *p; break;
    case 2: v = *(const Uint16*)p; break;
    case 3: v = SDL_BYTEORDER == SDL_LIL_ENDIAN ? p[0] | p[1] << 8 | p[2] << 16 : p[2] | p[1] << 8 | p[0] << 16; break;
    default: v = *(const Uint32*)p; break;
    }
    Rgb c;
    SDL_GetRGB(v, s->format, &c.r, &c.g, &c.b);
    return c;
}

bool bleuExact(Rgb c) { return c.r == 0 && c.g == 0 && c.b == 255; }
// What the game's 16-bit screen format turns into the key's blue.
bool bleuEcran(Rgb c) { return c.r >> 3 == 0 && c.g >> 2 == 0 && c.b >> 3 == 31; }

// A loaded picture, freed at the end of the scope.
struct Image {
    SDL_Surface* s;
    explicit Image(const std::string& chemin) : s(IMG_Load(chemin.c_str())) {
        if (s && SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    }
    ~Image() {
        if (s) SDL_FreeSurface(s);
    }
};

std::vector<int> entiers(const std::string& chemin) {
    std::ifstream f(chemin);
    std::vector<int> v;
    int n;
    while (f >> n) v.push_back(n);
    return v;
}

}  // namespace

TEST(MakeData, InventaireComplet) {
    EXPECT_EQ(inventaire::images().size(), 302u);
    EXPECT_EQ(inventaire::sons().size(), 44u);
    EXPECT_EQ(inventaire::musiques().size(), 47u);
    ASSERT_EQ(inventaire::taillesZones().size(), 71u);
    for (size_t i = 0; i < inventaire::taillesZones().size(); ++i) EXPECT_EQ(inventaire::taillesZones()[i].zone, (int)i + 1);
    std::set<std::string> chemins;
    for (const inventaire::Image& im : inventaire::images()) EXPECT_TRUE(chemins.insert(im.chemin).second) << im.chemin;
}

TEST(MakeData, ChaqueImageSeRelitASaTailleAvecSaCle) {
    for (const inventaire::Image& im : inventaire::images()) {
        Image p(donnees(im.chemin));
        ASSERT_NE(p.s, nullptr) << im.chemin << ": " << IMG_GetError();
        EXPECT_GE(p.s->w, im.largeur) << im.chemin;
        EXPECT_GE(p.s->h, im.hauteur) << im.chemin;
        int bleus = 0, bleusEcran = 0;
        for (int y = 0; y < p.s->h; ++y)
            for (int x = 0; x < p.s->w; ++x) {
                const Rgb c = pixel(p.s, x, y);
                bleus += bleuExact(c);
                bleusEcran += bleuEcran(c);
            }
        if (im.cle) EXPECT_GT(bleus, 0) << im.chemin << " is keyed but has nothing see-through";
        else EXPECT_EQ(bleusEcran, 0) << im.chemin << " is drawn without a key but has key blue";
    }
    EXPECT_TRUE(fs::is_directory(donnees("data/save")));
    EXPECT_TRUE(fs::is_empty(donnees("data/save")));
}

// Every glyph has ink in the cell the text box reads, and no ink lies outside the glyph
// cells and the frame pieces (a glyph drawn one cell off would show up as both).
TEST(MakeData, PoliceAChaqueGlypheDansSaCase) {
    Image p(donnees("data/images/texte/font.png"));
    ASSERT_NE(p.s, nullptr);
    std::vector<inventaire::Rect> cases;
    for (const inventaire::Glyphe& g : inventaire::glyphes()) cases.push_back({g.x, g.y, 8, 16});
    const size_t nGlyphes = cases.size();
    for (const inventaire::Rect& r : inventaire::piecesCadreTexte()) cases.push_back(r);
    for (size_t i = 0; i < cases.size(); ++i) {
        const inventaire::Rect& r = cases[i];
        int encre = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) encre += !bleuExact(pixel(p.s, x, y));
        if (i < nGlyphes) EXPECT_GT(encre, 3) << "glyph " << (int)inventaire::glyphes()[i].c;
        else EXPECT_GT(encre, 3) << "frame piece at " << r.x << "," << r.y;
    }
    int egarees = 0;
    std::string premiere;
    for (int y = 0; y < p.s->h; ++y)
        for (int x = 0; x < p.s->w; ++x) {
            if (bleuExact(pixel(p.s, x, y))) continue;
            bool dedans = false;
            for (const inventaire::Rect& r : cases)
                dedans = dedans || (x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h);
            if (!dedans && !egarees++) premiere = std::to_string(x) + "," + std::to_string(y);
        }
    EXPECT_EQ(egarees, 0) << "ink outside every cell, first at " << premiere;
}

// No two of the 5000 tiles look alike; walls are darker than every floor, water is
// blue-green, holes are black, and only sky tiles, the lintels drawn above a doorway and the
// trees' crowns, drawn over the ground above their foot, let the key through.
TEST(MakeData, TuilesDistinctesEtDeLeurGenre) {
    std::map<std::string, int> vues;
    int solLePlusSombre = 255, murLePlusClair = 0;
    for (int f = 0; f < 5; ++f) {
        Image p(donnees("data/images/motifs/image" + std::to_string(f + 1) + ".png"));
        ASSERT_NE(p.s, nullptr);
        for (int m = 0; m < 1000; ++m) {
            const int n = 1000 * f + m, x0 = 16 * (m % 40), y0 = 16 * (m / 40);
            std::string octets;
            long r = 0, g = 0, b = 0;
            int bleus = 0;
            for (int y = y0; y < y0 + 16; ++y)
                for (int x = x0; x < x0 + 16; ++x) {
                    const Rgb c = pixel(p.s, x, y);
                    octets += {(char)c.r, (char)c.g, (char)c.b};
                    r += c.r, g += c.g, b += c.b;
                    bleus += bleuEcran(c);
                }
            const auto [ancien, nouveau] = vues.emplace(octets, n);
            EXPECT_TRUE(nouveau) << "tiles " << ancien->second << " and " << n << " look the same";
            r /= 256, g /= 256, b /= 256;
            const int lum = (int)(299 * r + 587 * g + 114 * b) / 1000;
            const tuile::Genre genre = tuile::genre(n);
            if (genre == tuile::Genre::Ciel || genre == tuile::Genre::Linteau ||
                (genre == tuile::Genre::Arbre && tuile::cime(n))) {
                EXPECT_GT(bleus, 0) << "see-through tile " << n;
                continue;
            }
            EXPECT_EQ(bleus, 0) << "tile " << n << " is opaque but has key blue";
            switch (genre) {
            case tuile::Genre::Sol: solLePlusSombre = std::min(solLePlusSombre, lum); break;
            case tuile::Genre::Mur: murLePlusClair = std::max(murLePlusClair, lum); break;
            case tuile::Genre::Eau: EXPECT_TRUE(g > r + 40 && b > r + 40) << "water tile " << n; break;
            case tuile::Genre::Trou: EXPECT_LT(lum, 40) << "hole tile " << n; break;
            default: break;
            }
        }
    }
    EXPECT_LT(murLePlusClair + 40, solLePlusSombre);
}

// The mean colour of tile n on its sheet.
Rgb moyenne(int n) {
    Image p(donnees("data/images/motifs/image" + std::to_string(n / 1000 + 1) + ".png"));
    if (!p.s) return {0, 0, 0};
    const int m = n % 1000, x0 = 16 * (m % 40), y0 = 16 * (m / 40);
    long r = 0, g = 0, b = 0;
    for (int y = y0; y < y0 + 16; ++y)
        for (int x = x0; x < x0 + 16; ++x) {
            const Rgb c = pixel(p.s, x, y);
            r += c.r, g += c.g, b += c.b;
        }
    return {(Uint8)(r / 256), (Uint8)(g / 256), (Uint8)(b / 256)};
}

int ecart(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Each dungeon's floor and walls are floor and wall tiles that no rule reads, and no two
// dungeons look alike: their floors and walls together differ in colour.
TEST(MakeData, EachDungeonShowsItsOwnFloorAndWalls) {
    const std::vector<styles::Style>& v = styles::styles();
    std::vector<Rgb> sols, murs;
    for (const styles::Style& s : v) {
        for (int t : {s.sol, s.bordure}) EXPECT_EQ(tuile::genre(t), tuile::Genre::Sol) << "zone " << s.zone << " tile " << t;
        for (int t : {s.mur, s.face}) EXPECT_EQ(tuile::genre(t), tuile::Genre::Mur) << "zone " << s.zone << " tile " << t;
        sols.push_back(moyenne(s.sol));
        murs.push_back(moyenne(s.mur));
    }
    for (size_t a = 0; a < v.size(); ++a)
        for (size_t b = a + 1; b < v.size(); ++b)
            EXPECT_GE(ecart(sols[a], sols[b]) + ecart(murs[a], murs[b]), 48)
                << "zones " << v[a].zone << " and " << v[b].zone << " look alike";
}

// The shut doors the rules put in a doorway are drawn as doors, and the holes a blast opens
// in a cracked floor as holes.
TEST(MakeData, TheShutDoorsAndBlastHolesOfTheRulesAreDrawnAsSuch) {
    struct Cas {
        int tuile;
        tuile::Genre genre;
    };
    std::vector<Cas> cas;
    for (const niveau::RegleDePorte& r : niveau::reglesDePortes()) cas.push_back({r.fermee, tuile::Genre::Porte});
    for (const niveau::SalleBoss& b : niveau::sallesBoss()) {
        for (int k = 0; k < 4; ++k) cas.push_back({b.fermee + k, tuile::Genre::Porte});
        if (b.sortie != niveau::Sortie::aucune) cas.push_back({b.sortieFermee, tuile::Genre::Porte});
    }
    cas.push_back({niveau::fermeeAntichambre, tuile::Genre::Porte});
    cas.push_back({niveau::fermeeGardien, tuile::Genre::Porte});
    for (int o : tuile::trousSol)
        for (int d : {0, 2, 6, 8}) cas.push_back({o + d, tuile::Genre::Bord});
    for (const Cas& c : cas) {
        EXPECT_EQ(tuile::genre(c.tuile), c.genre) << "tile " << c.tuile;
        const Rgb m = moyenne(c.tuile);
        if (c.genre == tuile::Genre::Bord) {
            EXPECT_LT(m.r + m.g + m.b, 3 * 110) << "hole tile " << c.tuile << " too light";
        }
    }
}

// Every map reads to its end in the layout the world loader expects, at its zone's size, with
// tiles of the five sheets and known wall codes.
TEST(MakeData, CartesValidesALaTailleDeLaZone) {
    for (const inventaire::TailleZone& z : inventaire::taillesZones()) {
        SCOPED_TRACE("zone " + std::to_string(z.zone));
        const std::vector<int> v = entiers(donnees(inventaire::cheminCarte(z.zone)));
        ASSERT_GE(v.size(), 2u);
        EXPECT_EQ(v[0], z.largeur);
        EXPECT_EQ(v[1], z.hauteur);
        const size_t colonnes = v[0] / 16, lignes = v[1] / 16;
        size_t i = 2 + 5 * colonnes * lignes;
        ASSERT_LT(i, v.size());
        int mauvais = 0;
        for (size_t k = 2; k < i; k += 5) {
            mauvais += v[k] < 0 || v[k] >= 5000;
            for (int q = 1; q <= 4; ++q) mauvais += v[k + q] < -1 || v[k + q] > 13;
        }
        EXPECT_EQ(mauvais, 0) << "tiles off the sheets or unknown wall codes";
        for (int couche = 0; couche < 2; ++couche) {  // upper tiles, then contents
            ASSERT_LT(i, v.size());
            const int n = v[i++];
            ASSERT_GE(n, 0);
            ASSERT_LE(i + 3 * (size_t)n, v.size());
            for (int k = 0; k < n; ++k, i += 3)
                EXPECT_TRUE(v[i] >= 0 && v[i] < (int)colonnes && v[i + 1] >= 0 && v[i + 1] < (int)lignes)
                    << "entry at " << v[i] << "," << v[i + 1];
        }
        EXPECT_EQ(i, v.size()) << "values after the content entries";
    }
    // A new game starts in zone 29 at (152, 72): the cells under the 16x24 sprite and one
    // cell all round are free floor.
    const std::vector<int> v = entiers(donnees(inventaire::cheminCarte(29)));
    const int lignes = v[1] / 16;
    for (int c = 152 / 16 - 1; c <= (152 + 15) / 16 + 1; ++c)
        for (int r = 72 / 16 - 1; r <= (72 + 23) / 16 + 1; ++r)
            for (int q = 1; q <= 4; ++q) EXPECT_EQ(v[2 + 5 * (c * lignes + r) + q], 0) << c << "," << r;
}

TEST(MakeData, SonsEtMusiquesSeChargent) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GTEST_SKIP() << "no audio: " << Mix_GetError();
    }
    for (const std::string& nom : inventaire::sons()) {
        const std::string chemin = donnees("data/sound/" + nom + ".ogg");
        Mix_Chunk* son = Mix_LoadWAV_RW(SDL_RWFromFile(chemin.c_str(), "rb"), 1);
        EXPECT_NE(son, nullptr) << chemin << ": " << Mix_GetError();
        if (son) {
            EXPECT_GT(son->alen, 0u) << chemin;
            Mix_FreeChunk(son);
        }
    }
    for (const std::string& nom : inventaire::musiques()) {
        const std::string chemin = donnees("data/music/" + nom + ".mid");
        Mix_Music* m = Mix_LoadMUS(chemin.c_str());
        EXPECT_NE(m, nullptr) << chemin << ": " << Mix_GetError();
        if (m) Mix_FreeMusic(m);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Each piece, played on the mixer as the game opens it, reaches the mixer's
// output as more than silence: a MIDI player that lacks a piece's instrument
// plays nothing of it. The mixer is left open, as the game leaves it: its
// MIDI player does not survive a second opening in one process.
TEST(MakeData, EveryPieceIsHeardThroughTheMixer) {
    test::sonSansDelai();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(plateforme::ouvreMixeur(22050, 0x8010, 2, 2048), 0) << Mix_GetError();
    test::Ecoute e;
    for (const std::string& nom : inventaire::musiques()) {
        Mix_Music* m = Mix_LoadMUS(donnees("data/music/" + nom + ".mid").c_str());
        EXPECT_NE(m, nullptr) << nom << ": " << Mix_GetError();
        Mix_PlayMusic(m, -1);
        e.remet();
        EXPECT_GT(e.plusFort(6), 0) << nom << " is silent";   // half a second of it
        Mix_HaltMusic();
        Mix_FreeMusic(m);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

namespace {

// Walks a Standard MIDI file of one track: header, track length, every event, and the
// end-of-track event as the last bytes. Returns "" or what is wrong; counts the notes played.
std::string verifieMidi(const std::string& f, int& notes) {
    auto octet = [&f](size_t i) { return i < f.size() ? (unsigned char)f[i] : 0u; };
    auto mot = [&](size_t i, int n) {
        unsigned v = 0;
        for (int k = 0; k < n; ++k) v = v << 8 | octet(i + k);
        return v;
    };
    if (f.size() < 22) return "too short";
    if (f.compare(0, 4, "MThd") != 0 || mot(4, 4) != 6) return "no MThd header";
    if (mot(8, 2) != 0 || mot(10, 2) != 1 || mot(12, 2) == 0) return "not format 0 with one track";
    if (f.compare(14, 4, "MTrk") != 0 || mot(18, 4) != f.size() - 22) return "bad MTrk length";
    size_t i = 22;
    unsigned statut = 0;
    auto longueur = [&]() {
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            const unsigned b = octet(i++);
            v = v << 7 | (b & 0x7F);
            if (!(b & 0x80)) break;
        }
        return v;
    };
    notes = 0;
    while (i < f.size()) {
        longueur();  // delta time
        if (octet(i) & 0x80) statut = octet(i++);
        if (statut == 0xFF) {
            const unsigned type = octet(i++), n = longueur();
            i += n;
            if (type == 0x2F) return i == f.size() ? "" : "bytes after the end of track";
        } else if (statut == 0xF0 || statut == 0xF7) {
            i += longueur();
        } else if (statut >= 0x80) {
            const unsigned genre = statut & 0xF0;
            if (genre == 0x90 && octet(i + 1) > 0) ++notes;
            i += (genre == 0xC0 || genre == 0xD0) ? 1 : 2;
        } else {
            return "data byte without a status";
        }
    }
    return "no end of track";
}

}  // namespace

// The mixer's loader takes almost anything under a .mid name, so the files are walked here;
// and sounds differ by pitch, tunes by their notes: no two files are the same.
TEST(MakeData, MusiquesMidiCompletesEtFichiersDistincts) {
    std::set<std::string> vus;
    for (const std::string& nom : inventaire::sons())
        EXPECT_TRUE(vus.insert(test::litFichier(donnees("data/sound/" + nom + ".ogg"))).second) << nom;
    for (const std::string& nom : inventaire::musiques()) {
        const std::string f = test::litFichier(donnees("data/music/" + nom + ".mid"));
        int notes = 0;
        EXPECT_EQ(verifieMidi(f, notes), "") << nom;
        EXPECT_GT(notes, 0) << nom;
        EXPECT_TRUE(vus.insert(f).second) << nom;
    }
}

namespace {

std::map<std::string, std::string> contenus(const std::string& racine) {
    std::map<std::string, std::string> m;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(racine))
        m[fs::relative(e.path(), racine).string()] = e.is_regular_file() ? test::litFichier(e.path().string()) : "/";
    return m;
}

// The first path whose content differs between the two trees, or "".
std::string difference(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
    for (const auto& [chemin, octets] : a) {
        const auto it = b.find(chemin);
        if (it == b.end() || it->second != octets) return chemin;
    }
    for (const auto& [chemin, octets] : b)
        if (!a.count(chemin)) return chemin;
    return "";
}

}  // namespace

// A second run writes the same bytes in under ten seconds, and a run over an existing tree
// puts back every file it writes.
TEST(MakeData, MemesOctetsEnMoinsDeDixSecondesEtReecrit) {
    const std::string dossier = test::dossierTemporaire();
    const auto debut = std::chrono::steady_clock::now();
    ASSERT_EQ(test::lance(programme() + " " + dossier), 0);
    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    EXPECT_LT(secondes, 10.0);

    const std::map<std::string, std::string> attendu = contenus(test::dossierDonnees() + "/data");
    EXPECT_EQ(attendu.size(), 302u + 44 + 47 + 71 + 5 + 10);  // files, data/ folders, image folders
    EXPECT_EQ(difference(contenus(dossier + "/data"), attendu), "");

    test::ecritFichier(dossier + "/data/map/carte29.map", "32 16 1");
    test::ecritFichier(dossier + "/data/images/texte/font.png", "");
    test::ecritFichier(dossier + "/data/sound/SwordCharging.ogg", "abc");
    ASSERT_EQ(test::lance(programme() + " " + dossier), 0);
    EXPECT_EQ(difference(contenus(dossier + "/data"), attendu), "");
    fs::remove_all(dossier);
}

// The contact sheet for review: one picture holding every tile kind and every other picture.
TEST(MakeData, ApercuSeRelit) {
    const std::string dossier = test::dossierTemporaire(), fichier = dossier + "/apercu.png";
    ASSERT_EQ(test::lance(programme() + " --preview " + fichier), 0);
    Image p(fichier);
    ASSERT_NE(p.s, nullptr) << IMG_GetError();
    EXPECT_EQ(p.s->w, 1024);
    EXPECT_GT(p.s->h, 2000);
    EXPECT_NE(test::lance(programme() + " --preview " + dossier + "/absent/apercu.png 2>/dev/null"), 0);
    fs::remove_all(dossier);
}

TEST(MakeData, MauvaisArgumentsDonnentLUsageEtLeCode2) {
    const std::string dossier = test::dossierTemporaire();
    for (const char* args : {"", "''", "a b", "-h", "--preview", "--preview ''"}) {
        const std::string erreurs = dossier + "/erreurs";
        EXPECT_EQ(test::lance(programme() + " " + args + " 2>" + erreurs + " >/dev/null"), 2) << args;
        const std::string texte = test::litFichier(erreurs);
        EXPECT_EQ(texte.rfind("usage: make-data DIR", 0), 0u) << texte;
        EXPECT_EQ(std::count(texte.begin(), texte.end(), '\n'), 1) << texte;
    }
    fs::remove_all(dossier);
}

// The fuzz seeds are files the readers take whole and without complaint, and
// each land's slot starts in that land.
TEST(MakeData, CorpusSeedsAreSoundFiles) {
    const std::string dossier = test::dossierTemporaire();
    ASSERT_EQ(test::lance(programme() + " --corpus " + dossier), 0);
    int n = 0;
    for (const auto& f : fs::directory_iterator(dossier + "/carte")) {
        carte::Lecture l;
        EXPECT_TRUE(carte::lit(test::litFichier(f.path()), l)) << f.path();
        EXPECT_EQ(l.pourquoi, "") << f.path();
        n++;
    }
    EXPECT_GT(n, 10);
    std::set<int> pays;
    for (const auto& f : fs::directory_iterator(dossier + "/sauvegarde")) {
        sauvegarde::Enregistrement e;
        const char* refus = sauvegarde::lit(test::litFichier(f.path()), e);
        EXPECT_EQ(refus ? refus : "", std::string()) << f.path();
        if (f.path().filename().string().rfind("pays", 0) == 0) {
            EXPECT_EQ(f.path().filename().string(), "pays" + std::to_string(e.zone) + ".dat");
            pays.insert(e.zone);
        }
    }
    EXPECT_EQ(pays.size(), 14u);
    for (const auto& f : fs::directory_iterator(dossier + "/options")) {
        options::Reglages r = {0, 0, 0, {0, 0, 0}};
        EXPECT_EQ(options::decode(test::litFichier(f.path()), r, false), "") << f.path();
    }
    fs::remove_all(dossier);
}
