// A merge played on the real board, drawn offscreen and sampled frame by frame: the new ball punches out
// bigger and settles at its size, a flash swells over it and fades, and a ring of sparks spreads past the
// ball's edge and is gone; the pictures around the cell change as those animations say.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/FindObjects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/merge/Cell.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeBurst.h"
#include "game/merge/MergeManager3D.h"
#include "tests/game/merge/BoardProfile.h"
#include "tests/support/PictureContrast.h"
#include "tests/support/SceneScreenshot.h"

using namespace engine;

namespace {

// Mean relative luminance over a square of the picture around a screen point.
float MeanLuminance(const Image& shot, const Vec3& screen, int half) {
    const int cx = testing_support::ImageX(screen), cy = testing_support::ImageY(shot, screen);
    float sum = 0;
    int n = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x) {
            if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
            sum += testing_support::RelativeLuminance(shot.At(x, y));
            ++n;
        }
    return n ? sum / static_cast<float>(n) : 0;
}

// Pixels of a ring between two radii around a screen point that differ between two pictures.
int ChangedInRing(const Image& a, const Image& b, const Vec3& screen, float inner, float outer) {
    const int cx = testing_support::ImageX(screen), cy = testing_support::ImageY(a, screen);
    int changed = 0;
    const int r = static_cast<int>(outer);
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
            const float d = glm::length(Vec2(static_cast<float>(x - cx), static_cast<float>(y - cy)));
            if (d < inner || d > outer || x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
            const Color p = a.At(x, y), q = b.At(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.15f) ++changed;
        }
    return changed;
}

} // namespace

TEST(GameMergeMotion, TheNewBallPunchesUnderAFlashAndARingOfSparksThatFadeAway) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.OpenForGame(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    merge_test::GivenTutorialCompleted();
    // Two equal balls side by side; the second stays where the merge happens.
    merge_test::GivenBoardProfile({0, 0}); // a level the new-tier window never announces
    app.LoadScene(GameScenes::Game);
    app.StepSeconds(1.0f);
    auto* board = SceneManager::GetActiveScene().GetContext().TryResolve<MergeManager3D>();
    ASSERT_NE(board, nullptr);
    auto* burst = FindObjectOfType<MergeBurst>();
    ASSERT_NE(burst, nullptr);
    Camera& camera = *Camera::Main();
    Cell& target = *board->Cells()[1];
    const Vec3 at = camera.WorldToScreenPoint(target.GetTransform().Position());
    const Vec3 edge = camera.WorldToScreenPoint(target.GetTransform().Position() + Vec3(0.4f, 0, 0));
    const float radius = std::abs(edge.x - at.x);
    auto screenOf = [&](int cell) {
        const Vec3 s = camera.WorldToScreenPoint(board->Cells()[cell]->Item()->GetTransform().Position());
        return Vec2(s.x, s.y);
    };
    app.Drag(screenOf(0), screenOf(1), 12);
    app.Step();
    ASSERT_NE(target.Item(), nullptr);
    ASSERT_EQ(target.Item()->Info().Level, 1) << "merged";

    // The first frames: the flash is strong and the ball swells past its size.
    const Image flash = testing_support::ReadFrame("merge_flash.png");
    EXPECT_GT(burst->FlashStrength(), 0.5f);
    float largest = 0;
    for (int i = 0; i < 12; ++i) {
        largest = std::max(largest, target.Item()->GetTransform().LocalScale().x);
        app.Step();
    }
    EXPECT_GT(largest, 1.2f) << "the punch";
    auto* sparks = burst->GetConfig().ring.Get();
    ASSERT_NE(sparks, nullptr);
    EXPECT_GT(sparks->ParticleCount(), 10) << "the ring is out";
    const Image ring = testing_support::ReadFrame("merge_ring.png");

    // A second later everything has settled.
    app.StepSeconds(1.0f);
    const Image settled = testing_support::ReadFrame("merge_settled.png");
    EXPECT_NEAR(target.Item()->GetTransform().LocalScale().x, 1.0f, 0.01f);
    EXPECT_EQ(burst->FlashStrength(), 0.0f);
    EXPECT_EQ(sparks->ParticleCount(), 0);

    // On the pictures: the flash brightens the cell, the sparks show beyond the ball's edge.
    EXPECT_GT(MeanLuminance(flash, at, static_cast<int>(radius)),
              MeanLuminance(settled, at, static_cast<int>(radius)) * 1.25f);
    EXPECT_GT(ChangedInRing(ring, settled, at, radius * 1.3f, radius * 3.0f), 40) << "sparks around the cell";
}
