#include "Listable.h"

Listable::Listable() : suivant(nullptr), listId(0) {}

// Chains can be long (a thousand nodes and more): unlink them one by one so
// that deleting a head never recurses deeply. Each node still frees its own
// resources in its own destructor before the rest of the chain goes.
Listable::~Listable() {
    Listable* p = suivant;
    suivant = nullptr;
    while (p) {
        Listable* n = p->suivant;
        p->suivant = nullptr;
        delete p;
        p = n;
    }
}

void Listable::ajout(Listable* n) {
    Listable* t = this;
    while (t->suivant) t = t->suivant;
    t->suivant = n;
    n->listId = t->listId + 1;
    if (n->suivant) {
        delete n->suivant;
        n->suivant = nullptr;
    }
}

void Listable::enleve(Listable* n) {
    Listable* p = this;
    while (p->suivant && p->suivant != n) p = p->suivant;
    if (!p->suivant) return;
    Listable* s = n->suivant;
    n->suivant = nullptr;
    delete n;
    p->suivant = s;
}

int Listable::getListId() { return listId; }

int Listable::size() {
    int n = 0;
    for (Listable* p = suivant; p; p = p->suivant) n++;
    return n;
}

bool Listable::operator==(const Listable* l) { return l && listId == l->listId; }
