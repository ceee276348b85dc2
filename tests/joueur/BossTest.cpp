// Each boss fought through the keys by the player of tools/joueur, from a
// save slot that puts the hero before the boss's room with what the road
// gives him by then: the fight must be won with the hero still standing,
// leave what the road's row expects, and its key script, replayed by the
// replay tool from the same slot, must end the same way.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "Arene.h"
#include "Boss.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Keyboard.h"
#include "TestSupport.h"

namespace {

using test::champ;

struct Combat {
    int ennId;
    // What the road's row expects once the boss is beaten: the dungeon's
    // heart container taken, or (when `ligne` is 0 or more) that flag set;
    // the mask at that level (when not 0).
    int ligne = -1, n = 0;
    int masque = 0;
    // Beaten rather than captured: in the bestiary.
    bool bestiaire = true;
    // The villain: what he leaves ends the game, and his two phases are
    // watched (his life above 100 taken in the hero's own form, from 100 down
    // only in the cursed form the mask changes to, the last blow his own
    // ball sent back).
    bool villain = false;
    // The hero's life at the start, full when 0: the road may bring him in low.
    int vie = 0;
};

// The boss's life as the fight takes it, and the hero's form at each blow.
struct Phases {
    int vie = -1;
    bool maudit = false;
    int propre = 0, maudite = 0, horsPhase = 0, dernier = 0, changements = 0;
};

struct Fin {
    int zone, x, y, vie, vieMax;
};

void PrintTo(const Combat& c, std::ostream* os) { *os << "boss " << c.ennId; }

std::string nom(const testing::TestParamInfo<Combat>& i) {
    return "Boss" + std::to_string(i.param.ennId) + (i.param.vie ? "Life" + std::to_string(i.param.vie) : "");
}

class BossFight : public testing::TestWithParam<Combat> {};

TEST_P(BossFight, IsWonThroughTheKeysAndReplaysFromItsSlot) {
    const Combat c = GetParam();
    const joueur::Arene* a = joueur::areneDe(c.ennId);
    ASSERT_NE(a, nullptr);
    const std::string replay = test::dossierBinaires() + "/tools/replay/replay";
    ASSERT_TRUE(test::existe(replay));
    const std::string jeu = test::dossierDeJeu();
    ASSERT_FALSE(jeu.empty());

    Fin fin{};
    int vieDebut = 0, frames = 0;
    std::string script;
    {
        joueur::Pilote p(test::dossierDonnees(), 1, [a, c](Jeu* j, Joueur* h) {
            joueur::equipe(j, h, *a);
            if (c.vie) h->setVie(c.vie);
        });
        std::filesystem::copy_file(p.dossierDeJeu() + "/data/save/ryn1.dat", jeu + "/data/save/ryn1.dat");
        joueur::Manette m(p);
        Joueur* h = p.heros();
        auto ph = std::make_shared<Phases>();
        ph->maudit = h->getVrak();
        const std::function<void()> avant = p.observateur;
        p.observateur = [avant, ph, &p, c] {
            if (avant) avant();
            Joueur* j = p.heros();
            if (j->getVrak() != ph->maudit) ph->changements++;
            ph->maudit = j->getVrak();
            for (Ennemi* e = p.jeu()->getListeEnnemis()->getSuivant(); e; e = e->getSuivant()) {
                if (e->getEnnId() != c.ennId) continue;
                const int v = e->getVie();
                if (ph->vie >= 0 && v < ph->vie) {
                    if (ph->vie > 100) ph->propre += !j->getVrak();
                    else if (ph->vie == 1) ph->dernier++;
                    else if (j->getVrak()) ph->maudite++;
                    else ph->horsPhase++;
                }
                ph->vie = v;
                break;
            }
        };
        vieDebut = h->getVie();
        const int vieMax = h->getVieMax(), donjon = a->zone - 15;
        ASSERT_EQ(vieDebut, c.vie ? c.vie : vieMax) << "the slot starts the fight with the life given";
        ASSERT_TRUE(joueur::vaincBoss(m, c.ennId)) << m.pourquoi;
        EXPECT_GT(h->getVie(), 0);
        EXPECT_EQ(h->getMort(), 0) << "won without falling";
        if (c.villain) {
            EXPECT_EQ(p.mode(), modeFin) << "what he leaves ends the game";
            EXPECT_GT(ph->propre, 0) << "hurt above 100 in the hero's own form";
            EXPECT_GT(ph->maudite, 0) << "hurt from 100 down in the cursed form";
            EXPECT_EQ(ph->horsPhase, 0) << "never hurt from 100 down but in the cursed form";
            EXPECT_EQ(ph->dernier, 1) << "ended by one of his balls from 1";
            EXPECT_GE(ph->changements, 1) << "the mask changed the hero's form";
        } else if (c.ligne < 0) {
            EXPECT_EQ(h->getCoeur(donjon), 1) << "the heart container taken";
            EXPECT_EQ(h->getVieMax(), vieMax + 2);
        } else {
            EXPECT_NE(h->getCoffre(c.ligne, c.n), 0) << "flag (" << c.ligne << ", " << c.n << ")";
        }
        if (c.masque) {
            EXPECT_EQ(h->hasObjet(invMasque), c.masque);
        }
        if (c.bestiaire) {
            EXPECT_EQ(h->getEnnemi(c.ennId), 1) << "the boss in the bestiary";
        }
        std::printf("boss %d: life %d at the start, %d/%d at the end, %d frames\n", c.ennId, vieDebut, h->getVie(),
                    h->getVieMax(), p.frame());
        fin = {p.jeu()->getZone(), h->getX(), h->getY(), h->getVie(), h->getVieMax()};
        frames = p.frame();
        script = p.texteScript();
    }

    const std::string d = test::rejoueLeSlot(jeu, script, frames);
    ASSERT_FALSE(d.empty()) << "the replay of the keys from the slot";
    EXPECT_EQ(champ(d, "zone"), fin.zone);
    EXPECT_EQ(champ(d, "x"), fin.x);
    EXPECT_EQ(champ(d, "y"), fin.y);
    EXPECT_EQ(champ(d, "vie"), fin.vie);
    EXPECT_EQ(champ(d, "vieMax"), fin.vieMax);
}

const Combat combats[] = {
    {50, -1, 0, 2, true, true},   // the villain, in his two phases, then his balls sent back
    {31, 13, 10},          // the Destiny Tower's guardian, hurt only by its balls sent back
    {75, -1, 0, 2, false},  // Vrak-Taven, knocked down and locked in the mask by the Wraithcall
    {75, -1, 0, 2, false, false, 4},   // the same with 4 life, which three of his blows take
    {57},           // Bessan Temple
    {60},           // Gavo Mine
    {62},           // Heskel Temple, beaten down and then bombed
    {45},           // Korvash Temple, its shell broken by the hammer, then the bow
    {40},           // the Colosseum, the bow from a way off
    {66},           // Quillmere Temple, its core cut between its hands, its spikes stepped off
    {28},           // Ilvara Temple
    {28, -1, 0, 0, true, false, 8},    // the same with 8 life, too little for its blow-for-blow trade with the sword: the bow
    {63},           // the Haunted Mansion
    {71},           // Teyl Temple
    {43},           // Ossith Temple
    {73},           // Wenmar Temple's twins, each hurt by the other's balls sent back
    {76},           // the Secret Temple
};

INSTANTIATE_TEST_SUITE_P(Road, BossFight, testing::ValuesIn(combats), nom);

}  // namespace
