/*
 * Runs a real game in a scratch folder and turns its loaded zone into plain grids and lists. The
 * session starts the game, enters a zone, then copies it; the lookups at the top answer from that
 * copy without touching the game. A copy is a snapshot, so it goes stale once another zone is
 * loaded or the live one changes. Hero states are tried by rewriting the save slot, loading it,
 * running a callback and putting the old bytes back. The session also takes over process-wide
 * state (current folder, keys, clock), which its destructor hands back.
 */
#include "Terrain.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "Caisse.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "Monde.h"
#include "Objet.h"
#include "Plateforme.h"
#include "Sauvegarde.h"
#include "Pnj.h"
#include "Texte.h"

namespace fs = std::filesystem;

namespace carto {

namespace {

// Room size in pixels. Lookup and copy both divide by it, so they must agree on it.
const int salleL = 320, salleH = 240;
const int questionSauvegarde = 199, refusSauvegarde = 200;

}  // namespace

// ---- the copy ------------------------------------------------------------------

int Terrain::mur(int qx, int qy) const {
    // Walls are kept per 8-pixel quarter, two each way in a 16-pixel cell. Outside the map reads
    // as solid, so a walk cannot leave it.
    if (qx < 0 || qy < 0 || qx >= 2 * colonnes || qy >= 2 * lignes) return murPlein;
    // Grids are stored column by column: with 15 rows, quarter (3, 4) is at 3 * 30 + 4 = 94.
    return murs[qx * 2 * lignes + qy];
}

// Takes pixels, not cells: with 15 rows, (40, 20) is cell (2, 1), index 31. Outside the map gives
// 0.
int Terrain::tuile(int x, int y) const {
    if (x < 0 || y < 0 || x >= largeur || y >= hauteur) return 0;
    return sol[(x / 16) * lignes + y / 16];
}

int Terrain::contenuEn(int x, int y) const {
    if (x < 0 || y < 0 || x >= largeur || y >= hauteur) return 0;
    return contenu[(x / 16) * lignes + y / 16];
}

// Gives -1 both outside the map and where nothing can be lifted, since 0 is a real glove level.
int Terrain::gantsPour(int x, int y) const {
    if (x < 0 || y < 0 || x >= largeur || y >= hauteur) return -1;
    return gants[(x / 16) * lignes + y / 16];
}

// Outdoors, or before any room is recorded, the whole map is one room. Outside the rooms the
// result is an empty box.
Salle Terrain::salle(int x, int y) const {
    if (dehors() || salles.empty()) return {0, 0, largeur, hauteur};
    const int i = x / salleL, j = y / salleH;
    // The sign tests are needed because division rounds toward zero: x = -5 would give column 0.
    // Testing j on its own stops a row too low from spilling into the next column.
    if (x < 0 || y < 0 || j >= salleLignes || i * salleLignes + j >= (int)salles.size()) return {0, 0, 0, 0};
    return salles[i * salleLignes + j];
}

// ---- the session ----------------------------------------------------------------

Session::Session(const std::string& donnees, SDL_Surface* ecran) {
    char modele[] = "/tmp/carto-XXXXXX";
    const char* base = std::getenv("TMPDIR");
    std::string gabarit = std::string(base && *base ? base : "/tmp") + "/carto-XXXXXX";
    // mkdtemp writes the final name into its argument, so it needs a writable buffer ending in a
    // null.
    std::vector<char> nom(gabarit.begin(), gabarit.end());
    nom.push_back('\0');
    const char* d = mkdtemp(nom.data());
    // Falls back to /tmp when no folder can be made under TMPDIR.
    if (!d) d = mkdtemp(modele);
    if (!d) {
        std::perror("carto: scratch folder");
        std::abort();
    }
    dossier = d;
    // The pictures, maps and sounds of the tree, with saves of its own.
    fs::create_directories(dossier + "/data/save");
    // Links need absolute targets, as a relative one would be resolved from the scratch folder.
    // They are made before the current folder changes, while a relative donnees still resolves.
    for (const fs::directory_entry& e : fs::directory_iterator(donnees + "/data"))
        if (e.path().filename() != "save") fs::create_directory_symlink(fs::absolute(e.path()), dossier + "/data/" + e.path().filename().string());
    ancien = fs::current_path().string();
    fs::current_path(dossier);

    // A game with sound off: each zone load would otherwise read and render
    // its music, which costs more than the rest of the load.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    const char* pilote = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because setenv may invalidate the pointer getenv returned; afterwards
    // the pointer only tells whether the variable was set.
    const std::string avant = pilote ? pilote : "";
    setenv("SDL_AUDIODRIVER", "aucun", 1);
    // Static, so the array outlives the constructor, and zero-filled, so no key starts pressed.
    static Uint8 touches[SDLK_LAST];
    plateforme::touchesPropres(touches);
    // Clock and seed are fixed before the game starts, so start-up already runs under them.
    plateforme::horlogeFixe(1000);
    plateforme::graine(1);
    demarre(p, ecran);
    if (pilote) setenv("SDL_AUDIODRIVER", avant.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    p.keyboard->setLigne(0);
    p.jeu->init(1);
    p.keyboard->setMode(modeJeu);
}

// The game stops while its folder is still current. The old folder is restored before the scratch
// one is removed, and the error code keeps a failed removal from throwing out of the destructor.
Session::~Session() {
    arrete(p);
    plateforme::touchesPropres(nullptr);
    plateforme::horlogeReelle();
    fs::current_path(ancien);
    std::error_code ec;
    fs::remove_all(dossier, ec);
}

Joueur* Session::joueur() { return p.jeu->getJoueur(); }

// Runs f with the hero in state e, then restores him. False means the slot could not be saved or
// read, and f was not run.
bool Session::sous(const Etat& e, const std::function<void()>& f) {
    // The game's own slot carries every record both ways: the slot of the
    // game started in the constructor.
    const std::string slot = "data/save/ryn1.dat";
    Joueur* j = joueur();
    // Taken before the load, because progress and melodies are set back by hand at the end.
    const Etat vrai = Etat::de(j);
    if (!j->save()) return false;
    std::ifstream in(slot, std::ios::binary);
    // The raw bytes are kept so the slot can be put back exactly as it was saved.
    const std::string octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    sauvegarde::Enregistrement r;
    // lit returns null on success and a message on refusal.
    if (const char* refus = sauvegarde::lit(octets, r)) {
        std::fprintf(stderr, "%s: %s\n", slot.c_str(), refus);
        return false;
    }
    for (int i = 0; i < 15; i++) r.objet[i] = e.objets[i];
    r.epee = e.epee;
    r.bouclier = e.bouclier;
    r.tunique = e.tunique;
    r.avancement = e.avancement;
    // The magic maximum is never lowered: a record of 40 with a state of 20 stays 40.
    r.magieMax = std::max(r.magieMax, e.magieMax);
    for (int i = 0; i < 5; i++) r.cristal[i] = e.cristaux[i];
    for (int i = 0; i < 29; i++) r.coeur[i] = e.coeurs[i];
    for (int d = 0; d < 14; d++)
        for (int k = 0; k < 4; k++) r.cle[d][k] = e.cles[d][k];
    for (int n = 0; n < 15; n++)
        for (int k = 0; k < 35; k++) r.coffre[n][k] = e.coffres[n][k];
    for (int i = 0; i < 3; i++) r.melodie[i] = e.melodies[i];
    r.vraktaven = e.malediction;
    for (int id : idsRevenants) r.ennemi[id] = e.revenants ? 1 : 0;
    // The temporary stream closes at the end of the statement, so the file is complete before load
    // reads it.
    auto ecrit = [&](const std::string& b) { std::ofstream(slot, std::ios::binary | std::ios::trunc) << b; };
    ecrit(sauvegarde::ecrit(r));
    j->load();
    // A load moves a scene's progress on; the walk asks for the record itself.
    j->setAvancement(e.avancement);
    f();
    ecrit(octets);
    j->load();
    j->setAvancement(vrai.avancement);
    for (int i = 0; i < 3; i++)
        if (vrai.melodies[i] != Etat::de(j).melodies[i]) j->setMelodie(i, vrai.melodies[i]);
    return true;
}

void Session::entre(int zone, int x, int y, Direction d) {
    Jeu* j = p.jeu;
    // Lets a caller compare counts and see that its copy of the zone is out of date.
    nChargements++;
    j->setText(false);
    j->setStop(false);
    j->setTransition(false);
    // As the middle of an iris into another zone: the zone is loaded in full.
    j->setZone(0);
    // Destination and facing are filled in before finZone, which carries out the change.
    j->setNewZone(zone);
    j->setNewX(x);
    j->setNewY(y);
    joueur()->setDirection(d);
    j->finZone();
}

Terrain Session::releve() {
    Jeu* j = p.jeu;
    Monde* m = j->getMonde();
    Terrain t;
    t.zone = j->getZone();
    t.largeur = m->getLargeur();
    t.hauteur = m->getHauteur();
    t.colonnes = t.largeur / 16;
    t.lignes = t.hauteur / 16;
    t.murs.resize(4 * t.colonnes * t.lignes);
    for (int qx = 0; qx < 2 * t.colonnes; qx++)
        for (int qy = 0; qy < 2 * t.lignes; qy++) t.murs[qx * 2 * t.lignes + qy] = m->murValue(8 * qx, 8 * qy);
    t.sol.resize(t.colonnes * t.lignes);
    t.contenu.resize(t.sol.size());
    t.gants.resize(t.sol.size());
    for (int c = 0; c < t.colonnes; c++)
        for (int r = 0; r < t.lignes; r++) {
            const int i = c * t.lignes + r, x = 16 * c, y = 16 * r;
            t.sol[i] = m->motifValue(x, y);
            t.contenu[i] = m->contenuValue(x, y);
            t.gants[i] = -1;
            // Goes from the highest level down, so the lowest that works is written last: if 1 and
            // 2 both lift it, 1 stays.
            for (int g = 2; g >= 0; g--)
                if (j->isRamassable(x, y, g)) t.gants[i] = (signed char)g;
        }
    auto boite = [](Personnage* e) {
        // The base box is relative to the character; adding the position makes it absolute.
        SDL_Rect* z = e->getZoneBase()->getZone();
        return Boite{e->getX() + z->x, e->getY() + z->y, z->w, z->h};
    };
    // Here and in the lists below, the walk starts after the head node, which is not copied.
    for (Pnj* e = j->getListePnjs()->getSuivant(); e; e = e->getSuivant()) {
        if (e->getVie() <= 0) continue;
        SDL_Rect* z = e->getZoneBase()->getZone();
        // The second box runs from the character's corner to the far edge of its base: an offset
        // of 2 and a width of 12 give 14.
        t.personnes.push_back({e->getId(), e->getX(), e->getY(), e->getMessage(), boite(e),
                               {e->getX(), e->getY(), z->x + z->w, z->y + z->h}});
    }
    // Things and crates count unless their life is exactly 0, while people and enemies need it
    // above 0.
    for (Objet* e = j->getListeObjets()->getSuivant(); e; e = e->getSuivant())
        if (e->getVie() != 0) t.choses.push_back({e->getType(), e->getNum(), e->getX(), e->getY(), e->getW(), e->getH()});
    for (Ennemi* e = j->getListeEnnemis()->getSuivant(); e; e = e->getSuivant())
        if (e->getVie() > 0) t.betes.push_back({e->getEnnId(), e->getX(), e->getY(), e->getW(), e->getH(), e->isBoss()});
    for (Caisse* e = j->getListeCaisses()->getSuivant(); e; e = e->getSuivant())
        if (e->getVie() != 0) t.caisses.push_back({e->getX(), e->getY(), 16, 16});

    // The region of each room, as the game works it out for a hero standing
    // there. Entering a room runs its events: what they open stays open in the
    // copy; what they shut is kept as a closing of that room, and the live
    // grids are put back before the next room.
    if (!t.dehors()) {
        Joueur* h = joueur();
        const int x0 = h->getX(), y0 = h->getY();
        // Rounds up so a partial room counts: a height of 500 gives 3 rows.
        t.salleLignes = (t.hauteur + salleH - 1) / salleH;
        const int colonnesSalles = (t.largeur + salleL - 1) / salleL;
        // Each room is compared with these starting grids, not with the copy, which may already
        // hold openings from earlier rooms.
        const std::vector<int> murs0 = t.murs, sol0 = t.sol;
        for (int i = 0; i < colonnesSalles; i++)
            for (int k = 0; k < t.salleLignes; k++) {
                h->setX(salleL * i + 8);
                h->setY(salleH * k + 8);
                m->detRegion(t.zone);
                const Salle r{m->regionValue(0), m->regionValue(1), m->regionValue(2), m->regionValue(3)};
                t.salles.push_back(r);
                // The last two values are how far detRegion moved the hero from where he was put.
                Fermeture f{r, {}, h->getX() - (salleL * i + 8), h->getY() - (salleH * k + 8)};
                // Door cells lie in the walls round the region.
                const int c0 = std::max(0, r.g / 16 - 2), c1 = std::min(t.colonnes, r.d / 16 + 2);
                const int r0 = std::max(0, r.h / 16 - 2), r1 = std::min(t.lignes, r.b / 16 + 2);
                // Only cells whose walls changed count: the room reset puts
                // switches and blocks back without touching the walls.
                for (int c = c0; c < c1; c++)
                    for (int l = r0; l < r1; l++) {
                        const int n = c * t.lignes + l;
                        bool bouge = false;
                        for (int q = 0; q < 4; q++) {
                            const int qx = 2 * c + q % 2, qy = 2 * l + q / 2, nq = qx * 2 * t.lignes + qy;
                            const int mur = m->murValue(8 * qx, 8 * qy);
                            if (mur == murs0[nq]) continue;
                            bouge = true;
                            // Free, ice, water and void count as open; any other new value is a
                            // closing.
                            const bool ferme = mur != murLibre && mur != murGlace && mur != murEau && mur != murVide;
                            if (ferme) f.quarts.push_back(nq);
                            else t.murs[nq] = mur;
                            m->setMurs(qx, qy, murs0[nq]);
                        }
                        const int motif = m->motifValue(16 * c, 16 * l);
                        if (motif == sol0[n]) continue;
                        if (bouge && f.quarts.empty()) t.sol[n] = motif;
                        m->setMap(c, l, sol0[n]);
                    }
                // A quarter this room shuts returns to its starting value in the copy, even if an
                // earlier room had opened it.
                for (int nq : f.quarts) t.murs[nq] = murs0[nq];
                // A large region spans several 320 by 240 slots and comes up once for each, so its
                // top left corner identifies it.
                const bool connue = std::any_of(t.fermetures.begin(), t.fermetures.end(), [&](const Fermeture& k) {
                    return k.salle.g == r.g && k.salle.h == r.h;
                });
                if (!f.quarts.empty() && !connue) t.fermetures.push_back(f);
            }
        h->setX(x0);
        h->setY(y0);
        // Clears any text or halt the room events raised.
        j->setText(false);
        j->setStop(false);
    }
    return t;
}

// Steps through open texts and returns the ids of those that ended, in order. The limit of 1000
// steps keeps a text that never ends from hanging the run.
std::vector<int> Session::fermeTextes() {
    std::vector<int> fermes;
    Jeu* j = p.jeu;
    for (int n = 0; n < 1000 && j->getText(); n++) {
        Texte* t = j->getTexte();
        // The save question is swapped for its refusal before being advanced, so 200 is the id
        // reported, not 199.
        if (t->getId() == questionSauvegarde) t->changeId(refusSauvegarde);
        // Judged before suite, which moves the text on: the page is fully shown and nothing
        // follows. The id is read early for the same reason.
        const bool derniere = t->getNbAffiche() >= (int)t->getPage().size() && !t->hasNext();
        const int id = t->getId();
        j->setText(t->suite());
        if (derniere) fermes.push_back(id);
    }
    // The halt stays if the step limit left a text open or a menu is up.
    if (!j->getText() && !j->getMenu()) j->setStop(false);
    return fermes;
}

// Runs n frames, closing texts after each one, so a text does not hold up the frames that follow.
// An id appears again if its text closes twice.
std::vector<int> Session::joue(int n) {
    std::vector<int> fermes;
    for (int f = 0; f < n; f++) {
        uneImage(p);
        if (p.jeu->getText()) {
            std::vector<int> v = fermeTextes();
            fermes.insert(fermes.end(), v.begin(), v.end());
        }
    }
    return fermes;
}

}  // namespace carto
