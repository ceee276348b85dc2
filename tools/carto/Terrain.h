// A zone as the game has just loaded it for a given hero: the map with the
// corrections from his records, the population, and the region of each room.
// The walk and the road read these copies; the Session makes them by loading
// the zone in a real game, so every row the game reads is read here too.
#ifndef CARTO_TERRAIN_H
#define CARTO_TERRAIN_H

#include <SDL.h>
#include <functional>
#include <string>
#include <vector>

#include "Etat.h"
#include "Personnage.h"
#include "Programme.h"

class Jeu;
class Joueur;

namespace carto {

struct Boite {
    int x, y, w, h;
    bool touche(int ax, int ay, int aw, int ah) const { return ax < x + w && x < ax + aw && ay < y + h && y < ay + ah; }
};

struct Personne {
    int id, x, y, message;
    Boite corps;    // the base box, in zone pixels: walkers stop on it
    Boite parole;   // where the probe of a talk finds the person
};

struct Chose {
    int type, num, x, y, w, h;
};

struct Bete {
    int id, x, y, w, h;
    bool boss;
};

struct Salle {
    int g, h, d, b;
    bool dans(int x, int y) const { return x >= g && x < d && y >= h && y < b; }
};

// Wall codes of the hero's step test.
enum : int { murVide = -1, murLibre = 0, murPlein = 1, murEau = 12, murGlace = 13 };

// Wall cells that a room event shuts behind the hero as he enters the room
// (a boss room before its boss is beaten): walls only while he is inside.
struct Fermeture {
    Salle salle;
    std::vector<int> quarts;   // [qx * 2 * lignes + qy]
    int dx, dy;                // how far the rule moves a hero standing in the doorway
};

class Terrain {
  public:
    int zone = 0, largeur = 0, hauteur = 0;
    int colonnes = 0, lignes = 0;
    std::vector<int> murs;      // 8 x 8 cells, [qx * 2 * lignes + qy]
    std::vector<int> sol;       // 16 x 16 cells, [c * lignes + r]
    std::vector<int> contenu;
    std::vector<signed char> gants;   // per cell: the glove level that lifts it, -1 for none
    std::vector<Salle> salles;        // the region of each 320 x 240 room, [i * salleLignes + j]
    int salleLignes = 0;
    std::vector<Personne> personnes;
    std::vector<Chose> choses;
    std::vector<Bete> betes;
    std::vector<Boite> caisses;
    std::vector<Fermeture> fermetures;

    bool dehors() const { return zone <= 14; }
    // Outside the zone reads as a wall.
    int mur(int qx, int qy) const;
    int tuile(int x, int y) const;       // pixels
    int contenuEn(int x, int y) const;   // pixels
    int gantsPour(int x, int y) const;   // pixels; -1 when nothing lifts there
    // The region of a hero whose sprite's corner is (x, y).
    Salle salle(int x, int y) const;
};

// A game of its own in a scratch folder that plays the given data tree: the
// walk's zones are loaded there and the road's deeds carried out there.
class Session {
  public:
    Session(const std::string& donnees, SDL_Surface* ecran);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Jeu* jeu() { return p.jeu; }
    Joueur* joueur();

    // Loads the zone in full with the hero at (x, y) facing d, as an arrival does.
    void entre(int zone, int x, int y, Direction d = sud);
    // The zone loaded now.
    Terrain releve();
    // Closes every text shown, answering each question with its first answer
    // but the save question, which is declined. The ids that closed, in order.
    std::vector<int> fermeTextes();
    // Runs n frames of play with no key held, closing the texts that open.
    std::vector<int> joue(int n);
    // Runs f with the live hero's records replaced by e (what the zones
    // load with), then puts his own records back. False, f not run, when
    // his records could not be carried.
    bool sous(const Etat& e, const std::function<void()>& f);
    // Grows with each zone loaded.
    int chargements() const { return nChargements; }

  private:
    std::string dossier;
    std::string ancien;
    Programme p;
    int nChargements = 0;
};

}  // namespace carto

#endif
