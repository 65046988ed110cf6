// The menu scene played through pointer presses: a returning player boots into it, sees the row of level
// bottles around the level now due (the current one big and corked, those behind finished, those ahead
// closed, dots between them) and presses Play, which pops the cork and loads that level: the game scene,
// or the bonus scene on the bonus schedule. The game scene's menu button leads back.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/core/FindObjects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/menu/MenuWindow.h"
#include "game/menu/PlayButton.h"
#include "game/menu/UIMenuBottle.h"
#include "game/previews/BottlePreview.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/menu/MenuSceneConfig.h"
#include "game/scenes/templates/menu/MenuTemplates.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/game/scenes/GameScenesTest.h"
#include "tests/support/ShippedAssetPatch.h"
#include "tests/support/TemplateStandIns.h"

using engine::Vec2;
using Status = UIMenuBottleStatus;

namespace {

using testing_support::kShippedAssets;

// The patch is JSON text holding just the keys to change. The result is the text of a whole asset,
// ready for LoadFromText.
std::string MenuAssetWith(const std::string& patch) {
    return testing_support::ShippedAssetWith("config/scenes/MenuScene.json", patch);
}

// One bottle of the row reduced to what the tests compare. The defaulted equality lets a whole row
// be checked as one vector.
struct Shown {
    int level;
    Status status;
    bool operator==(const Shown&) const = default;
};
// Lets a failed row comparison print readable entries: 10 with Chosen prints "10 chosen", 11 with
// Closed prints "11 closed", and a completed 9 prints just "9".
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << s.level
               << (s.status == Status::Chosen   ? " chosen"
                   : s.status == Status::Closed ? " closed"
                                                : "");
}

// The usual order in a test is GivenProfile, then Boot, then reading the row through Window. The
// helpers look the window up anew at each call, so they follow the active scene, but pointers to
// its bottles should not be kept across a scene change.
class MenuSceneTest : public GameScenePastTutorialTest {
protected:
    void TearDown() override {
        engine::AssetDatabase::SetRoot(kShippedAssets);
        GameScenePastTutorialTest::TearDown();
    }
    /// A profile with these counters on disk, and a fresh process that has not read it yet.
    void GivenProfile(int index, int bonusIndex) {
        // The counters must be saved before FreshProcess, because the boot that follows is meant
        // to learn them from disk and not from memory.
        GameSaver::Save().LevelProgress.Index = index;
        GameSaver::Save().LevelProgress.BonusIndex = bonusIndex;
        GameSaver::SaveChanged();
        FreshProcess();
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().Path(); }
    /// Boots as the game does and lets the first scene after the boot settle.
    std::string Boot() {
        // Scene 0 is the boot scene. The wait ends as soon as another scene is active or after
        // three seconds, and its result is not checked here: a boot that never moves on returns
        // the boot scene's path, which the caller's ASSERT_EQ then reports.
        App().LoadScene(0);
        App().StepUntil([] { return ActiveScene() != GameScenes::Boot; }, 3.0f);
        App().Step(2);
        return ActiveScene();
    }

    static MenuWindow& Window() {
        auto* window = engine::FindObjectOfType<MenuWindow>();
        // Throwing ends the test with a clear message instead of going on with a null window.
        if (!window) throw std::runtime_error("no MenuWindow");
        return *window;
    }
    /// The bottles of the row, left to right.
    static std::vector<UIMenuBottle*> Bottles() {
        // Left to right is the order of the parent's children. Children without a UIMenuBottle,
        // such as the dots, are skipped.
        std::vector<UIMenuBottle*> out;
        engine::Transform& row = *Window().GetConfig().parent;
        for (std::size_t i = 0; i < row.ChildCount(); ++i)
            if (auto* b = row.GetChild(i).GetObject().GetComponent<UIMenuBottle>()) out.push_back(b);
        return out;
    }
    static std::vector<Shown> Row() {
        std::vector<Shown> out;
        for (UIMenuBottle* b : Bottles())
            out.push_back({b->Level(), b->Status()});
        return out;
    }
    /// What stands between bottles: the number of dots after each bottle, in order.
    static std::vector<int> DotsAfterEachBottle() {
        // A bottle appends a zero and any other child adds one to the last entry, so bottle, dot,
        // dot, bottle gives {2, 0}. Children ahead of the first bottle are not counted, and the
        // last entry shows whether anything trails the row.
        std::vector<int> out;
        engine::Transform& row = *Window().GetConfig().parent;
        for (std::size_t i = 0; i < row.ChildCount(); ++i) {
            if (row.GetChild(i).GetObject().GetComponent<UIMenuBottle>())
                out.push_back(0);
            else if (!out.empty())
                ++out.back();
        }
        return out;
    }
    // The centre of the world rectangle is in the coordinates that Tap takes, so the result can be
    // pressed directly. The object needs a RectTransform.
    static Vec2 CentreOf(const engine::SceneObject& object) {
        return object.GetComponent<engine::ui::RectTransform>()->WorldRect().Center();
    }
    static engine::SceneObject& Named(const std::string& name) {
        engine::SceneObject* o = engine::FindObjectByName(name);
        if (!o) throw std::runtime_error("no object named " + name);
        return *o;
    }
    static const MenuSceneConfig& Config() {
        return engine::AssetDatabase::Get<MenuSceneConfig>(MenuSceneConfig::kAssetName);
    }
    // Builds the row a test should see from its first level, the current level and the number of
    // bottles. Expected(8, 10, 4) gives 8 and 9 completed, 10 chosen and 11 closed.
    static std::vector<Shown> Expected(int first, int current, int count) {
        std::vector<Shown> out;
        for (int level = first; level < first + count; ++level)
            out.push_back({level, level == current  ? Status::Chosen
                                  : level < current ? Status::Completed
                                                    : Status::Closed});
        return out;
    }
};

} // namespace

TEST_F(MenuSceneTest, AReturningPlayerBootsIntoTheRowAroundTheLevelNowDue) {
    struct Case {
        int index;
        int first;
    };
    // Current = Index + 1; the row starts two before it, but never before level 1.
    for (const Case& c : {Case{9, 8}, Case{2, 1}, Case{1, 1}, Case{3, 2}, Case{5, 4}, Case{40, 39}}) {
        SCOPED_TRACE(testing::Message() << "index " << c.index);
        // With a bonus level at every sixth level, index / 6 is the number of bonus levels already
        // passed: 9 gives 1 and 40 gives 6.
        GivenProfile(c.index, c.index / 6);
        ASSERT_EQ(Boot(), GameScenes::Menu);
        const int current = c.index + 1;
        EXPECT_EQ(Row(), Expected(c.first, current, 5));
        // Two dots follow each of the first four bottles and none follow the fifth, so dots stand
        // only between neighbours.
        EXPECT_EQ(DotsAfterEachBottle(), (std::vector<int>{2, 2, 2, 2, 0}));
        ASSERT_NE(Window().ChosenBottle(), nullptr);
        EXPECT_EQ(Window().ChosenBottle()->Level(), current);
        EXPECT_EQ(Named("Level Label").GetComponent<engine::ui::Text>()->GetText(),
                  "Level " + std::to_string(current));

        // The sizes come from the loaded config, so changing them in the asset does not break this
        // test.
        const auto& look = Config().GetBottle();
        for (UIMenuBottle* b : Bottles()) {
            SCOPED_TRACE(testing::Message() << "bottle " << b->Level());
            const auto& parts = b->GetConfig();
            const bool chosen = b->Status() == Status::Chosen;
            EXPECT_EQ(b->GetObject().Name(), std::to_string(b->Level()));
            EXPECT_EQ(parts.level->GetText(), std::to_string(b->Level()));
            EXPECT_EQ(parts.chosenBottle->ActiveSelf(), chosen);
            EXPECT_EQ(parts.notChosenBottle->ActiveSelf(), !chosen);
            // The two corks are separate objects. The chosen bottle shows one, closed bottles show
            // the other, and a completed bottle shows neither.
            EXPECT_EQ(parts.chosenCork->ActiveSelf(), chosen);
            EXPECT_EQ(parts.closedCork->ActiveSelf(), b->Status() == Status::Closed);
            EXPECT_EQ(b->GetObject().GetComponent<engine::ui::RectTransform>()->SizeDelta(),
                      chosen ? look.bigSize : look.smallSize);
        }
    }
}

// The shipped catalogue makes every sixth level from the sixth a bonus level: those bottles of the row, and
// only those, wear the gold star, whatever their status.
TEST_F(MenuSceneTest, BonusLevelsOfTheRowWearTheStar) {
    // The starred levels follow from the row's five bottles: index 9 makes level 10 current and
    // shows 8 to 12, so only 12 is starred, while index 1 shows 1 to 5 and has no star.
    struct Case {
        int index;
        std::vector<int> starred;
    };
    for (const Case& c :
         {Case{1, {}}, Case{5, {6}}, Case{9, {12}}, Case{13, {12}}, Case{3, {6}}, Case{16, {18}}}) {
        SCOPED_TRACE(testing::Message() << "index " << c.index);
        GivenProfile(c.index, c.index / 6);
        ASSERT_EQ(Boot(), GameScenes::Menu);
        std::vector<int> starred;
        for (UIMenuBottle* b : Bottles()) {
            engine::SceneObject* star = b->GetConfig().bonusMark.Get();
            // Every bottle carries the mark object, and on ordinary levels it is merely inactive.
            ASSERT_NE(star, nullptr);
            EXPECT_EQ(star->ActiveSelf(), b->IsBonus());
            // Being active in the hierarchy also requires active parents, so a star hidden along
            // with one of the bottle's alternative pictures would be missed from the list.
            if (star->ActiveInHierarchy()) starred.push_back(b->Level());
        }
        EXPECT_EQ(starred, c.starred);
    }
}

TEST_F(MenuSceneTest, ALevelOneRowAndAShorterRowFromTheScenesAsset) {
    // Index 0 boots straight into the game; the menu button leads to the row that starts at the first level.
    ASSERT_EQ(Boot(), GameScenes::Game);
    // The position is read while the game scene is still active, since the button belongs to that
    // scene.
    const Vec2 menuButton = CentreOf(Named("Menu Button"));
    App().Tap(menuButton);
    App().Step(2);
    ASSERT_EQ(ActiveScene(), GameScenes::Menu) << "the game scene's menu button";
    EXPECT_EQ(Row(), Expected(1, 1, 5));

    // Four bottles and one dot between neighbours, current level 10.
    GivenProfile(9, 1);
    // Loaded under the config's own asset name and before the boot, so that the menu built by this
    // boot takes the patched row.
    engine::AssetDatabase::LoadFromText<MenuSceneConfig>(
        MenuSceneConfig::kAssetName, MenuAssetWith(R"({"_row":{"_bottlesCount":4,"_dotsCount":1}})"));
    ASSERT_EQ(Boot(), GameScenes::Menu);
    // The row still starts two before the current level, 10 - 2 = 8, so the shorter count drops a
    // bottle from the right end and leaves only level 11 ahead.
    EXPECT_EQ(Row(), Expected(8, 10, 4));
    EXPECT_EQ(DotsAfterEachBottle(), (std::vector<int>{1, 1, 1, 0}));
}

TEST_F(MenuSceneTest, PlayPopsTheCorkOnceAndLoadsTheDueLevelAfterItsDelay) {
    struct Case {
        int index;
        int bonusIndex;
        const char* next;
    };
    // Overall levels 6 and 12 are bonus levels by the default schedule; after a bonus level a normal one.
    for (const Case& c : {Case{4, 0, GameScenes::Game}, Case{5, 0, GameScenes::Bonus},
                          Case{6, 1, GameScenes::Game}, Case{11, 1, GameScenes::Bonus}}) {
        SCOPED_TRACE(testing::Message() << "index " << c.index);
        // The level now due is index + 1: index 5 makes it level 6, a bonus level, and index 6
        // with one bonus level played makes it level 7, a normal one.
        GivenProfile(c.index, c.bonusIndex);
        ASSERT_EQ(Boot(), GameScenes::Menu);
        UIMenuBottle& chosen = *Window().ChosenBottle();
        auto* cork = chosen.GetConfig().chosenCork->GetComponent<engine::ui::RectTransform>();
        // Read before the press, as the resting height from which the pop is measured.
        const float corkY = cork->AnchoredPosition().y;
        auto& play = Named("Play Button");
        int clicks = 0;
        // A listener of the test's own beside the button's real work. It counts the presses that
        // the button accepts, not the taps sent.
        play.GetComponent<PlayButton>()->onClicked.Subscribe(play, [&] { ++clicks; });

        App().Tap(CentreOf(play));
        App().Step();
        App().Tap(CentreOf(play)); // a second press while the first one's wait runs
        App().Step();
        EXPECT_EQ(clicks, 1) << "one press per scene";
        // The steps already taken since the first press come on top of this, so the pop has run
        // its full length when the cork is measured.
        App().StepSeconds(Config().GetBottle().corkDuration);
        EXPECT_NEAR(cork->AnchoredPosition().y, corkY + Config().GetBottle().corkPop, 1.0f)
            << "the cork popped";
        // Holds only while the play delay is longer than the cork's pop plus the steps before it.
        // Keep that relation when changing either value in the asset.
        EXPECT_EQ(ActiveScene(), GameScenes::Menu) << "the level loads after the delay, not at once";
        // The limit is a full play delay counted from here, although part of the delay has already
        // passed, so a load that comes on time fits well within it.
        ASSERT_TRUE(App().StepUntil([] { return ActiveScene() != GameScenes::Menu; }, Config().PlayDelay()));
        EXPECT_EQ(ActiveScene(), c.next);
    }
}

TEST_F(MenuSceneTest, PressesBesideTheButtonPlayNothing) {
    GivenProfile(3, 0);
    ASSERT_EQ(Boot(), GameScenes::Menu);
    auto& play = Named("Play Button");
    const engine::Rect rect = play.GetComponent<engine::ui::RectTransform>()->WorldRect();
    // Ten units beyond the button's upper y bound and level with its middle, so just outside the
    // rectangle.
    App().Tap({rect.Center().x, rect.Max().y + 10});
    App().Tap(CentreOf(*Window().ChosenBottle()->GetConfig().chosenBottle));
    // Waits past the whole play delay, because a press taken by mistake would change the scene
    // only then, and an earlier check would miss it.
    App().StepSeconds(Config().PlayDelay() + 0.5f);
    EXPECT_EQ(ActiveScene(), GameScenes::Menu);
    EXPECT_FALSE(play.GetComponent<PlayButton>()->IsLoading());
}

TEST_F(MenuSceneTest, EveryBottlePictureShowsOneOfTheMenusTwoBottlePreviews) {
    GivenProfile(7, 1);
    ASSERT_EQ(Boot(), GameScenes::Menu);
    const engine::Context& context = engine::SceneManager::GetActiveScene().GetContext();
    // Both previews are bound under the same type, so an id is needed to tell them apart.
    auto* chosen = context.TryResolveId<BottlePreview>(MenuTemplates::kChosenBottlePreviewId);
    auto* other = context.TryResolveId<BottlePreview>(MenuTemplates::kBottlePreviewId);
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(chosen->RenderTexture(), nullptr);
    // Two separate textures are needed to show two different bottles at once. If they were shared,
    // the check of each picture below could not tell the previews apart.
    EXPECT_NE(chosen->RenderTexture(), other->RenderTexture());
    ASSERT_NE(chosen->LastBottle(), nullptr);
    ASSERT_NE(other->LastBottle(), nullptr);
    const auto& look = Config().GetBottle();
    const auto& catalogue =
        engine::AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig");
    // The config gives a model level for each preview, and the catalogue turns it into the model
    // whose name the preview's bottle should bear.
    EXPECT_EQ(chosen->LastBottle()->Name(), catalogue.GetModel(look.chosenModelLevel).name);
    EXPECT_EQ(other->LastBottle()->Name(), catalogue.GetModel(look.otherModelLevel).name);
    // Each bottle shows the picture of its status; a picture takes its texture when first shown.
    for (UIMenuBottle* b : Bottles()) {
        // Completed and closed bottles share the second preview, so only the chosen status picks
        // the first.
        const bool isChosen = b->Status() == Status::Chosen;
        engine::SceneObject& shown =
            isChosen ? *b->GetConfig().chosenBottle : *b->GetConfig().notChosenBottle;
        EXPECT_TRUE(shown.ActiveInHierarchy());
        EXPECT_EQ(shown.GetComponent<engine::ui::RawImage>()->texture,
                  isChosen ? chosen->RenderTexture() : other->RenderTexture())
            << "bottle " << b->Level();
    }
}

TEST_F(MenuSceneTest, BadMenuAssetValuesAreErrorsNamingTheFileAndKey) {
    // Each pair holds a patch with one bad value and the key that the error must name. The cases
    // cover counts that are too small, negative times, lists of the wrong length, values out of
    // range, a word that is no colour, and a key the config does not know.
    testing_support::ExpectEachEditRefused<MenuSceneConfig>(
        "config/scenes/MenuScene.json",
        {
            {R"({"_row":{"_bottlesCount":2}})", "_row._bottlesCount"},
            {R"({"_row":{"_dotsCount":-1}})", "_row._dotsCount"},
            {R"({"_row":{"_dotSize":[0,14]}})", "_row._dotSize"},
            {R"({"_bottle":{"_bigSize":[260]}})", "_bottle._bigSize"},
            {R"({"_bottle":{"_pictureWidth":1.5}})", "_bottle._pictureWidth"},
            {R"({"_bottle":{"_chosenModelLevel":-1}})", "_bottle._chosenModelLevel"},
            {R"({"_bottle":{"_chosenCorkY":0}})", "_bottle._chosenCorkY"},
            {R"({"_bottle":{"_corkDuration":-1}})", "_bottle._corkDuration"},
            {R"({"_bottle":{"_closedCorkColor":"grey"}})", "_bottle._closedCorkColor"},
            {R"({"_playButton":{"_fontSize":0}})", "_playButton._fontSize"},
            {R"({"_playDelay":-0.5})", "_playDelay"},
            {R"({"_look":{"_sky":[1,1,2]}})", "_look._sky"},
            {R"({"_bottles":5})", "_bottles"},
        });
    // The smallest values still accepted: three bottles, no dots and no delay, where two bottles,
    // -1 dots and a delay of -0.5 are refused above. The separate asset name keeps this text apart
    // from the menu's own config.
    EXPECT_NO_THROW(engine::AssetDatabase::LoadFromText<MenuSceneConfig>(
        "EdgeMenuScene", MenuAssetWith(R"({"_row":{"_bottlesCount":3,"_dotsCount":0},"_playDelay":0})")));
}
