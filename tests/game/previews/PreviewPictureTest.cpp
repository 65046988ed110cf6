// A ball preview of the game scene shown by an interface raw image: with the GLES backend offscreen, the
// preview's texture read back holds the ball's colour around its centre over a transparent background, and
// the screen shows it where the image stands; the null backend runs the same path and records the same
// draws.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullRenderServer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/game/GameSceneConfig.h"
#include "game/scenes/templates/ball/BallLook.h"
#include "tests/game/previews/PreviewFixture.h"
#include "tests/support/SceneScreenshot.h"

using engine::Color;

namespace {

constexpr int kLevel = 4;

struct Picture {
    std::shared_ptr<engine::RenderTexture> texture;
    engine::Image read;
    /// Where the raw image's centre is on the screen (pixels, lower-left origin).
    engine::Vec2 onScreen{0, 0};
};

// What the buy button does with its preview: takes the texture, shows the ball on sale, and an interface
// image over the scene displays it.
Picture ShowBallOnAnImage(testing_support::TestApp& app) {
    const preview_test::ScenePreviews previews = preview_test::LoadGameScene(app);
    if (!previews.buy) throw std::runtime_error("no \"Ball Buy\" preview");
    Picture p;
    p.texture = previews.buy->GetRenderTextureSafe();
    previews.buy->Spawn(kLevel);
    engine::SceneObject& canvas = engine::SceneObject::Create("Picture Canvas");
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    auto& rect = engine::ui::RectTransform::Create("Ball Picture", &canvas.GetTransform());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({400, 400});
    rect.GetObject().AddComponent<engine::ui::RawImage>().texture = p.texture;
    app.Step(2);
    engine::RenderServer& server = engine::RenderSystem::Get().Server();
    int w = 0, h = 0;
    p.read.pixels = server.ReadPixels(p.texture->Target(server), w, h);
    p.read.width = w;
    p.read.height = h;
    p.onScreen = engine::Vec2(rect.GetTransform().Position());
    return p;
}

std::vector<Color> Palette() {
    std::vector<Color> out;
    for (const auto& level : engine::AssetDatabase::Get<BallLook>(BallLook::kAssetName).Levels())
        out.push_back(level.color);
    return out;
}

/// The palette entry most of the pixels around (x, y) look like (top-left origin), the number (white or
/// dark digits, its dark rim) left out: pixels without a hue.
int MostSeenAround(const engine::Image& image, int cx, int cy, int half, const std::vector<Color>& palette) {
    std::map<int, int> votes;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x) {
            const Color c = image.At(x, y);
            if (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.25f) continue;
            ++votes[testing_support::NearestOf(image, engine::Vec3(x, image.height - 1 - y, 0), palette)];
        }
    int best = -1, bestVotes = 0;
    for (auto [level, n] : votes)
        if (n > bestVotes) {
            best = level;
            bestVotes = n;
        }
    return best;
}

float Distance(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

} // namespace

TEST(PreviewPicture, TheTextureHoldsTheBallsColourAtItsCentreAndTheImageShowsIt) {
    testing_support::OffscreenSceneApp offscreen;
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    engine::AssetDatabase::Clear();
    const Picture p = ShowBallOnAnImage(offscreen.app);
    ASSERT_EQ(p.read.width, 256);
    ASSERT_EQ(p.read.height, 256);
    if (const char* dir = std::getenv("SHATTERLANE_SCREENSHOT_DIR"))
        p.read.SavePng(std::string(dir) + "/ball_preview.png");
    const auto palette = Palette();
    EXPECT_EQ(MostSeenAround(p.read, 128, 128, 24, palette), kLevel) << "the ball's colour at the centre";
    EXPECT_GT(p.read.At(128, 128 + 40).a, 0.99f) << "the ball is opaque";
    for (auto [x, y] : {std::pair{2, 2}, {253, 2}, {2, 253}, {253, 253}})
        EXPECT_LT(p.read.At(x, y).a, 0.01f) << "transparent around the ball at " << x << "," << y;

    const engine::Image screen = testing_support::ReadFrame("ball_preview_on_screen.png");
    ASSERT_FALSE(screen.Empty());
    const int sx = static_cast<int>(p.onScreen.x), sy = screen.height - 1 - static_cast<int>(p.onScreen.y);
    EXPECT_EQ(MostSeenAround(screen, sx, sy, 12, palette), kLevel) << "the raw image shows the ball";
    // No preview stage draws over the level: the sky shows in the top corners.
    const Color sky = engine::AssetDatabase::Get<GameSceneConfig>(GameSceneConfig::kAssetName).GetSky().color;
    for (int x : {5, screen.width - 5})
        EXPECT_LT(Distance(screen.At(x, 5), sky), 0.06f) << "sky at the top, x " << x;
    engine::AssetDatabase::Clear();
}

TEST(PreviewPicture, TheNullBackendRunsTheSamePathAndRecordsThePicturesDraws) {
    testing_support::TestApp app;
    auto& server = dynamic_cast<engine::NullRenderServer&>(engine::RenderSystem::Get().Server());
    server.SetRecording(true);
    engine::AssetDatabase::Clear();
    const Picture p = ShowBallOnAnImage(app);
    EXPECT_TRUE(p.read.pixels.empty()) << "the null backend keeps no pixels";
    ASSERT_TRUE(p.texture->IsCreated());
    const engine::RenderHandle target = p.texture->Target(server);
    const engine::RenderHandle colour = p.texture->Handle(server);
    bool drawn = false;
    for (const auto& pass : server.Passes())
        if (pass.desc.target == target) {
            ASSERT_EQ(pass.meshes.size(), 1u);
            EXPECT_EQ(pass.meshes[0].color, Palette()[kLevel]);
            EXPECT_EQ(pass.desc.clear.a, 0.0f) << "a transparent background";
            drawn = true;
        }
    EXPECT_TRUE(drawn) << "the preview camera drew into the texture";
    bool shown = false;
    for (const auto& pass : server.Passes2D())
        for (const auto& quad : pass.quads)
            shown = shown || quad.texture == colour;
    EXPECT_TRUE(shown) << "an interface quad samples the preview's texture";
    engine::AssetDatabase::Clear();
}
