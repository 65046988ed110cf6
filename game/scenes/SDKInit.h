#pragma once
// The boot scene's starter: waits for the publisher's SDK to report ready, then opens the menu, or goes
// straight into the due level for a player who has never finished one. When the level flow cannot open
// its scene, the build's own menu or game scene opens instead, so the player never waits on the splash.

#include "engine/core/Component.h"

class LevelsContainer;

class SDKInit : public engine::Component {
public:
    struct Config {
        LevelsContainer* levelsContainer = nullptr;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSdkReady();

    Config _config;
    bool _listening = false;
};
