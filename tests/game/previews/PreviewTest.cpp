// The ball and bottle previews of the real game scene, headless: bound by identifier, on stages of their
// own that the main camera skips and that see nothing of the scene, one model at a time, and one texture
// on the drawing backend per preview however often it is made.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullRenderServer.h"
#include "game/catalogues/BallsContainer.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/scenes/templates/ball/BallLook.h"
#include "game/scenes/templates/bottle/BottleLook.h"
#include "game/scenes/templates/preview/PreviewTemplates.h"
#include "tests/game/previews/PreviewFixture.h"
#include "tests/game/save/SaveTestFixture.h"

using engine::Color;
using engine::NullRenderServer;

namespace {

// Loads the real game scene for each test, finds its three previews and judges them mostly by what
// the null render server recorded. The usual path is to switch recording on, step the app, look a
// pass up by the texture it drew into, and compare the mesh colours there with the catalogue's to
// tell which model was shown. Texture lifetimes are followed through the server's count of live
// targets, measured against a count taken earlier in the same test.
class PreviewTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The asset database is shared by the whole process, so it is cleared before the scene
        // loads and again in TearDown to keep one test's assets out of the next.
        engine::AssetDatabase::Clear();
        previews = preview_test::LoadGameScene(App());
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // all three pointers without checking them again.
        ASSERT_NE(previews.buy, nullptr) << "a ball preview bound as \"Ball Buy\"";
        ASSERT_NE(previews.newTier, nullptr) << "a ball preview bound as \"Ball New Tier\"";
        ASSERT_NE(previews.bottle, nullptr) << "the scene's BottlePreview";
    }
    void TearDown() override {
        engine::AssetDatabase::Clear();
        SaveTest::TearDown();
    }

    // The cast is to a reference, so a different backend throws std::bad_cast here instead of
    // giving a null pointer.
    static NullRenderServer& Server() {
        return dynamic_cast<NullRenderServer&>(engine::RenderSystem::Get().Server());
    }
    // A null texture stands for target 0, the screen, so PassInto(nullptr) finds the main camera's
    // pass. The result is null when nothing drew into the target, which differs from a pass with
    // no meshes. It points into the server's own records, so read it before the next step and copy
    // out what must last longer.
    static const NullRenderServer::PassRecord* PassInto(engine::RenderTexture* texture) {
        const engine::RenderHandle target = texture ? texture->Target(Server()) : 0;
        for (const auto& pass : Server().Passes())
            if (pass.desc.target == target) return &pass;
        return nullptr;
    }
    // Gives one colour per mesh draw, in draw order. Comparing the result with a one-element
    // vector therefore checks the number of meshes as well as the colour: a stray second mesh
    // fails like a wrong tint.
    static std::vector<Color> Colours(const NullRenderServer::PassRecord& pass) {
        std::vector<Color> out;
        for (const auto& draw : pass.meshes)
            out.push_back(draw.color);
        return out;
    }
    static const BallsContainer& Balls() {
        return engine::AssetDatabase::Get<BallsContainer>("BallsContainer");
    }
    // Levels count from 0, and at() throws for a level the look has no entry for.
    static Color BallColour(int level) {
        return engine::AssetDatabase::Get<BallLook>(BallLook::kAssetName).Levels().at(level).color;
    }
    static engine::SceneObject& Stage(engine::Component& preview) { return preview.GetObject(); }
    /// The stage's spawn point: the parent its models go under.
    static engine::Transform& SpawnPoint(BallPreview& preview) {
        // The qualified call picks the settings of ModelPreview, which hold the spawn point and
        // the camera.
        return *preview.ModelPreview::GetConfig().spawnPoint;
    }

    preview_test::ScenePreviews previews;
};

} // namespace

TEST_F(PreviewTest, TheSceneBindsThreePreviewsOnFarStagesThatOnlyTheirOwnCamerasDraw) {
    EXPECT_NE(previews.buy, previews.newTier) << "two previews: the buy button and the new-tier window";
    const int layer = engine::LayerMask::NameToLayer("Preview");
    // A negative layer would make the shifts by it below undefined, so the test has to stop here.
    ASSERT_GE(layer, 0);
    engine::Camera* main = engine::Camera::Main();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->cullingMask & (1u << layer)) << "the main camera skips the preview stages";

    // The order matters: the liveness checks below use index 0 for the buy button and 1 for the
    // new-tier window.
    std::vector<engine::Camera*> cameras{previews.buy->ModelPreview::GetConfig().camera.Get(),
                                         previews.newTier->ModelPreview::GetConfig().camera.Get(),
                                         previews.bottle->ModelPreview::GetConfig().camera.Get()};
    std::vector<engine::Vec3> stages;
    for (engine::Camera* camera : cameras) {
        ASSERT_NE(camera, nullptr);
        // Compares the whole mask, not just one bit, so a camera that also drew some other layer
        // would fail.
        EXPECT_EQ(camera->cullingMask, 1u << layer) << "a preview camera draws the preview layer only";
        EXPECT_NE(camera, main);
        stages.push_back(camera->GetTransform().Position());
    }
    // A ball preview nobody has asked for a picture yet draws nothing, least of all over the screen; the
    // buy button shows its picture from the start.
    EXPECT_TRUE(cameras[0]->IsLive());
    EXPECT_FALSE(cameras[1]->IsLive());
    NullRenderServer& server = Server();
    server.SetRecording(true);
    App().Step();
    int screenPasses = 0;
    for (const auto& pass : server.Passes())
        screenPasses += pass.desc.target == 0;
    EXPECT_EQ(screenPasses, 1) << "only the main camera draws to the screen";
    EXPECT_EQ(server.Passes().size(), 3u) << "the main camera, the buy button's ball and the bottle preview";

    // No preview camera reaches another stage, nor the level around the main camera.
    for (std::size_t i = 0; i < stages.size(); ++i) {
        // The stage's camera lies beyond the main camera's far plane, so distance keeps them apart
        // as well as the layer mask.
        EXPECT_GT(glm::distance(stages[i], main->GetTransform().Position()), main->farClipPlane);
        // Starting at i + 1 takes each pair once: 0-1, 0-2 and 1-2. The distance must exceed both
        // far planes added together, so two cameras facing each other would still not see as far
        // as a common point.
        for (std::size_t j = i + 1; j < stages.size(); ++j)
            EXPECT_GT(glm::distance(stages[i], stages[j]),
                      cameras[i]->farClipPlane + cameras[j]->farClipPlane);
    }
}

TEST_F(PreviewTest, EachPreviewDrawsOnlyItsOwnModelAndTheMainCameraNoneOfThem) {
    NullRenderServer& server = Server();
    server.SetRecording(true);
    auto buyTexture = previews.buy->GetRenderTextureSafe();
    // Asking for the texture is what sets this camera drawing; without the call the step below
    // would record no pass for it.
    auto tierTexture = previews.newTier->GetRenderTextureSafe();
    App().Step();
    const auto* emptyTier = PassInto(tierTexture.get());
    ASSERT_NE(emptyTier, nullptr) << "the preview camera draws into its texture";
    EXPECT_TRUE(emptyTier->meshes.empty()) << "a stage with no model shows nothing of the scene";
    ASSERT_NE(PassInto(buyTexture.get()), nullptr);
    EXPECT_EQ(Colours(*PassInto(buyTexture.get())), std::vector<Color>{BallColour(Balls().GetLevelForBuy())})
        << "the buy button's ball on sale";
    const auto* emptyBottle = PassInto(previews.bottle->RenderTexture().get());
    ASSERT_NE(emptyBottle, nullptr);
    EXPECT_TRUE(emptyBottle->meshes.empty());
    // Kept as a number, taken before any Spawn, so that the same count after the spawns proves no
    // model reached the main picture.
    const std::size_t mainDraws = PassInto(nullptr)->meshes.size();
    ASSERT_GT(mainDraws, 0u) << "the main camera draws the level";

    // Each preview gets a different level, so a model turning up on the wrong stage shows as an
    // extra or a wrong colour.
    previews.buy->Spawn(2);
    previews.newTier->Spawn(5);
    previews.bottle->Spawn(3);
    App().Step();
    EXPECT_EQ(PassInto(nullptr)->meshes.size(), mainDraws) << "the shown models are not in the main picture";
    EXPECT_EQ(Colours(*PassInto(buyTexture.get())), std::vector<Color>{BallColour(2)});
    EXPECT_EQ(Colours(*PassInto(tierTexture.get())), std::vector<Color>{BallColour(5)});
    const auto& bottles = engine::AssetDatabase::Get<BottleLook>(BottleLook::kAssetName);
    const auto bottleColours = Colours(*PassInto(previews.bottle->RenderTexture().get()));
    // With no draws at all the loop below would check nothing and pass.
    ASSERT_FALSE(bottleColours.empty());
    for (const Color& c : bottleColours)
        EXPECT_TRUE(c == bottles.Tints().at(3) || c == bottles.CorkColor()) << "only the level-4 bottle";
}

TEST_F(PreviewTest, ABallPreviewShowsOneModelOfTheLevelItWasLastAskedFor) {
    struct Case {
        std::vector<int> spawned;
        int shownLevel;
    };
    // The highest valid level. Requests above it are expected to show it: with 10 balls last is 9,
    // and Spawn(13) shows level 9. The final case checks that such a request does not linger once
    // a valid level follows.
    const int last = Balls().BallsCount() - 1;
    const std::vector<Case> cases{
        {{0}, 0}, {{3, 5}, 5}, {{2, 2}, 2}, {{last + 4}, last}, {{4, last + 1, 1}, 1}};
    const int layer = engine::LayerMask::NameToLayer("Preview");
    // The cases share one preview with no reset between them, so each also relies on the ball of
    // the case before being replaced.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shown last: " << c.spawned.back());
        for (int level : c.spawned)
            previews.buy->Spawn(level);
        engine::Transform& spawn = SpawnPoint(*previews.buy);
        // No step runs between the spawns and this check, so the old ball must leave the spawn
        // point within Spawn itself, not at the end of a frame.
        ASSERT_EQ(spawn.ChildCount(), 1u) << "one ball at a time";
        engine::SceneObject& shown = spawn.GetChild(0).GetObject();
        EXPECT_EQ(previews.buy->LastBall(), &shown);
        const BallConfig& config = Balls().GetConfig(c.shownLevel);
        EXPECT_EQ(shown.Name(), config.VisualTemplate().name);
        EXPECT_EQ(shown.GetTransform().LocalScale(), engine::Vec3(config.VisualScale()));
        std::vector<engine::Transform*> parts{&shown.GetTransform()};
        // Walks the model breadth first while the list grows. It goes by index and reads size()
        // each round because push_back may move the elements, which would break iterators.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i]->GetObject().Layer(), layer) << parts[i]->GetObject().Name();
            for (std::size_t k = 0; k < parts[i]->ChildCount(); ++k)
                parts.push_back(&parts[i]->GetChild(k));
        }
        // The list starts with the root, so more than one entry proves that the walk reached
        // children.
        EXPECT_GT(parts.size(), 1u) << "the model's parts are on the stage's layer too";
    }
}

TEST_F(PreviewTest, ABottlePreviewShowsOneModelAtItsSpawnPointScaledByTheCatalogue) {
    const auto& catalogue =
        engine::AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig");
    previews.bottle->Spawn(1);
    previews.bottle->Spawn(6);
    engine::Transform& spawn = *previews.bottle->ModelPreview::GetConfig().spawnPoint;
    ASSERT_EQ(spawn.ChildCount(), 1u) << "the earlier bottle is gone, not drawn into the new one";
    engine::SceneObject& shown = spawn.GetChild(0).GetObject();
    EXPECT_EQ(previews.bottle->LastBottle(), &shown);
    EXPECT_EQ(shown.Name(), catalogue.GetModel(6).name);
    EXPECT_EQ(shown.GetTransform().LocalPosition(), engine::Vec3(0));
    EXPECT_EQ(shown.GetTransform().LocalScale(), engine::Vec3(catalogue.GetModelScale(6)));
}

TEST_F(PreviewTest, TexturesAreMadeOnDemandAtTheirSizesAndOneAtATime) {
    NullRenderServer& server = Server();
    // The bottle's portrait texture exists from the start, a ball preview's not until asked for.
    ASSERT_NE(previews.bottle->RenderTexture(), nullptr);
    EXPECT_EQ(previews.bottle->RenderTexture()->Width(), 256);
    EXPECT_EQ(previews.bottle->RenderTexture()->Height(), 512);
    EXPECT_TRUE(previews.bottle->RenderTexture()->IsCreated());
    EXPECT_EQ(previews.newTier->RenderTexture(), nullptr);
    // Taken while the buy button's and the bottle's textures already exist, so the count can fall
    // below it once those previews are destroyed.
    const std::size_t targets = server.LiveTargets();

    // Holding this pointer past the resize keeps the texture object readable, and shows that its
    // release does not wait for the last holder to let go.
    auto first = previews.newTier->GetRenderTextureSafe();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 256);
    EXPECT_EQ(first->Height(), 256);
    EXPECT_EQ(first->Depth(), 16);
    EXPECT_TRUE(first->IsCreated());
    EXPECT_EQ(previews.newTier->GetRenderTextureSafe(), first) << "asked again: the same picture";
    EXPECT_EQ(previews.newTier->ModelPreview::GetConfig().camera->TargetTexture(), first);
    EXPECT_EQ(server.LiveTargets(), targets + 1);

    // Made again at another size (a reward view's own picture size): the earlier texture is released and
    // stays released, though the camera drew into it.
    previews.newTier->CreateTexture({64, 48});
    auto second = previews.newTier->RenderTexture();
    EXPECT_FALSE(first->IsCreated());
    EXPECT_EQ(previews.newTier->ModelPreview::GetConfig().camera->TargetTexture(), second);
    EXPECT_EQ(second->Width(), 64);
    EXPECT_EQ(second->Height(), 48);
    server.SetRecording(true);
    // Two frames are drawn to show that rendering does not bring the earlier texture back; if it
    // did, the count would be targets + 2.
    App().Step(2);
    EXPECT_FALSE(first->IsCreated());
    EXPECT_EQ(server.LiveTargets(), targets + 1);

    // Gone with the preview; a preview that never made one releases nothing.
    engine::SceneObject::Destroy(&Stage(*previews.newTier));
    EXPECT_EQ(server.LiveTargets(), targets);
    engine::SceneObject::Destroy(&Stage(*previews.buy));
    EXPECT_EQ(server.LiveTargets(), targets - 1) << "the buy button's picture";
    engine::SceneObject::Destroy(&Stage(*previews.bottle));
    EXPECT_EQ(server.LiveTargets(), targets - 2);
    // A frame must still run with all three previews gone.
    App().Step();
}

TEST_F(PreviewTest, APreviewMadeWithItsTextureOnStartAndResizedKeepsOneTexture) {
    // As a reward view spawns its previews: from a template that makes its texture when created, then
    // sized for the win window.
    engine::PrefabRegistry::Register("Test Preview On Start", [](engine::SceneObject& root) {
        auto& camera =
            engine::SceneObject::Create("Camera", &root.GetTransform()).AddComponent<engine::Camera>();
        // No spawn point is configured, since this test only makes textures and never spawns a
        // model.
        auto& preview = root.AddComponent<BallPreview>();
        preview.Configure({.camera = camera});
        preview.Configure({.createOnStart = true});
    });
    NullRenderServer& server = Server();
    const std::size_t targets = server.LiveTargets();
    // Counts from 1 so that spawned equals the number of previews alive, as none is destroyed in
    // the loop. The expected totals are targets + 1, + 2 and + 3; an early texture left behind
    // would already give + 2 in the first round.
    for (int spawned = 1; spawned <= 3; ++spawned) {
        auto* preview = engine::Instantiator::Instantiate<BallPreview>(
            *engine::PrefabRegistry::Find("Test Preview On Start"));
        ASSERT_NE(preview, nullptr);
        // Held by whoever took it before the resize, as an image does.
        const auto early = preview->RenderTexture();
        ASSERT_NE(early, nullptr) << "made when created";
        EXPECT_EQ(early->Width(), 256);
        preview->CreateTexture({64, 64});
        EXPECT_FALSE(early->IsCreated());
        EXPECT_EQ(server.LiveTargets(), targets + spawned) << "one texture per preview";
    }
    // The registry outlives the test, so the template is taken out again by name.
    engine::PrefabRegistry::Remove("Test Preview On Start");
}
