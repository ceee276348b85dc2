// Loot: what a killed enemy leaves, a boss's prize, the small keys won by a
// room's fight, and the chickens' revenge.
#include "Audio.h"
#include "Ennemi.h"
#include "Jeu.h"
#include "Joueur.h"
#include "Monde.h"
#include "Objet.h"
#include "Plateforme.h"
#include "Statut.h"

namespace {

const int bossFinal = 50;
const int poulet = 52;

// How many living enemies a key room wants left after the kill, or the
// type the killed enemy must be.
enum Condition { aucunRestant, quatreRestants, typeHuit };

// A room whose fight wins a small key, until its flag is set.
struct SalleCle {
    int zone, gauche, haut;
    int ligne, n;
    Condition condition;
};
const SalleCle sallesCle[] = {
    {16, 1920, 240, 1, 28, typeHuit},      {16, 4480, 960, 1, 29, typeHuit},
    {20, 960, 720, 5, 4, aucunRestant},    {20, 960, 960, 5, 5, aucunRestant},
    {20, 1280, 720, 5, 6, aucunRestant},   {20, 1600, 720, 5, 7, aucunRestant},
    {20, 1600, 960, 5, 8, aucunRestant},   {20, 2560, 0, 5, 11, quatreRestants},
    {20, 2560, 960, 5, 12, quatreRestants}, {20, 3520, 0, 5, 13, quatreRestants},
    {20, 3520, 960, 5, 14, quatreRestants}, {23, 2240, 0, 8, 16, aucunRestant},
    {28, 2240, 240, 13, 8, aucunRestant},
};

}  // namespace

bool Jeu::salleCle(int zone, int gauche, int haut, int& ligne, int& n) {
    for (const SalleCle& s : sallesCle)
        if (s.zone == zone && s.gauche == gauche && s.haut == haut) {
            ligne = s.ligne, n = s.n;
            return true;
        }
    return false;
}

bool Jeu::estUtile(int type) {
    Joueur* j = joueur;
    if (type >= objRubis1 && type <= objRubis20) return j->getRubis() < j->getRubisMax();
    if (type == objCoeur) return j->getVie() < j->getVieMax();
    if (type == objFleches) return j->hasObjet(invArc) && j->getFleche() < j->getFlecheMax();
    if (type == objBombe) return j->hasObjet(invBombes) && j->getBombe() < j->getBombeMax();
    if (type == objPetiteMagie || type == objGrandeMagie)
        return j->hasObjet(invLanterne) && j->getMagie() < j->getMagieMax();
    return true;
}

void Jeu::donneObjet(Ennemi* ennemi) {
    if (!ennemi || !joueur || !monde) return;
    int objet = 0;
    if (ennemi->isBoss()) {
        // In zone 25 the last boss of the room pays for all of them.
        if (zone == 25 && nbEnnemis() > 0) return;
        if (zone == 28 && ennemi->getEnnId() != bossFinal) {
            audio->stopSpecial();
            if (statut) statut->setJauge(false);
            joueur->setCoffre(13, 10, 1);
            return;
        }
        audio->playSpecial(specialEpee);
        if (statut) statut->setJauge(false);
        if (zone < 28) objet = objReceptacle;
        else if (zone == 28) objet = objUlmarch;
    } else {
        const int r = plateforme::tirage(12);
        const int slot = r < 4 ? 0 : r < 7 ? 1 : r < 9 ? 2 : -1;
        if (slot >= 0) objet = ennemi->getObjets(slot);
        if (objet && !estUtile(objet)) objet = 0;
    }

    for (const SalleCle& s : sallesCle) {
        if (s.zone != zone || s.gauche != monde->regionValue(0) || s.haut != monde->regionValue(1)) continue;
        if (joueur->getCoffre(s.ligne, s.n)) continue;
        const bool gagne = s.condition == typeHuit ? ennemi->getEnnId() == 8
                           : s.condition == quatreRestants ? nbEnnemis() == 4
                                                           : nbEnnemis() == 0;
        if (gagne) objet = objCle;
    }

    if (objet)
        ajouteObjet(objet, ennemi->getX() + ennemi->getW() / 2 - 8, ennemi->getY() + ennemi->getH() / 2 - 8, 0, 0);
}

void Jeu::poule() {
    if (!listeEnnemis || !joueur) return;
    for (Ennemi* e = listeEnnemis->getSuivant(); e; e = e->getSuivant())
        if (e->getEnnId() == poulet) e->enerve();
    if (joueur->getAsile() == 0) joueur->setAsile(1);
}
