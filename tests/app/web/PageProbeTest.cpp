// The probe the browser tests read: a new player's first level described as a finger finds it. Its points
// are used as they are, pressed through the same pointer path a touch takes, so a point in the wrong
// space (world instead of screen, y down instead of up) or on the wrong object buys or merges nothing.

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/web/PageProbe.h"
#include "engine/platform/Screen.h"
#include "game/save/TutorialType.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/scenes/GameScenesTest.h"

namespace {

class PageProbeTest : public GameScenesTest {
protected:
    static nlohmann::json Probe() { return nlohmann::json::parse(PageProbe::Describe()); }
    static engine::Vec2 At(const nlohmann::json& point) {
        return {point.at("at").at(0), point.at("at").at(1)};
    }
    static bool OnScreen(const nlohmann::json& point) {
        const engine::Vec2 p = At(point);
        return p.x >= 0 && p.y >= 0 && p.x <= engine::Screen::width && p.y <= engine::Screen::height;
    }
};

TEST_F(PageProbeTest, ItsPointsPlayTheTutorialThroughThePointer) {
    BootIntoGame();
    nlohmann::json state = Probe();
    EXPECT_EQ(state.at("scene"), GameScenes::Game);
    EXPECT_EQ(state.at("levelIndex"), 0);
    EXPECT_EQ(state.at("screen"), nlohmann::json::array({engine::Screen::width, engine::Screen::height}));
    ASSERT_FALSE(state.at("buy").is_null());
    EXPECT_TRUE(OnScreen(state.at("buy"))) << state.at("buy");
    EXPECT_TRUE(state.at("next").is_null()) << "no window is open";
    EXPECT_EQ(state.at("tutorial"), static_cast<int>(TutorialType::Buy));
    EXPECT_FALSE(state.at("items").at(0).at("open")) << "the tutorial's shadow covers the first ball";
    ASSERT_TRUE(App().StepUntil([] { return Probe().at("buy").at("open").get<bool>(); }))
        << "the shadow's hole opens over Buy";
    EXPECT_TRUE(state.at("play").is_null()) << "the menu's button is not in the level";
    EXPECT_EQ(state.at("price"), state.at("coins")) << "a new player has one ball's price";
    for (const auto& cell : state.at("cells"))
        EXPECT_TRUE(OnScreen(cell)) << "the whole board shows " << cell;
    const std::size_t itemsBefore = state.at("items").size();
    ASSERT_EQ(itemsBefore, 1u);
    EXPECT_TRUE(state.at("cells").at(state.at("items").at(0).at("cell").get<std::size_t>()).at("occupied"));
    const int coinsBefore = state.at("coins");

    App().Tap(At(state.at("buy")));
    App().StepSeconds(1.0f);
    state = Probe();
    ASSERT_EQ(state.at("items").size(), itemsBefore + 1) << "the tap at the reported Buy bought a ball";
    EXPECT_LT(state.at("coins").get<int>(), coinsBefore);

    const nlohmann::json items = state.at("items");
    ASSERT_GE(items.size(), 2u);
    for (const auto& item : items)
        EXPECT_TRUE(OnScreen(item)) << item;
    ASSERT_EQ(items.at(0).at("level"), items.at(1).at("level")) << "the tutorial's two balls are equal";
    for (const auto& item : items)
        EXPECT_TRUE(item.at("open")) << "a hole over each ball to merge";
    Drag(At(items.at(0)), At(items.at(1)));
    state = Probe();
    ASSERT_EQ(state.at("items").size(), items.size() - 1) << "the drag between the reported balls merged";
    EXPECT_EQ(state.at("items").at(0).at("level"), items.at(0).at("level").get<int>() + 1);
    EXPECT_EQ(state.at("items").at(0).at("cell"), items.at(1).at("cell"));
    ASSERT_FALSE(state.at("start").is_null());
    EXPECT_TRUE(OnScreen(state.at("start")));
    EXPECT_EQ(state.at("tutorial"), static_cast<int>(TutorialType::Play));
}

// The browser loads the profile's folder before the game first reads it: a probe before the first scene
// must not read the profile (that would make a fresh one in place of the player's).
TEST_F(PageProbeTest, BeforeTheFirstSceneItTellsNothingAndLeavesTheProfileUnread) {
    EXPECT_EQ(Probe(), nlohmann::json({{"scene", nullptr}}));
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    BootIntoGame();
    EXPECT_EQ(Probe().at("scene"), GameScenes::Game);
}

} // namespace
