/*
 * Drives tweens through a test app with a fixed frame time and checks the values they write, the
 * callbacks they fire and when they stop being active. Many tests build a tween that animates the
 * fixture's own float, step a counted number of frames and compare with the value worked out from
 * the elapsed time. Handles are still asked for their state after the tween has ended. The later
 * tests look at the update pass itself: the order in which tweens advance, what happens when a
 * setter or callback kills or creates tweens during it, and the memory layout of a float tween.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestApp.h"

using namespace engine::tween;
using engine::Vec3;

namespace {

// Frames of 1/8 s keep every play position exact in binary.
class TweenTest : public ::testing::Test {
protected:
    static testing_support::TestAppOptions Options() {
        testing_support::TestAppOptions o;
        o.dt = 0.125f;
        return o;
    }
    TweenTest() : app(Options()) { app.LoadEmptyScene(); }

    // Builds a tween from whatever `value` holds when it starts to `end`. The linear ease makes
    // the expected value a plain proportion: towards 10 over 1 s, four frames of 0.125 s give 10 *
    // 0.5 = 5.
    Tween Value(float end, float duration) {
        return ToUnowned([this] { return value; }, [this](const float& v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    void Frames(int n) { app.Step(n); }

    testing_support::TestApp app;
    float value = 0.0f;
};

} // namespace

TEST_F(TweenTest, ReachesTheEndAfterItsDurationAndCompletesOnce) {
    int starts = 0, completes = 0, kills = 0;
    Tween t = Value(10.0f, 1.0f).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; }).OnKill([&] {
        ++kills;
    });
    EXPECT_TRUE(t.IsPlaying());
    Frames(4);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(starts, 1);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    Frames(4);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    // The delay of 0.5 s lasts four frames. The start is read at its end, so the value halfway
    // through the tween is 2 + (10 - 2) * 0.5 = 6, not 5.
    Tween t = Value(10.0f, 1.0f).SetDelay(0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.0f);
    value = 2.0f; // changed during the delay: the tween starts from here
    Frames(2);
    EXPECT_FLOAT_EQ(value, 2.0f); // the delay just ended, no time left in this frame
    Frames(4);
    EXPECT_FLOAT_EQ(value, 6.0f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

TEST_F(TweenTest, LoopsOfEachKind) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> expected; // after each frame of 0.25 s, loop length 0.5 s
    };
    // Six samples cover 6 * 0.25 = 1.5 s, three loops of 0.5 s. Restart jumps back to 0 at an
    // inner boundary, Yoyo runs every second loop backwards, and Incremental begins each loop
    // where the last one ended, so it reaches 3 * 10 = 30. The last sample of each is the end of
    // the final loop, where no jump follows.
    const Case cases[] = {
        {LoopType::Restart, 3, {5, 0 + 0, 5, 0, 5, 10}},
        {LoopType::Yoyo, 3, {5, 10, 5, 0, 5, 10}},
        {LoopType::Incremental, 3, {5, 10, 15, 20, 25, 30}},
    };
    for (const auto& c : cases) {
        value = 0.0f;
        int steps = 0, completes = 0;
        Tween t =
            Value(10.0f, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
                ++completes;
            });
        std::vector<float> seen;
        for (int i = 0; i < 6; ++i) {
            Frames(2);
            seen.push_back(value);
        }
        // Restart shows the next loop's start at the boundary (the end was shown before the jump).
        EXPECT_EQ(seen, c.expected) << int(c.type);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    int completes = 0, steps = 0;
    Tween t =
        Value(1.0f, 0.25f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; }).OnStepComplete([&] {
            ++steps;
        });
    // 81 frames are 10.125 s, or 40.5 loops of 0.25 s. The forty finished loops are an even
    // number, so the tween is going forwards again and stands halfway, at 0.5.
    Frames(81);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(steps, 40);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FLOAT_EQ(value, 0.5f);
    t.Complete(); // refused for endless loops
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, RewindReturnsToTheStartPausedWithTheDelayToRunAgain) {
    value = 1.0f;
    Tween t = Value(5.0f, 1.0f).SetDelay(0.25f);
    Frames(6); // 0.25 delay, then 0.5 s
    EXPECT_FLOAT_EQ(value, 3.0f);
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    Frames(4);
    EXPECT_FLOAT_EQ(value, 1.0f);
    // Rewind put the tween before its delay, so the first two frames only wait; the next two give
    // 1 + (5 - 1) * 0.25 = 2.
    t.Play();
    Frames(2); // the delay again
    EXPECT_FLOAT_EQ(value, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenTest, RewindDuringTheDelayLeavesTheValueAlone) {
    Tween t = Value(5.0f, 1.0f).SetDelay(1.0f);
    Frames(2);
    // No start has been read yet during the delay, so Rewind has nothing to write back and must
    // not touch what others wrote.
    value = 7.0f;
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenTest, RestartPauseCompleteAndKill) {
    int completes = 0;
    Tween t = Value(8.0f, 1.0f).OnComplete([&] { ++completes; });
    Frames(4);
    t.Pause();
    Frames(4);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(2);
    EXPECT_FLOAT_EQ(value, 6.0f);
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 2.0f);
    t.Complete();
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());

    value = 0.0f;
    Tween k = Value(8.0f, 1.0f).OnComplete([&] { ++completes; });
    Frames(2);
    k.Kill();
    Frames(8);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_EQ(completes, 1);
    k.Kill(); // twice is harmless
}

TEST_F(TweenTest, AutoKillOffKeepsACompletedTweenForRewind) {
    // Without auto-kill a finished tween is complete but still active, so its handle can start it
    // again from the start value it read the first time.
    Tween t = Value(4.0f, 0.5f).SetAutoKill(false);
    Frames(4);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    Frames(2);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheTimeScaleIsZero) {
    float scaled = 0.0f;
    // This tween follows scaled time, while SetUpdate(true) puts the next one on real time. With
    // the scale at 0.5, four frames advance this one by 0.25 s and the other by 0.5 s.
    ToUnowned([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Value(1.0f, 1.0f).SetUpdate(true);
    engine::Time::timeScale = 0.0f;
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    engine::Time::timeScale = 0.5f;
    Frames(4);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
}

TEST_F(TweenTest, ATweenBoundToAnObjectDiesWithIt) {
    auto& object = engine::SceneObject::Create("Mover");
    int kills = 0, completes = 0;
    // Move is tied to the object through the transform it moves, To through the object given as
    // its first argument. Destroying the object ends both without completing them.
    Tween t = Move(object.GetTransform(), {4, 0, 0}, 1.0f).OnKill([&] { ++kills; }).OnComplete([&] {
        ++completes;
    });
    float linked = 0.0f;
    Tween l = To(
        object, [&] { return linked; }, [&](const float& v) { linked = v; }, 1.0f, 1.0f);
    Frames(2);
    engine::SceneObject::Destroy(&object);
    Frames(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(l.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    const float frozen = linked;
    Frames(10);
    EXPECT_FLOAT_EQ(linked, frozen);
}

TEST_F(TweenTest, KillTargetKillsOnlyThatTargetsTweens) {
    auto& a = engine::SceneObject::Create("A");
    auto& b = engine::SceneObject::Create("B");
    Tween ta = Move(a.GetTransform(), {1, 0, 0}, 1.0f);
    Tween tb = Move(b.GetTransform(), {1, 0, 0}, 1.0f);
    // A transform and its object are different targets: killing by transform ends `ta` but not
    // this tween, which needs a call with the object.
    Tween custom = Value(1.0f, 1.0f).SetTarget(a);
    Frames(1);
    EXPECT_TRUE(IsTweening(a.GetTransform()));
    EXPECT_EQ(KillTarget(a.GetTransform()), 1);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_TRUE(custom.IsActive());
    EXPECT_EQ(KillTarget(a, true), 1);
    EXPECT_FLOAT_EQ(value, 1.0f); // completed on the way out
    EXPECT_TRUE(tb.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
    Tween second;
    Tween first = Value(1.0f, 0.25f).OnUpdate([&] {
        if (value >= 0.5f && !second) {
            second = Value(-1.0f, 0.25f);
            first.Kill();
        }
    });
    Frames(1);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FLOAT_EQ(value, 0.5f); // the new tween starts moving next frame
    Frames(2);
    EXPECT_FLOAT_EQ(value, -1.0f);
}

// Frames inside a loop take a shortcut; pausing, jumping and a setter that kills its tween must still hold.
TEST_F(TweenTest, FramesInsideALoopHonourPauseGotoAndASetterThatKills) {
    Tween t = Value(10.0f, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 2.5f);
    t.Goto(0.5f); // without play: stays there
    EXPECT_FLOAT_EQ(value, 5.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(value, 6.25f);
    t.Pause();
    Frames(2);
    EXPECT_FLOAT_EQ(value, 6.25f);
    t.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(value, 7.5f);

    // Declared before the tween so that its setter can reach the handle. Each frame adds 1.25, so
    // v is 5 on the fourth frame, and the two frames after the kill must write nothing.
    Tween self;
    float other = 0.0f;
    self = ToUnowned([&] { return other; },
                     [&](const float& v) {
                         other = v;
                         if (v >= 5.0f) self.Kill();
                     },
                     10.0f, 1.0f)
               .SetEase(Ease::Linear);
    Frames(6);
    EXPECT_FLOAT_EQ(other, 5.0f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0); // `t` completed meanwhile
}

TEST_F(TweenTest, ZeroDurationCompletesAtOnce) {
    int completes = 0;
    Value(3.0f, 0.0f).OnComplete([&] { ++completes; });
    Frames(1);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, EasedValuesFollowTheCurve) {
    Value(2.0f, 1.0f).SetEase(Ease::InQuad);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0.5f); // 2 * 0.5^2
    float colourProbe = 0.0f;
    // Black is opaque, so alpha goes from 1 to 0. OutQuad at half time gives 1 - 0.5^2 = 0.75 of
    // the way: red 0.75, green 0.5 * 0.75 = 0.375, alpha 1 - 0.75 = 0.25.
    engine::Color c = engine::Color::Black();
    ToUnowned([&] { return c; }, [&](const engine::Color& v) { c = v; }, engine::Color(1, 0.5f, 0, 0), 1.0f)
        .SetEase(Ease::OutQuad)
        .OnUpdate([&] { colourProbe = c.r; });
    Frames(4);
    EXPECT_FLOAT_EQ(colourProbe, 0.75f);
    EXPECT_FLOAT_EQ(c.g, 0.375f);
    EXPECT_FLOAT_EQ(c.a, 0.25f);
}

TEST_F(TweenTest, SnappingRoundsWrittenValues) {
    auto& o = engine::SceneObject::Create("Snap");
    Move(o.GetTransform(), {10, 0, 0}, 1.0f, true).SetEase(Ease::Linear);
    Frames(3);
    EXPECT_FLOAT_EQ(o.GetTransform().Position().x, 4.0f); // 3.75 rounded
}

// The tween phase advances runs of one kind with one call; kinds interleave and order must still hold.
TEST_F(TweenTest, TweensOfEveryKindAdvanceInCreationOrder) {
    std::vector<std::string> writes;
    auto& o = engine::SceneObject::Create("Order");
    // One closure type for every call, so consecutive tweens made with it form one run.
    auto writer = [&](std::string name) {
        return [this, &writes, name](const float& v) {
            value = v;
            writes.push_back(name);
        };
    };
    // std::function is a type of its own, so this tween cannot share a run with those that hold
    // the closure directly. Together with Move and Rotate it splits the list into several runs.
    std::function<void(const float&)> erased = writer("erased");
    FromToUnowned(0.0f, 1.0f, 1.0f, writer("a1")).SetEase(Ease::Linear);
    FromToUnowned(0.0f, 1.0f, 1.0f, writer("a2")).SetEase(Ease::Linear);
    Move(o.GetTransform(), {4, 0, 0}, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { writes.push_back("move"); });
    FromToUnowned(0.0f, 2.0f, 1.0f, erased).SetEase(Ease::Linear);
    Rotate(o.GetTransform(), {0, 90, 0}, 1.0f).OnUpdate([&] { writes.push_back("rotate"); });
    FromToUnowned(0.0f, 1.0f, 1.0f, writer("b1")).SetEase(Ease::Linear);
    FromToUnowned(0.0f, 3.0f, 1.0f, writer("b2")).SetEase(Ease::Linear);

    Frames(2);
    const std::vector<std::string> frame = {"a1", "a2", "move", "erased", "rotate", "b1", "b2"};
    ASSERT_EQ(writes.size(), 2 * frame.size());
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), writes.begin() + frame.size()));
    EXPECT_FLOAT_EQ(value, 0.75f);                        // the last tween wrote last
    EXPECT_FLOAT_EQ(o.GetTransform().Position().x, 1.0f); // 4 * 0.25
}

TEST_F(TweenTest, ASetterMayKillTheNextTweenOfItsRunAndCreateNewOnes) {
    std::vector<float> v(3, 0.0f);
    std::vector<Tween> tweens(3);
    Tween created;
    auto setter = [&](int i) {
        return [&, i](const float& x) {
            v[static_cast<std::size_t>(i)] = x;
            if (i == 0 && x >= 0.5f && tweens[1].IsActive()) {
                tweens[1].Kill();
                created =
                    FromToUnowned(0.0f, 1.0f, 1.0f, [&](const float& y) { value = y; }).SetEase(Ease::Linear);
            }
        };
    };
    for (int i = 0; i < 3; ++i)
        tweens[static_cast<std::size_t>(i)] =
            FromToUnowned(0.0f, 1.0f, 1.0f, setter(i)).SetEase(Ease::Linear);
    Frames(4);
    // The first setter reaches 0.5 on the fourth frame and kills the second tween before its turn,
    // which therefore stays at 3 * 0.125 = 0.375, while the third still gets its frame.
    EXPECT_FLOAT_EQ(v[0], 0.5f);
    EXPECT_FLOAT_EQ(v[1], 0.375f); // stopped where it was when killed
    EXPECT_FLOAT_EQ(v[2], 0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f); // created during the phase: first moves next frame
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.125f);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 3);
}

TEST_F(TweenTest, AnEmptySetterIsSkipped) {
    // Calling an empty std::function would throw, so the tween has to run its four frames and
    // complete without writing.
    Tween t = FromToUnowned(0.0f, 1.0f, 0.5f, std::function<void(const float&)>()).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_TRUE(t.IsActive());
    Frames(2);
    EXPECT_FALSE(t.IsActive());
}

// A frame of a float tween reads one cache line: the base's per-frame data and the value tweener's start,
// change and setter. A member added in the wrong place shows here first.
TEST_F(TweenTest, AFloatTweenKeepsItsPerFrameDataInOneCacheLine) {
    float target = 0.0f;
    float* p = &target;
    // Named so that decltype can spell the tweener's type: each lambda expression has its own
    // type, so a second one with the same text would make the cast below give null.
    auto set = [p](const float& v) { *p = v; };
    Tween t = ToUnowned([p] { return *p; }, set, 1.0f, 1.0f);
    const auto* tweener = dynamic_cast<const ValueTweener<float, decltype(set)>*>(t.Core());
    ASSERT_NE(tweener, nullptr);
    // Starting on a 64-byte boundary and being at most 64 bytes long together keep the data in one
    // line; either alone would let it spill into the next.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(tweener->HotData()) % 64, 0u);
    EXPECT_LE(tweener->HotBytes(), 64u);
    Frames(1);
    EXPECT_GT(target, 0.0f);
}
