/*
 * Checks a linked list that owns its nodes, then the starting values of a Personnage. Nodes are
 * made with new and appended through a head; enleve deletes the node it unlinks, and deleting a
 * head deletes the chain behind it. Noeud adds one to a shared counter on destruction, so the
 * tests can count the deletions.
 */
#include <gtest/gtest.h>

#include "Listable.h"
#include "Personnage.h"

namespace {
struct Noeud : Listable {
    explicit Noeud(int* compteur = nullptr) : morts(compteur) {}
    ~Noeud() override {
        if (morts) (*morts)++;
    }
    // The cast holds because these tests link only Noeud objects.
    Noeud* suivantNoeud() { return (Noeud*)suivant; }
    int* morts;
};
}  // namespace

TEST(Listable, IdsFollowTheTailAndReuseARemovedTailsId) {
    Noeud tete;
    Noeud* a = new Noeud;
    Noeud* b = new Noeud;
    Noeud* c = new Noeud;
    tete.ajout(a);
    tete.ajout(b);
    tete.ajout(c);
    EXPECT_EQ(a->getListId(), 1);
    EXPECT_EQ(b->getListId(), 2);
    EXPECT_EQ(c->getListId(), 3);
    tete.enleve(c);
    Noeud* d = new Noeud;
    tete.ajout(d);
    EXPECT_EQ(d->getListId(), 3);
    // A new id is the tail's id plus one. With b gone from the middle the tail d still has 3, so e
    // gets 4 though only three nodes remain.
    tete.enleve(b);
    Noeud* e = new Noeud;
    tete.ajout(e);
    EXPECT_EQ(e->getListId(), 4);
    EXPECT_EQ(tete.size(), 3);
}

TEST(Listable, RemovingAStrangerChangesNothingAndTheLastLeavesATail) {
    int morts = 0;
    Noeud tete;
    Noeud* a = new Noeud(&morts);
    Noeud* b = new Noeud(&morts);
    tete.ajout(a);
    tete.ajout(b);
    // This node lives on the stack, so enleve must not delete what it does not find in the list.
    Noeud etranger;
    tete.enleve(&etranger);
    EXPECT_EQ(tete.size(), 2);
    EXPECT_EQ(morts, 0);
    tete.enleve(b);
    EXPECT_EQ(morts, 1);
    EXPECT_EQ(a->suivantNoeud(), nullptr);
    EXPECT_EQ(tete.size(), 1);
    EXPECT_EQ(a->size(), 0);
}

// A long chain must go without deep recursion (a stack overflow otherwise).
TEST(Listable, DeletingAHeadDeletesALongChain) {
    int morts = 0;
    Noeud* tete = new Noeud(&morts);
    Listable* queue = tete;
    for (int i = 0; i < 200000; i++) {
        Noeud* n = new Noeud(&morts);
        queue->ajout(n);  // appending walks the chain: keep the tail at hand
        queue = n;
    }
    delete tete;
    // The 200000 appended nodes and the head itself.
    EXPECT_EQ(morts, 200001);
}

TEST(Personnage, NewCharacterStartsFacingSouthWithOneLife) {
    Personnage p;
    EXPECT_EQ(p.getX(), 0);
    EXPECT_EQ(p.getY(), 0);
    EXPECT_EQ(p.getDirection(), sud);
    EXPECT_EQ(p.getDirDep(), sud);
    EXPECT_EQ(p.getVie(), 1);
    EXPECT_EQ(p.getVieMax(), 1);
    EXPECT_EQ(p.getInvincible(), 0);
    ASSERT_NE(p.getZoneBase(), nullptr);
    EXPECT_EQ(p.getZoneBase()->getZone()->w, 0);
    EXPECT_EQ(p.getZoneBase()->getZone()->h, 0);
}
