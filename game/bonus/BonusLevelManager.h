#pragma once
// The bonus level's launcher: a fixed number of launches of one ball, the best ball level on the player's
// board (level 0 when the board holds none). While a launch is left and nothing is aimed, an idle ball
// waits on the start line at the launch point, so the player sees what to drag. A press on the drag surface
// swaps it for a ghost ball on the start line, sliding follows the finger sideways within a range around the
// launch point while an aiming line traces the ground ahead, and the release launches a rolling ball from the
// last valid aiming position.

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/rx/Disposable.h"

namespace engine {
class Camera;
class LineRenderer;
class Transform;
} // namespace engine
class BallEntity;
class BallsContainer;
class BallsFabric;

class BonusLevelManager : public engine::Component {
public:
    engine::Event<> onInited;
    engine::Event<BallEntity&> onBallCreated;

    struct Config {
        /// Layers the aiming line is laid on.
        engine::LayerMask groundMask{};
        /// The aiming line, shown only while aiming.
        engine::Ref<engine::LineRenderer> line{};
        int pointsCount = 50;
        /// Where the aiming line ends along +Z, from this component's own position.
        float endLineOffset = -10.0f;
        /// Height of the aiming line over the ground.
        float yOffset = 0.5f;
        /// Layers of the drag surface the pointer ray must meet.
        engine::LayerMask dragMask{};
        /// Its height and Z are the balls' start height and start line, its X the middle of the range.
        engine::Ref<engine::Transform> spawnPoint{};
        /// Sideways range (min, max) around the launch point's X.
        engine::Vec2 minMaxX{-3, 3};
        int attemptsCount = 5;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Reach of the pointer ray, and the height and reach of the aiming line's downward rays.
    static constexpr float kPointerRayLength = 100.0f;
    static constexpr float kGroundRayLift = 100.0f;
    static constexpr float kGroundRayLength = 200.0f;

    int BallLevelForSpawn() const { return _ballLevelForSpawn; }
    int TotalAttempts() const { return _config.attemptsCount; }
    int AttemptsLeft() const { return _config.attemptsCount - _attempts; }
    bool HasAttempts() const { return _attempts < _config.attemptsCount; }
    bool IsInited() const { return _inited; }
    /// The ghost ball while aiming, else none.
    engine::SceneObject* Ghost() const { return _ballModel.Get(); }
    /// The ball waiting at the launch point while a launch is left and none is aimed, else none.
    engine::SceneObject* IdleBall() const { return _idleModel.Get(); }
    /// The last valid aiming position (where the next release launches from).
    const engine::Vec3& LastPosition() const { return _lastPosition; }

    /// Runs `action` now when set-up is done, else once it is (owned by `owner`).
    void OnInited(const engine::Object& owner, std::function<void()> action);

    /// The aiming position under a screen point: the launch point moved sideways to where the pointer ray
    /// meets the drag surface, within the range; none off the surface.
    std::optional<engine::Vec3> TryGetPosition(engine::Vec2 screenPosition) const;
    float GetClampPositionX(float offset) const;

    void OnDown(engine::Vec2 screenPosition);
    void OnUp(engine::Vec2 screenPosition);
    void OnDrag(engine::Vec2 screenPosition);

protected:
    void Inject(engine::Context& context) override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateLinePositions();
    void ShowLine(bool shown);
    /// The launched level's look at `position`, scaled as the launched ball; none without a look.
    engine::SceneObject* MakeModel(const engine::Vec3& position) const;
    void ShowIdle(bool shown);

    Config _config;
    const BallsContainer* _container = nullptr;
    const BallsFabric* _ballsFabric = nullptr;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::SceneObject> _ballModel;
    engine::Ref<engine::SceneObject> _idleModel;
    engine::rx::Disposable _idleReturn;
    engine::Vec3 _lastPosition{0, 0, 0};
    int _attempts = 0;
    int _ballLevelForSpawn = 0;
    bool _inited = false;
};
