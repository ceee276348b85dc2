#include "Depart.h"

#include "Jeu.h"
#include "Joueur.h"
#include "Route.h"

namespace joueur {

namespace {

// The flag of a dungeon's boss door once its big key opened it: a hero past
// its master came in through it, and goes out the same way.
carto::Borne porteBoss(int zone) { return carto::coffre(zone - 15, 0); }

}  // namespace

const std::vector<Depart>& departs() {
    // Each at the cell a way in lands him on: the step's own zone, or the
    // zone the step before leaves him in, so that the leg walks there; past a
    // master, in the master's room, its boss door open behind him.
    static const std::vector<Depart> v = {
        {30, 19, 1432, 800, nord, true},    // under Korvash Temple's master's door, below its pegs
        {31, 19, 1432, 640, nord, false, {porteBoss(19)}},    // Korvash Temple's master's room, it beaten
        // Korvash Temple below the room of its master's door, cursed (the
        // hammer kept out of his hands), with the small key of the door between.
        {30, 19, 1432, 984, nord, true, {carto::cle(4, clePetite)}, true},
        // Below the pegs as the whole game comes there: low on life, the gauge
        // near full from the blows on the way.
        {30, 19, 1432, 984, nord, true, {carto::cle(4, clePetite)}, false, 8, 12},
        {32, 19, 792, 1160, sud},     // Korvash Temple, going out, its graal taken
        {40, 20, 1432, 1400, nord},   // the Colosseum again, its Tetherline taken
        {41, 21, 792, 920, nord},     // Quillmere Temple, from the lake's land
        {42, 21, 3992, 520, nord, true},    // under Quillmere Temple's masters' door
        {43, 21, 3992, 400, nord, false, {porteBoss(21)}},    // Quillmere Temple's masters' room, they beaten
        {44, 22, 1912, 1400, nord},   // Ilvara Temple, from the plain
        {45, 22, 1432, 520, nord, true},    // under Ilvara Temple's master's door
        {46, 22, 1432, 400, nord, false, {porteBoss(22)}},    // Ilvara Temple's master's room, it beaten
        {48, 22, 1912, 1400, sud},    // Ilvara Temple, going out to the plain
        {50, 18, 4312, 520, nord, true},    // under the Haunted Mansion's master's door
        {51, 18, 4312, 400, nord, false, {porteBoss(18)}},    // the Haunted Mansion's master's room, it beaten
        {50, 18, 2712, 1160, nord},   // the Haunted Mansion, from its land
        {52, 8, 456, 656, sud},       // the mansion's land, out of its door
        {53, 55, 152, 200, sud},      // Pellim's mayor's house, the Voidlament taught
        {55, 23, 152, 1160, nord},    // Teyl Temple, from its land
        {56, 23, 3352, 760, nord, true},    // under Teyl Temple's master's door
        {57, 23, 3352, 640, nord, false, {porteBoss(23)}},    // Teyl Temple's master's room, it beaten
        {58, 5, 344, 208, sud},       // Teyl Temple's land, out of its door
        // Before the mask's cave, not in it: its rock, blown open in play,
        // stands whole in a slot and would hold the hero in its mouth.
        {60, 10, 392, 656, sud},
        {61, 24, 2392, 1160, nord},   // Ossith Temple, from the mountain
        {63, 24, 784, 400, nord, false, {porteBoss(24)}},     // Ossith Temple's master's room, the master beaten
        {64, 25, 632, 1880, nord},    // Wenmar Temple, from its land
        {65, 25, 632, 1880, nord},    // Wenmar Temple again, its shield taken
        // The same with the magic Ossith Temple's ice rod left him: one shot's worth.
        {65, 25, 632, 1880, nord, false, {}, false, 0, 0, 4},
        {66, 25, 784, 1300, nord, false, {porteBoss(25)}},    // Wenmar Temple's master's room, its heart container taken
        {67, 8, 336, 128, sud},       // Wenmar Temple's land, out of its door
        {68, 27, 472, 2120, nord},    // the Secret Temple, from the house below it
        {69, 27, 472, 2120, nord},    // the Secret Temple again, its master beaten
        {70, 26, 1112, 1640, nord},   // Yorrun Temple, from the city's plain
        {71, 26, 1112, 1640, sud},    // Yorrun Temple, going out to the city's plain
        {74, 44, 152, 200, nord},     // the princess's house
        {77, 28, 792, 2360, nord},    // the Destiny Tower, from the mountain
        {78, 28, 160, 2064, nord},    // the Destiny Tower's summit, its boss door behind him
    };
    return v;
}

const Depart* departDe(int etape, int n) {
    for (const Depart& d : departs())
        if (d.etape == etape && n-- == 0) return &d;
    return nullptr;
}

void remplit(Joueur* j) {
    // No refill pending: each heart given by the rows refills the hero over
    // the next ticks, which would heal him through what comes.
    j->setVie(j->getVieMax());
    j->setBoostVie(-j->getBoostVie());
    j->setBoostMagie(-j->getBoostMagie());
    j->setBoostRubis(-j->getBoostRubis());
    j->setFleche(j->getFlecheMax());
    j->setBombe(j->getBombeMax());
    j->setMagie(j->getMagieMax());
}

void prepare(Jeu* jeu, Joueur* j, const Depart& d) {
    const std::vector<carto::Etape>& r = carto::route();
    for (int i = 0; i + 1 < d.etape && i < (int)r.size(); i++)
        for (const carto::Borne& b : r[i].gains) carto::donne(j, b);
    for (const carto::Borne& b : d.aussi) carto::donne(j, b);
    if (d.cles && d.zone >= 15 && d.zone <= 28) {
        j->setCle(d.zone - 15, cleBoss, 1);
        j->setCle(d.zone - 15, cleCarte, 1);
        j->setCle(d.zone - 15, cleBoussole, 1);
    }
    remplit(j);
    if (d.maudit) j->setVrakjauge(j->getVrakmax());
    // Life first: a loss fills the gauge.
    if (d.vie) j->setVie(d.vie);
    if (d.jauge) j->setVrakjauge(d.jauge);
    if (d.magie >= 0) j->setMagie(d.magie);
    jeu->setZone(d.zone);
    j->setX(d.x);
    j->setY(d.y);
    j->setDirection(d.d);
    j->saveEmpl();
}

}  // namespace joueur
