#include "Monde.h"

#include <string>

#include "Jeu.h"
#include "Plateforme.h"

Monde::Monde(Jeu* j)
    : largeur(0), hauteur(0), nbAir(0), anim(0), utile(0), jeu(j), defilX(0), defilY(0), iris(0), tempsNiveau(0),
      construction(1), volant{0, 0}, eclair{0, 0}, eclairX{0, 0}, region{0, 0, 0, 0}, tempsAnim(0) {
    for (int k = 0; k < 5; k++)
        image[k] = plateforme::chargeImage("data/images/motifs/image" + std::to_string(k + 1) + ".png", true);
    imageTransit = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0, 0, 0, 0);
    imageNiveau = plateforme::chargeImage("data/images/menu/level.png", true);
    imageFond[0] = plateforme::chargeImage("data/images/motifs/fond.png", false);
    imageFond[1] = plateforme::chargeImage("data/images/motifs/fond2.png", false);
    imageFond[2] = plateforme::chargeImage("data/images/motifs/fond3.png", false);
    imageEclair = plateforme::chargeImage("data/images/motifs/eclair.png", true);
    for (int k = 0; k < 3; k++)
        imagePluie[k] = plateforme::chargeImage("data/images/motifs/pluie" + std::to_string(k + 1) + ".png", true);
    imageCiel = plateforme::chargeImage("data/images/motifs/ciel.png", true);

    changeZone(jeu->getZone());
    construction = 0;
}

Monde::~Monde() {
    SDL_Surface* toutes[] = {image[0],     image[1],     image[2],     image[3],      image[4],
                             imageTransit, imageNiveau,  imageFond[0], imageFond[1],  imageFond[2],
                             imageEclair,  imagePluie[0], imagePluie[1], imagePluie[2], imageCiel};
    for (SDL_Surface* s : toutes)
        if (s) SDL_FreeSurface(s);
}

void Monde::changeZone(int zone) {
    chargeMap(zone);
    initMatrice(zone);
    detRegion(zone);
    tempsAnim = plateforme::ticks();
}
