// The options and records file: six little-endian 32-bit integers.
#include <cstdio>
#include <string>

#include "Keyboard.h"
#include "OptionsFichier.h"

namespace {
const char* const fichierOptions = "data/save/system.dat";
const char* const fichierAncien = "../Ilvara Sundermere/data/save/system.dat";

void signale(const std::string& message) {
    if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
}
}  // namespace

void Keyboard::loadP() {
    options::Reglages r = {volume, volson, temps, {rang[3], rang[4], rang[5]}};
    signale(options::lit(fichierOptions, r, false));
    volume = r.volume;
    volson = r.volson;
    temps = r.temps;
    for (int i = 0; i < 3; i++) rang[3 + i] = r.rang[i];
}

// Only the earlier game's rank flags are used; its other values are dropped.
void Keyboard::loadOldP() {
    options::Reglages r = {0, 0, 0, {rang[0], rang[1], rang[2]}};
    signale(options::lit(fichierAncien, r, true));
    for (int i = 0; i < 3; i++) rang[i] = r.rang[i];
}

void Keyboard::saveP() {
    options::ecrit(fichierOptions, {volume, volson, temps, {rang[3], rang[4], rang[5]}});
}
