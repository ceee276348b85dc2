#include "Menu.h"

#include "Jeu.h"

Menu::Menu(Jeu* jeu) : gpJeu(jeu), val(0), sens(0) {}
Menu::~Menu() {}

void Menu::draw(SDL_Surface*) {
    if (sens > 0 && val < 200) val += 25;
    if (sens < 0 && val > 0) val -= 25;
    if (sens < 0 && val <= 0) {
        val = 0;
        sens = 0;
        gpJeu->setStop(false);
    }
}
void Menu::menuIn() { sens = 1; }
void Menu::menuOut() { sens = -1; }
int Menu::getVal() { return val; }
