/*
 * Reads the cheat panel's settings and checks them as they come in. Each nested struct has its own
 * Read, which fills its fields and then checks them, and the outer Read adds the coin amount. The
 * one derived value is the developer key's input code, worked out from its name, so other code
 * need not parse the text.
 */
#include "game/scenes/templates/cheats/CheatsConfig.h"

#include "engine/assets/AssetReader.h"
#include "game/scenes/AssetChecks.h"

using AssetChecks::Above;
using AssetChecks::AtLeast;

namespace {

// SDL's key codes of F1 to F12 follow one another from 0x4000003A.
constexpr int kF1 = 0x4000003A;

// Turns the name into a code, with 0 for an empty name. "F12" gives n = 12 and so 0x4000003A + 11
// = 0x40000045. No value is returned after the Fail at the end, so this relies on Fail not coming
// back.
int KeyCode(engine::AssetReader& r, const std::string& name) {
    if (name.empty()) return 0;
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        // A character that is not a digit drops n to -1000, and a digit after it cannot bring it
        // back: "Fx5" ends at -9995 and fails the range test below.
        for (std::size_t i = 1; i < name.size(); ++i)
            n = name[i] >= '0' && name[i] <= '9' ? n * 10 + (name[i] - '0') : -1000;
        if (n >= 1 && n <= 12) return kF1 + n - 1;
    }
    r.Fail("_developerKey", "must be \"F1\" to \"F12\" or \"\" for none, found \"" + name + "\"");
}

} // namespace

void CheatsConfig::Keypad::Read(engine::AssetReader& r) {
    r.Field("_queue", queue);
    r.Field("_size", size);
    r.Field("_developerKey", developerKey);
    if (queue.empty()) r.Fail("_queue", "must hold at least one press");
    for (char c : queue)
        if (c < '1' || c > '4')
            r.Fail("_queue", "must be digits 1 to 4 (the corner buttons), found \"" + queue + "\"");
    Above(r, "_size", size, 0.0f);
    // Must follow the reading of _developerKey, since it is computed from that text.
    developerKeyCode = KeyCode(r, developerKey);
}

void CheatsConfig::Window::Read(engine::AssetReader& r) {
    r.Field("_panelSize", panelSize);
    r.Field("_rowHeight", rowHeight);
    r.Field("_gap", gap);
    r.Field("_fontSize", fontSize);
    r.Field("_backdropColor", backdropColor);
    r.Field("_panelColor", panelColor);
    r.Field("_buttonColor", buttonColor);
    r.Field("_buttonTextColor", buttonTextColor);
    r.Field("_textColor", textColor);
    r.Field("_dropdownColor", dropdownColor);
    r.Field("_ballMoveOptions", ballMoveOptions);
    r.Field("_partsOptions", partsOptions);
    // Width and height are checked apart but reported under the same key, as the file holds them
    // in one field.
    Above(r, "_panelSize", panelSize.x, 0.0f);
    Above(r, "_panelSize", panelSize.y, 0.0f);
    Above(r, "_rowHeight", rowHeight, 0.0f);
    AtLeast(r, "_gap", gap, 0.0f);
    Above(r, "_fontSize", fontSize, 0.0f);
    AssetChecks::Colour(r, "_backdropColor", backdropColor);
    AssetChecks::Colour(r, "_panelColor", panelColor);
    AssetChecks::Colour(r, "_buttonColor", buttonColor);
    AssetChecks::Colour(r, "_buttonTextColor", buttonTextColor);
    AssetChecks::Colour(r, "_textColor", textColor);
    AssetChecks::Colour(r, "_dropdownColor", dropdownColor);
    // One text per saved mode: rolling and bouncing; Disable, Alpha and Move.
    if (ballMoveOptions.size() != 2)
        r.Fail("_ballMoveOptions", "must name the 2 ball modes (rolling, bouncing)");
    // The texts are matched to the saved modes by position, so a new mode needs its text here and
    // a new count.
    if (partsOptions.size() != 3)
        r.Fail("_partsOptions", "must name the 3 piece modes (Disable, Alpha, Move)");
}

void CheatsConfig::Fps::Read(engine::AssetReader& r) {
    r.Field("_updateInterval", updateInterval);
    r.Field("_showMedian", showMedian);
    r.Field("_medianLearnrate", medianLearnrate);
    r.Field("_targetFPS", targetFPS);
    Above(r, "_updateInterval", updateInterval, 0.0f);
    // Zero is allowed for the rate, while the interval above must be greater than zero.
    AtLeast(r, "_medianLearnrate", medianLearnrate, 0.0f);
    // -1 leaves the pace to the display; otherwise a real cap.
    if (targetFPS != -1 && targetFPS < 1) r.Fail("_targetFPS", "must be -1 (no cap) or at least 1");
}

void CheatsConfig::Read(engine::AssetReader& r) {
    r.Field("_keypad", _keypad);
    r.Field("_window", _window);
    r.Field("_addCoins", _addCoins);
    r.Field("_fps", _fps);
    // At least 1, so a press always grants something.
    AtLeast(r, "_addCoins", _addCoins, 1);
}
