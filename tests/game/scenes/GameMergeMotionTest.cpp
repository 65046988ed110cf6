// The board's moments played on the real board by pointer, drawn offscreen and sampled frame by frame: a
// merge (the new ball punches out bigger and settles, a flash swells and fades, a ring of sparks spreads
// past the ball's edge and is gone), a gift tapped open (its lid pops off rising and shrinks away, scraps
// burst around it) and a sale (coins fly from the bucket into the coin counter); the pictures around the
// place change as those animations say.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/FindObjects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/CoinFlight.h"
#include "game/merge/Cell.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/GiftBurst.h"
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

TEST(GameMergeMotion, ATappedGiftPopsItsLidUpAndAwayAndBurstsIntoScraps) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.OpenForGame(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    merge_test::GivenTutorialCompleted();
    merge_test::GivenBoardProfile({0}, 1); // the gift takes the second cell
    app.LoadScene(GameScenes::Game);
    app.StepSeconds(1.0f);
    auto* board = SceneManager::GetActiveScene().GetContext().TryResolve<MergeManager3D>();
    ASSERT_NE(board, nullptr);
    auto* burst = FindObjectOfType<GiftBurst>();
    ASSERT_NE(burst, nullptr);
    Cell& cell = *board->Cells()[1];
    ASSERT_NE(cell.Item(), nullptr);
    ASSERT_EQ(cell.Item()->Info().Type, ItemType::Gift);
    Camera& camera = *Camera::Main();
    const Vec3 centre = cell.Item()->GetTransform().Position();
    const Vec3 up = cell.Item()->GetTransform().Rotation() * math::Up;
    const Vec3 at = camera.WorldToScreenPoint(centre);
    const float radius = std::abs(camera.WorldToScreenPoint(centre + Vec3(0.4f, 0, 0)).x - at.x);
    const Image before = testing_support::ReadFrame("gift_closed.png");

    app.Tap(Vec2(at.x, at.y));
    app.Step();
    Transform* lid = burst->GetConfig().lid.Get();
    ASSERT_NE(lid, nullptr);
    ASSERT_TRUE(lid->GetObject().ActiveInHierarchy()) << "the lid pops as the gift opens";
    ASSERT_NE(cell.Item(), nullptr);
    EXPECT_EQ(cell.Item()->Info().Type, ItemType::Ball);

    // Sampled through its flight: always higher along the gift's up, and smaller at the end than at the
    // start.
    float height = -1e9f, firstScale = lid->LocalScale().x, lastScale = firstScale;
    int frames = 0;
    Image open;
    while (lid->GetObject().ActiveInHierarchy() && frames < 60) {
        const float h = glm::dot(lid->Position() - centre, up);
        EXPECT_GT(h, height) << "frame " << frames;
        height = h;
        lastScale = lid->LocalScale().x;
        if (frames == 3) {
            open = testing_support::ReadFrame("gift_opening.png");
            EXPECT_GT(burst->GetConfig().paper->ParticleCount() + burst->GetConfig().ribbon->ParticleCount(),
                      20)
                << "the scraps are out";
        }
        app.Step();
        ++frames;
    }
    EXPECT_GT(frames, 10) << "the lid's flight lasts, it does not blink";
    EXPECT_LT(frames, 60) << "and then it is gone";
    EXPECT_LT(lastScale, firstScale * 0.5f);
    EXPECT_GT(height, 0.5f) << "well above the gift's centre";

    app.StepSeconds(1.0f);
    const Image settled = testing_support::ReadFrame("gift_opened.png");
    EXPECT_EQ(burst->LidProgress(), 0.0f);
    EXPECT_EQ(burst->GetConfig().paper->ParticleCount(), 0);
    EXPECT_EQ(burst->GetConfig().ribbon->ParticleCount(), 0);
    // On the pictures: the lid and the scraps show around and above the cell while it opens.
    ASSERT_FALSE(open.Empty());
    EXPECT_GT(ChangedInRing(open, settled, at, radius * 1.1f, radius * 3.0f), 40)
        << "scraps and lid around it";
    EXPECT_GT(ChangedInRing(before, settled, at, 0, radius * 0.8f), 40) << "a ball where the gift stood";
}

TEST(GameMergeMotion, ASoldBallsCoinsFlyFromTheBucketIntoTheCoinCounter) {
    testing_support::OffscreenSceneApp offscreen;
    auto& app = offscreen.app;
    std::string error;
    if (!offscreen.OpenForGame(error)) GTEST_SKIP() << "no offscreen GLES context: " << error;
    merge_test::GivenTutorialCompleted();
    merge_test::GivenBoardProfile({0, 2, 1});
    app.LoadScene(GameScenes::Game);
    app.StepSeconds(1.0f);
    auto* board = SceneManager::GetActiveScene().GetContext().TryResolve<MergeManager3D>();
    ASSERT_NE(board, nullptr);
    auto* flight = FindObjectOfType<CoinFlight>();
    ASSERT_NE(flight, nullptr);
    ui::RectTransform* counter = flight->GetConfig().target.Get();
    ASSERT_NE(counter, nullptr);
    Camera& camera = *Camera::Main();
    const Vec3 item = camera.WorldToScreenPoint(board->Cells()[1]->Item()->GetTransform().Position());
    const Vec3 bucket = camera.WorldToScreenPoint(app.FindObject("Sell Area")->GetTransform().Position());
    app.Drag(Vec2(item.x, item.y), Vec2(bucket.x, bucket.y), 12);
    app.Step();
    ASSERT_EQ(board->Cells()[1]->Item(), nullptr) << "sold";
    const int count = flight->GetConfig().count;
    ASSERT_EQ(static_cast<int>(flight->Flying().size()), count);

    // The lead coin closes on the counter frame by frame, and the others follow it in.
    const Vec2 target = counter->WorldRect().Center();
    Ref<ui::RectTransform> lead = *flight->Flying().front();
    float distance = 1e9f;
    int frames = 0;
    Image flying;
    while (lead && frames < 60) {
        const Vec3 p = lead->GetTransform().Position();
        const float d = glm::length(Vec2(p.x, p.y) - target);
        EXPECT_LT(d, distance) << "frame " << frames;
        distance = d;
        if (frames == 15) flying = testing_support::ReadFrame("sale_coins.png");
        app.Step();
        ++frames;
    }
    EXPECT_GT(frames, 10) << "a flight, not a jump";
    EXPECT_LT(frames, 60);
    app.StepSeconds(1.0f);
    EXPECT_TRUE(flight->Flying().empty());
    EXPECT_EQ(flight->Arrived(), count);
    const Image settled = testing_support::ReadFrame("sale_settled.png");
    ASSERT_FALSE(flying.Empty());
    // On the pictures: between the bucket and the counter coins show mid-flight, and nothing once they
    // landed.
    const Vec3 midway((Vec2(bucket.x, bucket.y) + target) * 0.5f, 0);
    const float span = glm::length(Vec2(bucket.x, bucket.y) - target);
    EXPECT_GT(ChangedInRing(flying, settled, midway, 0, span * 0.6f), 100) << "coins on their way";
}
