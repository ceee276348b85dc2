/*
 * Turns the picture table into PNG files. ecrireImages walks inventaire::images() in order, and
 * for each entry makes the folder, paints a fresh canvas through peindreImage and saves it,
 * stopping at the first failure. Pictures already written stay on disk.
 */
#include "Dessins.h"
#include "Generateur.h"
#include "Inventaire.h"
#include "Police.h"
#include "Toile.h"

bool peindreImage(Toile& t, const inventaire::Image& im, int rang) {
    switch (im.dessin) {
    case inventaire::Dessin::Tuiles: dessinerTuiles(t, im.a); return true;
    case inventaire::Dessin::Heros: dessinerHeros(t, im.a); return true;
    case inventaire::Dessin::Ennemi: dessinerEnnemi(t, im.a); return true;
    case inventaire::Dessin::Personnage: dessinerPersonnage(t, im.a); return true;
    case inventaire::Dessin::MurMobile: dessinerMurMobile(t); return true;
    case inventaire::Dessin::Objets: dessinerObjets(t, im.a); return true;
    case inventaire::Dessin::Ecran: return dessinerEcran(t, im.a);
    case inventaire::Dessin::Effet: dessinerEffet(t, im.a); return true;
    case inventaire::Dessin::Epee: dessinerEpee(t, im.a); return true;
    case inventaire::Dessin::Bouclier: dessinerBouclier(t, im.a); return true;
    case inventaire::Dessin::Police: return dessinerPolice(t);
    // These kinds get the whole entry, since a floor plan needs both a (zone) and b (floor).
    case inventaire::Dessin::Monde:
    case inventaire::Dessin::PageDonjon:
    case inventaire::Dessin::Tete:
    case inventaire::Dessin::Plan:
    case inventaire::Dessin::Couverture: return dessinerCarte(t, im);
    // Catches the remaining kinds, such as Pluie and Pieces; a new Dessin value without its own
    // case also lands here.
    default: return dessinerDivers(t, im, rang);
    }
}

std::string ecrireImages(const std::string& racine) {
    const std::vector<inventaire::Image>& images = inventaire::images();
    for (size_t rang = 0; rang < images.size(); ++rang) {
        const inventaire::Image& im = images[rang];
        const std::string chemin = racine + "/" + im.chemin;
        if (!creerDossiers(chemin.substr(0, chemin.rfind('/')))) return chemin;
        Toile t(im.largeur, im.hauteur, im.cle);
        // A failed painter returns before ecrirePng, so no partial picture is saved.
        if (!peindreImage(t, im, (int)rang)) return chemin + " (cannot draw it; is " + Police::fichier + " there?)";
        if (!t.ecrirePng(chemin)) return chemin;
    }
    return "";
}
