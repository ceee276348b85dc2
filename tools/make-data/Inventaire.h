// Every file the game loads from data/: pictures (path, size, colour key), sounds, music,
// zone maps and the font cells. make-data writes exactly these files and the tests read
// them back from the same tables, so the two cannot drift apart.
//
// Header only on purpose: the tests include it straight from here.
#pragma once

#include <string>
#include <vector>

#include "Cellules.h"
#include "level/Donjons.h"

namespace inventaire {

// How make-data paints a picture; the meaning of a and b depends on it.
enum class Dessin {
    Tuiles,      // tile sheet; a = sheet 0..4
    Pluie,       // rain streaks over see-through blue; a = phase
    Heros,       // hero sheet; a = tunic 1..3, 4 cursed form
    Ennemi,      // enemy sheet; a = ennId
    Personnage,  // person sheet; a = pnjId
    Pieces,      // icons at listed rectangles; a = piece list (DessinDivers.cpp)
    Fleches,     // arrows, one column per direction, 16 x 16 cells; a = 1 the silver ones
    Coeurs,      // heart quarters 0..4
    Chiffres,    // head-up display digits
    Etages,      // floor labels 2..-2; a = 1 highlighted
    Bord,        // pause menu frame and cursors
    Cadres,      // screen frames and volume bar
    Police,      // text font and box frame
    Plan,        // dungeon floor plan; a = zone, b = floor
    Couverture,  // dungeon floor cover (unexplored rooms); a = zone, b = floor
    Monde,       // the world picture, drawn from the lands' maps
    PageDonjon,  // the dungeon page's background
    Tete,        // the hero's head on the maps
    MurMobile,   // enemy 70's closing walls, drawn without a key
    Epee,        // sword sheet; a = level 1..5, 6 and 7 the cursed form
    Bouclier,    // shield; a = level 1..3, 9 the cursed form
    Ecran,       // a picture outside play; a = one of ecran:: below
    Effet,       // an effect or small sprite; a = one of effet:: below
    Objets,      // item sheets; a = 0 on the ground, 1 item icons, 2 equipment icons, 3 held by the hero
};

// The pictures outside play, by what they show.
namespace ecran {
enum : int {
    logo, paysage, titre, intro1, intro2, intro3, intro4, intro5, fin, resultats, coucheArriere, coucheAvant,
    cielClair, cielSombre, orage, eclairs,
};
}  // namespace ecran

// Effects and small sprites, by what they show.
namespace effet {
enum : int {
    fumee, fumeeLapin, fumeeVrak, gel, eclaboussure, feu, plouf, magie, feuilles, caisses, curseur, fee, niveau,
    tir5, tir7, tir8, tir11,
};
}  // namespace effet

struct Image {
    std::string chemin;  // relative to the directory that holds data/
    int largeur;
    int hauteur;
    bool cle;            // loaded with the blue colour key
    Dessin dessin;
    int a;
    int b;
};

// Enemy sheets: cell size, layout (0: columns N S W E, rows = frames; 1: frames in one row;
// 2: two columns, rows = frames; 3: frames in one column), frames read, sheet size.
struct FeuilleEnnemi {
    int id, l, h, disposition, images, largeur, hauteur;
};

inline const std::vector<FeuilleEnnemi>& feuillesEnnemis() {
    static const std::vector<FeuilleEnnemi> t = {
        {1, 16, 26, 0, 2, 64, 52},     {2, 21, 26, 0, 2, 84, 52},     {3, 28, 17, 1, 3, 84, 17},
        {4, 16, 17, 1, 3, 48, 17},     {5, 16, 26, 0, 2, 77, 52},     {6, 16, 37, 1, 11, 176, 37},
        {7, 16, 16, 0, 2, 64, 32},     {8, 16, 24, 0, 2, 64, 48},     {9, 16, 24, 0, 2, 64, 48},
        {10, 16, 16, 1, 2, 32, 16},    {11, 16, 21, 1, 4, 64, 21},    {12, 17, 17, 2, 3, 34, 51},
        {13, 32, 15, 1, 3, 96, 15},    {14, 41, 16, 1, 2, 82, 16},    {15, 24, 31, 0, 3, 96, 93},
        {16, 16, 24, 0, 2, 64, 48},    {17, 16, 16, 1, 1, 16, 16},    {18, 16, 14, 1, 3, 48, 14},
        {19, 64, 32, 1, 3, 192, 32},   {20, 16, 16, 1, 2, 32, 16},    {21, 16, 15, 2, 2, 32, 30},
        {22, 16, 23, 1, 2, 32, 23},    {23, 26, 17, 1, 2, 52, 17},    {24, 32, 53, 1, 2, 64, 53},
        {25, 28, 30, 0, 2, 112, 60},   {26, 14, 16, 1, 3, 42, 16},    {27, 16, 17, 0, 4, 64, 68},
        {28, 32, 38, 1, 2, 64, 38},    {29, 16, 26, 0, 2, 64, 52},    {30, 16, 24, 0, 2, 64, 48},
        {31, 32, 32, 1, 4, 128, 32},   {32, 16, 23, 1, 3, 48, 23},    {33, 22, 25, 0, 2, 88, 50},
        {34, 24, 25, 0, 2, 96, 50},    {35, 32, 32, 1, 3, 96, 32},    {36, 16, 16, 1, 1, 16, 16},
        {37, 16, 26, 0, 2, 64, 52},    {38, 22, 25, 0, 2, 88, 50},    {39, 24, 25, 0, 2, 96, 50},
        {40, 54, 42, 1, 3, 162, 42},   {41, 16, 24, 0, 2, 64, 48},    {42, 26, 19, 1, 2, 52, 19},
        {43, 32, 32, 0, 3, 128, 96},   {44, 22, 26, 0, 2, 103, 52},   {45, 66, 76, 1, 4, 264, 114},
        {46, 22, 27, 0, 2, 104, 54},   {47, 22, 27, 0, 2, 104, 54},   {48, 22, 27, 0, 2, 105, 54},
        {49, 16, 16, 1, 1, 16, 16},    {50, 52, 36, 0, 3, 208, 155},  {51, 24, 22, 1, 2, 48, 28},
        {52, 16, 17, 2, 4, 32, 68},    {53, 14, 15, 2, 2, 28, 30},    {54, 16, 17, 2, 3, 32, 51},
        {55, 22, 26, 0, 2, 103, 52},   {56, 17, 17, 2, 3, 34, 51},    {57, 48, 65, 2, 3, 96, 195},
        {58, 14, 15, 2, 2, 42, 36},    {59, 16, 16, 1, 1, 16, 16},    {60, 50, 66, 0, 4, 200, 264},
        {61, 128, 16, 3, 4, 128, 64},  {62, 24, 37, 0, 2, 96, 91},    {63, 58, 68, 1, 1, 82, 240},
        {64, 40, 36, 0, 4, 160, 144},  {65, 16, 16, 1, 1, 16, 16},    {66, 96, 124, 1, 4, 384, 140},
        {67, 8, 47, 1, 5, 40, 47},     {68, 26, 40, 1, 1, 175, 79},   {69, 26, 40, 1, 1, 175, 79},
        {70, 1, 144, 1, 1, 329, 144},  {71, 52, 55, 0, 4, 208, 220},  {72, 16, 26, 0, 2, 64, 52},
        {73, 104, 153, 1, 4, 416, 153}, {74, 104, 153, 1, 4, 416, 153}, {75, 19, 24, 0, 9, 231, 258},
        {76, 60, 51, 2, 6, 120, 306},
    };
    return t;
}

// Person sheets: cell size, drawing mode (0: columns N S W E; 1: one column; 2: two columns),
// rows (steps), sheet size.
struct FeuillePersonnage {
    int id, l, h, mode, lignes, largeur, hauteur;
};

inline const std::vector<FeuillePersonnage>& feuillesPersonnages() {
    static const std::vector<FeuillePersonnage> t = {
        {1, 16, 25, 0, 2, 64, 50},  {2, 16, 24, 1, 2, 16, 48},  {3, 16, 23, 2, 2, 32, 46},
        {4, 16, 17, 1, 4, 16, 68},  {5, 13, 16, 0, 2, 52, 32},  {6, 15, 16, 2, 2, 30, 32},
        {7, 16, 25, 1, 2, 16, 50},  {8, 16, 23, 1, 2, 16, 46},  {9, 16, 27, 1, 2, 16, 54},
        {10, 16, 26, 1, 4, 16, 104}, {11, 16, 24, 0, 2, 64, 48}, {12, 16, 25, 1, 2, 16, 50},
        {13, 16, 25, 0, 2, 64, 50}, {14, 16, 25, 0, 2, 64, 50}, {15, 16, 23, 0, 2, 64, 46},
        {16, 32, 48, 1, 2, 32, 96}, {17, 18, 25, 1, 2, 18, 50}, {18, 16, 24, 1, 2, 16, 48},
        {19, 16, 25, 1, 2, 16, 50}, {20, 16, 26, 1, 4, 16, 104}, {21, 17, 25, 1, 2, 17, 50},
        {22, 16, 29, 1, 4, 16, 116}, {23, 16, 25, 0, 2, 64, 50}, {24, 16, 21, 1, 2, 16, 42},
        {25, 16, 25, 1, 2, 16, 50}, {26, 39, 30, 1, 4, 39, 120}, {27, 16, 17, 1, 2, 16, 34},
        {28, 25, 35, 1, 5, 25, 175}, {29, 21, 27, 1, 5, 21, 135}, {30, 16, 17, 1, 2, 16, 34},
        {31, 16, 17, 1, 2, 16, 34}, {32, 16, 23, 1, 2, 16, 46}, {33, 16, 25, 0, 2, 64, 50},
        {34, 16, 25, 1, 2, 16, 50}, {35, 16, 22, 1, 4, 16, 88}, {36, 16, 24, 0, 2, 64, 48},
        {37, 19, 22, 0, 2, 76, 44}, {38, 16, 16, 0, 2, 64, 32}, {39, 24, 16, 1, 2, 24, 32},
        {40, 16, 23, 1, 2, 16, 46}, {41, 16, 23, 1, 2, 16, 46}, {42, 16, 23, 1, 2, 16, 46},
        {43, 16, 24, 1, 2, 16, 48}, {44, 28, 28, 1, 1, 28, 28}, {45, 16, 24, 1, 2, 16, 48},
        {46, 22, 27, 1, 3, 22, 81}, {47, 16, 24, 0, 2, 64, 48}, {48, 32, 48, 1, 2, 32, 96},
        {49, 16, 16, 1, 2, 16, 32}, {50, 16, 16, 1, 2, 16, 32}, {51, 16, 27, 2, 2, 32, 54},
        {52, 16, 24, 0, 2, 64, 48}, {53, 16, 17, 1, 2, 16, 34}, {54, 16, 23, 1, 2, 16, 46},
        {55, 17, 25, 1, 2, 17, 50},
    };
    return t;
}

inline const std::vector<Image>& images() {
    static const std::vector<Image> t = [] {
        std::vector<Image> v;
        auto ajoute = [&v](const std::string& chemin, int l, int h, bool cle, Dessin d, int a = 0,
                           int b = 0) { v.push_back({"data/images/" + chemin, l, h, cle, d, a, b}); };
        const bool bleu = true, aucune = false;

        // Tile sheets, skies, weather.
        for (int k = 1; k <= 5; ++k)
            ajoute("motifs/image" + std::to_string(k) + ".png", 640, 400, bleu, Dessin::Tuiles, k - 1);
        ajoute("motifs/fond.png", 320, 240, aucune, Dessin::Ecran, ecran::cielClair);
        ajoute("motifs/fond2.png", 320, 240, aucune, Dessin::Ecran, ecran::cielSombre);
        ajoute("motifs/fond3.png", 320, 240, aucune, Dessin::Ecran, ecran::orage);
        ajoute("motifs/eclair.png", 96, 128, bleu, Dessin::Ecran, ecran::eclairs);
        for (int k = 1; k <= 3; ++k)
            ajoute("motifs/pluie" + std::to_string(k) + ".png", 320, 240, bleu, Dessin::Pluie, k);
        ajoute("motifs/ciel.png", 76, 24, bleu, Dessin::Pieces, 0);

        // Floor banner and pause menu.
        ajoute("menu/level.png", 32, 80, bleu, Dessin::Etages, 0);
        ajoute("menu/bord.png", 112, 48, bleu, Dessin::Bord);
        ajoute("menu/coeur.png", 80, 16, bleu, Dessin::Coeurs);

        ajoute("texte/font.png", 160, 168, bleu, Dessin::Police);

        // Head-up display.
        ajoute("statut/statut.png", 222, 55, bleu, Dessin::Pieces, 1);
        ajoute("statut/chiffres.png", 40, 32, bleu, Dessin::Chiffres);
        ajoute("statut/inventaire.png", 48, 119, aucune, Dessin::Objets, 1);
        ajoute("statut/objets.png", 178, 32, aucune, Dessin::Objets, 2);

        // Screens outside play.
        ajoute("logos/logo.png", 320, 240, aucune, Dessin::Ecran, ecran::logo);
        ajoute("logos/fond.png", 320, 240, aucune, Dessin::Ecran, ecran::paysage);
        ajoute("logos/titre.png", 200, 96, bleu, Dessin::Ecran, ecran::titre);
        ajoute("logos/curseur.png", 16, 21, bleu, Dessin::Effet, effet::curseur);
        ajoute("logos/niveau.png", 8, 16, bleu, Dessin::Effet, effet::niveau);
        ajoute("logos/fee.png", 16, 16, aucune, Dessin::Effet, effet::fee);
        ajoute("logos/cadres.png", 48, 112, aucune, Dessin::Cadres);
        ajoute("logos/fond1.png", 127, 63, bleu, Dessin::Ecran, ecran::coucheAvant);
        ajoute("logos/fond2.png", 64, 31, aucune, Dessin::Ecran, ecran::coucheArriere);
        for (int k = 1; k <= 5; ++k)
            ajoute("logos/intro" + std::to_string(k) + ".png", 320, 111, aucune, Dessin::Ecran, ecran::intro1 + k - 1);
        ajoute("logos/fin.png", 320, 240, aucune, Dessin::Ecran, ecran::fin);
        ajoute("logos/arbre.png", 48, 96, aucune, Dessin::Ecran, ecran::resultats);

        // Map screen.
        ajoute("carte/monde.png", 320, 240, aucune, Dessin::Monde);
        ajoute("carte/taven.png", 14, 12, bleu, Dessin::Tete);
        ajoute("carte/donjon.png", 320, 240, aucune, Dessin::PageDonjon);
        ajoute("carte/level.png", 32, 80, aucune, Dessin::Etages, 0);
        ajoute("carte/level2.png", 32, 80, aucune, Dessin::Etages, 1);
        ajoute("carte/boussole.png", 10, 8, bleu, Dessin::Pieces, 2);
        const auto sansDossier = [](const std::string& c) { return c.substr(std::string("data/images/").size()); };
        for (const donjons::Plan& p : donjons::plans()) {
            ajoute(sansDossier(donjons::fichierPlan(p.zone, p.etage, false)), p.largeur(), p.hauteur(), aucune,
                   Dessin::Plan, p.zone, p.etage);
            if (p.couverture)
                ajoute(sansDossier(donjons::fichierPlan(p.zone, p.etage, true)), p.largeur(), p.hauteur(), aucune,
                       Dessin::Couverture, p.zone, p.etage);
        }

        // The hero.
        ajoute("taven/taven1.png", 416, 216, bleu, Dessin::Heros, 1);
        ajoute("taven/taven2.png", 416, 216, bleu, Dessin::Heros, 2);
        ajoute("taven/taven3.png", 416, 216, bleu, Dessin::Heros, 3);
        ajoute("taven/vraktaven.png", 416, 216, bleu, Dessin::Heros, 4);
        ajoute("taven/epee1.png", 80, 82, bleu, Dessin::Epee, 1);
        int niveau = 2;
        for (const char* e : {"epee2", "epee3", "epee4", "epee5", "epeeVrak", "epeeVrak2"})
            ajoute(std::string("taven/") + e + ".png", 108, 115, bleu, Dessin::Epee, niveau++);
        ajoute("taven/bouclier1.png", 24, 10, bleu, Dessin::Bouclier, 1);
        ajoute("taven/bouclier2.png", 30, 12, bleu, Dessin::Bouclier, 2);
        ajoute("taven/bouclier3.png", 34, 15, bleu, Dessin::Bouclier, 3);
        ajoute("taven/bouclierVrak.png", 28, 11, bleu, Dessin::Bouclier, 9);
        ajoute("taven/bouclierVrak2.png", 28, 11, bleu, Dessin::Bouclier, 9);
        ajoute("taven/spin.png", 66, 22, bleu, Dessin::Pieces, 7);
        ajoute("taven/objets.png", 128, 116, bleu, Dessin::Objets, 3);
        ajoute("taven/exploLapin.png", 112, 28, bleu, Dessin::Effet, effet::fumeeLapin);
        ajoute("taven/exploVrak.png", 112, 28, bleu, Dessin::Effet, effet::fumeeVrak);
        ajoute("taven/gel.png", 126, 36, bleu, Dessin::Effet, effet::gel);
        ajoute("taven/splash.png", 160, 32, bleu, Dessin::Effet, effet::eclaboussure);

        // Items, crates, projectiles and shots.
        ajoute("objet/objets.png", 224, 85, bleu, Dessin::Objets, 0);
        ajoute("objet/caisse.png", 48, 32, aucune, Dessin::Effet, effet::caisses);
        ajoute("objet/projectiles.png", 64, 64, bleu, Dessin::Fleches, 0);
        ajoute("objet/projectilesarg.png", 64, 64, bleu, Dessin::Fleches, 1);
        ajoute("objet/grappin.png", 56, 16, bleu, Dessin::Pieces, 8);
        ajoute("objet/bombe.png", 176, 32, bleu, Dessin::Pieces, 9);
        ajoute("objet/magie.png", 119, 17, bleu, Dessin::Effet, effet::magie);
        ajoute("objet/feu.png", 48, 16, bleu, Dessin::Effet, effet::feu);
        ajoute("objet/plouf.png", 32, 16, bleu, Dessin::Effet, effet::plouf);
        ajoute("objet/buisson.png", 189, 172, bleu, Dessin::Effet, effet::feuilles);
        for (int k : {2, 9, 10, 12})
            ajoute("objet/projectiles" + std::to_string(k) + ".png", 14, 7, bleu, Dessin::Pieces, 10);
        ajoute("objet/projectiles3.png", 60, 16, bleu, Dessin::Pieces, 11);
        ajoute("objet/projectiles4.png", 64, 16, bleu, Dessin::Pieces, 12);
        ajoute("objet/projectiles5.png", 8, 13, bleu, Dessin::Effet, effet::tir5);
        ajoute("objet/projectiles6.png", 36, 32, bleu, Dessin::Pieces, 13);
        ajoute("objet/projectiles7.png", 22, 44, bleu, Dessin::Effet, effet::tir7);
        ajoute("objet/projectiles8.png", 415, 148, bleu, Dessin::Effet, effet::tir8);
        ajoute("objet/projectiles11.png", 32, 32, bleu, Dessin::Effet, effet::tir11);

        // Enemies and people.
        ajoute("ennemi/explo.png", 196, 28, bleu, Dessin::Effet, effet::fumee);
        for (const FeuilleEnnemi& e : feuillesEnnemis())
            ajoute("ennemi/ennemi" + std::to_string(e.id) + ".png", e.largeur, e.hauteur, e.id != 70,
                   e.id == 70 ? Dessin::MurMobile : Dessin::Ennemi, e.id);
        for (const FeuillePersonnage& p : feuillesPersonnages())
            ajoute("personnage/personnage" + std::to_string(p.id) + ".png", p.largeur, p.hauteur, bleu,
                   Dessin::Personnage, p.id);
        return v;
    }();
    return t;
}

// Sounds in the order of their ids; the game opens data/sound/<name>.ogg.
inline const std::vector<std::string>& sons() {
    static const std::vector<std::string> t = {
        "text",      "menu1",     "menu2",      "menu3",         "menu4",    "timewarp", "tombe",
        "hitenemy",  "killenemy", "surprise",   "monte",         "descend",  "chute",    "item",
        "dreel",     "heart",     "bomb",       "textnext",      "textend",  "happy",    "door",
        "pics",      "sword",     "SwordCharging", "Sword360",   "shoot",    "tetherline", "stamp",
        "magic",     "burn",      "hammer",     "plouf",         "danger",   "hurt",     "porte",
        "lance",     "casse",     "charge",     "buisson",       "pousse",   "envol",    "vide",
        "masque",    "splash",
    };
    return t;
}

// Zone and screen music, then the special pieces; the game opens data/music/<name>.mid.
inline const std::vector<std::string>& musiques() {
    static const std::vector<std::string> t = {
        "Foret",   "Plaine",  "Villageest", "Vallee",   "Desert",  "Lac",     "Pellim",  "Chateau",
        "PlaineO", "Marais",  "Ombre",      "Secret",   "Tolk",    "Mont",    "Donjon1", "Cave",
        "Manoir",  "Brevann", "Colisee",    "Fennick",  "DFinal",  "DDesert", "Glace",   "Wenmar",
        "Yorrun",  "DSecret", "TourD",      "Fee",      "Tibbo",   "Jeu",     "Bar",     "Maire",
        "Magasin", "Potion",  "Triste",     "Titre",    "Selection", "Debut", "Maison",
        "Boss",    "Mort",    "Epee",       "BossF",    "Fin",     "BossM",   "Area81",  "VrakTaven",
    };
    return t;
}

// Zone sizes in pixels, zones 1 to 71, as the game's own table gives them: outdoor lands 1-14,
// dungeons 15-28, caves 29-43, interiors 44-71.
struct TailleZone {
    int zone, largeur, hauteur;
};

inline const std::vector<TailleZone>& taillesZones() {
    static const std::vector<TailleZone> t = [] {
        std::vector<TailleZone> v;
        for (int z = 1; z <= 71; z++) v.push_back({z, cellules::tailleZone(z).largeur, cellules::tailleZone(z).hauteur});
        return v;
    }();
    return t;
}

inline std::string cheminCarte(int zone) { return "data/map/carte" + std::to_string(zone) + ".map"; }

// Glyph cells of texte/font.png: the top-left of the 8x16 cell the text box reads for each
// Latin-1 character.
struct Glyphe {
    unsigned char c;
    int x, y;
};

inline const std::vector<Glyphe>& glyphes() {
    static const std::vector<Glyphe> t = [] {
        std::vector<Glyphe> v;
        for (int k = 0; k < 26; ++k) v.push_back({(unsigned char)('a' + k), 4 + 16 * (k % 10), 52 + 16 * (k / 10)});
        for (int k = 0; k < 26; ++k) v.push_back({(unsigned char)('A' + k), 6 + 16 * (k % 10), 2 + 16 * (k / 10)});
        for (int d = 0; d < 10; ++d) v.push_back({(unsigned char)('0' + d), 3 + 16 * (d % 5), 103 + 16 * (d / 5)});
        const Glyphe autres[] = {
            {'-', 102, 34}, {'.', 118, 34}, {',', 134, 34}, {'!', 3, 135},   {'?', 19, 135},
            {'(', 35, 135}, {')', 51, 135}, {'\'', 67, 135}, {':', 83, 135}, {'%', 101, 135},
            {'@', 4, 151},  {'+', 20, 151}, {'=', 36, 151}, {'/', 52, 151},  {'<', 84, 151},
            {'>', 100, 151}, {0xE7, 148, 34}, {0xE9, 100, 84}, {0xEA, 116, 84}, {0xE8, 132, 84},
            {0xE0, 148, 84}, {0xE2, 148, 103}, {0xFB, 84, 103}, {0xF4, 148, 119}, {0xEE, 84, 119},
            {0xFC, 116, 135}, {0xF6, 132, 135}, {0xE4, 148, 135}, {0xEF, 116, 151}, {0xEB, 132, 151},
            {0xF9, 148, 151},
        };
        v.insert(v.end(), std::begin(autres), std::end(autres));
        return v;
    }();
    return t;
}

// Pieces of the text box frame in texte/font.png: x, y, w, h.
struct Rect {
    int x, y, w, h;
};

inline const std::vector<Rect>& piecesCadreTexte() {
    static const std::vector<Rect> t = {
        {103, 100, 8, 8},  {112, 100, 16, 8}, {129, 100, 8, 8},  {103, 109, 8, 16},
        {129, 109, 8, 16}, {103, 126, 8, 8},  {112, 126, 16, 8}, {129, 126, 8, 8},
    };
    return t;
}

}  // namespace inventaire
