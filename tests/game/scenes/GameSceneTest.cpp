#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Gearbox/ObjectPool/PoolableObjectData.h"
#include "Gearbox/UserInterfaceManager/WindowData.h"
#include "engine/app/App.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VirtualCamera.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/Text.h"
#include "engine/ui/physics/PhysicsRaycaster.h"
#include "game/catalogues/BallsContainer.h"
#include "game/catalogues/CatalogueFormula.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/merge/CellsConfig.h"
#include "game/merge/MergeManager.h"
#include "game/scenes/GameProject.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/templates/GameTemplates.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/game/scenes/GameScenesTest.h"
#include "tests/support/ShippedAssetPatch.h"
#include "tests/support/TemplateStandIns.h"

using engine::Vec2;
using engine::Vec3;

namespace {

using testing_support::kShippedAssets;

/// The shipped scene asset with `patch` merged over it.
std::string SceneAssetWith(const std::string& patch) {
    return testing_support::ShippedAssetWith("config/scenes/GameScene.json", patch);
}

// Throws when the name is not found, so a missing object fails the test with its name in the
// message instead of crashing on a null pointer. The reference belongs to the loaded scene and
// must not be kept across another load.
engine::SceneObject& Named(const std::string& name) {
    engine::SceneObject* o = engine::FindObjectByName(name);
    if (!o) throw std::runtime_error("no object named " + name);
    return *o;
}

// Projects through the current main camera, so the scene must be loaded and stepped first. In the
// result x and y are pixels with y growing upwards, and z is positive for points in front of the
// camera.
Vec3 ScreenPoint(const Vec3& world) {
    return engine::Camera::Main()->WorldToScreenPoint(world);
}

// Fixture for the tests that load the scene or read its configuration. Its helpers fetch assets
// and objects afresh on each call, so they follow whatever a test has just replaced or loaded.
class GameSceneTest : public GameScenePastTutorialTest {
protected:
    void TearDown() override {
        // One test points the database at an edited copy of the assets. Resetting the root here,
        // and not at the end of that test, also covers a run that a failed assertion cuts short.
        engine::AssetDatabase::SetRoot(kShippedAssets);
        GameScenePastTutorialTest::TearDown();
    }

    /// Loads the game scene and runs a frame, so the cameras have taken their poses.
    void LoadForAFrame() {
        App().LoadScene(GameScenes::Game);
        App().Step();
    }

    // Looks the asset up by name at each call. A test that replaces the asset must call this again
    // afterwards and not go on using a reference it took earlier.
    static const GameSceneConfig& Config() {
        return engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName);
    }

    static const CellsConfig& Cells() { return engine::AssetDatabase::Get<CellsConfig>("CellsConfig"); }

    // Collects the lanes in number order, so the index in the vector is the number in the name.
    // Counting stops at the first missing name: with "Lane 0", "Lane 1" and "Lane 3" present it
    // would return two lanes.
    static std::vector<engine::SceneObject*> Lanes() {
        std::vector<engine::SceneObject*> lanes;
        for (int i = 0; auto* lane = engine::FindObjectByName("Lane " + std::to_string(i)); ++i)
            lanes.push_back(lane);
        return lanes;
    }
};

} // namespace

TEST_F(GameSceneTest, LoadsHeadlessWithItsWorldCamerasAnchorsAndCatalogues) {
    // The sink has to exist before the scene loads, otherwise errors logged during the load would
    // be missed.
    engine::CaptureLogSink log;
    LoadForAFrame();
    // Runs the scene on for half a second, so that errors from its first updates are caught as
    // well as those from building it.
    App().StepSeconds(0.5f);
    for (const auto& e : log.Entries())
        EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
    // The checks below read from the active scene, so the test stops here if a different one is
    // active.
    ASSERT_EQ(engine::SceneManager::GetActiveScene().Path(), GameScenes::Game);

    auto& context = engine::SceneManager::GetActiveScene().GetContext();
    EXPECT_NE(context.TryResolve<BallsContainer>(), nullptr);
    EXPECT_NE(context.TryResolve<LevelsContainer>(), nullptr);
    EXPECT_NE(context.TryResolve<DestructibleObjectsConfig>(), nullptr);
    EXPECT_NE(context.TryResolve<CellsConfig>(), nullptr);

    const auto& config = Config();
    EXPECT_EQ(Named("Board").GetTransform().Position(), config.GetBoard().pose.position);
    auto* board = context.TryResolve<MergeManager>();
    ASSERT_NE(board, nullptr) << "the board is the scene's MergeManager";
    // Compares addresses: the component resolved from the context must sit on the very object
    // named "Board", not on a second board elsewhere.
    EXPECT_EQ(&board->GetObject(), &Named("Board"));
    // The row count depends on progress, so the expected number comes from the catalogue and not
    // from a literal. Four columns and two rows, for example, would need 8 cells.
    EXPECT_EQ(board->Cells().size(), static_cast<std::size_t>(Cells().Columns() * Cells().GetRowsCount()));
    EXPECT_GT(Named("Sell Area").GetTransform().Position().y, config.GetBoard().pose.position.y);

    auto* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto* brain = camera->GetComponent<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    // The brain drives the real camera from the virtual camera it holds active. The name check
    // shows which view won, and the field of view check shows that its settings reached the real
    // camera.
    ASSERT_NE(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(&brain->ActiveVirtualCamera()->GetObject(), &Named("Merge Camera"));
    EXPECT_FLOAT_EQ(camera->fieldOfView, config.GetMergeCamera().fieldOfView);

    auto& look = engine::SceneManager::GetActiveScene().Service<engine::RenderSettings>();
    EXPECT_TRUE(look.fog);
    // Fog and background must be the same colour exactly, since any difference would draw a
    // visible edge where the distant ground meets the sky.
    EXPECT_EQ(look.fogColor, camera->backgroundColor) << "the ground fades into the sky";

    auto* label = Named("Level Label").GetComponent<engine::ui::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Level 1");
}

// The balls a won level hands out (every chest reward and the gift) climb with progress, yet over the first
// thirty normal levels stay below the last three ball levels: those come from merging, so the last third of
// those levels still brings new balls. The first level's chest gives at least the tutorial's merged ball,
// so level 2 starts with a pair to merge. The code's defaults, used when the asset leaves the keys out, hold
// the same.
TEST_F(GameSceneTest, ShippedRewardBallsClimbSlowlyOverTheFirstThirtyLevels) {
    constexpr int kLevels = 30;
    // Ball levels count from 0, so the last three of N are N-3 to N-1 and the highest one allowed
    // is N-4. With 12 balls the last three are 9, 10 and 11, and a reward may reach 8.
    const int highest = engine::AssetDatabase::Get<BallsContainer>("BallsContainer").BallsCount() - 4;
    // A default-constructed config holds the values written in code, untouched by any asset.
    const GameSceneConfig defaults;
    for (const GameSceneConfig* source : {&Config(), &defaults}) {
        SCOPED_TRACE(source == &defaults ? "the defaults" : "the shipped asset");
        const auto& config = *source;
        // Holds pointers to formulas inside the config, paired with a label for failure messages.
        // They stay valid here because both configs outlive the loop body.
        std::vector<std::pair<std::string, const Gearbox::Formula::Formula<int>*>> formulas{
            {"gift", &config.GetShop().giftBallLevel}};
        // A reward with no weight is left out of the climb check.
        for (const auto& reward : config.GetRun().chestRewards)
            if (reward.Weight > 0) formulas.emplace_back("chest " + reward.Formula.Text(), &reward.Formula);
        for (const auto& [name, formula] : formulas) {
            // Starts below the lowest ball level, so a formula that gives 0 at the first index
            // passes the "never falls" check.
            int previous = -1;
            for (int level = 0; level < kLevels; ++level) {
                int ball = 0;
                // Stops the test when a formula cannot be evaluated, because the comparisons below
                // would otherwise judge a number it never produced.
                ASSERT_TRUE(CatalogueFormula::TryCalculate(*formula, ball, level)) << name << " at " << level;
                EXPECT_GE(ball, previous) << name << " never falls at level index " << level;
                EXPECT_LE(ball, highest) << name << " at level index " << level;
                previous = ball;
            }
        }
        // Checks the level index 0 alone, and for every reward in the list whatever its weight.
        // Ball level 1 is the second kind, one merge above level 0.
        for (const auto& reward : config.GetRun().chestRewards) {
            int first = 0;
            ASSERT_TRUE(CatalogueFormula::TryCalculate(reward.Formula, first, 0));
            EXPECT_GE(first, 1) << reward.Formula.Text() << ": the first chest matches the tutorial's ball";
        }
    }
}

// The balls roll on the ground and the pointer reaches 3D objects through the main camera.
TEST_F(GameSceneTest, GroundIsAStaticColliderOnTheGroundLayerUnderEveryLane) {
    LoadForAFrame();
    engine::SceneObject& ground = Named("Ground");
    EXPECT_EQ(ground.Layer(), engine::LayerMask::NameToLayer("Ground"));
    const engine::LayerMask groundMask = engine::LayerMask::GetMask("Ground");
    const auto& track = Config().GetTrack();
    for (auto* lane : Lanes())
        for (float z : {track.startZ + 0.5f, Config().GetFinish().z, track.startZ + track.length - 0.5f}) {
            Vec3 above = lane->GetTransform().Position() + Vec3(0, 5, 0);
            above.z = z;
            engine::RaycastHit hit;
            ASSERT_TRUE(engine::Physics::Raycast({above, {0, -1, 0}}, hit, 10, groundMask))
                << lane->Name() << " at z " << z;
            EXPECT_EQ(&hit.collider->GetObject(), &ground);
            EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f) << "the lanes' surface";
        }

    auto* raycaster = engine::Camera::Main()->GetComponent<engine::ui::PhysicsRaycaster>();
    ASSERT_NE(raycaster, nullptr);
    std::vector<engine::ui::RaycastResult> hits;
    Vec3 lanePoint = Named("Lane 1").GetTransform().Position();
    // Past the finish line, short of the chests: the bottles, standing from the first frame, would take a
    // press aimed at the ground behind them.
    lanePoint.z = Config().GetFinish().z + 1.5f;
    raycaster->Raycast(Vec2(ScreenPoint(lanePoint)), hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, &ground);
    EXPECT_NEAR(hits.front().worldPosition.z, lanePoint.z, 0.05f);
}

TEST_F(GameSceneTest, BadSceneAssetValuesAreErrorsNamingTheFileAndKey) {
    testing_support::ExpectEachEditRefused<GameSceneConfig>(
        "config/scenes/GameScene.json",
        {
            {R"({"_track":{"_laneWidth":0}})", "_track._laneWidth"},
            {R"({"_track":{"_stripeWidth":1.15}})", "_track._stripeWidth"},
            {R"({"_track":{"_stripeWidth":-0.1}})", "_track._stripeWidth"},
            {R"({"_track":{"_length":-3}})", "_track._length"},
            {R"({"_track":{"_inlayDepth":0.3}})", "_track._inlayDepth"},
            {R"({"_track":{"_laneColor":"sand"}})", "_track._laneColor"},
            {R"({"_track":{"_lanes":4}})", "_track._lanes"},
            {R"({"_mergeCamera":{"_fieldOfView":0}})", "_mergeCamera._fieldOfView"},
            {R"({"_mergeCamera":{"_fieldOfView":180}})", "_mergeCamera._fieldOfView"},
            {R"({"_mergeCamera":{"_pose":{"_position":[0,6]}}})", "_mergeCamera._pose._position"},
            {R"({"_mergeCamera":{"_pose":"behind"}})", "_mergeCamera._pose"},
            {R"({"_mainCamera":{"_farClip":0.2}})", "_mainCamera._farClip"},
            {R"({"_mainCamera":{"_blendTime":-1}})", "_mainCamera._blendTime"},
            {R"({"_sky":{"_fogEnd":10}})", "_sky._fogEnd"},
            {R"({"_sun":{"_intensity":-0.5}})", "_sun._intensity"},
            {R"({"_board":{"_sellAreaX":"right"}})", "_board._sellAreaX"},
            {R"({"_board":{"_columns":4}})", "_board._columns"},
            {R"({"_board":{"_cellSize":0}})", "_board._cellSize"},
            {R"({"_board":{"_cellSize":1.5}})", "_board._cellSize"},
            {R"({"_board":{"_cellColor":"pale"}})", "_board._cellColor"},
            {R"({"_board":{"_backgroundMargin":-0.1}})", "_board._backgroundMargin"},
            {R"({"_board":{"_itemSize":0}})", "_board._itemSize"},
            {R"({"_board":{"_itemSize":1.2}})", "_board._itemSize"},
            {R"({"_board":{"_dragSurfaceSize":[0,9]}})", "_board._dragSurfaceSize"},
            {R"({"_board":{"_dragSurfaceSize":[12]}})", "_board._dragSurfaceSize"},
            {R"({"_board":{"_clickDuration":0}})", "_board._clickDuration"},
            {R"({"_board":{"_clickDuration":"short"}})", "_board._clickDuration"},
            {R"({"_finish":{"_rows":0}})", "_finish._rows"},
            {R"({"_finish":{"_z":48.5}})", "_finish._z"},
            {R"({"_finish":{"_tileSize":0}})", "_finish._tileSize"},
            {R"({"_field":{"_size":10}})", "_field._size"},
            {R"({"_levelLabel":{"_fontSize":0}})", "_levelLabel._fontSize"},
            {R"({"_hud":{"_toggles":{"_spacing":50}}})", "_hud._toggles._spacing"},
            {R"({"_hud":{"_toggles":{"_iconSize":1.5}}})", "_hud._toggles._iconSize"},
            {R"({"_hud":{"_coinCounter":{"_tween":{"duration":0}}}})", "_hud._coinCounter._tween"},
            {R"({"_hud":{"_coinCounter":{"_tween":{"loopCount":-1}}}})", "_hud._coinCounter._tween"},
            {R"({"_hud":{"_coinCounter":{"_backColor":[0,0,2]}}})", "_hud._coinCounter._backColor"},
            {R"({"_cameras":{}})", "_cameras"},
            {R"({"_shop":{"_giftBallLevel":""}})", "_shop._giftBallLevel"},
            {R"({"_run":{"_chestRewards":[{"Formula":"{5}*2","Weight":1}]}})",
             "_run._chestRewards[0].Formula"},
        });
    // The edges of the ranges are fine: a finish at the very end of the track, stripes of nothing.
    EXPECT_NO_THROW(engine::AssetDatabase::LoadFromText<GameSceneConfig>(
        "EdgeGameScene", SceneAssetWith(R"({"_finish":{"_z":48},"_track":{"_stripeWidth":0}})")));
}

// The windows and pooled texts the game scene opens: a template written as null or "" names nothing to
// create, and is refused when the asset loads rather than when the window first opens.
TEST_F(GameSceneTest, WindowAndPooledTextAssetsWithoutATemplateAreRefused) {
    using Gearbox::ObjectPool::PoolableObjectData;
    using Gearbox::UserInterfaceManager::WindowData;
    using testing_support::ExpectEachEditRefused;
    for (const char* window : {"config/CheatsWindow.json", "config/NewTierItemWindow.json"})
        ExpectEachEditRefused<WindowData>(window, {
                                                      {R"({"_windowTemplate":null})", "_windowTemplate"},
                                                      {R"({"_windowTemplate":""})", "_windowTemplate"},
                                                  });
    for (const char* pooled : {"config/GiftText.json", "config/SellCoinsText.json"})
        ExpectEachEditRefused<PoolableObjectData>(pooled, {
                                                              {R"({"_template":null})", "_template"},
                                                              {R"({"_template":""})", "_template"},
                                                          });
}

// A designer's typo does not cost the player the level: the error names the file and the key, and the
// scene is built on the defaults.
TEST_F(GameSceneTest, BrokenSceneAssetIsReportedAndTheSceneLoadsOnDefaults) {
    // Works on a full copy inside the test's data directory, so the shipped files stay untouched
    // and every other asset still loads from the new root.
    const auto assets = DataDir() / "broken-assets";
    std::filesystem::copy(kShippedAssets, assets, std::filesystem::copy_options::recursive);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(assets / "config" / "scenes" / "GameScene.json", std::ios::trunc)
        << SceneAssetWith(R"({"_track":{"_laneWidth":-1}})");
    engine::AssetDatabase::SetRoot(assets);
    // Drops assets that are already loaded. Without this the scene could be built from a cached
    // good config and the broken file would never be read.
    engine::AssetDatabase::Clear();
    engine::CaptureLogSink log;
    LoadForAFrame();
    EXPECT_TRUE(log.ContainsError("GameScene.json: key '_track._laneWidth': must be above 0"));
    // Exactly one error: the bad key is reported once however many parts of the scene read the
    // config, and falling back to the defaults causes no errors of its own.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "nothing else goes wrong";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Path(), GameScenes::Game);

    const GameSceneConfig defaults;
    const auto lanes = Lanes();
    // The number of lanes comes from the cells catalogue, which is intact in the copy. Only the
    // spacing and the board's place fall back to the defaults of the scene config.
    ASSERT_EQ(lanes.size(), static_cast<std::size_t>(Cells().Columns()));
    EXPECT_NEAR(lanes[1]->GetTransform().Position().x - lanes[0]->GetTransform().Position().x,
                defaults.GetTrack().laneWidth, 1e-5f);
    EXPECT_EQ(Named("Board").GetTransform().Position(), defaults.GetBoard().pose.position);
}

// One lane under each column of the board, whatever its size; the sell area starts over the top row of
// the board this progress gets.
TEST_F(GameSceneTest, LanesAndTheSellAreaFollowTheBoardsCells) {
    // One board layout to build: its grid, the x of its centre and the lane width, which is also
    // the distance between cells.
    struct Case {
        int columns, rows;
        float boardX, laneWidth;
    };
    // Levels whose always-easy lines fit the narrowest board here.
    engine::AssetDatabase::LoadFromText<LevelData>("OneEasyLine", R"({"EasyLinesCount": 1})");
    // Replaces the level list with a single level that asks for one easy line, so that even the
    // board with one column can host it.
    engine::AssetDatabase::LoadFromText<LevelsContainer>(
        "LevelsContainer",
        R"({"_menu": "Scenes/Menu", "_game": "Scenes/Game", "_bonusLevels": ["Scenes/Bonus"], "_levelsConfigs": ["OneEasyLine"]})");
    for (const Case& c :
         {Case{4, 2, 0, 1.15f}, Case{1, 1, 0, 1.15f}, Case{3, 3, 2.5f, 1.0f}, Case{6, 4, -1, 0.8f}}) {
        SCOPED_TRACE(c.columns);
        // Gives one row from level 0 and the case's row count from level 3. Since the progress is
        // set to 3 below, a scene that ignored progress would build one row and fail the cases
        // with more.
        engine::AssetDatabase::LoadFromText<CellsConfig>(
            "CellsConfig",
            nlohmann::json{
                {"Columns", c.columns},
                {"_pairs", {{{"Level", 0}, {"RowsCount", 1}}, {{"Level", 3}, {"RowsCount", c.rows}}}}}
                .dump());
        // Set before the load, because the scene takes its row count from the saved progress while
        // it is being built.
        GameSaver::Save().LevelProgress.Index = 3;
        engine::AssetDatabase::LoadFromText<GameSceneConfig>(
            GameSceneConfig::kAssetName,
            SceneAssetWith(nlohmann::json{{"_board", {{"_pose", {{"_position", {c.boardX, 1.6, -10}}}}}},
                                          {"_track", {{"_laneWidth", c.laneWidth}}}}
                               .dump()));
        // Loads the scene again for each case, after its assets are in place, so no object from
        // the previous layout is measured.
        LoadForAFrame();
        const auto lanes = Lanes();
        ASSERT_EQ(lanes.size(), static_cast<std::size_t>(c.columns));
        // The lanes are centred on the board, so the first lies half of (columns - 1) steps to the
        // left. Four columns of 1.15 around 0 give -1.725, and the lanes follow at -0.575, 0.575
        // and 1.725. A single column lands on the board's own x.
        const float left = c.boardX - (static_cast<float>(c.columns) - 1) * 0.5f * c.laneWidth;
        for (int i = 0; i < c.columns; ++i) {
            const Vec3 p = lanes[static_cast<std::size_t>(i)]->GetTransform().Position();
            EXPECT_NEAR(p.x, left + static_cast<float>(i) * c.laneWidth, 1e-4f) << "lane " << i;
            EXPECT_NEAR(p.y, 0.0f, 1e-6f);
        }
        const auto& config = Config();
        auto* collider = Named("Ground").GetComponent<engine::BoxCollider>();
        ASSERT_NE(collider, nullptr);
        // The ground covers the full width of the lanes plus a border on each side: 4 × 1.15 = 4.6
        // before the borders.
        EXPECT_NEAR(collider->Size().x,
                    static_cast<float>(c.columns) * c.laneWidth + 2 * config.GetTrack().borderWidth, 1e-4f);
        const Vec3 sellArea = Named("Sell Area").GetTransform().Position();
        const auto& board = config.GetBoard();
        EXPECT_NEAR(sellArea.x, c.boardX + board.sellAreaX, 1e-4f);
        // Rows past the centred ones lift the board, so its top row (and the sell area) rises by a whole
        // step.
        const float lift = static_cast<float>(std::max(0, c.rows - board.centredRows)) * 0.5f * c.laneWidth;
        // The sum runs from the board's configured height of 1.6 through the lift to the centre of
        // the top row, then adds the offset. With a step of 0.8, a row past the centred ones adds
        // 0.4 through the lift and 0.4 through the half height, 0.8 in all.
        EXPECT_NEAR(sellArea.y,
                    1.6f + lift + (static_cast<float>(c.rows) - 1) * 0.5f * c.laneWidth +
                        board.sellAreaYOffset,
                    1e-4f);
    }
}

// The board's view: the board fills the lower half of the portrait screen and the track runs up into the
// distance above it.
TEST_F(GameSceneTest, MergeCameraShowsTheBoardInTheLowerHalfAndTheTrackAboveIt) {
    LoadForAFrame();
    const auto& config = Config();
    const auto& board = config.GetBoard();
    const int columns = Cells().Columns();
    const int rowsNow = Cells().GetRowsCount();
    // Cells stand as far apart as the lanes, so the lane width serves as the grid step in both
    // directions.
    const float step = config.GetTrack().laneWidth;
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    const Vec3 centre = board.pose.position;

    const Vec3 boardOnScreen = ScreenPoint(centre);
    EXPECT_GT(boardOnScreen.z, 0.0f) << "in front of the camera";
    EXPECT_LT(boardOnScreen.y, h * 0.5f);
    EXPECT_GT(boardOnScreen.y, h * 0.1f);
    EXPECT_NEAR(boardOnScreen.x, w * 0.5f, 1.0f);
    // Every cell of the grid, rows added as the player progresses included, is on the lower half.
    for (int rows : {rowsNow, 4}) {
        // Half the distance between the outermost cell centres plus half a cell, which reaches the
        // grid's outer edge. Four columns of 1.15 give 1.725 + 0.575 = 2.3.
        const float halfW = (static_cast<float>(columns) - 1) * 0.5f * step + step * 0.5f;
        const float halfH = (static_cast<float>(rows) - 1) * 0.5f * step + step * 0.5f;
        // The top left and bottom right corners together test all four limits. The upper limit is
        // 0.55 of the height, so the top edge may pass the middle of the screen slightly.
        for (Vec3 corner : {centre + Vec3(-halfW, halfH, 0), centre + Vec3(halfW, -halfH, 0)}) {
            const Vec3 s = ScreenPoint(corner);
            EXPECT_GT(s.x, 0.0f) << rows << " rows";
            EXPECT_LT(s.x, w) << rows << " rows";
            EXPECT_GT(s.y, 0.0f) << rows << " rows";
            EXPECT_LT(s.y, h * 0.55f) << rows << " rows";
        }
    }
    // The board is wide on the screen: its columns span most of the width.
    const Vec3 left = ScreenPoint(centre - Vec3(static_cast<float>(columns) * step * 0.5f, 0, 0));
    const Vec3 right = ScreenPoint(centre + Vec3(static_cast<float>(columns) * step * 0.5f, 0, 0));
    EXPECT_GT(right.x - left.x, w * 0.6f);

    // The lanes, from the bottles' second place on, rise above the board's top edge.
    const float top = centre.y + static_cast<float>(rowsNow) * 0.5f * step;
    // Screen y grows upwards, so a larger value is higher in the picture. The ground at z 0 has to
    // show above the board's top edge and not be hidden behind it.
    EXPECT_GT(ScreenPoint({centre.x, 0, 0}).y, ScreenPoint({centre.x, top, centre.z}).y);
    const auto& track = config.GetTrack();
    // Ground further away shows higher up, so the board, the finish and the far end must appear in
    // that order from the bottom, with the far end still below the top of the screen.
    const Vec3 far = ScreenPoint({centre.x, 0, track.startZ + track.length});
    const Vec3 finish = ScreenPoint({centre.x, 0, config.GetFinish().z});
    EXPECT_GT(finish.y, boardOnScreen.y + h * 0.15f) << "the finish is seen above the board";
    EXPECT_GT(far.y, finish.y);
    EXPECT_LT(far.y, h) << "the end of the track is in view";
    EXPECT_GT(ScreenPoint(Named("Sell Area").GetTransform().Position()).y, boardOnScreen.y);
    EXPECT_LT(ScreenPoint(Named("Sell Area").GetTransform().Position()).y, h);
}

// Draws the game scene offscreen through the real window path and checks the picture: the pale sky at
// the top, the lanes' colour in the middle, and more than one colour.
TEST(GameSceneScreenshot, OffscreenScreenshotShowsSkyAboveTheLanes) {
    // Both variables must be set before the App is created, since SDL reads them when it starts.
    // The last argument overrides values already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    auto dir = std::filesystem::temp_directory_path() / ("shatterlane-game-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / "game.png").string();

    engine::AppOptions o;
    o.frames = 4;
    o.seed = 1;
    o.dataDir = (dir / "data").string();
    o.assetsDir = kShippedAssets.string();
    o.screenshot = shot;
    // This test has no fixture, so it clears assets left by earlier tests itself, before the App
    // is given its own assets directory.
    engine::AssetDatabase::Clear();
    // Held by pointer so that the App can be destroyed at a chosen moment, ahead of the save and
    // the assets it uses.
    auto app = std::make_unique<engine::App>(o);
    RegisterGameTemplates(); // as the executable does
    GameProject::Install();
    testing_support::RegisterTemplateStandIns();
    RegisterGameScenes();
    merge_test::GivenTutorialCompleted(); // past the tutorial: nothing covers the scene
    // Templates, scenes and the save must all be in place by now, because Run starts with the
    // scene at this build index and returns when the frames are done.
    const int rc = app->Run(engine::SceneRegistry::Find(GameScenes::Game)->buildIndex);
    auto* platform = app->GetRuntime().FindSubsystem<engine::SdlPlatform>();
    if (!platform || !platform->IsOpen()) {
        // The skip returns from the test at once, so the App and the save have to be released
        // before it.
        app.reset();
        GameSaver::Unload();
        GTEST_SKIP() << "no GLES 3 context available offscreen on this machine";
    }
    // Checked after the skip, so a machine that cannot open the window is not reported as a failed
    // run.
    EXPECT_EQ(rc, 0);
    std::string error;
    auto img = engine::Image::LoadPng(shot, &error);
    ASSERT_TRUE(img) << error;
    // The pixel positions below are written for this size: 270 is the middle column, 480 the
    // middle height and 950 lies just under the top edge.
    ASSERT_EQ(img->width, 540);
    ASSERT_EQ(img->height, 960);
    auto pixel = [&](Vec2 screen) { // screen space is y-up, image rows run from the top
        // Turns the y-up position into an image row. Screen y 950 becomes row 960 - 1 - 950 = 9,
        // close to the top of the picture.
        return img->At(static_cast<int>(screen.x), img->height - 1 - static_cast<int>(screen.y));
    };
    // Compares red, green and blue one by one, so a large error in one channel is not averaged
    // away by the others. Alpha is ignored.
    auto near = [](const engine::Color& a, const engine::Color& b, float tolerance) {
        return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
               std::abs(a.b - b.b) < tolerance;
    };
    const auto& config = engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName);
    const engine::Color sky = config.GetSky().color;
    for (float x : {10.0f, 270.0f, 530.0f})
        EXPECT_TRUE(near(pixel({x, 950}), sky, 0.03f)) << "sky at the top, x " << x;

    // The middle of the picture: a lane's centre line near the screen's middle height, just in front of one
    // of its bottles (the bottle before it hides the ground further back).
    Vec3 lane = engine::FindObjectByName("Lane 1")->GetTransform().Position();
    Vec3 best = lane;
    const auto& lines = config.GetLines();
    // Tries points half a unit in front of each line of bottles, from the first line towards the
    // finish, and keeps the one that projects nearest to the middle height of 480.
    for (float z = lines.startZ - 0.5f; z < config.GetFinish().z; z += lines.step) {
        lane.z = z;
        if (std::abs(ScreenPoint(lane).y - 480) < std::abs(ScreenPoint(best).y - 480)) best = lane;
    }
    const Vec3 middle = ScreenPoint(best);
    // Makes sure that the search found a point near the middle, within 80 pixels, before its
    // colour is taken as the middle of the picture.
    EXPECT_NEAR(middle.y, 480, 80);
    const engine::Color laneColor = config.GetTrack().laneColor;
    EXPECT_TRUE(near(pixel(Vec2(middle)), laneColor, 0.1f))
        << "lane colour in the middle, found " << pixel(Vec2(middle)).r << " " << pixel(Vec2(middle)).g << " "
        << pixel(Vec2(middle)).b;

    // Not a blank frame: many rows differ from the sky.
    int ground = 0;
    // Samples every eighth row of the middle column, 120 pixels in all, and counts those that
    // differ from the sky. More than 40 must differ, over a third of the height, which a frame
    // filled with the sky colour cannot reach.
    for (int y = 0; y < 960; y += 8)
        ground += !near(pixel({270, static_cast<float>(y)}), sky, 0.05f);
    EXPECT_GT(ground, 40);
    // The App goes first, while the save and the assets still exist. Unloading the save and
    // clearing the assets then keeps this test's finished tutorial and loaded files from reaching
    // the next test in the process.
    app.reset();
    GameSaver::Unload();
    engine::AssetDatabase::Clear();
    if (!HasFailure()) std::filesystem::remove_all(dir); // a failed run keeps the picture to look at
}
