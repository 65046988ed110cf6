#include "game/scenes/GameTemplates.h"

void RegisterGameTemplates() {
    // The families register here, one call each, as their files are written.
}
