#pragma once
// What the page's browser tests read of the running game, as one JSON text: the scene, the level, the coins
// and the price of a ball, the screen's size and where a finger finds the menu's Play button, the shop's
// Buy button, the Start button, the win window's Next button, the board's cells and every item on them
// (screen pixels from the lower-left corner, y up, as Input takes them), each with whether a press there
// reaches the game now (the tutorial's shadow takes the touches outside its holes), and the tutorial's step.
// It only reads; a missing part (no board in the menu, no window) is null.

#include <string>

class PageProbe {
public:
    static std::string Describe();
};
