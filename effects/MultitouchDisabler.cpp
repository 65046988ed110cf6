/*
 * Clears the global multi-touch flag in Start; nothing here sets it back.
 */
#include "effects/MultitouchDisabler.h"

#include "engine/platform/Input.h"

void MultitouchDisabler::Start() {
    engine::Input::multiTouchEnabled = false;
}
