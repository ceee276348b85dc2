// The road's last legs played through the keys by the player of tools/joueur,
// each from a save slot that stands the hero where the road leaves him before
// the leg, with what the road gives him by then: every step of the leg must be
// done by the player's own step code, what the leg's rows give must be held at
// its end, and its key script, replayed by the replay tool from the same slot,
// must end the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "Etat.h"
#include "Jambes.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Manette.h"
#include "Partie.h"
#include "Route.h"
#include "TestSupport.h"

namespace {

using test::champ;

struct Troncon {
    int debut, fin;   // the steps played, 1-based as the player prints them
};

void PrintTo(const Troncon& l, std::ostream* os) { *os << "steps " << l.debut << " to " << l.fin; }

std::string nom(const testing::TestParamInfo<Troncon>& i) {
    return "Steps" + std::to_string(i.param.debut) + "To" + std::to_string(i.param.fin);
}

class Leg : public testing::TestWithParam<Troncon> {};

TEST_P(Leg, IsPlayedThroughTheKeysFromItsSlot) {
    const Troncon c = GetParam();
    const joueur::Jambe* l = joueur::jambeDe(c.debut);
    ASSERT_NE(l, nullptr);
    joueur::Jambe jambe = *l;
    jambe.fin = c.fin;
    const std::string replay = test::dossierBinaires() + "/tools/replay/replay";
    ASSERT_TRUE(test::existe(replay));
    const std::string jeu = test::dossierDeJeu(), tmp = test::dossierTemporaire();
    ASSERT_FALSE(jeu.empty());

    int zone = 0, x = 0, y = 0, vie = 0, frames = 0;
    {
        joueur::Pilote p(test::dossierDonnees(), 1, [&jambe](Jeu* j, Joueur* h) { joueur::prepareJambe(j, h, jambe); });
        std::filesystem::copy_file(p.dossierDeJeu() + "/data/save/ryn1.dat", jeu + "/data/save/ryn1.dat");
        joueur::Manette m(p);
        std::string echec;
        const int faits = joueur::joueJambe(m, jambe, [&echec](int n, bool ok, const std::string& pourquoi) {
            if (!ok) echec = "step " + std::to_string(n) + ": " + pourquoi;
        });
        ASSERT_EQ(faits, c.fin - c.debut + 1) << echec;
        Joueur* h = p.heros();
        EXPECT_GT(h->getVie(), 0);
        const carto::Etat e = carto::Etat::de(h);
        const std::vector<carto::Etape>& r = carto::route();
        for (int n = c.debut; n <= c.fin; n++)
            for (const carto::Borne& b : r[(size_t)n - 1].gains) EXPECT_TRUE(e.tient(b)) << "what step " << n << " gives";
        zone = p.jeu()->getZone(), x = h->getX(), y = h->getY(), vie = h->getVie(), frames = p.frame();
        std::ofstream(tmp + "/touches.txt") << p.texteScript();
    }

    const std::string dump = tmp + "/fin.json";
    ASSERT_EQ(test::lance(replay + " --dir '" + jeu + "' --start-game 1 --seed 1 --frames " + std::to_string(frames) +
                          " --script '" + tmp + "/touches.txt' --dump '" + dump + "' > /dev/null 2>&1"),
              0);
    const std::string d = test::litFichier(dump);
    EXPECT_EQ(champ(d, "zone"), zone);
    EXPECT_EQ(champ(d, "x"), x);
    EXPECT_EQ(champ(d, "y"), y);
    EXPECT_EQ(champ(d, "vie"), vie);
}

const Troncon troncons[] = {
    {59, 59},   // out of the mask's cave to its keeper, who teaches the Wraithcall
    {60, 60},   // Ossith Temple's ice rod
    {63, 63},   // Wenmar Temple's new shield
    {66, 66},   // the three rare ghosts hunted down between their lands
};

INSTANTIATE_TEST_SUITE_P(Road, Leg, testing::ValuesIn(troncons), nom);

}  // namespace
