// The spin charge across a pause: the charge is still while play is stopped,
// so a release during the pause spins on the next free frame.
#include <gtest/gtest.h>

#include "Joueur.h"
#include "KeyboardBanc.h"

namespace {
// One whole frame of play: the keys, then the drawing, then 20 ms.
void image(banc::Banc& b, std::initializer_list<SDLKey> tenues) {
    b.tiens(tenues);
    b.j.draw(test::ecran());
    plateforme::avance(20);
}
}  // namespace

TEST(KeyboardSpin, ReleaseDuringAPauseSpinsOnTheNextFreeFrame) {
    std::string d = banc::dossier(true);
    banc::Banc b(d);
    b.partie();
    Joueur* h = b.j.getJoueur();
    h->setEpee(1);
    int n = 0;
    while (h->getCharge() <= 19 && n++ < 400) image(b, {SDLK_LALT});
    ASSERT_GT(h->getCharge(), 19) << "the charge never filled";

    b.j.setStop(true);
    for (int i = 0; i < 5; i++) image(b, {});
    EXPECT_NE(h->getTypeAnim(), animSpin) << "no spin while play is stopped";
    EXPECT_GT(h->getCharge(), 19) << "the charge waits for the pause to end";

    b.j.setStop(false);
    image(b, {});
    EXPECT_EQ(h->getTypeAnim(), animSpin);
    EXPECT_EQ(h->getCharge(), 0);
}

TEST(KeyboardSpin, ReleaseBeforeTheChargeIsFullOnlyStopsCharging) {
    std::string d = banc::dossier(true);
    banc::Banc b(d);
    b.partie();
    Joueur* h = b.j.getJoueur();
    h->setEpee(1);
    for (int i = 0; i < 3; i++) image(b, {SDLK_LALT});
    ASSERT_NE(h->getCharge(), 0);
    ASSERT_LE(h->getCharge(), 19);
    image(b, {});
    EXPECT_NE(h->getTypeAnim(), animSpin);
    EXPECT_EQ(h->getCharge(), 0);
}
