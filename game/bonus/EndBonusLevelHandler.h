#pragma once
// Ends the bonus level, which cannot be lost: once every breakable object of the scene is broken, or once
// every launch is used and every launched ball has ended, it waits a moment, completes the bonus level in
// the profile (the level and the bonus level counters both move on) and opens the win window. A scene with
// no win window goes straight on to the next level instead, so the player is never left in a finished
// level.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Gearbox::UserInterfaceManager {
class IWindowsManager;
class WindowData;
} // namespace Gearbox::UserInterfaceManager
class BallEntity;
class LevelsContainer;
class BonusLevelManager;
class DestructibleObject;

class EndBonusLevelHandler : public engine::Component {
public:
    struct Config {
        /// Opened at the end, closing the window open then; none loads the next level at once.
        Gearbox::UserInterfaceManager::WindowData* winWindow = nullptr;
        /// Seconds of game time between the end and the completion.
        float delay = 2.0f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Whether the level is still going: some object stands, and launches remain or a launched ball is
    /// still on its way.
    static bool IsGoing(bool anyObjectStanding, bool hasAttempts, bool anyBallAlive);
    bool IsGoing() const;
    bool IsCompleted() const { return _completed; }

protected:
    void Inject(engine::Context& context) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnBallCreated(BallEntity& ball);
    engine::Routine WatchForEnd();

    Config _config;
    Gearbox::UserInterfaceManager::IWindowsManager* _windowsManager = nullptr;
    const LevelsContainer* _levels = nullptr;
    engine::Ref<BonusLevelManager> _bonusLevelManager;
    std::vector<engine::Ref<BallEntity>> _balls;
    std::vector<engine::Ref<DestructibleObject>> _objects;
    bool _completed = false;
};
