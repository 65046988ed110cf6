#include "game/cheats/PartsDestroyTypeDropdown.h"

#include <algorithm>

#include "game/save/GameSaver.h"

int PartsDestroyTypeDropdown::SavedOption() const {
    return static_cast<int>(GameSaver::Save().RemovePartsType);
}

void PartsDestroyTypeDropdown::StoreOption(int option) {
    // A dropdown with more options than modes must not save a mode the run cannot read.
    const int mode = std::clamp(option, static_cast<int>(RemoveDestructedPartsType::Disable),
                                static_cast<int>(RemoveDestructedPartsType::Move));
    GameSaver::Save().RemovePartsType = static_cast<RemoveDestructedPartsType>(mode);
}
