/*
 * Checks the text of the two help pages as plain data, with no game, picture or display needed.
 * Generique::lignesAide takes a page number and the hero's possessions and returns lines, each
 * compared by text and position. The title and the bottom bar come first and are tested on their
 * own; the helpers strip them and supply the three opening lines shared by the page 1
 * expectations, so the table spells out just what varies with the possessions.
 */
#include <gtest/gtest.h>

#include "Generique.h"

using Ligne = Generique::Ligne;

namespace {
// The list lines of a page (its title and bottom bar left out).
std::vector<Ligne> liste(int page, const Generique::Possessions& p) {
    std::vector<Ligne> l = Generique::lignesAide(page, p);
    // Needs at least two lines in the result, as the iterator would otherwise pass the end; the
    // title is at index 0 and the bar at index 1.
    return std::vector<Ligne>(l.begin() + 2, l.end());
}

// These take y 64, 80 and 96, so the lines a case adds to page 1 start at 112.
const std::vector<Ligne> fixes = {
    {"Read / Open / Speak : Space", 24, 64}, {"Confirm / Pass text: Enter", 24, 80}, {"Move Taven: Arrows", 24, 96}};

std::vector<Ligne> avecFixes(std::vector<Ligne> suite) {
    // Works on a copy, so the shared constant stays the same from one case to the next.
    std::vector<Ligne> l = fixes;
    l.insert(l.end(), suite.begin(), suite.end());
    return l;
}
}  // namespace

// What the hero owns decides which lines show and where page 2 takes up.
TEST(GeneriqueAide, PagesListTheControlsOfWhatTheHeroOwns) {
    struct Cas {
        // Only a label for failure messages; the flags in p decide the result.
        const char* nom;
        // Filled by position, so the order of the flags matters. The sword adds two lines, and the
        // world map changes the wording of the map line instead of adding one.
        Generique::Possessions p;  // boots, sword, gloves, world map, encyclopedia
        std::vector<Ligne> page1;
        std::vector<Ligne> page2;
    };
    // Lines are 16 apart and page 1 holds seven, from y 64 to 160. With sword and gloves, nine
    // lines follow the three fixed ones: four fill page 1 and the other five start again at y 64
    // on page 2, ending at 128.
    const Cas cas[] = {
        {"nothing",
         {false, false, false, false, false},
         avecFixes({{"Item selection: Enter", 24, 112},
                    {"Use selected object: X", 24, 128},
                    {"See the map: P (in dungeons)", 24, 144},
                    {"Look around: Ctrl and direction", 24, 160}}),
         {{"Enlarge / Shrink: Ctrl and Enter", 24, 64}, {"Save / Quit: Esc", 24, 80}}},
        {"everything",
         {true, true, true, true, true},
         avecFixes({{"Run: Shift hold or Caps lock", 24, 112},
                    {"Use sword: Z or W", 24, 128},
                    {"Spin attack: Z or W hold then dropped", 24, 144},
                    {"Item selection: Enter", 24, 160}}),
         {{"Use selected object: X", 24, 64},
          {"Carry: C", 24, 80},
          {"See the map: P (outside or dungeons)", 24, 96},
          {"See defeated monsters: M", 24, 112},
          {"Look around: Ctrl and direction", 24, 128},
          {"Enlarge / Shrink: Ctrl and Enter", 24, 144},
          {"Save / Quit: Esc", 24, 160}}},
        {"sword and gloves",
         {false, true, true, false, false},
         avecFixes({{"Use sword: Z or W", 24, 112},
                    {"Spin attack: Z or W hold then dropped", 24, 128},
                    {"Item selection: Enter", 24, 144},
                    {"Use selected object: X", 24, 160}}),
         {{"Carry: C", 24, 64},
          {"See the map: P (in dungeons)", 24, 80},
          {"Look around: Ctrl and direction", 24, 96},
          {"Enlarge / Shrink: Ctrl and Enter", 24, 112},
          {"Save / Quit: Esc", 24, 128}}},
        {"boots and gloves",
         {true, false, true, false, true},
         avecFixes({{"Run: Shift hold or Caps lock", 24, 112},
                    {"Item selection: Enter", 24, 128},
                    {"Use selected object: X", 24, 144},
                    {"Carry: C", 24, 160}}),
         {{"See defeated monsters: M", 24, 64},
          {"Look around: Ctrl and direction", 24, 80},
          {"Enlarge / Shrink: Ctrl and Enter", 24, 96},
          {"Save / Quit: Esc", 24, 112}}},
        {"gloves and the encyclopedia",
         {false, false, true, false, true},
         avecFixes({{"Item selection: Enter", 24, 112},
                    {"Use selected object: X", 24, 128},
                    {"Carry: C", 24, 144},
                    {"See the map: P (in dungeons)", 24, 160}}),
         {{"Enlarge / Shrink: Ctrl and Enter", 24, 64}, {"Save / Quit: Esc", 24, 80}}},
        {"encyclopedia alone",
         {false, false, false, true, true},
         avecFixes({{"Item selection: Enter", 24, 112},
                    {"Use selected object: X", 24, 128},
                    {"See the map: P (outside or dungeons)", 24, 144},
                    {"See defeated monsters: M", 24, 160}}),
         {{"Enlarge / Shrink: Ctrl and Enter", 24, 64}, {"Save / Quit: Esc", 24, 80}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // These checks don't stop the test, so a wrong page 1 still lets page 2 and the remaining
        // cases run.
        EXPECT_EQ(liste(1, c.p), c.page1);
        EXPECT_EQ(liste(2, c.p), c.page2);
    }
}

// Also pins the order that liste() relies on: title first, bar second, list after them.
TEST(GeneriqueAide, EachPageHasItsTitleAndBottomBar) {
    Generique::Possessions rien{false, false, false, false, false};
    std::vector<Ligne> p1 = Generique::lignesAide(1, rien), p2 = Generique::lignesAide(2, rien);
    EXPECT_EQ(p1[0], (Ligne{"HELP 1/2", 40, 16}));
    EXPECT_EQ(p1[1], (Ligne{"Return to the game: Enter - Next: Right", 24, 208}));
    EXPECT_EQ(p2[0], (Ligne{"HELP 2/2", 40, 16}));
    EXPECT_EQ(p2[1], (Ligne{"Return to the game: Enter - Previous: Left", 24, 208}));
}
