#pragma once
// The level label: whenever it is enabled it shows its text with {0} replaced by the level number the
// player sees (levels finished, bonus levels included, plus one, plus an extra offset).

#include <string>

#include "Gearbox/UserInterfaceManager/AbstractText.h"

class LevelView : public Gearbox::UserInterfaceManager::AbstractText {
public:
    std::string _str = "Level {0}";
    int _extraNumber = 0;

protected:
    void OnEnable() override;
};
