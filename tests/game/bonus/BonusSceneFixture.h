#pragma once
// The real bonus scene loaded headless over a given board, and the pointer moves a player makes in it: a
// press on the start line at a sideways position, slides along it, releases. Positions on the screen are
// where the launch point's line projects through the scene's camera.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FindObjects.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/bonus/BallsCountViewOnBonusLevel.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/run/BallEntity.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/bonus/BonusSceneConfig.h"
#include "tests/game/scenes/GameScenesTest.h"

namespace bonus_test {

class BonusSceneTest : public GameScenesTest {
protected:
    /// The saved board, one entry per cell.
    static void GivenBoard(const std::vector<ItemData>& items) {
        auto& save = GameSaver::Save();
        save.InventoryItems.assign(items.begin(), items.end());
        GameSaver::SaveChanged();
    }

    void LoadBonus() {
        App().LoadScene(GameScenes::Bonus);
        App().Step(2);
        manager = engine::SceneManager::GetActiveScene().GetContext().TryResolve<BonusLevelManager>();
        ASSERT_NE(manager, nullptr) << "the bonus scene binds its BonusLevelManager";
        ASSERT_TRUE(manager->IsInited());
        manager->onBallCreated.SubscribeUnowned([this](BallEntity& ball) { launched.emplace_back(ball); });
    }

    static const BonusSceneConfig& Config() {
        return engine::AssetDatabase::Get<BonusSceneConfig>(BonusSceneConfig::kAssetName);
    }
    /// The screen point over the drag surface on the start line, `x` along it.
    static engine::Vec2 OnStartLine(float x) {
        const auto& launch = Config().GetLaunch();
        return ScreenOf({x, launch.dragSurfaceCenter.y, launch.spawnPoint.z});
    }
    static float ClampedX(float x) {
        const auto& launch = Config().GetLaunch();
        return std::clamp(x, launch.spawnPoint.x + launch.minMaxX.x, launch.spawnPoint.x + launch.minMaxX.y);
    }

    void Press(engine::Vec2 at) {
        App().PointerDown(at);
        App().Step();
    }
    /// Moves the pressed pointer to `to` over a few frames.
    void SlideTo(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
        for (int i = 1; i <= steps; ++i) {
            App().PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            App().Step();
        }
    }
    void Release(engine::Vec2 at) {
        App().PointerUp(at);
        App().Step();
    }
    /// Press at `fromX` on the start line, slide to `toX`, release: one launch.
    void Launch(float fromX, float toX) {
        Press(OnStartLine(fromX));
        SlideTo(OnStartLine(fromX), OnStartLine(toX));
        Release(OnStartLine(toX));
    }

    std::string Counter() const {
        auto* view = engine::FindObjectOfType<BallsCountViewOnBonusLevel>();
        return view && view->GetText() ? view->GetText()->PlainText() : "<no counter>";
    }

    BonusLevelManager* manager = nullptr;
    std::vector<engine::Ref<BallEntity>> launched;
};

} // namespace bonus_test
