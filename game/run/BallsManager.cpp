/*
 * Carries the merge board's balls over to the track. Once the merge manager reports itself ready,
 * the track's lines are shifted under the cells; StartGame later reads those cells, spawns a ball
 * for each, raises onSpawned and only then switches the board off. Spawned balls are kept in
 * `_balls`, which shrinks through each ball's onDestructed event. `_inited` separates the time
 * before launch from the time after, both for StartGame and for OnBallsSpawned.
 */
#include "game/run/BallsManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/merge/Cell.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager.h"
#include "game/run/BallBouncer.h"
#include "game/run/BallEntity.h"
#include "game/run/BallGroundChecker.h"
#include "game/run/BallsFabric.h"
#include "game/run/CameraController.h"
#include "game/save/AnalyticsEventSender.h"
#include "game/save/GameSaver.h"

void BallsManager::Inject(engine::Context& context) {
    _mergeManager = context.TryResolve<MergeManager>();
    _cameraController = context.TryResolve<CameraController>();
    _ballsFabric = context.TryResolve<BallsFabric>();
}

void BallsManager::Start() {
    if (_mergeManager) _mergeManager->OnInited(*this, [this] { LineUp(); });
}

void BallsManager::LineUp() {
    const auto cells = _mergeManager->Cells();
    if (cells.size() < _config.lines.size())
        engine::Log::Error("BallsManager: " + std::to_string(_config.lines.size()) + " lines but only " +
                           std::to_string(cells.size()) +
                           " board cells; the lines past them stay where they are");
    for (std::size_t i = 0; i < _config.lines.size() && i < cells.size(); ++i) {
        engine::Transform* line = _config.lines[i].Get();
        if (!line) continue;
        engine::Vec3 p = line->Position();
        p.x = cells[i]->GetTransform().Position().x;
        line->SetPosition(p);
    }
}

void BallsManager::StartGame() {
    // A second start would launch a second set of balls and a second end of the level.
    if (_inited) return;
    // Checked before `_inited` is set, so a failed start sends no analytics event and a later call
    // can try again.
    if (!_mergeManager || !_ballsFabric) {
        engine::Log::Error("BallsManager: the scene binds no board or no balls fabric; the run can't start");
        return;
    }
    AnalyticsEventSender::SendLevelStarted(GameSaver::Save().LevelProgress.Index + 1);
    for (Cell* cell : _mergeManager->OccupiedWithBallAndActiveCells())
        Spawn(cell->GetTransform().Position(), cell->Item()->Info().Level);
    // Set before the event is raised: a listener that calls OnBallsSpawned from inside it gets its
    // callback at once instead of waiting for another raise.
    _inited = true;
    onSpawned.Invoke();
    _mergeManager->GetObject().SetActive(false);
    if (_cameraController) _cameraController->SetCamera(false);
}

void BallsManager::Spawn(const engine::Vec3& position, int level) {
    BallEntity* ball = _ballsFabric->CreateBallWithDestructibleObjects(position, level);
    // A ball that could not be created is skipped; the others still launch and onSpawned is still
    // raised.
    if (!ball) return;
    PutOnTrack(*ball);
    if (auto* bouncer = ball->GetObject().GetComponentInChildren<BallBouncer>(true))
        bouncer->SetCanBounce(GameSaver::Save().BallsCanBounce);
    ball->onDestructed.Subscribe(this, &BallsManager::OnBallDestructed);
    _balls.emplace_back(ball);
}

void BallsManager::PutOnTrack(BallEntity& ball) {
    // The board hangs above the track: a ball left where its cell was would fall for half a second in
    // place before it starts rolling.
    const auto* checker = ball.GetObject().GetComponentInChildren<BallGroundChecker>(true);
    const auto* bouncer = ball.GetObject().GetComponentInChildren<BallBouncer>(true);
    if (!checker || !bouncer) return;
    engine::Transform& t = ball.GetTransform();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast({t.Position(), {0, -1, 0}}, hit, engine::Physics::kInfinity,
                                  checker->GetConfig().ground, engine::QueryTriggerInteraction::Ignore))
        return;
    // Adding the radius puts the centre above the hit point: ground at y 2 and radius 0.5 give y
    // 2.5. When the ray finds no ground, the ball stays at its cell's height.
    t.SetPosition({t.Position().x, hit.point.y + bouncer->ModelRadius(), t.Position().z});
}

void BallsManager::OnBallDestructed(BallEntity& ball) {
    // Also sweeps out references that have become empty.
    std::erase_if(_balls, [&ball](const engine::Ref<BallEntity>& b) { return !b || b.Get() == &ball; });
}

void BallsManager::OnBallsSpawned(const engine::Object& owner, std::function<void()> callback) {
    if (_inited) {
        callback();
        return;
    }
    // Once: a callback that ran is not called again by a later raise.
    auto token = std::make_shared<engine::EventToken>(0);
    *token = onSpawned.Subscribe(owner, [this, token, callback = std::move(callback)] {
        // The token exists only after Subscribe returns, so the lambda shares a holder filled in
        // afterwards; a plain copy would still be 0.
        onSpawned.Unsubscribe(*token);
        callback();
    });
}

// Builds a new vector, so balls breaking while a caller walks it do not disturb the loop.
std::vector<BallEntity*> BallsManager::Balls() const {
    std::vector<BallEntity*> out;
    for (const auto& ball : _balls)
        if (ball && !ball->IsDead()) out.push_back(ball.Get());
    return out;
}
