// Reading signs, talking to people and opening chests.
#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"

void Jeu::lire() {}

void Jeu::trouve(int id) {
    ecrit(id);
    joueur->setTrouve(id);
    audio->playSound(sonHappy, 2);
}
