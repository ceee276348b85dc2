// The found-item pose: the hero holds up what he found until the text closes.
#include "Jeu.h"
#include "Joueur.h"

namespace {
struct Trouvaille {
    int id, sx, sy, w, h, dx, ligne;
};
// Per find text: the icon's cell in the game's item sheet (w 0: none), its
// offset from the hero's left edge and the body row.
const Trouvaille trouvailles[] = {
    {3, 80, 0, 16, 16, 6, 48},     {7, 208, 34, 16, 16, 6, 48},   {46, 24, 69, 16, 16, 6, 48},
    {78, 89, 69, 14, 16, 1, 24},   {98, 176, 0, 16, 16, 6, 48},   {102, 192, 0, 16, 16, 6, 48},
    {131, 9, 72, 6, 13, 11, 48},   {132, 48, 0, 16, 16, 6, 48},   {133, 96, 0, 16, 16, 6, 48},
    {134, 16, 0, 16, 16, 6, 48},   {135, 32, 0, 16, 16, 6, 48},   {136, 64, 0, 16, 16, 6, 48},
    {137, 0, 51, 16, 16, 0, 24},   {146, 208, 52, 16, 16, 6, 48}, {147, 112, 17, 16, 16, 6, 48},
    {151, 144, 34, 16, 16, 6, 48}, {156, 128, 34, 16, 16, 6, 48}, {157, 112, 34, 16, 16, 6, 48},
    {165, 128, 17, 16, 16, 6, 48}, {166, 128, 51, 18, 16, 5, 48}, {167, 146, 51, 18, 16, 5, 48},
    {175, 144, 0, 16, 16, 6, 48},  {177, 97, 69, 8, 16, 9, 48},   {179, 144, 17, 16, 16, 6, 48},
    {180, 106, 69, 14, 16, 1, 24}, {183, 145, 68, 16, 16, 6, 48}, {194, 164, 52, 16, 16, 6, 48},
    {195, 166, 26, 26, 25, -5, 24}, {225, 16, 75, 8, 10, 4, 24},  {228, 0, 0, 0, 0, 0, 24},
    {229, 180, 51, 14, 16, 7, 48}, {230, 128, 0, 16, 16, 6, 48},  {231, 194, 51, 14, 16, 7, 48},
    {240, 208, 0, 16, 16, 6, 48},  {260, 0, 69, 8, 16, 10, 48},   {335, 40, 69, 16, 16, 6, 48},
    {336, 56, 69, 16, 16, 6, 48},  {337, 72, 69, 16, 16, 6, 48},  {357, 0, 0, 0, 0, 0, 24},
    {378, 0, 0, 0, 0, 0, 24},      {390, 0, 0, 0, 0, 0, 24}};
}  // namespace

Joueur::Icone Joueur::iconeTrouve(int id, int zone, int epee) {
    for (const Trouvaille& t : trouvailles) {
        if (t.id != id) continue;
        Icone i = {t.ligne, t.w > 0, t.sx, t.sy, t.w, t.h, t.dx};
        // The sign of each dungeon shows its own row; the sword's power its level.
        if (id == 102) i.sy = 17 * zone - 408;
        if (id == 177) i.sx = 97 + 8 * epee;
        return i;
    }
    return {48, false, 0, 0, 0, 0, 0};
}

void Joueur::drawTrouve(SDL_Surface* ecran) {
    int px = ecranX(), py = ecranY();
    Icone i = iconeTrouve(trouve, jeu->getZone(), epee);
    colle(image, 256, i.ligne, 16, 24, ecran, px, py);
    if (i.ligne == 48) dessineBouclier(ecran, px, py + 12, 4, 10, 16, ouest);
    if (i.montre) colle(jeu->getImageObjets(), i.sx, i.sy, i.w, i.h, ecran, px + i.dx, py + 2 - i.h);
}
