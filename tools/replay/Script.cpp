/*
 * Reads a script whose lines give a frame number and the keys held from that frame on, and tells
 * which keys are down at a given frame. charge loads the file and hands its text to lit, which
 * fills the ordered map lignes; touches then looks frames up in it. A set of keys holds until the
 * next listed frame, so a line with a number alone releases everything.
 */
#include "Script.h"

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
}  // namespace

bool toucheDeNom(const std::string& nom, SDLKey& k) {
    for (const NomTouche& n : nomsFixes)
        if (nom == n.nom) {
            k = n.touche;
            return true;
        }
    if (nom.size() == 1 && nom[0] >= 'A' && nom[0] <= 'Z') {
        // Relies on SDL numbering its letter keys in a row: C is SDLK_a + 2.
        k = (SDLKey)(SDLK_a + (nom[0] - 'A'));
        return true;
    }
    if (nom.size() == 1 && nom[0] >= '0' && nom[0] <= '9') {
        k = (SDLKey)(SDLK_0 + (nom[0] - '0'));
        return true;
    }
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
            fin = 0;
        }
        // The number must fill the whole word: for 12x, stoi stops after 2 of 3 characters and the
        // line is refused. Words that are no number, or too large for an int, throw and arrive
        // here with fin at 0.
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
        // Frames may come in any order; when one is listed twice, the later line replaces the
        // earlier.
        lignes[frame] = tenues;
    }
    return true;
}

std::set<SDLKey> Script::touches(int f) const {
    // upper_bound finds the first entry after f, so the one before it is in force. With entries at
    // 0 and 10, frame 7 uses entry 0 and frame 10 uses entry 10. Before the first entry no key is
    // held.
    auto it = lignes.upper_bound(f);
    if (it == lignes.begin()) return {};
    return std::prev(it)->second;
}
