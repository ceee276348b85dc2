// The walk of an entity list from its head, shared by every list but the
// enemies'. Each element runs its own frame, then takes its successor out
// when that one has ended, and the walk goes on to the new successor: an
// ended element right behind a removed one waits for a later frame. When a
// frame empties the lists (a zone change, a room reset), the walk stops at
// once: the chain it was in belongs to the old lists.
#ifndef PARCOURS_H
#define PARCOURS_H

#include "Jeu.h"

template <class T, class Image, class Fini>
void parcourt(Jeu* jeu, T* tete, Image image, Fini fini) {
    for (T* e = tete; e; e = e->getSuivant()) {
        const int vidages = jeu->getVidages();
        image(e);
        if (jeu->getVidages() != vidages) return;
        T* s = e->getSuivant();
        if (s && fini(s)) e->enleve(s);
    }
}

#endif
