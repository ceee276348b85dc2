// Items as small pictures: the same heart, key or bomb on the ground, in the head-up display
// and in the pause menu.
#pragma once

class Calque;

namespace objet {

enum class Sorte {
    Bombe, Cle, CleBoss, Carte, Receptacle, QuartCoeur, Boussole, Lanterne, BaguetteFeu, BaguetteGlace,
    Dawnbrand, Lettre, Gants, GantsOr, Rubis, Epee, Palmes, Fleches, FlechesArgent, Coeur, PetiteMagie,
    GrandeMagie, Grappin, Marteau, Arc, ArcArgent, Ulmarch, Bottes, Graal, GraalEteint, Cotte, CotteOr,
    Tidewhistle, Masque, MasqueMaudit, SacBombes, Bouteille, PotionRouge, PotionVerte, PotionBleue,
    Bouclier, Tunique, Pot, Caillou, Pierre, Pancarte, Tonneau, PierreLourde, Eclats,
};

// Paints the item centred in the whole layer; variante picks a level, a colour or a frame
// (dreels: 0 green, 1 blue, 2 red, then the frame in the tens; swords, shields and tunics:
// their level; 9 the cursed form).
void dessiner(Calque& c, Sorte s, int variante = 0);

}  // namespace objet
