// The coins of broken bottles rise as "+N" over the track: the rewards of one lane in one moment add up
// into one text, other lanes and later moments get their own, and the text reads on the pale track.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Gearbox/UserInterfaceManager/TextEffect.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FindObjects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/run/DestructibleObject.h"
#include "game/run/DestructibleObjectsGenerator.h"
#include "game/run/DestructionReward.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/game/GameSceneLines.h"
#include "game/scenes/templates/floatingtext/FloatingTextLook.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/game/scenes/GameScenesTest.h"
#include "tests/support/PictureContrast.h"
#include "tests/support/SceneScreenshot.h"

using engine::Vec3;
using Gearbox::UserInterfaceManager::TextEffect;

namespace {

bool LinesStand() {
    auto* root = engine::FindObjectByName(GameSceneLines::kRootName);
    return root && root->GetComponent<DestructibleObjectsGenerator>()->SpawningLines() == 0;
}

/// The standing bottles that pay coins, by lane (their X), nearest the board first.
std::map<int, std::vector<DestructibleObject*>> BottlesByLane() {
    std::map<int, std::vector<DestructibleObject*>> out;
    for (auto* o : engine::FindObjectsOfType<DestructibleObject>())
        if (o->GetObject().GetComponentInChildren<DestructionReward>() && !o->IsDestructed())
            out[static_cast<int>(std::lround(o->GetTransform().Position().x * 100))].push_back(o);
    for (auto& [lane, bottles] : out)
        std::sort(bottles.begin(), bottles.end(), [](auto* a, auto* b) {
            return a->GetTransform().Position().z < b->GetTransform().Position().z;
        });
    return out;
}

void Break(DestructibleObject& bottle) {
    const auto& catalogue =
        engine::AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig");
    float back = 0;
    ASSERT_TRUE(bottle.TryDestruct(bottle.GetTransform().Position(), 1, 10,
                                   catalogue.GetHealth(bottle.Level()) * 2, back));
}

int RewardOf(const DestructibleObject& bottle) {
    return engine::AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig")
        .GetReward(bottle.Level());
}

/// The labels of the coin texts on show, sorted.
std::vector<std::string> ShownCoins() {
    std::vector<std::string> out;
    for (auto* effect : engine::FindObjectsOfType<TextEffect>())
        if (auto* text = effect->GetConfig().text.Get(); text && text->GetText().size() > 1)
            out.push_back(text->GetText());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Plus(int n) {
    return "+" + std::to_string(n);
}

using GameCoinsTextTest = GameScenesTest;

} // namespace

TEST_F(GameCoinsTextTest, TheCoinsOfOneLaneInOneMomentAddUpIntoOneText) {
    App().LoadScene(GameScenes::Game);
    App().Step();
    ASSERT_TRUE(App().StepUntil(LinesStand, 2.0f));
    auto lanes = BottlesByLane();
    ASSERT_GE(lanes.size(), 2u);
    auto& first = lanes.begin()->second;
    auto& second = std::next(lanes.begin())->second;
    ASSERT_GE(first.size(), 3u);
    ASSERT_GE(second.size(), 1u);

    // A ball through two bottles of a lane, another lane's bottle a frame later.
    Break(*first[0]);
    App().Step();
    Break(*first[1]);
    Break(*second[0]);
    App().Step();
    std::vector<std::string> expected{Plus(RewardOf(*first[0]) + RewardOf(*first[1])),
                                      Plus(RewardOf(*second[0]))};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ShownCoins(), expected);

    // Later, the same lane starts a text of its own while the first still rises.
    App().StepSeconds(0.5f);
    Break(*first[2]);
    App().Step();
    expected.push_back(Plus(RewardOf(*first[2])));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ShownCoins(), expected);
}

// The yellow "+N" over the pale track, as the player sees it rise: its glyphs stand out by at least 3:1.
TEST(GameCoinsTextScreenshot, TheCoinsTextReadsOverThePaleTrack) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.OpenForGame(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    merge_test::GivenTutorialCompleted();
    app.LoadScene(GameScenes::Game);
    app.Step();
    ASSERT_TRUE(app.StepUntil(LinesStand, 2.0f));
    engine::Camera& camera = *engine::Camera::Main();
    // A bottle that shows above the board in the merge camera's view.
    DestructibleObject* shown = nullptr;
    for (auto& [lane, bottles] : BottlesByLane())
        for (auto* bottle : bottles)
            if (!shown && camera.WorldToScreenPoint(bottle->GetTransform().Position()).y >
                              static_cast<float>(camera.PixelHeight()) * 0.45f)
                shown = bottle;
    ASSERT_NE(shown, nullptr);
    Break(*shown);
    app.StepSeconds(0.25f);
    const engine::Image shot = testing_support::ReadFrame("game_coins_text.png");
    ASSERT_FALSE(shot.Empty());

    engine::ui::Text* label = nullptr;
    for (auto* effect : engine::FindObjectsOfType<TextEffect>())
        if (auto* text = effect->GetConfig().text.Get(); text && text->GetText() == Plus(RewardOf(*shown)))
            label = text;
    ASSERT_NE(label, nullptr);
    const engine::Rect box = label->GetComponent<engine::ui::RectTransform>()->WorldRect();
    const engine::Color yellow =
        engine::AssetDatabase::Get<FloatingTextLook>(FloatingTextLook::kAssetName).CoinsColor();
    const auto contrast = testing_support::MeasureTextContrast(
        shot, static_cast<int>(box.x), shot.height - 1 - static_cast<int>(box.y + box.height),
        static_cast<int>(box.x + box.width), shot.height - 1 - static_cast<int>(box.y),
        [&](const engine::Color& c) {
            return std::abs(c.r - yellow.r) + std::abs(c.g - yellow.g) + std::abs(c.b - yellow.b) < 0.25f;
        });
    EXPECT_GT(contrast.textPixels, 30) << "the text shows";
    EXPECT_GE(contrast.ratio, 3.0f);
}
