// Zone change and teleport.
#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Sorties.h"

namespace {

// Arrivals after which the hero faces south; -1 is any coordinate.
struct Face {
    int zone, x, y;
};
const Face facesSud[] = {
    {2, 232, 400}, {5, 680, 1168}, {5, 856, 1152}, {6, 1432, 416}, {8, 424, 272}, {14, 216, 816},
    {33, -1, 120}, {37, -1, 136},  {38, -1, 136},  {40, -1, -1},   {43, -1, 88},
};

}  // namespace

// newZone, newX and newY must be set beforehand. Within the same zone only the region is worked
// out again; lists, texts and music are left alone.
void Jeu::finZone() {
    joueur->setX(newX);
    joueur->setY(newY);
    joueur->saveSemiEmpl();

    if (newZone == zone) {
        monde->detRegion(zone);
    } else {
        joueur->saveEmpl();
        videListes();
        // Set before the tests below, since isDonjon, the facing table and the music all go by the
        // new zone.
        zone = newZone;

        if (isDonjon() && joueur->getCharge() == 0) joueur->setDirection(nord);
        // Runs after the dungeon default, so a listed arrival overrides north: zone 33 at y = 120
        // faces south at whatever x.
        for (const Face& f : facesSud)
            if (f.zone == zone && (f.x < 0 || f.x == newX) && (f.y < 0 || f.y == newY)) joueur->setDirection(sud);

        // When several texts apply, the later one replaces the earlier.
        if (isDehors() && joueur->getAvancement() < 67 && joueur->hasObjet(invMasque) == 2) ecrit(192);
        monde->changeZone(zone);
        if (isDonjon()) ecrit(186 + zone);
        if (joueur->getAvancement() == 63 && isDehors()) ecrit(171);
        // State 1 lasts only on arrival in zone 53; another zone resets it to 0.
        if (joueur->getAsile() == 1) {
            if (zone == 53) ecrit(338);
            else joueur->setAsile(0);
        }
        if (joueur->getAsile() == 2) joueur->setAsile(3);

        if (zone == 55 && joueur->getAvancement() > 64) audio->playMusic(79);
        else audio->playMusic(zone);
    }

    if (zone == 28 && newX == 2392 && newY == 1808) joueur->setDirection(nord);
    if (joueur->getTypeAnim() == animPorteMarche) joueur->setTypeAnim(animMarche);
    joueur->visible();
    scrolling();
}

// A number outside 0 to 8 does nothing. South is set before finZone, which may still turn the hero
// north.
void Jeu::teleporte(int destination) {
    if (destination < 0 || destination > 8) return;
    const sorties::Arrivee& d = sorties::destinations()[destination];
    newZone = d.zone;
    newX = d.x;
    newY = d.y;
    joueur->setDirection(sud);
    finZone();
}
