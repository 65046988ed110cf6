#pragma once
// The bonus level's first lesson, shown until the player's first launch there (a saved tutorial step): a
// hand presses the ball waiting at the launch point, slides it sideways to aim and lets go, over and over,
// beside a short hint. The first launch ends it for good; a player who has launched once never sees it again.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine
class BallEntity;
class BonusLevelManager;
class HandPointer;

class BonusAimHint : public engine::Component {
public:
    struct Config {
        engine::Ref<BonusLevelManager> launcher{};
        engine::Ref<HandPointer> hand{};
        /// The hint's text (its object is shown and hidden with the hand).
        engine::Ref<engine::SceneObject> hint{};
        /// How far sideways the hand aims, as a share of the launcher's range to the right.
        float reach = 0.6f;
        /// Seconds of one mime: press, slide, hold, let go and rest.
        float press = 0.35f;
        float slide = 0.8f;
        float hold = 0.25f;
        float rest = 0.6f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    bool IsShowing() const { return _showing; }

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnLaunched(BallEntity& ball);
    void Show(bool show);

    Config _config;
    bool _showing = false;
    float _time = 0;
};
