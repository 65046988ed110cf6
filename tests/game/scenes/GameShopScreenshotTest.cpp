// The game scene's shop drawn offscreen: the buy button at the bottom left in its own colour with the ball
// on sale in its picture, below the board and clear of it; then a merge to a new level dims the screen
// under the new-tier window, whose picture shows the new ball; on five screens that window fits with its
// button readable. A refused purchase greys the button, and its price still reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogues/BallsContainer.h"
#include "game/merge/Cell.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager3D.h"
#include "game/save/Currency.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/templates/ball/BallLook.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/support/PictureContrast.h"
#include "tests/support/SceneScreenshot.h"
#include "tests/support/ScreenFit.h"
#include "tests/support/TemplateStandIns.h"

using namespace engine;

namespace {

Color PixelAt(const Image& shot, Vec2 screen) {
    const Vec3 at{screen.x, screen.y, 0};
    return shot.At(testing_support::ImageX(at), testing_support::ImageY(shot, at));
}

float Distance(const Color& a, const Color& b) {
    return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b));
}

/// How close any pixel of a screen region comes to `colour`.
float NearestIn(const Image& shot, const Rect& region, const Color& colour) {
    float best = 10;
    for (float y = region.y; y < region.y + region.height; y += 1)
        for (float x = region.x; x < region.x + region.width; x += 1)
            best = std::min(best, Distance(PixelAt(shot, {x, y}), colour));
    return best;
}

/// The same over the middle third of a picture (a ball's lit side shows its colour; its number and shade
/// do not).
float NearestInMiddle(const Image& shot, const Rect& picture, const Color& colour) {
    return NearestIn(shot,
                     {picture.x + picture.width / 3, picture.y + picture.height / 3, picture.width / 3,
                      picture.height / 3},
                     colour);
}

} // namespace

TEST(GameShopScreenshot, TheBuyButtonShowsTheBallOnSaleAndANewLevelOpensItsWindow) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    testing_support::RegisterTemplateStandIns();
    RegisterGameScenes();
    merge_test::GivenTutorialCompleted();            // past the tutorial: nothing covers the scene
    merge_test::GivenBoardProfile({1, 1, -1, 0, 1}); // level 2 never held: its merge is new
    Currency::SetValue(CurrencyType::Coins, 2500);

    app.LoadScene(GameScenes::Game);
    app.StepSeconds(1.0f);
    auto* board = SceneManager::GetActiveScene().GetContext().TryResolve<MergeManager3D>();
    ASSERT_NE(board, nullptr);
    const auto& shop = AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetShop();
    const auto& look = AssetDatabase::Get<BallLook>(BallLook::kAssetName);
    const int onSale = AssetDatabase::Get<BallsContainer>("BallsContainer").GetLevelForBuy();
    const Image shot = testing_support::ReadFrame("game_shop.png");
    ASSERT_FALSE(shot.Empty());

    const Rect button = app.FindObject("Buy Button")->GetComponent<ui::RectTransform>()->WorldRect();
    EXPECT_LT(button.Center().x, static_cast<float>(shot.width) * 0.5f) << "at the left";
    EXPECT_LT(button.Center().y, static_cast<float>(shot.height) * 0.25f) << "at the bottom";
    for (Cell* cell : board->Cells()) {
        const Vec3 c = Camera::Main()->WorldToScreenPoint(cell->GetTransform().Position());
        EXPECT_FALSE(button.Contains({c.x, c.y})) << "the button covers no cell";
    }
    // Between the picture and the texts, on the button's own colour; the picture shows the ball on sale.
    const Rect icon = app.FindObject("Ball Icon")->GetComponent<ui::RectTransform>()->WorldRect();
    EXPECT_LT(
        Distance(PixelAt(shot, {icon.Max().x + 3, button.y + button.height * 0.5f}), shop.buyButton.color),
        0.1f)
        << "a button that can buy is not greyed";
    EXPECT_LT(NearestInMiddle(shot, icon, look.Levels().at(static_cast<std::size_t>(onSale)).color), 0.1f)
        << "the ball on sale in the picture";

    // Two level-1 balls merged: level 2, shown 3, is new.
    const Color cornerBefore = PixelAt(shot, {4, static_cast<float>(shot.height) * 0.5f});
    auto screenOf = [&](int cell) {
        const Vec3 s =
            Camera::Main()->WorldToScreenPoint(board->Cells()[cell]->Item()->GetTransform().Position());
        return Vec2(s.x, s.y);
    };
    app.Drag(screenOf(0), screenOf(1), 12);
    app.StepSeconds(1.0f);
    const Image window = testing_support::ReadFrame("new_tier_window.png");
    ASSERT_FALSE(window.Empty());
    const Color cornerAfter = PixelAt(window, {4, static_cast<float>(window.height) * 0.5f});
    EXPECT_LT(cornerAfter.r + cornerAfter.g + cornerAfter.b,
              (cornerBefore.r + cornerBefore.g + cornerBefore.b) * 0.7f)
        << "the screen around the card is dimmed";
    auto inWindow = [&](const char* path) {
        return app.FindObject("NewTierItemWindow")
            ->GetTransform()
            .Find(path)
            ->GetObject()
            .GetComponent<ui::RectTransform>()
            ->WorldRect();
    };
    const Rect picture = inWindow("Frame/Card/Picture");
    EXPECT_LT(NearestInMiddle(window, picture, look.Levels().at(2).color), 0.1f)
        << "the new ball in the window's picture";

    // Closed, then a ball dropped on the bucket: its "+amount" rises over the bucket in the coins' colour.
    app.Tap(inWindow("Frame/Card/Close Button").Center());
    app.StepSeconds(0.5f);
    const Vec3 bucket =
        Camera::Main()->WorldToScreenPoint(app.FindObject("Sell Area")->GetTransform().Position());
    app.PointerDown(screenOf(4));
    app.StepSeconds(0.3f);
    app.PointerMove({bucket.x, bucket.y});
    app.Step(3);
    app.PointerUp({bucket.x, bucket.y});
    app.StepSeconds(0.25f);
    ASSERT_EQ(board->Cells()[4]->Item(), nullptr) << "sold";
    const Image sale = testing_support::ReadFrame("sell_coins.png");
    ASSERT_FALSE(sale.Empty());
    const Vec3 spawn = Camera::Main()->WorldToScreenPoint(
        app.FindObject("Sell Area")->GetTransform().Find("Coins Spawn Point")->Position());
    const float reach = shop.sellArea.coinsFontSize;
    const Rect around{spawn.x - reach, spawn.y - reach * 0.5f, reach * 2.0f, reach * 2.5f};
    EXPECT_LT(NearestIn(sale, around, shop.sellArea.coinsColor), 0.15f) << "the coin text over the bucket";
}

TEST(GameShopScreenshot, TheNewTierWindowFitsEveryScreen) {
    testing_support::ForEachScreen(true, [](testing_support::TestApp& app, testing_support::ScreenSize s) {
        merge_test::GivenTutorialCompleted();
        merge_test::GivenBoardProfile({1, 1});
        app.LoadScene(GameScenes::Game);
        app.StepSeconds(1.0f);
        auto* board = SceneManager::GetActiveScene().GetContext().TryResolve<MergeManager3D>();
        ASSERT_NE(board, nullptr);
        auto screenOf = [&](int cell) {
            const Vec3 p =
                Camera::Main()->WorldToScreenPoint(board->Cells()[cell]->Item()->GetTransform().Position());
            return Vec2(p.x, p.y);
        };
        app.Drag(screenOf(0), screenOf(1), 12);
        app.StepSeconds(1.5f);
        const Image shot = testing_support::ReadFrame(testing_support::Named("new_tier_window", s));
        ASSERT_FALSE(shot.Empty());
        const auto& look =
            AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetShop().newTierWindow;
        testing_support::ExpectWindowFits(app, shot, "NewTierItemWindow", "Close Button", look.buttonColor,
                                          s);
    });
}

// Without the coins for a ball the button greys; the price's glyphs, in the refused colour, stand out from
// what is around them by at least 3:1.
TEST(GameShopScreenshot, TheRefusedPriceReadsOnTheGreyedButton) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.OpenForGame(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    merge_test::GivenTutorialCompleted();
    merge_test::GivenBoardProfile({0});
    Currency::SetValue(CurrencyType::Coins, 0);
    app.LoadScene(GameScenes::Game);
    app.StepSeconds(1.0f);
    const Image shot = testing_support::ReadFrame("game_shop_refused.png");
    ASSERT_FALSE(shot.Empty());

    const auto& shop = AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetShop();
    const Color refused = shop.buyButton.cannotBuyColor;
    const Rect price = app.FindObject("Price")->GetComponent<ui::RectTransform>()->WorldRect();
    const auto contrast = testing_support::MeasureTextContrast(
        shot, static_cast<int>(price.x), shot.height - 1 - static_cast<int>(price.y + price.height),
        static_cast<int>(price.x + price.width), shot.height - 1 - static_cast<int>(price.y),
        [refused](const Color& c) { return Distance(c, refused) < 0.12f; });
    EXPECT_GT(contrast.textPixels, 30) << "the price shows";
    EXPECT_GE(contrast.ratio, 3.0f);
}
