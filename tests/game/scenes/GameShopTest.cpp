// The shop of the real game scene, played through pointer presses at where its button, items and sell
// area show: buying (and what a full board or too few coins refuse), the purchase reaching the profile
// whole, the new-tier window once per profile, selling and its refusals, and gifts opening by progress.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "Gearbox/UserInterfaceManager/IWindowsManager.h"
#include "Gearbox/UserInterfaceManager/TextEffect.h"
#include "Gearbox/UserInterfaceManager/Window.h"
#include "Gearbox/UserInterfaceManager/WindowData.h"
#include "Gearbox/UserInterfaceManager/WindowsManager.h"
#include "Gearbox/Utilities/TextFormatter.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioServer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/di/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/DesktopHaptics.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogues/BallsContainer.h"
#include "game/merge/Cell.h"
#include "game/merge/CellsConfig.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager3D.h"
#include "game/merge/NewTierItemWindow.h"
#include "game/merge/SellArea.h"
#include "game/save/Currency.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/templates/shop/ShopTemplates.h"
#include "game/scenes/templates/windows/RunWindowTemplates.h"
#include "game/services/sounds/SoundsContainer.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/game/scenes/GameScenesTest.h"
#include "tests/support/TemplateStandIns.h"

using engine::Vec2;
using engine::Vec3;
using Gearbox::Utilities::TextFormatter;
using Levels = std::vector<int>;
using merge_test::GivenBoardProfile;
namespace UI = Gearbox::UserInterfaceManager;

namespace {

class GameShopTest : public GameScenePastTutorialTest {
protected:
    void TearDown() override {
        GameSaver::OnSavedSave = nullptr;
        GameScenePastTutorialTest::TearDown();
    }
    /// The saved board and coins first, then the game scene as the level flow loads it.
    void Play(const Levels& board, int coins, int gifts = 0, bool mergeTutorialDone = true) {
        GivenBoardProfile(board, gifts, mergeTutorialDone);
        Currency::SetValue(CurrencyType::Coins, coins);
        LoadGameScene();
    }
    /// The scene asset with `patch` merged over the shipped one, loaded in its place.
    static void PatchScene(const std::string& patch) {
        auto scene = nlohmann::json::parse(
            std::ifstream(engine::AssetDatabase::Root() / "config/scenes/GameScene.json"));
        scene.merge_patch(nlohmann::json::parse(patch));
        engine::AssetDatabase::LoadFromText<GameSceneConfig>(GameSceneConfig::kAssetName, scene.dump());
    }

    static const BallsContainer& Balls() {
        return engine::AssetDatabase::Get<BallsContainer>("BallsContainer");
    }
    static int Coins() { return Currency::GetValue(CurrencyType::Coins); }
    int CellCount() const { return static_cast<int>(board->Cells().size()); }
    Levels Shown() { return merge_test::ShownLevels(*board); }
    static Levels Saved() { return merge_test::SavedLevels(); }
    /// Every cell of the board the scene builds holding `level`.
    static Levels Full(int level) {
        const auto& cells = engine::AssetDatabase::Get<CellsConfig>("CellsConfig");
        return Levels(static_cast<std::size_t>(cells.Columns() * cells.GetRowsCount()), level);
    }
    static Levels Padded(Levels levels, std::size_t cells) {
        levels.resize(cells, -1);
        return levels;
    }

    Vec2 ScreenOfSellArea() { return ScreenOf(App().FindObject("Sell Area")->GetTransform().Position()); }
    engine::SceneObject& BuyButton() {
        engine::SceneObject* button = App().FindObject("Buy Button");
        EXPECT_NE(button, nullptr);
        return *button;
    }
    Vec2 ScreenOfBuyButton() {
        return BuyButton().GetComponent<engine::ui::RectTransform>()->WorldRect().Center();
    }
    std::string TextOf(const std::string& path) {
        engine::Transform* t = BuyButton().GetTransform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->GetObject().GetComponent<engine::ui::Text>()->GetText() : "";
    }
    engine::Color PriceColour() {
        return BuyButton()
            .GetTransform()
            .Find("Price")
            ->GetObject()
            .GetComponent<engine::ui::Text>()
            ->GetColor();
    }
    float Greyness() {
        return BuyButton()
            .GetTransform()
            .Find("Body")
            ->GetObject()
            .GetComponent<engine::ui::Grayscale>()
            ->Amount();
    }
    engine::Color BucketColour() {
        return App()
            .FindObject("Sell Area")
            ->GetTransform()
            .Find("Bucket")
            ->GetObject()
            .GetComponent<engine::SpriteRenderer>()
            ->color;
    }
    const ShopSceneConfig& Shop() {
        return engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetShop();
    }
    /// Pressed, held past the click time, moved to `to` and released there; `whileHeld` runs just before the
    /// release. Every flight is over afterwards.
    void DragTo(Vec2 from, Vec2 to, const std::function<void()>& whileHeld = {}) {
        HoldAndMove(from, to);
        if (whileHeld) whileHeld();
        App().PointerUp(to);
        App().StepSeconds(1.0f);
    }
    void TapBuyButton() {
        App().Tap(ScreenOfBuyButton());
        App().Step();
    }

    engine::NullAudioServer& Audio() { return *engine::AudioSystem::Current().NullServer(); }
    static engine::DesktopHaptics& Haptics() {
        return dynamic_cast<engine::DesktopHaptics&>(engine::PlatformServices::Haptics());
    }
    int BuySounds() {
        const auto& coin =
            engine::AssetDatabase::Get<SoundsContainer>("SoundsContainer").GetSound(SoundPlace::BuyBall);
        return Audio().PlayCount(coin.Clip->Name());
    }
    static UI::WindowsManager& Windows() {
        return dynamic_cast<UI::WindowsManager&>(
            engine::SceneManager::GetActiveScene().GetContext().Resolve<UI::IWindowsManager>());
    }
    static UI::WindowData& NewTierData() {
        return engine::AssetDatabase::Get<UI::WindowData>(ShopTemplates::kNewTierWindowName);
    }
    static std::vector<std::string> OpenWindowNames() {
        std::vector<std::string> out;
        for (UI::Window* w : Windows().OpenWindows())
            if (w->IsOpen()) out.push_back(w->GetObject().Name());
        return out;
    }
};

} // namespace

// With coins and a free cell: the price is taken, the coin sound plays, and a ball of the level on sale
// leaves from under the button for the first free cell, which holds it in the profile at once.
TEST_F(GameShopTest, ATapOnTheBuyButtonBuysTheBallOnSaleAndFliesItToTheFirstFreeCell) {
    Play({0, -1, 2}, 1000);
    const int price = Balls().GetBuyPrice();
    const int onSale = Balls().GetLevelForBuy();
    EXPECT_EQ(TextOf("Price"),
              TextFormatter::Format(Shop().buyButton.textFormat,
                                    {TextFormatter::FormatNumber(static_cast<float>(price))}));
    EXPECT_EQ(PriceColour(), Shop().buyButton.canBuyColor);
    EXPECT_EQ(Greyness(), 0.0f);
    Audio().ClearHistory();

    App().Tap(ScreenOfBuyButton());
    App().Step();
    EXPECT_EQ(Coins(), 1000 - price);
    EXPECT_EQ(BuySounds(), 1);
    EXPECT_EQ(Saved(), Padded({0, onSale, 2}, static_cast<std::size_t>(CellCount()))) << "saved at once";
    DraggableObject* bought = CellAt(1).Item();
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->Info().Level, onSale);
    const Vec3 start = board->GetWorldPositionOnGridFromUIPosition(ScreenOfBuyButton());
    EXPECT_LT(glm::distance(bought->GetTransform().Position(), start),
              glm::distance(CellAt(1).GetTransform().Position(), start))
        << "on its way from under the button";
    App().StepSeconds(1.0f);
    EXPECT_NEAR(glm::distance(bought->GetTransform().Position(), CellAt(1).GetTransform().Position()), 0.0f,
                1e-3f);
    EXPECT_EQ(Shown(), Padded({0, onSale, 2}, static_cast<std::size_t>(CellCount())));

    // A fresh process reads the same coins and board back.
    FreshProcess();
    EXPECT_EQ(Coins(), 1000 - price);
    EXPECT_EQ(Saved(), Padded({0, onSale, 2}, GameSaver::Save().InventoryItems.size()));
}

// The last ball of a level's quota moves the shop on: the level label and the counter switch at once.
TEST_F(GameShopTest, BuyingTheLastBallOfAQuotaShowsTheNextLevelOnSale) {
    const int quota = Balls().GetConfig(0).BuyCount();
    ASSERT_GT(quota, 1);
    GameSaver::GetBallBuyCounter(0).Count = quota - 1;
    Play({0}, 100000);
    EXPECT_EQ(TextOf("Body/Level Badge/Level"), "1");
    EXPECT_EQ(TextOf("Body/Counter"), std::to_string(quota - 1) + "/" + std::to_string(quota));
    TapBuyButton();
    ASSERT_NE(CellAt(1).Item(), nullptr);
    EXPECT_EQ(CellAt(1).Item()->Info().Level, 0) << "the last level-0 ball of the quota";
    EXPECT_EQ(Balls().GetLevelForBuy(), 1);
    EXPECT_EQ(TextOf("Body/Level Badge/Level"), "2");
    EXPECT_EQ(TextOf("Body/Counter"), "0/" + std::to_string(Balls().GetConfig(1).BuyCount()));
    EXPECT_EQ(TextOf("Price"), TextFormatter::Format(
                                   Shop().buyButton.textFormat,
                                   {TextFormatter::FormatNumber(static_cast<float>(Balls().GetBuyPrice()))}));
    TapBuyButton();
    ASSERT_NE(CellAt(2).Item(), nullptr);
    EXPECT_EQ(CellAt(2).Item()->Info().Level, 1);
}

// A tap that cannot buy changes nothing: a full board (the price hidden, whatever the coins) or too few
// coins (the price shown, the not-enough notice raised). Both read red on a grey button.
TEST_F(GameShopTest, AFullBoardOrTooFewCoinsRefuseThePurchaseInRedOnAGreyButton) {
    struct Case {
        const char* name;
        bool fullBoard;
        int coins;
    };
    bool first = true;
    for (const Case& c :
         {Case{"full board, plenty of coins", true, 100000}, Case{"too few coins", false, 1}}) {
        SCOPED_TRACE(c.name);
        if (!first) FreshProcess();
        first = false;
        Play(c.fullBoard ? Full(3) : Levels{0}, c.coins);
        ASSERT_FALSE(HasFatalFailure());
        const Levels before = Saved();
        const std::string price =
            TextFormatter::Format(Shop().buyButton.textFormat,
                                  {TextFormatter::FormatNumber(static_cast<float>(Balls().GetBuyPrice()))});
        EXPECT_EQ(TextOf("Price"), c.fullBoard ? Shop().buyButton.noSpaceString : price);
        EXPECT_EQ(PriceColour(), Shop().buyButton.cannotBuyColor);
        EXPECT_EQ(Greyness(), 1.0f);

        int notices = 0;
        Currency::onNotEnoughCurrency.Subscribe(*board, [&](CurrencyType) { ++notices; });
        Audio().ClearHistory();
        TapBuyButton();
        App().StepSeconds(0.5f);
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(Saved(), before);
        EXPECT_EQ(Shown(), before);
        EXPECT_EQ(BuySounds(), 0);
        EXPECT_EQ(GameSaver::GetBallBuyCounter(0).Count, 0);
        EXPECT_EQ(notices, c.fullBoard ? 0 : 1);
    }
}

// The coins, the buy counter and the ball reach the file in one write: whenever the profile is written
// during a purchase, the coins are taken exactly when the ball is there. And when whoever hears of the
// coins fills the board before the ball is placed, the purchase is taken back, on disk as well.
TEST_F(GameShopTest, APurchaseReachesTheProfileWholeOrNotAtAll) {
    Play({0}, 1000);
    const int price = Balls().GetBuyPrice();
    int writes = 0, torn = 0;
    GameSaver::OnSavedSave = [&] {
        ++writes;
        const bool paid = Currency::GetValue(CurrencyType::Coins) == 1000 - price;
        const bool placed = GameSaver::Save().InventoryItems.at(1).Level >= 0;
        if (paid != placed) ++torn;
    };
    TapBuyButton();
    GameSaver::OnSavedSave = nullptr;
    EXPECT_EQ(Coins(), 1000 - price);
    EXPECT_GE(writes, 1);
    EXPECT_EQ(torn, 0) << "a write between taking the coins and placing the ball";

    // Another listener of the coins fills every free cell in the same frame.
    const Levels full = Full(4);
    engine::EventToken filler = Currency::onValueChanged.Subscribe(*board, [this](CurrencyType) {
        while (!board->EmptyAndActiveCells().empty())
            board->AddItemAtFirstFreeCell(ItemData(ItemType::Ball, 4));
    });
    const int coins = Coins();
    const int bought = GameSaver::GetBallBuyCounter(Balls().GetLevelForBuy()).Count;
    TapBuyButton();
    Currency::onValueChanged.Unsubscribe(filler);
    EXPECT_EQ(Coins(), coins) << "given back";
    EXPECT_EQ(GameSaver::GetBallBuyCounter(Balls().GetLevelForBuy()).Count, bought);
    Levels expected = full;
    expected[0] = 0;
    expected[1] = 0;
    EXPECT_EQ(Shown(), expected) << "the filler's balls only";
    FreshProcess();
    EXPECT_EQ(Coins(), coins) << "on disk too";
    EXPECT_EQ(Saved(), expected);
}

// The first merge to a level shown as 3 opens the window over what is open, with "Level 3", once per
// profile; lower levels open nothing.
TEST_F(GameShopTest, TheFirstMergeToANewLevelOpensTheNewTierWindowOncePerProfile) {
    Play({0, 0, 1, 1, 1, 1}, 0);
    // The board's window (start and buy buttons) is open while the player works on the board.
    const std::vector<std::string> boardWindow{RunWindowTemplates::kStartWindow};
    ASSERT_EQ(OpenWindowNames(), boardWindow);

    DragTo(ScreenOfItem(0), ScreenOfItem(1)); // to level 1, shown 2
    EXPECT_EQ(OpenWindowNames(), boardWindow) << "level 2 is no news";
    EXPECT_TRUE(GameSaver::Save().NewTierItems.empty());

    DragTo(ScreenOfItem(2), ScreenOfItem(3)); // to level 2, shown 3
    EXPECT_EQ(OpenWindowNames(),
              (std::vector<std::string>{RunWindowTemplates::kStartWindow, "NewTierItemWindow"}))
        << "opened over the board's window";
    EXPECT_EQ(GameSaver::Save().NewTierItems, std::vector<int>{2});
    auto* window = dynamic_cast<NewTierItemWindow*>(Windows().GetWindowByData(&NewTierData()));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetConfig().levelText->GetText(),
              TextFormatter::Format(Shop().newTierWindow.levelFormat, {"3"}));

    // Its button closes it (after the closing animation); the board's window stays.
    engine::Transform* close = window->GetTransform().Find("Frame/Card/Close Button");
    ASSERT_NE(close, nullptr);
    App().Tap(close->GetObject().GetComponent<engine::ui::RectTransform>()->WorldRect().Center());
    App().StepSeconds(Shop().newTierWindow.closeDuration + 0.2f);
    EXPECT_EQ(OpenWindowNames(), boardWindow);
    EXPECT_FALSE(window->IsActive());

    DragTo(ScreenOfItem(4), ScreenOfItem(5)); // level 2 again
    EXPECT_EQ(OpenWindowNames(), boardWindow) << "announced once";

    // A fresh process remembers what was announced.
    FreshProcess();
    Play({1, 1}, 0);
    DragTo(ScreenOfItem(0), ScreenOfItem(1));
    // Only the scene's start window is open: no announcement.
    EXPECT_EQ(OpenWindowNames(), std::vector<std::string>{"StartWindow"}) << "announced once per profile";
    EXPECT_EQ(GameSaver::Save().NewTierItems, std::vector<int>{2});
}

// The new-tier window waits for the merge to play: nothing covers the board until its delay has passed,
// then the card grows in over the following frames rather than standing there at once.
TEST_F(GameShopTest, TheNewTierWindowOpensOnceTheMergeHasPlayedAndGrowsIn) {
    Play({1, 1}, 0);
    const float delay = Shop().newTierWindow.openDelay;
    ASSERT_GT(delay, 0.1f);
    HoldAndMove(ScreenOfItem(0), ScreenOfItem(1));
    App().PointerUp(ScreenOfItem(1));
    auto* window = dynamic_cast<NewTierItemWindow*>(Windows().GetWindowByData(&NewTierData()));
    auto shown = [&window] { return window && window->GetObject().ActiveInHierarchy(); };
    float waited = 0;
    while (waited < delay - 2 * App().Dt()) {
        EXPECT_FALSE(shown()) << "open " << waited << " s after the merge";
        App().Step();
        waited += App().Dt();
        window = dynamic_cast<NewTierItemWindow*>(Windows().GetWindowByData(&NewTierData()));
    }
    ASSERT_TRUE(App().StepUntil(
        [&] {
            window = dynamic_cast<NewTierItemWindow*>(Windows().GetWindowByData(&NewTierData()));
            return shown();
        },
        4 * App().Dt()))
        << "the window opens once the merge has played";
    engine::Transform& card = *window->GetTransform().Find("Frame/Card");
    std::vector<float> scales;
    for (int frame = 0; frame < 6; ++frame) {
        scales.push_back(card.LocalScale().x);
        App().Step();
    }
    EXPECT_LT(scales.front(), 0.9f) << "the card starts small";
    for (std::size_t i = 1; i < scales.size(); ++i)
        EXPECT_GT(scales[i], scales[i - 1]) << "frame " << i;
}

// A ball dropped on the bucket pays its sell price, frees and saves its cell, floats "+amount" at the
// spawn point and plays the sale haptic; the bucket wears the drag colour while the drag runs.
TEST_F(GameShopTest, DroppingABallOnTheSellAreaSellsIt) {
    Play({0, 2, 1}, 10);
    const int price = Balls().GetSellPrice(2);
    Haptics().Clear();
    // Every write of the sale holds the freed cell and the coins together.
    int torn = 0;
    GameSaver::OnSavedSave = [&] {
        const bool paid = Currency::GetValue(CurrencyType::Coins) == 10 + price;
        const bool freed = GameSaver::Save().InventoryItems.at(1).Level < 0;
        if (paid != freed) ++torn;
    };
    engine::Color during{};
    DragTo(ScreenOfItem(1), ScreenOfSellArea(), [&] { during = BucketColour(); });
    GameSaver::OnSavedSave = nullptr;
    EXPECT_EQ(torn, 0) << "a write between freeing the cell and paying";
    EXPECT_EQ(during, Shop().sellArea.dragColor);
    EXPECT_EQ(BucketColour(), Shop().sellArea.normalColor) << "back after the release";
    EXPECT_EQ(Coins(), 10 + price);
    EXPECT_EQ(Shown(), Padded({0, -1, 1}, static_cast<std::size_t>(CellCount())));
    EXPECT_EQ(Saved(), Padded({0, -1, 1}, static_cast<std::size_t>(CellCount())));
    EXPECT_EQ(Haptics().Patterns(), std::vector<engine::HapticPattern>{Shop().sellArea.hapticType});

    std::vector<std::string> texts;
    for (auto* effect : testing_support::FindObjectsOfType<UI::TextEffect>())
        texts.push_back(effect->GetConfig().text->GetText());
    EXPECT_EQ(texts,
              std::vector<std::string>{TextFormatter::Format(
                  Shop().sellArea.coinsFormat, {TextFormatter::FormatNumber(static_cast<float>(price))})});
    EXPECT_EQ(texts.front().front(), '+');
}

// Refused sales send the item home untouched and never tint the bucket: the last ball on the board, any
// ball before the merge tutorial, and a gift (worth a ball, not a level-0 price).
TEST_F(GameShopTest, TheSellAreaRefusesTheLastBallBallsBeforeTheTutorialAndGifts) {
    struct Case {
        const char* name;
        Levels board;
        int gifts;
        bool tutorialDone;
        int dragged;
    };
    bool first = true;
    for (const Case& c :
         {Case{"one ball and two gifts", {0}, 2, true, 0},
          Case{"before the merge tutorial", {0, 1}, 0, false, 1}, Case{"a gift", {0, 1}, 1, true, 2}}) {
        SCOPED_TRACE(c.name);
        if (!first) FreshProcess();
        first = false;
        Play(c.board, 10, c.gifts, c.tutorialDone);
        ASSERT_FALSE(HasFatalFailure());
        const Levels before = Saved();
        DraggableObject* item = CellAt(c.dragged).Item();
        ASSERT_NE(item, nullptr);
        auto* sellArea = App().FindObject("Sell Area")->GetComponent<SellArea>();
        engine::Color during{};
        bool draggedIt = false;
        DragTo(ScreenOfItem(c.dragged), ScreenOfSellArea(), [&] {
            during = BucketColour();
            draggedIt = board->DraggedObject() == item;
        });
        EXPECT_TRUE(draggedIt);
        EXPECT_EQ(during, Shop().sellArea.normalColor);
        EXPECT_EQ(Coins(), 10);
        EXPECT_EQ(Saved(), before);
        EXPECT_EQ(CellAt(c.dragged).Item(), item) << "home again";
        EXPECT_NEAR(
            glm::distance(item->GetTransform().Position(), CellAt(c.dragged).GetTransform().Position()), 0.0f,
            1e-3f);
        EXPECT_EQ(sellArea->CanSell(), c.tutorialDone && c.board.size() > 1);
    }
}

// A tapped gift becomes a ball of the formula's level at the player's progress, clamped to the last
// level, and a formula below zero gives a level-0 ball rather than an empty cell.
TEST_F(GameShopTest, ATappedGiftOpensIntoABallOfTheFormulasLevel) {
    struct Case {
        const char* formula;
        int normalLevelsFinished;
        int bonusLevelsFinished;
        int level;
    };
    const int last = Balls().BallsCount() - 1;
    ASSERT_EQ(last, 23) << "the table's last row expects twenty-four levels";
    bool first = true;
    for (const Case& c : {Case{"{0}*0.5", 0, 0, 0}, Case{"{0}*0.5", 5, 1, 2}, Case{"{0}*0.5", 6, 0, 3},
                          Case{"{0}*0.5", 60, 3, 23}, Case{"{0}-10", 2, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.formula << " after " << c.normalLevelsFinished << " levels");
        if (!first) FreshProcess();
        first = false;
        PatchScene(std::string(R"({"_shop": {"_giftBallLevel": ")") + c.formula + "\"}}");
        GameSaver::Save().LevelProgress.Index = c.normalLevelsFinished + c.bonusLevelsFinished;
        GameSaver::Save().LevelProgress.BonusIndex = c.bonusLevelsFinished;
        Play({0}, 0, 1);
        ASSERT_NE(CellAt(1).Item(), nullptr);
        ASSERT_EQ(CellAt(1).Item()->Info().Type, ItemType::Gift);
        Haptics().Clear();
        App().Tap(ScreenOfItem(1));
        App().StepSeconds(0.5f);
        DraggableObject* ball = CellAt(1).Item();
        ASSERT_NE(ball, nullptr) << "never an empty cell";
        EXPECT_EQ(ball->Info().Type, ItemType::Ball);
        EXPECT_EQ(ball->Info().Level, c.level);
        EXPECT_EQ(GameSaver::Save().InventoryItems.at(1).Type, ItemType::Ball);
        EXPECT_EQ(GameSaver::Save().InventoryItems.at(1).Level, c.level);
        EXPECT_EQ(Haptics().Patterns(),
                  std::vector<engine::HapticPattern>{engine::HapticPattern::MediumImpact});
    }
}

// A gift held for exactly the click time is still a tap and opens; a frame longer it is a drag, carried back
// to its cell unopened.
TEST_F(GameShopTest, AGiftHeldForExactlyTheClickTimeOpens) {
    const int frames = static_cast<int>(std::lround(ClickTime() / App().Dt()));
    ASSERT_GT(frames, 1);
    bool first = true;
    for (const int held : {frames, frames + 1}) {
        SCOPED_TRACE(testing::Message() << "held " << held << " frames");
        if (!first) FreshProcess();
        first = false;
        Play({0}, 0, 1);
        ASSERT_NE(CellAt(1).Item(), nullptr);
        ASSERT_EQ(CellAt(1).Item()->Info().Type, ItemType::Gift);
        const Vec2 at = ScreenOfItem(1);
        App().PointerDown(at);
        App().Step(held);
        App().PointerUp(at);
        App().StepSeconds(1.0f);
        ASSERT_NE(CellAt(1).Item(), nullptr);
        EXPECT_EQ(CellAt(1).Item()->Info().Type, held == frames ? ItemType::Ball : ItemType::Gift);
    }
}

// The buy button belongs to the board's window: once a run starts it leaves with the board, and a tap
// where it was buys nothing for a board nobody sees.
TEST_F(GameShopTest, TheBuyButtonLeavesWithTheBoardWhenARunStarts) {
    Play({0}, 1000);
    engine::SceneObject& button = BuyButton();
    const Vec2 at = ScreenOfBuyButton();
    engine::SceneObject* start = App().FindObject("Start Button");
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(button.ActiveInHierarchy());
    App().Tap(start->GetComponent<engine::ui::RectTransform>()->WorldRect().Center());
    App().StepSeconds(1.0f);
    EXPECT_FALSE(button.ActiveInHierarchy());
    Audio().ClearHistory();
    App().Tap(at);
    App().StepSeconds(0.2f);
    EXPECT_EQ(GameSaver::GetBallBuyCounter(0).Count, 0) << "nothing bought (the run itself pays coins)";
    EXPECT_EQ(BuySounds(), 0);
}
