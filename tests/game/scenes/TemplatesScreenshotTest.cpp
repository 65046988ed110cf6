/*
 * Renders one offscreen frame of placed models and reads their colours back from its pixels. The
 * expected palettes come from the BallLook and BottleLook assets, and a point on each ball and
 * bottle is recorded as it is placed. After the frame those points are projected through the
 * camera, and the pixels around each vote for the nearest palette entry. A model passes when the
 * winning index equals its own, so the palettes and the points must stay in level order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/scenes/templates/ball/BallLook.h"
#include "game/scenes/templates/ball/BallTemplates.h"
#include "game/scenes/templates/bottle/BottleLook.h"
#include "game/scenes/templates/bottle/BottleTemplates.h"
#include "game/scenes/templates/gift/GiftLook.h"
#include "game/scenes/templates/gift/GiftTemplates.h"
#include "tests/support/SceneScreenshot.h"

using namespace engine;

using testing_support::NearestOf;

// The twelve ball models in two rows of six, the eight bottles and flasks behind them and the gift in
// front, on a pale ground under the sky: where each model projects, its own colour shows (and no other
// level's).
TEST(TemplatesScreenshot, BallsAndBottlesShowTheirColoursWhereTheyProject) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    // Without a graphics context there is nothing to read back, so the test is skipped before any
    // scene is staged.
    if (!offscreen.Open(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;

    Camera& cam = offscreen.Stage({0, 7.5f, -8.0f}, {0, 0.4f, 1.6f}, Color::FromHex(0xBFE6FF));
    auto& ground = SceneObject::Create("Ground");
    PrimitivePart::Add(ground.GetTransform(), {.type = PrimitiveType::Plane,
                                               .shading = Shading::Flat,
                                               .color = Color::FromHex(0x9FD89A),
                                               .scale = {3, 1, 3}});

    // An unknown name throws, so a missing template ends the test with that name in the message
    // instead of a null dereference.
    auto place = [](const std::string& name, Vec3 at) -> SceneObject& {
        const Prefab* prefab = PrefabRegistry::Find(name);
        if (!prefab) throw std::runtime_error("no template " + name);
        return Instantiator::Instantiate(*prefab, at, Quat(1, 0, 0, 0));
    };
    const auto& balls = AssetDatabase::Load<BallLook>(BallLook::kAssetName);
    const auto& bottles = AssetDatabase::Load<BottleLook>(BottleLook::kAssetName);
    std::vector<Color> ballColours, glass;
    for (const auto& level : balls.Levels())
        ballColours.push_back(level.color);
    glass = bottles.Tints();
    std::vector<Vec3> ballCentres, bottleCentres;
    for (int i = 0; i < 12; ++i) {
        const float radius = balls.Levels()[i].diameter * 0.5f;
        // Columns are centred on x = 0: i % 6 - 2.5 runs from -2.5 to 2.5, so x runs from -3 to 3.
        // Ball i = 7 is in column 1 of the back row, at x = -1.8, z = 1.5.
        const Vec3 at{(static_cast<float>(i % 6) - 2.5f) * 1.2f, radius, i < 6 ? 0.0f : 1.5f};
        place(BallTemplates::ModelName(i + 1), at);
        // Below the number, on the ball's own colour.
        ballCentres.push_back(at + Vec3(0, -radius * 0.55f, -radius * 0.5f));
    }
    for (int i = 0; i < 8; ++i) {
        // Shapes alternate by index: i = 0 is the level 1 bottle, i = 1 the level 2 flask, so a
        // level appears in one shape here.
        const bool flask = i % 2 == 1;
        const Vec3 at{(static_cast<float>(i) - 3.5f) * 0.9f, 0, 3.2f};
        const char* kind = flask ? "Flask" : "Bottle";
        place(BottleTemplates::Name(kind, i + 1), at);
        const auto& shape = *bottles.Find(kind);
        // The camera stands at negative z, so the point is moved that way: 0.45 of the diameter is
        // just short of the front of the body, whose radius is 0.5 of it.
        bottleCentres.push_back(at + Vec3(0, shape.bodyHeight * 0.4f, -shape.bodyDiameter * 0.45f));
    }
    place(GiftTemplates::kModelName, {0, 0, -1.6f});

    app.Step(1);
    const Image shot = testing_support::ReadFrame("ball_and_bottle_templates.png");
    ASSERT_FALSE(shot.Empty());

    // The colour most pixels around a point show: a single pixel may sit on a facet's smoothed edge.
    auto mostlyNearest = [&](const Vec3& at, const std::vector<Color>& palette) {
        std::vector<int> votes(palette.size());
        // Offsets from -2 to 2 both ways give 25 samples. A negative answer from NearestOf casts
        // no vote.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int seen =
                    NearestOf(shot, at + Vec3(static_cast<float>(dx), static_cast<float>(dy), 0), palette);
                if (seen >= 0) ++votes[static_cast<std::size_t>(seen)];
            }
        // On a tie max_element returns the first maximum, so the lower index wins.
        return static_cast<int>(std::max_element(votes.begin(), votes.end()) - votes.begin());
    };
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(mostlyNearest(cam.WorldToScreenPoint(ballCentres[i]), ballColours), i)
            << "ball level " << i + 1 << " shows its colour";
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(mostlyNearest(cam.WorldToScreenPoint(bottleCentres[i]), glass), i)
            << "bottle level " << i + 1 << " shows its tint";
}
