/*
 * Turns the player's pointer input into ball launches. Start picks the ball level from the
 * profile, subscribes to the shared input events and puts the idle ball on the start line. A press
 * swaps that ball for a ghost, slides move the ghost and its aiming line, and the release removes
 * both and has BallsFabric build the real ball at the last valid position. A set _ballModel is
 * what marks an aim in progress: slides and releases do nothing without it, and a new press does
 * nothing with it.
 */
#include "game/bonus/BonusLevelManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/rx/Observable.h"
#include "game/bonus/InputHandler.h"
#include "game/catalogues/BallsContainer.h"
#include "game/run/BallBouncer.h"
#include "game/run/BallEntity.h"
#include "game/run/BallsFabric.h"
#include "game/save/AnalyticsEventSender.h"
#include "game/save/GameSaver.h"

namespace {

// A template is a builder, so its root's scale is known only once built: built inactive and dropped at
// once, it never takes part in the scene.
engine::Vec3 RootScaleOf(const engine::Prefab& prefab) {
    engine::SceneObject& probe = engine::Instantiator::InstantiateInactive(prefab);
    const engine::Vec3 scale = probe.GetTransform().LocalScale();
    engine::SceneObject::Destroy(&probe);
    return scale;
}

// Seconds after a launch before the next ball waits on the start line.
constexpr float kIdleReturnSeconds = 0.8f;

} // namespace

// Either pointer may stay null. Start logs that, and the input handlers test the pointers again
// before using them.
void BonusLevelManager::Inject(engine::Context& context) {
    _container = context.TryResolve<BallsContainer>();
    _ballsFabric = context.TryResolve<BallsFabric>();
}

void BonusLevelManager::Start() {
    // The saved index counts from zero, so index 0 is reported as level 1.
    AnalyticsEventSender::SendLevelStarted(GameSaver::Save().LevelProgress.Index + 1);
    InputHandler::onDown.Subscribe(this, &BonusLevelManager::OnDown);
    InputHandler::onUp.Subscribe(this, &BonusLevelManager::OnUp);
    InputHandler::onDrag.Subscribe(this, &BonusLevelManager::OnDrag);
    _camera = engine::Camera::Main();
    ShowLine(false);
    _ballLevelForSpawn = GameSaver::Save().BestBallLevel();
    // A damaged profile may hold a level the catalogue does not have: the best ball there is stands in.
    if (_container && _container->BallsCount() > 0 && _ballLevelForSpawn >= _container->BallsCount()) {
        engine::Log::Error("BonusLevelManager: the board holds a ball of level " +
                           std::to_string(_ballLevelForSpawn + 1) + ", past the catalogue's " +
                           std::to_string(_container->BallsCount()) + "; the last level is launched");
        // With 10 levels, a saved level 12 is logged as 13 past 10, in the player's numbering, and
        // launched as 9.
        _ballLevelForSpawn = _container->BallsCount() - 1;
    }
    if (!_container)
        engine::Log::Error("BonusLevelManager: no ball catalogue is bound; nothing can be launched");
    if (!_ballsFabric)
        engine::Log::Error("BonusLevelManager: no BallsFabric is bound; nothing can be launched");
    // Set before the event is raised, so a listener that calls OnInited from inside its callback
    // runs at once instead of subscribing to an event already under way. The idle ball is also
    // shown first, so listeners find it in place.
    _inited = true;
    ShowIdle(true);
    onInited.Invoke();
}

// The input events are static and outlast this component, so every subscription made in Start has
// to be taken back here.
void BonusLevelManager::OnDestroy() {
    InputHandler::onDown.Unsubscribe(this, &BonusLevelManager::OnDown);
    InputHandler::onUp.Unsubscribe(this, &BonusLevelManager::OnUp);
    InputHandler::onDrag.Unsubscribe(this, &BonusLevelManager::OnDrag);
}

void BonusLevelManager::OnInited(const engine::Object& owner, std::function<void()> action) {
    if (_inited) {
        action();
        return;
    }
    onInited.Subscribe(owner, std::move(action));
}

// Needs a spawnPoint, which it reads without a test; TryGetPosition checks for one before calling.
float BonusLevelManager::GetClampPositionX(float offset) const {
    return _config.spawnPoint->Position().x + offset;
}

std::optional<engine::Vec3> BonusLevelManager::TryGetPosition(engine::Vec2 screenPosition) const {
    const engine::Camera* camera = _camera.Get();
    if (!camera || !_config.spawnPoint) return std::nullopt;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition), hit, kPointerRayLength,
                                  _config.dragMask))
        return std::nullopt;
    engine::Vec3 position = _config.spawnPoint->Position();
    // Only the sideways part of the hit is used; height and Z stay those of the launch point. With
    // the launch point at X 2 and a range of -3 to 3, a hit at 7.4 gives 5. The range must be in
    // order, since std::clamp needs its lower bound not to exceed the upper.
    position.x =
        std::clamp(hit.point.x, GetClampPositionX(_config.minMaxX.x), GetClampPositionX(_config.minMaxX.y));
    return position;
}

void BonusLevelManager::OnDown(engine::Vec2 screenPosition) {
    if (!HasAttempts() || _ballModel || !_container) return;
    const std::optional<engine::Vec3> position = TryGetPosition(screenPosition);
    if (!position) return;
    _lastPosition = *position;
    // Built before the idle ball is removed, so a press that yields no ghost leaves the waiting
    // ball where it is.
    engine::SceneObject* ghost = MakeModel(_lastPosition);
    if (!ghost) return;
    // A press may come before the previous launch's timer has run out; left running, it would put
    // an idle ball on the start line in the middle of the aim.
    _idleReturn.Dispose();
    ShowIdle(false);
    _ballModel = *ghost;
    ShowLine(true);
    UpdateLinePositions();
}

void BonusLevelManager::OnDrag(engine::Vec2 screenPosition) {
    if (!_ballModel) return;
    const std::optional<engine::Vec3> position = TryGetPosition(screenPosition);
    // Off the drag surface the ghost stays at its last valid position, and a release there
    // launches from that position.
    if (!position) return;
    _lastPosition = *position;
    _ballModel->GetTransform().SetPosition(_lastPosition);
    UpdateLinePositions();
}

void BonusLevelManager::OnUp(engine::Vec2) {
    if (!_ballModel) return;
    ShowLine(false);
    engine::SceneObject::Destroy(_ballModel.Get());
    // Ends the aim: from here OnDown accepts a new press, and a further slide or release is
    // ignored.
    _ballModel = {};
    BallEntity* ball = _ballsFabric ? _ballsFabric->CreateBall(_lastPosition, _ballLevelForSpawn) : nullptr;
    // A launch that built no ball still counts, so a broken template cannot leave the level waiting for
    // launches that never come.
    ++_attempts;
    // Back once the launched ball has rolled clear of the start line.
    _idleReturn.Dispose();
    // ShowIdle checks the launches left when the timer fires. With 5 attempts, the fifth release
    // has raised the count to 5, so no ball comes back. The timer is set before the null test
    // below, so a failed launch also gets its idle ball back.
    _idleReturn = engine::rx::Timer(*this, kIdleReturnSeconds, [this] { ShowIdle(true); });
    if (!ball) return;
    // Done before the event, so listeners receive the ball with bouncing already switched off.
    if (auto* bouncer = ball->GetComponent<BallBouncer>()) bouncer->SetCanBounce(false);
    onBallCreated.Invoke(*ball);
}

// Serves both the ghost and the idle ball. The object stays in the scene until the caller destroys
// it, as OnUp does for the ghost and ShowIdle for the idle ball.
engine::SceneObject* BonusLevelManager::MakeModel(const engine::Vec3& position) const {
    if (!_container) return nullptr;
    // An empty catalogue gives a default entry without a visual template, so that case ends in the
    // error below as well.
    const BallConfig& ball = _container->GetConfig(_ballLevelForSpawn);
    const engine::PrefabRef& model = ball.VisualTemplate();
    if (!model) {
        engine::Log::Error("BonusLevelManager: ball level " + std::to_string(_ballLevelForSpawn) +
                           " names no visual template; no ghost to aim with");
        return nullptr;
    }
    engine::SceneObject& ghost =
        engine::Instantiator::Instantiate(*model.Get(), position, engine::Quat(1, 0, 0, 0));
    // The size is taken from the root of the entity template, not from VisualScale. Without an
    // entity template the model keeps its own scale.
    if (const engine::PrefabRef& entity = ball.Template())
        ghost.GetTransform().SetLocalScale(RootScaleOf(*entity.Get()));
    return &ghost;
}

void BonusLevelManager::ShowIdle(bool shown) {
    // Hiding, running out of launches and having no launch point all end the same way, so a call
    // with true can also remove the ball.
    if (!shown || !HasAttempts() || !_config.spawnPoint) {
        if (engine::SceneObject* idle = _idleModel.Get()) engine::SceneObject::Destroy(idle);
        _idleModel = {};
        return;
    }
    // Repeated calls keep the ball already waiting instead of stacking a second one on it.
    if (_idleModel) return;
    if (engine::SceneObject* idle = MakeModel(_config.spawnPoint->Position())) _idleModel = *idle;
}

void BonusLevelManager::ShowLine(bool shown) {
    if (engine::LineRenderer* line = _config.line.Get()) line->SetEnabled(shown);
}

void BonusLevelManager::UpdateLinePositions() {
    engine::LineRenderer* line = _config.line.Get();
    if (!line || !_config.spawnPoint || _config.pointsCount <= 0) return;
    // If the line's end lies 50 units past the launch point and there are 50 points, the step is 1
    // and the vertices stand 0 to 49 units ahead of the ghost.
    const float step =
        (GetTransform().Position().z + _config.endLineOffset - _config.spawnPoint->Position().z) /
        static_cast<float>(_config.pointsCount);
    std::vector<engine::Vec3> points(static_cast<std::size_t>(_config.pointsCount));
    // Over a gap in the ground a vertex keeps the height of the one before it (the first, the ghost's), so
    // the line runs level across the gap instead of dropping to nowhere.
    float height = _lastPosition.y;
    for (int i = 0; i < _config.pointsCount; ++i) {
        // Starting 100 above the ghost and reaching 200 down, the ray finds ground from 100 above
        // to 100 below the ghost's height.
        const engine::Vec3 from =
            _lastPosition + engine::Vec3(0, kGroundRayLift, step * static_cast<float>(i));
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(engine::Ray(from, {0, -1, 0}), hit, kGroundRayLength,
                                     _config.groundMask))
            height = hit.point.y + _config.yOffset;
        points[static_cast<std::size_t>(i)] = {from.x, height, from.z};
    }
    line->SetPositions(std::move(points));
}
