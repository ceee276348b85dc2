// The explorer of tools/joueur before a beaten master's room whose way on
// is shut: the zone loaded anew (a slot, as after a fall) with the Destiny
// Tower's guardian beaten keeps the top exit of his room shut until the hero
// walks in; the explorer must walk him in and on through it, keys alone.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Chemin.h"
#include "Depart.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Manette.h"
#include "Pilote.h"
#include "TestSupport.h"

namespace {

TEST(BeatenMastersRoom, IsWalkedIntoToOpenItsWayOn) {
    // The hall below the guardian's room, with what the road gives before the villain.
    const joueur::Depart d{78, 28, 792, 2360, nord};
    joueur::Pilote p(test::dossierDonnees(), 1, [&d](Jeu* j, Joueur* h) { joueur::prepare(j, h, d); });
    joueur::Manette m(p);
    Joueur* h = p.heros();
    ASSERT_NE(h->getCoffre(13, 10), 0) << "the guardian beaten in the slot";

    // The room above the guardian's, reached only through its top exit.
    joueur::But b;
    b.nom = "the room above the guardian's";
    b.vise = {784, 1700};
    b.ici = [](int x, int y) { return std::abs(x - 784) <= 8 && std::abs(y - 1700) <= 8; };
    joueur::Chemin c;
    ASSERT_FALSE(c.planifie(p, b)) << "the exit stands shut as the zone loads";

    ASSERT_TRUE(m.ouvreVers(b)) << m.pourquoi;
    ASSERT_TRUE(m.va(b)) << m.pourquoi;
    EXPECT_EQ(h->getMort(), 0);
    EXPECT_EQ(p.jeu()->getZone(), 28);
}

}  // namespace
