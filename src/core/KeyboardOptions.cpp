// The options and records file: six little-endian 32-bit integers.
#include <cstdio>
#include <string>

#include "Keyboard.h"
#include "OptionsFichier.h"

namespace {
const char* const fichierOptions = "data/save/system.dat";
const char* const fichierAncien = "../Ilvara Sundermere/data/save/system.dat";
}  // namespace

void Keyboard::loadP() {
    int* champs[6] = {&volume, &volson, &temps, &rang[3], &rang[4], &rang[5]};
    options::lit(fichierOptions, champs);
}

void Keyboard::loadOldP() {
    int ignore[3] = {0, 0, 0};
    int* champs[6] = {&ignore[0], &ignore[1], &ignore[2], &rang[0], &rang[1], &rang[2]};
    options::lit(fichierAncien, champs);
}

void Keyboard::saveP() {
    int valeurs[6] = {volume, volson, temps, rang[3], rang[4], rang[5]};
    options::ecrit(fichierOptions, valeurs);
}
