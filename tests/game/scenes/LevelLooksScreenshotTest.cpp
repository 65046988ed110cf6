// Pictures of the ball and bottle levels past the first ones, beside the first ones, and of every bottle
// kind: where each model projects, the colours that tell it from its neighbours show.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/render/Camera.h"
#include "game/scenes/templates/GameTemplates.h"
#include "game/scenes/templates/ball/BallLook.h"
#include "game/scenes/templates/ball/BallTemplates.h"
#include "game/scenes/templates/bottle/BottleLook.h"
#include "game/scenes/templates/bottle/BottleTemplates.h"
#include "tests/support/SceneScreenshot.h"
#include "tests/support/ShippedAssetPatch.h"

using namespace engine;
using testing_support::NearestOf;

namespace {

SceneObject& Place(const std::string& name, Vec3 at) {
    const Prefab* prefab = PrefabRegistry::Find(name);
    if (!prefab) throw std::runtime_error("no template " + name);
    return Instantiator::Instantiate(*prefab, at, Quat(1, 0, 0, 0));
}

void Ground(const Color& color) {
    auto& ground = SceneObject::Create("Ground");
    PrimitivePart::Add(
        ground.GetTransform(),
        {.type = PrimitiveType::Plane, .shading = Shading::Flat, .color = color, .scale = {4, 1, 4}});
}

// A point on the surface of a ball of diameter `d`, `up` above its middle, on the side turned `turn`
// degrees from the camera's (which looks along +z).
Vec3 OnBall(float d, float up, float turn) {
    const float across = std::sqrt(std::max(0.0f, d * d * 0.25f - up * up));
    return {across * std::sin(glm::radians(turn)), up, -across * std::cos(glm::radians(turn))};
}

// The front of a kind's body below its middle.
Vec3 OnBodyFront(const BottleKind& kind) {
    // A round belly narrows below its widest, where the band of a high level runs.
    const float across = kind.profile == BottleKind::Profile::Round ? 0.8f : 1.0f;
    return {kind.bodyDiameter * -0.1f, kind.BodyBottom() + kind.bodyHeight * 0.3f,
            -kind.Depth() * 0.45f * across};
}

// Which of `palette` the pixel at a screen point looks most like, lit or shaded within the light's range
// (a dark wine never passes for a shaded pink, as a bare hue would let it).
int NearestLit(const Image& shot, Vec3 screen, const std::vector<Color>& palette) {
    const Color seen = shot.At(testing_support::ImageX(screen), testing_support::ImageY(shot, screen));
    const Vec3 p(seen.r, seen.g, seen.b);
    int best = -1;
    float bestDistance = 1e9f;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const Vec3 c(palette[i].r, palette[i].g, palette[i].b);
        const float shade = std::clamp(glm::dot(p, c) / std::max(glm::dot(c, c), 1e-6f), 0.5f, 1.25f);
        if (const float distance = glm::length(p - c * shade); distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

class LevelLooksScreenshot : public ::testing::Test {
protected:
    void TearDown() override {
        AssetDatabase::Clear();
        AssetDatabase::SetRoot(testing_support::kShippedAssets);
        PrefabRegistry::Clear();
    }
    testing_support::OffscreenSceneApp offscreen;
};

} // namespace

// All 24 ball levels in four rows of six, the first twelve in front: each ball's body is nearer its own
// colour than either neighbour level's, and a patterned ball shows its accent on its stripe or rim.
TEST_F(LevelLooksScreenshot, EveryBallLevelShowsItsColourAndPatternApartFromItsNeighbours) {
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    Camera& cam = offscreen.Stage({0, 11.0f, -9.5f}, {0, 0, 2.6f}, Color::FromHex(0xBFE6FF));
    Ground(Color::FromHex(0x9FD89A));
    const auto& look = AssetDatabase::Load<BallLook>(BallLook::kAssetName);
    ASSERT_EQ(look.Levels().size(), 24u);
    std::vector<Vec3> bodies, accents;
    for (int i = 0; i < 24; ++i) {
        const float d = look.Levels()[i].diameter;
        const Vec3 at{(static_cast<float>(i % 6) - 2.5f) * 1.3f, d * 0.5f, static_cast<float>(i / 6) * 1.75f};
        Place(BallTemplates::ModelName(i + 1), at);
        // Below the number (above a middle stripe), on the ball's own colour; beside the number, on its
        // pattern.
        const bool belted = look.Levels()[i].pattern == BallLook::Pattern::Stripe;
        bodies.push_back(at + (belted ? OnBall(d, 0.28f * d, 58) : Vec3(0, -d * 0.275f, -d * 0.25f)));
        const float accentY = look.Levels()[i].pattern == BallLook::Pattern::Stripes ? 0.2f * d : 0.0f;
        accents.push_back(at + OnBall(d, accentY, 55));
    }
    offscreen.app.Step(1);
    const Image shot = testing_support::ReadFrame("ball_levels.png");
    ASSERT_FALSE(shot.Empty());
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE("ball level " + std::to_string(i + 1));
        const auto& level = look.Levels()[i];
        std::vector<Color> neighbourhood{level.color};
        if (i > 0) neighbourhood.push_back(look.Levels()[i - 1].color);
        if (i < 23) neighbourhood.push_back(look.Levels()[i + 1].color);
        EXPECT_EQ(NearestLit(shot, cam.WorldToScreenPoint(bodies[i]), neighbourhood), 0) << "its own colour";
        if (level.pattern != BallLook::Pattern::None) {
            EXPECT_EQ(NearestOf(shot, cam.WorldToScreenPoint(accents[i]), {level.accent, level.color}), 0)
                << "its pattern";
        }
    }
}

// Every kind at old and new bottle levels (1, 4, 8 and 9, 12, 16 with their metal bands), a row per kind:
// each shows its level's tint where its glass is, a crate on the bottles it holds.
TEST_F(LevelLooksScreenshot, EveryKindShowsItsTintAtOldAndNewLevels) {
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    Camera& cam = offscreen.Stage({0, 11.0f, -9.0f}, {0, 0.4f, 3.4f}, Color::FromHex(0xBFE6FF));
    Ground(Color::FromHex(0xE8E2D0));
    const auto& look = AssetDatabase::Load<BottleLook>(BottleLook::kAssetName);
    const int levels[] = {1, 4, 8, 9, 12, 16};
    std::vector<Color> shown;
    for (const int level : levels)
        shown.push_back(look.Tints()[level - 1]);
    struct Sample {
        std::string what;
        Vec3 at;
        std::vector<Color> palette;
    };
    std::vector<Sample> samples;
    const auto& kinds = look.Kinds();
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const BottleKind& kind = kinds[k];
        for (int c = 0; c < 6; ++c) {
            const int level = levels[c];
            const Vec3 at{(static_cast<float>(c) - 2.5f) * 1.3f, 0, static_cast<float>(k) * 1.7f};
            Place(BottleTemplates::Name(kind.name, level), at);
            const std::string what = kind.name + " " + std::to_string(level);
            std::vector<Color> palette = shown;
            std::rotate(palette.begin(), palette.begin() + c, palette.begin() + c + 1);
            if (!kind.holds.kind.empty()) {
                // The neck of the front middle bottle it holds.
                const BottleKind& held = *look.Find(kind.holds.kind);
                const float s = kind.holds.scale;
                samples.push_back({what + " held",
                                   at + kind.HeldAt(0, kind.holds.columns / 2) +
                                       Vec3(0, s * (held.bodyHeight + held.neckHeight * 0.5f),
                                            -s * held.neckDiameter * 0.4f),
                                   palette});
            } else {
                samples.push_back({what, at + OnBodyFront(kind), palette});
            }
        }
    }
    offscreen.app.Step(1);
    const Image shot = testing_support::ReadFrame("bottle_kinds_and_levels.png");
    ASSERT_FALSE(shot.Empty());
    for (const Sample& s : samples)
        EXPECT_EQ(NearestOf(shot, cam.WorldToScreenPoint(s.at), s.palette), 0) << s.what;
}

// A kind that exists only as an entry of BottleLook.json: its family is registered for every bottle level
// and it stands between a bottle and a flask in its own shape (a footed, handled amphora) and tint.
TEST_F(LevelLooksScreenshot, AKindAddedOnlyInTheLookFileAppearsAmongTheTemplates) {
    std::string error;
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    auto json = testing_support::ShippedAsset("config/BottleLook.json");
    json["_kinds"].push_back(nlohmann::json::parse(R"({
        "Name": "Amphora", "Profile": "Round", "BodyDiameter": 0.7, "BodyHeight": 0.9,
        "FootDiameter": 0.3, "FootHeight": 0.12, "NeckDiameter": 0.2, "NeckHeight": 0.5,
        "LipDiameter": 0.36, "CorkHeight": 0, "Handle": true,
        "Break": {"Around": [4], "Rows": 3}})"));
    const auto& look = AssetDatabase::LoadFromText<BottleLook>(BottleLook::kAssetName, json.dump());
    BottleTemplates::Register();
    const int levels = static_cast<int>(look.Tints().size());
    for (int level = 1; level <= levels; ++level)
        EXPECT_TRUE(PrefabRegistry::Contains(BottleTemplates::Name("Amphora", level))) << level;
    EXPECT_FALSE(PrefabRegistry::Contains(BottleTemplates::Name("Amphora", levels + 1)));

    Camera& cam = offscreen.Stage({0, 2.6f, -4.2f}, {0, 0.7f, 0}, Color::FromHex(0xBFE6FF));
    const Color ground = Color::FromHex(0xE8E2D0);
    Ground(ground);
    const int level = 5;
    const Color tint = look.Tints()[level - 1];
    Place(BottleTemplates::Name("Bottle", level), {-1.2f, 0, 0});
    Place(BottleTemplates::Name("Amphora", level), {0, 0, 0});
    Place(BottleTemplates::Name("Flask", level), {1.2f, 0, 0});
    offscreen.app.Step(1);
    const Image shot = testing_support::ReadFrame("bottle_kind_from_json.png");
    ASSERT_FALSE(shot.Empty());
    const BottleKind& amphora = *look.Find("Amphora");
    EXPECT_EQ(NearestOf(shot, cam.WorldToScreenPoint(OnBodyFront(amphora)), {tint, ground}), 0)
        << "its glass";
    // Its handle's grip stands out to the side of the belly, where a flask or bottle shows the ground.
    const Vec3 grip{amphora.bodyDiameter * 0.5f + amphora.bodyDiameter * 0.23f,
                    amphora.BodyBottom() + amphora.bodyHeight * 0.58f, 0};
    EXPECT_EQ(NearestOf(shot, cam.WorldToScreenPoint(grip), {tint, ground}), 0) << "its handle";
    EXPECT_EQ(NearestOf(shot, cam.WorldToScreenPoint(OnBodyFront(amphora) + Vec3(0, 0.9f, 0)),
                        {tint, Color::FromHex(0xBFE6FF)}),
              0)
        << "its tall neck";
}
