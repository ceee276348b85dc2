/*
 * Turns a text script into the set of keys held at a given frame, and turns a change of that set
 * into keyboard input. Parsing stores one complete key set per listed frame, and a lookup returns
 * the set in force at any frame. Comparing the previous set with the wanted one then updates a key
 * state table and queues matching SDL events, so polled and event-driven input agree.
 */
#include "Script.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace {
struct NomTouche {
    const char* nom;
    SDLKey touche;
};
const NomTouche nomsFixes[] = {
    {"RETURN", SDLK_RETURN}, {"ESCAPE", SDLK_ESCAPE},     {"SPACE", SDLK_SPACE},   {"TAB", SDLK_TAB},
    {"BACKSPACE", SDLK_BACKSPACE}, {"UP", SDLK_UP},       {"DOWN", SDLK_DOWN},     {"LEFT", SDLK_LEFT},
    {"RIGHT", SDLK_RIGHT},   {"LALT", SDLK_LALT},         {"LSHIFT", SDLK_LSHIFT}, {"LCTRL", SDLK_LCTRL},
    {"CAPSLOCK", SDLK_CAPSLOCK}, {"F1", SDLK_F1},         {"F4", SDLK_F4},         {"SEMICOLON", SDLK_SEMICOLON},
};

SDLMod modificateurs(const std::set<SDLKey>& tenues) {
    int m = KMOD_NONE;
    if (tenues.count(SDLK_LALT)) m |= KMOD_LALT;
    if (tenues.count(SDLK_LSHIFT)) m |= KMOD_LSHIFT;
    if (tenues.count(SDLK_LCTRL)) m |= KMOD_LCTRL;
    return (SDLMod)m;
}

void pousse(Uint8 type, SDLKey k, SDLMod mod) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}
}  // namespace

// Only differences produce events, so a key in both sets stays down without a repeat. Releases go
// first: passing from LEFT to RIGHT queues LEFT up, then RIGHT down. The table is indexed by key
// symbol and must reach the largest one used. Modifiers come from the wanted set, so releasing
// LSHIFT already reports it as up.
void tiensTouches(const std::set<SDLKey>& avant, const std::set<SDLKey>& voulues, Uint8* tableau) {
    for (SDLKey k : avant)
        if (!voulues.count(k)) {
            tableau[k] = 0;
            pousse(SDL_KEYUP, k, modificateurs(voulues));
        }
    for (SDLKey k : voulues)
        if (!avant.count(k)) {
            tableau[k] = 1;
            pousse(SDL_KEYDOWN, k, modificateurs(voulues));
        }
}

bool toucheDeNom(const std::string& nom, SDLKey& k) {
    for (const NomTouche& n : nomsFixes)
        if (nom == n.nom) {
            k = n.touche;
            return true;
        }
    if (nom.size() == 1 && nom[0] >= 'A' && nom[0] <= 'Z') {
        k = (SDLKey)(SDLK_a + (nom[0] - 'A'));
        return true;
    }
    if (nom.size() == 1 && nom[0] >= '0' && nom[0] <= '9') {
        k = (SDLKey)(SDLK_0 + (nom[0] - '0'));
        return true;
    }
    // KP5 gives SDLK_KP1 + 4; KP0 is refused.
    if (nom.size() == 3 && nom.compare(0, 2, "KP") == 0 && nom[2] >= '1' && nom[2] <= '9') {
        k = (SDLKey)(SDLK_KP1 + (nom[2] - '1'));
        return true;
    }
    return false;
}

bool Script::charge(const std::string& chemin, std::string& erreur) {
    std::ifstream f(chemin);
    if (!f) {
        erreur = "cannot read script " + chemin;
        return false;
    }
    std::stringstream s;
    s << f.rdbuf();
    return lit(s.str(), erreur);
}

bool Script::lit(const std::string& texte, std::string& erreur) {
    std::istringstream lignesTexte(texte);
    std::string ligne;
    int numero = 0;
    while (std::getline(lignesTexte, ligne)) {
        numero++;
        std::string::size_type diese = ligne.find('#');
        if (diese != std::string::npos) ligne.erase(diese);
        std::istringstream mots(ligne);
        std::string mot;
        if (!(mots >> mot)) continue;
        std::size_t fin = 0;
        int frame = -1;
        try {
            frame = std::stoi(mot, &fin);
        } catch (...) {
            // A non-number or an overflow leaves fin at 0, which never equals the word's length,
            // so the test below rejects it; "12x" fails too, with fin at 2.
            fin = 0;
        }
        if (fin != mot.size() || frame < 0) {
            erreur = "script line " + std::to_string(numero) + ": bad frame '" + mot + "'";
            return false;
        }
        std::set<SDLKey> tenues;
        while (mots >> mot) {
            SDLKey k;
            if (!toucheDeNom(mot, k)) {
                erreur = "script line " + std::to_string(numero) + ": unknown key '" + mot + "'";
                return false;
            }
            tenues.insert(k);
        }
        // A frame with no keys stores an empty set, which releases everything. A repeated frame
        // replaces the earlier set, and lines read before an error stay stored.
        lignes[frame] = tenues;
    }
    return true;
}

std::set<SDLKey> Script::touches(int f) const {
    // With lines at 10 and 50, frame 49 finds 50 and steps back to 10; before frame 10 nothing is
    // held.
    auto it = lignes.upper_bound(f);
    if (it == lignes.begin()) return {};
    return std::prev(it)->second;
}
