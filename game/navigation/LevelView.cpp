#include "game/navigation/LevelView.h"

#include "game/save/GameSaver.h"

void LevelView::OnEnable() {
    if (!_text) return;
    // Summed wide: the offset comes from a scene asset and is not bounded like the profile's count.
    const std::string number = std::to_string(static_cast<long long>(GameSaver::Save().LevelProgress.Index) +
                                              _config.extraNumber + 1);
    std::string shown = _config.str;
    for (std::size_t at = shown.find("{0}"); at != std::string::npos;
         at = shown.find("{0}", at + number.size()))
        shown.replace(at, 3, number);
    _text->SetText(shown);
}
