/*
 * Plays sound effects that are loaded once at construction, and background music held one piece at
 * a time in piste. A music id is turned into a file name through a table; a special piece takes
 * over piste while the zone's id waits in musique, and stopSpecial then loads the zone's piece
 * again. The constructor settles actif for the whole run, and when it is false the calls that
 * play, stop or load return at once.
 */
#include "Audio.h"

#include <string>
#include "Plateforme.h"

namespace {
// Indexed by the Son enum of Audio.h, so the order must match it: sonMenu2 is 2 and gives
// menu2.ogg. A new sound goes at the same place in both.
const char* const fichiersSons[NB_SONS] = {
    "text.ogg", "menu1.ogg", "menu2.ogg", "menu3.ogg", "menu4.ogg", "timewarp.ogg", "tombe.ogg",
    "hitenemy.ogg", "killenemy.ogg", "surprise.ogg", "monte.ogg", "descend.ogg", "chute.ogg",
    "item.ogg", "dreel.ogg", "heart.ogg", "bomb.ogg", "textnext.ogg", "textend.ogg", "happy.ogg",
    "door.ogg", "pics.ogg", "sword.ogg", "SwordCharging.ogg", "Sword360.ogg", "shoot.ogg",
    "tetherline.ogg", "stamp.ogg", "magic.ogg", "burn.ogg", "hammer.ogg", "plouf.ogg", "danger.ogg",
    "hurt.ogg", "porte.ogg", "lance.ogg", "casse.ogg", "charge.ogg", "buisson.ogg", "pousse.ogg",
    "envol.ogg", "vide.ogg", "masque.ogg", "splash.ogg"};

// Music files by music id; ids sharing a file list it once each.
struct MusiqueZone {
    int id;
    const char* nom;
};
const MusiqueZone musiques[] = {
    {1, "Foret"},      {2, "Plaine"},   {3, "Villageest"}, {4, "Vallee"},   {5, "Desert"},
    {6, "Lac"},        {7, "Pellim"},   {8, "Chateau"},    {9, "PlaineO"},  {10, "Marais"},
    {11, "Ombre"},     {12, "Secret"},  {13, "Tolk"},      {14, "Mont"},    {15, "Donjon1"},
    {17, "Donjon1"},   {16, "Cave"},    {29, "Cave"},      {31, "Cave"},    {32, "Cave"},
    {33, "Cave"},      {34, "Cave"},    {35, "Cave"},      {36, "Cave"},    {37, "Cave"},
    {38, "Cave"},      {40, "Cave"},    {41, "Cave"},      {42, "Cave"},    {43, "Cave"},
    {18, "Manoir"},    {19, "Brevann"}, {20, "Colisee"},   {21, "Fennick"}, {22, "DFinal"},
    {23, "DDesert"},   {24, "Glace"},   {25, "Wenmar"},    {26, "Yorrun"},  {27, "DSecret"},
    {28, "TourD"},     {30, "Fee"},     {39, "Fee"},       {44, "Tibbo"},   {47, "Jeu"},
    {48, "Bar"},       {53, "Bar"},     {49, "Maire"},     {62, "Maire"},   {68, "Maire"},
    {79, "Maire"},     {50, "Magasin"}, {51, "Magasin"},   {59, "Magasin"}, {60, "Magasin"},
    {65, "Magasin"},   {69, "Magasin"}, {52, "Potion"},    {56, "Potion"},  {61, "Potion"},
    {70, "Potion"},    {55, "Triste"},  {80, "Titre"},     {90, "Selection"}, {100, "Debut"},
};

const char* const autre = "Maison";   // every id the table leaves out

// Indexed by the Special enum, which starts at 1: specialMort is 2 and gives Mort. Entry 0 serves
// the ids out of range.
const char* const specials[] = {"Boss", "Boss", "Mort", "Epee", "BossF", "Fin", "BossM", "Area81", "VrakTaven"};

std::string fichierMusique(const char* nom) { return std::string("data/music/") + nom + ".mid"; }
}  // namespace

Audio::Audio() : actif(true), volumeInit(0), musique(0), special(0), sons(nullptr), piste(nullptr) {
    if (plateforme::initAudio() == -1) {
        actif = false;
        return;
    }
    plateforme::ouvreMixeur(22050, 0x8010, 2, 2048);
    plateforme::ouvreMixeur(44100, 0x8010, 2, 2048);
    // Without a usable device SDL's audio can start while the mixer stays
    // closed: sound is then off for the whole run.
    if (!plateforme::mixeurOuvert()) {
        actif = false;
        return;
    }
    volumeInit = plateforme::volumeMusique(32);
    // setVolson does nothing until sons is filled, so the loading comes first.
    loadSounds();
    setVolson(32);
    // Every instrument the pieces use, read now rather than at the first
    // change of music that needs it.
    for (const MusiqueZone& m : musiques) plateforme::prepareMusique(fichierMusique(m.nom));
    plateforme::prepareMusique(fichierMusique(autre));
    for (const char* nom : specials) plateforme::prepareMusique(fichierMusique(nom));
}

Audio::~Audio() {
    // With sound off, neither sons nor piste was ever filled.
    if (!actif) return;
    freeSounds();
    plateforme::pauseMusique();
    plateforme::volumeMusique(volumeInit);
    plateforme::arreteMusique();
    plateforme::libereMusique(piste);
    plateforme::fermeMixeur();
}

void Audio::loadSounds() {
    sons = new Mix_Chunk*[NB_SONS];
    for (int i = 0; i < NB_SONS; i++) sons[i] = plateforme::chargeSon(std::string("data/sound/") + fichiersSons[i]);
}

void Audio::freeSounds() {
    if (!sons) return;
    for (int i = 0; i < NB_SONS; i++) plateforme::libereSon(sons[i]);
    delete[] sons;
    sons = nullptr;
}

void Audio::playSound(int id, int canal) {
    // The range test keeps id inside the array, and actif means the array exists.
    if (!actif || id < 0 || id >= NB_SONS) return;
    plateforme::joueSon(sons[id], canal);
}

// An id absent from the table keeps the default: 18 gives Manoir, 46 gives Maison.
Mix_Music* Audio::choixMusique(int id) {
    const char* nom = autre;
    for (const MusiqueZone& m : musiques)
        if (m.id == id) nom = m.nom;
    return plateforme::chargeMusique(fichierMusique(nom));
}

Mix_Music* Audio::choixSpecial(int id) {
    if (id < 0 || id > 8) id = 0;
    return plateforme::chargeMusique(fichierMusique(specials[id]));
}

void Audio::playMusic(int id) {
    // Ids are compared, not files: asking for 5 twice lets the piece run on, while going from 29
    // to 31 loads and starts Cave again.
    if (!actif || id == musique) return;
    musique = id;
    // During a special piece the id is only noted. After playSpecial(1) then playMusic(5), the
    // boss piece plays on and stopSpecial starts Desert.
    if (special) return;
    plateforme::arreteMusique();
    plateforme::libereMusique(piste);
    piste = choixMusique(id);
    plateforme::joueMusique(piste, -1);
    special = 0;
}

void Audio::playSpecial(int id) {
    if (!actif || id == special) return;
    // Playback stops before the piece is freed, so the mixer is not left reading it. musique is
    // untouched, which lets the zone's piece come back later.
    plateforme::arreteMusique();
    plateforme::libereMusique(piste);
    piste = choixSpecial(id);
    plateforme::joueMusique(piste, -1);
    special = id;
}

void Audio::stopSpecial() {
    if (!actif || special == 0) return;
    // Both ids are cleared before the call: with special still set playMusic would only note the
    // id, and with musique unchanged it would take the request for a repeat and return.
    int m = musique;
    special = 0;
    musique = 0;
    playMusic(m);
}

void Audio::stopMusic() {
    // musique and piste stay as they are, so playMusic with the same id stays silent; replayMusic
    // starts the loaded piece again.
    if (actif) plateforme::arreteMusique();
}

void Audio::replayMusic() {
    if (actif) plateforme::joueMusique(piste, -1);
}

bool Audio::isSpecial() { return special > 0; }

// The mixer reads a negative volume as a question and keeps the one it had:
// a volume below 0 (from an edited options file) is silence.
// The music volume is set even with sound off: the mixer keeps it.
void Audio::setVolume(int v) { plateforme::volumeMusique(v < 0 ? 0 : v); }

void Audio::setVolson(int v) {
    if (!actif || !sons) return;
    for (int i = 0; i < NB_SONS; i++) plateforme::volumeSon(sons[i], v < 0 ? 0 : v);
}

// During a special piece this is the id of the zone's piece that waits.
int Audio::getMusique() { return musique; }
int Audio::getSpecial() { return special; }
bool Audio::isActif() { return actif; }
