#pragma once
// The menu's Play button: the first press raises onClicked (the current level's cork pops) and, after a
// short wait in game time, loads the level now due through LevelsContainer::LoadGame (the game scene, or
// the bonus scene on the bonus schedule). It takes one press per scene: later presses change nothing.

#include "Gearbox/UserInterfaceManager/AbstractButton.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

class LevelsContainer;

class PlayButton : public Gearbox::UserInterfaceManager::AbstractButton {
public:
    engine::Event<> onClicked;

    struct Config {
        /// Seconds of game time between the press and the scene load.
        float delay = 1.0f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Whether a press was accepted (the scene load is on its way).
    bool IsLoading() const { return _loading; }

protected:
    void Inject(engine::Context& context) override;
    void OnButtonClick() override;

private:
    engine::Routine WaitAndLoadScene();

    Config _config;
    LevelsContainer* _levelsContainer = nullptr;
    engine::RoutineHandle _routine;
    bool _loading = false;
};
