#pragma once
// Ends the level: once the run's balls have all ended, and a short pause later, it tells everyone the level
// is over, then applies the outcome. A win (any chest opened during this run) completes the level in the
// saved profile and opens the win window, with the new bottle when one was met; a loss is reported and opens
// the try-again card, whose button loads the scene again (the same saved lines with the same board). With no
// card to show, a loss loads the scene again at once.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Gearbox::UserInterfaceManager {
class IWindowsManager;
class WindowData;
} // namespace Gearbox::UserInterfaceManager
class BallsManager;
class LevelRewardManager;
class SoundsManager;

class EndLevelHandler : public engine::Component {
public:
    /// The level is over, before its outcome is applied.
    static inline engine::Event<> onLevelEnded;

    struct Config {
        Gearbox::UserInterfaceManager::WindowData* winWindow = nullptr;
        Gearbox::UserInterfaceManager::WindowData* winWindowWithBottle = nullptr;
        Gearbox::UserInterfaceManager::WindowData* loseWindow = nullptr;
        /// Seconds between the last ball's end and the outcome.
        float delay = 2.0f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    bool IsWin() const { return _isWin; }
    bool IsEnded() const { return _ended; }

protected:
    void Inject(engine::Context& context) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnChestOpened() { _isWin = true; }
    engine::Routine WaitForEnd();
    void Win();
    void Lose();

    Config _config;
    Gearbox::UserInterfaceManager::IWindowsManager* _windowsManager = nullptr;
    engine::Ref<BallsManager> _spawner;
    engine::Ref<LevelRewardManager> _rewardManager;
    engine::Ref<SoundsManager> _soundsManager;
    bool _isWin = false;
    bool _waiting = false;
    bool _ended = false;
};
