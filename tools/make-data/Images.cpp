#include "Dessins.h"
#include "Generateur.h"
#include "Inventaire.h"
#include "Police.h"
#include "Toile.h"

std::string ecrireImages(const std::string& racine) {
    const std::vector<inventaire::Image>& images = inventaire::images();
    for (size_t rang = 0; rang < images.size(); ++rang) {
        const inventaire::Image& im = images[rang];
        const std::string chemin = racine + "/" + im.chemin;
        if (!creerDossiers(chemin.substr(0, chemin.rfind('/')))) return chemin;
        Toile t(im.largeur, im.hauteur, im.cle);
        bool ok = true;
        switch (im.dessin) {
        case inventaire::Dessin::Tuiles: dessinerTuiles(t, im.a); break;
        case inventaire::Dessin::Heros: dessinerHeros(t, im.a); break;
        case inventaire::Dessin::Ennemi: dessinerEnnemi(t, im.a); break;
        case inventaire::Dessin::Personnage: dessinerPersonnage(t, im.a); break;
        case inventaire::Dessin::MurMobile: dessinerMurMobile(t); break;
        case inventaire::Dessin::Police: ok = dessinerPolice(t); break;
        case inventaire::Dessin::Monde:
        case inventaire::Dessin::PageDonjon:
        case inventaire::Dessin::Tete:
        case inventaire::Dessin::Plan:
        case inventaire::Dessin::Couverture: ok = dessinerCarte(t, im); break;
        default: ok = dessinerDivers(t, im, (int)rang); break;
        }
        if (!ok) return chemin + " (cannot draw it; is " + Police::fichier + " there?)";
        if (!t.ecrirePng(chemin)) return chemin;
    }
    return "";
}
