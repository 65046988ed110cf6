// A loose piece's RigidbodyDisabler in an empty scene: a piece that comes to rest freezes, and one that falls
// below its lost height (off the ground, under the field) is switched off instead of falling on for good.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/RigidbodyDisabler.h"
#include "tests/support/TestApp.h"

namespace {

class RigidbodyDisablerTest : public ::testing::Test {
protected:
    void SetUp() override { app.LoadEmptyScene(); }

    /// A small falling box at `at` with a disabler configured by `config`.
    static engine::Rigidbody& Piece(const engine::Vec3& at, const RigidbodyDisabler::Config& config) {
        // Configured while off, as the ball's pieces are: it watches from its enable.
        auto& piece = engine::SceneObject::Create("Piece");
        piece.SetActive(false);
        piece.GetTransform().SetPosition(at);
        piece.AddComponent<engine::BoxCollider>().SetSize(engine::Vec3(0.2f));
        auto& body = piece.AddComponent<engine::Rigidbody>();
        piece.AddComponent<RigidbodyDisabler>().Configure(config);
        piece.SetActive(true);
        // Thrown, as a burst throws them: a piece already at rest would freeze at once.
        body.SetVelocity({0, -1, 0});
        return body;
    }

    testing_support::TestApp app;
};

} // namespace

TEST_F(RigidbodyDisablerTest, APieceFallingBelowItsLostHeightIsSwitchedOffAndOneWithoutFallsOn) {
    // Off any ground: both fall from the same height.
    engine::Rigidbody& lost = Piece({0, 0, 0}, {.lostBelow = -1});
    engine::Rigidbody& kept = Piece({5, 0, 0}, {});
    // Thrown down at 1 unit/s, a piece passes 1 unit down after 0.36 s.
    app.StepSeconds(0.3f);
    EXPECT_TRUE(lost.GetObject().ActiveSelf()) << "not below -1 yet";
    app.StepSeconds(0.2f);
    EXPECT_FALSE(lost.GetObject().ActiveSelf());
    EXPECT_FALSE(lost.IsInWorld());
    EXPECT_GT(lost.GetTransform().Position().y, -1.5f) << "switched off in the step it passed -1";
    EXPECT_FALSE(lost.GetObject().GetComponent<RigidbodyDisabler>()->IsWatching());
    EXPECT_TRUE(kept.GetObject().ActiveSelf());
    EXPECT_TRUE(kept.IsInWorld());
    EXPECT_LT(kept.GetTransform().Position().y, -1.5f);
}

TEST_F(RigidbodyDisablerTest, APieceAtRestAboveItsLostHeightFreezesAndStaysOn) {
    auto& floor = engine::SceneObject::Create("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize({10, 1, 10});
    engine::Rigidbody& piece = Piece({0, 0.5f, 0}, {.minimalVelocity = 0.05f, .lostBelow = -1});
    app.StepSeconds(3);
    EXPECT_TRUE(piece.GetObject().ActiveSelf());
    EXPECT_TRUE(piece.IsKinematic()) << "frozen where it came to rest";
    EXPECT_NEAR(piece.GetTransform().Position().y, 0.1f, 0.05f);
}
