// A key script: lines "FRAME KEY KEY ...", '#' starts a comment. From that
// frame on exactly those keys are held, until the next line.
#ifndef SCRIPT_H
#define SCRIPT_H

#include <SDL.h>
#include <map>
#include <set>
#include <string>

class Script {
  public:
    // False with a message in `erreur` when a line does not parse.
    bool charge(const std::string& chemin, std::string& erreur);
    bool lit(const std::string& texte, std::string& erreur);
    // The keys held during frame f (frames count from 1).
    std::set<SDLKey> touches(int f) const;

  private:
    std::map<int, std::set<SDLKey>> lignes;
};

// From now on exactly `voulues` are held, `avant` having been: the releases,
// then the presses, each as a key event and in the key array `tableau`.
void tiensTouches(const std::set<SDLKey>& avant, const std::set<SDLKey>& voulues, Uint8* tableau);

// SDL's key name without the SDLK_ prefix, in upper case ("RETURN", "A", "KP1").
bool toucheDeNom(const std::string& nom, SDLKey& k);

#endif
