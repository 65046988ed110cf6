#pragma once
// The boot scene's starter: waits for the publisher's SDK to report ready, then opens the menu, or goes
// straight into the due level for a player who has never finished one.

#include "engine/core/Component.h"

class LevelsContainer;

class SDKInit : public engine::Component {
public:
    void SetLevelsContainer(LevelsContainer& container) { _levelsContainer = &container; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSdkReady();

    LevelsContainer* _levelsContainer = nullptr;
    bool _listening = false;
};
