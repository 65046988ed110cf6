#pragma once
// The level label: whenever it is enabled it shows its text with {0} replaced by the level number the
// player sees (levels finished, bonus levels included, plus one, plus an extra offset).

#include <string>

#include "Gearbox/UserInterfaceManager/AbstractText.h"

class LevelView : public Gearbox::UserInterfaceManager::AbstractText {
public:
    struct Config {
        std::string str = "Level {0}";
        int extraNumber = 0;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void OnEnable() override;

private:
    Config _config;
};
