#pragma once
// A cheats button that grants an amount of a currency; its child label reads "Add <amount><coin>".

#include "Gearbox/UserInterfaceManager/AbstractButton.h"
#include "game/save/CurrencyType.h"

class AddCurrencyButton : public Gearbox::UserInterfaceManager::AbstractButton {
public:
    struct Config {
        CurrencyType type = CurrencyType::Coins;
        int count = 1000;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void OnEnable() override;
    void OnButtonClick() override;

private:
    Config _config;
};
