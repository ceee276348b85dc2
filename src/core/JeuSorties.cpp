// The per-step rules: pick-ups, water, holes, exits, entrances and stairs.
#include "Audio.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Objet.h"
#include "Sorties.h"

namespace {

// A way out asked for by one rule of the run. Every rule of a run still fires,
// but only the last request is started, once the run is over: a second start
// would copy its view from a map the first one had already replaced.
struct Demande {
    enum { aucune, zone, iris } genre = aucune;
    int cible = 0, a = 0, b = 0;
    Direction dir = nord;
};

}  // namespace

int Jeu::testFin() {
    if (transition) return 0;

    testRamasse(joueur->getX(), joueur->getY() + 8, 16, 16);

    if (isWater(joueur->getX(), joueur->getY() + 8, 16, 16)) {
        joueur->bigPlouf();
    } else {
        joueur->antiPlouf();
        if (joueur->getTypeAnim() == animFlotte || joueur->getTypeAnim() == animNage) joueur->setTypeAnim(animImmo);
    }

    if (isVide(joueur->getX(), joueur->getY() + 8, 16, 16)) {
        audio->playSound(sonChute);
        joueur->setTypeAnim(animChute);
    }

    Demande demande;
    // The first request pauses play at once, so the room edges below stay quiet.
    auto demandeIris = [&](int cible, int x, int y) {
        stop = transition = true;
        demande.genre = Demande::iris;
        demande.cible = cible;
        demande.a = x;
        demande.b = y;
    };
    auto demandeZone = [&](int cible, int dx, int dy, Direction d) {
        stop = transition = true;
        demande.genre = Demande::zone;
        demande.cible = cible;
        demande.a = dx;
        demande.b = dy;
        demande.dir = d;
    };

    // A story gate in front of a way out: true when it refuses (text shown,
    // the hero put back a few pixels facing away).
    auto refuse = [&](const sorties::Sortie& s) {
        sorties::Fiche f;
        f.avancement = joueur->getAvancement();
        f.epee = joueur->getEpee();
        f.masque = joueur->hasObjet(invMasque) != 0;
        f.wraithcall = joueur->hasMelodie(2);
        f.vrak = joueur->getVrak();
        if (sorties::ouverte(s.porte, f)) return false;
        int py = joueur->getY();
        switch (s.porte) {
            case sorties::Porte::g1a:
                ecrit(174);
                joueur->setY(py + 4);
                joueur->setDirection(sud);
                break;
            case sorties::Porte::g1b:
                ecrit(226);
                joueur->setY(py - 4);
                joueur->setDirection(nord);
                break;
            case sorties::Porte::g9:
                ecrit(155);
                // Back against the way he was going; the cells push like the north edge.
                switch (s.genre == sorties::Genre::bord ? s.dir : sorties::cNord) {
                    case sorties::cNord: joueur->moveY(4); joueur->setDirection(sud); break;
                    case sorties::cSud: joueur->moveY(-4); joueur->setDirection(nord); break;
                    case sorties::cOuest: joueur->moveX(4); joueur->setDirection(est); break;
                    default: joueur->moveX(-4); joueur->setDirection(ouest); break;
                }
                break;
            case sorties::Porte::g12a: ecrit(181); break;
            case sorties::Porte::g14: ecrit(391); break;
            case sorties::Porte::vrak:
                ecrit(129);
                joueur->setY(py - 4);
                joueur->setDirection(nord);
                break;
            default: break;
        }
        return true;
    };

    sorties::parcours(
        zone, monde->getLargeur(), monde->getHauteur(),
        [&](int& px, int& py, int& g, int& h, int& b) {
            px = joueur->getX(), py = joueur->getY();
            g = monde->regionValue(0), h = monde->regionValue(1), b = monde->regionValue(3);
        },
        [&](int x, int y) { return monde->motifValue(x, y); }, refuse,
        [&](const sorties::Sortie& s, int x, int y, bool escalier) {
            if (escalier) audio->playSound(s.genre == sorties::Genre::monte ? sonMonte : sonDescend);
            if (s.options & sorties::sonDescente) audio->playSound(sonDescend);
            if (s.genre == sorties::Genre::bord) demandeZone(s.cible, s.a, s.b, (Direction)s.dir);
            else demandeIris(s.cible, x, y);
        });

    if (demande.genre == Demande::zone) monde->transitZone(demande.cible, demande.a, demande.b, demande.dir);
    else if (demande.genre == Demande::iris) monde->transitFull(demande.cible, demande.a, demande.b);

    if (zone < 15) return 0;

    // Room edges, each only while no transition has been started.
    int px = joueur->getX(), py = joueur->getY();
    if (!transition && py <= monde->regionValue(1) + 5) monde->transitSalle(nord);
    if (!transition && py >= monde->regionValue(3) - 27) monde->transitSalle(sud);
    if (!transition && px <= monde->regionValue(0) + 5) monde->transitSalle(ouest);
    if (!transition && px >= monde->regionValue(2) - 23) monde->transitSalle(est);
    return 0;
}

void Jeu::testRamasse(int x, int y, int w, int h) {
    for (Objet* o = listeObjets->getSuivant(); o; o = o->getSuivant())
        if (o->getVie() != 0 && x < o->getX() + o->getW() - 2 && o->getX() + 2 < x + w &&
            y < o->getY() + o->getH() - 2 && o->getY() + 2 < y + h - 4)
            o->ramasse();
}
