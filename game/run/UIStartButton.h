#pragma once
// The start button of the game scene: it launches the run with the board's balls and opens the run's
// window, and is greyed out while the board holds no ball. It starts one run: once the run is under way a
// press does nothing.

#include "Gearbox/UserInterfaceManager/AbstractButton.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Grayscale;
}
namespace Gearbox::UserInterfaceManager {
class IWindowsManager;
class WindowData;
} // namespace Gearbox::UserInterfaceManager
class BallsManager;
class MergeManager;

class UIStartButton : public Gearbox::UserInterfaceManager::AbstractButton {
public:
    struct Config {
        /// The window shown during the run (its camera-switch button).
        Gearbox::UserInterfaceManager::WindowData* gameWindow = nullptr;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;
    void Update() override;
    void OnButtonClick() override;

private:
    bool BoardHoldsABall() const;

    Config _config;
    Gearbox::UserInterfaceManager::IWindowsManager* _windowsManager = nullptr;
    engine::Ref<BallsManager> _spawner;
    engine::Ref<MergeManager> _mergeManager;
    engine::Ref<engine::ui::Grayscale> _effect;
};
