#include "game/run/Chest.h"

#include <algorithm>
#include <string>

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/physics/Collision.h"
#include "game/catalogues/BallsContainer.h"
#include "game/catalogues/CatalogueFormula.h"
#include "game/merge/MergeManager.h"
#include "game/run/BallEntity.h"
#include "game/run/BallsDestroyer.h"
#include "game/save/GameSaver.h"
#include "game/services/sounds/SoundsManager.h"

void Chest::Inject(engine::Context& context) {
    _container = context.TryResolve<BallsContainer>();
    _mergeManager = context.TryResolve<MergeManager>();
    _soundsManager = context.TryResolve<SoundsManager>();
}

void Chest::SetZPosition(float z) {
    engine::Vec3 p = GetTransform().Position();
    p.z = z;
    GetTransform().SetPosition(p);
}

void Chest::OnCollisionEnter(const engine::Collision& collision) {
    engine::SceneObject* other = collision.otherObject.Get();
    if (!other) return;
    if (auto* ball = other->GetComponent<BallEntity>()) Open(*ball);
}

int Chest::RewardLevel(int levelNumber) const {
    std::vector<const FormulaAndWeight*> lots;
    // Each entry is listed once per unit of weight, so weights 1 and 3 make four lots and the
    // second entry wins three draws in four. A weight of zero or less adds no lot. The pointers
    // refer into _config.formulas, which must not change during the draw.
    for (const auto& entry : _config.formulas)
        for (int i = 0; i < entry.Weight; ++i)
            lots.push_back(&entry);
    if (lots.empty()) {
        engine::Log::Error("Chest '" + GetObject().Name() + "' has no reward with a positive weight");
        return 0;
    }
    const FormulaAndWeight& lot =
        *lots[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lots.size())))];
    int level = 0;
    if (!CatalogueFormula::TryCalculate(lot.Formula, level, levelNumber))
        engine::Log::Error("Can't parse the chest reward formula \"" + lot.Formula.Text() + "\"");
    level = std::max(level, 0);
    // A level past the catalogue would name no ball the board can show or merge: the last level instead.
    if (_container && _container->BallsCount() > 0) level = std::min(level, _container->BallsCount() - 1);
    return level;
}

void Chest::Open(BallEntity& ball) {
    auto* health = ball.HealthComponent();
    if (_rewardGiven) {
        if (health) health->ApplyDamage(BallsDestroyer::kKillDamage);
        return;
    }
    _rewardGiven = true;
    if (SoundsManager* sounds = _soundsManager.Get()) sounds->PlayOneShot(SoundPlace::ChestOpen);
    onOpened.Invoke();
    if (health) health->ApplyDamage(BallsDestroyer::kKillDamage);
    _ballLevel = RewardLevel(GameSaver::Save().LevelProgress.LevelNumber());
    // The reward is the player's at once, like the coins of broken bottles: it is in the saved profile
    // before the level's outcome, so a player who quits before the end keeps it (the level stays to be
    // won). A full board keeps it pending until a cell frees up: it is shown as won below.
    if (_mergeManager) _mergeManager->AddRewardBall(_ballLevel);
    if (auto* tween = _config.capTween.Get()) {
        _capToken = tween->onComplete.Subscribe(*this, [this] { ShowRewardBall(); });
        tween->Execute(true);
    } else {
        ShowRewardBall();
    }
}

void Chest::ShowRewardBall() {
    if (_config.capTween) _config.capTween->onComplete.Unsubscribe(_capToken);
    _capToken = 0;
    engine::Transform* parent = _config.ballParent.Get();
    if (parent && _container) {
        const BallConfig& config = _container->GetConfig(_ballLevel);
        if (const engine::Prefab* model = config.VisualTemplate().Get()) {
            engine::SceneObject& shown = engine::Instantiator::Instantiate(*model, parent);
            shown.GetTransform().SetLocalPosition({0, 0, 0});
            shown.GetTransform().SetLocalScale(engine::Vec3(config.VisualScale()));
        }
        parent->GetObject().SetActive(true);
    }
    if (auto* rise = _config.riseTween.Get()) rise->Execute(true);
    onBallCollected.Invoke(_ballLevel);
}
